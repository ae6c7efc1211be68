// The fake imaging program: one program, copied under the file name of every
// imaging program the links start. It records what it received, so that the
// tests compare bytes: its command line and each argument, its file and its
// current folder, its start-up flags and show state, and a copy of the files
// it was told to look at. Its environment tells it what else to do:
//   QX_PAIR_DOSSIER       folder of the record "<program file name>.rec"
//   QX_PAIR_REGARDER      files to copy into the record on start, ';'-separated
//   QX_PAIR_ECRIRE        files to write on start: "path|hex bytes", ';'-separated
//   QX_PAIR_WININI        "section|key|value" written to WIN.INI before the sends
//   QX_PAIR_DESTINATAIRE  a window (decimal handle) that the sends go to
//   QX_PAIR_ENVOIS        messages sent there on start: "message,wParam,lParam", ';'-separated
//   QX_PAIR_DELAI         milliseconds before its message loop starts
//   QX_PAIR_CODE          ends with this exit code instead of running its loop
//   QX_PAIR_CLASSE        class of the window it shows (default "QXPairImagerie")
//   QX_PAIR_TITRE         title of that window (default its file name)
//   QX_PAIR_DUREE         milliseconds it stays up once idle (default 60000)
// Once its loop is about to wait for input, the record gets "inactif=1".
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

extern int __argc;
extern char** __argv;

namespace {

std::string Environnement(const char* nom)
{
    char valeur[32768];
    const DWORD n = GetEnvironmentVariableA(nom, valeur, sizeof valeur);
    return n > 0 && n < sizeof valeur ? std::string(valeur, n) : std::string();
}

std::vector<std::string> Decouper(const std::string& texte, char separateur)
{
    std::vector<std::string> parties;
    if (texte.empty())
        return parties;
    size_t debut = 0;
    for (;;) {
        const size_t fin = texte.find(separateur, debut);
        parties.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
        if (fin == std::string::npos)
            return parties;
        debut = fin + 1;
    }
}

std::string Hex(const std::string& octets)
{
    static const char chiffres[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : octets) {
        hex += chiffres[c >> 4];
        hex += chiffres[c & 15];
    }
    return hex;
}

std::string DepuisHex(const std::string& hex)
{
    std::string octets;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        octets += static_cast<char>(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16));
    return octets;
}

