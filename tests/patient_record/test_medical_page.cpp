// The classic medical page of the record module as the shell drives it: the
// contra-indications and medical codes checked, weight and height typed,
// the questionnaire answered in its list, saved through the module window
// and reopened by the shell in a fresh library; its limits, rights and
// refusals of bad input; a save that never showed the page; the answers
// split into chunks and joined again; the drug database's contra-indication
// cache.
#include <gtest/gtest.h>

#include <windows.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common32.h"
#include "data/BilanMedical.h"
#include "data/Questionnaire.h"
#include "datastore.h"
#include "druglink.h"
#include "fiche_ouverte_fixture.h"
#include "informe_codes.h"
#include "pages/CacheContreIndications.h"
#include "pages/LignesPage3.h"
#include "support/app_folder.h"
#include "support/temp_folder.h"

using namespace qxtest;

namespace {

// Control ids of the medical page, the index ChoisirOnglet takes for its tab, and the patient
// number that most tests below use. They have to match the dialog the module window creates,
// because the helpers reach the controls through GetDlgItem and post nothing through the page's
// own class.
constexpr int kPoids = 7014;
constexpr int kTaille = 7015;
constexpr int kAge = 7055;
constexpr int kQuestionnaire = 7204;
constexpr int kContreIndications = 7206;
constexpr int kCodes = 7207;
constexpr int kOngletMedical = 2;
constexpr int kPatient = 12;

// ---------------------------------------------------------------------------
// Records

TFicheQuestionnaire FicheAvecReponses(int nombre)
{
    // Slots past nombre stay zeroed, and DecouperReponses stops at the first such slot.
    // FicheAvecReponses(7) therefore fills indices 0 to 6 and leaves index 7 as the end mark.
    TFicheQuestionnaire fiche{};
    for (int i = 0; i < nombre; ++i) {
        // Questions are numbered from 100, so slot i holds question 100 + i. The tests use this to
        // tell where a chunk starts: with five to a chunk, the second one has to begin at 105. The
        // comment letter runs from a to z and starts again at the 27th answer.
        fiche.Reponses[i].NumeroQuestion = static_cast<std::uint32_t>(100 + i);
        AfxCopyField(fiche.Reponses[i].Texte, TexteDeReponse("Oui", 0, CString("r") + char('a' + i % 26)));
    }
    return fiche;
}

// Builds a stored chunk by hand, without going through DecouperReponses. parBloc is what the chunk
// declares and remplis what it really holds, so the two can be made to disagree. Callers keep
// remplis at five or below, the number of slots the tests read in a chunk. Numero stays zero until
// Stocker gives it one.
TQuestionaire Bloc(std::uint32_t patient, std::uint8_t genre, std::uint8_t parBloc, int remplis, int premier)
{
    TQuestionaire b{};
    b.NumeroPatient = patient;
    b.Genre = genre;
    b.NombreParBloc = parBloc;
    AfxCopyField(b.Poids, "70");
    AfxCopyField(b.Taille, "170");
    // These header values differ from the defaults of TEnteteQuestionnaire (0, 1 and 0), so a test
    // can tell a header carried over from a stored chunk from one that was made anew.
    b.Clairance = 7;
    b.DateDernieresRegles = 45000;
    b.Semaines = 3;
    for (int i = 0; i < remplis; ++i) {
        if (genre == QUESTIONNAIRE_ANTECEDENTS) {
            AfxCopyField(b.Antecedents[i].Code, "J45");
            CString l;
            l.Format("Antécédent %d", premier + i);
            AfxCopyField(b.Antecedents[i].Libelle, l);
            b.Antecedents[i].Marque = 1;
            b.Antecedents[i].TypeElement = ANTECEDENT_PATHOLOGIE;
        } else {
            // A genre other than QUESTIONNAIRE_ANTECEDENTS lands here, including the unknown 7
            // used by the joiner test. With premier 20 and four filled slots, the questions are
            // 20, 21, 22 and 23.
            b.Reponses[i].NumeroQuestion = static_cast<std::uint32_t>(premier + i);
            CString t;
            // Two tabs in a row leave the date cell empty: the text reads as the answer Oui, no
            // date, the comment n followed by the question number, and the closing tab that stored
            // answers carry.
            t.Format("Oui\t\tn%d\t", premier + i);
            AfxCopyField(b.Reponses[i].Texte, t);
        }
    }
    return b;
}

std::vector<TQuestionaire> BlocsStockes(int patient)
{
    std::vector<TQuestionaire> blocs;
    CPtrArray copies;
    // The rows come back as pointers, which are copied by value into the vector before
    // LibereEnregistrements gets them. The result can then outlive later writes to the table, as
    // the before and after comparisons need.
    GetBtrieveQuestionaire()->LireEnregistrementsPatient(patient, copies);
    for (INT_PTR i = 0; i < copies.GetSize(); ++i)
        blocs.push_back(*static_cast<const TQuestionaire*>(copies[i]));
    CBTrieveRecordset::LibereEnregistrements(copies);
    return blocs;
}

std::vector<TFichePatient> BilansStockes(int patient)
{
    std::vector<TFichePatient> bilans;
    CPtrArray copies;
    // The genre argument limits the rows to medical assessments, so a count of one in the tests
    // means one assessment and says nothing of the patient's other records.
    GetBtrieveFichesPatient()->LireEnregistrementsPatient(patient, copies, FICHE_BILAN_MEDICAL);
    for (INT_PTR i = 0; i < copies.GetSize(); ++i)
        bilans.push_back(*static_cast<const TFichePatient*>(copies[i]));
    CBTrieveRecordset::LibereEnregistrements(copies);
    return bilans;
}

// Keeps the length explicit, so zero bytes inside a structure do not end the string. Comparing two
// results compares the whole record, including reserved bytes and whatever lies after the end of a
// text field.
std::string Octets(const void* p, std::size_t n) { return std::string(static_cast<const char*>(p), n); }

// Empty slots are skipped and the others keep their order, so the result shows which codes were
// stored and in what sequence, but not whether a gap lay between them. The width of 5 is four
// characters and the terminator.
std::vector<std::string> Codes(const char (*codes)[5], int n)
{
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i)
        if (codes[i][0])
            v.emplace_back(codes[i]);
    return v;
}

// ---------------------------------------------------------------------------
// The page as the user sees it

std::string TexteDe(HWND page, int id)
{
    // Zeroed first, so a control that is missing or empty gives an empty string.
    char texte[512] = {};
    GetDlgItemTextA(page, id, texte, sizeof texte);
    return texte;
}

std::vector<std::string> Lignes(HWND page, int id)
{
    HWND liste = GetDlgItem(page, id);
    std::vector<std::string> lignes;
    // The count is asked again on each turn. A missing list gives 0 and a list box error gives a
    // negative number, and in both cases the loop ends at once with no rows.
    for (LRESULT i = 0; i < SendMessageA(liste, LB_GETCOUNT, 0, 0); ++i) {
        char texte[1024] = {};
        // LB_GETTEXT takes no buffer size, so a row has to fit in the 1024 bytes with its
        // terminator. For the questionnaire the text holds the four cells separated by tabs, which
        // Cellules takes apart.
        SendMessageA(liste, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(texte));
        lignes.emplace_back(texte);
    }
    return lignes;
}

// The row that begins with that text.
int Ligne(HWND page, int id, const std::string& debut)
{
    const std::vector<std::string> lignes = Lignes(page, id);
    // rfind with position 0 can match at the start of the row and nowhere else. The first match
    // wins, so the text given has to be long enough to tell rows apart; -1 means that no row
    // begins with it.
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].rfind(debut, 0) == 0)
            return static_cast<int>(i);
    return -1;
}

// The space bar on a row turns its check over, as the user does.
void Cocher(HWND page, int id, int ligne)
{
    HWND liste = GetDlgItem(page, id);
    // LB_SETCURSEL moves the selection without notifying the parent, so the page hears nothing
    // until the key arrives. The key then acts on the selected row, which is why the selection has
    // to come first.
    SendMessageA(liste, LB_SETCURSEL, static_cast<WPARAM>(ligne), 0);
    SendMessageA(liste, WM_KEYDOWN, VK_SPACE, 0);
}

// A click on a cell of the questionnaire as the list reports it.
LRESULT CliquerCellule(HWND page, int ligne, int colonne)
{
    // The message goes straight to the page with the row in the low word and the column in the
    // high word, so no mouse position is needed. On column 1 successive clicks turn the answer
    // from empty to Oui, then Non, then empty again.
    SendMessageA(GetDlgItem(page, kQuestionnaire), LB_SETCURSEL, static_cast<WPARAM>(ligne), 0);
    return SendMessageA(page, WMU_EDITION_CELLULE, kQuestionnaire, MAKELPARAM(ligne, colonne));
}

