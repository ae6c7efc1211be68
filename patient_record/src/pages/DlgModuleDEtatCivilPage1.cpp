/*
 * Runs a patient's identity page: it moves names, address, dates, telephones, note and national
 * number between g_Patient and the controls. AfficheLeContenu shows the record; SauveLeContenu
 * stores it, after the checks that may refuse the save. The telephone, correspondent and SMS
 * handlers write to g_Patient at once. Mode() rules the entry: 2 is a new record, 3 an existing
 * one being changed. m_bAffichage marks changes made by the program and m_bVerificationEnCours an
 * open message box, so that their notifications are not taken for the user's.
 */
#include "DlgModuleDEtatCivilPage1.h"

#include "ControlesDePage.h"
#include "data/Homonymes.h"
#include "ModeDuModule.h"

#include <cstdio>
#include <cstring>

#include "DlgDeBaseDesModules.h"
#include "DroitsDuModule.h"
#include "EtatDuModule.h"
#include "FenetrePrincipale.h"
#include "LignesTelephone.h"
#include "NotePatient.h"
#include "NumeroNational.h"
#include "PhotoPatient.h"
#include "common32.h"
#include "datastore.h"
#include "dialogs/DlgNumeroDossierODF.h"
#include "wmu_messages.h"

namespace {

constexpr LANGID kFrancaisDeFrance = 0x040C;
constexpr WORD kSuedois = 0x1D;
constexpr UINT kCategorieCivilites = 6002;
constexpr UINT kCategorieParametre = 6006;
constexpr UINT kCategorieCaisses = 6049;
constexpr UINT kCiviliteParDefaut = 6028;
constexpr UINT kTexteNouveauDossier = 7050;
constexpr UINT kFormatModification = 7060;
constexpr UINT kFormatSolde = 7069;
constexpr UINT kUnHomonyme = 7991;
constexpr UINT kPlusieursHomonymes = 7992;
constexpr UINT kCategorieDevises = 6017;
constexpr UINT kTexteNumeroSuedois = 7026;
constexpr UINT kDateNaissanceInvalide = 7700;
constexpr UINT kNoteTropLongue = 7088;
constexpr UINT kDateCreationInvalide = 7089;
constexpr UINT kDateNaissanceHorsLimites = 7090;
constexpr UINT kPremierTypeTelephone = 7319;
constexpr UINT kCaptionSMS = 70302;
// Longest note accepted; SauveLeContenu refuses a longer one before it stores anything.
constexpr int kLongueurNote = 2047;
constexpr int kDialogueCorrespondants = 8;
constexpr UINT kBitmapPhoto = 10011;
constexpr WPARAM kModuleImagerie = 30053;
constexpr UINT kBullePhoto = 7983;
constexpr UINT32 kMarqueCarteLue = 0x200;
constexpr int kDialogueParametresGeneraux = 9;

// Made read-only rather than disabled outside entry, so their text can still be selected and
// scrolled.
constexpr int kEditsDeSaisie[] = {7002, 7003, 7004, 7005, 7006, 7007, 7008, 7009, 7010, 7011, 7012, 7013,
                                  7067, 7068, 7074, 10006};
// The two tables go together: entry i of each belongs to telephone line i + 1, the combo of its
// kind here and the edit of its number below.
constexpr int kLignesTypes[3] = {7065, 7066, 7073};
constexpr int kLignesEdits[3] = {7067, 7068, 7074};

// The French rules need the exact language id of France, so another French variant does not get
// them. Swedish and English go by the primary language, whatever the country.
bool InterfaceFrancaise() { return GetLangID() == kFrancaisDeFrance; }
bool InterfaceSuedoise() { return GetPrimaryLangID() == kSuedois; }
bool InterfaceAnglaise() { return GetPrimaryLangID() == 0x09; }

CString Champ(const CString& texte, int n)
{
    return SousChaine(texte, n, "\t");
}

// A code combo shows the line of the record's code; a code it does not list
// is kept as it was rather than emptied.
void EchangeCode(CDataExchange* pDX, CComboBox& combo, char* champ, int taille)
{
    // The combo of the other interface may have no window; its field is then left alone in both
    // directions.
    if (!combo.m_hWnd)
        return;
    if (!pDX->m_bSaveAndValidate) {
        // The tab is part of what is searched, so that code "A" does not stop at the line of code
        // "AB".
        const CString debut = CString(champ) + "\t";
        int trouve = -1;
        for (int i = 0; i < combo.GetCount() && trouve < 0; ++i) {
            CString ligne;
            combo.GetLBText(i, ligne);
            if (ligne.Left(debut.GetLength()) == debut)
                trouve = i;
        }
        // With no match this selects nothing (-1). The saving branch returns on the same -1 before
        // it reaches the field, which is how an unlisted code survives.
        combo.SetCurSel(trouve);
        return;
    }
    const int choix = combo.GetCurSel();
    if (choix < 0)
        return;
    CString ligne;
    combo.GetLBText(choix, ligne);
    AfxCopyField(champ, static_cast<std::size_t>(taille), Champ(ligne, 0));
}

// A text field of a record copied from outside ends within its bytes.
template <std::size_t N>
void TerminerChamp(char (&champ)[N])
{
    // The fields come from a raw copy of bytes, and a string without its end would run on into the
    // next field. A field filled to its last byte loses one character.
    champ[N - 1] = 0;
}

// The general parameter of a category (named by field 0 of that string)
// with that code; FALSE when there is none.
bool LireParametre(UINT idCategorie, const char* code, TParamGeneraux& parametre)
{
    CBtrieveParamGeneraux* table = GetBtrieveParamGeneraux();
    if (!table || !code || !*code)
        return false;
    // The table's current record serves as the search key: it is cleared, given category and code,
    // then filled by GetEqual with the row found. A reference to that record held elsewhere
    // changes with it, so callers receive a copy.
    TParamGeneraux& courant = table->Parametre();
    courant = TParamGeneraux{};
    AfxCopyField(courant.Categorie, SousChaine(QLLoadString(idCategorie), 0, "\t"));
    AfxCopyField(courant.Code, code);
    // A code without a parameter is an ordinary answer here, so that one status is silenced; the
    // caller sees only FALSE.
    CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE);
    if (table->GetEqual(0) != BT_OK)
        return false;
    parametre = table->Parametre();
    return true;
}

} // namespace

void AfficheNomCorrespondant(CWnd* pDialogue, int nId, const TCorrespondant* pCorrespondant)
{
    if (!pDialogue || !pCorrespondant)
        return;
    CString texte;
    TParamGeneraux parametre{};
    // The category label is added in brackets only when its code is found: "Nom Prenom (Libelle)",
    // otherwise just "Nom Prenom".
    if (pCorrespondant->CodeCategorie[0] && LireParametre(6006, pCorrespondant->CodeCategorie, parametre))
        texte.Format("%s %s (%s)", pCorrespondant->Nom, pCorrespondant->Prenom, parametre.Libelle);
    else
        texte.Format("%s %s", pCorrespondant->Nom, pCorrespondant->Prenom);
    pDialogue->SetDlgItemText(nId, texte);
}

namespace {

UINT32 Compacte(const TDateNaissance& date)
{
    // Copies the record's date byte for byte into the packed form that SetDateNaiss and
    // AgeDunPatient take. SauveLeContenu makes the opposite copy, so a change in the layout of
    // TDateNaissance affects both.
    UINT32 v = 0;
    std::memcpy(&v, &date, sizeof v);
    return v;
}

} // namespace

