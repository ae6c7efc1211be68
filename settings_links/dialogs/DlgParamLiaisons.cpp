/*
 * Switches the external link and the twelve program links on or off, and opens the settings dialog
 * of each. On opening, the user's right decides whether the dialog closes at once, shows
 * everything greyed or can be edited. The two main check boxes then enable or disable the controls
 * that depend on them. One table, s_Programmes, drives the reading, writing, captions and greying
 * of the program links. OnOK stores all the states through DoDataExchange, which also adjusts the
 * module bar, and then announces the change.
 */
#include "DlgParamLiaisons.h"

#include <iterator>

#include "DlgParamLiaisonArakis.h"
#include "DlgParamLiaisonDentAView.h"
#include "DlgParamLiaisonDigora.h"
#include "DlgParamLiaisonDxis.h"
#include "DlgParamLiaisonFrameGrab.h"
#include "DlgParamLiaisonM2.h"
#include "DlgParamLiaisonMediadent.h"
#include "DlgParamLiaisonORBImaging.h"
#include "DlgParamLiaisonPlanmeca.h"
#include "DlgParamLiaisonSidexis.h"
#include "DlgParamLiaisonTrophyW.h"
#include "DlgParamLiaisonVisrad.h"
#include "DlgParamLiaisonVixWin.h"
#include "common32.h"
#include "datastore.h"
#include "dialogue_liaison.h"
#include "wmu_messages.h"

namespace {

// The dialog's id and those of its check boxes and radio buttons also number the strings for the
// title and captions, so a changed id needs a string under the new number.
constexpr UINT IDD_PARAM_LIAISONS = 30280;
constexpr UINT IDC_LIAISON_EXTERNE_ACTIVE = 30281;
// The radio ids are not consecutive, which does no harm: DDX_Radio walks the group in tab order
// from the first button and exchanges a place, 0 for 30465, not an id.
constexpr UINT IDC_MODALITE_PREMIERE = 30465;
constexpr UINT IDC_MODALITE_DEUXIEME = 30466;
constexpr UINT IDC_MODALITE_TROISIEME = 30469;
constexpr UINT IDC_PARAMETRES_M2 = 30464;
constexpr UINT IDC_LIAISON_ACTIVE = 30282;
// This right is checked at two levels: 0 to open the dialog, 2 to change anything in it.
constexpr int kDroitLiaisons = 20;
constexpr UINT kTexteDroitRefuse = 30750;
constexpr UINT kModuleImagerie = 30053;
constexpr UINT kModulePremiereLiaison = 30106;

constexpr char kSectionExterne[] = "LiaisonExterne";
constexpr char kSectionLiaison[] = "Liaison";
constexpr char kSectionBarre[] = "Propriétés\\BarreDeBoutonDeModule";

} // namespace

// Each row gives a section, the id of its "Active" check box and the id of its settings button.
// The section must be spelled as in the program's own dialog, so that "Active" lies beside its
// other values. The button ids are repeated as plain numbers in the message map, so a change here
// must be made there too.
const CDlgParamLiaisons::Programme CDlgParamLiaisons::s_Programmes[12] = {
    {"Liaison\\VixWin", 30284, 30349},      {"Liaison\\Sidexis", 30350, 30351},
    {"Liaison\\TrophyW", 30352, 30353},     {"Liaison\\FrameGrab", 30358, 30359},
    {"Liaison\\Visrad", 30347, 30348},      {"Liaison\\Digora", 30354, 30355},
    {"Liaison\\Mediadent", 30460, 30461},   {"Liaison\\Dxis", 30474, 30475},
    {"Liaison\\DentAView", 30356, 30357},   {"Liaison\\Planmeca", 30462, 30463},
    {"Liaison\\ORB-Imaging", 30467, 30468}, {"Liaison\\Arakis", 30458, 30459},
};

BEGIN_MESSAGE_MAP(CDlgParamLiaisons, CQLDialogBase)
    ON_BN_CLICKED(30351, &CDlgParamLiaisons::OnParametresSidexis)
    ON_BN_CLICKED(30353, &CDlgParamLiaisons::OnParametresTrophyW)
    ON_BN_CLICKED(30349, &CDlgParamLiaisons::OnParametresVixWin)
    ON_BN_CLICKED(30359, &CDlgParamLiaisons::OnParametresFrameGrab)
    ON_BN_CLICKED(30348, &CDlgParamLiaisons::OnParametresVisrad)
    ON_BN_CLICKED(30355, &CDlgParamLiaisons::OnParametresDigora)
    ON_BN_CLICKED(30461, &CDlgParamLiaisons::OnParametresMediadent)
    ON_BN_CLICKED(30475, &CDlgParamLiaisons::OnParametresDxis)
    ON_BN_CLICKED(30357, &CDlgParamLiaisons::OnParametresDentAView)
    ON_BN_CLICKED(30463, &CDlgParamLiaisons::OnParametresPlanmeca)
    ON_BN_CLICKED(30468, &CDlgParamLiaisons::OnParametresORBImaging)
    ON_BN_CLICKED(30459, &CDlgParamLiaisons::OnParametresArakis)
    ON_BN_CLICKED(30464, &CDlgParamLiaisons::OnParametresM2)
    ON_BN_CLICKED(30281, &CDlgParamLiaisons::OnLiaisonExterneActive)
    ON_BN_CLICKED(30282, &CDlgParamLiaisons::OnLiaisonActive)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CDlgParamLiaisons::CDlgParamLiaisons(CWnd* pParent)
    : CQLDialogBase(IDD_PARAM_LIAISONS, pParent)
{
    m_nEtat2 = STYLE_DIALOGUE_PARAMETRES;
    m_Image.SetIdBitmap(IDB_IMAGE_LIAISON);
}

