/*
 * Shows and collects a patient's medical data: weight, height, clearance, a date with the weeks
 * elapsed since, a questionnaire and a list of allergies and pathologies. Creation reads the
 * assessment and the questionnaire, whose records come back to the page as messages, and then
 * fills the controls. The entry callbacks decide what may be changed. Saving goes in two steps:
 * SauveLeContenu checks the fields and leaves the header values in m_aEcrire, and ConstruireFiche
 * builds the full record from such a header and the two lists. A date of 0 means no date
 * throughout.
 */
#include "DlgModuleDEtatCivilPage7.h"

#include <climits>
#include <cmath>
#include <cstring>

#include <commctrl.h>

#include "ControlesDePage.h"
#include "EtatDuModule.h"
#include "FenetrePrincipale.h"
#include "ModeDuModule.h"
#include "common32.h"
#include "common32_brosse_creuse.h"
#include "datastore.h"
#include "qx_ids.h"
#include "vidal/AccesVidal.h"
#include "vidal/DlgChoixAllergieVidal.h"
#include "vidal/DlgChoixPathologieVidal.h"
#include "wmu_messages.h"

namespace {

// Both lists restore their layout from this section on creation and save it there on destruction.
constexpr char kSection[] = "Propriétés\\Modules\\Etat-civil";
constexpr char kDispositionQuestionnaire[] = "0;1;4;0,45;1,50;2,60;3,100";
constexpr char kDispositionAntecedents[] = "0;1;3;0,3;1,93;2,100";
constexpr UINT kTitreLibelle = 77773;
constexpr UINT kTitreMarque = 77774;
// First of four consecutive strings, 7250 to 7253, one for each questionnaire column.
constexpr UINT kTitresQuestionnaire = 7250;
constexpr UINT kIconeAjouter = 15183;
constexpr UINT kIconeSupprimer = 10065;
constexpr int kTailleIcone = 16;
constexpr char kFormatDate[] = "dd/MM/yyyy";
// The byte positions the questionnaire's columns are bound to.
constexpr int kCodeQuestionTexte = 0x08;
constexpr int kCodeQuestionReponse = 0x10;
constexpr int kCodeQuestionDate = 0x18;
constexpr int kCodeQuestionCommentaire = 0x24;

using Page = CDlgModuleDEtatCivilPage7;

// Captions taken from the string of the control's own number.
constexpr int kLibelles[] = {Page::IDC_LIBELLE_POIDS,      Page::IDC_LIBELLE_TAILLE,     Page::IDC_LIBELLE_CLAIRANCE,
                             Page::IDC_LIBELLE_DATE,       Page::IDC_LIBELLE_SEMAINES,   Page::IDC_AJOUTER_ALLERGIE,
                             Page::IDC_AJOUTER_PATHOLOGIE, Page::IDC_SUPPRIMER,          Page::IDC_LEGENDE_SUBSTANCES,
                             Page::IDC_LEGENDE_CLASSES,    Page::IDC_LEGENDE_CIM10};

// The labels drawn over the page's background, and the fields that share
// their font.
constexpr int kLibellesTransparents[] = {Page::IDC_LIBELLE_POIDS, Page::IDC_LIBELLE_TAILLE, Page::IDC_LIBELLE_CLAIRANCE,
                                         Page::IDC_LIBELLE_DATE, Page::IDC_LIBELLE_SEMAINES};
constexpr int kChampsDeLaPolice[] = {Page::IDC_POIDS, Page::IDC_TAILLE, Page::IDC_CLAIRANCE, Page::IDC_SEMAINES,
                                     Page::IDC_DATE};

// Searches the half-open range from debut to fin, so the callers pass std::begin and std::end of a
// table.
bool EstDans(const int* debut, const int* fin, int id)
{
    for (const int* p = debut; p != fin; ++p)
        if (*p == id)
            return true;
    return false;
}

// Gives the default when the language has no text for the number, so that a message to the user
// still names its field.
CString Libelle(UINT id, const char* defaut)
{
    const CString texte = QLLoadString(id);
    return texte.IsEmpty() ? CString(defaut) : texte;
}

} // namespace

// Whole weeks from date to aujourdhui, or an empty text when less than one week has passed or the
// date lies ahead. 45000.6 against 44980 gives 20 days, then 20 / 7 = 2.86, shown as "2"; 6 days
// give nothing.
CString CalculeSemaines(DATE aujourdhui, DATE date)
{
    // aujourdhui carries a time of day; the fraction is dropped so that only full days count.
    const double jours = std::trunc(aujourdhui - date);
    const long semaines = static_cast<long>(jours / 7);
    CString texte;
    if (semaines > 0)
        texte.Format("%ld", semaines);
    return texte;
}

