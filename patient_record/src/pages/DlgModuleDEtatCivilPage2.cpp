/*
 * Shows and saves the coverage part of the current patient's record: scheme, two mutuelles, fund,
 * centre, counters and member numbers. Choosing a scheme or a mutuelle loads its rates, kinds and
 * options into the controls and decides which details are visible. Showing a record replays those
 * choices, then writes the record's own values over them. Saving works on a copy of g_Patient,
 * which replaces it once the fields are accepted. Reference dialogs opened from the page answer by
 * a message, after which the lists are refilled and selected anew. The module's mode decides
 * whether the page saves or starts blank.
 */
#include "DlgModuleDEtatCivilPage2.h"

#include "AppelDeReference.h"
#include "ControlesDePage.h"
#include "ModeDuModule.h"

#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <iterator>

#include "DlgDeBaseDesModules.h"
#include "EtatDuModule.h"
#include "FenetrePrincipale.h"
#include "common32.h"
#include "data/CentresDeCaisse.h"
#include "data/Couvertures.h"
#include "datastore.h"
#include "wmu_messages.h"

namespace {

// The Windows primary language identifier of Spanish, compared with what GetPrimaryLangID()
// returns.
constexpr WORD kEspagnol = 0x0A;
// Text numbers of the fixed list entries. Their item data are 0 for the two "none" entries and -1
// for the default rates, the same values that the record stores.
constexpr UINT kAucuneMutuelle = 7023;
constexpr UINT kAucunRegime = 7024;
constexpr UINT kTauxParDefautRegime = 7025;
constexpr UINT kCategorieCaisses = 6049;
constexpr UINT kCategorieParametre2 = 6051;
constexpr UINT kTexteDroitsRefuses = 30750;
constexpr std::uint32_t kOrthodontieParDefaut = 10000;
// One less than the char[20] fields of the record that receive the member numbers, which leaves a
// byte spare.
constexpr int kLongueurAdherent = 19;
// Upper bound of the spin buttons and of what SauveCompteur accepts; it must stay within the
// std::uint8_t that holds a counter.
constexpr int kCompteurMaximum = 100;

// The kinds of rates, in list order: text and item data.
struct TTypeDeTaux {
    UINT texte;
    DWORD_PTR donnee;
};
// The scheme table has no kind 1, so a kind's position differs between the two tables: data 2 is
// second here and third for the mutuelles. Records store the data, so kinds are selected and read
// by item data, not by position.
constexpr TTypeDeTaux kTypesRegime[] = {{6014, 0}, {6012, 2}, {6013, 3}};
constexpr TTypeDeTaux kTypesMutuelle[] = {{6014, 0}, {6011, 1}, {6012, 2}, {6013, 3}};

// The scheme's details, hidden while the patient has no scheme.
constexpr int kDetailsRegime[] = {7122, 7123, 7124, 7125, 7126, 7127, 7136, 7137, 7103, 7104, 7105, 7106,
                                  7107, 7108, 7109, 7110, 7111, 7115, 7128, 7129, 7130};

// The names the messages give the fields.
const char* const kBlocs[3] = {"Régime obligatoire", "Première mutuelle", "Seconde mutuelle"};

bool InterfaceEspagnole() { return GetPrimaryLangID() == kEspagnol; }

void Cocher(CWnd& page, int id, bool coche)
{
    page.CheckDlgButton(id, coche ? BST_CHECKED : BST_UNCHECKED);
}

std::uint8_t Coche(CWnd& page, int id)
{
    // An indeterminate box is stored as 0, like an unticked one.
    return page.IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
}

void RemplirTypes(CQLComboBox& combo, const TTypeDeTaux* types, std::size_t nombre)
{
    combo.ResetContent();
    for (std::size_t i = 0; i < nombre; ++i)
        combo.AddString(types[i].texte, types[i].donnee);
}

// The item data of the selection, FALSE when nothing is selected (item
// data -1 is an entry of its own in the scheme list).
bool DonneeChoisie(const CComboBox& combo, std::int32_t& donnee)
{
    // Each FALSE return leaves donnee as it was, so callers can share one variable between several
    // lists as long as they test the result.
    if (!combo.m_hWnd)
        return false;
    const int choix = combo.GetCurSel();
    if (choix < 0)
        return false;
    // Narrowing to a signed 32-bit value gives back -1 for the default scheme entry, whatever the
    // width of DWORD_PTR.
    donnee = static_cast<std::int32_t>(combo.GetItemData(choix));
    return true;
}

// The 64-bit parameter takes both the signed scheme numbers and the unsigned mutuelle numbers
// without loss; the cast then reduces them to 32 bits, so -1 becomes 0xFFFFFFFF.
void Selectionner(CQLComboBox& combo, std::int64_t donnee)
{
    combo.SelItemData(static_cast<DWORD_PTR>(static_cast<std::uint32_t>(donnee)));
}

// The current centre code: the associated code of the last centre chosen,
// shown again when the label chosen has none.
CString g_strCodeCentreCourant;

} // namespace

// Windows sends these combo notifications for the user's choices, not for a selection made with
// SetCurSel. Methods that select an entry from code therefore call the matching handler themselves
// when the details must follow.
BEGIN_MESSAGE_MAP(CDlgModuleDEtatCivilPage2, CQLModulesPropertyPage)
    ON_CBN_SELENDOK(7171, &CDlgModuleDEtatCivilPage2::OnSelendokMutuelle1)
    ON_CBN_SELENDOK(7181, &CDlgModuleDEtatCivilPage2::OnSelendokMutuelle2)
    ON_CBN_SELENDOK(7120, &CDlgModuleDEtatCivilPage2::OnSelendokRegime)
    ON_CBN_SELENDOK(7128, &CDlgModuleDEtatCivilPage2::OnSelendokCaisse)
    ON_CBN_SELCHANGE(7129, &CDlgModuleDEtatCivilPage2::OnSelchangeCentre)
    ON_CBN_SELENDOK(7129, &CDlgModuleDEtatCivilPage2::OnSelendokCentre)
    ON_EN_SETFOCUS(7122, &CDlgModuleDEtatCivilPage2::OnSetfocusTaux)
    ON_BN_CLICKED(7121, &CDlgModuleDEtatCivilPage2::OnAppelRegime)
    ON_BN_CLICKED(7170, &CDlgModuleDEtatCivilPage2::OnAppelMutuelle1)
    ON_BN_CLICKED(7182, &CDlgModuleDEtatCivilPage2::OnAppelMutuelle2)
    ON_MESSAGE(WMU_RETOUR_DISPLAY_DIALOG, &CDlgModuleDEtatCivilPage2::OnUSERRetourDisplayDialog)
