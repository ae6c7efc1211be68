#pragma once
// Message boxes and dialogs of another process (the program started by a
// test): found by process, read and answered through window messages, which
// Win32 carries across processes for texts and button clicks.
#include <windows.h>

#include <string>
#include <vector>

namespace qxtest {

struct RemoteDialog {
    HWND hwnd = nullptr;
    std::string title;
    std::string message;               // the static texts, joined by a line break
    explicit operator bool() const { return hwnd != nullptr; }
};

// Waits for a visible top-level dialog (class "#32770") of the process that
// the test has not answered yet; an empty result on time-out or when the
// process ended.
RemoteDialog WaitForRemoteDialog(DWORD processId, HANDLE process, DWORD timeoutMs = 20000);

// Presses a button of the dialog (IDOK, IDCANCEL, IDRETRY, a control id).
void PressRemote(const RemoteDialog& dialog, int buttonId);

}  // namespace qxtest
