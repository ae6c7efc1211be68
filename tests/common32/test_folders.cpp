// The workstation's folders, their data sets and the folder chooser.
#include "store_fixture.h"

#include "support/dialog_answerer.h"
#include "support/temp_folder.h"

#include <commctrl.h>

#include "wmu_messages.h"

using namespace qxtest;

namespace {

bool EstDossier(const std::string& chemin)
{
    DWORD a = GetFileAttributesA(chemin.c_str());
    // The first test is needed because INVALID_FILE_ATTRIBUTES has all bits set: the directory bit
    // alone would make a missing path look like a folder.
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

using Folders = MagasinPropre;

TEST_F(Folders, AddBackSlashAndCreeRepertoire)
{
    struct Cas {
        const char* avant;
        const char* apres;
    };
    // A final slash counts as a separator just as a backslash does, so nothing is added to it. An
    // empty path becomes a lone backslash.
    const Cas cas[] = {{"C:\\Data", "C:\\Data\\"}, {"C:\\Data\\", "C:\\Data\\"}, {"C:/Data/", "C:/Data/"}, {"", "\\"}};
    for (const Cas& c : cas) {
        CString t = c.avant;
        EXPECT_EQ(AddBackSlash(t), c.apres) << c.avant;
    }

    TempFolder dossier;
    // Three levels that do not exist yet: the parents a and a\b must be created on the way to c.
    std::string profond = dossier.File("a\\b\\c");
    EXPECT_TRUE(CreeRepertoire((profond + "\\").c_str()));
    EXPECT_TRUE(EstDossier(profond));
    EXPECT_TRUE(CreeRepertoire(profond.c_str())); // already there
    // A plain file stands where the parent folder should be, so nothing can be created under it.
    ASSERT_TRUE(dossier.WriteFile("fichier", "x"));
    EXPECT_FALSE(CreeRepertoire(dossier.File("fichier\\sous").c_str()));
    EXPECT_FALSE(CreeRepertoire(""));
}

TEST_F(Folders, ApplicationFolderFromTheProgramPath)
{
    // With nothing given yet the answer is empty, not the folder of the running test.
    EXPECT_EQ(DonneCheminApplication(0), "");
    TempFolder dossier;
    // The program itself is not created. Its path is enough, as the file name is cut off and the
    // folder kept.
    std::string programme = dossier.File("QUARTEX.exe");
    FixeCheminApplication(programme.c_str());
    EXPECT_EQ(DonneCheminApplication(0), dossier.Path());
    // The suite's other programs find it in the edition's root, without the backslash.
    std::string sansSeparateur = dossier.Path().substr(0, dossier.Path().size() - 1);
    // Two forms of one folder: the getter gives it with its final backslash, this registry value
    // without.
    EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, "Software\\QUARTELIS", "QuartAppPath"), sansSeparateur);
    // The folder itself is accepted too.
    FixeCheminApplication(sansSeparateur.c_str());
    EXPECT_EQ(DonneCheminApplication(0), dossier.Path());
}

TEST_F(Folders, ApplicationFolderThatMovedAwayCountsAsNotGiven)
{
    std::string chemin;
    {
        // The folder lives only as long as this block, so that the path given is that of a folder
        // which has gone by the last check.
        TempFolder dossier;
        chemin = dossier.Path();
        FixeCheminApplication((chemin + "QUARTEX.exe").c_str());
        EXPECT_EQ(DonneCheminApplication(0), chemin);
    }
    // The folder is checked when it is asked for, not just when it is given: a path that was good
    // before now gives an empty answer.
    EXPECT_EQ(DonneCheminApplication(0), "");
}

