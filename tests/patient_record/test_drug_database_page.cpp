// The drug-database medical page of the record module as the shell drives
// it: its fields, the weeks since a date, the clearance limits, the
// allergies and pathologies handed over by the pickers' selection files and
// deleted, the save through the module window read back from the tables,
// and the saves that must keep the stored data: a page never shown, a
// refused write, a clearance the record cannot keep. Also the selection
// lines and the chunks of allergies on their own.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common32.h"
#include "data/Questionnaire.h"
#include "data/BilanMedical.h"
#include "data/QuestionnaireVidal.h"
#include "datastore.h"
#include "druglink.h"
#include "fiche_ouverte_fixture.h"
#include "informe_codes.h"
#include "pages/ListeAntecedentsPage7.h"
#include "vidal/AccesVidal.h"

using namespace qxtest;

namespace {

// The first nine values are control identifiers of the page; kOngletMedical is the index of its
// tab and kPatient the number most tests file their patient under.
constexpr int kPoids = 10078;
constexpr int kTaille = 10079;
constexpr int kClairance = 10064;
constexpr int kDate = 10067;
constexpr int kSemaines = 10069;
constexpr int kAjouterAllergie = 10085;
constexpr int kAjouterPathologie = 7208;
constexpr int kSupprimer = 7209;
constexpr int kAntecedents = 7231;
constexpr int kOngletMedical = 2;
constexpr int kPatient = 12;

// Turns a whole record into a string, so that one comparison covers all its bytes, reserved areas
// and padding included.
std::string Octets(const void* p, std::size_t n) { return std::string(static_cast<const char*>(p), n); }

std::string TexteDe(HWND page, int id)
{
    char texte[512] = {};
    GetDlgItemTextA(page, id, texte, sizeof texte);
    return texte;
}

// The labels of list 7231, in list order (the row's text is its shown
// columns, the label between two empty icon columns).
std::vector<std::string> Libelles(HWND page)
{
    HWND liste = GetDlgItem(page, kAntecedents);
    std::vector<std::string> lignes;
    for (LRESULT i = 0; i < SendMessageA(liste, LB_GETCOUNT, 0, 0); ++i) {
        // LB_GETTEXT does not know the size of the buffer, so a row has to stay below 1024
        // characters.
        char texte[1024] = {};
        SendMessageA(liste, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(texte));
        std::string t = texte;
        const std::size_t a = t.find('\t');
        const std::size_t b = a == std::string::npos ? a : t.find('\t', a + 1);
        // For a row made of a tab, Asthme and a tab, a is 0 and b is 7, which takes the 6
        // characters from position 1. Without a second tab the rest of the row is taken, and
        // without any tab the whole row.
        lignes.push_back(a == std::string::npos ? t : t.substr(a + 1, b - a - 1));
    }
    return lignes;
}

// The indexes of the selected rows, in list order. LB_GETSEL answers above zero for a selected
// row, and LB_ERR, which is negative, is not counted.
std::vector<int> Choisies(HWND page)
{
    HWND liste = GetDlgItem(page, kAntecedents);
    std::vector<int> v;
    for (LRESULT i = 0; i < SendMessageA(liste, LB_GETCOUNT, 0, 0); ++i)
        if (SendMessageA(liste, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0)
            v.push_back(static_cast<int>(i));
    return v;
}

bool Actif(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }

// The picker's value set as the user does, with the notice the picker sends.
void ChoisirDate(HWND page, const SYSTEMTIME* jour)
{
    HWND picker = GetDlgItem(page, kDate);
    // A null day goes with GDT_NONE, which clears the picker's box. That is a different state from
    // choosing today.
    SendMessageA(picker, DTM_SETSYSTEMTIME, jour ? GDT_VALID : GDT_NONE, reinterpret_cast<LPARAM>(jour));
    NMDATETIMECHANGE avis{};
    avis.nmhdr = {picker, static_cast<UINT_PTR>(kDate), static_cast<UINT>(DTN_DATETIMECHANGE)};
    avis.dwFlags = jour ? GDT_VALID : GDT_NONE;
    if (jour)
        avis.st = *jour;
    // The page computes its weeks when this notice arrives, so a test can read them as soon as
    // SendMessageA has returned.
    SendMessageA(page, WM_NOTIFY, kDate, reinterpret_cast<LPARAM>(&avis));
}

SYSTEMTIME JourDecale(int jours)
{
    COleDateTime d = COleDateTime::GetCurrentTime();
    // A DATE counts days and keeps the hour in its fraction. Rounding down to midnight means that
    // the offset is a number of whole days, whatever the time at which the test runs.
    d = std::floor(static_cast<DATE>(d)) + jours;
    SYSTEMTIME t{};
    d.GetAsSystemTime(t);
    return t;
}

// The user leaves the clearance field.
void QuitterClairance(HWND page)
{
    // Sent by hand because the tests never give the field the focus; the page checks the clearance
    // limit on this notice.
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(kClairance, EN_KILLFOCUS),
                 reinterpret_cast<LPARAM>(GetDlgItem(page, kClairance)));
}

// The name is joined to the folder without a separator, so the folder's text has to end with one.
std::string CheminSelection(const char* nom) { return std::string(DonneCheminApplication(0)) + nom; }

void EcrireSelection(const char* nom, const std::string& texte)
{
    // Append mode adds to a file not yet read, and text mode writes CR LF, so the page gets line
    // ends as they stand in a Windows text file.
    FILE* f = std::fopen(CheminSelection(nom).c_str(), "a");
    ASSERT_NE(nullptr, f);
    std::fputs(texte.c_str(), f);
    std::fclose(f);
}

bool Existe(const char* nom) { return GetFileAttributesA(CheminSelection(nom).c_str()) != INVALID_FILE_ATTRIBUTES; }

// Starting from a zeroed entry gives the bytes after the short texts a known value, which
// comparisons of whole entries need.
TAntecedent Antecedent(const char* code, const char* libelle, std::uint8_t type, std::int32_t marque = 0)
{
    TAntecedent e{};
    AfxCopyField(e.Code, code);
    AfxCopyField(e.Libelle, libelle);
    e.TypeElement = type;
    e.Marque = marque;
    return e;
}

class PageVidal : public FicheOuverteTest {
protected:
    // Gives the module a drug database it can use. The two selection files are deleted because
    // EcrireSelection appends: lines left by an interrupted run would be read as choices of this
    // one.
    void SetUp() override
    {
        FicheOuverteTest::SetUp();
        EcrireApplicationIni("Propriétés\\Vidal", "Chemin", "C:\\Vidal\\");
        EcrireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_ETAT, DRUGLINK_ETAT_UTILISABLE);
        for (const char* nom : {"FILE_TEMP_DCM10.TXT", "FILE_TEMP_SELALLERGIES.TXT"})
            DeleteFileA(CheminSelection(nom).c_str());
    }
    // Sets the two settings back to empty, so that tests run afterwards do not find a usable
    // database.
    void TearDown() override
    {
        EcrireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_ETAT, "");
        FicheOuverteTest::TearDown();
        EcrireApplicationIni("Propriétés\\Vidal", "Chemin", "");
    }

    static void InsererPatientDeSexe(int numero, std::uint8_t sexe)
    {
        TPatient p = PatientMarque(numero, "DUPONT");
        p.Sexe = sexe;
        ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(p));
    }
    // Reads the patient's chunks back as plain values. The recordset hands out copies through
    // pointers, which have to be freed with LibereEnregistrements; the vector stays valid after
    // that.
    static std::vector<TQuestionaire> BlocsStockes(int patient)
    {
        std::vector<TQuestionaire> blocs;
        CPtrArray copies;
        GetBtrieveQuestionaire()->LireEnregistrementsPatient(patient, copies);
        for (INT_PTR i = 0; i < copies.GetSize(); ++i)
            blocs.push_back(*static_cast<const TQuestionaire*>(copies[i]));
        CBTrieveRecordset::LibereEnregistrements(copies);
        return blocs;
    }
    // Like BlocsStockes, but for the patient's entries, limited to the kind FICHE_BILAN_MEDICAL.
    static std::vector<TFichePatient> BilansStockes(int patient)
    {
        std::vector<TFichePatient> bilans;
        CPtrArray copies;
        GetBtrieveFichesPatient()->LireEnregistrementsPatient(patient, copies, FICHE_BILAN_MEDICAL);
        for (INT_PTR i = 0; i < copies.GetSize(); ++i)
            bilans.push_back(*static_cast<const TFichePatient*>(copies[i]));
        CBTrieveRecordset::LibereEnregistrements(copies);
        return bilans;
    }
    // A stored questionnaire: one answer chunk and one allergy chunk.
    static void StockerQuestionnaire(int patient, std::vector<TAntecedent> entrees)
    {
        TQuestionaire b{};
        b.NumeroPatient = static_cast<std::uint32_t>(patient);
        // The header fields are filled once and stay in the record for both chunks, so weight,
        // height and clearance agree between them.
        AfxCopyField(b.Poids, "70");
        AfxCopyField(b.Taille, "170");
        b.Clairance = 90;
        b.DateDernieresRegles = 0;
        b.NombreParBloc = 5;
        b.Genre = QUESTIONNAIRE_REPONSES;
        b.Reponses[0].NumeroQuestion = 4;
        // An answer is kept as one text of three cells, each closed by a tab: here Oui, an empty
        // cell, then the remark.
        AfxCopyField(b.Reponses[0].Texte, "Oui\t\tdepuis 2001\t");
        // Numbers of this patient's own, clear of those a save gives out.
        b.Numero = static_cast<std::uint32_t>(1000 + 2 * patient);
        ASSERT_EQ(BT_OK, GetBtrieveQuestionaire()->Insert(b));
        // The same record serves for the second chunk. The entries area is wiped before it is
        // filled, so that unused places are empty.
        std::memset(b.Antecedents, 0, sizeof b.Antecedents);
        b.Genre = QUESTIONNAIRE_ANTECEDENTS;
        // A chunk has five places; further entries in the argument are not stored.
        for (std::size_t i = 0; i < entrees.size() && i < 5; ++i)
            b.Antecedents[i] = entrees[i];
        b.Numero = static_cast<std::uint32_t>(1001 + 2 * patient);
        ASSERT_EQ(BT_OK, GetBtrieveQuestionaire()->Insert(b));
    }
    static TFichePatient BilanStocke(int patient)
    {
        TFichePatient f = NouveauBilanMedical(50, static_cast<std::uint32_t>(patient), 1, -1);
        // Weight and height are whole numbers of hundredths: 6500 is 65,00 and 16000 is 160,00.
        f.Bilan.Poids = 6500;
        f.Bilan.Taille = 16000;
        // A recognisable filling in the reserved area makes a save that rebuilds the record,
        // instead of keeping it, fail the byte comparison. The record is returned for that
        // comparison.
        std::memset(f.Bilan.m_Reserve4F1, kMarque, sizeof f.Bilan.m_Reserve4F1);
        EXPECT_EQ(BT_OK, GetBtrieveFichesPatient()->Insert(f));
        return f;
    }

    // Opens the patient and goes to the medical tab. The page is found through the list it
    // contains, and a null result means that it is not there.
    HWND OuvrirLaPage(int numero)
    {
        Ouvrir(numero);
        ChoisirOnglet(kOngletMedical);
        return PageAvec(kAntecedents);
    }
    // Enters modification and looks the page up again, so the tests go on with the window that is
    // current after the change of mode.
    HWND Modifier()
    {
        Cliquer(ID_ACTION_MODIFIER);
        EXPECT_EQ(3, Mode());
        return PageAvec(kAntecedents);
    }
    // Saves and returns the texts of the boxes shown meanwhile. The answerer has to exist before
    // the click, because a box without an answer would hold the save up.
    std::vector<std::string> Enregistrer()
    {
        DialogAnswerer repondeur;
        Cliquer(ID_ACTION_ENREGISTRER);
        std::vector<std::string> vus;
        for (const auto& v : repondeur.Seen())
            vus.push_back(v.message);
        return vus;
    }
    // Sends the module the notice that a picker sends after writing its file; detail says which
    // kind of choice is waiting.
    void Informer(int detail) { m_cadre.Envoyer(WMU_INFORME_MODULE, INFORME_PARAMETRES_MODIFIES, detail); }
    // Makes the storage itself refuse: a trigger set through a second connection to the same
    // database aborts each insert into the questionnaire table. Every call with true needs one
    // with false, or later saves fail too.
    void RefuserLesBlocs(bool refuser)
    {
        sqlite3* base = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open((m_poste->DossierData() + "DATAS.dex").c_str(), &base));
        // The module may hold the database at that moment; the second connection then waits up to
        // five seconds instead of failing at once.
        sqlite3_busy_timeout(base, 5000);
        const char* sql = refuser ? "CREATE TRIGGER refus_blocs_vidal BEFORE INSERT ON \"Questionaire\" "
                                    "BEGIN SELECT RAISE(ABORT, 'refus'); END;"
                                  : "DROP TRIGGER IF EXISTS refus_blocs_vidal;";
        char* erreur = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_exec(base, sql, nullptr, nullptr, &erreur)) << (erreur ? erreur : "");
        sqlite3_free(erreur);
        sqlite3_close(base);
    }
    // Pathologies then allergies handed over as the pickers do.
    void Choisir(const std::string& pathologies, const std::string& allergies)
    {
        // The file must be complete before the notice, since the page reads it during the notice.
        // An empty text skips its kind altogether.
        if (!pathologies.empty()) {
            EcrireSelection("FILE_TEMP_DCM10.TXT", pathologies);
            Informer(PARAM_PATHOLOGIES_CHOISIES);
        }
        if (!allergies.empty()) {
            EcrireSelection("FILE_TEMP_SELALLERGIES.TXT", allergies);
            Informer(PARAM_ALLERGIES_CHOISIES);
        }
    }
};

} // namespace

