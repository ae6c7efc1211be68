// The field requests of the word processor's merge: a data field of the
// current patient always replaces the clipboard's text, a list code asks the
// current module for its list first.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "datastore.h"
#include "patient_open_fixture.h"
#include "support/dialog_answerer.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

// Sends WMU_COPIER_CHAMP to the frame and reads the answer from the Windows clipboard. Each
// request is preceded by a known old text, so an empty result proves a replacement and the old
// text proves that nothing was written. The patient and practitioner tests also move the table
// away from the current record first, then check that the table still holds the record it was
// moved to.
constexpr char kAncienTexte[] = "valeur d'une fusion précédente";

void MettreDansPressePapiers(const std::string& texte)
{
    // The assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    // CF_TEXT needs a movable block ending in a zero byte, hence the extra byte. Once
    // SetClipboardData has taken the block, the system owns it, so it is not freed here.
    HGLOBAL bloc = ::GlobalAlloc(GMEM_MOVEABLE, texte.size() + 1);
    std::memcpy(::GlobalLock(bloc), texte.c_str(), texte.size() + 1);
    ::GlobalUnlock(bloc);
    ::SetClipboardData(CF_TEXT, bloc);
    ::CloseClipboard();
}

std::string PressePapiers()
{
    // The two markers keep a clipboard that cannot be opened and one without text apart from one
    // that holds an empty text.
    std::string texte = "<fermé>";
    if (!::OpenClipboard(nullptr))
        return texte;
    texte = "<vide>";
    if (HANDLE bloc = ::GetClipboardData(CF_TEXT)) {
        texte = static_cast<const char*>(::GlobalLock(bloc));
        ::GlobalUnlock(bloc);
    }
    ::CloseClipboard();
    return texte;
}

using ChampsDeFusion = OuverturePatientTest;

} // namespace

TEST_F(ChampsDeFusion, AFieldCodePutsTheCurrentPatientsValueOrAnEmptyText)
{
    InsererPatient(12, "DUPONT", "Jean");
    ASSERT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_PATIENT, 12, 0));
    ASSERT_EQ(12, m_document->Patient().Numero);
    struct Cas {
        WPARAM code;
        const char* texte;
    };
    const Cas cas[] = {
        {1, "12"},
        {3, "DUPONT"},
        {5, "Jean"},
        {8, ""},     // a field of the patient with nothing in it
        {29999, ""}, // a field the data library does not know
    };
    for (const Cas& c : cas) {
        MettreDansPressePapiers(kAncienTexte);
        // The answer is 1 even for the unknown code 29999: the request counts as handled and the
        // text becomes empty.
        EXPECT_EQ(1, m_cadre.Envoyer(WMU_COPIER_CHAMP, c.code, 0)) << c.code;
        EXPECT_EQ(c.texte, PressePapiers()) << c.code;
    }
}