void CDlgParamLiaisons::DoDataExchange(CDataExchange* pDX)
{
    CQLDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMAGE_LIAISON, m_Image);

    int externeActive = LireApplicationIni(kSectionExterne, "Active", 0);
    int modalite = LireApplicationIni(kSectionExterne, "Modalite", 0);
    int liaisonActive = LireApplicationIni(kSectionLiaison, "Active", 0);
    // This array has one slot per row of s_Programmes and must grow with that table, since the
    // loops run to the table's size.
    int programmesActifs[12];
    for (size_t i = 0; i < std::size(s_Programmes); ++i)
        programmesActifs[i] = LireApplicationIni(s_Programmes[i].section, "Active", 0);

    DDX_Check(pDX, IDC_LIAISON_EXTERNE_ACTIVE, externeActive);
    DDX_Radio(pDX, IDC_MODALITE_PREMIERE, modalite);
    DDX_Check(pDX, IDC_LIAISON_ACTIVE, liaisonActive);
    for (size_t i = 0; i < std::size(s_Programmes); ++i)
        DDX_Check(pDX, static_cast<int>(s_Programmes[i].idActive), programmesActifs[i]);
    if (!pDX->m_bSaveAndValidate)
        return;

    EcrireApplicationIni(kSectionExterne, "Active", externeActive);
    EcrireApplicationIni(kSectionExterne, "Modalite", modalite);
    EcrireApplicationIni(kSectionLiaison, "Active", liaisonActive);
    // The module bar's imaging entry starts the first active link while the
    // links are on, and goes back to the built-in imaging module when they
    // are switched off; a module the user chose in its place stays.
    const int imagerie = LireApplicationIni(kSectionBarre, "Imagerie", static_cast<int>(kModuleImagerie));
    // With the links on, whatever module is stored becomes 30106, even one the user chose. With
    // them off, 30106 goes back to 30053, while a stored 30060, for example, would stay.
    if (liaisonActive != 0) {
        if (imagerie != static_cast<int>(kModulePremiereLiaison))
            EcrireApplicationIni(kSectionBarre, "Imagerie", static_cast<int>(kModulePremiereLiaison));
    } else if (imagerie == static_cast<int>(kModulePremiereLiaison)) {
        EcrireApplicationIni(kSectionBarre, "Imagerie", static_cast<int>(kModuleImagerie));
    }
    // A greyed check box still reports its state, so switching all links off keeps each program's
    // own "Active" for the next time they are switched on.
    for (size_t i = 0; i < std::size(s_Programmes); ++i)
        EcrireApplicationIni(s_Programmes[i].section, "Active", programmesActifs[i]);
}

BOOL CDlgParamLiaisons::DroitAccorde(int nNiveau) const
{
    CFileCabinet* cabinet = GetFileCabinet();
    // The right counts as granted when there is no cabinet, when the cabinet does not use user
    // rights, or when there is no main window to ask for the current user.
    if (!cabinet || cabinet->Cabinet().DroitsUtilisateurs == 0)
        return TRUE;
    CWnd* principale = AfxGetMainWnd();
    if (!principale)
        return TRUE;
    // An index of -1 also grants the right. Past this test, a null user refuses it, so the two
    // cases must stay apart.
    if (static_cast<int>(principale->SendMessage(WMU_INDEX_UTILISATEUR_COURANT, 0, 0)) == -1)
        return TRUE;
    const auto* utilisateur =
        reinterpret_cast<const TUtilisateur*>(principale->SendMessage(WMU_UTILISATEUR_COURANT, 0, 0));
    return utilisateur && VerifieDroitUtilisateur(kDroitLiaisons, nNiveau, utilisateur);
}

void CDlgParamLiaisons::ActiverControles(std::initializer_list<UINT> ids, BOOL bActive)
{
    for (UINT id : ids) {
        // An id with no control in the dialog is skipped.
        if (CWnd* controle = GetDlgItem(static_cast<int>(id)))
            controle->EnableWindow(bActive);
    }
}

