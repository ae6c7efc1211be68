// Window classes registered by the library. Their window procedure is the
// system's default one: the creation hook puts AfxWndProc in front of it.
#include "afx_ui_wnd.h"
#include "afx_resource.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace {

// Both statics are built on first use, so a class can be registered even while other static
// objects are still being constructed.
std::mutex& ClassLock()
{
    static std::mutex lock;
    return lock;
}

// Names handed out stay valid for the whole process.
std::set<std::string>& ClassNames()
{
    static std::set<std::string> names;
    return names;
}

// Returns a stored name, or null when registration fails. A failure is not remembered, so a later
// call tries again.
LPCSTR RegisterOnce(const std::string& name, UINT style, HCURSOR cursor, HBRUSH background, HICON icon)
{
    std::lock_guard<std::mutex> guard(ClassLock());
    auto& names = ClassNames();
    auto it = names.find(name);
    if (it != names.end())
        return it->c_str();
    HINSTANCE instance = AfxGetInstanceHandle();
    WNDCLASSA existing{};
    // A class of this name that already exists in the module is taken as it is; the style, cursor,
    // brush and icon given here are then ignored.
    if (!::GetClassInfoA(instance, name.c_str(), &existing)) {
        WNDCLASSA wc{};
        wc.style = style;
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = instance;
        wc.hCursor = cursor;
        wc.hbrBackground = background;
        wc.hIcon = icon;
        wc.lpszClassName = name.c_str();
        if (!::RegisterClassA(&wc))
            return nullptr;
    }
    // Elements of a std::set do not move when others are added, so the pointer stays good.
    return names.insert(name).first->c_str();
}

} // namespace

LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    char name[96];
    // The name spells out the arguments, so equal arguments share one class. With 64-bit pointers
    // it takes 4 + 4 x 16 + 8 + 4 = 80 characters, or 88 if %p adds 0x, which fits the buffer.
    std::snprintf(name, sizeof name, "Afx:%p:%x:%p:%p:%p", static_cast<void*>(AfxGetInstanceHandle()), nClassStyle,
                  static_cast<void*>(hCursor), static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    return RegisterOnce(name, nClassStyle, hCursor, hbrBackground, hIcon);
}

LPCSTR AfxFrameWindowClassName()
{
    return RegisterOnce("AfxFrameOrView42", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                        reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), ::LoadIcon(nullptr, IDI_APPLICATION));
}
