#pragma once
// The clipboard's text as the link tests read and set it.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

namespace qxtest {

// "<vide>" without text, "<ferme>" when another program holds it.
inline std::string TexteDuPressePapiers()
{
    std::string texte = "<vide>";
    if (!::OpenClipboard(nullptr))
        return "<ferme>";
    if (HANDLE donnees = ::GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(::GlobalLock(donnees))) {
            texte = p;
            ::GlobalUnlock(donnees);
        }
    }
    ::CloseClipboard();
    return texte;
}

inline void MettreDansPressePapiers(const std::string& texte)
{
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    HGLOBAL bloc = ::GlobalAlloc(GMEM_MOVEABLE, texte.size() + 1);
    std::memcpy(::GlobalLock(bloc), texte.c_str(), texte.size() + 1);
    ::GlobalUnlock(bloc);
    ::SetClipboardData(CF_TEXT, bloc);
    ::CloseClipboard();
}

} // namespace qxtest
