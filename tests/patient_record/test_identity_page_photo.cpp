// The identity page's date edits, its "..." buttons and what the reference
// dialogs leave, and the patient's photo: the picture files of the
// radiographs folder, the picture library, the photo button with the file
// dialog, the store after a save and the removal.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "DlgDeBaseDesModules.h"
#include "MainFrm.h"
#include "NewZdfObject.h"
#include "PhotoWnd.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "common32_edit_date.h"
#include "datastore.h"
#include "fiche_ouverte_fixture.h"
#include "informe_codes.h"
#include "pages/FichierPhoto.h"
#include "qx_ids.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

using Etat = CQLEditDateNaiss::Etat;

// Packs a date the way the patient record holds it: day in the low byte, month in the next, year
// in the upper sixteen bits. 19/08/1972 gives 0x07B40813, from 0x13, 0x08 and 0x07B4. Nothing is
// checked, which lets the tests build impossible dates such as 31/02 or 40/13; a day or month
// above 255 would spill into its neighbour.
constexpr UINT32 Naissance(int j, int m, int a)
{
    return static_cast<UINT32>(j) | static_cast<UINT32>(m) << 8 | static_cast<UINT32>(a) << 16;
}

// A 24-bit picture file of w by h pixels, each pixel the colour of its
// column and row.
void EcrireBmp(const std::string& chemin, int w, int h)
{
    // Rows of a BMP are padded to a multiple of four bytes: 7 pixels take 21 bytes and become 24,
    // 6 pixels take 18 and become 20, 16 pixels stay at 48.
    const int ligne = (w * 3 + 3) & ~3;
    std::vector<unsigned char> pixels(static_cast<size_t>(ligne * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &pixels[static_cast<size_t>(y * ligne + x * 3)];
            // The byte order in the file is blue, green, red. Blue follows the column and green
            // the row, so a mirrored, flipped or shifted picture shows up in the pixel checks. The
            // values wrap from the 26th step on, beyond the sizes used here.
            p[0] = static_cast<unsigned char>(x * 10);
            p[1] = static_cast<unsigned char>(y * 10);
            p[2] = 200;
        }
    BITMAPFILEHEADER fichier{};
    BITMAPINFOHEADER info{};
    fichier.bfType = 0x4D42;
    fichier.bfOffBits = sizeof fichier + sizeof info;
    fichier.bfSize = fichier.bfOffBits + static_cast<DWORD>(pixels.size());
    info.biSize = sizeof info;
    info.biWidth = w;
    // A positive height means the rows are stored bottom up, so y = 0 above is the lowest row of
    // the picture.
    info.biHeight = h;
    info.biPlanes = 1;
    info.biBitCount = 24;
    // Binary mode keeps bytes of value 10 from being expanded to a carriage return and line feed.
    // The stream closes when the function returns, so the caller finds a complete file.
    std::ofstream f(chemin, std::ios::binary);
    f.write(reinterpret_cast<const char*>(&fichier), sizeof fichier);
    f.write(reinterpret_cast<const char*>(&info), sizeof info);
    f.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
}

// Writes the bytes as they are and replaces a file already there. The tests use it for placeholder
// files, for false pictures, and to spoil a picture after it was chosen.
void EcrireTexte(const std::string& chemin, const std::string& texte)
{
    std::ofstream f(chemin, std::ios::binary);
    f << texte;
}

// True for a folder as well as for a file, since it just asks whether the path has attributes.
bool Existe(const std::string& chemin) { return GetFileAttributesA(chemin.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Empties a folder of its files and sub-folders (the folder stays).
void Vider(const std::string& dossier)
{
    WIN32_FIND_DATAA e{};
    // The star is glued straight to the path, so the caller must pass a folder ending in a
    // backslash; the recursive call below adds it itself.
    HANDLE h = FindFirstFileA((dossier + "*").c_str(), &e);
    // A folder that cannot be listed, for instance because it does not exist, is left without an
    // error.
    if (h == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::string nom = e.cFileName;
        if (nom == "." || nom == "..")
            continue;
        const std::string chemin = dossier + nom;
        // Windows refuses to delete a read-only file, so the attribute is cleared first. The
        // folder test below still works because it reads the attributes fetched by the
        // enumeration, not the new ones.
        SetFileAttributesA(chemin.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (e.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // RemoveDirectoryA takes empty folders only, so the content goes first. The inner call
            // has also closed its search handle by then, which would otherwise hold the folder
            // open.
            Vider(chemin + "\\");
            RemoveDirectoryA(chemin.c_str());
        } else {
            DeleteFileA(chemin.c_str());
        }
    } while (FindNextFileA(h, &e));
    FindClose(h);
}

} // namespace

// Date edits ----------------------------------------------------------------------------

TEST(DatesDeLaFiche, ABirthDateTypedIsReadAsTheRecordsBytesWithItsState)
{
    // Four outcomes are told apart. Blanks alone count as no date. Separators may be a slash, dot,
    // dash, space or nothing at all with eight digits, and a two-digit year takes a century: 72
    // gives 1972, 05 gives 2005. An impossible day that still fits the record, such as 31/02/1980
    // or 29/02/1900, keeps its bytes but is marked outside the calendar. Text that cannot be read
    // gives 0.
    const struct {
        const char* texte;
        Etat etat;
        UINT32 date;
    } cas[] = {
        {"", Etat::Vide, 0},
        {"   ", Etat::Vide, 0},
        {"19/08/1972", Etat::Valide, Naissance(19, 8, 1972)},
        {" 19.08.1972 ", Etat::Valide, Naissance(19, 8, 1972)},
        {"19-8-1972", Etat::Valide, Naissance(19, 8, 1972)},
        {"19 08 1972", Etat::Valide, Naissance(19, 8, 1972)},
        {"19081972", Etat::Valide, Naissance(19, 8, 1972)},
        {"19/08/72", Etat::Valide, Naissance(19, 8, 1972)},
        {"01/02/05", Etat::Valide, Naissance(1, 2, 2005)},
        {"29/02/2000", Etat::Valide, Naissance(29, 2, 2000)},
        {"31/02/1980", Etat::HorsCalendrier, Naissance(31, 2, 1980)},
        {"29/02/1900", Etat::HorsCalendrier, Naissance(29, 2, 1900)},
        {"40/13/1980", Etat::HorsCalendrier, Naissance(40, 13, 1980)},
        {"12/13", Etat::Illisible, 0},
        {"1/1/99999", Etat::Illisible, 0},
        {"300/1/1980", Etat::Illisible, 0},
        {"-1/1/1980", Etat::Illisible, 0},
        {"19/08/1972x", Etat::Illisible, 0},
        {"1908197", Etat::Illisible, 0},
        {"le 19 août", Etat::Illisible, 0},
    };
    for (const auto& c : cas) {
        // A filler value that no row expects: a reader that left the date untouched for empty or
        // unreadable text would fail, where a start at 0 would hide it.
        UINT32 date = 0xDEADBEEF;
        EXPECT_EQ(c.etat, CQLEditDateNaiss::LireTexte(c.texte, date)) << "'" << c.texte << "'";
        EXPECT_EQ(c.date, date) << "'" << c.texte << "'";
    }
}

TEST(DatesDeLaFiche, ABirthDateIsWrittenAsTypedAlsoOutsideTheCalendarAndNothingForNoDate)
{
    // Both 0 and all bits set stand for no date and give an empty text. A small year is padded to
    // four digits, so year 5 is written 0005 and cannot be taken for a two-digit year.
    const struct {
        UINT32 date;
        const char* texte;
    } cas[] = {
        {0, ""},
        {0xFFFFFFFFu, ""},
        {Naissance(19, 8, 1972), "19/08/1972"},
        {Naissance(31, 2, 1980), "31/02/1980"},
        {Naissance(1, 1, 5), "01/01/0005"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CString(c.texte), CQLEditDateNaiss::TexteDeLaDate(c.date)) << c.texte;
    // What is written reads back as the same bytes.
    for (UINT32 d : {Naissance(19, 8, 1972), Naissance(31, 2, 1980), Naissance(5, 11, 2024)}) {
        // The returned state is ignored on purpose, as 31/02/1980 is outside the calendar; the
        // bytes alone must survive the round trip. 05/11/2024 would reveal a swap of day and
        // month.
        UINT32 relu = 0;
        CQLEditDateNaiss::LireTexte(CQLEditDateNaiss::TexteDeLaDate(d), relu);
        EXPECT_EQ(d, relu);
    }
}

// Picture files -------------------------------------------------------------------------

TEST(FichiersPhoto, OnlyTheLastFourCharactersMakeAPicture)
{
    // The case of the letters does not matter, but the dot must be the fourth character from the
    // end. "a.jpeg" ends in "jpeg" and "C:\bmp" in "\bmp", so both are refused, while ".bmp" alone
    // is enough. "bmp" is shorter than four characters and is refused too.
    const struct {
        const char* chemin;
        BOOL image;
    } cas[] = {
        {"C:\\a.bmp", TRUE},  {"C:\\a.JPG", TRUE},  {"C:\\a.png", TRUE},   {"C:\\a.jp2", TRUE},
        {"C:\\a.Tif", TRUE},  {"C:\\a.gif", TRUE},  {"C:\\a.pcx", TRUE},   {"C:\\a.jpeg", FALSE},
        {"C:\\a.tiff", FALSE}, {"C:\\a.zdf", FALSE}, {"C:\\bmp", FALSE},   {".bmp", TRUE},
        {"bmp", FALSE},       {"", FALSE},          {"C:\\a.bmp.txt", FALSE},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.image, EstUneImage(c.chemin)) << c.chemin;
    // A null path is answered with FALSE.
    EXPECT_FALSE(EstUneImage(nullptr));
}

// Builds a small picture of known pixels, reads it, writes it as ".zdf" and reads that back, then
// tries files that must be refused. The sizes 7 and 5 are odd and different, so row padding and a
// swap of width and height are both exercised.
TEST(FichiersPhoto, ThePictureLibraryReadsAPictureOfTheSystemsCodecsAndKeepsItInItsOwnFile)
{
    TempFolder dossier{"qxh15zdf"};
    const std::string bmp = dossier.File("source.bmp");
    EcrireBmp(bmp, 7, 5);
    CNewZdfObject source;
    ASSERT_TRUE(source.ReadZdf(bmp.c_str()));
    ASSERT_EQ(7, source.GetLargeur());
    ASSERT_EQ(5, source.GetHauteur());
    // Blue, green, red, alpha; the top row first, which is the file's last.
    EXPECT_EQ(0xFFC82800u, source.GetPixels()[0]);
    // Top row, column 3: the file's row 4 gives green 40 (0x28), column 3 gives blue 30 (0x1E),
    // red is 200 (0xC8) and alpha is full.
    EXPECT_EQ(0xFFC8281Eu, source.GetPixels()[3]);
    // Row 2, column 1: the middle row is number 2 counted from either end, so green is 20 (0x14)
    // and blue 10 (0x0A).
    EXPECT_EQ(0xFFC8140Au, source.GetPixels()[2 * 7 + 1]);
    // The bottom right pixel: the file's row 0 gives green 0, column 6 gives blue 60 (0x3C).
    EXPECT_EQ(0xFFC8003Cu, source.GetPixels()[4 * 7 + 6]);
    source.SetDate(45000);
    source.SetType("IMAGERIE");
    // The same picture is written with either value of the compression argument, and the pixels
    // must come back identical both times, so neither form may lose detail.
    for (int compression : {0, 1}) {
        const std::string zdf = dossier.File("image" + std::to_string(compression) + ".zdf");
        ASSERT_TRUE(source.WriteZdf(zdf.c_str(), 1, compression, 1));
        // No ".tmp" file of the same name may be left behind once the write has succeeded.
        EXPECT_FALSE(Existe(zdf + ".tmp"));
        CNewZdfObject relu;
        ASSERT_TRUE(relu.ReadZdf(zdf.c_str())) << compression;
        EXPECT_EQ(source.GetPixels(), relu.GetPixels()) << compression;
        EXPECT_EQ(45000u, relu.GetDate());
        // The type does not survive whole: of the eight letters of "IMAGERIE", seven come back.
        EXPECT_EQ(CString("IMAGERI"), relu.GetType());
    }
    // Not a picture, an empty file, a cut ".zdf", a missing file.
    EcrireTexte(dossier.File("faux.jpg"), "ceci n'est pas une image");
    EcrireTexte(dossier.File("vide.bmp"), "");
    {
        // The cut file is made from "image1.zdf", so this block depends on the loop above having
        // written it. Losing just three bytes at the end must be enough for the read to fail.
        std::ifstream f(dossier.File("image1.zdf"), std::ios::binary);
        std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EcrireTexte(dossier.File("coupe.zdf"), octets.substr(0, octets.size() - 3));
    }
    for (const char* nom : {"faux.jpg", "vide.bmp", "coupe.zdf", "absent.png"}) {
        CNewZdfObject image;
        EXPECT_FALSE(image.ReadZdf(dossier.File(nom).c_str())) << nom;
        // A failed read must leave the object empty, not half filled.
        EXPECT_TRUE(image.EstVide()) << nom;
    }
    // Nothing to write.
    CNewZdfObject vide;
    // Writing an object without a picture fails and must not create the target file.
    EXPECT_FALSE(vide.WriteZdf(dossier.File("rien.zdf").c_str(), 1, 1, 1));
    EXPECT_FALSE(Existe(dossier.File("rien.zdf")));
}

class FichiersPhotoDuPatient : public FicheOuverteTest {};

TEST_F(FichiersPhotoDuPatient, TheNextPictureIsOneMoreThanTheHighestNumberOfTheFolder)
{
    // File names are appended to this path directly, and Vider needs the same trailing backslash.
    const std::string radios = DonneCheminRadios(12, 1).str();
    ASSERT_TRUE(Existe(radios));
    // The number is the one at the start of the file name, whatever the extension: "0009.zdf"
    // counts as 9 and "10b.bmp" as 10, giving 11. "photo1.zdf" has no leading number and is
    // ignored, as is the sub-folder "40" beside "2.zdf", which gives 3. Values are compared as
    // numbers, so 12 beats 7, and an empty folder starts at 1.
    const struct {
        std::vector<std::string> fichiers;
        std::vector<std::string> dossiers;
        int attendu;
    } cas[] = {
        {{}, {}, 1},
        {{"12.zdf", "7.zdf", "abc.zdf"}, {}, 13},
        {{"7.jpg", "3"}, {}, 8},
        {{"2.zdf"}, {"40"}, 3},
        {{"abc.zdf", "photo1.zdf"}, {}, 1},
        {{"0009.zdf", "10b.bmp"}, {}, 11},
    };
    for (const auto& c : cas) {
        // Each row starts from an empty folder, or the highest number of the row before would
        // carry over.
        Vider(radios);
        for (const auto& f : c.fichiers)
            EcrireTexte(radios + f, "x");
        for (const auto& d : c.dossiers)
            CreateDirectoryA((radios + d).c_str(), nullptr);
        const CString suivant = GetNextFileName(12);
        EXPECT_EQ(CString((radios + std::to_string(c.attendu) + ".zdf").c_str()), suivant) << c.attendu;
        // The number read back from the proposed path must be the one that went into it.
        EXPECT_EQ(c.attendu, NumeroDuFichierPhoto(suivant));
    }
    Vider(radios);
}

// Searches a folder tree for the latest picture created after a reference time. The reference is
// both input and output: it moves to the time of the picture found and stays as it was when
// nothing newer exists.
TEST(FichiersPhoto, ACardLikeFolderTreeGivesItsNewestPicture)
{
    TempFolder carte{"qxh15carte"};
    const std::string racine = carte.File("");
    CreateDirectoryA((racine + "DCIM").c_str(), nullptr);
    CreateDirectoryA((racine + "DCIM\\100CANON").c_str(), nullptr);
    CreateDirectoryA((racine + "DCIM\\101CANON").c_str(), nullptr);
    // Created in this order, a second and more apart: creation times are the
    // file system's own.
    const char* const fichiers[] = {
        "vieux.jpg",
        "DCIM\\100CANON\\IMG_0001.JPG",
        "DCIM\\100CANON\\IMG_0004.bmp",
        "DCIM\\101CANON\\IMG_0002.jpg",
        "DCIM\\101CANON\\IMG_0003.jpeg",
        "DCIM\\101CANON\\notes.txt",
    };
    for (const char* f : fichiers) {
        EcrireTexte(racine + f, "x");
        // Times are compared in whole seconds. With 1.1 seconds between files, two neighbours
        // cannot fall in the same second.
        Sleep(1100);
    }
    // Turns the file's creation time into seconds since 1970. Windows counts units of 100
    // nanoseconds since 1601, so ten million make a second, and 11644473600 seconds separate the
    // two starting years.
    auto creation = [&](const char* f) {
        WIN32_FIND_DATAA e{};
        HANDLE h = FindFirstFileA((racine + f).c_str(), &e);
        FindClose(h);
        ULARGE_INTEGER v{};
        v.LowPart = e.ftCreationTime.dwLowDateTime;
        v.HighPart = e.ftCreationTime.dwHighDateTime;
        return static_cast<long long>(v.QuadPart / 10000000ull) - 11644473600ll;
    };
    // The expected picture is "IMG_0002.jpg" although two files are younger: ".jpeg" and ".txt"
    // are not among the picture extensions. Its name also carries a lower number than
    // "IMG_0004.bmp", so the choice goes by time and not by name.
    const long long newest = creation(fichiers[3]);
    ASSERT_LT(creation(fichiers[2]), newest);
    // The picture must be strictly newer than the reference: one second before its time finds it,
    // its own time does not. This keeps a picture already taken from being offered again.
    const struct {
        long long reference;
        const char* attendu;
    } cas[] = {
        {DateDeReferencePhoto(), fichiers[3]},
        {creation(fichiers[2]), fichiers[3]},
        {newest - 1, fichiers[3]},
        {newest, ""},
        {newest + 5000, ""},
    };
    for (const auto& c : cas) {
        CString image;
        long long reference = c.reference;
        ChercheImageRecente(racine.c_str(), image, reference);
        EXPECT_EQ(CString(c.attendu[0] ? (racine + c.attendu).c_str() : ""), image) << c.reference;
        EXPECT_EQ(c.attendu[0] ? newest : c.reference, reference);
    }
    // With an empty folder path the result must be cleared, so a text is put there beforehand to
    // prove it.
    CString image = "avant";
    long long reference = 0;
    ChercheImageRecente("", image, reference);
    EXPECT_EQ(CString(), image);
}

// The page ------------------------------------------------------------------------------

namespace {

// Fixture for the page tests: patient 12's picture folder is emptied before and after each test,
// so the number of the next picture is known. The helpers drive the page through window messages
// and return the dialogs met on the way, which lets a test check both the effect and the questions
// asked.
class PageIdentitePhoto : public FicheOuverteTest {
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the picture folder is worked on while
        // the base fixture still stands.
        FicheOuverteTest::SetUp();
        m_radios = DonneCheminRadios(12, 1).str();
        Vider(m_radios);
    }
    void TearDown() override
    {
        Vider(m_radios);
        FicheOuverteTest::TearDown();
    }
    // Looked up at each call and not kept, because closing and reopening the record makes new
    // windows.
    HWND Page() const { return PageAvec(7001); }
    std::string TexteDe(int id) const
    {
        // The buffer starts zeroed, so a control that does not exist gives an empty text, the same
        // as an empty control.
        char texte[512] = {};
        GetDlgItemTextA(Page(), id, texte, sizeof texte);
        return texte;
    }
    void Clic(int id) const
    {
        // Sends the notification a button gives its parent, with the button's handle. SendMessageA
        // returns after the page has handled it, so a test can check the result on the next line.
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(Page(), id)));
    }
    // Gives null unless a CPhotoWnd object is attached to the control; the tests check for that
    // before they use the photo.
    CPhotoWnd* Photo() const { return dynamic_cast<CPhotoWnd*>(CWnd::FromHandlePermanent(GetDlgItem(Page(), 7962))); }
    // Saves and returns the messages of the dialogs seen meanwhile. An empty list means the save
    // went through without a question or an error.
    std::vector<std::string> Enregistrer()
    {
        // The answerer has to exist before the click and live until the save is over, as the
        // dialogs appear inside the call to Cliquer.
        DialogAnswerer repondeur;
        Cliquer(ID_ACTION_ENREGISTRER);
        std::vector<std::string> vus;
        for (const auto& v : repondeur.Seen())
            vus.push_back(v.message);
        return vus;
    }
    // The photo button with no card: Yes to choosing a file, the file typed
    // in the file dialog.
    std::vector<std::string> ChoisirLeFichier(const std::string& chemin)
    {
        DialogAnswerer repondeur;
        // The answers are used in order: Yes to the question, then the file dialog. In the
        // returned list the question is therefore entry 0, the file dialog entry 1, and an error
        // message, if there is one, entry 2.
        repondeur.ThenPress(IDYES).Then([chemin](DialogView& d) {
            d.SetText(1148, chemin);
            d.SetText(1152, chemin);
            d.Press(IDOK);
        });
        Clic(10060);
        std::vector<std::string> vus;
        for (const auto& v : repondeur.Seen())
            vus.push_back(v.message);
        return vus;
    }
    std::string m_radios;
    // The source pictures live apart from the patient's folder, so they do not influence the
    // number given to the next photo.
    TempFolder m_images{"qxh15images"};
};

} // namespace

TEST_F(PageIdentitePhoto, TheButtonsOfTheCodeAndCorrespondentOpenTheirDialogsAndShowTheChoice)
{
    // Both entries are inserted before the record is opened, so the page can list them when it
    // fills its combo.
    for (const auto& [code, libelle] : {std::pair{"A", "Adulte"}, std::pair{"B", "Boursier"}}) {
        TParamGeneraux p{};
        AfxCopyField(p.Categorie, "PAR");
        AfxCopyField(p.Code, code);
        AfxCopyField(p.Libelle, libelle);
        ASSERT_EQ(BT_OK, GetBtrieveParamGeneraux()->Insert(p));
    }
    InsererPatient(12, "DUPONT");
    Ouvrir(12);
    Cliquer(ID_ACTION_MODIFIER);
    ASSERT_NE(nullptr, Page());

    // The general parameters' dialog leaves the entry chosen.
    TParamGeneraux choisi{};
    AfxCopyField(choisi.Categorie, "PAR");
    AfxCopyField(choisi.Code, "B");
    // Plays the part of the dialog: when the page asks for it, the chosen entry is copied into the
    // exchange buffer, where the page picks it up. The lambda holds a reference to the local
    // variable, so it must be removed or left unused once that variable changes its meaning.
    m_cadre.m_reponseDialogue = [&](WPARAM) { std::memcpy(DonneZoneEchange(), &choisi, sizeof choisi); };
    // Messages from opening the record are dropped, so the count below covers the click alone.
    m_cadre.m_recus.clear();
    Clic(7965);
    const auto demandes = m_cadre.Recus(WMU_OUVRIR_DIALOGUE_PARAMETRAGE);
    ASSERT_EQ(1u, demandes.size());
    EXPECT_EQ(9u, demandes[0].wParam);
    EXPECT_EQ(6006, demandes[0].lParam);
    char ligne[64] = {};
    HWND combo = GetDlgItem(Page(), 7019);
    const int choix = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
    ASSERT_GE(choix, 0);
    SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(choix), reinterpret_cast<LPARAM>(ligne));
    // A line of the combo starts with the code, followed by a tab; comparing two characters checks
    // that the code is exactly "B".
    EXPECT_EQ(0, std::strncmp(ligne, "B\t", 2)) << ligne;
    EXPECT_EQ("Boursier", TexteDe(7080));

    // No entry chosen (the dialog cancelled, the buffer still holding the
    // entry of the previous choice): the combo keeps its line.
    AfxCopyField(choisi.Code, "A");
    // Entry A is bait: a page that read the buffer without knowing whether something was chosen
    // would move the selection from B to A.
    std::memcpy(DonneZoneEchange(), &choisi, sizeof choisi);
    m_cadre.m_reponseDialogue = nullptr;
    Clic(7965);
    EXPECT_EQ(choix, static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0)));

    // The zip-code dialog leaves a zip and its town.
    TCodePostal zip{};
    AfxCopyField(zip.CodePostal, "69003");
    AfxCopyField(zip.Ville, "LYON");
    std::memcpy(DonneZoneEchange(), &zip, sizeof zip);
    // Here the return of the dialog is sent directly, without a click. The first parameter names
    // the zip control, and the page fills both the zip and the town from the buffer.
    EXPECT_EQ(0, SendMessageA(Page(), WMU_RETOUR_DISPLAY_DIALOG, 7009, 0));
    EXPECT_EQ("69003", TexteDe(7009));
    EXPECT_EQ("LYON", TexteDe(7010));

    // The stored record is read again after the save, since a text shown on the page does not
    // prove that it was kept.
    EXPECT_TRUE(Enregistrer().empty());
    EXPECT_STREQ("B", Lu(12).CodeParametre);
    EXPECT_STREQ("69003", Lu(12).CodePostal);
    EXPECT_STREQ("LYON", Lu(12).Ville);
}

