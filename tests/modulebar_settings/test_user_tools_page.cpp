// The user tools page of the module-bar settings: the ten slots with their
// defaults, a program chosen through the file dialog, names kept across slot
// changes, and icon files and numbers that hold no icon.
#include "modulebar_settings_fixture.h"

#include <string>
#include <vector>

#include "DlgParamBarreDeBoutonDeModulePage9.h"
#include "common32.h"
#include "common32_icones.h"
#include "support/app_folder.h"

using namespace qxtest;

namespace {

// Drives the user tools page inside the real settings dialog, with the window messages a user's
// clicks would cause, and checks what the controls show and what the settings store holds
// afterwards. The values a test needs are stored before the dialog opens; a callback then acts on
// the page and copies what it sees into locals of the test. The expectations on those locals and
// on the stored keys come after the dialog has closed.
constexpr int kPageOutils = 6; // with 0x3BF: after the six item pages
constexpr int kListeOutils = 30151;
constexpr int kNom = 30148;
constexpr int kProgramme = 30149;
constexpr int kArgument = 30150;
constexpr int kFichierIcone = 30002;
constexpr int kParcourirProgramme = 30168;
// The file dialog's name field (one of the two, by dialog style).
constexpr int kNomDeFichier1 = 0x47C;
// Setting the text of an id the dialog does not have merely fails, so both can be filled without
// knowing the style.
constexpr int kNomDeFichier2 = 0x480;

class PageOutils : public ParametresBarre {
protected:
    void SetUp() override
    {
        // GoogleTest runs only this override, so the base set-up has to be called by hand, before
        // the mask is added to the state it leaves.
        ParametresBarre::SetUp();
        // 0x3BF sets bits 0 to 9 except bit 6. kPageOutils is an index counted with this mask, so
        // the two must change together.
        Ecrire(kSection, "ModulesMask", 0x3BF);
    }
    static CDlgParamBarreDeBoutonDeModulePage9& Page(CDlgParamBarreDeBoutonDeModule& dlg)
    {
        // The cast checks that the page at this index really is the tools page, which another mask
        // or page order would change.
        auto* page = dynamic_cast<CDlgParamBarreDeBoutonDeModulePage9*>(Afficher(dlg, kPageOutils));
        EXPECT_NE(nullptr, page);
        return *page;
    }
    static std::string Texte(HWND page, int id)
    {
        // At most 511 characters come back, plus the terminator. An empty field and an id that
        // does not exist both give "".
        char texte[512] = {};
        ::GetDlgItemTextA(page, id, texte, sizeof texte);
        return texte;
    }
    // LB_SETCURSEL moves the selection without notifying the parent, so LBN_SELCHANGE is sent by
    // hand. Both messages are sent, not posted: the page has handled the change when this returns.
    static void ChoisirOutil(CDlgParamBarreDeBoutonDeModulePage9& page, int outil)
    {
        HWND liste = ::GetDlgItem(page.m_hWnd, kListeOutils);
        ::SendMessageA(liste, LB_SETCURSEL, static_cast<WPARAM>(outil), 0);
        ::SendMessageA(page.m_hWnd, WM_COMMAND, MAKEWPARAM(kListeOutils, LBN_SELCHANGE), reinterpret_cast<LPARAM>(liste));
    }
    static std::string Libelle(int outil)
    {
        // The label comes from the language library: slot 3 reads string 30066 and keeps one of
        // its newline-separated parts.
        return std::string(SousChaine(QLLoadString(30063 + static_cast<UINT>(outil)), 1, "\n").GetString());
    }
    // Keys count from 0 while the labels count from 1: Cle("Nom", 0) is "Nom0", whose default
    // label is "Outil 1".
    static std::string Cle(const char* modele, int i) { return modele + std::to_string(i); }
};

} // namespace

TEST_F(PageOutils, AFreshProfileShowsTheSlotLabelsAndOKWritesNothing)
{
    Ouvrir();
    std::vector<std::string> lignes;
    std::string nom, programme, argument, fichier;
    Executer(kPageOutils, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
        CDlgParamBarreDeBoutonDeModulePage9& page = Page(dlg);
        HWND liste = ::GetDlgItem(page.m_hWnd, kListeOutils);
        for (int i = 0; i < static_cast<int>(::SendMessageA(liste, LB_GETCOUNT, 0, 0)); ++i) {
            char texte[128] = {};
            ::SendMessageA(liste, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(texte));
            lignes.push_back(texte);
        }
        // No slot has been chosen by the test, so the fields show slot 0.
        nom = Texte(page.m_hWnd, kNom);
        programme = Texte(page.m_hWnd, kProgramme);
        argument = Texte(page.m_hWnd, kArgument);
        fichier = Texte(page.m_hWnd, kFichierIcone);
    }, IDOK);
    // Stops the test on a wrong count, since the loop below indexes ten lines.
    ASSERT_EQ(10u, lignes.size());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Libelle(i), lignes[static_cast<size_t>(i)]);
    // Pins one label literally: Libelle reads the same resources as the page, so two empty texts
    // would also compare equal.
    EXPECT_EQ("Outil 1", lignes[0]);
    EXPECT_EQ("Outil 1", nom);
    EXPECT_EQ("", programme);
    EXPECT_EQ("", argument);
    EXPECT_EQ("", fichier);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(kAbsent, Lire(kSectionOutils, Cle("Icone", i).c_str())) << i;
    EXPECT_EQ("<absent>", LireTexte(kSectionOutils, "Nom0"));
}