// The user types into the cell's in-place edit and presses Enter; FALSE
// when no edit opened.
bool TaperDansCellule(HWND page, int ligne, int colonne, const std::string& texte)
{
    // The click is what opens the edit, which is then found as a child of the list. The result
    // says only that an edit opened, not that the text was accepted: a refused date also returns
    // true, and the caller has to read the cell to know.
    CliquerCellule(page, ligne, colonne);
    HWND edit = FindWindowExA(GetDlgItem(page, kQuestionnaire), nullptr, "Edit", nullptr);
    if (!edit)
        return false;
    SetWindowTextA(edit, texte.c_str());
    // SendMessage returns once the key has been handled, so the text has been taken or refused,
    // and a message box shown and answered, before the caller goes on.
    SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
    return true;
}

// The cells of a questionnaire row: question, answer, date, comment.
std::vector<std::string> Cellules(const std::string& ligne)
{
    std::vector<std::string> c;
    std::size_t debut = 0;
    for (std::size_t fin; (fin = ligne.find('\t', debut)) != std::string::npos; debut = fin + 1)
        c.push_back(ligne.substr(debut, fin - debut));
    c.push_back(ligne.substr(debut));
    // Gives four cells whatever the row holds, so callers can index 0 to 3 freely. A row with
    // fewer tabs is filled up with empty cells, and a fifth piece left by a closing tab is
    // dropped.
    c.resize(4);
    return c;
}

// Reads the style bit that EM_SETREADONLY sets on an edit control, so it tells whether typing is
// barred without having to type.
bool LectureSeule(HWND page, int id) { return (GetWindowLongA(GetDlgItem(page, id), GWL_STYLE) & ES_READONLY) != 0; }

// Fixture for the tests that need the open module window. The usual order is Tables, then the
// patient, then the stored records, then OuvrirLaPage and Modifier, because the page reads the
// tables when it is shown. After that the controls are driven, Enregistrer saves, and
// BilansStockes and BlocsStockes read the tables back.
class PageMedicale : public FicheOuverteTest {
protected:
    void SetUp() override
    {
        FicheOuverteTest::SetUp();
        // An empty state stands for a drug database that is not installed, and prescription mode 0
        // makes the page list the practice's own contra-indications. CacheVidal tests change both
        // after this set-up.
        EcrireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_ETAT, "");
        GetFileCabinet()->Cabinet().ModePrescription = 0;
    }
    void TearDown() override
    {
        // Settings are put back here and not at the end of each test, because a failed ASSERT
        // leaves the test body early while TearDown still runs. The base class comes last, as it
        // came first in SetUp.
        EcrireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_ETAT, "");
        GetFileCabinet()->Cabinet().ModePrescription = 0;
        GetFileCabinet()->Cabinet().DroitsUtilisateurs = 0;
        FicheOuverteTest::TearDown();
    }

    static void Parametre(UINT idCategorie, const char* code, const char* libelle)
    {
        TParamGeneraux p{};
        // The category stored in the record is the first tab-separated part of the string
        // resource, so the test rows fall under the same category name as the program's resources
        // give.
        AfxCopyField(p.Categorie, SousChaine(QLLoadString(idCategorie), 0, "\t"));
        AfxCopyField(p.Code, code);
        AfxCopyField(p.Libelle, libelle);
        // ASSERT returns from this helper and not from the test that called it: a failed insert is
        // reported and the test goes on.
        ASSERT_EQ(BT_OK, GetBtrieveParamGeneraux()->Insert(p));
    }
    static void Question(std::uint32_t numero, const char* texte, std::uint8_t genre)
    {
        TParamQuestion q{};
        q.Numero = numero;
        AfxCopyField(q.Texte, texte);
        // Genre 0 marks a question of the practice and 9 a default one. Having one question of
        // genre 9 in the table is enough to keep the page from adding its own thirteen.
        q.Genre = genre;
        ASSERT_EQ(BT_OK, GetBtrieveParamQuestion()->Insert(q));
    }
    // 22 contra-indications, 6 medical codes, three questions of the
    // practice and one default question (so that none is added).
    static void Tables()
    {
        // Two more than the 20 codes an assessment can hold, so that the limit can be reached and
        // passed. The zero-padded labels sort in number order, which puts code C01 on row 0 and
        // C22 on row 21; tests that check rows by index rely on it.
        for (int i = 1; i <= 22; ++i) {
            CString code, libelle;
            code.Format("C%02d", i);
            libelle.Format("Contre-indication %02d", i);
            Parametre(6007, code, libelle);
        }
        // One more than the five medical codes an assessment can hold, for the same purpose. Row 0
        // is M1 and row 5 is M6.
        for (int i = 1; i <= 6; ++i) {
            CString code, libelle;
            code.Format("M%d", i);
            libelle.Format("Code médical %d", i);
            Parametre(6139, code, libelle);
        }
        Question(1, "Fumeur", 0);
        Question(2, "Allergie au latex", 0);
        Question(3, "Opération récente", 0);
        Question(4, "Diabète", 9);
    }
    // A stored assessment and questionnaire, with the reserved bytes marked.
    static TFichePatient BilanStocke(int patient)
    {
        TFichePatient f = NouveauBilanMedical(50, static_cast<std::uint32_t>(patient), 1, -1);
        AfxCopyField(f.Bilan.ContreIndications[0], "C03");
        AfxCopyField(f.Bilan.CodesMedicaux[0], "M2");
        // Weight and height are stored as whole hundredths: 6500 is 65,00 and 16000 is 160,00.
        f.Bilan.Poids = 6500;
        f.Bilan.Taille = 16000;
        // With a known non-zero mark in the reserved bytes, a byte comparison also catches a save
        // that rebuilds the record from its known fields and clears the rest.
        std::memset(f.Bilan.m_Reserve4F1, kMarque, sizeof f.Bilan.m_Reserve4F1);
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        // The record is returned as it was inserted, so that callers can compare it with what they
        // read back.
        EXPECT_EQ(BT_OK, GetBtrieveFichesPatient()->Insert(f));
        return f;
    }
    static void Stocker(TQuestionaire b, std::uint32_t numero)
    {
        // The chunk is taken by value, so the number given here does not touch the caller's copy.
        // Callers give each chunk of a test its own number.
        b.Numero = numero;
        ASSERT_EQ(BT_OK, GetBtrieveQuestionaire()->Insert(b));
    }

    HWND OuvrirLaPage(int numero)
    {
        Ouvrir(numero);
        ChoisirOnglet(kOngletMedical);
        return PageAvec(kQuestionnaire);
    }
    HWND Modifier()
    {
        Cliquer(ID_ACTION_MODIFIER);
        // Mode() is 1 when the record is viewed, 2 for a new patient and 3 when it is being
        // changed. The page is looked up again after the change of mode, so callers should go on
        // with the handle returned here.
        EXPECT_EQ(3, Mode());
        return PageAvec(kQuestionnaire);
    }
    std::vector<std::string> Enregistrer()
    {
        // Has to exist before the click and live until the messages are read: it answers the
        // message boxes the save may open, which would otherwise wait for a user. The texts are
        // returned in the order shown, and an empty result means the save raised no message.
        DialogAnswerer repondeur;
        Cliquer(ID_ACTION_ENREGISTRER);
        std::vector<std::string> vus;
        for (const auto& v : repondeur.Seen())
            vus.push_back(v.message);
        return vus;
    }
    // Every insert into the questionnaire table is refused by the engine.
    void RefuserLesBlocs(bool refuser)
    {
        // A second connection to the same database file, apart from the one the application holds.
        // The trigger is a lasting one and not TEMP, so it becomes part of the schema and binds
        // the application's connection too; for the same reason it has to be dropped with a call
        // with false.
        sqlite3* base = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open((m_poste->DossierData() + "DATAS.dex").c_str(), &base));
        // The application may hold a lock on the file, so this connection waits up to five seconds
        // instead of failing at once.
        sqlite3_busy_timeout(base, 5000);
        const char* sql = refuser ? "CREATE TRIGGER refus_blocs BEFORE INSERT ON \"Questionaire\" "
                                    "BEGIN SELECT RAISE(ABORT, 'refus'); END;"
                                  : "DROP TRIGGER IF EXISTS refus_blocs;";
        char* erreur = nullptr;
        // ABORT makes the INSERT fail and undoes what that statement did, but leaves an open
        // transaction as it is. Undoing the deletion of the old chunks is therefore the work of
        // the code under test.
        EXPECT_EQ(SQLITE_OK, sqlite3_exec(base, sql, nullptr, nullptr, &erreur)) << (erreur ? erreur : "");
        sqlite3_free(erreur);
        sqlite3_close(base);
    }
};

} // namespace

// ---------------------------------------------------------------------------
// Chunks, joining, answer texts