TEST_F(PageIdentitePhoto, TheEnglishCorrespondentButtonNamesTheChosenCorrespondentAndStoresIt)
{
    // The language is set before the record opens, because the controls of the page depend on it.
    FixeLangID(0x0409);
    InsererPatient(12, "BROWN");
    Ouvrir(12);
    Cliquer(ID_ACTION_MODIFIER);
    ASSERT_NE(nullptr, Page());
    TCorrespondant choisi{};
    choisi.Numero = 77;
    AfxCopyField(choisi.Nom, "JONES");
    AfxCopyField(choisi.Prenom, "Mary");
    m_cadre.m_reponseDialogue = [&](WPARAM) { std::memcpy(DonneZoneEchange(), &choisi, sizeof choisi); };
    m_cadre.m_recus.clear();
    Clic(7350);
    const auto demandes = m_cadre.Recus(WMU_OUVRIR_DIALOGUE_PARAMETRAGE);
    ASSERT_EQ(1u, demandes.size());
    EXPECT_EQ(8u, demandes[0].wParam);
    EXPECT_EQ(0, demandes[0].lParam);
    // The page shows surname, a space and the first name, while the record stores the number,
    // checked at the end.
    EXPECT_EQ("JONES Mary", TexteDe(7331));
    // Nobody chosen, another correspondent still in the buffer: the name stays.
    choisi.Numero = 78;
    AfxCopyField(choisi.Nom, "SMITH");
    std::memcpy(DonneZoneEchange(), &choisi, sizeof choisi);
    m_cadre.m_reponseDialogue = nullptr;
    Clic(7350);
    EXPECT_EQ("JONES Mary", TexteDe(7331));
    EXPECT_TRUE(Enregistrer().empty());
    EXPECT_EQ(77u, Lu(12).Correspondant1);
}

