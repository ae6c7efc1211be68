/*
 * Shows an act's present amounts beside proposed ones and, on OK, puts the confirmed ones into the
 * act table's current record. The caller fills the four members first; DoDataExchange then carries
 * values both ways between them, the controls and the record.
 */
#include "DlgBasesSS.h"

#include "common32.h"
#include "datastore.h"

namespace {

constexpr int kLibelle = 30301;
constexpr int kPremierTexte = 30302;
constexpr int kDernierTexte = 30308;
// The order is not that of the amounts: index 7 is control 30309, which shows Montant1.
constexpr int kIdsMontants[8] = {30316, 30312, 30314, 30311, 30315, 30310, 30313, 30309};

} // namespace

CDlgBasesSS::CDlgBasesSS() : CQLDialogBase(IDD, nullptr) {}

BOOL CDlgBasesSS::OnInitDialog()
{
    SetWindowText(QLLoadString(IDD));
    for (int id = kPremierTexte; id <= kDernierTexte; ++id)
        SetDlgItemText(id, QLLoadString(static_cast<UINT>(id)));
    return CQLDialogBase::OnInitDialog();
}

void CDlgBasesSS::DoDataExchange(CDataExchange* pDX)
{
    CQLDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, kLibelle, m_editLibelle);
    for (int i = 0; i < 8; ++i)
        DDX_Control(pDX, kIdsMontants[i], m_editMontants[i]);

    CBtrieveParamActes* table = GetBtrieveParamActes();
    if (!table)
        return;
    TParamActes& acte = table->ParamActe();
    if (!pDX->m_bSaveAndValidate) {
        m_editLibelle.SetWindowText(AfxFieldText(acte.Libelle));
        DDX_Montant(pDX, 30309, acte.Montant1);
        DDX_Montant(pDX, 30311, acte.Montant2);
        DDX_Montant(pDX, 30310, acte.SecondMontant1);
        DDX_Montant(pDX, 30312, acte.SecondMontant2);
    }
    DDX_Montant(pDX, 30313, m_NouvelleBase1);
    DDX_Montant(pDX, 30314, m_NouvelleBase2);
    DDX_Montant(pDX, 30315, m_NouveauMontant1);
    DDX_Montant(pDX, 30316, m_NouveauMontant2);
    // The members were just read from the controls, so they go into the record last. ParamActe
    // gives a reference: the record changes in memory, and writing it to the file is left to
    // others.
    if (pDX->m_bSaveAndValidate) {
        acte.Montant1 = m_NouvelleBase1;
        acte.SecondMontant1 = m_NouveauMontant1;
        acte.Montant2 = m_NouvelleBase2;
        acte.SecondMontant2 = m_NouveauMontant2;
    }
}
