/*
 * Shows and edits part of the shared working record g_Patient on one property page.
 * CreationDesControles fills the lists, AfficheLeContenu copies the record to the controls, and
 * SauveLeContenu takes back what the handlers have not already written. Mode() steers it all: 2
 * and 3 open the controls for entry, and 1 lets a listed appointment open in the agenda.
 * Correspondents are picked in another dialog whose answer comes back later as a message, matched
 * to its slot by the id of the button pressed.
 */
#include "DlgModuleDEtatCivilPage4.h"

#include "AppelDeReference.h"
#include "ControlesDePage.h"
#include "DlgModeDeCommunication.h"
#include "DlgModuleDEtatCivilPage1.h"
#include "ListeRendezVous.h"
#include "ModeDuModule.h"

#include <cstring>

#include "EtatDuModule.h"
#include "FenetrePrincipale.h"
#include "common32.h"
#include "datastore.h"
#include "informe_codes.h"
#include "qx_ids.h"
#include "wmu_messages.h"

namespace {

constexpr WPARAM kDialogueCorrespondants = 8;
constexpr UINT kAucuneAmbiance = 11089;
constexpr UINT kCategorieAmbiance = 70167;
constexpr UINT kLibelleAmbiance = 70166;
constexpr UINT kEnTeteRappel = 10079;
constexpr UINT kRappelAucun = 10071;
constexpr LANGID kFrancaisDeFrance = 0x040C;
constexpr LANGID kItalien = 0x0410;

using PFN_EXEC_DLG_PARAM_GENERAUX = int(__stdcall*)(CWnd*, const char*);

// Gives numbered access to five separate members, by reference, so the same call reads a slot or
// stores into it. k runs from 1 to 5 and is not checked here: callers must keep it in range.
std::uint32_t& Correspondant(TPatient& p, int k)
{
    std::uint32_t* champs[5] = {&p.Correspondant1, &p.Correspondant2, &p.Correspondant3, &p.Correspondant4,
                                &p.Correspondant5};
    return *champs[k - 1];
}

// Reads a fixed-size field that may be full to its last byte with no terminator: strnlen stops at
// the first zero or at taille, whichever comes first.
CString Texte(const char* champ, std::size_t taille)
{
    return CString(champ, static_cast<int>(strnlen(champ, taille)));
}

// The four reminder modes, as a record that never chose shows them.
CString QuatreModes()
{
    return QLLoadString(kEnTeteRappel) + " " + QLLoadString(10072) + ", " + QLLoadString(10073) + ", " +
           QLLoadString(10074) + ", " + QLLoadString(10075);
}

// The latest entry of one type of the patient's sheet.
struct TDernier {
    // Kept apart from the date so that an entry dated 0 still counts as found.
    bool trouve = false;
    std::uint32_t date = 0;
    __int64 montant = 0;
    CString code;
};

} // namespace

// The two literal ranges must follow the header's id functions: 7350 to 7354 are
// AppelCorrespondant(1) to (5), 7365 to 7369 are EffacerCorrespondant(1) to (5).
BEGIN_MESSAGE_MAP(CDlgModuleDEtatCivilPage4, CQLModulesPropertyPage)
    ON_BN_CLICKED(IDC_RDV_FUTURS, &CDlgModuleDEtatCivilPage4::OnCheckRDVsFutur)
    ON_CONTROL_RANGE(BN_CLICKED, 7365, 7369, &CDlgModuleDEtatCivilPage4::OnBoutonEffacerCorrespondant)
    ON_CONTROL_RANGE(BN_CLICKED, 7350, 7354, &CDlgModuleDEtatCivilPage4::OnBoutonAppelCorrespondant)
    ON_WM_SHOWWINDOW()
    ON_BN_CLICKED(IDC_MODE_COMMUNICATION, &CDlgModuleDEtatCivilPage4::OnBoutonModeDeCommunication)
    ON_MESSAGE(WMU_RETOUR_DISPLAY_DIALOG, &CDlgModuleDEtatCivilPage4::OnUSERRetourDisplayDialog)
    ON_MESSAGE(WMU_EDITION_CELLULE, &CDlgModuleDEtatCivilPage4::OnWMUSEREditionCellule)
    ON_MESSAGE(WMU_DEMANDE_DONNEE, &CDlgModuleDEtatCivilPage4::OnWMUSERDemandeDonnee)
    ON_MESSAGE(WMU_DEMANDE_TEXTE, &CDlgModuleDEtatCivilPage4::OnWMUSERDemandeTexte)
    ON_CBN_SELCHANGE(IDC_AMBIANCE, &CDlgModuleDEtatCivilPage4::OnSelchangeAmbiance)
    ON_BN_CLICKED(IDC_PARAM_AMBIANCE, &CDlgModuleDEtatCivilPage4::OnBoutonParamAmbiance)
