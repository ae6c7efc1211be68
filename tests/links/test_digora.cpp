// Digora on a real main frame with a current patient: the fake imaging
// program stands for Digora and watches the clipboard; the requests it saw
// are compared byte for byte, for each answer it gives.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <optional>
#include <string>
#include <vector>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "patient_open_fixture.h"
#include "presse_papiers.h"
#include "releve_pair.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "support/registry.h"
#include "support/temp_folder.h"

using namespace qxtest;

namespace {

constexpr char kSection[] = "Liaison\\Digora";
// The title given to the fake Digora; it must equal DBName2 in the INI file SetUp writes.
constexpr char kBase[] = "Base Clinique";

// A clipboard viewer of this thread, first in the viewers' chain: it hands
// each change on at once to the next viewer (the fake Digora), as viewers
// do, so that Digora has answered before the launcher reads the clipboard.
class VoisinDuPressePapiers {
public:
    // Only the first object really registers the class. For later ones the registration fails
    // because the name exists, and the window is created from the class already there.
    VoisinDuPressePapiers()
    {
        WNDCLASSA classe{};
        classe.lpfnWndProc = Procedure;
        classe.hInstance = ::GetModuleHandleA(nullptr);
        classe.lpszClassName = "QXVoisinPressePapiers";
        ::RegisterClassA(&classe);
        m_fenetre = ::CreateWindowExA(0, classe.lpszClassName, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                      classe.hInstance, nullptr);
        // The system puts the newest viewer first and returns the one that was first until now, to
        // which changes must be passed on.
        s_suivante = ::SetClipboardViewer(m_fenetre);
    }
    // Leaves the chain while the window still exists, naming its successor, so that the viewers
    // behind it keep being notified.
    ~VoisinDuPressePapiers()
    {
        ::ChangeClipboardChain(m_fenetre, s_suivante);
        ::DestroyWindow(m_fenetre);
        s_suivante = nullptr;
    }
    VoisinDuPressePapiers(const VoisinDuPressePapiers&) = delete;
    VoisinDuPressePapiers& operator=(const VoisinDuPressePapiers&) = delete;

private:
    static LRESULT CALLBACK Procedure(HWND fenetre, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_DRAWCLIPBOARD) {
            if (s_suivante) {
                // Sent rather than posted, so the next viewer has handled the change before this
                // returns; the limit of 5 s keeps a viewer that hangs from blocking the test.
                DWORD_PTR resultat = 0;
                ::SendMessageTimeoutA(s_suivante, message, wParam, lParam, SMTO_NORMAL, 5000, &resultat);
            }
            return 0;
        }
        if (message == WM_CHANGECBCHAIN) {
            // When the viewer leaving is the next one, the link skips to the one after it; any
            // other departure is passed along for the viewer concerned.
            if (reinterpret_cast<HWND>(wParam) == s_suivante)
                s_suivante = reinterpret_cast<HWND>(lParam);
            else if (s_suivante)
                ::SendMessageA(s_suivante, message, wParam, lParam);
            return 0;
        }
        return ::DefWindowProcA(fenetre, message, wParam, lParam);
    }

    HWND m_fenetre = nullptr;
    // Static because the window procedure has no object to refer to, which allows only one such
    // viewer at a time.
    static inline HWND s_suivante = nullptr;
};

