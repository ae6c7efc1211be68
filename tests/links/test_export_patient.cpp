// The patient export for NCeph and Nemotec on a real main frame with a
// current patient: the clipboard text read back byte for byte, the program
// the fake imaging program stood for with the arguments it received, the
// rights, a clipboard held by another thread, and the drag that is offered.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "afxole.h"
#include "common32.h"
#include "datastore.h"
#include "export_patient.h"
#include "patient_open_fixture.h"
#include "presse_papiers.h"
#include "releve_pair.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"

using namespace qxtest;

namespace {

// Compared whole with the text of the refusal dialog, so a change of wording in the program fails
// RefusedRightsOfferNothingAndStartNothing.
constexpr char kDroitRefuse[] = "Vous n'avez pas les droits nécessaires pour cette opération.";
// A fixed absolute path, so tests that need Nemotec installed copy the fake program here and need
// write access to the folder. TearDown deletes the file again, because
// MissingProgramsLeaveTheTextOnTheClipboard counts on its absence.
constexpr char kNemotec[] = "c:\\program files\\nemotec\\nemotec dental studio\\nemotec dental studio.exe";
// 1 January 2020 on the OLE day scale.
constexpr UINT32 kJourCreation = 43831;

// Builds the expected clipboard text. The tab goes in front of each field, not between fields, so
// an empty field still shows: {"12", ""} gives the prefix, a tab, 12 and a final tab, and fifteen
// empty strings give the prefix and fifteen tabs.
std::string Tabules(const std::vector<std::string>& champs)
{
    std::string texte = "CONEXION PACIENTE:";
    for (const std::string& champ : champs)
        texte += "\t" + champ;
    return texte;
}

// Gives each test a document whose current patient is number 12, a log in a temporary folder and a
// WIN.INI without NORVALIS entries. A test that wants NCeph or Nemotec to start has to put the
// fake program in place itself.
class ExportPatient : public OuverturePatientTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the lines after it already use the inherited frame
        // and document.
        OuverturePatientTest::SetUp();
        ASSERT_TRUE(AfxOleInit());
        AfxGetApp()->m_pMainWnd = &m_cadre;
        // The log goes to the test's own folder, where Journal() reads it back. The null key in
        // the next call deletes the whole NORVALIS section, so no NCeph program is configured at
        // the start of a test.
        FixeFichierLog(m_dossier.File("Gestion.log").c_str());
        ::WriteProfileStringA("NORVALIS", nullptr, nullptr);
        Patient12();
    }
    void TearDown() override
    {
        // Comes ahead of DeleteFileA because Windows does not delete an executable that is still
        // running.
        m_pairs.Terminer();
        ::WriteProfileStringA("NORVALIS", nullptr, nullptr);
        ::DeleteFileA(kNemotec);
        // The log is detached before the temporary folder that holds it goes away with the
        // fixture's members.
        FixeFichierLog(nullptr);
        // Points the application back at the base fixture's window, so that it keeps no pointer to
        // the frame SetUp gave it.
        AfxGetApp()->m_pMainWnd = &m_principale;
        OuverturePatientTest::TearDown();
    }
    // Patient 12 without maiden name, telephones or note.
    void Patient12()
    {
        TPatient& p = m_document->Patient();
        // Resets the whole record first. Table tests call Patient12 before each case, and a field
        // changed by the case before must not carry over.
        p = TPatient{};
        p.Numero = 12;
        AfxCopyField(p.Nom, "MARTIN");
        AfxCopyField(p.Prenom, "Paul");
        AfxCopyField(p.Adresse1, "3 rue Haute");
        AfxCopyField(p.Ville, "LYON");
        AfxCopyField(p.CodePostal, "69001");
        AfxCopyField(p.NumeroSecu, "180016912345678");
        p.DateCreation = kJourCreation;
        // The packed date is copied as raw bytes because the record's field has another type than
        // UINT32. Day, month and year go in that order, and the export shows 14/07/1980.
        const UINT32 naissance = CompacteDateNaissance(14, 7, 1980);
        std::memcpy(&p.DateNaissance, &naissance, sizeof naissance);
        // 1 is exported as M; the table below shows that 0 and 2 both give F.
        p.Sexe = 1;
    }
    std::string Journal() const { return m_dossier.ReadFile("Gestion.log"); }

    TempFolder m_dossier{"qxexport"};
    PairsDeTest m_pairs;
};

