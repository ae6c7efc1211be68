#pragma once
// Templates, controls and texts of the practitioners library's dialogs. A
// control's text is the language library's string of the control's id.

// Choice of a practitioner or a user with its password.
#define IDD_CHOIX_ET_SAISIE_MOT_DE_PASSE 25100
#define IDS_TITRE_CHOIX_UTILISATEUR 25101
#define IDC_LIBELLE_CHOIX 25102
#define IDS_LIBELLE_CHOIX_UTILISATEUR 25103
#define IDC_LISTE_CHOIX 25104
#define IDC_LIBELLE_MOT_DE_PASSE 25105
#define IDC_MOT_DE_PASSE 25106
#define IDC_PARAMETRAGE_PRATICIENS 25107
#define IDS_MOT_DE_PASSE_INCORRECT 25108

// Check of one password.
#define IDD_SAISIE_MOT_DE_PASSE 25110
#define IDC_NOM_SAISIE 25111