// ---------------------------------------------------------------------------
// Without windows

TEST(LignesDeSelection, EachLineGivesItsKindOrNothing)
{
    struct Cas {
        const char* ligne;
        // Which file the line comes from: 1 for pathologies, 2 for allergies. The other values
        // tried, 0 and 3, are refused.
        int genreFichier;
        bool lue;
        const char* code;
        const char* libelle;
        int type;
    };
    // In an allergy line the third field decides the type: 1 is a substance, 2 a class, and a line
    // without that field is taken for a class. A line is refused without a tab, and also when the
    // label after the tab is empty.
    const Cas cas[] = {
        {"J45.0\tAsthme à prédominance allergique\n", 1, true, "J45.0", "Asthme à prédominance allergique",
         ANTECEDENT_PATHOLOGIE},
        {"S0202\tPénicilline G\t1\r\n", 2, true, "S0202", "Pénicilline G", ANTECEDENT_SUBSTANCE_ALLERGIE},
        {"A0010\tPénicillines\t2\n", 2, true, "A0010", "Pénicillines", ANTECEDENT_CLASSE_ALLERGIE},
        {"A0020\tAnesthésiques locaux\n", 2, true, "A0020", "Anesthésiques locaux", ANTECEDENT_CLASSE_ALLERGIE},
        {"sans tabulation\n", 1, false, "", "", 0},
        {"K29.7\t\n", 1, false, "", "", 0},
        {"K29.7\tGastrite\n", 0, false, "", "", 0},
        {"K29.7\tGastrite\n", 3, false, "", "", 0},
    };
    for (const Cas& c : cas) {
        const auto lue = LireLigneDeSelection(c.ligne, c.genreFichier);
        ASSERT_EQ(c.lue, lue.has_value()) << c.ligne;
        // The refused lines have no content to compare, and reading an empty optional would be
        // undefined.
        if (!lue)
            continue;
        EXPECT_STREQ(c.code, lue->m_strCode) << c.ligne;
        EXPECT_STREQ(c.libelle, lue->m_strLibelle) << c.ligne;
        EXPECT_EQ(c.type, lue->m_nType) << c.ligne;
        EXPECT_EQ(0, lue->m_nMarque) << c.ligne;
    }
}

