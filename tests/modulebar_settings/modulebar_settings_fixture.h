#pragma once
// The main frame over a plain window with its module bar, the document of
// the workstation with a practitioner whose settings password is "cinq", the
// program's templates and the French language library. The settings dialog
// runs modally on this thread, where the answerer meets it and the
// practitioners library's password dialog.

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BarreDeBoutonDeModule.h"
#include "DlgParamBarreDeBoutonDeModule.h"
#include "QUARTELIS32Doc.h"
#include "cadre_de_test.h"
#include "datastore.h"
#include "poste_en_processus.h"
#include "support/dialog_answerer.h"

namespace qxtest {

inline constexpr char kSection[] = "Propriétés\\BarreDeBoutonDeModule";
inline constexpr char kSectionUtilisateur[] = "Propriétés\\BarreDeBoutonDeModule\\Utilisateur";
inline constexpr char kSectionOutils[] = "Propriétés\\BarreDeBoutonDeModule\\Utilitaires";
inline constexpr int kAbsent = -12345;

class ParametresBarre : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // The frame and its bar, built from the settings written so far (the
    // bar reads its groups when it is built).
    void Ouvrir();

    // What the test does with the open settings dialog before its end.
    using Action = std::function<void(CDlgParamBarreDeBoutonDeModule&)>;
    // The frame's command 32780 with the password typed; the action runs on
    // the dialog, which then ends with that button.
    void ParametrerDepuisLeCadre(const std::string& motDePasse, const Action& action, int bouton);
    // The dialog run by itself on that page.
    void Executer(int nPageInitiale, const Action& action, int bouton);

    // A user logged in with per-user rights on, holding right 17 at the
    // levels given (bit n = level n).
    void ConnecterUtilisateur(std::uint8_t niveauxDroit17);

    static CDlgParamBarreDeBoutonDeModule* DialogueDe(HWND hwnd);
    // Makes page k of the sheet the active one, as a click on its tab does.
    static CPropertyPage* Afficher(CDlgParamBarreDeBoutonDeModule& dlg, int k);
    static std::string TexteOnglet(CDlgParamBarreDeBoutonDeModule& dlg, int k);
    // A click in the check cell of a row.
    static void CliquerCase(CQLListBoxMC& liste, int ligne);
    static std::vector<bool> Coches(CQLListBoxMC& liste);
    static void Pomper();

    static void ViderParametres();
    static void Ecrire(const char* section, const char* cle, int valeur);
    static void Ecrire(const char* section, const char* cle, const char* valeur);
    static int Lire(const char* section, const char* cle);
    static std::string LireTexte(const char* section, const char* cle);

    CQUARTELIS32Doc& Doc() { return *m_document; }
    CCadreDeTest& Cadre() { return *m_cadre; }
    CBarreDeBoutonDeModule& Barre() { return m_cadre->BarreDeBoutonDeModule(); }
    static TCabinet& Cabinet() { return GetFileCabinet()->Cabinet(); }

    std::unique_ptr<PosteEnProcessus> m_environnement;
    std::unique_ptr<CQUARTELIS32Doc> m_document;
    std::unique_ptr<CCadreDeTest> m_cadre;
    std::unique_ptr<DialogAnswerer> m_reponses;
    // Whether the settings dialog was met, and how the run ended.
    bool m_bDialogueVu = false;
};

// Runs the action once the current message has been handled, from the
// message loop that runs then (a nested dialog's end first).
void Ensuite(std::function<void()> action);

} // namespace qxtest
