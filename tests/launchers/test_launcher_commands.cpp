// The frame commands with steps around a library's dialog: the new reminder
// (right, open cycle question), the imaging e-mail of the imaging rows, the
// log display's right, the support address and the correspondent letter.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "FenetreBulle.h"
#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "launchers_fixture.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "support/registry.h"
#include "support/temp_folder.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

constexpr UINT kNouveauRappel = 32823;
constexpr UINT kEmailImagerie = 32771;
constexpr UINT kJournal = 32798;
constexpr UINT kSupport = 32824;
constexpr UINT kSupport2 = 32822;
constexpr UINT kCourrier = 32939;

// One opening of the reminder dialog leaves this line and then the release below; the tests expect
// the pair, in that order.
const char kRappel[] = "Reminders.dll|ExecDlgNouveauRappelDefaut|principale|";
const char kRappelLibere[] = "Reminders.dll|liberee";

// Gives the command tests a logged-in user with a chosen right, the records of a letter and the
// refusal's text.
class CommandesTest : public LanceursTest {
protected:
    // Per-user rights on and user 3 logged in with these level bits of one right.
    void Connecter(int droit, BYTE niveaux)
    {
        // Per-user rights are switched on in the cabinet record as well; the user's own bits are
        // set below.
        GetFileCabinet()->Cabinet().DroitsUtilisateurs = 1;
        TUtilisateur& utilisateur = m_document->m_Utilisateur;
        // Starts from a blank user each time. In a loop over several rights, the bits granted for
        // one case would otherwise still be held in the next.
        utilisateur = TUtilisateur{};
        utilisateur.Numero = 3;
        utilisateur.Droits[droit] = niveaux;
        m_document->m_bAucunUtilisateur = FALSE;
    }
    void TearDown() override
    {
        // The cycle setting goes back to 0, the value for which the reminder opens without a
        // question.
        EcrireApplicationIni("Propriétés\\Cycle", "Courant", 0);
        LanceursTest::TearDown();
    }
    // Read from the string resource, so the comparison follows the wording shown to the user.
    static std::string TexteRefus() { return QLLoadString(30750).GetString(); }
    // The records the letter merges: patient 7 (open), practitioner 5
    // (current) and that correspondent.
    void InsererCorrespondant(int numero)
    {
        // The three records carry different names and numbers, so that one cannot pass for
        // another.
        TPatient patient{};
        patient.Numero = 7;
        AfxCopyField(patient.Nom, "MARTIN");
        ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(patient));
        TPraticien praticien{};
        praticien.Numero = 5;
        AfxCopyField(praticien.Nom, "DUPONT");
        ASSERT_EQ(BT_OK, GetBtrievePraticiens()->Insert(praticien));
        m_document->m_Praticien = praticien;
        TCorrespondant correspondant{};
        correspondant.Numero = static_cast<std::uint32_t>(numero);
        AfxCopyField(correspondant.Nom, "DURAND");
        ASSERT_EQ(BT_OK, GetBtrieveCorrespondants()->Insert(correspondant));
    }
};

} // namespace

// An open cycle puts a question before the library is called: No leaves the journal empty, Yes
// gives the same call and release as without a cycle.
TEST_F(CommandesTest, TheNewReminderAsksFirstWhileACycleIsOpen)
{
    Installer({"Reminders.dll"});
    struct Cas {
        int cycle;
        int reponse; // 0: no question expected
        bool ouvert;
    };
    const Cas cas[] = {{0, 0, true}, {2, IDNO, false}, {2, IDYES, true}};
    for (const Cas& c : cas) {
        EcrireApplicationIni("Propriétés\\Cycle", "Courant", c.cycle);
        // A new answerer for each case, so that the number of windows seen starts from zero. With
        // cycle 0 nothing is queued, and a question would raise that number.
        DialogAnswerer reponses;
        if (c.reponse)
            reponses.ThenPress(c.reponse);
        m_cadre.Commande(kNouveauRappel);
        EXPECT_EQ(c.reponse ? 1u : 0u, reponses.Seen().size()) << c.cycle;
        const std::vector<std::string> attendu =
            c.ouvert ? std::vector<std::string>{kRappel, kRappelLibere} : std::vector<std::string>{};
        EXPECT_EQ(attendu, Nouvelles()) << c.cycle << " " << c.reponse;
    }
}