TEST(BlocsDAntecedents, EntriesAreStoredFiveToAChunkUpToTheFirstEmptyLabel)
{
    struct Cas {
        int entrees;
        int trou;                  // an entry whose label is emptied, -1 none
        std::vector<int> remplis;  // filled slots of each chunk
    };
    // With 11 entries the chunks hold 5, 5 and 1. With 9 entries and a hole at 6, entries 0 to 5
    // are kept as 5 and 1, and 7 and 8 are left out although they are filled. No entry at all
    // still gives one empty chunk, which carries the header. 200 entries fill exactly 40 chunks.
    const Cas cas[] = {{0, -1, {0}}, {3, -1, {3}}, {5, -1, {5}}, {11, -1, {5, 5, 1}}, {9, 6, {5, 1}},
                       {200, -1, std::vector<int>(40, 5)}};
    TEnteteQuestionnaire entete;
    AfxCopyField(entete.Poids, "61,5");
    AfxCopyField(entete.Taille, "165");
    entete.Clairance = 200;
    entete.DateDernieresRegles = 46000;
    entete.Semaines = 255;
    for (const Cas& c : cas) {
        // A new sheet for each case: entries left from a larger case would otherwise follow those
        // of a smaller one.
        auto fiche = std::make_unique<TFicheQuestionnaire>();
        for (int i = 0; i < c.entrees; ++i) {
            CString code, libelle;
            code.Format("C%03d", i);
            libelle.Format("Libellé %03d", i);
            // The types go round 1, 2, 3 and the flag alternates 0 and 1, so a swap or a lost
            // field between neighbours shows in the comparison.
            fiche->Antecedents[i] = Antecedent(code, libelle, static_cast<std::uint8_t>(1 + i % 3), i % 2);
        }
        // Only the label is emptied. The code and type stay, so it is the label that marks the
        // end.
        if (c.trou >= 0)
            fiche->Antecedents[c.trou].Libelle[0] = 0;
        const std::vector<TQuestionaire> blocs = DecouperAntecedents(*fiche, 77, entete);
        ASSERT_EQ(c.remplis.size(), blocs.size()) << c.entrees;
        // Runs on across the chunks while s starts again in each, which checks that the entries
        // follow one another without a gap or a repeat.
        int suivante = 0;
        for (std::size_t b = 0; b < blocs.size(); ++b) {
            EXPECT_EQ(QUESTIONNAIRE_ANTECEDENTS, blocs[b].Genre);
            EXPECT_EQ(77u, blocs[b].NumeroPatient);
            EXPECT_EQ(5, blocs[b].NombreParBloc);
            EXPECT_STREQ("61,5", blocs[b].Poids);
            EXPECT_EQ(200, blocs[b].Clairance);
            EXPECT_EQ(46000u, blocs[b].DateDernieresRegles);
            EXPECT_EQ(255, blocs[b].Semaines);
            for (int s = 0; s < 5; ++s) {
                const TAntecedent& e = blocs[b].Antecedents[s];
                if (s < c.remplis[b]) {
                    EXPECT_EQ(Octets(&fiche->Antecedents[suivante], sizeof e), Octets(&e, sizeof e));
                    ++suivante;
                } else {
                    // Unused places must be zero throughout and not merely have an empty label.
                    const TAntecedent vide{};
                    EXPECT_EQ(Octets(&vide, sizeof e), Octets(&e, sizeof e)) << c.entrees << " " << b << " " << s;
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The page

TEST_F(PageVidal, FieldsCaptionsAndTheClearanceLimit)
{
    InsererPatientDeSexe(kPatient, 0);
    HWND page = OuvrirLaPage(kPatient);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("Poids", TexteDe(page, 7032));
    EXPECT_EQ("Clairance de la créatinine", TexteDe(page, 7034));
    EXPECT_EQ("Ajouter une pathologie", TexteDe(page, kAjouterPathologie));
    EXPECT_EQ("Classes d'allergie", TexteDe(page, 10098));
    // No questionnaire stored: the initial texts.
    EXPECT_EQ("100", TexteDe(page, kClairance));
    EXPECT_EQ("", TexteDe(page, kSemaines));
    // Four characters are enough to type values above 1000, so the length limit does not replace
    // the check made on leaving the field.
    EXPECT_EQ(4, SendDlgItemMessageA(page, kClairance, EM_GETLIMITTEXT, 0, 0));
    // View mode: nothing to type into, no picker, nothing to delete.
    EXPECT_TRUE(GetWindowLongA(GetDlgItem(page, kPoids), GWL_STYLE) & ES_READONLY);
    EXPECT_FALSE(Actif(page, kAjouterAllergie));
    EXPECT_FALSE(Actif(page, kDate));

    page = Modifier();
    // Weight can be typed in modification, while the weeks stay read-only there too because they
    // are derived from the date.
    EXPECT_FALSE(GetWindowLongA(GetDlgItem(page, kPoids), GWL_STYLE) & ES_READONLY);
    EXPECT_TRUE(GetWindowLongA(GetDlgItem(page, kSemaines), GWL_STYLE) & ES_READONLY);
    EXPECT_TRUE(Actif(page, kAjouterAllergie));
    EXPECT_TRUE(Actif(page, kAjouterPathologie));
    EXPECT_TRUE(Actif(page, kDate));
    // Empty list: nothing to delete.
    EXPECT_FALSE(Actif(page, kSupprimer));
    const struct {
        const char* tape;
        const char* reste;
    } clairances[] = {{"1500", "1000"}, {"1000", "1000"}, {"999", "999"}, {"0", "0"}, {"", ""}};
    for (const auto& c : clairances) {
        // Values above 1000 are brought down to 1000 when the field is left; 1000 itself, smaller
        // numbers and an empty field stay as typed.
        SetDlgItemTextA(page, kClairance, c.tape);
        QuitterClairance(page);
        EXPECT_EQ(c.reste, TexteDe(page, kClairance)) << c.tape;
    }
}

TEST_F(PageVidal, TheWeeksCountWholeWeeksSinceTheDate)
{
    InsererPatientDeSexe(kPatient, 0);
    OuvrirLaPage(kPatient);
    HWND page = Modifier();
    ASSERT_NE(nullptr, page);
    // Part weeks are dropped: 13 days are 1 week and 14 are 2. Less than a full week shows nothing
    // rather than 0, and so does a date in the future. 700 days give 100.
    const struct {
        int jours;  // from today
        const char* semaines;
    } cas[] = {{-6, ""}, {-7, "1"}, {-13, "1"}, {-14, "2"}, {3, ""}, {0, ""}, {-700, "100"}};
    for (const auto& c : cas) {
        const SYSTEMTIME jour = JourDecale(c.jours);
        ChoisirDate(page, &jour);
        EXPECT_EQ(c.semaines, TexteDe(page, kSemaines)) << c.jours;
    }
    // The box cleared: no weeks.
    ChoisirDate(page, nullptr);
    // The previous case left 100 in the field, so this also shows that clearing the date removes
    // an old result.
    EXPECT_EQ("", TexteDe(page, kSemaines));
}

TEST_F(PageVidal, ChoicesArriveThroughTheSelectionFilesOnceEach)
{
    InsererPatientDeSexe(kPatient, 0);
    // I10 is already listed when the choices arrive, which the duplicate check further down needs.
    StockerQuestionnaire(kPatient, {Antecedent("I10", "Hypertension essentielle (primitive)", ANTECEDENT_PATHOLOGIE)});
    OuvrirLaPage(kPatient);
    HWND page = Modifier();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ((std::vector<std::string>{"Hypertension essentielle (primitive)"}), Libelles(page));
    // A stored line: the delete button is offered on entering modification.
    EXPECT_TRUE(Actif(page, kSupprimer));

    // A line without a tab and a code already listed are left out; the file
    // is read and deleted at the notice.
    Choisir("J45.0\tAsthme à prédominance allergique\nsans tabulation\nI10\tHypertension autre libellé\n", "");
    EXPECT_FALSE(Existe("FILE_TEMP_DCM10.TXT"));
    // J45.0 is handed over a second time, in a later file, and must still appear once; the two
    // allergies are new.
    Choisir("J45.0\tAsthme à prédominance allergique\n", "S0202\tPénicilline G\t1\nA0010\tPénicillines\t2\n");
    EXPECT_FALSE(Existe("FILE_TEMP_DCM10.TXT"));
    EXPECT_FALSE(Existe("FILE_TEMP_SELALLERGIES.TXT"));
    // Sorted by label.
    EXPECT_EQ((std::vector<std::string>{"Asthme à prédominance allergique", "Hypertension essentielle (primitive)",
                                        "Pénicilline G", "Pénicillines"}),
              Libelles(page));
    // A notice with no file reads nothing.
    Informer(PARAM_ALLERGIES_CHOISIES);
    // The four lines are unchanged: a missing file is neither an error nor a reason to empty the
    // list.
    EXPECT_EQ(4u, Libelles(page).size());
}

TEST_F(PageVidal, DeletingSelectsTheNextLineAndDisablesTheButtonWhenEmpty)
{
    InsererPatientDeSexe(kPatient, 1);
    OuvrirLaPage(kPatient);
    HWND page = Modifier();
    ASSERT_NE(nullptr, page);
    // The codes are in the order of the numbers, the labels are not, so the positions used below
    // are those of the list sorted by label.
    Choisir("A1\tun\nA2\tdeux\nA3\ttrois\nA4\tquatre\nA5\tcinq\nA6\tsix\n", "");
    HWND liste = GetDlgItem(page, kAntecedents);
    ASSERT_EQ(6, SendMessageA(liste, LB_GETCOUNT, 0, 0));
    // Nothing chosen yet: a click on the list enables the button once the
    // focused line is selected.
    EXPECT_FALSE(Actif(page, kSupprimer));
    SendMessageA(liste, LB_SETSEL, TRUE, 0);
    SendMessageA(liste, LB_SETCARETINDEX, 0, 0);
    // Selecting by message does not tell the page anything; this is the notice of a click, on
    // which it looks at the selection again and enables the button.
    EXPECT_EQ(1, SendMessageA(page, WMU_CLIC_LISTE, kAntecedents, 0));
    EXPECT_TRUE(Actif(page, kSupprimer));
    // Sorted: cinq, deux, quatre, six, trois, un. Three lines selected.
    SendMessageA(liste, LB_SETSEL, FALSE, -1);
    for (int i : {1, 2, 4})
        SendMessageA(liste, LB_SETSEL, TRUE, i);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(kSupprimer, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, kSupprimer)));
    EXPECT_EQ((std::vector<std::string>{"cinq", "six", "un"}), Libelles(page));
    EXPECT_EQ((std::vector<int>{0}), Choisies(page));
    // The focused last line alone: the new last line is selected.
    SendMessageA(liste, LB_SETSEL, FALSE, -1);
    SendMessageA(liste, LB_SETSEL, TRUE, 2);
    SendMessageA(liste, LB_SETCARETINDEX, 2, 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(kSupprimer, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, kSupprimer)));
    EXPECT_EQ((std::vector<std::string>{"cinq", "six"}), Libelles(page));
    EXPECT_EQ((std::vector<int>{1}), Choisies(page));
    EXPECT_TRUE(Actif(page, kSupprimer));
    // Everything deleted: the button goes grey.
    SendMessageA(liste, LB_SETSEL, TRUE, -1);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(kSupprimer, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, kSupprimer)));
    EXPECT_TRUE(Libelles(page).empty());
    EXPECT_FALSE(Actif(page, kSupprimer));
}

