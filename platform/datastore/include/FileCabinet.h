#pragma once
// CFileCabinet: the practice file, which holds the one practice record
// (TCabinet) of the data file.

#include "afx.h"
#include "datastore_api.h"
#include "records/TCabinet.h"

class DATASTORE_API CFileCabinet {
public:
    CFileCabinet();
    CFileCabinet(const CFileCabinet&) = delete;
    CFileCabinet& operator=(const CFileCabinet&) = delete;

    // Nonzero when the practice file is open (the data file exists and can
    // be read); the library shows its message otherwise.
    BOOL Open();
    // 0 when the practice record was read into the buffer;
    // BT_CLE_NON_TROUVEE (without a message) for a data file that has no
    // practice record yet, with the buffer cleared.
    int Read();
    // Stores the buffer as the practice record; a refused write raises
    // CBtrieveException and changes nothing.
    int Write();
    // Closing a practice file that is not open does nothing.
    int Close();
    BOOL IsOpen() const { return m_bOuvert; }

    TCabinet& Cabinet() { return m_cabinet; }
    void* GetRecord() { return &m_cabinet; }
    int GetRecordLength() const { return static_cast<int>(sizeof(TCabinet)); }
    int GetStatus() const { return m_nStatus; }

    // The session was reset under the file.
    void OublierOuverture() { m_bOuvert = FALSE; }

private:
    TCabinet m_cabinet;
    BOOL m_bOuvert = FALSE;
    int m_nStatus = 0;
};