// Holding a right is not enough: its level bit counts. Each command is first tried with the wrong
// bit, then the reminder with the right one.
TEST_F(CommandesTest, RefusedRightsShowTheMessageAndOpenNothing)
{
    Installer({"Reminders.dll"});
    struct Cas {
        UINT commande;
        int droit;
        BYTE niveauAccorde; // the level bit that lets the command through
    };
    const Cas cas[] = {{kNouveauRappel, 53, 0x02}, {kSupport, 27, 0x02}, {kSupport2, 28, 0x02}, {kJournal, 23, 0x01}};
    // The bit granted is the one of the two that the command does not want: for 0x02, ~0x02 & 0x03
    // gives 0x01, and for 0x01 it gives 0x02. A check that accepted any non-zero level would fail
    // here.
    for (const Cas& c : cas) {
        // The other level only: still refused.
        Connecter(c.droit, static_cast<BYTE>(~c.niveauAccorde & 0x03));
        DialogAnswerer reponses;
        reponses.ThenPress(IDOK);
        m_cadre.Commande(c.commande);
        // Asserted, because the next line reads the first window seen.
        ASSERT_EQ(1u, reponses.Seen().size()) << c.commande;
        EXPECT_EQ(TexteRefus(), reponses.Seen()[0].message) << c.commande;
        EXPECT_TRUE(Nouvelles().empty()) << c.commande;
    }
    // The right held at its level: the reminder opens without any message.
    Connecter(53, 0x02);
    // No answer is queued: this one is there to report any message that appears.
    DialogAnswerer aucune;
    m_cadre.Commande(kNouveauRappel);
    EXPECT_TRUE(aucune.Seen().empty());
    EXPECT_EQ((std::vector<std::string>{kRappel, kRappelLibere}), Nouvelles());
}

TEST_F(CommandesTest, TheImagingEmailOnlyGoesFromTheImagingRows)
{
    Installer({"Radiology.dll"});
    // Both edges of the range are tried from each side: 10 and 15 send, 9 and 16 do not, nor does
    // -1, which stands for no module.
    for (int ligne : {-1, 9, 10, 12, 15, 16}) {
        m_document->m_nModuleCourant = ligne;
        m_cadre.Commande(kEmailImagerie);
        const bool imagerie = ligne >= 10 && ligne <= 15;
        const std::vector<std::string> attendu =
            imagerie ? std::vector<std::string>{"Radiology.dll|SendMailToPatient", "Radiology.dll|liberee"}
                     : std::vector<std::string>{};
        EXPECT_EQ(attendu, Nouvelles()) << ligne;
    }
    // Leaves no module current, as the other tests expect.
    m_document->m_nModuleCourant = -1;
}

// Asks the frame for the address without opening it, so no mail program is involved.
TEST_F(CommandesTest, TheSupportAddressIsTheSettingWithTheVersionAsSubject)
{
    struct Cas {
        const char* reglage; // nullptr: no setting
        std::string attendu;
    };
    const std::string sujet = "?subject=Version 8.0 KXN";
    // The case without a setting has to stay first: the loop writes settings but removes none, so
    // further down it would read the address of the case before it.
    const Cas cas[] = {
        {nullptr, "mailto:support@quartelis.fr" + sujet},
        {"aide@cabinet.fr", "mailto:aide@cabinet.fr" + sujet},
        // Anything that would add headers, recipients or a program: the default.
        {"aide@cabinet.fr?cc=autre@x.fr", "mailto:support@quartelis.fr" + sujet},
        {"aide@cabinet.fr&body=x", "mailto:support@quartelis.fr" + sujet},
        {"a b@cabinet.fr", "mailto:support@quartelis.fr" + sujet},
        {"C:\\Windows\\notepad.exe", "mailto:support@quartelis.fr" + sujet},
        {"sans-arobase", "mailto:support@quartelis.fr" + sujet},
    };
    for (const Cas& c : cas) {
        if (c.reglage)
            EcrireApplicationIni("Propriétés\\Support", "Adresse", c.reglage);
        EXPECT_EQ(c.attendu, std::string(CMainFrame::AdresseContactSupport().GetString())) << (c.reglage ? c.reglage : "");
    }
}

