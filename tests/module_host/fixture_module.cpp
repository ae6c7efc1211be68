// A module library for the host's tests. Every request it receives is
// written to the test program's event log ("<name>:<event>:<values>"), so
// that a test sees the order in which the host addresses its modules.
#include <windows.h>

#include <memory>

#include "DlgDeBaseDesModules.h"

namespace {

using PFN_NOTER = void (*)(const char*);

void Noter(const char* format, long a = 0, long b = 0)
{
    static auto noter = reinterpret_cast<PFN_NOTER>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(nullptr), "NoterEvenementModule")));
    if (!noter)
        return;
    char texte[128];
    wsprintfA(texte, "%s:", FIXTURE_NOM);
    wsprintfA(texte + lstrlenA(texte), format, a, b);
    noter(texte);
}

#ifdef FIXTURE_REFUS
bool g_bRefuse = true;
#else
bool g_bRefuse = false;
#endif
HINSTANCE g_instance = nullptr;

class CDlgFixture : public CDlgDeBaseDesModules {
public:
    CDlgFixture() : CDlgDeBaseDesModules(100)
    {
#ifdef FIXTURE_PLEIN_ECRAN
        m_menu.Attach(::LoadMenuA(g_instance, MAKEINTRESOURCEA(200)));
        m_pMenuModule = &m_menu;
        m_bPleinEcran = TRUE;
#endif
    }
    ~CDlgFixture() override
    {
        if (m_menu.m_hMenu)
            m_menu.DestroyMenu();
    }

    void SetActionButtonBar() override { Noter("barre"); }
    LRESULT OnWMUSERActivateModule(WPARAM wParam, LPARAM lParam) override
    {
        Noter(wParam ? "activer:%ld" : "quitter:%ld", static_cast<long>(lParam));
        return (wParam == 0 && g_bRefuse) ? 0 : 1;
    }
    LRESULT OnWMUSERInformeModule(WPARAM wParam, LPARAM lParam) override
    {
        Noter("informe:%ld:%ld", static_cast<long>(wParam), static_cast<long>(lParam));
        return 1;
    }
    // Action clicks: the button state it gets is its answer, so a test
    // chooses whether the module handled the action.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_USER + 318 || message == WM_USER + 319) {
            Noter(message == WM_USER + 318 ? "action:%ld:%ld" : "actiondroite:%ld:%ld", static_cast<long>(wParam),
                  static_cast<long>(lParam));
            return lParam;
        }
        return CDlgDeBaseDesModules::WindowProc(message, wParam, lParam);
    }
    void OnMenuCommand(UINT nId) override { Noter("menu:%ld", static_cast<long>(nId)); }
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        // The frame's module commands are left to the frame.
        const UINT id = LOWORD(wParam);
        Noter("commande:%ld", static_cast<long>(id));
        return id < 30036 || id > 30141;
    }
    void OnFilePrint() override { Noter("imprimer"); }
    BOOL OnPreparePrinting(CPrintInfo*) override
    {
        Noter("preparer");
        return TRUE;
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { Noter("finimpression"); }

private:
    CMenu m_menu;
};

std::unique_ptr<CDlgFixture> g_fenetre;
AFX_EXTENSION_MODULE g_extension = {};

} // namespace

extern "C" {

__declspec(dllexport) CWnd* __stdcall CreerModule(DWORD sousIndex)
{
    if (!g_fenetre) {
        auto fenetre = std::make_unique<CDlgFixture>();
        // The module area is the main window's view, or the main window.
        CWnd* principale = AfxGetMainWnd();
        HWND vue = principale ? ::GetDlgItem(principale->m_hWnd, AFX_IDW_PANE_FIRST) : nullptr;
        if (!fenetre->Create(vue ? CWnd::FromHandle(vue) : principale))
            return nullptr;
        g_fenetre = std::move(fenetre);
        Noter("creer:%ld", static_cast<long>(sousIndex));
    }
    return g_fenetre.get();
}

__declspec(dllexport) void __stdcall DetruireModule()
{
    if (!g_fenetre)
        return;
    g_fenetre->DestroyWindow();
    g_fenetre.reset();
    Noter("detruire");
}

__declspec(dllexport) void __stdcall FixerRefus(BOOL refuse)
{
    g_bRefuse = refuse != FALSE;
}

}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD raison, LPVOID)
{
    if (raison == DLL_PROCESS_ATTACH) {
        g_instance = instance;
        if (!AfxInitExtensionModule(g_extension, instance))
            return FALSE;
        new CDynLinkLibrary(g_extension);
    } else if (raison == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(g_extension);
    }
    return TRUE;
}