END_MESSAGE_MAP()

CDlgModuleDEtatCivilPage2::CDlgModuleDEtatCivilPage2() : CQLModulesPropertyPage(IDD_ETAT_CIVIL_PAGE2)
{
    m_nPageDeFiche = 1;
    m_comboCaisse.SetAffichage(2);
    m_comboCentre.SetAffichage(2);
}

CDlgModuleDEtatCivilPage2::~CDlgModuleDEtatCivilPage2() = default;

// Asked of the module at each call and not kept in the page: 2 is the entry of a new record, 3 the
// modification of an existing one.
int CDlgModuleDEtatCivilPage2::Mode() const
{
    return ModeDuModuleDeLaPage(*this);
}

void CDlgModuleDEtatCivilPage2::DoDataExchange(CDataExchange* pDX)
{
    // The controls are attached before the base class's exchange runs, so that it finds them
    // ready. DDX_Control subclasses a control at the first exchange and leaves it alone at later
    // ones.
    DDX_Control(pDX, IDC_CENTRE, m_comboCentre);
    DDX_Control(pDX, IDC_CAISSE, m_comboCaisse);
    DDX_Control(pDX, IDC_PARAMETRE2, m_comboParametre2);
    DDX_Control(pDX, IDC_MUTUELLE1, m_comboMutuelle1);
    DDX_Control(pDX, IDC_MUTUELLE2, m_comboMutuelle2);
    DDX_Control(pDX, IDC_REGIME, m_comboRegime);
    DDX_Control(pDX, IDC_TYPE_REGIME_B, m_comboTypeRegimeB);
    DDX_Control(pDX, IDC_TYPE_MUTUELLE1_B, m_comboTypeMutuelle1B);
    DDX_Control(pDX, IDC_TYPE_MUTUELLE2_B, m_comboTypeMutuelle2B);
    DDX_Control(pDX, IDC_TYPE_REGIME_A, m_comboTypeRegimeA);
    DDX_Control(pDX, IDC_TYPE_MUTUELLE1_A, m_comboTypeMutuelle1A);
    DDX_Control(pDX, IDC_TYPE_MUTUELLE2_A, m_comboTypeMutuelle2A);
    // m_taux holds the three blocks one after the other: 0 to 5 for the scheme, 6 to 11 for the
    // first mutuelle, 12 to 17 for the second. Rate 3 of the second mutuelle (i = 2) is thus
    // m_taux[14].
    for (int i = 0; i < 6; ++i) {
        DDX_Control(pDX, kTauxRegime[i], m_taux[i]);
        DDX_Control(pDX, kTauxMutuelle1[i], m_taux[6 + i]);
        DDX_Control(pDX, kTauxMutuelle2[i], m_taux[12 + i]);
    }
    CQLModulesPropertyPage::DoDataExchange(pDX);
}

BOOL CDlgModuleDEtatCivilPage2::OnInitDialog()
{
    // While this flag is set AfficheLeContenu returns at once. The base class's initial exchange
    // is needed to attach the controls, but the lists of kinds are still empty then and the
    // record's kinds could not be selected.
    m_bInitialisation = true;
    CQLModulesPropertyPage::OnInitDialog();
    m_bInitialisation = false;
    RemplirTypes(m_comboTypeRegimeA, kTypesRegime, std::size(kTypesRegime));
    RemplirTypes(m_comboTypeRegimeB, kTypesRegime, std::size(kTypesRegime));
    for (CQLComboBox* c : {&m_comboTypeMutuelle1A, &m_comboTypeMutuelle1B, &m_comboTypeMutuelle2A, &m_comboTypeMutuelle2B})
        RemplirTypes(*c, kTypesMutuelle, std::size(kTypesMutuelle));
    for (int spin : {IDC_SPIN1, IDC_SPIN2})
        SendDlgItemMessage(spin, UDM_SETRANGE32, 0, kCompteurMaximum);
    // Must follow the filling of the lists of kinds, because it selects entries in them.
    ReinitialisePage();
    LimitationDesChamps();
    m_strCheminTable = CheminTableDesCentres(DonneCheminApplication(0));
    // Must be read before the UpdateData below: AfficheLeContenu fills the centre list from these
    // lines.
    m_LignesTable = LireTableDesCentres(m_strCheminTable);
    AjusteLaPositionDesControles();
    // A page first shown while a new record is entered keeps the blank
    // coverage; otherwise it shows the record.
    if (Mode() != 2)
        UpdateData(FALSE);
    ActiveLesControles(EnSaisie() ? TRUE : FALSE);
    // FALSE tells the dialog manager not to set the default focus itself.
    return FALSE;
}

void CDlgModuleDEtatCivilPage2::LimitationDesChamps()
{
    // EM_LIMITTEXT restrains typing and pasting but not text set by code, which is why
    // SauveAdherent checks the length again.
    for (int id : {IDC_ADHERENT1, IDC_ADHERENT2})
        SendDlgItemMessage(id, EM_LIMITTEXT, kLongueurAdherent, 0);
    SendDlgItemMessage(IDC_CODE_ASSOCIE, EM_LIMITTEXT, kLongueurMaxCodeCentre, 0);
}

