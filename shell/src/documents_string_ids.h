#pragma once
// Strings of the language library used by the document services and the
// filing of printed documents.

// Title of the suite window that answers print-list requests for a module.
constexpr unsigned IDS_TITRE_FENETRE_LISTE_IMPRESSION = 8536;
// Question: file the printed document with a patient to be searched for?
constexpr unsigned IDS_CLASSER_CHERCHER_PATIENT = 27607;
// The filed-document record could not be written.
constexpr unsigned IDS_ERREUR_CLASSEMENT_DOCUMENT = 27610;
// E-mail failures: connection, log-in (with the error code), sending (with
// the server's answer).
constexpr unsigned IDS_EMAIL_ERREUR_CONNEXION = 33031;
constexpr unsigned IDS_EMAIL_ERREUR_IDENTIFICATION = 33032;
constexpr unsigned IDS_EMAIL_ERREUR_ENVOI = 33033;