// Runs the NCeph link over a table of patients and compares the complete text. With no program
// configured, the clipboard is the result under test.
TEST_F(ExportPatient, TheClipboardTextOfTheNCephLink)
{
    TPostIt note{};
    // The patient record refers to its note by this number: the case with NumeroPostIt 5 finds it,
    // while 77 matches no note inserted here.
    note.Numero = 5;
    note.NumeroPatient = 12;
    // The tab would pass for a field separator, so it must come out as a blank. The line break
    // inside the note is kept.
    AfxCopyField(note.Texte, "Allergie\tp\xE9nicilline\r\nVoir le dossier");
    ASSERT_EQ(BT_OK, GetBtrievePostIt()->Insert(note));
    const std::string date = "01/01/2020";
    const std::string naissance = "14/07/1980";
    struct Cas {
        // A captureless lambda converts to this plain function pointer, so each case carries just
        // its difference from Patient12.
        const char* nom;
        void (*changer)(TPatient&);
        std::string texte;
    };
    // The fifteen fields are number, name, maiden name, first name, joined address, town, a field
    // that is blank for patient 12, postcode, creation date, social-security number, two
    // telephones, note, birth date and sex. A missing text is sent as one blank, but a missing
    // address or date as an empty field.
    const Cas cas[] = {
        {"patient 12 without maiden name, telephones or note", [](TPatient&) {},
         Tabules({"12", "MARTIN", " ", "Paul", "3 rue Haute", "LYON", " ", "69001", date, "180016912345678", " ", " ", " ",
                  naissance, "M"})},
        {"every field filled",
         [](TPatient& p) {
             // The three address lines are joined with one blank between them, giving "3 rue Haute
             // Bât B Porte 2" as a single field.
             AfxCopyField(p.NomJeuneFille, "DURAND");
             AfxCopyField(p.Adresse2, "B\xE2t B");
             AfxCopyField(p.Adresse3, "Porte 2");
             AfxCopyField(p.Telephone1, "0478000001");
             AfxCopyField(p.Telephone2, "0678000002");
             p.NumeroPostIt = 5;
         },
         Tabules({"12", "MARTIN", "DURAND", "Paul", "3 rue Haute B\xE2t B Porte 2", "LYON", " ", "69001", date,
                  "180016912345678", "0478000001", "0678000002", "Allergie p\xE9nicilline\r\nVoir le dossier", naissance,
                  "M"})},
        {"trailing blanks of the address go, the blanks between the lines stay",
         [](TPatient& p) {
             // An empty first line still contributes its joining blank, hence the leading blank in
             // " Rue  Basse". The two blanks inside the second line stay, and those at its end go.
             AfxCopyField(p.Adresse1, "");
             AfxCopyField(p.Adresse2, "Rue  Basse  ");
         },
         Tabules({"12", "MARTIN", " ", "Paul", " Rue  Basse", "LYON", " ", "69001", date, "180016912345678", " ", " ", " ",
                  naissance, "M"})},
        {"sex 0 is F", [](TPatient& p) { p.Sexe = 0; },
         Tabules({"12", "MARTIN", " ", "Paul", "3 rue Haute", "LYON", " ", "69001", date, "180016912345678", " ", " ", " ",
                  naissance, "F"})},
        {"sex 2 is F", [](TPatient& p) { p.Sexe = 2; },
         Tabules({"12", "MARTIN", " ", "Paul", "3 rue Haute", "LYON", " ", "69001", date, "180016912345678", " ", " ", " ",
                  naissance, "F"})},
        {"a note that cannot be read, no dates, empty texts",
         [](TPatient& p) {
             // The unreadable note is sent as one blank and the export still goes through.
             p.NumeroPostIt = 77;
             // Day 0 gives an empty field, not the first day of the OLE scale; the birth date with
             // its bytes at zero is treated the same way.
             p.DateCreation = 0;
             std::memset(&p.DateNaissance, 0, sizeof p.DateNaissance);
             AfxCopyField(p.Adresse1, "");
             AfxCopyField(p.Ville, "");
             AfxCopyField(p.CodePostal, "");
             AfxCopyField(p.NumeroSecu, "");
             AfxCopyField(p.Prenom, "");
         },
         Tabules({"12", "MARTIN", " ", " ", "", " ", " ", " ", "", " ", " ", " ", " ", "", "M"})},
        {"a tab in a name is sent as a blank", [](TPatient& p) { AfxCopyField(p.Nom, "MARTIN\tX"); },
         Tabules({"12", "MARTIN X", " ", "Paul", "3 rue Haute", "LYON", " ", "69001", date, "180016912345678", " ", " ",
                  " ", naissance, "M"})},
        {"patient number 0: fifteen empty fields", [](TPatient& p) { p.Numero = 0; },
         Tabules(std::vector<std::string>(15, ""))},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Patient12();
        c.changer(m_document->Patient());
        // Overwrites the text of the case before. The cases for sex 0 and sex 2 expect the same
        // text, so without this the second would pass even if nothing were copied.
        MettreDansPressePapiers("AVANT");

        m_document->LiaisonNCeph();

        EXPECT_EQ(c.texte, TexteDuPressePapiers());
    }
}