void CDlgModuleDEtatCivilPage2::CreationDesControles()
{
    SetDlgItemText(IDC_APPEL_REGIME, "...");
    // In these three ranges a control's number is also the number of its text: control 7105 shows
    // text 7105. A label added to a range needs a text with the same number.
    for (int id = 7102; id <= 7116; ++id)
        SetDlgItemText(id, QLLoadString(static_cast<UINT>(id)));
    for (int id = 7140; id <= 7149; ++id)
        SetDlgItemText(id, QLLoadString(static_cast<UINT>(id)));
    for (int id = 7160; id <= 7169; ++id)
        SetDlgItemText(id, QLLoadString(static_cast<UINT>(id)));
    RemplirListeMutuelles();
    // The Spanish interface does not show the scheme: its labels and controls are hidden, and the
    // scheme, fund and second parameter lists are not filled here.
    if (InterfaceEspagnole()) {
        for (int id = 7102; id <= 7116; ++id)
            Montrer(*this, id, false);
        for (int id = 7120; id <= 7137; ++id)
            Montrer(*this, id, false);
        return;
    }
    RemplirListeRegimes();
    if (CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux()) {
        m_comboCaisse.ResetContent();
        parametres->RemplirComboDeDonnee(&m_comboCaisse, kCategorieCaisses, 0);
        m_comboParametre2.ResetContent();
        parametres->RemplirComboDeDonnee(&m_comboParametre2, kCategorieParametre2, 0);
    }
}

// Emptying a list loses its selection, so a caller has to select the patient's mutuelles again
// afterwards. The first entry added carries 0, which a record without a mutuelle holds.
void CDlgModuleDEtatCivilPage2::RemplirListeMutuelles()
{
    for (CQLComboBox* combo : {&m_comboMutuelle1, &m_comboMutuelle2}) {
        if (!combo->m_hWnd)
            continue;
        combo->ResetContent();
        combo->AddString(kAucuneMutuelle, 0);
        AjouterMutuelles(*combo);
    }
}

// Item data tell three cases apart for OnSelendokRegime: 0 for no scheme, -1 for the default
// rates, and the scheme's own number for the entries added by AjouterRegimes. As with the
// mutuelles, the selection is lost and must be restored by the caller.
void CDlgModuleDEtatCivilPage2::RemplirListeRegimes()
{
    if (!m_comboRegime.m_hWnd)
        return;
    m_comboRegime.ResetContent();
    m_comboRegime.AddString(kAucunRegime, 0);
    m_comboRegime.AddString(kTauxParDefautRegime, static_cast<DWORD_PTR>(-1));
    AjouterRegimes(m_comboRegime);
}

// Changes the text of the edits only; the rates reach the record when SauveLeContenu reads them
// back.
void CDlgModuleDEtatCivilPage2::FixeTaux(const int (&ids)[6], const std::uint32_t (&taux)[6])
{
    for (int i = 0; i < 6; ++i)
        SetDlgItemText(ids[i], CEditPourcent::FormateTaux(taux[i]));
}

void CDlgModuleDEtatCivilPage2::MontrerDetailsRegime(bool visible)
{
    for (int id : kDetailsRegime)
        Montrer(*this, id, visible);
}

// Applies the selected scheme to the controls, without touching the record. AfficheLeContenu,
// ReinitialisePage and ReselectionneRegime also call it after selecting an entry from code. The
// option box is switched apart from the other details, because it is offered with a numbered
// scheme but not with the default rates.
void CDlgModuleDEtatCivilPage2::OnSelendokRegime()
{
    if (InterfaceEspagnole() || !m_hWnd)
        return;
    std::int32_t numero = 0;
    if (!DonneeChoisie(m_comboRegime, numero))
        return;
    // No scheme: the values are cleared as well as hidden, since saving reads the controls whether
    // they are visible or not.
    if (numero == 0) {
        FixeTaux(kTauxRegime, {0, 0, 0, 0, 0, 0});
        Cocher(*this, IDC_OPTION_REGIME, false);
        Selectionner(m_comboTypeRegimeA, 0);
        Selectionner(m_comboTypeRegimeB, 0);
        Montrer(*this, IDC_OPTION_REGIME, false);
        MontrerDetailsRegime(false);
        return;
    }
    if (numero == -1) {
        // The default rates supply the first three values only; the last three start at 0 and can
        // still be typed over.
        const auto taux = TauxParDefaut(kOrthodontieParDefaut);
        FixeTaux(kTauxRegime, {taux[0], taux[1], taux[2], 0, 0, 0});
        Cocher(*this, IDC_OPTION_REGIME, false);
        Selectionner(m_comboTypeRegimeA, 0);
        Selectionner(m_comboTypeRegimeB, 0);
        Montrer(*this, IDC_OPTION_REGIME, false);
        MontrerDetailsRegime(true);
        return;
    }
    TRegimeObligatoire regime{};
    // When the scheme cannot be read, the rates and kinds already on display stay as they are. The
    // details are shown all the same, because a scheme is selected.
    if (LireRegime(numero, regime, true)) {
        FixeTaux(kTauxRegime, {regime.DonneTaux(1), regime.DonneTaux(2), regime.DonneTaux(3), regime.DonneTaux(4),
                               regime.DonneTaux(5), regime.DonneTaux(6)});
        Cocher(*this, IDC_OPTION_REGIME, false);
        Selectionner(m_comboTypeRegimeA, regime.TypeTauxA);
        Selectionner(m_comboTypeRegimeB, regime.TypeTauxB);
    }
    Montrer(*this, IDC_OPTION_REGIME, true);
    MontrerDetailsRegime(true);
}