// Each telephone combo sends both its end of selection and its change of selection to one handler.
// That handler only shows the line again from g_Patient, so running it twice for one choice gives
// the same display.
BEGIN_MESSAGE_MAP(CDlgModuleDEtatCivilPage1, CQLModulesPropertyPage)
    ON_MESSAGE(WMU_CHAMP_MODIFIE, &CDlgModuleDEtatCivilPage1::OnWMUSERChampModifie)
    ON_MESSAGE(WMU_RETOUR_DISPLAY_DIALOG, &CDlgModuleDEtatCivilPage1::OnWMUSERRetourDisplayDialog)
    ON_MESSAGE(WMU_OUVRIR_IMAGERIE, &CDlgModuleDEtatCivilPage1::OnWMUSEROuvrirImagerie)
    ON_CBN_SELENDOK(7065, &CDlgModuleDEtatCivilPage1::OnSelendokTypeTelephone1)
    ON_CBN_SELENDOK(7066, &CDlgModuleDEtatCivilPage1::OnSelendokTypeTelephone2)
    ON_CBN_SELENDOK(7073, &CDlgModuleDEtatCivilPage1::OnSelendokTypeTelephone3)
    ON_CBN_SELCHANGE(7065, &CDlgModuleDEtatCivilPage1::OnSelendokTypeTelephone1)
    ON_CBN_SELCHANGE(7066, &CDlgModuleDEtatCivilPage1::OnSelendokTypeTelephone2)
    ON_CBN_SELCHANGE(7073, &CDlgModuleDEtatCivilPage1::OnSelendokTypeTelephone3)
    ON_EN_SETFOCUS(7011, &CDlgModuleDEtatCivilPage1::OnSetFocusNumeroSecu)
    ON_EN_KILLFOCUS(7011, &CDlgModuleDEtatCivilPage1::OnKillFocusNumeroSecu)
    ON_EN_CHANGE(7011, &CDlgModuleDEtatCivilPage1::OnChangeNumeroSecu)
    ON_EN_KILLFOCUS(7003, &CDlgModuleDEtatCivilPage1::OnKillFocusPrenom)
    ON_BN_CLICKED(30302, &CDlgModuleDEtatCivilPage1::OnRappelSMS)
    ON_BN_CLICKED(7022, &CDlgModuleDEtatCivilPage1::OnCheckLien1)
    ON_BN_CLICKED(7021, &CDlgModuleDEtatCivilPage1::OnCheckLien2)
    ON_BN_CLICKED(10108, &CDlgModuleDEtatCivilPage1::OnBoutonODF)
    ON_BN_CLICKED(10060, &CDlgModuleDEtatCivilPage1::OnBoutonPhoto)
    ON_EN_SETFOCUS(7002, &CDlgModuleDEtatCivilPage1::OnSetFocusNom)
    ON_EN_SETFOCUS(10056, &CDlgModuleDEtatCivilPage1::OnSetFocusNumeroFiche)
    ON_CBN_KILLFOCUS(7020, &CDlgModuleDEtatCivilPage1::OnKillFocusPraticien)
    ON_CBN_SELCHANGE(7018, &CDlgModuleDEtatCivilPage1::SexeSelonCivilite)
END_MESSAGE_MAP()

CDlgModuleDEtatCivilPage1::CDlgModuleDEtatCivilPage1()
    : CQLModulesPropertyPage(IDD_ETAT_CIVIL_PAGE1), m_pTablePatients(GetBtrieveLesPatients())
{
    for (UINT id : {7002u, 7003u, 7050u, 10056u})
        m_ControlesSaisie.Add(id);
    m_nPageDeFiche = 1;
    // Only the Swedish and French interfaces set a mask on the number. In the others
    // LimitationDesChamps limits its length instead.
    if (InterfaceSuedoise())
        m_editNumeroSecu.SetMasque(kMasqueSuedois);
    else if (InterfaceFrancaise())
        m_editNumeroSecu.SetMasque(kMasqueNIR);
}

CDlgModuleDEtatCivilPage1::~CDlgModuleDEtatCivilPage1() = default;

int CDlgModuleDEtatCivilPage1::Mode() const
{
    return ModeDuModuleDeLaPage(*this);
}

void CDlgModuleDEtatCivilPage1::DoDataExchange(CDataExchange* pDX)
{
    // The controls are attached before the base's exchange runs, because showing and saving the
    // record both work through these members.
    DDX_Control(pDX, IDC_NUMERO_SECU, m_editNumeroSecu);
    DDX_Control(pDX, IDC_CODE_POSTAL, m_editCodePostal);
    DDX_Control(pDX, IDC_DATE_NAISSANCE, m_editDateNaissance);
    DDX_Control(pDX, IDC_DATE_CREATION, m_editDateCreation);
    DDX_Control(pDX, IDC_APPEL_PARAMETRE, m_boutonParametre);
    DDX_Control(pDX, IDC_APPEL_CORRESPONDANT, m_boutonCorrespondant);
    DDX_Control(pDX, IDC_BOUTON_PHOTO, m_BoutonPhoto);
    DDX_Control(pDX, IDC_PHOTO, m_Photo);
    DDX_Control(pDX, IDC_CIVILITE, m_comboCivilite);
    DDX_Control(pDX, IDC_PARAMETRE, m_comboParametre);
    DDX_Control(pDX, IDC_PRATICIEN, m_comboPraticien);
    DDX_Control(pDX, IDC_CAISSE, m_comboCaisse);
    for (int i = 0; i < 3; ++i) {
        DDX_Control(pDX, kLignesTypes[i], m_comboTypeTelephone[i]);
        DDX_Control(pDX, kLignesEdits[i], m_editTelephone[i]);
    }
    DDX_Text(pDX, IDC_NUMERO_ODF, m_strNumeroODF);
    CQLModulesPropertyPage::DoDataExchange(pDX);
}

BOOL CDlgModuleDEtatCivilPage1::OnInitDialog()
{
    // The record is shown once the controls are built and the page set up,
    // not by the base's first exchange.
    m_bInitialisation = true;
    m_bAffichage = true;
    CQLModulesPropertyPage::OnInitDialog();
    m_bInitialisation = false;
    ReinitialisePage();
    LimitationDesChamps();
    m_BoutonPhoto.SetIdImage(kBitmapPhoto, 32, 32);
    InitialiseDateReference();
    // The tip window must exist before AfficheNomsCarte is called, as that method does nothing
    // without it.
    if (m_InfoBulle.Create(this, TTS_ALWAYSTIP)) {
        m_InfoBulle.AddWindowTool(&m_BoutonPhoto, Champ(QLLoadString(kBullePhoto), 1));
        AfficheNomsCarte();
    }
    m_editCodePostal.LierVille(GetDlgItem(IDC_VILLE));
    const WORD primaire = GetPrimaryLangID();
    // 0x10 is the Windows primary language id for Italian. The balance is hidden for 0x0410 only,
    // Italian as used in Italy, not for its other variants.
    if (primaire == 0x10) {
        for (int id : {7013, 7050, 10056})
            Montrer(*this, id, false);
        if (GetLangID() == 0x0410)
            Montrer(*this, IDC_SOLDE, false);
    }
    if (InterfaceAnglaise()) {
        for (int id : {7080, 7965, 7019, 7021, 7971, 7022})
            Montrer(*this, id, false);
        for (int id : {7027, 7331, 7350})
            Montrer(*this, id, true);
    }
    m_bAffichage = false;
    // The first display of the record: m_bInitialisation is false by now, so AfficheLeContenu no
    // longer returns at once. The read-only states are set afterwards, according to whether an
    // entry is in progress.
    UpdateData(FALSE);
    ActiveLesControles(EnSaisie() ? TRUE : FALSE);
    AjusteLaPositionDesControles();
    return TRUE;
}

void CDlgModuleDEtatCivilPage1::LimitationDesChamps()
{
    for (int id : {7002, 7003, 7004, 7006, 7007, 7008, 7010})
        static_cast<CEdit*>(GetDlgItem(id))->SetLimitText(32);
    static_cast<CEdit*>(GetDlgItem(IDC_NUMERO_FICHE))->SetLimitText(15);
    static_cast<CEdit*>(GetDlgItem(IDC_TEXTE_LIBRE))->SetLimitText(29);
    // 19 is also the length SauveLeContenu keeps of the number, so nothing typed here is cut when
    // it is stored.
    if (!InterfaceSuedoise() && !InterfaceFrancaise())
        m_editNumeroSecu.SetLimitText(19);
}

void CDlgModuleDEtatCivilPage1::CreationDesControles()
{
    // The photo is drawn over its own area only.
    if (CWnd* photo = GetDlgItem(IDC_PHOTO))
        ::SetWindowLongA(photo->m_hWnd, GWL_STYLE, ::GetWindowLongA(photo->m_hWnd, GWL_STYLE) | WS_CLIPSIBLINGS);
    // The age lies in this range of ids but holds a value computed by AfficheLeContenu, not a
    // caption, so it is skipped.
    for (int id = 7051; id <= 7058; ++id)
        if (id != IDC_AGE)
            SetDlgItemText(id, QLLoadString(static_cast<UINT>(id)));
    for (int id = 7081; id <= 7087; ++id)
        SetDlgItemText(id, QLLoadString(static_cast<UINT>(id)));
    SetDlgItemText(7059, QLLoadString(7059));
    SetDlgItemText(IDC_NUMERO_FICHE, QLLoadString(7059));
    for (int id : {7016, 7017})
        SetDlgItemText(id, QLLoadString(static_cast<UINT>(id)));
    SetDlgItemText(IDC_RAPPEL_SMS, QLLoadString(kCaptionSMS));
    SetDlgItemText(IDC_LIBELLE_ODF, QLLoadString(IDC_LIBELLE_ODF));
    // Only one of the two code combos is filled, the fund in English and the parameter otherwise.
    // The other stays empty, and AfficheLeContenu and SauveLeContenu make the same choice.
    if (CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux()) {
        m_comboCivilite.ResetContent();
        parametres->RemplirComboDeDonnee(&m_comboCivilite, kCategorieCivilites, 0);
        m_comboParametre.ResetContent();
        m_comboCaisse.ResetContent();
        if (InterfaceAnglaise())
            parametres->RemplirComboDeDonnee(&m_comboCaisse, kCategorieCaisses, 1);
        else
            parametres->RemplirComboDeDonnee(&m_comboParametre, kCategorieParametre, 1);
    }
    // The "..." buttons: the correspondents (English interface) or the
    // general parameters of the page's code.
    if (InterfaceAnglaise())
        m_boutonCorrespondant.SetNewDlgToCall(kDialogueCorrespondants, 0);
    else
        m_boutonParametre.SetNewDlgToCall(kDialogueParametresGeneraux, kCategorieParametre);
    // The telephone lines show the filled kinds first.
    const auto types = TypesAffiches(g_Patient);
    // The kinds are added in the order of their numbers, so the selected index of a combo is the
    // kind itself. TypeDeLaLigne depends on this; sorting these combos or adding a line in front
    // would send numbers to the wrong kind.
    for (int i = 0; i < 3; ++i) {
        m_comboTypeTelephone[i].ResetContent();
        for (int t = 0; t < kNombreTypesTelephone; ++t)
            m_comboTypeTelephone[i].AddString(QLLoadString(kPremierTypeTelephone + static_cast<UINT>(t)));
        m_comboTypeTelephone[i].SetCurSel(types[static_cast<size_t>(i)]);
    }
}