TEST_F(PageVidal, WhatIsTypedAndChosenIsStoredInBothKindsOfChunkAndShownAgain)
{
    struct Cas {
        std::uint8_t sexe;
        int jours;                  // the date chosen, from today
    };
    // The same steps for both values of Sexe. The date is chosen only for 0; for 1 the record is
    // expected to hold the day number 1 and 0 weeks.
    const Cas cas[] = {{0, -21}, {1, -21}};
    for (const Cas& c : cas) {
        // Each value gets its own patient, 12 or 13, so the chunks of the first round are not
        // counted in the second.
        const int patient = kPatient + c.sexe;
        InsererPatientDeSexe(patient, c.sexe);
        // The flag is 1 on this stored entry alone. It is not visible in the labels, so the later
        // comparison shows whether the save carries it along.
        StockerQuestionnaire(patient, {Antecedent("J45.9", "Asthme, sans précision", ANTECEDENT_PATHOLOGIE, 1)});
        OuvrirLaPage(patient);
        HWND page = Modifier();
        ASSERT_NE(nullptr, page);
        SetDlgItemTextA(page, kPoids, "72,5");
        SetDlgItemTextA(page, kTaille, "180");
        SetDlgItemTextA(page, kClairance, "42");
        const SYSTEMTIME jour = JourDecale(c.jours);
        if (c.sexe == 0)
            ChoisirDate(page, &jour);
        Choisir("K02.1\tCarie de la dentine\n", "S0405\tLidocaïne\t1\nA0040\tSulfamides antibactériens\t2\n");
        EXPECT_TRUE(Enregistrer().empty()) << int(c.sexe);
        EXPECT_EQ(1, Mode());

        const std::vector<TQuestionaire> blocs = BlocsStockes(patient);
        ASSERT_EQ(2u, blocs.size()) << int(c.sexe);
        // The day is stored as the whole part of its DATE, without the hour.
        const DATE attendue = c.sexe == 0 ? std::floor(static_cast<DATE>(COleDateTime(jour))) : 1;
        for (const TQuestionaire& b : blocs) {
            EXPECT_STREQ("72,5", b.Poids);
            EXPECT_STREQ("180", b.Taille);
            EXPECT_EQ(42, b.Clairance);
            EXPECT_EQ(static_cast<std::uint32_t>(attendue), b.DateDernieresRegles) << int(c.sexe);
            // Chosen 21 days back, the date gives 21 / 7 = 3 weeks.
            EXPECT_EQ(c.sexe == 0 ? 3 : 0, b.Semaines) << int(c.sexe);
            EXPECT_EQ(5, b.NombreParBloc);
        }
        // The two chunks are told apart by Genre, so the test does not depend on the order in
        // which they are read. The ASSERTs that follow make sure that there is one of each kind.
        const TQuestionaire& reponses = blocs[0].Genre == QUESTIONNAIRE_REPONSES ? blocs[0] : blocs[1];
        const TQuestionaire& antecedents = blocs[0].Genre == QUESTIONNAIRE_ANTECEDENTS ? blocs[0] : blocs[1];
        ASSERT_EQ(QUESTIONNAIRE_REPONSES, reponses.Genre);
        ASSERT_EQ(QUESTIONNAIRE_ANTECEDENTS, antecedents.Genre);
        // The stored answer stays.
        EXPECT_EQ(4u, reponses.Reponses[0].NumeroQuestion);
        EXPECT_STREQ("Oui\t\tdepuis 2001\t", reponses.Reponses[0].Texte);
        // In list order (by label), the stored flag kept.
        const struct {
            const char* code;
            const char* libelle;
            int type;
            int marque;
        } attendus[] = {{"J45.9", "Asthme, sans précision", ANTECEDENT_PATHOLOGIE, 1},
                        {"K02.1", "Carie de la dentine", ANTECEDENT_PATHOLOGIE, 0},
                        {"S0405", "Lidocaïne", ANTECEDENT_SUBSTANCE_ALLERGIE, 0},
                        {"A0040", "Sulfamides antibactériens", ANTECEDENT_CLASSE_ALLERGIE, 0}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_STREQ(attendus[i].code, antecedents.Antecedents[i].Code) << i;
            EXPECT_STREQ(attendus[i].libelle, antecedents.Antecedents[i].Libelle) << i;
            EXPECT_EQ(attendus[i].type, antecedents.Antecedents[i].TypeElement) << i;
            EXPECT_EQ(attendus[i].marque, antecedents.Antecedents[i].Marque) << i;
        }
        // Four entries leave the fifth place of the chunk empty.
        EXPECT_STREQ("", antecedents.Antecedents[4].Libelle);
        // A first assessment with the weight and height.
        const std::vector<TFichePatient> bilans = BilansStockes(patient);
        ASSERT_EQ(1u, bilans.size());
        // The texts become hundredths: 72,5 is 7250 and 180 is 18000. No assessment was stored for
        // this patient before, so the save created this one.
        EXPECT_EQ(7250, bilans[0].Bilan.Poids);
        EXPECT_EQ(18000, bilans[0].Bilan.Taille);
        EXPECT_EQ(static_cast<std::uint32_t>(patient), bilans[0].NumeroPatient);

        // The shell reopens the patient in a fresh library.
        Fermer();
        page = OuvrirLaPage(patient);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ("42", TexteDe(page, kClairance));
        // The chunk holds the text 72,5 as typed, but the page shows two decimals after reopening,
        // in line with the 7250 of the assessment.
        EXPECT_EQ("72,50", TexteDe(page, kPoids));
        EXPECT_EQ((std::vector<std::string>{"Asthme, sans précision", "Carie de la dentine", "Lidocaïne",
                                            "Sulfamides antibactériens"}),
                  Libelles(page));
        if (c.sexe == 0) {
            EXPECT_EQ("3", TexteDe(page, kSemaines));
        }
        Fermer();
    }
}

