/*
 * Moves the general options between their stores and the controls: ini sections for most values,
 * two texts under the edition's registry root for the others. On opening, Lire fills the members,
 * the base class's OnInitDialog shows them through DoDataExchange, and the module list is filled
 * last. OnOk takes the fields back and stores everything, while OnModification stores a change of
 * the telephone prefix at once. Both go through Enregistrer, which leaves the default module to
 * OnOk because that choice has no member value of its own.
 */
#include "DlgParamApplicationPage7.h"

#include <cstring>

#include "common32.h"
#include "droit_parametres.h"

namespace {

constexpr UINT IDD_PAGE_OPTIONS = 32596;
constexpr UINT IDC_MODULE_PAR_DEFAUT = 30405;
constexpr UINT IDC_NB_PATIENT_MAX = 30404;
constexpr UINT IDC_NOMBRE_MAXIMUM = 30395;
constexpr UINT IDC_SOLDE_CABINET = 30263;
constexpr UINT IDC_PRE_REMPLIR = 30264;
constexpr UINT IDC_SEL_SIMPLE_CLIC = 30265;
constexpr UINT IDC_SAUVEGARDE_DIFFERENTIELLE = 30266;
constexpr UINT IDC_DEMO = 30261;
constexpr UINT IDC_AFFICHER_RDV = 30267;
// The message map repeats this number and the next one as literals, so they have to change
// together.
constexpr UINT IDC_UTILISE_PREFIX = 32643;
constexpr UINT IDC_PREFIX = 30407;
constexpr UINT kTexteAfficherRdv = 4;

constexpr LANGID kFrancais = 0x040C;
constexpr LANGID kItalien = 0x0410;
constexpr UINT kModuleParDefaut = 30036;
constexpr UINT kModuleEntentePrealable = 30041;
constexpr UINT kModules[] = {30036, 30037, 30038, 30039, 30040, 30041, 30042,
                             30043, 30053, 30050, 30057, 30056, 30101};
constexpr int kNombreMaximumPlafond = 25;
// The registry texts are read into buffers of this size; a longer value
// matches nothing.
constexpr DWORD kTailleValeurRegistre = 50;

constexpr char kSectionBarre[] = "Propriétés\\BarreDeBoutonDeModule";
constexpr char kSectionMru[] = "Propriétés\\MRU";
constexpr char kSectionInterface[] = "Propriétés\\Interface";
constexpr char kSectionRecherche[] = "Propriétés\\Dialogues\\DlgRecherchePatient";

// The edition's per-user root, created when missing; nullptr when it cannot
// be opened.
class CCleRacine {
public:
    CCleRacine()
    {
        char classe[] = "String";
        if (::RegCreateKeyExA(HKEY_CURRENT_USER, DonneRacineRegistreEdition(), 0, classe, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &m_cle, nullptr) != ERROR_SUCCESS)
            m_cle = nullptr;
    }
    ~CCleRacine()
    {
        if (m_cle)
            ::RegCloseKey(m_cle);
    }
    // A copy would close the same key a second time in its destructor.
    CCleRacine(const CCleRacine&) = delete;
    CCleRacine& operator=(const CCleRacine&) = delete;

    HKEY Cle() const { return m_cle; }

    // Whether the text value (nullptr: the default value) equals attendu,
    // case ignored. A missing value, one of another type or one longer than
    // the buffer matches nothing.
    bool Vaut(const char* nom, const char* attendu) const
    {
        char texte[kTailleValeurRegistre] = {};
        DWORD taille = sizeof texte;
        DWORD type = 0;
        if (::RegQueryValueExA(m_cle, nom, nullptr, &type, reinterpret_cast<BYTE*>(texte), &taille) != ERROR_SUCCESS)
            return false;
        // The size returned counts the terminator: DEMO comes back as 5 bytes with the zero at
        // index 4. A text stored without its terminator is refused, so the comparison stays inside
        // the buffer.
        if (type != REG_SZ || taille == 0 || texte[taille - 1] != '\0')
            return false;
        return _stricmp(texte, attendu) == 0;
    }

    void Ecrire(const char* nom, const char* texte) const
    {
        ::RegSetValueExA(m_cle, nom, 0, REG_SZ, reinterpret_cast<const BYTE*>(texte),
                         static_cast<DWORD>(std::strlen(texte) + 1));
    }

private:
    HKEY m_cle = nullptr;
};

} // namespace

// The suite\'s page base has no run-time class record of its own.
IMPLEMENT_DYNCREATE(CDlgParamApplicationPage7, CPropertyPage)