// The Nemotec text has ADDEDIT as an extra field before the number, and the program receives /s
// and the patient number.
TEST_F(ExportPatient, NemotecGetsThePrefixAndTheNumber)
{
    CreeRepertoire("c:\\program files\\nemotec\\nemotec dental studio\\");
    // FALSE lets the copy replace a file that an earlier, interrupted run left behind.
    ASSERT_TRUE(::CopyFileA(BinPath("TW.EXE").c_str(), kNemotec, FALSE));

    m_document->LiaisonNemotec();

    EXPECT_EQ("CONEXION PACIENTE:\tADDEDIT\t12\tMARTIN\t \tPaul\t3 rue Haute\tLYON\t \t69001\t01/01/2020\t"
              "180016912345678\t \t \t \t14/07/1980\tM",
              TexteDuPressePapiers());
    const auto releve = m_pairs.AttendreReleve("nemotec dental studio.exe");
    ASSERT_TRUE(releve);
    // The count includes the program itself, so its path has arrived as one argument in spite of
    // its blanks. The ASSERT stops the test before it reads arguments that are not there.
    ASSERT_EQ(3, releve->Nombre("argc"));
    EXPECT_EQ("/s", releve->Octets("arg1"));
    EXPECT_EQ("12", releve->Octets("arg2"));
}

// The program path is put together from two WIN.INI entries, the folder DirNCeph and the file name
// NCeph.
TEST_F(ExportPatient, NCephIsTheProgramThatWinIniNames)
{
    const std::string programme = m_dossier.File("NCEPH32.EXE");
    ASSERT_TRUE(::CopyFileA(BinPath("TW.EXE").c_str(), programme.c_str(), FALSE));
    ASSERT_TRUE(::WriteProfileStringA("NORVALIS", "DirNCeph", m_dossier.Path().c_str()));
    ASSERT_TRUE(::WriteProfileStringA("NORVALIS", "NCeph", "NCEPH32.EXE"));

    m_document->LiaisonNCeph();

    const auto releve = m_pairs.AttendreReleve("NCEPH32.EXE");
    ASSERT_TRUE(releve);
    // The full path is compared, so a program of the same name started from another folder would
    // not pass.
    EXPECT_EQ(programme, releve->Octets("programme"));
    ASSERT_EQ(2, releve->Nombre("argc"));
    EXPECT_EQ("12", releve->Octets("arg1"));
    // Position 0 means that the text begins with this prefix. Text that lacks it gives npos and
    // fails as well.
    EXPECT_EQ(0u, TexteDuPressePapiers().find("CONEXION PACIENTE:\t12\tMARTIN\t"));
}

