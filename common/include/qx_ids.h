#pragma once
// Ids shared by the shell, the patient-record module and the settings:
// module command ids, module-bar groups, action ids, menu commands and the
// numbered strings that several places use.
//
// A module is named everywhere by its command id: the id is also its
// module-bar button and the string id of its label, and for 30036 to 30141
// its menu command. Group ids and action ids are string ids too.

#include <cstdint>

// ---------------------------------------------------------------------------
// Modules (command ids of the module table)

constexpr unsigned ID_MODULE_DOSSIER_PATIENT = 30036;        // "PatRec.dll"
constexpr unsigned ID_MODULE_SCHEMA_DENTAIRE = 30037;
constexpr unsigned ID_MODULE_FEUILLE_SOINS = 30038;
constexpr unsigned ID_MODULE_ORDONNANCES = 30039;
constexpr unsigned ID_MODULE_DEVIS = 30040;
constexpr unsigned ID_MODULE_ENTENTE_PREALABLE = 30041;
constexpr unsigned ID_MODULE_OBSERVATIONS = 30042;
constexpr unsigned ID_MODULE_REGLEMENTS = 30043;
// The built-in imaging module and its five other entries (sub-indices 0 to 5).
constexpr unsigned ID_MODULE_IMAGERIE = 30053;
constexpr unsigned ID_MODULE_IMAGERIE_1 = 30050;
constexpr unsigned ID_MODULE_IMAGERIE_2 = 30101;
constexpr unsigned ID_MODULE_IMAGERIE_3 = 30057;
constexpr unsigned ID_MODULE_IMAGERIE_4 = 30056;
constexpr unsigned ID_MODULE_IMAGERIE_5 = 30105;
// The three agenda modules (sub-indices 0 to 2).
constexpr unsigned ID_MODULE_AGENDA_1 = 30059;
constexpr unsigned ID_MODULE_AGENDA_2 = 30060;
constexpr unsigned ID_MODULE_AGENDA_3 = 30061;
// Accounting.
constexpr unsigned ID_MODULE_COMPTA_AMORTISSEMENTS = 30073;
constexpr unsigned ID_MODULE_COMPTA_EDITIONS = 30074;
constexpr unsigned ID_MODULE_COMPTA_ECRITURES = 30075;
constexpr unsigned ID_MODULE_COMPTA_LOYERS = 30077;
constexpr unsigned ID_MODULE_COMPTA_PAIE = 30078;
constexpr unsigned ID_MODULE_RECETTES = 30081;
constexpr unsigned ID_MODULE_RECETTES_2 = 30127;
constexpr unsigned ID_MODULE_RECETTES_3 = 30130;
constexpr unsigned ID_MODULE_COMPTA_FRAIS_PARTAGES = 30083;
constexpr unsigned ID_MODULE_COMPTA_PERSONNEL = 30096;
constexpr unsigned ID_MODULE_COMPTA_TAUX = 30097;
constexpr unsigned ID_MODULE_COMPTA_JOURNAL_PAIE = 30098;
constexpr unsigned ID_MODULE_COMPTA_CHIFFRES = 30117;
constexpr unsigned ID_MODULE_COMPTA_FRAIS_PARTAGES_2 = 30141;
// Management.
constexpr unsigned ID_MODULE_STATISTIQUES = 30080;
constexpr unsigned ID_MODULE_TIERS_PAYANT = 30084;
constexpr unsigned ID_MODULE_RELANCES_IMPAYES = 30085;
constexpr unsigned ID_MODULE_REQUETES = 30086;
constexpr unsigned ID_MODULE_RAPPELS = 30087;
constexpr unsigned ID_MODULE_STOCK = 30088;
constexpr unsigned ID_MODULE_ORTHODONTIE = 30089;
constexpr unsigned ID_MODULE_LABORATOIRE = 30090;
constexpr unsigned ID_MODULE_CONTACTS = 30091;
constexpr unsigned ID_MODULE_TRAITEMENT_TEXTE = 30099;
constexpr unsigned ID_MODULE_BOITE_A_OUTILS = 30100;
constexpr unsigned ID_MODULE_NOTES_HONORAIRES = 30102;
constexpr unsigned ID_MODULE_EDITIONS_ORTHODONTIE = 30103;
constexpr unsigned ID_MODULE_FICHES_EXAMEN = 30116;
constexpr unsigned ID_MODULE_PARODONTOGRAMME = 30123;
constexpr unsigned ID_MODULE_EXPORT_DONNEES = 30131;
constexpr unsigned ID_MODULE_FACTURATION_GROUPEE = 30132;
constexpr unsigned ID_MODULE_IMPAYES = 30134;
constexpr unsigned ID_MODULE_SEANCES_SOINS = 30138;
constexpr unsigned ID_MODULE_ACCORDS_ORTHODONTIE = 30139;
// The edition's own module (in the imaging and agenda groups).
constexpr unsigned ID_MODULE_EDITION_QUARTELIS = 30124;
constexpr unsigned ID_MODULE_EDITION_XP = 30135;
constexpr unsigned ID_MODULE_EDITION_POLYMAR = 30136;
constexpr unsigned ID_MODULE_EDITION_KEVRA = 30137;
// Entries that start an external program (library name "XXX").
constexpr unsigned ID_MODULE_LIAISON_IMAGERIE = 30106;       // the active imaging link
constexpr unsigned ID_MODULE_LIAISON_IMAGERIE_2 = 30129;
constexpr unsigned ID_MODULE_LIAISON_NEMOTEC = 30119;
constexpr unsigned ID_MODULE_LIAISON_NCEPH = 30120;
constexpr unsigned ID_MODULE_SANS_LANCEUR = 30121;           // offered by the bar, starts nothing
constexpr unsigned ID_MODULE_ARCHIVEUR_IMAGES = 30128;
constexpr unsigned ID_MODULE_LIAISON_CEPHALOMETRIE = 30142;
constexpr unsigned ID_MODULE_LIAISON_LABORATOIRE = 30429;
// The ten user tools of group 30062 (tool 0 to 9).
constexpr unsigned ID_OUTIL_UTILISATEUR_0 = 30063;
constexpr unsigned ID_OUTIL_UTILISATEUR_9 = 30072;

