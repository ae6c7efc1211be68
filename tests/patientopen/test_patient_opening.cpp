// Opening a patient by number, from a module, an appointment or another
// right: the rights check, the closing of the previous patient, the patient
// area, the default module, the practitioner follow, the town completion.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "informe_codes.h"
#include "patient_open_fixture.h"
#include "qx_ids.h"
#include "support/dialog_answerer.h"
#include "wmu_messages.h"

using namespace qxtest;
using Evts = std::vector<std::string>;

namespace {

// Sends the opening messages to the frame, then looks at what changed: the document's patient area
// and current module, the settings, the messages the frame received or posted, and the events the
// fixture modules logged. A module goes by two numbers, so module 40 of the document is 1040 for
// the button bar and the default-module setting. Effects that the frame posts show only after
// PostesAuCadre takes them or ExecuterPostes runs them. The last two tests use the same frame for
// the town completion and the text export.
constexpr char kLibre[] = "FixtureLibre.dll";
constexpr char kRefus[] = "FixtureRefus.dll";
constexpr char kSectionBarreModule[] = "Propriétés\\BarreDeBoutonDeModule";

using OuvertureParNumero = OuverturePatientTest;

// Takes a list already removed from the queue. PostesAuCadre empties the queue, so several
// searches over the same messages need the result kept.
bool ContientPoste(const std::vector<MSG>& postes, UINT message, WPARAM w, LPARAM l)
{
    for (const MSG& m : postes)
        if (m.message == message && m.wParam == w && m.lParam == l)
            return true;
    return false;
}

} // namespace

TEST_F(OuvertureParNumero, OpeningClosesThePreviousPatientReadsTheAreaAndAnnouncesIt)
{
    InsererPatient(12, "DUPONT", "Jean");
    Declarer(40, kLibre, 1040, 0, 0);
    ASSERT_TRUE(m_document->ActiverModule(40));
    // A value other than 0 is planted so that the 0 read after the opening must have been written
    // by it. The default of -5 in that reading makes a missing key fail as well.
    EcrireApplicationIni("Propriétés\\Cycle", "Courant", 4);
    // Activating the module leaves messages and events of its own; they are dropped so that what
    // is found below comes from the opening.
    PostesAuCadre();
    EvenementsModules().clear();

    EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_PATIENT, 12, 0));

    EXPECT_FALSE(Evenements("libre:quitter").empty());
    EXPECT_EQ(-1, m_document->m_nModuleCourant);
    const TPatient& patient = m_document->Patient();
    EXPECT_EQ(12, patient.Numero);
    EXPECT_STREQ("DUPONT", patient.Nom);
    EXPECT_STREQ("Jean", patient.Prenom);
    EXPECT_EQ(12, m_cadre.Envoyer(WMU_NUMERO_PATIENT_COURANT));
    // A patient opens on its open acts, its cycles recounted, and heads the
    // recent list; no module without the request.
    EXPECT_EQ(0, LireApplicationIni("Propriétés\\Cycle", "Courant", -5));
    EXPECT_TRUE(ContientPoste(PostesAuCadre(), WMU_INFORME_MODULE, INFORME_AUCUN_CYCLE, 0));
    // The frame may receive this message more than once, so one with 1 as its first parameter is
    // enough.
    bool recompte = false;
    for (const auto& r : m_cadre.Recus(WMU_NOMBRE_DE_CYCLES))
        recompte = recompte || r.wParam == 1;
    EXPECT_TRUE(recompte);
    EXPECT_EQ("12", std::string(LireApplicationIni("Propriétés\\MRU", "Patient", "")));
    EXPECT_TRUE(m_cadre.Recus(WMU_OUVRIR_MODULE).empty());
}

TEST_F(OuvertureParNumero, AModuleThatRefusesToBeLeftKeepsItsWindowButTheAreaIsReadAgain)
{
    InsererPatient(12, "DUPONT");
    Declarer(44, kRefus, 1044, 0, 0);
    ASSERT_TRUE(m_document->ActiverModule(44));
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_PATIENT, 12, 0));
    // The refusal keeps module 44 in place but does not stop the opening: the answer is 1 and
    // patient 12 is in the area.
    EXPECT_EQ(44, m_document->m_nModuleCourant);
    EXPECT_EQ(12, m_document->Patient().Numero);
}

