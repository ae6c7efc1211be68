#pragma once
// A table of the data library read around other work: the statuses a lookup
// expects ("key not found", "end of file") are not shown while it lasts, and
// the table's current record, which other code may stand on, is given back
// on the way out.

#include <vector>

#include "datastore.h"

class CLectureDiscrete {
public:
    explicit CLectureDiscrete(CBTrieveRecordset* table) : m_table(table)
    {
        if (!m_table)
            return;
        m_sauvegarde.resize(static_cast<size_t>(m_table->GetRecordLength()));
        m_table->CopyRecord(m_sauvegarde.data(), static_cast<int>(m_sauvegarde.size()));
        m_table->NePasAfficher(BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER, 0);
    }
    ~CLectureDiscrete()
    {
        if (!m_table)
            return;
        m_table->NePasAfficher(0);
        m_table->SetRecord(m_sauvegarde.data(), static_cast<int>(m_sauvegarde.size()));
    }
    CLectureDiscrete(const CLectureDiscrete&) = delete;
    CLectureDiscrete& operator=(const CLectureDiscrete&) = delete;

private:
    CBTrieveRecordset* m_table;
    std::vector<char> m_sauvegarde;
};
