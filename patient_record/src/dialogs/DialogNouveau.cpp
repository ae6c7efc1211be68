/*
 * Runs the entry of a new patient, from a blank working record to the stored one. g_NouveauPatient
 * is the shared state: OnInitDialog clears and presets it, the civility handler sets its sex, and
 * DoDataExchange merges the controls into it once they have all been accepted. OnOK checks the
 * name, then InsertionPatient runs that exchange, numbers a copy, inserts it and only then
 * publishes it to the rest of the program. Picks made in the reference dialogs come back by
 * message through the exchange buffer and change only this dialog's controls.
 */
#include "DialogNouveau.h"

#include <cstring>

#include "AppelDeReference.h"
#include "FenetrePrincipale.h"
#include "PatientChoisi.h"
#include "common32.h"
#include "common32_ddx_telephone.h"
#include "data/Couvertures.h"
#include "data/Homonymes.h"
#include "datastore.h"
#include "wmu_messages.h"

TPatient g_NouveauPatient{};

namespace {

constexpr WORD kAnglais = 0x09;
constexpr WORD kEspagnol = 0x0A;
constexpr WORD kItalien = 0x10;
constexpr UINT kTitre = 7600;
constexpr UINT kNomObligatoire = 7619;
constexpr UINT kAucun = 7635;
constexpr UINT kTauxParDefaut = 7636;
constexpr UINT kUnHomonyme = 7991;
constexpr UINT kPlusieursHomonymes = 7992;
constexpr UINT kCategorieCivilites = 6002;
constexpr UINT kCiviliteParDefaut = 6028;
constexpr std::uint32_t kOrthodontieParDefaut = 7000;
// Serves both as the search limit and as the sign that the list shown may be incomplete.
constexpr int kHomonymesAuPlus = 20;
// Must agree with the limit of field 7631 in kLimites. DoDataExchange checks it again because an
// edit control's text limit holds back typing, not text set by program.
constexpr int kLongueurAdherent = 19;

// The text limits of the fields.
struct TLimite {
    int id;
    int longueur;
};
// Pairs of control id and greatest number of characters typed. The telephone field, 7629, has no
// entry here.
constexpr TLimite kLimites[] = {{7622, 32}, {7623, 32}, {7624, 32}, {7625, 32}, {7626, 32},
                                {7628, 32}, {7627, 10}, {7630, 19}, {7631, 19}};

// The controls that each interface language leaves out.
constexpr int kSansRegimeNiMutuelle[] = {7618, 7633, 7121, 7614, 7621, 7170, 7616, 7631};
constexpr int kSansRegime[] = {7618, 7633, 7121};

WORD Langue() { return GetPrimaryLangID(); }

CString Champ(const CString& texte, int n) { return SousChaine(texte, n, "\t"); }

// The item data of the selection, FALSE with no selection (-1 is an entry of
// its own in the scheme list).
bool DonneeChoisie(const CComboBox& combo, std::int32_t& donnee)
{
    // A combo without a window counts as having no selection. The result is kept apart from the
    // data, since -1 is a valid value there.
    const int choix = combo.m_hWnd ? combo.GetCurSel() : -1;
    if (choix < 0)
        return false;
    // The narrowing brings the entry stored as DWORD_PTR(-1) back as -1 whatever the pointer size.
    donnee = static_cast<std::int32_t>(combo.GetItemData(choix));
    return true;
}

} // namespace

