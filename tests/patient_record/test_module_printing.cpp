// Printing from the record module that the shell opened: the letters to the
// patient's correspondents and the assessment documents, each merged with
// the records that the tables hold when the word processor is asked; the
// questionnaire handed to the word processor while it prints; the
// appointment list printed with its print layout.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "impression_fixture.h"

using namespace qxtest;

namespace {

// The letters test reads the chosen document back from this section, and the cancellation test
// stores a proposal in it beforehand.
constexpr char kSection[] = "Propriétés\\Modules\\Etat-civil";
constexpr int kListeRendezVous = 7355;

// Removes the 'F' entry so that the letter cases need not state it. The list is taken by value, so
// the caller's copy is unchanged, and erasing an absent key does nothing.
std::vector<Fusion> SansFiche(std::vector<Fusion> fusions)
{
    for (Fusion& f : fusions)
        f.erase('F');
    return fusions;
}

// ---------------------------------------------------------------------------
// Letters to the correspondents.

struct CasLettres {
    const char* nom;
    std::vector<UINT32> duPatient;      // Correspondant1 to 5
    std::vector<UINT32> enregistres;    // correspondents the table holds
    int praticien;                      // the shell's current practitioner
    // One entry per expected letter, in printing order: 'P' is the patient, 'C' the correspondent
    // and 'M' the practitioner. An empty list means that no letter may be printed.
    std::vector<Fusion> attendues;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failure messages
// instead of the raw bytes of the structure.
void PrintTo(const CasLettres& c, std::ostream* os)
{
    *os << c.nom;
}

class LettresAuxCorrespondants : public ImpressionModuleTest, public ::testing::WithParamInterface<CasLettres> {};

TEST_P(LettresAuxCorrespondants, OneLetterPerCorrespondentTheTablesHold)
{
    const CasLettres& cas = GetParam();
    PatientAvec(cas.duPatient);
    for (UINT32 c : cas.enregistres)
        Correspondant(c, "DUPONT");
    // Someone the letters must never go to sits in the buffers first.
    Correspondant(99, "AUTRE");
    TPatient autre{};
    autre.Numero = 98;
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(autre));
    Modele("Lettre.hed");
    ASSERT_NO_FATAL_FAILURE(Ouvrir(kPatient));
    ASSERT_NO_FATAL_FAILURE(MontrerOnglet("Correspondants"));
    m_document->m_Praticien.Numero = cas.praticien;
    // The correspondent buffer is left on record 99, which no case lists. A letter merged from the
    // buffer without a fresh read would show 'C' 99 and fail the comparison.
    ASSERT_EQ(BT_OK, GetBtrieveCorrespondants()->GetEqual(0, 99L));
    // The current practitioner's record is loaded for the same reason: when the shell names
    // practitioner 7, who has no record, the merge must show 0 and not this leftover.
    ASSERT_EQ(BT_OK, GetBtrievePraticiens()->LirePraticien(kPraticienCourant));

    DialogAnswerer repondeur;
    repondeur.Then(Choisir("Lettre.hed"));
    EXPECT_EQ(1, Cliquer(ID_ACTION_IMPRIMER));