TEST_F(PageIdentitePhoto, ABirthDateLeftReportsToThePageWhichShowsTheAgeOrAsks)
{
    InsererPatient(12, "DUPONT");
    Ouvrir(12);
    Cliquer(ID_ACTION_MODIFIER);
    HWND edit = GetDlgItem(Page(), 7005);
    // An empty date is accepted silently. A date outside the calendar and an unreadable one both
    // lead to a question.
    const struct {
        const char* texte;
        bool question;
    } cas[] = {{"19/08/72", false}, {"", false}, {"31/02/1972", true}, {"12/13", true}};
    for (const auto& c : cas) {
        SetWindowTextA(edit, c.texte);
        DialogAnswerer repondeur;
        // The No is prepared in every round; where no dialog appears it simply stays unused.
        repondeur.ThenPress(IDNO);
        // The user leaves the edit: the page hears it from the edit itself.
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(7005, EN_KILLFOCUS), reinterpret_cast<LPARAM>(edit));
        EXPECT_EQ(c.question ? 1u : 0u, repondeur.Seen().size()) << c.texte;
        CString age;
        // The expected age is computed with the same function and not written down, as it changes
        // with the day the test runs.
        AgeDunPatient(Naissance(19, 8, 1972), age, 1);
        if (std::string(c.texte) == "19/08/72") {
            EXPECT_EQ(std::string(age), TexteDe(7055));
        }
        if (c.question) {
            // After a doubtful date the age must be blank, not the one left from an earlier valid
            // date.
            EXPECT_EQ("", TexteDe(7055)) << c.texte;
        }
    }
    // The last row left "12/13" in the edit, so a valid date is put back for the save to pass
    // without a question.
    SetWindowTextA(edit, "19/08/72");
    EXPECT_TRUE(Enregistrer().empty());
    EXPECT_EQ(1972, Lu(12).DateNaissance.Annee);
}