BEGIN_MESSAGE_MAP(CDlgParamApplicationPage7, CQLPropertyPage)
    ON_BN_CLICKED(32643, &CDlgParamApplicationPage7::OnModification)
    ON_EN_CHANGE(30407, &CDlgParamApplicationPage7::OnModification)
END_MESSAGE_MAP()

CDlgParamApplicationPage7::CDlgParamApplicationPage7() : CQLPropertyPage(IDD_PAGE_OPTIONS) {}

void CDlgParamApplicationPage7::Lire()
{
    m_nNombreMaximum = LireApplicationIni(kSectionMru, "NombreMaximum", 10);
    // A stored 40 becomes 25 here; DoDataExchange applies the same ceiling to a typed number.
    if (m_nNombreMaximum > kNombreMaximumPlafond)
        m_nNombreMaximum = kNombreMaximumPlafond;
    {
        CCleRacine racine;
        m_bDemo = racine.Cle() && racine.Vaut(nullptr, "DEMO");
        m_bAfficherRdv = racine.Cle() && racine.Vaut("Afficher_RDV", "Yes");
    }
    m_bSoldeCabinet = LireApplicationIni(kSectionInterface, "SDCabinet", 0);
    m_bPreRemplir = LireApplicationIni(kSectionRecherche, "PreRemplir", 0);
    m_bSelParSimpleClic = LireApplicationIni(kSectionRecherche, "SelParSimpleClic", 0);
    m_nNbPatientMax = LireApplicationIni(kSectionRecherche, "NbPatientMax", 100);
    m_bSauvegardeDifferentielle = LireApplicationIni(kSectionInterface, "SauvegardeDifferentielle", 1);
    m_bUtilisePrefixTel = LireApplicationIni(kSectionInterface, "UtilisePrefixTel", 0);
    m_strPrefixTel = LireApplicationIni(kSectionInterface, "PrefixTel", "");
}

void CDlgParamApplicationPage7::Enregistrer()
{
    EcrireApplicationIni(kSectionMru, "NombreMaximum", m_nNombreMaximum);
    {
        CCleRacine racine;
        if (racine.Cle()) {
            racine.Ecrire(nullptr, m_bDemo ? "DEMO" : "NODEMO");
            racine.Ecrire("Afficher_RDV", m_bAfficherRdv ? "Yes" : "No");
            ::RegFlushKey(racine.Cle());
        }
    }
    EcrireApplicationIni(kSectionInterface, "SDCabinet", m_bSoldeCabinet);
    EcrireApplicationIni(kSectionRecherche, "PreRemplir", m_bPreRemplir);
    EcrireApplicationIni(kSectionRecherche, "SelParSimpleClic", m_bSelParSimpleClic);
    EcrireApplicationIni(kSectionRecherche, "NbPatientMax", m_nNbPatientMax);
    EcrireApplicationIni(kSectionInterface, "SauvegardeDifferentielle", m_bSauvegardeDifferentielle);
    EcrireApplicationIni(kSectionInterface, "UtilisePrefixTel", m_bUtilisePrefixTel);
    // With the box clear, the stored prefix is left as it was: if 9 is stored, UtilisePrefixTel
    // becomes 0 and PrefixTel still holds 9 for the next opening.
    if (m_bUtilisePrefixTel)
        EcrireApplicationIni(kSectionInterface, "PrefixTel", m_strPrefixTel);
}