bool Lire(const std::string& chemin, std::string& contenu)
{
    HANDLE f = CreateFileA(chemin.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return false;
    contenu.clear();
    char bloc[4096];
    DWORD lus = 0;
    while (ReadFile(f, bloc, sizeof bloc, &lus, nullptr) && lus > 0)
        contenu.append(bloc, lus);
    CloseHandle(f);
    return true;
}

bool Ecrire(const std::string& chemin, const std::string& contenu)
{
    HANDLE f = CreateFileA(chemin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return false;
    DWORD ecrits = 0;
    const BOOL ok = WriteFile(f, contenu.data(), static_cast<DWORD>(contenu.size()), &ecrits, nullptr);
    CloseHandle(f);
    return ok && ecrits == contenu.size();
}

// The record appears whole: written beside it, then moved over it.
class Releve {
public:
    explicit Releve(std::string chemin) : m_chemin(std::move(chemin)) {}
    void Ajouter(const std::string& cle, const std::string& valeur) { m_texte += cle + "=" + valeur + "\r\n"; }
    void Publier() const
    {
        if (m_chemin.empty())
            return;
        const std::string provisoire = m_chemin + ".tmp";
        if (Ecrire(provisoire, m_texte))
            MoveFileExA(provisoire.c_str(), m_chemin.c_str(), MOVEFILE_REPLACE_EXISTING);
    }

private:
    std::string m_chemin;
    std::string m_texte;
};

std::string NomDuFichier(const std::string& chemin)
{
    const size_t separateur = chemin.find_last_of("\\/");
    return separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
}

LRESULT CALLBACK Procedure(HWND fenetre, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    if (message == WM_TIMER) {
        DestroyWindow(fenetre);
        return 0;
    }
    return DefWindowProcA(fenetre, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int affichage)
{
    char module[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    const std::string programme = module;
    const std::string nom = NomDuFichier(programme);
    std::string dossier = Environnement("QX_PAIR_DOSSIER");
    if (!dossier.empty() && dossier.back() != '\\')
        dossier += '\\';
    Releve releve(dossier.empty() ? std::string() : dossier + nom + ".rec");

    releve.Ajouter("pid", std::to_string(GetCurrentProcessId()));
    releve.Ajouter("programme", Hex(programme));
    releve.Ajouter("ligne", Hex(GetCommandLineA()));
    releve.Ajouter("argc", std::to_string(__argc));
    for (int i = 0; i < __argc; ++i)
        releve.Ajouter("arg" + std::to_string(i), Hex(__argv[i]));
    char courant[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, courant);
    releve.Ajouter("dossier", Hex(courant));
    STARTUPINFOA demarrage{};
    demarrage.cb = sizeof demarrage;
    GetStartupInfoA(&demarrage);
    releve.Ajouter("drapeaux", std::to_string(demarrage.dwFlags));
    releve.Ajouter("affichage", std::to_string(demarrage.wShowWindow));

    const std::vector<std::string> regardes = Decouper(Environnement("QX_PAIR_REGARDER"), ';');
    for (size_t i = 0; i < regardes.size(); ++i) {
        std::string contenu;
        releve.Ajouter("fichier" + std::to_string(i), Hex(regardes[i]));
        releve.Ajouter("contenu" + std::to_string(i), Lire(regardes[i], contenu) ? Hex(contenu) : "absent");
    }
    for (const std::string& entree : Decouper(Environnement("QX_PAIR_ECRIRE"), ';')) {
        const std::vector<std::string> parties = Decouper(entree, '|');
        if (parties.size() == 2)
            Ecrire(parties[0], DepuisHex(parties[1]));
    }
    const std::vector<std::string> winIni = Decouper(Environnement("QX_PAIR_WININI"), '|');
    if (winIni.size() == 3)
        WriteProfileStringA(winIni[0].c_str(), winIni[1].c_str(), winIni[2].c_str());
    const HWND destinataire =
        reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoul(Environnement("QX_PAIR_DESTINATAIRE").c_str(), nullptr, 10)));
    const std::vector<std::string> envois = Decouper(Environnement("QX_PAIR_ENVOIS"), ';');
    for (size_t i = 0; i < envois.size(); ++i) {
        const std::vector<std::string> p = Decouper(envois[i], ',');
        const UINT message = static_cast<UINT>(std::strtoul(p.size() > 0 ? p[0].c_str() : "0", nullptr, 10));
        const WPARAM wParam = std::strtoul(p.size() > 1 ? p[1].c_str() : "0", nullptr, 10);
        const LPARAM lParam = static_cast<LPARAM>(std::strtol(p.size() > 2 ? p[2].c_str() : "0", nullptr, 10));
        DWORD_PTR reponse = 0;
        const bool servi = SendMessageTimeoutA(destinataire, message, wParam, lParam, SMTO_NORMAL, 10000, &reponse) != 0;
        releve.Ajouter("envoi" + std::to_string(i), servi ? std::to_string(static_cast<long>(reponse)) : "echec");
    }
    const std::string classe = Environnement("QX_PAIR_CLASSE").empty() ? "QXPairImagerie" : Environnement("QX_PAIR_CLASSE");
    releve.Ajouter("classe", Hex(classe));
    const std::string titre = Environnement("QX_PAIR_TITRE").empty() ? nom : Environnement("QX_PAIR_TITRE");
    WNDCLASSA classeFenetre{};
    classeFenetre.lpfnWndProc = Procedure;
    classeFenetre.hInstance = instance;
    classeFenetre.lpszClassName = classe.c_str();
    RegisterClassA(&classeFenetre);
    HWND fenetre = CreateWindowExA(0, classe.c_str(), titre.c_str(), WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                   nullptr, instance, nullptr);
    // The window exists before the record appears: the tests end the
    // program by it.
    releve.Publier();

    if (const std::string delai = Environnement("QX_PAIR_DELAI"); !delai.empty())
        Sleep(std::strtoul(delai.c_str(), nullptr, 10));
    if (const std::string code = Environnement("QX_PAIR_CODE"); !code.empty())
        return static_cast<int>(std::strtol(code.c_str(), nullptr, 10));

    ShowWindow(fenetre, affichage);
    const std::string duree = Environnement("QX_PAIR_DUREE");
    SetTimer(fenetre, 1, duree.empty() ? 60000 : std::strtoul(duree.c_str(), nullptr, 10), nullptr);
    // Nothing has looked at the queue yet: the next wait is the first for
    // input, the moment the system calls this program idle.
    releve.Ajouter("inactif", "1");
    releve.Publier();
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
