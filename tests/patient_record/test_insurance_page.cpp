// The insurance page of the record module as the shell drives it: a scheme
// and two insurers chosen, rates typed, fund and centre from the table file,
// saved through the module window and reopened by the shell in a fresh
// library; the page's language variants, its lists refreshed after a change
// of the tables, its rights and its refusals of bad input; and the readers
// the page stands on (rates, the fund and centre table).
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "common32.h"
#include "common32_edit_pourcent.h"
#include "data/CentresDeCaisse.h"
#include "datastore.h"
#include "fiche_ouverte_fixture.h"
#include "informe_codes.h"
#include "support/app_folder.h"
#include "support/registry.h"
#include "support/temp_folder.h"

using namespace qxtest;

namespace {

// Dialog ids of the page's controls. The tests name the lists and rate fields they use most and
// write other ids as plain numbers.
constexpr int kRegime = 7120;
constexpr int kMutuelle1 = 7171;
constexpr int kMutuelle2 = 7181;
constexpr int kCaisse = 7128;
constexpr int kCentre = 7129;
// The rate arrays run by rate number: element 0 is rate 1, element 5 is rate 6. TextesDesTaux
// relies on this order, because its texts are compared with rates listed 1 to 6.
constexpr int kTauxRegime[6] = {7122, 7123, 7124, 7125, 7126, 7127};
constexpr int kTauxMutuelle1[6] = {7173, 7174, 7175, 7176, 7177, 7178};
// The ids are not ascending here: rate 2 is 7186 and rate 4 is 7185. Sorting the list would
// compare fields with the wrong rates.
constexpr int kTauxMutuelle2[6] = {7184, 7186, 7188, 7185, 7187, 7189};

// Lets six rates be passed by value as one braced list. They are in hundredths of a percent, so
// 7000 stands for 70,00.
struct Taux6 {
    std::uint32_t t[6];
};

// Returns void because ASSERT_EQ needs that to leave the function. A failed insert ends only this
// helper; the calling test is marked failed but runs on. Fields not set here stay zero through
// r{}.
void InsererRegime(int numero, const char* nom, Taux6 taux, std::uint16_t typeA, std::uint16_t typeB)
{
    TRegimeObligatoire r{};
    r.Numero = static_cast<std::uint32_t>(numero);
    AfxCopyField(r.Code, nom);
    AfxCopyField(r.Nom, nom);
    for (int n = 1; n <= 6; ++n)
        r.FixeTaux(n, taux.t[n - 1]);
    r.TypeTauxA = typeA;
    r.TypeTauxB = typeB;
    ASSERT_EQ(BT_OK, GetBtrieveRegimeObligatoire()->Insert(r));
}

// Only builds the record. InsererMutuelle stores it, while the chooser test also puts one in the
// exchange zone as an answer, so building and storing stay apart.
TMutuelle Mutuelle(int numero, const char* nom, Taux6 taux, std::uint8_t option, std::uint16_t typeA, std::uint16_t typeB)
{
    TMutuelle m{};
    m.Numero = static_cast<std::uint32_t>(numero);
    AfxCopyField(m.Code, nom);
    AfxCopyField(m.Nom, nom);
    for (int n = 1; n <= 6; ++n)
        m.FixeTaux(n, taux.t[n - 1]);
    m.OptionTaux = option;
    m.TypeTauxA = typeA;
    m.TypeTauxB = typeB;
    return m;
}

void InsererMutuelle(const TMutuelle& m) { ASSERT_EQ(BT_OK, GetBtrieveMutuelle()->Insert(m)); }

void InsererParametre(UINT idCategorie, const char* code, const char* libelle)
{
    TParamGeneraux p{};
    // The category stored is the first tab-separated part of a string resource, so the row is
    // filed under the resource's own text and not under a literal repeated here.
    AfxCopyField(p.Categorie, SousChaine(QLLoadString(idCategorie), 0, "\t"));
    AfxCopyField(p.Code, code);
    AfxCopyField(p.Libelle, libelle);
    ASSERT_EQ(BT_OK, GetBtrieveParamGeneraux()->Insert(p));
}

// Tests the control's own style bit. IsWindowVisible would also require every parent window to be
// visible, and would then answer for the tab or the frame as well as for the control.
bool Visible(HWND page, int id) { return (GetWindowLongA(GetDlgItem(page, id), GWL_STYLE) & WS_VISIBLE) != 0; }
// ES_READONLY has this meaning for edit controls only. Lists and buttons are checked with
// IsWindowEnabled instead.
bool LectureSeule(HWND page, int id) { return (GetWindowLongA(GetDlgItem(page, id), GWL_STYLE) & ES_READONLY) != 0; }

std::string TexteDe(HWND page, int id)
{
    char texte[512] = {};
    GetDlgItemTextA(page, id, texte, sizeof texte);
    return texte;
}

// With nothing selected CB_GETCURSEL gives CB_ERR, which is -1. The result is then a text that
// cannot be taken for an empty entry.
std::string EntreeChoisie(HWND page, int combo)
{
    HWND c = GetDlgItem(page, combo);
    const LRESULT i = SendMessageA(c, CB_GETCURSEL, 0, 0);
    if (i < 0)
        return "(aucune)";
    char texte[512] = {};
    SendMessageA(c, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(texte));
    return texte;
}

// The number attached to the selected entry. No selection gives -999, because -1 and 0 are real
// entries of the scheme list: the default rates and no scheme.
long DonneeChoisie(HWND page, int combo)
{
    HWND c = GetDlgItem(page, combo);
    const LRESULT i = SendMessageA(c, CB_GETCURSEL, 0, 0);
    return i < 0 ? -999 : static_cast<long>(SendMessageA(c, CB_GETITEMDATA, static_cast<WPARAM>(i), 0));
}

// The texts in the list's own order, so a comparison checks the order as well as the content.
std::vector<std::string> Entrees(HWND page, int combo)
{
    HWND c = GetDlgItem(page, combo);
    std::vector<std::string> entrees;
    for (LRESULT i = 0; i < SendMessageA(c, CB_GETCOUNT, 0, 0); ++i) {
        char texte[512] = {};
        SendMessageA(c, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(texte));
        entrees.emplace_back(texte);
    }
    return entrees;
}

// The user picks the entry carrying that number (or, with a text, the entry
// beginning with it) and the list tells its owner.
void Choisir(HWND page, int combo, long donnee)
{
    HWND c = GetDlgItem(page, combo);
    LRESULT trouve = -1;
    // The search stops at the first match. The item data is narrowed to long so that a negative
    // number such as -1 compares equal.
    for (LRESULT i = 0; i < SendMessageA(c, CB_GETCOUNT, 0, 0) && trouve < 0; ++i)
        if (static_cast<long>(SendMessageA(c, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == donnee)
            trouve = i;
    ASSERT_GE(trouve, 0) << combo << " " << donnee;
    // CB_SETCURSEL sends no notification to the parent. Without the two WM_COMMAND messages below,
    // the entry would be selected but the page would not react by filling rates or refreshing
    // dependent lists.
    SendMessageA(c, CB_SETCURSEL, static_cast<WPARAM>(trouve), 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(c));
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELENDOK), reinterpret_cast<LPARAM>(c));
}

void ChoisirTexte(HWND page, int combo, const char* debut)
{
    HWND c = GetDlgItem(page, combo);
    // A start index of -1 searches the whole list from the top, matching the beginning of each
    // entry without regard to case. Callers end the code with a tab, so "02\t" matches the whole
    // code 02 and not a longer one such as 021.
    const LRESULT i = SendMessageA(c, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(debut));
    ASSERT_GE(i, 0) << combo << " " << debut;
    SendMessageA(c, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(c));
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELENDOK), reinterpret_cast<LPARAM>(c));
}