END_MESSAGE_MAP()

CDlgModuleDEtatCivilPage4::CDlgModuleDEtatCivilPage4() : CQLModulesPropertyPage(IDD_ETAT_CIVIL_PAGE4)
{
    m_nPageDeFiche = 1;
    m_comboAmbiance.SetAffichage(2);
    DeclarerListeRendezVous(m_listeRendezVous);
}

CDlgModuleDEtatCivilPage4::~CDlgModuleDEtatCivilPage4() = default;

int CDlgModuleDEtatCivilPage4::Mode() const
{
    return ModeDuModuleDeLaPage(*this);
}

void CDlgModuleDEtatCivilPage4::DoDataExchange(CDataExchange* pDX)
{
    // The controls are attached ahead of the base's exchange, so that whatever it does finds these
    // members with their windows.
    DDX_Control(pDX, IDC_MODE_COMMUNICATION, m_boutonModeDeCommunication);
    DDX_Control(pDX, IDC_LISTE_RDV, m_listeRendezVous);
    DDX_Control(pDX, IDC_EMAIL2, m_email2);
    DDX_Control(pDX, IDC_EMAIL1, m_email1);
    DDX_Control(pDX, IDC_AMBIANCE, m_comboAmbiance);
    CQLModulesPropertyPage::DoDataExchange(pDX);
}

BOOL CDlgModuleDEtatCivilPage4::OnInitDialog()
{
    // While this flag is set AfficheLeContenu returns at once, so the base's own first exchange
    // displays nothing. The exchange that counts is the UpdateData below, which mode 2 goes
    // without.
    m_bInitialisation = true;
    CQLModulesPropertyPage::OnInitDialog();
    m_bInitialisation = false;
    if (Mode() != 2)
        UpdateData(FALSE);
    ActiveLesControles(EnSaisie() ? TRUE : FALSE);
    // FALSE tells the dialog manager not to set the focus itself.
    return FALSE;
}

void CDlgModuleDEtatCivilPage4::CreationDesControles()
{
    // Each control's id is also the id of its caption string. Ids in the range that have no
    // control on the page are passed over.
    for (int id = 7325; id <= 7330; ++id)
        if (GetDlgItem(id))
            SetDlgItemText(id, QLLoadString(static_cast<UINT>(id)));
    SetDlgItemText(IDC_RDV_FUTURS, QLLoadString(IDC_RDV_FUTURS));
    // Must come before the list is filled: RemplirListeRendezVous reads this check box, not the
    // stored setting.
    CheckDlgButton(IDC_RDV_FUTURS, RendezVousFutursSeulement() ? BST_CHECKED : BST_UNCHECKED);
    // The addresses are kept in 50 bytes; a longer text pasted in is refused
    // when saving.
    m_email1.FixeLongueurMax(kLongueurEmail);
    m_email2.FixeLongueurMax(kLongueurEmail);
    PreparerListeRendezVous(m_listeRendezVous);
    RemplirListeRendezVous();
    const LANGID langue = GetLangID();
    // Two of the three summary lines depend on the language: French of France keeps both, Italian
    // hides both, and any other language hides only the TYPE60 one.
    if (langue != kFrancaisDeFrance)
        Montrer(*this, IDC_DERNIER_TYPE60, false);
    if (langue == kItalien)
        Montrer(*this, IDC_DERNIER_TYPEC0, false);
    SetDlgItemText(IDC_LIBELLE_AMBIANCE, QLLoadString(kLibelleAmbiance));
    // Filling the combo leaves it on its first entry, so the record's own code has to be selected
    // afterwards.
    RemplirAmbiances();
    SelectionnerAmbiance(g_Patient.Ambiance);
}