void CDlgModuleDEtatCivilPage1::AffichePraticiens()
{
    CBtrievePraticiens* praticiens = GetBtrievePraticiens();
    m_comboPraticien.ResetContent();
    if (!praticiens)
        return;
    // Reaching the end of the table, or finding it empty, is how the walk normally stops; neither
    // is worth a message.
    CSilenceStatuts silence(praticiens, BT_FIN_DE_FICHIER, BT_CLE_NON_TROUVEE);
    for (int s = praticiens->GetFirst(); s == BT_OK; s = praticiens->GetNext()) {
        const TPraticien& p = praticiens->Praticien();
        CString ligne;
        ligne.Format("%s\t %s %s %s", p.CodeCourt, p.Titre, p.Prenom, p.Nom);
        // The number is attached at the index AddString returns, since a sorted combo may insert
        // the line elsewhere than at the end.
        const int i = m_comboPraticien.AddString(ligne);
        m_comboPraticien.SetItemData(i, static_cast<DWORD_PTR>(static_cast<UINT32>(p.Numero)));
    }
}

// The names and the address, in both directions: shown and stored alike.
void CDlgModuleDEtatCivilPage1::EchangeNomsEtAdresse(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_NOM, g_Patient.Nom, sizeof g_Patient.Nom);
    DDX_Text(pDX, IDC_PRENOM, g_Patient.Prenom, sizeof g_Patient.Prenom);
    DDX_Text(pDX, IDC_NOM_JEUNE_FILLE, g_Patient.NomJeuneFille, sizeof g_Patient.NomJeuneFille);
    DDX_Text(pDX, IDC_NUMERO_FICHE, g_Patient.NumeroFiche, sizeof g_Patient.NumeroFiche);
    DDX_Text(pDX, IDC_ADRESSE1, g_Patient.Adresse1, sizeof g_Patient.Adresse1);
    DDX_Text(pDX, IDC_ADRESSE2, g_Patient.Adresse2, sizeof g_Patient.Adresse2);
    DDX_Text(pDX, IDC_ADRESSE3, g_Patient.Adresse3, sizeof g_Patient.Adresse3);
    DDX_Text(pDX, IDC_CODE_POSTAL, g_Patient.CodePostal, sizeof g_Patient.CodePostal);
    DDX_Text(pDX, IDC_VILLE, g_Patient.Ville, sizeof g_Patient.Ville);
}

BOOL CDlgModuleDEtatCivilPage1::AfficheLeContenu(CDataExchange* pDX)
{
    // Record number 0 is not displayed. A negative number goes on and is shown with the text for a
    // new record.
    if (m_bInitialisation || g_Patient.Numero == 0)
        return TRUE;
    m_bAffichage = true;
    // The note. Shown again while the record is being entered (the page
    // came back into view), it keeps what was typed: the note is stored
    // only with the record.
    const bool saisie = EnSaisie();
    if (!saisie)
        m_nNumeroPostIt = g_Patient.NumeroPostIt;
    CString note;
    if (saisie)
        GetDlgItemText(IDC_NOTE, note);
    else if (m_nNumeroPostIt != 0) {
        CBtrievePostIt* notes = GetBtrievePostIt();
        int statut = BT_CLE_NON_TROUVEE;
        if (notes) {
            // A note number without its row is expected here and gives no message; it is handled
            // just below.
            CSilenceStatuts silence(notes, BT_CLE_NON_TROUVEE);
            statut = notes->GetEqual(0, static_cast<long>(m_nNumeroPostIt));
        }
        // When the note cannot be read its number is forgotten, so that SauveLaNote prepares a new
        // note instead of changing a row that was not found.
        if (statut == BT_OK)
            note = notes->PostIt().Texte;
        else
            m_nNumeroPostIt = 0;
    }
    SetDlgItemText(IDC_NOTE, note);

    if (InterfaceAnglaise()) {
        SetDlgItemText(7057, QLLoadString(7325));
        SetDlgItemText(7970, QLLoadString(7021));
        EchangeCode(pDX, m_comboCaisse, g_Patient.CodeCaisse, sizeof g_Patient.CodeCaisse);
        SetDlgItemText(IDC_CORRESPONDANT, "");
        if (CBtrieveCorrespondants* correspondants = GetBtrieveCorrespondants(); correspondants && g_Patient.Correspondant1) {
            int statut;
            {
                // The inner block ends the silence right after the search, before the name is
                // shown.
                CSilenceStatuts silence(correspondants, BT_CLE_NON_TROUVEE);
                statut = correspondants->GetEqual(0, static_cast<long>(g_Patient.Correspondant1));
            }
            if (statut == BT_OK)
                AfficheNomCorrespondant(this, IDC_CORRESPONDANT, &correspondants->Correspondant());
        }
    } else {
        // The combo must be set first: AfficheTexteParametre takes its text from the selected
        // line.
        EchangeCode(pDX, m_comboParametre, g_Patient.CodeParametre, sizeof g_Patient.CodeParametre);
        AfficheTexteParametre();
    }
    // The practitioner combo has to be filled before the search further down can find the record's
    // practitioner. During entry the list already there is used again.
    if (!EnSaisie()) {
        AffichePhoto();
        AffichePraticiens();
    }

    // The record holds 0 for the first radio button, IDC_FEMME, and 1 for the next. Other values
    // become -1, which checks neither. The title parameters count differently, see
    // SexeSelonCivilite.
    m_nSexe = g_Patient.Sexe <= 1 ? g_Patient.Sexe : -1;
    EchangeCode(pDX, m_comboCivilite, g_Patient.Civilite, sizeof g_Patient.Civilite);
    DDX_Radio(pDX, IDC_FEMME, m_nSexe);
    EchangeNomsEtAdresse(pDX);
    m_strNumeroODF = g_Patient.NumeroODF;
    SetDlgItemText(IDC_NUMERO_ODF, m_strNumeroODF);
    SetNumeroNational(g_Patient.NumeroSecu);

    m_editDateNaissance.SetDateNaiss(Compacte(g_Patient.DateNaissance));
    // The item data is brought back to a signed 32-bit number before it is compared. A
    // practitioner number of -1 was stored as 4294967295 and becomes -1 again here, also when
    // pointers are 64 bits wide.
    int praticien = -1;
    for (int i = 0; i < m_comboPraticien.GetCount(); ++i)
        if (static_cast<std::int32_t>(m_comboPraticien.GetItemData(i)) == g_Patient.NumeroPraticien)
            praticien = i;
    m_comboPraticien.SetCurSel(praticien);
    m_editDateCreation.SetJour(g_Patient.DateCreation);
    DDX_Text(pDX, IDC_TEXTE_LIBRE, g_Patient.TexteLibre, sizeof g_Patient.TexteLibre);

    CString modification;
    modification.Format(QLLoadString(kFormatModification), FormateDateStr(UINT32toDATE(g_Patient.DateModification)).GetString());
    SetDlgItemText(IDC_MODIFICATION, modification);
    SetDlgItemText(IDC_LIBELLE_ODF, QLLoadString(IDC_LIBELLE_ODF));
    CString age;
    AgeDunPatient(Compacte(g_Patient.DateNaissance), age, 1);
    SetDlgItemText(IDC_AGE, age);
    CString numero;
    if (g_Patient.Numero > 0)
        numero.Format("%d", g_Patient.Numero);
    else
        numero = QLLoadString(kTexteNouveauDossier);
    SetDlgItemText(IDC_NUMERO_PATIENT, numero);
    CheckDlgButton(IDC_RAPPEL_SMS, g_Patient.RappelSMS ? BST_CHECKED : BST_UNCHECKED);
    // Each line is filled from the kind its combo shows. AfficheLigne puts m_bAffichage back as it
    // found it, so the flag stays set until the end of this method.
    for (int ligne = 1; ligne <= 3; ++ligne)
        AfficheLigne(ligne);
    AfficheLeSolde();
    AfficheLesLiens();
    m_bAffichage = false;
    return TRUE;
}