TEST(BlocsDuQuestionnaire, AnswersAreStoredFiveToAChunkUpToTheFirstEmptyOne)
{
    struct Cas {
        int reponses;
        int trou;                       // index of an answer emptied, -1 none
        std::vector<int> remplis;       // filled slots of each chunk
    };
    // Seven answers give 5 and 2. None still gives one chunk, because the header needs a row to
    // live in. Exactly five gives no empty second chunk. With twelve answers and index 6 emptied,
    // six are kept as 5 and 1, and those after the hole are left out. A hundred fill twenty
    // chunks.
    const Cas cas[] = {
        {7, -1, {5, 2}},
        {0, -1, {0}},
        {5, -1, {5}},
        {10, -1, {5, 5}},
        {12, 6, {5, 1}},
        {100, -1, std::vector<int>(20, 5)},
    };
    TEnteteQuestionnaire entete;
    AfxCopyField(entete.Poids, "72,5");
    AfxCopyField(entete.Taille, "180");
    entete.Clairance = 9;
    entete.DateDernieresRegles = 44000;
    entete.Semaines = 4;
    for (const Cas& c : cas) {
        TFicheQuestionnaire fiche = FicheAvecReponses(c.reponses);
        if (c.trou >= 0)
            std::memset(&fiche.Reponses[c.trou], 0, sizeof fiche.Reponses[c.trou]);
        const std::vector<TQuestionaire> blocs = DecouperReponses(fiche, 33, entete);
        ASSERT_EQ(c.remplis.size(), blocs.size()) << c.reponses;
        // Runs on across the chunks, so the order of the answers is checked over the whole set: in
        // the case of seven, the second chunk has to begin with answer 5, which is question 105.
        int suivante = 0;
        for (std::size_t b = 0; b < blocs.size(); ++b) {
            const TQuestionaire& bloc = blocs[b];
            EXPECT_EQ(33u, bloc.NumeroPatient);
            EXPECT_EQ(QUESTIONNAIRE_REPONSES, bloc.Genre);
            EXPECT_EQ(5, bloc.NombreParBloc);
            EXPECT_STREQ("72,5", bloc.Poids);
            EXPECT_STREQ("180", bloc.Taille);
            EXPECT_EQ(9, bloc.Clairance);
            EXPECT_EQ(44000u, bloc.DateDernieresRegles);
            EXPECT_EQ(4, bloc.Semaines);
            for (int s = 0; s < 5; ++s) {
                if (s < c.remplis[b]) {
                    EXPECT_EQ(static_cast<std::uint32_t>(100 + suivante), bloc.Reponses[s].NumeroQuestion);
                    EXPECT_STREQ(fiche.Reponses[suivante].Texte, bloc.Reponses[s].Texte);
                    ++suivante;
                } else {
                    // Unused slots have to be zero, since question number 0 is what ends the
                    // answers when a chunk is read.
                    EXPECT_EQ(0u, bloc.Reponses[s].NumeroQuestion) << c.reponses << " " << b << " " << s;
                    EXPECT_STREQ("", bloc.Reponses[s].Texte);
                }
            }
        }
    }
}

