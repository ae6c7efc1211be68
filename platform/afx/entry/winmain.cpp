// The entry of a program built on the class library: the application object
// (a global CWinApp of the program) runs through AfxWinMain.
#include "afx.h"

extern "C" int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
