#pragma once
// Starting other programs.
//
// A command line is built by one helper that quotes each argument the Windows
// way, so that no outside text (a patient's name, a path) can add or split an
// argument; the program path is always passed as the application name too, so
// that a path with blanks cannot name another program.

#include "afx.h"

#include <vector>

// One argument as the Windows command-line parsers read it back (quoted when
// it is empty or holds a blank, a tab, a line break or a quotation mark).
CString ProtegeArgument(const char* argument);
// The program path in quotation marks followed by each argument, protected.
CString ConstruitLigneDeCommande(const char* programme, const std::vector<CString>& arguments);
// Fills the placeholders %1 to %9 of an argument text written by the user
// (settings of a tool) with outside values: a value outside quotation marks
// becomes one protected argument, a value inside them is escaped so that it
// cannot close them; "%%" gives "%". Placeholders without a value become empty.
CString RemplaceParametresLigneDeCommande(const char* modele, const std::vector<CString>& valeurs);

// Starts the program with an argument text (already a command-line text, as
// the settings hold it). A program path without a folder is taken from the
// application folder, never from the search path. The program starts in its
// own folder. Nonzero when it started; zero with the system's last error set,
// after writing the failure to the error log.
BOOL RunExternalProcess(const char* programme, const char* arguments);
// The same with separate arguments, each protected. When processus is given
// it receives the process handle, which the caller closes.
BOOL RunExternalProcess(const char* programme, const std::vector<CString>& arguments,
                        HANDLE* processus = nullptr);