// Reads the number at the start of a text after spaces and tabs, and ignores what follows the
// digits: " 12ab" gives 12. An empty or null text, a sign or a letter in front gives no value,
// which callers can tell from a typed 0.
std::optional<long> NombreEnTete(const char* texte)
{
    const char* p = texte ? texte : "";
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p < '0' || *p > '9')
        return std::nullopt;
    long n = 0;
    // Stops at LONG_MAX instead of overflowing, and stays there for the remaining digits, so an
    // endless number still compares as too large.
    for (; *p >= '0' && *p <= '9'; ++p)
        n = n > (LONG_MAX - 9) / 10 ? LONG_MAX : n * 10 + (*p - '0');
    return n;
}

BEGIN_MESSAGE_MAP(CDlgModuleDEtatCivilPage7, CQLModulesPropertyPage)
    ON_WM_SHOWWINDOW()
    ON_WM_SIZE()
    ON_WM_CTLCOLOR()
    ON_EN_KILLFOCUS(CDlgModuleDEtatCivilPage7::IDC_CLAIRANCE, &CDlgModuleDEtatCivilPage7::OnKillFocusClairance)
    ON_BN_CLICKED(CDlgModuleDEtatCivilPage7::IDC_AJOUTER_ALLERGIE, &CDlgModuleDEtatCivilPage7::OnBoutonAjouterAllergie)
    ON_BN_CLICKED(CDlgModuleDEtatCivilPage7::IDC_AJOUTER_PATHOLOGIE,
                  &CDlgModuleDEtatCivilPage7::OnBoutonAjouterPathologie)
    ON_BN_CLICKED(CDlgModuleDEtatCivilPage7::IDC_SUPPRIMER, &CDlgModuleDEtatCivilPage7::OnBoutonSupprimer)
    ON_MESSAGE(WMU_CLIC_LISTE, &CDlgModuleDEtatCivilPage7::OnWMUSERCaseCochee)
    ON_MESSAGE(WMU_ENREGISTREMENT_LU, &CDlgModuleDEtatCivilPage7::OnWMUSEREnregistrementLu)
    ON_MESSAGE(WMU_QUESTIONNAIRE_LU, &CDlgModuleDEtatCivilPage7::OnWMUSERQuestionnaireLu)
    ON_MESSAGE(WMU_EDITION_CELLULE, &CDlgModuleDEtatCivilPage7::OnWMUSEREditionCellule)
    ON_MESSAGE(WMU_CELLULE_EDITABLE, &CDlgModuleDEtatCivilPage7::OnWMUSERCelluleEditable)
    ON_MESSAGE(WMU_CELLULE_MODIFIEE, &CDlgModuleDEtatCivilPage7::OnWMUSERCelluleModifiee)
END_MESSAGE_MAP()

CDlgModuleDEtatCivilPage7::CDlgModuleDEtatCivilPage7() : CQLModulesPropertyPage(IDD_ETAT_CIVIL_PAGE7)
{
    m_nPageDeFiche = 1;
    // Taken once: all the week counts of this page are made against the moment it was built, even
    // if it stays open past midnight.
    m_aujourdhui = COleDateTime::GetCurrentTime();
    m_listeAntecedents.m_nOption = 1;
    m_listeQuestionnaire.m_nOption = 1;
    // The kind icon, the label, the flag icon.
    m_listeAntecedents.AjouterColonne("", 12, 8);
    m_listeAntecedents.AjouterColonne(QLLoadString(kTitreLibelle), 12, 8);
    m_listeAntecedents.AjouterColonne(QLLoadString(kTitreMarque), 12, 8);
    // Question, answer, date, comment, each bound to the position that names
    // its cell to the list.
    const int codes[] = {kCodeQuestionTexte, kCodeQuestionReponse, kCodeQuestionDate, kCodeQuestionCommentaire};
    for (UINT i = 0; i < 4; ++i) {
        // The column number returned here is the one that receives the binding; the third column,
        // the date, has its own first argument, 13 instead of 12.
        const int c = m_listeQuestionnaire.AjouterColonne(QLLoadString(kTitresQuestionnaire + i), i == 2 ? 13 : 12, 8);
        m_listeQuestionnaire.FixeChampColonne(c, codes[i], 0);
    }
}

CDlgModuleDEtatCivilPage7::~CDlgModuleDEtatCivilPage7()
{
    // The page owns these icons: a button or static control does not destroy the image it was
    // given. The same holds for the font sent with WM_SETFONT.
    for (HICON icone : m_icones)
        if (icone)
            ::DestroyIcon(icone);
    if (m_hPolice)
        ::DeleteObject(m_hPolice);
}

int CDlgModuleDEtatCivilPage7::Mode() const { return ModeDuModuleDeLaPage(*this); }

// Sexe 0 is the case in which the date and the weeks are used; for the other values they are
// cleared, reset to today or disabled.
bool CDlgModuleDEtatCivilPage7::Feminin() const { return g_Patient.Sexe == 0; }

