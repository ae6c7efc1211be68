// The external-patient link: the hand-over texts of modalities 0 and 1, the
// window paths into the other program, modality 2, and the command line that
// hands an unknown patient number over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "patient_open_fixture.h"
#include "support/dialog_answerer.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

// Also the first segment of the window paths below, by which the frame finds this window.
constexpr char kClasseAutreProgramme[] = "QXAutreProgrammeLien";

// The other program's patient window: a title and five fields, ids 1001 to
// 1005 in this order (number, civility, surname, first name, birth date).
class AutreProgramme {
public:
    AutreProgramme()
    {
        WNDCLASSA classe{};
        classe.lpfnWndProc = ::DefWindowProcA;
        classe.hInstance = ::GetModuleHandleA(nullptr);
        classe.lpszClassName = kClasseAutreProgramme;
        ::RegisterClassA(&classe);
        // The spaces around the title let the path test show that texts are trimmed. The window is
        // not made visible.
        m_fenetre = ::CreateWindowExA(0, kClasseAutreProgramme, "  Dossier externe  ", WS_OVERLAPPEDWINDOW, 100, 100,
                                      500, 400, nullptr, nullptr, classe.hInstance, nullptr);
        // The civility is the only Static among Edits, so a path that gives just a class can reach
        // it without doubt.
        const char* classes[] = {"Edit", "Static", "Edit", "Edit", "Edit"};
        // Each field sits 30 lower than the one before and is 24 high, so no two share a rectangle
        // and a rectangle alone identifies a field.
        for (int i = 0; i < 5; ++i)
            ::CreateWindowExA(0, classes[i], "", WS_CHILD | WS_VISIBLE, 10, 10 + 30 * i, 200, 24, m_fenetre,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(1001 + i)), classe.hInstance, nullptr);
    }
    // The window goes before its class, since Windows refuses to unregister a class that still has
    // windows; the next test registers the same name again.
    ~AutreProgramme()
    {
        ::DestroyWindow(m_fenetre);
        ::UnregisterClassA(kClasseAutreProgramme, ::GetModuleHandleA(nullptr));
    }
    // Fills the fields from 1001 on. A shorter list leaves the remaining fields as they are, so
    // {"79"} changes only the number.
    void Remplir(const std::vector<std::string>& textes) const
    {
        for (size_t i = 0; i < textes.size(); ++i)
            ::SetDlgItemTextA(m_fenetre, 1001 + static_cast<int>(i), textes[i].c_str());
    }
    HWND Champ(int id) const { return ::GetDlgItem(m_fenetre, id); }

private:
    HWND m_fenetre = nullptr;
};

class LiaisonExterne : public OuverturePatientTest {
protected:
    void Activer(int modalite)
    {
        EcrireApplicationIni("LiaisonExterne", "Active", 1);
        EcrireApplicationIni("LiaisonExterne", "Modalite", modalite);
    }
    // Looks a number up by key 0 and copies the record out only when it is found; otherwise
    // patient keeps its former content.
    static bool Lire(int numero, TPatient& patient)
    {
        CBtrieveLesPatients* patients = GetBtrieveLesPatients();
        // A missing record is an expected answer here, so its message is silenced for this one
        // search and the setting is put back to 0 right after it.
        patients->NePasAfficher(BT_CLE_NON_TROUVEE, 0);
        const int statut = patients->GetEqual(0, static_cast<long>(numero));
        patients->NePasAfficher(0);
        if (statut != BT_OK)
            return false;
        patient = patients->Patient();
        return true;
    }
    int Courant() { return m_document->Patient().Numero; }
};

