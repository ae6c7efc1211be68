#pragma once
// The drug-database tests' ground: the real DRUGLINK.dll switched through the
// settings store, the French language library for the numbered texts, a
// fresh application folder for the selection files, and a main window that
// records each inform notice together with the selection files as they stand
// when it arrives, then deletes them, as the medical page does.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "afx.h"
#include "common32.h"
#include "datastore.h"
#include "druglink.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"
#include "vidal/SelectionVidal.h"
#include "wmu_messages.h"

namespace qxtest {

// One WMU_INFORME_MODULE that reached the main window.
struct TNotice {
    WPARAM code = 0;
    LPARAM detail = 0;
    std::string pathologies; // FILE_TEMP_DCM10.TXT at that moment ("" when absent)
    std::string allergies;   // FILE_TEMP_SELALLERGIES.TXT at that moment
};

class CFenetreNotices : public CWnd {
public:
    explicit CFenetreNotices(const TempFolder& dossier) : m_dossier(dossier) {}
    std::vector<TNotice> m_notices;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WMU_INFORME_MODULE)
            return CWnd::WindowProc(message, wParam, lParam);
        TNotice notice{wParam, lParam, m_dossier.ReadFile(kFichierSelectionPathologies),
                       m_dossier.ReadFile(kFichierSelectionAllergies)};
        m_notices.push_back(notice);
        DeleteFileA(m_dossier.File(kFichierSelectionPathologies).c_str());
        DeleteFileA(m_dossier.File(kFichierSelectionAllergies).c_str());
        return 1;
    }

private:
    const TempFolder& m_dossier;
};

inline void EtatDuVidal(const char* etat, const char* version = DRUGLINK_VERSION_DEFAUT)
{
    EcrireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_ETAT, etat);
    EcrireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_VERSION, version);
}

class BaseVidal : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!AfxGetApp())
            m_app = std::make_unique<CWinApp>("test_drug_database");
        m_langue = LoadLibraryExA(BinPath("UiText40C.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(nullptr, m_langue);
        FixeRessourcesLangue(m_langue);
        FixeCheminApplication(m_application.Path().c_str());
        ASSERT_TRUE(m_principale.CreateEx(0, AfxRegisterWndClass(0), "shell", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480,
                                          nullptr, nullptr));
        AfxGetApp()->m_pMainWnd = &m_principale;
        RegDeleteValueDeTest(DRUGLINK_CLE_INFORMATIONS);
        EtatDuVidal(DRUGLINK_ETAT_UTILISABLE);
    }
    void TearDown() override
    {
        EtatDuVidal("");
        AfxGetApp()->m_pMainWnd = nullptr;
        if (m_principale.m_hWnd)
            m_principale.DestroyWindow();
        FixeCheminApplication(BinPath("QUARTEX.exe").c_str());
        FixeRessourcesLangue(nullptr);
        if (m_langue)
            FreeLibrary(m_langue);
        m_app.reset();
    }

    // Removes one value of the stand-in's section.
    static void RegDeleteValueDeTest(const char* nom)
    {
        HKEY cle = nullptr;
        const CString chemin = DonneCleParametres() + "\\" + DRUGLINK_SECTION;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, chemin, 0, KEY_SET_VALUE, &cle) == ERROR_SUCCESS) {
            RegDeleteValueA(cle, nom);
            RegCloseKey(cle);
        }
    }

    std::string Fichier(const char* nom) const { return m_application.ReadFile(nom); }
    bool Existe(const char* nom) const { return m_application.Exists(nom); }
    std::string ZoneEchange() const { return std::string(DonneZoneEchange()); }

    std::unique_ptr<CWinApp> m_app;
    HMODULE m_langue = nullptr;
    TempFolder m_application{"qxvidal"};
    CFenetreNotices m_principale{m_application};
};

// Runs an action once the dialog's own loop runs, as a user acts on a shown
// dialog; each action may queue the next one.
// The tests drive their dialogs from the one user-interface thread.
inline std::function<void()> t_suiteVidal;

inline void CALLBACK LancerSuiteVidal(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    auto action = std::move(t_suiteVidal);
    t_suiteVidal = nullptr;
    if (action)
        action();
}

inline void EnsuiteVidal(std::function<void()> action)
{
    t_suiteVidal = std::move(action);
    SetTimer(nullptr, 0, 1, LancerSuiteVidal);
}

inline std::string TexteDe(HWND dialogue, int id)
{
    char texte[512] = {};
    GetDlgItemTextA(dialogue, id, texte, sizeof texte);
    return texte;
}

inline void Saisir(HWND dialogue, int id, const std::string& texte)
{
    SetDlgItemTextA(dialogue, id, texte.c_str());
}

inline void Cliquer(HWND dialogue, int id)
{
    SendMessageA(dialogue, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialogue, id)));
}

// The message texts of the boxes seen, in order.
inline std::vector<std::string> Messages(const std::vector<DialogRecord>& vus)
{
    std::vector<std::string> textes;
    for (const DialogRecord& vu : vus)
        textes.push_back(vu.message);
    return textes;
}

// A numbered text, which must exist: comparing two empty texts proves nothing.
inline std::string Texte(UINT id)
{
    std::string texte = QLLoadString(id).GetString();
    EXPECT_FALSE(texte.empty()) << "string " << id;
    return texte;
}

} // namespace qxtest