TEST_F(Folders, GettersGiveTheirFolderWithABackslash)
{
    TempFolder application;
    FixeCheminApplication(application.File("QUARTEX.exe").c_str());
    // Never given: a folder of the application folder.
    EXPECT_EQ(DonneCheminData(0), application.Path() + "Data\\");
    EXPECT_EQ(DonneCheminData1(0), application.Path() + "Jeu1\\Data\\");
    // A patient number of -1 means the common folder. Any other number used below adds a folder of
    // that name.
    EXPECT_EQ(DonneCheminRadios(-1, 0), application.Path() + "Radios\\");
    EXPECT_EQ(DonneCheminPalette(0), application.Path() + "Palettes\\");

    // These drives need not exist: unlike the application folder, the paths are kept and given
    // back without looking at the disk. Some are given without a final backslash and one with
    // blanks around it, to show that the setters or getters put them in order.
    FixeCheminData("D:\\Cabinet\\Data");
    FixeCheminData1("D:\\Jeu1\\");
    FixeCheminRadios("  E:\\Radios  ");
    FixeCheminTextes("F:\\Textes\\");
    FixeCheminSonObservations("G:\\Sons");
    FixeCheminBackupFull2("H:\\Sauvegardes");
    EXPECT_EQ(DonneCheminData(0), "D:\\Cabinet\\Data\\");
    EXPECT_EQ(DonneCheminDataStd(0), "D:\\Cabinet\\Data\\");
    EXPECT_EQ(DonneCheminData1(0), "D:\\Jeu1\\");
    // The file name is joined directly to the folder, which works because the getter guarantees
    // the final backslash.
    EXPECT_EQ(DonneFichierData("DATAS.dex", 0), "D:\\Cabinet\\Data\\DATAS.dex");
    EXPECT_EQ(DonneCheminRadios(-1, 0), "E:\\Radios\\");
    EXPECT_EQ(DonneCheminRadios(1234, 0), "E:\\Radios\\1234\\");
    // Without a picture number the answer is a search pattern for the whole folder of the patient;
    // with 3 as the last argument it is the file 3.zdf.
    EXPECT_EQ(DonneFichierRadios(1234), "E:\\Radios\\1234\\*.*");
    EXPECT_EQ(DonneFichierRadios(1234, 0, 3), "E:\\Radios\\1234\\3.zdf");
    EXPECT_EQ(DonneCheminTextes(0), "F:\\Textes\\");
    EXPECT_EQ(DonneCheminSonObservations(-1, 0), "G:\\Sons\\");
    EXPECT_EQ(DonneCheminBackupFull2(0), "H:\\Sauvegardes\\");
    // The sets keep their own folders.
    EXPECT_EQ(DonneCheminBackupFull(0), application.Path() + "BackupFull\\");
    // Stored in the settings store.
    EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, kCleFrancaise + "\\CHEMIN", "Data"), "D:\\Cabinet\\Data\\");
    // The value was given without a final backslash and is stored with one, so the setter
    // completes the path before writing it.
    EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, kCleFrancaise + "\\CHEMIN", "BackupFull2"), "H:\\Sauvegardes\\");
    // An emptied folder falls back to the default rather than to a relative path.
    FixeCheminTextes("");
    EXPECT_EQ(DonneCheminTextes(0), application.Path() + "Textes\\");
}

TEST_F(Folders, CreationOnRequest)
{
    TempFolder racine;
    FixeCheminRadios(racine.File("Radios").c_str());
    std::string patient = racine.File("Radios\\77\\");
    EXPECT_EQ(DonneCheminRadios(77, 0), patient);
    // With 0 as last argument the getter only names the folder; with 1 it also creates it. The
    // path returned is the same in both cases.
    EXPECT_FALSE(EstDossier(patient));
    EXPECT_EQ(DonneCheminRadios(77, 1), patient);
    EXPECT_TRUE(EstDossier(patient));
    FixeCheminData2(racine.File("Jeu2").c_str());
    // Called for its effect alone: the 1 creates the folder, and the path returned is not needed.
    DonneCheminData2(1);
    EXPECT_TRUE(EstDossier(racine.File("Jeu2")));
}

