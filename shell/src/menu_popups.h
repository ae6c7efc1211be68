#pragma once
// The live popups of the main window's menu bar: each is emptied and filled
// again from the tables, the settings and the bars every time it opens, so
// that it always shows the state of that moment.

#include "afx.h"

#include <vector>

#include "records.h"

// Practitioners: the two fixed items, then the practitioners in the order of
// their short codes (at most 30, commands 30220 + i, the number of each kept
// in numeros), the current one checked; with bPseudoPraticiens the
// pseudo-practitioners the practice has.
void RemplirMenuPraticiens(CMenu& popup, int nPraticienCourant, bool bPseudoPraticiens, const TCabinet& cabinet,
                           int (&numeros)[30]);

// Users: the two fixed items, the pseudo-user (entry 0, number -1), then the
// users in the order of their codes (at most 30, commands 30682 + k), the
// current one checked (-1: the pseudo-user).
void RemplirMenuUtilisateurs(CMenu& popup, int nUtilisateurCourant, int (&numeros)[31]);

// Recent patients of the settings' list at the top of the popup, then the
// act-cycle submenu below the fixed items (nPatientCourant 0 = none open).
void RemplirMenuPatientsRecents(CMenu& popup, int nPatientCourant);
// The act-cycle submenu: the closed cycles of the current patient.
void RemplirMenuCycles(CMenu& sousMenu, int nPatientCourant);

// Chairs: "no chair" (item 0), then the chairs of the general parameters, the
// workstation's checked.
void RemplirMenuFauteuils(CMenu& popup, const CString& strFauteuil);

// Actions: the buttons of the action bar with their Ctrl+digit shortcut, then
// the network message and, in the accounting group, the accounting command.
struct BoutonDuMenuActions {
    int nIdAction;
    bool bEnfonce;
};
void RemplirMenuActions(CMenu& popup, const std::vector<BoutonDuMenuActions>& boutons, bool bGroupeComptabilite);

// Modules by group, two groups per column: the shown groups (but the user
// tools and the user group), the current one checked, each followed by its
// modules that its item mask shows, padded to ten rows.
void RemplirMenuModules(CMenu& popup, const std::vector<UINT>& groupesVisibles, int nGroupeCourant,
                        const UINT* tablePaires, int nombreDePaires);

// Settings popup: the items that depend on the practice record, the
// drug-database path and the users switch. nMedicamentsPreferesInseres counts
// the insertions of the favourite-drugs item. Answers TRUE when the logged-in
// user (nullptr: nobody, or users are off) lacks the settings right: the
// caller tells the user, the popup opens all the same.
BOOL RemplirMenuParametres(CMenu& popup, const TCabinet& cabinet, const TUtilisateur* pUtilisateurConnecte,
                           int& nMedicamentsPreferesInseres);