// The text is offered before and independently of the start: a missing program gives no dialog,
// and the user can still paste the patient.
TEST_F(ExportPatient, MissingProgramsLeaveTheTextOnTheClipboard)
{
    struct Cas {
        const char* nom;
        // A pointer to member lets one loop drive both links. The call goes through
        // m_document.get() because the usual smart pointers have no ->* operator.
        void (CQUARTELIS32Doc::*lanceur)();
        const char* debut;
    };
    const Cas cas[] = {
        {"NCeph not configured in WIN.INI", &CQUARTELIS32Doc::LiaisonNCeph, "CONEXION PACIENTE:\t12\t"},
        {"Nemotec not installed", &CQUARTELIS32Doc::LiaisonNemotec, "CONEXION PACIENTE:\tADDEDIT\t12\t"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // No answer is prepared, since no dialog is expected; Seen() would list one that came up.
        DialogAnswerer reponses;
        (m_document.get()->*c.lanceur)();
        EXPECT_TRUE(reponses.Seen().empty());
        // The half second after this check gives a program started by mistake the time to leave
        // its record before the records are counted.
        EXPECT_EQ(0u, TexteDuPressePapiers().find(c.debut));
        ::Sleep(500);
        EXPECT_EQ(0u, m_pairs.NombreDeReleves());
    }
}

// Without its right a link shows one message, leaves the clipboard as it was and starts nothing.
TEST_F(ExportPatient, RefusedRightsOfferNothingAndStartNothing)
{
    // Nemotec is really installed here, so the absence of a record comes from the refusal and not
    // from a missing file.
    CreeRepertoire("c:\\program files\\nemotec\\nemotec dental studio\\");
    ASSERT_TRUE(::CopyFileA(BinPath("TW.EXE").c_str(), kNemotec, FALSE));
    struct Cas {
        const char* nom;
        void (CQUARTELIS32Doc::*lanceur)();
        // Index into the user's Droits array: 66 for Nemotec, 67 for NCeph.
        int droit;
    };
    const Cas cas[] = {
        {"Nemotec without right 66", &CQUARTELIS32Doc::LiaisonNemotec, 66},
        {"NCeph without right 67", &CQUARTELIS32Doc::LiaisonNCeph, 67},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ConnecterUtilisateur(0xFF, 0xFF);
        // Every right but the link's own.
        std::memset(m_document->m_Utilisateur.Droits, 0xFF, sizeof m_document->m_Utilisateur.Droits);
        // Must follow the memset, which also gives back the right that the case before took away.
        m_document->m_Utilisateur.Droits[c.droit] = 0;
        MettreDansPressePapiers("AVANT");
        DialogAnswerer reponses;
        // The refusal waits for an answer, so the button is prepared before the link is called.
        reponses.ThenPress(IDOK);

        (m_document.get()->*c.lanceur)();

        // Stops here if there was no dialog, because the next line reads the first entry.
        ASSERT_EQ(1u, reponses.Seen().size());
        EXPECT_EQ(kDroitRefuse, reponses.Seen()[0].message);
        EXPECT_EQ("AVANT", TexteDuPressePapiers());
        ::Sleep(500);
        EXPECT_EQ(0u, m_pairs.NombreDeReleves());
    }
    // With the right the same user goes through.
    std::memset(m_document->m_Utilisateur.Droits, 0xFF, sizeof m_document->m_Utilisateur.Droits);
    // The counter-proof: the same user and the same installed program now give a start.
    m_document->LiaisonNemotec();
    EXPECT_TRUE(m_pairs.AttendreReleve("nemotec dental studio.exe"));
}

// The export retries while another thread has the clipboard open, but gives up in the end. The
// limit lies somewhere between the 300 ms and the 5 s of the two cases.
TEST_F(ExportPatient, AClipboardHeldByAnotherThreadIsWaitedForBriefly)
{
    struct Cas {
        const char* nom;
        DWORD tenuMs;
        bool place;
    };
    // The order matters. Both cases write to the same log, so the case that must not find the "non
    // disponible" line has to run before the one that produces it.
    const Cas cas[] = {
        {"released after 300 ms: the text arrives", 300, true},
        {"held for 5 s: logged, the old text stays", 5000, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        MettreDansPressePapiers("AVANT");
        std::atomic<bool> ouvert{false};
        std::thread autre([&] {
            // A clipboard opened by one thread cannot be opened by another until it is closed, and
            // the closing belongs to the thread that opened it.
            ouvert = ::OpenClipboard(nullptr) != FALSE;
            ::Sleep(c.tenuMs);
            ::CloseClipboard();
        });
        // The export must not begin before the other thread really holds the clipboard, or it
        // would succeed at once without waiting.
        while (!ouvert)
            ::Sleep(5);
        TExportPatient exportPatient;
        RemplirExportPatient(&m_document->Patient(), &exportPatient);
        // The empty first argument gives the text of the NCeph link, without an extra field such
        // as ADDEDIT before the number.
        const BOOL place = ExporterPatientPressePapiers("", &exportPatient);
        // Joined before the clipboard is read back, because in the 5 s case the other thread may
        // still have it open.
        autre.join();

        EXPECT_EQ(c.place, place != FALSE);
        EXPECT_EQ(c.place ? Tabules({"12", "MARTIN", " ", "Paul", "3 rue Haute", "LYON", " ", "69001", "01/01/2020",
                                     "180016912345678", " ", " ", " ", "14/07/1980", "M"})
                          : std::string("AVANT"),
                  TexteDuPressePapiers());
        EXPECT_EQ(!c.place, Journal().find("presse-papiers non disponible") != std::string::npos);
        // The patient's data never go to the log.
        EXPECT_EQ(std::string::npos, Journal().find("MARTIN"));
    }
}

// A drop source that lets a drag start and counts what the drag asked it.
class SourceDeTest : public COleDropSource {
public:
    // The answer is fixed for the whole drag, so the drag ends at the first question without a
    // real mouse button.
    explicit SourceDeTest(SCODE reponse) : m_reponse(reponse) {}
    BOOL OnBeginDrag() override { return TRUE; }
    SCODE QueryContinueDrag(BOOL, DWORD) override
    {
        ++m_questions;
        return m_reponse;
    }
    int m_questions = 0;

private:
    SCODE m_reponse;
};

// DoDragDrop must return without any user at the mouse; otherwise the program, or this test, would
// hang in the drag loop.
TEST_F(ExportPatient, TheDragEndsByItself)
{
    auto source = [] {
        // Six bytes hold TEXTE and its closing zero. Each data source gets a new block, which the
        // test does not free after CacheGlobalData has taken it.
        HGLOBAL bloc = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 6);
        std::memcpy(::GlobalLock(bloc), "TEXTE", 6);
        ::GlobalUnlock(bloc);
        return bloc;
    };
    {
        // No mouse button held: no drag at all.
        COleDataSource donnees;
        donnees.CacheGlobalData(CF_TEXT, source());
        const DWORD debut = ::GetTickCount();
        EXPECT_EQ(static_cast<DWORD>(DROPEFFECT_NONE), donnees.DoDragDrop());
        // The unsigned subtraction stays right even when the tick counter wraps to 0 between the
        // two readings.
        EXPECT_LT(::GetTickCount() - debut, 2000u);
    }
    struct Cas {
        const char* nom;
        SCODE reponse;
    };
    for (const Cas& c : {Cas{"dropped where no target lies", DRAGDROP_S_DROP}, Cas{"cancelled", DRAGDROP_S_CANCEL}}) {
        SCOPED_TRACE(c.nom);
        COleDataSource donnees;
        donnees.CacheGlobalData(CF_TEXT, source());
        SourceDeTest depot(c.reponse);
        EXPECT_EQ(static_cast<DWORD>(DROPEFFECT_NONE),
                  donnees.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, nullptr, &depot));
        // DROPEFFECT_NONE is also the result when no drag starts, so the count is what proves that
        // one did.
        EXPECT_GE(depot.m_questions, 1);
    }
}

