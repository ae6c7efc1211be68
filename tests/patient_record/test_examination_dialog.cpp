// The contra-indication examination dialog that the record module opens on
// its action 82000: the stored contra-indications and medical codes of the
// patient's latest assessment, and their print on a document that becomes
// the module's document.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "impression_fixture.h"

using namespace qxtest;

namespace {

// Opens the examination dialog through the module's own action, reads its two list boxes and
// follows a print as far as the merge and the ini entry it leaves. The fixture stores the general
// parameters that turn codes into labels, then a test stores assessments and opens the patient.
// Handlers are queued in a DialogAnswerer before Cliquer, because the click runs a modal dialog
// and returns only when that dialog has closed. The handlers copy what they see into locals of the
// test, which are compared afterwards.
constexpr int kContreIndications = 10072;
constexpr int kCodes = 10073;
constexpr int kImprimer = 24114;
constexpr char kSection[] = "Propriétés\\Modules\\Etat-civil";

// Keeps the order shown on screen, so comparing the result with an expected vector checks the
// order of the lines as well as their text.
std::vector<std::string> Lignes(HWND dialogue, int id)
{
    std::vector<std::string> lignes;
    HWND liste = ::GetDlgItem(dialogue, id);
    const int n = static_cast<int>(::SendMessageA(liste, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        // LB_GETTEXT takes no buffer size, so a line must fit in 255 characters and the
        // terminator.
        char texte[256] = {};
        ::SendMessageA(liste, LB_GETTEXT, i, reinterpret_cast<LPARAM>(texte));
        lignes.push_back(texte);
    }
    return lignes;
}

// ASSERT_EQ leaves only this helper when the insert fails: the caller goes on, with the test
// already marked as failed.
void Parametre(const char* categorie, const char* code, const char* libelle)
{
    TParamGeneraux p{};
    AfxCopyField(p.Categorie, categorie);
    AfxCopyField(p.Code, code);
    AfxCopyField(p.Libelle, libelle);
    ASSERT_EQ(BT_OK, GetBtrieveParamGeneraux()->Insert(p));
}

class ExamenContreIndications : public ImpressionModuleTest {
protected:
    void SetUp() override
    {
        ImpressionModuleTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it is tested here
        // before anything is written to the tables.
        if (HasFatalFailure())
            return;
        // Each category also gets a row with an empty code. The unused slots of an assessment are
        // empty too, so a lookup that matched them would add a "CI" or "CM" line, which no
        // expected list contains.
        for (const char* c : {"CI", "CM"})
            Parametre(c, "", c);
        Parametre("CI", "A1", "Asthme");
        Parametre("CI", "B2", "Diabète");
        Parametre("CI", "C3", "Hémophilie");
        Parametre("CM", "M1", "Cardiaque");
        Parametre("CM", "M2", "Rénal");
        Parametre("CM", "M3", "Hépatique");
        PatientAvec({});
    }
    // An assessment holding those codes.
    static void BilanAvec(UINT32 numero, std::vector<const char*> contreIndications, std::vector<const char*> codes)
    {
        // Zeroed first, so that the slots the two loops below do not fill hold empty codes.
        TFichePatient f{};
        f.Numero = numero;
        f.NumeroPatient = kPatient;
        f.Type = FICHE_BILAN_MEDICAL;
        // The slots are a fixed array and the loop follows the vector, so a caller must not pass
        // more codes than there are slots.
        for (size_t i = 0; i < contreIndications.size(); ++i)
            AfxCopyField(f.Bilan.ContreIndications[i], contreIndications[i]);
        for (size_t i = 0; i < codes.size(); ++i)
            AfxCopyField(f.Bilan.CodesMedicaux[i], codes[i]);
        ASSERT_EQ(BT_OK, GetBtrieveFichesPatient()->Insert(f));
    }
    // The patient opened; the shell warns about an assessment code that the
    // general parameters no longer hold.
    void OuvrirAvecAvertissements()
    {
        // Lives for the whole of Ouvrir, so that a warning raised during the opening is answered
        // instead of blocking the test.
        DialogAnswerer repondeur;
        Ouvrir(kPatient);
    }
};

struct CasListes {
    const char* nom;
    BYTE modePrescription;
    std::vector<std::vector<const char*>> bilans;   // contra-indications, then codes, per assessment
    std::vector<std::string> contreIndications;
    std::vector<std::string> codes;
};

// GoogleTest finds this function through the namespace of CasListes and uses it to show the case
// by name in its messages.
void PrintTo(const CasListes& c, std::ostream* os)
{
    *os << c.nom;
}

class ListesDExamen : public ExamenContreIndications, public ::testing::WithParamInterface<CasListes> {};

TEST_P(ListesDExamen, OnlyTheStoredCodesOfTheLatestAssessment)
{
    const CasListes& cas = GetParam();
    GetFileCabinet()->Cabinet().ModePrescription = cas.modePrescription;
    // The vectors go in pairs: indexes 0 and 1 make assessment 40, indexes 2 and 3 make assessment
    // 42, and the higher number is the latest. Writing the bound as i + 1 < size also copes with
    // an empty vector, where size - 1 would wrap around.
    for (size_t i = 0; i + 1 < cas.bilans.size(); i += 2)
        BilanAvec(static_cast<UINT32>(40 + i), cas.bilans[i], cas.bilans[i + 1]);
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecAvertissements());

    std::vector<std::string> contreIndications, codes;
    std::string titre;
    DialogAnswerer repondeur;
    repondeur.Then([&](DialogView& d) {
        titre = d.Title();
        contreIndications = Lignes(d.Handle(), kContreIndications);
        codes = Lignes(d.Handle(), kCodes);
        d.Press(IDCANCEL);
    });
    EXPECT_EQ(0, Cliquer(ID_ACTION_CISEXAMEN));
    // Without this check, a dialog that never opened would leave both vectors empty and satisfy
    // the no_assessment case.
    ASSERT_EQ(0u, repondeur.Pending()) << "the dialog was shown";
    EXPECT_EQ("Examen des contre-indications", titre);
    EXPECT_EQ(cas.contreIndications, contreIndications);
    EXPECT_EQ(cas.codes, codes);
    GetFileCabinet()->Cabinet().ModePrescription = 0;
}

// ZZ and XX have no parameter row and are dropped. C3, A1 comes out as Asthme, Hémophilie, so the
// stored order is not the one shown. With ModePrescription at 1 the contra-indications stay empty
// while the medical codes are still listed. The last argument turns each case's name into the
// test's suffix, so names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cas, ListesDExamen,
    ::testing::Values(
        CasListes{"stored_codes_only", 0, {{"C3", "A1", "ZZ"}, {"M2", "XX"}}, {"Asthme", "Hémophilie"}, {"Rénal"}},
        CasListes{"the_latest_assessment", 0, {{"A1"}, {"M1"}, {"B2"}, {"M3", "M1"}}, {"Diabète"}, {"Cardiaque", "Hépatique"}},
        CasListes{"drug_database_prescriptions", 1, {{"A1", "B2"}, {"M1"}}, {}, {"Cardiaque"}},
        CasListes{"no_assessment", 0, {}, {}, {}}),
    [](const ::testing::TestParamInfo<CasListes>& info) { return std::string(info.param.nom); });

