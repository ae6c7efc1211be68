// The application settings dialog from the frame's command: the rights, what
// OK and Cancel write and post, a page that does not hold, the folders page
// (leaving a field, the chooser) and the folder sets behind the practice
// passwords.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app_settings_fixture.h"
#include "common32.h"
#include "datastore.h"
#include "module_groups.h"
#include "wmu_messages.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"

using namespace qxtest;

namespace {

constexpr char kDroitRefuse[] = "Vous n'avez pas les droits nécessaires pour cette opération.";
constexpr char kCheminChoisi[] = "Le nouveau répertoire sera enregistré avec les autres paramètres.";
constexpr char kBarre[] = "Propriétés\\BarreDeBoutonDeModule";

using Changements = std::vector<std::pair<WPARAM, LPARAM>>;
// Compared as a whole list, so a second post fails a test just as a missing one or other
// parameters do.
const Changements kUnChangement{{2, 15}};

// Field, browse button and key in the settings store of each folder row.
struct Ligne {
    int edit;
    int parcourir;
    const char* cle;
};
// The order matters: the data folder must stay at index 0, because the OK test changes that row
// and then checks the others from index 1.
const Ligne kLignes[] = {
    {30189, 30193, "Data"},          {30190, 30194, "Radios"},       {30192, 30196, "Textes"},
    {30191, 30195, "SonActes"},      {30275, 30276, "SonParamActes"}, {30277, 30278, "SonObservations"},
    {30286, 30287, "SonMemoAgenda"}, {30289, 30290, "Palette"},      {30292, 30293, "Filtre"},
    {30451, 30452, "Backup"},        {30454, 30455, "BackupFull"},
};

// The zeroed buffer makes a missing control read as an empty string.
std::string ChampDe(HWND fenetre, int id)
{
    char texte[MAX_PATH] = {};
    ::GetDlgItemTextA(fenetre, id, texte, sizeof texte);
    return texte;
}

// A read-only edit field is still enabled, so the style bit is tested here and Actif is kept for
// buttons and lists.
bool LectureSeule(HWND fenetre, int id)
{
    return (::GetWindowLongA(::GetDlgItem(fenetre, id), GWL_STYLE) & ES_READONLY) != 0;
}

bool Actif(HWND fenetre, int id) { return ::IsWindowEnabled(::GetDlgItem(fenetre, id)) != FALSE; }
// Reads the control's own style bit. IsWindowVisible would also depend on whether the parent
// windows are shown.
bool Visible(HWND fenetre, int id) { return (::GetWindowLongA(::GetDlgItem(fenetre, id), GWL_STYLE) & WS_VISIBLE) != 0; }

// Setting a field's text does not move the focus, so the notification is sent by hand. SendMessage
// returns after the page has handled it, and the corrected text can be read at once.
void Quitter(HWND fenetre, int id)
{
    ::SendMessageA(fenetre, WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), reinterpret_cast<LPARAM>(::GetDlgItem(fenetre, id)));
}

class ParamApplication : public ParametresApplicationTest {};

} // namespace