// Each test prepares an answer, starts the fake Digora or lets the launcher do it, calls
// LiaisonDigora, and compares the requests recorded with strings built by Ouvrir and Creer.
// Anything the fake program takes from its environment must be set before it starts.
class Digora : public OuverturePatientTest {
protected:
    void SetUp() override
    {
        OuverturePatientTest::SetUp();
        AfxGetApp()->m_pMainWnd = &m_cadre;
        FixeFichierLog(m_dossier.File("Gestion.log").c_str());
        // Settings left by an earlier run would otherwise reach the tests, since the registry
        // outlives the process.
        RegDeleteTree(HKEY_CURRENT_USER, std::string(DonneCleParametres().GetString()) + "\\" + kSection);
        EcrireApplicationIni(kSection, "Executable", BinPath("DIGORA.EXE").c_str());
        EcrireApplicationIni(kSection, "CheminIni", m_dossier.File("DIGORA.INI").c_str());
        EcrireApplicationIni(kSection, "Timer", 0);
        // CurrentDB=2 selects DBName2, "Base Clinique"; DBName0 is there so that a launcher
        // ignoring CurrentDB would look for the wrong window.
        ASSERT_TRUE(m_dossier.WriteFile("DIGORA.INI", "[Databases]\r\nCurrentDB=2\r\nDBName0=Base Zero\r\n"
                                                       "DBName2=Base Clinique\r\n"));
        Patient(12, "MARTIN", "Paul");
        // The frame's title ends up in the request, between the quotation marks after -w.
        m_cadre.SetWindowText("Cabinet Les Lilas");
        m_pairs.Fixer("PRESSE_PAPIERS", "1");
        // Known content that is no request, so that a test can tell whether the clipboard was
        // touched.
        MettreDansPressePapiers("AVANT");
    }
    void TearDown() override
    {
        // Before the programs are ended: the viewer names Digora's window as its successor when it
        // leaves the chain, and that window must still exist.
        m_voisin.reset();
        m_pairs.Terminer();
        // These two names are not in the list PairsDeTest clears by itself.
        m_pairs.Effacer("PRESSE_PAPIERS");
        m_pairs.Effacer("REPONSE");
        RegDeleteTree(HKEY_CURRENT_USER, std::string(DonneCleParametres().GetString()) + "\\" + kSection);
        FixeFichierLog(nullptr);
        AfxGetApp()->m_pMainWnd = &m_principale;
        OuverturePatientTest::TearDown();
    }
    void Patient(int numero, const char* nom, const char* prenom)
    {
        TPatient& patient = m_document->Patient();
        patient.Numero = numero;
        AfxCopyField(patient.Nom, nom);
        AfxCopyField(patient.Prenom, prenom);
    }
    void Reponse(const std::optional<std::string>& reponse)
    {
        // No value removes the variable, so Digora gives no answer; an empty string is still an
        // answer and keeps the variable set.
        if (reponse)
            m_pairs.Fixer("REPONSE", EnHex(*reponse));
        else
            m_pairs.Effacer("REPONSE");
    }
    // Digora running with its window titled by that database; its pid.
    DWORD DemarrerDigora(const std::string& titre)
    {
        // Set before CreateProcess, which copies the environment into the new process.
        m_pairs.Fixer("TITRE", titre);
        std::string ligne = "\"" + BinPath("DIGORA.EXE") + "\"";
        STARTUPINFOA demarrage{};
        demarrage.cb = sizeof demarrage;
        PROCESS_INFORMATION info{};
        if (!::CreateProcessA(nullptr, ligne.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &demarrage, &info))
            return 0;
        ::WaitForInputIdle(info.hProcess, 15000);
        ::CloseHandle(info.hThread);
        ::CloseHandle(info.hProcess);
        // Up to 5 s for the record to report presse_papiers as 1. Only then is it certain that
        // Digora watches the clipboard.
        for (int i = 0; i < 500; ++i) {
            if (auto releve = m_pairs.Releve("DIGORA.EXE"); releve && releve->Texte("presse_papiers") == "1")
                break;
            ::Sleep(10);
        }
        // Removed again, so a Digora started later does not inherit this title.
        m_pairs.Effacer("TITRE");
        // Comes last on purpose: the newest viewer is first in the chain, so it stands ahead of
        // Digora and can pass the changes on to it.
        m_voisin = std::make_unique<VoisinDuPressePapiers>();
        return info.dwProcessId;
    }
    std::vector<std::string> Demandes() const
    {
        // Without a record the list is empty, which the waiting loop of a later test uses to keep
        // trying.
        std::vector<std::string> demandes;
        if (auto releve = m_pairs.Releve("DIGORA.EXE"))
            for (long i = 0; i < releve->Nombre("demandes"); ++i)
                demandes.push_back(releve->Octets("demande" + std::to_string(i)));
        return demandes;
    }
    // For number 12 and MARTIN Paul the text reads: $$DFWIN$$ open -c"12" -n"MARTIN Paul"
    // -w"Cabinet Les Lilas". Creer differs only in its verb, written in capitals.
    static std::string Ouvrir(const std::string& numero, const std::string& nom, const std::string& titre)
    {
        return "$$DFWIN$$ open -c\"" + numero + "\" -n\"" + nom + "\" -w\"" + titre + "\"";
    }
    static std::string Creer(const std::string& numero, const std::string& nom, const std::string& titre)
    {
        return "$$DFWIN$$ CREATE -c\"" + numero + "\" -n\"" + nom + "\" -w\"" + titre + "\"";
    }

