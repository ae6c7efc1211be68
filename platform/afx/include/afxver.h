#pragma once
// Version of our class library, for diagnostics.
extern "C" const char* AfxLibraryVersion();