    // No pending answer means that the dialog consumed it. This holds for the patient without
    // correspondents too: the choice is offered even though no letter follows.
    EXPECT_EQ(0u, repondeur.Pending()) << "the document choice was shown";
    EXPECT_EQ(cas.attendues, SansFiche(Fusions()));
    EXPECT_EQ("Lettre.hed", std::string(LireApplicationIni(kSection, "Document", "")));
}

// Letters follow the patient's five slots, not the correspondent numbers. With slots {1, 0, 3} the
// zero is skipped and letters go to 1 and 3; if the table lacks 3, only the letter to 1 remains.
// Slots {5, 4, 3, 2, 1} without record 1 give 5, 4, 3, 2. A missing practitioner does not stop the
// letter: 'M' is then 0.
INSTANTIATE_TEST_SUITE_P(
    Cas, LettresAuxCorrespondants,
    ::testing::Values(
        CasLettres{"first and third of three", {1, 0, 3}, {1, 2, 3}, kPraticienCourant,
                   {{{'P', kPatient}, {'C', 1}, {'M', kPraticienCourant}}, {{'P', kPatient}, {'C', 3}, {'M', kPraticienCourant}}}},
        CasLettres{"a deleted correspondent", {1, 0, 3}, {1, 2}, kPraticienCourant,
                   {{{'P', kPatient}, {'C', 1}, {'M', kPraticienCourant}}}},
        CasLettres{"all five, the fifth deleted", {5, 4, 3, 2, 1}, {2, 3, 4, 5}, kPraticienCourant,
                   {{{'P', kPatient}, {'C', 5}, {'M', kPraticienCourant}},
                    {{'P', kPatient}, {'C', 4}, {'M', kPraticienCourant}},
                    {{'P', kPatient}, {'C', 3}, {'M', kPraticienCourant}},
                    {{'P', kPatient}, {'C', 2}, {'M', kPraticienCourant}}}},
        CasLettres{"no correspondent", {0, 0, 0, 0, 0}, {1}, kPraticienCourant, {}},
        CasLettres{"a practitioner without a record", {1}, {1}, 7, {{{'P', kPatient}, {'C', 1}, {'M', 0}}}}),
    [](const ::testing::TestParamInfo<CasLettres>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "a deleted
        // correspondent" becomes "a_deleted_correspondent". The cast matters because isalnum is
        // undefined for negative char values.
        std::string nom = info.param.nom;
        for (char& c : nom)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return nom;
    });

// The files the shell is asked to open, read while the request is sent.
std::vector<std::string> g_fichiersOuverts;
HHOOK g_crochetFichiers = nullptr;

// A WH_CALLWNDPROC hook sees a sent message before the window procedure does. The path is copied
// into a string at once, as the sender's pointer need not outlive the call. Each call is passed on
// to the next hook.
LRESULT CALLBACK NoterFichierOuvert(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && m->message == WMU_OUVRIR_FICHIER && m->lParam)
        g_fichiersOuverts.push_back(reinterpret_cast<const char*>(m->lParam));
    return CallNextHookEx(g_crochetFichiers, code, wParam, lParam);
}

TEST_F(ImpressionModuleTest, ACancelledChoiceOrOpeningInsteadPrintsNoLetter)
{
    PatientAvec({1});
    Correspondant(1, "DUPONT");
    Modele("Lettre.hed");
    ASSERT_NO_FATAL_FAILURE(Ouvrir(kPatient));
    ASSERT_NO_FATAL_FAILURE(MontrerOnglet("Correspondants"));
    // A remembered document is stored first, so that a cancelled dialog has a name it could
    // wrongly fall back on.
    EcrireApplicationIni(kSection, "Document", "Lettre.hed");
    {
        DialogAnswerer repondeur;
        repondeur.Then(Choisir(""));
        Cliquer(ID_ACTION_IMPRIMER);
        EXPECT_TRUE(Fusions().empty()) << "a cancelled choice is no choice, not the proposed document";
    }
    {
        g_fichiersOuverts.clear();
        // The hook is limited to the current thread, so no module handle is needed. It is
        // installed just before the click and removed right after, which leaves only requests
        // caused by this action in the list.
        g_crochetFichiers = SetWindowsHookExA(WH_CALLWNDPROC, NoterFichierOuvert, nullptr, GetCurrentThreadId());
        DialogAnswerer repondeur;
        repondeur.Then(Choisir("Lettre.hed", true));
        Cliquer(ID_ACTION_IMPRIMER);
        UnhookWindowsHookEx(g_crochetFichiers);
        EXPECT_TRUE(Fusions().empty());
        // Opening asks the shell for exactly one file, by its full path in the text folder, and
        // starts no merge.
        EXPECT_EQ(std::vector<std::string>{m_dossierTextes + "Lettre.hed"}, g_fichiersOuverts);
    }
}

TEST_F(ImpressionModuleTest, APatientNoLongerStoredGetsNoLetterAndNoOneElseGetsIt)
{
    PatientAvec({1});
    Correspondant(1, "DUPONT");
    TPatient autre{};
    autre.Numero = 98;
    // The other patient shares correspondent 1, so a merge that used whatever the patient buffer
    // holds would produce a complete letter for the wrong person. The final check for no merge
    // rules this out.
    autre.Correspondant1 = 1;
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(autre));
    Modele("Lettre.hed");
    ASSERT_NO_FATAL_FAILURE(Ouvrir(kPatient));
    ASSERT_NO_FATAL_FAILURE(MontrerOnglet("Correspondants"));
    // Another workstation deletes the patient; the buffer holds another one.
    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    // Delete acts on the current record, so the patient is read first. The read of 98 afterwards
    // moves the buffer to the other patient while the module still shows the deleted one.
    ASSERT_EQ(BT_OK, patients->GetEqual(0, static_cast<long>(kPatient)));
    ASSERT_EQ(BT_OK, patients->Delete());
    ASSERT_EQ(BT_OK, patients->GetEqual(0, 98L));

    DialogAnswerer repondeur;
    repondeur.Then(Choisir("Lettre.hed"));
    Cliquer(ID_ACTION_IMPRIMER);
    EXPECT_TRUE(Fusions().empty());
}

