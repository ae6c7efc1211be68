/*
 * Edits the folders of one data set through the shared row table g_LignesChemins, whose rows give
 * an edit field, a label, and a reader and a writer for each set. DoDataExchange picks the
 * functions that belong to m_nJeu, loads the stored paths into m_chemins when the dialog fills and
 * writes them back when it saves. The browse and focus handlers look up their row by control
 * number and hand the work to shared helpers.
 */
#include "DlgParamChemins.h"

#include <iterator>

#include "common32.h"
#include "dialogue_liaison.h"
#include "lignes_chemins.h"

namespace {

constexpr UINT IDD_PARAM_CHEMINS = 30489;
constexpr UINT kTexteCadre = 30219;
// The name of each set in the title.
constexpr UINT kTitresJeux[] = {30207, 30445, 30448};

// Returns a pointer to a function: the row's reader for set jeu. The answer is null for a set
// other than 0, 1 and 2, and also when the row holds no reader for that set, so the caller tests
// it before the call.
CString (*LectureDuJeu(const TLigneChemin& ligne, int jeu))(int)
{
    switch (jeu) {
    case 0: return ligne.lireStd;
    case 1: return ligne.lire1;
    case 2: return ligne.lire2;
    default: return nullptr;
    }
}

void (*EcritureDuJeu(const TLigneChemin& ligne, int jeu))(const char*)
{
    switch (jeu) {
    case 0: return ligne.ecrireStd;
    case 1: return ligne.ecrire1;
    case 2: return ligne.ecrire2;
    default: return nullptr;
    }
}

} // namespace

// Each range holds a single number because the ranged macro is what passes the control's number to
// the shared handler. A new row needs both its button and its field entered here.
BEGIN_MESSAGE_MAP(CDlgParamChemins, CQLDialogBase)
    ON_CONTROL_RANGE(BN_CLICKED, 30193, 30193, &CDlgParamChemins::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30194, 30194, &CDlgParamChemins::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30196, 30196, &CDlgParamChemins::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30195, 30195, &CDlgParamChemins::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30276, 30276, &CDlgParamChemins::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30278, 30278, &CDlgParamChemins::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30287, 30287, &CDlgParamChemins::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30290, 30290, &CDlgParamChemins::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30293, 30293, &CDlgParamChemins::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30452, 30452, &CDlgParamChemins::OnParcourir)
    ON_CONTROL_RANGE(BN_CLICKED, 30455, 30455, &CDlgParamChemins::OnParcourir)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30189, 30189, &CDlgParamChemins::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30190, 30190, &CDlgParamChemins::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30192, 30192, &CDlgParamChemins::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30191, 30191, &CDlgParamChemins::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30275, 30275, &CDlgParamChemins::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30277, 30277, &CDlgParamChemins::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30286, 30286, &CDlgParamChemins::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30289, 30289, &CDlgParamChemins::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30292, 30292, &CDlgParamChemins::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30451, 30451, &CDlgParamChemins::OnKillfocusChemin)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 30454, 30454, &CDlgParamChemins::OnKillfocusChemin)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CDlgParamChemins::CDlgParamChemins(CWnd* pParent) : CQLDialogBase(IDD_PARAM_CHEMINS, pParent)
{
    m_nEtat2 = STYLE_DIALOGUE_PARAMETRES;
    m_Image.SetIdBitmap(IDB_IMAGE_LIAISON);
}

void CDlgParamChemins::DoDataExchange(CDataExchange* pDX)
{
    CQLDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMAGE_LIAISON, m_Image);
    if (!pDX->m_bSaveAndValidate) {
        // The row index is also the index in m_chemins, which has 11 places, so the table must not
        // grow past that without the array.
        for (size_t i = 0; i < g_LignesChemins.size(); ++i) {
            auto lire = LectureDuJeu(g_LignesChemins[i], m_nJeu);
            m_chemins[i] = lire ? lire(0) : CString();
        }
    }
    for (size_t i = 0; i < g_LignesChemins.size(); ++i)
        DDX_Text(pDX, static_cast<int>(g_LignesChemins[i].idEdit), m_chemins[i]);
    // Every saving exchange writes to the store, so UpdateData(TRUE) cannot serve as a mere check
    // in this dialog. The writing waits until all the fields have been read.
    if (pDX->m_bSaveAndValidate) {
        for (size_t i = 0; i < g_LignesChemins.size(); ++i)
            if (auto ecrire = EcritureDuJeu(g_LignesChemins[i], m_nJeu))
                ecrire(m_chemins[i]);
    }
}

BOOL CDlgParamChemins::OnInitDialog()
{
    CQLDialogBase::OnInitDialog();
    CString titre = QLLoadString(IDD_PARAM_CHEMINS);
    // Set 2 gives text 30489, a space, then text 30448 in lower case. A set outside 0 to 2 keeps
    // the bare title, and the test also guards the array index.
    if (m_nJeu >= 0 && m_nJeu < static_cast<int>(std::size(kTitresJeux))) {
        CString jeu = QLLoadString(kTitresJeux[m_nJeu]);
        jeu.MakeLower();
        titre += " " + jeu;
    }
    SetWindowText(titre);
    for (UINT id : {30450u, 30453u, 30207u, 30285u, 30208u, 30209u, 30279u, 30274u, 30210u, 30288u, 30291u})
        SetDlgItemText(static_cast<int>(id), QLLoadString(id));
    return TRUE;
}

void CDlgParamChemins::OnParcourir(UINT nID)
{
    if (const TLigneChemin* ligne = LigneDuBouton(nID))
        ParcourirChemin(*this, *ligne, QLLoadString(kTexteCadre), QLLoadString(ligne->idLibelle));
}

void CDlgParamChemins::OnKillfocusChemin(UINT nID)
{
    if (LigneDuChamp(nID))
        CompleterChemin(*this, nID, false);
}

void CDlgParamChemins::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // The base class gets only the items that the helper declines.
    if (!lpDrawItemStruct || !DessineBoutonDeValidation(nIDCtl, *lpDrawItemStruct))
        CQLDialogBase::OnDrawItem(nIDCtl, lpDrawItemStruct);
}
