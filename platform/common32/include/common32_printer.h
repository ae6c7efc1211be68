#pragma once
// The system's default printer, which the document services swap for the
// printer chosen for a document and give back afterwards.

#include "afx.h"

// Copies the default printer's name into the buffer (at most *taille bytes
// with its terminator) and sets *taille to the bytes it took. FALSE when
// there is no default printer, or the buffer is too small: *taille then says
// how many bytes the name needs and the buffer holds an empty text.
BOOL DPGetDefaultPrinter(char* nom, DWORD* taille);
// The default printer's whole name; empty when there is none.
CString DPGetDefaultPrinter();
// Makes that printer the default one; FALSE (nothing changed) for an empty
// name or a printer the system does not know.
BOOL DPSetDefaultPrinter(const char* nom);
