// The twelve program link dialogs, each reached from its "..." button in the
// link settings dialog of the frame's settings command: defaults, OK, Cancel,
// stored values, FrameGrab by edition, the Sidexis radio pair, the browse
// buttons and the refused Digora timer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <windows.h>
#include <commctrl.h>

#include "common32.h"
#include "liaisons_fixture.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"

using namespace qxtest;

namespace {

constexpr int kCommande = 32812;

// One stored setting and the control that shows it; forme decides how the tests read the control,
// the store and the window style.
struct Valeur {
    const char* cle;
    // For a radio group this is its first button, and the second has the next identifier.
    int controle;
    char forme;             // 'T' text, 'N' whole number, 'R' radio group
    std::string defaut;     // the number in decimal for 'N' and 'R'
};

struct Dialogue {
    const char* nom;
    int bouton;             // its "..." button in the link settings dialog
    const char* titre;
    const char* section;
    std::vector<Valeur> valeurs;
};

// The table that several tests loop over, built once at the first call. Its FrameGrab defaults
// hold for edition 3, which SetUp selects. A control number is not unique across dialogs: 30385 is
// the folder edit of Trophy, Mediadent and DXIS alike.
const std::vector<Dialogue>& Dialogues()
{
    static const std::vector<Dialogue> dialogues = {
        {"VixWin", 30349, "Liaison VixWin", "Liaison\\VixWin", {{"Executable", 30392, 'T', "VIXWIN.EXE"}}},
        {"Sidexis", 30351, "Liaison Sidexis", "Liaison\\Sidexis",
         {{"FichierSIEMENS_IN", 30362, 'T', "C:\\SIOMIN.SDX"},
          {"Executable", 30365, 'T', "SIDEXIS.EXE"},
          {"NomStationSIEMENS", 30368, 'T', "STATION"},
          {"ModeNumeroSS", 30370, 'R', "0"}}},
        {"Trophy", 30353, "Liaison Trophy", "Liaison\\TrophyW",
         {{"Repertoire", 30385, 'T', "C:\\TW\\RADIOS.rvg"},
          {"SousRepertoire", 30387, 'T', "V"},
          {"Executable", 30388, 'T', "C:\\TW\\TW.EXE"}}},
        {"FrameGrab (edition 3)", 30359, "Liaison FrameGrab", "Liaison\\FrameGrab",
         {{"TypeRadio", 30417, 'T', "S"},
          {"TypePort", 30418, 'T', "LPT1"},
          {"TypeLecteur", 30419, 'T', "C"},
          {"Executable", 30416, 'T', "C:\\POLYMAR2000\\FRAMEGRAB.EXE"},
          {"Images", 30408, 'T', "C:\\POLYMARW\\"}}},
        {"Visrad", 30348, "Liaison Visrad", "Liaison\\Visrad", {{"Executable", 30432, 'T', "VISRAD3.EXE"}}},
        {"Digora", 30355, "Liaison Digora", "Liaison\\Digora",
         {{"Executable", 30483, 'T', "C:\\DIGORA\\DIGORA.EXE"},
          {"CheminIni", 30484, 'T', "C:\\DIGORA\\DIGORA.INI"},
          {"Timer", 30488, 'N', "5000"}}},
        {"Mediadent", 30461, "Liaison Mediadent", "Liaison\\Mediadent",
         {{"Repertoire", 30385, 'T', "C:\\Mediadent\\Patients\\"}, {"Executable", 30472, 'T', "C:\\Mediadent\\XRV.EXE"}}},
        {"DXIS", 30475, "Liaison DXIS", "Liaison\\Dxis",
         {{"Repertoire", 30385, 'T', "C:\\DXIS\\"}, {"Executable", 30478, 'T', "C:\\DXIS\\DXIS.EXE"}}},
        {"Dent-A-View", 30357, "Liaison Dent-A-View", "Liaison\\DentAView",
         {{"BaseVide", 30435, 'T', "C:\\Program Files\\Digident\\Dent-A-View.0\\Blankdb.mdb"},
          {"Executable", 30438, 'T', "C:\\Program Files\\Digident\\Dent-A-View.0\\DVControl.exe"}}},
        {"Planmeca", 30463, "Liaison Planmeca", "Liaison\\Planmeca", {{"Executable", 30492, 'T', "DXSTART.EXE"}}},
        {"ORB-Imaging", 30468, "Liaison ORB-Imaging", "Liaison\\ORB-Imaging",
         {{"Executable", 30497, 'T', "ORB-Imaging.EXE"}}},
        {"Arakis", 30459, "Liaison Arakis", "Liaison\\Arakis",
         {{"Executable", 30802, 'T', "c:\\power\\odrade\\odrade.exe"}}},
    };
    return dialogues;
}

std::string Majuscules(std::string texte)
{
    std::transform(texte.begin(), texte.end(), texte.begin(), [](unsigned char c) { return std::toupper(c); });
    return texte;
}

// Case is ignored because the edits turn letters into capitals, while several defaults contain
// small ones, such as C:\Mediadent\XRV.EXE.
bool MemeTexte(const std::string& a, const std::string& b) { return Majuscules(a) == Majuscules(b); }

// The value a control shows, in the form it is stored.
std::string Montre(const DialogView& vue, const Valeur& v)
{
    // The first button stands for 0 and the second for 1; -1 tells that neither is checked and
    // matches no expected value.
    if (v.forme == 'R')
        return vue.IsChecked(v.controle) ? "0" : vue.IsChecked(v.controle + 1) ? "1" : "-1";
    return vue.Text(v.controle);
}

class DialoguesProgrammes : public LiaisonsTest {
protected:
    void SetUp() override
    {
        LiaisonsTest::SetUp();
        // The edition is a setting of the whole process, so TearDown puts 0 back for the tests
        // that follow.
        FixeProjectType(3);
    }
    void TearDown() override
    {
        FixeProjectType(0);
        LiaisonsTest::TearDown();
    }