TEST_F(OuvertureParNumero, ANewPatientOpensTheRecordModuleWhichGetsItsNewActionFirst)
{
    // Module 0 is the one a new record opens. The setting below names 1040, which must be passed
    // over for a new patient.
    Declarer(0, kLibre, 30036, 0, 0, 0);
    m_document->Patient().Numero = 0;
    EcrireApplicationIni(kSectionBarreModule, "ModuleOuvertParDéfaut", 1040);

    EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_PATIENT, 0, 1));

    // Asked to open number 0, the frame puts -1 in the patient area: the record has no number yet.
    EXPECT_EQ(-1, m_document->Patient().Numero);
    EXPECT_EQ(0, m_document->m_nModuleCourant);
    EXPECT_EQ(30036, m_cadre.BarreDeBoutonDeModule().ModuleCourant());
    // A new record is not a recent patient.
    EXPECT_EQ("", std::string(LireApplicationIni("Propriétés\\MRU", "Patient", "")));
    // The module's action is posted, not sent. With the log cleared, the one event expected below
    // can only come from running the queue.
    EvenementsModules().clear();
    ExecuterPostes();
    EXPECT_EQ((Evts{"libre:action:24500:0"}), Evenements("libre:action"));
}

TEST_F(OuvertureParNumero, AKnownPatientOpensTheDefaultModuleOfTheSettings)
{
    InsererPatient(12, "DUPONT");
    Declarer(40, kLibre, 1040, 0, 0);
    EcrireApplicationIni(kSectionBarreModule, "ModuleOuvertParDéfaut", 1040);
    // The last parameter, 1, asks for a module; with 0, as in the first test, none opens.
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_PATIENT, 12, 1));
    EXPECT_EQ(40, m_document->m_nModuleCourant);
    EXPECT_EQ(1040, m_cadre.BarreDeBoutonDeModule().ModuleCourant());
    // The queue is run here too, to show that a known patient's module gets no action, unlike a
    // new record's.
    ExecuterPostes();
    EXPECT_TRUE(Evenements("libre:action").empty());
}

TEST_F(OuvertureParNumero, UserRightsDecideEveryOpeningAndARefusalChangesNothing)
{
    InsererPatient(12, "DUPONT");
    struct Cas {
        const char* nom;
        UINT message;
        WPARAM numero;
        BYTE niveaux29;
        BYTE niveaux55;
        int patientApres;
    };
    // The last column is the patient expected afterwards: 7 means refused, 12 opened. In the third
    // case the user holds right 29 but not 55, and the other message asks for 55, so 7 stays. An
    // appointment asks for right 29, like a plain opening.
    const Cas cas[] = {
        {"sans droit 29", WMU_OUVRIR_PATIENT, 12, 0, 1, 7},
        {"droit 29", WMU_OUVRIR_PATIENT, 12, 1, 0, 12},
        {"autre droit sans 55", WMU_OUVRIR_PATIENT_AUTRE_DROIT, 12, 1, 0, 7},
        {"autre droit 55", WMU_OUVRIR_PATIENT_AUTRE_DROIT, 12, 0, 1, 12},
        {"rendez-vous sans 29", WMU_OUVRIR_PATIENT_MODULE_DEFAUT, 12, 0, 1, 7},
    };
    const std::string refus = QLLoadString(30750).GetString();
    ASSERT_FALSE(refus.empty());
    Declarer(40, kLibre, 1040, 0, 0);
    for (const Cas& c : cas) {
        // An accepted case closes the module and changes the patient, so both are put back at the
        // start of each turn.
        ASSERT_TRUE(m_document->ActiverModule(40)) << c.nom;
        m_document->Patient().Numero = 7;
        ConnecterUtilisateur(c.niveaux29, c.niveaux55);
        EvenementsModules().clear();
        DialogAnswerer repondeur;
        // Prepared for every case; where the opening is allowed no box appears and Seen stays
        // empty.
        repondeur.ThenPress(IDOK);

        // The answer is 1 for a refusal as well, so only the patient number and the box tell the
        // two apart.
        EXPECT_EQ(1, m_cadre.Envoyer(c.message, c.numero, 0)) << c.nom;

        EXPECT_EQ(c.patientApres, m_document->Patient().Numero) << c.nom;
        const bool refuse = c.patientApres == 7;
        ASSERT_EQ(refuse ? 1u : 0u, repondeur.Seen().size()) << c.nom;
        if (refuse) {
            EXPECT_EQ(refus, repondeur.Seen()[0].message) << c.nom;
            // Nothing closed: the module was not even asked.
            EXPECT_TRUE(Evenements("libre:quitter").empty()) << c.nom;
            EXPECT_EQ(40, m_document->m_nModuleCourant) << c.nom;
        }
    }
    // Nobody logged in (user -1): no check at all.
    m_document->m_bAucunUtilisateur = TRUE;
    m_document->Patient().Numero = 7;
    DialogAnswerer repondeur;
    // The document still holds the user of the last case, who lacks right 29, so it is the flag
    // alone that lets this opening through.
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_PATIENT, 12, 0));
    EXPECT_EQ(12, m_document->Patient().Numero);
    EXPECT_TRUE(repondeur.Seen().empty());
}