TEST_F(PageIdentitePhoto, AFileChosenBecomesThePatientsNextPictureAndItsNumberIsRecorded)
{
    InsererPatient(12, "DUPONT");
    // With 12 and 7 in the folder, the new photo must become number 13.
    EcrireTexte(m_radios + "12.zdf", "x");
    EcrireTexte(m_radios + "7.zdf", "x");
    Ouvrir(12);
    Cliquer(ID_ACTION_MODIFIER);
    ASSERT_NE(nullptr, Photo());
    EXPECT_FALSE(Photo()->APhoto());
    m_cadre.m_recus.clear();
    const std::string bmp = m_images.File("portrait.bmp");
    EcrireBmp(bmp, 16, 20);
    const auto vus = ChoisirLeFichier(bmp);
    ASSERT_EQ(2u, vus.size());
    EXPECT_EQ(std::string(QLLoadString(7980)), vus[0]);
    // Between the choice and the save, the path of the picture waits in the application's
    // settings. The save reads it from there, stores the picture and empties the entry, as checked
    // further down.
    EXPECT_EQ(CString(bmp.c_str()), LireApplicationIni("CHEMIN", "ImageFile", ""));
    EXPECT_TRUE(Photo()->APhoto());
    EXPECT_EQ(16, Photo()->GetLargeurPhoto());

    EXPECT_TRUE(Enregistrer().empty());
    const std::string cible = m_radios + "13.zdf";
    ASSERT_TRUE(Existe(cible));
    CNewZdfObject stocke;
    ASSERT_TRUE(stocke.ReadZdf(cible.c_str()));
    EXPECT_EQ(16, stocke.GetLargeur());
    EXPECT_EQ(20, stocke.GetHauteur());
    EXPECT_EQ(CString("IMAG"), stocke.GetType());
    UINT32 jour = 0, heure = 0;
    // Today's date in the form the picture file uses, to compare with the date stamped on it.
    DATEtoUINT32(jour, heure, 0);
    EXPECT_EQ(jour, stocke.GetDate());
    EXPECT_EQ(13u, Lu(12).NumeroPhoto);
    // The document in memory must carry the new number too, or the page and a later save would
    // still work with the old one.
    EXPECT_EQ(13u, m_document->Patient().NumeroPhoto);
    EXPECT_EQ(CString(), LireApplicationIni("CHEMIN", "ImageFile", ""));
    // The shell heard of the photo (posted) and of the patient.
    ExecuterPostes();
    int photo = 0, modifie = 0;
    for (const auto& r : m_cadre.Recus(WMU_INFORME_MODULE)) {
        photo += r.wParam == INFORME_PHOTO_PATIENT && r.lParam == 12;
        modifie += r.wParam == INFORME_PATIENT_MODIFIE && r.lParam == 12;
    }
    // The photo is announced exactly once, whereas the patient may be announced several times.
    EXPECT_EQ(1, photo);
    EXPECT_LE(1, modifie);

    // Reopened by the shell, the page shows the stored photo.
    Fermer();
    Ouvrir(12);
    ASSERT_NE(nullptr, Photo());
    EXPECT_TRUE(Photo()->APhoto());
    EXPECT_EQ(CString(cible.c_str()), Photo()->GetFichierAffiche());
}

