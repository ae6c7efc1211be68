#pragma once
// A second process started by a test (a second instance of the program, an
// external program, a second workstation), ended when the object goes.
#include <windows.h>

#include <string>
#include <vector>

namespace qxtest {

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts `program` (full path) with the arguments, each quoted the Windows
    // way. The working folder defaults to the program's folder.
    bool Start(const std::string& program, const std::vector<std::string>& args = {},
               const std::string& workDir = {});

    // Waits for a top-level window of this class owned by the process.
    HWND WaitForWindow(const std::string& className, DWORD timeoutMs = 20000) const;
    // Waits for the end; returns the exit code, or -1 on time-out.
    long Wait(DWORD timeoutMs = 20000);
    bool Running() const;
    void Kill();

    DWORD Id() const { return m_info.dwProcessId; }
    HANDLE Handle() const { return m_info.hProcess; }

private:
    PROCESS_INFORMATION m_info{};
};

// One argument as CommandLineToArgvW would read it back.
std::string QuoteArgument(const std::string& arg);

// Waits for any top-level window of the class, whatever its process.
HWND WaitForWindowClass(const std::string& className, DWORD timeoutMs = 20000);

// Lets the thread's own windows run while waiting (for a reply to a posted message).
void PumpMessagesFor(DWORD ms);

}  // namespace qxtest
