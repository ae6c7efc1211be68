#pragma once
// A main frame over the module host's workstation: the frame keeps every
// private message and command it receives, the French language library is
// loaded, and helpers put patients, rights and dialogs in place.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cadre_de_test.h"
#include "module_host_fixture.h"

namespace qxtest {

class CCadreEspion : public CCadreDeTest {
public:
    struct Recu {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    // Private messages (WM_USER and above) and WM_COMMAND, as received.
    std::vector<Recu> m_recus;
    std::vector<Recu> Recus(UINT message) const;
    // The command ids of the WM_COMMAND messages received.
    std::vector<UINT> Commandes() const;
    // Stands for the reference-data dialog the frame opens by number: run
    // after the frame's own handling, it leaves the chosen record in the
    // exchange buffer as that dialog would before it closes.
    std::function<void(WPARAM numero)> m_reponseDialogue;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class OuverturePatientTest : public HoteDesModulesTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // What the frame posted to itself, taken off its queue without running it.
    std::vector<MSG> PostesAuCadre();
    // Runs what the frame posted to itself, and what that posts in turn.
    void ExecuterPostes();
    static void InsererPatient(int numero, const char* nom, const char* prenom = "", int praticien = 0);
    // Per-user rights on and user 3 logged in, holding these level bits of
    // rights 29 and 55.
    void ConnecterUtilisateur(BYTE niveaux29, BYTE niveaux55 = 0);

    CCadreEspion m_cadre;
    HMODULE m_langue = nullptr;
};

// Runs the action once the modal loop of the dialog being shown runs.
void Ensuite(std::function<void()> action);
// Types a text into a dialog's field, key by key.
void Taper(HWND dialogue, int id, const std::string& texte);

} // namespace qxtest