constexpr unsigned IdOutilUtilisateur(int outil) { return ID_OUTIL_UTILISATEUR_0 + static_cast<unsigned>(outil); }

// Module ids lie in 30036..30142, plus the laboratory link.
constexpr unsigned ID_MODULE_PREMIER = 30036;
constexpr unsigned ID_MODULE_DERNIER = 30142;
constexpr bool EstIdDeModule(unsigned id)
{
    return (id >= ID_MODULE_PREMIER && id <= ID_MODULE_DERNIER) || id == ID_MODULE_LIAISON_LABORATOIRE;
}
// The modules that are also menu commands of the frame.
constexpr unsigned ID_COMMANDE_MODULE_PREMIERE = 30036;
constexpr unsigned ID_COMMANDE_MODULE_DERNIERE = 30141;

// ---------------------------------------------------------------------------
// Module-bar groups, in the order of the group table (index 0 is the home
// group of the edition).

constexpr unsigned ID_GROUPE_ACCUEIL_QUARTELIS = 30047;      // edition 0
constexpr unsigned ID_GROUPE_ACCUEIL_XP = 30670;             // editions 1 and 2
constexpr unsigned ID_GROUPE_ACCUEIL_POLYMAR = 30671;        // edition 3
constexpr unsigned ID_GROUPE_ACCUEIL_KEVRA = 30669;          // edition 4
constexpr unsigned ID_GROUPE_IMAGERIE = 30044;
constexpr unsigned ID_GROUPE_COMPTABILITE = 30048;           // asks for a practitioner password
constexpr unsigned ID_GROUPE_AGENDA = 30058;
constexpr unsigned ID_GROUPE_GESTION = 30094;
constexpr unsigned ID_GROUPE_DOCUMENTS = 30082;
constexpr unsigned ID_GROUPE_CACHE = 30107;                  // holds no module, never shown
constexpr unsigned ID_GROUPE_OUTILS_UTILISATEUR = 30062;
constexpr unsigned ID_GROUPE_UTILISATEUR = 30095;            // the user's own group
constexpr unsigned ID_GROUPE_PROGRAMMES_EXTERNES = 30118;

