/*
 * Drives the fake imaging program from the test side and reads back what it left. PairsDeTest puts
 * settings in QX_PAIR_ environment variables, which a program takes over only when it starts, so
 * they must be set before the launch. The records, lines of key=value in the temporary folder, are
 * then parsed into ReleveDePair, whose getters decode a value on demand. Terminer finds the
 * processes it has to end through the same records.
 */
#include "releve_pair.h"

#include <cstdlib>
#include <vector>

namespace qxtest {

namespace {

// A variable set under a name outside this list is left to its setter: the Digora tests clear
// PRESSE_PAPIERS and REPONSE themselves.
constexpr const char* kVariables[] = {"DOSSIER", "REGARDER", "ECRIRE", "WININI", "DESTINATAIRE", "ENVOIS",
                                      "DELAI",   "CODE",     "CLASSE", "TITRE",  "DUREE",  "EXISTE", "DDE",  "DDE_ATTENTE"};

std::vector<std::string> FichiersReleves(const std::string& dossier)
{
    std::vector<std::string> noms;
    WIN32_FIND_DATAA trouve{};
    // The pattern is appended directly, so the folder must end with a separator.
    HANDLE recherche = ::FindFirstFileA((dossier + "*.rec").c_str(), &trouve);
    if (recherche == INVALID_HANDLE_VALUE)
        return noms;
    do
        noms.push_back(trouve.cFileName);
    while (::FindNextFileA(recherche, &trouve));
    ::FindClose(recherche);
    return noms;
}

std::optional<ReleveDePair> LireReleve(const std::string& chemin)
{
    // Sharing write and delete lets the read succeed while the program still has its record open.
    HANDLE f = ::CreateFileA(chemin.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string texte;
    char bloc[4096];
    DWORD lus = 0;
    while (::ReadFile(f, bloc, sizeof bloc, &lus, nullptr) && lus > 0)
        texte.append(bloc, lus);
    ::CloseHandle(f);
    std::map<std::string, std::string> valeurs;
    size_t debut = 0;
    // Text after the last CR LF is ignored, so a half-written line is not taken: "pid=12", CR LF,
    // "cla" yields pid alone.
    for (size_t fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2) {
        const std::string ligne = texte.substr(debut, fin - debut);
        // Split at the first '=', so a value may itself contain the sign.
        const size_t egal = ligne.find('=');
        if (egal != std::string::npos)
            valeurs[ligne.substr(0, egal)] = ligne.substr(egal + 1);
    }
    return ReleveDePair(std::move(valeurs));
}

struct TRecherchePair {
    DWORD processus;
    std::string classe;
    bool trouvee;
};

BOOL CALLBACK ComparerFenetre(HWND fenetre, LPARAM donnees)
{
    auto* recherche = reinterpret_cast<TRecherchePair*>(donnees);
    DWORD processus = 0;
    ::GetWindowThreadProcessId(fenetre, &processus);
    char classe[256] = "";
    ::GetClassNameA(fenetre, classe, sizeof classe);
    if (processus == recherche->processus && recherche->classe == classe)
        recherche->trouvee = true;
    return !recherche->trouvee;
}

bool FenetreDuPair(const ReleveDePair& releve)
{
    TRecherchePair recherche{static_cast<DWORD>(releve.Nombre("pid")), releve.Octets("classe"), false};
    ::EnumWindows(ComparerFenetre, reinterpret_cast<LPARAM>(&recherche));
    return recherche.trouvee;
}

} // namespace

std::string EnHex(const std::string& octets)
{
    static const char chiffres[] = "0123456789ABCDEF";
    std::string hex;
    // Unsigned, or a byte such as 0xC9 would give a negative index; here it gives 12 and 9, hence
    // "C9".
    for (unsigned char c : octets) {
        hex += chiffres[c >> 4];
        hex += chiffres[c & 15];
    }
    return hex;
}

std::string ReleveDePair::Texte(const std::string& cle) const
{
    const auto it = m_valeurs.find(cle);
    return it == m_valeurs.end() ? std::string() : it->second;
}

// A missing key reads as 0, like a recorded 0; Contient tells them apart.
long ReleveDePair::Nombre(const std::string& cle) const
{
    return std::strtol(Texte(cle).c_str(), nullptr, 10);
}

// "4D41" gives "MA"; an odd last digit is dropped.
std::string ReleveDePair::Octets(const std::string& cle) const
{
    const std::string hex = Texte(cle);
    std::string octets;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        octets += static_cast<char>(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16));
    return octets;
}

PairsDeTest::PairsDeTest()
{
    for (const char* nom : kVariables)
        Effacer(nom);
    Fixer("DOSSIER", m_dossier.Path());
}

PairsDeTest::~PairsDeTest()
{
    // Needs the records, so it runs here: m_dossier is destroyed only after this body.
    Terminer();
    for (const char* nom : kVariables)
        Effacer(nom);
}

void PairsDeTest::Fixer(const std::string& nom, const std::string& valeur)
{
    ::SetEnvironmentVariableA(("QX_PAIR_" + nom).c_str(), valeur.c_str());
}

void PairsDeTest::Effacer(const std::string& nom)
{
    ::SetEnvironmentVariableA(("QX_PAIR_" + nom).c_str(), nullptr);
}

std::optional<ReleveDePair> PairsDeTest::Releve(const std::string& programme) const
{
    return LireReleve(m_dossier.File(programme + ".rec"));
}

std::optional<ReleveDePair> PairsDeTest::AttendreReleve(const std::string& programme, DWORD delaiMs) const
{
    const DWORD debut = ::GetTickCount();
    for (;;) {
        if (auto releve = Releve(programme))
            return releve;
        // Unsigned subtraction stays right when the tick count wraps round to 0. The record is
        // tried before the clock, so even a delay of 0 reads once.
        if (::GetTickCount() - debut > delaiMs)
            return std::nullopt;
        ::Sleep(20);
    }
}

void PairsDeTest::Terminer()
{
    for (const std::string& nom : FichiersReleves(m_dossier.Path())) {
        const std::string chemin = m_dossier.File(nom);
        // Only a process that still shows the fake program's window: the
        // number of one that has ended may already be another's.
        if (auto releve = LireReleve(chemin); releve && FenetreDuPair(*releve)) {
            // TerminateProcess can return before the process is gone, hence SYNCHRONIZE and the
            // wait of up to 5 s before the record is deleted.
            if (HANDLE p = ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, static_cast<DWORD>(releve->Nombre("pid")))) {
                ::TerminateProcess(p, 0);
                ::WaitForSingleObject(p, 5000);
                ::CloseHandle(p);
            }
        }
        ::DeleteFileA(chemin.c_str());
    }
}

std::vector<std::string> PairsDeTest::Programmes() const
{
    std::vector<std::string> programmes;
    // Drops ".rec": "SIDEXIS.EXE.rec" gives "SIDEXIS.EXE".
    for (const std::string& nom : FichiersReleves(m_dossier.Path()))
        programmes.push_back(nom.substr(0, nom.size() - 4));
    return programmes;
}

size_t PairsDeTest::NombreDeReleves() const
{
    return FichiersReleves(m_dossier.Path()).size();
}

} // namespace qxtest