    std::string Lu(const char* section, const Valeur& v)
    {
        if (v.forme == 'T')
            return Texte(section, v.cle);
        const int n = Nombre(section, v.cle);
        return n == kAbsent ? "<absent>" : std::to_string(n);
    }
    // Opens the program's dialog from the frame's command, hands it to the
    // handler, and ends the link settings dialog after it.
    void Ouvrir(int bouton, DialogAnswerer::Handler programme)
    {
        // The answers are queued first because the command returns only after its dialogs have
        // closed. The first presses the program's button in the link settings, the second runs the
        // handler on the dialog this opens. The handler has to end both dialogs, which
        // PresserPuisAnnulerLeParent does, or the command would not return. No pending answer at
        // the end shows that both dialogs came up.
        DialogAnswerer reponses;
        reponses.ThenPress(bouton).Then(std::move(programme));
        m_cadre.Commande(kCommande);
        EXPECT_EQ(0u, reponses.Pending());
    }
};

} // namespace

TEST_F(DialoguesProgrammes, AFreshProfileShowsTheDefaultsAndOkWritesThemAll)
{
    for (const Dialogue& d : Dialogues()) {
        SCOPED_TRACE(d.nom);
        Ouvrir(d.bouton, [&](DialogView& vue) {
            EXPECT_EQ(d.titre, vue.Title());
            // The size is in dialog units; MapDialogRect turns it into pixels for this dialog's
            // font, so the check does not depend on the screen settings.
            RECT attendu{0, 0, 426, 282};
            ::MapDialogRect(vue.Handle(), &attendu);
            RECT client{};
            ::GetClientRect(vue.Handle(), &client);
            EXPECT_EQ(attendu.right, client.right);
            EXPECT_EQ(attendu.bottom, client.bottom);
            for (const Valeur& v : d.valeurs) {
                EXPECT_TRUE(MemeTexte(v.defaut, Montre(vue, v))) << v.cle << ": " << Montre(vue, v);
                // Text edits turn letters into capitals; the timer takes digits only.
                const LONG style = ::GetWindowLongA(::GetDlgItem(vue.Handle(), v.controle), GWL_STYLE);
                if (v.forme == 'T') {
                    EXPECT_TRUE(style & ES_UPPERCASE) << v.cle;
                } else if (v.forme == 'N') {
                    EXPECT_TRUE(style & ES_NUMBER) << v.cle;
                }
            }
            PresserPuisAnnulerLeParent(vue, IDOK);
        });
        for (const Valeur& v : d.valeurs)
            EXPECT_TRUE(MemeTexte(v.defaut, Lu(d.section, v))) << v.cle << ": " << Lu(d.section, v);
        // The program's dialog posted it; the link settings were cancelled.
        EXPECT_EQ((std::vector<std::pair<WPARAM, LPARAM>>{{2, 15}}), ChangementsPostes());
    }
}