void CDlgModuleDEtatCivilPage7::DoDataExchange(CDataExchange* pDX)
{
    // A language's template that lacks a control leaves it out.
    const struct {
        int id;
        CWnd& controle;
    } controles[] = {{IDC_POIDS, m_editPoids},
                     {IDC_TAILLE, m_editTaille},
                     {IDC_ANTECEDENTS, m_listeAntecedents},
                     {IDC_QUESTIONNAIRE, m_listeQuestionnaire}};
    // DDX_Control fails on a control that does not exist, hence the test. A member left out keeps
    // a null m_hWnd, which later methods check before they use it.
    for (const auto& c : controles)
        if (GetDlgItem(c.id))
            DDX_Control(pDX, c.id, c.controle);
    CQLModulesPropertyPage::DoDataExchange(pDX);
}

BOOL CDlgModuleDEtatCivilPage7::OnInitDialog()
{
    CQLModulesPropertyPage::OnInitDialog();
    // The layout keeps every control where the template put it, in
    // proportion to the page's size.
    CRect client;
    GetClientRect(&client);
    // OnSize does nothing until this is set, so the size messages that come before this point move
    // nothing.
    m_tailleInitiale = {client.Width(), client.Height()};
    // Walks all the child windows, not just the bound ones. The rectangles come in screen
    // coordinates and are turned into page coordinates, as MoveWindow expects them.
    for (HWND e = ::GetWindow(m_hWnd, GW_CHILD); e; e = ::GetWindow(e, GW_HWNDNEXT)) {
        RECT r{};
        ::GetWindowRect(e, &r);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
        m_placements.push_back({::GetDlgCtrlID(e), r});
    }
    ActiveLesControles(EnSaisie() ? TRUE : FALSE);
    // FALSE tells the dialog manager not to put the focus on a default control.
    return FALSE;
}

void CDlgModuleDEtatCivilPage7::CreationDesControles()
{
    const struct {
        CQLListBoxMC& liste;
        const char* defaut;
    } listes[] = {{m_listeQuestionnaire, kDispositionQuestionnaire}, {m_listeAntecedents, kDispositionAntecedents}};
    for (const auto& l : listes) {
        l.liste.InitTitre(1, 1);
        l.liste.PositionneLeTitre();
        l.liste.RestaureLaListe(kSection, l.defaut);
    }
    for (int id : kLibelles)
        SetDlgItemText(id, QLLoadString(static_cast<UINT>(id)));
    // Stays in place when no stored questionnaire is found; otherwise AfficheDonneesMedicales
    // overwrites it.
    SetDlgItemText(IDC_CLAIRANCE, "100");
    SetDlgItemText(IDC_SEMAINES, "");

    const struct {
        int id;
        UINT icone;
        UINT message;
        WPARAM type;
    } icones[] = {{IDC_AJOUTER_ALLERGIE, kIconeAjouter, BM_SETIMAGE, IMAGE_ICON},
                  {IDC_AJOUTER_PATHOLOGIE, kIconeAjouter, BM_SETIMAGE, IMAGE_ICON},
                  {IDC_SUPPRIMER, kIconeSupprimer, BM_SETIMAGE, IMAGE_ICON},
                  {IDC_ICONE_SUBSTANCES, kIconeSubstance, STM_SETICON, 0},
                  {IDC_ICONE_CLASSES, kIconeClasseAllergie, STM_SETICON, 0},
                  {IDC_ICONE_CIM10, kIconePathologie, STM_SETICON, 0}};
    // The two messages take the icon in different places: STM_SETICON in wParam, BM_SETIMAGE in
    // lParam with the image type in wParam. An icon that cannot be loaded leaves its control
    // without one.
    for (const auto& i : icones) {
        HICON icone = QLLoadIcon(i.icone, kTailleIcone);
        if (!icone)
            continue;
        // Kept for the destructor, which frees it.
        m_icones.push_back(icone);
        if (i.message == STM_SETICON)
            SendDlgItemMessage(i.id, STM_SETICON, reinterpret_cast<WPARAM>(icone), 0);
        else
            SendDlgItemMessage(i.id, i.message, i.type, reinterpret_cast<LPARAM>(icone));
    }

    SendDlgItemMessage(IDC_CLAIRANCE, EM_LIMITTEXT, 4, 0);
    SendDlgItemMessage(IDC_DATE, DTM_SETFORMATA, 0, reinterpret_cast<LPARAM>(kFormatDate));
    FixeDateDuPicker(std::nullopt);

    // The patient's latest assessment.
    std::memset(&m_fiche, 0, sizeof m_fiche);
    // m_fiche was zeroed first, so a patient without an assessment, or no current patient (-1),
    // shows none of the former values. The records arrive through OnWMUSEREnregistrementLu and
    // must be there before AfficheLeContenu reads m_fiche below.
    const long patient = static_cast<long>(EnvoyerPrincipale(WMU_NUMERO_PATIENT_COURANT));
    if (patient != -1)
        if (CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient())
            fiches->EnvoyerEnregistrementsPatient(static_cast<int>(patient), this, WMU_ENREGISTREMENT_LU,
                                                  static_cast<int>(FICHE_BILAN_MEDICAL));
    AfficheDonneesMedicales();
    // The first exchange came before the assessment was read.
    AfficheLeContenu(nullptr);
}