    TempFolder m_dossier{"qxdigora"};
    PairsDeTest m_pairs;
    // Declared last and therefore destroyed first, before the folders and the environment.
    std::unique_ptr<VoisinDuPressePapiers> m_voisin;
};

TEST_F(Digora, TheAnswerDecidesWhetherThePatientIsCreated)
{
    const std::string ouvrir = Ouvrir("12", "MARTIN Paul", "Cabinet Les Lilas");
    const std::string creer = Creer("12", "MARTIN Paul", "Cabinet Les Lilas");
    struct Cas {
        const char* nom;
        std::optional<std::string> reponse;
        std::vector<std::string> demandes;
        std::string presseSapiersApres;
    };
    // The mark is recognised in either case, and the character right after it decides. A 0 means
    // known, whatever follows, and the clipboard is emptied. Any other character, or none, leads
    // to a create and a second open. Text without the mark ends the exchange after the first
    // request. Except for a known patient, the clipboard keeps what was put there last: Digora's
    // answer or, if it gives none, the request itself.
    const Cas cas[] = {
        {"known: the clipboard is emptied", "$$DFWOUT$$0", {ouvrir}, "<vide>"},
        {"known, more text after the 0", "$$DFWOUT$$0 ok", {ouvrir}, "<vide>"},
        {"unknown in lower case: create then open", "$$dfwout$$1", {ouvrir, creer, ouvrir}, "$$dfwout$$1"},
        {"another character: create then open", "$$DFWOUT$$x", {ouvrir, creer, ouvrir}, "$$DFWOUT$$x"},
        {"nothing after the mark: create then open", "$$DFWOUT$$", {ouvrir, creer, ouvrir}, "$$DFWOUT$$"},
        {"another text: nothing more", "OK", {ouvrir}, "OK"},
        {"an empty text: nothing more", "", {ouvrir}, ""},
        {"no answer: the request stays", std::nullopt, {ouvrir}, ouvrir},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        MettreDansPressePapiers("AVANT");
        // Precedes the start, because Digora gets its answer through the inherited environment.
        Reponse(c.reponse);
        const DWORD pid = DemarrerDigora(kBase);
        ASSERT_NE(0u, pid);

        m_document->LiaisonDigora();

        EXPECT_EQ(c.demandes, Demandes());
        EXPECT_EQ(c.presseSapiersApres, TexteDuPressePapiers());
        const auto releve = m_pairs.Releve("DIGORA.EXE");
        ASSERT_TRUE(releve);
        // A second start would have written its own pid into the record of the same name.
        EXPECT_EQ(static_cast<long>(pid), releve->Nombre("pid")) << "Digora was not started again";
        // The same order as in TearDown, needed here because each case starts a new Digora and a
        // new viewer.
        m_voisin.reset();
        m_pairs.Terminer();
    }
}

