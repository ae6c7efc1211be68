#pragma once
// The suite's data library (DataStore.dll): the tables of the data file, the
// practice file, next free numbers, the exchange buffer, the user rights and
// the engine session.
//
// The data file is "DATAS.dex" of the data folder that the common library
// names (DonneFichierData), unless a program names another one with
// FixeFichierDonnees. Each table is opened by its accessor's object
// (OpenTable) and stays the library's for the whole run.

#include "BTrieveDatabase.h"
#include "BTrieveRecordset.h"
#include "BtrieveException.h"
#include "BtrieveTables.h"
#include "FileCabinet.h"
#include "FileChampsDeDonnees.h"
#include "datastore_api.h"
#include "records.h"

extern "C" {

// Version text of the database engine beneath the library.
DATASTORE_API const char* DonneVersionMoteur();

// Prepares the library; nonzero = ready. The data file is not opened here.
DATASTORE_API BOOL InitialiseDonnees();

// The data file to use from the next opening on; empty or null: the common
// library's data folder again.
DATASTORE_API void FixeFichierDonnees(const char* chemin);
// Creates a data file with every table, empty. 0 = created, BT_CLE_EN_DOUBLE
// when the file exists already, otherwise the status that refused it.
DATASTORE_API int CreerFichierDonnees(const char* chemin);
// Programs without windows: the engine's messages go to the error output.
DATASTORE_API void FixeModeSansFenetre(BOOL sansFenetre);
// How long a read with BT_VERROU_ATTENTE waits for a record another
// workstation holds (milliseconds; 5000 unless changed).
DATASTORE_API void FixeDelaiAttenteVerrou(DWORD millisecondes);

// The practice file and the engine session.
DATASTORE_API CFileCabinet* GetFileCabinet();
DATASTORE_API CBTrieveDatabase* GetBTrieveDatabase();
// The data fields that documents merge.
DATASTORE_API CFileChampsDeDonnees* GetFileChampsDeDonnees();

// The tables.
DATASTORE_API CBtrieveCodePostal* GetBtrieveCodePostal();
DATASTORE_API CBtrieveParamGeneraux* GetBtrieveParamGeneraux();
DATASTORE_API CBtrieveParamActes* GetBtrieveParamActes();
DATASTORE_API CBtrievePraticiens* GetBtrievePraticiens();
DATASTORE_API CBtrieveMutuelle* GetBtrieveMutuelle();
DATASTORE_API CBtrieveCorrespondants* GetBtrieveCorrespondants();
DATASTORE_API CBtrievePostIt* GetBtrievePostIt();
DATASTORE_API CBtrieveActesSPO* GetBtrieveActesSPO();
DATASTORE_API CBtrieveFichesPatient* GetBtrieveFichesPatient();
DATASTORE_API CBtrieveHistoriques* GetBtrieveHistoriques();
DATASTORE_API CBtrieveAgenda* GetBtrieveAgenda();
DATASTORE_API CBtrieveMemoAgenda* GetBtrieveMemoAgenda();
DATASTORE_API CBtrieveRegimeObligatoire* GetBtrieveRegimeObligatoire();
DATASTORE_API CBtrieveLesPatients* GetBtrieveLesPatients();
DATASTORE_API CBtrieveAgendaEx* GetBtrieveAgendaEx();
DATASTORE_API CBtrieveParamQuestion* GetBtrieveParamQuestion();
DATASTORE_API CBtrieveQuestionaire* GetBtrieveQuestionaire();
DATASTORE_API CBtrieveParamNumeroDossierODF* GetBtrieveParamNumeroDossierODF();
DATASTORE_API CBtrieveUtilisateurs* GetBtrieveUtilisateurs();
DATASTORE_API CBtrieveImprimantes* GetBtrieveImprimantes();
DATASTORE_API CBTrieveRecordset* GetBtrieveNumeroCommande();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable5();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable11();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable15();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable23();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable24();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable32();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable35();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable36();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable37();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable38();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable40();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable41();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable42();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable43();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable44();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable46();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable49();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable51();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable52();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable54();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable55();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable56();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable58();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable61();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable63();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable65();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable66();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable67();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable68();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable69();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable70();
DATASTORE_API CBTrieveRecordset* GetBtrieveTable71();
DATASTORE_API CBTrieveRecordset* GetBtrieveTableLabo195();
DATASTORE_API CBTrieveRecordset* GetBtrieveTableLabo196();
DATASTORE_API CBTrieveRecordset* GetBtrieveTableLabo197();
DATASTORE_API CBTrieveRecordset* GetBtrieveTableLabo198();
DATASTORE_API CBTrieveRecordset* GetBtrieveTableLabo199();

// The accounting tables: one set per company code and practitioner
// (arguments: company code or practitioner's short code, practitioner
// number, 0). The table of number 8 is shared.
DATASTORE_API CBTrieveRecordset* GetBtrieveComptable8();
DATASTORE_API CBTrieveRecordset* GetBtrieveComptable9(const char* societe, int praticien, int reserve);
DATASTORE_API CBTrieveRecordset* GetBtrieveComptable12(const char* societe, int praticien, int reserve);
DATASTORE_API CBTrieveRecordset* GetBtrieveComptable19(const char* societe, int praticien, int reserve);
DATASTORE_API CBTrieveRecordset* GetBtrieveComptable20(const char* societe, int praticien, int reserve);
DATASTORE_API CBTrieveRecordset* GetBtrieveComptable21(const char* societe, int praticien, int reserve);
DATASTORE_API CBTrieveRecordset* GetBtrieveComptable22(const char* societe, int praticien, int reserve);
DATASTORE_API CBTrieveRecordset* GetBtrieveComptable28(const char* societe, int praticien, int reserve);
DATASTORE_API CBTrieveRecordset* GetBtrieveComptable29(const char* societe, int praticien, int reserve);

// The next free record number of a numbered table (key 0, the number first
// in the record), never given out before, also when the record that held
// the highest number was deleted and whatever the other workstations take.
// 0 when the table cannot give one (the status is the table's).
DATASTORE_API long DonneNumeroSuivant(CBTrieveRecordset* table);

// The exchange buffer of the suite's dialogs, TZoneEchange (4096 bytes).
DATASTORE_API char* DonneZoneEchange();

// Fills the whole patient area for that patient number: the patient, the
// heads of its two links, its two insurers and its compulsory scheme (zeros
// where there is none). Number 0: a new record numbered -1. A number that no
// patient has: the area is cleared (number 0, no patient). Answers 0 when the
// patient was read, else the status. The tables' buffers are left as they were.
DATASTORE_API int LireDossierPatient(int numero, TDossierPatient* dossier);

// The practice's text-message account identifier: the identification text of
// the practice record as last read ("" when the practice is not set up). The
// text stays the library's until the next call.
DATASTORE_API const char* DonneIdentifiantCompteSMS();

// Nonzero when the user holds that right at that level (TUtilisateur::Droits:
// bit "niveau" of byte "droit"); shows nothing.
DATASTORE_API BOOL VerifieDroitUtilisateur(int droit, int niveau, const TUtilisateur* utilisateur);

// The patient's balance in three totals (money amounts as stored): the fees of its
// acts (TActesSPO::Montant), then minus the amounts of its sheet entries of
// type 0 (payments of the patient) and of type 0xC0 (payments of third
// parties); practitioner 0 = every practitioner. Answers 0, or the status
// when a table could not be read (the totals are then 0).
DATASTORE_API int CalculSoldesPatient(int patient, int reserve, int praticien, __int64* total1, __int64* total2,
                                      __int64* total3, int reserve2);

// The same balance as it stood at the end of a day: only the acts and the
// entries dated on or before jourFin count (day words of DATEtoUINT32).
DATASTORE_API int CalculSoldesCycle(UINT32 jourFin, int patient, int reserve, int praticien, __int64* total1,
                                    __int64* total2, __int64* total3, int reserve2);
}
