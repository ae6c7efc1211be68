#pragma once
// Ids of the dialog templates and controls of the fixture library
// AfxDialogsFixture.dll (shared by its .rc and the tests).

// A modal dialog exchanging every kind of value.
#define IDD_ECHANGE 100
#define IDC_NOM 1001
#define IDC_AGE 1002
#define IDC_TAUX 1003
#define IDC_CODE 1004
#define IDC_ACTIF 1005
#define IDC_SEXE_1 1006
#define IDC_SEXE_2 1007
#define IDC_SEXE_3 1008
#define IDC_CIVILITE 1009
#define IDC_VILLES 1010
#define IDC_BOUTON_ERREUR 1011
#define IDC_BOUTON_FIN 1012
#define IDC_NOMBRE 1013
#define IDC_LIBRE 1014

// A child dialog for modeless use inside a window.
#define IDD_ENFANT 200
#define IDC_ENFANT_1 2001
#define IDC_ENFANT_2 2002
#define IDC_ENFANT_3 2003

// Three property pages.
#define IDD_PAGE_1 301
#define IDD_PAGE_2 302
#define IDD_PAGE_3 303
#define IDC_PAGE_1_TEXTE 3011
#define IDC_PAGE_2_NOMBRE 3021
#define IDC_PAGE_3_TEXTE 3031

// A dialog that hosts a child sheet.
#define IDD_HOTE 400
#define IDC_HOTE_PLACE 4001

// A dialog with a list view and other common controls.
#define IDD_LISTE 500
#define IDC_LISTE 5001

// Strings.
#define IDS_TITRE_PAGE_2 600
#define IDS_TITRE_FEUILLE 601