TEST_F(PageOutils, AProgramChosenForSlotThreeGivesItsIconsAndOKWritesEverySlot)
{
    // Slot 1 gets values of its own, so that the final loop can tell a slot written back with its
    // content from one reset to defaults.
    Ecrire(kSectionOutils, "Nom1", "Radio");
    Ecrire(kSectionOutils, "Argument1", "%3");
    Ouvrir();
    const std::string programme = BinPath("QUARTEX.exe");
    std::string affiche, fichierAffiche;
    // Starting values that no expectation accepts, should a step not run. choisie avoids -1, which
    // is LB_ERR, the answer for no selection.
    int icones = -1;
    int choisie = -2;
    // Destroys the old answerer first; the assignment alone would build the new one while the old
    // one still exists.
    m_reponses.reset();
    m_reponses = std::make_unique<DialogAnswerer>();
    HWND reglages = nullptr;
    // The first step answers the settings dialog, the second the file dialog. The browse click is
    // posted because sending it would keep the first step inside the modal file dialog that the
    // second has to answer.
    m_reponses
        ->Then([&](DialogView& vue) {
            reglages = vue.Handle();
            CDlgParamBarreDeBoutonDeModulePage9& page = Page(*DialogueDe(vue.Handle()));
            ChoisirOutil(page, 3);
            ::PostMessageA(page.m_hWnd, WM_COMMAND, MAKEWPARAM(kParcourirProgramme, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(page.m_hWnd, kParcourirProgramme)));
        })
        .Then([&](DialogView& fichiers) {
            ::SetDlgItemTextA(fichiers.Handle(), kNomDeFichier1, programme.c_str());
            ::SetDlgItemTextA(fichiers.Handle(), kNomDeFichier2, programme.c_str());
            fichiers.Press(IDOK);
            // The page can take the path only once the file dialog has returned, so the reading is
            // put off. This lambda must use the test's own locals, which live past DoModal, and
            // not fichiers, which belongs to the step.
            Ensuite([&] {
                CDlgParamBarreDeBoutonDeModulePage9& page = Page(*DialogueDe(reglages));
                affiche = Texte(page.m_hWnd, kProgramme);
                fichierAffiche = Texte(page.m_hWnd, kFichierIcone);
                icones = page.ListeIcones().GetCount();
                choisie = page.ListeIcones().GetCurSel();
                ::PostMessageA(reglages, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                               reinterpret_cast<LPARAM>(::GetDlgItem(reglages, IDOK)));
            });
        });
    {
        CDlgParamBarreDeBoutonDeModule dialogue(kPageOutils, nullptr);
        EXPECT_EQ(IDOK, dialogue.DoModal());
    }
    // Both steps were used up, so the file dialog did open.
    EXPECT_EQ(0u, m_reponses->Pending());
    EXPECT_EQ(programme, affiche);
    EXPECT_EQ(programme, fichierAffiche);
    EXPECT_GT(icones, 0);
    // Choosing a program also makes it the icon file and selects its first icon.
    EXPECT_EQ(0, choisie);
    EXPECT_EQ(programme, LireTexte(kSectionOutils, "Chemin3"));
    EXPECT_EQ(programme, LireTexte(kSectionOutils, "FichierIcone3"));
    EXPECT_EQ(0, Lire(kSectionOutils, "Icone3"));
    // Every slot is written, with what it held.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(i == 1 ? "Radio" : Libelle(i), LireTexte(kSectionOutils, Cle("Nom", i).c_str()));
        EXPECT_EQ(i == 3 ? programme : "", LireTexte(kSectionOutils, Cle("Chemin", i).c_str()));
        EXPECT_EQ(i == 1 ? "%3" : "", LireTexte(kSectionOutils, Cle("Argument", i).c_str()));
        EXPECT_EQ(0, Lire(kSectionOutils, Cle("Icone", i).c_str()));
    }
}