TEST(BlocsDuQuestionnaire, TheJoinerReadsAsManySlotsAsTheFirstChunkSays)
{
    CJointureQuestionnaire jointure;
    // After Recommencer there is no questionnaire at all, which Fiche tells with a null pointer.
    // The first chunk added makes it non-null, even when that chunk holds no answers.
    jointure.Recommencer();
    EXPECT_EQ(nullptr, jointure.Fiche());
    // This chunk declares 3 slots but holds 5 answers, and the 3 then governs those that follow,
    // though they declare 5. Questions 1, 2 and 3 are taken, then three history entries of five,
    // then 20, 21 and 22 of four.
    jointure.Ajouter(Bloc(8, QUESTIONNAIRE_REPONSES, 3, 5, 1));
    jointure.Ajouter(Bloc(8, QUESTIONNAIRE_ANTECEDENTS, 5, 5, 1));
    jointure.Ajouter(Bloc(8, QUESTIONNAIRE_REPONSES, 5, 4, 20));
    // Genre 7 is neither answers nor history. The chunk counts among the four and sets
    // GenreDernierBloc, but adds nothing to either list, so the answers stay at six.
    jointure.Ajouter(Bloc(8, 7, 5, 5, 40));
    const TFicheQuestionnaire* fiche = jointure.Fiche();
    ASSERT_NE(nullptr, fiche);
    EXPECT_EQ(4, jointure.NombreDeBlocs());
    EXPECT_EQ(6, jointure.NombreDeReponses());
    EXPECT_EQ(3, jointure.NombreDAntecedents());
    const std::uint32_t attendues[] = {1, 2, 3, 20, 21, 22, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(attendues[i], fiche->Reponses[i].NumeroQuestion) << i;
    EXPECT_STREQ("Antécédent 3", fiche->Antecedents[2].Libelle);
    EXPECT_STREQ("", fiche->Antecedents[3].Libelle);
    EXPECT_EQ(8u, fiche->NumeroPatient);
    EXPECT_STREQ("70", fiche->Poids);
    EXPECT_EQ(7, fiche->Clairance);
    EXPECT_EQ(45000u, fiche->DateDernieresRegles);
    EXPECT_EQ(3, fiche->NombreParBloc);
    EXPECT_EQ(7, fiche->GenreDernierBloc);

    // A questionnaire stored without answers keeps its header.
    jointure.Recommencer();
    // A chunk without a single answer is what DecouperReponses makes from an empty questionnaire,
    // so reading it back has to give the header and a count of zero, not a null record.
    jointure.Ajouter(Bloc(9, QUESTIONNAIRE_REPONSES, 5, 0, 0));
    ASSERT_NE(nullptr, jointure.Fiche());
    EXPECT_EQ(0, jointure.NombreDeReponses());
    EXPECT_STREQ("170", jointure.Fiche()->Taille);
    EXPECT_EQ(3, jointure.Fiche()->Semaines);
}

TEST(BlocsDuQuestionnaire, AnAnswerTextReadsBackAsAnswerDateAndComment)
{
    struct Cas {
        const char* texte;
        const char* reponse;
        bool oui;
        int jour, mois, annee;          // 0: no date
        const char* commentaire;
    };
    // Only the exact words Oui and Yes count as yes here; oui in lower case and Ja are kept as
    // text with oui false. The 31st of February gives no date, yet the comment after it is still
    // read, so one bad part does not lose the others.
    const Cas cas[] = {
        {"Oui\t12/03/2004\tDepuis l'enfance\t", "Oui", true, 12, 3, 2004, "Depuis l'enfance"},
        {"Yes\t\t\t", "Yes", true, 0, 0, 0, ""},
        {"Non\t01/01/2020\t\t", "Non", false, 1, 1, 2020, ""},
        {"Ja\t\tautre langue\t", "Ja", false, 0, 0, 0, "autre langue"},
        {"oui\t\t\t", "oui", false, 0, 0, 0, ""},
        {"\t31/02/2004\tdate impossible\t", "", false, 0, 0, 0, "date impossible"},
    };
    for (const Cas& c : cas) {
        const TReponseLue lue = LireTexteDeReponse(c.texte);
        EXPECT_EQ(std::string(c.reponse), std::string(lue.reponse)) << c.texte;
        EXPECT_EQ(c.oui, lue.oui) << c.texte;
        EXPECT_EQ(c.jour ? DonneDate(c.jour, c.mois, c.annee) : 0.0, lue.date) << c.texte;
        EXPECT_EQ(std::string(c.commentaire), std::string(lue.commentaire)) << c.texte;
    }
    // The other direction: the closing tab is written even when the comment is empty, and a date
    // of 0 leaves its cell empty. An answer with nothing in it is thus three tabs and not an empty
    // text.
    EXPECT_EQ("Oui\t12/03/2004\tcommentaire\t",
              std::string(TexteDeReponse("Oui", DonneDate(12, 3, 2004), "commentaire")));
    EXPECT_EQ("\t\t\t", std::string(TexteDeReponse("", 0, "")));
}

TEST(BlocsDuQuestionnaire, CodesAreWrittenInOrderUpToTheFieldsCountAndWidth)
{
    TBilanMedical b{};
    std::vector<CString> vingtEtUn;
    for (int i = 0; i < 21; ++i) {
        CString c;
        c.Format("K%03d", i);
        vingtEtUn.push_back(c);
    }
    // The field has 20 slots, so K000 to K019 are written and the 21st code, K020, is dropped.
    EcrireCodes(b.ContreIndications, vingtEtUn);
    EXPECT_STREQ("K000", b.ContreIndications[0]);
    EXPECT_STREQ("K019", b.ContreIndications[19]);
    // Codes too long for their slot are cut and still terminated: ABCDE becomes ABCD in a width of
    // five bytes. In the drug database's field below, the 15 characters given are cut to 14.
    EcrireCodes(b.CodesMedicaux, {CString("ABCDE"), CString("X")});
    EXPECT_STREQ("ABCD", b.CodesMedicaux[0]);
    EXPECT_STREQ("X", b.CodesMedicaux[1]);
    EXPECT_STREQ("", b.CodesMedicaux[2]);
    EcrireCodes(b.ContreIndicationsVidal, {CString("CI0010012345678")});
    EXPECT_STREQ("CI001001234567", b.ContreIndicationsVidal[0]);
    AfxCopyField(b.ContreIndicationsVidal[1], "CI00200   ");
    // The last argument makes the comparison overlook spaces at the end of the stored code, which
    // the drug database's codes may carry; without it, the three spaces make the codes differ.
    EXPECT_TRUE(CodeStocke(b.ContreIndicationsVidal, "CI00200", true));
    EXPECT_FALSE(CodeStocke(b.ContreIndicationsVidal, "CI00200", false));
    // An empty code is reported as not stored, although the third slot of CodesMedicaux is empty
    // and would match it literally. Without this rule, a row that has no code would appear
    // checked.
    EXPECT_FALSE(CodeStocke(b.CodesMedicaux, ""));
}

// ---------------------------------------------------------------------------
// Storing answers

TEST_F(PageMedicale, ReplacingAnswersLeavesAllergyChunksAndOtherPatientsAlone)
{
    // The history chunk sits between two answer chunks, so the replacement has to choose rows by
    // genre and not by position or range of numbers. Patient 77's chunk shows that it also stays
    // within the patient.
    Stocker(Bloc(kPatient, QUESTIONNAIRE_REPONSES, 5, 5, 1), 1);
    Stocker(Bloc(kPatient, QUESTIONNAIRE_ANTECEDENTS, 5, 2, 1), 2);
    Stocker(Bloc(kPatient, QUESTIONNAIRE_REPONSES, 5, 3, 6), 3);
    Stocker(Bloc(77, QUESTIONNAIRE_REPONSES, 5, 1, 1), 4);
    const std::string allergies = Octets(&BlocsStockes(kPatient)[1], sizeof(TQuestionaire));
    const std::string autre = Octets(&BlocsStockes(77)[0], sizeof(TQuestionaire));

    TEnteteQuestionnaire entete;
    RemplacerReponses(*GetBtrieveQuestionaire(), kPatient,
                      DecouperReponses(FicheAvecReponses(7), kPatient, entete));
    const std::vector<TQuestionaire> blocs = BlocsStockes(kPatient);
    // Three remain: the history chunk, now first because the answer chunk ahead of it is gone, and
    // two new ones for the seven answers. The second holds 105 and 106, so its slot 2 is empty.
    ASSERT_EQ(3u, blocs.size());
    EXPECT_EQ(allergies, Octets(&blocs[0], sizeof(TQuestionaire)));
    EXPECT_EQ(QUESTIONNAIRE_REPONSES, blocs[1].Genre);
    EXPECT_EQ(100u, blocs[1].Reponses[0].NumeroQuestion);
    EXPECT_EQ(105u, blocs[2].Reponses[0].NumeroQuestion);
    EXPECT_EQ(0u, blocs[2].Reponses[2].NumeroQuestion);
    EXPECT_NE(blocs[1].Numero, blocs[2].Numero);
    // Number 4 belongs to patient 77's chunk, so passing it shows that new numbers are unique over
    // the whole table and not just within a patient.
    EXPECT_GT(blocs[1].Numero, 4u);
    EXPECT_EQ(autre, Octets(&BlocsStockes(77)[0], sizeof(TQuestionaire)));
}

TEST_F(PageMedicale, TheStoredHeaderIsCarriedOverOrDefaults)
{
    TEnteteQuestionnaire entete;
    // Returns false and leaves the defaults when the patient has no chunk. The default date is 1
    // and not 0.
    EXPECT_FALSE(LireEnteteStockee(*GetBtrieveQuestionaire(), kPatient, entete));
    EXPECT_EQ(0, entete.Clairance);
    EXPECT_EQ(1u, entete.DateDernieresRegles);
    EXPECT_EQ(0, entete.Semaines);
    EXPECT_FALSE(PatientAUnQuestionnaire(*GetBtrieveQuestionaire(), kPatient));
    // A chunk of history entries is enough: the header is read from it, and the patient counts as
    // having a questionnaire even though no question has been answered.
    Stocker(Bloc(kPatient, QUESTIONNAIRE_ANTECEDENTS, 5, 1, 1), 1);
    EXPECT_TRUE(LireEnteteStockee(*GetBtrieveQuestionaire(), kPatient, entete));
    EXPECT_EQ(7, entete.Clairance);
    EXPECT_EQ(45000u, entete.DateDernieresRegles);
    EXPECT_EQ(3, entete.Semaines);
    EXPECT_TRUE(PatientAUnQuestionnaire(*GetBtrieveQuestionaire(), kPatient));
}

// ---------------------------------------------------------------------------
// The page

TEST_F(PageMedicale, WhatIsCheckedTypedAndAnsweredIsStoredAndShownAgain)
{
    Tables();
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(PatientMarque(kPatient, "DUPONT")));
    // This chunk has two roles: it has to come through the save byte for byte, and its header is
    // where the new answer chunk gets Clairance 7 and the date 45000, neither of which is typed on
    // the page.
    Stocker(Bloc(kPatient, QUESTIONNAIRE_ANTECEDENTS, 5, 2, 1), 1);
    const std::string allergies = Octets(&BlocsStockes(kPatient)[0], sizeof(TQuestionaire));
    HWND page = OuvrirLaPage(kPatient);
    ASSERT_NE(nullptr, page);
    // View mode without an assessment: nothing is the patient's.
    EXPECT_TRUE(Lignes(page, kContreIndications).empty());
    EXPECT_TRUE(Lignes(page, kCodes).empty());
    EXPECT_EQ("", TexteDe(page, kAge));
    // View mode lists only the patient's checked rows, so the lists were empty; changing the
    // record brings in the whole tables, from which the rows can be checked.
    page = Modifier();
    ASSERT_EQ(22u, Lignes(page, kContreIndications).size());
    ASSERT_EQ(6u, Lignes(page, kCodes).size());
    Cocher(page, kContreIndications, Ligne(page, kContreIndications, "Contre-indication 04"));
    Cocher(page, kContreIndications, Ligne(page, kContreIndications, "Contre-indication 17"));
    Cocher(page, kCodes, Ligne(page, kCodes, "Code médical 5"));
    SetDlgItemTextA(page, kPoids, "72,5");
    SetDlgItemTextA(page, kTaille, "180");

    // The questions in text order, every one once.
    const std::vector<std::string> questions = Lignes(page, kQuestionnaire);
    ASSERT_EQ(4u, questions.size());
    EXPECT_EQ("Allergie au latex", Cellules(questions[0])[0]);
    EXPECT_EQ("Diabète", Cellules(questions[1])[0]);
    EXPECT_EQ("Fumeur", Cellules(questions[2])[0]);
    EXPECT_EQ("Opération récente", Cellules(questions[3])[0]);
    // Latex: yes, a date and a comment; diabetes: no; smoker: yes then back
    // to empty, with a comment; the last one untouched.
    EXPECT_EQ(1, CliquerCellule(page, 0, 1));
    EXPECT_EQ("Oui", Cellules(Lignes(page, kQuestionnaire)[0])[1]);
    ASSERT_TRUE(TaperDansCellule(page, 0, 2, "12/03/2004"));
    ASSERT_TRUE(TaperDansCellule(page, 0, 3, "gants nitrile"));
    // The answer goes round in steps of one click: two clicks lead from empty through Oui to Non,
    // and the three on the next row come back to empty.
    CliquerCellule(page, 1, 1);
    CliquerCellule(page, 1, 1);
    EXPECT_EQ("Non", Cellules(Lignes(page, kQuestionnaire)[1])[1]);
    for (int i = 0; i < 3; ++i)
        CliquerCellule(page, 2, 1);
    EXPECT_EQ("", Cellules(Lignes(page, kQuestionnaire)[2])[1]);
    // A comment without an answer still has to be stored, so this row counts as filled, unlike the
    // last one, which is left untouched.
    ASSERT_TRUE(TaperDansCellule(page, 2, 3, "arrêté en 2010"));
    EXPECT_EQ((std::vector<std::string>{"Allergie au latex", "Oui", "12/03/2004", "gants nitrile"}),
              Cellules(Lignes(page, kQuestionnaire)[0]));

    EXPECT_TRUE(Enregistrer().empty());
    EXPECT_EQ(1, Mode());

    const std::vector<TFichePatient> bilans = BilansStockes(kPatient);
    ASSERT_EQ(1u, bilans.size());
    EXPECT_EQ((std::vector<std::string>{"C04", "C17"}), Codes(bilans[0].Bilan.ContreIndications, 20));
    EXPECT_EQ((std::vector<std::string>{"M5"}), Codes(bilans[0].Bilan.CodesMedicaux, 5));
    // 72,5 becomes 7250 hundredths in the assessment, while the questionnaire header further down
    // keeps the text as it was typed.
    EXPECT_EQ(7250, bilans[0].Bilan.Poids);
    EXPECT_EQ(18000, bilans[0].Bilan.Taille);
    EXPECT_EQ(FICHE_BILAN_MEDICAL, bilans[0].Type);
    EXPECT_EQ(0x20, bilans[0].Etat);
    EXPECT_NE(0u, bilans[0].Numero);
    EXPECT_NE(0u, bilans[0].Date);

    const std::vector<TQuestionaire> blocs = BlocsStockes(kPatient);
    ASSERT_EQ(2u, blocs.size());
    EXPECT_EQ(allergies, Octets(&blocs[0], sizeof(TQuestionaire)));
    EXPECT_EQ(QUESTIONNAIRE_REPONSES, blocs[1].Genre);
    EXPECT_STREQ("72,5", blocs[1].Poids);
    EXPECT_STREQ("180", blocs[1].Taille);
    EXPECT_EQ(7, blocs[1].Clairance);
    EXPECT_EQ(45000u, blocs[1].DateDernieresRegles);
    // The answers are written in the order of the list, not by question number: latex is question
    // 2, diabetes 4 and smoker 1. Question 3 has no answer, date or comment and takes no slot, so
    // the number after them is 0.
    EXPECT_EQ(2u, blocs[1].Reponses[0].NumeroQuestion);
    EXPECT_STREQ("Oui\t12/03/2004\tgants nitrile\t", blocs[1].Reponses[0].Texte);
    EXPECT_EQ(4u, blocs[1].Reponses[1].NumeroQuestion);
    EXPECT_STREQ("Non\t\t\t", blocs[1].Reponses[1].Texte);
    EXPECT_EQ(1u, blocs[1].Reponses[2].NumeroQuestion);
    EXPECT_STREQ("\t\tarrêté en 2010\t", blocs[1].Reponses[2].Texte);
    EXPECT_EQ(0u, blocs[1].Reponses[3].NumeroQuestion);

    // The shell reopens the patient: the page shows what was stored.
    ExecuterPostes();
    page = PageAvec(kQuestionnaire);
    if (!page) {
        ChoisirOnglet(kOngletMedical);
        page = PageAvec(kQuestionnaire);
    }
    ASSERT_NE(nullptr, page);
    EXPECT_EQ((std::vector<std::string>{"Contre-indication 04", "Contre-indication 17"}),
              Lignes(page, kContreIndications));
    EXPECT_EQ((std::vector<std::string>{"Code médical 5"}), Lignes(page, kCodes));
    // The text is made again from the stored hundredths, so 7250 is shown with two decimals
    // although 72,5 was typed.
    EXPECT_EQ("72,50", TexteDe(page, kPoids));
    EXPECT_EQ("180,00", TexteDe(page, kTaille));
    const std::vector<std::string> relues = Lignes(page, kQuestionnaire);
    ASSERT_EQ(4u, relues.size());
    // Answered first, each group in text order.
    EXPECT_EQ((std::vector<std::string>{"Allergie au latex", "Oui", "12/03/2004", "gants nitrile"}),
              Cellules(relues[0]));
    EXPECT_EQ((std::vector<std::string>{"Diabète", "Non", "", ""}), Cellules(relues[1]));
    EXPECT_EQ((std::vector<std::string>{"Fumeur", "", "", "arrêté en 2010"}), Cellules(relues[2]));
    EXPECT_EQ((std::vector<std::string>{"Opération récente", "", "", ""}), Cellules(relues[3]));
}