TEST_F(Digora, TheRequestCarriesSevenBitNamesAndNoStrayQuotationMark)
{
    struct Cas {
        const char* nom;
        const char* patientNom;
        const char* patientPrenom;
        const char* titre;
        std::string requete;
    };
    // Names keep only the low seven bits: 0xC9 becomes 0x49, the letter I, and 0xE9 becomes 0x69,
    // the letter i, so LÉGER Zoé is sent as LIGER Zoi. 0xA2 becomes 0x22, a quotation mark, which
    // shows that quotation marks must be replaced after the masking and not before. 0x80 becomes
    // 0, which would end the text, and is sent as a blank. The window title is not masked; only
    // its quotation marks change.
    const Cas cas[] = {
        {"accented letters lose their high bit", "L\xC9GER", "Zo\xE9", "Cabinet", Ouvrir("12", "LIGER Zoi", "Cabinet")},
        {"a quotation mark becomes an apostrophe", "O\"BRIEN", "Paul", "Cabinet", Ouvrir("12", "O'BRIEN Paul", "Cabinet")},
        {"a byte that becomes a quotation mark too", "A\xA2" "B", "Paul", "Cabinet", Ouvrir("12", "A'B Paul", "Cabinet")},
        {"a byte that becomes NUL is a blank", "\x80URO", "Paul", "Cabinet", Ouvrir("12", " URO Paul", "Cabinet")},
        {"the window title keeps its accents but not its quotation marks", "MARTIN", "Paul",
         "Cabinet \"\xC9vry\" - MARTIN", Ouvrir("12", "MARTIN Paul", "Cabinet '\xC9vry' - MARTIN")},
    };
    Reponse(std::string("$$DFWOUT$$0"));
    // One Digora serves all the cases, so its list of requests keeps growing and each case looks
    // at the one added to it.
    DemarrerDigora(kBase);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Patient(12, c.patientNom, c.patientPrenom);
        m_cadre.SetWindowText(c.titre);
        const size_t avant = Demandes().size();

        m_document->LiaisonDigora();

        const std::vector<std::string> demandes = Demandes();
        // Exactly one more, as the answer 0 means no create; it also guarantees that back() has an
        // element.
        ASSERT_EQ(avant + 1, demandes.size());
        EXPECT_EQ(c.requete, demandes.back());
    }
}