// Taking the array by reference keeps its size in the type, so a list of any other length does not
// compile.
std::vector<std::string> TextesDesTaux(HWND page, const int (&ids)[6])
{
    std::vector<std::string> textes;
    for (int id : ids)
        textes.push_back(TexteDe(page, id));
    return textes;
}

// The three readers return stored rates in the order 1 to 6, the same order as TextesDesTaux gives
// the displayed ones.
std::vector<std::uint32_t> TauxRegime(const TPatient& p)
{
    std::vector<std::uint32_t> t;
    for (int n = 1; n <= 6; ++n)
        t.push_back(p.DonneTauxRegime(n));
    return t;
}
std::vector<std::uint32_t> TauxMutuelle1(const TPatient& p)
{
    std::vector<std::uint32_t> t;
    for (int n = 1; n <= 6; ++n)
        t.push_back(p.DonneTauxMutuelle1(n));
    return t;
}
std::vector<std::uint32_t> TauxMutuelle2(const TPatient& p)
{
    std::vector<std::uint32_t> t;
    for (int n = 1; n <= 6; ++n)
        t.push_back(p.DonneTauxMutuelle2(n));
    return t;
}

// The bytes of a record that hold its coverage.
std::string Couverture(const TPatient& p)
{
    // The coverage lies in two stretches of the record, each ending where a reserved block begins.
    // Comparing raw bytes also catches a change in a field that no test names.
    const auto* octets = reinterpret_cast<const char*>(&p);
    const std::size_t debut1 = offsetof(TPatient, NumeroRegime);
    const std::size_t fin1 = offsetof(TPatient, m_Reserve34F);
    const std::size_t debut2 = offsetof(TPatient, CodeCaisse);
    const std::size_t fin2 = offsetof(TPatient, m_Reserve39C);
    // The social-security number sits inside the first range: the identity
    // page owns it.
    std::string bytes(octets + debut1, fin1 - debut1);
    // The number is overwritten with zero bytes, not cut out, so both records keep the same length
    // and layout. The offset is taken relative to debut1 because the string starts there.
    bytes.replace(offsetof(TPatient, NumeroSecu) - debut1, sizeof p.NumeroSecu, sizeof p.NumeroSecu, '\0');
    return bytes + std::string(octets + debut2, fin2 - debut2);
}