// Applies the selected mutuelle to its block: 1 is the first, any other value the second. The
// references below pick the controls, so one body serves both blocks. With nothing selected,
// neither the values nor the visibility change.
void CDlgModuleDEtatCivilPage2::AfficheMutuelle(int bloc)
{
    if (!m_hWnd)
        return;
    const bool premier = bloc == 1;
    CQLComboBox& liste = premier ? m_comboMutuelle1 : m_comboMutuelle2;
    const int (&ids)[6] = premier ? kTauxMutuelle1 : kTauxMutuelle2;
    CQLComboBox& typeA = premier ? m_comboTypeMutuelle1A : m_comboTypeMutuelle2A;
    CQLComboBox& typeB = premier ? m_comboTypeMutuelle1B : m_comboTypeMutuelle2B;
    const int optionTaux = premier ? IDC_OPTION_TAUX_MUTUELLE1 : IDC_OPTION_TAUX_MUTUELLE2;
    std::int32_t numero = 0;
    if (!DonneeChoisie(liste, numero))
        return;
    if (numero != 0) {
        TMutuelle mutuelle{};
        if (LireMutuelle(static_cast<std::uint32_t>(numero), mutuelle, true)) {
            FixeTaux(ids, {mutuelle.DonneTaux(1), mutuelle.DonneTaux(2), mutuelle.DonneTaux(3), mutuelle.DonneTaux(4),
                           mutuelle.DonneTaux(5), mutuelle.DonneTaux(6)});
            if (premier) {
                Cocher(*this, IDC_OPTION_MUTUELLE1, false);
            } else {
                Cocher(*this, IDC_OPTION_MUTUELLE2, false);
                Cocher(*this, IDC_OPTION2_MUTUELLE2, false);
            }
            // This box takes the mutuelle's own setting, while the other options of the block are
            // cleared at each new choice.
            Cocher(*this, optionTaux, mutuelle.OptionTaux != 0);
            Selectionner(typeA, mutuelle.TypeTauxA);
            Selectionner(typeB, mutuelle.TypeTauxB);
        }
    } else {
        // Cleared and not just hidden: SauveLeContenu reads these controls even when they are
        // invisible.
        FixeTaux(ids, {0, 0, 0, 0, 0, 0});
        if (premier) {
            Cocher(*this, IDC_OPTION_MUTUELLE1, false);
        } else {
            Cocher(*this, IDC_OPTION_MUTUELLE2, false);
            Cocher(*this, IDC_OPTION2_MUTUELLE2, false);
        }
        Cocher(*this, optionTaux, false);
        Selectionner(typeA, 0);
        Selectionner(typeB, 0);
    }
    // Visibility follows the number selected, not the success of the read: a mutuelle that could
    // not be read still shows its block.
    MontrerMutuelle(bloc, numero != 0);
}

// In Spanish a block comes down to an option, the member number and one label; the rates and kinds
// are not switched here. Otherwise the whole block follows visible.
void CDlgModuleDEtatCivilPage2::MontrerMutuelle(int bloc, bool visible)
{
    const bool espagnol = InterfaceEspagnole();
    if (bloc == 1) {
        if (espagnol) {
            for (int id : {int{IDC_OPTION_MUTUELLE1}, int{IDC_ADHERENT1}, 7141})
                Montrer(*this, id, visible);
            return;
        }
        for (int id : kTauxMutuelle1)
            Montrer(*this, id, visible);
        for (int id : {IDC_OPTION_MUTUELLE1, IDC_OPTION_TAUX_MUTUELLE1, IDC_TYPE_MUTUELLE1_A, IDC_TYPE_MUTUELLE1_B,
                       IDC_ADHERENT1})
            Montrer(*this, id, visible);
        for (int id = 7141; id <= 7147; ++id)
            Montrer(*this, id, visible);
        return;
    }
    if (espagnol) {
        for (int id : {int{IDC_OPTION2_MUTUELLE2}, int{IDC_ADHERENT2}, 7160})
            Montrer(*this, id, visible);
    } else {
        for (int id : kTauxMutuelle2)
            Montrer(*this, id, visible);
        for (int id : {IDC_OPTION_TAUX_MUTUELLE2, IDC_OPTION2_MUTUELLE2, IDC_TYPE_MUTUELLE2_A, IDC_TYPE_MUTUELLE2_B,
                       IDC_ADHERENT2})
            Montrer(*this, id, visible);
        for (int id = 7160; id <= 7166; ++id)
            Montrer(*this, id, visible);
    }
    // Hidden whatever the choice and the language, yet still a carrier of data: AfficheLeContenu
    // ticks it from the record and SauveLeContenu reads it back, so a stored option survives until
    // a mutuelle is chosen again.
    Montrer(*this, IDC_OPTION_MUTUELLE2, false);
}

void CDlgModuleDEtatCivilPage2::OnSelendokMutuelle1() { AfficheMutuelle(1); }
void CDlgModuleDEtatCivilPage2::OnSelendokMutuelle2() { AfficheMutuelle(2); }

// Lists the centres of the fund in m_strCaisse, which must be set beforehand. Selecting the first
// entry from code sends no notification, so the associated code on display does not change here.
void CDlgModuleDEtatCivilPage2::RemplirCentres()
{
    if (!m_comboCentre.m_hWnd)
        return;
    m_comboCentre.ResetContent();
    // The qualified name calls MFC's own AddString, which takes the entry's text as it stands.
    for (const CString& entree : EntreesDesCentres(m_LignesTable, m_strCaisse))
        m_comboCentre.CComboBox::AddString(entree);
    m_comboCentre.SetCurSel(0);
}

void CDlgModuleDEtatCivilPage2::OnSelendokCaisse()
{
    const int choix = m_comboCaisse.GetCurSel();
    if (choix < 0)
        return;
    // Field 0 of a fund entry is its code, the same value that AfficheLeContenu takes from the
    // record's CodeCaisse.
    m_strCaisse = m_comboCaisse.ChampDeLEntree(choix, 0);
    RemplirCentres();
}