TEST_F(PageVidal, ASaveThatNeverShowedThePageKeepsChunksAndAssessmentByteForByte)
{
    InsererPatientDeSexe(kPatient, 0);
    StockerQuestionnaire(kPatient, {Antecedent("I10", "Hypertension", ANTECEDENT_PATHOLOGIE)});
    // Kept as it was written, to be compared byte for byte after the save.
    const TFichePatient bilan = BilanStocke(kPatient);
    const std::vector<TQuestionaire> avant = BlocsStockes(kPatient);
    // Opens the patient without going to the medical tab, which is the condition under test: a
    // page that was never filled must not write its empty fields over the stored ones.
    Ouvrir(kPatient);
    Cliquer(ID_ACTION_MODIFIER);
    ASSERT_EQ(3, Mode());
    // A change on another page, so that the save really has something to write and its success can
    // be seen in the name.
    SetDlgItemTextA(PageAvec(7002), 7002, "DURAND");
    EXPECT_TRUE(Enregistrer().empty());
    EXPECT_STREQ("DURAND", Lu(kPatient).Nom);
    const std::vector<TQuestionaire> apres = BlocsStockes(kPatient);
    ASSERT_EQ(avant.size(), apres.size());
    for (std::size_t i = 0; i < avant.size(); ++i)
        EXPECT_EQ(Octets(&avant[i], sizeof avant[i]), Octets(&apres[i], sizeof apres[i])) << i;
    const std::vector<TFichePatient> bilans = BilansStockes(kPatient);
    ASSERT_EQ(1u, bilans.size());
    // The comparison covers the marked reserved area as well.
    EXPECT_EQ(Octets(&bilan, sizeof bilan), Octets(&bilans[0], sizeof bilan));
}

TEST_F(PageVidal, RefusedSavesKeepTheStoredChunks)
{
    // A refused chunk write, a clearance the record cannot keep, a
    // clearance that is no number: the save fails with a message and the
    // stored data stays; the typed data stays on the page.
    struct Cas {
        const char* nom;
        const char* clairance;
        bool refuserLesBlocs;
    };
    // 300 passes the page's limit of 1000 but not the record, whose largest accepted clearance is
    // 255, the value stored at the end. The text abc can be put there by SetDlgItemTextA and has
    // no numeric value.
    const Cas cas[] = {{"write refused", "42", true}, {"clearance 300", "300", false}, {"clearance text", "abc", false}};
    InsererPatientDeSexe(kPatient, 0);
    StockerQuestionnaire(kPatient, {Antecedent("I10", "Hypertension", ANTECEDENT_PATHOLOGIE)});
    const TFichePatient bilan = BilanStocke(kPatient);
    const std::vector<TQuestionaire> avant = BlocsStockes(kPatient);
    OuvrirLaPage(kPatient);
    HWND page = Modifier();
    ASSERT_NE(nullptr, page);
    // Chosen and typed once, before the loop. If a refused save lost page data, the checks after
    // the last save would miss this entry or the weight.
    Choisir("K29.7\tGastrite, sans précision\n", "");
    SetDlgItemTextA(page, kPoids, "80");
    for (const Cas& c : cas) {
        SetDlgItemTextA(page, kClairance, c.clairance);
        // The refusal is in force for the save alone and lifted directly after it, so the next
        // cases fail for their own reason and not for this one.
        if (c.refuserLesBlocs)
            RefuserLesBlocs(true);
        const std::vector<std::string> vus = Enregistrer();
        if (c.refuserLesBlocs)
            RefuserLesBlocs(false);
        ASSERT_FALSE(vus.empty()) << c.nom;
        // When the clearance is at fault the message has to begin with the caption of that field.
        // The refused write has no such field, so only the presence of a message is checked.
        if (!c.refuserLesBlocs) {
            EXPECT_EQ(0u, vus[0].find("Clairance de la créatinine")) << c.nom << ": " << vus[0];
        }
        // Staying in modification is what lets the user correct the value and save again, as is
        // done after the loop.
        EXPECT_EQ(3, Mode()) << c.nom;
        const std::vector<TQuestionaire> apres = BlocsStockes(kPatient);
        ASSERT_EQ(avant.size(), apres.size()) << c.nom;
        for (std::size_t i = 0; i < avant.size(); ++i)
            EXPECT_EQ(Octets(&avant[i], sizeof avant[i]), Octets(&apres[i], sizeof apres[i])) << c.nom << " " << i;
        const std::vector<TFichePatient> bilans = BilansStockes(kPatient);
        ASSERT_EQ(1u, bilans.size());
        EXPECT_EQ(Octets(&bilan, sizeof bilan), Octets(&bilans[0], sizeof bilan)) << c.nom;
    }
    // Once accepted, what was typed and chosen is stored.
    SetDlgItemTextA(page, kClairance, "255");
    EXPECT_TRUE(Enregistrer().empty());
    const std::vector<TQuestionaire> blocs = BlocsStockes(kPatient);
    ASSERT_EQ(2u, blocs.size());
    EXPECT_EQ(255, blocs[0].Clairance);
    const TQuestionaire& antecedents = blocs[0].Genre == QUESTIONNAIRE_ANTECEDENTS ? blocs[0] : blocs[1];
    // Gastrite was added after Hypertension and comes before it: the chunk follows the sorted
    // list.
    EXPECT_STREQ("Gastrite, sans précision", antecedents.Antecedents[0].Libelle);
    EXPECT_STREQ("Hypertension", antecedents.Antecedents[1].Libelle);
    EXPECT_EQ(8000, BilansStockes(kPatient)[0].Bilan.Poids);
}

