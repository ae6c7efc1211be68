// The application's idle-time work: when the network is read and the files
// are checked, the agenda change counter, and the imaging import with its
// line kinds, over a workstation's data file. The main window is the frame
// over a plain window; the change messages it is posted are kept.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "QUARTELIS32App.h"
#include "QUARTELIS32Doc.h"
#include "app_idle.h"
#include "cadre_de_test.h"
#include "common32.h"
#include "datastore.h"
#include "informe_codes.h"
#include "startup_fixture.h"
#include "support/app_folder.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

// ---------------------------------------------------------------------------
// Scheduling

struct CasPlanification {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* nom;
    DWORD derniereLecture;
    DWORD dernierControle;
    // Milliseconds on the same 32-bit clock as the two times above; it wraps to 0 after
    // 0xFFFFFFFF.
    DWORD maintenant;
    DWORD delaiLecture;
    DWORD intervalle;
    ETravailInactif attendu;
};

// Needs no SetUp: each case writes both global times itself before it asks for the choice.
class PlanificationInactivite : public ::testing::TestWithParam<CasPlanification> {};

TEST_P(PlanificationInactivite, ChoisitLeTravailEtNoteSonHeure)
{
    const CasPlanification& c = GetParam();
    g_dwDerniereLectureReseau = c.derniereLecture;
    g_dwDernierControle = c.dernierControle;
    EXPECT_EQ(c.attendu, ChoisirTravailInactif(c.maintenant, c.delaiLecture, c.intervalle));
    // Only the time of the chosen work moves to the present; the other keeps its value, so work
    // that was passed over stays due.
    EXPECT_EQ(c.attendu == ETravailInactif::LectureReseau ? c.maintenant : c.derniereLecture, g_dwDerniereLectureReseau);
    EXPECT_EQ(c.attendu == ETravailInactif::ControleFichiers ? c.maintenant : c.dernierControle, g_dwDernierControle);
}

constexpr auto L = ETravailInactif::LectureReseau;
constexpr auto C = ETravailInactif::ControleFichiers;
constexpr auto A = ETravailInactif::Aucun;

// Both delays must be exceeded, not just reached: 15001 - 10000 reads the network, 15000 - 10000
// does not. When both are due the read wins, as in the first case. An interval under 250 counts as
// 250, so with 100 a gap of 200 does nothing and 251 checks. A present time lower than the stored
// one means the clock has wrapped, and the work is due at once, although 50 - 0xFFFFFF00 is only
// 306 in unsigned arithmetic.
INSTANTIATE_TEST_SUITE_P(
    Cas, PlanificationInactivite,
    ::testing::Values(
        CasPlanification{"PremierPassage", 0, 0, 100000, 5000, 250, L},
        CasPlanification{"LectureAuDelaiDepasse", 10000, 14000, 15001, 5000, 250, L},
        CasPlanification{"PasDeLectureAuDelaiExact", 10000, 14000, 15000, 5000, 250, C},
        CasPlanification{"ControleEntreDeuxLectures", 10000, 0, 10100, 5000, 250, C},
        CasPlanification{"ControleAuPlusToutesLes250", 10000, 10100, 10350, 5000, 250, A},
        CasPlanification{"ControleApres250", 10000, 10100, 10351, 5000, 250, C},
        CasPlanification{"Intervalle100CompteComme250", 10000, 10100, 10300, 5000, 100, A},
        CasPlanification{"Intervalle100Apres250", 10000, 10100, 10351, 5000, 100, C},
        CasPlanification{"IntervalleLongRespecte", 10000, 10100, 11000, 5000, 1000, A},
        CasPlanification{"CompteurRepartiForceLaLecture", 0xFFFFFF00u, 0xFFFFFF80u, 50, 5000, 250, L},
        CasPlanification{"PuisLeControle", 50, 0xFFFFFF80u, 60, 5000, 250, C}),
    [](const auto& info) { return std::string(info.param.nom); });