void CDlgModuleDEtatCivilPage2::OnSelchangeCentre()
{
    const int choix = m_comboCentre.GetCurSel();
    if (choix < 0)
        return;
    CString code;
    // Field 1 of a centre entry is the label, looked up among the lines of the current fund. When
    // the lookup fails, the code found for an earlier centre stays current.
    if (CodeAssocieDuCentre(m_LignesTable, m_strCaisse, m_comboCentre.ChampDeLEntree(choix, 1), code))
        g_strCodeCentreCourant = code;
    SetDlgItemText(IDC_CODE_ASSOCIE, g_strCodeCentreCourant);
}

// Writes again the code that OnSelchangeCentre last found; it does no lookup of its own.
void CDlgModuleDEtatCivilPage2::OnSelendokCentre()
{
    SetDlgItemText(IDC_CODE_ASSOCIE, g_strCodeCentreCourant);
}

BOOL CDlgModuleDEtatCivilPage2::AfficheLeContenu(CDataExchange* pDX)
{
    // TRUE reports success to the caller although nothing is shown: the page is still being
    // initialised or has no window.
    if (m_bInitialisation || !m_hWnd)
        return TRUE;
    const TPatient& p = g_Patient;
    RemplirListeMutuelles();
    // Each choice is applied before the record's values are written below. In the other order the
    // table would win: if a mutuelle's first rate is 7000 and the patient's own is 10000, the page
    // would end up showing 7000.
    Selectionner(m_comboMutuelle1, p.NumeroMutuelle1);
    AfficheMutuelle(1);
    Selectionner(m_comboMutuelle2, p.NumeroMutuelle2);
    AfficheMutuelle(2);
    RemplirListeRegimes();
    Selectionner(m_comboRegime, p.NumeroRegime);
    OnSelendokRegime();

    // The record's own values over the tables' ones.
    for (int n = 1; n <= 6; ++n) {
        SetDlgItemText(kTauxRegime[n - 1], CEditPourcent::FormateTaux(p.DonneTauxRegime(n)));
        SetDlgItemText(kTauxMutuelle1[n - 1], CEditPourcent::FormateTaux(p.DonneTauxMutuelle1(n)));
        SetDlgItemText(kTauxMutuelle2[n - 1], CEditPourcent::FormateTaux(p.DonneTauxMutuelle2(n)));
    }
    Cocher(*this, IDC_OPTION_REGIME, p.OptionRegime != 0);
    Cocher(*this, IDC_OPTION_MUTUELLE1, p.OptionMutuelle1 != 0);
    Cocher(*this, IDC_OPTION_TAUX_MUTUELLE1, p.OptionTauxMutuelle1 != 0);
    Cocher(*this, IDC_OPTION_MUTUELLE2, p.OptionMutuelle2 != 0);
    Cocher(*this, IDC_OPTION_TAUX_MUTUELLE2, p.OptionTauxMutuelle2 != 0);
    Cocher(*this, IDC_OPTION2_MUTUELLE2, p.Option2Mutuelle2 != 0);
    Selectionner(m_comboTypeRegimeA, p.TypeTauxRegimeA);
    Selectionner(m_comboTypeRegimeB, p.TypeTauxRegimeB);
    Selectionner(m_comboTypeMutuelle1A, p.TypeTauxMutuelle1A);
    Selectionner(m_comboTypeMutuelle1B, p.TypeTauxMutuelle1B);
    Selectionner(m_comboTypeMutuelle2A, p.TypeTauxMutuelle2A);
    Selectionner(m_comboTypeMutuelle2B, p.TypeTauxMutuelle2B);
    // The exchange functions take a writable field because they also serve for saving. The copy
    // lets them work without giving them access to g_Patient.
    TPatient copie = p;
    DDX_Text(pDX, IDC_ADHERENT1, copie.NumeroAdherent1, sizeof copie.NumeroAdherent1);
    DDX_Text(pDX, IDC_ADHERENT2, copie.NumeroAdherent2, sizeof copie.NumeroAdherent2);
    SetDlgItemInt(IDC_COMPTEUR1, p.Compteur1, FALSE);
    SetDlgItemInt(IDC_COMPTEUR2, p.Compteur2, FALSE);

    DDX_CBCatalogs(pDX, IDC_CAISSE, copie.CodeCaisse, sizeof copie.CodeCaisse);
    // A code may fill its field without a closing zero; strnlen stops at the field's size in that
    // case.
    m_strCaisse = CString(p.CodeCaisse, static_cast<int>(strnlen(p.CodeCaisse, sizeof p.CodeCaisse)));
    // The centres depend on the fund, so the list is refilled from m_strCaisse before the next
    // line looks for the record's centre in it.
    RemplirCentres();
    DDX_CBCatalogs(pDX, IDC_CENTRE, copie.CodeCentre, sizeof copie.CodeCentre);
    // Two centres with the same code: the record's associated code tells
    // which one the patient has.
    const CString centre(p.CodeCentre, static_cast<int>(strnlen(p.CodeCentre, sizeof p.CodeCentre)));
    const CString associe(p.CodeAssocie, static_cast<int>(strnlen(p.CodeAssocie, sizeof p.CodeAssocie)));
    if (const int choix = m_comboCentre.GetCurSel(); choix >= 0) {
        // The search starts after the entry just selected. Another index than choix means that the
        // code occurs more than once.
        const int autre = m_comboCentre.ChercheCode(choix, centre);
        if (autre >= 0 && autre != choix) {
            // Walks the entries bearing this code from the top and stops when the index no longer
            // grows, which covers both a search that starts over and one that finds nothing. With
            // entries 3 and 7, i takes 3, then 7; a following 3 or -1 is not above 7 and ends the
            // loop. If no entry has the associated code in its field 2, the selection made by the
            // exchange stands.
            for (int i = m_comboCentre.ChercheCode(-1, centre), dernier = -1; i > dernier;
                 dernier = i, i = m_comboCentre.ChercheCode(i, centre)) {
                if (m_comboCentre.ChampDeLEntree(i, 2) == associe) {
                    m_comboCentre.SetCurSel(i);
                    break;
                }
            }
        }
    }
    DDX_Text(pDX, IDC_CODE_ASSOCIE, copie.CodeAssocie, sizeof copie.CodeAssocie);
    DDX_CBCatalogs(pDX, IDC_PARAMETRE2, copie.CodeParametre2, sizeof copie.CodeParametre2);
    return TRUE;
}

