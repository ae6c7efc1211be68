// Module-document printing: the patient searched for when none is open and
// closed again after, the template chosen in the printing library's dialog,
// the prescription library for prescriptions of its own module, the quote
// and chart exports before the quote templates, and the open-instead-of-print
// choice.
#include <gtest/gtest.h>

#include <windows.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "DlgImprimeDocument.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "launchers_fixture.h"
#include "module_table.h"
#include "support/dialog_answerer.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

constexpr UINT kImprimerDocument = 32799;
constexpr int kPatient = 7;
// One name is in capitals with another extension, and notes.bin is there to be left out of the
// dialog's list. The order here is not the sorted one the test expects.
const char* const kModeles[] = {"Ordonnance.doc", "ORDO-bis.hed", "Lettre.doc", "DeviGraphique.doc", "notes.bin"};

// One run of the print command: the state before it, the answers given during it and what must
// come out. When the search is cancelled the template is not reached, whatever the case names.
struct CasImpression {
    const char* nom;
    bool patientOuvert;               // false: the search runs first
    int patientChoisi;                // the search's choice, 0: cancelled
    const char* modele;               // nullptr: the template dialog is cancelled
    bool ouvrirAuLieuDImprimer;
    // A command identifier, turned into a row of the module table by the test; 0 becomes row -1.
    UINT moduleCourant;               // the current module's command, 0: none
    // Compared whole and in order, so a missing release or a module opened too late fails the
    // case.
    std::vector<std::string> journal; // the library calls and module openings, search left out
    enum { Rien, Traitement, Fichier } remise;
};

// Supplies the records and template files that the print command looks up. The parameter is read
// by the TEST_P alone; the TEST_F at the end uses the same records and files without it.
class ImpressionDocument : public LanceursTest, public ::testing::WithParamInterface<CasImpression> {
protected:
    // The base comes first, since the document and the record stores used here must be ready. The
    // patient is inserted but not opened: each case decides that.
    void SetUp() override
    {
        LanceursTest::SetUp();
        TPatient patient{};
        patient.Numero = kPatient;
        AfxCopyField(patient.Nom, "MARTIN");
        ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(patient));
        TPraticien praticien{};
        praticien.Numero = 5;
        AfxCopyField(praticien.Nom, "DUPONT");
        ASSERT_EQ(BT_OK, GetBtrievePraticiens()->Insert(praticien));
        m_document->m_Praticien = praticien;
        // The result of creating the folder is ignored because it may already exist; a folder that
        // is really missing shows when the first template cannot be created.
        const std::string textes = DonneCheminTextes(0).GetString();
        ::CreateDirectoryA(textes.c_str(), nullptr);
        for (const char* modele : kModeles) {
            // Empty files are enough, as the checks bear on names and paths. The handle is closed
            // at once so that it does not block whoever opens the file next.
            HANDLE f = ::CreateFileA((textes + modele).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            ASSERT_NE(INVALID_HANDLE_VALUE, f) << modele;
            ::CloseHandle(f);
        }
    }
    // The templates go before the base's cleanup, while the text folder can still be asked for,
    // and no module is left current.
    void TearDown() override
    {
        const std::string textes = DonneCheminTextes(0).GetString();
        for (const char* modele : kModeles)
            ::DeleteFileA((textes + modele).c_str());
        m_document->m_nModuleCourant = -1;
        LanceursTest::TearDown();
    }
    // Removes the patient search's lines, so that a case lists the same journal whether or not a
    // search ran. rfind from position 0 matches at the start of the line only.
    static std::vector<std::string> SansRecherche(const std::vector<std::string>& lignes)
    {
        std::vector<std::string> gardees;
        for (const std::string& ligne : lignes)
            if (ligne.rfind("PatRec.dll|", 0) != 0)
                gardees.push_back(ligne);
        return gardees;
    }
};