void CDlgModuleDEtatCivilPage4::DestructionDesControles()
{
    SauverListeRendezVous(m_listeRendezVous);
}

void CDlgModuleDEtatCivilPage4::RemplirListeRendezVous()
{
    if (!m_listeRendezVous.m_hWnd)
        return;
    // The selection is put back by row number, not by appointment: row 5 is selected again only if
    // the new list has at least six rows.
    const int selection = m_listeRendezVous.GetCurSel();
    RemplirRendezVous(m_listeRendezVous, g_Patient.Numero, IsDlgButtonChecked(IDC_RDV_FUTURS) == BST_CHECKED);
    if (selection >= 0 && selection < m_listeRendezVous.GetCount())
        m_listeRendezVous.SetCurSel(selection);
}

void CDlgModuleDEtatCivilPage4::OnCheckRDVsFutur()
{
    // Stores the choice that CreationDesControles reads back to set the box. The refill that
    // follows looks at the box itself.
    FixeRendezVousFutursSeulement(IsDlgButtonChecked(IDC_RDV_FUTURS) == BST_CHECKED);
    RemplirListeRendezVous();
}

void CDlgModuleDEtatCivilPage4::RemplirAmbiances()
{
    if (!m_comboAmbiance.m_hWnd)
        return;
    m_comboAmbiance.ResetContent();
    // The "none" entry must stay at index 0: OnSelchangeAmbiance takes index 0 as no code, and
    // SelectionnerAmbiance accepts only matches above it. Without the parameter table it is the
    // sole entry.
    m_comboAmbiance.AddString(kAucuneAmbiance, 0);
    if (CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux())
        parametres->RemplirComboDeDonnee(&m_comboAmbiance, kCategorieAmbiance, 0);
    m_comboAmbiance.SetCurSel(0);
}

void CDlgModuleDEtatCivilPage4::SelectionnerAmbiance(const char* code)
{
    if (!m_comboAmbiance.m_hWnd)
        return;
    // Starting from "none" means that a null, empty or unknown code ends up there. The combo alone
    // changes: g_Patient keeps its code until OnSelchangeAmbiance runs.
    m_comboAmbiance.SetCurSel(0);
    const CString texte = code ? Texte(code, 5) : CString();
    if (texte.IsEmpty())
        return;
    // The entry of exactly that code: a code that begins another one must
    // not pick the longer one.
    if (const int i = m_comboAmbiance.ChercheCode(0, texte); i > 0)
        m_comboAmbiance.SetCurSel(i);
}

void CDlgModuleDEtatCivilPage4::OnSelchangeAmbiance()
{
    const int choix = m_comboAmbiance.GetCurSel();
    if (choix < 0)
        return;
    if (choix == 0) {
        // Clearing the first byte is enough, since Texte stops reading at the first zero.
        g_Patient.Ambiance[0] = 0;
        return;
    }
    // At most four characters are stored, so a code of "ABCDE" would be kept as "ABCD".
    AfxCopyField(g_Patient.Ambiance, m_comboAmbiance.ChampDeLEntree(choix, 0).Left(4));
}