TEST_F(PageVidal, APickerIsNotOpenedWhenTheDrugDatabaseCannotBeUsed)
{
    InsererPatientDeSexe(kPatient, 0);
    OuvrirLaPage(kPatient);
    HWND page = Modifier();
    ASSERT_NE(nullptr, page);
    // The state is changed while the page is open, so the check has to be made at each press of a
    // button and not once at opening.
    for (const char* etat : {"", DRUGLINK_ETAT_PERIME}) {
        EcrireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_ETAT, etat);
        for (int bouton : {kAjouterAllergie, kAjouterPathologie}) {
            // One answerer for each press keeps the count exact: a picker opening after the
            // message would be a second dialog.
            DialogAnswerer repondeur;
            repondeur.ThenPress(IDOK);
            SendMessageA(page, WM_COMMAND, MAKEWPARAM(bouton, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, bouton)));
            // The one message of the state, and no picker after it.
            ASSERT_EQ(1u, repondeur.Seen().size()) << etat << " " << bouton;
            // The empty setting stands for an absent database and gives the not-detected message;
            // the other state gives the out-of-date one.
            EXPECT_EQ(std::string(*etat ? kMessageVidalPerime : kMessageVidalNonDetecte), repondeur.Seen()[0].message)
                << etat << " " << bouton;
        }
    }
}

TEST_F(PageVidal, ANewPatientsChunksAndAssessmentAreStoredUnderHisNewNumber)
{
    // A patient already filed under 3 makes the new number greater than 3, which can be told from
    // both 0 and this one.
    InsererPatient(3, "AUTRE");
    EXPECT_EQ(0, Cliquer(ID_ACTION_NOUVEAU_PATIENT));
    // The new record is opened by posted work; mode 2, for a new patient, is reached once that has
    // run.
    ExecuterPostes();
    ASSERT_EQ(2, Mode());
    SetDlgItemTextA(PageAvec(7002), 7002, "NOUVEAU");
    ChoisirOnglet(kOngletMedical);
    HWND page = PageAvec(kAntecedents);
    ASSERT_NE(nullptr, page);
    SetDlgItemTextA(page, kPoids, "30");
    SetDlgItemTextA(page, kClairance, "50");
    Choisir("E11.9\tDiabète sucré non insulino-dépendant, sans complication\n", "");
    EXPECT_TRUE(Enregistrer().empty());
    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    int nouveau = 0;
    // The number is given out during the save, so the patient is looked up by name through the
    // whole table.
    for (int st = patients->GetFirst(); st == BT_OK; st = patients->GetNext())
        if (std::strcmp(patients->Patient().Nom, "NOUVEAU") == 0)
            nouveau = patients->Patient().Numero;
    ASSERT_GT(nouveau, 3);
    const std::vector<TFichePatient> bilans = BilansStockes(nouveau);
    ASSERT_EQ(1u, bilans.size());
    EXPECT_EQ(3000, bilans[0].Bilan.Poids);
    EXPECT_EQ(static_cast<std::uint32_t>(nouveau), bilans[0].NumeroPatient);
    // Number 0 is what the record has until it is saved. An assessment written too early would be
    // found there, and the chunks are checked in the same way at the end.
    EXPECT_TRUE(BilansStockes(0).empty());
    // No answer and one pathology: one chunk of each kind, with the header.
    const std::vector<TQuestionaire> blocs = BlocsStockes(nouveau);
    ASSERT_EQ(2u, blocs.size());
    EXPECT_EQ(QUESTIONNAIRE_REPONSES, blocs[0].Genre);
    // The answers chunk exists although nothing was answered: it is needed to carry the header,
    // and its first place is empty.
    EXPECT_EQ(0u, blocs[0].Reponses[0].NumeroQuestion);
    EXPECT_EQ(QUESTIONNAIRE_ANTECEDENTS, blocs[1].Genre);
    EXPECT_STREQ("E11.9", blocs[1].Antecedents[0].Code);
    for (const TQuestionaire& b : blocs) {
        EXPECT_STREQ("30", b.Poids);
        EXPECT_EQ(50, b.Clairance);
    }
    EXPECT_TRUE(BlocsStockes(0).empty());
}

TEST_F(PageVidal, ShownInViewModeThePageAddsPrintAndExaminationAndRemovesThemWhenHidden)
{
    InsererPatientDeSexe(kPatient, 0);
    Ouvrir(kPatient);
    // Reduces the messages received by the frame to pairs of added or removed and the button, in
    // order of arrival. It empties the record each time, so a call reports what happened since the
    // one before.
    const auto boutons = [this] {
        std::vector<std::pair<bool, unsigned>> vus;
        for (const auto& r : m_cadre.m_recus)
            if (r.message == WMU_AJOUTER_BOUTON_ACTION || r.message == WMU_SUPPRIMER_BOUTON_ACTION)
                vus.emplace_back(r.message == WMU_AJOUTER_BOUTON_ACTION, static_cast<unsigned>(r.wParam));
        m_cadre.m_recus.clear();
        return vus;
    };
    // Discards what the opening itself caused.
    boutons();
    ChoisirOnglet(kOngletMedical);
    ASSERT_NE(nullptr, PageAvec(kAntecedents));
    const std::vector<std::pair<bool, unsigned>> montree = {{true, 24502}, {true, 82000}};
    // The buttons are taken away in the reverse of the order in which they were added, and the
    // comparison insists on it.
    const std::vector<std::pair<bool, unsigned>> cachee = {{false, 82000}, {false, 24502}};
    EXPECT_EQ(montree, boutons());
    ChoisirOnglet(0);
    EXPECT_EQ(cachee, boutons());
}

TEST_F(PageVidal, ATwoHundredAndFirstLineIsNotAddedAndTheUserIsTold)
{
    InsererPatientDeSexe(kPatient, 0);
    // 200 stored entries, five to a chunk.
    for (int b = 0; b < 40; ++b) {
        TQuestionaire bloc{};
        // Record numbers from 2000 on keep the 40 chunks distinct from one another.
        bloc.Numero = static_cast<std::uint32_t>(2000 + b);
        bloc.NumeroPatient = kPatient;
        bloc.Genre = QUESTIONNAIRE_ANTECEDENTS;
        bloc.NombreParBloc = 5;
        for (int s = 0; s < 5; ++s) {
            CString code, libelle;
            // The code gives each entry its place: chunk 39, place 4 is C199. The codes must
            // differ, because a code already listed is left out.
            code.Format("C%03d", b * 5 + s);
            libelle.Format("Antécédent %03d", b * 5 + s);
            bloc.Antecedents[s] = Antecedent(code, libelle, ANTECEDENT_PATHOLOGIE);
        }
        ASSERT_EQ(BT_OK, GetBtrieveQuestionaire()->Insert(bloc));
    }
    OuvrirLaPage(kPatient);
    HWND page = Modifier();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(200u, Libelles(page).size());
    // Written directly and not through Choisir, so that the answerer below is in place for the
    // notice and catches its message.
    EcrireSelection("FILE_TEMP_DCM10.TXT", "I10\tHypertension essentielle (primitive)\n");
    std::vector<DialogRecord> vus;
    {
        DialogAnswerer repondeur;
        Informer(PARAM_PATHOLOGIES_CHOISIES);
        // Copied out because the answerer ends with this block, before the results are checked.
        vus = repondeur.Seen();
    }
    ASSERT_EQ(1u, vus.size());
    EXPECT_NE(std::string::npos, vus[0].message.find("200"));
    EXPECT_EQ(200u, Libelles(page).size());
    // The file is removed even though its line was refused, so the same choice does not come back
    // at the next notice.
    EXPECT_FALSE(Existe("FILE_TEMP_DCM10.TXT"));
    // Saved again, the 200 stay.
    EXPECT_TRUE(Enregistrer().empty());
    // Counts the places with a label in the chunks of entries. The test on Genre keeps the answers
    // chunk out of the count.
    int entrees = 0;
    for (const TQuestionaire& b : BlocsStockes(kPatient))
        for (const TAntecedent& e : b.Antecedents)
            entrees += b.Genre == QUESTIONNAIRE_ANTECEDENTS && e.Libelle[0] ? 1 : 0;
    EXPECT_EQ(200, entrees);
}

