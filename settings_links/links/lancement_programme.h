#pragma once
// The ways in which the links start the programs of other vendors. Each link
// says which one it uses; the command line after the program is each link's
// own text, passed on byte for byte (the programs parse it themselves).

#include "afx.h"

// What the caller waits for once the program has started.
enum class AttenteDuLancement {
    JusquaInactif, // the program waits for input for the first time
    JusquaFin,     // the program has ended
    SansAttente,   // nothing: the caller goes on at once
};

// The start-up information of a program and the wait that follows.
struct TFaconDeDemarrer {
    DWORD dwFlags;     // start-up information flags
    WORD wShowWindow;  // show state, used when the flags select it
    AttenteDuLancement attente;
};

// Maximised, with the start-up feedback cursor, awaited until idle.
inline constexpr TFaconDeDemarrer kDemarrageMaximise{STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK, SW_MAXIMIZE,
                                                     AttenteDuLancement::JusquaInactif};
// ORB-Imaging opens in its own default state: the feedback cursor only.
inline constexpr TFaconDeDemarrer kDemarrageORBImaging{STARTF_FORCEONFEEDBACK, SW_HIDE,
                                                       AttenteDuLancement::JusquaInactif};
// DXIS is shown normally and the caller waits for its end.
inline constexpr TFaconDeDemarrer kDemarrageDxis{STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK, SW_SHOWNORMAL,
                                                 AttenteDuLancement::JusquaFin};
// Maximised, with the start-up feedback cursor, not awaited.
inline constexpr TFaconDeDemarrer kDemarrageSansAttente{STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK, SW_MAXIMIZE,
                                                        AttenteDuLancement::SansAttente};

// The program file a stored path names: quotation marks and outer blanks
// dropped; a bare name looked up in the application folder, then the system
// folders and the search path, never the current folder; a relative path
// taken inside the application folder. Empty when no such file exists.
CString TrouveProgramme(const char* programme);

// Starts the program in the caller's current folder and waits as the way
// says, serving meanwhile only what other programs send to our windows. The
// command line is the program path in quotation marks, then, when suite is
// not empty, a blank and suite as it stands. TRUE when the program started
// (codeDeFin, when given, then receives its exit code after a wait for its
// end); otherwise the failure is written to the error log with the program
// path and the system's error, and the last error is left set.
BOOL DemarrerProgramme(const char* programme, const char* suite, const TFaconDeDemarrer& facon,
                       DWORD* codeDeFin = nullptr);

inline BOOL DemarrerEtAttendreInactif(const char* programme, const char* suite = "")
{
    return DemarrerProgramme(programme, suite, kDemarrageMaximise);
}
inline BOOL DemarrerORBImaging(const char* programme, const char* suite = "")
{
    return DemarrerProgramme(programme, suite, kDemarrageORBImaging);
}
inline BOOL DemarrerEtAttendreFin(const char* programme, const char* suite, DWORD* codeDeFin = nullptr)
{
    return DemarrerProgramme(programme, suite, kDemarrageDxis, codeDeFin);
}

// The system shell's "open" of the program: no owner window, no parameters,
// no folder, shown normally. Callers do not use the result.
void OuvrirParLeShell(const char* programme);

// Shows "Error %d : %s\n%s" with the system's last error, its text and the
// program, with an OK button.
void AfficherEchecDemarrage(const char* programme);
