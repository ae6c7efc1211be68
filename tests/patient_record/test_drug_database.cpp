// The drug-database link as the module meets it: the stand-in's states and
// catalogue switched through the settings store, the module's usability
// check and its messages before a picker, the selection helpers.
#include "drug_database_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

#include "vidal/AccesVidal.h"

using namespace qxtest;

namespace {

constexpr int kIdIconeBoite = 0x0440; // the icon of a message box

// Cuts the text at line feeds and keeps empty lines. What follows the last line feed is dropped:
// "a\n\nb" gives "a" and an empty line, without b.
std::vector<std::string> Lignes(const std::string& texte)
{
    std::vector<std::string> lignes;
    size_t debut = 0;
    for (size_t fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1)
        lignes.push_back(texte.substr(debut, fin - debut));
    return lignes;
}

// Field n of a tab-separated line, counted from 0. A negative n counts from the end, which the
// allergy searches below use.
std::string Champ(const std::string& ligne, int n)
{
    return SousChaine(ligne.c_str(), n, '\t').GetString();
}

int RequetesClasses()
{
    return LireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_REQUETES, -1);
}

// A depth-first walk that writes each class once, as a cache of the classes
// would: a class's line before its subclasses, no query for a class without
// any.
void Parcourir(VidalUser* vidal, const std::string& reponse, std::vector<std::string>& codes)
{
    for (const std::string& ligne : Lignes(reponse)) {
        // An empty line ends the reading of this answer; lines after it are not walked.
        if (ligne.empty())
            break;
        const std::string code = Champ(ligne, 2);
        // A class met before is skipped with all its subclasses, so a class found at two places is
        // queried once and a loop in the tree could not run forever.
        if (std::find(codes.begin(), codes.end(), code) != codes.end())
            continue;
        codes.push_back(code);
        // Field 1 is the number of subclasses. The answer is copied into a string before going
        // down, so the walk does not depend on the library's text still being there after deeper
        // queries.
        if (std::atoi(Champ(ligne, 1).c_str()) != 0)
            Parcourir(vidal, CopieTexteVidal(vidal->DonneEnfants(code.c_str(), DRUGLINK_DOMAINE_CLASSES)).GetString(),
                      codes);
    }
}

class LienVidal : public BaseVidal {};

} // namespace

namespace {

struct TCasEtat {
    const char* reglage; // nullptr: no value at all
    EtatVidal attendu;
};

class EtatsDuLien : public LienVidal, public ::testing::WithParamInterface<TCasEtat> {};

} // namespace

TEST_P(EtatsDuLien, TheSettingDecidesDetectionAndState)
{
    const TCasEtat cas = GetParam();
    if (cas.reglage)
        EtatDuVidal(cas.reglage);
    else
        RegDeleteValueDeTest(DRUGLINK_CLE_ETAT);
    VidalUser* vidal = GetVidalUser();
    ASSERT_NE(nullptr, vidal);
    // Detection and state are separate answers: an out-of-date database is still detected, only an
    // absent one is not.
    EXPECT_EQ(cas.attendu != EtatVidal::Absent, vidal->Detecte != 0);
    EXPECT_EQ(cas.attendu, DonneEtatVidal(vidal));
}

// The value "installe" looks plausible but is none of the known states, so it has to count as
// absent.
INSTANTIATE_TEST_SUITE_P(Reglages, EtatsDuLien,
                         ::testing::Values(TCasEtat{nullptr, EtatVidal::Absent}, TCasEtat{"", EtatVidal::Absent},
                                           TCasEtat{"installe", EtatVidal::Absent},
                                           TCasEtat{DRUGLINK_ETAT_PERIME, EtatVidal::Perime},
                                           TCasEtat{DRUGLINK_ETAT_UTILISABLE, EtatVidal::Utilisable}));

TEST_F(LienVidal, TheAccessObjectHoldsEveryOperationAtItsPlace)
{
    VidalUser* vidal = GetVidalUser();
    const auto* mots = reinterpret_cast<const std::uint32_t*>(vidal);
    // The positions are byte offsets into the object, read as 32-bit words: 0x34 is word 13. They
    // fix the layout that callers depend on, so moving a member would break this test.
    for (size_t position : {0x20u, 0x34u, 0x4Cu, 0x50u, 0xCCu, 0xDCu, 0xE4u})
        EXPECT_NE(0u, mots[position / 4]) << std::hex << position;
    EXPECT_EQ(1u, mots[1]);
    EXPECT_EQ(vidal, GetVidalUser()) << "the object belongs to the library and stays the same";
}

