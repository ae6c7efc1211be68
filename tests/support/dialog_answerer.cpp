/*
 * Answers dialogs from inside the modal loop that the tested code is blocked in. The constructor
 * installs a hook for the current thread; on activation CbtProc passes the window to OnActivate,
 * which records its texts and gives a DialogView to the first queued handler. Handlers must
 * therefore be queued before the code that opens the dialog is called. The hook procedure receives
 * no object pointer, so it finds the answerer through t_current.
 */
#include "support/dialog_answerer.h"

#include <algorithm>

namespace qxtest {

namespace {

// The innermost live answerer of this thread; each one keeps the one before it in m_previous.
thread_local DialogAnswerer* t_current = nullptr;

std::string WindowText(HWND hwnd)
{
    if (!hwnd)
        return {};
    int len = GetWindowTextLengthA(hwnd);
    // One character more than the length, for the terminating null that GetWindowTextA writes; the
    // resize below drops it again.
    std::string text(static_cast<size_t>(len) + 1, '\0');
    GetWindowTextA(hwnd, text.data(), len + 1);
    text.resize(static_cast<size_t>(std::max(0, len)));
    return text;
}

std::string ClassOf(HWND hwnd)
{
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

const int kMessageBoxTextId = 0xFFFF;
const char kAnsweredProp[] = "qxtest.answered";

}  // namespace

std::string DialogView::Title() const { return WindowText(m_hwnd); }

bool DialogView::HasControl(int id) const { return GetDlgItem(m_hwnd, id) != nullptr; }

std::string DialogView::Text(int id) const { return WindowText(GetDlgItem(m_hwnd, id)); }

std::string DialogView::MessageText() const { return Text(kMessageBoxTextId); }

std::string DialogView::AllStaticTexts() const
{
    std::string all;
    // Walks the direct children only, in their window order, which decides the order of the joined
    // texts.
    for (HWND child = GetWindow(m_hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (_stricmp(ClassOf(child).c_str(), "Static") != 0)
            continue;
        std::string text = WindowText(child);
        if (text.empty())
            continue;
        if (!all.empty())
            all += '\n';
        all += text;
    }
    return all;
}

bool DialogView::IsChecked(int id) const
{
    return SendDlgItemMessageA(m_hwnd, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool DialogView::IsEnabled(int id) const
{
    HWND item = GetDlgItem(m_hwnd, id);
    return item && IsWindowEnabled(item);
}

void DialogView::SetText(int id, const std::string& text) const
{
    SetDlgItemTextA(m_hwnd, id, text.c_str());
}

void DialogView::SetCheck(int id, bool checked) const
{
    SendDlgItemMessageA(m_hwnd, id, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void DialogView::SelectComboIndex(int id, int index) const
{
    SendDlgItemMessageA(m_hwnd, id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // CB_SETCURSEL does not notify the parent, so the selection change is sent by hand; without it
    // the dialog's own handler would not run.
    SendMessageA(m_hwnd, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(m_hwnd, id)));
}

void DialogView::Press(int id) const
{
    // Posted, so that the dialog finishes its activation before it ends.
    PostMessageA(m_hwnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(m_hwnd, id)));
}

DialogAnswerer::DialogAnswerer()
{
    // Answerers may be nested, and must then be destroyed in reverse order, because the destructor
    // puts the previous one back.
    m_previous = t_current;
    t_current = this;
    m_hook = SetWindowsHookExA(WH_CBT, &DialogAnswerer::CbtProc, nullptr, GetCurrentThreadId());
}

DialogAnswerer::~DialogAnswerer()
{
    if (m_hook)
        UnhookWindowsHookEx(m_hook);
    t_current = m_previous;
}

DialogAnswerer& DialogAnswerer::Then(Handler handler)
{
    m_handlers.push_back(std::move(handler));
    return *this;
}

DialogAnswerer& DialogAnswerer::ThenPress(int id)
{
    return Then([id](DialogView& dlg) { dlg.Press(id); });
}

LRESULT CALLBACK DialogAnswerer::CbtProc(int code, WPARAM wParam, LPARAM lParam)
{
    DialogAnswerer* self = t_current;
    if (code == HCBT_ACTIVATE && self)
        self->OnActivate(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(self ? self->m_hook : nullptr, code, wParam, lParam);
}

void DialogAnswerer::OnActivate(HWND hwnd)
{
    if (ClassOf(hwnd) != "#32770")
        return;
    // A dialog is activated again after a box it opened closes: answer it once.
    // A window property, not the handle, marks it: handles are reused.
    if (GetPropA(hwnd, kAnsweredProp))
        return;
    // Marked before the handler runs, since the handler may itself cause another activation of
    // this window.
    SetPropA(hwnd, kAnsweredProp, reinterpret_cast<HANDLE>(1));

    DialogView view(hwnd);
    DialogRecord record;
    record.title = view.Title();
    // A message box has its text under one known id; for other dialogs the static texts are
    // gathered.
    record.message = view.HasControl(kMessageBoxTextId) ? view.MessageText() : view.AllStaticTexts();
    if (m_handlers.empty()) {
        m_seen.push_back(record);
        // An unexpected dialog is cancelled, or gets OK when it has no Cancel control.
        view.Press(view.HasControl(IDCANCEL) ? IDCANCEL : IDOK);
        return;
    }
    record.handled = true;
    m_seen.push_back(record);
    // Taken off the queue before it runs, so that a dialog opened from within the handler gets the
    // next one instead of the same again.
    Handler handler = std::move(m_handlers.front());
    m_handlers.pop_front();
    handler(view);
}

}  // namespace qxtest