// Walks through combinations of login and rights. A case either opens the dialog, where the
// controls on three pages are compared with the expected right to change, or shows the refusal
// message. Both branches close what they opened, because Commande returns when the dialog is gone.
TEST_F(ParamApplication, RightEighteenOpensAtLevelZeroAndLetsChangeAtLevelTwo)
{
    struct Cas {
        const char* nom;
        bool connecte;
        BYTE niveaux;
        bool ouvre;
        bool modifiable;
    };
    // Bit n of niveaux stands for level n: 0x05 is levels 0 and 2, 0x04 is level 2 alone. The case
    // without a login must stay first, since nothing in the loop logs out again; its niveaux is
    // not used.
    const Cas cas[] = {
        {"nobody logged in", false, 0x00, true, true},
        {"levels 0 and 2", true, 0x05, true, true},
        {"level 0 only", true, 0x01, true, false},
        {"level 2 without level 0", true, 0x04, false, false},
        {"no level", true, 0x00, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.connecte)
            ConnecterAvecDroitParametres(c.niveaux);
        // The answers are queued before the command is sent, because they run while Commande is
        // still inside the dialog.
        DialogAnswerer reponses;
        bool vu = false;
        if (c.ouvre) {
            reponses.Then([&](DialogView& vue) {
                vu = true;
                EXPECT_EQ("Paramètres de l'application", vue.Title());
                EXPECT_EQ(0, PageActive(vue.Handle())) << "the folders page comes first";
                HWND dossiers = Page(vue.Handle(), 0);
                for (const Ligne& l : kLignes) {
                    EXPECT_EQ(!c.modifiable, LectureSeule(dossiers, l.edit)) << l.cle;
                    EXPECT_EQ(c.modifiable, Actif(dossiers, l.parcourir)) << l.cle;
                }
                HWND modules = Page(vue.Handle(), 5);
                for (int id : {30297, 30378, 30398, 30447, 30443})
                    EXPECT_EQ(c.modifiable, Actif(modules, id)) << id;
                // These stay enabled whatever the level, unlike the group above.
                for (int id : {32682, 32683, 30449})
                    EXPECT_TRUE(Actif(modules, id)) << id;
                HWND options = Page(vue.Handle(), 6);
                for (int id : {30405, 30261, 30263, 30264, 30265, 30266})
                    EXPECT_EQ(c.modifiable, Actif(options, id)) << id;
                // Edit fields are refused by making them read-only, so the expectation is the
                // reverse of the one for enabled controls.
                for (int id : {30404, 30395})
                    EXPECT_EQ(!c.modifiable, LectureSeule(options, id)) << id;
                for (int id : {30267, 32643})
                    EXPECT_TRUE(Actif(options, id)) << id;
                vue.Press(IDCANCEL);
            });
        } else {
            reponses.Then([&](DialogView& vue) {
                EXPECT_EQ(kDroitRefuse, vue.MessageText());
                vue.Press(IDOK);
            });
        }
        m_cadre.Commande(kCommande);
        EXPECT_EQ(0u, reponses.Pending());
        // The flag is set inside the dialog's answer, so it shows that the checks there really ran
        // when the dialog was due, and did not run otherwise.
        EXPECT_EQ(c.ouvre, vu);
        EXPECT_TRUE(ChangementsPostes().empty());
    }
}

// Opens the folders page alone, types a new data folder and presses OK. The second round does the
// same with an empty field, after the first has stored a path, so an empty result there must have
// been written.
TEST_F(ParamApplication, OkAfterOnlyTheFoldersPageSavesThatPageAndPostsOneChange)
{
    struct Cas {
        const char* saisi;
        const char* stocke;
    };
    for (const Cas& c : {Cas{"C:\\NOUVEAU\\DONNEES\\", "C:\\NOUVEAU\\DONNEES\\"}, Cas{"", ""}}) {
        SCOPED_TRACE(c.saisi);
        // Holds what the fields showed before OK; the other ten rows must be stored with exactly
        // that text.
        std::vector<std::string> avant;
        DialogAnswerer reponses;
        reponses.Then([&](DialogView& vue) {
            HWND dossiers = Page(vue.Handle(), 0);
            for (const Ligne& l : kLignes)
                avant.push_back(ChampDe(dossiers, l.edit));
            ::SetDlgItemTextA(dossiers, 30189, c.saisi);
            vue.Press(IDOK);
        });
        m_cadre.Commande(kCommande);
        ASSERT_EQ(0u, reponses.Pending());
        EXPECT_EQ(c.stocke, Texte("CHEMIN", "Data")) << "an empty field writes an empty folder";
        for (size_t i = 1; i < std::size(kLignes); ++i)
            EXPECT_EQ(avant[i], Texte("CHEMIN", kLignes[i].cle)) << kLignes[i].cle;
        // The pages never opened leave their settings as stored.
        EXPECT_EQ(kAbsent, Nombre(kBarre, "Agenda"));
        EXPECT_EQ("<absent>", Texte("Propriétés\\Vidal", "Chemin"));
        EXPECT_EQ(kAbsent, Nombre("Propriétés\\MRU", "NombreMaximum"));
        EXPECT_EQ("<absent>", ValeurRacine(nullptr));
        EXPECT_EQ(kUnChangement, ChangementsPostes());
    }
}