namespace {

struct CasCourrier {
    const char* nom;
    // The number the fixture returns for the address book; 42 is a choice that has no record.
    int correspondantChoisi; // 0: none chosen
    const char* modele;      // nullptr: none chosen
    bool correspondantExiste;
    bool ouvert;
};

} // namespace

// A letter needs a chosen correspondent with a record and a template within the text folder. If
// one is missing, no document is opened.
TEST_F(CommandesTest, TheCorrespondentLetterMergesTheChosenTemplateOnlyWhenEverythingIsFound)
{
    // The fixture plays both dialogs, so a case can return names such as "..\..\Lettre.doc"
    // without a real dialog offering them.
    Installer({"AddressBook.dll", "PrintDesk.dll"});
    InsererCorrespondant(41);
    // Where the name leads decides: "Courriers\Lettre.doc" stays below the text folder and opens,
    // while a climb through ".." or a drive of its own is refused.
    const CasCourrier cas[] = {
        {"aucun correspondant", 0, "Lettre.doc", true, false},
        {"aucun modele", 41, nullptr, true, false},
        {"correspondant et modele", 41, "Lettre.doc", true, true},
        {"correspondant inconnu", 42, "Lettre.doc", false, false},
        {"modele hors du dossier", 41, "..\\..\\Lettre.doc", true, false},
        {"modele sur un autre disque", 41, "C:\\Lettre.doc", true, false},
        {"modele d'un sous-dossier", 41, "Courriers\\Lettre.doc", true, true},
    };
    for (const CasCourrier& c : cas) {
        // The frame lives through all the cases, so the documents it kept for the last one are
        // dropped.
        m_cadre.m_documentsTexte.clear();
        // The libraries answer through this buffer; cleared, it cannot pass on the choice of the
        // previous case.
        std::memset(DonneZoneEchange(), 0, 64);
        Choisir("ExecDlgParamCorrespondants", "Numero", std::to_string(c.correspondantChoisi));
        Choisir("ExecDlgChoixDocument", "Texte", c.modele ? c.modele : "");
        m_cadre.Commande(kCourrier);
        if (c.ouvert) {
            ASSERT_EQ(1u, m_cadre.m_documentsTexte.size()) << c.nom;
            // The frame must hand over the full path: the folder followed by the name as chosen,
            // subfolder included.
            EXPECT_EQ(std::string(DonneCheminTextes(0).GetString()) + c.modele, m_cadre.m_documentsTexte[0]) << c.nom;
            // The correspondent table stands on the chosen correspondent.
            EXPECT_EQ(static_cast<std::uint32_t>(c.correspondantChoisi), GetBtrieveCorrespondants()->Correspondant().Numero) << c.nom;
        } else {
            EXPECT_TRUE(m_cadre.m_documentsTexte.empty()) << c.nom;
        }
        // The template chooser was called only once a correspondent was chosen.
        const std::vector<std::string> lignes = Nouvelles();
        // One line is looked for rather than the whole journal compared, since the address book's
        // call and the releases stand there too.
        const bool choixModele =
            std::find(lignes.begin(), lignes.end(), "PrintDesk.dll|ExecDlgChoixDocument|principale|0") != lignes.end();
        // The unknown correspondent 42 counts as chosen: the template is still asked for, and the
        // letter is not opened.
        EXPECT_EQ(c.correspondantChoisi != 0, choixModele) << c.nom;
    }
}

