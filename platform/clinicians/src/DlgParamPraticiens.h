#pragma once
// The practitioners' settings of this workstation: for each practitioner on
// file, whether the contra-indication alert is shown when one of its
// patients opens (settings "Praticiens\<number>"). The practitioners'
// records themselves are the suite's own library's to edit.

#include "afx.h"

#include <map>
#include <vector>

#include "candidats.h"

class CDlgParamPraticiens : public CDialog {
public:
    explicit CDlgParamPraticiens(CWnd* pParent);

    // The setting of one practitioner, as the program reads it.
    static int LireAlerte(int numero);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnChoixPraticien();
    afx_msg void OnAlerte();
    DECLARE_MESSAGE_MAP()

private:
    void AfficherChoix();

    std::vector<CCandidat> m_praticiens;
    std::map<int, int> m_alertes;  // practitioner number -> switch, as typed
};