// The home group of an edition (0 to 4); 0 for an unknown edition.
constexpr unsigned GroupeAccueil(int edition)
{
    switch (edition) {
    case 0: return ID_GROUPE_ACCUEIL_QUARTELIS;
    case 1:
    case 2: return ID_GROUPE_ACCUEIL_XP;
    case 3: return ID_GROUPE_ACCUEIL_POLYMAR;
    case 4: return ID_GROUPE_ACCUEIL_KEVRA;
    default: return 0;
    }
}

constexpr bool EstGroupeAccueil(unsigned id)
{
    return id == ID_GROUPE_ACCUEIL_QUARTELIS || id == ID_GROUPE_ACCUEIL_XP || id == ID_GROUPE_ACCUEIL_POLYMAR ||
           id == ID_GROUPE_ACCUEIL_KEVRA;
}

// ---------------------------------------------------------------------------
// Actions of the action bar (24500 to 24799, and 82000). An action id is also
// its menu command, the number of its icon and of its string.

constexpr unsigned ID_ACTION_PREMIERE = 24500;
constexpr unsigned ID_ACTION_DERNIERE = 24799;
constexpr unsigned ID_ACTION_CISEXAMEN = 82000;               // contra-indication examination
constexpr unsigned NOMBRE_MAX_BOUTONS_ACTION = 11;

constexpr unsigned ID_ACTION_NOUVEAU = 24500;                 // new record
constexpr unsigned ID_ACTION_ENREGISTRER = 24501;
constexpr unsigned ID_ACTION_IMPRIMER = 24502;                // print a document of the page
constexpr unsigned ID_ACTION_ANNULER = 24513;                 // cancel the editing
constexpr unsigned ID_ACTION_FERMER_PATIENT = 24515;          // close the patient, back home
constexpr unsigned ID_ACTION_MODIFIER = 24520;
constexpr unsigned ID_ACTION_RECHERCHE_PATIENT = 24527;
constexpr unsigned ID_ACTION_OUVRIR_SESSION = 24528;          // right click: practitioners settings
constexpr unsigned ID_ACTION_A_PROPOS = 24530;
constexpr unsigned ID_ACTION_QUITTER = 24531;
constexpr unsigned ID_ACTION_IMPRIMERLISTE = 24542;           // print the list of the page
constexpr unsigned ID_ACTION_NOUVEAU_PATIENT = 24546;
constexpr unsigned ID_ACTION_PARAM_CHEQUES = 24554;           // cheque deposit settings
constexpr unsigned ID_ACTION_CARTE_VITALE = 24583;            // read the health card; right click: teletransmission
constexpr unsigned ID_ACTION_LIAISON_EXTERNE = 24630;         // external-patient link
constexpr unsigned ID_ACTION_CHANGER_UTILISATEUR = 24638;     // right click: users settings
constexpr unsigned ID_ACTION_RECHARGE_SMS = 24659;            // text-message account top-up
constexpr unsigned ID_ACTION_AIDE_WEB = 24660;                // online help page

constexpr bool EstIdDAction(unsigned id)
{
    return (id >= ID_ACTION_PREMIERE && id <= ID_ACTION_DERNIERE) || id == ID_ACTION_CISEXAMEN;
}

// ---------------------------------------------------------------------------
// Bars of the main frame (control ids) and their dialog templates

constexpr unsigned ID_BARRE_DE_STATUS = 59393;
constexpr unsigned ID_BARRE_DE_TITRE = 30019;
constexpr unsigned IDD_BARRE_DE_TITRE = 30018;
constexpr unsigned ID_BARRE_DE_BOUTON_DE_MODULE = 30006;
constexpr unsigned IDD_BARRE_DE_BOUTON_DE_MODULE = 30004;
constexpr unsigned ID_BARRE_DE_BOUTON_D_ACTION = 32792;
constexpr unsigned IDD_BARRE_DE_BOUTON_D_ACTION = 30005;
constexpr unsigned IDR_MENU_PRINCIPAL = 30028;                // main menu of the language library

