// The three picture format pages: the formats of the general-parameters
// table split between the available and the chosen list by the stored text of
// the page's kind, double clicks that move them, and the text OK stores.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include <string>
#include <vector>

#include "app_settings_fixture.h"
#include "common32.h"
#include "datastore.h"
#include "support/dialog_answerer.h"

using namespace qxtest;

namespace {

// Control identifiers of the two list boxes. The same pair is looked up on each of the three
// pages, so only the page handle tells one page's lists from another's.
constexpr int kDisponibles = 30145;
constexpr int kChoisis = 30146;
// The complete list in an order of its own, so that a stored complete list
// cannot be mistaken for the chosen codes joined in the lists' order.
constexpr char kComplete[] = "TIF;BMP;PNG;DCM;JPG";
using Codes = std::vector<std::string>;

// The codes of a list's lines (the text before the tab), in list order.
Codes CodesDe(HWND page, int liste)
{
    Codes codes;
    const int n = static_cast<int>(::SendDlgItemMessageA(page, liste, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        // LB_GETTEXT takes no buffer length, so this array has to hold the longest line with its
        // terminator.
        char ligne[128] = {};
        ::SendDlgItemMessageA(page, liste, LB_GETTEXT, i, reinterpret_cast<LPARAM>(ligne));
        const std::string texte = ligne;
        // A line "BMP\t..." gives "BMP". A line without a tab is kept whole, since find then
        // returns npos.
        codes.push_back(texte.substr(0, texte.find('\t')));
    }
    return codes;
}

// Selects the line of that code and double-clicks it, as the user would.
void DoubleCliquer(HWND page, int liste, const std::string& code)
{
    HWND boite = ::GetDlgItem(page, liste);
    // LB_FINDSTRING matches the start of a line, so the tab makes it match a whole code: "TI\t"
    // does not find the line of TIF.
    const std::string debut = code + "\t";
    const LRESULT i = ::SendMessageA(boite, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(debut.c_str()));
    // The assertion leaves only this helper; the caller goes on. LB_SETCURSEL raises no
    // notification, so the double click has to be sent to the page as a WM_COMMAND of its own.
    ASSERT_NE(LB_ERR, i) << code;
    ::SendMessageA(boite, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
    ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(liste, LBN_DBLCLK), reinterpret_cast<LPARAM>(boite));
}

// Adds the language library to the base fixture for the length of each test. The formats are not
// inserted in SetUp: each test that needs them calls InsererFormats, because one test needs the
// table without them.
class PagesFormats : public ParametresApplicationTest {
protected:
    void SetUp() override
    {
        ParametresApplicationTest::SetUp();
        // The sheet titles its tabs through the class library's strings,
        // which reach the language library once the program has put it on
        // the resource chain at start-up.
        AfxAddResourceModule(DonneRessourcesLangue());
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order: the module is removed before the base fixture is torn
        // down.
        AfxRemoveResourceModule(DonneRessourcesLangue());
        ParametresApplicationTest::TearDown();
    }

    // The picture formats of the table, and an entry of another category
    // that the pages never show.
    static void InsererFormats()
    {
        struct Format {
            const char* code;
            const char* libelle;
        };
        for (const Format& f : {Format{"BMP", "Bitmap"}, Format{"DCM", "Dicom"}, Format{"JPG", "Jpeg"},
                                Format{"PNG", "Png"}, Format{"TIF", "Tiff"}}) {
            // Value-initialised, so the fields not filled below go into the table as zeros.
            TParamGeneraux entree{};
            AfxCopyField(entree.Categorie, "FIMG");
            AfxCopyField(entree.Code, f.code);
            AfxCopyField(entree.Libelle, f.libelle);
            ASSERT_EQ(0, GetBtrieveParamGeneraux()->Insert(entree));
        }
        // GIF appears in no expected list below, so a page that ignored the category would fail
        // the comparisons of the available list.
        TParamGeneraux autre{};
        AfxCopyField(autre.Categorie, "FAUT");
        AfxCopyField(autre.Code, "GIF");
        AfxCopyField(autre.Libelle, "Gif");
        ASSERT_EQ(0, GetBtrieveParamGeneraux()->Insert(autre));
    }
};

} // namespace

namespace {

// The titles of the sheet's tabs.
std::vector<std::string> Onglets(HWND dialogue)
{
    std::vector<std::string> titres;
    for (HWND h = ::GetWindow(dialogue, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        // Each direct child is asked for its tab control. Only a property sheet is expected to
        // answer with a handle; the other children give 0 and are passed over.
        HWND onglets = reinterpret_cast<HWND>(::SendMessageA(h, PSM_GETTABCONTROL, 0, 0));
        if (!onglets)
            continue;
        const int n = static_cast<int>(::SendMessageA(onglets, TCM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char texte[128] = {};
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            item.pszText = texte;
            // The control copies at most this many characters, terminator included, so a longer
            // title would be cut.
            item.cchTextMax = sizeof texte;
            ::SendMessageA(onglets, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
            titres.push_back(texte);
        }
    }
    return titres;
}

} // namespace

// Each case stores its texts, opens the dialog, compares both lists, plays the double clicks,
// presses OK and reads the stored text back. The page at position 3 goes with the value Images2.
TEST_F(PagesFormats, EachPageSplitsTheFormatsByItsStoredTextAndOkStoresTheChosenCodes)
{
    InsererFormats();
    struct Cas {
        const char* nom;
        const char* stocke;        // nullptr: no value stored for the kind
        Codes choisisAvant;
        Codes disponiblesAvant;
        Codes versChoisis;         // double clicks on the available list
        Codes versDisponibles;     // then on the chosen list
        const char* ecrit;
    };
    // When every format is chosen the complete text is expected as stored, TIF first, and not the
    // joined BMP;DCM;JPG;PNG;TIF. Otherwise the codes are joined in list order: TIF;BMP shows as
    // BMP, TIF; adding PNG and DCM gives BMP, DCM, PNG, TIF; moving TIF back leaves BMP;DCM;PNG.
    const Cas cas[] = {
        {"equal to the complete list", kComplete, {"BMP", "DCM", "JPG", "PNG", "TIF"}, {}, {}, {}, kComplete},
        {"every line moved by double clicks", "", {}, {"BMP", "DCM", "JPG", "PNG", "TIF"},
         {"PNG", "BMP", "TIF", "JPG", "DCM"}, {}, kComplete},
        {"nothing stored", nullptr, {}, {"BMP", "DCM", "JPG", "PNG", "TIF"}, {}, {}, ""},
        {"the last chosen line moved back", "PNG", {"PNG"}, {"BMP", "DCM", "JPG", "TIF"}, {}, {"PNG"}, ""},
        // "TI" begins a known code but is none.
        {"unknown codes and another case", "png;XYZ;Jpg;TI", {"JPG", "PNG"}, {"BMP", "DCM", "TIF"}, {}, {}, "JPG;PNG"},
        {"alphabetical order, not the order of choice", "TIF;BMP", {"BMP", "TIF"}, {"DCM", "JPG", "PNG"},
         {"PNG", "DCM"}, {"TIF"}, "BMP;DCM;PNG"},
        {"the complete list in other letters", "tif;bmp;png;dcm;jpg", {"BMP", "DCM", "JPG", "PNG", "TIF"}, {}, {},
         {}, kComplete},
        {"one back out of the complete list", kComplete, {"BMP", "DCM", "JPG", "PNG", "TIF"}, {}, {}, {"DCM"},
         "BMP;JPG;PNG;TIF"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        FixeFiltreImages(TYPE_IMAGE_TOUS, kComplete);
        // Removes what the previous case's OK wrote; without this the case with a null text would
        // start from that value instead of from none.
        EffacerValeur("FILTRES", "Images2");
        if (c.stocke)
            FixeFiltreImages(TYPE_IMAGE_USAGE2, c.stocke);
        // The answer is queued before the command is sent, because the callback has to work on the
        // dialog while Commande is still running.
        DialogAnswerer reponses;
        reponses.Then([&](DialogView& vue) {
            HWND page = Page(vue.Handle(), 3);
            ASSERT_NE(nullptr, page);
            EXPECT_EQ(c.choisisAvant, CodesDe(page, kChoisis));
            EXPECT_EQ(c.disponiblesAvant, CodesDe(page, kDisponibles));
            for (const std::string& code : c.versChoisis)
                DoubleCliquer(page, kDisponibles, code);
            for (const std::string& code : c.versDisponibles)
                DoubleCliquer(page, kChoisis, code);
            vue.Press(IDOK);
        });
        m_cadre.Commande(kCommande);
        // Shows that the dialog did open: otherwise the callback's expectations would be skipped
        // without a failure.
        EXPECT_EQ(0u, reponses.Pending());
        // A missing value reads as "<absent>", so the case with nothing stored expects OK to write
        // an empty text, not to leave the value out.
        EXPECT_EQ(c.ecrit, Texte("FILTRES", "Images2"));
        EXPECT_EQ(kComplete, Texte("FILTRES", "Images0")) << "the complete list is not the pages' to change";
    }
}

TEST_F(PagesFormats, TheThreeKindsHaveTheirOwnPageTitleListAndStoredText)
{
    InsererFormats();
    FixeFiltreImages(TYPE_IMAGE_TOUS, kComplete);
    FixeFiltreImages(TYPE_IMAGE_USAGE1, "JPG");
    FixeFiltreImages(TYPE_IMAGE_USAGE2, "BMP;TIF");
    FixeFiltreImages(TYPE_IMAGE_USAGE3, kComplete);
    DialogAnswerer reponses;
    reponses.Then([&](DialogView& vue) {
        const std::vector<std::string> titres = Onglets(vue.Handle());
        // Fatal, because the lines below index the vector. The seventh title is counted but not
        // compared.
        ASSERT_EQ(7u, titres.size());
        EXPECT_EQ("Répertoires", titres[0]);
        EXPECT_EQ("Couleurs", titres[1]);
        EXPECT_EQ("Formats d'images 1", titres[2]);
        EXPECT_EQ("Formats d'images 2", titres[3]);
        EXPECT_EQ("Formats d'images 3", titres[4]);
        EXPECT_EQ("Modules", titres[5]);
        HWND premiere = Page(vue.Handle(), 2);
        HWND deuxieme = Page(vue.Handle(), 3);
        HWND troisieme = Page(vue.Handle(), 4);
        EXPECT_EQ(Codes({"JPG"}), CodesDe(premiere, kChoisis));
        EXPECT_EQ(Codes({"BMP", "TIF"}), CodesDe(deuxieme, kChoisis));
        EXPECT_EQ(Codes({"BMP", "DCM", "JPG", "PNG", "TIF"}), CodesDe(troisieme, kChoisis));
        // A move on one page leaves the others as they were.
        DoubleCliquer(deuxieme, kDisponibles, "PNG");
        EXPECT_EQ(Codes({"JPG"}), CodesDe(premiere, kChoisis));
        // PNG is still available here although the second page has just moved it to its chosen
        // list.
        EXPECT_EQ(Codes({"BMP", "DCM", "PNG", "TIF"}), CodesDe(premiere, kDisponibles));
        vue.Press(IDOK);
    });
    m_cadre.Commande(kCommande);
    EXPECT_EQ(0u, reponses.Pending());
    EXPECT_EQ("JPG", Texte("FILTRES", "Images1"));
    EXPECT_EQ("BMP;PNG;TIF", Texte("FILTRES", "Images2"));
    // The text comes back in its own order, TIF first, although the page lists the codes
    // alphabetically.
    EXPECT_EQ(kComplete, Texte("FILTRES", "Images3"));
}

TEST_F(PagesFormats, APageNotVisitedOrCancelledStoresNothing)
{
    InsererFormats();
    FixeFiltreImages(TYPE_IMAGE_TOUS, kComplete);
    // Both texts would change if their page saved: PNG;XYZ would lose XYZ, and TIF;BMP would
    // become BMP;TIF. The third kind gets no text, so a save would replace "<absent>".
    FixeFiltreImages(TYPE_IMAGE_USAGE1, "PNG;XYZ");
    FixeFiltreImages(TYPE_IMAGE_USAGE2, "TIF;BMP");
    DialogAnswerer reponses;
    reponses.Then([&](DialogView& vue) { vue.Press(IDOK); })
        .Then([&](DialogView& vue) {
            HWND page = Page(vue.Handle(), 3);
            DoubleCliquer(page, kDisponibles, "JPG");
            vue.Press(IDCANCEL);
        });
    // Each command opens the dialog once and uses up one queued answer: first the OK that touches
    // no page, then the move that is cancelled.
    m_cadre.Commande(kCommande);
    m_cadre.Commande(kCommande);
    EXPECT_EQ(0u, reponses.Pending());
    EXPECT_EQ("PNG;XYZ", Texte("FILTRES", "Images1")) << "an unknown code stays until its page saves";
    EXPECT_EQ("TIF;BMP", Texte("FILTRES", "Images2"));
    EXPECT_EQ("<absent>", Texte("FILTRES", "Images3"));
}

TEST_F(PagesFormats, WithoutTheRightToChangeBothListsAreDisabled)
{
    InsererFormats();
    struct Cas {
        BYTE niveaux;
        bool actives;
    };
    // The two values differ only in bit 0x04. The enabled case also proves that the controls are
    // found, since IsWindowEnabled gives FALSE for a null handle.
    for (const Cas& c : {Cas{0x05, true}, Cas{0x01, false}}) {
        SCOPED_TRACE(static_cast<int>(c.niveaux));
        ConnecterAvecDroitParametres(c.niveaux);
        DialogAnswerer reponses;
        reponses.Then([&](DialogView& vue) {
            for (int position : {2, 3, 4}) {
                HWND page = Page(vue.Handle(), position);
                for (int liste : {kDisponibles, kChoisis})
                    EXPECT_EQ(c.actives, ::IsWindowEnabled(::GetDlgItem(page, liste)) != FALSE) << position;
            }
            vue.Press(IDCANCEL);
        });
        m_cadre.Commande(kCommande);
        EXPECT_EQ(0u, reponses.Pending());
    }
}

// InsererFormats is deliberately not called, so both lists are empty and OK must not take that for
// a choice.
TEST_F(PagesFormats, ATableWithoutFormatsLeavesTheStoredTextsAlone)
{
    struct Cas {
        const char* complete;
        const char* stocke;
    };
    // With PNG;TIF stored, joining the empty chosen list would wipe the text. With PNG as the
    // complete text and nothing stored, an empty available list could pass for "everything chosen"
    // and write PNG; the text must stay empty.
    for (const Cas& c : {Cas{kComplete, "PNG;TIF"}, Cas{"", "PNG"}, Cas{"PNG", ""}}) {
        SCOPED_TRACE(std::string(c.complete) + " / " + c.stocke);
        FixeFiltreImages(TYPE_IMAGE_TOUS, c.complete);
        FixeFiltreImages(TYPE_IMAGE_USAGE1, c.stocke);
        DialogAnswerer reponses;
        reponses.Then([&](DialogView& vue) {
            HWND page = Page(vue.Handle(), 2);
            EXPECT_TRUE(CodesDe(page, kDisponibles).empty());
            EXPECT_TRUE(CodesDe(page, kChoisis).empty());
            vue.Press(IDOK);
        });
        m_cadre.Commande(kCommande);
        EXPECT_EQ(0u, reponses.Pending());
        EXPECT_EQ(c.stocke, Texte("FILTRES", "Images1"));
    }
}