TEST_F(OuvertureParNumero, ThePatientsPractitionerIsFollowedOnlyFromTheMenuAndNotFromAnAppointment)
{
    InsererPatient(12, "DUPONT", "", 5);
    InsererPatient(13, "DURAND", "", 6);
    InsererPatient(14, "DUVAL", "", 0);
    Declarer(40, kLibre, 1040, 0, 0);
    EcrireApplicationIni(kSectionBarreModule, "ModuleOuvertParDéfaut", 1040);
    m_cadre.m_NumerosPraticiens[0] = 2;
    // The place in this array gives the menu command: practitioner 5 stands at index 2, so
    // following him sends 30220 + 2 = 30222. Practitioner 6 is not in the array and gives no
    // command.
    m_cadre.m_NumerosPraticiens[2] = 5;
    // Differs from patient 12's practitioner 5, otherwise there would be nothing to follow.
    m_document->m_Praticien.Numero = 2;
    struct Cas {
        UINT message;
        WPARAM numero;
        LPARAM parametre;
        std::vector<UINT> choix;
    };
    const Cas cas[] = {
        {WMU_OUVRIR_PATIENT, 12, 0, {30222}},
        // An appointment decides the practitioner.
        {WMU_OUVRIR_PATIENT_MODULE_DEFAUT, 12, 99, {}},
        // Not among the practitioners of the menu, or none at all.
        {WMU_OUVRIR_PATIENT, 13, 0, {}},
        {WMU_OUVRIR_PATIENT, 14, 0, {}},
    };
    for (const Cas& c : cas) {
        // The appointment case passes key 99, which the frame keeps; it is cleared so that the
        // next case does not start from an appointment.
        m_cadre.m_nRendezVousCourant = 0;
        m_cadre.m_recus.clear();
        DialogAnswerer repondeur;
        m_cadre.Envoyer(c.message, c.numero, c.parametre);
        std::vector<UINT> choix;
        // Keeps only the practitioner commands, as other commands may reach the frame during an
        // opening.
        for (UINT id : m_cadre.Commandes())
            if (id >= 30220 && id <= 30249)
                choix.push_back(id);
        EXPECT_EQ(c.choix, choix) << c.numero << " " << c.parametre;
    }
    // The current practitioner is the patient's already: nothing to follow.
    m_document->m_Praticien.Numero = 5;
    m_cadre.m_recus.clear();
    m_cadre.Envoyer(WMU_OUVRIR_PATIENT, 12, 0);
    EXPECT_TRUE(m_cadre.Commandes().empty());
}

