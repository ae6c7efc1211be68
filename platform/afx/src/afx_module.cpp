/*
 * Supplies the library's version as constant text that callers must not free.
 */
#include "afxver.h"

extern "C" const char* AfxLibraryVersion()
{
    return "0.1";
}