// ---------------------------------------------------------------------------
// Assessment documents of the classic medical page.

TEST_F(ImpressionModuleTest, TheAssessmentDocumentNeedsAnAssessmentAndMergesTheLatest)
{
    PatientAvec({});
    Modele("BilanMed.hed");
    Modele("BilanCourt.hed");
    Modele("Lettre.hed");
    ASSERT_NO_FATAL_FAILURE(Ouvrir(kPatient));
    ASSERT_NO_FATAL_FAILURE(MontrerOnglet("Médical"));
    {
        // No answer is queued here: Seen() staying empty shows that the action opened no dialog at
        // all, although it still answers 1.
        DialogAnswerer repondeur;
        EXPECT_EQ(1, Cliquer(ID_ACTION_IMPRIMER));
        EXPECT_TRUE(repondeur.Seen().empty()) << "without an assessment nothing is offered";
        EXPECT_TRUE(Fusions().empty());
    }
    // Assessment 22 lies between the patient's own 21 and 23, so the expected 'F' 23 shows that
    // the latest of this patient is taken.
    Bilan(21);
    Bilan(22, kPatient + 1);   // another patient's
    Bilan(23);
    std::vector<std::string> offerts;
    {
        DialogAnswerer repondeur;
        repondeur.Then(Lister(offerts));
        Cliquer(ID_ACTION_IMPRIMER);
    }
    // The list comes in alphabetical order although BilanMed.hed was created first, and Lettre.hed
    // is left out.
    EXPECT_EQ((std::vector<std::string>{"BilanCourt.hed", "BilanMed.hed"}), offerts) << "only the assessment documents";
    {
        DialogAnswerer repondeur;
        repondeur.Then(Choisir("BilanCourt.hed"));
        Cliquer(ID_ACTION_IMPRIMER);
    }
    std::vector<Fusion> fusions = Fusions();
    for (Fusion& f : fusions)
        f.erase('C');
    // 'C' was removed above, so this comparison covers the patient, the practitioner and the
    // assessment only.
    EXPECT_EQ((std::vector<Fusion>{{{'P', kPatient}, {'M', kPraticienCourant}, {'F', 23}}}), fusions);
}

TEST_F(ImpressionModuleTest, TheDrugDatabaseAssessmentDocumentNeedsNoStoredAssessment)
{
    PatientAvec({});
    Modele("VidalBilan.hed");
    Modele("BilanMed.hed");
    // The path is set before the module opens, so that it is in place when the opening first looks
    // for the database.
    EcrireApplicationIni("Propriétés\\Vidal", "Chemin", "C:\\BaseAbsente\\");
    {
        DialogAnswerer repondeur;   // the drug database is not installed here
        ASSERT_NO_FATAL_FAILURE(Ouvrir(kPatient));
    }
    ASSERT_NO_FATAL_FAILURE(MontrerOnglet("Médical"));
    std::vector<std::string> offerts;
    {
        DialogAnswerer repondeur;
        repondeur.Then(Lister(offerts));
        Cliquer(ID_ACTION_IMPRIMER);
    }
    // No assessment was stored in this test, so BilanMed.hed is withheld while VidalBilan.hed is
    // still offered.
    EXPECT_EQ(std::vector<std::string>{"VidalBilan.hed"}, offerts);
    {
        DialogAnswerer repondeur;
        repondeur.Then(Choisir("VidalBilan.hed"));
        Cliquer(ID_ACTION_IMPRIMER);
    }
    std::vector<Fusion> fusions = Fusions();
    for (Fusion& f : fusions) {
        f.erase('C');
        f.erase('F');
    }
    // Exactly one merge is expected, with patient and practitioner. The correspondent and
    // assessment entries were erased, so the test makes no claim about them.
    EXPECT_EQ((std::vector<Fusion>{{{'P', kPatient}, {'M', kPraticienCourant}}}), fusions);
    EcrireApplicationIni("Propriétés\\Vidal", "Chemin", "");
}

