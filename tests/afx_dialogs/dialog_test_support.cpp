/*
 * Loads the fixture library for the whole run and lets tests drive a dialog step by step from its
 * own message loop. A handler posts WM_QX_SCRIPT to the dialog, whose message handler calls
 * ScriptQueue::RunNext for one step. When a step opens a message box, AnswerBoxThenScript closes
 * it and posts the message for the next one.
 */
#include "dialog_test_support.h"

#include <gtest/gtest.h>

#include "support/app_folder.h"

namespace afxtest {

namespace {

// The fixture library is a resource module of the chain for the whole run.
class FixtureLibrary : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_module = LoadLibraryA(qxtest::BinPath("AfxDialogsFixture.dll").c_str());
        ASSERT_NE(nullptr, m_module) << "AfxDialogsFixture.dll";
        AfxAddResourceModule(m_module);
    }
    void TearDown() override
    {
        // Taken out of the resource chain before it is freed, so that no lookup reaches an
        // unloaded module.
        AfxRemoveResourceModule(m_module);
        if (m_module)
            FreeLibrary(m_module);
    }

private:
    HMODULE m_module = nullptr;
};

// gtest owns the environment object.
[[maybe_unused]] ::testing::Environment* const g_fixtureLibrary =
    ::testing::AddGlobalTestEnvironment(new FixtureLibrary);

}  // namespace

void ScriptQueue::RunNext()
{
    if (m_steps.empty())
        return;
    // The step leaves the queue before it runs, because it may open a modal loop that calls
    // RunNext again or may add steps.
    std::function<void()> step = std::move(m_steps.front());
    m_steps.pop_front();
    step();
}

qxtest::DialogAnswerer::Handler RunScript()
{
    return [](qxtest::DialogView& view) { PostMessageA(view.Handle(), WM_QX_SCRIPT, 0, 0); };
}

qxtest::DialogAnswerer::Handler AnswerBoxThenScript(std::string& text, const HWND& dialog)
{
    // Both are captured by reference: they must outlive the handler, and the dialog's handle is
    // read only when the box appears.
    return [&text, &dialog](qxtest::DialogView& box) {
        text = box.MessageText();
        box.Press(IDOK);
        PostMessageA(dialog, WM_QX_SCRIPT, 0, 0);
    };
}

size_t BoxesSeen(const qxtest::DialogAnswerer& answerer, const CWnd& dialog)
{
    // Title and texts are read from the live window, so call this before the dialog is destroyed.
    qxtest::DialogView view(dialog.m_hWnd);
    std::string title = view.Title();
    std::string texts = view.AllStaticTexts();
    size_t count = 0;
    for (const qxtest::DialogRecord& record : answerer.Seen())
        if (record.title != title || record.message != texts)
            ++count;
    return count;
}

void Click(HWND dialog, int id)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

std::string TextOf(HWND dialog, int id)
{
    char text[1024] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

void PumpPending()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Posted again for the outer loop; returning at once keeps this loop from fetching it
            // forever.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (!AfxPreTranslateMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

TopWindow::TopWindow()
{
    m_wnd.CreateEx(0, AfxRegisterWndClass(0), "Fenêtre de test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 640, 480,
                   nullptr, nullptr);
    SetForegroundWindow(m_wnd.m_hWnd);
    SetActiveWindow(m_wnd.m_hWnd);
}

}  // namespace afxtest
