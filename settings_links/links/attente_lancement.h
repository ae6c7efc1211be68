#pragma once
// The inline wait after a program was started.

#include "lancement_programme.h"

// Waits until the process is idle for input (or has ended) or until it has
// ended, as asked, without a time limit. Meanwhile only the messages that
// other threads and programs send to this thread's windows are served, so
// that a program that asks us something while it starts cannot block both;
// no input and no posted message is handled. The requests sent meanwhile to
// the main window that would change the current patient (a second start's
// command line, a patient or module opening, the external link's hot key)
// are answered at once, held, and handed to the main window in their order
// once the wait has ended.
void AttendreProgrammeDemarre(HANDLE processus, AttenteDuLancement attente);