void CDlgModuleDEtatCivilPage1::AfficheLeSolde()
{
    // In cabinet mode the calculation gets 0 in place of the current practitioner's value, and the
    // main window is not asked for it.
    const bool cabinet = GetLangID() == 0x0410 || LireApplicationIni("Propriétés\\Interface", "SDCabinet", 0) != 0;
    const int praticien = cabinet ? 0 : static_cast<int>(EnvoyerPrincipale(WMU_INDEX_PRATICIEN_COURANT));
    __int64 totaux[3] = {};
    CalculSoldesPatient(g_Patient.Numero, 0, praticien, &totaux[0], &totaux[1], &totaux[2], 0);
    // The sum is kept in a member because the colour is needed later, each time the text is
    // painted: WindowProc then calls CouleurDuSolde.
    m_nSolde = totaux[0] + totaux[1] + totaux[2];
    CString devise1, devise2, libelle1, libelle2;
    if (CFileCabinet* fiche = GetFileCabinet()) {
        devise1 = fiche->Cabinet().Devise1;
        devise2 = fiche->Cabinet().Devise2;
    }
    TParamGeneraux parametre{};
    // A currency without a parameter leaves its label empty; the amount is still shown.
    if (LireParametre(kCategorieDevises, devise1, parametre))
        libelle1 = parametre.Texte2;
    if (LireParametre(kCategorieDevises, devise2, parametre))
        libelle2 = parametre.Texte2;
    CString ligne;
    // With two different currencies the line reads "amount label - converted amount label". With
    // the same one twice there is nothing to convert, and the single amount is followed by the
    // currency code itself.
    if (devise1 != devise2)
        ligne.Format("%s %s - %s %s", FormateMontantStrDC(m_nSolde).GetString(), libelle1.GetString(),
                     FormateMontantStrDC(CBtrieveParamGeneraux::ConvertiMontant(m_nSolde, devise1, devise2)).GetString(),
                     libelle2.GetString());
    else
        ligne.Format("%s %s", FormateMontantStrDC(m_nSolde).GetString(), devise1.GetString());
    CString texte;
    texte.Format(QLLoadString(kFormatSolde), ligne.GetString());
    SetDlgItemText(IDC_SOLDE, texte);
}

COLORREF CDlgModuleDEtatCivilPage1::CouleurDuSolde() const
{
    // Red above zero, teal below and blue at exactly zero.
    return m_nSolde > 0 ? RGB(255, 0, 0) : m_nSolde < 0 ? RGB(0, 128, 128) : RGB(0, 0, 255);
}

void CDlgModuleDEtatCivilPage1::SexeSelonCivilite()
{
    // With no title selected the radio buttons keep their state.
    const int choix = m_comboCivilite.m_hWnd ? m_comboCivilite.GetCurSel() : -1;
    if (choix < 0)
        return;
    CString ligne;
    m_comboCivilite.GetLBText(choix, ligne);
    TParamGeneraux parametre{};
    // Title parameters hold 1 for IDC_FEMME and 2 for IDC_HOMME, one more than the record's own 0
    // and 1. A title that is not found counts as 0 and unchecks both buttons.
    const int sexe = LireParametre(kCategorieCivilites, Champ(ligne, 0), parametre) ? parametre.Civilite.Sexe : 0;
    CheckDlgButton(IDC_FEMME, sexe == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_HOMME, sexe == 2 ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CDlgModuleDEtatCivilPage1::SauveLeContenu(CDataExchange* pDX)
{
    // Outside an entry the controls only mirror the record, so an exchange in this direction has
    // nothing to store.
    if (!EnSaisie())
        return TRUE;
    // Homonyms are only a warning; a record saved without a surname has
    // none to warn of.
    if (Mode() == 2) {
        CString nom;
        GetDlgItemText(IDC_NOM, nom);
        if (!nom.IsEmpty())
            VerifieHomonymes();
    }
    // What would stop the saving is checked before anything is stored.
    CString texteNote;
    GetDlgItemText(IDC_NOTE, texteNote);
    if (texteNote.GetLength() > kLongueurNote) {
        AfxMessageBox(QLLoadString(kNoteTropLongue), MB_OK | MB_ICONEXCLAMATION);
        pDX->PrepareEditCtrl(IDC_NOTE);
        pDX->Fail();
    }
    // A birth date outside the calendar is kept as typed (the user said
    // so); one whose numbers do not fit the record's bytes is refused.
    if (m_editDateNaissance.GetEtat() == CQLEditDateNaiss::Etat::Illisible) {
        AfxMessageBox(QLLoadString(kDateNaissanceHorsLimites), MB_OK | MB_ICONEXCLAMATION);
        pDX->PrepareEditCtrl(IDC_DATE_NAISSANCE);
        pDX->Fail();
    }
    // Both dates are read into locals and reach g_Patient only further down, once no check can
    // refuse any more. Fail leaves the method by an exception, so a refused save has changed no
    // field of the record.
    TDateNaissance naissance{};
    const UINT32 dateNaissance = m_editDateNaissance.GetDateNaiss();
    std::memcpy(&naissance, &dateNaissance, sizeof naissance);
    UINT32 creation = 0;
    if (!m_editDateCreation.GetJour(creation)) {
        AfxMessageBox(QLLoadString(kDateCreationInvalide), MB_OK | MB_ICONEXCLAMATION);
        pDX->PrepareEditCtrl(IDC_DATE_CREATION);
        pDX->Fail();
    }

    if (InterfaceAnglaise())
        EchangeCode(pDX, m_comboCaisse, g_Patient.CodeCaisse, sizeof g_Patient.CodeCaisse);
    else
        EchangeCode(pDX, m_comboParametre, g_Patient.CodeParametre, sizeof g_Patient.CodeParametre);
    EchangeCode(pDX, m_comboCivilite, g_Patient.Civilite, sizeof g_Patient.Civilite);
    DDX_Radio(pDX, IDC_FEMME, m_nSexe);
    // -1 means that neither button is checked; the record then keeps the value it had.
    if (m_nSexe >= 0)
        g_Patient.Sexe = static_cast<std::uint8_t>(m_nSexe & 0xFF);
    EchangeNomsEtAdresse(pDX);
    DDX_Text(pDX, IDC_TEXTE_LIBRE, g_Patient.TexteLibre, sizeof g_Patient.TexteLibre);
    AfxCopyField(g_Patient.NumeroODF, m_strNumeroODF);
    // The tranche always follows the number: 0 without one, otherwise computed by a dialog object
    // that is built for this calculation and never opened.
    if (m_strNumeroODF.IsEmpty()) {
        g_Patient.TrancheODF = 0;
    } else {
        CDlgNumeroDossierODF dossier(m_strNumeroODF, nullptr);
        g_Patient.TrancheODF = static_cast<std::uint32_t>(dossier.getNumeroTranche());
    }

    // Every zip and town pair typed enters the table once.
    if (g_Patient.CodePostal[0] && g_Patient.Ville[0]) {
        // The row is inserted without looking for it first. The table itself refuses a pair it
        // already holds, and that status is silenced.
        if (CBtrieveCodePostal* codes = GetBtrieveCodePostal()) {
            TCodePostal paire{};
            AfxCopyField(paire.CodePostal, g_Patient.CodePostal);
            AfxCopyField(paire.Ville, g_Patient.Ville);
            CSilenceStatuts silence(codes, BT_CLE_EN_DOUBLE);
            codes->Insert(paire);
        }
    }

    AfxCopyField(g_Patient.NumeroSecu, GetNumeroNational().Left(19));
    // Works on the names EchangeNomsEtAdresse has just stored, so it must stay after it. Blanks
    // around the names are removed in the French interface only.
    if (InterfaceFrancaise()) {
        CString nom = g_Patient.Nom, prenom = g_Patient.Prenom;
        nom.Trim();
        prenom.Trim();
        AfxCopyField(g_Patient.Nom, nom.Left(32));
        AfxCopyField(g_Patient.Prenom, prenom.Left(32));
    }
    g_Patient.DateNaissance = naissance;
    // With no practitioner selected, for example because the record's one is no longer listed, the
    // stored number is kept.
    if (const int choix = m_comboPraticien.GetCurSel(); choix >= 0)
        g_Patient.NumeroPraticien = static_cast<std::int32_t>(m_comboPraticien.GetItemData(choix));
    g_Patient.DateCreation = creation;
    for (int ligne = 1; ligne <= 3; ++ligne)
        SauveTelephones(ligne);
    const BOOL note = SauveLaNote();
    // Run after the names are stored, because it compares the record, not the edits, with the
    // card.
    AfficheNomsCarte();
    return note;
}

void CDlgModuleDEtatCivilPage1::AfficheNomsCarte()
{
    // The card names are looked at only when the record carries this mark.
    if (!m_InfoBulle.m_hWnd || g_Patient.MarqueCarte != kMarqueCarteLue)
        return;
    struct Nom {
        int id;
        const char* record;
        const char* carte;
        BOOL& bulle;
    };
    const Nom noms[] = {{IDC_NOM, g_Patient.Nom, g_Patient.NomCarte, m_bInfoBulleNom},
                        {IDC_PRENOM, g_Patient.Prenom, g_Patient.PrenomCarte, m_bInfoBullePrenom}};
    for (const Nom& n : noms) {
        CWnd* edit = GetDlgItem(n.id);
        if (!edit)
            continue;
        const bool differents = std::strcmp(n.record, n.carte) != 0;
        // A difference adds the tip the first time and only changes its text afterwards. When the
        // names agree again the tip is removed and its flag cleared, so that it can be added
        // later. The flag is reached by reference and belongs to the page, which keeps it from one
        // call to the next.
        if (differents && !n.bulle) {
            n.bulle = m_InfoBulle.AddWindowTool(edit, n.carte);
        } else if (differents) {
            m_InfoBulle.SetWindowToolText(edit->m_hWnd, n.carte);
        } else if (n.bulle) {
            // The tip to remove is identified by the page's window together with the edit's handle
            // used as its id; both must be filled in as they were when the tip was added.
            TOOLINFOA outil{};
            outil.cbSize = sizeof outil;
            outil.uFlags = TTF_IDISHWND;
            outil.hwnd = m_hWnd;
            outil.uId = reinterpret_cast<UINT_PTR>(edit->m_hWnd);
            m_InfoBulle.SendMessage(TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&outil));
            n.bulle = FALSE;
        }
    }
}

BOOL CDlgModuleDEtatCivilPage1::PreTranslateMessage(MSG* pMsg)
{
    // The tip window sees the mouse over the controls only if their messages are passed to it
    // before they are dispatched.
    if (m_InfoBulle.m_hWnd)
        m_InfoBulle.RelayEvent(pMsg);
    // The photo button does not hand its right clicks on: the page takes
    // the one that removes the photo.
    if (pMsg->message == WM_RBUTTONUP && m_BoutonPhoto.m_hWnd && pMsg->hwnd == m_BoutonPhoto.m_hWnd) {
        // The coordinates are signed 16-bit values: without the casts -5 would be read as 65531.
        // They are then moved from the button to the page, the system in which WindowProc also
        // calls RetirerLaPhoto.
        POINT point{static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam))};
        ::MapWindowPoints(pMsg->hwnd, m_hWnd, &point, 1);
        if (RetirerLaPhoto(CPoint(point.x, point.y)))
            return TRUE;
    }
    return CQLModulesPropertyPage::PreTranslateMessage(pMsg);
}