// ---------------------------------------------------------------------------
// Commands of the main frame and the document

// Commands that a module gives its own menu: routed to the current module.
constexpr unsigned ID_COMMANDE_MODULE_PERSO_PREMIERE = 27000;
constexpr unsigned ID_COMMANDE_MODULE_PERSO_DERNIERE = 27999;

constexpr unsigned ID_PANE_DATE = 30008;
constexpr unsigned ID_PANE_HEURE = 30009;
constexpr unsigned ID_PANE_PREMIER = 31200;                   // status panes 31200..31212
constexpr unsigned ID_PANE_DERNIER = 31212;
constexpr unsigned ID_PATIENT_AGENDA_PRECEDENT = 30186;
constexpr unsigned ID_PATIENT_AGENDA_SUIVANT = 30187;
constexpr unsigned ID_CHOISIR_PRATICIEN_PREMIER = 30220;      // practitioner i: 30220 + i, i < 30
constexpr unsigned ID_CHOISIR_PRATICIEN_DERNIER = 30249;
constexpr unsigned ID_ACTION_PAR_POSITION_PREMIERE = 30251;   // action button at position 0..9
constexpr unsigned ID_ACTION_PAR_POSITION_DERNIERE = 30260;
constexpr unsigned ID_QUESTIONNAIRE = 30286;
constexpr unsigned ID_CHOISIR_FAUTEUIL_PREMIER = 30509;       // 30509 no chair, 30510 + k chair k
constexpr unsigned ID_CHOISIR_FAUTEUIL_DERNIER = 30559;
constexpr unsigned ID_CHOISIR_TOUS_LES_PRATICIENS = 30560;    // pseudo-practitioner -1
constexpr unsigned ID_CHOISIR_PSEUDO_PRATICIEN_2 = 30561;     // pseudo-practitioner -2
constexpr unsigned ID_MESSAGE_RESEAU = 30564;
constexpr unsigned ID_COMPTABILITE_AGA = 30566;
constexpr unsigned ID_CHOISIR_PSEUDO_PRATICIEN_3 = 30568;     // pseudo-practitioner -3
constexpr unsigned ID_CHANGER_JEU_DE_DONNEES = 30570;         // command of the document
constexpr unsigned ID_PATIENT_RECENT_PREMIER = 30571;         // recent patient i: 30571 + i, i < 25
constexpr unsigned ID_PATIENT_RECENT_DERNIER = 30595;
constexpr unsigned ID_AUCUN_CYCLE = 30601;
constexpr unsigned ID_TOUS_LES_CYCLES = 30602;
constexpr unsigned ID_FERMER_CYCLE = 30603;
constexpr unsigned ID_CHOISIR_CYCLE_PREMIER = 30610;          // cycle n: 30610 + n
constexpr unsigned ID_CHOISIR_CYCLE_DERNIER = 30659;
constexpr unsigned ID_ANNULER_DERNIER_CYCLE = 30664;
constexpr unsigned ID_CHOISIR_AUCUN_UTILISATEUR = 30681;      // the pseudo-user -1
constexpr unsigned ID_CHOISIR_UTILISATEUR_PREMIER = 30682;    // user k: 30682 + k, k < 30
constexpr unsigned ID_CHOISIR_UTILISATEUR_DERNIER = 30711;