TEST_F(PageMedicale, ShownInViewModeThePageAddsPrintBeforeHelpAndShowsTheAge)
{
    Tables();
    TPatient p = PatientMarque(kPatient, "DUPONT");
    p.DateNaissance = TDateNaissance{15, 6, 1980};
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(p));
    Ouvrir(kPatient);
    // The bar's button changes, in the order the frame got them.
    const auto boutons = [this] {
        std::vector<std::pair<bool, unsigned>> vus;
        for (const auto& r : m_cadre.m_recus)
            if (r.message == WMU_AJOUTER_BOUTON_ACTION || r.message == WMU_SUPPRIMER_BOUTON_ACTION)
                vus.emplace_back(r.message == WMU_AJOUTER_BOUTON_ACTION, static_cast<unsigned>(r.wParam));
        m_cadre.m_recus.clear();
        return vus;
    };
    // Print gets its place before help by taking help off, adding print and putting help back at
    // the end. Leaving the page does the same with print removed in the middle.
    const std::vector<std::pair<bool, unsigned>> vue = {{false, 24660}, {true, 24502}, {true, 24660}};
    const std::vector<std::pair<bool, unsigned>> autre = {{false, 24660}, {false, 24502}, {true, 24660}};
    boutons();
    ChoisirOnglet(kOngletMedical);
    HWND page = PageAvec(kQuestionnaire);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(vue, boutons());
    CString age;
    // The expected age is worked out when the test runs, since it depends on the current day. The
    // check that it is not empty keeps the comparison from passing with two empty texts.
    AgeDunPatient(CompacteDateNaissance(15, 6, 1980), age, 1);
    ASSERT_FALSE(age.IsEmpty());
    EXPECT_EQ(std::string(age), TexteDe(page, kAge));
    ChoisirOnglet(0);
    EXPECT_EQ(autre, boutons());
    Cliquer(ID_ACTION_MODIFIER);
    boutons();
    ChoisirOnglet(kOngletMedical);
    // Outside view mode the page takes print away, and it does so even though the button was
    // already removed when the tab was left, so the frame gets the same three messages.
    EXPECT_EQ(autre, boutons());
}

TEST_F(PageMedicale, ATwentyFirstContraIndicationOrASixthCodeIsUndone)
{
    Tables();
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(PatientMarque(kPatient, "DUPONT")));
    OuvrirLaPage(kPatient);
    HWND page = Modifier();
    // Twenty, then a twenty-first at the top of the list.
    for (int i = 1; i <= 20; ++i)
        Cocher(page, kContreIndications, i);
    // Rows 1 to 20 are C02 to C21. Row 0 is C01, which would come first in the stored codes if it
    // were accepted, so finding C02 at the front proves that it was undone.
    Cocher(page, kContreIndications, 0);
    // Five codes, a sixth undone; unchecking one makes room again.
    for (int i = 1; i <= 5; ++i)
        Cocher(page, kCodes, i);
    // Rows 1 to 5 hold M2 to M6, so M1 is refused. Row 5 is then unchecked, which leaves four, and
    // the second try at row 0 succeeds: M1 to M5 are stored.
    Cocher(page, kCodes, 0);
    Cocher(page, kCodes, 5);
    Cocher(page, kCodes, 0);
    // A click on a row that does not turn its check over changes nothing.
    for (int ligne : {0, 3})
        SendMessageA(page, WMU_CLIC_LISTE, kCodes, ligne);
    SendMessageA(page, WMU_CLIC_LISTE, kContreIndications, 21);
    EXPECT_TRUE(Enregistrer().empty());
    const std::vector<TFichePatient> bilans = BilansStockes(kPatient);
    ASSERT_EQ(1u, bilans.size());
    const std::vector<std::string> ci = Codes(bilans[0].Bilan.ContreIndications, 20);
    ASSERT_EQ(20u, ci.size());
    EXPECT_EQ("C02", ci.front());
    EXPECT_EQ("C21", ci.back());
    EXPECT_EQ((std::vector<std::string>{"M1", "M2", "M3", "M4", "M5"}), Codes(bilans[0].Bilan.CodesMedicaux, 5));
}

TEST_F(PageMedicale, ASaveThatNeverShowedThePageKeepsAssessmentAndAnswersByteForByte)
{
    Tables();
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(PatientMarque(kPatient, "DUPONT")));
    const TFichePatient bilan = BilanStocke(kPatient);
    Stocker(Bloc(kPatient, QUESTIONNAIRE_REPONSES, 5, 5, 1), 1);
    // Together the two chunks answer questions 1 to 7, while Tables makes only 1 to 4. A save that
    // rebuilt the answers from the listed questions could not give these bytes back.
    Stocker(Bloc(kPatient, QUESTIONNAIRE_REPONSES, 5, 2, 6), 2);
    const std::vector<TQuestionaire> avant = BlocsStockes(kPatient);
    Ouvrir(kPatient);
    Cliquer(ID_ACTION_MODIFIER);
    ASSERT_EQ(3, Mode());
    // A change on another page makes this a real save. The name read back afterwards shows that
    // the record was written, so the unchanged medical data is not due to a save that did nothing.
    SetDlgItemTextA(PageAvec(7002), 7002, "DURAND");
    EXPECT_TRUE(Enregistrer().empty());
    EXPECT_STREQ("DURAND", Lu(kPatient).Nom);
    const std::vector<TFichePatient> bilans = BilansStockes(kPatient);
    ASSERT_EQ(1u, bilans.size());
    EXPECT_EQ(Octets(&bilan, sizeof bilan), Octets(&bilans[0], sizeof bilan));
    const std::vector<TQuestionaire> apres = BlocsStockes(kPatient);
    ASSERT_EQ(avant.size(), apres.size());
    for (std::size_t i = 0; i < avant.size(); ++i)
        EXPECT_EQ(Octets(&avant[i], sizeof avant[i]), Octets(&apres[i], sizeof apres[i])) << i;
}

