#pragma once
// What the dialog tests share: the fixture library in the resource chain,
// scripts that a dialog runs from its own message loop, a top-level window
// to own or hold dialogs, and a message pump that goes through the
// library's PreTranslateMessage as the application's loop does.
#include "afx.h"

#include <deque>
#include <functional>
#include <string>

#include "support/dialog_answerer.h"

namespace afxtest {

// The message a scripted window answers by running its next step.
constexpr UINT WM_QX_SCRIPT = WM_APP + 100;

// A scripted modal window ends itself with this code when its script has
// not ended it in time, so that a broken path fails a test instead of
// hanging it.
constexpr int kWatchdogResult = -99;
constexpr UINT kWatchdogTimer = 0x5157;
constexpr UINT kWatchdogMilliseconds = 5000;

// Steps a dialog runs one per WM_QX_SCRIPT, as ordinary messages of its
// modal loop (not inside the activation hook that sees the dialog open).
class ScriptQueue {
public:
    void Add(std::function<void()> step) { m_steps.push_back(std::move(step)); }
    void RunNext();
    size_t Pending() const { return m_steps.size(); }

private:
    std::deque<std::function<void()>> m_steps;
};

// An answerer handler that asks the opened dialog to run its next step.
qxtest::DialogAnswerer::Handler RunScript();
// An answerer handler for a message box: keeps its text, presses OK and asks
// `dialog` to run its next step once the box is gone.
qxtest::DialogAnswerer::Handler AnswerBoxThenScript(std::string& text, const HWND& dialog);

// The message boxes an answerer saw, leaving out the dialog under test
// (which the answerer also sees when the box gives it the activation back).
size_t BoxesSeen(const qxtest::DialogAnswerer& answerer, const CWnd& dialog);

// Sends a click of the button as the dialog manager would.
void Click(HWND dialog, int id);
std::string TextOf(HWND dialog, int id);

// Dispatches what is waiting in the queue, through AfxPreTranslateMessage.
void PumpPending();

// A plain top-level window, shown.
class TopWindow {
public:
    TopWindow();
    CWnd& Wnd() { return m_wnd; }
    HWND Handle() const { return m_wnd.m_hWnd; }

private:
    CWnd m_wnd;
};

}  // namespace afxtest