TEST_F(ParamApplication, CancelAfterVisitingEveryPageWritesAndPostsNothing)
{
    // Read beforehand because this key already has a value. The other settings checked below start
    // absent and must still be absent.
    const std::string donnees = Texte("CHEMIN", "Data");
    DialogAnswerer reponses;
    reponses.Then([&](DialogView& vue) {
        ::SetDlgItemTextA(Page(vue.Handle(), 0), 30189, "C:\\AILLEURS\\");
        ::SendDlgItemMessageA(Page(vue.Handle(), 5), 30378, CB_SETCURSEL, 1, 0);
        ::SetDlgItemTextA(Page(vue.Handle(), 6), 30395, "3");
        vue.Press(IDCANCEL);
    });
    m_cadre.Commande(kCommande);
    EXPECT_EQ(0u, reponses.Pending());
    EXPECT_EQ(donnees, Texte("CHEMIN", "Data"));
    EXPECT_EQ(kAbsent, Nombre(kBarre, "Imagerie"));
    EXPECT_EQ(kAbsent, Nombre("Propriétés\\MRU", "NombreMaximum"));
    EXPECT_TRUE(ChangementsPostes().empty());
}

// The bad value is the emptied number on page 6, while page 0 holds a valid change. The folder
// must not be written either, so one failing page holds back the whole sheet.
TEST_F(ParamApplication, APageThatDoesNotHoldKeepsTheDialogOpenOnItAndWritesNothing)
{
    DialogAnswerer reponses;
    reponses
        .Then([&](DialogView& vue) {
            ::SetDlgItemTextA(Page(vue.Handle(), 0), 30189, "C:\\NE PAS ECRIRE\\");
            HWND options = Page(vue.Handle(), 6);
            ::SetDlgItemTextA(options, 30404, "");
            // Moves away from page 6 before OK. Without this, finding page 6 active afterwards
            // would not show that the dialog went back to it.
            Page(vue.Handle(), 5);
            vue.Press(IDOK);
        })
        .Then([&](DialogView& message) {
            // The class library's message for a number it cannot read.
            EXPECT_FALSE(message.MessageText().empty());
            HWND dialogue = DialogueParametres();
            ASSERT_NE(nullptr, dialogue);
            message.Press(IDOK);
            // The checks concern the state after the message has closed. The handle is captured by
            // value, so they do not depend on this answer's local variables.
            Ensuite([dialogue] {
                EXPECT_TRUE(::IsWindow(dialogue)) << "the dialog stays open";
                EXPECT_EQ(6, PageActive(dialogue)) << "on the page that did not hold";
                ::PostMessageA(dialogue, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            });
        });
    m_cadre.Commande(kCommande);
    EXPECT_EQ(0u, reponses.Pending());
    EXPECT_NE("C:\\NE PAS ECRIRE\\", Texte("CHEMIN", "Data"));
    EXPECT_EQ(kAbsent, Nombre("Propriétés\\Dialogues\\DlgRecherchePatient", "NbPatientMax"));
    EXPECT_TRUE(ChangementsPostes().empty());
}

// The same folder rows exist in two dialogs with different rules for an empty field, so both are
// driven with the same cases: first the folders page, then the folder set behind a password.
TEST_F(ParamApplication, LeavingAFieldEndsItWithABackslashAndThePageLeavesAnEmptyOneEmpty)
{
    struct Cas {
        const char* saisi;
        const char* page;
        const char* jeu;
    };
    // Columns are the text typed, the result on the page and the result in the folder set.
    // "D:\IMAGES" gains one backslash and "D:\IMAGES\" gains none; an empty field stays empty on
    // the page but becomes "\" in the folder set.
    const Cas cas[] = {
        {"", "", "\\"},
        {"D:\\IMAGES", "D:\\IMAGES\\", "D:\\IMAGES\\"},
        {"D:\\IMAGES\\", "D:\\IMAGES\\", "D:\\IMAGES\\"},
    };
    DialogAnswerer reponses;
    reponses.Then([&](DialogView& vue) {
        HWND dossiers = Page(vue.Handle(), 0);
        for (const Cas& c : cas) {
            for (const Ligne& l : kLignes) {
                ::SetDlgItemTextA(dossiers, l.edit, c.saisi);
                Quitter(dossiers, l.edit);
                EXPECT_EQ(c.page, ChampDe(dossiers, l.edit)) << c.saisi << " " << l.cle;
            }
        }
        vue.Press(IDCANCEL);
    });
    m_cadre.Commande(kCommande);
    EXPECT_EQ(0u, reponses.Pending());

    // The folder-set dialog, reached through the first practice password.
    AfxCopyField(GetFileCabinet()->Cabinet().MotDePasseJeu1, "alpha");
    // The password has to be written before the command, so that the password dialog has something
    // to match "alpha" against.
    ASSERT_EQ(0, GetFileCabinet()->Write());
    DialogAnswerer jeux;
    // Three dialogs are open on top of each other: the settings, the password and the folder set.
    // The first answer leaves the settings open, so the last one must end them through
    // FinirParametres or the command would not return.
    jeux.Then([&](DialogView& vue) { Presser(Page(vue.Handle(), 5), 30447); })
        .Then([&](DialogView& motDePasse) {
            motDePasse.SetText(25172, "alpha");
            motDePasse.Press(IDOK);
        })
        .Then([&](DialogView& chemins) {
            for (const Cas& c : cas) {
                for (const Ligne& l : kLignes) {
                    chemins.SetText(l.edit, c.saisi);
                    Quitter(chemins.Handle(), l.edit);
                    EXPECT_EQ(c.jeu, chemins.Text(l.edit)) << c.saisi << " " << l.cle;
                }
            }
            chemins.Press(IDCANCEL);
            FinirParametres(IDCANCEL);
        });
    m_cadre.Commande(kCommande);
    EXPECT_EQ(0u, jeux.Pending());
}

namespace {

// A timer callback receives no context pointer, so the browser's handle and the tick count are
// shared through globals. The test sets them from its answers.
HWND g_navigateur = nullptr;
HWND g_page = nullptr;
std::string g_titreVu;
std::string g_champApres;
int g_tours = 0;

// OK once the browser has settled on the folder it was opened on.
void CALLBACK AppuyerOkQuandPret(HWND, UINT, UINT_PTR minuterie, DWORD)
{
    // Looks among the browser's direct children; a tree that is not found counts as not ready.
    HWND arbre = ::FindWindowExA(g_navigateur, nullptr, "SysTreeView32", nullptr);
    const bool pret = arbre && TreeView_GetSelection(arbre) != nullptr;
    // With a selection, a tick that does not press adds two: the count reaches 2, then 4, and the
    // third tick presses at 5. Without one it adds one, and the 31st tick presses anyway, after
    // about three seconds, so the browser does not stay open for good. The timer was set without a
    // window, so it is stopped by the identifier passed in.
    if ((pret && ++g_tours >= 4) || ++g_tours > 30) {
        ::KillTimer(nullptr, minuterie);
        ::PostMessageA(g_navigateur, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
}

} // namespace

TEST_F(ParamApplication, TheChooserStartsAtTheFieldsFolderAndAChoiceIsFollowedByTheMessage)
{
    TempFolder dossier{"qxchoix"};
    std::string sans = dossier.Path();
    // Drops the closing backslash, so that the comparison at the end adds exactly one.
    sans.pop_back();
    g_titreVu.clear();
    // A marker that no folder can equal, so a message answer that did not run is not taken for an
    // empty field.
    g_champApres = "<not read>";
    DialogAnswerer reponses;
    reponses
        .Then([&](DialogView& vue) {
            g_page = Page(vue.Handle(), 0);
            ::SetDlgItemTextA(g_page, 30190, dossier.Path().c_str());
            Presser(g_page, 30194);
        })
        .Then([&](DialogView& navigateur) {
            g_titreVu = navigateur.AllStaticTexts();
            g_navigateur = navigateur.Handle();
            // This answer returns with the browser still open. The timer then presses OK, which
            // brings up the message handled next.
            g_tours = 0;
            ::SetTimer(nullptr, 0, 100, AppuyerOkQuandPret);
        })
        .Then([&](DialogView& message) {
            EXPECT_EQ(kCheminChoisi, message.MessageText());
            // Read while the message is up: the choice is already in the field, and the page is
            // gone once the settings are cancelled.
            g_champApres = ChampDe(g_page, 30190);
            message.Press(IDOK);
            FinirParametres(IDCANCEL);
        });
    m_cadre.Commande(kCommande);
    EXPECT_EQ(0u, reponses.Pending());
    EXPECT_NE(std::string::npos, g_titreVu.find("Sélectionnez le répertoire des radiographies")) << g_titreVu;
    // Compared without regard to case, as Windows paths are.
    EXPECT_EQ(0, _stricmp((sans + "\\").c_str(), g_champApres.c_str())) << g_champApres;
}

TEST_F(ParamApplication, EachPasswordOpensItsOwnFolderSetWhichNeverWritesPaletteOrFilter)
{
    GetFileCabinet()->Cabinet().DroitsUtilisateurs = 0;
    AfxCopyField(GetFileCabinet()->Cabinet().MotDePasseJeu1, "alpha");
    AfxCopyField(GetFileCabinet()->Cabinet().MotDePasseJeu2, "beta");
    ASSERT_EQ(0, GetFileCabinet()->Write());
    // The two sets get different folders, so the text shown in the dialog tells which one was
    // opened.
    FixeCheminData1("C:\\JEU1\\DONNEES\\");
    FixeCheminData2("C:\\JEU2\\DONNEES\\");
    const std::string palette = Texte("CHEMIN", "Palette");
    const std::string filtre = Texte("CHEMIN", "Filtre");
    struct Cas {
        const char* motDePasse;
        int jeu;   // 0: nothing opens
        const char* titre;
    };
    const Cas cas[] = {
        {"alpha", 1, "Répertoires protégés : jeu de données 1"},
        {"beta", 2, "Répertoires protégés : jeu de données 2"},
        {"gamma", 0, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.motDePasse);
        // Gives "Data1" for alpha and "Data2" for beta. Gamma gives "Data0", which is not looked
        // up because nothing opens.
        const std::string cle = std::string("Data") + std::to_string(c.jeu);
        DialogAnswerer reponses;
        bool ouvert = false;
        reponses.Then([&](DialogView& vue) { Presser(Page(vue.Handle(), 5), 30447); })
            .Then([&](DialogView& motDePasse) {
                motDePasse.SetText(25172, c.motDePasse);
                motDePasse.Press(IDOK);
                // With a wrong password no folder set follows, so the settings must be ended from
                // here; otherwise the next answer does it.
                if (c.jeu == 0)
                    FinirParametres(IDCANCEL);
            });
        if (c.jeu != 0) {
            reponses.Then([&](DialogView& chemins) {
                ouvert = true;
                EXPECT_EQ(c.titre, chemins.Title());
                EXPECT_EQ(Texte("CHEMIN", cle.c_str()), chemins.Text(30189));
                EXPECT_EQ("", chemins.Text(30289));
                EXPECT_EQ("", chemins.Text(30292));
                EXPECT_FALSE(Visible(chemins.Handle(), 30289));
                chemins.SetText(30189, "C:\\CHOISI\\");
                // Text is put into the hidden palette field on purpose: a dialog that saved all
                // its rows would store it, and the checks after the command would see it.
                chemins.SetText(30289, "C:\\PALETTE CACHEE\\");
                chemins.Press(IDOK);
                FinirParametres(IDCANCEL);
            });
        } else {
            reponses.ThenPress(IDOK);   // the wrong password's message
        }
        m_cadre.Commande(kCommande);
        EXPECT_EQ(0u, reponses.Pending());
        EXPECT_EQ(c.jeu != 0, ouvert);
        if (c.jeu != 0) {
            EXPECT_EQ("C:\\CHOISI\\", Texte("CHEMIN", cle.c_str()));
        }
        // Both the ordinary keys and the numbered ones are checked, since a wrong write could land
        // under either name.
        EXPECT_EQ(palette, Texte("CHEMIN", "Palette"));
        EXPECT_EQ(filtre, Texte("CHEMIN", "Filtre"));
        for (const char* absent : {"Palette1", "Palette2", "Filtre1", "Filtre2"})
            EXPECT_EQ("<absent>", Texte("CHEMIN", absent)) << absent;
        // The folder set is stored by its own OK, although the settings around it were cancelled;
        // the change notice belongs to the OK of the settings.
        EXPECT_TRUE(ChangementsPostes().empty()) << "the sheet was cancelled";
    }
}

namespace {

// The module of the imaging place of the bar's home group.
UINT ModuleImagerieDeLaBarre()
{
    // Looks the tables up again on each call, so a call after OK sees the new state. The pointer
    // must not be null, which the test asserts first.
    const CGroupesDeModules& tables = *GroupesDeModules();
    const UINT accueil = tables.TableDesGroupes[CGroupesDeModules::kIndexAccueil];
    for (const TPaireGroupeModule& paire : tables.TablePairesGroupeModule)
        if (paire.m_nIdGroupe == accueil && CGroupesDeModules::EstModuleImagerie(paire.m_nIdModule))
            return paire.m_nIdModule;
    // No imaging module in the home group; the first match in table order would have been returned
    // above.
    return 0;
}

} // namespace

TEST_F(ParamApplication, AfterOkTheBarTakesTheNewImagingModuleAndThePatientComesBackWithItsModule)
{
    InsererPatient(12, "DUPONT");
    Declarer(40, "FixtureLibre.dll", 1040, 0, 0);
    // The stored default is 1040, and the document then reports module 40: the two numbers come
    // from the same Declarer call and must be kept paired.
    EcrireApplicationIni(kBarre, "ModuleOuvertParDéfaut", 1040);
    ASSERT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_PATIENT, 12, 1));
    ASSERT_EQ(40, m_document->m_nModuleCourant);
    ASSERT_NE(nullptr, GroupesDeModules());
    // Cancel goes first and must leave the bar as it was, so the OK round starts from the same
    // state.
    for (int fin : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(fin);
        // Drops the messages of opening the patient and of the previous round, so the list below
        // counts this round's alone.
        m_cadre.m_recus.clear();
        const UINT avant = ModuleImagerieDeLaBarre();
        UINT choisi = 0;
        DialogAnswerer reponses;
        reponses.Then([&](DialogView& vue) {
            HWND modules = Page(vue.Handle(), 5);
            // The position in this list is used as the combo index, so an entry found fourth is
            // selected with index 3. The search skips the current module, because choosing it
            // again would make the OK round prove nothing.
            const std::vector<UINT> imagerie = Donnees(modules, 30378);
            const auto position =
                std::find_if(imagerie.begin(), imagerie.end(), [&](UINT id) { return id != avant && id != 30106 && id != 30129; });
            ASSERT_NE(imagerie.end(), position);
            choisi = *position;
            DialogView(modules).SelectComboIndex(30378, static_cast<int>(position - imagerie.begin()));
            vue.Press(fin);
        });
        // The fixture module takes every frame command outside the module
        // commands for itself: the frame's handler is called directly.
        m_cadre.OnParametrageApplication();
        ASSERT_EQ(0u, reponses.Pending());
        const bool ok = fin == IDOK;
        EXPECT_EQ(ok ? choisi : avant, ModuleImagerieDeLaBarre()) << "the bar's imaging place";
        std::vector<WPARAM> ouverts;
        for (const auto& r : m_cadre.Recus(WMU_OUVRIR_MODULE))
            ouverts.push_back(r.wParam);
        // After OK exactly one request to open 1040 must have arrived, a repeated one fails too;
        // after Cancel there must be none.
        EXPECT_EQ(ok ? std::vector<WPARAM>{1040} : std::vector<WPARAM>{}, ouverts);
        // Checked in both rounds: patient 12 and module 40 are current again whether or not the
        // bar changed.
        EXPECT_EQ(12, m_document->Patient().Numero);
        EXPECT_EQ(40, m_document->m_nModuleCourant);
        EXPECT_TRUE(Charge("FixtureLibre.dll"));
    }
}
