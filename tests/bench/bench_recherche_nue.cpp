// bench_recherche_nue <runs> <data file> nom|numero|vide <text or -> <row limit> [redessin]
// The floor of the patient search: a bare window with a name field, a
// first-name field and a plain list box, and plain SQLite statements on the
// data file's own patient table and indexes: the patient by number (k0),
// then the prefix walks on the surname (k1), maiden name (k7), national
// number (k8, up to the row limit) and file number (k9, up to the row
// limit), each patient listed once; with nothing typed, the patients in
// number order up to the row limit. The list's rows are the search list's
// shown columns: number, surname, first name, telephone, birth date. Timed
// as bench_recherche times the program: from the first typed key to the
// painted list, the search run when the name field is left (or the empty
// list gets the focus). The list's drawing is held while it fills;
// "redessin" leaves it drawn at each added row, to show what that costs.
// Prints the same lines as bench_recherche.

#include "records.h"

#include <sqlite3.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char CLASSE[] = "BenchRechercheNue";
constexpr int kNom = 1;
constexpr int kPrenom = 2;
constexpr int kListe = 3;
constexpr int kNombre = 4;

double Maintenant()
{
    static LARGE_INTEGER frequence = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequence.QuadPart);
}

// Upper case of the data file's code page, as its text keys are stored.
unsigned char Majuscule(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
    }
}

std::string EnMajuscules(const char* texte, std::size_t largeur)
{
    std::string r;
    for (std::size_t i = 0; i < largeur && texte[i]; ++i)
        r += static_cast<char>(Majuscule(static_cast<unsigned char>(texte[i])));
    return r;
}

struct CEtat {
    sqlite3* base = nullptr;
    sqlite3_stmt* parNumero = nullptr;
    sqlite3_stmt* parNumeroOrdre = nullptr;
    sqlite3_stmt* marche[4] = {};  // k1, k7, k8, k9
    int limite = 100;
    bool redessinParLigne = false;
    HWND nom = nullptr;
    HWND prenom = nullptr;
    HWND liste = nullptr;
    HWND nombre = nullptr;
    std::vector<std::int32_t> listes;  // sorted: each patient once
} g_etat;

void Ajouter(const TPatient& p)
{
    auto place = std::lower_bound(g_etat.listes.begin(), g_etat.listes.end(), p.Numero);
    if (place != g_etat.listes.end() && *place == p.Numero)
        return;
    g_etat.listes.insert(place, p.Numero);
    char date[16] = "";
    if (p.DateNaissance.Annee > 0)
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", p.DateNaissance.Jour, p.DateNaissance.Mois,
                      p.DateNaissance.Annee);
    char ligne[160];
    std::snprintf(ligne, sizeof ligne, "%d\t%.32s\t%.32s\t%.19s\t%s", static_cast<int>(p.Numero), p.Nom, p.Prenom,
                  p.Telephone1, date);
    SendMessageA(g_etat.liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ligne));
}

bool Lire(sqlite3_stmt* s, int colonne, TPatient& p)
{
    if (sqlite3_column_bytes(s, colonne) != static_cast<int>(sizeof p))
        return false;
    std::memcpy(&p, sqlite3_column_blob(s, colonne), sizeof p);
    return true;
}

int Lignes() { return static_cast<int>(SendMessageA(g_etat.liste, LB_GETCOUNT, 0, 0)); }

// A prefix walk on one text index; a limit above 0 stops it at that many rows.
void Marcher(int index, const std::string& prefixe, std::size_t decalage, std::size_t largeur, int limite)
{
    if (prefixe.size() >= largeur)
        return;
    sqlite3_stmt* s = g_etat.marche[index];
    std::string cle = prefixe;
    cle += '\0';
    sqlite3_bind_blob(s, 1, cle.data(), static_cast<int>(cle.size()), SQLITE_TRANSIENT);
    TPatient p;
    while ((limite <= 0 || Lignes() < limite) && sqlite3_step(s) == SQLITE_ROW && Lire(s, 0, p)) {
        const char* champ = reinterpret_cast<const char*>(&p) + decalage;
        if (EnMajuscules(champ, largeur).compare(0, prefixe.size(), prefixe) != 0)
            break;
        Ajouter(p);
    }
    sqlite3_reset(s);
}