void CDlgModuleDEtatCivilPage7::DestructionDesControles()
{
    // A list that the template lacks has no window, and its stored layout is left as it was.
    for (CQLListBoxMC* liste : {static_cast<CQLListBoxMC*>(&m_listeQuestionnaire),
                                static_cast<CQLListBoxMC*>(&m_listeAntecedents)})
        if (liste->m_hWnd)
            liste->SauveLaListe(kSection);
}

LRESULT CDlgModuleDEtatCivilPage7::OnWMUSEREnregistrementLu(WPARAM, LPARAM lParam)
{
    // Each assessment replaces the last one: the patient's latest stays.
    if (lParam)
        std::memcpy(&m_fiche, reinterpret_cast<const void*>(lParam), sizeof m_fiche);
    return 1;
}

// ---------------------------------------------------------------------------
// The stored questionnaire

void CDlgModuleDEtatCivilPage7::ChargerQuestionnaire()
{
    // The questions come first, since AppliquerReponses at the end works on them. In between, the
    // join is emptied, filled by OnWMUSERQuestionnaireLu record by record, and its result taken.
    ChargerQuestions();
    m_jointure.Recommencer();
    // Without a table or a patient number above 0 nothing is read, and the join is taken with
    // nothing added.
    if (CBtrieveQuestionaire* table = GetBtrieveQuestionaire(); table && g_Patient.Numero > 0)
        table->EnvoyerEnregistrementsPatient(g_Patient.Numero, this, WMU_QUESTIONNAIRE_LU);
    m_pQuestionnaire = m_jointure.Prendre();
    // Set even when nothing was found, so that AfficheDonneesMedicales does not read the table
    // again each time it runs.
    m_bQuestionnaireLu = true;
    AppliquerReponses();
}

LRESULT CDlgModuleDEtatCivilPage7::OnWMUSERQuestionnaireLu(WPARAM, LPARAM lParam)
{
    if (lParam)
        m_jointure.Ajouter(*reinterpret_cast<const TQuestionaire*>(lParam));
    return 1;
}

void CDlgModuleDEtatCivilPage7::AfficheDonneesMedicales()
{
    if (!m_hWnd)
        return;
    if (!m_bQuestionnaireLu)
        ChargerQuestionnaire();
    // From here on SauveLeContenu accepts to save; before, the fields do not hold the patient's
    // data.
    m_bAffichee = true;
    if (m_pQuestionnaire) {
        CString clairance;
        clairance.Format("%u", static_cast<unsigned>(m_pQuestionnaire->Clairance));
        SetDlgItemText(IDC_CLAIRANCE, clairance);
        if (Feminin()) {
            const DATE stockee = static_cast<DATE>(m_pQuestionnaire->DateDernieresRegles);
            // A stored 0 stands for no date and shows today instead.
            FixeDateDuPicker(stockee == 0 ? m_aujourdhui : stockee);
            SetDlgItemText(IDC_SEMAINES, CalculeSemaines(m_aujourdhui, DateDuPicker()));
        } else {
            FixeDateDuPicker(m_aujourdhui);
            SetDlgItemText(IDC_SEMAINES, "");
        }
        RemplirListeAntecedents("", 0);
    }
    // Outside the test: the questions are listed even for a patient who has no stored
    // questionnaire.
    RemplirListeQuestionnaire();
}

BOOL CDlgModuleDEtatCivilPage7::AfficheLeContenu(CDataExchange*)
{
    if (!m_editTaille.m_hWnd)
        return TRUE;
    // A negative value is brought to 0 before the cast; -1 would otherwise become 4294967295.
    m_editTaille.SetTaux(static_cast<std::uint32_t>(m_fiche.Bilan.Taille > 0 ? m_fiche.Bilan.Taille : 0));
    m_editPoids.SetTaux(static_cast<std::uint32_t>(m_fiche.Bilan.Poids > 0 ? m_fiche.Bilan.Poids : 0));
    return TRUE;
}

void CDlgModuleDEtatCivilPage7::Annuler()
{
    if (!m_hWnd)
        return;
    m_listeAntecedents.ViderLaListe();
    m_listeQuestionnaire.ViderLaListe();
    // While this is false, ConstruireFiche takes the answers from the stored questionnaire instead
    // of the list being rebuilt.
    m_bListeRemplie = false;
    // The question lines again from the stored answers.
    ChargerQuestions();
    // m_pQuestionnaire is still in memory and m_bQuestionnaireLu still true, so the display that
    // follows restores the stored values without reading the table again.
    AppliquerReponses();
    AfficheDonneesMedicales();
}

