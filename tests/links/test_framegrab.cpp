// FrameGrab on a real main frame with a current patient: the program's INI
// entries, the sensor configuration file, the patient file and the folders
// read back from disk, and the command line the fake program received.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "patient_open_fixture.h"
#include "releve_pair.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "support/registry.h"
#include "support/temp_folder.h"

using namespace qxtest;

namespace {

// Used both as the section name for EcrireApplicationIni and as a registry subkey under
// DonneCleParametres, which is how the fixture can erase the settings in one go.
constexpr char kSection[] = "Liaison\\FrameGrab";

// Ends in a backslash so that callers can append a file name directly.
std::string DossierWindows()
{
    char dossier[MAX_PATH] = "";
    ::GetWindowsDirectoryA(dossier, MAX_PATH);
    return std::string(dossier) + "\\";
}

// Returns the bytes unchanged, line ends included. A file that cannot be opened gives "<absent>",
// which keeps it apart from an empty file; the lower-case r case expects an empty one.
std::string LireFichier(const std::string& chemin)
{
    HANDLE f = ::CreateFileA(chemin.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return "<absent>";
    std::string contenu;
    char bloc[4096];
    DWORD lus = 0;
    while (::ReadFile(f, bloc, sizeof bloc, &lus, nullptr) && lus > 0)
        contenu.append(bloc, lus);
    ::CloseHandle(f);
    return contenu;
}

// True for a folder as well as for a file.
bool Existe(const std::string& chemin)
{
    return ::GetFileAttributesA(chemin.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// An entry that is missing reads as "<absent>", while one that is present without a value reads as
// an empty string.
std::string EntreeIni(const char* section, const char* cle, const std::string& fichier)
{
    char valeur[512] = "";
    ::GetPrivateProfileStringA(section, cle, "<absent>", valeur, sizeof valeur, fichier.c_str());
    return valeur;
}

// Every "{I}" of the text replaced by the pictures folder.
std::string Avec(std::string texte, const std::string& images)
{
    // The search starts again from the beginning after each replacement, so the folder name itself
    // must not contain the marker or the loop would not end.
    for (size_t p; (p = texte.find("{I}")) != std::string::npos;)
        texte.replace(p, 3, images);
    return texte;
}

// Starts each test with empty FrameGrab settings except the path of the fake program, and without
// either INI file in the Windows folder. The current patient is 57 and the practitioner's short
// code DR1 names his folder.
class FrameGrab : public OuverturePatientTest {
protected:
    void SetUp() override
    {
        OuverturePatientTest::SetUp();
        AfxGetApp()->m_pMainWnd = &m_cadre;
        FixeFichierLog(m_dossier.File("Gestion.log").c_str());
        // Removes what an earlier run may have stored, so that an entry a test does not set takes
        // its default.
        RegDeleteTree(HKEY_CURRENT_USER, std::string(DonneCleParametres().GetString()) + "\\" + kSection);
        EcrireApplicationIni(kSection, "Executable", BinPath("FRAMEGRAB.EXE").c_str());
        AfxCopyField(m_document->m_Praticien.CodeCourt, "DR1");
        AfxCopyField(m_document->m_Praticien.Nom, "DUPONT");
        TPatient& patient = m_document->Patient();
        // This number names the patient's folder as long as NumeroDossier is empty.
        patient.Numero = 57;
        AfxCopyField(patient.Nom, "MARTIN");
        AfxCopyField(patient.Prenom, "Élodie");
        // The tests also check that an INI file was not created, so one left from before would
        // mislead them.
        EffacerIni();
    }
    void TearDown() override
    {
        m_pairs.Terminer();
        EffacerIni();
        RegDeleteTree(HKEY_CURRENT_USER, std::string(DonneCleParametres().GetString()) + "\\" + kSection);
        // The workstation number lies outside the FrameGrab section and is not removed with it, so
        // it is put back to 1 by hand.
        EcrireApplicationIni("POSTE", "Numero", 1);
        // Undoes the project type that the sibling edition's test sets to 3.
        m_document->m_nTypeProjet = 0;
        FixeFichierLog(nullptr);
        AfxGetApp()->m_pMainWnd = &m_principale;
        OuverturePatientTest::TearDown();
    }
    static void EffacerIni()
    {
        ::DeleteFileA((DossierWindows() + "quartex.ini").c_str());
        ::DeleteFileA((DossierWindows() + "polymarw.ini").c_str());
    }

    TempFolder m_dossier{"qxframegrab"};
    PairsDeTest m_pairs;
};

// Checks, for each kind of sensor, the names and contents of both files, the folders, the INI
// entries and the way the program was started.
TEST_F(FrameGrab, FilesByKindWorkstationAndFolderNumber)
{
    struct Cas {
        const char* nom;
        const char* genre;
        int poste;
        const char* numeroDossier;
        const char* fichierCapteur;
        std::string capteur;
        const char* fichierPatient;
        std::string patient;
        // The last part is the folder number: the patient's 57, or the leading digits of the file
        // number when there is one.
        const char* dossierRadios; // under the practitioner folder
        const char* texteDuPoste;
    };
    // Kind V, in either case, uses fixed names, XRAY.CFG and CDEXTERN. S and R put the workstation
    // into both names with at least two digits: 3 gives 03 and 123 stays 123. A lower-case r gets
    // the names of R but an empty configuration. For the folder, 0042B7 gives 42 and A12 gives 0.
    const Cas cas[] = {
        {"kind V on workstation 3", "V", 3, "", "XRAY.CFG",
         "IO=300\r\nIRQ=3\r\nPATH={I}DR1\\\r\nRVGMODEL=2\r\nHERTZ=50\r\nINTERLACE=0\r\nPATIENT=CDEXTERN\r\n", "CDEXTERN",
         "57\r\nMARTIN \xC9lodie\r\nDR1\r\nDUPONT\r\n", "XRAY\\57\\", "03"},
        {"kind v in lower case", "v", 3, "", "XRAY.CFG",
         "IO=300\r\nIRQ=3\r\nPATH={I}DR1\\\r\nRVGMODEL=2\r\nHERTZ=50\r\nINTERLACE=0\r\nPATIENT=CDEXTERN\r\n", "CDEXTERN",
         "57\r\nMARTIN \xC9lodie\r\nDR1\r\nDUPONT\r\n", "XRAY\\57\\", "03"},
        {"kind S on workstation 3", "S", 3, "", "XRAY03.CFG",
         "PATH={I}DR1\\\r\nMODEL=SENS_A_RAY\r\nPATIENT=CDEXTERN.03\r\nSWAP=C:\\\r\nPATH SENS_A_RAY=C:\\SRAY\\EXE\\\r\n"
         "SONY=COM2\r\n",
         "CDEXTERN.03", "57\r\nMARTIN \xC9lodie\r\nDR1\r\nDUPONT\r\n", "XRAY\\57\\", "03"},
        {"kind R with its port", "R", 3, "", "XRAY03.CFG", "PRINTER=COM2\r\nPATH={I}DR1\\\r\nPATIENT=CDEXTERN.03\r\n",
         "CDEXTERN.03", "57\r\nMARTIN \xC9lodie\r\nDR1\r\nDUPONT\r\n", "XRAY\\57\\", "03"},
        {"kind r in lower case empties the file", "r", 3, "", "XRAY03.CFG", "", "CDEXTERN.03",
         "57\r\nMARTIN \xC9lodie\r\nDR1\r\nDUPONT\r\n", "XRAY\\57\\", "03"},
        {"workstation 123", "S", 123, "", "XRAY123.CFG",
         "PATH={I}DR1\\\r\nMODEL=SENS_A_RAY\r\nPATIENT=CDEXTERN.123\r\nSWAP=C:\\\r\nPATH SENS_A_RAY=C:\\SRAY\\EXE\\\r\n"
         "SONY=COM2\r\n",
         "CDEXTERN.123", "57\r\nMARTIN \xC9lodie\r\nDR1\r\nDUPONT\r\n", "XRAY\\57\\", "123"},
        {"a file number beginning with a letter is folder 0", "R", 3, "A12", "XRAY03.CFG",
         "PRINTER=COM2\r\nPATH={I}DR1\\\r\nPATIENT=CDEXTERN.03\r\n", "CDEXTERN.03",
         "0\r\nMARTIN \xC9lodie\r\nDR1\r\nDUPONT\r\n", "XRAY\\0\\", "03"},
        {"the leading digits of the file number", "R", 3, "0042B7", "XRAY03.CFG",
         "PRINTER=COM2\r\nPATH={I}DR1\\\r\nPATIENT=CDEXTERN.03\r\n", "CDEXTERN.03",
         "42\r\nMARTIN \xC9lodie\r\nDR1\r\nDUPONT\r\n", "XRAY\\42\\", "03"},
        {"the largest 32-bit folder number", "R", 3, "4294967295", "XRAY03.CFG",
         "PRINTER=COM2\r\nPATH={I}DR1\\\r\nPATIENT=CDEXTERN.03\r\n", "CDEXTERN.03",
         "4294967295\r\nMARTIN \xC9lodie\r\nDR1\r\nDUPONT\r\n", "XRAY\\4294967295\\", "03"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new folder for each case, so no file or subfolder from the case before can satisfy the
        // checks.
        TempFolder images{"qxfgimages"};
        EcrireApplicationIni(kSection, "Images", images.Path().c_str());
        EcrireApplicationIni(kSection, "TypeRadio", c.genre);
        // The port ends up after SONY= for kind S and after PRINTER= for kind R; the V
        // configuration does not contain it.
        EcrireApplicationIni(kSection, "TypePort", "COM2");
        EcrireApplicationIni("POSTE", "Numero", c.poste);
        AfxCopyField(m_document->Patient().NumeroDossier, c.numeroDossier);
        // The program sees its files in place when it starts.
        m_pairs.Fixer("REGARDER", images.File(c.fichierPatient) + ";" + images.File(c.fichierCapteur));
        // No answer is prepared, because a successful start shows no dialog.
        DialogAnswerer reponses;

        m_document->LiaisonFrameGrab();

        EXPECT_TRUE(reponses.Seen().empty());
        // The expected text holds {I} in place of the pictures folder, whose name is not known
        // until the case runs.
        EXPECT_EQ(Avec(c.capteur, images.Path()), LireFichier(images.File(c.fichierCapteur)));
        EXPECT_EQ(c.patient, LireFichier(images.File(c.fichierPatient)));
        for (const char* dossier : {"DR1\\", "DR1\\FILM\\", "DR1\\XRAY\\"})
            EXPECT_TRUE(images.Exists(dossier)) << dossier;
        EXPECT_TRUE(images.Exists(std::string("DR1\\") + c.dossierRadios));
        const std::string ini = DossierWindows() + "quartex.ini";
        EXPECT_EQ(images.Path(), EntreeIni("Dir", "Fichiers", ini));
        // The same number is written under two section names, and both are checked.
        EXPECT_EQ(c.texteDuPoste, EntreeIni("NumConsole", "NumCons", ini));
        EXPECT_EQ(c.texteDuPoste, EntreeIni("NumeroConsole", "NumCons", ini));
        const auto releve = m_pairs.Releve("FRAMEGRAB.EXE");
        ASSERT_TRUE(releve);
        // The program's path is quoted and one argument follows, which names the edition.
        EXPECT_EQ("\"" + BinPath("FRAMEGRAB.EXE") + "\" QUARTEX-R", releve->Octets("ligne"));
        // Windows looks at the requested window state just when STARTF_USESHOWWINDOW is set, so
        // the flag and SW_MAXIMIZE are checked together.
        EXPECT_EQ(STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK, releve->Nombre("drapeaux"));
        EXPECT_EQ(SW_MAXIMIZE, releve->Nombre("affichage"));
        // These are the contents the program itself found at its start, in the order given to
        // REGARDER: patient file first, then configuration. Files written after the start would
        // pass the checks above but not these.
        EXPECT_EQ(c.patient, releve->Octets("contenu0"));
        EXPECT_EQ(Avec(c.capteur, images.Path()), releve->Octets("contenu1"));
        // Ends this case's program inside the loop, before the pictures folder is removed and the
        // next case starts the same program.
        m_pairs.Terminer();
    }
}

// Uses a literal path instead of a temporary one, so that the PATH= line can be compared as
// written text.
TEST_F(FrameGrab, PractitionerFolderUnderAFixedPicturesRoot)
{
    // The folder has a fixed name and may survive an interrupted run, so it is removed before the
    // test as well as after it.
    RemoveFolderTree("C:\\IMG\\");
    EcrireApplicationIni(kSection, "Images", "C:\\IMG\\");
    EcrireApplicationIni(kSection, "TypeRadio", "S");
    EcrireApplicationIni("POSTE", "Numero", 3);

    m_document->LiaisonFrameGrab();

    EXPECT_TRUE(Existe("C:\\IMG\\DR1\\XRAY\\57\\"));
    // Position 0: the file must begin with the PATH line.
    EXPECT_EQ(0u, LireFichier("C:\\IMG\\XRAY03.CFG").find("PATH=C:\\IMG\\DR1\\\r\n"));
    EXPECT_TRUE(m_pairs.Releve("FRAMEGRAB.EXE"));
    m_pairs.Terminer();
    RemoveFolderTree("C:\\IMG\\");
}

TEST_F(FrameGrab, TheSiblingEditionUsesItsOwnIniFileRootAndCommandLine)
{
    RemoveFolderTree("C:\\POLYMARW\\");
    m_document->m_nTypeProjet = 3;
    EcrireApplicationIni(kSection, "TypeRadio", "V");
    EcrireApplicationIni("POSTE", "Numero", 2);

    m_document->LiaisonFrameGrab();

    const std::string ini = DossierWindows() + "polymarw.ini";
    EXPECT_EQ("C:\\POLYMARW\\", EntreeIni("Dir", "Fichiers", ini));
    EXPECT_EQ("02", EntreeIni("NumConsole", "NumCons", ini));
    // The other edition's file must not appear, so the entries are not written to both.
    EXPECT_FALSE(Existe(DossierWindows() + "quartex.ini"));
    // Kind V keeps the name CDEXTERN without a suffix, even though the workstation is 2.
    EXPECT_EQ("57\r\nMARTIN \xC9lodie\r\nDR1\r\nDUPONT\r\n", LireFichier("C:\\POLYMARW\\CDEXTERN"));
    const auto releve = m_pairs.Releve("FRAMEGRAB.EXE");
    ASSERT_TRUE(releve);
    EXPECT_EQ("\"" + BinPath("FRAMEGRAB.EXE") + "\" POLYMARW-R", releve->Octets("ligne"));
    m_pairs.Terminer();
    RemoveFolderTree("C:\\POLYMARW\\");
}

// With the whole section gone, the pictures go to the radiographs folder, the kind is S, the port
// LPT1, and the program is found beside the application.
TEST_F(FrameGrab, TheDefaultsAreTheRadiographsFolderAndKindS)
{
    FixeCheminApplication(BinPath("QUARTEX.exe").c_str());
    // Also removes the Executable entry that SetUp wrote, so the path checked at the end is the
    // default one.
    RegDeleteTree(HKEY_CURRENT_USER, std::string(DonneCleParametres().GetString()) + "\\" + kSection);
    EcrireApplicationIni("POSTE", "Numero", 4);
    // Asked for after the application path has been set, so that the test and the link work from
    // the same state.
    const std::string radios = DonneCheminRadios(-1, 1).str();

    m_document->LiaisonFrameGrab();

    EXPECT_EQ("PATH=" + radios + "DR1\\\r\nMODEL=SENS_A_RAY\r\nPATIENT=CDEXTERN.04\r\nSWAP=C:\\\r\n"
                                 "PATH SENS_A_RAY=C:\\SRAY\\EXE\\\r\nSONY=LPT1\r\n",
              LireFichier(radios + "XRAY04.CFG"));
    const auto releve = m_pairs.Releve("FRAMEGRAB.EXE");
    ASSERT_TRUE(releve);
    EXPECT_EQ("\"" + BinPath("FRAMEGRAB.EXE") + "\" QUARTEX-R", releve->Octets("ligne"));
    m_pairs.Terminer();
}

// A number that does not fit must be refused before the first write, not shortened to another
// patient's folder.
TEST_F(FrameGrab, NothingIsWrittenOrStartedForAFolderNumberPast32Bits)
{
    TempFolder images{"qxfgimages"};
    EcrireApplicationIni(kSection, "Images", images.Path().c_str());
    EcrireApplicationIni(kSection, "TypeRadio", "S");
    // The first value is 2^32, which would wrap to 0 in 32 bits. The second is 2^64 + 57, which
    // would wrap to 57 even in 64 bits and so look like this patient's own number.
    for (const char* numero : {"4294967296", "18446744073709551673"}) {
        SCOPED_TRACE(numero);
        AfxCopyField(m_document->Patient().NumeroDossier, numero);
        DialogAnswerer reponses;
        reponses.ThenPress(IDOK);

        m_document->LiaisonFrameGrab();

        ASSERT_EQ(1u, reponses.Seen().size());
        EXPECT_NE(std::string::npos, reponses.Seen()[0].message.find("trop grand"));
        // The INI file is missing too, so the check comes ahead of every output of the link.
        EXPECT_FALSE(Existe(DossierWindows() + "quartex.ini"));
        EXPECT_FALSE(images.Exists("DR1\\"));
        // The names for workstation 1, the number TearDown leaves behind; this test does not set
        // one.
        EXPECT_FALSE(images.Exists("XRAY01.CFG"));
        EXPECT_FALSE(images.Exists("CDEXTERN.01"));
        EXPECT_EQ(0u, m_pairs.NombreDeReleves());
    }
}

// When the configuration file fails, the link stops there: one message, no patient file and no
// start.
TEST_F(FrameGrab, AFileThatCannotBeWrittenShowsTheFileErrorAndStartsNothing)
{
    TempFolder images{"qxfgimages"};
    EcrireApplicationIni(kSection, "Images", images.Path().c_str());
    EcrireApplicationIni(kSection, "TypeRadio", "S");
    EcrireApplicationIni("POSTE", "Numero", 3);
    // A folder where the configuration file goes.
    ASSERT_TRUE(CreeRepertoire(images.File("XRAY03.CFG\\").c_str()));
    DialogAnswerer reponses;
    reponses.ThenPress(IDOK);

    m_document->LiaisonFrameGrab();

    ASSERT_EQ(1u, reponses.Seen().size());
    // The message must name the file concerned.
    EXPECT_NE(std::string::npos, reponses.Seen()[0].message.find("XRAY03.CFG"));
    // The patient file comes after the configuration file, so its absence shows that the link gave
    // up at the first failure. The wait that follows gives a program started by mistake the time
    // to leave a record.
    EXPECT_FALSE(images.Exists("CDEXTERN.03"));
    ::Sleep(1000);
    EXPECT_EQ(0u, m_pairs.NombreDeReleves());
}

} // namespace
