/*
 * Finds, reads and answers dialogs that belong to another process, where a thread hook of the test
 * does not reach. WaitForRemoteDialog polls the top-level windows until a visible dialog of that
 * process turns up, and copies its title and static texts. PressRemote then posts the button
 * command and enters the window in Answered, which later searches skip.
 */
#include "support/remote_dialog.h"

#include <set>

namespace qxtest {
namespace {

// Dialogs already answered, so that a box still closing is not found again.
std::set<HWND>& Answered()
{
    static std::set<HWND> answered;
    return answered;
}

struct Search {
    DWORD processId;
    HWND found = nullptr;
};

BOOL CALLBACK FindDialog(HWND hwnd, LPARAM param)
{
    auto* search = reinterpret_cast<Search*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    // Cheap tests come first; the class name is asked for only when the window could be the one.
    if (pid != search->processId || !IsWindowVisible(hwnd) || Answered().count(hwnd))
        return TRUE;
    char cls[32] = "";
    GetClassNameA(hwnd, cls, sizeof cls);
    if (std::string(cls) != "#32770")
        return TRUE;
    search->found = hwnd;
    return FALSE;
}

std::string TextOf(HWND hwnd)
{
    char text[4096] = "";
    // GetWindowText does not read a control of another process, so WM_GETTEXT is sent. The time
    // limit keeps a hung program from blocking the test; the text then stays empty.
    SendMessageTimeoutA(hwnd, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        2000, nullptr);
    return text;
}

BOOL CALLBACK CollectStatic(HWND child, LPARAM param)
{
    char cls[32] = "";
    GetClassNameA(child, cls, sizeof cls);
    if (lstrcmpiA(cls, "Static") == 0) {
        std::string text = TextOf(child);
        if (!text.empty()) {
            auto* all = reinterpret_cast<std::string*>(param);
            if (!all->empty())
                *all += "\n";
            *all += text;
        }
    }
    return TRUE;
}

} // namespace

RemoteDialog WaitForRemoteDialog(DWORD processId, HANDLE process, DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    while (GetTickCount() - start < timeoutMs) {
        Search search{processId};
        EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
        if (search.found) {
            // Let the dialog finish its initialisation before reading it.
            Sleep(150);
            RemoteDialog dialog;
            dialog.hwnd = search.found;
            dialog.title = TextOf(search.found);
            EnumChildWindows(search.found, CollectStatic, reinterpret_cast<LPARAM>(&dialog.message));
            return dialog;
        }
        // Checked after the search, so a dialog found in this round is still returned; once the
        // process has ended there is nothing to wait for.
        if (process && WaitForSingleObject(process, 0) == WAIT_OBJECT_0)
            break;
        Sleep(50);
    }
    return {};
}

void PressRemote(const RemoteDialog& dialog, int buttonId)
{
    if (!dialog.hwnd)
        return;
    // Entered before the command is posted: the box stays visible until its process handles the
    // message, and a search in between would find it again.
    Answered().insert(dialog.hwnd);
    HWND button = GetDlgItem(dialog.hwnd, buttonId);
    // Posting returns at once, so the test does not wait for whatever the button sets off in the
    // other process.
    PostMessageA(dialog.hwnd, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

}  // namespace qxtest