namespace {

constexpr int kQuestionnaire = 10100;

// Files one question of the cabinet. The list shows the questions in the order of their texts, so
// the number does not decide the position.
void Question(std::uint32_t numero, const char* texte, std::uint8_t genre)
{
    TParamQuestion q{};
    q.Numero = numero;
    AfxCopyField(q.Texte, texte);
    q.Genre = genre;
    ASSERT_EQ(BT_OK, GetBtrieveParamQuestion()->Insert(q));
}

// The rows as the list gives them: the question, then its three cells, separated by tabs.
std::vector<std::string> LignesQuestionnaire(HWND page)
{
    HWND liste = GetDlgItem(page, kQuestionnaire);
    std::vector<std::string> lignes;
    for (LRESULT i = 0; i < SendMessageA(liste, LB_GETCOUNT, 0, 0); ++i) {
        char texte[1024] = {};
        SendMessageA(liste, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(texte));
        lignes.emplace_back(texte);
    }
    return lignes;
}

// Selects the line alone, gives it the focus, then sends the notice of a click in a cell, with the
// line in the low word and the column in the high word. The page answers 1 if the cell may be
// edited and 0 if not, as in view mode.
LRESULT CliquerCellule(HWND page, int ligne, int colonne)
{
    HWND liste = GetDlgItem(page, kQuestionnaire);
    SendMessageA(liste, LB_SETSEL, FALSE, -1);
    SendMessageA(liste, LB_SETSEL, TRUE, ligne);
    SendMessageA(liste, LB_SETCARETINDEX, static_cast<WPARAM>(ligne), 0);
    return SendMessageA(page, WMU_EDITION_CELLULE, kQuestionnaire, MAKELPARAM(ligne, colonne));
}

// Works for the cells that open an edit field inside the list; false means that none appeared. The
// Return key is what hands the text over to the cell.
bool TaperDansCellule(HWND page, int ligne, int colonne, const std::string& texte)
{
    CliquerCellule(page, ligne, colonne);
    HWND edit = FindWindowExA(GetDlgItem(page, kQuestionnaire), nullptr, "Edit", nullptr);
    if (!edit)
        return false;
    SetWindowTextA(edit, texte.c_str());
    SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
    return true;
}

} // namespace

TEST_F(PageVidal, TheQuestionnaireIsAnsweredInItsListAndStoredInListOrder)
{
    Question(1, "Fumeur", 0);
    Question(2, "Allergie au latex", 0);
    Question(3, "Opération récente", 0);
    // The text puts Diabète between the other questions, yet the patient's stored answer to it
    // brings it to the top of the list.
    Question(4, "Diabète", 9);
    InsererPatientDeSexe(kPatient, 0);
    StockerQuestionnaire(kPatient, {});
    HWND page = OuvrirLaPage(kPatient);
    ASSERT_NE(nullptr, page);
    // The stored answer first, then the others in text order.
    EXPECT_EQ((std::vector<std::string>{"Diabète\tOui\t\tdepuis 2001", "Allergie au latex\t\t\t", "Fumeur\t\t\t",
                                        "Opération récente\t\t\t"}),
              LignesQuestionnaire(page));
    // View mode: the cells refuse editing.
    EXPECT_EQ(0, CliquerCellule(page, 1, 1));
    page = Modifier();
    // A click in column 1 does not open a field but changes the answer: from empty to Oui, then
    // Non, then empty again.
    EXPECT_EQ(1, CliquerCellule(page, 1, 1));
    ASSERT_TRUE(TaperDansCellule(page, 1, 2, "12/03/2004"));
    ASSERT_TRUE(TaperDansCellule(page, 1, 3, "gants nitrile"));
    // Smoker: yes, no, then empty again.
    for (int i = 0; i < 3; ++i)
        CliquerCellule(page, 2, 1);
    // Two clicks take the third line from empty through Oui to Non.
    CliquerCellule(page, 3, 1);
    CliquerCellule(page, 3, 1);
    EXPECT_EQ("Allergie au latex\tOui\t12/03/2004\tgants nitrile", LignesQuestionnaire(page)[1]);
    EXPECT_TRUE(Enregistrer().empty());
    const std::vector<TQuestionaire> blocs = BlocsStockes(kPatient);
    ASSERT_EQ(2u, blocs.size());
    const TQuestionaire& reponses = blocs[0].Genre == QUESTIONNAIRE_REPONSES ? blocs[0] : blocs[1];
    // Fumeur, question 1, was clicked back to empty and takes no place, so question 3 follows
    // directly after 2.
    const std::uint32_t questions[] = {4, 2, 3, 0};
    // Each stored text closes its three cells with tabs, also the empty ones, so an answer of Non
    // alone ends in three tabs.
    const char* textes[] = {"Oui\t\tdepuis 2001\t", "Oui\t12/03/2004\tgants nitrile\t", "Non\t\t\t", ""};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(questions[i], reponses.Reponses[i].NumeroQuestion) << i;
        EXPECT_STREQ(textes[i], reponses.Reponses[i].Texte) << i;
    }
}

TEST_F(PageVidal, AnAnswerPastTheHundredthStopsTheSaveWithAMessage)
{
    // One question more than the 100 answers a save accepts. The three-digit numbers make the text
    // order the same as the numeric one, so question i stands in row i - 1.
    for (std::uint32_t i = 1; i <= 101; ++i) {
        CString texte;
        texte.Format("Question %03u", i);
        Question(i, texte, i == 1 ? 9 : 0);
    }
    InsererPatientDeSexe(kPatient, 0);
    // 100 stored answers, questions 1 to 100.
    for (int b = 0; b < 20; ++b) {
        TQuestionaire bloc{};
        bloc.Numero = static_cast<std::uint32_t>(3000 + b);
        bloc.NumeroPatient = kPatient;
        bloc.Genre = QUESTIONNAIRE_REPONSES;
        bloc.NombreParBloc = 5;
        for (int s = 0; s < 5; ++s) {
            // Chunk 19, place 4 gives 19 * 5 + 4 + 1 = 100, so question 101 is the only one left
            // without an answer.
            bloc.Reponses[s].NumeroQuestion = static_cast<std::uint32_t>(b * 5 + s + 1);
            AfxCopyField(bloc.Reponses[s].Texte, "Oui\t\t\t");
        }
        ASSERT_EQ(BT_OK, GetBtrieveQuestionaire()->Insert(bloc));
    }
    const std::vector<TQuestionaire> avant = BlocsStockes(kPatient);
    OuvrirLaPage(kPatient);
    HWND page = Modifier();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(101u, LignesQuestionnaire(page).size());
    // The 101st question answered: the save stops, nothing is dropped.
    EXPECT_EQ(1, CliquerCellule(page, 100, 1));
    const std::vector<std::string> vus = Enregistrer();
    // The first message gives the limit and the second says that the data were not validated. The
    // stored chunks must then be the same to the byte.
    ASSERT_EQ(2u, vus.size());
    EXPECT_NE(std::string::npos, vus[0].find("100 réponses")) << vus[0];
    EXPECT_EQ("Les données ne sont pas validées.", vus[1]);
    EXPECT_EQ(3, Mode());
    const std::vector<TQuestionaire> apres = BlocsStockes(kPatient);
    ASSERT_EQ(avant.size(), apres.size());
    for (std::size_t i = 0; i < avant.size(); ++i)
        EXPECT_EQ(Octets(&avant[i], sizeof avant[i]), Octets(&apres[i], sizeof apres[i])) << i;
    // One answer emptied: the save goes through with the 100.
    CliquerCellule(page, 0, 1);
    CliquerCellule(page, 0, 1);
    EXPECT_TRUE(Enregistrer().empty());
    // Counts the places that hold a question number in the chunks of answers; empty places have 0.
    int reponses = 0;
    for (const TQuestionaire& b : BlocsStockes(kPatient))
        for (const TReponseQuestionnaire& r : b.Reponses)
            reponses += b.Genre == QUESTIONNAIRE_REPONSES && r.NumeroQuestion != 0 ? 1 : 0;
    EXPECT_EQ(100, reponses);
}