// Accepts one to three digits with a value of 0 to 100; surrounding spaces are dropped. " 42 "
// gives 42, while an empty text, "-1" and "1000" leave valeur at -1 and are refused; "101" passes
// the digit test and fails on the maximum.
BOOL CDlgModuleDEtatCivilPage2::SauveCompteur(CDataExchange* pDX, int id, std::uint8_t& compteur, const char* nom)
{
    CString texte;
    GetDlgItemText(id, texte);
    texte.Trim();
    int valeur = -1;
    // The limit of three characters also keeps atoi far from overflowing.
    bool chiffres = !texte.IsEmpty() && texte.GetLength() <= 3;
    for (int i = 0; chiffres && i < texte.GetLength(); ++i)
        chiffres = texte[i] >= '0' && texte[i] <= '9';
    if (chiffres)
        valeur = std::atoi(texte);
    if (valeur < 0 || valeur > kCompteurMaximum) {
        CString message;
        message.Format("%s : tapez un nombre de 0 à %d.", nom, kCompteurMaximum);
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        // PrepareEditCtrl comes first, so that the focus can return to this control. Fail then
        // throws a CUserException: the lines after it do not run, and neither does the copy into
        // g_Patient at the end of SauveLeContenu.
        pDX->PrepareEditCtrl(id);
        pDX->Fail();
    }
    compteur = static_cast<std::uint8_t>(valeur);
    return TRUE;
}

// Refuses too long a number instead of cutting it. An empty text is accepted and empties the
// field; spaces are kept as typed.
BOOL CDlgModuleDEtatCivilPage2::SauveAdherent(CDataExchange* pDX, int id, char (&champ)[20], const char* nom)
{
    CString texte;
    GetDlgItemText(id, texte);
    if (texte.GetLength() > kLongueurAdherent) {
        CString message;
        message.Format("%s : le numéro d'adhérent compte au plus %d caractères.", nom, kLongueurAdherent);
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        pDX->PrepareEditCtrl(id);
        pDX->Fail();
    }
    AfxCopyField(champ, texte);
    return TRUE;
}

BOOL CDlgModuleDEtatCivilPage2::SauveLeContenu(CDataExchange* pDX)
{
    // Outside entry and modification there is nothing to take over, and TRUE lets the caller carry
    // on.
    if (!EnSaisie())
        return TRUE;
    // Everything is read into a copy: a field refused leaves the working
    // record as it was.
    TPatient p = g_Patient;
    std::int32_t donnee = 0;
    // A list with nothing selected leaves the stored number as it is. The default rates are saved
    // as scheme -1.
    if (DonneeChoisie(m_comboRegime, donnee))
        p.NumeroRegime = donnee;
    if (DonneeChoisie(m_comboMutuelle1, donnee))
        p.NumeroMutuelle1 = static_cast<std::uint32_t>(donnee);
    if (DonneeChoisie(m_comboMutuelle2, donnee))
        p.NumeroMutuelle2 = static_cast<std::uint32_t>(donnee);

    for (int n = 1; n <= 6; ++n) {
        CString nom;
        std::uint32_t taux = 0;
        // The name locates the field in a message: for n = 2 the three are "Régime obligatoire,
        // taux 2", "Première mutuelle, taux 2" and "Seconde mutuelle, taux 2".
        nom.Format("%s, taux %d", kBlocs[0], n);
        // The record keeps its rates behind numbered accessors, so each goes through a local
        // variable that the exchange can write to.
        taux = p.DonneTauxRegime(n);
        DDX_Pourcent(pDX, kTauxRegime[n - 1], taux, nom);
        p.FixeTauxRegime(n, taux);
        nom.Format("%s, taux %d", kBlocs[1], n);
        taux = p.DonneTauxMutuelle1(n);
        DDX_Pourcent(pDX, kTauxMutuelle1[n - 1], taux, nom);
        p.FixeTauxMutuelle1(n, taux);
        nom.Format("%s, taux %d", kBlocs[2], n);
        taux = p.DonneTauxMutuelle2(n);
        DDX_Pourcent(pDX, kTauxMutuelle2[n - 1], taux, nom);
        p.FixeTauxMutuelle2(n, taux);
    }
    p.OptionRegime = Coche(*this, IDC_OPTION_REGIME);
    p.OptionMutuelle1 = Coche(*this, IDC_OPTION_MUTUELLE1);
    p.OptionTauxMutuelle1 = Coche(*this, IDC_OPTION_TAUX_MUTUELLE1);
    p.OptionMutuelle2 = Coche(*this, IDC_OPTION_MUTUELLE2);
    p.OptionTauxMutuelle2 = Coche(*this, IDC_OPTION_TAUX_MUTUELLE2);
    p.Option2Mutuelle2 = Coche(*this, IDC_OPTION2_MUTUELLE2);
    // Pairs each list with its field in p by reference, so the loop writes straight into the copy.
    // A new list of kinds needs its pair here and its selection in AfficheLeContenu.
    const struct {
        CQLComboBox& combo;
        std::uint16_t& champ;
    } types[] = {{m_comboTypeRegimeA, p.TypeTauxRegimeA},       {m_comboTypeRegimeB, p.TypeTauxRegimeB},
                 {m_comboTypeMutuelle1A, p.TypeTauxMutuelle1A}, {m_comboTypeMutuelle1B, p.TypeTauxMutuelle1B},
                 {m_comboTypeMutuelle2A, p.TypeTauxMutuelle2A}, {m_comboTypeMutuelle2B, p.TypeTauxMutuelle2B}};
    for (const auto& t : types)
        if (DonneeChoisie(t.combo, donnee))
            t.champ = static_cast<std::uint16_t>(donnee);
    DDX_CBCatalogs(pDX, IDC_CAISSE, p.CodeCaisse, sizeof p.CodeCaisse);
    DDX_CBCatalogs(pDX, IDC_CENTRE, p.CodeCentre, sizeof p.CodeCentre);
    DDX_Text(pDX, IDC_CODE_ASSOCIE, p.CodeAssocie, sizeof p.CodeAssocie);
    DDX_CBCatalogs(pDX, IDC_PARAMETRE2, p.CodeParametre2, sizeof p.CodeParametre2);
    SauveAdherent(pDX, IDC_ADHERENT1, p.NumeroAdherent1, kBlocs[1]);
    SauveAdherent(pDX, IDC_ADHERENT2, p.NumeroAdherent2, kBlocs[2]);
    SauveCompteur(pDX, IDC_COMPTEUR1, p.Compteur1, "Compteur 1");
    SauveCompteur(pDX, IDC_COMPTEUR2, p.Compteur2, "Compteur 2");
    g_Patient = p;
    return TRUE;
}