TEST_F(Digora, TheWindowIsFoundByTheCurrentDatabaseName)
{
    struct Cas {
        const char* nom;
        std::optional<std::string> ini;
        const char* titre;
    };
    // In the first case DBName2 is present, yet without CurrentDB the number 0 applies and Base
    // Zero is sought. In the second there is no file at all. The literal is cut after \xE9 because
    // the following e would otherwise be read as another hexadecimal digit.
    const Cas cas[] = {
        {"CurrentDB missing: DBName0", "[Databases]\r\nDBName0=Base Zero\r\nDBName2=Base Clinique\r\n", "Base Zero"},
        {"an unreadable INI file: the default name", std::nullopt, "Base de donn\xE9" "es par d\xE9" "faut"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ::DeleteFileA(m_dossier.File("DIGORA.INI").c_str());
        if (c.ini) {
            ASSERT_TRUE(m_dossier.WriteFile("DIGORA.INI", *c.ini));
        }
        MettreDansPressePapiers("AVANT");
        Reponse(std::string("$$DFWOUT$$0"));
        const DWORD pid = DemarrerDigora(c.titre);
        // A wait of 3 s is configured so that it would show: a call lasting under 2.5 s cannot
        // have gone through it.
        EcrireApplicationIni(kSection, "Timer", 3000);
        const DWORD debut = ::GetTickCount();

        m_document->LiaisonDigora();

        // Running: no start and no wait.
        EXPECT_LT(::GetTickCount() - debut, 2500u);
        EXPECT_EQ(std::vector<std::string>{Ouvrir("12", "MARTIN Paul", "Cabinet Les Lilas")}, Demandes());
        EXPECT_EQ(static_cast<long>(pid), m_pairs.Releve("DIGORA.EXE")->Nombre("pid"));
        EXPECT_EQ("<vide>", TexteDuPressePapiers());
        m_voisin.reset();
        m_pairs.Terminer();
    }
}

TEST_F(Digora, NotRunningItIsStartedAndAwaitedBeforeTheRequest)
{
    struct Cas {
        const char* nom;
        int attente;
        DWORD auMoins;
        DWORD auPlus;
    };
    // The lower bound proves that the 800 ms are waited. For -1 the upper bound of 4 s matters:
    // taken as an unsigned number, the wait would practically never end.
    const Cas cas[] = {
        {"the set time is waited", 800, 800, 60000},
        {"a negative time is no wait", -1, 0, 4000},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The request of the case before would still be on the clipboard,
        // and Digora would take it for this one's.
        MettreDansPressePapiers("AVANT");
        EcrireApplicationIni(kSection, "Timer", c.attente);
        // Here the launcher starts Digora, so the title must already be in this process's
        // environment when LiaisonDigora is called.
        m_pairs.Fixer("TITRE", kBase);
        Reponse(std::nullopt);
        const DWORD debut = ::GetTickCount();

        m_document->LiaisonDigora();

        const DWORD duree = ::GetTickCount() - debut;
        EXPECT_GE(duree, c.auMoins);
        EXPECT_LT(duree, c.auPlus);
        const auto releve = m_pairs.Releve("DIGORA.EXE");
        ASSERT_TRUE(releve);
        EXPECT_EQ("1", releve->Texte("inactif"));
        // STARTF_USESHOWWINDOW is what makes the SW_MAXIMIZE checked next count; without that flag
        // the show value is ignored.
        EXPECT_EQ(STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK, releve->Nombre("drapeaux"));
        EXPECT_EQ(SW_MAXIMIZE, releve->Nombre("affichage"));
        // Digora hears of the request once it looks at its queue.
        for (int i = 0; i < 500 && Demandes().empty(); ++i)
            ::Sleep(10);
        EXPECT_EQ(std::vector<std::string>{Ouvrir("12", "MARTIN Paul", "Cabinet Les Lilas")}, Demandes());
        m_pairs.Terminer();
        // The next case sets its own title, and the one used here must not stay for other starts.
        m_pairs.Effacer("TITRE");
    }
}

TEST_F(Digora, AClipboardHeldByAnotherProgramIsWaitedForBrieflyThenLogged)
{
    struct Cas {
        const char* nom;
        DWORD tenuMs;
        bool envoyee;
    };
    // The refused case has to stay last: the log is shared by both cases and only grows, and the
    // first one expects no line about the clipboard in it.
    const Cas cas[] = {
        {"released after 300 ms: the request goes out", 300, true},
        {"held for 6 s: logged, nothing sent", 6000, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        MettreDansPressePapiers("AVANT");
        Reponse(std::string("$$DFWOUT$$0"));
        DemarrerDigora(kBase);
        std::atomic<bool> ouvert{false};
        // A second thread plays the other program, because the clipboard has to stay open while
        // this thread is busy inside LiaisonDigora.
        std::thread autre([&] {
            ouvert = ::OpenClipboard(nullptr) != FALSE;
            ::Sleep(c.tenuMs);
            ::CloseClipboard();
        });
        // Waits until the clipboard is really held; otherwise the launcher could get to it first.
        while (!ouvert)
            ::Sleep(5);

        m_document->LiaisonDigora();
        // Joined before the checks, so the clipboard is closed again and the captured variables
        // are no longer in use when the case ends.
        autre.join();

        EXPECT_EQ(c.envoyee ? 1u : 0u, Demandes().size());
        EXPECT_EQ(!c.envoyee,
                  m_dossier.ReadFile("Gestion.log").find("presse-papiers non disponible") != std::string::npos);
        // The patient's name never goes to the log.
        EXPECT_EQ(std::string::npos, m_dossier.ReadFile("Gestion.log").find("MARTIN"));
        m_voisin.reset();
        m_pairs.Terminer();
    }
}

TEST_F(Digora, AProgramThatCannotBeStartedSendsNoRequest)
{
    EcrireApplicationIni(kSection, "Executable", m_dossier.File("ABSENT.EXE").c_str());
    // No press is queued: the failed start is expected in the log, with the program's name, and
    // not in a dialog.
    DialogAnswerer reponses;

    m_document->LiaisonDigora();

    EXPECT_TRUE(reponses.Seen().empty());
    // Still the text from SetUp, so the launcher gave up before it emptied the clipboard or wrote
    // a request to it.
    EXPECT_EQ("AVANT", TexteDuPressePapiers());
    EXPECT_NE(std::string::npos, m_dossier.ReadFile("Gestion.log").find("ABSENT.EXE"));
}

} // namespace
