#pragma once
// The choice of who opens the session, a practitioner (with the three
// pseudo-practitioners) or a user, and the check of the chosen one's password.

#include "afx.h"
#include "QLDialogBase.h"
#include "candidats.h"

#include <vector>

class CDlgChoixEtSaisieMotDePasse : public CQLDialogBase {
public:
    // nType: the password kind (0 to 5 for practitioners, 8 for users);
    // nPropose: the number selected first.
    CDlgChoixEtSaisieMotDePasse(CWnd* pParent, int nType, int nPropose, std::vector<CCandidat> candidats);

    // After IDOK: the number chosen, -100 when the practitioners settings
    // were asked for.
    int m_nChoisi = 0;

    static constexpr int kParametragePraticiens = -100;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnParametragePraticiens();
    DECLARE_MESSAGE_MAP()

private:
    int m_nType;
    int m_nPropose;
    std::vector<CCandidat> m_Candidats;
    CListBox m_lbChoix;
    CEdit m_edMotDePasse;
};