// Blanks the controls for a new record; g_Patient is left alone.
void CDlgModuleDEtatCivilPage2::ReinitialisePage()
{
    if (!m_hWnd)
        return;
    Cocher(*this, IDC_OPTION_REGIME, false);
    FixeTaux(kTauxRegime, {0, 0, 0, 0, 0, 0});
    m_comboCaisse.SetCurSel(0);
    m_comboCentre.SetCurSel(0);
    for (int id : {IDC_CODE_ASSOCIE, IDC_COMPTEUR1, IDC_COMPTEUR2})
        SetDlgItemText(id, "0");
    for (CComboBox* c : {static_cast<CComboBox*>(&m_comboParametre2), static_cast<CComboBox*>(&m_comboTypeRegimeB),
                         static_cast<CComboBox*>(&m_comboTypeRegimeA)})
        c->SetCurSel(0);
    // The scheme list is sorted: its default entry is found by its number,
    // wherever the names put it.
    Selectionner(m_comboRegime, InterfaceEspagnole() ? 0 : -1);
    // Replaces the zeros set above with the default rates, since entry -1 is selected. In Spanish
    // the handler returns at once and the zeros stay.
    OnSelendokRegime();
    m_comboMutuelle1.SetCurSel(0);
    // SetCurSel sends no notification, so the handler is called to bring the block's details into
    // line with the entry.
    OnSelendokMutuelle1();
    SetDlgItemText(IDC_ADHERENT1, "");
    FixeTaux(kTauxMutuelle1, {0, 0, 0, 0, 0, 0});
    Cocher(*this, IDC_OPTION_MUTUELLE1, false);
    Cocher(*this, IDC_OPTION_TAUX_MUTUELLE1, false);
    m_comboTypeMutuelle1B.SetCurSel(0);
    m_comboTypeMutuelle1A.SetCurSel(0);
    m_comboMutuelle2.SetCurSel(0);
    OnSelendokMutuelle2();
    SetDlgItemText(IDC_ADHERENT2, "");
    FixeTaux(kTauxMutuelle2, {0, 0, 0, 0, 0, 0});
    for (int id : {IDC_OPTION_MUTUELLE2, IDC_OPTION_TAUX_MUTUELLE2, IDC_OPTION2_MUTUELLE2})
        Cocher(*this, id, false);
    m_comboTypeMutuelle2B.SetCurSel(0);
    m_comboTypeMutuelle2A.SetCurSel(0);
}

void CDlgModuleDEtatCivilPage2::ActiveLaSaisie()
{
    if (!m_hWnd)
        return;
    // A new record starts from a blank page; in modification the values on display are kept for
    // editing.
    if (Mode() == 2)
        ReinitialisePage();
    ActiveLesControles(TRUE);
}

void CDlgModuleDEtatCivilPage2::DesactiveLaSaisie()
{
    if (!m_hWnd)
        return;
    ActiveLesControles(FALSE);
}

// Lists, buttons and boxes are disabled, whereas the edits become read-only: their text can still
// be focused, selected and copied.
void CDlgModuleDEtatCivilPage2::ActiveLesControles(BOOL bActive)
{
    const bool actif = bActive != FALSE;
    for (int id : {7121, 7120, 7116, 7128, 7129, 7135, 7136, 7137, 7132, 7134, 7170, 7171, 7148, 7149, 7180, 7179, 7182,
                   7181, 7168, 7167, 7169, 7191, 7190})
        Activer(*this, id, actif);
    // Keeps this box out of sight when the page changes state, as MontrerMutuelle does.
    Montrer(*this, IDC_OPTION_MUTUELLE2, false);
    for (int i = 0; i < 6; ++i) {
        LectureSeule(*this, kTauxRegime[i], !actif);
        LectureSeule(*this, kTauxMutuelle1[i], !actif);
        LectureSeule(*this, kTauxMutuelle2[i], !actif);
    }
    for (int id : {IDC_CODE_ASSOCIE, IDC_COMPTEUR1, IDC_COMPTEUR2, IDC_ADHERENT1, IDC_ADHERENT2})
        LectureSeule(*this, id, !actif);
}

void CDlgModuleDEtatCivilPage2::AjusteLaPositionDesControles()
{
    if (!m_hWnd)
        return;
    // Width of the open list as a percentage of the control's present width: a combo 200 pixels
    // wide opens at 250 for 125.
    const auto largeur = [](const CComboBox& combo, int pourcent) {
        RECT r{};
        ::GetWindowRect(combo.m_hWnd, &r);
        return static_cast<UINT>((r.right - r.left) * pourcent / 100);
    };
    for (CComboBox* c : {static_cast<CComboBox*>(&m_comboRegime), static_cast<CComboBox*>(&m_comboCaisse),
                         static_cast<CComboBox*>(&m_comboMutuelle1), static_cast<CComboBox*>(&m_comboMutuelle2)})
        c->SetDroppedWidth(largeur(*c, 125));
    m_comboCentre.SetDroppedWidth(largeur(m_comboCentre, 150));
    const struct {
        CComboBox& premier;
        CComboBox& second;
    } paires[] = {{m_comboTypeRegimeB, m_comboTypeRegimeA},
                  {m_comboTypeMutuelle1A, m_comboTypeMutuelle1B},
                  {m_comboTypeMutuelle2A, m_comboTypeMutuelle2B}};
    for (const auto& paire : paires) {
        // Both lists of a pair open at the same width, measured on the first one only: 60 pixels
        // give 120 to each.
        const UINT l = largeur(paire.premier, 200);
        paire.premier.SetDroppedWidth(l);
        paire.second.SetDroppedWidth(l);
    }
}