namespace {

// The program the test registers for a protocol: it writes the arguments it
// received, one per line in hexadecimal, after its working folder.
class GestionnaireDeProtocole {
public:
    explicit GestionnaireDeProtocole(std::vector<std::string> protocoles) : m_protocoles(std::move(protocoles))
    {
        // The system's classes are the ones the shell reads for an address;
        // the handler in place is put back after the test.
        const std::string commande = "\"" + BinPath("common32_args_child.exe") + "\" \"%1\"";
        // The command in place is read before it is overwritten, and kept at the same index as its
        // protocol for the destructor. An empty optional records that there was none.
        for (const std::string& p : m_protocoles) {
            const std::string cle = p + "\\shell\\open\\command";
            m_precedents.push_back(RegReadString(HKEY_CLASSES_ROOT, cle, ""));
            // The shell takes a class for an address protocol when this value exists; its content
            // does not matter.
            RegWriteString(HKEY_CLASSES_ROOT, p, "URL Protocol", "");
            RegWriteString(HKEY_CLASSES_ROOT, cle, "", commande);
        }
        // The registered program inherits this environment and learns from it which file to write.
        SetEnvironmentVariableA("QX_ARGS_OUT", m_dossier.File("args.txt").c_str());
    }
    // Undoes the constructor: a protocol that had a command gets it back, and one that had none
    // loses its whole key, with the subkeys created here.
    ~GestionnaireDeProtocole()
    {
        SetEnvironmentVariableA("QX_ARGS_OUT", nullptr);
        for (size_t i = 0; i < m_protocoles.size(); ++i) {
            const std::string cle = m_protocoles[i] + "\\shell\\open\\command";
            if (m_precedents[i])
                RegWriteString(HKEY_CLASSES_ROOT, cle, "", *m_precedents[i]);
            else
                RegDeleteTree(HKEY_CLASSES_ROOT, m_protocoles[i]);
        }
    }
    // The address the program received; empty when it did not start.
    std::string Adresse()
    {
        // The program starts on its own and the command does not wait for it, so its file is
        // polled: 400 times 25 ms, ten seconds at most.
        for (int i = 0; i < 400 && !m_dossier.Exists("args.txt"); ++i)
            Sleep(25);
        std::istringstream lignes(m_dossier.ReadFile("args.txt"));
        std::string ligne;
        std::getline(lignes, ligne); // the working folder
        std::getline(lignes, ligne);
        // Deleted once read, so that the next call waits for a new file instead of returning the
        // previous address.
        DeleteFileA(m_dossier.File("args.txt").c_str());
        std::string octets;
        // Two digits make one byte: "6D61" becomes "ma". The i + 1 bound leaves out a single
        // character at the end of the line.
        for (size_t i = 0; i + 1 < ligne.size(); i += 2)
            octets += static_cast<char>(std::stoi(ligne.substr(i, 2), nullptr, 16));
        return octets;
    }

private:
    std::vector<std::string> m_protocoles;
    // Parallel to m_protocoles, index for index.
    std::vector<std::optional<std::string>> m_precedents;
    TempFolder m_dossier{"qxh30args"};
};

} // namespace

// Runs the commands through the shell to a registered program, and so checks the address as that
// program receives it, spaces included.
TEST_F(CommandesTest, TheSupportAndWebCommandsOpenTheirAddressesWithTheRegisteredPrograms)
{
    // Must outlive the commands below: its destructor puts the registered programs back.
    GestionnaireDeProtocole gestionnaire({"mailto", "https"});
    const std::string support = "mailto:support@quartelis.fr?subject=Version 8.0 KXN";
    m_cadre.Commande(kSupport);
    EXPECT_EQ(support, gestionnaire.Adresse());
    m_cadre.Commande(kSupport2);
    EXPECT_EQ(support, gestionnaire.Adresse());
    m_cadre.Commande(32826);
    EXPECT_EQ("https://www.quartelis.fr", gestionnaire.Adresse());
    // The project type selects the default site. It is set for this one command and returned to 0
    // before the check, since later commands depend on it.
    FixeProjectType(3);
    m_cadre.Commande(32826);
    FixeProjectType(0);
    EXPECT_EQ("https://www.polymar.fr", gestionnaire.Adresse());
    // A setting that names a program is not opened: the default site is.
    EcrireApplicationIni("Propriétés\\SiteWeb", "Adresse", "C:\\Windows\\notepad.exe");
    m_cadre.Commande(32826);
    EXPECT_EQ("https://www.quartelis.fr", gestionnaire.Adresse());
}

