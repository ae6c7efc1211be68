#pragma once
// The settings store (the class library's profile in the registry), INI files
// and WIN.INI.
//
// A section path may hold backslashes ("Propriétés\BarreDeTitre"): each part is
// a nested key below DonneCleParametres(). Numbers are stored as 32-bit
// registry numbers, texts as registry texts, bytes as binary values; a read of
// one form never answers a value stored in another form (it gives the default).

#include "afx.h"

#include <vector>

// Number form: the stored number, else the default.
int LireApplicationIni(const char* section, const char* cle, int defaut);
// Text form: the stored text, else the default (nullptr counts as empty). When
// a buffer is given the text is also copied into it, cut to taille - 1 bytes.
CString LireApplicationIni(const char* section, const char* cle, const char* defaut,
                           char* buffer = nullptr, int taille = 0);
// Bytes form: true and the stored bytes, else false and nothing.
BOOL LireApplicationIniBinaire(const char* section, const char* cle, std::vector<BYTE>& donnees);

// The writes create the section keys when missing; nonzero = stored.
BOOL EcrireApplicationIni(const char* section, const char* cle, int valeur);
BOOL EcrireApplicationIni(const char* section, const char* cle, const char* texte);
BOOL EcrireApplicationIni(const char* section, const char* cle, const void* donnees, UINT taille);

// INI files. A bare file name designates a file of the Windows folder, as with
// the system's profile functions; sections and files are created when missing.
// A number that is not written as a decimal number reads as 0; a missing or
// empty value gives the default.
int LireFichierIni(const char* section, const char* cle, int defaut, const char* fichier);
CString LireFichierIni(const char* section, const char* cle, const char* defaut, const char* fichier,
                       char* buffer = nullptr, int taille = 0);
BOOL EcrireFichierIni(const char* section, const char* cle, const char* texte, const char* fichier);
BOOL EcrireFichierIni(const char* section, const char* cle, int valeur, const char* fichier);

// WIN.INI, the Windows profile.
int LireWinIni(const char* section, const char* cle, int defaut);
CString LireWinIni(const char* section, const char* cle, const char* defaut, char* buffer = nullptr,
                   int taille = 0);
BOOL EcrireWinIni(const char* section, const char* cle, const char* texte);
BOOL EcrireWinIni(const char* section, const char* cle, int valeur);