// Focus and layout --------------------------------------------------------------------

void CDlgModuleDEtatCivilPage1::OnSetFocusNom()
{
    // A read-only name is shown from its start, not selected.
    if (CWnd* edit = GetDlgItem(IDC_NOM); edit && (edit->GetStyle() & ES_READONLY)) {
        edit->SendMessage(EM_SETSEL, 0, 0);
        edit->SendMessage(EM_SCROLLCARET, 0, 0);
    }
}

void CDlgModuleDEtatCivilPage1::OnSetFocusNumeroFiche()
{
    if (CWnd* edit = GetDlgItem(IDC_NUMERO_FICHE); edit && (edit->GetStyle() & ES_READONLY)) {
        edit->SendMessage(EM_SETSEL, 0, 0);
        edit->SendMessage(EM_SCROLLCARET, 0, 0);
    }
}

void CDlgModuleDEtatCivilPage1::OnKillFocusPraticien()
{
    // After the practitioner comes the field the interface shows next.
    if (!EnSaisie())
        return;
    const int suivant = InterfaceSuedoise() ? IDC_PARAMETRE : InterfaceAnglaise() ? IDC_CAISSE : IDC_DATE_NAISSANCE;
    if (CWnd* c = GetDlgItem(suivant))
        c->SetFocus();
}

void CDlgModuleDEtatCivilPage1::AjusteLaPositionDesControles()
{
    // A WM_SIZE can reach the page before its controls are attached; there is nothing to place
    // yet.
    if (!m_editCodePostal.m_hWnd)
        return;
    auto largeur = [this](int id) {
        CWnd* c = GetDlgItem(id);
        return c ? c->GetWindowRect().Width() : 0;
    };
    // The drop-down lists are a quarter wider than their combos.
    const int types = largeur(IDC_TYPE_TEL1);
    // All three lists take their width from the first combo: at 120 pixels the list gets 120 + 25
    // * 120 / 100 = 150.
    for (int id : kLignesTypes)
        if (CWnd* c = GetDlgItem(id))
            c->SendMessage(CB_SETDROPPEDWIDTH, static_cast<WPARAM>(types + 25 * types / 100), 0);
    if (CWnd* c = GetDlgItem(IDC_PRATICIEN)) {
        const int w = largeur(IDC_PRATICIEN);
        c->SendMessage(CB_SETDROPPEDWIDTH, static_cast<WPARAM>(w + 25 * w / 100), 0);
    }
    if (m_BoutonPhoto.m_hWnd)
        m_BoutonPhoto.AjusteImageAuBouton(10);
    if (!InterfaceAnglaise())
        return;
    m_editCodePostal.SetWidgetsAppearance(this);
    auto rect = [this](int id) {
        CRect r;
        if (CWnd* c = GetDlgItem(id)) {
            r = c->GetWindowRect();
            ScreenToClient(&r);
        }
        return r;
    };
    auto placer = [this](int id, int x, int y, int l, int h) {
        if (CWnd* c = GetDlgItem(id))
            c->SetWindowPos(nullptr, x, y, l, h, SWP_NOZORDER | SWP_NOACTIVATE);
    };
    // The correspondent goes up to the row of the national number and its button is set against
    // its right edge. Only the top changes, while left and width are read back as they are, so
    // repeating this at each WM_SIZE does not make the controls drift.
    const CRect secu = rect(IDC_NUMERO_SECU), correspondant = rect(IDC_CORRESPONDANT);
    placer(IDC_CORRESPONDANT, correspondant.left, secu.top, correspondant.Width(), correspondant.Height());
    const CRect appel = rect(IDC_APPEL_CORRESPONDANT);
    placer(IDC_APPEL_CORRESPONDANT, correspondant.left + correspondant.Width(), secu.top, appel.Width(),
           correspondant.Height());
    // The fund combo and the correspondent's label keep their places of the
    // page's template, which already gives them their own rows.
}

BOOL CDlgModuleDEtatCivilPage1::SauveLaNote()
{
    // Nothing is written to the note table here. The method prepares what is to be written and
    // links the note's number to the record; the length was already checked by SauveLeContenu.
    CString texte;
    GetDlgItemText(IDC_NOTE, texte);
    UINT32 aujourdhui = 0, heure = 0;
    DATEtoUINT32(aujourdhui, heure);
    TPostIt note{};
    note.NumeroPatient = g_Patient.Numero > 0 ? static_cast<std::uint32_t>(g_Patient.Numero) : 0;
    note.Genre = 3;
    note.Date = aujourdhui;
    AfxCopyField(note.Texte, texte);
    CBtrievePostIt* notes = GetBtrievePostIt();
    // Cleared on each save, so that an operation prepared by an earlier one is not left behind
    // when this one has none.
    g_NoteAEcrire.reset();
    // A new record has no number yet, so its note is prepared with patient 0 and kept in
    // g_Preparations rather than in g_NoteAEcrire. Without text there is neither note nor link.
    if (Mode() == 2) {
        g_Preparations.note.reset();
        g_Patient.NumeroPostIt = 0;
        if (texte.IsEmpty() || !notes)
            return TRUE;
        note.Numero = static_cast<std::uint32_t>(DonneNumeroSuivant(notes));
        note.NumeroPatient = 0;
        g_Preparations.note = note;
        g_Patient.NumeroPostIt = note.Numero;
        return TRUE;
    }
    // An existing record shown without a note: text typed now means a creation under the next free
    // number, and no text means nothing to do.
    if (m_nNumeroPostIt == 0) {
        g_Patient.NumeroPostIt = 0;
        if (texte.IsEmpty() || !notes)
            return TRUE;
        note.Numero = static_cast<std::uint32_t>(DonneNumeroSuivant(notes));
        g_NoteAEcrire = TNoteAEcrire{TNoteAEcrire::Operation::Creer, note};
        g_Patient.NumeroPostIt = note.Numero;
        return TRUE;
    }
    note.Numero = m_nNumeroPostIt;
    // The record had a note: an emptied text deletes it and cuts the link, any other text replaces
    // the content under the same number.
    if (texte.IsEmpty()) {
        g_NoteAEcrire = TNoteAEcrire{TNoteAEcrire::Operation::Supprimer, note};
        g_Patient.NumeroPostIt = 0;
    } else {
        g_NoteAEcrire = TNoteAEcrire{TNoteAEcrire::Operation::Modifier, note};
    }
    return TRUE;
}

