/*
 * Formats failed assertions and trace messages into fixed stack buffers, cutting what does not
 * fit, and sends them to the debugger; execution then continues.
 */
#include "afx_core.h"

#include <cstdarg>
#include <cstdio>

void AfxAssertFailed(const char* file, int line, const char* expr)
{
    char text[512];
    std::snprintf(text, sizeof text, "%s(%d): assertion failed: %s\n", file, line, expr);
    OutputDebugStringA(text);
}

void AfxTrace(const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    OutputDebugStringA(text);
}