TEST_F(ExamenContreIndications, TheChosenDocumentIsPrintedAndBecomesTheModulesDocument)
{
    BilanAvec(50, {"B2"}, {"M1"});
    Modele("CIsExamenQuartelis.hed");
    Modele("CIsExamenCourt.hed");
    Modele("Lettre.hed");
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecAvertissements());

    std::vector<std::string> offerts;
    std::string propose;
    {
        DialogAnswerer repondeur;
        // Pressing print opens the document choice on top of this dialog, and the second handler
        // answers that one.
        repondeur.Then([](DialogView& d) { d.Press(kImprimer); });
        repondeur.Then([&](DialogView& d) {
            HWND liste = ::GetDlgItem(d.Handle(), kListeDocuments);
            const int n = static_cast<int>(::SendMessageA(liste, LB_GETCOUNT, 0, 0));
            for (int i = 0; i < n; ++i) {
                char texte[MAX_PATH] = {};
                ::SendMessageA(liste, LB_GETTEXT, i, reinterpret_cast<LPARAM>(texte));
                offerts.push_back(texte);
            }
            // Choisir builds a handler, which is called at once on this dialog. The proposal it
            // records is the one made before the choice, hence the different names expected below.
            Choisir("CIsExamenCourt.hed", false, &propose)(d);
        });
        Cliquer(ID_ACTION_CISEXAMEN);
        EXPECT_EQ(0u, repondeur.Pending());
    }
    // Lettre.hed is in the same folder but is not offered for this examination.
    EXPECT_EQ((std::vector<std::string>{"CIsExamenCourt.hed", "CIsExamenQuartelis.hed"}), offerts);
    EXPECT_EQ("CIsExamenQuartelis.hed", propose) << "the examination's own default first";
    std::vector<Fusion> fusions = Fusions();
    // The 'C' entry is taken out so that the comparison covers only the patient, the practitioner
    // and assessment 50.
    for (Fusion& f : fusions)
        f.erase('C');
    EXPECT_EQ((std::vector<Fusion>{{{'P', kPatient}, {'M', kPraticienCourant}, {'F', 50}}}), fusions);
    EXPECT_EQ("CIsExamenCourt.hed", std::string(LireApplicationIni(kSection, "Document", "")));

    // The module's next print proposes it, and the shell is given its path.
    ASSERT_NO_FATAL_FAILURE(MontrerOnglet("Correspondants"));
    // Emptied so that the name compared next can come only from this second print.
    propose.clear();
    {
        DialogAnswerer repondeur;
        repondeur.Then(Choisir("", false, &propose));
        Cliquer(ID_ACTION_IMPRIMER);
    }
    EXPECT_EQ("CIsExamenCourt.hed", propose);
    const auto chemin = reinterpret_cast<const char*>(Module()->SendMessage(WMU_TXTHE_OUVERTURE_DOCUMENT, 1, 0));
    // The path comes back as a pointer in the message result, and comparing a std::string with a
    // null pointer is undefined, so this must stop the test.
    ASSERT_NE(nullptr, chemin);
    EXPECT_EQ(m_dossierTextes + "CIsExamenCourt.hed", chemin);
}

