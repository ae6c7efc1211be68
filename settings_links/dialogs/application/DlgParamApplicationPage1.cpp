/*
 * Edits the application's folders from a table, g_LignesChemins, whose rows give the label, field
 * and button of a folder and the functions that read and write it. Row i always goes with
 * m_chemins[i]: the values are read from the store when the page opens, exchanged with the fields,
 * and written back by OnOk. The "..." buttons and the fields losing focus share one handler each,
 * which finds its row from the control's number.
 */
#include "DlgParamApplicationPage1.h"

#include "common32.h"
#include "droit_parametres.h"
#include "lignes_chemins.h"

namespace {

constexpr UINT IDD_PAGE_CHEMINS = 30173;
constexpr UINT IDC_CADRE_CHEMINS = 30219;
constexpr UINT kTexteCheminChoisi = 30179;

} // namespace

// The suite\'s page base has no run-time class record of its own.
IMPLEMENT_DYNCREATE(CDlgParamApplicationPage1, CPropertyPage)

BEGIN_MESSAGE_MAP(CDlgParamApplicationPage1, CQLPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 30193, 30193, &CDlgParamApplicationPage1::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30194, 30194, &CDlgParamApplicationPage1::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30196, 30196, &CDlgParamApplicationPage1::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30195, 30195, &CDlgParamApplicationPage1::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30276, 30276, &CDlgParamApplicationPage1::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30278, 30278, &CDlgParamApplicationPage1::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30287, 30287, &CDlgParamApplicationPage1::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30290, 30290, &CDlgParamApplicationPage1::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30293, 30293, &CDlgParamApplicationPage1::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30452, 30452, &CDlgParamApplicationPage1::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30455, 30455, &CDlgParamApplicationPage1::OnParcourir)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30189, 30189, &CDlgParamApplicationPage1::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30190, 30190, &CDlgParamApplicationPage1::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30192, 30192, &CDlgParamApplicationPage1::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30191, 30191, &CDlgParamApplicationPage1::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30275, 30275, &CDlgParamApplicationPage1::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30277, 30277, &CDlgParamApplicationPage1::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30286, 30286, &CDlgParamApplicationPage1::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30289, 30289, &CDlgParamApplicationPage1::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30292, 30292, &CDlgParamApplicationPage1::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30451, 30451, &CDlgParamApplicationPage1::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30454, 30454, &CDlgParamApplicationPage1::OnKillfocusChemin)
END_MESSAGE_MAP()

CDlgParamApplicationPage1::CDlgParamApplicationPage1() : CQLPropertyPage(IDD_PAGE_CHEMINS) {}

void CDlgParamApplicationPage1::DoDataExchange(CDataExchange* pDX)
{
    CQLPropertyPage::DoDataExchange(pDX);
    // The table and m_chemins are walked with the same index, so the table may not have more rows
    // than the eleven strings of the array.
    for (size_t i = 0; i < g_LignesChemins.size(); ++i)
        DDX_Text(pDX, static_cast<int>(g_LignesChemins[i].idEdit), m_chemins[i]);
}

BOOL CDlgParamApplicationPage1::OnInitDialog()
{
    // The folders as stored when the page opens; the page keeps its own
    // values while the user moves between the pages.
    for (size_t i = 0; i < g_LignesChemins.size(); ++i)
        m_chemins[i] = g_LignesChemins[i].lireStd(0);
    // The values are loaded before this call because MFC's dialog initialisation does the first
    // transfer from members to controls; loaded later, they would leave the fields empty.
    CQLPropertyPage::OnInitDialog();

    SetDlgItemText(static_cast<int>(IDC_CADRE_CHEMINS), QLLoadString(IDC_CADRE_CHEMINS));
    for (const TLigneChemin& ligne : g_LignesChemins)
        SetDlgItemText(static_cast<int>(ligne.idLibelle), QLLoadString(ligne.idLibelle));

    // Without the right at level 2 the page can still be consulted: the buttons are disabled, but
    // the fields are made read-only rather than disabled, so a long path can be scrolled and
    // copied.
    if (!DroitParametresApplication(2)) {
        for (const TLigneChemin& ligne : g_LignesChemins) {
            if (CWnd* bouton = GetDlgItem(static_cast<int>(ligne.idParcourir)))
                bouton->EnableWindow(FALSE);
            if (CWnd* champ = GetDlgItem(static_cast<int>(ligne.idEdit)))
                champ->SendMessage(EM_SETREADONLY, TRUE, 0);
        }
    }
    return TRUE;
}

void CDlgParamApplicationPage1::OnOk()
{
    // A page the user never opened has no window and its m_chemins are still empty strings; going
    // on would overwrite the stored folders with them. A failed transfer from the fields also
    // writes nothing.
    if (!m_hWnd || !UpdateData(TRUE))
        return;
    for (size_t i = 0; i < g_LignesChemins.size(); ++i)
        g_LignesChemins[i].ecrireStd(m_chemins[i]);
}

void CDlgParamApplicationPage1::OnParcourir(UINT nID)
{
    const TLigneChemin* ligne = LigneDuBouton(nID);
    // A button without a row in the table is ignored, so a new button needs both its table row and
    // its message map entry.
    if (!ligne)
        return;
    CString cadre;
    CString libelle;
    // The frame's title and the folder's label are taken from the screen, already translated by
    // OnInitDialog, and handed to the chooser as its texts.
    GetDlgItemText(static_cast<int>(IDC_CADRE_CHEMINS), cadre);
    GetDlgItemText(static_cast<int>(ligne->idLibelle), libelle);
    if (!ParcourirChemin(*this, *ligne, cadre, libelle))
        return;
    // Reached only when the chooser reports success. The message is the part of the string before
    // the first tab.
    AfxMessageBox(SousChaine(QLLoadString(kTexteCheminChoisi), 0, '\t'), MB_OK);
}

void CDlgParamApplicationPage1::OnKillfocusChemin(UINT nID)
{
    // Only a field that belongs to the table is completed; the field's own number, not the row, is
    // passed on.
    if (LigneDuChamp(nID))
        CompleterChemin(*this, nID, true);
}