TEST_F(LienVidal, OutOfDateAnswersTheEndOfServiceTextToInformationAndClassQueries)
{
    EtatDuVidal(DRUGLINK_ETAT_PERIME);
    VidalUser* vidal = GetVidalUser();
    EXPECT_STREQ("Fin d'exploitation.", vidal->DonneInformations());
    EXPECT_STREQ("Fin d'exploitation.", vidal->DonneEnfants("CI99999", DRUGLINK_DOMAINE_CLASSES));
}

TEST_F(LienVidal, AnEndOfServiceTextInAnotherLetterCaseStillCountsAsOutOfDate)
{
    EtatDuVidal(DRUGLINK_ETAT_PERIME);
    for (const char* texte : {"FIN D'EXPLOITATION.", "fin d'exploitation."}) {
        // The setting still says out of date while the information text is replaced. The state
        // follows this text: letter case does not matter, but the missing full stop further down
        // makes the database usable again.
        EcrireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_INFORMATIONS, texte);
        EXPECT_STREQ(texte, GetVidalUser()->DonneInformations());
        EXPECT_EQ(EtatVidal::Perime, DonneEtatVidal(GetVidalUser())) << texte;
    }
    EcrireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_INFORMATIONS, "Fin d'exploitation");
    EXPECT_EQ(EtatVidal::Utilisable, DonneEtatVidal(GetVidalUser())) << "without its full stop it is another text";
    // The replaced text would otherwise outlive this test in the settings store.
    RegDeleteValueDeTest(DRUGLINK_CLE_INFORMATIONS);
}

TEST_F(LienVidal, TheVersionIsField3OfTheInformationAndIsReadAgainAtEveryCall)
{
    VidalUser* vidal = GetVidalUser();
    EXPECT_EQ(DRUGLINK_VERSION_DEFAUT, Champ(vidal->DonneInformations(), 3));
    // The same object must give the new version at once, so neither side may keep an earlier
    // answer.
    EtatDuVidal(DRUGLINK_ETAT_UTILISABLE, "2027.03");
    EXPECT_EQ("2027.03", Champ(vidal->DonneInformations(), 3));
    EtatDuVidal("");
    EXPECT_EQ(EtatVidal::Absent, DonneEtatVidal(GetVidalUser()));
}

TEST_F(LienVidal, TheClassTreeHasAClassAtTwoPlacesAndOneWithoutSubclassesAndCountsItsQueries)
{
    VidalUser* vidal = GetVidalUser();
    // Starts the count from a known value, since the later checks compare exact totals.
    EcrireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_REQUETES, 0);
    const std::string racine = CopieTexteVidal(vidal->DonneEnfants("CI99999", DRUGLINK_DOMAINE_CLASSES)).GetString();
    // Each line holds label, number of subclasses and code, in that order. Grossesse has 0, which
    // the walk uses to avoid a query.
    EXPECT_EQ("Insuffisance rénale\t1\tCI00100\nGrossesse\t0\tCI00200\nAllergie aux anesthésiques locaux\t2\tCI00300\n",
              racine);
    EXPECT_EQ(1, RequetesClasses());

    std::vector<std::string> codes;
    Parcourir(vidal, racine, codes);
    EXPECT_EQ((std::vector<std::string>{"CI00100", "CI00400", "CI00410", "CI00200", "CI00300", "CI00310"}), codes);
    // CI00300 announces two subclasses, and CI00400 is one of them: it was already walked under
    // CI00100, so it adds neither a line nor a query.
    EXPECT_EQ(4, RequetesClasses()) << "the root, CI00100, CI00400 once, CI00300";

    EXPECT_STREQ("", vidal->DonneEnfants("CI00200", DRUGLINK_DOMAINE_CLASSES));
    EXPECT_STREQ("", vidal->DonneEnfants("CI99999", DRUGLINK_DOMAINE_CIM10)) << "classes live in domain 8 only";
    EXPECT_EQ(6, RequetesClasses()) << "every query counts, also one that finds nothing";
}

namespace {

struct TCasRecherche {
    const char* texte;
    std::vector<std::string> codes; // field 2 of each line, in the database's order
};

class RecherchesDePathologies : public LienVidal, public ::testing::WithParamInterface<TCasRecherche> {};

} // namespace

