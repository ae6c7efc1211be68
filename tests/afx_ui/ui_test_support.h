#pragma once
// Helpers of the class-library tests: an application object for one test,
// and the thread's message queue.
#include "afx.h"

#include <string>
#include <vector>

// The library's application while it lives (one at a time).
class TestApplication : public CWinApp {
public:
    TestApplication() : CWinApp("Test afx ui") {}
    ~TestApplication() override;
};

// Runs the messages already queued on this thread (not WM_QUIT).
void PumpPending();
// Removes the WM_QUIT that closing a main window posts.
void DropQuitMessages();

// A log of handlers called, shared by the test classes of one file.
using CallLog = std::vector<std::string>;
