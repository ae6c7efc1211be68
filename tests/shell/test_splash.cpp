// The splash window, in the test's own process with the program's pictures.
#include <gtest/gtest.h>

#include "FenetreDemarrage.h"
#include "support/app_folder.h"

using namespace qxtest;

namespace {

// The splash window is reached through static functions, so it can outlive a test. TearDown closes
// what is left before the module holding the pictures is unloaded.
class SplashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program file as a resource module: its bitmaps are the splash pictures.
        m_programme = LoadLibraryExA(BinPath("QUARTEX.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(nullptr, m_programme);
        AfxAddResourceModule(m_programme);
    }
    void TearDown() override
    {
        CFenetreDemarrage::Activer(FALSE);
        // A key press sent through the filter closes a splash that a test left on screen, for
        // instance after a failed assertion.
        MSG fermer{};
        fermer.message = WM_KEYDOWN;
        CFenetreDemarrage::FiltrerMessage(&fermer);
        AfxRemoveResourceModule(m_programme);
        FreeLibrary(m_programme);
    }

    // Passes a message carrying nothing but its identifier, and returns whether the filter
    // consumed it.
    static BOOL Filtrer(UINT message)
    {
        MSG msg{};
        msg.message = message;
        return CFenetreDemarrage::FiltrerMessage(&msg);
    }

    HMODULE m_programme = nullptr;
};

} // namespace

TEST_F(SplashTest, NothingWithoutShift)
{
    CFenetreDemarrage::Activer(FALSE);
    CFenetreDemarrage::Afficher(nullptr);
    EXPECT_EQ(nullptr, CFenetreDemarrage::Instance());
    // With no splash up, presses must pass through unconsumed.
    for (UINT message : {WM_KEYDOWN, WM_LBUTTONDOWN, WM_NCRBUTTONDOWN})
        EXPECT_FALSE(Filtrer(message)) << message;
}

TEST_F(SplashTest, ShownWithThePictureAndClosedByAPressOnly)
{
    CFenetreDemarrage::Activer(TRUE);
    CFenetreDemarrage::Afficher(nullptr);
    CFenetreDemarrage* fenetre = CFenetreDemarrage::Instance();
    ASSERT_NE(nullptr, fenetre);
    HWND hwnd = fenetre->GetSafeHwnd();
    ASSERT_TRUE(IsWindow(hwnd));
    EXPECT_TRUE(IsWindowVisible(hwnd));
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    // The picture of the main edition is 320 x 180 pixels.
    EXPECT_EQ(320, rect.right - rect.left);
    EXPECT_EQ(180, rect.bottom - rect.top);
    EXPECT_EQ(0, GetWindowLongA(hwnd, GWL_STYLE) & (WS_CAPTION | WS_BORDER));

    // A second request while it is up changes nothing.
    CFenetreDemarrage::Afficher(nullptr);
    EXPECT_EQ(fenetre, CFenetreDemarrage::Instance());

    // Moves and releases are neither consumed nor allowed to close the window; only presses are.
    for (UINT message : {WM_MOUSEMOVE, WM_KEYUP, WM_LBUTTONUP})
        EXPECT_FALSE(Filtrer(message)) << message;
    EXPECT_TRUE(IsWindow(hwnd));

    // One press in the non-client area is consumed, destroys the window and clears the instance.
    EXPECT_TRUE(Filtrer(WM_NCMBUTTONDOWN));
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(nullptr, CFenetreDemarrage::Instance());
}

TEST_F(SplashTest, TheTimerClosesIt)
{
    CFenetreDemarrage::Activer(TRUE);
    CFenetreDemarrage::Afficher(nullptr);
    ASSERT_NE(nullptr, CFenetreDemarrage::Instance());
    DWORD debut = GetTickCount();
    MSG msg;
    // Timer messages arrive only through a message loop, so the test pumps its own until the
    // instance goes or five seconds pass.
    while (CFenetreDemarrage::Instance() && GetTickCount() - debut < 5000) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        Sleep(20);
    }
    EXPECT_EQ(nullptr, CFenetreDemarrage::Instance());
    // The lower bound catches a splash that closes at once: it must have stayed up for at least
    // 700 ms.
    EXPECT_GE(GetTickCount() - debut, 700u);
}