TEST_F(OuvertureParNumero, FromAnAppointmentTheIconAndTheKeyStayAndTheDefaultModuleOpens)
{
    InsererPatient(12, "DUPONT");
    Declarer(40, kLibre, 1040, 0, 0);
    EcrireApplicationIni(kSectionBarreModule, "ModuleOuvertParDéfaut", 1040);

    // Number 0 from an appointment opens nothing, although WMU_OUVRIR_PATIENT takes 0 for a new
    // record: the key stays 0 and patient 7 remains.
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_PATIENT_MODULE_DEFAUT, 0, 55));
    EXPECT_EQ(0, m_cadre.m_nRendezVousCourant);
    EXPECT_EQ(7, m_document->Patient().Numero);

    // The second parameter is the appointment's key, not a request for a module as in
    // WMU_OUVRIR_PATIENT; the default module opens without being asked for.
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_PATIENT_MODULE_DEFAUT, 12, 55));
    EXPECT_EQ(55, m_cadre.m_nRendezVousCourant);
    EXPECT_EQ(30213u, m_cadre.BarreDeTitre().m_nIdIcone);
    EXPECT_EQ(12, m_document->Patient().Numero);
    EXPECT_EQ(40, m_document->m_nModuleCourant);
}

TEST_F(OuvertureParNumero, TheTownOfAZipCodeIsFilledInOnlyWhenItIsTheOnlyOne)
{
    CBtrieveCodePostal* codes = GetBtrieveCodePostal();
    // The table also holds texts of other lengths than a complete zip: only
    // the zip edit's shape decides whether a zip is looked up.
    for (const auto& [code, ville] :
         {std::pair{"69001", "LYON"}, std::pair{"75000", "PARIS A"}, std::pair{"75000", "PARIS B"},
          std::pair{"13001", "MARSEILLE"}, std::pair{"6900", "TRONQUEE"}, std::pair{"690012", "TROP LONGUE"},
          std::pair{"SW1A 1AA", "LONDON"}}) {
        TCodePostal enregistrement{};
        AfxCopyField(enregistrement.CodePostal, code);
        AfxCopyField(enregistrement.Ville, ville);
        ASSERT_EQ(BT_OK, codes->Insert(enregistrement)) << code << ville;
    }
    const CRect rectCode(0, 0, 80, 20);
    CQLEditZipCode champCode;
    CQLEditZipCode champAnglais;
    CWnd champOrdinaire;
    CWnd champVille;
    ASSERT_TRUE(champCode.Create(WS_CHILD, rectCode, &m_cadre, 7009));
    ASSERT_TRUE(champAnglais.Create(WS_CHILD, rectCode, &m_cadre, 7627));
    // Gives this edit the English look, whose complete code has 8 characters instead of 5.
    champAnglais.SetWidgetsAppearance(&m_cadre);
    ASSERT_TRUE(champOrdinaire.CreateEx(0, "EDIT", "", WS_CHILD, 0, 0, 80, 20, m_cadre.m_hWnd, nullptr));
    ASSERT_TRUE(champVille.CreateEx(0, "EDIT", "", WS_CHILD, 0, 30, 80, 20, m_cadre.m_hWnd, nullptr));
    // The cases below rest on these two lengths, so the test stops here if they differ.
    ASSERT_EQ(5, champCode.GetTexteReference().GetLength());
    ASSERT_EQ(8, champAnglais.GetTexteReference().GetLength());
    struct Cas {
        CWnd* champ;
        const char* code;
        const char* villeTapee;
        LRESULT resultat;
        const char* villeApres;
    };
    // 69001 has one town, so LYON replaces even a typed VILLEURBANNE. 75000 has two: an empty town
    // stays empty with answer 0, while PARIS B, being one of them, is kept with answer 1. 99999 is
    // complete but not in the table, so the typed town stands and the answer is 1. 690012 is in
    // the table, yet with 6 characters it is not looked up.
    const Cas cas[] = {
        {&champCode, "69001", "", 1, "LYON"},
        {&champCode, "69001", "VILLEURBANNE", 1, "LYON"},
        {&champCode, "75000", "", 0, ""},               // two towns: left as typed
        {&champCode, "75000", "PARIS B", 1, "PARIS B"}, // a town of that zip code already
        {&champCode, "99999", "NULLE PART", 1, "NULLE PART"},
        // Not as long as a complete zip: nothing decided, the town as typed.
        {&champCode, "6900", "TAPEE", 0, "TAPEE"},
        {&champCode, "6900", "", 0, ""},
        {&champCode, "690012", "TAPEE", 0, "TAPEE"},
        {&champCode, "", "TAPEE", 0, "TAPEE"},
        // The English look: a full postcode is completed, a French zip is not.
        {&champAnglais, "SW1A 1AA", "", 1, "LONDON"},
        {&champAnglais, "69001", "TAPEE", 0, "TAPEE"},
        // A control that is no zip edit has no shape to go by.
        {&champOrdinaire, "69001", "TAPEE", 0, "TAPEE"},
    };
    DialogAnswerer repondeur; // an engine message would be a box
    for (const Cas& c : cas) {
        c.champ->SetWindowText(c.code);
        // The edit may filter what it is given; a changed text would make the case test another
        // code.
        ASSERT_EQ(c.code, std::string(c.champ->GetWindowText().GetString())) << "the edit refused " << c.code;
        champVille.SetWindowText(c.villeTapee);
        // The parameters are pointers to the CWnd objects, not window handles. This works because
        // the message is handled within the process, before the call returns.
        EXPECT_EQ(c.resultat, m_cadre.Envoyer(WMU_COMPLETER_VILLE, reinterpret_cast<WPARAM>(c.champ),
                                              reinterpret_cast<LPARAM>(&champVille)))
            << c.code << " " << c.villeTapee;
        EXPECT_EQ(c.villeApres, std::string(champVille.GetWindowText().GetString())) << c.code;
    }
    EXPECT_TRUE(repondeur.Seen().empty());
    // Without a zip control the answer is 1, whereas a control that is no zip edit gives 0.
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_COMPLETER_VILLE, 0, reinterpret_cast<LPARAM>(&champVille)));
    // A zip chosen from a list fills the town the edit is tied to.
    champCode.LierVille(&champVille);
    champCode.ChoisirCodePostal("13001", "MARSEILLE");
    EXPECT_EQ("13001", std::string(champCode.GetWindowText().GetString()));
    EXPECT_EQ("MARSEILLE", std::string(champVille.GetWindowText().GetString()));
    // The tie is undone before the town's window is destroyed, so the zip edit does not keep a
    // pointer to it.
    champCode.LierVille(nullptr);
    champCode.DestroyWindow();
    champAnglais.DestroyWindow();
    champOrdinaire.DestroyWindow();
    champVille.DestroyWindow();
}

