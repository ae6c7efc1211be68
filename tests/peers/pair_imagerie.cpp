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
//   QX_PAIR_EXISTE        paths whose existence (file or folder) it records on start, ';'-separated
//   QX_PAIR_DDE           "1": a DDE server as VixWin is one (service "VIXWIN", topic "BASIC"):
//                         pokes of format "CF_VXDATA" to item "PATIENTS" are accepted and
//                         recorded ("pokes", "poke<i>" bytes), and so are the disconnects
//                         ("deconnexions"); like a single-instance program, a second start
//                         while one runs records itself in "<file name>.<n>.rec" and ends
//   QX_PAIR_DDE_ATTENTE   milliseconds the DDE server takes before it answers a poke
//   QX_PAIR_PRESSE_PAPIERS "1": watches the clipboard as Digora does (its window joins the
//                         clipboard viewers): every request it sees there (a text beginning
//                         with "$$DFWIN$$" that another program placed) is recorded
//                         ("demandes", "demande<i>" bytes) and, when QX_PAIR_REPONSE is set,
//                         answered by putting that text on the clipboard before the record
//                         is published
//   QX_PAIR_REPONSE       the answer, as hexadecimal digits of its bytes
// Once its loop is about to wait for input, the record gets "inactif=1".
#include <windows.h>

#include <dde.h>
#include <ddeml.h>

#include <cstdlib>
#include <cstring>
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
        if (!Ecrire(provisoire, m_texte))
            return;
        // Wine will not replace a file that is open, and the tests read the
        // record while this program runs: the move is tried again until the
        // reader has let go.
        for (int essai = 0; essai < 500; ++essai) {
            if (MoveFileExA(provisoire.c_str(), m_chemin.c_str(), MOVEFILE_REPLACE_EXISTING))
                return;
            Sleep(2);
        }
    }

private:
    std::string m_chemin;
    std::string m_texte;
};

// What the DDE server mode answers; the callback records into the record.
struct TServeurDde {
    DWORD instance = 0;
    HSZ service = nullptr;
    HSZ sujet = nullptr;
    HSZ element = nullptr;
    UINT format = 0;
    Releve* releve = nullptr;
    int pokes = 0;
    int deconnexions = 0;
    std::vector<HCONV> conversations;
};
TServeurDde g_dde;

HDDEDATA CALLBACK RappelDde(UINT type, UINT format, HCONV conversation, HSZ hsz1, HSZ hsz2, HDDEDATA donnees, ULONG_PTR, ULONG_PTR)
{
    switch (type) {
    case XTYP_CONNECT:
        return reinterpret_cast<HDDEDATA>(static_cast<UINT_PTR>(
            DdeCmpStringHandles(hsz1, g_dde.sujet) == 0 && DdeCmpStringHandles(hsz2, g_dde.service) == 0));
    case XTYP_POKE: {
        // Clipboard formats are 16-bit numbers; the system may widen them
        // with their sign.
        if (DdeCmpStringHandles(hsz2, g_dde.element) != 0 || LOWORD(format) != LOWORD(g_dde.format))
            return reinterpret_cast<HDDEDATA>(DDE_FNOTPROCESSED);
        const DWORD taille = DdeGetData(donnees, nullptr, 0, 0);
        std::string octets(taille, '\0');
        if (taille > 0)
            DdeGetData(donnees, reinterpret_cast<LPBYTE>(octets.data()), taille, 0);
        if (const std::string attente = Environnement("QX_PAIR_DDE_ATTENTE"); !attente.empty())
            Sleep(std::strtoul(attente.c_str(), nullptr, 10));
        g_dde.releve->Ajouter("poke" + std::to_string(g_dde.pokes), Hex(octets));
        g_dde.releve->Ajouter("pokes", std::to_string(++g_dde.pokes));
        g_dde.releve->Publier();
        return reinterpret_cast<HDDEDATA>(DDE_FACK);
    }
    case XTYP_CONNECT_CONFIRM:
        g_dde.conversations.push_back(conversation);
        return nullptr;
    case XTYP_DISCONNECT:
        std::erase(g_dde.conversations, conversation);
        g_dde.releve->Ajouter("deconnexions", std::to_string(++g_dde.deconnexions));
        g_dde.releve->Publier();
        return nullptr;
    default:
        return nullptr;
    }
}