TEST_F(PageIdentitePhoto, AnUnreadablePictureIsNotShownAndNeverReplacesTheFormerPhoto)
{
    TPatient p = PatientMarque(12, "DUPONT");
    // The patient already has photo number 4, so a failed replacement can be told from a patient
    // who never had a photo.
    p.NumeroPhoto = 4;
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(p));
    Ouvrir(12);
    Cliquer(ID_ACTION_MODIFIER);
    const std::string faux = m_images.File("faux.jpg");
    EcrireTexte(faux, "pas une image");
    // Shown on the page: refused with the path named.
    auto vus = ChoisirLeFichier(faux);
    // The question, the file dialog and then the refusal, which names the path.
    ASSERT_EQ(3u, vus.size());
    CString attendu;
    attendu.Format(QLLoadString(7982), faux.c_str());
    EXPECT_EQ(std::string(attendu), vus[2]);
    // The refused path must not stay in the settings, or the next save would try to store it.
    EXPECT_EQ(CString(), LireApplicationIni("CHEMIN", "ImageFile", ""));
    EXPECT_TRUE(Enregistrer().empty());
    EXPECT_EQ(4u, Lu(12).NumeroPhoto);
    // The messages posted by the first save are run now, so they do not disturb the second entry
    // or its counts.
    ExecuterPostes();

    // A picture that can no longer be read when the record is saved.
    Cliquer(ID_ACTION_MODIFIER);
    const std::string bmp = m_images.File("portrait.bmp");
    EcrireBmp(bmp, 4, 4);
    ChoisirLeFichier(bmp);
    // The page has already read the picture; spoiling the file now makes the failure appear at the
    // save and not at the choice.
    EcrireTexte(bmp, "abîmée");
    // Only the failure is reported: the shell's reopening of the saved
    // patient waits for the end of the save, it is not refused meanwhile.
    vus = Enregistrer();
    ASSERT_EQ(1u, vus.size());
    EXPECT_EQ(std::string(QLLoadString(7981)), vus[0]);
    EXPECT_EQ(4u, Lu(12).NumeroPhoto);
    // The folder is empty, so the next picture would have been number 1; the failed save must not
    // leave that file.
    EXPECT_FALSE(Existe(m_radios + "1.zdf"));
    m_cadre.m_recus.clear();
    ExecuterPostes();
    EXPECT_EQ(1u, m_cadre.Recus(WMU_OUVRIR_PATIENT).size());
    EXPECT_EQ(1, Mode());
}

