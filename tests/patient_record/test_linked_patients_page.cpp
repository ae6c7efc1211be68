// The linked-patients page of the record sheet that the shell opens: for
// each link the head first and then every patient attached to it, the
// double click that opens another patient, the lists' state during entry,
// their layouts and the right that guards the page.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datastore.h"
#include "fiche_ouverte_fixture.h"
#include "support/registry.h"

using namespace qxtest;

namespace {

constexpr int kListe1 = 7402;
constexpr int kListe2 = 7403;
constexpr int kGroupe1 = 7404;
constexpr int kGroupe2 = 7405;
constexpr char kSection[] = "Propriétés\\Modules\\Etat-civil";
constexpr char kDispositionParDefaut[] = "0;1;4;0,12;1,50;2,80;3,100";
constexpr char kDispositionItalienne[] = "0;1;3;1,50;2,80;3,100";

std::string TexteDe(HWND page, int id)
{
    char texte[256] = {};
    GetDlgItemTextA(page, id, texte, sizeof texte);
    return texte;
}

// The patient numbers of a list's rows, from the first shown column.
std::vector<int> Numeros(HWND liste)
{
    std::vector<int> numeros;
    const int n = static_cast<int>(SendMessageA(liste, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        char texte[512] = {};
        SendMessageA(liste, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(texte));
        numeros.push_back(std::atoi(texte));
    }
    return numeros;
}

class PagePatientsLies : public FicheOuverteTest {
protected:
    void SetUp() override
    {
        FicheOuverteTest::SetUp();
        RegDeleteTree(HKEY_CURRENT_USER, (std::string(DonneCleParametres()) + "\\" + kSection).c_str());
    }

    static void Patient(int numero, const char* nom, const char* prenom, std::uint32_t lien1, std::uint32_t lien2)
    {
        TPatient p{};
        p.Numero = numero;
        AfxCopyField(p.Nom, nom);
        AfxCopyField(p.Prenom, prenom);
        p.NumeroLien1 = lien1;
        p.NumeroLien2 = lien2;
        ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(p));
    }
    // A family: 10 heads link 1 of 11 and 12; 20 heads link 2 of 12; 13 is
    // attached to nobody and heads link 1 of 14; 15 and 16 are attached to a
    // head that no longer exists.
    static void Famille()
    {
        Patient(10, "DURAND", "Paul", 0, 0);
        Patient(11, "DURAND", "Léa", 10, 0);
        Patient(12, "DURAND", "Tom", 10, 20);
        Patient(20, "MARTIN", "Anne", 0, 0);
        Patient(13, "PETIT", "Jean", 0, 0);
        Patient(14, "PETIT", "Lou", 13, 0);
        Patient(15, "ROUX", "Max", 99, 0);
        Patient(16, "ROUX", "Eva", 99, 0);
    }
    // The page is the sheet's last tab in every interface that has it.
    void ChoisirLaPage() { ChoisirOnglet(TabCtrl_GetItemCount(Onglets()) - 1); }
    HWND OuvrirLaPage(int numero)
    {
        Ouvrir(numero);
        ChoisirLaPage();
        return PageAvec(kListe1);
    }
    static bool Active(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }
};

} // namespace

TEST_F(PagePatientsLies, EachListShowsTheHeadThenEveryPatientAttachedToIt)
{
    Famille();
    struct Cas {
        int patient;
        std::vector<int> liste1;
        std::string groupe1;
        std::vector<int> liste2;
        std::string groupe2;
    };
    const Cas cas[] = {
        // Attached to nobody: he heads his own lists.
        {13, {13, 14}, "Famille de Jean PETIT", {13}, "Patients rattachés à Jean PETIT"},
        // Attached by the first link: the head first, himself among the others.
        {11, {10, 11, 12}, "Famille de Paul DURAND", {11}, "Patients rattachés à Léa DURAND"},
        {12, {10, 11, 12}, "Famille de Paul DURAND", {20, 12}, "Patients rattachés à Anne MARTIN"},
        // A head that cannot be read: no head row, an empty group box.
        {15, {15, 16}, "", {15}, "Patients rattachés à Max ROUX"},
    };
    for (const Cas& c : cas) {
        HWND page = OuvrirLaPage(c.patient);
        ASSERT_NE(nullptr, page) << c.patient;
        std::vector<int> liste1 = Numeros(GetDlgItem(page, kListe1));
        // After the head, the attached patients come in key order.
        ASSERT_FALSE(liste1.empty()) << c.patient;
        const std::size_t debut = c.groupe1.empty() ? 0 : 1;
        std::sort(liste1.begin() + static_cast<std::ptrdiff_t>(debut), liste1.end());
        EXPECT_EQ(c.liste1, liste1) << c.patient;
        EXPECT_EQ(c.groupe1, TexteDe(page, kGroupe1)) << c.patient;
        EXPECT_EQ(c.liste2, Numeros(GetDlgItem(page, kListe2))) << c.patient;
        EXPECT_EQ(c.groupe2, TexteDe(page, kGroupe2)) << c.patient;
        Fermer();
    }
}