// Adds to the open-record fixture a temporary application folder for the centre table, sample rows
// for the tables, and a clean set of default-rate settings.
class PageCouverture : public FicheOuverteTest {
protected:
    void SetUp() override
    {
        FicheOuverteTest::SetUp();
        // The default rates live in the registry and outlast a test. The key is removed before and
        // after each test, so values written by one, or left by an interrupted run, do not reach
        // another.
        RegDeleteTree(HKEY_CURRENT_USER, std::string(DonneRacineRegistreEdition()) + "\\TAUXSECU");
    }
    void TearDown() override
    {
        FicheOuverteTest::TearDown();
        RegDeleteTree(HKEY_CURRENT_USER, std::string(DonneRacineRegistreEdition()) + "\\TAUXSECU");
    }
    // Must run before OuvrirLaPage, since a page already made has read its table. The result of
    // CreateDirectoryA is not checked because the folder may exist already; a folder that is
    // really missing shows as a failed WriteFile.
    void EcrireTable(const std::string& contenu)
    {
        CreateDirectoryA(m_application.File("Tables").c_str(), nullptr);
        ASSERT_TRUE(m_application.WriteFile("Tables\\An3_421.tab", contenu));
    }
    // The insurance page, its tab (the second in French and Spanish) shown.
    // The page reads its table file from the application folder when it is
    // made; the libraries are loaded from the program's folder.
    HWND OuvrirLaPage(int numero)
    {
        Ouvrir(numero);
        // The application path points to the temporary folder only while the tab is chosen, which
        // is when the page is made. It goes back to the program's folder straight after, for the
        // libraries loaded later.
        FixeCheminApplication(m_application.Path().c_str());
        ChoisirOnglet(1);
        FixeCheminApplication(BinPath("QUARTEX.exe").c_str());
        return PageAvec(kRegime);
    }
    // Save through the module window: the messages the user saw.
    std::vector<std::string> Enregistrer()
    {
        // The answerer has to exist before the click, because message boxes open while Cliquer is
        // still running. An empty result means the save raised no message.
        DialogAnswerer repondeur;
        Cliquer(ID_ACTION_ENREGISTRER);
        std::vector<std::string> vus;
        for (const auto& v : repondeur.Seen())
            vus.push_back(v.message);
        return vus;
    }
    // Called before the page is opened, so its lists are filled with these rows. Scheme 5 and both
    // insurers have six different rates each, so a swapped field shows up; the types and the rate
    // option also differ between the two insurers.
    void Tables()
    {
        InsererRegime(5, "CPAM", {{7000, 6000, 10000, 1000, 2000, 3000}}, 2, 3);
        InsererRegime(6, "MSA", {{8000, 8000, 8000, 0, 0, 0}}, 0, 0);
        InsererMutuelle(Mutuelle(8, "MGEN", {{3000, 2500, 1500, 500, 400, 300}}, 1, 1, 2));
        InsererMutuelle(Mutuelle(9, "HARMONIE", {{1000, 1100, 1200, 1300, 1400, 1500}}, 0, 3, 0));
        InsererParametre(6049, "01", "Paris");
        InsererParametre(6049, "02", "Lyon");
        InsererParametre(6051, "X1", "Param X");
        InsererParametre(6051, "X2", "Param Y");
    }

    TempFolder m_application{"qxh16app"};
};

} // namespace

// LireTaux is checked for what it returns and for what it leaves in the output, then paired with
// FormateTaux in a round trip.
TEST(TauxEnPourcentage, TextsReadAsHundredthsOfAPercentAndWrongOnesAreRefused)
{
    struct Cas {
        const char* texte;
        bool lu;
        std::uint32_t taux;
    };
    // Comma and dot both separate decimals, outer spaces are ignored and an empty text reads as 0.
    // "70,5" gives 7050, since one decimal counts tenths. "42949672,95" gives 4294967295, the
    // largest 32-bit value; one hundredth more is refused instead of wrapping to 0. A third
    // decimal, a sign, a percent mark or an inner space is refused too.
    const Cas cas[] = {
        {"70", true, 7000},         {"70,5", true, 7050},     {"70.25", true, 7025},
        {" 100,00 ", true, 10000},  {"", true, 0},            {"0,07", true, 7},
        {"42949672,95", true, 4294967295u},
        {"42949672,96", false, 0},  {"99999999999", false, 0}, {"-5", false, 0},
        {"abc", false, 0},          {"1,234", false, 0},      {",", false, 0},
        {"12,5%", false, 0},        {"1 000", false, 0},
    };
    for (const Cas& c : cas) {
        // A value that no case expects: a refused text must leave the caller's variable as it was,
        // so 4242 has to survive.
        std::uint32_t taux = 4242;
        EXPECT_EQ(c.lu, CEditPourcent::LireTaux(c.texte, taux) != FALSE) << c.texte;
        EXPECT_EQ(c.lu ? c.taux : 4242u, taux) << c.texte;
    }
    for (std::uint32_t taux : {0u, 7u, 7000u, 10050u, 4294967295u}) {
        // Starts at 1, which is not among the values tried, so even the rate 0 has to be written
        // to pass.
        std::uint32_t relu = 1;
        ASSERT_TRUE(CEditPourcent::LireTaux(CEditPourcent::FormateTaux(taux), relu)) << taux;
        EXPECT_EQ(taux, relu);
    }
    // Two decimals are always written, padded with zeros: 5 becomes "0,05" and not "0,5", which
    // would read back as 50.
    EXPECT_EQ("70,00", std::string(CEditPourcent::FormateTaux(7000)));
    EXPECT_EQ("0,05", std::string(CEditPourcent::FormateTaux(5)));
}

TEST(TableDesCentres, TheFundsCentresAreListedAsTheFileGivesThem)
{
    TempFolder dossier("qxh16tab");
    // Longer than the limit by its prefix alone. Centre 999 must therefore be absent from the
    // expected entries.
    const std::string longue = "01,999,Z9," + std::string(kLongueurMaxLigneCentres, 'L');
    // Each line tries one rule. "333 ou 444 ou 555" gives two entries, the third code being
    // dropped. The second "Centre Nord" under 666 is left out as a repeat of code and label,
    // though its associated code differs. Fund "1" is not "01". Codes that are too long and a line
    // without a comma give nothing, while "01,321" is kept with an empty label and associated
    // code. Both line endings are accepted.
    ASSERT_TRUE(dossier.WriteFile("t.tab", "01,111 ou 222,A1,CPAM Paris\r\n"
                                           "01,333 ou 444 ou 555,B2,CPAM Lyon\n"
                                           "sans virgule du tout\n"
                                           "01,666,C1,Centre Nord\n"
                                           "01,666,C2,Centre Sud\n"
                                           "01,666,C3,Centre Nord\n"
                                           "02,777,D1,Autre caisse\n"
                                           "1,888,E1,Code de caisse voisin\n"
                                           "01,12345,F1,Code de centre trop long\n"
                                           "01,777,ABCDE,Code associé trop long\n" +
                                               longue + "\n" + "01,321\n"));
    const std::vector<CString> lignes = LireTableDesCentres(dossier.File("t.tab").c_str());
    std::vector<std::string> entrees;
    for (const CString& e : EntreesDesCentres(lignes, "01"))
        entrees.emplace_back(e);
    const std::vector<std::string> attendues = {
        "111\tCPAM Paris\tA1", "222\tCPAM Paris\tA1",   "333\tCPAM Lyon\tB2", "444\tCPAM Lyon\tB2",
        "666\tCentre Nord\tC1", "666\tCentre Sud\tC2", "321\t\t",
    };
    EXPECT_EQ(attendues, entrees);
    EXPECT_TRUE(EntreesDesCentres(lignes, "03").empty());

    struct Cas {
        const char* libelle;
        bool trouve;
        const char* code;
    };
    // "Centre Nord" occurs with C1 and C3, and the first line wins. For an unknown label the
    // function returns false and must leave the code passed in untouched.
    for (const Cas& c : {Cas{"Centre Sud", true, "C2"}, Cas{"Centre Nord", true, "C1"}, Cas{"Ailleurs", false, "inchangé"}}) {
        CString code = "inchangé";
        EXPECT_EQ(c.trouve, CodeAssocieDuCentre(lignes, "01", c.libelle, code)) << c.libelle;
        EXPECT_EQ(std::string(c.code), std::string(code)) << c.libelle;
    }
    // A missing file is no error to the reader: it gives an empty table.
    EXPECT_TRUE(LireTableDesCentres(dossier.File("absente.tab").c_str()).empty());
}