TEST_F(PageIdentitePhoto, APathLeftByAnEntryThatNeverEndedNeverBecomesAPhoto)
{
    InsererPatient(12, "DUPONT");
    const std::string bmp = m_images.File("autre.bmp");
    EcrireBmp(bmp, 4, 4);
    Ouvrir(12);
    // Simulates a path left in the settings by an interrupted entry. It is written after the
    // record is opened and before the edit begins, so the new entry has to forget it; otherwise
    // the save would store this readable picture as "1.zdf".
    EcrireApplicationIni("CHEMIN", "ImageFile", bmp.c_str());
    Cliquer(ID_ACTION_MODIFIER);
    EXPECT_TRUE(Enregistrer().empty());
    EXPECT_EQ(0u, Lu(12).NumeroPhoto);
    EXPECT_FALSE(Existe(m_radios + "1.zdf"));
    // Saving with no photo chosen touches no file either.
    ExecuterPostes();
    // A second round without a path left over, to cover a plain save.
    Cliquer(ID_ACTION_MODIFIER);
    EXPECT_TRUE(Enregistrer().empty());
    EXPECT_FALSE(Existe(m_radios + "1.zdf"));
}

TEST_F(PageIdentitePhoto, AReadOnlyPictureIsShownFromItsCopyInTheApplicationFolder)
{
    // The application folder is given only while the page copies: the shell
    // loads its libraries from it.
    TempFolder application{"qxh15app"};
    auto choisir = [&](const std::string& chemin) {
        // Points the application folder at a temporary one just for the choice, and puts it back
        // straight after.
        FixeCheminApplication(application.Path().c_str());
        ChoisirLeFichier(chemin);
        FixeCheminApplication(BinPath("QUARTEX.exe").c_str());
    };
    InsererPatient(12, "DUPONT");
    Ouvrir(12);
    Cliquer(ID_ACTION_MODIFIER);
    const std::string bmp = m_images.File("carte.bmp");
    EcrireBmp(bmp, 6, 3);
    SetFileAttributesA(bmp.c_str(), FILE_ATTRIBUTE_READONLY);
    choisir(bmp);
    // The copy has a fixed name and does not take the source's "carte"; the extension is kept.
    const std::string copie = application.File("READ_ONLY_image.bmp");
    EXPECT_EQ(CString(copie.c_str()), LireApplicationIni("CHEMIN", "ImageFile", ""));
    // The copy must no longer be read-only, although its source is.
    EXPECT_EQ(static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE), GetFileAttributesA(copie.c_str()));
    EXPECT_TRUE(Enregistrer().empty());
    EXPECT_EQ(1u, Lu(12).NumeroPhoto);
    // The copy is deleted so that a folder can take its name in the second part.
    DeleteFileA(copie.c_str());
    ExecuterPostes();

    // The copy cannot be made (a folder holds its name): the picture is
    // shown from its own path, which can still be read.
    ASSERT_TRUE(CreateDirectoryA(copie.c_str(), nullptr));
    Cliquer(ID_ACTION_MODIFIER);
    choisir(bmp);
    EXPECT_EQ(CString(bmp.c_str()), LireApplicationIni("CHEMIN", "ImageFile", ""));
    EXPECT_TRUE(Enregistrer().empty());
    // Number 2, because the first save left "1.zdf" in the patient's folder.
    EXPECT_EQ(2u, Lu(12).NumeroPhoto);
    RemoveDirectoryA(copie.c_str());
    // The read-only attribute is removed so the file can be deleted along with its temporary
    // folder.
    SetFileAttributesA(bmp.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(PageIdentitePhoto, TheImagingRequestOfThePageOpensTheImagingModule)
{
    InsererPatient(12, "DUPONT");
    Ouvrir(12);
    m_cadre.m_recus.clear();
    // The page does not open the module itself: it turns the request into one to the frame, whose
    // first parameter says which module is wanted.
    SendMessageA(Page(), WMU_OUVRIR_IMAGERIE, 0, 0);
    const auto demandes = m_cadre.Recus(WMU_OUVRIR_MODULE);
    ASSERT_EQ(1u, demandes.size());
    EXPECT_EQ(30053u, demandes[0].wParam);
}

TEST_F(PageIdentitePhoto, ARightClickOverThePhotoButtonRemovesAStoredPhotoAfterYes)
{
    // With photo 3, No keeps the number and Yes stores 0. Without a photo there is nothing to
    // remove, so no question is asked and the prepared Yes is not used.
    const struct {
        UINT32 photo;
        int reponse;
        bool question;
        UINT32 stocke;
    } cas[] = {{3, IDNO, true, 3}, {3, IDYES, true, 0}, {0, IDYES, false, 0}};
    for (const auto& c : cas) {
        TPatient p = PatientMarque(12, "DUPONT");
        p.NumeroPhoto = c.photo;
        CBtrieveLesPatients* patients = GetBtrieveLesPatients();
        // The patient of the round before is found and deleted first, since the number 12 is used
        // again for each row.
        if (patients->GetEqual(0, 12L) == BT_OK) {
            ASSERT_EQ(BT_OK, patients->Delete());
        }
        ASSERT_EQ(BT_OK, patients->Insert(p));
        Ouvrir(12);
        RECT r{};
        GetWindowRect(GetDlgItem(Page(), 10060), &r);
        POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        // The mouse message carries positions relative to the page, while GetWindowRect gives
        // screen positions, hence the conversion.
        ScreenToClient(Page(), &centre);
        {
            // Viewing, the photo is not removed: nothing would store it.
            DialogAnswerer vue;
            SendMessageA(Page(), WM_RBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
            EXPECT_TRUE(vue.Seen().empty());
        }
        Cliquer(ID_ACTION_MODIFIER);
        DialogAnswerer repondeur;
        repondeur.ThenPress(c.reponse);
        SendMessageA(Page(), WM_RBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
        EXPECT_EQ(c.question ? 1u : 0u, repondeur.Seen().size()) << c.photo << " " << c.reponse;
        if (c.question) {
            EXPECT_EQ(std::string(QLLoadString(7984)), repondeur.Seen()[0].message);
        }
        // Elsewhere on the page nothing is asked.
        SendMessageA(Page(), WM_RBUTTONUP, 0, MAKELPARAM(2, 2));
        EXPECT_EQ(c.question ? 1u : 0u, repondeur.Seen().size());
        EXPECT_TRUE(Enregistrer().empty());
        EXPECT_EQ(c.stocke, Lu(12).NumeroPhoto) << c.photo << " " << c.reponse;
        // Messages posted by the save are run before closing, so they do not reach the record
        // opened by the next row.
        ExecuterPostes();
        Fermer();
    }
}

namespace {

// Carries the page into the enumeration and the window found out of it.
struct RechercheBulle {
    HWND page;
    HWND trouve;
};

// Called for each window of the thread until it returns FALSE, which it does once the tip window
// is found.
BOOL CALLBACK ChercherBulle(HWND w, LPARAM p)
{
    auto* r = reinterpret_cast<RechercheBulle*>(p);
    char classe[64] = {};
    GetClassNameA(w, classe, sizeof classe);
    // The page's tips: the one that knows its photo button.
    TOOLINFOA outil{};
    outil.cbSize = sizeof outil;
    outil.hwnd = r->page;
    // A tool is identified by its parent window together with an id, which here is the handle of
    // the control itself.
    outil.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(r->page, 10060));
    // The class is checked first: TTM_ messages lie in the range each window class uses for
    // itself, so another class could take this number for something else.
    if (std::strcmp(classe, "tooltips_class32") == 0 &&
        SendMessageA(w, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&outil)))
        r->trouve = w;
    return r->trouve == nullptr;
}

// The tool tip window the page made, found among the thread's windows.
HWND InfoBulleDe(HWND page)
{
    RechercheBulle r{page, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), &ChercherBulle, reinterpret_cast<LPARAM>(&r));
    return r.trouve;
}

// The tip of a control of the page; false when it has none.
bool Bulle(HWND page, int id, std::string& texte)
{
    // Asks first whether the control is a registered tool, then fetches its text. When there is no
    // tip window or no such tool, the caller's text is left unchanged.
    HWND bulle = InfoBulleDe(page);
    char tampon[256] = {};
    TOOLINFOA outil{};
    outil.cbSize = sizeof outil;
    outil.hwnd = page;
    outil.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(page, id));
    outil.lpszText = tampon;
    if (!bulle || !SendMessageA(bulle, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&outil)))
        return false;
    // The pointer is set again because the query just made fills the same structure and may have
    // changed it.
    outil.lpszText = tampon;
    SendMessageA(bulle, TTM_GETTEXTA, sizeof tampon, reinterpret_cast<LPARAM>(&outil));
    texte = tampon;
    return true;
}

} // namespace

