// The reference-data dialogs that the record module's "..." buttons open
// through the shell's main window: each number loads its suite library from
// the application folder, calls its entry with the main window and frees it;
// a missing library opens nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "MainFrm.h"
#include "common32.h"
#include "datastore.h"
#include "patient_open_fixture.h"
#include "support/app_folder.h"
#include "support/temp_folder.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

const char* const kBibliotheques[] = {"Towns.dll", "Insurers.dll", "AddressBook.dll", "Catalogs.dll", "BaseSchemes.dll"};

class LanceursDeReference : public OuverturePatientTest {
protected:
    void SetUp() override
    {
        OuverturePatientTest::SetUp();
        AfxGetApp()->m_pMainWnd = &m_cadre;
        for (const char* nom : kBibliotheques)
            ASSERT_TRUE(CopyFileA(BinPath("FixtureReference.dll").c_str(), m_application.File(nom).c_str(), FALSE)) << nom;
        FixeCheminApplication(m_application.Path().c_str());
        Marquer();
    }
    void TearDown() override
    {
        AfxGetApp()->m_pMainWnd = &m_principale;
        FixeCheminApplication(BinPath("QUARTEX.exe").c_str());
        OuverturePatientTest::TearDown();
    }
    static void Marquer() { AfxCopyField(DonneZoneEchange(), sizeof(TZoneEchange), "intact"); }
    static std::string Zone() { return std::string(DonneZoneEchange()); }

    TempFolder m_application{"qxh14app"};
};

} // namespace

TEST_F(LanceursDeReference, EachNumberCallsItsLibrarysEntryWithTheMainWindow)
{
    const std::string saisie = "MAR";
    struct Cas {
        WPARAM numero;
        LPARAM argument;
        std::string attendu;
    };
    const Cas cas[] = {
        {4, reinterpret_cast<LPARAM>(saisie.c_str()), "Towns.dll|ExecDlgCodePostaux|MAR|1"},
        {4, 0, "Towns.dll|ExecDlgCodePostaux||1"},
        {6, 0, "Insurers.dll|ExecDlgParamMutuelles|(aucun)|1"},
        {8, 0, "AddressBook.dll|ExecDlgParamCorrespondants|(aucun)|1"},
        {9, 0, "Catalogs.dll|ExecDlgParamGeneraux|(aucun)|1"},
        // The page: field 0 of the numbered string ("CIV\tM").
        {9, 6028, "Catalogs.dll|ExecDlgParamGeneraux|CIV|1"},
        {12, 0, "BaseSchemes.dll|ExecDlgParamRegimesObligatoires|(aucun)|1"},
    };
    for (const Cas& c : cas) {
        Marquer();
        EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, c.numero, c.argument)) << c.numero;
        EXPECT_EQ(c.attendu, Zone()) << c.numero;
    }
    // Each library was freed after its call.
    for (const char* nom : kBibliotheques)
        EXPECT_EQ(nullptr, GetModuleHandleA(m_application.File(nom).c_str())) << nom;
}

TEST_F(LanceursDeReference, AMissingChooserLeavesNoAnswerAndANumberWithoutDialogOpensNothing)
{
    // A chooser that cannot open leaves no answer: the page that reads the
    // buffer afterwards must not take an earlier dialog's record (here a
    // patient from a search) for a zip code, an insurer or a correspondent.
    for (const char* nom : kBibliotheques)
        ASSERT_TRUE(DeleteFileA(m_application.File(nom).c_str())) << nom;
    for (WPARAM numero : {4, 6, 8, 9, 12}) {
        auto* zone = reinterpret_cast<TZoneEchange*>(DonneZoneEchange());
        std::memset(zone, 0, sizeof *zone);
        zone->Patient.Numero = 54321;
        AfxCopyField(zone->Patient.Nom, "DUPONT");
        AfxCopyField(zone->Patient.Adresse1, "12 RUE DES LILAS");
        zone->Octets[sizeof(TMutuelle) + 10] = 'x';  // beyond every chooser's record
        EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, numero, 0)) << numero;
        EXPECT_EQ(0, zone->CodePostal.CodePostal[0]) << numero;
        EXPECT_EQ(0, zone->Mutuelle.Code[0]) << numero;
        EXPECT_EQ(0, zone->Correspondant.Nom[0]) << numero;
        EXPECT_EQ(0, zone->ParamGeneral.Code[0]) << numero;
        EXPECT_EQ(0, zone->Regime.Nom[0]) << numero;
        EXPECT_EQ(0, zone->Numero) << numero;
        EXPECT_EQ('x', zone->Octets[sizeof(TMutuelle) + 10]) << numero;
    }
    // Other numbers, with or without a dialog, leave the buffer as it was.
    Marquer();
    for (WPARAM numero : {2, 17, 20, 99}) {
        EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, numero, 0)) << numero;
        EXPECT_EQ("intact", Zone()) << numero;
    }
}