// A read-only edit still takes the focus, and the dialog manager selects its whole text when it is
// reached with Tab. Moving the selection to 0, 0 removes the highlight; in an editable field it is
// kept, so that typing replaces the value.
void CDlgModuleDEtatCivilPage2::OnSetfocusTaux()
{
    CWnd* edit = GetDlgItem(kTauxRegime[0]);
    if (edit && (edit->GetStyle() & ES_READONLY)) {
        edit->SendMessage(EM_SETSEL, 0, 0);
        edit->SendMessage(EM_SCROLLCARET, 0, 0);
    }
}

BOOL CDlgModuleDEtatCivilPage2::OnSetActive()
{
    if (Mode() == 3) {
        const auto* utilisateur = reinterpret_cast<const TUtilisateur*>(EnvoyerPrincipale(WMU_UTILISATEUR_COURANT));
        // Rights are checked in modification only, and not for a missing user, user number -1, an
        // exempt user or a user index of -1: those open the page directly. The pointer is tested
        // first because the later conditions read through it.
        if (utilisateur && utilisateur->Numero != -1 && utilisateur->ExempteDroits != 1 &&
            static_cast<int>(EnvoyerPrincipale(WMU_INDEX_UTILISATEUR_COURANT)) != -1 &&
            !VerifieDroitUtilisateur(29, 2, utilisateur)) {
            AfxMessageBox(QLLoadString(kTexteDroitsRefuses));
            // FALSE tells the property sheet that the page did not become active; the base class's
            // activation is not run.
            return FALSE;
        }
    }
    return CQLModulesPropertyPage::OnSetActive();
}

// The button's number comes back in the wParam of WMU_RETOUR_DISPLAY_DIALOG, where it tells which
// list the answer is for.
void CDlgModuleDEtatCivilPage2::AppelerReference(int idBouton, WPARAM numeroDialogue)
{
    AppelerDialogueDeReference(*this, idBouton, numeroDialogue);
}

void CDlgModuleDEtatCivilPage2::OnAppelRegime() { AppelerReference(IDC_APPEL_REGIME, kDialogueRegimes); }
void CDlgModuleDEtatCivilPage2::OnAppelMutuelle1() { AppelerReference(IDC_APPEL_MUTUELLE1, kDialogueMutuelles); }
void CDlgModuleDEtatCivilPage2::OnAppelMutuelle2() { AppelerReference(IDC_APPEL_MUTUELLE2, kDialogueMutuelles); }

// Takes the entry left in the exchange zone by a reference dialog. An empty name means that there
// is nothing to take, and the page stays as it is. The number goes into g_Patient at once, because
// the reselection methods read it from there.
LRESULT CDlgModuleDEtatCivilPage2::OnUSERRetourDisplayDialog(WPARAM wParam, LPARAM)
{
    const auto* zone = reinterpret_cast<const TZoneEchange*>(DonneZoneEchange());
    if (!zone)
        return 0;
    const int id = static_cast<int>(wParam);
    std::int32_t donnee = 0;
    if ((id == IDC_APPEL_MUTUELLE1 || id == IDC_APPEL_MUTUELLE2) && zone->Mutuelle.Nom[0]) {
        if (id == IDC_APPEL_MUTUELLE1) {
            g_Patient.NumeroMutuelle1 = zone->Mutuelle.Numero;
            // Both lists are about to be refilled and selected from g_Patient, so the other
            // block's current choice is stored first. Without this, a mutuelle chosen there but
            // not yet saved would fall back to the record's old one.
            if (DonneeChoisie(m_comboMutuelle2, donnee))
                g_Patient.NumeroMutuelle2 = static_cast<std::uint32_t>(donnee);
        } else {
            if (DonneeChoisie(m_comboMutuelle1, donnee))
                g_Patient.NumeroMutuelle1 = static_cast<std::uint32_t>(donnee);
            g_Patient.NumeroMutuelle2 = zone->Mutuelle.Numero;
        }
        ReselectionneMutuelles();
    } else if (id == IDC_APPEL_REGIME && zone->Regime.Nom[0]) {
        g_Patient.NumeroRegime = static_cast<std::int32_t>(zone->Regime.Numero);
        ReselectionneRegime();
    }
    return 0;
}

// Refills before selecting, so that an entry created in the dialog can be found. The handlers then
// load the tables' rates into both blocks; unlike AfficheLeContenu, nothing puts the patient's own
// rates back over them.
void CDlgModuleDEtatCivilPage2::ReselectionneMutuelles()
{
    if (!m_hWnd)
        return;
    RemplirListeMutuelles();
    Selectionner(m_comboMutuelle1, g_Patient.NumeroMutuelle1);
    Selectionner(m_comboMutuelle2, g_Patient.NumeroMutuelle2);
    OnSelendokMutuelle1();
    OnSelendokMutuelle2();
}

// Same order as for the mutuelles: refill, select, then apply, which replaces the scheme rates on
// display.
void CDlgModuleDEtatCivilPage2::ReselectionneRegime()
{
    if (!m_hWnd)
        return;
    RemplirListeRegimes();
    Selectionner(m_comboRegime, g_Patient.NumeroRegime);
    OnSelendokRegime();
}