constexpr unsigned ID_ENVOYER_EMAIL_PATIENT = 32771;
constexpr unsigned ID_COTE_BARRE_MODULE = 32772;              // module bar on the left or the right
constexpr unsigned ID_PARAMETRAGE_RESEAU = 32775;
constexpr unsigned ID_PARAMETRAGE_CABINET = 32776;
constexpr unsigned ID_PARAMETRAGE_ACTES = 32777;
constexpr unsigned ID_PARAMETRES_BARRE = 32778;               // a bar's own settings command
constexpr unsigned ID_PARAMETRAGE_CODES_POSTAUX = 32779;
constexpr unsigned ID_CONFIGURER_BARRE_MODULE = 32780;
constexpr unsigned ID_PARAMETRAGE_COMPTABILITE = 32781;
constexpr unsigned ID_PARAMETRES_GENERAUX = 32788;
constexpr unsigned ID_COULEUR_PREDEFINIE_1 = 32789;           // bar colour presets 1 to 4
constexpr unsigned ID_PARAMETRAGE_TAUX_SECU = 32790;
constexpr unsigned ID_PARAMETRAGE_PRATICIENS = 32791;
constexpr unsigned ID_PARAMETRAGE_CORRESPONDANTS = 32793;
constexpr unsigned ID_PARAMETRAGE_MUTUELLES = 32794;
constexpr unsigned ID_COULEURS_BARRE_ACTION = 32795;
constexpr unsigned ID_PARAMETRAGE_MEDICAMENTS = 32796;
constexpr unsigned ID_PARAMETRAGE_TAUX_CHANGE = 32797;
constexpr unsigned ID_AFFICHER_JOURNAL = 32798;
constexpr unsigned ID_IMPRIMER_DOCUMENT = 32799;
constexpr unsigned ID_PARAMETRAGE_APPLICATION = 32800;
constexpr unsigned ID_OUVRIR_SESSION = 32807;
constexpr unsigned ID_PARAMETRAGE_REGIMES_OBLIGATOIRES = 32808;
constexpr unsigned ID_PARAMETRAGE_FOURNISSEURS = 32809;
constexpr unsigned ID_PARAMETRAGE_PRODUITS = 32810;
constexpr unsigned ID_PARAMETRAGE_LIAISON_EXTERNE = 32812;
constexpr unsigned ID_PARAMETRAGE_SOURCE_IMAGERIE = 32813;
constexpr unsigned ID_PARAMETRAGE_AGENDA = 32815;
constexpr unsigned ID_SUPPRIMER_PATIENT = 32816;
constexpr unsigned ID_TELETRANSMISSION_FSE = 32817;
constexpr unsigned ID_RECEPTION_ARL = 32818;
constexpr unsigned ID_TRADUCTION_ARL = 32819;
constexpr unsigned ID_PROPRIETES_TELETRANSMISSION = 32820;
constexpr unsigned ID_CONTACTER_SUPPORT_2 = 32822;
constexpr unsigned ID_NOUVEAU_RAPPEL = 32823;
constexpr unsigned ID_CONTACTER_SUPPORT = 32824;
constexpr unsigned ID_RECHERCHE_FEUILLE_OU_FACTURE = 32825;
constexpr unsigned ID_SITE_WEB = 32826;
constexpr unsigned ID_COULEUR_PREDEFINIE_2 = 32827;
constexpr unsigned ID_COULEUR_PREDEFINIE_3 = 32828;
constexpr unsigned ID_PARAMETRAGE_UTILISATEURS = 32829;
constexpr unsigned ID_CHANGER_UTILISATEUR = 32830;
constexpr unsigned ID_COULEUR_PREDEFINIE_4 = 32831;
constexpr unsigned ID_MEDICAMENTS_PREFERES = 32756;
constexpr unsigned ID_COURRIER_CORRESPONDANT = 32939;
constexpr unsigned ID_LISTE_FICHES_CLINIQUES = 61450;
constexpr unsigned ID_PARAMETRAGE_NUMERO_DOSSIER_ODF = 65001;
constexpr unsigned ID_SUITE_LOGIQUE_ODF = 65031;
constexpr unsigned ID_RENOUVELLEMENT_AUTOMATIQUE_ODF = 65121;
constexpr unsigned ID_STATISTIQUES_ENTENTES_ODF = 65141;