TEST_F(PagePatientsLies, ADoubleClickOpensAnotherPatientButNotOneself)
{
    Famille();
    HWND page = OuvrirLaPage(11);
    ASSERT_NE(nullptr, page);
    HWND liste = GetDlgItem(page, kListe1);
    const std::vector<int> numeros = Numeros(liste);
    PostesAuCadre();
    auto doubleClic = [&](int numero) {
        const auto position = std::find(numeros.begin(), numeros.end(), numero) - numeros.begin();
        SendMessageA(liste, LB_SETCURSEL, static_cast<WPARAM>(position), 0);
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(kListe1, LBN_DBLCLK), reinterpret_cast<LPARAM>(liste));
        std::vector<MSG> ouvertures;
        for (const MSG& m : PostesAuCadre())
            if (m.message == WMU_OUVRIR_PATIENT)
                ouvertures.push_back(m);
        return ouvertures;
    };
    EXPECT_TRUE(doubleClic(11).empty());
    const std::vector<MSG> ouvertures = doubleClic(10);
    ASSERT_EQ(1u, ouvertures.size());
    EXPECT_EQ(10u, ouvertures[0].wParam);
    EXPECT_EQ(1, ouvertures[0].lParam);
}

TEST_F(PagePatientsLies, TheListsWorkOnlyOutsideEntryAndANewRecordShowsThemEmpty)
{
    Famille();
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(Active(page, kListe1));
    EXPECT_TRUE(Active(page, kListe2));
    Cliquer(ID_ACTION_MODIFIER);
    ASSERT_EQ(3, Mode());
    EXPECT_FALSE(Active(page, kListe1));
    EXPECT_FALSE(Active(page, kListe2));
    Cliquer(ID_ACTION_ANNULER);
    EXPECT_TRUE(Active(page, kListe1));

    Cliquer(ID_ACTION_NOUVEAU_PATIENT);
    ExecuterPostes();
    ASSERT_EQ(2, Mode());
    ChoisirLaPage();
    page = PageAvec(kListe1);
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(Numeros(GetDlgItem(page, kListe1)).empty());
    EXPECT_TRUE(Numeros(GetDlgItem(page, kListe2)).empty());
    EXPECT_EQ("Famille de ", TexteDe(page, kGroupe1));
    EXPECT_EQ("Patients rattachés à ", TexteDe(page, kGroupe2));
}

TEST_F(PagePatientsLies, LayoutsAreStoredPerListWhenTheRecordClosesAndComeBack)
{
    Famille();
    struct Cas {
        LANGID langue;
        const char* defaut;
    };
    for (const Cas& c : {Cas{0x040C, kDispositionParDefaut}, Cas{0x0410, kDispositionItalienne}}) {
        RegDeleteTree(HKEY_CURRENT_USER, (std::string(DonneCleParametres()) + "\\" + kSection).c_str());
        FixeLangID(c.langue);
        ASSERT_NE(nullptr, OuvrirLaPage(12));
        Fermer();
        EXPECT_EQ(std::string(c.defaut), std::string(LireApplicationIni(kSection, "Liste7402", ""))) << c.langue;
        EXPECT_EQ(std::string(c.defaut), std::string(LireApplicationIni(kSection, "Liste7403", ""))) << c.langue;
    }
    FixeLangID(0x040C);
    // A layout of the user's (surname and first name only) comes back for
    // that list alone.
    EcrireApplicationIni(kSection, "Liste7402", "0;1;2;1,60;2,100");
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    char texte[256] = {};
    SendDlgItemMessageA(page, kListe1, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(texte));
    EXPECT_EQ(std::string("DURAND\tPaul"), texte);
    SendDlgItemMessageA(page, kListe2, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(texte));
    EXPECT_EQ(0, std::string(texte).rfind("20\tMARTIN\tAnne", 0)) << texte;
    Fermer();
    EXPECT_EQ(std::string("0;1;2;1,60;2,100"), std::string(LireApplicationIni(kSection, "Liste7402", "")));
}

TEST_F(PagePatientsLies, InModificationTheRightToChangeIdentitiesGuardsThePage)
{
    Famille();
    struct Cas {
        BYTE niveaux29;
        bool accordee;
    };
    for (const Cas& c : {Cas{0x01, false}, Cas{0x05, true}}) {
        Ouvrir(12);
        ConnecterUtilisateur(c.niveaux29);
        // The right to modify the record itself.
        m_document->m_Utilisateur.Droits[30] = 0x04;
        DialogAnswerer repondeur;
        Cliquer(ID_ACTION_MODIFIER);
        ASSERT_EQ(3, Mode());
        ChoisirLaPage();
        HWND page = PageAvec(kListe1);
        const bool montree = page && (GetWindowLongA(page, GWL_STYLE) & WS_VISIBLE) != 0;
        EXPECT_EQ(c.accordee, montree) << int(c.niveaux29);
        const bool refus = std::any_of(repondeur.Seen().begin(), repondeur.Seen().end(), [](const DialogRecord& d) {
            return d.message == std::string(QLLoadString(30750));
        });
        EXPECT_EQ(!c.accordee, refus) << int(c.niveaux29);
        Cliquer(ID_ACTION_ANNULER);
        GetFileCabinet()->Cabinet().DroitsUtilisateurs = 0;
        Fermer();
    }
}