TEST_F(ChampsDeFusion, TheFieldsAreTheCurrentPatientsWhereverThePatientsTableStands)
{
    InsererPatient(12, "DUPONT", "Jean");
    InsererPatient(13, "MARTIN", "Paul");
    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    DialogAnswerer repondeur; // an engine message would be a box
    struct Cas {
        const char* quoi;
        int ouvert; // 0: no patient open
        // Runs between the opening and the request. An assertion that fails inside it leaves only
        // the lambda, not the test.
        std::function<void()> placerLaTable;
        const char* nom;
        const char* numero;
    };
    // In the third case patient 13 is open and GetFirst puts the table on 12; field 3 must still
    // give MARTIN. The order matters: patient 14 is inserted only in the fifth case, so GetLast in
    // the second still lands on 13. The last case expects empty texts although the table stands on
    // 13.
    const Cas cas[] = {
        {"the last patient inserted", 12, [] {}, "DUPONT", "12"},
        {"a walk to the last patient", 12, [&] { ASSERT_EQ(BT_OK, patients->GetLast()); }, "DUPONT", "12"},
        {"a walk to the first patient", 13, [&] { ASSERT_EQ(BT_OK, patients->GetFirst()); }, "MARTIN", "13"},
        {"a search by number", 13, [&] { ASSERT_EQ(BT_OK, patients->GetEqual(0, 12L)); }, "MARTIN", "13"},
        {"a patient inserted after the opening", 12, [] { InsererPatient(14, "DURAND"); }, "DUPONT", "12"},
        {"no patient open", 0, [&] { ASSERT_EQ(BT_OK, patients->GetEqual(0, 13L)); }, "", ""},
    };
    for (const Cas& c : cas) {
        if (c.ouvert != 0) {
            ASSERT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_PATIENT, static_cast<WPARAM>(c.ouvert), 0)) << c.quoi;
            ASSERT_EQ(c.ouvert, m_document->Patient().Numero) << c.quoi;
        } else {
            m_document->FermerLeDossierPatient();
            ASSERT_EQ(0, m_document->Patient().Numero) << c.quoi;
        }
        c.placerLaTable();
        const TPatient avant = patients->Record<TPatient>();
        // Were the table on the open patient, a value read from the table would look right and the
        // case would prove nothing.
        ASSERT_NE(c.ouvert, avant.Numero) << c.quoi << ": the table must stand on another patient";

        MettreDansPressePapiers(kAncienTexte);
        EXPECT_EQ(1, m_cadre.Envoyer(WMU_COPIER_CHAMP, 3, 0)) << c.quoi;
        EXPECT_EQ(c.nom, PressePapiers()) << c.quoi;
        MettreDansPressePapiers(kAncienTexte);
        EXPECT_EQ(1, m_cadre.Envoyer(WMU_COPIER_CHAMP, 1, 0)) << c.quoi;
        EXPECT_EQ(c.numero, PressePapiers()) << c.quoi;

        // The record the table stood on is given back to whoever walks it.
        EXPECT_EQ(0, std::memcmp(&avant, &patients->Record<TPatient>(), sizeof avant)) << c.quoi;
    }
    EXPECT_TRUE(repondeur.Seen().empty());
}

TEST_F(ChampsDeFusion, ThePractitionersFieldsAreTheCurrentPractitionersWhereverItsTableStands)
{
    CBtrievePraticiens* praticiens = GetBtrievePraticiens();
    for (const auto& [numero, nom] : {std::pair{1, "LEFEVRE"}, std::pair{2, "GARNIER"}}) {
        TPraticien praticien{};
        praticien.Numero = numero;
        AfxCopyField(praticien.Nom, nom);
        ASSERT_EQ(BT_OK, praticiens->Insert(praticien));
    }
    ASSERT_EQ(BT_OK, praticiens->LirePraticien(1));
    // The document gets its own copy of practitioner 1 before the table moves on to 2.
    m_document->m_Praticien = praticiens->Praticien();
    // A walk of the table (the practitioners' list of a dialog) leaves it on
    // the other practitioner.
    ASSERT_EQ(BT_OK, praticiens->GetLast());
    const TPraticien avant = praticiens->Praticien();
    ASSERT_EQ(2, avant.Numero);

    MettreDansPressePapiers(kAncienTexte);
    // Code 104 must give the name from the document's copy, not GARNIER from the table.
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_COPIER_CHAMP, 104, 0));
    EXPECT_EQ("LEFEVRE", PressePapiers());
    EXPECT_EQ(0, std::memcmp(&avant, &praticiens->Praticien(), sizeof avant));
}

TEST_F(ChampsDeFusion, AListCodeAsksTheModuleAndWithoutAListLeavesTheClipboard)
{
    for (WPARAM code = 30000; code <= 30005; ++code) {
        MettreDansPressePapiers(kAncienTexte);
        // The log starts empty for each code, so the single request counted below belongs to this
        // one.
        m_cadre.m_recus.clear();
        // Unlike a field code, a list code that gets no list answers 0 and leaves the old text
        // where it was.
        EXPECT_EQ(0, m_cadre.Envoyer(WMU_COPIER_CHAMP, code, 1)) << code;
        const std::vector<CCadreEspion::Recu> demandes = m_cadre.Recus(WMU_TXTHE_DEMANDE_IMPRESSION_LISTBOXMC);
        ASSERT_EQ(1u, demandes.size()) << code;
        EXPECT_EQ(1u, demandes[0].wParam) << code;
        EXPECT_EQ(0, demandes[0].lParam) << code;
        EXPECT_EQ(kAncienTexte, PressePapiers()) << code;
    }
}