TEST_F(PageIdentitePhoto, TheCardsNamesAreTipsOfTheNamesThatDifferFromThem)
{
    // A tip appears where the card's name differs from the record's, and case counts: "JEAN" is a
    // tip for "Jean". The third row has the same kind of differences but the mark 0x100 instead of
    // 0x200, and shows none.
    const struct {
        const char* nom;
        const char* nomCarte;
        const char* prenom;
        const char* prenomCarte;
        std::uint16_t marque;
        const char* bulleNom;    // nullptr: no tip
        const char* bullePrenom;
    } cas[] = {
        {"DUPONT", "DUPOND", "Jean", "Jean", 0x200, "DUPOND", nullptr},
        {"DUPONT", "DUPONT", "Jean", "JEAN", 0x200, nullptr, "JEAN"},
        {"DUPONT", "DUPOND", "Jean", "JEAN", 0x100, nullptr, nullptr},
    };
    for (const auto& c : cas) {
        TPatient p = PatientMarque(12, c.nom);
        AfxCopyField(p.NomCarte, c.nomCarte);
        AfxCopyField(p.Prenom, c.prenom);
        AfxCopyField(p.PrenomCarte, c.prenomCarte);
        p.MarqueCarte = c.marque;
        CBtrieveLesPatients* patients = GetBtrieveLesPatients();
        if (patients->GetEqual(0, 12L) == BT_OK) {
            ASSERT_EQ(BT_OK, patients->Delete());
        }
        ASSERT_EQ(BT_OK, patients->Insert(p));
        Ouvrir(12);
        ASSERT_NE(nullptr, InfoBulleDe(Page()));
        std::string texte;
        EXPECT_EQ(c.bulleNom != nullptr, Bulle(Page(), 7002, texte)) << c.nomCarte;
        if (c.bulleNom) {
            EXPECT_EQ(c.bulleNom, texte);
        }
        EXPECT_EQ(c.bullePrenom != nullptr, Bulle(Page(), 7003, texte)) << c.prenomCarte;
        if (c.bullePrenom) {
            EXPECT_EQ(c.bullePrenom, texte);
        }
        // The photo button has its tip in each row, which also shows that a missing name tip is
        // not due to a missing tip window.
        ASSERT_TRUE(Bulle(Page(), 10060, texte));
        EXPECT_EQ(std::string(SousChaine(QLLoadString(7983), 1, "\t")), texte);
        Fermer();
    }
    // The surname typed as the card has it: its tip goes with the save.
    TPatient p = PatientMarque(12, "DUPONT");
    AfxCopyField(p.NomCarte, "DUPOND");
    p.MarqueCarte = 0x200;
    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    // The loop left patient 12 in the table, so this time the search has to succeed.
    ASSERT_EQ(BT_OK, patients->GetEqual(0, 12L));
    ASSERT_EQ(BT_OK, patients->Delete());
    ASSERT_EQ(BT_OK, patients->Insert(p));
    Ouvrir(12);
    std::string texte;
    ASSERT_TRUE(Bulle(Page(), 7002, texte));
    Cliquer(ID_ACTION_MODIFIER);
    SetDlgItemTextA(Page(), 7002, "DUPOND");
    EXPECT_TRUE(Enregistrer().empty());
    // Once saved, the surname equals the card's, so the tip has nothing left to say and must be
    // gone.
    EXPECT_FALSE(Bulle(Page(), 7002, texte));
}