// ---------------------------------------------------------------------------
// The questionnaire handed to the word processor.

struct CasQuestionnaire {
    const char* nom;
    int questions;                   // questions of the table
    std::vector<const char*> antecedents;
    const char* listes;              // runs the word processor was given over 100 requests
};

void PrintTo(const CasQuestionnaire& c, std::ostream* os)
{
    *os << c.nom;
}

class QuestionnaireImprime : public ImpressionModuleTest, public ::testing::WithParamInterface<CasQuestionnaire> {};

void Question(UINT32 numero, const char* libelle)
{
    TParamQuestion q{};
    q.Numero = numero;
    AfxCopyField(q.Texte, libelle);
    // GoogleTest's ASSERT macros leave the function with a plain return, which is why this helper
    // and Bloc return void.
    ASSERT_EQ(BT_OK, GetBtrieveParamQuestion()->Insert(q));
}

// Writes one questionnaire record with up to five entries; further ones are ignored. The kind
// decides which array is filled: answers carry their question number, while for antecedents the
// number in the pair is unused and callers pass 0.
void Bloc(UINT32 numero, int patient, EGenreQuestionnaire genre, const std::vector<std::pair<UINT32, const char*>>& entrees)
{
    TQuestionaire b{};
    b.Numero = numero;
    b.NumeroPatient = static_cast<UINT32>(patient);
    b.Genre = genre;
    b.NombreParBloc = 5;
    for (size_t i = 0; i < entrees.size() && i < 5; ++i) {
        if (genre == QUESTIONNAIRE_REPONSES) {
            b.Reponses[i].NumeroQuestion = entrees[i].first;
            AfxCopyField(b.Reponses[i].Texte, entrees[i].second);
        } else {
            AfxCopyField(b.Antecedents[i].Libelle, entrees[i].second);
        }
    }
    ASSERT_EQ(BT_OK, GetBtrieveQuestionaire()->Insert(b));
}

