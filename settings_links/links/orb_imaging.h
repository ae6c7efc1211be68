#pragma once
// ORB-Imaging reads its context from "HELIORA.INI" of the Windows folder.

// Writes the interface language of this run into the [Language] section of
// "HELIORA.INI", when the language table of the suite ("Lexicon.fil" of the
// application folder that the edition's per-user root names) lists it. The
// file is left as it is otherwise.
void SynchroniserLangueORBImaging();
