// The external-patient link: another management program hands its current
// patient over, on the command line or through its own window's fields; the
// patient is opened, and created first when this program does not know it.
// The link keeps no state: every call reads the settings again.
#include "MainFrm.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "wmu_messages.h"

namespace {

constexpr char kSection[] = "LiaisonExterne";
constexpr char kSectionM2[] = "LiaisonExterne\\M2";
constexpr UINT kIconeLiaison = 30216;
constexpr char kModaliteIncorrecte[] = "Modalité de création du patient incorrecte";
// The other program may hang: its field is not worth freezing this one.
constexpr UINT kDelaiLectureMs = 2000;

// Every field, empty ones included, of a text cut at each separator.
std::vector<std::string> Decouper(const std::string& texte, char separateur)
{
    std::vector<std::string> champs;
    size_t debut = 0;
    for (;;) {
        const size_t fin = texte.find(separateur, debut);
        champs.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
        if (fin == std::string::npos)
            return champs;
        debut = fin + 1;
    }
}

std::string Champ(const std::vector<std::string>& champs, size_t i) { return i < champs.size() ? champs[i] : std::string(); }

bool EstNombre(const std::string& texte)
{
    if (texte.empty())
        return false;
    for (char c : texte)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// "left-top-right-bottom": exactly three '-' between four decimal numbers.
bool LireRectangle(const std::string& texte, RECT& rect)
{
    const std::vector<std::string> nombres = Decouper(texte, '-');
    if (nombres.size() != 4)
        return false;
    for (const std::string& n : nombres)
        if (!EstNombre(n))
            return false;
    rect = {atoi(nombres[0].c_str()), atoi(nombres[1].c_str()), atoi(nombres[2].c_str()), atoi(nombres[3].c_str())};
    return true;
}

// The child of parent that one segment of a window path names, or nullptr.
HWND ChoisirEnfant(HWND parent, const std::vector<std::string>& champs)
{
    const std::string classe = Champ(champs, 0);
    const int id = atoi(Champ(champs, 2).c_str());
    const std::string position = Champ(champs, 3);
    RECT voulu{};
    if (LireRectangle(position, voulu) && !::IsRectEmpty(&voulu)) {
        for (HWND enfant = ::GetWindow(parent, GW_CHILD); enfant; enfant = ::GetWindow(enfant, GW_HWNDNEXT)) {
            RECT rect{};
            if (::GetWindowRect(enfant, &rect) && ::EqualRect(&rect, &voulu))
                return enfant;
        }
        return nullptr;
    }
    if (const int rang = atoi(position.c_str()); rang != 0) {
        int i = 1;
        for (HWND enfant = ::GetWindow(parent, GW_CHILD); enfant; enfant = ::GetWindow(enfant, GW_HWNDNEXT), ++i)
            if (i == rang)
                return enfant;
        return nullptr;
    }
    if (id != 0)
        return ::GetDlgItem(parent, id);
    if (classe.empty())
        return nullptr;
    for (HWND enfant = ::GetWindow(parent, GW_CHILD); enfant; enfant = ::GetWindow(enfant, GW_HWNDNEXT)) {
        char nom[50] = {};
        ::GetClassNameA(enfant, nom, sizeof(nom));
        if (_stricmp(nom, classe.c_str()) == 0)
            return enfant;
    }
    return nullptr;
}

} // namespace

BOOL CMainFrame::LireChampFenetreExterne(const char* pszChemin, CString& strTexte)
{
    auto echec = [] {
        ::MessageBeep(MB_ICONHAND);
        return FALSE;
    };
    if (!pszChemin || !*pszChemin)
        return echec();
    const std::vector<std::string> segments = Decouper(pszChemin, ';');
    const std::string classe = Champ(Decouper(segments[0], ','), 0);
    if (classe.empty())
        return echec();
    HWND fenetre = ::FindWindowA(classe.c_str(), nullptr);
    if (!fenetre)
        return echec();
    for (size_t i = 1; i < segments.size(); ++i) {
        fenetre = ChoisirEnfant(fenetre, Decouper(segments[i], ','));
        if (!fenetre)
            return echec();
    }
    // WM_GETTEXT reaches the field's text in the other process too, where
    // GetWindowText would only see a caption.
    char texte[250] = {};
    DWORD_PTR lus = 0;
    if (!::SendMessageTimeoutA(fenetre, WM_GETTEXT, sizeof(texte), reinterpret_cast<LPARAM>(texte),
                               SMTO_ABORTIFHUNG | SMTO_BLOCK, kDelaiLectureMs, &lus))
        return echec();
    texte[sizeof(texte) - 1] = '\0';
    strTexte = texte;
    strTexte.Trim();
    return TRUE;
}

BOOL CMainFrame::InsererPatientLiaisonExterne(int nNumero, const char* pszCivilite, const char* pszNom,
                                              const char* pszPrenom, const char* pszDateNaissance)
{
    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    if (!patients)
        return FALSE;
    TPatient& patient = patients->Patient();
    patient = TPatient{};
    patient.Numero = nNumero;
    AfxCopyField(patient.Civilite, pszCivilite);
    AfxCopyField(patient.Nom, pszNom);
    AfxCopyField(patient.Prenom, pszPrenom);
    if (pszDateNaissance) {
        const UINT32 date = DeformateDateNaissanceStr(pszDateNaissance);
        static_assert(sizeof(date) == sizeof(patient.DateNaissance));
        std::memcpy(&patient.DateNaissance, &date, sizeof(date));
    }
    // A number the table already holds is the expected refusal; any other
    // has been shown by the data library.
    patients->NePasAfficher(BT_CLE_EN_DOUBLE, 0);
    int statut = BT_OK;
    try {
        statut = patients->Insert();
    } catch (const CBtrieveException&) {
        statut = -1;
    }
    patients->NePasAfficher(0);
    return statut == BT_OK;
}

void CMainFrame::CreerPatientLiaisonExterne(const char* pszTexte)
{
    if (LireApplicationIni(kSection, "Active", 0) == 0)
        return;
    const std::string texte = pszTexte ? pszTexte : "";
    int numero = atoi(texte.c_str());
    CString civilite, nom, prenom, naissance;
    bool avecNaissance = false;
    switch (LireApplicationIni(kSection, "Modalite", 0)) {
    case 0: {
        const std::vector<std::string> champs = Decouper(texte, ' ');
        nom = Champ(champs, 1).c_str();
        prenom = Champ(champs, 2).c_str();
        break;
    }
    case 1: {
        const std::vector<std::string> champs = Decouper(" " + texte, '"');
        if (champs.size() != 7)
            return;
        nom = champs[1].c_str();
        prenom = champs[3].c_str();
        naissance = champs[5].c_str();
        avecNaissance = true;
        break;
    }
    case 2: {
        CString dossier;
        if (!LireChampFenetreExterne(LireApplicationIni(kSectionM2, "CmdDossier", ""), dossier))
            return;
        numero = atoi(dossier);
        // 0 is "no patient" and -1 a record not yet numbered: never a
        // number to open or to create.
        if (numero <= 0) {
            ::MessageBeep(MB_ICONHAND);
            return;
        }
        m_BarreDeTitre.m_nIdIcone = kIconeLiaison;
        OnOuvrirPatient(static_cast<WPARAM>(numero), 0);
        m_nRendezVousCourant = 0;
        if (CQUARTELIS32Doc* document = Document(); document && document->Patient().Numero == numero)
            return;
        if (!LireChampFenetreExterne(LireApplicationIni(kSectionM2, "CmdCivilite", ""), civilite) ||
            !LireChampFenetreExterne(LireApplicationIni(kSectionM2, "CmdNom", ""), nom) ||
            !LireChampFenetreExterne(LireApplicationIni(kSectionM2, "CmdPrenom", ""), prenom) ||
            !LireChampFenetreExterne(LireApplicationIni(kSectionM2, "CmdBirthDate", ""), naissance))
            return;
        avecNaissance = true;
        break;
    }
    default:
        AfxMessageBox(kModaliteIncorrecte);
        return;
    }
    if (numero <= 0)
        return;
    if (!InsererPatientLiaisonExterne(numero, civilite, nom, prenom, avecNaissance ? static_cast<const char*>(naissance) : nullptr))
        return;
    m_BarreDeTitre.m_nIdIcone = kIconeLiaison;
    m_nRendezVousCourant = 0;
    OnOuvrirPatient(static_cast<WPARAM>(numero), 0);
}