// Plays twenty seconds of idle passes, one every 10 ms, letting the function keep its own times
// between calls.
TEST(PlanificationInactiviteSuivie, MessagesReguliersLisentLeReseauToutesLesCinqSecondes)
{
    g_dwDerniereLectureReseau = 100000;
    g_dwDernierControle = 100000;
    std::vector<DWORD> lectures;
    std::vector<DWORD> controles;
    for (DWORD t = 100000; t <= 120000; t += 10) {
        switch (ChoisirTravailInactif(t, 5000, 250)) {
        case ETravailInactif::LectureReseau: lectures.push_back(t); break;
        case ETravailInactif::ControleFichiers: controles.push_back(t); break;
        case ETravailInactif::Aucun: break;
        }
    }
    // At 105000 exactly 5000 ms have gone by, which is not enough, so the read falls on the next
    // step. Each read counts from the previous one, hence the drift of 10 ms; the fourth would
    // come at 120040, after the end.
    EXPECT_EQ((std::vector<DWORD>{105010, 110020, 115030}), lectures);
    // With steps of 10 ms a check comes 260 ms after the last at the earliest, so 20000 ms hold
    // about 76; the bound leaves room for passes taken by a read.
    ASSERT_GE(controles.size(), 60u);
    for (size_t i = 1; i < controles.size(); ++i)
        EXPECT_GT(controles[i] - controles[i - 1], 250u) << i;
}

// ---------------------------------------------------------------------------
// The workstation, the document and the frame

// The frame keeps the change messages it is posted instead of relaying them.
class CCadreInactivite : public CCadreDeTest {
public:
    struct Message {
        UINT message;
        WPARAM code;
        LPARAM detail;
        // Lets whole vectors of messages be compared, so a test checks number, order and content
        // at once.
        bool operator==(const Message&) const = default;
    };
    std::vector<Message> m_messages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Kept messages stop here and are answered 1; the rest go on to the base class.
        if (message == WMU_INFORME_MODULE || message == WMU_INFORME_MODULE_LOCAL) {
            m_messages.push_back({message, wParam, lParam});
            return 1;
        }
        return CCadreDeTest::WindowProc(message, wParam, lParam);
    }
};

// Used by googletest when a comparison fails. It has to stay in the namespace of Message to be
// found, and it prints the number as an offset from WM_USER.
std::ostream& operator<<(std::ostream& os, const CCadreInactivite::Message& m)
{
    return os << "{" << (m.message - WM_USER) << ", " << m.code << ", " << m.detail << "}";
}

using Message = CCadreInactivite::Message;