TEST_F(Folders, OtherWorkstationValues)
{
    EXPECT_EQ(DonneFormatDatabase(), 0);
    FixeFormatDatabase(1);
    EXPECT_EQ(DonneFormatDatabase(), 1);
    EXPECT_EQ(Donne_Numero_Poste(), 1);
    ASSERT_TRUE(EcrireApplicationIni("POSTE", "Numero", 4));
    EXPECT_EQ(Donne_Numero_Poste(), 4);
    // A filter is kept for each use of the images: setting one leaves the other empty, and a use
    // that does not exist, 9, gives an empty text too.
    FixeFiltreImages(TYPE_IMAGE_USAGE2, "JPG;BMP");
    EXPECT_EQ(DonneFiltreImages(TYPE_IMAGE_USAGE2), "JPG;BMP");
    EXPECT_EQ(DonneFiltreImages(TYPE_IMAGE_USAGE1), "");
    EXPECT_EQ(DonneFiltreImages(9), "");
    std::string temp = DonneCheminTemp(0).str();
    EXPECT_EQ(temp.back(), '\\');
    // Here the folder must exist even though 0 was passed.
    EXPECT_TRUE(EstDossier(temp));
}

namespace {

// The number of the data set that the window procedure below answers. It is a global because the
// system calls that procedure and passes it nothing of the test's own.
int g_jeuRepondu = 0;

LRESULT CALLBACK FenetrePrincipale(HWND h, UINT message, WPARAM w, LPARAM l)
{
    if (message == WMU_JEU_DE_DONNEES_COURANT)
        return g_jeuRepondu;
    // The other messages must go on to the system, among them those sent during creation:
    // answering 0 to WM_NCCREATE would make CreateWindowA fail.
    return DefWindowProcA(h, message, w, l);
}

}  // namespace

TEST_F(Folders, PlainGettersFollowTheMainWindowsDataSet)
{
    FixeCheminData("D:\\Std");
    FixeCheminData1("D:\\Un");
    FixeCheminData2("D:\\Deux");
    FixeCheminPalette("D:\\Palettes");
    // No main window yet: the standard set.
    EXPECT_EQ(DonneJeuDeDonneesCourant(), 0);
    EXPECT_EQ(DonneCheminData(0), "D:\\Std\\");

    WNDCLASSA classe{};
    classe.lpfnWndProc = FenetrePrincipale;
    classe.hInstance = GetModuleHandleA(nullptr);
    // The library finds the main window by this class name; the window has no title and is never
    // shown.
    classe.lpszClassName = "FENETRE_QUARTELIS32";
    RegisterClassA(&classe);
    HWND fenetre = CreateWindowA("FENETRE_QUARTELIS32", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                 classe.hInstance, nullptr);
    ASSERT_NE(fenetre, nullptr);
    struct Cas {
        int repondu;
        const char* data;
    };
    // 7 is no known set, and falls back to the standard folder as 0 does.
    for (Cas c : {Cas{1, "D:\\Un\\"}, Cas{2, "D:\\Deux\\"}, Cas{0, "D:\\Std\\"}, Cas{7, "D:\\Std\\"}}) {
        // Changed while the window lives, so the getters must ask it again on each call and not
        // keep the first answer.
        g_jeuRepondu = c.repondu;
        EXPECT_EQ(DonneCheminData(0), c.data);
        EXPECT_EQ(DonneFichierData("DATAS.dex", 0), std::string(c.data) + "DATAS.dex");
        // This getter names the standard set whatever the window answers.
        EXPECT_EQ(DonneCheminDataStd(0), "D:\\Std\\");
        EXPECT_EQ(DonneCheminPalette(0), "D:\\Palettes\\"); // one for every set
    }
    // The window goes first, as a class cannot be unregistered while a window of it exists. Left
    // alive, it would also answer the tests that follow.
    DestroyWindow(fenetre);
    UnregisterClassA("FENETRE_QUARTELIS32", classe.hInstance);
}

