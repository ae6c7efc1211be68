// The inline wait after a program was started: other programs' sent messages
// are served, the requests that would change the patient are held.
#include "attente_lancement.h"

#include <string>
#include <vector>

#include "common32.h"
#include "wmu_messages.h"

namespace {

// How often the idle state of the started program is looked at.
constexpr DWORD kPeriodeMs = 20;

struct TRequeteRetenue {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool avecTexte; // lParam is replaced by texte when handed over
    std::string texte;
};

// The main window's procedure is replaced for the time of one wait; waits do
// not nest (nothing that starts a program is served meanwhile), but a nested
// one would simply leave the holding to the outer one.
struct TRetenue {
    bool active = false;
    HWND fenetre = nullptr;
    WNDPROC ancienne = nullptr;
    std::vector<TRequeteRetenue> requetes;
};

TRetenue& Retenue()
{
    static TRetenue retenue;
    return retenue;
}

// The answer a held request gets at once (what its handler answers), or
// nothing when the message is not held.
bool EstRetenue(UINT message, WPARAM wParam, LRESULT& reponse)
{
    switch (message) {
    case WMU_LIGNE_DE_COMMANDE:
        reponse = 0;
        return true;
    case WMU_OUVRIR_PATIENT:
    case WMU_OUVRIR_PATIENT_MODULE_DEFAUT:
    case WMU_OUVRIR_PATIENT_AUTRE_DROIT:
    case WMU_OUVRIR_MODULE:
        reponse = 1;
        return true;
    case WM_SYSCOMMAND:
        reponse = 0;
        return (wParam & 0xFFF0) == SC_HOTKEY;
    default:
        return false;
    }
}

LRESULT CALLBACK ProcedurePendantLAttente(HWND fenetre, UINT message, WPARAM wParam, LPARAM lParam)
{
    TRetenue& retenue = Retenue();
    LRESULT reponse = 0;
    if (retenue.active && fenetre == retenue.fenetre && EstRetenue(message, wParam, reponse)) {
        TRequeteRetenue requete{message, wParam, lParam, false, {}};
        if (message == WMU_LIGNE_DE_COMMANDE) {
            // The text is taken now: a later start would overwrite WIN.INI.
            requete.avecTexte = true;
            if (lParam) {
                requete.texte = reinterpret_cast<const char*>(lParam);
            } else {
                requete.texte = LireWinIni("QUARTELIS", "CmdLine", "").str();
                EcrireWinIni("QUARTELIS", "CmdLine", "");
            }
        }
        retenue.requetes.push_back(std::move(requete));
        return reponse;
    }
    return ::CallWindowProcA(retenue.ancienne, fenetre, message, wParam, lParam);
}

class RetenueDesRequetes {
public:
    RetenueDesRequetes()
    {
        TRetenue& retenue = Retenue();
        CWnd* principale = AfxGetMainWnd();
        if (retenue.active || !principale || !::IsWindow(principale->m_hWnd))
            return;
        retenue.fenetre = principale->m_hWnd;
        retenue.ancienne = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(
            retenue.fenetre, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ProcedurePendantLAttente)));
        retenue.active = retenue.ancienne != nullptr;
        m_proprietaire = retenue.active;
    }
    ~RetenueDesRequetes()
    {
        if (!m_proprietaire)
            return;
        TRetenue& retenue = Retenue();
        retenue.active = false;
        const HWND fenetre = retenue.fenetre;
        if (::IsWindow(fenetre)
            && ::GetWindowLongPtrA(fenetre, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&ProcedurePendantLAttente))
            ::SetWindowLongPtrA(fenetre, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(retenue.ancienne));
        std::vector<TRequeteRetenue> requetes = std::move(retenue.requetes);
        retenue.requetes.clear();
        for (const TRequeteRetenue& r : requetes) {
            if (!::IsWindow(fenetre))
                break;
            const LPARAM lParam = r.avecTexte ? reinterpret_cast<LPARAM>(r.texte.c_str()) : r.lParam;
            ::SendMessageA(fenetre, r.message, r.wParam, lParam);
        }
    }
    RetenueDesRequetes(const RetenueDesRequetes&) = delete;
    RetenueDesRequetes& operator=(const RetenueDesRequetes&) = delete;

private:
    bool m_proprietaire = false;
};

// Runs the messages that other threads sent to this thread's windows; posted
// messages and input stay in the queue.
void ServirLesEnvois()
{
    MSG msg;
    ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

} // namespace

void AttendreProgrammeDemarre(HANDLE processus, AttenteDuLancement attente)
{
    RetenueDesRequetes retenue;
    for (;;) {
        ServirLesEnvois();
        if (attente == AttenteDuLancement::JusquaInactif && ::WaitForInputIdle(processus, 0) != WAIT_TIMEOUT)
            return;
        const DWORD delai = attente == AttenteDuLancement::JusquaInactif ? kPeriodeMs : INFINITE;
        const DWORD r = ::MsgWaitForMultipleObjectsEx(1, &processus, delai, QS_SENDMESSAGE, 0);
        if (r == WAIT_OBJECT_0 || r == WAIT_FAILED)
            return;
    }
}
