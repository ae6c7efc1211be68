// The dialogs of the suite's libraries that the launchers open and that this
// system provides: the network settings and messages and the practitioners'
// alert settings, through their entries as the frame calls them.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>

#include "FileReseau.h"
#include "common32.h"
#include "datastore.h"
#include "launchers_fixture.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"

using namespace qxtest;

namespace {

// Controls of the two dialogs.
constexpr int kDelaiLecture = 26471;
constexpr int kIntervalleControle = 26472;
constexpr int kPostesConnectes = 26481;
constexpr int kTexteMessage = 26482;
constexpr int kListePraticiens = 25191;
constexpr int kAlerte = 25192;
// Each practitioner has a section of its own, "Praticiens\" and the number, and this key in it
// holds 1 or 0.
const char kCleAlerte[] = "Alerte pour les contre indications";

using Entree = int(__stdcall*)(CWnd*);

// Calls a library's entry directly, with the frame as parent, instead of going through a frame
// command. The handle stays in the fixture, so that the library remains loaded while its dialog
// runs.
class DialoguesBibliotheques : public LanceursTest {
protected:
    void TearDown() override
    {
        if (m_bibliotheque)
            ::FreeLibrary(m_bibliotheque);
        LanceursTest::TearDown();
    }
    // Null means either that the library did not load or that it lacks the entry, so one check in
    // the test covers both. The member holds a single handle, the one TearDown frees: call this
    // once per test.
    Entree Charger(const char* fichier, const char* entree)
    {
        m_bibliotheque = ::LoadLibraryA(BinPath(fichier).c_str());
        // The step through void (*)() keeps compilers from warning about a cast between unrelated
        // function types.
        return m_bibliotheque ? reinterpret_cast<Entree>(reinterpret_cast<void (*)()>(::GetProcAddress(m_bibliotheque, entree))) : nullptr;
    }
    HMODULE m_bibliotheque = nullptr;
};

struct CasReseau {
    const char* delai;
    const char* intervalle;
    bool accepte;
};

TEST_F(DialoguesBibliotheques, NetworkSettingsAreStoredOnlyWithinTheirBounds)
{
    Entree parametrer = Charger("Network.dll", "ExecDlgParamReseau");
    ASSERT_NE(nullptr, parametrer);
    // Each refusal by a number has the other field within bounds: 100 goes with an accepted 500,
    // and 700000 with an accepted 2000. The field at fault is therefore known.
    const CasReseau cas[] = {
        {"2000", "500", true}, {"250", "600000", true}, {"100", "500", false}, {"2000", "700000", false}, {"", "500", false},
    };
    for (const CasReseau& c : cas) {
        // Written again for each case, because an accepted one stores its own values. No case
        // types 5000 as delay or 250 as interval, so a value stored by mistake would show.
        EcrireApplicationIni("RESEAU", "DelaiLecture", 5000);
        EcrireApplicationIni("RESEAU", "LastReseauCtrl", 250);
        DialogAnswerer repondeur;
        std::string lus;
        // The fields are read before they are typed over: this shows that the dialog starts from
        // the stored settings.
        repondeur.Then([&](DialogView& vue) {
            lus = vue.Text(kDelaiLecture) + "/" + vue.Text(kIntervalleControle);
            vue.SetText(kDelaiLecture, c.delai);
            vue.SetText(kIntervalleControle, c.intervalle);
            vue.Press(IDOK);
        });
        if (!c.accepte) {
            // The refusal's box, then the dialog given up.
            repondeur.Then([](DialogView& boite) {
                ::PostMessageA(::GetWindow(boite.Handle(), GW_OWNER), WM_COMMAND, IDCANCEL, 0);
                // The cancel above is posted, not sent, so it waits in the queue and this step can
                // go on to close the box. That cancel is what ends the dialog, hence IDCANCEL
                // below.
                boite.Press(IDOK);
            });
        }
        EXPECT_EQ(c.accepte ? IDOK : IDCANCEL, parametrer(&m_cadre)) << c.delai << " " << c.intervalle;
        EXPECT_EQ("5000/250", lus);
        // Nothing pending means that each queued step met its window; for a refused case, that the
        // refusal's box did appear.
        EXPECT_EQ(0u, repondeur.Pending());
        // A refusal stores neither field: "100" with "500" leaves 5000 and 250, although 500 is
        // valid alone. The default of -1 matches no expected value, so a missing key fails too.
        EXPECT_EQ(c.accepte ? std::atoi(c.delai) : 5000, LireApplicationIni("RESEAU", "DelaiLecture", -1)) << c.delai;
        EXPECT_EQ(c.accepte ? std::atoi(c.intervalle) : 250, LireApplicationIni("RESEAU", "LastReseauCtrl", -1))
            << c.intervalle;
    }
}

TEST_F(DialoguesBibliotheques, PractitionersAlertSettingsChangeOnlyWithOk)
{
    Entree parametrer = Charger("CLINICIANS.dll", "ExecDlgParamPraticiens");
    ASSERT_NE(nullptr, parametrer);
    // The dialog's template must be in the library just loaded; one that merely exports the entry
    // stops the test here.
    ASSERT_NE(nullptr, ::FindResourceA(m_bibliotheque, MAKEINTRESOURCEA(25190), RT_DIALOG));
    for (const int numero : {5, 6}) {
        TPraticien praticien{};
        praticien.Numero = static_cast<std::uint32_t>(numero);
        AfxCopyField(praticien.Nom, numero == 5 ? "DUPONT" : "LEROY");
        ASSERT_EQ(BT_OK, GetBtrievePraticiens()->Insert(praticien));
    }
    for (const bool valider : {false, true}) {
        // Opposite settings for the two practitioners, so that a check box stuck in one state
        // cannot satisfy both rows.
        EcrireApplicationIni("Praticiens\\6", kCleAlerte, 0);
        EcrireApplicationIni("Praticiens\\5", kCleAlerte, 1);
        DialogAnswerer repondeur;
        // Both start at the opposite of what is expected: a row that is not visited fails the
        // checks after the dialog.
        bool alerteDupont = false, alerteLeroy = true;
        repondeur.Then([&](DialogView& vue) {
            const HWND liste = ::GetDlgItem(vue.Handle(), kListePraticiens);
            int leroy = -1;
            for (int i = 0; i < static_cast<int>(::SendMessageA(liste, LB_GETCOUNT, 0, 0)); ++i) {
                char texte[128] = {};
                ::SendMessageA(liste, LB_GETTEXT, i, reinterpret_cast<LPARAM>(texte));
                // LB_SETCURSEL does not notify the parent, so LBN_SELCHANGE is sent by hand for
                // the dialog to show that row's setting. A row without DUPONT counts as Leroy's,
                // which relies on the list holding just the two practitioners inserted above.
                if (std::string(texte).find("LEROY") != std::string::npos)
                    leroy = i;
                ::SendMessageA(liste, LB_SETCURSEL, i, 0);
                ::SendMessageA(vue.Handle(), WM_COMMAND, MAKEWPARAM(kListePraticiens, LBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(liste));
                (std::string(texte).find("DUPONT") != std::string::npos ? alerteDupont : alerteLeroy) =
                    vue.IsChecked(kAlerte);
            }
            // The walk ends on the last row, whichever it is, so Leroy's row is selected again
            // before the click that turns its alert from 0 to 1.
            ASSERT_GE(leroy, 0);
            ::SendMessageA(liste, LB_SETCURSEL, leroy, 0);
            ::SendMessageA(vue.Handle(), WM_COMMAND, MAKEWPARAM(kListePraticiens, LBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(liste));
            ::SendMessageA(::GetDlgItem(vue.Handle(), kAlerte), BM_CLICK, 0, 0);
            vue.Press(valider ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(valider ? IDOK : IDCANCEL, parametrer(&m_cadre));
        EXPECT_TRUE(alerteDupont);
        EXPECT_FALSE(alerteLeroy);
        // The same click gives 1 after OK and 0 after a cancel. Practitioner 5, merely visited,
        // keeps 1 both times.
        EXPECT_EQ(valider ? 1 : 0, LireApplicationIni("Praticiens\\6", kCleAlerte, -1)) << valider;
        EXPECT_EQ(1, LireApplicationIni("Praticiens\\5", kCleAlerte, -1)) << valider;
    }
}

TEST_F(DialoguesBibliotheques, ANetworkMessageGoesOnlyToConnectedWorkstationsAndNeverEmpty)
{
    Entree envoyer = Charger("Network.dll", "ExecDlgMessageReseau");
    ASSERT_NE(nullptr, envoyer);
    TempFolder donnees("qxreseau");
    // Kept as a string of the test's own, to put the data path back at the end.
    const std::string precedent = DonneCheminDataStd(0).GetString();
    FixeCheminData(donnees.Path().c_str());
    CFileReseau* reseau = DonneFileReseau();

    // Not connected: the text stays in the dialog, which the user closes.
    {
        DialogAnswerer repondeur;
        repondeur.Then([](DialogView& vue) {
            vue.SetText(kTexteMessage, "Bonjour");
            vue.Press(IDOK);
        });
        repondeur.Then([](DialogView& boite) {
            ::PostMessageA(::GetWindow(boite.Handle(), GW_OWNER), WM_COMMAND, IDCANCEL, 0);
            boite.Press(IDOK);
        });
        EXPECT_EQ(IDCANCEL, envoyer(&m_cadre));
        // The first window seen is the dialog, the second the box; the count is asserted before
        // [1] is read.
        ASSERT_EQ(2u, repondeur.Seen().size());
        EXPECT_NE(std::string::npos, repondeur.Seen()[1].message.find("pas connecté")) << repondeur.Seen()[1].message;
    }

    ASSERT_TRUE(reseau->Connection());
    const std::string boite = donnees.Path() + "Reseau\\ACCUEIL-00000A01.boite";
    // CREATE_ALWAYS makes the file but not its folder, so Reseau must exist by now. Sharing for
    // write lets the message be written while this handle is open, and the handle's own position
    // stays at 0 for the read below.
    HANDLE tenue = ::CreateFileA(boite.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, tenue);
    {
        // Blanks only send nothing; then the text goes and the dialog ends.
        DialogAnswerer repondeur;
        int postes = -1;
        std::string premier;
        repondeur.Then([&](DialogView& vue) {
            postes = static_cast<int>(::SendDlgItemMessageA(vue.Handle(), kPostesConnectes, LB_GETCOUNT, 0, 0));
            char texte[64] = {};
            ::SendDlgItemMessageA(vue.Handle(), kPostesConnectes, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(texte));
            premier = texte;
            vue.SetText(kTexteMessage, "   ");
            vue.Press(IDOK);
            // Typing again in the same step needs the dialog still open after the blank text.
            vue.SetText(kTexteMessage, "Patient en salle 2");
            vue.Press(IDOK);
        });
        EXPECT_EQ(IDOK, envoyer(&m_cadre));
        EXPECT_EQ(1u, repondeur.Seen().size()) << "no box on the way";
        EXPECT_EQ(1, postes);
        EXPECT_EQ("ACCUEIL-00000A01", premier);
    }
    char contenu[512] = {};
    DWORD lus = 0;
    ::ReadFile(tenue, contenu, sizeof contenu - 1, &lus, nullptr);
    ::CloseHandle(tenue);
    const std::string ligne(contenu, lus);
    // A single line end shows that the blank text left no message of its own.
    EXPECT_EQ(1, std::count(ligne.begin(), ligne.end(), '\n')) << ligne;
    EXPECT_EQ(0u, ligne.rfind("M ", 0)) << ligne;
    // "Patient en salle 2" in hexadecimal closes the line.
    const std::string fin = " 50617469656E7420656E2073616C6C652032\r\n";
    // Checked first because the subtraction below is unsigned and would wrap on a line shorter
    // than the 39 characters of the ending: a space, 36 digits for 18 characters, and the line
    // end.
    ASSERT_GE(ligne.size(), fin.size());
    EXPECT_EQ(fin, ligne.substr(ligne.size() - fin.size()));

    // Disconnected while the data path is still the test's folder; the former path comes back
    // afterwards.
    reseau->Deconnection();
    ::DeleteFileA(boite.c_str());
    FixeCheminData(precedent.c_str());
}

} // namespace