// Loads the catalogue editor's library just for the length of the call, then rebuilds the combo
// from the table. Each path past a successful load must release the library.
void CDlgModuleDEtatCivilPage4::OnBoutonParamAmbiance()
{
    HMODULE bibliotheque = LoadLibraryA("Catalogs.dll");
    // A failed load returns null, which this test covers; values up to 32 were the error codes of
    // 16-bit Windows.
    if (reinterpret_cast<UINT_PTR>(bibliotheque) <= 32)
        return;
    auto editeur = reinterpret_cast<PFN_EXEC_DLG_PARAM_GENERAUX>(
        reinterpret_cast<void*>(GetProcAddress(bibliotheque, "ExecDlgParamGeneraux")));
    if (!editeur) {
        FreeLibrary(bibliotheque);
        return;
    }
    const CString categorie = QLLoadString(kCategorieAmbiance);
    const int choix = editeur(this, categorie);
    // Done whatever the editor returned, since entries may have been added or changed in it. The
    // refill loses the selection, which is why both branches below select again.
    RemplirAmbiances();
    const auto* zone = reinterpret_cast<const TZoneEchange*>(DonneZoneEchange());
    if (choix == 1 && zone) {
        SelectionnerAmbiance(Texte(zone->ParamGeneral.Code, sizeof zone->ParamGeneral.Code));
        // Selecting by program sends no change notification, so the handler is called directly to
        // put the chosen code into the record.
        OnSelchangeAmbiance();
    } else {
        SelectionnerAmbiance(g_Patient.Ambiance);
    }
    FreeLibrary(bibliotheque);
}

void CDlgModuleDEtatCivilPage4::AfficheModeDeCommunication()
{
    if (!m_hWnd)
        return;
    const TPatient& p = g_Patient;
    // The order of this table is the order of the modes on the button; a mode is listed when its
    // byte is not zero.
    const struct {
        std::uint8_t octet;
        UINT texte;
    } modes[] = {{p.RappelAucun, 10071}, {p.RappelSMS, 10072}, {p.RappelEmail, 10073}, {p.RappelCourrier, 10074},
                 {p.RappelTelephone, 10075}};
    CString resume;
    for (const auto& m : modes) {
        if (!m.octet)
            continue;
        if (!resume.IsEmpty())
            resume += ", ";
        resume += QLLoadString(m.texte);
    }
    // Three outcomes: no byte set gives the heading with all four modes, RappelAucun alone gives
    // its text without heading, and anything else gets the heading. With RappelSMS and RappelEmail
    // set, the result is the heading, then texts 10072 and 10073 separated by a comma.
    if (resume.IsEmpty())
        resume = QuatreModes();
    else if (resume != QLLoadString(kRappelAucun))
        resume = QLLoadString(kEnTeteRappel) + " " + resume;
    SetDlgItemText(IDC_MODE_COMMUNICATION, resume);
}

void CDlgModuleDEtatCivilPage4::OnBoutonModeDeCommunication()
{
    CDlgModeDeCommunication dialogue;
    // The dialog's result is not needed, because the button text is rebuilt from g_Patient either
    // way.
    dialogue.DoModal();
    AfficheModeDeCommunication();
}

void CDlgModuleDEtatCivilPage4::AfficheCorrespondants()
{
    CBtrieveCorrespondants* correspondants = GetBtrieveCorrespondants();
    for (int k = 1; k <= 5; ++k) {
        const std::uint32_t numero = Correspondant(g_Patient, k);
        bool affiche = false;
        if (numero != 0 && correspondants) {
            int statut;
            {
                // A number that is no longer in the table is an expected case here and leaves the
                // name blank. The inner block limits the silencing to this single read.
                CSilenceStatuts silence(correspondants, BT_CLE_NON_TROUVEE);
                statut = correspondants->GetEqual(0, static_cast<long>(numero));
            }
            if (statut == BT_OK) {
                // Worked on as a copy, because the terminators below are written into it. A field
                // filled to its last byte loses that one character.
                TCorrespondant lu = correspondants->Correspondant();
                lu.Nom[sizeof lu.Nom - 1] = 0;
                lu.Prenom[sizeof lu.Prenom - 1] = 0;
                lu.CodeCategorie[sizeof lu.CodeCategorie - 1] = 0;
                AfficheNomCorrespondant(this, NomCorrespondant(k), &lu);
                affiche = true;
            }
        }
        // A field the record does not fill shows nothing: left as it was, it
        // would show the name of another patient or of a choice cancelled.
        if (!affiche)
            SetDlgItemText(NomCorrespondant(k), "");
    }
}