// Builds a workstation, an application, a document and a frame for each test. Tests write the
// import or agenda file, run one pass, deliver the posted messages, then look at the tables, the
// files and the messages kept by the frame.
class TravailInactif : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixeCheminApplication(BinPath("QUARTEX.exe").c_str());
        FixeModeSansFenetre(TRUE);
        FixeProjectType(0);
        m_poste = std::make_unique<PosteDeTest>();
        // MFC allows one application object per process; if there is one already it is used, and
        // m_app stays empty so that TearDown leaves it alone.
        if (!AfxGetApp())
            m_app = std::make_unique<CQUARTELIS32App>();
        m_langue = LoadLibraryExA(BinPath("UiText40C.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(nullptr, m_langue);
        // Needed before texts are read from the resources, as PreparerRemboursement does for its
        // category.
        FixeRessourcesLangue(m_langue);
        m_document = std::make_unique<CQUARTELIS32Doc>();
        m_cadre = std::make_unique<CCadreInactivite>();
        ASSERT_TRUE(m_cadre->Creer());
        // The idle handler is called on the application, so the test frame must be its main window
        // to receive the messages.
        AfxGetApp()->m_pMainWnd = m_cadre.get();
        // These globals outlive a test, so times and counter are put back to zero for each one.
        g_dwDerniereLectureReseau = 0;
        g_dwDernierControle = 0;
        g_nCompteurAgenda = 0;
        // Patient 12 is the one the tests open; 40 stands for somebody else, whose lines must stay
        // in the file.
        AjouterPatient(12, "DURAND");
        AjouterPatient(40, "MARTIN");
    }
    void TearDown() override
    {
        // Cleared first, so that the application does not keep a pointer to the frame destroyed
        // just below.
        if (AfxGetApp())
            AfxGetApp()->m_pMainWnd = nullptr;
        m_cadre.reset();
        m_document.reset();
        // The resources are detached before the library that holds them is freed.
        FixeRessourcesLangue(nullptr);
        if (m_langue)
            FreeLibrary(m_langue);
        m_app.reset();
        FixeProjectType(0);
        m_poste.reset();
    }

    static void AjouterPatient(int numero, const char* nom)
    {
        // Zeroed, so NumeroPhoto starts at 0 and any other value later comes from an import.
        TPatient patient{};
        patient.Numero = numero;
        AfxCopyField(patient.Nom, nom);
        ASSERT_EQ(0, GetBtrieveLesPatients()->Insert(patient));
    }
    void OuvrirPatient(int numero)
    {
        ASSERT_EQ(0, GetBtrieveLesPatients()->GetEqual(0, static_cast<long>(numero)));
        // Copies the record into the document; from here on the table and the document can differ,
        // and the tests check each of them.
        m_document->Patient() = GetBtrieveLesPatients()->Patient();
    }
    // Reads the table again rather than the document, and moves the table's current record in
    // doing so.
    static TPatient LirePatient(int numero)
    {
        EXPECT_EQ(0, GetBtrieveLesPatients()->GetEqual(0, static_cast<long>(numero)));
        return GetBtrieveLesPatients()->Patient();
    }

    std::string FichierImport() const { return m_poste->Dossier().Path() + "\\Radios\\" + kFichierImportImagerie; }
    std::string FichierAgenda() const { return m_poste->DossierData() + kFichierCompteurAgenda; }
    static void Ecrire(const std::string& chemin, const std::string& contenu)
    {
        // Binary mode keeps the line endings as given, which matters for the lines rewritten by
        // the import. The temporary stream is closed at the end of the statement, so the file is
        // free before the code under test opens it.
        std::ofstream(chemin, std::ios::binary | std::ios::trunc) << contenu;
    }
    // A missing file reads as an empty string, like an empty one; Existe tells them apart.
    static std::string Lire(const std::string& chemin)
    {
        std::ifstream fichier(chemin, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
    }
    static bool Existe(const std::string& chemin) { return GetFileAttributesA(chemin.c_str()) != INVALID_FILE_ATTRIBUTES; }

    // Delivers what was posted to the frame.
    void Distribuer()
    {
        MSG msg;
        // Posted messages wait in the thread's queue and reach WindowProc only through this loop,
        // so a test that looks at m_messages without it would see nothing.
        while (PeekMessageA(&msg, m_cadre->m_hWnd, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    // Runs one import and returns only the messages of that import, as earlier ones are cleared
    // first.
    std::vector<Message> Importer()
    {
        m_cadre->m_messages.clear();
        ImporterFichierImagerie(*m_cadre);
        Distribuer();
        return m_cadre->m_messages;
    }

    // A picture family "PANO" standing for the act "RADIO" of practitioner
    // 3 (definition 101); definition 100 is the family's reference.
    static void PreparerActes()
    {
        TParamGeneraux famille{};
        AfxCopyField(famille.Categorie, "FIMG");
        AfxCopyField(famille.Code, "PANO");
        AfxCopyField(famille.Libelle, "Panoramique");
        // The chain to follow: the family points to definition 100, whose act code "RADIO"
        // together with practitioner 3 leads to definition 101.
        famille.Acte.NumeroActe = 100;
        ASSERT_EQ(0, GetBtrieveParamGeneraux()->Insert(famille));

        TParamActes reference{};
        reference.Numero = 100;
        AfxCopyField(reference.CodeActe, "RADIO");
        // Same act code as the definition below but another practitioner number, so taking the
        // reference itself would show up as 100 instead of 101.
        reference.NumeroActe = 1;
        AfxCopyField(reference.Libelle, "Radio de référence");
        ASSERT_EQ(0, GetBtrieveParamActes()->Insert(reference));

        TParamActes definition{};
        definition.Numero = 101;
        AfxCopyField(definition.CodeLettreCle, "Z");
        definition.NumeroActe = 3;
        AfxCopyField(definition.CodeActe, "RADIO");
        AfxCopyField(definition.Libelle, "Radio panoramique");
        definition.Coefficient1 = 2;
        definition.Montant1 = 2500;
        AfxCopyField(definition.Devise, "EUR");
        AfxCopyField(definition.CodeMontant1, "M1");
        // The values differ from one another so that a field copied to the wrong place is noticed.
        definition.Donnee85 = 0x85;
        definition.Donnee86 = 0x86;
        definition.Donnee87 = 0x87;
        definition.Donnee88 = 0x888;
        definition.Donnee8B = 0x8B8B;
        definition.Donnee8F = 0x8F8;
        definition.Donnee94 = 0x9494;
        AfxCopyField(definition.TexteA1, "TEXTE A1");
        AfxCopyField(definition.TexteAC, "TEXTE AC");
        ASSERT_EQ(0, GetBtrieveParamActes()->Insert(definition));
    }
    static std::vector<TActesSPO> Actes()
    {
        std::vector<TActesSPO> actes;
        CBtrieveActesSPO* table = GetBtrieveActesSPO();
        // Reaching the end, or finding the table empty, is how this walk normally stops, so those
        // two statuses are named for its duration and the list is cleared afterwards.
        table->NePasAfficher(BT_FIN_DE_FICHIER, BT_CLE_NON_TROUVEE, 0);
        for (int st = table->GetFirst(); st == 0; st = table->GetNext())
            actes.push_back(table->Acte());
        table->NePasAfficher(0);
        return actes;
    }
    static std::vector<TPostIt> Notes()
    {
        std::vector<TPostIt> notes;
        CBtrievePostIt* table = GetBtrievePostIt();
        table->NePasAfficher(BT_FIN_DE_FICHIER, BT_CLE_NON_TROUVEE, 0);
        for (int st = table->GetFirst(); st == 0; st = table->GetNext())
            notes.push_back(table->PostIt());
        table->NePasAfficher(0);
        return notes;
    }

    std::unique_ptr<PosteDeTest> m_poste;
    // Empty when the process already had an application.
    std::unique_ptr<CWinApp> m_app;
    HINSTANCE m_langue = nullptr;
    std::unique_ptr<CQUARTELIS32Doc> m_document;
    std::unique_ptr<CCadreInactivite> m_cadre;
};

// ---------------------------------------------------------------------------
// The idle handler

TEST_F(TravailInactif, UnPassageLitLeReseauLeSuivantRegardeLesFichiers)
{
    // Ten minutes between reads, so that after the first pass no other read falls due during the
    // test.
    EcrireApplicationIni("RESEAU", "DelaiLecture", 600000);
    OuvrirPatient(12);
    Ecrire(FichierImport(), "PORTRAIT;12;5\r\n");
    // 700000 ms ago is past the delay of 600000, so the read is due; the check is marked as just
    // done.
    g_dwDerniereLectureReseau = GetTickCount() - 700000;
    g_dwDernierControle = GetTickCount();

    const DWORD avant = GetTickCount();
    EXPECT_FALSE(AppliQuartelis()->OnIdle(0));
    EXPECT_GE(g_dwDerniereLectureReseau, avant);
    EXPECT_TRUE(Existe(FichierImport())) << "a network pass looks at no file";

    // Moves the last check one second back. The read has just been made, so this pass goes to the
    // files.
    g_dwDernierControle = GetTickCount() - 1000;
    EXPECT_FALSE(AppliQuartelis()->OnIdle(1));
    // The only line was for the open patient and has been used, so the file is removed.
    EXPECT_FALSE(Existe(FichierImport()));
    EXPECT_EQ(5u, LirePatient(12).NumeroPhoto);

    // Right after a check, nothing is looked at again.
    Ecrire(FichierImport(), "PORTRAIT;12;6\r\n");
    // The check has just noted its time, so the new line must wait.
    EXPECT_FALSE(AppliQuartelis()->OnIdle(2));
    EXPECT_TRUE(Existe(FichierImport()));
}

TEST_F(TravailInactif, AgendaVerrouilleLaisseLImportSeFaire)
{
    // The agenda counter is looked at with project type 1; a later test keeps the type 0 set by
    // SetUp and gets no message.
    FixeProjectType(1);
    const std::string racine = m_poste->Dossier().Path() + "\\";
    FixeCheminData((racine + "Data\\").c_str());
    FixeCheminRadios((racine + "Radios\\").c_str());
    EcrireApplicationIni("RESEAU", "DelaiLecture", 600000);
    OuvrirPatient(12);
    Ecrire(FichierAgenda(), "9\r\n");
    Ecrire(FichierImport(), "PORTRAIT;12;8\r\n");
    // A share mode of 0 refuses any other opening of the agenda file while this handle is held.
    HANDLE verrou = CreateFileA(FichierAgenda().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, verrou);
    // Read just done and check one second old: the pass is bound to be a check.
    g_dwDerniereLectureReseau = GetTickCount();
    g_dwDernierControle = GetTickCount() - 1000;

    AppliQuartelis()->OnIdle(0);
    Distribuer();
    CloseHandle(verrou);
    // The number 9 could not be read, so the counter keeps its value and the change is not lost,
    // only announced later.
    EXPECT_EQ(0, g_nCompteurAgenda);
    EXPECT_EQ(8u, LirePatient(12).NumeroPhoto);
    EXPECT_EQ((std::vector<Message>{{WMU_INFORME_MODULE, INFORME_PATIENT_MODIFIE, 12}}), m_cadre->m_messages);

    // Free again: the next check reads it.
    m_cadre->m_messages.clear();
    // Back-dated again, otherwise the check made a moment ago would hold this one off.
    g_dwDernierControle = GetTickCount() - 1000;
    AppliQuartelis()->OnIdle(1);
    Distribuer();
    EXPECT_EQ((std::vector<Message>{{WMU_INFORME_MODULE_LOCAL, INFORME_AGENDA_MODIFIE, 9}}), m_cadre->m_messages);
}

TEST_F(TravailInactif, AgendaSurveilleEnEditionXPSeulement)
{
    EcrireApplicationIni("RESEAU", "DelaiLecture", 600000);
    Ecrire(FichierAgenda(), "4\r\n");
    g_dwDerniereLectureReseau = GetTickCount();
    g_dwDernierControle = GetTickCount() - 1000;
    AppliQuartelis()->OnIdle(0);
    Distribuer();
    // The file holds 4 and the counter 0, a difference that would be announced if the agenda were
    // watched.
    EXPECT_TRUE(m_cadre->m_messages.empty());
    EXPECT_EQ(0, g_nCompteurAgenda);
}

// ---------------------------------------------------------------------------
// The agenda change counter

TEST_F(TravailInactif, CompteurAgendaChangeNotifieUneFois)
{
    // Calls the watch directly, without the idle handler, so neither the times nor the project
    // type plays a part. Each call returns its own messages only.
    auto Surveiller = [this] {
        m_cadre->m_messages.clear();
        SurveillerCompteurAgenda(*m_cadre);
        Distribuer();
        return m_cadre->m_messages;
    };
    EXPECT_TRUE(Surveiller().empty()) << "no file";

    Ecrire(FichierAgenda(), "0\r\n");
    EXPECT_TRUE(Surveiller().empty()) << "the counter starts at 0";

    // Only the first line counts; the text after it is ignored.
    Ecrire(FichierAgenda(), "17\r\nautre ligne\r\n");
    EXPECT_EQ((std::vector<Message>{{WMU_INFORME_MODULE_LOCAL, INFORME_AGENDA_MODIFIE, 17}}), Surveiller());
    EXPECT_TRUE(Surveiller().empty()) << "same number";
    EXPECT_TRUE(Surveiller().empty());

    // A last line without an ending is read all the same.
    Ecrire(FichierAgenda(), "18");
    EXPECT_EQ((std::vector<Message>{{WMU_INFORME_MODULE_LOCAL, INFORME_AGENDA_MODIFIE, 18}}), Surveiller());

    Ecrire(FichierAgenda(), "");
    EXPECT_TRUE(Surveiller().empty()) << "no first line";
    // An empty file does not put the counter back to 0; otherwise the next reading of 18 would be
    // announced a second time.
    EXPECT_EQ(18, g_nCompteurAgenda);
}

// ---------------------------------------------------------------------------
// The imaging import

TEST_F(TravailInactif, LignesDuPatientOuvertTraiteesLesAutresGardeesDansLOrdre)
{
    OuvrirPatient(12);
    // Mixes both patients, a kind the import does not know and a bare line feed, to show what is
    // used, dropped or kept.
    Ecrire(FichierImport(), "PORTRAIT;40;1\r\n"
                            "PORTRAIT;12;5\r\n"
                            "AUTRE;40;x\n"
                            "INCONNU;12;y\r\n"
                            "PORTRAIT;40;2\r\n");
    // One message for two lines of patient 12: the unknown kind is dropped without a word.
    EXPECT_EQ((std::vector<Message>{{WMU_INFORME_MODULE, INFORME_PATIENT_MODIFIE, 12}}), Importer());
    // Kept lines stay in their order, unknown kinds included since they belong to another patient,
    // and the bare line feed comes back as a full line ending.
    EXPECT_EQ("PORTRAIT;40;1\r\nAUTRE;40;x\r\nPORTRAIT;40;2\r\n", Lire(FichierImport()));
    EXPECT_EQ(5u, LirePatient(12).NumeroPhoto);
    EXPECT_EQ(5u, m_document->Patient().NumeroPhoto) << "the shell's current patient";
    EXPECT_EQ(0u, LirePatient(40).NumeroPhoto);
    EXPECT_STREQ("DURAND", m_document->Patient().Nom);
}

TEST_F(TravailInactif, SansPatientOuvertToutResteDansLeFichier)
{
    // The blank and non-numeric patient fields must not be taken for a match with "no patient
    // open".
    const std::string contenu = "PORTRAIT;12;5\r\nPORTRAIT;;5\r\nCOTATION;abc;1;3\r\n;\r\n";
    Ecrire(FichierImport(), contenu);
    EXPECT_TRUE(Importer().empty());
    EXPECT_EQ(contenu, Lire(FichierImport()));
    EXPECT_EQ(0u, LirePatient(12).NumeroPhoto);
}

TEST_F(TravailInactif, PortraitDUnPatientAbsentNotifieSansRienEcrire)
{
    m_document->Patient().Numero = 77; // open in the shell, not in the table
    Ecrire(FichierImport(), "PORTRAIT;77;5\r\n");
    // The message goes out although no record was found, and the line is used up.
    EXPECT_EQ((std::vector<Message>{{WMU_INFORME_MODULE, INFORME_PATIENT_MODIFIE, 77}}), Importer());
    // The document's photo number is left alone too when the table has no such patient.
    EXPECT_EQ(0u, m_document->Patient().NumeroPhoto);
    EXPECT_FALSE(Existe(FichierImport()));
}

TEST_F(TravailInactif, CotationCreeLActeEtSaNote)
{
    PreparerActes();
    OuvrirPatient(12);
    // In order: kind, patient, value kept with the act, practitioner, date, teeth, picture family
    // and note text.
    Ecrire(FichierImport(), "COTATION;12;77;3;15/03/2024;11 21;PANO;Cliché à revoir\r\n");
    const std::vector<Message> messages = Importer();

    const std::vector<TActesSPO> actes = Actes();
    ASSERT_EQ(1u, actes.size());
    const TActesSPO& a = actes[0];
    // The message carries the number of the stored act, so it can be compared only after the table
    // has been read.
    EXPECT_EQ((std::vector<Message>{{WMU_INFORME_MODULE, INFORME_ACTE_AJOUTE, static_cast<LPARAM>(a.Numero)}}), messages);
    EXPECT_NE(0u, a.Numero);
    EXPECT_EQ(12u, a.NumeroPatient);
    EXPECT_EQ(static_cast<std::uint32_t>(DeformateDateStr("15/03/2024")), a.Date);
    // The practitioner's own definition, not the family's reference 100.
    EXPECT_EQ(101u, a.NumeroDefinition);
    EXPECT_EQ(3u, a.NumeroPraticien);
    EXPECT_EQ(' ', a.Etat);
    EXPECT_EQ(0x86, a.Donnee86);
    EXPECT_EQ(2500, a.Montant);
    EXPECT_EQ(DeformateToutesLesDentsStr("11 21"), a.Dents);
    // Without this, the line above would also hold if both conversions gave 0.
    EXPECT_NE(0u, a.Dents);
    EXPECT_STREQ("EUR", a.Devise);
    EXPECT_STREQ("Radio panoramique", a.Libelle);
    EXPECT_STREQ("M1", a.CodeMontant);
    EXPECT_EQ(0x85, a.Donnee85);
    EXPECT_EQ(0x87, a.Donnee87);
    EXPECT_STREQ("Z", a.CodeLettreCle);
    EXPECT_EQ(0x888, a.Donnee88);
    EXPECT_EQ(2u, a.Coefficient);
    EXPECT_EQ(0x8F8, a.Donnee8F);
    EXPECT_EQ(0x8B8Bu, a.Donnee8B);
    EXPECT_EQ(0x9494u, a.Donnee94);
    EXPECT_STREQ("TEXTE A1", a.TexteA1);
    EXPECT_STREQ("TEXTE AC", a.TexteAC);
    // The third field of the line, stored as it came.
    EXPECT_EQ(77u, a.ValeurImport);

    const std::vector<TPostIt> notes = Notes();
    ASSERT_EQ(1u, notes.size());
    // The act points to its note by number; the note in turn carries the patient and the act's
    // date.
    EXPECT_EQ(notes[0].Numero, a.NumeroPostIt);
    EXPECT_EQ(12u, notes[0].NumeroPatient) << "the note is the patient's";
    EXPECT_EQ(a.Date, notes[0].Date);
    EXPECT_EQ(0, notes[0].Genre);
    EXPECT_STREQ("Cliché à revoir", notes[0].Texte);
    EXPECT_FALSE(Existe(FichierImport()));
}

TEST_F(TravailInactif, CotationSansNoteNiCodeConnu)
{
    PreparerActes();
    OuvrirPatient(12);
    // Seven lines of which one becomes an act. Cutting "PANOR" to the field's four characters
    // would give the known family PANO, so a code that is too long has to be refused before it is
    // copied.
    Ecrire(FichierImport(), "COTATION;12;1;3;15/03/2024;11;PANO\r\n"
                            "COTATION;12;1;3;15/03/2024;11;XXXX;note perdue\r\n"  // unknown family
                            "COTATION;12;1;9;15/03/2024;11;PANO;note perdue\r\n"  // no definition for 9
                            "COTATION;12;1;3;15/03/2024;11;PANOR;note\r\n"        // code too long for the field
                            "COTATION;12\r\n"                                     // malformed
                            "cotation;12;1;3;15/03/2024;11;PANO\r\n"              // kinds count case
                            "COTATION;40;1;3;15/03/2024;11;PANO\r\n");
    const std::vector<Message> messages = Importer();
    const std::vector<TActesSPO> actes = Actes();
    ASSERT_EQ(1u, actes.size());
    // The line has no eighth field, so the act points to no note.
    EXPECT_EQ(0u, actes[0].NumeroPostIt);
    // The refused lines had note texts, and none may leave a note without its act.
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ((std::vector<Message>{{WMU_INFORME_MODULE, INFORME_ACTE_AJOUTE, static_cast<LPARAM>(actes[0].Numero)}}),
              messages);
    // Refused lines of the open patient leave the file as well; only the line of patient 40 stays.
    EXPECT_EQ("COTATION;40;1;3;15/03/2024;11;PANO\r\n", Lire(FichierImport()));
}

TEST_F(TravailInactif, FichierVerrouilleParLeProgrammeDImagerieAttendLePassageSuivant)
{
    OuvrirPatient(12);
    Ecrire(FichierImport(), "PORTRAIT;12;5\r\n");
    // Others may still open the file for reading but not for writing. The import could read the
    // line but not take it out, so it must not carry it out either, or the next pass would do it
    // twice.
    HANDLE imagerie = CreateFileA(FichierImport().c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, imagerie);
    EXPECT_TRUE(Importer().empty());
    EXPECT_EQ(0u, LirePatient(12).NumeroPhoto);
    CloseHandle(imagerie);

    // Once the handle is closed the same line goes through, with nothing to write again.
    EXPECT_EQ(1u, Importer().size());
    EXPECT_EQ(5u, LirePatient(12).NumeroPhoto);
    EXPECT_FALSE(Existe(FichierImport()));
}

TEST_F(TravailInactif, LignesImporteesNeLeSontJamaisDeuxFois)
{
    PreparerActes();
    OuvrirPatient(12);
    // One line that works and one with an unknown family: both are used up, so a second pass finds
    // neither.
    Ecrire(FichierImport(), "COTATION;12;1;3;15/03/2024;11;PANO\r\nCOTATION;12;1;3;15/03/2024;11;ABSENT\r\n");
    Importer();
    ASSERT_EQ(1u, Actes().size());
    EXPECT_FALSE(Existe(FichierImport()));

    // An emptied file that stayed (it could not be removed) brings nothing
    // and goes at the next check.
    Ecrire(FichierImport(), "");
    EXPECT_TRUE(Importer().empty());
    EXPECT_EQ(1u, Actes().size());
    EXPECT_FALSE(Existe(FichierImport()));
}

// The patient 12 with a compulsory scheme paying 70 %, and the key letter Z
// of the act worth 100.00.
void PreparerRemboursement()
{
    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    // Read with a lock, since the record is changed and written back just below.
    ASSERT_EQ(0, patients->GetEqual(0, 12L, BT_VERROU_ATTENTE));
    patients->Patient().NumeroRegime = 1;
    // The rate is in hundredths of a percent: 7000 is 70.00 %.
    patients->Patient().FixeTauxRegime(1, 7000);
    ASSERT_EQ(0, patients->Update());
    TParamGeneraux lettre{};
    // The category is the first tab-separated part of a resource text, so the language library
    // must be in place before this is called.
    AfxCopyField(lettre.Categorie, SousChaine(QLLoadString(6004), 0, '\t'));
    AfxCopyField(lettre.Code, "Z");
    // Amounts of key letters have four decimals here: 1000000 is 100.00.
    lettre.LettreCle.Valeur = 1000000;
    AfxCopyField(lettre.LettreCle.Devise, "EUR");
    ASSERT_EQ(0, GetBtrieveParamGeneraux()->Insert(lettre));
}

std::vector<TFichePatient> FichesDuPatient(int patient)
{
    std::vector<TFichePatient> fiches;
    CPtrArray tableau;
    GetBtrieveFichesPatient()->LireEnregistrementsPatient(patient, tableau);
    for (INT_PTR i = 0; i < tableau.GetSize(); ++i)
        fiches.push_back(*static_cast<const TFichePatient*>(tableau[i]));
    CBTrieveRecordset::LibereEnregistrements(tableau);
    return fiches;
}

TEST_F(TravailInactif, CotationCalculeLeRemboursementEtClasseLActeDansLaFiche)
{
    PreparerActes();
    // Without the scheme and the key letter there would be no base or rate to check.
    PreparerRemboursement();
    OuvrirPatient(12);
    Ecrire(FichierImport(), "COTATION;12;1;3;15/03/2024;11;PANO\r\n");
    const std::vector<Message> messages = Importer();

    const std::vector<TActesSPO> actes = Actes();
    ASSERT_EQ(1u, actes.size());
    // Coefficient 2 (hundredths) of a key letter worth 100.00: 2.00, of
    // which the scheme pays 70 %.
    EXPECT_EQ(20000, actes[0].BaseRemboursement);
    EXPECT_EQ(7000u, actes[0].TauxRemboursement);
    // 20000 x 7000 / 10000 = 14000, that is 1.40.
    EXPECT_EQ(14000, actes[0].MontantRembourse);

    const std::vector<TFichePatient> fiches = FichesDuPatient(12);
    ASSERT_EQ(1u, fiches.size()) << "the act is filed on the patient's sheet";
    EXPECT_EQ(static_cast<std::uint32_t>(FICHE_DATEE_60), fiches[0].Type);
    // The sheet entry leads back to the act by its number, and repeats its date and practitioner.
    EXPECT_EQ(actes[0].Numero, fiches[0].Acte.NumeroActe);
    EXPECT_EQ(actes[0].Date, fiches[0].Date);
    EXPECT_EQ(3, fiches[0].NumeroPraticien);
    EXPECT_EQ((std::vector<Message>{{WMU_INFORME_MODULE, INFORME_ACTE_AJOUTE, static_cast<LPARAM>(actes[0].Numero)}}),
              messages);
}

// Lines of the current patient that cannot be carried out leave the file,
// keep nothing in the tables, announce no act and each leave a line in the
// log.
TEST_F(TravailInactif, CotationNonRepriseLaisseUneLigneAuJournalEtAucunActe)
{
    const std::string journal = m_poste->Dossier().Path() + "\\Gestion.log";
    // Sends the log to a file of this test's own, in the workstation's folder.
    FixeFichierLog(journal.c_str());
    struct Cas {
        const char* nom;
        // 12 is read from the table; another number is only set in the document, so the table does
        // not know it.
        int patientOuvert;
        const char* ligne;
        bool fermerFiches; // the patient's sheet cannot be written
        // A piece of the reason expected in the log for this case.
        const char* raison;
    } cas[] = {
        {"unknown family", 12, "COTATION;12;1;3;15/03/2024;11;XXXX;note", false, "acte introuvable"},
        {"no definition N", 12, "COTATION;12;1;9;15/03/2024;11;PANO", false, "acte introuvable"},
        {"patient not in the table", 77, "COTATION;77;1;3;15/03/2024;11;PANO;note", false,
         "remboursement non calculé"},
        {"sheet not writable", 12, "COTATION;12;1;3;15/03/2024;11;PANO;note", true, "acte non classé dans la fiche"},
    };
    PreparerActes();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Starts each case with no log, so that a reason found below cannot come from the case
        // before.
        DeleteFileA(journal.c_str());
        if (c.patientOuvert == 12)
            OuvrirPatient(12);
        else
            m_document->Patient().Numero = c.patientOuvert; // open in the shell only
        if (c.fermerFiches)
            GetBtrieveFichesPatient()->Close();
        Ecrire(FichierImport(), std::string(c.ligne) + "\r\n");
        const std::vector<Message> messages = Importer();
        if (c.fermerFiches) {
            // Opened again before the checks, as FichesDuPatient reads this very table.
            ASSERT_TRUE(GetBtrieveFichesPatient()->OpenTable(1));
        }

        EXPECT_TRUE(messages.empty());
        // A failure at any of these stages leaves neither act nor note behind, even when only the
        // filing on the sheet went wrong.
        EXPECT_TRUE(Actes().empty());
        EXPECT_TRUE(Notes().empty());
        EXPECT_TRUE(FichesDuPatient(c.patientOuvert).empty());
        // The line is not kept for another try; the log is what remains of it.
        EXPECT_FALSE(Existe(FichierImport()));
        const std::string log = Lire(journal);
        EXPECT_NE(std::string::npos, log.find("Import d'imagerie")) << log;
        EXPECT_NE(std::string::npos, log.find(c.raison)) << log;
        // The word "note" is the text given in three of the lines and is in none of the expected
        // reasons, so finding it would mean the patient's text was logged.
        EXPECT_EQ(std::string::npos, log.find("note")) << "the note's text stays out of the log: " << log;
    }
    // Detaches the log before the workstation and its folder are torn down.
    FixeFichierLog(nullptr);
}

} // namespace