TEST_P(QuestionnaireImprime, QuestionsThenAllergiesByTheThreshold)
{
    const CasQuestionnaire& cas = GetParam();
    PatientAvec({});
    Bilan(30);
    Modele("BilanMed.hed");
    // The medical page writes its default questions when it is first shown:
    // the table then holds only the questions of the case.
    ASSERT_NO_FATAL_FAILURE(Ouvrir(kPatient));
    ASSERT_NO_FATAL_FAILURE(MontrerOnglet("Médical"));
    CBtrieveParamQuestion* table = GetBtrieveParamQuestion();
    CSilenceStatuts silence(table, BT_FIN_DE_FICHIER);
    // Deleting the first record until none is left empties the table. This must come after the
    // medical page is shown, or its default questions would be added to those of the case and
    // change the counts.
    while (table->GetFirst() == BT_OK)
        ASSERT_EQ(BT_OK, table->Delete());
    // The trailing space in the third label is deliberate: it selects a different printed
    // question. "Tension artérielle" prints as "Tension artérielle ?", while the same label with
    // the space prints as "Connaissez-vous votre tension artérielle?". From the fifth question on,
    // the label is the same plain text.
    const char* libelles[] = {"Allergies", "Tension artérielle", "Tension artérielle ", "Problèmes de santé"};
    for (int i = 0; i < cas.questions; ++i)
        Question(static_cast<UINT32>(i + 1), i < 4 ? libelles[i] : "Autre question");
    // Answers are tab-separated fields. The print trims the first three and joins them with two
    // spaces: " 12/8 \t\t\t" becomes "12/8" and four spaces. Question 4 has two answers and the
    // later one is printed, "Non", an empty field and "dernier". Question 2 has none from this
    // patient, so its line holds four spaces.
    Bloc(1, kPatient, QUESTIONNAIRE_REPONSES,
         {{1, "Oui\t12/03/2020\t pénicilline \t"}, {3, " 12/8 \t\t\t"}, {4, "premier\t\t\t"}, {4, "Non\t\tdernier\t"}});
    Bloc(2, kPatient + 1, QUESTIONNAIRE_REPONSES, {{2, "Réponse d'un autre patient\t\t\t"}});
    std::vector<std::pair<UINT32, const char*>> antecedents;
    for (const char* a : cas.antecedents)
        antecedents.push_back({0, a});
    // A case without antecedents gets no such record at all. The other patient's allergy below
    // must then still leave a count of zero, as in "10073/0".
    if (!antecedents.empty())
        Bloc(3, kPatient, QUESTIONNAIRE_ANTECEDENTS, antecedents);
    Bloc(4, kPatient + 1, QUESTIONNAIRE_ANTECEDENTS, {{0, "Allergie d'un autre patient"}});
    ::SetEnvironmentVariableA("QX_TRAITEMENT_TEXTE_QUESTIONNAIRE", "100");
    // The second pass must give the same counts as the first, which fails if the position reached
    // by one print carries over to the next. The variable with the lines is removed before each
    // print, so what is read afterwards comes from that print.
    for (int impression = 0; impression < 2; ++impression) {
        SCOPED_TRACE(impression);
        ::SetEnvironmentVariableA("QX_TRAITEMENT_TEXTE_LIGNES", nullptr);
        DialogAnswerer repondeur;
        repondeur.Then(Choisir("BilanMed.hed"));
        Cliquer(ID_ACTION_IMPRIMER);
        // Each print starts the hand-over again with the questions.
        EXPECT_EQ(cas.listes, Variable("QX_TRAITEMENT_TEXTE_LISTES"));
        const std::string lignes = Variable("QX_TRAITEMENT_TEXTE_LIGNES");
        // With twelve questions no question list is handed over, so its text is checked from
        // thirteen on. The search is for a part of the text: it covers the first five questions,
        // and the rest repeat the fifth.
        if (cas.questions >= 13) {
            EXPECT_NE(std::string::npos,
                      lignes.find("10072:\n* Autres allergies ou contre-indications connues?|Oui  12/03/2020  pénicilline\n"
                                  "* Tension artérielle ?|    \n"
                                  "* Connaissez-vous votre tension artérielle?|12/8    \n"
                                  "* Avez-vous actuellement des problèmes de santé?|Non    dernier\n"
                                  "* Autre question ?|    \n"))
                << lignes;
        }
        // "Latex" was entered twice. The repeat is printed as an empty line instead of being
        // removed, so four entries still count as four lines.
        if (std::string(cas.listes).find("10073/4") != std::string::npos) {
            EXPECT_NE(std::string::npos, lignes.find("10073:\n*  Latex|\n*  Asthme|\n|\n*  Pénicilline|\n")) << lignes;
        }
    }
}

// Each run reads as list, number of lines and number of requests, and the requests of a case add
// up to 100. With thirteen questions, "10072/13x94 10073/4x6" means 94 requests answered with the
// 13 questions and then 6 with the 4 allergies. Twelve questions give allergies throughout, twenty
// give questions throughout.
INSTANTIATE_TEST_SUITE_P(
    Cas, QuestionnaireImprime,
    ::testing::Values(
        CasQuestionnaire{"twelve_questions", 12, {"Latex", "Asthme", "Latex", "Pénicilline"}, "10073/4x100"},
        CasQuestionnaire{"thirteen_questions", 13, {"Latex", "Asthme", "Latex", "Pénicilline"}, "10072/13x94 10073/4x6"},
        CasQuestionnaire{"thirteen_questions_no_allergy", 13, {}, "10072/13x94 10073/0x6"},
        CasQuestionnaire{"twenty_questions", 20, {"Latex", "Asthme", "Latex", "Pénicilline"}, "10072/20x100"}),
    [](const ::testing::TestParamInfo<CasQuestionnaire>& info) { return std::string(info.param.nom); });

// ---------------------------------------------------------------------------
// The appointment list printed through the shell's print command.

HWND g_listeObservee = nullptr;
std::string g_dispositionPendantImpression;
HHOOK g_crochet = nullptr;

// The permanent lookup finds only windows that already have a C++ object and creates no temporary
// one. An unknown handle or another class of window ends as "(none)".
std::string Disposition(HWND liste)
{
    auto* mc = dynamic_cast<CQLListBoxMC*>(CWnd::FromHandlePermanent(liste));
    return mc ? std::string(mc->DonneDisposition().GetString()) : std::string("(none)");
}