TEST_F(PageCouverture, WhatIsChosenAndTypedIsStoredAndTheShellReopensThePageWithIt)
{
    Tables();
    EcrireTable("02,123 ou 456,A1,Centre Est\n02,789,B2,Centre Ouest\n01,100,P1,Paris Centre\n");
    // The original is kept so that its reserved blocks can be compared with the stored ones at the
    // end.
    const TPatient original = PatientMarque(12, "DUPONT");
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(original));
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    Cliquer(ID_ACTION_MODIFIER);
    // Mode 3 is modification; after a successful save the window is back in mode 1, where the
    // record is only shown.
    ASSERT_EQ(3, Mode());

    // Choosing a scheme copies its rates and types into the page: 7000 shows as "70,00", type A
    // goes to list 7137 and type B to 7136.
    Choisir(page, kRegime, 5);
    EXPECT_EQ((std::vector<std::string>{"70,00", "60,00", "100,00", "10,00", "20,00", "30,00"}),
              TextesDesTaux(page, kTauxRegime));
    EXPECT_EQ(2, DonneeChoisie(page, 7137));
    EXPECT_EQ(3, DonneeChoisie(page, 7136));
    EXPECT_TRUE(Visible(page, 7116));
    Choisir(page, kMutuelle1, 8);
    EXPECT_EQ((std::vector<std::string>{"30,00", "25,00", "15,00", "5,00", "4,00", "3,00"}),
              TextesDesTaux(page, kTauxMutuelle1));
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(page, 7149));
    for (int id : {7173, 7178, 7148, 7149, 7179, 7180, 7172, 7141, 7147})
        EXPECT_TRUE(Visible(page, id)) << id;
    Choisir(page, kMutuelle2, 9);
    EXPECT_EQ((std::vector<std::string>{"10,00", "11,00", "12,00", "13,00", "14,00", "15,00"}),
              TextesDesTaux(page, kTauxMutuelle2));
    EXPECT_FALSE(Visible(page, 7168));

    // Typed over the copied rates, to prove that the patient keeps his own values: 65,5 is stored
    // as 6550, 12.25 as 1225, and 0 replaces the 1500 of insurer 9.
    SetDlgItemTextA(page, 7123, "65,5");
    SetDlgItemTextA(page, 7175, "12.25");
    SetDlgItemTextA(page, 7189, "0");
    SetDlgItemTextA(page, 7172, "ADH-123456789012345");
    SetDlgItemTextA(page, 7183, "B 42");
    // The fund decides the content of the centre list. Only the lines of 02 appear, and "123 ou
    // 456" becomes two entries sharing one label and associated code.
    ChoisirTexte(page, kCaisse, "02\t");
    EXPECT_EQ((std::vector<std::string>{"123\tCentre Est\tA1", "456\tCentre Est\tA1", "789\tCentre Ouest\tB2"}),
              Entrees(page, kCentre));
    // Choosing a centre also fills the associated code field from the third part of the entry.
    ChoisirTexte(page, kCentre, "789\t");
    EXPECT_EQ("B2", TexteDe(page, 7130));
    SetDlgItemTextA(page, 7131, "42");
    SetDlgItemTextA(page, 7133, "100");
    ChoisirTexte(page, 7135, "X2\t");
    // BM_CLICK toggles the box and notifies the page as a real click does.
    for (int id : {7116, 7148, 7169})
        SendMessageA(GetDlgItem(page, id), BM_CLICK, 0, 0);
    // Replaces type 3, which came with insurer 9. The stored TypeTauxMutuelle2A must then be 2.
    Choisir(page, 7190, 2);

    EXPECT_EQ(std::vector<std::string>{}, Enregistrer());
    EXPECT_EQ(1, Mode());
    const TPatient stocke = Lu(12);
    EXPECT_EQ(5, stocke.NumeroRegime);
    EXPECT_EQ((std::vector<std::uint32_t>{7000, 6550, 10000, 1000, 2000, 3000}), TauxRegime(stocke));
    EXPECT_EQ(2, stocke.TypeTauxRegimeA);
    EXPECT_EQ(3, stocke.TypeTauxRegimeB);
    EXPECT_EQ(1, stocke.OptionRegime);
    EXPECT_EQ(8u, stocke.NumeroMutuelle1);
    EXPECT_EQ((std::vector<std::uint32_t>{3000, 2500, 1225, 500, 400, 300}), TauxMutuelle1(stocke));
    EXPECT_EQ(1, stocke.OptionMutuelle1);
    EXPECT_EQ(1, stocke.OptionTauxMutuelle1);
    EXPECT_EQ(1, stocke.TypeTauxMutuelle1A);
    EXPECT_EQ(2, stocke.TypeTauxMutuelle1B);
    EXPECT_STREQ("ADH-123456789012345", stocke.NumeroAdherent1);
    EXPECT_EQ(9u, stocke.NumeroMutuelle2);
    EXPECT_EQ((std::vector<std::uint32_t>{1000, 1100, 1200, 1300, 1400, 0}), TauxMutuelle2(stocke));
    EXPECT_EQ(0, stocke.OptionTauxMutuelle2);
    // The click on 7169 is stored in Option2Mutuelle2; OptionMutuelle2 is another field and stays
    // 0.
    EXPECT_EQ(1, stocke.Option2Mutuelle2);
    EXPECT_EQ(0, stocke.OptionMutuelle2);
    EXPECT_EQ(2, stocke.TypeTauxMutuelle2A);
    EXPECT_STREQ("B 42", stocke.NumeroAdherent2);
    EXPECT_STREQ("02", stocke.CodeCaisse);
    EXPECT_STREQ("789", stocke.CodeCentre);
    EXPECT_STREQ("B2", stocke.CodeAssocie);
    EXPECT_EQ(42, stocke.Compteur1);
    EXPECT_EQ(100, stocke.Compteur2);
    EXPECT_STREQ("X2", stocke.CodeParametre2);
    // The blocks beside the coverage fields must come through the save unchanged.
    EXPECT_EQ(0, std::memcmp(original.m_Reserve34F, stocke.m_Reserve34F, sizeof stocke.m_Reserve34F));
    EXPECT_EQ(0, std::memcmp(original.m_Reserve431, stocke.m_Reserve431, sizeof stocke.m_Reserve431));

    // The shell reopened the patient in a fresh library.
    ExecuterPostes();
    page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(5, DonneeChoisie(page, kRegime));
    EXPECT_EQ((std::vector<std::string>{"70,00", "65,50", "100,00", "10,00", "20,00", "30,00"}),
              TextesDesTaux(page, kTauxRegime));
    EXPECT_EQ(8, DonneeChoisie(page, kMutuelle1));
    EXPECT_EQ((std::vector<std::string>{"30,00", "25,00", "12,25", "5,00", "4,00", "3,00"}),
              TextesDesTaux(page, kTauxMutuelle1));
    EXPECT_EQ(9, DonneeChoisie(page, kMutuelle2));
    EXPECT_EQ("0,00", TexteDe(page, 7189));
    EXPECT_EQ("ADH-123456789012345", TexteDe(page, 7172));
    EXPECT_EQ("B 42", TexteDe(page, 7183));
    EXPECT_EQ("789\tCentre Ouest\tB2", EntreeChoisie(page, kCentre));
    EXPECT_EQ("B2", TexteDe(page, 7130));
    EXPECT_EQ("42", TexteDe(page, 7131));
    EXPECT_EQ("100", TexteDe(page, 7133));
    // rfind with position 0 can match only at the start, so a result of 0 means that the entry
    // begins with this code.
    EXPECT_EQ(0, EntreeChoisie(page, 7135).rfind("X2\t", 0));
    EXPECT_EQ(0, EntreeChoisie(page, kCaisse).rfind("02\t", 0));
    for (int id : {7116, 7148, 7169})
        EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(page, id)) << id;
    // Shown only: every input is closed.
    for (int id : {7120, 7121, 7128, 7171, 7181, 7170})
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, id))) << id;
    for (int id : {7122, 7173, 7189, 7130, 7131, 7172, 7183})
        EXPECT_TRUE(LectureSeule(page, id)) << id;
}

