#pragma once
// A main frame with the program's templates and the French texts, for the
// application settings dialog: its sheet and pages as the dialog driver
// reaches them, the drug-database stand-ins, the edition's registry root.

#include <string>
#include <vector>

#include "liaisons_fixture.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"

namespace qxtest {

class ParametresApplicationTest : public LiaisonsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static constexpr int kCommande = 32800;

    // Per-user rights on and user 3 logged in with these level bits of right 18.
    void ConnecterAvecDroitParametres(BYTE niveaux);

    // The page at that position of the dialog's sheet, made the active one.
    static HWND Page(HWND dialogue, int position);
    // The position of the active page, -1 when none.
    static int PageActive(HWND dialogue);
    // The numbers the entries of a combo carry, in list order; the selected one.
    static std::vector<UINT> Donnees(HWND fenetre, int id);
    static int DonneeChoisie(HWND fenetre, int id);
    // Clicks a check box or a radio button as the user would.
    static void Cliquer(HWND fenetre, int id);
    // Presses a button of a page: the click goes to the page.
    static void Presser(HWND page, int id);
    // The settings dialog shown now, or nullptr.
    static HWND DialogueParametres();
    // Ends the settings dialog, under whatever it shows now, with that button.
    static void FinirParametres(int bouton);

    // The registry value (nullptr: default value) of the edition's root, or "<absent>".
    static std::string ValeurRacine(const char* nom);
    static void EcrireValeurRacine(const char* nom, const char* texte);

    // The drug database: the environment library in the application folder
    // and Hmk32.dll in its own folder giving that version; installer=false
    // for each removes it.
    void InstallerVidal(bool environnement, bool base, const char* version);
    void RetirerVidal();

    std::unique_ptr<TempFolder> m_dossierVidal;
};

} // namespace qxtest