TEST_F(PageVidal, DefaultQuestionsAreMadeAndPreFilledFromTheLatestAssessment)
{
    InsererPatientDeSexe(kPatient, 0);
    TFichePatient bilan = NouveauBilanMedical(60, kPatient, 1, -1);
    // Three fields of the assessment have a value: two texts and one yes. They are the only source
    // for the pre-filled answers, since the patient has no questionnaire.
    AfxCopyField(bilan.Bilan.Reponse7212, "Dr Martin");
    bilan.Bilan.Reponse7213 = 1;
    AfxCopyField(bilan.Bilan.Reponse7217, "12/8");
    ASSERT_EQ(BT_OK, GetBtrieveFichesPatient()->Insert(bilan));
    HWND page = OuvrirLaPage(kPatient);
    ASSERT_NE(nullptr, page);
    // The thirteen default questions, made once, in text order.
    const std::vector<std::string> lignes = LignesQuestionnaire(page);
    ASSERT_EQ(13u, lignes.size());
    EXPECT_TRUE(std::is_sorted(lignes.begin(), lignes.end()));
    // Finds a line by the text of its question. The tab belongs to the search, so a question whose
    // text merely begins another's is not taken for it. The fallback text makes a missing question
    // readable in the failure.
    const auto ligne = [&](UINT id) {
        const std::string debut = std::string(QLLoadString(id)) + "\t";
        for (const std::string& l : lignes)
            if (l.rfind(debut, 0) == 0)
                return l;
        return std::string("(absente)");
    };
    EXPECT_EQ(std::string(QLLoadString(7212)) + "\t\t\tDr Martin", ligne(7212));
    // The value 1 becomes Oui in the first cell, whereas the two texts go to the third cell.
    // Question 7220 had nothing in the assessment and stays empty.
    EXPECT_EQ(std::string(QLLoadString(7213)) + "\tOui\t\t", ligne(7213));
    EXPECT_EQ(std::string(QLLoadString(7217)) + "\t\t\t12/8", ligne(7217));
    EXPECT_EQ(std::string(QLLoadString(7220)) + "\t\t\t", ligne(7220));
    // Saved, the pre-filled answers are the patient's.
    Modifier();
    EXPECT_TRUE(Enregistrer().empty());
    int reponses = 0;
    for (const TQuestionaire& b : BlocsStockes(kPatient))
        for (const TReponseQuestionnaire& r : b.Reponses)
            reponses += b.Genre == QUESTIONNAIRE_REPONSES && r.NumeroQuestion != 0 ? 1 : 0;
    // Thirteen questions are listed but only the three with an answer are stored.
    EXPECT_EQ(3, reponses);
    // Read again, the question table is not filled twice.
    Fermer();
    page = OuvrirLaPage(kPatient);
    ASSERT_NE(nullptr, page);
    // A second filling would show here as 26 lines.
    EXPECT_EQ(13u, LignesQuestionnaire(page).size());
}

namespace {

// A step run once the picker's own modal loop is running.
std::function<void()> t_etape;

void CALLBACK LancerEtape(HWND, UINT, UINT_PTR id, DWORD)
{
    // A timer repeats until it is stopped, so it is stopped before the step runs; the step's own
    // dialogs would otherwise let it fire again.
    KillTimer(nullptr, id);
    // The step is moved out and the global emptied before it runs, so it cannot be started twice
    // and may itself prepare another.
    auto etape = std::move(t_etape);
    t_etape = nullptr;
    if (etape)
        etape();
}

// Presses a button by the message its parent would get. When the button opens a modal dialog, the
// call returns after that dialog has closed.
void Appuyer(HWND dialogue, int id)
{
    SendMessageA(dialogue, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialogue, id)));
}

// The page's button opens the picker; the step chooses and closes it.
void OuvrirLePicker(HWND page, int bouton, std::function<void(HWND)> etape)
{
    // The answerer is called when the picker appears, too early to work with it. It therefore
    // stores the step and starts a short timer; the picker's own message loop then delivers the
    // timer and runs the step.
    DialogAnswerer repondeur;
    repondeur.Then([etape](DialogView& vue) {
        HWND dialogue = vue.Handle();
        // Holds its own copies of the step and the handle, because it runs after this lambda has
        // returned.
        t_etape = [etape, dialogue] { etape(dialogue); };
        SetTimer(nullptr, 0, 1, LancerEtape);
    });
    // Comes back when the picker is closed, so the step has to close it. It also means that what
    // the caller's step captured by reference is still alive while it runs.
    Appuyer(page, bouton);
    // Nothing pending means that a dialog did open and took the answer.
    EXPECT_EQ(0u, repondeur.Pending());
}

} // namespace

TEST_F(PageVidal, BothPickersHandTheirChoicesToThePageWhileTheyAreOpen)
{
    InsererPatientDeSexe(kPatient, 0);
    OuvrirLaPage(kPatient);
    HWND page = Modifier();
    ASSERT_NE(nullptr, page);
    std::vector<std::string> pendant;
    OuvrirLePicker(page, kAjouterPathologie, [&](HWND picker) {
        // The same search text as in the tests of the link; 14967 starts the search and the
        // results fill list 10096.
        SetDlgItemTextA(picker, 14966, "as");
        Appuyer(picker, 14967);
        HWND liste = GetDlgItem(picker, 10096);
        for (int ligne : {0, 1}) {
            // The state and its mask go together, and the message touches one row only. Selecting
            // the second row therefore leaves the first selected, and both are handed over.
            LVITEMA item{};
            item.state = LVIS_SELECTED | LVIS_FOCUSED;
            item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
            SendMessageA(liste, LVM_SETITEMSTATE, static_cast<WPARAM>(ligne), reinterpret_cast<LPARAM>(&item));
        }
        // 14976 hands the selection over and leaves the picker open; 14977 closes it. Reading the
        // page between the two shows that it does not wait for the closing.
        Appuyer(picker, 14976);
        // Already on the page while the picker is open.
        pendant = Libelles(page);
        Appuyer(picker, 14977);
    });
    EXPECT_EQ((std::vector<std::string>{"Asthme, sans précision", "Gastrite, sans précision"}), pendant);
    OuvrirLePicker(page, kAjouterAllergie, [&](HWND picker) {
        // CheckRadioButton changes the marks without sending a click, so the press that follows
        // tells the picker to search substances.
        CheckRadioButton(picker, 10091, 10092, 10091);
        Appuyer(picker, 10091);
        SetDlgItemTextA(picker, 10096, "ine");
        Appuyer(picker, 61508);
        // Drops any selection the picker made itself, so that exactly the first result is handed
        // over.
        SendMessageA(GetDlgItem(picker, 10093), LB_SETSEL, FALSE, -1);
        SendMessageA(GetDlgItem(picker, 10093), LB_SETSEL, TRUE, 0);
        Appuyer(picker, 14976);
        Appuyer(picker, 10095);
    });
    EXPECT_FALSE(Existe("FILE_TEMP_DCM10.TXT"));
    EXPECT_FALSE(Existe("FILE_TEMP_SELALLERGIES.TXT"));
    EXPECT_EQ((std::vector<std::string>{"Amoxicilline", "Asthme, sans précision", "Gastrite, sans précision"}),
              Libelles(page));
    EXPECT_TRUE(Enregistrer().empty());
    const std::vector<TQuestionaire> blocs = BlocsStockes(kPatient);
    ASSERT_EQ(2u, blocs.size());
    // Both pickers fed the same list, so their choices share one chunk in label order, and the
    // type tells the allergy from the pathologies.
    const TQuestionaire& antecedents = blocs[0].Genre == QUESTIONNAIRE_ANTECEDENTS ? blocs[0] : blocs[1];
    const struct {
        const char* code;
        int type;
    } attendus[] = {{"S0304", ANTECEDENT_SUBSTANCE_ALLERGIE}, {"J45.9", ANTECEDENT_PATHOLOGIE}, {"K29.7", ANTECEDENT_PATHOLOGIE}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(attendus[i].code, antecedents.Antecedents[i].Code) << i;
        EXPECT_EQ(attendus[i].type, antecedents.Antecedents[i].TypeElement) << i;
    }
}
