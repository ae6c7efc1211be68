#pragma once
// The folders of the workstation, kept in the settings store (section "CHEMIN").
//
// Every getter returns its folder with a trailing backslash. The argument
// bCreer = 1 also creates the folder when it is missing. A folder never given
// falls back to a folder of the application folder (see the table in
// folders.cpp). The data, radiographs, texts, sound and backup folders exist
// once per data set (0 standard, 1 and 2): the plain getters follow the data
// set that the program's main window answers (the shell's current data set),
// the ...Std, ...1 and ...2 getters name a set. The plain setters write the
// standard set.

#include "afx.h"

// The application folder (where the program, its libraries and the language
// libraries are); empty until given, and when the folder given no longer
// exists. The setter takes the program file's full path or the folder itself.
// It also writes "QuartAppPath" (the folder without its trailing backslash) in
// the edition's per-user root, where the suite's other programs look for it.
CString DonneCheminApplication(int reserve = 0);
void FixeCheminApplication(const char* cheminProgrammeOuDossier);

// The data set that the main window of this process answers (0 when there is
// no main window yet).
int DonneJeuDeDonneesCourant();

// Data folder (holds the data file "DATAS.dex").
CString DonneCheminData(int bCreer = 0);
CString DonneCheminDataStd(int bCreer = 0);
CString DonneCheminData1(int bCreer = 0);
CString DonneCheminData2(int bCreer = 0);
void FixeCheminData(const char* dossier);
void FixeCheminData1(const char* dossier);
void FixeCheminData2(const char* dossier);
// Current data folder followed by the name.
CString DonneFichierData(const char* nom, int bCreer = 0);

// Radiographs folder. patient = -1: the folder itself; a patient number: that
// patient's own folder inside it (named after the number).
CString DonneCheminRadios(int patient = -1, int bCreer = 0);
CString DonneCheminRadiosStd(int bCreer = 0);
CString DonneCheminRadios1(int bCreer = 0);
CString DonneCheminRadios2(int bCreer = 0);
void FixeCheminRadios(const char* dossier);
void FixeCheminRadios1(const char* dossier);
void FixeCheminRadios2(const char* dossier);
// nPhoto = 0: the search mask of every file of the patient's radiographs
// folder; nPhoto > 0: the path of that patient's picture "<nPhoto>.zdf".
CString DonneFichierRadios(int patient, int bCreer = 0, int nPhoto = 0);

CString DonneCheminTextes(int bCreer = 0);
CString DonneCheminTextesStd(int bCreer = 0);
CString DonneCheminTextes1(int bCreer = 0);
CString DonneCheminTextes2(int bCreer = 0);
void FixeCheminTextes(const char* dossier);
void FixeCheminTextes1(const char* dossier);
void FixeCheminTextes2(const char* dossier);

CString DonneCheminSonActes(int bCreer = 0);
CString DonneCheminSonActesStd(int bCreer = 0);
CString DonneCheminSonActes1(int bCreer = 0);
CString DonneCheminSonActes2(int bCreer = 0);
void FixeCheminSonActes(const char* dossier);
void FixeCheminSonActes1(const char* dossier);
void FixeCheminSonActes2(const char* dossier);

CString DonneCheminSonParamActes(int bCreer = 0);
CString DonneCheminSonParamActesStd(int bCreer = 0);
CString DonneCheminSonParamActes1(int bCreer = 0);
CString DonneCheminSonParamActes2(int bCreer = 0);
void FixeCheminSonParamActes(const char* dossier);
void FixeCheminSonParamActes1(const char* dossier);
void FixeCheminSonParamActes2(const char* dossier);

// Observation sounds: patient as for the radiographs.
CString DonneCheminSonObservations(int patient = -1, int bCreer = 0);
CString DonneCheminSonObservationsStd(int bCreer = 0);
CString DonneCheminSonObservations1(int bCreer = 0);
CString DonneCheminSonObservations2(int bCreer = 0);
void FixeCheminSonObservations(const char* dossier);
void FixeCheminSonObservations1(const char* dossier);
void FixeCheminSonObservations2(const char* dossier);

CString DonneCheminSonMemoAgenda(int bCreer = 0);
CString DonneCheminSonMemoAgendaStd(int bCreer = 0);
CString DonneCheminSonMemoAgenda1(int bCreer = 0);
CString DonneCheminSonMemoAgenda2(int bCreer = 0);
void FixeCheminSonMemoAgenda(const char* dossier);
void FixeCheminSonMemoAgenda1(const char* dossier);
void FixeCheminSonMemoAgenda2(const char* dossier);

CString DonneCheminBackup(int bCreer = 0);
CString DonneCheminBackupStd(int bCreer = 0);
CString DonneCheminBackup1(int bCreer = 0);
CString DonneCheminBackup2(int bCreer = 0);
void FixeCheminBackup(const char* dossier);
void FixeCheminBackup1(const char* dossier);
void FixeCheminBackup2(const char* dossier);

CString DonneCheminBackupFull(int bCreer = 0);
CString DonneCheminBackupFullStd(int bCreer = 0);
CString DonneCheminBackupFull1(int bCreer = 0);
CString DonneCheminBackupFull2(int bCreer = 0);
void FixeCheminBackupFull(const char* dossier);
void FixeCheminBackupFull1(const char* dossier);
void FixeCheminBackupFull2(const char* dossier);

// Palettes and filters: one folder for every data set.
CString DonneCheminPalette(int bCreer = 0);
void FixeCheminPalette(const char* dossier);
CString DonneCheminFiltre(int bCreer = 0);
void FixeCheminFiltre(const char* dossier);

// The system's temporary folder.
CString DonneCheminTemp(int bCreer = 0);

// Database format number ("BASE" / "Format", default 0).
int DonneFormatDatabase();
void FixeFormatDatabase(int format);

// This workstation's number ("POSTE" / "Numero", default 1).
int Donne_Numero_Poste();

// Picture file formats offered per kind of picture use: a text of codes
// separated by ";". Kind 0 is the complete list.
enum TYPE_IMAGE { TYPE_IMAGE_TOUS = 0, TYPE_IMAGE_USAGE1 = 1, TYPE_IMAGE_USAGE2 = 2, TYPE_IMAGE_USAGE3 = 3 };
CString DonneFiltreImages(int type);
void FixeFiltreImages(int type, const char* filtre);

// Makes the text end with a backslash (an empty text becomes "\"); returns it.
CString& AddBackSlash(CString& chemin);
// Creates the folder and every missing parent; nonzero when it exists afterwards.
BOOL CreeRepertoire(const char* dossier);