// The centre code alone does not identify an entry when several lines share it, so the page also
// has to use the stored associated code.
TEST_F(PageCouverture, TwoCentresWithOneCodeAreToldApartByTheAssociatedCode)
{
    Tables();
    EcrireTable("01,666,C1,Centre Nord\n01,666,C2,Centre Sud\n01,700 ou 666,C3,Centre Est\n");
    struct Cas {
        const char* associe;
        const char* attendue;
    };
    // C3 is reached through the second code of "700 ou 666". ZZ matches no line, so the first
    // entry with code 666 is selected, while the field goes on showing the stored ZZ.
    for (const Cas& c : {Cas{"C2", "666\tCentre Sud\tC2"}, Cas{"C1", "666\tCentre Nord\tC1"},
                         Cas{"C3", "666\tCentre Est\tC3"}, Cas{"ZZ", "666\tCentre Nord\tC1"}}) {
        TPatient p = PatientMarque(12, "DUPONT");
        AfxCopyField(p.CodeCaisse, "01");
        AfxCopyField(p.CodeCentre, "666");
        AfxCopyField(p.CodeAssocie, c.associe);
        CBtrieveLesPatients* patients = GetBtrieveLesPatients();
        {
            // Each round replaces patient 12. GetEqual makes the old record current, which Delete
            // needs. In the first round there is none, and the silence covers that expected status
            // only up to the end of this block.
            CSilenceStatuts silence(patients, BT_CLE_NON_TROUVEE);
            if (patients->GetEqual(0, 12L) == BT_OK) {
                ASSERT_EQ(BT_OK, patients->Delete());
            }
        }
        ASSERT_EQ(BT_OK, patients->Insert(p));
        HWND page = OuvrirLaPage(12);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(c.attendue, EntreeChoisie(page, kCentre)) << c.associe;
        EXPECT_EQ(c.associe, TexteDe(page, 7130));
        Fermer();
    }
}

