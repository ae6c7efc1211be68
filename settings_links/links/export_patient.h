#pragma once
// The patient as the cephalometry programs (NCeph, Nemotec) take it: a
// tab-separated text offered on the clipboard and as a drag-and-drop source.

#include "afx.h"
#include "records.h"

struct TExportPatient {
    CString Numero;
    CString Prenom;
    CString Nom;
    CString NomJeuneFille;
    CString Adresse;
    CString Ville;
    CString Reserve;
    CString CodePostal;
    CString DateCreation;
    CString NumeroSecu;
    CString Telephone1;
    CString Telephone2;
    CString Note;
    CString DateNaissance;
    CString Sexe;
};

// Fills the fields from the patient and the text of the patient's note;
// leaves them as they are for patient number 0.
void RemplirExportPatient(const TPatient* patient, TExportPatient* exportPatient);

// "CONEXION PACIENTE:", then each after a tab: the prefix when it is not
// empty and the fields in the order the programs read them. A tab inside a
// field would shift the fields that follow: it is sent as a blank.
CString TexteExportPatient(const char* prefixe, const TExportPatient& exportPatient);

// Offers the text as plain text, as the clipboard's content and as the
// source of a drag-and-drop. A clipboard that another program holds is
// tried again for a short while; FALSE, with the failure logged, when it
// could not be taken.
BOOL ExporterPatientPressePapiers(const char* prefixe, TExportPatient* exportPatient);
