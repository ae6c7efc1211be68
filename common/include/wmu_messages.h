#pragma once
// The private window messages of the suite: WM_USER + n, one name per number,
// shared by the shell, the patient-record module and the suite's other module
// libraries. No other file defines a WM_USER + n number.
//
// Receivers: "frame" is the main window (CMainFrame), "module" a module
// window, "owner" the dialog or page that owns a control of the common
// library. Queries are sent and answer in the result; a pointer result points
// into the document's context records and stays valid until that record next
// changes (copy what you keep). A module that answers 0 refused or did not
// handle the message.
//
// Each message: sender -> receiver; wParam; lParam; result.

#include <windows.h>

#include <cstddef>

// title bar -> frame, posted; wParam: index of the tab selected in the title bar; lParam: 0;
//     result: no handler in the shell.
constexpr UINT WMU_ONGLET_CHANGE = WM_USER + 1;
// data library -> the window that asked for the reading, once per record; wParam: not used;
//     lParam: frame: not used (the record is in the agenda table's record buffer); patient-record
//     module: the 2148-byte medical record; result: frame: 1 go on reading, 0 stop.
constexpr UINT WMU_ENREGISTREMENT_LU = WM_USER + 290;
// data library -> the receiver of the reading asked with WMU_CHARGER_ACTES; wParam: as the data
//     library gives it; lParam: the act record; result: not used.
constexpr UINT WMU_ACTE_LU = WM_USER + 291;
// control (telephone and social-security number edits) -> owner; wParam: control id; lParam: not
//     used; result: handled.
constexpr UINT WMU_CHAMP_MODIFIE = WM_USER + 303;
// control (multi-column list, drag and drop) -> owner; wParam: source index; lParam: source list;
//     result: not used.
constexpr UINT WMU_DRAG_DROP_DEBUT = WM_USER + 305;
// control -> owner; wParam: drop data; lParam: drop data; result: not used.
constexpr UINT WMU_DRAG_DROP_DEPOT1 = WM_USER + 306;
// control -> owner; wParam: drop data; lParam: drop data; result: not used.
constexpr UINT WMU_DRAG_DROP_DEPOT2 = WM_USER + 307;
// module bar (posted), module, shell -> frame; wParam: module command id (30036 to 30142); lParam:
//     0; result: 1.
constexpr UINT WMU_OUVRIR_MODULE = WM_USER + 310;
// module -> frame; wParam: action id (24500 to 24799, 82000); lParam: 0; result: 1.
constexpr UINT WMU_AJOUTER_BOUTON_ACTION = WM_USER + 312;
// module -> frame; wParam: nonzero = also re-read the colours and repaint; lParam: not used;
//     result: 1.
constexpr UINT WMU_REINITIALISER_BARRE_ACTION = WM_USER + 313;
// module, bars, view -> frame; wParam: 1 from the bars' colour commands, 0 from modules; lParam:
//     0; result: 1.
constexpr UINT WMU_REDESSINER_BARRE_ACTION = WM_USER + 315;
// module -> frame; wParam: action id; lParam: state: 0 disabled, 1 enabled and down, 2 enabled and
//     up; result: 1.
constexpr UINT WMU_FIXER_ETAT_BOUTON_ACTION = WM_USER + 316;
// module -> frame; wParam: action id; lParam: not used; result: state: 0 disabled, 1 down, 2 up.
constexpr UINT WMU_ETAT_BOUTON_ACTION = WM_USER + 317;
// action bar (posted), module, shell -> frame; document -> current module; wParam: action id
//     (24500 to 24799, 82000); lParam: button state from the action bar, 0 from other senders;
//     result: frame: 1 for 24515, else the module's answer; module: nonzero = handled.
constexpr UINT WMU_ACTION_BUTTON_LEFT_CLICK = WM_USER + 318;
// action bar -> frame; document -> current module; wParam: action id; lParam: button state;
//     result: 1; module: nonzero = handled.
constexpr UINT WMU_ACTION_BUTTON_RIGHT_CLICK = WM_USER + 319;
// view -> every loaded module window; wParam: activation flag of the view; lParam: 0; result: not
//     used.
constexpr UINT WMU_ACTIVATE_VIEW = WM_USER + 320;
// document -> module; wParam: 1 activate, 0 may the module be left; lParam: the row's sub-index;
//     result: 0 refused.
constexpr UINT WMU_ACTIVATE_MODULE = WM_USER + 321;
// module -> frame; wParam: action id; lParam: 0; result: 1.
constexpr UINT WMU_SUPPRIMER_BOUTON_ACTION = WM_USER + 322;
// title bar, shell, module -> frame; wParam: reference-data dialog number 1 to 21; lParam:
//     argument of dialogs 4, 9, 16, 18, 19; result: 1; 0 for dialogs 15 and 16 when their library
//     is missing.
constexpr UINT WMU_OUVRIR_DIALOGUE_PARAMETRAGE = WM_USER + 323;
// control (the "..." button that opens a reference dialog) -> owner; wParam: the button's id;
//     lParam: not used; result: 0.
constexpr UINT WMU_RETOUR_DISPLAY_DIALOG = WM_USER + 324;
// module -> frame; wParam: document type code; lParam: print owner window; result: 1.
constexpr UINT WMU_DEMANDE_IMPRESSION_DIRECTE = WM_USER + 325;
// bars, view -> frame; wParam: 1; lParam: 0; result: 1.
constexpr UINT WMU_FIXER_COULEURS_BARRE_TITRE = WM_USER + 326;
// bars, view -> frame; wParam: 1; lParam: 0; result: 1.
constexpr UINT WMU_FIXER_COULEURS_BARRE_MODULE = WM_USER + 327;
// module -> frame; wParam: document type code; lParam: print owner window; result: 1.
constexpr UINT WMU_DEMANDE_IMPRESSION = WM_USER + 328;
// module -> frame; wParam: not used; lParam: not used; result: 1.
constexpr UINT WMU_ANNULER_DEMANDE_IMPRESSION = WM_USER + 329;
// control of the patient record's first page -> owner; wParam: not used; lParam: not used; result:
//     the answer of WMU_OUVRIR_MODULE.
constexpr UINT WMU_OUVRIR_IMAGERIE = WM_USER + 335;
// module, shell -> frame; wParam: 0; lParam: 0; result: pointer to the current TPatient.
constexpr UINT WMU_PATIENT_COURANT = WM_USER + 340;
// module -> frame; wParam: 0; lParam: 0; result: pointer to the first linked person's TPatient.
constexpr UINT WMU_PATIENT_LIE_1 = WM_USER + 341;
// module -> frame; wParam: 0; lParam: 0; result: pointer to the second linked person's TPatient.
constexpr UINT WMU_PATIENT_LIE_2 = WM_USER + 342;
// module, shell -> frame; wParam: 0; lParam: 0; result: pointer to the current TPraticien.
constexpr UINT WMU_PRATICIEN_COURANT = WM_USER + 343;
// module -> frame; wParam: 0; lParam: 0; result: pointer to the second TPraticien.
constexpr UINT WMU_PRATICIEN_SESSION = WM_USER + 344;
// module -> frame; wParam: 0; lParam: 0; result: pointer to the first insurer's TMutuelle.
constexpr UINT WMU_COUVERTURE_1 = WM_USER + 345;
// module -> frame; wParam: 0; lParam: 0; result: pointer to the second insurer's TMutuelle.
constexpr UINT WMU_COUVERTURE_2 = WM_USER + 346;
// module -> frame; wParam: 0; lParam: 0; result: pointer to the TRegimeObligatoire.
constexpr UINT WMU_COUVERTURE_3 = WM_USER + 347;
// module -> frame; wParam: not used; lParam: not used; result: pointer to the chair name text.
constexpr UINT WMU_NOM_FAUTEUIL = WM_USER + 348;
// module -> frame; wParam: not used; lParam: not used; result: current act cycle.
constexpr UINT WMU_CYCLE_COURANT = WM_USER + 349;
// module -> frame; wParam: a TPatient (null = nothing); lParam: not used; result: 0.
constexpr UINT WMU_FIXER_PATIENT_COURANT = WM_USER + 350;
// module -> frame; wParam: a TPatient; lParam: not used; result: 0.
constexpr UINT WMU_FIXER_PATIENT_LIE_1 = WM_USER + 351;
// module -> frame; wParam: a TPatient; lParam: not used; result: 0.
constexpr UINT WMU_FIXER_PATIENT_LIE_2 = WM_USER + 352;
// shell, module -> frame; wParam: a TPraticien; lParam: 0; result: 0.
constexpr UINT WMU_FIXER_PRATICIEN_COURANT = WM_USER + 353;
// shell, module -> frame; wParam: a TPraticien; lParam: 0; result: 0.
constexpr UINT WMU_FIXER_PRATICIEN_SESSION = WM_USER + 354;
// module -> frame; wParam: a TMutuelle; lParam: not used; result: 0.
constexpr UINT WMU_FIXER_COUVERTURE_1 = WM_USER + 355;
// module -> frame; wParam: a TMutuelle; lParam: not used; result: 0.
constexpr UINT WMU_FIXER_COUVERTURE_2 = WM_USER + 356;
// module -> frame; wParam: a TRegimeObligatoire; lParam: not used; result: 0.
constexpr UINT WMU_FIXER_COUVERTURE_3 = WM_USER + 357;
// module -> frame; wParam: cycle number; lParam: not used; result: result of the settings write.
constexpr UINT WMU_FIXER_CYCLE_COURANT = WM_USER + 358;
// module -> frame; wParam: nonzero = recount first; lParam: not used; result: number of act
//     cycles.
constexpr UINT WMU_NOMBRE_DE_CYCLES = WM_USER + 359;
// module, shell -> frame; wParam: 0; lParam: 0; result: current patient number, 0 = none.
constexpr UINT WMU_NUMERO_PATIENT_COURANT = WM_USER + 360;
// module -> frame; wParam: not used; lParam: not used; result: the current patient's second link.
constexpr UINT WMU_NUMERO_PATIENT_LIE_2 = WM_USER + 361;
// module -> frame; wParam: not used; lParam: not used; result: the current patient's first link.
constexpr UINT WMU_NUMERO_PATIENT_LIE_1 = WM_USER + 362;
// module, shell -> frame; wParam: 0; lParam: 0; result: current practitioner number, or -1, -2,
//     -3.
constexpr UINT WMU_INDEX_PRATICIEN_COURANT = WM_USER + 363;
// module -> frame; wParam: not used; lParam: not used; result: second practitioner's number.
constexpr UINT WMU_NUMERO_PRATICIEN_SESSION = WM_USER + 364;
// module -> frame; wParam: not used; lParam: not used; result: the current patient's first
//     insurer.
constexpr UINT WMU_NUMERO_MUTUELLE_1 = WM_USER + 365;
// module -> frame; wParam: not used; lParam: not used; result: the current patient's second
//     insurer.
constexpr UINT WMU_NUMERO_MUTUELLE_2 = WM_USER + 366;
// module -> frame; wParam: not used; lParam: not used; result: the current patient's compulsory
//     scheme.
constexpr UINT WMU_NUMERO_REGIME = WM_USER + 367;
// module -> frame; wParam: not used; lParam: not used; result: key of the current appointment, 0 =
//     none.
constexpr UINT WMU_RENDEZ_VOUS_COURANT = WM_USER + 368;
// control (multi-column list: item clicked) -> owner; wParam: control id; lParam: item; result:
//     nonzero accepts, 0 refuses the change.
constexpr UINT WMU_CLIC_LISTE = WM_USER + 370;
// control (list asks for a cell value) -> owner; wParam: cell request; lParam: cell request;
//     result: the value.
constexpr UINT WMU_DEMANDE_DONNEE = WM_USER + 372;
// control (list asks for a cell text) -> owner; wParam: request; lParam: request (-1 special);
//     result: pointer to the text.
constexpr UINT WMU_DEMANDE_TEXTE = WM_USER + 373;
// shell -> owner of a multi-column list; wParam: column data type; lParam: column index 0 to 2;
//     result: cell value.
constexpr UINT WMU_DEMANDE_VALEUR_CELLULE = WM_USER + 375;
// control (multi-column list: cell clicked for editing) -> owner; wParam: control id; lParam:
//     column in the high word, row in the low word; result: 1 handled, 0 refused.
constexpr UINT WMU_EDITION_CELLULE = WM_USER + 377;
// control (multi-column list: the text of an edited cell changed) -> owner; wParam: control id;
//     lParam: the list's description of the cell (TCelluleMC*, with the new text); result:
//     CELLULE_REFUSEE keeps the old text, anything else (0 unhandled) writes the new one.
constexpr UINT WMU_CELLULE_MODIFIEE = WM_USER + 378;
// control (multi-column list: may this cell be edited in place) -> owner; wParam: control id;
//     lParam: the list's description of the cell (TCelluleMC*); result: nonzero lets it be edited.
constexpr UINT WMU_CELLULE_EDITABLE = WM_USER + 379;
// module (posted), document, shell -> frame; wParam: patient number; lParam: nonzero = then open
//     the default module; result: 1.
constexpr UINT WMU_OUVRIR_PATIENT = WM_USER + 380;
// module -> frame; wParam: patient number; lParam: not used; result: 1 when the patient was
//     deleted, else 0.
constexpr UINT WMU_SUPPRIMER_DOSSIER_PATIENT = WM_USER + 381;
// module -> frame; wParam: patient number, 0 = nothing; lParam: key of the appointment to make
//     current; result: 1.
constexpr UINT WMU_OUVRIR_PATIENT_MODULE_DEFAUT = WM_USER + 383;
// module -> frame; wParam: not used; lParam: not used; result: pointer to the title bar's patient-
//     box rectangle, held by the frame until the next call.
constexpr UINT WMU_RECT_PATIENT_BARRE_TITRE = WM_USER + 384;
// module -> frame; wParam: patient number; lParam: nonzero = then open the default module; result:
//     1.
constexpr UINT WMU_OUVRIR_PATIENT_AUTRE_DROIT = WM_USER + 385;
// module -> frame; wParam: not used; lParam: value; result: 1.
constexpr UINT WMU_FIXER_VALEUR_PARTAGEE = WM_USER + 386;
// module -> frame; wParam: not used; lParam: not used; result: 1 while a value is held.
constexpr UINT WMU_INDICATEUR_VALEUR_PARTAGEE = WM_USER + 387;
// module -> frame; wParam: not used; lParam: not used; result: 1.
constexpr UINT WMU_EFFACER_VALEUR_PARTAGEE = WM_USER + 388;
// module -> frame; wParam: not used; lParam: not used; result: the value.
constexpr UINT WMU_VALEUR_PARTAGEE = WM_USER + 389;
// module bar, module -> frame; wParam: practitioner: 0 current, -1/-2/-3 pseudo-practitioners;
//     lParam: which of the practitioner's six passwords (0 to 5); another value is refused;
//     result: nonzero = accepted.
constexpr UINT WMU_SAISIR_MOT_DE_PASSE_PRATICIEN = WM_USER + 390;
// module -> frame; wParam: zip-code edit control; lParam: town edit control; result: 1, or 0 when
//     nothing could be decided.
constexpr UINT WMU_COMPLETER_VILLE = WM_USER + 391;
// action bar, module -> frame; wParam: 0; lParam: 0; result: current data set 0, 1 or 2.
constexpr UINT WMU_JEU_DE_DONNEES_COURANT = WM_USER + 392;
// module -> frame; wParam: not used; lParam: not used; result: 1.
constexpr UINT WMU_SHELL_ACTIF = WM_USER + 393;
// module -> frame; wParam: not used; lParam: not used; result: 1.
constexpr UINT WMU_LANCER_GESTIONNAIRE_ARCHIVES = WM_USER + 394;
// printing and export entries, module -> frame; wParam: not used; lParam: the text; result: 1.
constexpr UINT WMU_FIXER_TEXTE_PARTAGE = WM_USER + 395;
// patient-document filing, module -> frame; wParam: not used; lParam: buffer receiving the text;
//     result: 1.
constexpr UINT WMU_TEXTE_PARTAGE = WM_USER + 396;
// module -> frame; wParam: not used; lParam: not used; result: 1.
constexpr UINT WMU_FIXER_INDICATEUR_PARTAGE = WM_USER + 397;
// module -> frame; wParam: not used; lParam: not used; result: the flag.
constexpr UINT WMU_INDICATEUR_PARTAGE = WM_USER + 398;
// module -> frame; wParam: not used; lParam: not used; result: 0.
constexpr UINT WMU_EFFACER_INDICATEUR_PARTAGE = WM_USER + 399;
// module -> frame; wParam: first argument of the reading; lParam: second argument; result: 1.
constexpr UINT WMU_CHARGER_ENREGISTREMENTS = WM_USER + 400;
// module -> frame; wParam: first argument of the reading; lParam: second argument; result: 1.
constexpr UINT WMU_CHARGER_ACTES = WM_USER + 401;
// data library -> frame (reading asked by the document filing); wParam: not used; lParam: a
//     2148-byte TFichePatient; result: 1.
constexpr UINT WMU_COPIER_FICHE_MEDICALE = WM_USER + 402;
// shell, module -> frame; wParam: mode, kept; lParam: patient or appointment data; nonzero = show
//     the reminder; result: 1.
constexpr UINT WMU_MESSAGE_RENDEZ_VOUS = WM_USER + 403;
// title bar -> frame; wParam: 0; lParam: 0; result: 0.
constexpr UINT WMU_MASQUER_FENETRE_VOLET = WM_USER + 404;
// module -> frame; wParam: 0 quotes export, 1 acts export; lParam: not used; result: 0.
constexpr UINT WMU_APPEL_EXPORT_DEVIS_ACTES = WM_USER + 409;
// shell, module -> frame; wParam: 0; lParam: 0; result: 1.
constexpr UINT WMU_MESSAGE_IMPRESSION = WM_USER + 415;
// anyone -> frame (the shell's own senders post); document -> every module; wParam: event code
//     (INFORME_); lParam: detail; result: frame: 1; module: 1 handled, 0 not.
constexpr UINT WMU_INFORME_MODULE = WM_USER + 440;
// idle watcher (posted), network library's reader -> frame; wParam: event code; lParam: detail;
//     result: 1.
constexpr UINT WMU_INFORME_MODULE_LOCAL = WM_USER + 441;
// data library -> record page; wParam: kind: 1 answers, 2 allergies and pathologies; lParam: a
//     chunk of at most five items; result: not used.
constexpr UINT WMU_QUESTIONNAIRE_LU = WM_USER + 447;
// module, document -> frame; wParam: nonzero hide the bars, 0 restore them; lParam: restore:
//     nonzero = the module bar too; result: 1.
constexpr UINT WMU_MASQUER_BARRES = WM_USER + 450;
// module -> frame; wParam: not used; lParam: not used; result: the answer of going back to the
//     previous module.
constexpr UINT WMU_RECONSTRUIRE_MENUS = WM_USER + 451;
// document -> current module; wParam: command id 27000 to 27999; lParam: 0; result: not used.
constexpr UINT WMU_MENU_COMMAND = WM_USER + 490;
// document -> current module; wParam: command id 27000 to 27999; lParam: the command's update
//     object; result: not used.
constexpr UINT WMU_UPDATE_MENU_COMMAND = WM_USER + 491;
// bars, view -> frame; wParam: the sending bar's background colour; lParam: 0; result: 1.
constexpr UINT WMU_COULEURS_PREDEFINIES_1 = WM_USER + 492;
// bars, view -> frame; wParam: colour; lParam: 0; result: 1.
constexpr UINT WMU_COULEURS_PREDEFINIES_2 = WM_USER + 493;
// bars, view -> frame; wParam: colour; lParam: 0; result: 1.
constexpr UINT WMU_COULEURS_PREDEFINIES_3 = WM_USER + 494;
// bars, view -> frame; wParam: colour; lParam: 0; result: 1.
constexpr UINT WMU_COULEURS_PREDEFINIES_4 = WM_USER + 495;
// second instance, application object, data-set switch -> frame; wParam: 0; lParam: the command
//     line, or 0 = read it from WIN.INI; result: 0.
constexpr UINT WMU_LIGNE_DE_COMMANDE = WM_USER + 500;
// shell -> the health-card program's window; wParam: command character; lParam: number (command A
//     only); result: not used.
constexpr UINT WMU_COMMANDE_SESAM_VITALE = WM_USER + 510;
// module -> frame; wParam: not used; lParam: not used; result: the answer of the activation.
constexpr UINT WMU_OUVRIR_TRAITEMENT_DE_TEXTE = WM_USER + 520;
// anyone -> frame; document -> the module of a command id; wParam: frame: the module's command id;
//     module: request (1 = path of the document to open); lParam: frame: passed on as the module's
//     wParam; module: 0; result: pointer to the path, "" when the module is not open.
constexpr UINT WMU_TXTHE_OUVERTURE_DOCUMENT = WM_USER + 521;
// module, correspondents' letter -> frame; document -> word-processing module; wParam: command id
//     of the module that gives the path; lParam: the path, or 0 = ask that module with 521;
//     result: 1 when opened or printed, 0 when the word processor is missing.
constexpr UINT WMU_OUVRIR_DOCUMENT_TEXTE = WM_USER + 522;
// word-processing module -> frame -> current module, or, when the module answers 0, the top-level
//     window whose title is string 8536; wParam: request; lParam: request data; result: text for
//     the word processor.
constexpr UINT WMU_TXTHE_DEMANDE_IMPRESSION_LISTBOXMC = WM_USER + 523;
// document -> word-processing module; wParam: command id; lParam: the path; result: not used.
constexpr UINT WMU_EDITER_DOCUMENT_TEXTE = WM_USER + 526;
// module -> frame; wParam: field code; lParam: argument of the code; result: 1, or the value of
//     codes 30000 and 30001.
constexpr UINT WMU_COPIER_CHAMP = WM_USER + 530;
// module -> frame; wParam: the module's command id; lParam: recipients text; result: 1 when
//     handled, 0 on a failure before sending.
constexpr UINT WMU_ENVOYER_DOCUMENT_PAR_EMAIL = WM_USER + 531;
// document -> module; wParam: request passed on; lParam: 0; result: pointer to the document to
//     send.
constexpr UINT WMU_DOCUMENT_A_ENVOYER = WM_USER + 532;
// module -> frame; wParam: 0 = put the path on the clipboard and file the document; nonzero = the
//     path only; lParam: not used; result: 1.
constexpr UINT WMU_CLASSER_DOCUMENT_PATIENT = WM_USER + 533;
// module -> frame; wParam: nonzero = always give the printer; lParam: not used; result: 1.
constexpr UINT WMU_INFO_IMPRESSION = WM_USER + 534;
// module -> frame; wParam: address of a 64-bit amount, copied; lParam: not used; result: 1.
constexpr UINT WMU_FIXER_MONTANT_SAUVE = WM_USER + 535;
// module -> frame; wParam: not used; lParam: not used; result: address of the saved 64-bit amount.
constexpr UINT WMU_MONTANT_SAUVE = WM_USER + 536;
// module, shell, settings sheets -> frame; wParam: 0; lParam: 0; result: pointer to the current
//     TUtilisateur.
constexpr UINT WMU_UTILISATEUR_COURANT = WM_USER + 540;
// module, shell, settings sheets -> frame; wParam: 0; lParam: 0; result: current user number, -1 =
//     nobody.
constexpr UINT WMU_INDEX_UTILISATEUR_COURANT = WM_USER + 541;
// shell -> frame; wParam: a TUtilisateur; lParam: 0; result: 0.
constexpr UINT WMU_FIXER_UTILISATEUR_COURANT = WM_USER + 542;
// module -> frame; wParam: user: 0 current, -1 pseudo-user, else a user number; lParam: password
//     kind, passed to the dialog; result: nonzero = accepted.
constexpr UINT WMU_SAISIR_MOT_DE_PASSE_UTILISATEUR = WM_USER + 543;
// module -> frame; wParam: nonzero = always show the wizard; lParam: not used; result: 1.
constexpr UINT WMU_PARAMETRER_EMAIL = WM_USER + 580;
// module -> frame; wParam: not used; lParam: not used; result: not used.
constexpr UINT WMU_REINITIALISER_COPIES_IMPRIMANTE = WM_USER + 590;
// tariff-check worker -> its progress window; wParam: 200 × done / total; lParam: 0; result: not
//     used.
constexpr UINT WMU_PROGRESSION = WM_USER + 603;
// tariff-check worker -> its progress window; wParam: 0; lParam: a 256-byte text, freed by the
//     receiver; result: not used.
constexpr UINT WMU_PROGRESSION_TITRE = WM_USER + 604;
// module -> frame; wParam: not used; lParam: tooltip text of the animation; result: 1.
constexpr UINT WMU_AFFICHER_ANIMATION = WM_USER + 607;
// animation's menu, module -> frame; wParam: 0; lParam: 0; result: 1.
constexpr UINT WMU_MASQUER_ANIMATION = WM_USER + 608;
// module -> frame; wParam: 0; lParam: file path; result: 0 for a word-processor document (.HED),
//     else 1.
constexpr UINT WMU_OUVRIR_FICHIER = WM_USER + 609;
// module -> frame; wParam: module command id; lParam: not used; result: not used.
constexpr UINT WMU_FIXER_MODULE_COURANT = WM_USER + 610;
// module -> frame; wParam: not used; lParam: 0 sets the flag, other values clear it; result: 1.
constexpr UINT WMU_FIXER_INDICATEUR_CADRE = WM_USER + 612;
// imaging link -> frame; wParam: not used; lParam: not used; result: 1 when the imaging window is
//     closed or shows another patient.
constexpr UINT WMU_IMAGERIE_AUTRE_PATIENT = WM_USER + 2002;
// imaging program -> frame; wParam: not used; lParam: not used; result: 1.
constexpr UINT WMU_LIAISON_ORB_IMAGING = WM_USER + 2003;

