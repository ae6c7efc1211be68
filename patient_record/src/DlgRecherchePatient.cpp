/*
 * Finds patients by name, first name and telephone, lists them and hands the chosen one back in
 * g_PatientChoisi and, when there is one, the exchange zone. Leaving a changed field runs
 * Rechercher, which walks the table's keys. Each record passes FiltreModeAppel, then
 * AjouteSiCorrespond, and FinDeListe shows the count and may close the dialog on a single result.
 * g_NumerosListes mirrors the rows, so both must be emptied together. OK, a double click and the
 * single result share CopieDeDonneesSurOK; a patient number of 0 afterwards means nothing was
 * chosen.
 */
#include "DlgRecherchePatient.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "DroitsDuModule.h"
#include "EtatDuModule.h"
#include "dialogs/DialogNouveau.h"
#include "PatientChoisi.h"
#include "common32.h"
#include "wmu_messages.h"

// Numbers of the listed patients, ascending and without repeats: AjouteSiCorrespond looks them up
// by binary search, so nothing may be appended out of order.
std::vector<std::int32_t> g_NumerosListes;

namespace {

// Holds a list's drawing while it is filled: drawn row by row, a search of a
// thousand patients would spend seconds painting.
class CDessinSuspendu {
public:
    // Not to be nested on one list: the inner object's end would turn drawing on again while the
    // outer one still fills it.
    explicit CDessinSuspendu(CWnd& liste) : m_liste(liste)
    {
        if (m_liste.m_hWnd)
            m_liste.SetRedraw(FALSE);
    }
    ~CDessinSuspendu()
    {
        if (m_liste.m_hWnd) {
            m_liste.SetRedraw(TRUE);
            // Turning drawing on again does not repaint the rows added meanwhile; the list has to
            // be invalidated.
            m_liste.Invalidate();
        }
    }
    CDessinSuspendu(const CDessinSuspendu&) = delete;
    CDessinSuspendu& operator=(const CDessinSuspendu&) = delete;

private:
    CWnd& m_liste;
};


constexpr char kSection[] = "Propriétés\\Dialogues\\DlgRecherchePatient";

// Several of these identifiers are also the numbers of the controls' texts, which OnInitDialog
// loads with QLLoadString(id). Renumbering such a control means renumbering its text.
enum : int {
    IDC_NOM = 7451,
    IDC_PRENOM = 7453,
    IDC_TELEPHONE = 7454,
    IDC_LISTE = 7455,
    IDC_LIBELLE_NOM = 7456,
    IDC_LIBELLE_PRENOM = 7458,
    IDC_LIBELLE_TELEPHONE = 7459,
    IDC_NOMBRE_TROUVES = 7460,
    IDC_EN_COURS_UNIQUEMENT = 7469,
    IDC_MONTRER_CLAVIER = 7470,
    IDC_CACHER_CLAVIER = 7471,
    IDC_CLAVIER = 7472,
    IDC_DOSSIER_UNIQUEMENT = 7473,
    IDC_FAMILLE = 2555,
    IDC_NOUVEAU_PATIENT = 24055,
};

constexpr UINT kTexteNombreTrouves = 7989;
constexpr UINT kTexteCivilites = 6025;

// Text limits of the search fields.
constexpr int kLongueurNom = 32;
constexpr int kLongueurTelephone = 19;

// The list's default layout: two leading fields, the number of columns, then
// each column's index and right edge in percent.
constexpr char kDispositionParDefaut[] = "0;1;5;0,12;1,42;2,64;3,84;4,100";
// The default layout without column 0: column 1 then runs from the left edge to 42 percent instead
// of from 12 to 42.
constexpr char kDispositionItalienne[] = "0;1;4;1,42;2,64;3,84;4,100";

// The twelve columns of the list: title, the list's alignment and display
// kind, and the field shown (column 8 is the file number, or the orthodontic
// one when the practice keeps those).
struct TColonneRecherche {
    UINT titre;
    int alignement;
    int genre;
    EChampPatient champ;
};
// A row's place here is the column number used by the layouts and by m_Champs. Inserting or moving
// a row would change the meaning of every layout string, the saved ones included, and of
// kColonneDossier.
constexpr std::array<TColonneRecherche, 12> kColonnes{{
    {7461, 2, 7, EChampPatient::Numero},
    {7462, 0, 11, EChampPatient::Nom},
    {7463, 0, 11, EChampPatient::Prenom},
    {7465, 0, 45, EChampPatient::Telephone1Formate},
    {7464, 0, 15, EChampPatient::DateNaissance},
    {7466, 0, 11, EChampPatient::NomJeuneFille},
    {7467, 0, 12, EChampPatient::Praticien},
    {7468, 0, 14, EChampPatient::DateModification},
    {7061, 0, 11, EChampPatient::NumeroFiche},
    {7056, 0, 58, EChampPatient::NumeroSecu},
    {28976, 0, 11, EChampPatient::NomCarte},
    {28977, 0, 11, EChampPatient::PrenomCarte},
}};
constexpr int kColonneDossier = 8;


// A telephone number without its grouping (blanks, dots, dashes).
CString SansMiseEnForme(const CString& telephone)
{
    // "01.23-45 67" becomes "01234567". Other signs, such as a leading "+", stay and take part in
    // the comparison.
    std::string chiffres;
    for (char c : telephone.str()) {
        if (c != ' ' && c != '.' && c != '-')
            chiffres += c;
    }
    return CString(chiffres.c_str());
}

// Whether the text starts with the prefix, which is already in capitals.
bool CommencePar(CString texte, const CString& prefixe)
{
    // The text is a copy, so the caller's stays as typed. A text shorter than the prefix does not
    // match, and an empty prefix matches everything.
    texte.MakeUpper();
    return texte.str().compare(0, prefixe.str().size(), prefixe.str()) == 0;
}

CString TexteSaisi(const CWnd& champ)
{
    CString texte;
    champ.GetWindowText(texte);
    return texte;
}

// These four readers are handed to ParcourirCle as function pointers. Each must read the very
// field its key is sorted on.
CString NomDe(const TPatient& p) { return AfxFieldText(p.Nom); }
CString NomDeJeuneFilleDe(const TPatient& p) { return AfxFieldText(p.NomJeuneFille); }
CString NumeroSecuDe(const TPatient& p) { return AfxFieldText(p.NumeroSecu); }
CString NumeroFicheDe(const TPatient& p) { return AfxFieldText(p.NumeroFiche); }

struct TNomExemple {
    const char* nom;
    const char* prenom;
};

// The sample patient's names in the interface's language.
TNomExemple NomExemple(LANGID langue)
{
    switch (langue) {
    case LANG_GREEK: // code page 1253
        return {"\xD0\xC1\xD0\xC1\xC4\xCF\xD0\xCF\xD5\xCB\xCF\xD3", "\xC3\xE9\xFE\xF1\xE3\xEF\xF2"};
    case LANG_ENGLISH:
        return {"SMITH", "John"};
    case LANG_SPANISH:
        return {"GARCÍA", "José"};
    case LANG_ITALIAN:
        return {"ROSSI", "Mario"};
    case LANG_POLISH:
        return {"KOWALSKI", "Jan"};
    case LANG_PORTUGUESE:
        return {"SILVA", "João"};
    case LANG_RUSSIAN: // code page 1251
        return {"\xC8\xC2\xC0\xCD\xCE\xC2", "\xC8\xE2\xE0\xED"};
    case LANG_SWEDISH:
        return {"ANDERSSON", "Lars"};
    case LANG_GERMAN:
        return {"MÜLLER", "Jean"};
    // Also serves each language without a case above.
    default:
        return {"DUPONT", "Jean"};
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgRecherchePatient, CQLDialogBase)
    ON_LBN_SETFOCUS(IDC_LISTE, &CDlgRecherchePatient::OnSetfocusListe)
    ON_LBN_DBLCLK(IDC_LISTE, &CDlgRecherchePatient::OnDblclkListe)
    ON_BN_CLICKED(IDC_FAMILLE, &CDlgRecherchePatient::OnBoutonFamille)
    ON_BN_CLICKED(IDC_NOUVEAU_PATIENT, &CDlgRecherchePatient::OnBoutonNouveauPatient)
    ON_EN_KILLFOCUS(IDC_PRENOM, &CDlgRecherchePatient::OnKillfocusPrenom)
    ON_EN_KILLFOCUS(IDC_NOM, &CDlgRecherchePatient::OnKillfocusNom)
    ON_EN_KILLFOCUS(IDC_TELEPHONE, &CDlgRecherchePatient::OnKillfocusTelephone)
    ON_EN_CHANGE(IDC_NOM, &CDlgRecherchePatient::OnChangeRecherche)
    ON_EN_CHANGE(IDC_PRENOM, &CDlgRecherchePatient::OnChangeRecherche)
    ON_MESSAGE(WMU_CHAMP_MODIFIE, &CDlgRecherchePatient::OnUSERChampModifie)
    ON_MESSAGE(WMU_CLIC_LISTE, &CDlgRecherchePatient::OnUSERClicListe)
    ON_BN_CLICKED(IDC_MONTRER_CLAVIER, &CDlgRecherchePatient::OnBoutonMontrerClavier)
    ON_BN_CLICKED(IDC_CACHER_CLAVIER, &CDlgRecherchePatient::OnBoutonCacherClavier)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgRecherchePatient::CDlgRecherchePatient(CWnd* pParent) : CQLDialogBase(IDD_RECHERCHE_PATIENT, pParent)
{
    // Rechercher reads the table only while this is 0.
    m_nEtat1 = 0;
    m_nEtat2 = 1;
    m_pPatients = GetBtrieveLesPatients();
    m_nOrthodontie = LireApplicationIni("Propriétés\\Modules\\Fiche d'Actes", "GestionOrthodontie", 0);
    // Comes after m_nOrthodontie is read, since that setting decides which number column 8 shows.
    PreparerColonnes();
    // Kept loaded for the dialog's lifetime, because the keyboard object runs this library's code.
    // If loading fails the handle is null and no keyboard is made.
    m_hClavier.reset(::LoadLibraryA("KeyPad.dll"));
}

CDlgRecherchePatient::~CDlgRecherchePatient()
{
    // The vector is global and would otherwise still name the rows of a list that is gone.
    g_NumerosListes.clear();
}

void CDlgRecherchePatient::OnDestroy()
{
    // The keyboard deletes itself with its window, which would otherwise go
    // with the dialog's children and leave m_pClavier pointing at freed
    // memory. It goes now, while its library is still loaded.
    if (m_pClavier) {
        if (m_pClavier->m_hWnd)
            m_pClavier->DestroyWindow();
        m_pClavier = nullptr;
    }
    CQLDialogBase::OnDestroy();
}

void CDlgRecherchePatient::DoDataExchange(CDataExchange* pDX)
{
    CQLDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NOMBRE_TROUVES, m_NombreTrouves);
    DDX_Control(pDX, IDC_PRENOM, m_EditPrenom);
    DDX_Control(pDX, IDC_NOM, m_EditNom);
    DDX_Control(pDX, IDC_LISTE, m_ListeResultats);
    DDX_Control(pDX, IDC_TELEPHONE, m_EditTelephone);
    // Data exchange can run several times; the test on m_pClavier makes one keyboard. It is made
    // here because its control exists by now.
    if (!m_pClavier && m_hClavier) {
        using CreerClavier = CWnd*(__stdcall*)(BOOL, LANGID);
        if (auto creer = reinterpret_cast<CreerClavier>(
                reinterpret_cast<void*>(::GetProcAddress(m_hClavier.get(), "CreerClavier")))) {
            m_pClavier = creer(LireApplicationIni(kSection, "AvecSon", 1), GetLangID());
            // A keyboard that could not take over its control has no window whose end would delete
            // it, so it is deleted by hand.
            if (m_pClavier && !m_pClavier->SubclassDlgItem(IDC_CLAVIER, this)) {
                delete m_pClavier;
                m_pClavier = nullptr;
            }
        }
    }
}

BOOL CDlgRecherchePatient::OnInitDialog()
{
    // An empty patient table gets a sample patient, which the main window
    // then opens.
    bool tableVide = false;
    if (m_pPatients && m_pPatients->IsOpen()) {
        // End of file is the expected answer of an empty table here, so it is silenced rather than
        // reported.
        CSilenceStatuts silence(m_pPatients, BT_FIN_DE_FICHIER);
        tableVide = m_pPatients->GetFirst() == BT_FIN_DE_FICHIER;
    }
    // Comes before the base class fills the dialog. A stored sample calls EndDialog, which the
    // ContinueModal test below notices; if no number could be given, the dialog opens as usual.
    if (tableVide)
        CreePatientExemple();

    CQLDialogBase::OnInitDialog();
    // The sample patient ends the dialog at once.
    if (!ContinueModal())
        return TRUE;

    // A call mode outside 0 to 30 is treated as 0.
    if (m_nModeAppel < 0 || m_nModeAppel > 30)
        m_nModeAppel = 0;
    // Cleared at the opening, so that a cancelled search leaves number 0 and not the choice of an
    // earlier one.
    std::memset(&g_PatientChoisi, 0, sizeof g_PatientChoisi);

    // The new-patient dialog belongs to the call modes from 10 on.
    if (CWnd* nouveau = GetDlgItem(IDC_NOUVEAU_PATIENT)) {
        nouveau->SetWindowText(QLLoadString(IDC_NOUVEAU_PATIENT));
        if (m_nModeAppel < 10)
            nouveau->ShowWindow(SW_HIDE);
    }
    for (int id : {IDC_LIBELLE_NOM, IDC_LIBELLE_PRENOM, IDC_LIBELLE_TELEPHONE, IDC_EN_COURS_UNIQUEMENT,
                   IDC_DOSSIER_UNIQUEMENT, IDC_CACHER_CLAVIER, IDC_MONTRER_CLAVIER})
        SetDlgItemText(id, QLLoadString(static_cast<UINT>(id)));
    if (CWnd* famille = GetDlgItem(IDC_FAMILLE)) {
        famille->SetWindowText(QLLoadString(IDC_FAMILLE));
        // An owner-drawn family button gets the suite's button face.
        if ((famille->GetStyle() & 0x0B) != 0)
            m_BoutonFamille.SubclassDlgItem(IDC_FAMILLE, this);
        if (m_ToolTip.Create(this))
            m_ToolTip.AddWindowTool(famille, QLLoadString(IDC_FAMILLE));
    }
    SetWindowText(QLLoadString(IDD_RECHERCHE_PATIENT));

    LimiteLesChamps();
    // The full language identifier is compared, not the primary language: 0x410 is Italian of
    // Italy, and another regional variant gets the default layout.
    m_ListeResultats.RestaureLaListe(kSection, GetLangID() == 0x410 ? kDispositionItalienne : kDispositionParDefaut);
    m_ListeResultats.InitTitre(1, 1);
    m_ListeResultats.PositionneLeTitre();
    m_EditTelephone.SetWindowText("");
    m_EditPrenom.SetWindowText("");
    m_EditNom.SetWindowText("");
    // Both boxes are set before any search, because Rechercher writes their state back to the
    // settings and would otherwise store them as unchecked.
    CheckDlgButton(IDC_DOSSIER_UNIQUEMENT, LireApplicationIni(kSection, "DossierUniquement", 0) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_EN_COURS_UNIQUEMENT, LireApplicationIni(kSection, "EnCoursUniquement", 0) ? BST_CHECKED : BST_UNCHECKED);

    // Linking starts from the current patient's surname, which brings up relatives of the same
    // name. The search is called directly, since setting the text from code does not mark the
    // field as modified.
    if (m_nModeAppel == MODE_APPEL_LIEN_1 || m_nModeAppel == MODE_APPEL_LIEN_2) {
        m_EditNom.SetWindowText(AfxFieldText(g_Patient.Nom));
        Rechercher();
    } else if (LireApplicationIni(kSection, "PreRemplir", 0) != 0) {
        Rechercher();
    }
    AfficherClavier(LireApplicationIni(kSection, "ClavierVisible", 1) != 0);
    return TRUE;
}

void CDlgRecherchePatient::LimiteLesChamps()
{
    m_EditTelephone.LimitText(kLongueurTelephone);
    m_EditPrenom.LimitText(kLongueurNom);
    m_EditNom.LimitText(kLongueurNom);
}

void CDlgRecherchePatient::PreparerColonnes()
{
    m_ListeResultats.m_nOption = 1;
    // The field and the column are added under the same index; the rows rely on m_Champs[i] being
    // what column i shows.
    for (std::size_t i = 0; i < kColonnes.size(); ++i) {
        m_Champs[i] = kColonnes[i].champ;
        m_ListeResultats.AjouterColonne(QLLoadString(kColonnes[i].titre), kColonnes[i].alignement, kColonnes[i].genre);
    }
    // Only the field is exchanged; the column keeps its title, alignment and kind.
    if (m_nOrthodontie)
        m_Champs[kColonneDossier] = EChampPatient::NumeroODF;
    // Until a layout is restored the first columns share the width.
    m_ListeResultats.AppliqueDisposition(kDispositionParDefaut);
}

void CDlgRecherchePatient::ViderListe()
{
    // The rows and their numbers go together. A number left behind would make AjouteSiCorrespond
    // take its patient for listed and keep him out of the next results.
    if (m_ListeResultats.m_hWnd)
        m_ListeResultats.ViderLaListe();
    g_NumerosListes.clear();
}

void CDlgRecherchePatient::Rechercher()
{
    // A typed name is tried as a patient number, then against four keys: name, maiden name, social
    // security number and file number. Without a name the table is read in key 0 order. First name
    // and telephone have no lookup of their own; they only narrow what is read.
    const bool dossierUniquement = IsDlgButtonChecked(IDC_DOSSIER_UNIQUEMENT) == BST_CHECKED;
    EcrireApplicationIni(kSection, "DossierUniquement", dossierUniquement ? 1 : 0);
    EcrireApplicationIni(kSection, "EnCoursUniquement", IsDlgButtonChecked(IDC_EN_COURS_UNIQUEMENT) == BST_CHECKED ? 1 : 0);

    ViderListe();
    // Capitals and trimmed ends are what CommencePar expects of its prefix, and the name also
    // serves as the start value of the key reads.
    m_strNom = TexteSaisi(m_EditNom);
    m_strNom.MakeUpper();
    m_strNom.Trim();
    m_strPrenom = TexteSaisi(m_EditPrenom);
    m_strPrenom.MakeUpper();
    m_strPrenom.Trim();
    m_strTelephone = SansMiseEnForme(TexteSaisi(m_EditTelephone));
    m_strTelephone.MakeUpper();

    // The list has been emptied by now and stays so; the displayed count is not refreshed.
    if (m_nEtat1 != 0 || !m_pPatients)
        return;
    // Counts the rows in the list, not the records read; 0 or less means no limit.
    const int limite = LireApplicationIni(kSection, "NbPatientMax", 100);
    // Done before the reading: the walk over key 0 would otherwise meet the record numbered 0 and
    // could list it.
    SupprimeEnregistrementZero();

    {
        // The block ends before FinDeListe, so drawing and status messages are back to normal when
        // that call selects a row or closes the dialog.
        CDessinSuspendu dessin(m_ListeResultats);
        CSilenceStatuts silence(m_pPatients, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
        if (!m_strNom.IsEmpty()) {
            bool termine = false;
            // Only leading digits count: "123" gives 123, while "DUPONT" gives 0 and skips the
            // lookup by number.
            const long numero = std::strtol(m_strNom, nullptr, 10);
            if (numero != 0 && m_pPatients->GetEqual(0, numero) == BT_OK) {
                // A copy, because the next read replaces the table's buffer.
                const TPatient patient = m_pPatients->Patient();
                if (FiltreModeAppel(patient))
                    AjouteSiCorrespond(patient);
                // Only a Shift key held down now counts, not an earlier press.
                ::GetAsyncKeyState(VK_SHIFT);
                // A number that exists can end the search here, even if the filters kept its
                // patient out of the list. Otherwise the keys are searched too, and a patient met
                // again is not listed twice.
                termine = dossierUniquement || (::GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
            }
            if (!termine) {
                // Both surname keys list all their matches. The next two stop at the limit, which
                // counts the rows already there: with a limit of 100 and 100 surnames found, they
                // add nothing.
                ParcourirCle(1, NomDe, sizeof(TPatient::Nom), 0);
                ParcourirCle(7, NomDeJeuneFilleDe, sizeof(TPatient::NomJeuneFille), 0);
                ParcourirCle(8, NumeroSecuDe, sizeof(TPatient::NumeroSecu), limite);
                ParcourirCle(9, NumeroFicheDe, sizeof(TPatient::NumeroFiche), limite);
            }
        } else {
            // Patients refused by the filters do not count towards the limit, so a rare first name
            // alone may read the table to its end.
            for (int st = m_pPatients->GetFirstByKey(0); st == BT_OK; st = m_pPatients->GetNext()) {
                if (limite > 0 && m_ListeResultats.GetCount() >= limite)
                    break;
                const TPatient patient = m_pPatients->Patient();
                if (FiltreModeAppel(patient))
                    AjouteSiCorrespond(patient);
            }
        }
    }
    FinDeListe();
}

void CDlgRecherchePatient::ParcourirCle(int cle, CString (*champ)(const TPatient&), std::size_t largeur, int limite)
{
    // No field of that width holds a longer text, and the engine refuses
    // such a search value.
    if (static_cast<std::size_t>(m_strNom.GetLength()) >= largeur)
        return;
    // Starts at the first key not below the text and stops at the first record that no longer
    // begins with it: "DUP" reads DUPOND and DUPONT and ends at DURAND. This holds only if champ
    // returns the field that cle sorts on.
    for (int st = m_pPatients->GetGreaterOrEqual(cle, m_strNom); st == BT_OK; st = m_pPatients->GetNext()) {
        if (limite > 0 && m_ListeResultats.GetCount() >= limite)
            break;
        const TPatient patient = m_pPatients->Patient();
        // Leaves the loop instead of skipping the record: in key order no later one can match.
        if (!CommencePar(champ(patient), m_strNom))
            break;
        if (FiltreModeAppel(patient))
            AjouteSiCorrespond(patient);
    }
}

void CDlgRecherchePatient::SupprimeEnregistrementZero()
{
    // A record numbered 0 is no patient: it is removed at the next search.
    CSilenceStatuts silence(m_pPatients, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    // Read with a lock, which has to be released by hand when the deletion is refused.
    if (m_pPatients->GetEqual(0, 0L, BT_VERROU_ATTENTE) != BT_OK)
        return;
    try {
        m_pPatients->Delete();
    } catch (const CBtrieveException&) {
        // Housekeeping only: the search goes on and the next one tries again.
        m_pPatients->Unlock();
    }
}

BOOL CDlgRecherchePatient::FiltreModeAppel(const TPatient& patient) const
{
    // For a link, only a patient without a head for that same link can be chosen, and never the
    // current patient himself. In the first link mode NumeroLien1 = 45 is refused, while
    // NumeroLien1 = 0 passes whatever NumeroLien2 holds.
    if (m_nModeAppel == MODE_APPEL_LIEN_1 || m_nModeAppel == MODE_APPEL_LIEN_2) {
        const std::uint32_t lien = m_nModeAppel == MODE_APPEL_LIEN_1 ? patient.NumeroLien1 : patient.NumeroLien2;
        if (lien != 0 || patient.Numero == g_Patient.Numero)
            return FALSE;
    }
    return TRUE;
}

void CDlgRecherchePatient::AjouteSiCorrespond(const TPatient& patient)
{
    // An empty criterion lets every patient through; those filled in must all match, each from the
    // start of its field.
    if (!m_strPrenom.IsEmpty() && !CommencePar(AfxFieldText(patient.Prenom), m_strPrenom))
        return;
    if (!m_strTelephone.IsEmpty()) {
        // One matching number of the six is enough. The width of Telephone1 is used to read each
        // of them, so the six fields must keep the same size.
        const char* const telephones[] = {patient.Telephone1, patient.Telephone2, patient.Telephone3,
                                          patient.Telephone4, patient.Telephone5, patient.Telephone6};
        // The records keep numbers as typed, grouped or not: both sides are
        // compared without their grouping.
        const bool trouve = std::any_of(std::begin(telephones), std::end(telephones), [&](const char* t) {
            return CommencePar(SansMiseEnForme(AfxFieldText(t, sizeof(TPatient::Telephone1))), m_strTelephone);
        });
        if (!trouve)
            return;
    }
    if (IsDlgButtonChecked(IDC_EN_COURS_UNIQUEMENT) == BST_CHECKED && patient.NonEnCours != 0)
        return;
    // The same patient can come up under several keys, for instance by name and by maiden name.
    // With {3, 8} listed, 5 goes in between and 8 is refused; inserting at the place found keeps
    // the order.
    auto place = std::lower_bound(g_NumerosListes.begin(), g_NumerosListes.end(), patient.Numero);
    if (place != g_NumerosListes.end() && *place == patient.Numero)
        return;
    g_NumerosListes.insert(place, patient.Numero);

    m_ListeResultats.AjouteObjet(std::make_unique<CLignePatientLie>(&patient, m_Champs));
}

void CDlgRecherchePatient::FinDeListe()
{
    const int nombre = m_ListeResultats.GetCount();
    CString texte = QLLoadString(kTexteNombreTrouves);
    CString valeur;
    valeur.Format("%d", nombre);
    // The text is the language library's: only its "%d" is replaced.
    if (ReplaceSeparator(texte, "%d", valeur) == 0)
        texte = valeur;
    m_NombreTrouves.SetWindowText(texte);
    // Selecting the first row matters below as well: ChoisirLaSelection takes the selected row.
    if (nombre > 0)
        m_ListeResultats.SetCurSel(0);
    // A single result is taken at once, except when linking, where the user has to confirm it. The
    // dialog's result is then the patient's number, whereas OK and a double click end it with
    // IDOK; g_PatientChoisi is filled in both cases.
    if (nombre == 1 && m_nModeAppel != MODE_APPEL_LIEN_1 && m_nModeAppel != MODE_APPEL_LIEN_2) {
        CopieDeDonneesSurOK();
        if (g_PatientChoisi.Numero != 0)
            EndDialog(g_PatientChoisi.Numero);
    }
}

int CDlgRecherchePatient::LigneSelectionnee() const
{
    // -1 stands for no selection and also for a list without a window.
    return m_ListeResultats.m_hWnd ? m_ListeResultats.GetCurSel() : -1;
}

void CDlgRecherchePatient::CopieDeDonneesSurOK()
{
    CQLDialogBase::CopieDeDonneesSurOK();
    ChoisirLaSelection();
}

void CDlgRecherchePatient::ChoisirLaSelection()
{
    // The row only supplies the number; the patient is read again from the table, so the caller
    // gets the record as stored now and not as it was when listed. Every path that finds no
    // patient clears both the global and the zone.
    auto* zone = reinterpret_cast<TZoneEchange*>(DonneZoneEchange());
    const int ligne = LigneSelectionnee();
    const auto* objet = ligne >= 0 ? dynamic_cast<const CLignePatientLie*>(m_ListeResultats.ObjetLigne(ligne)) : nullptr;
    const std::int32_t numero = objet ? objet->Ligne().m_Patient.Numero : 0;
    if (numero != 0 && numero != -1 && m_pPatients) {
        // The column layout is saved when a patient is chosen, not when the dialog is cancelled.
        m_ListeResultats.SauveLaListe(kSection);
        CSilenceStatuts silence(m_pPatients, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
        if (m_pPatients->GetEqual(0, static_cast<long>(numero)) == BT_OK) {
            m_pPatients->CopyRecord(&g_PatientChoisi, sizeof g_PatientChoisi);
            // The exchange zone is optional; g_PatientChoisi is filled with or without it.
            if (zone)
                std::memcpy(&zone->Patient, &g_PatientChoisi, sizeof(TPatient));
            return;
        }
    }
    // No usable row, or its patient was deleted meanwhile: nothing is chosen,
    // and no other record is handed back in its place.
    std::memset(&g_PatientChoisi, 0, sizeof g_PatientChoisi);
    if (zone)
        std::memset(&zone->Patient, 0, sizeof(TPatient));
}

BOOL CDlgRecherchePatient::AjouteLePatient(long numero, TPatient* lu)
{
    // TRUE means the patient was read and suits the call mode, not that a row was added:
    // AjouteSiCorrespond may still drop him. The caller has to make sure m_pPatients is not null.
    if (numero == 0 || m_pPatients->GetEqual(0, numero) != BT_OK)
        return FALSE;
    const TPatient patient = m_pPatients->Patient();
    // Filled before the filter, so the record is available even when the answer is FALSE for the
    // call mode.
    if (lu)
        *lu = patient;
    if (!FiltreModeAppel(patient))
        return FALSE;
    AjouteSiCorrespond(patient);
    return TRUE;
}

void CDlgRecherchePatient::AjouteLesAttaches(int cle, std::uint32_t TPatient::*lien, std::uint32_t tete)
{
    // The key and the member must describe the same link, as in 2 with NumeroLien1 and 3 with
    // NumeroLien2. Records of one head follow each other in that key, so the first other value
    // ends the walk.
    for (int st = m_pPatients->GetEqual(cle, static_cast<long>(tete)); st == BT_OK && m_pPatients->Patient().*lien == tete;
         st = m_pPatients->GetNext()) {
        const TPatient patient = m_pPatients->Patient();
        if (FiltreModeAppel(patient))
            AjouteSiCorrespond(patient);
    }
}

void CDlgRecherchePatient::OnBoutonFamille()
{
    // The number is taken before ViderListe, which removes the row that objet points to.
    const int ligne = LigneSelectionnee();
    const auto* objet = ligne >= 0 ? dynamic_cast<const CLignePatientLie*>(m_ListeResultats.ObjetLigne(ligne)) : nullptr;
    const std::int32_t numero = objet ? objet->Ligne().m_Patient.Numero : 0;
    ViderListe();
    if (numero == 0 || numero == -1 || !m_pPatients)
        return;
    {
        CDessinSuspendu dessin(m_ListeResultats);
        CSilenceStatuts silence(m_pPatients, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
        TPatient patient{};
        // A patient that can no longer be read has no family to show: his
        // heads would be 0 and list every patient attached to nobody.
        if (AjouteLePatient(numero, &patient)) {
            // A patient without a head is taken as his own. Patient 12 with NumeroLien1 = 5 and
            // NumeroLien2 = 0 has heads 5 and 12: the list gets 12, 5, those attached to 5 by the
            // first link and those attached to 12 by the second. Repeats are dropped, and the
            // first name and telephone of the last search still apply.
            const std::uint32_t tete2 = patient.NumeroLien2 ? patient.NumeroLien2 : static_cast<std::uint32_t>(numero);
            const std::uint32_t tete1 = patient.NumeroLien1 ? patient.NumeroLien1 : static_cast<std::uint32_t>(numero);
            AjouteLePatient(static_cast<long>(tete2));
            AjouteLePatient(static_cast<long>(tete1));
            AjouteLesAttaches(2, &TPatient::NumeroLien1, tete1);
            AjouteLesAttaches(3, &TPatient::NumeroLien2, tete2);
        }
    }
    // A patient with no relatives is a single result, so outside the link modes this chooses him
    // and closes the dialog.
    FinDeListe();
}

void CDlgRecherchePatient::OnBoutonNouveauPatient()
{
    if (!DroitDuModule(29, 1, true))
        return;
    // The new patient is stored by that dialog and left where the callers
    // of the search read a choice; nothing of this list is taken.
    CDialogNouveau nouveau(nullptr);
    // The base class's OnOK is called on purpose: this class's own would run CopieDeDonneesSurOK
    // and overwrite the new patient with the list's selection.
    if (nouveau.DoModal() == IDOK)
        CDialog::OnOK();
}

BOOL CDlgRecherchePatient::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip has to see mouse messages before the dialog handles them; it has no window when
    // there is no family button or its creation failed.
    if (m_ToolTip.m_hWnd)
        m_ToolTip.RelayEvent(pMsg);
    return CQLDialogBase::PreTranslateMessage(pMsg);
}

void CDlgRecherchePatient::OnOK()
{
    // A selected row wins. Typing a name or first name clears the selection, so Enter after typing
    // searches instead of taking a row of the former results.
    CopieDeDonneesSurOK();
    if (g_PatientChoisi.Numero != 0) {
        EndDialog(IDOK);
        return;
    }
    // Enter in a field leaves it, which searches.
    CWnd* focus = GetFocus();
    // With the focus on the OK button there is no field to leave, so it stays there.
    if (!focus || focus->m_hWnd != ::GetDlgItem(m_hWnd, IDOK))
        SendMessage(WM_NEXTDLGCTL, 0, 0);
}

BOOL CDlgRecherchePatient::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* entete = reinterpret_cast<const NMHDR*>(lParam);
    if (entete && (entete->code == NOTIF_RECHERCHE_HAUT || entete->code == NOTIF_RECHERCHE_BAS)) {
        // The arrow key is passed on to the list. Focus comes first, since OnSetfocusListe may
        // fill an empty list, and the key is posted so that it arrives after that.
        m_ListeResultats.SetFocus();
        m_ListeResultats.PostMessage(WM_KEYDOWN, entete->code == NOTIF_RECHERCHE_HAUT ? VK_UP : VK_DOWN, 0);
        if (pResult)
            *pResult = 1;
        return TRUE;
    }
    return CQLDialogBase::OnNotify(wParam, lParam, pResult);
}

void CDlgRecherchePatient::OnSetfocusListe()
{
    if (!ContinueModal())
        return;
    // Reaching an empty list counts as a request to search, even if no field was changed.
    if (m_ListeResultats.GetCount() == 0)
        Rechercher();
    // Asked again because the search may have found a single patient and ended the dialog.
    if (ContinueModal() && LigneSelectionnee() < 0 && m_ListeResultats.GetCount() > 0)
        m_ListeResultats.SetCurSel(0);
}

void CDlgRecherchePatient::OnDblclkListe()
{
    CopieDeDonneesSurOK();
    if (g_PatientChoisi.Numero != 0)
        EndDialog(IDOK);
}

LRESULT CDlgRecherchePatient::OnUSERClicListe(WPARAM wParam, LPARAM)
{
    if (wParam == IDC_LISTE && LireApplicationIni(kSection, "SelParSimpleClic", 0) != 0)
        OnDblclkListe();
    return 1;
}

// A field left after a change searches again. Once the dialog is ending
// (the focus leaves it as it closes) nothing is searched, so that a Cancel
// never chooses a patient.
void CDlgRecherchePatient::OnKillfocusNom()
{
    if (ContinueModal() && m_EditNom.GetModify()) {
        // The flag is cleared before the search: a single result closes the dialog, and the focus
        // change this causes must not start another one.
        m_EditNom.SetModify(FALSE);
        Rechercher();
    }
}

void CDlgRecherchePatient::OnKillfocusPrenom()
{
    if (ContinueModal() && m_EditPrenom.GetModify()) {
        m_EditPrenom.SetModify(FALSE);
        Rechercher();
    }
}

void CDlgRecherchePatient::OnKillfocusTelephone()
{
    // Shares the path of WMU_CHAMP_MODIFIE. Whichever comes first clears the modified flag, so one
    // change causes one search.
    OnUSERChampModifie(IDC_TELEPHONE, 0);
}

LRESULT CDlgRecherchePatient::OnUSERChampModifie(WPARAM wParam, LPARAM)
{
    if (wParam == IDC_TELEPHONE && ContinueModal() && m_EditTelephone.GetModify()) {
        m_EditTelephone.SetModify(FALSE);
        Rechercher();
    }
    return 1;
}

void CDlgRecherchePatient::OnChangeRecherche()
{
    // The selected row belongs to the former criteria; without this, Enter would choose it.
    if (m_ListeResultats.m_hWnd)
        m_ListeResultats.SetCurSel(-1);
}

void CDlgRecherchePatient::OnBoutonMontrerClavier()
{
    AfficherClavier(true);
}

void CDlgRecherchePatient::OnBoutonCacherClavier()
{
    AfficherClavier(false);
}

void CDlgRecherchePatient::AfficherClavier(bool visible)
{
    // Without the keyboard library only the buttons and the list change.
    if (m_pClavier && m_pClavier->m_hWnd)
        m_pClavier->ShowWindow(visible ? SW_SHOW : SW_HIDE);
    CWnd* cacher = GetDlgItem(IDC_CACHER_CLAVIER);
    CWnd* montrer = GetDlgItem(IDC_MONTRER_CLAVIER);
    // Without both buttons there is nothing to measure the list against, and the state is not
    // saved either.
    if (!cacher || !montrer || !m_ListeResultats.m_hWnd)
        return;
    cacher->ShowWindow(visible ? SW_SHOW : SW_HIDE);
    montrer->ShowWindow(visible ? SW_HIDE : SW_SHOW);
    CRect liste = m_ListeResultats.GetWindowRect();
    // GetWindowRect gives screen coordinates, while MoveWindow expects those of the dialog's
    // client area.
    ScreenToClient(&liste);
    CRect bouton = (visible ? cacher : montrer)->GetWindowRect();
    ScreenToClient(&bouton);
    // The list ends 2 pixels above the button now shown: with its top at 60 and the button's at
    // 300 it becomes 238 high. A button above the list gives 0, not a negative height.
    const int hauteur = std::max(0, static_cast<int>(bouton.top - 2 - liste.top));
    m_ListeResultats.MoveWindow(liste.left, liste.top, liste.Width(), hauteur);
    EcrireApplicationIni(kSection, "ClavierVisible", visible ? 1 : 0);
}

void CDlgRecherchePatient::CreePatientExemple()
{
    // Built in a record of its own: the search may run from a record being
    // entered, which must stay as it is.
    TPatient patient{};
    const TNomExemple exemple = NomExemple(GetPrimaryLangID());
    AfxCopyField(patient.Nom, exemple.nom);
    AfxCopyField(patient.Prenom, exemple.prenom);
    patient.DateNaissance = TDateNaissance{19, 8, 1972};
    // A DATE counts days, with the time as its fraction; the conversion drops it, so 45000.75 is
    // stored as 45000.
    const auto aujourdhui = static_cast<std::uint32_t>(static_cast<DATE>(COleDateTime::GetCurrentTime()));
    patient.DateCreation = aujourdhui;
    patient.DateModification = aujourdhui;
    patient.Compteur1 = 1;
    patient.Compteur2 = 1;
    patient.NumeroLien1 = 0;
    patient.NumeroLien2 = 0;
    // Without a main window the practitioner's number stays 0, as the record was cleared at its
    // creation.
    CWnd* principale = AfxGetMainWnd();
    if (principale && principale->m_hWnd)
        patient.NumeroPraticien = static_cast<std::int32_t>(principale->SendMessage(WMU_INDEX_PRATICIEN_COURANT, 0, 0));
    AfxCopyField(patient.Civilite, SousChaine(QLLoadString(kTexteCivilites), 1, '\t').Left(4));

    const long numero = DonneNumeroSuivant(m_pPatients);
    if (numero == 0)
        return; // no number to give: the dialog opens on the empty table
    patient.Numero = static_cast<std::int32_t>(numero);
    m_pPatients->Insert(patient);
    EndDialog(patient.Numero);
    // Posted and not sent, so the main window opens the patient after this dialog's initialisation
    // has returned, not in the middle of it.
    if (principale && principale->m_hWnd)
        principale->PostMessage(WMU_OUVRIR_PATIENT, static_cast<WPARAM>(numero), 1);
}