TEST_P(RecherchesDePathologies, LabelsContainingTheTextGiveLinesWithCodeAndLabel)
{
    const TCasRecherche cas = GetParam();
    VidalUser* vidal = GetVidalUser();
    // The lines are taken from the answer before DerniereRechercheVide is asked, which speaks of
    // the last search made.
    const std::vector<std::string> lignes = Lignes(vidal->RechercheLibelle(cas.texte, 0, 1, DRUGLINK_DOMAINE_CIM10));
    std::vector<std::string> codes;
    for (const std::string& ligne : lignes) {
        codes.push_back(Champ(ligne, 2));
        // Both sides are put in lower case, because the search itself ignores case: ASTHME finds
        // the labels written Asthme.
        EXPECT_NE(std::string::npos, CString(Champ(ligne, 3).c_str()).MakeLower().Find(CString(cas.texte).MakeLower()))
            << ligne;
    }
    EXPECT_EQ(cas.codes, codes);
    EXPECT_EQ(cas.codes.empty(), vidal->DerniereRechercheVide() != 0);
}

INSTANTIATE_TEST_SUITE_P(Textes, RecherchesDePathologies,
                         ::testing::Values(TCasRecherche{"as", {"J45.0", "J45.9", "K29.7"}},
                                           TCasRecherche{"ASTHME", {"J45.0", "J45.9"}},
                                           TCasRecherche{"diabète", {"E11.9"}}, TCasRecherche{"zzz", {}}));

TEST_F(LienVidal, AHierarchyGivesSixLevelsAndMayLeaveTheDeepestEmpty)
{
    VidalUser* vidal = GetVidalUser();
    const std::string asthme = vidal->DonneHierarchieCode("J45.0", DRUGLINK_DOMAINE_CIM10);
    // The labels stand at the even fields 0, 2, 4, 6, 8 and 10, one for each of the six levels.
    // I10 ends at field 6, so 8 and 10 are empty; J45.0 fills field 10.
    EXPECT_EQ("CIM-10", Champ(asthme, 0));
    EXPECT_EQ("Maladies de l'appareil respiratoire", Champ(asthme, 2));
    EXPECT_EQ("Asthme allergique extrinsèque", Champ(asthme, 10));
    const std::string hypertension = vidal->DonneHierarchieCode("I10", DRUGLINK_DOMAINE_CIM10);
    EXPECT_EQ("Hypertension essentielle", Champ(hypertension, 6));
    EXPECT_EQ("", Champ(hypertension, 8));
    EXPECT_EQ("", Champ(hypertension, 10));
    EXPECT_STREQ("", vidal->DonneHierarchieCode("Z99.9", DRUGLINK_DOMAINE_CIM10));
}

TEST_F(LienVidal, AllergySearchesGiveLabelAndCodeFromTheEndOrTheNothingFoundText)
{
    VidalUser* vidal = GetVidalUser();
    const std::vector<std::string> substances = Lignes(vidal->RechercheSubstances("pénicilline"));
    ASSERT_EQ(2u, substances.size());
    // Counting from the end keeps the label at -3 and the code at -2, whatever number of fields
    // comes before them.
    EXPECT_EQ("Pénicilline G", Champ(substances[0], -3));
    EXPECT_EQ("S0202", Champ(substances[0], -2));
    const std::vector<std::string> classes = Lignes(vidal->RechercheClassesAllergie("ANESTH"));
    ASSERT_EQ(1u, classes.size());
    EXPECT_EQ("Anesthésiques locaux de type amide", Champ(classes[0], -3));
    EXPECT_EQ("A0020", Champ(classes[0], -2));

    // The allergy searches answer with text 80711 when nothing matches, whereas RechercheLibelle
    // answers with an empty string. A caller has to test for each in its own way.
    const std::string rien = Texte(80711);
    ASSERT_FALSE(rien.empty());
    EXPECT_EQ(rien, vidal->RechercheSubstances("zzz"));
    EXPECT_EQ(rien, vidal->RechercheClassesAllergie("zzz"));
    EtatDuVidal("");
    EXPECT_EQ(rien, GetVidalUser()->RechercheSubstances("pénicilline")) << "an absent database finds nothing";
    EXPECT_STREQ("", GetVidalUser()->RechercheLibelle("as", 0, 1, DRUGLINK_DOMAINE_CIM10));
    EXPECT_NE(0, GetVidalUser()->DerniereRechercheVide());
}

namespace {

struct TCasVerification {
    const char* reglage;
    BOOL resultat;
    const char* message; // nullptr: no box
    bool icone;
};

class VerificationAvantUnChoix : public LienVidal, public ::testing::WithParamInterface<TCasVerification> {};

} // namespace

