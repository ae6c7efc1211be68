#pragma once
// Answers the modal dialogs and message boxes that the code under test opens
// on this thread. A thread-local CBT hook sees each dialog as it is activated,
// hands it to the next queued handler, which reads it, fills controls and
// presses a button. A dialog with no handler left is recorded and cancelled,
// so a test never hangs on an unexpected box.
#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace qxtest {

// A live dialog as the handler sees it.
class DialogView {
public:
    explicit DialogView(HWND hwnd) : m_hwnd(hwnd) {}

    HWND Handle() const { return m_hwnd; }
    std::string Title() const;
    bool HasControl(int id) const;
    std::string Text(int id) const;
    // The message of a message box (its static text).
    std::string MessageText() const;
    // Every static text of the dialog, joined by '\n'.
    std::string AllStaticTexts() const;
    bool IsChecked(int id) const;
    bool IsEnabled(int id) const;

    void SetText(int id, const std::string& text) const;
    void SetCheck(int id, bool checked) const;
    void SelectComboIndex(int id, int index) const;
    // Ends the dialog as if the button had been clicked.
    void Press(int id) const;

private:
    HWND m_hwnd;
};

// What was seen of one dialog, kept after it has gone.
struct DialogRecord {
    std::string title;
    std::string message;   // message-box text, or the dialog's static texts
    bool handled = false;  // false: no handler was queued, the dialog was cancelled
};

class DialogAnswerer {
public:
    using Handler = std::function<void(DialogView&)>;

    DialogAnswerer();
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    // Queues the handler of the next dialog.
    DialogAnswerer& Then(Handler handler);
    // Queues "press this button" for the next dialog.
    DialogAnswerer& ThenPress(int id);

    const std::vector<DialogRecord>& Seen() const { return m_seen; }
    size_t Pending() const { return m_handlers.size(); }

private:
    static LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam);
    void OnActivate(HWND hwnd);

    HHOOK m_hook = nullptr;
    DialogAnswerer* m_previous = nullptr;
    std::deque<Handler> m_handlers;
    std::vector<DialogRecord> m_seen;
};

}  // namespace qxtest