void CDlgModuleDEtatCivilPage1::ReinitialisePage()
{
    // Emptying the edits sends the same notifications as typing. With the flag set, the handlers
    // that test it do not act on them.
    m_bAffichage = true;
    SetDlgItemText(IDC_NUMERO_PATIENT, QLLoadString(kTexteNouveauDossier));
    for (int id : {10056, 10006, 7002, 7003, 7004, 7005, 7006, 7007, 7008, 7009, 7010, 7011, 7013, 7060, 7069, 7055,
                   7067, 7068, 7074})
        SetDlgItemText(id, "");
    UINT32 aujourdhui = 0, heure = 0;
    DATEtoUINT32(aujourdhui, heure);
    SetDlgItemText(IDC_DATE_CREATION, FormateDateStr(UINT32toDATE(aujourdhui)));
    if (m_Photo.m_hWnd)
        m_Photo.SetPhotoPatient(0, 0);
    if (InterfaceAnglaise()) {
        if (m_comboCaisse.m_hWnd)
            m_comboCaisse.SetCurSel(0);
        SetDlgItemText(IDC_CORRESPONDANT, "");
    } else if (m_comboParametre.m_hWnd) {
        m_comboParametre.SetCurSel(0);
    }
    if (m_comboCivilite.m_hWnd) {
        // Field 1 of this string is the code of the default title. As in EchangeCode, the tab
        // makes the comparison cover the whole code.
        const CString debut = Champ(QLLoadString(kCiviliteParDefaut), 1) + "\t";
        int trouve = -1;
        for (int i = 0; i < m_comboCivilite.GetCount() && trouve < 0; ++i) {
            CString ligne;
            m_comboCivilite.GetLBText(i, ligne);
            if (ligne.Left(debut.GetLength()) == debut)
                trouve = i;
        }
        m_comboCivilite.SetCurSel(trouve);
    }
    // The main window answers with a pointer to the current practitioner; on null the combo is
    // left as it is.
    if (const auto* praticien = reinterpret_cast<const TPraticien*>(EnvoyerPrincipale(WMU_PRATICIEN_COURANT));
        praticien && m_comboPraticien.m_hWnd) {
        const CString debut = praticien->CodeCourt;
        int trouve = -1;
        for (int i = 0; i < m_comboPraticien.GetCount() && trouve < 0 && !debut.IsEmpty(); ++i) {
            CString ligne;
            m_comboPraticien.GetLBText(i, ligne);
            if (ligne.Left(debut.GetLength()) == debut)
                trouve = i;
        }
        m_comboPraticien.SetCurSel(trouve);
    }
    // Comes after the title is selected, since the radio buttons follow from it.
    SexeSelonCivilite();
    if (CWnd* nom = GetDlgItem(IDC_NOM))
        nom->SetFocus();
    m_bAffichage = false;
}

void CDlgModuleDEtatCivilPage1::ActiveLaSaisie()
{
    if (!m_hWnd)
        return;
    // Only a picture chosen during this entry may become the photo: a path
    // left by an entry that never ended (the program stopped) is forgotten.
    EcrireApplicationIni(kSectionPhoto, kClePhoto, "");
    if (Mode() == 2) {
        ReinitialisePage();
        // The dialog object is never opened here; it only supplies the default number proposed for
        // a new record.
        CDlgNumeroDossierODF dossier("", nullptr);
        m_strNumeroODF = dossier.NumeroDefault();
        SetDlgItemText(IDC_NUMERO_ODF, m_strNumeroODF);
    }
    ActiveLesControles(TRUE);
    SexeSelonCivilite();
}

void CDlgModuleDEtatCivilPage1::DesactiveLaSaisie()
{
    if (!m_hWnd)
        return;
    // The picture path is dropped when the entry ends too, so it cannot pass to the next patient.
    EcrireApplicationIni(kSectionPhoto, kClePhoto, "");
    ActiveLesControles(FALSE);
}

void CDlgModuleDEtatCivilPage1::AfficheSelonLangue(int nMode)
{
    if (InterfaceAnglaise())
        return;
    // While reading, the parameter is shown as plain text; the combo and its button take its place
    // during an entry. The English interface works with the fund combo and is left out.
    const bool saisie = nMode == 2 || nMode == 3;
    Montrer(*this, IDC_TEXTE_PARAMETRE, !saisie);
    Montrer(*this, IDC_PARAMETRE, saisie);
    Montrer(*this, IDC_APPEL_PARAMETRE, saisie);
}

void CDlgModuleDEtatCivilPage1::ActiveLesControles(BOOL bActive)
{
    const bool actif = bActive != FALSE;
    AfficheSelonLangue(Mode());
    for (int id : kEditsDeSaisie)
        LectureSeule(*this, id, !actif);
    Montrer(*this, IDC_NUMERO_FICHE, false);
    for (int id : {7018, 7020, 7016, 7017, 7065, 7066, 7073})
        Activer(*this, id, actif);
    Montrer(*this, IDC_FEMME, actif);
    Montrer(*this, IDC_HOMME, actif);
    for (int id : {IDC_LIBELLE_ODF, IDC_NUMERO_ODF, IDC_BOUTON_ODF})
        Montrer(*this, id, true);
    Activer(*this, IDC_BOUTON_ODF, actif);
    ActiveLaPhoto(actif);
    if (InterfaceAnglaise()) {
        Activer(*this, IDC_CAISSE, actif);
        Activer(*this, 7350, actif);
        // Read-only even during entry: the correspondent is chosen through its button, which also
        // gives the record its number, something typed text could not do.
        LectureSeule(*this, IDC_CORRESPONDANT, true);
    } else {
        for (int id : {7019, 7965, 7021, 7022, 30302})
            Activer(*this, id, actif);
        if (Mode() == 2)
            CheckDlgButton(IDC_RAPPEL_SMS, BST_CHECKED);
    }
    if (actif)
        if (CWnd* nom = GetDlgItem(IDC_NOM))
            nom->SetFocus();
}

BOOL CDlgModuleDEtatCivilPage1::OnSetActive()
{
    // Answering FALSE refuses to activate the page, so changing an existing record needs the right
    // asked for here. Reading and creating do not pass through this test.
    if (Mode() == 3 && !DroitDuModule(29, 2, false))
        return FALSE;
    // The byte is read again each time the page comes forward because the reminder dialog changes
    // it as well.
    if (m_hWnd)
        CheckDlgButton(IDC_RAPPEL_SMS, g_Patient.RappelSMS ? BST_CHECKED : BST_UNCHECKED);
    return CQLModulesPropertyPage::OnSetActive();
}

// National number ---------------------------------------------------------------------

CString CDlgModuleDEtatCivilPage1::GetNumeroNational() const
{
    CString texte;
    if (m_editNumeroSecu.m_hWnd)
        m_editNumeroSecu.GetWindowText(texte);
    // The window text contains the mask's own characters; what the other methods store and measure
    // is the fields alone.
    return ChampsDuMasque(m_editNumeroSecu.GetMasque(), texte);
}

void CDlgModuleDEtatCivilPage1::SetNumeroNational(const char* champs)
{
    if (!m_editNumeroSecu.m_hWnd)
        return;
    // The previous value is restored rather than false: AfficheLeContenu calls this in the middle
    // of its own display and still needs the flag afterwards.
    const bool affichage = m_bAffichage;
    m_bAffichage = true;
    m_editNumeroSecu.SetWindowText(TexteDuMasque(m_editNumeroSecu.GetMasque(), champs ? champs : ""));
    m_bAffichage = affichage;
}

UINT32 CDlgModuleDEtatCivilPage1::DateNaissanceDuControle() const
{
    return m_editDateNaissance.m_hWnd ? m_editDateNaissance.GetDateNaiss() : 0;
}

BOOL CDlgModuleDEtatCivilPage1::PreRemplitNIR(int)
{
    // A record with a first link is never pre-filled, nor is one that is only being read.
    if (g_Patient.NumeroLien1 != 0 || !EnSaisie())
        return FALSE;
    bool ecrit = false;
    // The number is rebuilt from what is already typed, the sex button and the birth date in the
    // control, not from the record, which does not hold them until the save. The edit is written
    // only when ecrit says that something changed.
    const CString nouveau =
        PreRemplissageNIR(GetNumeroNational(), IsDlgButtonChecked(IDC_FEMME) == BST_CHECKED, DateNaissanceDuControle(), ecrit);
    if (ecrit)
        SetNumeroNational(nouveau);
    return ecrit ? TRUE : FALSE;
}