// Reads the cached text in two ways, directly through IDataObject and from another thread through
// the clipboard.
TEST_F(ExportPatient, TheDataSourceGivesItsTextToWhoeverAsks)
{
    COleDataSource donnees;
    HGLOBAL bloc = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 4);
    std::memcpy(::GlobalLock(bloc), "abc", 4);
    ::GlobalUnlock(bloc);
    donnees.CacheGlobalData(CF_TEXT, bloc);
    IDataObject* objet = donnees.GetDataObject();
    FORMATETC texte{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    // The same description with a format that was never cached, which must be refused.
    FORMATETC autre{CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    EXPECT_EQ(S_OK, objet->QueryGetData(&texte));
    EXPECT_NE(S_OK, objet->QueryGetData(&autre));
    STGMEDIUM support{};
    ASSERT_EQ(S_OK, objet->GetData(&texte, &support));
    // The copy matters for ownership: ReleaseStgMedium frees the receiver's block, and the source
    // still has to serve its own to the clipboard further down.
    EXPECT_NE(bloc, support.hGlobal) << "the receiver gets its own copy";
    EXPECT_STREQ("abc", static_cast<const char*>(::GlobalLock(support.hGlobal)));
    ::GlobalUnlock(support.hGlobal);
    ::ReleaseStgMedium(&support);
    IEnumFORMATETC* formats = nullptr;
    ASSERT_EQ(S_OK, objet->EnumFormatEtc(DATADIR_GET, &formats));
    FORMATETC lu{};
    ULONG n = 0;
    EXPECT_EQ(S_OK, formats->Next(1, &lu, &n));
    EXPECT_EQ(CF_TEXT, lu.cfFormat);
    // One format was cached, so the second request finds nothing left and Next reports S_FALSE.
    EXPECT_EQ(S_FALSE, formats->Next(1, &lu, &n));
    formats->Release();

    // Another thread of another apartment reads it through the clipboard.
    ASSERT_TRUE(donnees.SetClipboard());
    std::string lu2;
    std::atomic<bool> fini{false};
    std::thread lecteur([&] {
        // The text is stored before the flag is set, so once the loop below sees fini the reading
        // is over. A plain join in place of that loop would block the thread that has to serve the
        // request.
        lu2 = TexteDuPressePapiers();
        fini = true;
    });
    // The clipboard's owner window renders on request: serve it meanwhile.
    while (!fini) {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
        ::Sleep(5);
    }
    lecteur.join();
    EXPECT_EQ("abc", lu2);
}

} // namespace