// The settings SOIN, PROTHESE and ODF feed rates 1, 2 and 3, so 5550 shows as "55,50". Rates 4 to
// 6 are 0 in both cases.
TEST_F(PageCouverture, TheDefaultRatesEntryShowsTheSettingsOrSeventySeventyAndAHundred)
{
    Tables();
    InsererPatient(12, "DUPONT");
    struct Cas {
        const char* nom;
        int soin, prothese, odf;  // -1: not set
        std::vector<std::string> attendus;
    };
    const Cas cas[] = {
        {"sans réglages", -1, -1, -1, {"70,00", "70,00", "100,00", "0,00", "0,00", "0,00"}},
        {"réglages", 8000, 5550, 9000, {"80,00", "55,50", "90,00", "0,00", "0,00", "0,00"}},
    };
    for (const Cas& c : cas) {
        // Clears the key in every round, so that the case without settings really finds none.
        RegDeleteTree(HKEY_CURRENT_USER, std::string(DonneRacineRegistreEdition()) + "\\TAUXSECU");
        if (c.soin >= 0) {
            EcrireApplicationIni("TAUXSECU", "SOIN", c.soin);
            EcrireApplicationIni("TAUXSECU", "PROTHESE", c.prothese);
            EcrireApplicationIni("TAUXSECU", "ODF", c.odf);
        }
        HWND page = OuvrirLaPage(12);
        ASSERT_NE(nullptr, page);
        Cliquer(ID_ACTION_MODIFIER);
        // Scheme 5 is chosen first to put other rates in the fields. The values checked next can
        // then come only from the default entry.
        Choisir(page, kRegime, 5);
        Choisir(page, kRegime, -1);
        EXPECT_EQ(c.attendus, TextesDesTaux(page, kTauxRegime)) << c.nom;
        EXPECT_FALSE(Visible(page, 7116)) << c.nom;
        EXPECT_TRUE(Visible(page, 7122)) << c.nom;
        EXPECT_EQ(0, DonneeChoisie(page, 7137)) << c.nom;
        // No scheme: the details go.
        Choisir(page, kRegime, 0);
        for (int id : {7122, 7127, 7136, 7137, 7128, 7129, 7130, 7116, 7103})
            EXPECT_FALSE(Visible(page, id)) << c.nom << " " << id;
        Cliquer(ID_ACTION_ANNULER);
        Fermer();
    }
}

TEST_F(PageCouverture, TheViewModeStoresNothingAndAPageNeverShownKeepsTheCoverageByteForByte)
{
    Tables();
    TPatient original = PatientMarque(12, "DUPONT");
    original.NumeroRegime = 5;
    // Gives all eighteen rates values unlike those of the tables, such as 111 for the first scheme
    // rate, so any refill from scheme 5 or insurer 8 would change the bytes compared.
    for (int n = 1; n <= 6; ++n) {
        original.FixeTauxRegime(n, 111u * static_cast<std::uint32_t>(n));
        original.FixeTauxMutuelle1(n, 222u * static_cast<std::uint32_t>(n));
        original.FixeTauxMutuelle2(n, 333u * static_cast<std::uint32_t>(n));
    }
    original.NumeroMutuelle1 = 8;
    original.NumeroMutuelle2 = 77;  // an insurer the table no longer holds
    original.TypeTauxRegimeB = 3;
    original.OptionTauxMutuelle2 = 1;
    AfxCopyField(original.NumeroAdherent1, "A1");
    AfxCopyField(original.CodeCaisse, "ZZ");  // a fund the parameters do not list
    AfxCopyField(original.CodeCentre, "9");
    AfxCopyField(original.CodeAssocie, "K");
    AfxCopyField(original.CodeParametre2, "QQ");
    original.Compteur1 = 7;
    original.Compteur2 = 9;
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(original));

    // The page never shown: a modification saved from the identity page.
    Ouvrir(12);
    Cliquer(ID_ACTION_MODIFIER);
    ASSERT_EQ(std::vector<std::string>{}, Enregistrer());
    EXPECT_EQ(Couverture(original), Couverture(Lu(12)));
    ExecuterPostes();

    // Typed while only shown, then left: nothing reaches the record.
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(1, Mode());
    // SetDlgItemText writes even into a read-only field, which is how the test gets a text there
    // in view mode.
    SetDlgItemTextA(page, 7122, "99,99");
    SetDlgItemTextA(page, 7131, "55");
    ChoisirOnglet(0);
    Cliquer(ID_ACTION_MODIFIER);
    ChoisirOnglet(1);
    // Coming back to the tab shows the record again: 111 as "1,11" and the counter as 7, not the
    // texts typed before.
    EXPECT_EQ("1,11", TexteDe(page, 7122));
    EXPECT_EQ("7", TexteDe(page, 7131));
    // This time the page has been shown and takes part in the save. Insurer 77, fund ZZ and
    // parameter QQ have no entry in their lists and must still be stored as they were.
    ASSERT_EQ(std::vector<std::string>{}, Enregistrer());
    EXPECT_EQ(Couverture(original), Couverture(Lu(12)));
}

