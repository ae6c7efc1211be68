// The patient-record library's module window as the shell drives it: one
// window from the first CreerModule to DetruireModule, its answers to leave
// requests and to the document-path request.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "afx.h"

#include "support/app_folder.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

// Loads PatRec.dll afresh for each test and reaches it only through its two exported functions. A
// fatal failure in SetUp skips the test body but not TearDown, so the handles start null and are
// checked there.
class PatRecModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The module window lives in the main window's module area.
        if (!AfxGetApp())
            m_app = std::make_unique<CWinApp>("test_patient_record");
        ASSERT_TRUE(m_principale.CreateEx(0, AfxRegisterWndClass(0), "shell", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, nullptr));
        AfxGetApp()->m_pMainWnd = &m_principale;
        m_lib = LoadLibraryA(BinPath("PatRec.dll").c_str());
        ASSERT_NE(nullptr, m_lib);
        // GetProcAddress returns a generic function pointer, and the step through void* turns it
        // into the real signature. __stdcall must match the library, or the stack is left
        // unbalanced on 32-bit Windows.
        m_creer = reinterpret_cast<Creer>(reinterpret_cast<void*>(GetProcAddress(m_lib, "CreerModule")));
        m_detruire = reinterpret_cast<Detruire>(reinterpret_cast<void*>(GetProcAddress(m_lib, "DetruireModule")));
        ASSERT_NE(nullptr, m_creer);
        ASSERT_NE(nullptr, m_detruire);
    }
    void TearDown() override
    {
        // The module goes before its library is unloaded, because its window still needs the code
        // in the DLL.
        if (m_detruire)
            m_detruire();
        if (m_lib)
            FreeLibrary(m_lib);
        // The application must outlive these two lines, since AfxGetApp() is still used here. The
        // reset does nothing when SetUp found an application already in place.
        AfxGetApp()->m_pMainWnd = nullptr;
        m_principale.DestroyWindow();
        m_app.reset();
    }
    using Creer = void*(__stdcall*)(DWORD);
    using Detruire = void(__stdcall*)();
    std::unique_ptr<CWinApp> m_app;
    CWnd m_principale;
    HMODULE m_lib = nullptr;
    Creer m_creer = nullptr;
    Detruire m_detruire = nullptr;
};

struct Recherche {
    HWND trouvee = nullptr;
};

// Returning FALSE ends the enumeration at the first match.
BOOL CALLBACK ChercherModule(HWND fenetre, LPARAM r)
{
    if (GetDlgItem(fenetre, 10072) && GetDlgItem(fenetre, 10073)) {
        reinterpret_cast<Recherche*>(r)->trouvee = fenetre;
        return FALSE;
    }
    return TRUE;
}

// The module window: the only window of this thread whose template is the
// record's (it holds the hidden lists 10072 and 10073).
HWND FenetreDuModule()
{
    Recherche recherche;
    EnumThreadWindows(GetCurrentThreadId(), ChercherModule, reinterpret_cast<LPARAM>(&recherche));
    // EnumThreadWindows lists top-level windows only, so a module window created as a child of the
    // main window is found by this second search.
    if (!recherche.trouvee)
        if (CWnd* principale = AfxGetMainWnd())
            EnumChildWindows(principale->m_hWnd, ChercherModule, reinterpret_cast<LPARAM>(&recherche));
    return recherche.trouvee;
}

} // namespace

TEST_F(PatRecModule, OneWindowFromTheFirstCreationToItsDestruction)
{
    // Nothing to destroy yet.
    m_detruire();
    void* premier = m_creer(0);
    ASSERT_NE(nullptr, premier);
    // A second creation with another argument returns the existing object.
    EXPECT_EQ(premier, m_creer(3));
    HWND fenetre = FenetreDuModule();
    ASSERT_NE(nullptr, fenetre);
    m_detruire();
    EXPECT_FALSE(IsWindow(fenetre));
    EXPECT_EQ(nullptr, FenetreDuModule());
    m_detruire();
}

TEST_F(PatRecModule, AnswersLeaveAndDocumentRequestsInViewMode)
{
    ASSERT_NE(nullptr, m_creer(0));
    HWND fenetre = FenetreDuModule();
    ASSERT_NE(nullptr, fenetre);
    EXPECT_EQ(1, SendMessageA(fenetre, WMU_ACTIVATE_MODULE, 0, 0));
    EXPECT_EQ(1, SendMessageA(fenetre, WMU_ACTIVATE_MODULE, 1, 0));

    // The reply is copied at once, and a null one becomes "<null>" so that it cannot pass for the
    // empty answer expected from request 2.
    auto texte = [&](WPARAM demande) {
        auto* t = reinterpret_cast<const char*>(SendMessageA(fenetre, WMU_TXTHE_OUVERTURE_DOCUMENT, demande, 0));
        return t ? std::string(t) : std::string("<null>");
    };
    const std::string document = texte(1);
    // BilanMed.hed has 12 characters; a shorter reply would make size() - 12 wrap around.
    ASSERT_GE(document.size(), 12u);
    EXPECT_EQ("BilanMed.hed", document.substr(document.size() - 12));
    EXPECT_EQ("", texte(2));
}
