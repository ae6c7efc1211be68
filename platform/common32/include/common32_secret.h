#pragma once
// Secrets kept for the current Windows user with the system's data
// protection: what is stored can be read back only by that user on that
// machine, and never holds the clear text.

#include "afx.h"

#include <vector>

// FALSE when the system refuses; nothing is given then.
BOOL ProtegerSecret(const CString& clair, std::vector<BYTE>& protege);
BOOL DeprotegerSecret(const std::vector<BYTE>& protege, CString& clair);

// Overwrites a secret's characters before it is let go.
void EffacerSecret(CString& secret);