// The bars' colour presets 1 to 4 use four consecutive numbers.
constexpr UINT WmuCouleursPredefinies(int preset)
{
    return WMU_COULEURS_PREDEFINIES_1 + static_cast<UINT>(preset - 1);
}

// Every message above, so that a number given twice is caught when building.
inline constexpr UINT g_MessagesPrives[] = {
    WMU_ONGLET_CHANGE, WMU_ENREGISTREMENT_LU, WMU_ACTE_LU, WMU_CHAMP_MODIFIE, WMU_DRAG_DROP_DEBUT,
    WMU_DRAG_DROP_DEPOT1, WMU_DRAG_DROP_DEPOT2, WMU_OUVRIR_MODULE, WMU_AJOUTER_BOUTON_ACTION,
    WMU_REINITIALISER_BARRE_ACTION, WMU_REDESSINER_BARRE_ACTION, WMU_FIXER_ETAT_BOUTON_ACTION,
    WMU_ETAT_BOUTON_ACTION, WMU_ACTION_BUTTON_LEFT_CLICK, WMU_ACTION_BUTTON_RIGHT_CLICK,
    WMU_ACTIVATE_VIEW, WMU_ACTIVATE_MODULE, WMU_SUPPRIMER_BOUTON_ACTION,
    WMU_OUVRIR_DIALOGUE_PARAMETRAGE, WMU_RETOUR_DISPLAY_DIALOG, WMU_DEMANDE_IMPRESSION_DIRECTE,
    WMU_FIXER_COULEURS_BARRE_TITRE, WMU_FIXER_COULEURS_BARRE_MODULE, WMU_DEMANDE_IMPRESSION,
    WMU_ANNULER_DEMANDE_IMPRESSION, WMU_OUVRIR_IMAGERIE, WMU_PATIENT_COURANT, WMU_PATIENT_LIE_1,
    WMU_PATIENT_LIE_2, WMU_PRATICIEN_COURANT, WMU_PRATICIEN_SESSION, WMU_COUVERTURE_1,
    WMU_COUVERTURE_2, WMU_COUVERTURE_3, WMU_NOM_FAUTEUIL, WMU_CYCLE_COURANT,
    WMU_FIXER_PATIENT_COURANT, WMU_FIXER_PATIENT_LIE_1, WMU_FIXER_PATIENT_LIE_2,
    WMU_FIXER_PRATICIEN_COURANT, WMU_FIXER_PRATICIEN_SESSION, WMU_FIXER_COUVERTURE_1,
    WMU_FIXER_COUVERTURE_2, WMU_FIXER_COUVERTURE_3, WMU_FIXER_CYCLE_COURANT, WMU_NOMBRE_DE_CYCLES,
    WMU_NUMERO_PATIENT_COURANT, WMU_NUMERO_PATIENT_LIE_2, WMU_NUMERO_PATIENT_LIE_1,
    WMU_INDEX_PRATICIEN_COURANT, WMU_NUMERO_PRATICIEN_SESSION, WMU_NUMERO_MUTUELLE_1,
    WMU_NUMERO_MUTUELLE_2, WMU_NUMERO_REGIME, WMU_RENDEZ_VOUS_COURANT, WMU_CLIC_LISTE,
    WMU_DEMANDE_DONNEE, WMU_DEMANDE_TEXTE, WMU_DEMANDE_VALEUR_CELLULE, WMU_EDITION_CELLULE,
    WMU_CELLULE_MODIFIEE, WMU_CELLULE_EDITABLE, WMU_OUVRIR_PATIENT, WMU_SUPPRIMER_DOSSIER_PATIENT,
    WMU_OUVRIR_PATIENT_MODULE_DEFAUT, WMU_RECT_PATIENT_BARRE_TITRE, WMU_OUVRIR_PATIENT_AUTRE_DROIT,
    WMU_FIXER_VALEUR_PARTAGEE, WMU_INDICATEUR_VALEUR_PARTAGEE, WMU_EFFACER_VALEUR_PARTAGEE,
    WMU_VALEUR_PARTAGEE, WMU_SAISIR_MOT_DE_PASSE_PRATICIEN, WMU_COMPLETER_VILLE,
    WMU_JEU_DE_DONNEES_COURANT, WMU_SHELL_ACTIF, WMU_LANCER_GESTIONNAIRE_ARCHIVES,
    WMU_FIXER_TEXTE_PARTAGE, WMU_TEXTE_PARTAGE, WMU_FIXER_INDICATEUR_PARTAGE,
    WMU_INDICATEUR_PARTAGE, WMU_EFFACER_INDICATEUR_PARTAGE, WMU_CHARGER_ENREGISTREMENTS,
    WMU_CHARGER_ACTES, WMU_COPIER_FICHE_MEDICALE, WMU_MESSAGE_RENDEZ_VOUS,
    WMU_MASQUER_FENETRE_VOLET, WMU_APPEL_EXPORT_DEVIS_ACTES, WMU_MESSAGE_IMPRESSION,
    WMU_INFORME_MODULE, WMU_INFORME_MODULE_LOCAL, WMU_QUESTIONNAIRE_LU, WMU_MASQUER_BARRES,
    WMU_RECONSTRUIRE_MENUS, WMU_MENU_COMMAND, WMU_UPDATE_MENU_COMMAND, WMU_COULEURS_PREDEFINIES_1,
    WMU_COULEURS_PREDEFINIES_2, WMU_COULEURS_PREDEFINIES_3, WMU_COULEURS_PREDEFINIES_4,
    WMU_LIGNE_DE_COMMANDE, WMU_COMMANDE_SESAM_VITALE, WMU_OUVRIR_TRAITEMENT_DE_TEXTE,
    WMU_TXTHE_OUVERTURE_DOCUMENT, WMU_OUVRIR_DOCUMENT_TEXTE,
    WMU_TXTHE_DEMANDE_IMPRESSION_LISTBOXMC, WMU_EDITER_DOCUMENT_TEXTE, WMU_COPIER_CHAMP,
    WMU_ENVOYER_DOCUMENT_PAR_EMAIL, WMU_DOCUMENT_A_ENVOYER, WMU_CLASSER_DOCUMENT_PATIENT,
    WMU_INFO_IMPRESSION, WMU_FIXER_MONTANT_SAUVE, WMU_MONTANT_SAUVE, WMU_UTILISATEUR_COURANT,
    WMU_INDEX_UTILISATEUR_COURANT, WMU_FIXER_UTILISATEUR_COURANT,
    WMU_SAISIR_MOT_DE_PASSE_UTILISATEUR, WMU_PARAMETRER_EMAIL, WMU_REINITIALISER_COPIES_IMPRIMANTE,
    WMU_PROGRESSION, WMU_PROGRESSION_TITRE, WMU_AFFICHER_ANIMATION, WMU_MASQUER_ANIMATION,
    WMU_OUVRIR_FICHIER, WMU_FIXER_MODULE_COURANT, WMU_FIXER_INDICATEUR_CADRE,
    WMU_IMAGERIE_AUTRE_PATIENT, WMU_LIAISON_ORB_IMAGING,
};

constexpr bool MessagesPrivesDistincts()
{
    constexpr std::size_t n = sizeof(g_MessagesPrives) / sizeof(g_MessagesPrives[0]);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (g_MessagesPrives[i] == g_MessagesPrives[j]) return false;
    return true;
}
static_assert(MessagesPrivesDistincts(), "two private messages share a number");
static_assert(WmuCouleursPredefinies(4) == WMU_COULEURS_PREDEFINIES_4);
