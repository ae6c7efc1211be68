/*
 * Starts another program and lets a test wait for its window or its end, or stop it. Start builds
 * a quoted command line and fills m_info, whose process handle tells the other methods whether
 * they have a process to work on. The waits poll, and pump this thread's messages between two
 * looks, so that the test's own windows keep answering. Kill ends the process if needed and clears
 * m_info, which makes the object ready for another Start.
 */
#include "support/child_process.h"

namespace qxtest {

std::string QuoteArgument(const std::string& arg)
{
    // An empty argument needs its quotes, or it would vanish from the command line.
    if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos)
        return arg;
    std::string out = "\"";
    size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are special only in front of a quote: there they are doubled and one more
        // escapes the quote, so one backslash before a quote becomes three. Elsewhere they are
        // copied unchanged.
        if (c == '"')
            out.append(backslashes * 2 + 1, '\\');
        else
            out.append(backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, '\\');
    out += '"';
    return out;
}

ChildProcess::~ChildProcess()
{
    Kill();
}

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workDir)
{
    // Closes the handles of an earlier process before m_info is overwritten.
    Kill();
    std::string cmd = QuoteArgument(program);
    for (const auto& a : args)
        cmd += " " + QuoteArgument(a);
    std::string dir = workDir;
    if (dir.empty()) {
        auto slash = program.find_last_of("\\/");
        if (slash != std::string::npos)
            dir = program.substr(0, slash);
    }
    STARTUPINFOA si{};
    si.cb = sizeof si;
    return CreateProcessA(program.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          dir.empty() ? nullptr : dir.c_str(), &si, &m_info) != 0;
}

namespace {

struct FindData {
    const char* className;
    DWORD pid;
    HWND found;
};

BOOL CALLBACK FindTopLevel(HWND hwnd, LPARAM lParam)
{
    auto* data = reinterpret_cast<FindData*>(lParam);
    char name[128] = {};
    GetClassNameA(hwnd, name, sizeof name);
    if (lstrcmpiA(name, data->className) != 0)
        return TRUE;
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    // A pid of 0 accepts a window of any process. Returning TRUE goes on to the next window, FALSE
    // ends the enumeration.
    if (data->pid && pid != data->pid)
        return TRUE;
    data->found = hwnd;
    return FALSE;
}

HWND WaitFor(const std::string& className, DWORD pid, DWORD timeoutMs, HANDLE process)
{
    DWORD start = GetTickCount();
    for (;;) {
        FindData data{className.c_str(), pid, nullptr};
        EnumWindows(FindTopLevel, reinterpret_cast<LPARAM>(&data));
        if (data.found)
            return data.found;
        // A process that has ended will open no window, so the rest of the time-out is not spent.
        if (process && WaitForSingleObject(process, 0) == WAIT_OBJECT_0)
            return nullptr;
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // gives 32 ms.
        if (GetTickCount() - start > timeoutMs)
            return nullptr;
        PumpMessagesFor(50);
    }
}

}  // namespace

HWND ChildProcess::WaitForWindow(const std::string& className, DWORD timeoutMs) const
{
    if (!m_info.hProcess)
        return nullptr;
    return WaitFor(className, m_info.dwProcessId, timeoutMs, m_info.hProcess);
}

HWND WaitForWindowClass(const std::string& className, DWORD timeoutMs)
{
    return WaitFor(className, 0, timeoutMs, nullptr);
}

long ChildProcess::Wait(DWORD timeoutMs)
{
    if (!m_info.hProcess)
        return -1;
    DWORD start = GetTickCount();
    while (WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT) {
        if (GetTickCount() - start > timeoutMs)
            return -1;
        PumpMessagesFor(20);
    }
    DWORD code = 0;
    GetExitCodeProcess(m_info.hProcess, &code);
    return static_cast<long>(code);
}

bool ChildProcess::Running() const
{
    return m_info.hProcess && WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT;
}

void ChildProcess::Kill()
{
    if (!m_info.hProcess)
        return;
    if (Running()) {
        TerminateProcess(m_info.hProcess, 255);
        // TerminateProcess can return before the process is gone, so its end is awaited, for 5
        // seconds at most.
        WaitForSingleObject(m_info.hProcess, 5000);
    }
    CloseHandle(m_info.hProcess);
    CloseHandle(m_info.hThread);
    m_info = {};
}

void PumpMessagesFor(DWORD ms)
{
    DWORD start = GetTickCount();
    // The body runs at least once, so even 0 ms empties the queue. The wait inside wakes early on
    // new input and otherwise after 10 ms.
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (GetTickCount() - start < ms);
}

}  // namespace qxtest