bool DemarrerServeurDde(Releve& releve)
{
    g_dde.releve = &releve;
    if (DdeInitializeA(&g_dde.instance, RappelDde,
                       APPCLASS_STANDARD | CBF_FAIL_ADVISES | CBF_FAIL_REQUESTS | CBF_FAIL_EXECUTES
                           | CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS,
                       0) != DMLERR_NO_ERROR)
        return false;
    g_dde.service = DdeCreateStringHandleA(g_dde.instance, "VIXWIN", CP_WINANSI);
    g_dde.sujet = DdeCreateStringHandleA(g_dde.instance, "BASIC", CP_WINANSI);
    g_dde.element = DdeCreateStringHandleA(g_dde.instance, "PATIENTS", CP_WINANSI);
    g_dde.format = RegisterClipboardFormatA("CF_VXDATA");
    return DdeNameService(g_dde.instance, g_dde.service, nullptr, DNS_REGISTER) != nullptr;
}

void ArreterServeurDde()
{
    if (g_dde.instance == 0)
        return;
    // A program that closes ends its conversations, so that the clients hear
    // of it: the terminate message itself, which the DDE library of the
    // system this runs on does not send for a server.
    for (HCONV conversation : g_dde.conversations) {
        CONVINFO info{};
        info.cb = sizeof info;
        if (DdeQueryConvInfo(conversation, QID_SYNC, &info))
            PostMessageA(info.hwndPartner, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(info.hwnd), 0);
    }
    DdeNameService(g_dde.instance, nullptr, nullptr, DNS_UNREGISTER);
    DdeUninitialize(g_dde.instance);
    g_dde.instance = 0;
}

// The clipboard watcher: the request texts it saw and the answer it gives.
struct TVeillePressePapiers {
    bool active = false;
    HWND suivante = nullptr; // the next window of the viewers' chain
    Releve* releve = nullptr;
    std::string reponse;
    bool repondre = false;
    int demandes = 0;
    DWORD numeroVu = 0; // the clipboard's sequence number last looked at
};
TVeillePressePapiers g_veille;
constexpr UINT_PTR kMinuterieVeille = 2;

bool OuvrirPressePapiers(HWND fenetre)
{
    for (int essai = 0; essai < 100; ++essai) {
        if (OpenClipboard(fenetre))
            return true;
        Sleep(10);
    }
    return false;
}

void RegarderPressePapiers(HWND fenetre)
{
    // Its own answer is no request.
    if (GetClipboardOwner() == fenetre || !OuvrirPressePapiers(fenetre))
        return;
    // One content is looked at once: joining the viewers' chain and the
    // change itself may both announce the same request. The number is read
    // with the clipboard held, so that it is the number of the content read
    // (a writer between its emptying and its new data would otherwise give
    // the content read a second, later number).
    const DWORD numero = GetClipboardSequenceNumber();
    if (numero != 0 && numero == g_veille.numeroVu) {
        CloseClipboard();
        return;
    }
    g_veille.numeroVu = numero;
    std::string texte;
    bool texteLu = false;
    if (HANDLE donnees = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(donnees))) {
            texte = p;
            texteLu = true;
            GlobalUnlock(donnees);
        }
    }
    const bool demande = texteLu && texte.compare(0, 9, "$$DFWIN$$") == 0;
    if (demande && g_veille.repondre) {
        EmptyClipboard();
        HGLOBAL bloc = GlobalAlloc(GMEM_MOVEABLE, g_veille.reponse.size() + 1);
        if (bloc) {
            memcpy(GlobalLock(bloc), g_veille.reponse.c_str(), g_veille.reponse.size() + 1);
            GlobalUnlock(bloc);
            if (!SetClipboardData(CF_TEXT, bloc))
                GlobalFree(bloc);
        }
    }
    CloseClipboard();
    if (!demande)
        return;
    g_veille.releve->Ajouter("demande" + std::to_string(g_veille.demandes), Hex(texte));
    g_veille.releve->Ajouter("demandes", std::to_string(++g_veille.demandes));
    g_veille.releve->Publier();
}

