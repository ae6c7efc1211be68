#pragma once
// The shell's periodic work between messages: the practice network's reader,
// the agenda change counter of the data folder and the import file that the
// imaging program leaves in the radiographs folder.

#include "afx.h"

// Tick counts (milliseconds) of the last network read and of the last file
// check, and the last agenda change counter read; all zero at start.
extern DWORD g_dwDerniereLectureReseau;
extern DWORD g_dwDernierControle;
extern int g_nCompteurAgenda;

// The shortest interval between two file checks.
constexpr DWORD INTERVALLE_CONTROLE_MINIMUM = 250;

enum class ETravailInactif { Aucun, LectureReseau, ControleFichiers };

// What this idle pass does at the tick count "maintenant": a network read
// once more than delaiLecture ms have passed, otherwise a file check once
// more than intervalleControle ms (at least 250) have passed; a tick count
// that went back (it wrapped) counts as time passed. Takes the time of the
// work chosen.
ETravailInactif ChoisirTravailInactif(DWORD maintenant, DWORD delaiLecture, DWORD intervalleControle);

// The agenda change counter file: a new number is passed to the modules
// through the main window.
void SurveillerCompteurAgenda(CWnd& principale);

// The imaging program's import file: the current patient's lines are taken
// out of the file and carried out, the other lines stay.
void ImporterFichierImagerie(CWnd& principale);

// The names of the two files.
constexpr const char* kFichierCompteurAgenda = "Appointments.nfo";
constexpr const char* kFichierImportImagerie = "ORBIMAGING.INT";