TEST_F(LiaisonExterne, HandOverTextsCreateAndOpenThePatient)
{
    struct Cas {
        int modalite;
        const char* texte;
        int numero;
        const char* nom;
        const char* prenom;
        TDateNaissance naissance;
    };
    // This string and the two after it must outlive the loop, as the table keeps bare pointers to
    // their characters.
    const std::string long40(40, 'X');
    const std::string texteLong = "31 " + long40 + " Luc";
    const std::string long32(32, 'X');
    // Modality 1 takes the number and then three quoted fields: surname, first name, birth date.
    // Modality 0 splits at spaces and brings no birth date.
    const Cas cas[] = {
        {1, "21 \"DURAND\" \"Marie\" \"12/03/1980\"", 21, "DURAND", "Marie", {12, 3, 1980}},
        // Only the first word of a two-word surname, the second as first name.
        // A birth date the common library cannot read: no birth date.
        {1, "23 \"MARTIN\" \"Paul\" \"bientôt\"", 23, "MARTIN", "Paul", {0, 0, 0}},
        {0, "22 DE LA Fontaine", 22, "DE", "LA", {0, 0, 0}},
        // A name longer than the field is cut to 32 characters.
        {0, texteLong.c_str(), 31, long32.c_str(), "Luc", {0, 0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        Activer(c.modalite);
        // Icon and appointment start with values other than the expected ones, so that 30216 and 0
        // can only come from opening the patient.
        m_cadre.BarreDeTitre().m_nIdIcone = 0;
        m_cadre.m_nRendezVousCourant = 5;
        m_cadre.CreerPatientLiaisonExterne(c.texte);

        TPatient patient{};
        ASSERT_TRUE(Lire(c.numero, patient));
        EXPECT_STREQ(c.nom, patient.Nom);
        EXPECT_STREQ(c.prenom, patient.Prenom);
        EXPECT_EQ(c.naissance.Jour, patient.DateNaissance.Jour);
        EXPECT_EQ(c.naissance.Mois, patient.DateNaissance.Mois);
        EXPECT_EQ(c.naissance.Annee, patient.DateNaissance.Annee);
        EXPECT_EQ(c.numero, Courant());
        EXPECT_EQ(30216u, m_cadre.BarreDeTitre().m_nIdIcone);
        EXPECT_EQ(0, m_cadre.m_nRendezVousCourant);
        // The result is dropped on purpose: the call clears what this case posted to the frame
        // before the next one starts.
        PostesAuCadre();
    }
}

TEST_F(LiaisonExterne, TextsThatCreateNothing)
{
    struct Cas {
        bool active;
        int modalite;
        const char* texte;
        int numero;
    };
    // Modality 1 wants exactly the six double quotes of three fields, so both four and eight are
    // refused. Without a leading number, or with -1, modality 0 creates nothing either.
    const Cas cas[] = {
        {false, 0, "41 MARTIN Paul", 41},         // the link is off
        {true, 1, "42 \"MARTIN\" \"Paul\"", 42},  // four double quotes only
        {true, 1, "43 \"A\" \"B\" \"C\" \"D\"", 43}, // eight
        {true, 0, "MARTIN Paul", 0},              // no number: never record 0
        {true, 0, "-1 MARTIN Paul", -1},          // nor a record not yet numbered
    };
    const int avant = Courant();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EcrireApplicationIni("LiaisonExterne", "Active", c.active ? 1 : 0);
        EcrireApplicationIni("LiaisonExterne", "Modalite", c.modalite);
        m_cadre.CreerPatientLiaisonExterne(c.texte);
        TPatient patient{};
        EXPECT_FALSE(Lire(c.numero, patient));
        EXPECT_EQ(avant, Courant());
    }
    // Catches a record created under some other number, which the lookups in the loop would miss.
    EXPECT_EQ(0, GetBtrieveLesPatients()->GetRecordCount());
}

TEST_F(LiaisonExterne, AKnownNumberIsNeitherOverwrittenNorOpened)
{
    InsererPatient(50, "ANCIEN", "Nom");
    Activer(0);
    // No answer is prepared; the object is there to record any message box, and the end of the
    // test expects none.
    DialogAnswerer reponses;
    // In this modality a known number changes nothing, not even the open patient; modality 2,
    // tested further down, opens it.
    const int avant = Courant();
    m_cadre.CreerPatientLiaisonExterne("50 NOUVEAU Nom");
    TPatient patient{};
    ASSERT_TRUE(Lire(50, patient));
    EXPECT_STREQ("ANCIEN", patient.Nom);
    EXPECT_EQ(avant, Courant());
    // The expected refusal is not shown to the user.
    EXPECT_TRUE(reponses.Seen().empty());
}

TEST_F(LiaisonExterne, AnUnknownModalityIsReported)
{
    // Any value other than 0, 1 and 2 would do.
    Activer(7);
    DialogAnswerer reponses;
    reponses.ThenPress(IDOK);
    m_cadre.CreerPatientLiaisonExterne("60 MARTIN Paul");
    ASSERT_EQ(1u, reponses.Seen().size());
    EXPECT_EQ("Modalité de création du patient incorrecte", reponses.Seen()[0].message);
    EXPECT_EQ(0, GetBtrieveLesPatients()->GetRecordCount());
}

TEST_F(LiaisonExterne, WindowPathsReachTheOtherProgramsFields)
{
    AutreProgramme autre;
    autre.Remplir({"  77 ", "Mme", "DURAND", "Marie", "12/03/1980"});
    RECT rect{};
    ::GetWindowRect(autre.Champ(1004), &rect);
    // Screen coordinates of the first-name field, written left-top-right-bottom. The window was
    // placed at 100, 100, which keeps minus signs out of the dash-separated text.
    const std::string rectangle = std::to_string(rect.left) + "-" + std::to_string(rect.top) + "-" +
                                  std::to_string(rect.right) + "-" + std::to_string(rect.bottom);
    const std::string racine = kClasseAutreProgramme;
    struct Cas {
        std::string chemin;
        bool lu;
        const char* texte;
    };
    // A path is the window's class, then one segment per level of children. In a segment the first
    // item is a class, the third a control id and the fourth either a position or a rectangle. The
    // rectangle wins: the path with id 1001 and the rectangle of 1004 reads "Marie" and not "77".
    const Cas cas[] = {
        {racine, true, "Dossier externe"},                      // one segment: the title
        {racine + ";Edit,,1001", true, "77"},                   // a control id, trimmed
        {racine + ";,,,3", true, "DURAND"},                     // the third child
        {racine + ";STATIC", true, "Mme"},                      // a class, whatever its case
        {racine + ";Edit,,1001," + rectangle, true, "Marie"},   // a rectangle comes first
        {racine + ";,,,0-0-0-0", false, ""},                    // an empty rectangle: nothing else to go by
        {"", false, ""},
        {"QXAucunProgramme;Edit,,1001", false, ""},
        {racine + ";,,4242", false, ""},
        {racine + ";,,,9", false, ""},
        {racine + ";Edit,,1001;Edit", false, ""},               // the field has no children
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin);
        CString texte = "inchangé";
        EXPECT_EQ(c.lu ? TRUE : FALSE, m_cadre.LireChampFenetreExterne(c.chemin.c_str(), texte));
        // The text is compared only where the path leads to a field; for the others the returned
        // FALSE is what counts.
        if (c.lu) {
            EXPECT_STREQ(c.texte, texte);
        }
    }
}