TEST_F(DialoguesProgrammes, CancelWritesNothing)
{
    for (const Dialogue& d : Dialogues()) {
        SCOPED_TRACE(d.nom);
        Ouvrir(d.bouton, [](DialogView& vue) { PresserPuisAnnulerLeParent(vue, IDCANCEL); });
        // No value at all may exist, so merely opening the dialog must not store its defaults
        // either.
        for (const Valeur& v : d.valeurs)
            EXPECT_EQ("<absent>", Lu(d.section, v)) << v.cle;
        EXPECT_TRUE(ChangementsPostes().empty());
    }
}

TEST_F(DialoguesProgrammes, AStoredValueIsShownAndWrittenBackUnchanged)
{
    for (const Dialogue& d : Dialogues()) {
        SCOPED_TRACE(d.nom);
        // The values in text form, in the order of d.valeurs, to compare with the control before
        // OK and with the store after it. None equals its default: texts begin with D:\AUTRE, the
        // radio takes 1 against 0 and the timer 1234 against 5000.
        std::vector<std::string> stockees;
        for (const Valeur& v : d.valeurs) {
            if (v.forme == 'T') {
                // Capitals: the edits turn every letter they show into one.
                stockees.push_back(Majuscules(std::string("D:\\AUTRE\\") + v.cle));
                EcrireApplicationIni(d.section, v.cle, stockees.back().c_str());
            } else {
                stockees.push_back(v.forme == 'R' ? "1" : "1234");
                EcrireApplicationIni(d.section, v.cle, std::stoi(stockees.back()));
            }
        }
        Ouvrir(d.bouton, [&](DialogView& vue) {
            for (size_t i = 0; i < d.valeurs.size(); ++i)
                EXPECT_EQ(stockees[i], Montre(vue, d.valeurs[i])) << d.valeurs[i].cle;
            PresserPuisAnnulerLeParent(vue, IDOK);
        });
        for (size_t i = 0; i < d.valeurs.size(); ++i)
            EXPECT_EQ(stockees[i], Lu(d.section, d.valeurs[i])) << d.valeurs[i].cle;
        ChangementsPostes();
    }
}

TEST_F(DialoguesProgrammes, FrameGrabOutsideEditionThreeOffersTheProgramFolderAndTheRadiographsFolder)
{
    // Set before the dialog opens, as the defaults depend on the edition: the program's folder
    // replaces C:\POLYMAR2000 and the radiographs folder C:\POLYMARW.
    FixeProjectType(0);
    const std::string executable = std::string(DonneCheminApplication().GetString()) + "FRAMEGRAB.EXE";
    const std::string images = DonneCheminRadios(-1, 0).GetString();
    // An empty path would also match an empty edit, and the comparison below would prove nothing.
    ASSERT_FALSE(images.empty());
    Ouvrir(30359, [&](DialogView& vue) {
        EXPECT_TRUE(MemeTexte(executable, vue.Text(30416))) << vue.Text(30416);
        EXPECT_TRUE(MemeTexte(images, vue.Text(30408))) << vue.Text(30408);
        PresserPuisAnnulerLeParent(vue, IDOK);
    });
    EXPECT_TRUE(MemeTexte(executable, Texte("Liaison\\FrameGrab", "Executable")));
    EXPECT_TRUE(MemeTexte(images, Texte("Liaison\\FrameGrab", "Images")));
}

TEST_F(DialoguesProgrammes, SidexisModeOneChecksTheSecondRadioAndTheChoiceIsStored)
{
    EcrireApplicationIni("Liaison\\Sidexis", "ModeNumeroSS", 1);
    Ouvrir(30351, [](DialogView& vue) {
        EXPECT_FALSE(vue.IsChecked(30370));
        EXPECT_TRUE(vue.IsChecked(30371));
        EXPECT_EQ("Par le numéro de sécurité sociale", vue.Text(30371));
        // Both buttons are set, so exactly one is checked when OK reads the pair. The store goes
        // from 1 to 0, which a dialog that wrote nothing would fail.
        vue.SetCheck(30371, false);
        vue.SetCheck(30370, true);
        PresserPuisAnnulerLeParent(vue, IDOK);
    });
    EXPECT_EQ(0, Nombre("Liaison\\Sidexis", "ModeNumeroSS"));
}

