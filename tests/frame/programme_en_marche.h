#pragma once
// The program running in another process, as a module sees it: its main
// window, started on a test workstation and closed at the end, and memory in
// its process where a module's records live.

#include <windows.h>

#include <optional>
#include <string>

#include "startup_fixture.h"
#include "support/app_folder.h"
#include "support/child_process.h"
#include "support/registry.h"
#include "wmu_messages.h"

namespace qxtest {

inline constexpr char kClasse[] = "FENETRE_QUARTELIS32";
inline constexpr char kParametres[] = "Software\\QUARTELIS-40C\\QUARTELIS";

inline std::string Section(const char* section)
{
    return std::string(kParametres) + "\\" + section;
}

// A running program whose main window answers; closed at the end.
class Programme {
public:
    explicit Programme(std::optional<DWORD> typeBarreDeTitre = std::nullopt, bool statusVisible = true)
    {
        if (typeBarreDeTitre)
            RegWriteDword(HKEY_CURRENT_USER, Section("Propriétés\\Interface"), "TypeBarreDeTitre", *typeBarreDeTitre);
        if (!statusVisible)
            RegWriteDword(HKEY_CURRENT_USER, Section("Propriétés\\BarreDeStatus"), "Visible", 0);
        if (m_programme.Start(BinPath("QUARTEX.exe")))
            m_fenetre = m_programme.WaitForWindow(kClasse);
        // Ready once connected: the window is shown and laid out by then;
        // a sent message then waits for the start-up's last step.
        if (m_fenetre) {
            PosteDeTest::AttendreAppels("Network.dll", "Connection", 1);
            SendMessageA(m_fenetre, WMU_SHELL_ACTIF, 0, 0);
        }
    }
    ~Programme()
    {
        if (m_fenetre) {
            PostMessageA(m_fenetre, WM_CLOSE, 0, 0);
            m_programme.Wait();
        }
    }
    HWND Fenetre() const { return m_fenetre; }
    LRESULT Envoyer(UINT message, WPARAM w = 0, LPARAM l = 0) const { return SendMessageA(m_fenetre, message, w, l); }
    HWND Barre(int id) const { return GetDlgItem(m_fenetre, id); }
    bool Visible(int id) const { return Barre(id) && IsWindowVisible(Barre(id)); }
    // A bar's rectangle in the frame's client coordinates.
    RECT Rectangle(int id) const
    {
        RECT r{};
        GetWindowRect(Barre(id), &r);
        MapWindowPoints(nullptr, m_fenetre, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

private:
    ChildProcess m_programme;
    HWND m_fenetre = nullptr;
};

// Memory in the program's process, where a module's records live.
class MemoireDistante {
public:
    MemoireDistante(HWND fenetre, size_t taille) : m_taille(taille)
    {
        DWORD pid = 0;
        GetWindowThreadProcessId(fenetre, &pid);
        m_processus = OpenProcess(PROCESS_ALL_ACCESS, FALSE, pid);
        if (m_processus)
            m_adresse = VirtualAllocEx(m_processus, nullptr, taille, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
    ~MemoireDistante()
    {
        if (m_adresse)
            VirtualFreeEx(m_processus, m_adresse, 0, MEM_RELEASE);
        if (m_processus)
            CloseHandle(m_processus);
    }
    WPARAM Adresse() const { return reinterpret_cast<WPARAM>(m_adresse); }
    template <typename T> void Ecrire(const T& valeur)
    {
        WriteProcessMemory(m_processus, m_adresse, &valeur, sizeof(T), nullptr);
    }
    // Reads a record of the program at any address.
    template <typename T> T Lire(LRESULT adresse) const
    {
        T valeur{};
        ReadProcessMemory(m_processus, reinterpret_cast<const void*>(adresse), &valeur, sizeof(T), nullptr);
        return valeur;
    }

private:
    HANDLE m_processus = nullptr;
    void* m_adresse = nullptr;
    size_t m_taille;
};

} // namespace qxtest