TEST_P(VerificationAvantUnChoix, AnUnusableDatabaseShowsItsMessageAndKeepsThePickerClosed)
{
    const TCasVerification cas = GetParam();
    EtatDuVidal(cas.reglage);
    // Emptied so that the comparison below proves that VerifieVidal fills the global itself, also
    // when it refuses.
    g_pVidalUser = nullptr;
    bool iconeVisible = false;
    DialogAnswerer repondeur;
    // Queued first, because the message box holds up VerifieVidal until it is closed. The icon has
    // to be read here, while the box still exists.
    repondeur.Then([&](DialogView& vue) {
        HWND icone = GetDlgItem(vue.Handle(), kIdIconeBoite);
        iconeVisible = icone && SendMessageA(icone, STM_GETICON, 0, 0) != 0;
        vue.Press(IDOK);
    });
    // The result is TRUE when the database cannot be used, so a caller stops on TRUE.
    EXPECT_EQ(cas.resultat, VerifieVidal());
    EXPECT_EQ(GetVidalUser(), g_pVidalUser);
    // For a usable database no box may appear; the queued answer then stays unused and the test
    // ends here.
    if (!cas.message) {
        EXPECT_TRUE(repondeur.Seen().empty());
        return;
    }
    ASSERT_EQ(1u, repondeur.Seen().size());
    EXPECT_EQ(cas.message, repondeur.Seen()[0].message);
    EXPECT_EQ(cas.icone, iconeVisible);
}

INSTANTIATE_TEST_SUITE_P(
    Etats, VerificationAvantUnChoix,
    ::testing::Values(TCasVerification{"", TRUE, "Vidal non détecté.\nVeuillez basculer en mode \"ordonnance classique\".",
                                       false},
                      TCasVerification{DRUGLINK_ETAT_PERIME, TRUE,
                                       "ATTENTION VOTRE VERSION DU VIDAL N'EST PLUS A JOUR.VOUS DEVEZ SOIT REVENIR EN "
                                       "MODE CLASSIQUE SOIT METTRE A JOUR VOTRE VIDAL AFIN D'ETABLIR DES ORDONNANCES "
                                       "BASEES SUR LE VIDAL!",
                                       true},
                      TCasVerification{DRUGLINK_ETAT_UTILISABLE, FALSE, nullptr, false}));

TEST_F(LienVidal, TheExchangeBufferTakesTheFirst1023CharactersAndTheFileTakesThemAll)
{
    char* zone = DonneZoneEchange();
    // A known filling beyond the expected end makes a write too far visible.
    std::memset(zone, 'Z', 1100);
    const std::string longue(2000, 'x');
    // Of the 2000 characters, 1023 go to places 0 to 1022 and the NUL to place 1023. Place 1024 is
    // therefore the first that must still hold Z.
    EcrireZoneEchange(longue.c_str());
    EXPECT_EQ(std::string(1023, 'x'), std::string(zone));
    EXPECT_EQ('Z', zone[1024]) << "nothing written past the NUL";

    ASSERT_TRUE(EcrireFichierSelection(kFichierSelectionPathologies, longue.c_str()));
    ASSERT_TRUE(EcrireFichierSelection(kFichierSelectionPathologies, "A\tB\n"));
    // The first call wrote 2000 characters without a line end, so the second text follows
    // directly. Text mode turns its line feed into CR LF.
    EXPECT_EQ(longue + "A\tB\r\n", Fichier(kFichierSelectionPathologies)) << "appended, in text mode";
}

TEST_F(LienVidal, ASelectionFieldCannotSplitALineOrShiftItsFields)
{
    // Tab, line feed and carriage return each become one space, so the tab and line feed in a row
    // leave two.
    EXPECT_STREQ("Asthme  aigu x", ChampDeSelection("Asthme\t\naigu\rx"));
    EXPECT_STREQ("J45.0", ChampDeSelection("J45.0"));
}

TEST_F(LienVidal, OnlyTextEndedByALineFeedMakesLines)
{
    const std::vector<CString> lignes = LignesDuResultat("a\tb\n\nc\td\nreste");
    // The empty line counts, and "reste" does not because no line feed ends it. That gives three
    // lines.
    ASSERT_EQ(3u, lignes.size());
    EXPECT_STREQ("a\tb", lignes[0]);
    EXPECT_STREQ("", lignes[1]);
    EXPECT_STREQ("c\td", lignes[2]);
    EXPECT_TRUE(LignesDuResultat(nullptr).empty());
}
