#pragma once
// Numbered strings and resources of the start-up. The texts are in the
// language libraries; those shown before the language library is loaded
// (sockets, display checks) are also in the program's own string table.

// Resources of the main program.
constexpr unsigned IDR_MAINFRAME = 30028;            // template string, frame icon

// Start-up messages.
constexpr unsigned IDS_RESEAU_INACCESSIBLE = 103;    // network connection failed: Retry / Cancel
constexpr unsigned IDP_SOCKETS_INIT_FAILED = 30001;  // socket support cannot start
constexpr unsigned IDS_GESTIONNAIRE_ARCHIVES_ABSENT = 30213; // archive manager missing (%s)
constexpr unsigned IDS_DEMARRAGE_SANS_ECHEC = 30323; // fail-safe boot
constexpr unsigned IDS_ECRAN_TROP_PETIT = 30324;     // screen narrower than 800 pixels
constexpr unsigned IDS_AFFICHAGE_PALETTE = 30325;    // palette display

// Data checks: the message (with the path) and the folder picker's title.
constexpr unsigned IDS_PREFIXE_CHOIX_DOSSIER = 30219;
constexpr unsigned IDS_BASE_INACCESSIBLE = 30326;
constexpr unsigned IDS_TITRE_DOSSIER_DONNEES = 30207;
constexpr unsigned IDS_DOSSIER_RADIOS_ABSENT = 30327;
constexpr unsigned IDS_TITRE_DOSSIER_RADIOS = 30208;
constexpr unsigned IDS_DOSSIER_PALETTE_ABSENT = 30345;
constexpr unsigned IDS_TITRE_DOSSIER_PALETTE = 30288;
constexpr unsigned IDS_DOSSIER_FILTRES_ABSENT = 30346;
constexpr unsigned IDS_TITRE_DOSSIER_FILTRES = 30291;
constexpr unsigned IDS_DOSSIER_TEXTES_ABSENT = 30329;
constexpr unsigned IDS_TITRE_DOSSIER_TEXTES = 30210;
constexpr unsigned IDS_DOSSIER_SONS_ACTES_ABSENT = 30328;
constexpr unsigned IDS_TITRE_DOSSIER_SONS_ACTES = 30209;
constexpr unsigned IDS_DOSSIER_SONS_PARAM_ACTES_ABSENT = 30342;
constexpr unsigned IDS_TITRE_DOSSIER_SONS_PARAM_ACTES = 30274;
constexpr unsigned IDS_DOSSIER_SONS_OBSERVATIONS_ABSENT = 30343;
constexpr unsigned IDS_TITRE_DOSSIER_SONS_OBSERVATIONS = 30279;
constexpr unsigned IDS_DOSSIER_SONS_AGENDA_ABSENT = 30344;
constexpr unsigned IDS_TITRE_DOSSIER_SONS_AGENDA = 30285;

// Interface-language choice.
constexpr unsigned IDD_CHOIX_LANGUE = 30218;         // dialog template and caption
constexpr unsigned IDC_LISTE_LANGUES = 30377;
constexpr unsigned IDC_LANGUE_PREMIERE = 31000;      // 31000..31010: one button per language
constexpr unsigned IDC_LANGUE_DERNIERE = 31010;

// Commands of the application.
constexpr unsigned IDC_ASTUCE_DU_JOUR = 30012;

// Splash pictures by edition.
constexpr unsigned IDB_DEMARRAGE_QUARTELIS = 30197;
constexpr unsigned IDB_DEMARRAGE_XP = 30675;
constexpr unsigned IDB_DEMARRAGE_POLYMAR = 30676;
constexpr unsigned IDB_DEMARRAGE_KEVRA = 30677;