TEST_F(PageCouverture, TheSpanishInterfaceShowsTheInsurersWithTheirMemberNumberAndOneCheckEach)
{
    // 0x0C0A is the Windows language id of Spanish (Spain). It is set before the page is opened,
    // so that the page is made in that language.
    FixeLangID(0x0C0A);
    Tables();
    InsererPatient(12, "GARCIA");
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    for (int id : {7102, 7116, 7120, 7121, 7122, 7128, 7129, 7130, 7131, 7135, 7137})
        EXPECT_FALSE(Visible(page, id)) << id;
    Cliquer(ID_ACTION_MODIFIER);
    Choisir(page, kMutuelle1, 8);
    Choisir(page, kMutuelle2, 9);
    for (int id : {7171, 7181, 7148, 7172, 7141, 7169, 7183, 7160})
        EXPECT_TRUE(Visible(page, id)) << id;
    // The rates, types and options of both insurers stay hidden even with insurers chosen, unlike
    // in the French page.
    for (int id : {7173, 7178, 7149, 7179, 7180, 7142, 7184, 7189, 7167, 7168, 7190, 7191, 7161})
        EXPECT_FALSE(Visible(page, id)) << id;
    SetDlgItemTextA(page, 7172, "ES-1");
    SetDlgItemTextA(page, 7183, "ES-2");
    SendMessageA(GetDlgItem(page, 7148), BM_CLICK, 0, 0);
    EXPECT_EQ(std::vector<std::string>{}, Enregistrer());
    const TPatient stocke = Lu(12);
    EXPECT_EQ(8u, stocke.NumeroMutuelle1);
    EXPECT_EQ(9u, stocke.NumeroMutuelle2);
    EXPECT_STREQ("ES-1", stocke.NumeroAdherent1);
    EXPECT_STREQ("ES-2", stocke.NumeroAdherent2);
    EXPECT_EQ(1, stocke.OptionMutuelle1);
    EXPECT_EQ(0, stocke.NumeroRegime);
}

TEST_F(PageCouverture, ChangedTablesRefillTheListsAndAPickedAnswerChangesTheWorkingRecordAtOnce)
{
    Tables();
    TPatient p = PatientMarque(12, "DUPONT");
    p.NumeroMutuelle1 = 8;
    p.NumeroRegime = 6;
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(p));
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    // Sizes taken before the tables change. The rows added below are not in the lists until the
    // module is told.
    const std::size_t mutuelles = Entrees(page, kMutuelle1).size();
    const std::size_t regimes = Entrees(page, kRegime).size();

    InsererMutuelle(Mutuelle(10, "AAA", {{4000, 0, 0, 0, 0, 0}}, 0, 0, 0));
    InsererRegime(11, "AAB", {{9000, 0, 0, 0, 0, 0}}, 0, 0);
    struct Cas {
        long detail;
        int combo;
        std::size_t avant;
        long choix;
    };
    // Each notice must bring in the new row and keep the choice by its number, 8 or 6, wherever
    // the refilled list now places it.
    for (const Cas& c : {Cas{PARAM_MUTUELLES, kMutuelle1, mutuelles, 8}, Cas{PARAM_REGIMES, kRegime, regimes, 6}}) {
        m_cadre.Envoyer(WMU_INFORME_MODULE, INFORME_PARAMETRES_MODIFIES, c.detail);
        EXPECT_EQ(c.avant + 1, Entrees(page, c.combo).size()) << c.detail;
        EXPECT_EQ(c.choix, DonneeChoisie(page, c.combo)) << c.detail;
    }
    EXPECT_EQ("80,00", TexteDe(page, 7122));

    // A chooser's answer, the record only shown: the working record takes it,
    // as the page shows when it comes back into view.
    auto* zone = reinterpret_cast<TZoneEchange*>(DonneZoneEchange());
    // The answer is read from the shared exchange zone, so it has to be filled before the message
    // is sent. The message carries the id of the chooser's button: 7182 for the second insurer,
    // 7121 for the scheme, 7170 for the first insurer.
    zone->Mutuelle = Mutuelle(10, "AAA", {{4000, 0, 0, 0, 0, 0}}, 0, 0, 0);
    SendMessageA(page, WMU_RETOUR_DISPLAY_DIALOG, 7182, 0);
    EXPECT_EQ(10, DonneeChoisie(page, kMutuelle2));
    EXPECT_EQ(8, DonneeChoisie(page, kMutuelle1));
    std::memset(zone, 0, sizeof(TRegimeObligatoire));
    // Only the number and the name are given here. The "90,00" expected below agrees with the 9000
    // stored in the table for scheme 11.
    zone->Regime.Numero = 11;
    AfxCopyField(zone->Regime.Nom, "AAB");
    SendMessageA(page, WMU_RETOUR_DISPLAY_DIALOG, 7121, 0);
    EXPECT_EQ(11, DonneeChoisie(page, kRegime));
    EXPECT_EQ("90,00", TexteDe(page, 7122));
    // An answer without a name, or from another button, is no choice.
    std::memset(zone, 0, sizeof(TMutuelle));
    zone->Mutuelle.Numero = 9;
    SendMessageA(page, WMU_RETOUR_DISPLAY_DIALOG, 7170, 0);
    EXPECT_EQ(8, DonneeChoisie(page, kMutuelle1));
    // Leaving the tab and returning fills the page from the working record, which shows that the
    // answers reached it and not just the lists.
    ChoisirOnglet(0);
    ChoisirOnglet(1);
    EXPECT_EQ(10, DonneeChoisie(page, kMutuelle2));
    EXPECT_EQ(11, DonneeChoisie(page, kRegime));
    // The answers came in view mode. Going into modification must keep them, and the save then
    // stores them.
    Cliquer(ID_ACTION_MODIFIER);
    EXPECT_EQ(std::vector<std::string>{}, Enregistrer());
    EXPECT_EQ(10u, Lu(12).NumeroMutuelle2);
    EXPECT_EQ(11, Lu(12).NumeroRegime);
}