TEST_F(PageIdentitePhoto, TheDropDownListsAreAQuarterWiderAndThePractitionerLeadsToTheBirthDate)
{
    InsererPatient(12, "DUPONT");
    Ouvrir(12);
    Cliquer(ID_ACTION_MODIFIER);
    HWND page = Page();
    ASSERT_NE(nullptr, page);
    auto largeur = [page](int id) {
        RECT r{};
        GetWindowRect(GetDlgItem(page, id), &r);
        return static_cast<int>(r.right - r.left);
    };
    const int types = largeur(7065);
    for (int id : {7065, 7066, 7073})
        EXPECT_EQ(types + 25 * types / 100, SendMessageA(GetDlgItem(page, id), CB_GETDROPPEDWIDTH, 0, 0)) << id;
    const int praticien = largeur(7020);
    EXPECT_EQ(praticien + 25 * praticien / 100, SendMessageA(GetDlgItem(page, 7020), CB_GETDROPPEDWIDTH, 0, 0));

    // The focus is placed on the practitioner first, so finding it on 7005 afterwards proves that
    // the page moved it when told the combo was left.
    SetFocus(GetDlgItem(page, 7020));
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(7020, CBN_KILLFOCUS), reinterpret_cast<LPARAM>(GetDlgItem(page, 7020)));
    EXPECT_EQ(GetDlgItem(page, 7005), GetFocus());
}

TEST_F(PageIdentitePhoto, TheEnglishCorrespondentStandsOverTheNationalNumberWithItsButtonBeside)
{
    FixeLangID(0x0409);
    InsererPatient(12, "BROWN");
    Ouvrir(12);
    HWND page = Page();
    ASSERT_NE(nullptr, page);
    auto rect = [page](int id) {
        RECT r{};
        GetWindowRect(GetDlgItem(page, id), &r);
        return r;
    };
    const RECT secu = rect(7011), correspondant = rect(7331), bouton = rect(7350);
    // Both share the same top edge, and the button starts exactly where the correspondent ends,
    // with the same top and height.
    EXPECT_EQ(secu.top, correspondant.top);
    EXPECT_EQ(correspondant.right, bouton.left);
    EXPECT_EQ(correspondant.top, bouton.top);
    EXPECT_EQ(correspondant.bottom - correspondant.top, bouton.bottom - bouton.top);
    // The zip takes the English look: postcodes in capitals.
    EXPECT_NE(0, GetWindowLongA(GetDlgItem(page, 7009), GWL_STYLE) & ES_UPPERCASE);
}