// The general-parameters dialog opened on one page: the page is field 0 of
// the string named after the command.
constexpr unsigned ID_PARAMETRES_GENERAUX_PAGE_6108 = 32814;
constexpr unsigned ID_PARAMETRES_GENERAUX_PAGE_6002 = 32786;
constexpr unsigned ID_PARAMETRES_GENERAUX_PAGE_6004 = 32782;
constexpr unsigned ID_PARAMETRES_GENERAUX_PAGE_6007 = 32787;
constexpr unsigned ID_PARAMETRES_GENERAUX_PAGE_6001 = 32783;
constexpr unsigned ID_PARAMETRES_GENERAUX_PAGE_6003 = 32784;
constexpr unsigned ID_PARAMETRES_GENERAUX_PAGE_6006 = 32785;
constexpr unsigned ID_PARAMETRES_GENERAUX_PAGE_6017 = 32803;
constexpr unsigned ID_PARAMETRES_GENERAUX_PAGE_6005 = 32804;
constexpr unsigned ID_PARAMETRES_GENERAUX_PAGE_6096 = 32811;
constexpr unsigned ID_PARAMETRES_GENERAUX_PAGE_6010 = 32805;
constexpr unsigned ID_PARAMETRES_GENERAUX_PAGE_6094 = 32806;
constexpr unsigned ID_PARAMETRES_GENERAUX_PAGE_6008 = 32801;
constexpr unsigned ID_PARAMETRES_GENERAUX_PAGE_6009 = 32802;

// Standard commands of the class library used by the frame.
constexpr unsigned ID_FICHIER_NOUVEAU = 57600;                // File New
constexpr unsigned ID_FICHIER_OUVRIR = 57601;                 // File Open
constexpr unsigned ID_FICHIER_IMPRIMER = 57607;               // print (0xE107)
constexpr unsigned ID_FICHIER_ENVOYER_EMAIL = 57612;          // send mail
constexpr unsigned ID_A_PROPOS = 57664;                       // about box
constexpr unsigned ID_SYSCOMMANDE_LIAISON_EXTERNE = 0xF150;   // WM_SYSCOMMAND of the link's hot key

// ---------------------------------------------------------------------------
// Numbered strings of the language library used in several places

constexpr unsigned IDS_ERREUR_DEMARRAGE = 30001;              // start-up failure (sockets, data)
constexpr unsigned IDS_DROIT_REFUSE = 30750;                  // a user right refused
constexpr unsigned IDS_MODULE_NE_PEUT_ETRE_QUITTE = 7990;     // the record module is being edited
constexpr unsigned IDS_PSEUDO_PRATICIEN_1 = 30562;            // name of pseudo-practitioner -1
constexpr unsigned IDS_PSEUDO_PRATICIEN_2 = 30563;
constexpr unsigned IDS_PSEUDO_PRATICIEN_3 = 30568;
constexpr unsigned IDS_PSEUDO_UTILISATEUR = 30681;            // code, tab, name of the pseudo-user
constexpr unsigned IDS_CIVILITES_NOUVEAU_PATIENT = 6028;      // field 1 (tab) = default civility
constexpr unsigned IDS_OUI = 24004;
constexpr unsigned IDS_NON = 24005;
constexpr unsigned IDS_TITRE_DOCUMENT_CLASSE = 70063;         // title of a filed document
constexpr unsigned IDS_LIBELLE_CYCLE = 30604;                 // field 2 (line feed) = cycle label

// General-parameter categories: field 0 (tab) of these strings.
constexpr unsigned IDS_CATEGORIE_CIVILITES = 6002;
constexpr unsigned IDS_CATEGORIE_LETTRES_CLES = 6004;
constexpr unsigned IDS_CATEGORIE_CODE_IDENTITE = 6006;       // the identity page's code, correspondents
constexpr unsigned IDS_CATEGORIE_CONTRE_INDICATIONS = 6007;
constexpr unsigned IDS_CATEGORIE_DEVISES = 6017;
constexpr unsigned IDS_CATEGORIE_CAISSES = 6049;
constexpr unsigned IDS_CATEGORIE_ACTES = 6097;                // also the picture families
constexpr unsigned IDS_CATEGORIE_FAUTEUILS = 6108;
constexpr unsigned IDS_CATEGORIE_CODES_RENDEZ_VOUS = 6121;
constexpr unsigned IDS_CATEGORIE_CODES_MEDICAUX = 6139;