void CDlgParamApplicationPage7::DoDataExchange(CDataExchange* pDX)
{
    CQLPropertyPage::DoDataExchange(pDX);
    // The previous state is put back on both ways out, so an exchange run inside another does not
    // end the outer one's filling early. While the flag is set, OnModification ignores the change
    // notices.
    const bool remplissage = m_bRemplissage;
    m_bRemplissage = !pDX->m_bSaveAndValidate;
    DDX_Control(pDX, IDC_MODULE_PAR_DEFAUT, m_ModuleParDefaut);
    DDX_Control(pDX, IDC_DEMO, m_Demo);
    DDX_Control(pDX, IDC_AFFICHER_RDV, m_AfficherRdv);
    try {
        DDX_Text(pDX, IDC_NOMBRE_MAXIMUM, m_nNombreMaximum);
        if (m_nNombreMaximum > kNombreMaximumPlafond)
            m_nNombreMaximum = kNombreMaximumPlafond;
        DDX_Check(pDX, IDC_DEMO, m_bDemo);
        DDX_Check(pDX, IDC_AFFICHER_RDV, m_bAfficherRdv);
        DDX_Check(pDX, IDC_SOLDE_CABINET, m_bSoldeCabinet);
        DDX_Check(pDX, IDC_PRE_REMPLIR, m_bPreRemplir);
        DDX_Check(pDX, IDC_SEL_SIMPLE_CLIC, m_bSelParSimpleClic);
        DDX_Text(pDX, IDC_NB_PATIENT_MAX, m_nNbPatientMax);
        DDX_Check(pDX, IDC_SAUVEGARDE_DIFFERENTIELLE, m_bSauvegardeDifferentielle);
        DDX_Check(pDX, IDC_UTILISE_PREFIX, m_bUtilisePrefixTel);
        DDX_Text(pDX, IDC_PREFIX, m_strPrefixTel);
    } catch (...) {
        // A field that does not hold leaves by exception, and the rethrow lets UpdateData see it
        // and answer FALSE.
        m_bRemplissage = remplissage;
        throw;
    }
    m_bRemplissage = remplissage;
    // Done in both directions, so ticking the box, which reaches this point through
    // OnModification, frees the prefix field at once.
    if (CWnd* prefixe = GetDlgItem(static_cast<int>(IDC_PREFIX)))
        prefixe->EnableWindow(m_bUtilisePrefixTel != 0);
}

BOOL CDlgParamApplicationPage7::OnInitDialog()
{
    // Reading comes before the base call, which copies the members to the controls; the other way
    // round, the page would show the initial zeros.
    Lire();
    CQLPropertyPage::OnInitDialog();

    const LANGID langue = GetLangID();
    if (langue == kItalien)
        if (CWnd* solde = GetDlgItem(static_cast<int>(IDC_SOLDE_CABINET)))
            solde->ShowWindow(SW_HIDE);
    for (UINT id : {30406u, 32597u, 30396u, 30263u, 30264u, 30265u, 30266u, 32643u, 32644u, 30261u})
        SetDlgItemText(static_cast<int>(id), QLLoadString(id));
    SetDlgItemText(static_cast<int>(IDC_AFFICHER_RDV), QLLoadString(kTexteAfficherRdv));

    for (UINT id : kModules) {
        // The test is on the full language identifier: 0x040C passes, while another French such as
        // 0x080C leaves module 30041 out.
        if (id == kModuleEntentePrealable && langue != kFrancais)
            continue;
        // The module number is kept as item data, so saving does not depend on the list position,
        // which shifts by one after a skipped entry.
        m_ModuleParDefaut.AddString(SousChaine(QLLoadString(id), 0, '\n'), id);
    }
    m_ModuleParDefaut.SelItemData(
        static_cast<DWORD_PTR>(LireApplicationIni(kSectionBarre, "ModuleOuvertParDéfaut", kModuleParDefaut)));

    // Without level 2 the list and these boxes are disabled and the two number fields turn
    // read-only; the appointment box and the telephone prefix stay editable.
    if (!DroitParametresApplication(2)) {
        for (UINT id : {IDC_MODULE_PAR_DEFAUT, IDC_DEMO, IDC_SOLDE_CABINET, IDC_PRE_REMPLIR, IDC_SEL_SIMPLE_CLIC,
                        IDC_SAUVEGARDE_DIFFERENTIELLE})
            if (CWnd* controle = GetDlgItem(static_cast<int>(id)))
                controle->EnableWindow(FALSE);
        for (UINT id : {IDC_NB_PATIENT_MAX, IDC_NOMBRE_MAXIMUM})
            if (CWnd* champ = GetDlgItem(static_cast<int>(id)))
                champ->SendMessage(EM_SETREADONLY, TRUE, 0);
    }
    return TRUE;
}

void CDlgParamApplicationPage7::OnOk()
{
    // A page never opened has no window and its members still hold their initial zeros, so storing
    // them would overwrite the real settings. A field that does not hold also stops everything,
    // the default module included.
    if (!m_hWnd || !UpdateData(TRUE))
        return;
    EcrireApplicationIni(kSectionBarre, "ModuleOuvertParDéfaut", static_cast<int>(m_ModuleParDefaut.GetSelItemData()));
    Enregistrer();
}

// Stores all the values Enregistrer handles, not the prefix alone, and does so without waiting for
// OK.
void CDlgParamApplicationPage7::OnModification()
{
    if (m_bRemplissage || !m_hWnd)
        return;
    if (UpdateData(TRUE))
        Enregistrer();
}