void CBoutonTexte::DrawItem(LPDRAWITEMSTRUCT dessin)
{
    if (!dessin)
        return;
    RECT r = dessin->rcItem;
    UINT etat = DFCS_BUTTONPUSH;
    if (dessin->itemState & ODS_SELECTED)
        etat |= DFCS_PUSHED;
    if (dessin->itemState & ODS_DISABLED)
        etat |= DFCS_INACTIVE;
    ::DrawFrameControl(dessin->hDC, &r, DFC_BUTTON, etat);
    // A caption longer than 127 characters is cut by GetWindowText, which keeps room for the final
    // zero.
    char texte[128] = {};
    ::GetWindowTextA(dessin->hwndItem, texte, sizeof texte);
    ::SetBkMode(dessin->hDC, TRANSPARENT);
    ::SetTextColor(dessin->hDC, ::GetSysColor((dessin->itemState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    ::DrawTextA(dessin->hDC, texte, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // DrawFocusRect works by XOR, so a second call on the same rectangle would erase it. The face
    // is fully redrawn above on each pass, which keeps the result right.
    if (dessin->itemState & ODS_FOCUS) {
        ::InflateRect(&r, -3, -3);
        ::DrawFocusRect(dessin->hDC, &r);
    }
}

BEGIN_MESSAGE_MAP(CDialogNouveau, CQLDialogBase)
    ON_CBN_SELENDOK(7621, &CDialogNouveau::OnSelendokComboNouveauMutuelle)
    ON_CBN_SELENDOK(7633, &CDialogNouveau::OnSelendokComboNouveauRegObli)
    ON_EN_KILLFOCUS(7623, &CDialogNouveau::OnKillfocusEditNouveauPrenom)
    ON_CBN_SELCHANGE(7620, &CDialogNouveau::OnSelchangeComboNouveauCivilite)
    ON_BN_CLICKED(7121, &CDialogNouveau::OnAppelRegime)
    ON_BN_CLICKED(7170, &CDialogNouveau::OnAppelMutuelle)
    ON_MESSAGE(WMU_RETOUR_DISPLAY_DIALOG, &CDialogNouveau::OnUSERRetourDisplayDialog)
END_MESSAGE_MAP()

CDialogNouveau::CDialogNouveau(CWnd* pParent)
    : CQLDialogBase(IDD_NOUVEAU_PATIENT, pParent), m_pPatients(GetBtrieveLesPatients())
{
    m_nEtat2 = 1;
}

CDialogNouveau::~CDialogNouveau() = default;

// Attaches the controls in both directions, but transfers values only when saving. A refused field
// ends in CDataExchange::Fail, which throws: the assignment at the end is then skipped and
// UpdateData returns FALSE to InsertionPatient.
void CDialogNouveau::DoDataExchange(CDataExchange* pDX)
{
    CQLDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMAGE, m_image);
    DDX_Control(pDX, IDC_TELEPHONE, m_editTelephone);
    DDX_Control(pDX, IDC_CODE_POSTAL, m_editCodePostal);
    DDX_Control(pDX, IDC_REGIME, m_comboRegime);
    DDX_Control(pDX, IDC_MUTUELLE, m_comboMutuelle);
    DDX_Control(pDX, IDC_CIVILITE, m_comboCivilite);
    DDX_Control(pDX, IDOK, m_boutonOK);
    DDX_Control(pDX, IDCANCEL, m_boutonAnnuler);
    if (!pDX->m_bSaveAndValidate)
        return;

    // Read into a copy: a field refused leaves the working record as it was.
    TPatient p = g_NouveauPatient;
    // The civility's code, as the record pages show and store it.
    if (const int choix = m_comboCivilite.GetCurSel(); choix >= 0) {
        // A line of the list holds tab-separated parts, and part 0 is the code.
        CString ligne;
        m_comboCivilite.GetLBText(choix, ligne);
        AfxCopyField(p.Civilite, Champ(ligne, 0));
    } else {
        AfxCopyField(p.Civilite, "");
    }
    DDX_Text(pDX, IDC_NOM, p.Nom, sizeof p.Nom);
    DDX_Text(pDX, IDC_PRENOM, p.Prenom, sizeof p.Prenom);
    DDX_Text(pDX, IDC_ADRESSE1, p.Adresse1, sizeof p.Adresse1);
    DDX_Text(pDX, IDC_ADRESSE2, p.Adresse2, sizeof p.Adresse2);
    DDX_Text(pDX, IDC_ADRESSE3, p.Adresse3, sizeof p.Adresse3);
    DDX_Text(pDX, IDC_CODE_POSTAL, p.CodePostal, sizeof p.CodePostal);
    DDX_Text(pDX, IDC_VILLE, p.Ville, sizeof p.Ville);
    DDX_Text(pDX, IDC_NUMERO_SECU, p.NumeroSecu, sizeof p.NumeroSecu);
    DDX_Telephone(pDX, IDC_TELEPHONE, p.Telephone1, sizeof p.Telephone1);

    // No selection and the "none" entry (data 0) are treated alike, here and for the scheme below.
    std::int32_t mutuelle = 0;
    if (!DonneeChoisie(m_comboMutuelle, mutuelle))
        mutuelle = 0;
    std::int32_t regime = 0;
    if (!DonneeChoisie(m_comboRegime, regime))
        regime = 0;
    // The item data decides the case: 0 for no scheme, -1 for the default rates, any other value
    // for the number of a scheme to read. All six rates are written in each case, so none is left
    // over from an earlier attempt.
    if (regime == 0) {
        p.NumeroRegime = 0;
        for (int n = 1; n <= 6; ++n)
            p.FixeTauxRegime(n, 0);
    } else if (regime == -1) {
        p.NumeroRegime = -1;
        // The defaults supply rates 1 to 3 only: n = 3 takes taux[2], while n = 4 to 6 get 0.
        const auto taux = TauxParDefaut(kOrthodontieParDefaut);
        for (int n = 1; n <= 6; ++n)
            p.FixeTauxRegime(n, n <= 3 ? taux[static_cast<std::size_t>(n - 1)] : 0);
    } else {
        // A scheme that cannot be read gives no rates at all, and no patient.
        TRegimeObligatoire lu{};
        if (!LireRegime(regime, lu, true)) {
            pDX->PrepareCtrl(IDC_REGIME);
            pDX->Fail();
        }
        // The rates are copied into the patient, so the record carries its own values beside the
        // scheme's number.
        p.NumeroRegime = static_cast<std::int32_t>(lu.Numero);
        for (int n = 1; n <= 6; ++n)
            p.FixeTauxRegime(n, lu.DonneTaux(n));
    }
    if (mutuelle != 0) {
        TMutuelle lue{};
        // Same rule as for the scheme: an insurer that cannot be read stops the exchange rather
        // than leaving a number without its rates.
        if (!LireMutuelle(static_cast<std::uint32_t>(mutuelle), lue, true)) {
            pDX->PrepareCtrl(IDC_MUTUELLE);
            pDX->Fail();
        }
        p.NumeroMutuelle1 = lue.Numero;
        for (int n = 1; n <= 6; ++n)
            p.FixeTauxMutuelle1(n, lue.DonneTaux(n));
        p.OptionTauxMutuelle1 = lue.OptionTaux;
    } else {
        p.NumeroMutuelle1 = 0;
        for (int n = 1; n <= 6; ++n)
            p.FixeTauxMutuelle1(n, 0);
        p.OptionTauxMutuelle1 = 0;
    }
    CString adherent;
    GetDlgItemText(IDC_ADHERENT, adherent);
    // Checked by hand because the text is read outside the DDX functions. 19 characters pass, 20
    // are refused with a message, and the focus returns to the field.
    if (adherent.GetLength() > kLongueurAdherent) {
        CString message;
        message.Format("N° d'adhérent : il compte au plus %d caractères.", kLongueurAdherent);
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        pDX->PrepareEditCtrl(IDC_ADHERENT);
        pDX->Fail();
    }
    AfxCopyField(p.NumeroAdherent1, adherent);
    // Reached only when no field was refused, so the working record changes as a whole or not at
    // all.
    g_NouveauPatient = p;
}

BOOL CDialogNouveau::OnInitDialog()
{
    // Each new patient starts from a blank record: nothing of the previous
    // one (its sex when the civility has none, its rates) is stored again.
    g_NouveauPatient = TPatient{};
    // Has to come before the lists are filled: the combos get their windows through DoDataExchange
    // during the base initialisation.
    CQLDialogBase::OnInitDialog();
    m_image.SetIdBitmap(IDC_IMAGE);
    // The civilities are loaded before InitWidgets, which selects the default one among them.
    if (CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux()) {
        m_comboCivilite.ResetContent();
        parametres->RemplirComboDeDonnee(&m_comboCivilite, kCategorieCivilites, 0);
    }
    RemplirListeMutuelles();
    RemplirListeRegimeObligatoire();
    UINT32 jour = 0, heure = 0;
    DATEtoUINT32(jour, heure);
    // Both dates start on the same day; the time obtained with it is not kept.
    g_NouveauPatient.DateCreation = jour;
    g_NouveauPatient.DateModification = jour;
    g_NouveauPatient.Compteur1 = 1;
    g_NouveauPatient.Compteur2 = 1;
    g_NouveauPatient.NumeroLien1 = 0;
    g_NouveauPatient.NumeroLien2 = 0;
    g_NouveauPatient.NumeroPraticien = static_cast<std::int32_t>(EnvoyerPrincipale(WMU_INDEX_PRATICIEN_COURANT));
    // Comes after the record has been cleared, since selecting the default civility writes the sex
    // into it.
    InitWidgets();
    // A new patient starts on the default rates. The entry exists only once
    // RemplirListeRegimeObligatoire has run.
    m_comboRegime.SelItemData(static_cast<DWORD_PTR>(-1));
    return TRUE;
}

void CDialogNouveau::LimitationDesChamps()
{
    for (const TLimite& l : kLimites)
        SendDlgItemMessage(l.id, EM_LIMITTEXT, static_cast<WPARAM>(l.longueur), 0);
}

// Prepares the controls after the lists are filled: limits, empty fields, captions in the
// interface language, then the default civility with its sex.
BOOL CDialogNouveau::InitWidgets()
{
    LimitationDesChamps();
    ResetWidgets();
    SetWindowText(QLLoadString(kTitre));
    m_editCodePostal.LierVille(GetDlgItem(IDC_VILLE));
    switch (Langue()) {
    case kAnglais: m_editCodePostal.SetWidgetsAppearance(this); break;
    case kItalien:
        // The controls are only hidden. DoDataExchange still reads them, so the scheme preselected
        // by OnInitDialog is stored in these languages too.
        for (int id : kSansRegimeNiMutuelle)
            if (CWnd* c = GetDlgItem(id))
                c->ShowWindow(SW_HIDE);
        break;
    case kEspagnol:
        for (int id : kSansRegime)
            if (CWnd* c = GetDlgItem(id))
                c->ShowWindow(SW_HIDE);
        break;
    default: break;
    }
    // These captions use the control's own id as the id of their string, so the two numberings
    // must stay equal.
    for (int id : {7610, 7611, 7612, 7613, 7614, 7615, 7616, 7618})
        SetDlgItemText(id, QLLoadString(static_cast<UINT>(id)));
    SelectionneCiviliteParDefaut();
    // Selecting by program sends no CBN_SELCHANGE, so the handler is called directly to set the
    // sex.
    OnSelchangeComboNouveauCivilite();
    return 1;
}

BOOL CDialogNouveau::ResetWidgets()
{
    // Relies on the ids running without a gap from 7622 to 7631, telephone included. A control
    // given an id in this range would be emptied too.
    for (int id = IDC_NOM; id <= IDC_ADHERENT; ++id)
        SetDlgItemText(id, "");
    SelectionneCiviliteParDefaut();
    return 1;
}

void CDialogNouveau::SelectionneCiviliteParDefaut()
{
    const CString debut = Champ(QLLoadString(kCiviliteParDefaut), 1);
    if (debut.IsEmpty() || !m_comboCivilite.m_hWnd)
        return;
    m_comboCivilite.SelectString(-1, debut);
}

void CDialogNouveau::RemplirListeMutuelles()
{
    m_comboMutuelle.ResetContent();
    // The data 0 is what DoDataExchange reads as "no insurer"; the other entries are expected to
    // carry the insurer's number.
    m_comboMutuelle.AddString(kAucun, 0);
    AjouterMutuelles(m_comboMutuelle);
    m_comboMutuelle.SelItemData(0);
}

// Leaves the list without a selection: each caller picks one afterwards, -1 when the dialog opens
// or the number returned by the reference dialog.
void CDialogNouveau::RemplirListeRegimeObligatoire()
{
    m_comboRegime.ResetContent();
    m_comboRegime.AddString(kAucun, 0);
    m_comboRegime.AddString(kTauxParDefaut, static_cast<DWORD_PTR>(-1));
    AjouterRegimes(m_comboRegime);
}

// Looks up the chosen civility in the parameters to find its sex. The record counts from 0 where
// the civility counts from 1, so 1 is stored as 0 and 2 as 1. With no selection, no table or no
// matching parameter, the sex stays as it was.
void CDialogNouveau::OnSelchangeComboNouveauCivilite()
{
    const int choix = m_comboCivilite.GetCurSel();
    if (choix < 0)
        return;
    CString ligne;
    m_comboCivilite.GetLBText(choix, ligne);
    CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux();
    if (!parametres)
        return;
    // This is a reference to the table's own record: the key is written there, and a successful
    // GetEqual puts the record found in the same place. Clearing it first keeps remains of an
    // earlier record out of the key.
    TParamGeneraux& cle = parametres->Parametre();
    cle = TParamGeneraux{};
    AfxCopyField(cle.Categorie, Champ(QLLoadString(kCategorieCivilites), 0));
    AfxCopyField(cle.Code, Champ(ligne, 0));
    CSilenceStatuts silence(parametres, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    // Civilities carry 1 for female and 2 for male; one without a sex
    // leaves it as it was.
    if (parametres->GetEqual(0) == BT_OK && parametres->Parametre().Civilite.Sexe >= 1)
        g_NouveauPatient.Sexe = static_cast<std::uint8_t>(parametres->Parametre().Civilite.Sexe - 1);
}

void CDialogNouveau::OnSelendokComboNouveauMutuelle() {}
void CDialogNouveau::OnSelendokComboNouveauRegObli() {}

void CDialogNouveau::OnKillfocusEditNouveauPrenom()
{
    // The message box below takes the focus, which can bring this handler back in; the flag stops
    // a second search and a second message.
    if (m_bVerificationEnCours || !m_pPatients)
        return;
    CString prenom;
    GetDlgItemText(IDC_PRENOM, prenom);
    MakeFirstUpper(prenom, 0);
    SetDlgItemText(IDC_PRENOM, prenom);
    auto* nom = static_cast<CEdit*>(GetDlgItem(IDC_NOM));
    auto* editPrenom = static_cast<CEdit*>(GetDlgItem(IDC_PRENOM));
    // Without a change in either name there is nothing new to look for, so merely passing through
    // the field shows no warning.
    if (!nom || !editPrenom || (!nom->GetModify() && !editPrenom->GetModify()))
        return;
    CString cherche;
    GetDlgItemText(IDC_NOM, cherche);
    const THomonymes homonymes =
        ChercheLesHomonymes(*m_pPatients, cherche, kHomonymesAuPlus, EOrdreDesNoms::PrenomPuisNom);
    const CString& lignes = homonymes.lignes;
    const int n = homonymes.nombre;
    if (n == 0)
        return;
    CString message = QLLoadString(n == 1 ? kUnHomonyme : kPlusieursHomonymes) + lignes;
    // The search stops at 20, so a full count means that there may be more. With 19 the list is
    // complete and gets no dots.
    if (n == kHomonymesAuPlus)
        message += "\n...";
    m_bVerificationEnCours = true;
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    m_bVerificationEnCours = false;
    // The warning blocks nothing: entry goes on at the social-security number, and the patient can
    // still be stored.
    if (CWnd* secu = GetDlgItem(IDC_NUMERO_SECU))
        secu->SetFocus();
}

void CDialogNouveau::AppelerReference(int idBouton, WPARAM numeroDialogue)
{
    // The dialog hands nothing over unless the patient is stored.
    AppelerDialogueDeReference(*this, idBouton, numeroDialogue);
}

// The button's id goes with the call, and OnUSERRetourDisplayDialog tells the returned picks apart
// by the same ids.
void CDialogNouveau::OnAppelRegime() { AppelerReference(IDC_APPEL_REGIME, kDialogueRegimes); }
void CDialogNouveau::OnAppelMutuelle() { AppelerReference(IDC_APPEL_MUTUELLE, kDialogueMutuelles); }

LRESULT CDialogNouveau::OnUSERRetourDisplayDialog(WPARAM wParam, LPARAM)
{
    // The buffer is shared and holds one kind of record at a time; wParam tells which member may
    // be read.
    const auto* zone = reinterpret_cast<const TZoneEchange*>(DonneZoneEchange());
    if (!zone)
        return 0;
    // The pick stays in the dialog's own list, which the storing reads; the
    // chosen patient is left alone until a patient is stored.
    switch (static_cast<int>(wParam)) {
    case IDC_CODE_POSTAL:
        // An empty code means that nothing was picked, and both fields keep their text. The same
        // test guards the insurer and the scheme below.
        if (zone->CodePostal.CodePostal[0]) {
            // strnlen bounds the copy, as a code that fills its field may have no final zero.
            const CString code(zone->CodePostal.CodePostal,
                               static_cast<int>(strnlen(zone->CodePostal.CodePostal, sizeof zone->CodePostal.CodePostal)));
            const CString ville(zone->CodePostal.Ville,
                                static_cast<int>(strnlen(zone->CodePostal.Ville, sizeof zone->CodePostal.Ville)));
            SetDlgItemText(IDC_CODE_POSTAL, code);
            SetDlgItemText(IDC_VILLE, ville);
        }
        break;
    case IDC_APPEL_MUTUELLE:
        if (zone->Mutuelle.Code[0]) {
            // The number is taken out of the buffer before the list is rebuilt. The rebuild is
            // needed so that an insurer added in the meantime can be selected.
            const DWORD_PTR numero = zone->Mutuelle.Numero;
            RemplirListeMutuelles();
            m_comboMutuelle.SelItemData(numero);
        }
        break;
    case IDC_APPEL_REGIME:
        if (zone->Regime.Code[0]) {
            // Rebuilding drops the current selection, so it is done only when there is a scheme to
            // select.
            const DWORD_PTR numero = zone->Regime.Numero;
            RemplirListeRegimeObligatoire();
            m_comboRegime.SelItemData(numero);
        }
        break;
    default: break;
    }
    return 0;
}

// The name is the only field required; an empty one gets a message and the focus.
BOOL CDialogNouveau::CheckMandatoryWidgets()
{
    CString nom;
    GetDlgItemText(IDC_NOM, nom);
    if (!nom.IsEmpty())
        return TRUE;
    AfxMessageBox(QLLoadString(kNomObligatoire), MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* c = GetDlgItem(IDC_NOM))
        c->SetFocus();
    return FALSE;
}

void CDialogNouveau::OnOK()
{
    // Enter in a field moves on to the next one: the patient is stored only
    // by the OK button, and the dialog never ends as if it had been.
    CWnd* focus = GetFocus();
    HWND ok = ::GetDlgItem(m_hWnd, IDOK);
    if (!focus || focus->m_hWnd != ok) {
        NextDlgCtrl();
        return;
    }
    if (!CheckMandatoryWidgets())
        return;
    // The dialog stays open when a field was refused. An exception from the insertion also passes
    // over EndDialog.
    if (InsertionPatient())
        EndDialog(IDOK);
}

BOOL CDialogNouveau::InsertionPatient()
{
    if (!UpdateData(TRUE) || !m_pPatients)
        return 0;
    // The number and the reminder settings go into a copy: if numbering or insertion fails, the
    // working record has not taken a number that was never stored.
    TPatient p = g_NouveauPatient;
    const long numero = DonneNumeroSuivant(m_pPatients);
    if (numero <= 0)
        throw CBtrieveException(0u);
    p.Numero = static_cast<std::int32_t>(numero);
    // Asked again at storing time, so the current practitioner replaces the one noted when the
    // dialog opened.
    p.NumeroPraticien = static_cast<std::int32_t>(EnvoyerPrincipale(WMU_INDEX_PRATICIEN_COURANT));
    p.RappelSMS = 1;
    p.RappelEmail = 1;
    p.RappelCourrier = 1;
    p.RappelTelephone = 1;
    p.IndicateurCreation = 1;
    if (m_pPatients->Insert(p) != BT_OK)
        throw CBtrieveException(0u);
    m_pPatients->CopyRecord(&p, static_cast<int>(sizeof p));
    // From here on the patient is stored. The chosen patient and the exchange buffer are changed
    // only now, so a failure leaves the previous choice in place.
    g_NouveauPatient = p;
    g_PatientChoisi = p;
    if (char* zone = DonneZoneEchange())
        std::memcpy(zone, &p, sizeof p);
    return 1;
}