LRESULT CALLBACK ObserverImpression(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // The layout is read when the print command is sent, before the window procedure handles it.
    // The print layout therefore has to be applied before the command goes out, not while it is
    // carried out.
    if (code == HC_ACTION && m->message == WM_COMMAND && LOWORD(m->wParam) == ID_FILE_PRINT)
        g_dispositionPendantImpression = Disposition(g_listeObservee);
    return CallNextHookEx(g_crochet, code, wParam, lParam);
}

TEST_F(ImpressionModuleTest, TheListPrintsWithItsPrintLayoutAndKeepsItsScreenLayout)
{
    PatientAvec({});
    ASSERT_NO_FATAL_FAILURE(Ouvrir(kPatient));
    ASSERT_NO_FATAL_FAILURE(MontrerOnglet("Correspondants"));
    HWND page = PageAvec(kListeRendezVous);
    g_listeObservee = page ? GetDlgItem(page, kListeRendezVous) : nullptr;
    auto* liste = dynamic_cast<CQLListBoxMC*>(CWnd::FromHandlePermanent(g_listeObservee));
    if (!liste)
        GTEST_SKIP() << "the correspondents page has no appointment list yet";
    // The user's own screen layout: columns moved and resized.
    ASSERT_TRUE(liste->AppliqueDisposition("1;0;4;3,30;0,50;1,75;2,100"));
    // The comparison value is read back from the list, not taken from the string applied, because
    // the list may write a layout differently from how it was given.
    const std::string ecran = Disposition(g_listeObservee);

    g_dispositionPendantImpression.clear();
    g_crochet = SetWindowsHookExA(WH_CALLWNDPROC, ObserverImpression, nullptr, GetCurrentThreadId());
    m_cadre.m_recus.clear();
    {
        DialogAnswerer repondeur;   // "no printer" and the like
        EXPECT_EQ(1, Cliquer(ID_ACTION_IMPRIMERLISTE));
    }
    UnhookWindowsHookEx(g_crochet);

    const auto commandes = m_cadre.Commandes();
    // The shell must receive the print command exactly once; the frame's record was cleared before
    // the click.
    EXPECT_EQ(1, std::count(commandes.begin(), commandes.end(), static_cast<UINT>(ID_FILE_PRINT)));
    // The columns and their edges of the print layout (the list writes its
    // own leading flag).
    EXPECT_EQ(";1;3;5,40;1,80;2,100", g_dispositionPendantImpression.substr(g_dispositionPendantImpression.find(';')));
    EXPECT_EQ(ecran, Disposition(g_listeObservee)) << "the screen layout is back";
}

} // namespace