void Rechercher()
{
    // A list filled row by row is redrawn (and its scroll bar moved) at
    // each row unless its drawing is held until it is full.
    if (!g_etat.redessinParLigne)
        SendMessageA(g_etat.liste, WM_SETREDRAW, FALSE, 0);
    SendMessageA(g_etat.liste, LB_RESETCONTENT, 0, 0);
    g_etat.listes.clear();
    char saisi[64] = "";
    GetWindowTextA(g_etat.nom, saisi, sizeof saisi);
    std::string texte = EnMajuscules(saisi, sizeof saisi);
    texte.erase(0, texte.find_first_not_of(' '));
    texte.erase(texte.find_last_not_of(' ') + 1);
    TPatient p;
    if (!texte.empty()) {
        const long numero = std::strtol(texte.c_str(), nullptr, 10);
        if (numero != 0) {
            const std::uint32_t v = static_cast<std::uint32_t>(numero) ^ 0x80000000u;
            const unsigned char cle[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                          static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
            sqlite3_bind_blob(g_etat.parNumero, 1, cle, sizeof cle, SQLITE_STATIC);
            if (sqlite3_step(g_etat.parNumero) == SQLITE_ROW && Lire(g_etat.parNumero, 0, p))
                Ajouter(p);
            sqlite3_reset(g_etat.parNumero);
        }
        Marcher(0, texte, offsetof(TPatient, Nom), sizeof p.Nom, 0);
        Marcher(1, texte, offsetof(TPatient, NomJeuneFille), sizeof p.NomJeuneFille, 0);
        Marcher(2, texte, offsetof(TPatient, NumeroSecu), sizeof p.NumeroSecu, g_etat.limite);
        Marcher(3, texte, offsetof(TPatient, NumeroFiche), sizeof p.NumeroFiche, g_etat.limite);
    } else {
        sqlite3_stmt* s = g_etat.parNumeroOrdre;
        while ((g_etat.limite <= 0 || Lignes() < g_etat.limite) && sqlite3_step(s) == SQLITE_ROW && Lire(s, 0, p))
            Ajouter(p);
        sqlite3_reset(s);
    }
    if (!g_etat.redessinParLigne) {
        SendMessageA(g_etat.liste, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(g_etat.liste, nullptr, TRUE);
    }
    char compte[48];
    std::snprintf(compte, sizeof compte, "%d patient(s) trouvé(s)", Lignes());
    SetWindowTextA(g_etat.nombre, compte);
    if (Lignes() > 0)
        SendMessageA(g_etat.liste, LB_SETCURSEL, 0, 0);
}

LRESULT CALLBACK Procedure(HWND fenetre, UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(w) == kNom && HIWORD(w) == EN_KILLFOCUS && SendMessageA(g_etat.nom, EM_GETMODIFY, 0, 0)) {
            SendMessageA(g_etat.nom, EM_SETMODIFY, FALSE, 0);
            Rechercher();
        } else if (LOWORD(w) == kListe && HIWORD(w) == LBN_SETFOCUS && Lignes() == 0) {
            Rechercher();
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(fenetre, message, w, l);
    }
}

bool OuvrirDonnees(const char* fichier)
{
    if (sqlite3_open_v2(fichier, &g_etat.base, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return false;
    const char* const marches[4] = {"k1", "k7", "k8", "k9"};
    for (int i = 0; i < 4; ++i) {
        const std::string sql = std::string("SELECT data FROM \"Patients\" WHERE ") + marches[i] + " >= ?1 ORDER BY " +
                                marches[i] + ", id";
        if (sqlite3_prepare_v2(g_etat.base, sql.c_str(), -1, &g_etat.marche[i], nullptr) != SQLITE_OK)
            return false;
    }
    return sqlite3_prepare_v2(g_etat.base, "SELECT data FROM \"Patients\" WHERE k0 = ?1", -1, &g_etat.parNumero,
                              nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(g_etat.base, "SELECT data FROM \"Patients\" ORDER BY id", -1, &g_etat.parNumeroOrdre,
                              nullptr) == SQLITE_OK;
}

void Attendre()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: bench_recherche_nue <runs> <data file> nom|numero|vide <text or -> <limit> [redessin]\n");
        return 2;
    }
    const int fois = std::max(1, std::atoi(argv[1]));
    const std::string sorte = argv[3];
    const std::string texte = sorte == "vide" ? "" : argv[4];
    g_etat.limite = std::atoi(argv[5]);
    g_etat.redessinParLigne = argc > 6 && std::strcmp(argv[6], "redessin") == 0;
    if (!OuvrirDonnees(argv[2])) {
        std::fprintf(stderr, "bench_recherche_nue: %s does not open\n", argv[2]);
        return 1;
    }
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA classe{};
    classe.lpfnWndProc = Procedure;
    classe.hInstance = instance;
    classe.hCursor = LoadCursor(nullptr, IDC_ARROW);
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    classe.lpszClassName = CLASSE;
    if (!RegisterClassA(&classe))
        return 1;
    HWND fenetre = CreateWindowA(CLASSE, "Recherche nue", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40, 40, 760, 560,
                                 nullptr, nullptr, instance, nullptr);
    if (!fenetre)
        return 1;
    auto enfant = [&](const char* sorteDeFenetre, DWORD style, int x, int y, int l, int h, int id) {
        HWND f = CreateWindowExA(0, sorteDeFenetre, "", WS_CHILD | WS_VISIBLE | style, x, y, l, h, fenetre,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        SendMessageA(f, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        return f;
    };
    g_etat.nom = enfant("EDIT", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 10, 10, 240, 22, kNom);
    g_etat.prenom = enfant("EDIT", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 260, 10, 240, 22, kPrenom);
    g_etat.liste = enfant("LISTBOX", WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_USETABSTOPS |
                                         LBS_NOINTEGRALHEIGHT,
                          10, 40, 720, 440, kListe);
    g_etat.nombre = enfant("STATIC", 0, 10, 490, 300, 20, kNombre);
    SendMessageA(g_etat.nom, EM_LIMITTEXT, 32, 0);
    ShowWindow(fenetre, SW_SHOW);
    UpdateWindow(fenetre);
    Attendre();

    std::vector<double> durees;
    int lignes = 0;
    long long somme = 0;
    for (int i = 0; i <= fois; ++i) {
        SetWindowTextA(g_etat.nom, "");
        SendMessageA(g_etat.liste, LB_RESETCONTENT, 0, 0);
        SetFocus(g_etat.nom);
        Attendre();
        const double debut = Maintenant();
        if (texte.empty()) {
            SetFocus(g_etat.liste);
        } else {
            for (char c : texte)
                SendMessageA(g_etat.nom, WM_CHAR, static_cast<unsigned char>(c), 1);
            SetFocus(g_etat.prenom);
        }
        UpdateWindow(g_etat.liste);
        const double ms = Maintenant() - debut;
        lignes = Lignes();
        somme = 0;
        for (std::int32_t n : g_etat.listes)
            somme += n;
        if (i > 0) {
            std::printf("run %d: %d rows: %.1f ms\n", i, lignes, ms);
            durees.push_back(ms);
        }
        Attendre();
    }
    DestroyWindow(fenetre);
    for (sqlite3_stmt* s : g_etat.marche)
        sqlite3_finalize(s);
    sqlite3_finalize(g_etat.parNumero);
    sqlite3_finalize(g_etat.parNumeroOrdre);
    sqlite3_close(g_etat.base);
    std::sort(durees.begin(), durees.end());
    const std::size_t n = durees.size();
    std::printf("median_ms=%.1f lignes=%d somme=%lld\n", n % 2 ? durees[n / 2] : (durees[n / 2 - 1] + durees[n / 2]) / 2,
                lignes, somme);
    return 0;
}