// The record of a second start: the first free "<file name>.<n>.rec", n from 2.
std::string ReleveSuivant(const std::string& dossier, const std::string& nom)
{
    for (int n = 2;; ++n) {
        const std::string chemin = dossier + nom + "." + std::to_string(n) + ".rec";
        if (GetFileAttributesA(chemin.c_str()) == INVALID_FILE_ATTRIBUTES)
            return chemin;
    }
}

std::string NomDuFichier(const std::string& chemin)
{
    const size_t separateur = chemin.find_last_of("\\/");
    return separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
}

LRESULT CALLBACK Procedure(HWND fenetre, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        if (g_veille.active)
            ChangeClipboardChain(fenetre, g_veille.suivante);
        g_veille.active = false;
        PostQuitMessage(0);
        return 0;
    }
    if (message == WM_TIMER && wParam == kMinuterieVeille) {
        // A change whose notice went astray in the viewers' chain is still
        // seen: the sequence number tells when there is something new.
        if (g_veille.active && GetClipboardSequenceNumber() != g_veille.numeroVu)
            RegarderPressePapiers(fenetre);
        return 0;
    }
    if (message == WM_TIMER) {
        DestroyWindow(fenetre);
        return 0;
    }
    if (g_veille.active && message == WM_DRAWCLIPBOARD) {
        RegarderPressePapiers(fenetre);
        if (g_veille.suivante)
            SendMessageA(g_veille.suivante, message, wParam, lParam);
        return 0;
    }
    if (g_veille.active && message == WM_CHANGECBCHAIN) {
        if (reinterpret_cast<HWND>(wParam) == g_veille.suivante)
            g_veille.suivante = reinterpret_cast<HWND>(lParam);
        else if (g_veille.suivante)
            SendMessageA(g_veille.suivante, message, wParam, lParam);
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
    const bool serveurDde = Environnement("QX_PAIR_DDE") == "1";
    // One instance of the DDE server at a time, as VixWin keeps it.
    HANDLE instanceUnique = serveurDde ? CreateMutexA(nullptr, FALSE, "QXPairImagerieServeurDde") : nullptr;
    const bool deuxieme = instanceUnique && GetLastError() == ERROR_ALREADY_EXISTS;
    Releve releve(dossier.empty() ? std::string()
                                  : (deuxieme ? ReleveSuivant(dossier, nom) : dossier + nom + ".rec"));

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
    const std::vector<std::string> existants = Decouper(Environnement("QX_PAIR_EXISTE"), ';');
    for (size_t i = 0; i < existants.size(); ++i)
        releve.Ajouter("existe" + std::to_string(i),
                       GetFileAttributesA(existants[i].c_str()) != INVALID_FILE_ATTRIBUTES ? "1" : "0");
    if (deuxieme) {
        // The running instance takes the patient; this one only says it came.
        releve.Ajouter("deuxieme", "1");
        releve.Publier();
        CloseHandle(instanceUnique);
        return 0;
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

    if (serveurDde)
        releve.Ajouter("dde", DemarrerServeurDde(releve) ? "1" : "echec");
    if (Environnement("QX_PAIR_PRESSE_PAPIERS") == "1") {
        g_veille.releve = &releve;
        g_veille.repondre = GetEnvironmentVariableA("QX_PAIR_REPONSE", nullptr, 0) > 0;
        g_veille.reponse = DepuisHex(Environnement("QX_PAIR_REPONSE"));
        g_veille.active = true;
        // Joining the chain brings the clipboard's present text at once.
        g_veille.suivante = SetClipboardViewer(fenetre);
        SetTimer(fenetre, kMinuterieVeille, 50, nullptr);
        releve.Ajouter("presse_papiers", "1");
    }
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
    ArreterServeurDde();
    if (instanceUnique)
        CloseHandle(instanceUnique);
    return 0;
}