COLORREF CDlgModuleDEtatCivilPage1::CouleurNumeroNational() const
{
    // Black when the key is right, red otherwise; WindowProc asks for it in the French interface
    // only.
    return CleNIRJuste(GetNumeroNational()) ? RGB(0, 0, 0) : RGB(255, 0, 0);
}

int CDlgModuleDEtatCivilPage1::CleNumeroSuedois(const char* numero)
{
    // The :: is needed: without it the method would call itself endlessly instead of the function
    // of the same name.
    return ::CleNumeroSuedois(numero);
}

BOOL CDlgModuleDEtatCivilPage1::DateNaissanceDepuisNumero(const char* numero)
{
    // The number starts with the year with its century, the month and the day.
    m_editDateNaissance.SetChamps(CString(numero).Left(8));
    return TRUE;
}

void CDlgModuleDEtatCivilPage1::VerifieNumeroSuedois()
{
    // The message boxes take the focus from the edit: that is not the user
    // leaving it again.
    if (m_bVerificationEnCours)
        return;
    m_bVerificationEnCours = true;
    // Its destructor lowers the flag on whichever path the method ends, so that a later check is
    // not blocked.
    struct Fin {
        bool& drapeau;
        ~Fin() { drapeau = false; }
    } fin{m_bVerificationEnCours};
    CString texte = GetNumeroNational();
    const CString messages = QLLoadString(kTexteNumeroSuedois);
    const CString erreur = Champ(messages, 0);
    const CString question = Champ(messages, 1);
    auto refuser = [&] {
        AfxMessageBox(erreur, MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* c = GetDlgItem(IDC_NUMERO_SECU))
            c->SetFocus();
    };
    auto accepter = [&](const CString& numero) {
        DateNaissanceDepuisNumero(numero);
        if (CWnd* c = GetDlgItem(IDC_NOTE))
            c->SetFocus();
    };
    const int n = texte.GetLength();
    // A full number of eleven digits and a key. If 3 was typed where 7 is computed, the question
    // shows both: Yes puts the 7 in its place, No keeps the 3. The number is accepted either way.
    if (n == 12) {
        const int calcule = CleNumeroSuedois(texte);
        if (texte[11] - '0' != calcule) {
            CString q;
            q.Format(question, CString(texte[11], 1).GetString(), CString(static_cast<char>('0' + calcule), 1).GetString());
            if (AfxMessageBox(q, MB_YESNO | MB_ICONQUESTION) == IDYES) {
                texte = texte.Left(11) + static_cast<char>('0' + calcule);
                SetNumeroNational(texte);
            }
        }
        accepter(texte);
    } else if (n == 11) {
        const int calcule = CleNumeroSuedois(texte);
        CString q;
        q.Format(question, " ", CString(static_cast<char>('0' + calcule), 1).GetString());
        if (AfxMessageBox(q, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            texte += static_cast<char>('0' + calcule);
            SetNumeroNational(texte);
            accepter(texte);
        } else {
            refuser();
        }
    } else if (n == 8) {
        SetNumeroNational(texte + "0000");
        accepter(texte);
    } else {
        refuser();
    }
}

void CDlgModuleDEtatCivilPage1::OnSetFocusNumeroSecu()
{
    // m_bAffichage is tested so that a focus change caused by the program's own display does not
    // fill in the number.
    if (InterfaceFrancaise() && !m_bAffichage)
        PreRemplitNIR(0);
}

void CDlgModuleDEtatCivilPage1::OnKillFocusNumeroSecu()
{
    if (m_bAffichage || !EnSaisie())
        return;
    if (InterfaceFrancaise())
        PreRemplitNIR(0);
    else if (InterfaceSuedoise())
        VerifieNumeroSuedois();
}

void CDlgModuleDEtatCivilPage1::OnChangeNumeroSecu()
{
    // While typing, only the key of a complete number is added: an emptied
    // field is pre-filled again when it is entered or left, not at once.
    if (InterfaceFrancaise() && !m_bAffichage && GetNumeroNational().GetLength() == 13)
        PreRemplitNIR(0);
}

// Birth date --------------------------------------------------------------------------

void CDlgModuleDEtatCivilPage1::DateNaissanceSaisie()
{
    // Leaving the field because a message box took the focus must not ask the question a second
    // time.
    if (m_bAffichage || !EnSaisie() || m_bVerificationEnCours)
        return;
    // A valid date only refreshes the age, from the control since the record does not have the
    // date yet.
    if (m_editDateNaissance.EstValide()) {
        CString age;
        AgeDunPatient(m_editDateNaissance.GetDateNaiss(), age, 1);
        SetDlgItemText(IDC_AGE, age);
        return;
    }
    SetDlgItemText(IDC_AGE, "");
    m_bVerificationEnCours = true;
    const int reponse = AfxMessageBox(QLLoadString(kDateNaissanceInvalide), MB_YESNO | MB_ICONQUESTION);
    m_bVerificationEnCours = false;
    // Yes keeps the date as typed and goes on to the next field of the interface, No returns to
    // the date. The focus is moved after the flag is lowered, when the box is closed.
    const int suivant = reponse == IDYES ? (InterfaceAnglaise() ? IDC_CAISSE : IDC_PARAMETRE) : IDC_DATE_NAISSANCE;
    if (CWnd* c = GetDlgItem(suivant))
        c->SetFocus();
}

// Telephone lines ---------------------------------------------------------------------

int CDlgModuleDEtatCivilPage1::TypeDeLaLigne(int nLigne) const
{
    // -1 stands both for a line that does not exist and for a combo without a selection;
    // AfficheLigne stops on any negative kind.
    if (nLigne < 1 || nLigne > 3 || !m_comboTypeTelephone[nLigne - 1].m_hWnd)
        return -1;
    return m_comboTypeTelephone[nLigne - 1].GetCurSel();
}

void CDlgModuleDEtatCivilPage1::AfficheLigne(int nLigne)
{
    const int type = TypeDeLaLigne(nLigne);
    if (type < 0)
        return;
    // Saved and put back because AfficheLeContenu calls this with the flag already set.
    const bool affichage = m_bAffichage;
    m_bAffichage = true;
    m_editTelephone[nLigne - 1].SetChamps(ChampDuTelephone(g_Patient, type));
    m_bAffichage = affichage;
}

void CDlgModuleDEtatCivilPage1::SauveTelephones(int nLigne)
{
    if (nLigne < 1 || nLigne > 3)
        return;
    StockeTelephone(g_Patient, TypeDeLaLigne(nLigne), m_editTelephone[nLigne - 1].GetChamps().Left(19));
}

void CDlgModuleDEtatCivilPage1::OnSelendokTypeTelephone1() { AfficheLigne(1); }
void CDlgModuleDEtatCivilPage1::OnSelendokTypeTelephone2() { AfficheLigne(2); }
void CDlgModuleDEtatCivilPage1::OnSelendokTypeTelephone3() { AfficheLigne(3); }

LRESULT CDlgModuleDEtatCivilPage1::OnWMUSERChampModifie(WPARAM wParam, LPARAM)
{
    // The program's own writing into the fields sends this message too; acting on it would store
    // numbers while they are being shown.
    if (m_bAffichage)
        return 1;
    if (static_cast<int>(wParam) == IDC_DATE_NAISSANCE) {
        DateNaissanceSaisie();
        return 1;
    }
    for (int i = 0; i < 3; ++i) {
        if (static_cast<int>(wParam) != kLignesEdits[i])
            continue;
        // Tested before the number is stored, since SauveTelephones writes straight into
        // g_Patient.
        if (!EnSaisie())
            return 1;
        // The number is kept even when another line shows the same kind;
        // every other line then shows its kind's number again.
        SauveTelephones(i + 1);
        for (int autre = 1; autre <= 3; ++autre)
            if (autre != i + 1)
                AfficheLigne(autre);
        return 1;
    }
    return 1;
}

// Reference dialogs -------------------------------------------------------------------

void CDlgModuleDEtatCivilPage1::AfficheTexteParametre()
{
    CString ligne;
    // The combo lines read "code<TAB>label" and only the label is shown; without a selection the
    // text is emptied.
    if (m_comboParametre.m_hWnd && m_comboParametre.GetCurSel() >= 0)
        m_comboParametre.GetLBText(m_comboParametre.GetCurSel(), ligne);
    SetDlgItemText(IDC_TEXTE_PARAMETRE, Champ(ligne, 1));
}

LRESULT CDlgModuleDEtatCivilPage1::OnWMUSERRetourDisplayDialog(WPARAM wParam, LPARAM)
{
    // The dialog that was opened leaves its choice in a shared zone of bytes, and wParam tells
    // which control called it, hence which structure to read there. Each case works on its own
    // copy and ends its strings before using them.
    const char* zone = DonneZoneEchange();
    if (!zone)
        return 0;
    switch (static_cast<int>(wParam)) {
    case IDC_APPEL_CORRESPONDANT: {
        // The correspondent chosen, as the correspondents' dialog leaves it.
        TCorrespondant choisi{};
        std::memcpy(&choisi, zone, sizeof choisi);
        // Number 0 means that no correspondent was chosen; the current one stays, both shown and
        // stored.
        if (choisi.Numero == 0)
            break;
        TerminerChamp(choisi.Nom);
        TerminerChamp(choisi.Prenom);
        TerminerChamp(choisi.CodeCategorie);
        AfficheNomCorrespondant(this, IDC_CORRESPONDANT, &choisi);
        // Stored at once, because SauveLeContenu does not handle this field.
        g_Patient.Correspondant1 = choisi.Numero;
        break;
    }
    case IDC_APPEL_PARAMETRE: {
        // The general parameter chosen: its code follows the category.
        TParamGeneraux choisi{};
        std::memcpy(&choisi, zone, sizeof choisi);
        TerminerChamp(choisi.Code);
        if (!choisi.Code[0])
            break;
        const CString debut = CString(choisi.Code) + "\t";
        // The combo is filled again from the table before the search, so that a parameter it did
        // not list until now can be selected.
        m_comboParametre.ResetContent();
        if (CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux())
            parametres->RemplirComboDeDonnee(&m_comboParametre, kCategorieParametre, 1);
        int trouve = -1;
        for (int i = 0; i < m_comboParametre.GetCount() && trouve < 0; ++i) {
            CString ligne;
            m_comboParametre.GetLBText(i, ligne);
            if (ligne.Left(debut.GetLength()) == debut)
                trouve = i;
        }
        m_comboParametre.SetCurSel(trouve);
        AfficheTexteParametre();
        break;
    }
    case IDC_CODE_POSTAL: {
        TCodePostal choisi{};
        std::memcpy(&choisi, zone, sizeof choisi);
        TerminerChamp(choisi.CodePostal);
        TerminerChamp(choisi.Ville);
        // An empty postal code leaves both the code and the town as they were.
        if (choisi.CodePostal[0])
            m_editCodePostal.ChoisirCodePostal(choisi.CodePostal, choisi.Ville);
        break;
    }
    default:
        break;
    }
    return 0;
}

LRESULT CDlgModuleDEtatCivilPage1::OnWMUSEROuvrirImagerie(WPARAM, LPARAM)
{
    return EnvoyerPrincipale(WMU_OUVRIR_MODULE, kModuleImagerie, 0);
}

// Names, reminders, file number, colours ----------------------------------------------

void CDlgModuleDEtatCivilPage1::OnKillFocusPrenom()
{
    CEdit* nom = static_cast<CEdit*>(GetDlgItem(IDC_NOM));
    CEdit* editPrenom = static_cast<CEdit*>(GetDlgItem(IDC_PRENOM));
    // A read-only name means that no entry is in progress; the first name is then not rewritten.
    // The last test covers the focus lost to the page's own message boxes.
    if (!nom || !editPrenom || (nom->GetStyle() & ES_READONLY) || m_bVerificationEnCours)
        return;
    // Read before the first name is written back, because setting the text of an edit clears its
    // modified mark.
    const bool modifie = nom->GetModify() || editPrenom->GetModify();
    CString prenom;
    GetDlgItemText(IDC_PRENOM, prenom);
    MakeFirstUpper(prenom, 0);
    prenom.Trim();
    SetDlgItemText(IDC_PRENOM, prenom);
    // Homonyms matter when a record is being created, and only if one of the two names was typed.
    if (modifie && Mode() == 2)
        VerifieHomonymes();
}

int CDlgModuleDEtatCivilPage1::VerifieHomonymes()
{
    if (!m_pTablePatients)
        return 0;
    CString nom;
    GetDlgItemText(IDC_NOM, nom);
    // The search stops at this many names. Exactly 20 found may therefore hide others, which the
    // "..." added to the message stands for.
    constexpr int kMaximum = 20;
    const THomonymes homonymes = ChercheLesHomonymes(*m_pTablePatients, nom, kMaximum, EOrdreDesNoms::NomPuisPrenom);
    const CString& lignes = homonymes.lignes;
    const int n = homonymes.nombre;
    if (n == 0)
        return 0;
    CString message = QLLoadString(n == 1 ? kUnHomonyme : kPlusieursHomonymes) + lignes;
    if (n == kMaximum)
        message += "\n...";
    // The flag covers the time the box is open: without it, the focus taken from the first name or
    // the birth date would start their checks again.
    m_bVerificationEnCours = true;
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    m_bVerificationEnCours = false;
    if (CWnd* c = GetDlgItem(IDC_NOM_JEUNE_FILLE))
        c->SetFocus();
    return n;
}

void CDlgModuleDEtatCivilPage1::OnRappelSMS()
{
    const bool coche = IsDlgButtonChecked(IDC_RAPPEL_SMS) == BST_CHECKED;
    // Written to the record at once rather than at the save. Checking SMS also removes "no
    // reminder", as the two cannot stand together.
    g_Patient.RappelSMS = coche ? 1 : 0;
    if (coche)
        g_Patient.RappelAucun = 0;
    // Unchecking the last mode would leave the record without any choice, so letter and telephone
    // are set, the same default as when the reminder dialog is cancelled on such a record.
    if (!g_Patient.RappelCourrier && !g_Patient.RappelEmail && !g_Patient.RappelAucun && !g_Patient.RappelSMS &&
        !g_Patient.RappelTelephone) {
        g_Patient.RappelCourrier = 1;
        g_Patient.RappelTelephone = 1;
    }
}

void CDlgModuleDEtatCivilPage1::OnBoutonODF()
{
    GetDlgItemText(IDC_NUMERO_ODF, m_strNumeroODF);
    CDlgNumeroDossierODF dialogue(m_strNumeroODF, nullptr);
    dialogue.DoModal();
    // Closing the dialog without a choice gives an empty number, and the one already in the field
    // stays.
    if (const CString choisi = dialogue.getSelectedNumber(); !choisi.IsEmpty())
        m_strNumeroODF = choisi;
    SetDlgItemText(IDC_NUMERO_ODF, m_strNumeroODF);
}

LRESULT CDlgModuleDEtatCivilPage1::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The photo is tried first; only a right click it does not use goes on to the base.
    if (message == WM_RBUTTONUP &&
        RetirerLaPhoto(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))))
        return 0;
    // The base handles the new size first, then the page places its own controls on the result.
    if (message == WM_SIZE && m_hWnd) {
        const LRESULT resultat = CQLModulesPropertyPage::WindowProc(message, wParam, lParam);
        AjusteLaPositionDesControles();
        return resultat;
    }
    // The base answers first and its brush is returned unchanged; the text colour is set
    // afterwards so that it replaces the base's. Both messages are tested because a read-only edit
    // asks for its colour as a static control does.
    const LRESULT resultat = CQLModulesPropertyPage::WindowProc(message, wParam, lParam);
    if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        const int id = ::GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
        if (id == IDC_NUMERO_SECU && InterfaceFrancaise())
            ::SetTextColor(dc, CouleurNumeroNational());
        else if (id == IDC_NUMERO_PATIENT || id == IDC_NUMERO_FICHE)
            ::SetTextColor(dc, RGB(255, 0, 0));
        else if (id == IDC_SOLDE)
            ::SetTextColor(dc, CouleurDuSolde());
        else if (id == IDC_NOM || id == IDC_PRENOM) {
            // Names that differ from the health card's, as the record holds them.
            const bool different = id == IDC_NOM
                                       ? g_Patient.NomCarte[0] && std::strcmp(g_Patient.NomCarte, g_Patient.Nom) != 0
                                       : g_Patient.PrenomCarte[0] &&
                                             ConvertStringMinusculeToMajuscule(g_Patient.Prenom) != g_Patient.PrenomCarte;
            if (different)
                ::SetTextColor(dc, static_cast<COLORREF>(
                                       LireApplicationIni("Propriétés\\Modules\\Etat-civil", "CouleurNomSV", 0xFF0000)));
        } else if (id == IDC_NUMERO_ODF && !m_strNumeroODF.IsEmpty()) {
            // The colour depends on the number itself and is computed again at each painting, by a
            // dialog object that is never opened.
            CDlgNumeroDossierODF dossier(m_strNumeroODF, nullptr);
            ::SetTextColor(dc, static_cast<COLORREF>(dossier.GetCouleur(m_strNumeroODF)));
        }
    }
    return resultat;
}
