#pragma once
// Event codes of WMU_INFORME_MODULE and WMU_INFORME_MODULE_LOCAL (wParam) and
// the kinds of settings of the settings-changed event (its detail, lParam),
// shared by the shell and every module. The detail of the other codes is one
// 32-bit value whose meaning depends on the code.
//
// Codes without a name here (5, 6, 8 to 12, 16, 25 and any other) are sent by
// the suite's other modules; the shell relays them by number.

#include <cstdint>

enum CodeInforme : std::uint32_t {
    INFORME_PRATICIEN_CHANGE = 1,      // practitioner number, or -1, -2, -3 (pseudo-practitioners)
    INFORME_PARAMETRES_MODIFIES = 2,   // a ParametreModifie kind
    INFORME_PATIENT_MODIFIE = 3,       // patient number
    INFORME_ACTE_AJOUTE = 4,           // act number
    INFORME_DOCUMENTS_PATIENT = 7,     // as the patient-document filing gives it
    INFORME_AGENDA_MODIFIE = 14,       // agenda change counter
    INFORME_RENDEZ_VOUS_MODIFIE = 15,  // appointment key
    INFORME_FAUTEUIL_CHANGE = 20,      // address of the chair-name text
    INFORME_IMAGE_DXIS = 24,           // path of the image file; for the imaging module only
    INFORME_AUCUN_CYCLE = 27,          // 0
    INFORME_TOUS_LES_CYCLES = 28,      // -1
    INFORME_CYCLE_FERME = 29,          // the closed cycle
    INFORME_CYCLE_CHOISI = 30,         // cycle number, 0 after a cancel
    INFORME_CYCLE_ANNULE = 31,         // number of the cancelled cycle
    INFORME_UTILISATEUR_CHANGE = 32,   // user number, -1 = nobody
    INFORME_PHOTO_PATIENT = 33,        // patient number
    INFORME_AFFICHER_RENDEZ_VOUS = 35, // appointment key
    INFORME_EDITER_DOCUMENT = 37,      // as the document services give it
    INFORME_OUVRIR_DOCUMENT = 38,      // as the document services give it
    INFORME_REDESSINER = 42,           // not used
};

// Detail of INFORME_PARAMETRES_MODIFIES: what changed.
enum ParametreModifie : std::uint32_t {
    PARAM_UTILISATEURS = 3,            // users and their rights
    PARAM_PRATICIENS = 4,              // practitioners (the document reloads its records first)
    PARAM_MUTUELLES = 6,               // insurers
    PARAM_REGIMES = 14,                // compulsory schemes
    PARAM_APPLICATION = 15,            // application or link settings closed with OK
    PARAM_ALLERGIES_CHOISIES = 19,     // the allergy picker wrote its choice
    PARAM_PATHOLOGIES_CHOISIES = 20,   // the pathology picker wrote its choice
    PARAM_QUESTIONNAIRE = 36,          // the medical questionnaire tables
};

// How the frame hands an event sent with WMU_INFORME_MODULE to the other
// workstations of the practice (they receive it as WMU_INFORME_MODULE_LOCAL,
// so that it is not sent out again).
enum class DiffusionInforme {
    Aucune,                            // the loaded modules of this workstation only
    CleZero,                           // broadcast with key 0
    ClePatientCourant,                 // broadcast with the current patient's number as key
    CleFichePatient,                   // broadcast with the patient of the patient-sheet table's current record
};

constexpr DiffusionInforme DiffusionDuCode(std::uint32_t code)
{
    if (code == INFORME_PARAMETRES_MODIFIES || code == 14 || code == 15 || code == 16)
        return DiffusionInforme::CleZero;
    if (code >= 3 && code <= 12)
        return DiffusionInforme::ClePatientCourant;
    if (code == 25)
        return DiffusionInforme::CleFichePatient;
    return DiffusionInforme::Aucune;
}
