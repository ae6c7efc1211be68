#pragma once
// The word-processor documents that the record module prints merged with
// the current patient: the choice of the document, the tables positioned on
// the records that the word processor merges, and the print request.
//
// A positioning read that fails would leave another record in a table's
// buffer, and the letter would go to the wrong person: each step says
// whether its record is now the one in the buffer, and the caller sends no
// request without it. Only the practitioner may be missing (the
// pseudo-practitioners have no record): its buffer is then emptied.

#include "afx.h"

// The setting that keeps the module's document and its section.
inline constexpr char kSectionDocumentsModule[] = "Propriétés\\Modules\\Etat-civil";
inline constexpr char kCleDocumentModule[] = "Document";

struct TDocumentChoisi {
    CString nom;     // file name in the texts folder
    CString chemin;  // texts folder followed by the name
    bool ouvrir = false;  // the user asked to open it rather than print it
};

// Runs the print-document choice of the printing library with the setting's
// document (or the default) proposed, among the texts folder's files that
// match the pattern. False when nothing was chosen; otherwise the name
// becomes the setting's document.
bool ChoisirDocumentAImprimer(CWnd* pParent, const char* pszMasque, const char* pszDefaut, TDocumentChoisi& choix);

// The patients table on that patient (key 0).
bool PositionnerPatientAImprimer(long nPatient);
// The practitioners table on that practitioner; when there is none, the
// buffer is emptied so that no other practitioner is merged. Answers whether
// the practitioner was read.
bool PositionnerPraticienAImprimer(int nPraticien);
// The patient-entry table on that entry (key 0, its number).
bool PositionnerFicheAImprimer(UINT32 nFiche);
// The correspondents table on that correspondent (key 0).
bool PositionnerCorrespondantAImprimer(UINT32 nCorrespondant);

// Asks the shell to print the document of the record module (30036), whose
// path the shell asks back for; answers the shell's reply.
LRESULT DemanderImpressionDocument();