TEST_F(PageOutils, ATypedNameIsKeptWhenAnotherSlotIsChosenOrTheFieldLosesFocus)
{
    struct Cas {
        const char* nom;
        bool parPerteDeFocus;
    };
    for (const Cas& c : {Cas{"another slot clicked", false}, Cas{"focus lost", true}}) {
        SCOPED_TRACE(c.nom);
        // SetUp runs once for both cases. Without emptying the settings, Nom0 from the first case
        // would satisfy the second; the mask goes with the rest and is written again.
        ViderParametres();
        Ecrire(kSection, "ModulesMask", 0x3BF);
        Ouvrir();
        std::string nomOutil2;
        Executer(kPageOutils, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
            CDlgParamBarreDeBoutonDeModulePage9& page = Page(dlg);
            ::SetDlgItemTextA(page.m_hWnd, kNom, "Radiographie");
            // Setting the text does not move the focus, so its loss is notified by hand. Slot 0
            // stays selected in this case, hence the typed name is still shown; in the other the
            // field shows slot 2's label.
            if (c.parPerteDeFocus)
                ::SendMessageA(page.m_hWnd, WM_COMMAND, MAKEWPARAM(kNom, EN_KILLFOCUS),
                               reinterpret_cast<LPARAM>(::GetDlgItem(page.m_hWnd, kNom)));
            else
                ChoisirOutil(page, 2);
            nomOutil2 = Texte(page.m_hWnd, kNom);
        }, IDOK);
        EXPECT_EQ(c.parPerteDeFocus ? "Radiographie" : Libelle(2), nomOutil2);
        EXPECT_EQ("Radiographie", LireTexte(kSectionOutils, "Nom0"));
        EXPECT_EQ(Libelle(1), LireTexte(kSectionOutils, "Nom1"));
    }
}

TEST_F(PageOutils, IconFilesAndNumbersThatHoldNoIconFallBackWithoutFailing)
{
    struct Cas {
        const char* nom;
        std::string fichier;
        int numero;
        bool communes;
        // Expected list selection. A number past the end selects nothing but keeps the file's own
        // icons; a file that gives no icons brings the common list, where the number still counts,
        // so 1 selects entry 1.
        int selection;
    };
    const Cas cas[] = {
        {"a program with icons", BinPath("QUARTEX.exe"), 0, false, 0},
        {"an icon number past the icons", BinPath("QUARTEX.exe"), 999, false, LB_ERR},
        {"a missing file: the common icons", "C:\\absent\\outil.exe", 1, true, 1},
        {"a file without icons: the common icons", BinPath("UiText40C.dll"), 0, true, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ViderParametres();
        Ecrire(kSection, "ModulesMask", 0x3BF);
        Ecrire(kSectionOutils, "FichierIcone0", c.fichier.c_str());
        Ecrire(kSectionOutils, "Icone0", c.numero);
        Ouvrir();
        std::string source;
        int icones = 0;
        // Differs from LB_ERR, which is a valid result here.
        int selection = -5;
        Executer(kPageOutils, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
            CDlgParamBarreDeBoutonDeModulePage9& page = Page(dlg);
            source = page.ListeIcones().Fichier().GetString();
            icones = page.ListeIcones().GetCount();
            page.AfficherIconeOutil();
            selection = page.ListeIcones().GetCurSel();
        }, IDOK);
        EXPECT_TRUE(m_bDialogueVu);
        EXPECT_EQ(c.communes ? std::string(DonneFichierIconesCommunes().GetString()) : c.fichier, source);
        // More than one icon, so that entry 1 of the third case exists.
        EXPECT_GT(icones, 1);
        EXPECT_EQ(c.selection, selection);
        // Nothing changed: nothing written.
        EXPECT_EQ(c.numero, Lire(kSectionOutils, "Icone0"));
        EXPECT_EQ("<absent>", LireTexte(kSectionOutils, "Nom0"));
    }
}

TEST_F(PageOutils, WithoutTheRightToEditTheFieldsAreReadOnlyAndTheSlotsCanStillBeLookedAt)
{
    Ecrire(kSectionOutils, "Nom4", "Panoramique");
    Ouvrir();
    ConnecterUtilisateur(0x01); // level 0 only
    std::vector<bool> lectureSeule;
    // Start as true, so that the checks for false need the callback to have run.
    bool icones = true, parcourirProgramme = true, parcourirIcone = true;
    std::string nom4;
    Executer(kPageOutils, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
        CDlgParamBarreDeBoutonDeModulePage9& page = Page(dlg);
        // The text fields are tested for the read-only style, the icon list and the browse buttons
        // for being disabled.
        for (int id : {kNom, kProgramme, kArgument, kFichierIcone})
            lectureSeule.push_back((::GetWindowLongA(::GetDlgItem(page.m_hWnd, id), GWL_STYLE) & ES_READONLY) != 0);
        icones = ::IsWindowEnabled(page.ListeIcones().m_hWnd) != FALSE;
        parcourirProgramme = ::IsWindowEnabled(::GetDlgItem(page.m_hWnd, kParcourirProgramme)) != FALSE;
        parcourirIcone = ::IsWindowEnabled(::GetDlgItem(page.m_hWnd, 30299)) != FALSE;
        ChoisirOutil(page, 4);
        nom4 = Texte(page.m_hWnd, kNom);
    }, IDOK);
    EXPECT_EQ((std::vector<bool>{true, true, true, true}), lectureSeule);
    EXPECT_FALSE(icones);
    EXPECT_FALSE(parcourirProgramme);
    EXPECT_FALSE(parcourirIcone);
    EXPECT_EQ("Panoramique", nom4);
    // The slot change marked the page changed: the unchanged values go back.
    EXPECT_EQ("Panoramique", LireTexte(kSectionOutils, "Nom4"));
    EXPECT_EQ(Libelle(0), LireTexte(kSectionOutils, "Nom0"));
}