TEST_F(PageMedicale, ARefusedChunkInsertKeepsTheOldAnswersAndTheRecord)
{
    Tables();
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(PatientMarque(kPatient, "DUPONT")));
    const TFichePatient bilan = BilanStocke(kPatient);
    Stocker(Bloc(kPatient, QUESTIONNAIRE_REPONSES, 5, 3, 1), 1);
    const std::vector<TQuestionaire> avant = BlocsStockes(kPatient);
    OuvrirLaPage(kPatient);
    HWND page = Modifier();
    // The stored answer to this question is Oui, so one click makes it Non. Together with the new
    // weight, both the questionnaire and the assessment have something to write.
    CliquerCellule(page, Ligne(page, kQuestionnaire, "Opération"), 1);
    SetDlgItemTextA(page, kPoids, "80");
    RefuserLesBlocs(true);
    const std::vector<std::string> vus = Enregistrer();
    // Lifted before the checks, so that the trigger does not stay in the database if one of them
    // ends the test.
    RefuserLesBlocs(false);
    EXPECT_FALSE(vus.empty());
    EXPECT_EQ(3, Mode());
    // The old chunk has to be there again although replacing means deleting it, and the assessment
    // keeps 65,00 although 80 was typed: the writes hold together or none of them does. The window
    // stays in mode 3, so the user can try again.
    const std::vector<TQuestionaire> apres = BlocsStockes(kPatient);
    ASSERT_EQ(avant.size(), apres.size());
    EXPECT_EQ(Octets(&avant[0], sizeof avant[0]), Octets(&apres[0], sizeof apres[0]));
    const std::vector<TFichePatient> bilans = BilansStockes(kPatient);
    ASSERT_EQ(1u, bilans.size());
    EXPECT_EQ(Octets(&bilan, sizeof bilan), Octets(&bilans[0], sizeof bilan));

    // Saved again once the table takes it: what was typed is kept.
    EXPECT_TRUE(Enregistrer().empty());
    EXPECT_EQ(8000, BilansStockes(kPatient)[0].Bilan.Poids);
    const std::vector<TQuestionaire> ensuite = BlocsStockes(kPatient);
    ASSERT_EQ(1u, ensuite.size());
    // Answered first, in text order: latex (2), smoker (1), operation (3),
    // whose yes became no.
    const std::uint32_t questions[] = {2, 1, 3, 0};
    const char* textes[] = {"Oui\t\tn2\t", "Oui\t\tn1\t", "Non\t\tn3\t", ""};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(questions[i], ensuite[0].Reponses[i].NumeroQuestion) << i;
        EXPECT_STREQ(textes[i], ensuite[0].Reponses[i].Texte) << i;
    }
}

TEST_F(PageMedicale, AWrongWeightOrHeightIsNamedAndNothingIsStored)
{
    Tables();
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(PatientMarque(kPatient, "DUPONT")));
    const TFichePatient bilan = BilanStocke(kPatient);
    struct Cas {
        int id;
        const char* texte;
        const char* champ;
    };
    // In hundredths, 21474836,48 is 2147483648, one more than a signed 32-bit integer can hold.
    // 1,234 has a third decimal, which hundredths cannot keep. Letters and a negative number are
    // refused as well.
    const Cas cas[] = {
        {kPoids, "abc", "Poids"}, {kPoids, "-5", "Poids"}, {kTaille, "21474836,48", "Taille"}, {kTaille, "1,234", "Taille"}};
    OuvrirLaPage(kPatient);
    HWND page = Modifier();
    for (const Cas& c : cas) {
        SetDlgItemTextA(page, c.id, c.texte);
        const std::vector<std::string> vus = Enregistrer();
        ASSERT_FALSE(vus.empty()) << c.texte;
        // The message has to begin with the name of the field, so the user knows which of the two
        // to correct.
        EXPECT_EQ(0u, vus[0].find(c.champ)) << vus[0];
        EXPECT_EQ(3, Mode());
        EXPECT_EQ(Octets(&bilan, sizeof bilan), Octets(&BilansStockes(kPatient)[0], sizeof bilan)) << c.texte;
        // Leaves a valid value behind, so the next case can fail only through its own text. After
        // the loop both fields hold 10, which is stored as 1000.
        SetDlgItemTextA(page, c.id, "10");
    }
    EXPECT_TRUE(Enregistrer().empty());
    EXPECT_EQ(1000, BilansStockes(kPatient)[0].Bilan.Poids);
}

TEST_F(PageMedicale, ABadDateOrCommentIsRefusedInItsCellWithAMessage)
{
    Tables();
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(PatientMarque(kPatient, "DUPONT")));
    OuvrirLaPage(kPatient);
    HWND page = Modifier();
    // The row is first given valid contents. Each refused text can then be checked against them:
    // the cell has to go back to what it held, and its neighbours have to stay as they were.
    CliquerCellule(page, 0, 1);
    ASSERT_TRUE(TaperDansCellule(page, 0, 2, "01/02/2003"));
    ASSERT_TRUE(TaperDansCellule(page, 0, 3, "premier"));
    // Too long by the whole text and not by itself: Oui, the date and the three tabs take 16
    // characters, so 195 more make 211, over the 199 an answer can hold.
    const std::string long195(195, 'x');
    struct Cas {
        int colonne;
        std::string texte;
        const char* message;
    };
    const Cas cas[] = {
        {2, "31/02/2004", "n'est pas une date"},
        {2, "demain", "n'est pas une date"},
        {3, "avec\ttabulation", "tabulation"},
        {3, long195, "caractères"},
    };
    for (const Cas& c : cas) {
        // Made anew for each case, so the count of one covers this entry alone.
        DialogAnswerer repondeur;
        ASSERT_TRUE(TaperDansCellule(page, 0, c.colonne, c.texte)) << c.texte;
        ASSERT_EQ(1u, repondeur.Seen().size()) << c.texte;
        EXPECT_NE(std::string::npos, repondeur.Seen()[0].message.find(c.message)) << repondeur.Seen()[0].message;
        EXPECT_EQ((std::vector<std::string>{"Allergie au latex", "Oui", "01/02/2003", "premier"}),
                  Cellules(Lignes(page, kQuestionnaire)[0]))
            << c.texte;
    }
    // The longest comment that fits is kept whole.
    const std::string tient(199 - std::string("Oui\t01/02/2003\t\t").size(), 'y');
    ASSERT_TRUE(TaperDansCellule(page, 0, 3, tient));
    EXPECT_TRUE(Enregistrer().empty());
    const std::vector<TQuestionaire> blocs = BlocsStockes(kPatient);
    ASSERT_EQ(1u, blocs.size());
    EXPECT_EQ("Oui\t01/02/2003\t" + tient + "\t", std::string(blocs[0].Reponses[0].Texte));
}

TEST_F(PageMedicale, AnAnswerPastTheHundredthIsRefusedWithAMessage)
{
    // Three digits make the text order the number order, so row i is question i + 1. The first
    // question has genre 9, which keeps the default questions from being added and the count at
    // 101.
    for (std::uint32_t n = 1; n <= 101; ++n) {
        CString texte;
        texte.Format("Question %03u", n);
        Question(n, texte, n == 1 ? 9 : 0);
    }
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(PatientMarque(kPatient, "DUPONT")));
    Stocker(Bloc(kPatient, QUESTIONNAIRE_REPONSES, 5, 1, 1), 1);
    const std::vector<TQuestionaire> avant = BlocsStockes(kPatient);
    OuvrirLaPage(kPatient);
    HWND page = Modifier();
    ASSERT_EQ(101u, Lignes(page, kQuestionnaire).size());
    // Question 1 is answered yes already: every other one gets a yes.
    for (int i = 1; i < 101; ++i)
        CliquerCellule(page, i, 1);
    // The page's message, then the module window's.
    const std::vector<std::string> vus = Enregistrer();
    ASSERT_EQ(2u, vus.size());
    EXPECT_NE(std::string::npos, vus[0].find("100 réponses")) << vus[0];
    EXPECT_EQ("Les données ne sont pas validées.", vus[1]);
    EXPECT_EQ(3, Mode());
    // The refusal comes before anything is written: the single old chunk is still there, byte for
    // byte.
    const std::vector<TQuestionaire> refuses = BlocsStockes(kPatient);
    ASSERT_EQ(avant.size(), refuses.size());
    EXPECT_EQ(Octets(&avant[0], sizeof avant[0]), Octets(&refuses[0], sizeof refuses[0]));
    // One answer emptied (yes, no, empty): the hundred are kept.
    CliquerCellule(page, 50, 1);
    CliquerCellule(page, 50, 1);
    EXPECT_TRUE(Enregistrer().empty());
    const std::vector<TQuestionaire> blocs = BlocsStockes(kPatient);
    ASSERT_EQ(20u, blocs.size());
    EXPECT_EQ(1u, blocs[0].Reponses[0].NumeroQuestion);
    EXPECT_EQ(101u, blocs[19].Reponses[4].NumeroQuestion);
}