namespace {

// These three are shared by the test and the timer procedure, which receives no pointer of its
// own. The test fills them before it starts the timer.
HWND g_navigateur = nullptr;
std::string g_dossierAttendu;
int g_tours = 0;

std::string TexteSelectionne(HWND arbre)
{
    HTREEITEM element = arbre ? TreeView_GetSelection(arbre) : nullptr;
    char texte[MAX_PATH] = "";
    TVITEMA item{};
    item.mask = TVIF_TEXT;
    item.hItem = element;
    item.pszText = texte;
    item.cchTextMax = MAX_PATH;
    // Without a tree or a selection the buffer stays empty, so the caller sees a text that does
    // not match and goes on waiting.
    if (element)
        SendMessageA(arbre, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return texte;
}

// OK is pressed as a person would: once the browser shows the folder selected
// (it settles its selection a moment after it opens), or after two seconds.
void CALLBACK AppuyerOkQuandPret(HWND, UINT, UINT_PTR minuterie, DWORD)
{
    HWND arbre = FindWindowExA(g_navigateur, nullptr, "SysTreeView32", nullptr);
    bool pret = lstrcmpiA(TexteSelectionne(arbre).c_str(), g_dossierAttendu.c_str()) == 0;
    // g_tours counts ticks, and a tick with the right selection can add two. Ready from the start,
    // it goes from 0 to 2 on the first tick and OK is pressed on the second. Never ready, it gains
    // one a tick and passes 20 on the 21st, so the dialog closes and the test cannot hang.
    if ((pret && g_tours >= 2) || ++g_tours > 20) {
        // Stopped before the click is sent, so that a later tick cannot press OK again. The click
        // is posted, not sent, which lets this procedure return before the dialog closes.
        KillTimer(nullptr, minuterie);
        PostMessageA(g_navigateur, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    } else if (pret) {
        ++g_tours;
    }
}

}  // namespace

TEST(DirDialog, OpensOnTheCurrentFolderAndReturnsTheChoice)
{
    TempFolder dossier;
    std::string attendu = dossier.Path().substr(0, dossier.Path().size() - 1);
    // The tree shows the last part of a path, so that part is what the timer compares with the
    // selection.
    g_dossierAttendu = attendu.substr(attendu.find_last_of('\\') + 1);
    DialogAnswerer reponses;
    std::string textesVus;
    // The answer is prepared before DoBrowse, which does not return until the dialog is closed.
    reponses.Then([&](DialogView& vue) {
        textesVus = vue.AllStaticTexts();
        g_navigateur = vue.Handle();
        g_tours = 0;
        // Without a window the system chooses the timer's number and passes it to the procedure,
        // which needs it to stop the timer. The ticks arrive through the dialog's own message
        // loop.
        SetTimer(nullptr, 0, 100, AppuyerOkQuandPret);
    });
    CDirDialog choix;
    choix.m_strCheminCourant = dossier.Path().c_str(); // with its backslash, as the callers keep folders
    choix.m_strTitre = "Choisissez le dossier des radiographies";
    EXPECT_EQ(choix.DoBrowse(), 1);
    // The folder went in with a final backslash and comes back without one. Case is ignored, as
    // Windows does for paths.
    EXPECT_EQ(choix.m_strCheminCourant.CompareNoCase(attendu.c_str()), 0) << choix.m_strCheminCourant.GetString();
    EXPECT_NE(textesVus.find("Choisissez le dossier des radiographies"), std::string::npos) << textesVus;
}

TEST(DirDialog, CancelKeepsTheFolder)
{
    DialogAnswerer reponses;
    reponses.ThenPress(IDCANCEL);
    CDirDialog choix;
    choix.m_strCheminCourant = "C:\\windows";
    // 0 tells the caller that nothing was chosen, and the member keeps the text it had, here
    // without a final backslash added.
    EXPECT_EQ(choix.DoBrowse(), 0);
    EXPECT_EQ(choix.m_strCheminCourant, "C:\\windows");
}
