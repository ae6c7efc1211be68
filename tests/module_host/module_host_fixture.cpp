/*
 * Puts a workstation, a visible main window and a document for patient 7 in place before each
 * test, so that module libraries can be opened and watched in the test's process. Two records tell
 * a test what happened: a static event log that the libraries fill through an exported C function,
 * and the private messages kept by the main window. Tests declare table rows, open them through
 * the document, then compare these records. TearDown closes the patient while the main window
 * still exists, and only then lets the window, application and workstation go.
 */
#include <gtest/gtest.h>

#include "module_host_fixture.h"

#include "common32.h"
#include "datastore.h"
#include "module_table.h"
#include "support/app_folder.h"

extern "C" __declspec(dllexport) void NoterEvenementModule(const char* evenement)
{
    qxtest::EvenementsModules().emplace_back(evenement);
}

namespace qxtest {

std::vector<std::string>& EvenementsModules()
{
    static std::vector<std::string> evenements;
    return evenements;
}

LRESULT CFenetreHoteDeTest::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_USER)
        m_requetes.push_back({message, wParam, lParam});
    return CWnd::WindowProc(message, wParam, lParam);
}

void HoteDesModulesTest::SetUp()
{
    FixeCheminApplication(BinPath("QUARTEX.exe").c_str());
    FixeModeSansFenetre(TRUE);
    m_poste = std::make_unique<PosteDeTest>();
    if (!AfxGetApp())
        m_app = std::make_unique<CWinApp>("test_module_host");
    ASSERT_TRUE(m_principale.CreateEx(0, AfxRegisterWndClass(0), "hote", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, nullptr));
    AfxGetApp()->m_pMainWnd = &m_principale;
    m_principale.ShowWindow(SW_SHOWNA);
    m_document = std::make_unique<CQUARTELIS32Doc>();
    // A patient is open: the patient modules need no search.
    m_document->Patient().Numero = 7;
    EvenementsModules().clear();
}

void HoteDesModulesTest::TearDown()
{
    // A refusal still in force would make the closing below fail and leave libraries loaded for
    // the next test.
    if (Charge("FixtureRefus.dll"))
        FixerRefus("FixtureRefus.dll", false);
    if (m_document)
        m_document->FermerLeDossierPatient();
    m_document.reset();
    // MFC posts a quit message when the window in m_pMainWnd is destroyed, so the pointer is
    // cleared first.
    if (AfxGetApp())
        AfxGetApp()->m_pMainWnd = nullptr;
    m_principale.DestroyWindow();
    m_app.reset();
    m_poste.reset();
}

void HoteDesModulesTest::Declarer(int ligne, const char* dll, int commande, int decharger, int sousIndex, int type)
{
    DeclarerModule(ligne, dll, nullptr, commande, decharger, sousIndex, type, nullptr, AUCUN_DROIT);
}

std::vector<std::string> HoteDesModulesTest::Evenements(const std::string& debut)
{
    std::vector<std::string> choisis;
    for (const std::string& e : EvenementsModules())
        if (e.rfind(debut, 0) == 0)
            choisis.push_back(e);
    return choisis;
}

namespace {

BOOL CALLBACK CompterEnfant(HWND, LPARAM compte)
{
    ++*reinterpret_cast<int*>(compte);
    return TRUE;
}

BOOL CALLBACK CompterFenetre(HWND fenetre, LPARAM compte)
{
    ++*reinterpret_cast<int*>(compte);
    // EnumChildWindows already visits grandchildren, so CompterEnfant must not enumerate again or
    // windows would count twice.
    EnumChildWindows(fenetre, CompterEnfant, compte);
    return TRUE;
}

} // namespace

int HoteDesModulesTest::CompterFenetres()
{
    int nombre = 0;
    EnumThreadWindows(GetCurrentThreadId(), CompterFenetre, reinterpret_cast<LPARAM>(&nombre));
    return nombre;
}

void HoteDesModulesTest::FixerRefus(const char* dll, bool refuse)
{
    HMODULE module = GetModuleHandleA(dll);
    ASSERT_NE(nullptr, module) << dll;
    auto fixer = reinterpret_cast<void(__stdcall*)(BOOL)>(reinterpret_cast<void*>(GetProcAddress(module, "FixerRefus")));
    ASSERT_NE(nullptr, fixer);
    fixer(refuse ? TRUE : FALSE);
}

} // namespace qxtest
