// Entries of the patient-record module library, bound by name by the shell
// and the suite's other libraries.
#include <windows.h>

#include <memory>

#include "DlgModuleDEtatCivil.h"
#include "DlgRecherchePatient.h"
#include "dialogs/DlgNumeroDossierODF.h"
#include "afx.h"

namespace {

// The single module window; the library owns it.
std::unique_ptr<CDlgModuleDEtatCivil> g_pModuleEtatCivil;
AFX_EXTENSION_MODULE g_extension = {};

// The module area: the main window's view, or the main window itself.
CWnd* ZoneDesModules()
{
    CWnd* principale = AfxGetMainWnd();
    HWND vue = principale && principale->m_hWnd ? ::GetDlgItem(principale->m_hWnd, AFX_IDW_PANE_FIRST) : nullptr;
    return vue ? CWnd::FromHandle(vue) : principale;
}

} // namespace

extern "C" {

__stdcall CWnd* CreerModule(DWORD /*sousIndex*/)
{
    if (!g_pModuleEtatCivil) {
        auto fenetre = std::make_unique<CDlgModuleDEtatCivil>();
        if (!fenetre->Create(ZoneDesModules()))
            return nullptr;
        g_pModuleEtatCivil = std::move(fenetre);
    }
    return g_pModuleEtatCivil.get();
}

__stdcall void DetruireModule()
{
    if (!g_pModuleEtatCivil)
        return;
    g_pModuleEtatCivil->DestroyWindow();
    g_pModuleEtatCivil.reset();
}

__stdcall int ExecDlgRecherchePatientAvecModeAppel(CWnd* parent, int modeAppel)
{
    CDlgRecherchePatient dialogue(parent);
    dialogue.m_nModeAppel = modeAppel;
    return static_cast<int>(dialogue.DoModal());
}

__stdcall int ExecDlgRecherchePatient(CWnd* parent)
{
    return ExecDlgRecherchePatientAvecModeAppel(parent, 0);
}

__stdcall int ExecDlgNumeroDossierODF(CWnd* parent)
{
    // The caller is another library: nothing of ours may unwind into it.
    try {
        CDlgNumeroDossierODF dialogue(parent);
        dialogue.getTrancheInfo();
        return static_cast<int>(dialogue.DoModal());
    } catch (...) {
        AfxReportCurrentException();
        return -1;
    }
}

}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD raison, LPVOID)
{
    if (raison == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(g_extension, instance))
            return FALSE;
        new CDynLinkLibrary(g_extension);
    } else if (raison == DLL_PROCESS_DETACH) {
        // A window left by a caller that never asked for its destruction
        // must not outlive the library's code.
        if (g_pModuleEtatCivil && g_pModuleEtatCivil->m_hWnd)
            g_pModuleEtatCivil->DestroyWindow();
        g_pModuleEtatCivil.reset();
        AfxTermExtensionModule(g_extension);
    }
    return TRUE;
}