TEST_F(PageCouverture, AChoiceGoneFromItsTableIsToldAndTakesNoRatesOfAnotherRecord)
{
    Tables();
    InsererPatient(12, "DUPONT");
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    Cliquer(ID_ACTION_MODIFIER);
    // What the page shows before: the default rates, no first insurer.
    Choisir(page, kRegime, -1);
    Choisir(page, kMutuelle1, 0);
    struct Cas {
        int combo;
        long numero;
        // A reference to the whole array, so that it can be passed to TextesDesTaux, which accepts
        // exactly six ids.
        const int (&taux)[6];
        std::vector<std::string> attendus;
    };
    // The expected rates are those shown before the choice. After the deletion the first scheme is
    // 5, whose rate 2 is 60,00, and the first insurer is 9, whose rate 1 is 10,00; either value on
    // the page would have leaked from the buffer.
    const Cas cas[] = {
        {kRegime, 6, kTauxRegime, {"70,00", "70,00", "100,00", "0,00", "0,00", "0,00"}},
        {kMutuelle1, 8, kTauxMutuelle1, {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}},
    };
    for (const Cas& c : cas) {
        // Deleted since the list was filled; the table's buffer then holds
        // another record.
        CBTrieveRecordset* table = c.combo == kRegime ? static_cast<CBTrieveRecordset*>(GetBtrieveRegimeObligatoire())
                                                      : static_cast<CBTrieveRecordset*>(GetBtrieveMutuelle());
        // Delete works on the current record, so GetEqual comes first. GetFirst then loads another
        // record into the buffer, ready to be taken by mistake.
        ASSERT_EQ(BT_OK, table->GetEqual(0, c.numero));
        ASSERT_EQ(BT_OK, table->Delete());
        ASSERT_EQ(BT_OK, table->GetFirst());
        DialogAnswerer repondeur;
        Choisir(page, c.combo, c.numero);
        ASSERT_EQ(1u, repondeur.Seen().size()) << c.numero;
        EXPECT_NE(std::string::npos, repondeur.Seen()[0].message.find("introuvable")) << repondeur.Seen()[0].message;
        EXPECT_EQ(c.attendus, TextesDesTaux(page, c.taux)) << c.numero;
    }
    Cliquer(ID_ACTION_ANNULER);
}

// The rounds differ only in the bit 0x04 of the user's level byte: 0x01 lacks it and 0x05 has it.
// Entry 30 of the rights is the same in both.
TEST_F(PageCouverture, InModificationThePageNeedsTheIdentityRightAtLevelTwo)
{
    Tables();
    InsererPatient(12, "DUPONT");
    struct Cas {
        BYTE niveaux29;
        bool accordee;
    };
    for (const Cas& c : {Cas{0x01, false}, Cas{0x05, true}}) {
        Ouvrir(12);
        ConnecterUtilisateur(c.niveaux29);
        m_document->m_Utilisateur.Droits[30] = 0x04;
        Cliquer(ID_ACTION_MODIFIER);
        ASSERT_EQ(3, Mode());
        DialogAnswerer repondeur;
        ChoisirOnglet(1);
        HWND page = PageAvec(kRegime);
        // A refused tab may have no page at all or one that stays hidden, so a null page counts as
        // not shown.
        const bool montree = page && (GetWindowLongA(page, GWL_STYLE) & WS_VISIBLE) != 0;
        EXPECT_EQ(c.accordee, montree) << int(c.niveaux29);
        EXPECT_EQ(c.accordee ? 0u : 1u, repondeur.Seen().size());
        if (!c.accordee && !repondeur.Seen().empty()) {
            EXPECT_EQ(std::string(QLLoadString(30750)), repondeur.Seen()[0].message);
        }
        Cliquer(ID_ACTION_ANNULER);
        // Turns rights checking off again before the record is closed, so that the next round
        // opens the patient without it.
        GetFileCabinet()->Cabinet().DroitsUtilisateurs = 0;
        m_document->FermerLeDossierPatient();
    }
}

TEST_F(PageCouverture, AWrongRateCounterOrMemberNumberIsNamedAndNothingIsStored)
{
    Tables();
    InsererPatient(12, "DUPONT");
    struct Cas {
        int id;
        const char* texte;
        const char* champ;
    };
    // Each case spoils one field. Counter 101 is refused where 100 was accepted above, and an
    // empty counter is refused although an empty rate reads as 0. The member number here has 20
    // characters; one of 19 is stored in full in the earlier test.
    const Cas cas[] = {
        {7122, "abc", "Régime obligatoire, taux 1"},
        {7126, "-5", "Régime obligatoire, taux 5"},
        {7174, "42949672,96", "Première mutuelle, taux 2"},
        {7189, "12,345", "Seconde mutuelle, taux 6"},
        {7131, "101", "Compteur 1"},
        {7133, "x", "Compteur 2"},
        {7133, "", "Compteur 2"},
        {7172, "12345678901234567890", "Première mutuelle"},
    };
    for (const Cas& c : cas) {
        HWND page = OuvrirLaPage(12);
        ASSERT_NE(nullptr, page);
        Cliquer(ID_ACTION_MODIFIER);
        Choisir(page, kMutuelle1, 8);
        Choisir(page, kMutuelle2, 9);
        // A valid counter and two insurers are set as well, so the zeros checked below prove that
        // one bad field holds back the whole save.
        SetDlgItemTextA(page, 7131, "3");
        SetDlgItemTextA(page, c.id, c.texte);
        const auto vus = Enregistrer();
        // The field's message first; the module window then says the
        // record was not saved.
        ASSERT_GE(vus.size(), 1u) << c.texte;
        EXPECT_LE(vus.size(), 2u) << c.texte;
        // Position 0 means that the message begins with the field's name.
        EXPECT_EQ(0u, vus[0].find(c.champ)) << vus[0];
        EXPECT_EQ(3, Mode()) << c.texte;
        const TPatient stocke = Lu(12);
        EXPECT_EQ(0u, stocke.NumeroMutuelle1) << c.texte;
        EXPECT_EQ(0, stocke.Compteur1) << c.texte;
        Cliquer(ID_ACTION_ANNULER);
        Fermer();
    }
}