// ---------------------------------------------------------------------------
// The date and the clearance

DATE CDlgModuleDEtatCivilPage7::DateDuPicker() const
{
    // The picker's own answer may not tell a cleared box: the page also
    // keeps what the picker last reported.
    SYSTEMTIME t{};
    if (m_bSansDate ||
        ::SendDlgItemMessageA(m_hWnd, IDC_DATE, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&t)) != GDT_VALID)
        return 0;
    // The day alone: the picker may carry a time of day.
    return COleDateTime(t.wYear, t.wMonth, t.wDay, 0, 0, 0);
}

// Sets the picker to a day, or clears it when there is no date or the date cannot be converted.
// m_bSansDate is updated in both branches, because DateDuPicker trusts it before the control. The
// time is cut off: 45000.6 is set as day 45000.
void CDlgModuleDEtatCivilPage7::FixeDateDuPicker(std::optional<DATE> date)
{
    SYSTEMTIME t{};
    if (date && COleDateTime(std::floor(*date)).GetAsSystemTime(t)) {
        t.wHour = t.wMinute = t.wSecond = t.wMilliseconds = 0;
        SendDlgItemMessage(IDC_DATE, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&t));
        m_bSansDate = false;
    } else {
        SendDlgItemMessage(IDC_DATE, DTM_SETSYSTEMTIME, GDT_NONE, 0);
        m_bSansDate = true;
    }
}

void CDlgModuleDEtatCivilPage7::RecalculeSemaines()
{
    const DATE date = DateDuPicker();
    // Without this test a cleared date would count from day 0: about 45000 days, shown as 6428
    // weeks.
    SetDlgItemText(IDC_SEMAINES, date == 0 ? CString() : CalculeSemaines(m_aujourdhui, date));
}

BOOL CDlgModuleDEtatCivilPage7::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* nm = reinterpret_cast<const NMHDR*>(lParam);
    if (nm && nm->idFrom == static_cast<UINT_PTR>(IDC_DATE)) {
        switch (nm->code) {
        case DTN_DATETIMECHANGE: {
            // Must come before DateDuPicker, which answers 0 as soon as this flag is set.
            m_bSansDate = reinterpret_cast<const NMDATETIMECHANGE*>(lParam)->dwFlags == GDT_NONE;
            const bool sansDate = DateDuPicker() == 0;
            Activer(*this, IDC_LIBELLE_SEMAINES, !sansDate);
            RecalculeSemaines();
            break;
        }
        case DTN_CLOSEUP:
            if (Feminin()) {
                RecalculeSemaines();
            } else {
                // When Sexe is not 0 a picked date is not kept: closing the calendar puts today
                // back and empties the weeks.
                FixeDateDuPicker(m_aujourdhui);
                SetDlgItemText(IDC_SEMAINES, "");
            }
            break;
        case NM_KILLFOCUS:
        case NM_SETFOCUS: RecalculeSemaines(); break;
        default: break;
        }
        // The notification is answered with 0 but still goes on to the base class.
        if (pResult)
            *pResult = 0;
    }
    return CQLModulesPropertyPage::OnNotify(wParam, lParam, pResult);
}

void CDlgModuleDEtatCivilPage7::OnKillFocusClairance()
{
    CString texte;
    GetDlgItemText(IDC_CLAIRANCE, texte);
    // Only a number that is too large is corrected here. An empty or unreadable text counts as 0
    // and is left as typed; SauveLeContenu judges it.
    if (NombreEnTete(texte).value_or(0) > kClairanceMaxSaisie) {
        CString limite;
        limite.Format("%d", kClairanceMaxSaisie);
        SetDlgItemText(IDC_CLAIRANCE, limite);
    }
}

// ---------------------------------------------------------------------------
// Enabling

void CDlgModuleDEtatCivilPage7::ActiveLesControles(BOOL bActive)
{
    if (!m_hWnd)
        return;
    const bool actif = bActive != FALSE;
    // The text fields become read-only, the remaining controls are disabled.
    for (int id : {IDC_POIDS, IDC_TAILLE, IDC_CLAIRANCE, IDC_SEMAINES})
        LectureSeule(*this, id, !actif);
    for (int id : {IDC_DATE, IDC_CLAIRANCE_SPIN, IDC_AJOUTER_ALLERGIE, IDC_AJOUTER_PATHOLOGIE, IDC_SUPPRIMER})
        Activer(*this, id, actif);
    // When Sexe is 0 the two labels are left alone here; ActiveLaSaisie sets them.
    if (!Feminin()) {
        Activer(*this, IDC_LIBELLE_DATE, actif);
        Activer(*this, IDC_LIBELLE_SEMAINES, actif);
    }
    // The questionnaire stays enabled in both states.
    Activer(*this, IDC_QUESTIONNAIRE, true);
    // Comes after the loop, which may just have enabled the button: with an empty list it stays
    // disabled even during entry.
    if (m_listeAntecedents.m_hWnd && m_listeAntecedents.GetCount() == 0)
        Activer(*this, IDC_SUPPRIMER, false);
}