TEST_F(DialoguesProgrammes, ARefusedDigoraTimerKeepsTheDialogOpenAndWritesAndPostsNothing)
{
    // Empty, and too large for a whole number.
    for (const char* minuterie : {"", "99999999999"}) {
        SCOPED_TRACE(std::string("timer \"") + minuterie + "\"");
        bool ouvertPendantLeMessage = false;
        DialogAnswerer reponses;
        // Three dialogs follow one another: the link settings, Digora, and the message that
        // refuses the timer, which is Seen()[2].
        reponses.ThenPress(30355)
            .Then([&](DialogView& vue) {
                // A good value is changed as well, so that its absence from the store shows that
                // nothing is written when one field is refused.
                vue.SetText(30483, "D:\\DIGORA.EXE");
                vue.SetText(30488, minuterie);
                vue.Press(IDOK);
            })
            .Then([&](DialogView& message) {
                HWND digora = ::GetWindow(message.Handle(), GW_OWNER);
                // The state is noted inside the handler, as Digora is gone by the time the command
                // returns.
                ouvertPendantLeMessage = ::IsWindow(digora) && ::IsWindowVisible(digora);
                // After the message: leave Digora, then the link settings.
                PresserPuisAnnulerLeParent(message, IDOK);
                // Digora's owner is the link settings dialog. Its Cancel is posted after the one
                // for Digora, so the dialogs end from the innermost outwards.
                HWND liaisons = ::GetWindow(digora, GW_OWNER);
                ::PostMessageA(liaisons, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                               reinterpret_cast<LPARAM>(::GetDlgItem(liaisons, IDCANCEL)));
            });
        m_cadre.Commande(kCommande);
        EXPECT_EQ(0u, reponses.Pending());
        ASSERT_EQ(3u, reponses.Seen().size());
        EXPECT_FALSE(reponses.Seen()[2].message.empty());
        EXPECT_TRUE(ouvertPendantLeMessage);
        EXPECT_EQ("<absent>", Texte("Liaison\\Digora", "Executable"));
        EXPECT_EQ(kAbsent, Nombre("Liaison\\Digora", "Timer"));
        EXPECT_TRUE(ChangementsPostes().empty());
    }
}

TEST_F(DialoguesProgrammes, EachFileButtonPutsTheChosenFileIntoItsEditAndACancelLeavesIt)
{
    struct Cas {
        int bouton;
        int parcourir;
        int edit;
        const char* fichier;
    };
    const Cas cas[] = {
        {30349, 30393, 30392, "VIXWIN.EXE"},   {30351, 30363, 30362, "SIOMIN.SDX"},
        {30351, 30366, 30365, "SIDEXIS.EXE"},  {30353, 30389, 30388, "TW.EXE"},
        {30359, 30415, 30416, "FRAMEGRAB.EXE"}, {30348, 30433, 30432, "VISRAD3.EXE"},
        {30355, 30485, 30483, "DIGORA.EXE"},   {30355, 30486, 30484, "DIGORA.INI"},
        {30461, 30473, 30472, "XRV.EXE"},      {30475, 30479, 30478, "DXIS.EXE"},
        {30357, 30436, 30435, "BLANKDB.MDB"},  {30357, 30439, 30438, "DVCONTROL.EXE"},
        {30463, 30493, 30492, "DXSTART.EXE"},  {30468, 30498, 30497, "ORB.EXE"},
        {30459, 30803, 30802, "ODRADE.EXE"},
    };
    TempFolder dossier{"qxparcourir"};
    for (const Cas& c : cas) {
        // The file really exists, so the file dialog can accept its name whether or not it checks.
        ASSERT_TRUE(dossier.WriteFile(c.fichier, "x"));
        const std::string chemin = dossier.File(c.fichier);
        for (bool confirme : {true, false}) {
            SCOPED_TRACE(std::string(c.fichier) + (confirme ? " chosen" : " cancelled"));
            std::string avant;
            std::string apres;
            DialogAnswerer reponses;
            reponses.ThenPress(c.bouton)
                .Then([&](DialogView& vue) {
                    // Read before browsing, so a cancelled choice is compared with exactly what
                    // the edit held.
                    avant = vue.Text(c.edit);
                    vue.Press(c.parcourir);
                })
                .Then([&](DialogView& fichiers) {
                    // The owner of the file dialog is the program's dialog; it is looked up now,
                    // since a closed window can no longer be asked.
                    HWND programme = ::GetWindow(fichiers.Handle(), GW_OWNER);
                    if (confirme) {
                        ::SetDlgItemTextA(fichiers.Handle(), 0x47C, chemin.c_str());
                        ::SetDlgItemTextA(fichiers.Handle(), 0x480, chemin.c_str());
                    }
                    fichiers.Press(confirme ? IDOK : IDCANCEL);
                    // The edit is filled only after the file dialog has closed, so reading it
                    // waits for this later step. programme is captured by value, being a local of
                    // a handler that has ended by then; the other variables live until the command
                    // returns.
                    Ensuite([&, programme] {
                        char texte[MAX_PATH] = {};
                        ::GetDlgItemTextA(programme, c.edit, texte, sizeof texte);
                        apres = texte;
                        DialogView vue(programme);
                        PresserPuisAnnulerLeParent(vue, IDCANCEL);
                    });
                });
            m_cadre.Commande(kCommande);
            EXPECT_EQ(0u, reponses.Pending());
            if (confirme)
                EXPECT_TRUE(MemeTexte(chemin, apres)) << apres;
            else
                EXPECT_EQ(avant, apres);
        }
    }
}