TEST_F(PageMedicale, DefaultQuestionsAreMadeOnceAndListedOnceWithThePractices)
{
    Question(1, "Fumeur", 0);
    Question(2, "Allergie au latex", 0);
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(PatientMarque(kPatient, "DUPONT")));
    HWND page = OuvrirLaPage(kPatient);
    ASSERT_NE(nullptr, page);
    // The two questions of the practice and the thirteen defaults. They are created when the page
    // is shown, as nothing here inserted them.
    EXPECT_EQ(15, GetBtrieveParamQuestion()->GetRecordCount());
    std::vector<std::string> attendues = {"Fumeur", "Allergie au latex"};
    for (UINT id = 7210; id <= 7222; ++id)
        attendues.emplace_back(QLLoadString(id));
    // The expected texts are sorted together, because the page mixes the defaults with the
    // practice's questions in one text order and does not list them as two groups.
    std::sort(attendues.begin(), attendues.end());
    std::vector<std::string> montrees;
    for (const std::string& l : Lignes(page, kQuestionnaire))
        montrees.push_back(Cellules(l)[0]);
    EXPECT_EQ(attendues, montrees);
    int parDefaut = 0;
    CBtrieveParamQuestion* table = GetBtrieveParamQuestion();
    for (int st = table->GetFirst(); st == BT_OK; st = table->GetNext())
        if (table->Question().Genre == 9) {
            ++parDefaut;
            EXPECT_EQ(1u, table->Question().Defaut);
        }
    EXPECT_EQ(13, parDefaut);

    // Another opening, and a change of the questions: none made again.
    Fermer();
    page = OuvrirLaPage(kPatient);
    EXPECT_EQ(15u, Lignes(page, kQuestionnaire).size());
    Question(99, "Appareil dentaire", 0);
    // Tells the open module that the questions have changed. The same page handle then shows the
    // new row, so the list is filled again without the page being reopened.
    Module()->SendMessage(WMU_INFORME_MODULE, INFORME_PARAMETRES_MODIFIES, PARAM_QUESTIONNAIRE);
    EXPECT_EQ(16u, Lignes(page, kQuestionnaire).size());
    EXPECT_EQ(16, GetBtrieveParamQuestion()->GetRecordCount());
}

TEST_F(PageMedicale, RightThirtyRefusesThePageAtLevelZeroAndChangesAtLevelTwo)
{
    Tables();
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(PatientMarque(kPatient, "DUPONT")));
    const TFichePatient bilan = BilanStocke(kPatient);
    struct Cas {
        BYTE niveaux30;
        bool montree;
        bool modifiable;
    };
    // The byte holds the right's levels as bits: with bit 0 clear the page is refused, with bit 0
    // alone it can be seen, and with bit 2 as well (0x05) it can be changed. The case that may
    // write comes last, as the three share one patient and the first two expect the stored
    // assessment untouched.
    for (const Cas& c : {Cas{0x00, false, false}, Cas{0x01, true, false}, Cas{0x05, true, true}}) {
        Ouvrir(kPatient);
        ConnecterUtilisateur(0x07);
        // Set once the document is open and before the tab is chosen, since the right is asked
        // when the page is about to be shown.
        m_document->m_Utilisateur.Droits[30] = c.niveaux30;
        ChoisirOnglet(kOngletMedical);
        HWND page = PageAvec(kQuestionnaire);
        // Looks at the page's own style bit. IsWindowVisible would also depend on its parent
        // windows, which says nothing of the right.
        const bool montree = page && (GetWindowLongA(page, GWL_STYLE) & WS_VISIBLE) != 0;
        EXPECT_EQ(c.montree, montree) << int(c.niveaux30);
        if (montree) {
            Cliquer(ID_ACTION_MODIFIER);
            ASSERT_EQ(3, Mode());
            EXPECT_EQ(!c.modifiable, LectureSeule(page, kPoids)) << int(c.niveaux30);
            EXPECT_EQ(!c.modifiable, LectureSeule(page, kTaille));
            // These actions are sent in the read-only case too: the edit controls are barred by
            // their style, but the lists still receive messages, and the page has to refuse the
            // change itself.
            Cocher(page, kContreIndications, Ligne(page, kContreIndications, "Contre-indication 05"));
            CliquerCellule(page, 0, 1);
            EXPECT_TRUE(Enregistrer().empty());
            const TFichePatient stocke = BilansStockes(kPatient)[0];
            const std::vector<std::string> attendus =
                c.modifiable ? std::vector<std::string>{"C03", "C05"} : std::vector<std::string>{"C03"};
            EXPECT_EQ(attendus, Codes(stocke.Bilan.ContreIndications, 20))
                << int(c.niveaux30);
            // Refused the change, the user writes no medical data at all.
            if (!c.modifiable) {
                EXPECT_EQ(Octets(&bilan, sizeof bilan), Octets(&stocke, sizeof stocke));
            }
            const std::vector<TQuestionaire> blocs = BlocsStockes(kPatient);
            // No answer chunk may be written in the read-only case, not even an empty one carrying
            // the header.
            EXPECT_EQ(c.modifiable ? 1u : 0u, blocs.size()) << int(c.niveaux30);
            if (c.modifiable && !blocs.empty()) {
                EXPECT_NE(0u, blocs[0].Reponses[0].NumeroQuestion);
            }
            ExecuterPostes();
        }
        // Rights are switched off again before closing, so that the next case opens the patient
        // without them and sets its own level.
        GetFileCabinet()->Cabinet().DroitsUtilisateurs = 0;
        Fermer();
    }
}

TEST_F(PageMedicale, ANewPatientsAssessmentAndAnswersAreStoredUnderHisNewNumber)
{
    Tables();
    // An existing patient with number 3 means the new one has to get a higher number, which then
    // cannot be confused with a fixed or leftover value.
    InsererPatient(3, "AUTRE");
    EXPECT_EQ(0, Cliquer(ID_ACTION_NOUVEAU_PATIENT));
    ExecuterPostes();
    ASSERT_EQ(2, Mode());
    SetDlgItemTextA(PageAvec(7002), 7002, "NOUVEAU");
    ChoisirOnglet(kOngletMedical);
    HWND page = PageAvec(kQuestionnaire);
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(22u, Lignes(page, kContreIndications).size());
    Cocher(page, kContreIndications, 1);
    Cocher(page, kCodes, 2);
    SetDlgItemTextA(page, kPoids, "30");
    CliquerCellule(page, Ligne(page, kQuestionnaire, "Fumeur"), 1);
    EXPECT_TRUE(Enregistrer().empty());
    const int numero = static_cast<int>(GetBtrieveLesPatients()->GetRecordCount());
    ASSERT_EQ(2, numero);
    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    // The number is given during the save, so the test finds it by looking for the name in the
    // table.
    int nouveau = 0;
    for (int st = patients->GetFirst(); st == BT_OK; st = patients->GetNext())
        if (std::strcmp(patients->Patient().Nom, "NOUVEAU") == 0)
            nouveau = patients->Patient().Numero;
    ASSERT_GT(nouveau, 3);
    const std::vector<TFichePatient> bilans = BilansStockes(nouveau);
    ASSERT_EQ(1u, bilans.size());
    EXPECT_EQ((std::vector<std::string>{"C02"}), Codes(bilans[0].Bilan.ContreIndications, 20));
    EXPECT_EQ((std::vector<std::string>{"M3"}), Codes(bilans[0].Bilan.CodesMedicaux, 5));
    EXPECT_EQ(3000, bilans[0].Bilan.Poids);
    // Before the save the new patient has no number. Nothing may remain under 0, which would show
    // that the assessment was written before the number was known.
    EXPECT_TRUE(BilansStockes(0).empty());
    const std::vector<TQuestionaire> blocs = BlocsStockes(nouveau);
    ASSERT_EQ(1u, blocs.size());
    EXPECT_EQ(1u, blocs[0].Reponses[0].NumeroQuestion);
    EXPECT_STREQ("30", blocs[0].Poids);
}

// ---------------------------------------------------------------------------
// The drug database's contra-indication cache

class CacheVidal : public PageMedicale {
protected:
    void Etat(const char* etat, const char* version = DRUGLINK_VERSION_DEFAUT)
    {
        EcrireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_ETAT, etat);
        EcrireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_VERSION, version);
        // Setting the count back to zero with each change of state lets Requetes tell how much the
        // library was asked since then.
        EcrireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_REQUETES, 0);
    }
    static int Requetes() { return LireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_REQUETES, 0); }
    // A number in place of the text: the library reads no text there.
    static void OublierInformations() { EcrireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_INFORMATIONS, 0); }
    void TearDown() override
    {
        // The base class clears the state but not this text, so it is removed here to keep a
        // message written by one test out of the next.
        OublierInformations();
        PageMedicale::TearDown();
    }
    // The rows the cache gives, with their checks.
    std::vector<std::string> Remplir(const TBilanMedical& bilan, bool seulementCoches, std::vector<std::string>* vus = nullptr)
    {
        // The list is a child window and needs a real parent, which is created here without being
        // shown.
        CWnd parent;
        EXPECT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr,
                                    nullptr));
        CQLListBoxMC liste;
        liste.AjouterColonne("CI", 12, 8);
        liste.FixeFormatDeCheck("I", 3, 4);
        EXPECT_TRUE(liste.Create(WS_CHILD | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED, CRect(0, 0, 300, 200), &parent, 4321));
        DialogAnswerer repondeur;
        {
            CCacheContreIndications cache(nullptr, m_dossier.Path().c_str());
            // The file is read if it exists and is up to date; otherwise it is built again and
            // then read. If the build fails, the list stays empty even when an older file is
            // there. The existence test comes first, so the version is not asked for when there is
            // no file.
            if (m_dossier.Exists(kFichierCINDVIDAL) && cache.CINDVIDALEstAJour())
                cache.LireContreIndicationsVidal(liste, bilan, seulementCoches);
            else if (cache.RegenererCINDVIDAL())
                cache.LireContreIndicationsVidal(liste, bilan, seulementCoches);
        }
        // The rows are read after the cache has gone out of scope, so they cannot depend on it
        // still being alive.
        std::vector<std::string> lignes;
        for (int i = 0; i < liste.GetCount(); ++i) {
            const auto* ci = dynamic_cast<const CObjContreIndication*>(liste.ObjetLigne(i));
            // Each row becomes one text with its check, code and label, so a whole list is
            // compared at once. A question mark stands for a row whose object is not a
            // contra-indication.
            lignes.push_back(std::string(liste.IsCaseCochee(i) ? "[x] " : "[ ] ") + (ci ? ci->CodeVidal().GetString() : "?") +
                             " " + liste.TexteCellule(i, 0).GetString());
        }
        if (vus)
            for (const auto& v : repondeur.Seen())
                vus->push_back(v.message);
        liste.DestroyWindow();
        parent.DestroyWindow();
        return lignes;
    }
    TempFolder m_dossier{"qxh33ci"};
};

