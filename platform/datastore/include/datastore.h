#pragma once
// The suite's data library.

// Version text of the database engine beneath the library.
const char* DonneVersionMoteur();