TEST_F(ExamenContreIndications, NoDocumentChosenLeavesTheDialogOpenAndStoresNothing)
{
    BilanAvec(51, {"A1"}, {});
    Modele("CIsExamenQuartelis.hed");
    // A value stored beforehand shows at the end that the abandoned print did not overwrite it.
    EcrireApplicationIni(kSection, "Document", "Lettre.hed");
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecAvertissements());

    HWND examen = nullptr;
    bool resteOuvert = false;
    {
        DialogAnswerer repondeur;
        repondeur.Then([&](DialogView& d) {
            examen = d.Handle();
            d.Press(kImprimer);
        });
        repondeur.Then([&](DialogView& d) {
            d.Press(IDCANCEL);
            // Deferred because a modal dialog keeps its owner disabled until it has closed: tested
            // here directly, the examination would still be disabled. The posted IDCANCEL then
            // closes the examination, which lets Cliquer return.
            Ensuite([&] {
                resteOuvert = ::IsWindow(examen) && ::IsWindowEnabled(examen);
                ::PostMessageA(examen, WM_COMMAND, IDCANCEL, 0);
            });
        });
        Cliquer(ID_ACTION_CISEXAMEN);
    }
    EXPECT_TRUE(resteOuvert);
    EXPECT_TRUE(Fusions().empty());
    EXPECT_EQ("Lettre.hed", std::string(LireApplicationIni(kSection, "Document", "")));
}

TEST_F(ExamenContreIndications, WithBothListsEmptyPrintingDoesNothing)
{
    // Neither code has a parameter row, so both lists are empty although the assessment holds
    // codes. The template is present, so its absence cannot be what prevents the document choice.
    BilanAvec(52, {"ZZ"}, {"XX"});
    Modele("CIsExamenQuartelis.hed");
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecAvertissements());
    DialogAnswerer repondeur;
    repondeur.Then([](DialogView& d) {
        d.Press(kImprimer);
        d.Press(IDCANCEL);
    });
    Cliquer(ID_ACTION_CISEXAMEN);
    // A document choice would have been recorded as a second dialog.
    EXPECT_EQ(1u, repondeur.Seen().size()) << "no document choice";
    EXPECT_TRUE(Fusions().empty());
}

} // namespace
