#pragma once
// Confirmation of an act's new base amounts after its key letter changed
// value: the act's four current amounts on the left (read-only), the
// proposed new ones on the right, which the user may change.

#include "QLDialogBase.h"
#include "common32_edit_montant.h"

class CDlgBasesSS : public CQLDialogBase {
public:
    enum { IDD = 30300 };
    CDlgBasesSS();

    // The proposed values, filled before the dialog opens; on OK they hold
    // what the user confirmed, also written into the act parameter table's
    // current record.
    __int64 m_NouvelleBase1 = 0;
    __int64 m_NouveauMontant1 = 0;
    __int64 m_NouvelleBase2 = 0;
    __int64 m_NouveauMontant2 = 0;

    CEdit m_editLibelle;
    // Controls 30316, 30312, 30314, 30311, 30315, 30310, 30313, 30309.
    CEditMontant m_editMontants[8];

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