TEST_F(LiaisonExterne, TheOtherProgramsWindowOpensOrCreatesThePatient)
{
    AutreProgramme autre;
    // Ends just before the control id, so appending 1001 gives "QXAutreProgrammeLien;,,1001": any
    // class, chosen by id alone.
    const std::string racine = std::string(kClasseAutreProgramme) + ";,,";
    // In the order of the control ids, since key i receives the path to field 1001 + i.
    const char* cles[] = {"CmdDossier", "CmdCivilite", "CmdNom", "CmdPrenom", "CmdBirthDate"};
    for (int i = 0; i < 5; ++i)
        EcrireApplicationIni("LiaisonExterne\\M2", cles[i], (racine + std::to_string(1001 + i)).c_str());
    Activer(2);

    autre.Remplir({"77", "Mademoiselle", "DURAND", "Marie", "12/03/1980"});
    // The text is empty because modality 2 takes everything from the other window.
    m_cadre.CreerPatientLiaisonExterne("");
    TPatient patient{};
    ASSERT_TRUE(Lire(77, patient));
    // The civility field holds four characters, so "Mademoiselle" is cut to "Made".
    EXPECT_STREQ("Made", patient.Civilite);
    EXPECT_STREQ("DURAND", patient.Nom);
    EXPECT_EQ(1980, patient.DateNaissance.Annee);
    EXPECT_EQ(77, Courant());

    // A patient this program knows is opened as it stands.
    InsererPatient(78, "CONNU", "Jean");
    // Same number but another name, to show that what the window displays does not overwrite the
    // stored record.
    autre.Remplir({"78", "M.", "AUTRE", "Nom", ""});
    m_cadre.CreerPatientLiaisonExterne("");
    ASSERT_TRUE(Lire(78, patient));
    EXPECT_STREQ("CONNU", patient.Nom);
    EXPECT_EQ(78, Courant());

    // A field that is gone: nothing is created.
    EcrireApplicationIni("LiaisonExterne\\M2", "CmdNom", (racine + "4242").c_str());
    // Only the number changes; the other fields still hold the previous texts, so the unreachable
    // surname is the sole reason for creating nothing.
    autre.Remplir({"79"});
    m_cadre.CreerPatientLiaisonExterne("");
    EXPECT_FALSE(Lire(79, patient));
}

