// The about box: its version line and caption, the edition's logo, the link
// to the maker's web site, the hidden digital display; and which targets the
// link static agrees to open.
#include <string>

#include "AboutDlg.h"
#include "fixture_dialogues.h"
#include "support/dialog_answerer.h"

using namespace qxtest;

namespace {

// The position in this array matters: VueAPropos::logos runs parallel to it and the edition test
// names its expected logo by index, so reordering or adding an entry means changing the loops to 4
// and the cases too.
constexpr int kLogos[] = {30211, 30678, 30679, 30680};

// Filled while the box is open, since its controls are gone once DoModal returns. The two display
// flags start at the values a test would reject, so a callback that never ran cannot pass for a
// correct reading.
struct VueAPropos {
    std::string titre, version, lien;
    bool logos[4] = {};
    bool chiffresAvant = true, chiffresApres = false;
};

class APropos : public DialoguesTest {
protected:
    void SetUp() override
    {
        DialoguesTest::SetUp();
        OublierSite();
    }
    void TearDown() override
    {
        // The edition is set outside the fixture object and would otherwise carry over into the
        // next test.
        FixeProjectType(0);
        OublierSite();
        DialoguesTest::TearDown();
    }
    // The result is not checked: an absent value is exactly the state wanted, as the default link
    // is only shown without one.
    static void OublierSite()
    {
        RegDeleteValue(HKEY_CURRENT_USER,
                       std::string(DonneCleParametres().GetString()) + "\\" + CAboutDlg::kSectionAPropos,
                       CAboutDlg::kCleSiteInternet);
    }

    // Opens the box; nFlagsDoubleClic: the keys held for a double click on
    // the dialog (0: none sent).
    VueAPropos Ouvrir(UINT nFlagsDoubleClic = 0)
    {
        VueAPropos vu;
        DialogAnswerer reponses;
        reponses.Then([&](DialogView& d) {
            vu.titre = d.Title();
            vu.version = d.Text(30204);
            vu.lien = d.Text(30207);
            for (int i = 0; i < 4; ++i)
                vu.logos[i] = Visible(d.Handle(), kLogos[i]);
            vu.chiffresAvant = Visible(d.Handle(), 30202);
            // Sent rather than posted, so the handler has finished before the display is read
            // again. The held keys travel in wParam.
            if (nFlagsDoubleClic)
                SendMessageA(d.Handle(), WM_LBUTTONDBLCLK, nFlagsDoubleClic, MAKELPARAM(5, 5));
            vu.chiffresApres = Visible(d.Handle(), 30202);
            d.Press(IDCANCEL);
        });
        CAboutDlg aPropos;
        EXPECT_EQ(IDCANCEL, aPropos.DoModal());
        return vu;
    }
};

TEST_F(APropos, ShowsTheVersionLineAndItsCaption)
{
    EXPECT_EQ("8.0 KXN", std::string(CAboutDlg::Version().GetString()));
    const VueAPropos vu = Ouvrir();
    EXPECT_EQ("Version 8.0 KXN", vu.version);
    EXPECT_EQ("À propos de QUARTELIS", vu.titre);
}

TEST_F(APropos, ShowsOnlyTheLogoOfTheEdition)
{
    struct Cas {
        int edition;
        int logo;  // index in kLogos
    };
    // Editions 1 and 2 share a logo: both expect index 1, control 30678, while edition 4 expects
    // index 3, control 30680.
    for (const Cas& cas : {Cas{0, 0}, Cas{1, 1}, Cas{2, 1}, Cas{3, 2}, Cas{4, 3}}) {
        SCOPED_TRACE(cas.edition);
        FixeProjectType(cas.edition);
        const VueAPropos vu = Ouvrir();
        // Checks the hidden logos as well as the shown one: for edition 3 only index 2 may be
        // visible.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(i == cas.logo, vu.logos[i]) << "logo " << kLogos[i];
    }
}

TEST_F(APropos, TheLinkShowsTheWebSiteSetting)
{
    EXPECT_EQ(CAboutDlg::kSiteInternetParDefaut, Ouvrir().lien);
    EcrireApplicationIni(CAboutDlg::kSectionAPropos, CAboutDlg::kCleSiteInternet, "https://exemple.fr/cabinet");
    EXPECT_EQ("https://exemple.fr/cabinet", Ouvrir().lien);
}

TEST_F(APropos, ShiftOrCtrlDoubleClickShowsTheDigitalDisplay)
{
    struct Cas {
        UINT touches;
        bool montre;
    };
    // The button flag alone is 1 and changes nothing; with Shift it is 5, with Ctrl 9, and both
    // reveal the display.
    for (const Cas& cas : {Cas{MK_LBUTTON, false}, Cas{MK_LBUTTON | MK_SHIFT, true}, Cas{MK_LBUTTON | MK_CONTROL, true}}) {
        SCOPED_TRACE(cas.touches);
        const VueAPropos vu = Ouvrir(cas.touches);
        EXPECT_FALSE(vu.chiffresAvant);
        EXPECT_EQ(cas.montre, vu.chiffresApres);
    }
}

TEST_F(APropos, TheVersionListButtonStartsTheListingProgramOfTheApplicationFolder)
{
    // The listing program writes its trace under a relative name, so finding it here also proves
    // which working folder it was given.
    FixeCheminApplication(BinPath("QUARTEX.exe").c_str());
    const std::string trace = BinPath("inventory.ran");
    // A trace left by an earlier run would make the test succeed without any launch.
    DeleteFileA(trace.c_str());
    DialogAnswerer reponses;
    reponses.Then([&](DialogView& d) {
        Cliquer(d.Handle(), CAboutDlg::IDC_LISTE_VERSIONS);
        d.Press(IDCANCEL);
    });
    CAboutDlg aPropos;
    aPropos.DoModal();
    bool lance = false;
    // The program runs in its own process, so its trace may come after the box has closed; the
    // wait is at most 100 times 50 ms, about five seconds.
    for (int i = 0; i < 100 && !lance; ++i, Sleep(50))
        lance = GetFileAttributesA(trace.c_str()) != INVALID_FILE_ATTRIBUTES;
    EXPECT_TRUE(lance);
    DeleteFileA(trace.c_str());
}

TEST(LienInternet, OpensOnlyWebAddresses)
{
    struct Cas {
        const char* cible;
        BOOL web;
    };
    const Cas cas[] = {
        {"https://www.quartelis.fr", TRUE},
        {"HTTP://exemple.fr/page?a=1&b=2", TRUE},
        {"https://", FALSE},
        {"http:///chemin", FALSE},
        {"C:\\Windows\\system32\\calc.exe", FALSE},
        {"file:///C:/Windows/notepad.exe", FALSE},
        {"mailto:contact@exemple.fr", FALSE},
        {"https://exemple.fr \"-autre argument\"", FALSE},
        {"", FALSE},
        {nullptr, FALSE},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cible ? c.cible : "(null)");
        EXPECT_EQ(c.web, CStaticHyperlink::EstCibleWeb(c.cible));
    }
    // Nothing is opened for a target that is not one.
    CStaticHyperlink lien;
    lien.SetLien("", "notepad.exe");
    EXPECT_FALSE(lien.Ouvrir());
}

}  // namespace