BOOL CDlgParamLiaisons::OnInitDialog()
{
    CQLDialogBase::OnInitDialog();
    if (!DroitAccorde(0)) {
        AfxMessageBox(QLLoadString(kTexteDroitRefuse), MB_OK);
        // EndDialog is called while the dialog is still initialising, so it closes without being
        // shown; the return keeps the rest of the setup from running.
        EndDialog(IDCANCEL);
        return FALSE;
    }
    // Level 0 without level 2 gives a dialog to look at: every switch, radio button and settings
    // button is greyed.
    const BOOL bModifiable = DroitAccorde(2);
    if (!bModifiable) {
        ActiverControles({IDC_LIAISON_EXTERNE_ACTIVE, IDC_LIAISON_ACTIVE, IDC_MODALITE_PREMIERE,
                          IDC_MODALITE_DEUXIEME, IDC_MODALITE_TROISIEME, IDC_PARAMETRES_M2},
                         FALSE);
        for (const Programme& p : s_Programmes)
            ActiverControles({p.idActive, p.idParametres}, FALSE);
    }

    SetWindowText(QLLoadString(IDD_PARAM_LIAISONS));
    for (UINT id : {IDC_LIAISON_EXTERNE_ACTIVE, IDC_MODALITE_PREMIERE, IDC_MODALITE_DEUXIEME,
                    IDC_MODALITE_TROISIEME, IDC_LIAISON_ACTIVE})
        SetDlgItemText(static_cast<int>(id), QLLoadString(id));
    for (const Programme& p : s_Programmes)
        SetDlgItemText(static_cast<int>(p.idActive), QLLoadString(p.idActive));

    // Both handlers enable controls according to the check boxes, so running them without the
    // right to modify would undo the greying above whenever a main box is checked. They rely on
    // the states that the first exchange has loaded.
    if (bModifiable) {
        OnLiaisonExterneActive();
        OnLiaisonActive();
    }
    return TRUE;
}

void CDlgParamLiaisons::OnOK()
{
    // UpdateData writes the settings itself, through DoDataExchange, so they are already stored
    // when the change is announced below.
    if (!UpdateData(TRUE))
        return;
    CopieDeDonneesSurOK();
    EndDialog(IDOK);
    PosteParametresLiaisonsModifies();
}

void CDlgParamLiaisons::OnLiaisonExterneActive()
{
    // This runs on each click and once from OnInitDialog, so the radio buttons match the box from
    // the start.
    const BOOL bActive = IsDlgButtonChecked(IDC_LIAISON_EXTERNE_ACTIVE) == BST_CHECKED;
    ActiverControles({IDC_MODALITE_PREMIERE, IDC_MODALITE_DEUXIEME, IDC_MODALITE_TROISIEME}, bActive);
}

void CDlgParamLiaisons::OnLiaisonActive()
{
    const BOOL bActive = IsDlgButtonChecked(IDC_LIAISON_ACTIVE) == BST_CHECKED;
    // Only the "Active" boxes follow the main switch; the settings buttons stay usable, so a
    // program can be set up while the links are off.
    for (const Programme& p : s_Programmes)
        ActiverControles({p.idActive}, bActive);
}

// Each handler only names the dialog to open. The dialogs built on CDlgParamLiaisonProgramme store
// their values on their own OK, so cancelling this dialog afterwards does not take those changes
// back.
void CDlgParamLiaisons::OnParametresVixWin() { OuvrirParametres<CDlgParamLiaisonVixWin>(); }
void CDlgParamLiaisons::OnParametresSidexis() { OuvrirParametres<CDlgParamLiaisonSidexis>(); }
void CDlgParamLiaisons::OnParametresTrophyW() { OuvrirParametres<CDlgParamLiaisonTrophyW>(); }
void CDlgParamLiaisons::OnParametresFrameGrab() { OuvrirParametres<CDlgParamLiaisonFrameGrab>(); }
void CDlgParamLiaisons::OnParametresVisrad() { OuvrirParametres<CDlgParamLiaisonVisrad>(); }
void CDlgParamLiaisons::OnParametresDigora() { OuvrirParametres<CDlgParamLiaisonDigora>(); }
void CDlgParamLiaisons::OnParametresMediadent() { OuvrirParametres<CDlgParamLiaisonMediadent>(); }
void CDlgParamLiaisons::OnParametresDxis() { OuvrirParametres<CDlgParamLiaisonDxis>(); }
void CDlgParamLiaisons::OnParametresDentAView() { OuvrirParametres<CDlgParamLiaisonDentAView>(); }
void CDlgParamLiaisons::OnParametresPlanmeca() { OuvrirParametres<CDlgParamLiaisonPlanmeca>(); }
void CDlgParamLiaisons::OnParametresORBImaging() { OuvrirParametres<CDlgParamLiaisonORBImaging>(); }
void CDlgParamLiaisons::OnParametresArakis() { OuvrirParametres<CDlgParamLiaisonArakis>(); }

void CDlgParamLiaisons::OnParametresM2()
{
    // This dialog derives directly from CQLDialogBase, not from the shared program dialog, and has
    // no row in s_Programmes.
    OuvrirParametres<CDlgParamLiaisonM2>();
}

void CDlgParamLiaisons::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // The null test comes first because the data is dereferenced for the call; whatever is not
    // drawn there is left to the base class.
    if (!lpDrawItemStruct || !DessineBoutonDeValidation(nIDCtl, *lpDrawItemStruct))
        CQLDialogBase::OnDrawItem(nIDCtl, lpDrawItemStruct);
}
