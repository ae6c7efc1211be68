#pragma once
// Which language resource library a run uses.

#include "afx.h"

// The library file to load from the application folder (which ends with a
// backslash): the local override UiTextLOC.dll, then the library of the
// interface language, then that of the primary language's first sublanguage,
// then French. The last candidate is returned even when it does not exist, so
// that the caller can name it in its message.
CString ChoisirFichierRessourcesLangue(const CString& dossierApplication, WORD langue);