void CDlgModuleDEtatCivilPage7::ActiveLaSaisie()
{
    if (!m_hWnd)
        return;
    // Called first because it enables everything; the lines below then take back what this patient
    // may not enter.
    ActiveLesControles(TRUE);
    m_bSaisie = true;
    // The weeks are only computed.
    LectureSeule(*this, IDC_SEMAINES, true);
    Activer(*this, IDC_LIBELLE_SEMAINES, false);
    if (!Feminin()) {
        Activer(*this, IDC_DATE, false);
        Activer(*this, IDC_LIBELLE_DATE, false);
        FixeDateDuPicker(std::nullopt);
    } else {
        if (m_pQuestionnaire) {
            const DATE stockee = static_cast<DATE>(m_pQuestionnaire->DateDernieresRegles);
            // Day 0 falls in 1899, and so does the 1 that SauveLeContenu stores when Sexe is not
            // 0. Both, like any date up to the end of 1900, are replaced by today.
            FixeDateDuPicker(COleDateTime(stockee).GetYear() > 1900 ? stockee : m_aujourdhui);
        }
        Activer(*this, IDC_LIBELLE_DATE, true);
        Activer(*this, IDC_LIBELLE_SEMAINES, true);
    }
}

void CDlgModuleDEtatCivilPage7::DesactiveLaSaisie()
{
    // Cleared before the window test, so that the entry state ends even for a page without a
    // window.
    m_bSaisie = false;
    if (!m_hWnd)
        return;
    ActiveLesControles(FALSE);
    FixeDateDuPicker(std::nullopt);
}

void CDlgModuleDEtatCivilPage7::ActiverBoutonSupprimer()
{
    // Nothing to delete in an empty list.
    if (m_listeAntecedents.m_hWnd)
        Activer(*this, IDC_SUPPRIMER, m_listeAntecedents.GetCount() > 0);
}

// ---------------------------------------------------------------------------
// Action buttons, layout, colours

void CDlgModuleDEtatCivilPage7::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CQLModulesPropertyPage::OnShowWindow(bShow, nStatus);
    // With SW_PARENTCLOSING the page is hidden only because its parent is being minimised; it is
    // still the current page and its buttons stay.
    if (!g_bPage7GereBoutons || nStatus == SW_PARENTCLOSING)
        return;
    if (bShow) {
        // The buttons are added in mode 1 only, but hiding the page removes them whatever the
        // mode.
        if (Mode() == 1) {
            EnvoyerPrincipale(WMU_AJOUTER_BOUTON_ACTION, ID_ACTION_IMPRIMER);
            EnvoyerPrincipale(WMU_REDESSINER_BARRE_ACTION);
            EnvoyerPrincipale(WMU_AJOUTER_BOUTON_ACTION, ID_ACTION_CISEXAMEN);
            EnvoyerPrincipale(WMU_REDESSINER_BARRE_ACTION);
            g_bBoutonsPage7 = 1;
            g_bPage7GereBoutons = 1;
        }
    } else {
        EnvoyerPrincipale(WMU_SUPPRIMER_BOUTON_ACTION, ID_ACTION_CISEXAMEN);
        EnvoyerPrincipale(WMU_SUPPRIMER_BOUTON_ACTION, ID_ACTION_IMPRIMER);
        EnvoyerPrincipale(WMU_REDESSINER_BARRE_ACTION);
        EnvoyerPrincipale(WMU_REDESSINER_BARRE_ACTION);
        g_bBoutonsPage7 = 0;
    }
    // Selecting and deselecting a far line scrolls it into view.
    const struct {
        CQLListBoxMC& liste;
        int plus;
    } listes[] = {{m_listeQuestionnaire, 10}, {m_listeAntecedents, 5}};
    for (const auto& l : listes)
        if (l.liste.m_hWnd && l.liste.GetCount() > l.plus) {
            l.liste.SetSel(l.plus + 1, TRUE);
            l.liste.SetSel(l.plus + 1, FALSE);
        }
}