TEST_F(CacheVidal, TheTreeIsWrittenDepthFirstEachCodeOnceThenReused)
{
    Etat(DRUGLINK_ETAT_UTILISABLE, "2027.01");
    TBilanMedical bilan{};
    // The trailing spaces test the looser comparison of codes: the row CI00400 still has to appear
    // checked.
    AfxCopyField(bilan.ContreIndicationsVidal[0], "CI00400  ");
    AfxCopyField(bilan.ContreIndicationsVidal[1], "CI00310");
    // Depth first means that a class is followed by what lies under it before the next class
    // begins: CI00400 and CI00410 come before CI00200.
    const std::vector<std::string> attendues = {
        "[ ] CI00100 Insuffisance rénale",   "[x] CI00400 Troubles du rythme cardiaque",
        "[ ] CI00410 Bradycardie sévère",    "[ ] CI00200 Grossesse",
        "[ ] CI00300 Allergie aux anesthésiques locaux", "[x] CI00310 Allergie à la lidocaïne"};
    EXPECT_EQ(attendues, Remplir(bilan, false));
    EXPECT_EQ(4, Requetes());
    // The first line holds the version the file was built from, which is what later decides
    // whether it is up to date. One line for each code follows, with a tab before the label.
    EXPECT_EQ("2027.01\r\nCI00100\tInsuffisance rénale\r\nCI00400\tTroubles du rythme cardiaque\r\n"
              "CI00410\tBradycardie sévère\r\nCI00200\tGrossesse\r\nCI00300\tAllergie aux anesthésiques locaux\r\n"
              "CI00310\tAllergie à la lidocaïne\r\n",
              m_dossier.ReadFile(kFichierCINDVIDAL));
    // The new file is written under this name and then takes the place of the old one, so nothing
    // of it may be left over.
    EXPECT_FALSE(m_dossier.Exists(std::string(kFichierCINDVIDAL) + ".tmp"));
    // The same version: the file is read, the tree not asked.
    EXPECT_EQ((std::vector<std::string>{attendues[1], attendues[5]}), Remplir(bilan, true));
    EXPECT_EQ(4, Requetes());
    // Another version: built again.
    Etat(DRUGLINK_ETAT_UTILISABLE, "2027.02");
    EXPECT_EQ(attendues, Remplir(bilan, false));
    // Etat had set the count to zero, so four requests here are one complete new build, as many as
    // the first one took.
    EXPECT_EQ(4, Requetes());
    EXPECT_EQ(0u, m_dossier.ReadFile(kFichierCINDVIDAL).find("2027.02\r\n"));
}

TEST_F(CacheVidal, AbsentOrOutOfDateShowTheirMessageAndKeepTheFile)
{
    // A code that is not in the library's tree, so seeing it in the list proves that the rows come
    // from this file.
    const std::string ancien = "2020.01\r\nCI00777\tAncienne classe\r\n";
    ASSERT_TRUE(m_dossier.WriteFile(kFichierCINDVIDAL, ancien));
    struct Cas {
        const char* etat;
        const char* informations;
        const char* debut;
    };
    const Cas cas[] = {
        {"", nullptr, "Vidal non détecté.\nVeuillez basculer en mode \"ordonnance classique\"."},
        {DRUGLINK_ETAT_PERIME, nullptr, "ATTENTION VOTRE VERSION DU VIDAL N'EST PLUS A JOUR."},
        {DRUGLINK_ETAT_PERIME, "FIN D'EXPLOITATION.", "ATTENTION VOTRE VERSION DU VIDAL N'EST PLUS A JOUR."},
    };
    for (const Cas& c : cas) {
        Etat(c.etat);
        if (c.informations)
            EcrireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_INFORMATIONS, c.informations);
        else
            OublierInformations();
        std::vector<std::string> vus;
        // The list is filled from the old file in spite of the message: with a library that is
        // absent or out of date the file is not built again, and old contra-indications are shown
        // rather than none.
        EXPECT_EQ((std::vector<std::string>{"[ ] CI00777 Ancienne classe"}), Remplir(TBilanMedical{}, false, &vus)) << c.etat;
        ASSERT_EQ(1u, vus.size()) << c.etat;
        EXPECT_EQ(0u, vus[0].find(c.debut)) << vus[0];
        EXPECT_EQ(ancien, m_dossier.ReadFile(kFichierCINDVIDAL));
        // The tree was not asked, since the state alone settles the case.
        EXPECT_EQ(0, Requetes());
    }
    // Out of date with no file: the build is asked and refused.
    DeleteFileA(m_dossier.File(kFichierCINDVIDAL).c_str());
    Etat(DRUGLINK_ETAT_PERIME);
    std::vector<std::string> vus;
    EXPECT_TRUE(Remplir(TBilanMedical{}, false, &vus).empty());
    ASSERT_EQ(1u, vus.size());
    EXPECT_EQ(0u, vus[0].find("Impossible d'afficher les contre indications patient !")) << vus[0];
    EXPECT_FALSE(m_dossier.Exists(kFichierCINDVIDAL));
}

TEST_F(CacheVidal, AWriteThatFailsLeavesTheOldFileInPlace)
{
    const std::string ancien = "2020.01\r\nCI00777\tAncienne classe\r\n";
    ASSERT_TRUE(m_dossier.WriteFile(kFichierCINDVIDAL, ancien));
    // The file beside the cache cannot be made.
    ASSERT_TRUE(CreateDirectoryA(m_dossier.File(std::string(kFichierCINDVIDAL) + ".tmp").c_str(), nullptr));
    Etat(DRUGLINK_ETAT_UTILISABLE, "2027.05");
    // The library is usable and newer, so a build is tried and fails. The list then stays empty
    // although the old file is intact: it is kept on disk but not shown in place of the new
    // version.
    EXPECT_TRUE(Remplir(TBilanMedical{}, false).empty());
    EXPECT_EQ(ancien, m_dossier.ReadFile(kFichierCINDVIDAL));
    RemoveDirectoryA(m_dossier.File(std::string(kFichierCINDVIDAL) + ".tmp").c_str());
    // Once it can be written, the new version replaces it whole.
    EXPECT_EQ(6u, Remplir(TBilanMedical{}, false).size());
    EXPECT_EQ(0u, m_dossier.ReadFile(kFichierCINDVIDAL).find("2027.05\r\nCI00100\t"));
}

TEST_F(CacheVidal, WithThePrescriptionByteThePageListsTheCacheAndStoresItsCodes)
{
    Tables();
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(PatientMarque(kPatient, "DUPONT")));
    const TFichePatient bilan = BilanStocke(kPatient);
    Etat(DRUGLINK_ETAT_UTILISABLE, "2027.01");
    GetFileCabinet()->Cabinet().ModePrescription = 1;
    Ouvrir(kPatient);
    // The cache lies in the application's folder, so the path is turned to the temporary one
    // before the tab is chosen, and put back once the save is done.
    FixeCheminApplication(m_dossier.Path().c_str());
    ChoisirOnglet(kOngletMedical);
    HWND page = PageAvec(kQuestionnaire);
    ASSERT_NE(nullptr, page);
    // The stored assessment has the classic code C03 but none of the drug database's, so view mode
    // has no checked row to show.
    EXPECT_TRUE(Lignes(page, kContreIndications).empty());
    Cliquer(ID_ACTION_MODIFIER);
    EXPECT_EQ(6u, Lignes(page, kContreIndications).size());
    // One build's worth of requests. The same number at the end of the test shows that the save
    // and the change of mode did not build the file again.
    EXPECT_EQ(4, Requetes());
    EXPECT_TRUE(m_dossier.Exists(kFichierCINDVIDAL));
    Cocher(page, kContreIndications, Ligne(page, kContreIndications, "Grossesse"));
    EXPECT_TRUE(Enregistrer().empty());
    FixeCheminApplication(BinPath("QUARTEX.exe").c_str());
    const TFichePatient stocke = BilansStockes(kPatient)[0];
    EXPECT_STREQ("CI00200", stocke.Bilan.ContreIndicationsVidal[0]);
    // The classic codes stay as they were.
    EXPECT_EQ(Octets(bilan.Bilan.ContreIndications, sizeof bilan.Bilan.ContreIndications),
              Octets(stocke.Bilan.ContreIndications, sizeof stocke.Bilan.ContreIndications));
    EXPECT_EQ(4, Requetes());
}
