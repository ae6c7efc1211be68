#pragma once
// What the small dialogs need in the test's process: an application object
// with its own settings profile, and the French language library for the
// texts.

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "afx.h"
#include "common32.h"
#include "support/app_folder.h"
#include "support/registry.h"

namespace qxtest {

class DialoguesTest : public ::testing::Test {
protected:
    static constexpr const char* kCleProfil = "Software\\QXTestDialogues";

    void SetUp() override
    {
        RegDeleteTree(HKEY_CURRENT_USER, kCleProfil);
        if (!AfxGetApp())
            m_app = std::make_unique<CWinApp>("test_dialogs");
        AfxGetApp()->SetRegistryKey("QXTestDialogues");
        m_langue = LoadLibraryExA(BinPath("UiText40C.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(nullptr, m_langue);
        FixeRessourcesLangue(m_langue);
    }
    void TearDown() override
    {
        FixeRessourcesLangue(nullptr);
        if (m_langue)
            FreeLibrary(m_langue);
        m_app.reset();
        RegDeleteTree(HKEY_CURRENT_USER, kCleProfil);
    }

    // The settings of a section of the application's profile.
    static std::string CleSection(const char* section)
    {
        return std::string(kCleProfil) + "\\test_dialogs\\" + section;
    }

    // The text of a window, the bounds of a control in screen pixels.
    static std::string Texte(HWND fenetre)
    {
        char texte[2048] = {};
        GetWindowTextA(fenetre, texte, sizeof texte);
        return texte;
    }
    static RECT Rectangle(HWND dialogue, int id)
    {
        RECT r{};
        GetWindowRect(GetDlgItem(dialogue, id), &r);
        return r;
    }
    static bool Visible(HWND dialogue, int id)
    {
        return (GetWindowLongA(GetDlgItem(dialogue, id), GWL_STYLE) & WS_VISIBLE) != 0;
    }
    // A click handled before this returns (Press only posts it).
    static void Cliquer(HWND dialogue, int id)
    {
        SendMessageA(dialogue, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialogue, id)));
    }

    std::unique_ptr<CWinApp> m_app;
    HMODULE m_langue = nullptr;
};

}  // namespace qxtest