void CDlgModuleDEtatCivilPage7::OnSize(UINT nType, int cx, int cy)
{
    CQLModulesPropertyPage::OnSize(nType, cx, cy);
    // A minimised window reports a size of 0, which would flatten all the controls.
    if (m_tailleInitiale.cx <= 0 || m_tailleInitiale.cy <= 0 || cx <= 0 || cy <= 0)
        return;
    // Created at the first useful size and kept, so that repeated resizing does not create further
    // fonts. The negative height asks for characters of 11 units without the internal leading.
    if (!m_hPolice) {
        LOGFONTA lf{};
        lf.lfHeight = -11;
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = DEFAULT_CHARSET;
        AfxCopyField(lf.lfFaceName, "MS Sans Serifs");
        m_hPolice = ::CreateFontIndirectA(&lf);
    }
    for (const TPlacement& p : m_placements) {
        HWND e = ::GetDlgItem(m_hWnd, p.id);
        if (!e)
            continue;
        // Always scaled from the template's rectangle, not from the current one, so rounding
        // errors do not add up. With a page first 400 wide and now 600, a left edge at 100 goes to
        // 150. Scaling the right edge too, rather than the width, keeps controls that touch
        // together.
        const int gauche = MulDiv(p.rect.left, cx, m_tailleInitiale.cx);
        const int haut = MulDiv(p.rect.top, cy, m_tailleInitiale.cy);
        const int droite = MulDiv(p.rect.right, cx, m_tailleInitiale.cx);
        const int bas = MulDiv(p.rect.bottom, cy, m_tailleInitiale.cy);
        ::MoveWindow(e, gauche, haut, droite - gauche, bas - haut, TRUE);
        if (m_hPolice && (EstDans(std::begin(kLibellesTransparents), std::end(kLibellesTransparents), p.id) ||
                          EstDans(std::begin(kChampsDeLaPolice), std::end(kChampsDeLaPolice), p.id)))
            ::SendMessageA(e, WM_SETFONT, reinterpret_cast<WPARAM>(m_hPolice), FALSE);
    }
    // The title is placed relative to its list, so this waits until the lists have moved.
    for (CQLListBoxMC* liste : {static_cast<CQLListBoxMC*>(&m_listeQuestionnaire),
                                static_cast<CQLListBoxMC*>(&m_listeAntecedents)})
        if (liste->m_hWnd)
            liste->PositionneLeTitre();
}

HBRUSH CDlgModuleDEtatCivilPage7::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    const int id = pWnd ? pWnd->GetDlgCtrlID() : 0;
    // A null window gives the number 0, which is not in the table and goes to the base class. For
    // the labels, transparent text needs the hollow brush as well, or their background would be
    // painted over the page's.
    if (pDC && EstDans(std::begin(kLibellesTransparents), std::end(kLibellesTransparents), id)) {
        pDC->SetBkMode(TRANSPARENT);
        return DonneBrosseDeFondCreux();
    }
    return CQLModulesPropertyPage::OnCtlColor(pDC, pWnd, nCtlColor);
}

// ---------------------------------------------------------------------------
// The pickers

void CDlgModuleDEtatCivilPage7::OnBoutonAjouterAllergie()
{
    // A true answer ends the action before the picker opens.
    if (VerifieVidal())
        return;
    CDlgChoixAllergieVidal picker(nullptr);
    picker.DoModal();
}

void CDlgModuleDEtatCivilPage7::OnBoutonAjouterPathologie()
{
    if (VerifieVidal())
        return;
    CDlgChoixPathologieVidal picker(nullptr);
    picker.DoModal();
}

// ---------------------------------------------------------------------------
// Saving