void CDlgModuleDEtatCivilPage4::AfficheDerniersEnregistrements()
{
    // The plain captions go in first, so a type without any entry shows its caption and not the
    // previous patient's figures.
    SetDlgItemText(IDC_DERNIER_TYPE0, QLLoadString(7810));
    SetDlgItemText(IDC_DERNIER_TYPE60, QLLoadString(7811));
    SetDlgItemText(IDC_DERNIER_TYPEC0, QLLoadString(7812));
    CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient();
    // Numbers 0 and -1 stand for no stored patient, so there is nothing to look up.
    if (!fiches || g_Patient.Numero == 0 || g_Patient.Numero == -1)
        return;
    TDernier type0, type60, typeC0;
    const auto numero = static_cast<std::uint32_t>(g_Patient.Numero);
    {
        CSilenceStatuts silence(fiches, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
        // Key 1 has to keep a patient's entries together: GetEqual lands on the first one and
        // GetNext walks on until the number changes or the file ends.
        for (int st = fiches->GetEqual(1, static_cast<long>(g_Patient.Numero));
             st == BT_OK && fiches->Fiche().NumeroPatient == numero; st = fiches->GetNext()) {
            const TFichePatient& f = fiches->Fiche();
            TDernier* dernier = f.Type == FICHE_DATEE ? &type0 : f.Type == FICHE_DATEE_60 ? &type60
                              : f.Type == FICHE_DATEE_C0 ? &typeC0 : nullptr;
            // Keeps the highest date of each type, whatever order the entries come in. On equal
            // dates the first one read stays: with 10, 30, 30, 20 the first 30 is kept.
            if (!dernier || (dernier->trouve && f.Date <= dernier->date))
                continue;
            // The values are copied out because f refers to the table's current record, which
            // moves on with the next read.
            dernier->trouve = true;
            dernier->date = f.Date;
            dernier->montant = f.MontantDate.Montant;
            dernier->code = Texte(f.MontantDate.Code, sizeof f.MontantDate.Code).Left(4);
        }
    }
    CString texte;
    if (type0.trouve) {
        // The resource strings must match these arguments, which Format cannot check: 7337 and
        // 7339 take three strings in the order date, amount, code, and 7338 takes the date alone.
        // GetString is needed as the arguments are variadic.
        texte.Format(QLLoadString(7337), FormateDateStr(UINT32toDATE(type0.date)).GetString(),
                     FormateMontantStr(type0.montant).GetString(), type0.code.GetString());
        SetDlgItemText(IDC_DERNIER_TYPE0, texte);
    }
    if (type60.trouve) {
        texte.Format(QLLoadString(7338), FormateDateStr(UINT32toDATE(type60.date)).GetString());
        SetDlgItemText(IDC_DERNIER_TYPE60, texte);
    }
    if (typeC0.trouve) {
        texte.Format(QLLoadString(7339), FormateDateStr(UINT32toDATE(typeC0.date)).GetString(),
                     FormateMontantStr(typeC0.montant).GetString(), typeC0.code.GetString());
        SetDlgItemText(IDC_DERNIER_TYPEC0, texte);
    }
}

BOOL CDlgModuleDEtatCivilPage4::AfficheLeContenu(CDataExchange*)
{
    if (m_bInitialisation || !m_hWnd)
        return TRUE;
    // With number -1 the record's reminder bytes are not consulted, and the button lists the four
    // modes.
    if (g_Patient.Numero == -1)
        SetDlgItemText(IDC_MODE_COMMUNICATION, QuatreModes());
    else
        AfficheModeDeCommunication();
    SetDlgItemText(IDC_GROUPE_RAPPEL, QLLoadString(IDC_GROUPE_RAPPEL));
    SetDlgItemText(IDC_EMAIL1, Texte(g_Patient.Email1, sizeof g_Patient.Email1));
    SetDlgItemText(IDC_EMAIL2, Texte(g_Patient.Email2, sizeof g_Patient.Email2));
    AfficheDerniersEnregistrements();
    AfficheCorrespondants();
    // The field holds the opposite of the check box: 0 means checked. SauveLeContenu applies the
    // same inversion on the way back.
    CheckDlgButton(IDC_PATIENT_EN_COURS, g_Patient.NonEnCours == 0 ? BST_CHECKED : BST_UNCHECKED);
    SelectionnerAmbiance(g_Patient.Ambiance);
    return TRUE;
}

// Checks one address and copies it to champ, a buffer of the caller's. A refusal does not come
// back as FALSE: Fail throws, which also ends SauveLeContenu before it touches the record.
BOOL CDlgModuleDEtatCivilPage4::SauveEmail(CDataExchange* pDX, int id, char (&champ)[50], const char* nom)
{
    CString texte;
    GetDlgItemText(id, texte);
    // The limit of 49 leaves room for the terminator in the 50 bytes: 49 characters pass, 50 are
    // refused.
    if (texte.GetLength() > kLongueurEmail) {
        CString message;
        message.Format("%s : l'adresse compte au plus %d caractères.", nom, kLongueurEmail);
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        // Has to precede Fail, which uses the control named here to give the focus back to the
        // faulty field.
        pDX->PrepareEditCtrl(id);
        pDX->Fail();
    }
    AfxCopyField(champ, texte);
    return TRUE;
}

BOOL CDlgModuleDEtatCivilPage4::SauveLeContenu(CDataExchange* pDX)
{
    // Outside modes 2 and 3 the controls only display, so nothing is taken from them and the save
    // still counts as successful.
    if (!EnSaisie() || !m_hWnd)
        return TRUE;
    // Both addresses are checked before either is taken: a refusal leaves
    // the working record as it was.
    char email1[50] = {};
    char email2[50] = {};
    SauveEmail(pDX, IDC_EMAIL1, email1, "E-mail 1");
    SauveEmail(pDX, IDC_EMAIL2, email2, "E-mail 2");
    // All 50 bytes are copied from buffers that started zeroed, so the tail of a longer earlier
    // address does not survive behind a shorter one.
    std::memcpy(g_Patient.Email1, email1, sizeof email1);
    std::memcpy(g_Patient.Email2, email2, sizeof email2);
    g_Patient.NonEnCours = IsDlgButtonChecked(IDC_PATIENT_EN_COURS) == BST_CHECKED ? 0 : 1;
    return TRUE;
}

LRESULT CDlgModuleDEtatCivilPage4::OnUSERRetourDisplayDialog(WPARAM wParam, LPARAM)
{
    const int id = static_cast<int>(wParam);
    const auto* zone = reinterpret_cast<const TZoneEchange*>(DonneZoneEchange());
    // An empty name in the exchange zone means that nothing was chosen: both the slot and the
    // record stay as they are. The range test also protects the numbering below.
    if (!zone || id < AppelCorrespondant(1) || id > AppelCorrespondant(5) || zone->Correspondant.Nom[0] == 0)
        return 0;
    TCorrespondant choisi = zone->Correspondant;
    choisi.Nom[sizeof choisi.Nom - 1] = 0;
    choisi.Prenom[sizeof choisi.Prenom - 1] = 0;
    choisi.CodeCategorie[sizeof choisi.CodeCategorie - 1] = 0;
    // The button id gives the slot: 7352 - 7350 + 1 = 3, so the name goes to control 7333 and the
    // number to Correspondant3.
    const int k = id - AppelCorrespondant(1) + 1;
    AfficheNomCorrespondant(this, NomCorrespondant(k), &choisi);
    Correspondant(g_Patient, k) = choisi.Numero;
    return 0;
}

void CDlgModuleDEtatCivilPage4::OnBoutonAppelCorrespondant(UINT nId)
{
    // Only starts the choice. The button id goes along so that OnUSERRetourDisplayDialog can tell
    // which of the five slots to fill.
    AppelerDialogueDeReference(*this, static_cast<int>(nId), kDialogueCorrespondants);
}

void CDlgModuleDEtatCivilPage4::OnBoutonEffacerCorrespondant(UINT nId)
{
    const int k = static_cast<int>(nId) - EffacerCorrespondant(1) + 1;
    // Correspondant indexes an array without checking, so an id outside the five buttons must stop
    // here.
    if (k < 1 || k > 5)
        return;
    SetDlgItemText(NomCorrespondant(k), "");
    Correspondant(g_Patient, k) = 0;
}

// Acts on the selected row: a high word of 4 in lParam leads to a confirmed status change, other
// values to opening the agenda on that appointment.
LRESULT CDlgModuleDEtatCivilPage4::OnWMUSEREditionCellule(WPARAM, LPARAM lParam)
{
    const int ligne = m_listeRendezVous.m_hWnd ? m_listeRendezVous.GetCurSel() : -1;
    // No window, no selection or a row of another type all end as a null pointer.
    const auto* rdv = ligne >= 0 ? dynamic_cast<const CObjRendezVous*>(m_listeRendezVous.ObjetLigne(ligne)) : nullptr;
    if (!rdv)
        return 1;
    // The key is copied before any message box runs its message loop, so nothing further down
    // depends on the row object still being there.
    const std::uint32_t cle = rdv->m_nCle;
    if (HIWORD(lParam) == 4) {
        if (AfxMessageBox(QLLoadString(15656), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return 1;
        ChangerStatutRendezVous(cle);
        return 1;
    }
    // The agenda opens on the appointment only while the record is viewed.
    if (Mode() != 1)
        return 0;
    // The ini entry may name another agenda module; ID_MODULE_AGENDA_2 is the default.
    const int agenda = LireApplicationIni("Propriétés\\BarreDeBoutonDeModule", "Agenda", static_cast<int>(ID_MODULE_AGENDA_2));
    // Both messages are posted and are handled in this order: the module has to be open before it
    // is told which appointment to show.
    PosterPrincipale(WMU_OUVRIR_MODULE, static_cast<WPARAM>(agenda), 0);
    PosterPrincipale(WMU_INFORME_MODULE, INFORME_AFFICHER_RENDEZ_VOUS, static_cast<LPARAM>(cle));
    return 1;
}

LRESULT CDlgModuleDEtatCivilPage4::OnWMUSERDemandeDonnee(WPARAM, LPARAM)
{
    // The list's cell values are the rows' own texts.
    return 0;
}

LRESULT CDlgModuleDEtatCivilPage4::OnWMUSERDemandeTexte(WPARAM wParam, LPARAM lParam)
{
    // The text travels back as an address in the message result, so it must remain valid after
    // this handler returns.
    return reinterpret_cast<LRESULT>(TexteDemandeRendezVous(wParam, lParam));
}

void CDlgModuleDEtatCivilPage4::ActiveLaSaisie()
{
    if (!m_hWnd)
        return;
    // A new record starts blank, so what the previously shown patient left in these controls is
    // removed.
    if (Mode() == 2) {
        for (int k = 1; k <= 5; ++k)
            SetDlgItemText(NomCorrespondant(k), "");
        SetDlgItemText(IDC_EMAIL1, "");
        SetDlgItemText(IDC_EMAIL2, "");
        m_listeRendezVous.ViderLaListe();
    }
    // The refill resets the combo to "none", hence the selection from the record right after it.
    RemplirAmbiances();
    SelectionnerAmbiance(g_Patient.Ambiance);
    ActiveLesControles(TRUE);
}

void CDlgModuleDEtatCivilPage4::DesactiveLaSaisie()
{
    if (!m_hWnd)
        return;
    ActiveLesControles(FALSE);
}

void CDlgModuleDEtatCivilPage4::ActiveLesControles(BOOL bActive)
{
    const bool actif = bActive != FALSE;
    Activer(*this, IDC_MODE_COMMUNICATION, actif);
    for (int k = 1; k <= 5; ++k) {
        // The names stay read-only even during entry: they change only through the two buttons
        // beside them, which keeps the text in step with the number in g_Patient.
        LectureSeule(*this, NomCorrespondant(k), true);
        Activer(*this, AppelCorrespondant(k), actif);
        Activer(*this, EffacerCorrespondant(k), actif);
    }
    LectureSeule(*this, IDC_EMAIL1, !actif);
    LectureSeule(*this, IDC_EMAIL2, !actif);
    for (int id : {static_cast<int>(IDC_PATIENT_EN_COURS), static_cast<int>(IDC_AMBIANCE), static_cast<int>(IDC_PARAM_AMBIANCE)})
        Activer(*this, id, actif);
}

BOOL CDlgModuleDEtatCivilPage4::OnSetActive()
{
    if (Mode() == 3) {
        const auto* utilisateur = reinterpret_cast<const TUtilisateur*>(EnvoyerPrincipale(WMU_UTILISATEUR_COURANT));
        // The right is asked for only when there is a current user with a number other than -1, no
        // exemption and a valid index. Returning FALSE keeps the page from becoming active.
        if (utilisateur && utilisateur->Numero != -1 && utilisateur->ExempteDroits != 1 &&
            static_cast<int>(EnvoyerPrincipale(WMU_INDEX_UTILISATEUR_COURANT)) != -1 &&
            !VerifieDroitUtilisateur(29, 2, utilisateur))
            return FALSE;
    }
    // Refreshed at each activation, so the button reflects reminder bytes changed while another
    // page was in front.
    AfficheModeDeCommunication();
    return CQLModulesPropertyPage::OnSetActive();
}

void CDlgModuleDEtatCivilPage4::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CQLModulesPropertyPage::OnShowWindow(bShow, nStatus);
    // The parent is only being minimised: the page is still the current one, so its buttons stay
    // in place.
    if (nStatus == SW_PARENTCLOSING)
        return;
    const auto envoyer = [](UINT message, unsigned action) { EnvoyerPrincipale(message, action, 0); };
    if (bShow && Mode() == 1) {
        // The web help button is taken out and added again last, so that it stays behind the print
        // buttons. The other branch does the same once the print buttons are gone.
        envoyer(WMU_SUPPRIMER_BOUTON_ACTION, ID_ACTION_AIDE_WEB);
        EnvoyerPrincipale(WMU_REDESSINER_BARRE_ACTION, 0, 0);
        envoyer(WMU_AJOUTER_BOUTON_ACTION, ID_ACTION_IMPRIMER);
        envoyer(WMU_AJOUTER_BOUTON_ACTION, ID_ACTION_IMPRIMERLISTE);
        envoyer(WMU_AJOUTER_BOUTON_ACTION, ID_ACTION_AIDE_WEB);
    } else {
        envoyer(WMU_SUPPRIMER_BOUTON_ACTION, ID_ACTION_AIDE_WEB);
        envoyer(WMU_SUPPRIMER_BOUTON_ACTION, ID_ACTION_IMPRIMER);
        envoyer(WMU_SUPPRIMER_BOUTON_ACTION, ID_ACTION_IMPRIMERLISTE);
        EnvoyerPrincipale(WMU_REDESSINER_BARRE_ACTION, 0, 0);
        envoyer(WMU_AJOUTER_BOUTON_ACTION, ID_ACTION_AIDE_WEB);
    }
    EnvoyerPrincipale(WMU_REDESSINER_BARRE_ACTION, 0, 0);
}