TEST_F(OuvertureParNumero, TheItalianExportWritesTheNamesThenTheNumberWithoutALineBreakAfterIt)
{
    InsererPatient(12, "ROSSI", "Mario");
    m_cadre.Envoyer(WMU_OUVRIR_PATIENT, 12, 0);
    // The name is appended directly, so the folder must come with its final backslash. A file left
    // by an earlier run is deleted before the export, or it could be read in place of a new one.
    const std::string chemin = std::string(DonneCheminApplication(0).GetString()) + "PAZIENTE.TXT";
    ::DeleteFileA(chemin.c_str());
    m_cadre.ExporterPatientTexte();
    // Binary mode keeps the line break as the two bytes written; text mode would turn them into
    // one.
    std::FILE* fichier = std::fopen(chemin.c_str(), "rb");
    ASSERT_NE(nullptr, fichier);
    char texte[64] = {};
    const size_t lus = std::fread(texte, 1, sizeof texte - 1, fichier);
    // Closed before the deletion, which Windows would refuse while the file is open.
    std::fclose(fichier);
    ::DeleteFileA(chemin.c_str());
    // The string is built from the count read, so extra bytes would show: the text has 11 + 2 + 2
    // = 15 bytes, and a final line break would make it 17.
    EXPECT_EQ("ROSSI Mario\r\n12", std::string(texte, lus));
}
