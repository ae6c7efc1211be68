// The program as a user starts it: a real process with its main window.
#include <gtest/gtest.h>

#include "support/app_folder.h"
#include "support/child_process.h"

using namespace qxtest;

TEST(Startup, OpensItsMainWindowMaximisedAndEndsOnClose)
{
    ChildProcess program;
    ASSERT_TRUE(program.Start(BinPath("QUARTEX.exe")));
    HWND main = program.WaitForWindow("FENETRE_QUARTELIS32");
    ASSERT_NE(nullptr, main);
    EXPECT_TRUE(IsWindowVisible(main));
    EXPECT_TRUE(IsZoomed(main));

    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(0, program.Wait());
}