BOOL CDlgModuleDEtatCivilPage7::SauveLeContenu(CDataExchange* pDX)
{
    // Emptied first: when the save is skipped or a check fails, no values of an earlier save
    // remain to be written.
    m_aEcrire.reset();
    // A page that never showed the patient's data keeps the stored one, and
    // so does a language's template without the page's fields.
    if (!m_hWnd || !m_bAffichee || !EnSaisie() || !m_editPoids.m_hWnd || !m_editTaille.m_hWnd ||
        !m_listeAntecedents.m_hWnd)
        return TRUE;
    // Filled field by field and copied to m_aEcrire only at the end, after the last check.
    TAEcrire a;
    // Everything is checked before anything is kept.
    const struct {
        int id;
        UINT libelle;
        const char* defaut;
        std::int32_t& valeur;
    } mesures[] = {{IDC_TAILLE, IDC_LIBELLE_TAILLE, "Taille", a.taille}, {IDC_POIDS, IDC_LIBELLE_POIDS, "Poids", a.poids}};
    for (const auto& m : mesures) {
        CString texte;
        GetDlgItemText(m.id, texte);
        std::uint32_t lu = 0;
        // The number is read unsigned but kept in a signed 32-bit field, hence the upper limit.
        if (!CEditPourcent::LireTaux(texte, lu) || lu > static_cast<std::uint32_t>(INT_MAX)) {
            CString message;
            message.Format("%s : tapez un nombre, au plus deux décimales.",
                           static_cast<const char*>(Libelle(m.libelle, m.defaut)));
            AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
            pDX->PrepareEditCtrl(m.id);
            // Fail throws, so the method ends here with the focus set to go back to the field
            // named just before.
            pDX->Fail();
        }
        m.valeur = static_cast<std::int32_t>(lu);
        // The text is kept beside the number as it was typed, cut to 9 characters.
        AfxCopyField(m.id == IDC_TAILLE ? a.entete.Taille : a.entete.Poids, texte.Left(9));
    }

    // The clearance's record byte keeps 0 to 255: a larger value is refused,
    // never wrapped; an empty field stores 0.
    CString clairance;
    GetDlgItemText(IDC_CLAIRANCE, clairance);
    clairance.Trim();
    long nClairance = 0;
    if (!clairance.IsEmpty()) {
        const std::optional<long> lu = NombreEnTete(clairance);
        // No digits at the start and too large a number are both refused, with different messages.
        // Since NombreEnTete stops at LONG_MAX, a very long number is refused too.
        if (!lu || *lu > kClairanceMaxStockee) {
            CString message;
            if (!lu)
                message.Format("%s : tapez un nombre.", static_cast<const char*>(Libelle(IDC_LIBELLE_CLAIRANCE, "Clairance")));
            else
                message.Format("%s : la valeur enregistrée ne peut pas dépasser %d.",
                               static_cast<const char*>(Libelle(IDC_LIBELLE_CLAIRANCE, "Clairance")), kClairanceMaxStockee);
            AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
            pDX->PrepareEditCtrl(IDC_CLAIRANCE);
            pDX->Fail();
        }
        nClairance = *lu;
    }
    a.entete.Clairance = static_cast<std::uint8_t>(nClairance);

    // Stores the whole day number, or 0 if the picker is cleared. When Sexe is not 0 the fixed
    // value 1 is stored without looking at the picker.
    a.entete.DateDernieresRegles = Feminin() ? static_cast<std::uint32_t>(std::floor(DateDuPicker())) : 1;
    // The weeks are computed: more than the byte keeps is stored as its top.
    CString semaines;
    GetDlgItemText(IDC_SEMAINES, semaines);
    const long nSemaines = NombreEnTete(semaines).value_or(0);
    // An empty field gives 0; 300 would be stored as 255.
    a.entete.Semaines = static_cast<std::uint8_t>(nSemaines > 255 ? 255 : nSemaines);
    // The record keeps 100 answers: more stop the save, none is dropped.
    if (const int reponses = NombreDeReponses(); reponses > kReponsesMax) {
        CString message;
        message.Format("Le questionnaire ne garde que %d réponses : videz %d réponse(s) avant d'enregistrer.",
                       kReponsesMax, reponses - kReponsesMax);
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        pDX->PrepareCtrl(IDC_QUESTIONNAIRE);
        pDX->Fail();
    }
    // Reached only when all the checks have passed.
    m_aEcrire = a;
    return TRUE;
}

// Builds the whole record without changing the page. It starts zeroed, so places left unused in
// both tables stay at zero.
TFicheQuestionnaire CDlgModuleDEtatCivilPage7::ConstruireFiche(std::uint32_t patient,
                                                               const TEnteteQuestionnaire& entete) const
{
    TFicheQuestionnaire fiche{};
    // The list is the source once it has been filled. Before that the stored answers are copied as
    // they are; reading an unfilled list would lose them.
    if (m_bListeRemplie) {
        int r = 0;
        for (int i = 0; i < m_listeQuestionnaire.GetCount() && r < kReponsesMax; ++i) {
            const auto* q = dynamic_cast<const CObjQuestion*>(m_listeQuestionnaire.ObjetLigne(i));
            // Lines that are not questions, or have no number, take no place in the record.
            if (!q || q->m_nNumero == 0)
                continue;
            const CString texte = TexteDeReponse(q->m_strReponse, q->m_date, q->m_strCommentaire);
            // Separators alone mean that nothing was answered. r moves on only for a kept answer,
            // so the answers stand together at the start of the table.
            if (texte == "\t\t\t")
                continue;
            fiche.Reponses[r].NumeroQuestion = q->m_nNumero;
            AfxCopyField(fiche.Reponses[r].Texte, texte.Left(kLongueurTexteReponse));
            ++r;
        }
    } else if (m_pQuestionnaire) {
        std::memcpy(fiche.Reponses, m_pQuestionnaire->Reponses, sizeof fiche.Reponses);
    }
    fiche.NumeroPatient = patient;
    CopierEntete(fiche, entete);
    int n = 0;
    for (int i = 0; i < m_listeAntecedents.GetCount() && n < kAntecedentsMax; ++i) {
        const auto* ligne = dynamic_cast<const CObjAllergiePathologie*>(m_listeAntecedents.ObjetLigne(i));
        // Tested before n advances, so a line without a label leaves no gap.
        if (!ligne || ligne->m_strLibelle.IsEmpty())
            continue;
        TAntecedent& e = fiche.Antecedents[n++];
        // The texts are cut, 9 characters for the code and 199 for the label; a longer one is
        // shortened without notice.
        AfxCopyField(e.Code, ligne->m_strCode.Left(9));
        AfxCopyField(e.Libelle, ligne->m_strLibelle.Left(199));
        e.Marque = ligne->m_nMarque;
        e.TypeElement = ligne->m_nType;
    }
    return fiche;
}
