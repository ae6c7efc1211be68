#pragma once
// The links whose own launcher is not built yet: each starts the program of
// its section's "Executable" setting as it stands, without patient data.

class CQUARTELIS32Doc;

// The VixWin entry of the imaging links.
void DemarrerVixWin(CQUARTELIS32Doc& document);