namespace {

// Adds what the alert is made from: contra-indications with their labels, the medical records of
// patient 7 and the current practitioner's setting.
class RafraichissementAlerte : public CommandesTest {
protected:
    void TearDown() override
    {
        // The balloon is closed while its frame is still complete, before the base cleans up.
        if (m_cadre.m_pBulle)
            m_cadre.FermerBulle();
        CommandesTest::TearDown();
    }
    static void AjouterContreIndication(const char* code, const char* libelle)
    {
        // The code is what a medical record holds, and the label is what the alert shows: "PEN" in
        // the record reads "Pénicilline".
        TParamGeneraux parametre{};
        AfxCopyField(parametre.Categorie, "CI");
        AfxCopyField(parametre.Code, code);
        AfxCopyField(parametre.Libelle, libelle);
        ASSERT_EQ(0, GetBtrieveParamGeneraux()->Insert(parametre));
    }
    // The patient's latest medical record holds that contra-indication.
    static void AjouterBilan(const char* code)
    {
        TFichePatient fiche{};
        // Takes the next free number, so a second call adds a newer record and leaves the first in
        // place.
        fiche.Numero = static_cast<std::uint32_t>(DonneNumeroSuivant(GetBtrieveFichesPatient()));
        fiche.NumeroPatient = 7;
        fiche.Type = FICHE_BILAN_MEDICAL;
        AfxCopyField(fiche.Bilan.ContreIndications[0], code);
        ASSERT_EQ(0, GetBtrieveFichesPatient()->Insert(fiche));
    }
    void AlerteDuPraticien(int valeur)
    {
        CString section;
        // The section is that of the practitioner the frame holds as current, and the cast matches
        // the %d of the format.
        section.Format("Praticiens\\%d", static_cast<int>(m_cadre.IndexPraticienCourant()));
        EcrireApplicationIni(section, "Alerte pour les contre indications", valeur);
    }
    std::string Alerte() const { return m_cadre.TexteAlerteContreIndications().GetString(); }
};

} // namespace

// Between commands the medical record changes, so the alert's text tells whether the check ran
// again: a new label means that it did, the old one that it did not.
TEST_F(RafraichissementAlerte, ThePractitionersSettingsRefreshTheAlertUnlessItsBalloonIsShown)
{
    Installer({"Clinicians.dll"});
    AjouterContreIndication("PEN", "Pénicilline");
    AjouterContreIndication("ASP", "Aspirine");
    AjouterBilan("PEN");
    // The dialog is opened each time, whether or not a refresh follows; the same two lines are
    // expected after all four calls.
    const std::vector<std::string> appel = {"Clinicians.dll|ExecDlgParamPraticiens|principale|",
                                            "Clinicians.dll|liberee"};

    m_cadre.Commande(32791);
    EXPECT_EQ(appel, Nouvelles());
    EXPECT_EQ("Contre-indications\nPénicilline", Alerte());
    ASSERT_NE(nullptr, m_cadre.m_pBulle);
    EXPECT_TRUE(CFenetreBulle::BulleAffichee());

    // The balloon is shown and the alert is on: it stays as it is.
    AjouterBilan("ASP");
    m_cadre.Commande(32791);
    EXPECT_EQ(appel, Nouvelles());
    // The latest record now says Aspirine, so the old text proves that no new check was made.
    EXPECT_EQ("Contre-indications\nPénicilline", Alerte());

    // The alert turned off in the dialog: the check runs again.
    AlerteDuPraticien(0);
    // The setting was written by the test because the library here is the fixture, which has no
    // dialog to change it in.
    m_cadre.Commande(32791);
    EXPECT_EQ(appel, Nouvelles());
    EXPECT_EQ("Contre-indications\nAspirine", Alerte());

    // Dialog number 7 opens the same dialog without any refresh.
    AjouterBilan("PEN");
    // The record is back to Pénicilline, yet the text must remain Aspirine: a refresh on this path
    // would change it.
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, 7, 0));
    EXPECT_EQ(appel, Nouvelles());
    EXPECT_EQ("Contre-indications\nAspirine", Alerte());
}