TEST_F(LiaisonExterne, ACommandLineNumberThatOpensNoPatientIsHandedOver)
{
    Activer(0);
    // Record 88 does not exist, so opening by number fails and the whole line, name included, goes
    // on to the link, which creates the patient under modality 0.
    m_cadre.Envoyer(WMU_LIGNE_DE_COMMANDE, 0, reinterpret_cast<LPARAM>("88 MARTIN Paul"));
    TPatient patient{};
    ASSERT_TRUE(Lire(88, patient));
    EXPECT_STREQ("MARTIN", patient.Nom);
    EXPECT_EQ(88, Courant());
    bool moduleDemande = false;
    // Other messages may be posted along with it, so the whole list is searched for the request to
    // open a module.
    for (const MSG& m : PostesAuCadre())
        moduleDemande = moduleDemande || m.message == WMU_OUVRIR_MODULE;
    EXPECT_TRUE(moduleDemande);
}

} // namespace

namespace {

TEST_F(LiaisonExterne, TheLinksActionOpensTheOtherProgramsPatientInTheDefaultModule)
{
    AutreProgramme autre;
    autre.Remplir({"90", "M.", "LEROY", "Marc", "01/02/1975"});
    const std::string racine = std::string(kClasseAutreProgramme) + ";,,";
    const char* cles[] = {"CmdDossier", "CmdCivilite", "CmdNom", "CmdPrenom", "CmdBirthDate"};
    for (int i = 0; i < 5; ++i)
        EcrireApplicationIni("LiaisonExterne\\M2", cles[i], (racine + std::to_string(1001 + i)).c_str());
    Activer(2);
    // Clears messages posted so far, so that a module request found below can only come from the
    // action.
    PostesAuCadre();
    // Patient 90 is not in the file yet, so this one click has to read the window, create the
    // record and open it.
    m_cadre.Envoyer(WMU_ACTION_BUTTON_LEFT_CLICK, 24630, 0);
    EXPECT_EQ(90, Courant());
    bool moduleDemande = false;
    for (const MSG& m : PostesAuCadre())
        moduleDemande = moduleDemande || m.message == WMU_OUVRIR_MODULE;
    EXPECT_TRUE(moduleDemande);
}

} // namespace