namespace {

// A timer procedure has no parameter for data of its own, so the test shares its state with the
// two procedures below through these variables, set again for each case.
HWND g_navigateur = nullptr;
HWND g_programme = nullptr;
int g_edit = 0;
int g_tours = 0;
std::string g_lu;

// OK once the browser has settled on the folder it was opened on.
void CALLBACK AppuyerOkQuandPret(HWND, UINT, UINT_PTR minuterie, DWORD)
{
    HWND arbre = ::FindWindowExA(g_navigateur, nullptr, "SysTreeView32", nullptr);
    const bool pret = arbre && TreeView_GetSelection(arbre) != nullptr;
    // The counter gains one per tick while nothing is selected, and OK is pressed at the 31st such
    // tick, about 3 seconds in. A tick with a selection can raise it twice: from 0 it goes to 2,
    // then 4, and the third tick presses OK, after about 300 ms.
    if ((pret && ++g_tours >= 4) || ++g_tours > 30) {
        ::KillTimer(nullptr, minuterie);
        ::PostMessageA(g_navigateur, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
}

// Once the browser has gone: what the program dialog's edit shows, then
// both dialogs are left.
void CALLBACK LireQuandFerme(HWND, UINT, UINT_PTR minuterie, DWORD)
{
    // Ticks while the browser is open do nothing. Once it has gone, the timer ends before the
    // dialogs are closed, so the reading happens once.
    if (::IsWindow(g_navigateur))
        return;
    ::KillTimer(nullptr, minuterie);
    char texte[MAX_PATH] = {};
    ::GetDlgItemTextA(g_programme, g_edit, texte, sizeof texte);
    g_lu = texte;
    DialogView vue(g_programme);
    PresserPuisAnnulerLeParent(vue, IDCANCEL);
}

} // namespace

TEST_F(DialoguesProgrammes, TheFolderPickersGiveTheFolderAsPickedAndFrameGrabKeepsItsBackslash)
{
    TempFolder dossier{"qxrepertoire"};
    std::string sans = dossier.Path();
    while (!sans.empty() && sans.back() == '\\')
        sans.pop_back();
    struct Cas {
        const char* nom;
        int bouton;
        int parcourir;
        int edit;
        std::string initial;
        std::string attendu;
    };
    // The folder typed first is the one the browser opens on, and OK returns it. Trophy, Mediadent
    // and DXIS give it without a last backslash, even where one was typed, as with Mediadent;
    // FrameGrab ends with one in both its cases, typed or not.
    const Cas cas[] = {
        {"Trophy", 30353, 30386, 30385, sans, sans},
        {"Mediadent", 30461, 30386, 30385, sans + "\\", sans},
        {"DXIS", 30475, 30386, 30385, sans, sans},
        {"FrameGrab with its backslash", 30359, 30409, 30408, sans + "\\", sans + "\\"},
        {"FrameGrab typed without it", 30359, 30409, 30408, sans, sans + "\\"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A text no case expects, so a result left from the case before cannot pass.
        g_lu = "<not read>";
        DialogAnswerer reponses;
        reponses.ThenPress(c.bouton)
            .Then([&](DialogView& vue) {
                vue.SetText(c.edit, c.initial);
                vue.Press(c.parcourir);
            })
            .Then([&](DialogView& navigateur) {
                // The handler only notes the windows and starts the timers; the browser may have
                // yet to select its folder, and the dialogs' own message loops run the timers.
                g_navigateur = navigateur.Handle();
                g_programme = ::GetWindow(navigateur.Handle(), GW_OWNER);
                g_edit = c.edit;
                g_tours = 0;
                ::SetTimer(nullptr, 0, 100, AppuyerOkQuandPret);
                ::SetTimer(nullptr, 0, 50, LireQuandFerme);
            });
        m_cadre.Commande(kCommande);
        EXPECT_EQ(0u, reponses.Pending());
        EXPECT_TRUE(MemeTexte(c.attendu, g_lu)) << g_lu;
    }
}
