// bench_fiche_nue <data file>: the floor of a record's opening. A maximised
// window painted once; each request (kOuvrirFiche, the patient's number in
// wParam) replaces what it shows by the module window's and the identity
// page's own templates, made by CreateDialogIndirect from the record
// library's resources, in a tab control of the sheet's five tabs, the page's
// fields filled from one SQL read of the patient by number in the data file.
// tools/bench has it opened by the same driver, under the same criterion,
// as the program.

#include "records.h"

#include <sqlite3.h>

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char CLASSE[] = "BenchFicheNue";
constexpr char TITRE[] = "Fiche nue";
constexpr UINT kOuvrirFiche = WM_APP + 1;
constexpr int kModeleModule = 7000;
constexpr int kModelePage = 7001;
// The tab item takes a text it does not change, through a pointer to char.
char g_onglets[][16] = {"Identité", "Assurés", "Médical", "Correspondants", "Patients liés"};

struct CEtat {
    sqlite3* base = nullptr;
    sqlite3_stmt* lecture = nullptr;
    HMODULE modeles = nullptr;
    HWND module = nullptr;
} g_etat;

INT_PTR CALLBACK ProcedureDialogue(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

const DLGTEMPLATE* Modele(int id)
{
    HRSRC r = FindResourceA(g_etat.modeles, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5));
    HGLOBAL g = r ? LoadResource(g_etat.modeles, r) : nullptr;
    return g ? static_cast<const DLGTEMPLATE*>(LockResource(g)) : nullptr;
}

// The one SQL read: the patient's record by its number key, as the data
// library stores that key (4 bytes, high byte first, sign bit flipped).
bool LirePatient(int numero, TPatient& patient)
{
    const std::uint32_t v = static_cast<std::uint32_t>(numero) ^ 0x80000000u;
    const unsigned char cle[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                  static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    sqlite3_bind_blob(g_etat.lecture, 1, cle, sizeof cle, SQLITE_STATIC);
    bool trouve = sqlite3_step(g_etat.lecture) == SQLITE_ROW &&
                  sqlite3_column_bytes(g_etat.lecture, 0) == static_cast<int>(sizeof patient);
    if (trouve)
        std::memcpy(&patient, sqlite3_column_blob(g_etat.lecture, 0), sizeof patient);
    sqlite3_reset(g_etat.lecture);
    return trouve;
}

// The identity page's fields that the record fills.
void Remplir(HWND page, const TPatient& p)
{
    const struct {
        int id;
        const char* texte;
    } champs[] = {{7002, p.Nom},         {7003, p.Prenom},     {7004, p.NomJeuneFille}, {7006, p.Adresse1},
                  {7007, p.Adresse2},    {7008, p.Adresse3},   {7009, p.CodePostal},    {7010, p.Ville},
                  {7011, p.NumeroSecu},  {7013, p.TexteLibre}, {7067, p.Telephone1},    {7068, p.Telephone2},
                  {7074, p.Telephone3},  {10056, p.NumeroFiche}, {10106, p.NumeroODF}};
    char tampon[64];
    for (const auto& c : champs) {
        std::snprintf(tampon, sizeof tampon, "%.*s", 60, c.texte);
        SetDlgItemTextA(page, c.id, tampon);
    }
    std::snprintf(tampon, sizeof tampon, "%d", static_cast<int>(p.Numero));
    SetDlgItemTextA(page, 7050, tampon);
    CheckRadioButton(page, 7016, 7017, p.Sexe ? 7017 : 7016);
}

void OuvrirFiche(HWND principale, int numero)
{
    if (g_etat.module)
        DestroyWindow(g_etat.module);
    g_etat.module = nullptr;
    TPatient patient{};
    if (!LirePatient(numero, patient))
        return;
    const DLGTEMPLATE* modeleModule = Modele(kModeleModule);
    const DLGTEMPLATE* modelePage = Modele(kModelePage);
    if (!modeleModule || !modelePage)
        return;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HWND module = CreateDialogIndirectParamA(instance, modeleModule, principale, ProcedureDialogue, 0);
    if (!module)
        return;
    g_etat.module = module;
    RECT zone;
    GetClientRect(principale, &zone);
    MoveWindow(module, 0, 0, zone.right, zone.bottom, FALSE);
    HWND onglets = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 4, 4,
                                   zone.right - 8, zone.bottom - 8, module, reinterpret_cast<HMENU>(0x3020),
                                   instance, nullptr);
    SendMessageA(onglets, WM_SETFONT, SendMessageA(module, WM_GETFONT, 0, 0), FALSE);
    TCITEMA onglet{};
    onglet.mask = TCIF_TEXT;
    for (int i = 0; i < 5; ++i) {
        onglet.pszText = g_onglets[i];
        SendMessageA(onglets, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&onglet));
    }
    RECT interieur{0, 0, zone.right - 8, zone.bottom - 8};
    SendMessageA(onglets, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&interieur));
    HWND page = CreateDialogIndirectParamA(instance, modelePage, module, ProcedureDialogue, 0);
    if (!page)
        return;
    SetWindowPos(page, HWND_TOP, interieur.left + 4, interieur.top + 4, interieur.right - interieur.left,
                 interieur.bottom - interieur.top, SWP_NOACTIVATE);
    Remplir(page, patient);
    ShowWindow(page, SW_SHOW);
    ShowWindow(module, SW_SHOW);
    UpdateWindow(module);
}

LRESULT CALLBACK Procedure(HWND fenetre, UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case kOuvrirFiche:
        OuvrirFiche(fenetre, static_cast<int>(w));
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(fenetre, &ps);
        RECT r;
        GetClientRect(fenetre, &r);
        FillRect(dc, &r, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        EndPaint(fenetre, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(fenetre, message, w, l);
    }
}

bool OuvrirDonnees(const char* fichier)
{
    return sqlite3_open_v2(fichier, &g_etat.base, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(g_etat.base, "SELECT data FROM \"Patients\" WHERE k0 = ?1", -1, &g_etat.lecture,
                              nullptr) == SQLITE_OK;
}

// The record library beside this program, for its templates.
HMODULE ChargerModeles()
{
    char chemin[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, chemin, MAX_PATH);
    std::string dossier = chemin;
    dossier.erase(dossier.find_last_of('\\') + 1);
    return LoadLibraryExA((dossier + "PatRec.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    if (__argc < 2 || !OuvrirDonnees(__argv[1]))
        return 1;
    g_etat.modeles = ChargerModeles();
    if (!g_etat.modeles)
        return 1;
    INITCOMMONCONTROLSEX cc{sizeof cc, ICC_TAB_CLASSES};
    InitCommonControlsEx(&cc);

    WNDCLASSA classe{};
    classe.lpfnWndProc = Procedure;
    classe.hInstance = instance;
    classe.hCursor = LoadCursor(nullptr, IDC_ARROW);
    classe.lpszClassName = CLASSE;
    if (!RegisterClassA(&classe))
        return 1;
    HWND fenetre = CreateWindowA(CLASSE, TITRE, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (!fenetre)
        return 1;
    ShowWindow(fenetre, SW_SHOWMAXIMIZED);
    UpdateWindow(fenetre);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (!g_etat.module || !IsDialogMessageA(g_etat.module, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    sqlite3_finalize(g_etat.lecture);
    sqlite3_close(g_etat.base);
    return 0;
}