TEST_P(ImpressionDocument, TheChosenTemplateGoesWhereItsModuleAndTheChoiceSay)
{
    const CasImpression& cas = GetParam();
    Installer({"PatRec.dll", "Prescriptions.dll", "Estimates.dll", "TreatmentChart.dll"});
    // The search's answer is prepared in advance: the fixture leaves this number in the exchange
    // buffer, and 0 stands for a cancelled search.
    Choisir("ExecDlgRecherchePatient", "Numero", std::to_string(cas.patientChoisi));
    m_document->Patient().Numero = cas.patientOuvert ? kPatient : 0;
    m_document->m_nModuleCourant = cas.moduleCourant ? IndexDuModule(cas.moduleCourant) : -1;
    // Drops whatever the journal holds so far; the comparison below starts with the command.
    Nouvelles();

    DialogAnswerer repondeur;
    std::vector<std::string> offerts;
    LRESULT patientPendantLeChoix = -1;
    // Queued even for the case where no dialog must open: the step then stays pending, which is
    // checked after the command.
    repondeur.Then([&](DialogView& vue) {
        // Asked while the dialog is open: a patient found by the search must already be the
        // current one when the template is chosen, not just at printing.
        patientPendantLeChoix = m_cadre.Envoyer(WMU_NUMERO_PATIENT_COURANT);
        const HWND liste = ::GetDlgItem(vue.Handle(), IDC_LISTE_MODELES);
        const int n = static_cast<int>(::SendMessageA(liste, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char texte[MAX_PATH] = {};
            ::SendMessageA(liste, LB_GETTEXT, i, reinterpret_cast<LPARAM>(texte));
            offerts.emplace_back(texte);
        }
        if (!cas.modele) {
            vue.Press(IDCANCEL);
            return;
        }
        // A start of -1 searches the whole list from its first row, and the exact form does not
        // stop at a name that merely begins the same way.
        const LRESULT indice = ::SendMessageA(liste, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                              reinterpret_cast<LPARAM>(cas.modele));
        ::SendMessageA(liste, LB_SETCURSEL, static_cast<WPARAM>(indice), 0);
        vue.SetCheck(IDC_OUVRIR_AU_LIEU_D_IMPRIMER, cas.ouvrirAuLieuDImprimer);
        vue.Press(IDOK);
    });
    m_cadre.Commande(kImprimerDocument);

    // The dialog is reached with a patient already open or one chosen in the search. With neither,
    // the step remains and Pending() is 1.
    const bool dialogueAttendu = cas.patientOuvert || cas.patientChoisi != 0;
    EXPECT_EQ(dialogueAttendu ? 0u : 1u, repondeur.Pending()) << cas.nom;
    if (dialogueAttendu) {
        EXPECT_EQ(kPatient, patientPendantLeChoix) << cas.nom;
        // Sorted by name, with both .doc and .hed and without notes.bin.
        const std::vector<std::string> attendus = {"DeviGraphique.doc", "Lettre.doc", "ORDO-bis.hed", "Ordonnance.doc"};
        EXPECT_EQ(attendus, offerts) << cas.nom;
    }
    EXPECT_EQ(cas.journal, SansRecherche(Nouvelles())) << cas.nom;
    // The name is appended directly, so the text folder's path has to end with its separator.
    const std::string chemin = std::string(DonneCheminTextes(0).GetString()) + (cas.modele ? cas.modele : "");
    // Each list holds exactly the one path or nothing: a template handed over twice, or to both
    // destinations, fails. Rien requires both lists empty.
    EXPECT_EQ(cas.remise == CasImpression::Traitement ? std::vector<std::string>{chemin} : std::vector<std::string>{},
              m_cadre.m_documentsTexte)
        << cas.nom;
    EXPECT_EQ(cas.remise == CasImpression::Fichier ? std::vector<std::string>{chemin} : std::vector<std::string>{},
              m_cadre.m_fichiers)
        << cas.nom;
    // A patient this command opened is closed again; one open before stays.
    EXPECT_EQ(cas.patientOuvert ? kPatient : 0, m_document->Patient().Numero) << cas.nom;
}

// The journal of a quote template: two modules opened in turn, each followed by its export and the
// release of its library, then a return to the module that was current. With 30036 the last line
// ends in 30036; with no module it ends in 0.
std::vector<std::string> kExportsPuisRetour(UINT precedent)
{
    std::vector<std::string> lignes = {"cadre|WMU_OUVRIR_MODULE|30040", "Estimates.dll|CallFunctionExportDevis",
                                       "Estimates.dll|liberee", "cadre|WMU_OUVRIR_MODULE|30037",
                                       "TreatmentChart.dll|CallFunctionExport", "TreatmentChart.dll|liberee"};
    lignes.push_back("cadre|WMU_OUVRIR_MODULE|" + std::to_string(precedent));
    return lignes;
}

// Ordonnance.doc appears under two modules: 30039 sends it to the prescription library, 30036 to
// the text documents like any letter. The quote template is handed over as well, after its
// exports.
INSTANTIATE_TEST_SUITE_P(
    Cas, ImpressionDocument,
    ::testing::Values(
        CasImpression{"search cancelled", false, 0, "Lettre.doc", false, 0, {}, CasImpression::Rien},
        CasImpression{"template cancelled", false, kPatient, nullptr, false, 0, {}, CasImpression::Rien},
        CasImpression{"patient searched", false, kPatient, "Lettre.doc", false, 0, {}, CasImpression::Traitement},
        CasImpression{"prescription of its module", true, 0, "Ordonnance.doc", false, 30039,
                      {"Prescriptions.dll|CallFunctionImprimer", "Prescriptions.dll|liberee"}, CasImpression::Rien},
        CasImpression{"prescription any case", true, 0, "ORDO-bis.hed", false, 30039,
                      {"Prescriptions.dll|CallFunctionImprimer", "Prescriptions.dll|liberee"}, CasImpression::Rien},
        CasImpression{"prescription elsewhere", true, 0, "Ordonnance.doc", false, 30036, {}, CasImpression::Traitement},
        CasImpression{"quote template", true, 0, "DeviGraphique.doc", false, 30036, kExportsPuisRetour(30036),
                      CasImpression::Traitement},
        CasImpression{"quote template without module", true, 0, "DeviGraphique.doc", false, 0, kExportsPuisRetour(0),
                      CasImpression::Traitement},
        CasImpression{"open instead of print", true, 0, "Lettre.doc", true, 30036, {}, CasImpression::Fichier}),
    [](const auto& info) {
        // The test framework accepts only letters, digits and underscores in these names: "quote
        // template" becomes "quote_template". Two cases must not end up with the same name.
        std::string nom = info.param.nom;
        for (char& c : nom)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return nom;
    });

// Calls the library's choice entry itself, without the print command. It must not use GetParam,
// which has no value outside a TEST_P.
TEST_F(ImpressionDocument, TheChoiceEntryLeavesTheNameAndACancelLeavesTheBuffer)
{
    for (const bool annule : {false, true}) {
        std::memset(DonneZoneEchange(), 0, 64);
        // A known text in the buffer, so that a cancel which cleared or replaced it would show.
        AfxCopyField(DonneZoneEchange(), 64, "avant");
        DialogAnswerer repondeur;
        repondeur.Then([&](DialogView& vue) {
            const HWND liste = ::GetDlgItem(vue.Handle(), IDC_LISTE_MODELES);
            ::SendMessageA(liste, LB_SETCURSEL,
                           static_cast<WPARAM>(::SendMessageA(liste, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                              reinterpret_cast<LPARAM>("Lettre.doc"))),
                           0);
            // The entry that just chooses has no use for this box and must hide it; the print
            // command's dialog lets it be ticked.
            EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(vue.Handle(), IDC_OUVRIR_AU_LIEU_D_IMPRIMER)));
            vue.Press(annule ? IDCANCEL : IDOK);
        });
        // Finds the library already loaded in the process without taking a reference, so there is
        // nothing to free.
        HMODULE impression = ::GetModuleHandleA("PrintDesk.dll");
        ASSERT_NE(nullptr, impression);
        using Entree = int(__stdcall*)(CWnd*, LPARAM);
        auto choisir = reinterpret_cast<Entree>(reinterpret_cast<void (*)()>(::GetProcAddress(impression, "ExecDlgChoixDocument")));
        ASSERT_NE(nullptr, choisir);
        EXPECT_EQ(annule ? IDCANCEL : IDOK, choisir(&m_cadre, 0));
        // After OK the buffer holds the bare file name, without the folder; the caller has to add
        // it.
        EXPECT_STREQ(annule ? "avant" : "Lettre.doc", DonneZoneEchange());
    }
}

} // namespace
