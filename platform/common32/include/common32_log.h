#pragma once
// The error log of the workstation: a text file, one dated line per entry.
// Callers never pass secrets (passwords) to it; the log writes only what it is
// given and the system's error texts. Line breaks inside an entry become
// blanks, so that an entry is always one line. Past 1 MB the file is renamed
// with the extension ".old" (replacing the previous one) and a new one begins.

#include "afx.h"

// One line: date, time, workstation number, text.
void LogFileGestion(const char* texte);
// The system's last error, its code and text, after the optional context; the
// last error is left as it was.
void LogLastErrorFileGestion(const char* contexte = nullptr);
// Opens the log in the system's text editor; nonzero when it started.
BOOL AfficheLogFileGestion();

// The log file: "Gestion.log" in the application folder (the program's folder
// while none is given), unless another file was given.
CString DonneFichierLog();
// nullptr or empty: back to the default file.
void FixeFichierLog(const char* fichier);
