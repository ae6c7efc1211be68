#pragma once
// A main frame with the program's templates and the French texts, for the
// link settings dialogs: what the settings store holds and what the frame
// was posted.

#include <string>
#include <vector>

#include "patient_open_fixture.h"
#include "support/dialog_answerer.h"

namespace qxtest {

class LiaisonsTest : public OuverturePatientTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A stored number, or kAbsent.
    static constexpr int kAbsent = -987654;
    static int Nombre(const char* section, const char* cle);
    // A stored text, or "<absent>".
    static std::string Texte(const char* section, const char* cle);
    static void EffacerValeur(const char* section, const char* cle);
    // The change messages (wParam, lParam) that the frame was posted; taken
    // off its queue.
    std::vector<std::pair<WPARAM, LPARAM>> ChangementsPostes();
    // Per-user rights on and user 3 logged in with these level bits of right 20.
    void ConnecterAvecDroitLiaisons(BYTE niveaux);

    HMODULE m_programme = nullptr;
};

// Presses a button of a dialog and then, once that is handled, ends the
// dialog's owner (the link settings dialog) with Cancel.
void PresserPuisAnnulerLeParent(DialogView& vue, int id);

} // namespace qxtest