namespace {

// The page's text requests while the list prints: the parts asked for.
std::vector<LPARAM> g_partiesDemandees;
HHOOK g_crochetTextes = nullptr;

LRESULT CALLBACK NoterDemandeTexte(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // The cast gives -1 the unsigned type of wParam for the comparison. Requests with another
    // wParam are not noted.
    if (code == HC_ACTION && m->message == WMU_DEMANDE_TEXTE && m->wParam == static_cast<WPARAM>(-1))
        g_partiesDemandees.push_back(m->lParam);
    return CallNextHookEx(g_crochetTextes, code, wParam, lParam);
}

// A white page of the printer's stand-in: a memory context over a bitmap.
class CPageBlanche {
public:
    CPageBlanche(int largeur, int hauteur) : m_largeur(largeur), m_hauteur(hauteur)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = largeur;
        // A negative height makes the bitmap top-down. At 32 bits each pixel is one DWORD and rows
        // have no padding, so Encre can walk width times height values without a stride.
        info.bmiHeader.biHeight = -hauteur;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_pixels), nullptr, 0);
        m_dc.CreateCompatibleDC(nullptr);
        m_ancien = SelectObject(m_dc.m_hDC, m_bitmap);
        // A new bitmap section is all zeros, which is black and would count as ink everywhere.
        // Clearing works only after the bitmap is selected, because it paints through the device
        // context.
        Effacer();
    }
    ~CPageBlanche()
    {
        // The former bitmap is selected back first, since GDI does not delete a bitmap that is
        // still selected. The device context itself goes afterwards, as a member.
        SelectObject(m_dc.m_hDC, m_ancien);
        DeleteObject(m_bitmap);
    }
    void Effacer()
    {
        RECT tout{0, 0, m_largeur, m_hauteur};
        FillRect(m_dc.m_hDC, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    // Pixels that are not white.
    int Encre() const
    {
        // GDI may batch drawing calls, so they are flushed before the pixels are read directly
        // from memory. The mask in the loop ignores the unused top byte of each pixel.
        GdiFlush();
        int n = 0;
        for (int i = 0; i < m_largeur * m_hauteur; ++i)
            n += (m_pixels[i] & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }
    CDC m_dc;

private:
    int m_largeur;
    int m_hauteur;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_ancien = nullptr;
    DWORD* m_pixels = nullptr;
};

} // namespace

TEST_F(ImpressionModuleTest, ThePrintFlowPagesAndDrawsTheListThenForgetsIt)
{
    PatientAvec({});
    ASSERT_NO_FATAL_FAILURE(Ouvrir(kPatient));
    ASSERT_NO_FATAL_FAILURE(MontrerOnglet("Correspondants"));
    HWND page = PageAvec(kListeRendezVous);
    auto* liste = dynamic_cast<CQLListBoxMC*>(CWnd::FromHandlePermanent(page ? GetDlgItem(page, kListeRendezVous) : nullptr));
    if (!liste)
        GTEST_SKIP() << "the correspondents page has no appointment list yet";

    struct Cas {
        int lignes;
        bool plusieursPages;
    } cas[] = {{0, false}, {3, false}, {400, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lignes);
        // The same list object serves all three cases, so the rows of the previous one must go
        // first.
        liste->ViderLaListe();
        for (int i = 0; i < c.lignes; ++i)
            liste->AjouteLigne("12/01/2027 10:00\tDr X\tContrôle\tOK\tnote\tA");
        CPageBlanche feuille(600, 400);
        // A fresh CPrintInfo starts with 0xFFFF as its last page. A lower value after the start of
        // printing therefore shows that the module has set the count itself.
        CPrintInfo info;
        info.m_rectDraw.SetRect(0, 0, 600, 400);
        g_partiesDemandees.clear();
        g_crochetTextes = SetWindowsHookExA(WH_CALLWNDPROC, NoterDemandeTexte, nullptr, GetCurrentThreadId());
        // The calls follow the order of an MFC print job: prepare, begin, one call per page, end.
        // Page calls depend on what the first two have set up, and the end call discards it.
        m_document->PreparerImpressionModule(&info);
        m_document->DebutImpressionModule(&feuille.m_dc, &info);
        EXPECT_EQ(c.plusieursPages, info.GetMaxPage() > 1) << info.GetMaxPage();
        EXPECT_LT(info.GetMaxPage(), 0xFFFFu) << "the page count is set";
        info.m_nCurPage = 1;
        m_document->ImprimerPageModule(&feuille.m_dc, &info);
        EXPECT_GT(feuille.Encre(), 0) << "the first page is drawn";
        // The last page holds the rows left over, the page after it none.
        info.m_nCurPage = info.GetMaxPage() + 1;
        feuille.Effacer();
        // The page after the last has no rows, so its ink is the baseline for what is drawn
        // anyway. The real last page must show more than that, which catches a page count that is
        // one too high. An empty list has no rows to compare.
        const int enTeteSeule = [&] {
            m_document->ImprimerPageModule(&feuille.m_dc, &info);
            return feuille.Encre();
        }();
        if (c.lignes > 0) {
            info.m_nCurPage = info.GetMaxPage();
            feuille.Effacer();
            m_document->ImprimerPageModule(&feuille.m_dc, &info);
            EXPECT_GT(feuille.Encre(), enTeteSeule) << "rows on the last page";
        }
        m_document->FinImpressionModule(&feuille.m_dc, &info);
        UnhookWindowsHookEx(g_crochetTextes);
        // The size is asserted first because the next line takes a range of three elements. Parts
        // 0, 1 and 2 must be the first requests, in that order; later ones are not checked.
        ASSERT_GE(g_partiesDemandees.size(), 3u);
        EXPECT_EQ((std::vector<LPARAM>{0, 1, 2}), std::vector<LPARAM>(g_partiesDemandees.begin(), g_partiesDemandees.begin() + 3));

        // The flow has ended: a late page request draws nothing.
        feuille.Effacer();
        // Page 1 had ink earlier in this case, so a blank sheet now shows that the end call
        // dropped the list and not that the page was out of range.
        info.m_nCurPage = 1;
        m_document->ImprimerPageModule(&feuille.m_dc, &info);
        EXPECT_EQ(0, feuille.Encre());
    }
}
