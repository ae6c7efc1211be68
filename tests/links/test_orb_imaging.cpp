// ORB-Imaging on a real main frame with a current patient: "HELIORA.INI" of
// the Windows folder read back entry by entry, the language step's rewrite of
// that file, and the start-up flags the fake program received.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "orb_imaging.h"
#include "patient_open_fixture.h"
#include "releve_pair.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "support/registry.h"
#include "support/temp_folder.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

// The same relative path serves twice: as the registry subtree under DonneCleParametres() that is
// deleted before and after each test, and as the section given to EcrireApplicationIni for the
// "Executable" entry.
constexpr char kSection[] = "Liaison\\ORB-Imaging";

// The Windows folder is where the profile functions look for a bare file name, so the paths built
// here and the reads in Entree reach the same file.
std::string DossierWindows()
{
    char dossier[MAX_PATH] = "";
    ::GetWindowsDirectoryA(dossier, MAX_PATH);
    return std::string(dossier) + "\\";
}

// The case differs from the "HELIORA.INI" that Entree passes, but Windows file names compare
// without regard to case, so both name one file.
std::string FichierIni()
{
    return DossierWindows() + "Heliora.ini";
}

// Returns the raw bytes of the file, or "<absent>" when it cannot be opened, so a missing file
// stays distinct from an empty one, which gives "". The comparison in the language test relies on
// that marker.
std::string LireFichier(const std::string& chemin)
{
    HANDLE f = ::CreateFileA(chemin.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return "<absent>";
    std::string contenu;
    char bloc[4096];
    DWORD lus = 0;
    // A successful read of zero bytes marks the end of the file; appending by count keeps embedded
    // zero bytes.
    while (::ReadFile(f, bloc, sizeof bloc, &lus, nullptr) && lus > 0)
        contenu.append(bloc, lus);
    ::CloseHandle(f);
    return contenu;
}

// Replaces any existing file and writes the bytes untranslated, so line ends are exactly those of
// the string. True only when every byte was written.
bool EcrireFichier(const std::string& chemin, const std::string& contenu)
{
    HANDLE f = ::CreateFileA(chemin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return false;
    DWORD ecrits = 0;
    const BOOL ok = ::WriteFile(f, contenu.data(), static_cast<DWORD>(contenu.size()), &ecrits, nullptr);
    ::CloseHandle(f);
    return ok && ecrits == contenu.size();
}

// An entry as the shell reads it: the bare file name, the system's profile
// functions.
std::string Entree(const char* section, const char* cle)
{
    // The default text separates a missing entry ("<absent>") from one that exists but is empty
    // (""), which the test without families depends on.
    char valeur[1024] = "";
    ::GetPrivateProfileStringA(section, cle, "<absent>", valeur, sizeof valeur, "HELIORA.INI");
    return valeur;
}

TParamGeneraux Parametre(const char* categorie, const char* code, const char* libelle)
{
    TParamGeneraux p{};
    AfxCopyField(p.Categorie, categorie);
    AfxCopyField(p.Code, code);
    AfxCopyField(p.Libelle, libelle);
    return p;
}

// A value of the edition's per-user root, put back as it was when the
// object goes.
class ValeurRacineGardee {
public:
    // The old value is read at construction, so the object must exist before anything overwrites
    // that value. An empty optional records that it did not exist.
    explicit ValeurRacineGardee(const char* nom)
        : m_nom(nom), m_ancienne(RegReadString(HKEY_CURRENT_USER, Racine(), nom))
    {
    }
    ~ValeurRacineGardee()
    {
        // A value that was missing at the start is deleted again rather than written back as an
        // empty string.
        if (m_ancienne)
            RegWriteString(HKEY_CURRENT_USER, Racine(), m_nom, *m_ancienne);
        else
            RegDeleteValue(HKEY_CURRENT_USER, Racine(), m_nom);
    }
    void Fixer(const std::string& valeur) const { RegWriteString(HKEY_CURRENT_USER, Racine(), m_nom, valeur); }
    void Effacer() const { RegDeleteValue(HKEY_CURRENT_USER, Racine(), m_nom); }

private:
    static std::string Racine() { return DonneRacineRegistreEdition().str(); }
    std::string m_nom;
    std::optional<std::string> m_ancienne;
};

class ORBImaging : public OuverturePatientTest {
protected:
    // The base set-up runs first because the steps after it use m_document. The INI path is
    // cleared both as a folder and as a file, since one test puts a folder there; the call that
    // does not fit the kind found simply fails.
    void SetUp() override
    {
        OuverturePatientTest::SetUp();
        AfxGetApp()->m_pMainWnd = &m_cadre;
        // Settings left under this key by an earlier run would otherwise carry over into the
        // launch.
        RegDeleteTree(HKEY_CURRENT_USER, std::string(DonneCleParametres().GetString()) + "\\" + kSection);
        EcrireApplicationIni(kSection, "Executable", BinPath("ORB-Imaging.EXE").c_str());
        TPraticien& praticien = m_document->m_Praticien;
        // These fields are the source of the [PRATICIEN] values expected in VerifierEntreesFixes,
        // so the two must change together.
        praticien.Numero = 4;
        AfxCopyField(praticien.Titre, "Dr");
        AfxCopyField(praticien.Prenom, "Jean");
        AfxCopyField(praticien.Nom, "DUPONT");
        AfxCopyField(praticien.LigneTitre, "Chirurgien-dentiste");
        AfxCopyField(praticien.Adresse1, "12 rue des Lilas");
        AfxCopyField(praticien.Adresse2, "Bâtiment B");
        AfxCopyField(praticien.CodePostal, "75011");
        AfxCopyField(praticien.Ville, "PARIS");
        AfxCopyField(praticien.Telephone, "0143000000");
        Patient(123, "M", "Paul", "MARTIN", CompacteDateNaissance(14, 7, 1980));
        // No language table: the language step leaves the file alone.
        m_cheminAppli.Fixer(m_dossier.File("absent"));
        ::RemoveDirectoryA(FichierIni().c_str());
        ::DeleteFileA(FichierIni().c_str());
    }
    void TearDown() override
    {
        m_pairs.Terminer();
        ::RemoveDirectoryA(FichierIni().c_str());
        ::DeleteFileA(FichierIni().c_str());
        RegDeleteTree(HKEY_CURRENT_USER, std::string(DonneCleParametres().GetString()) + "\\" + kSection);
        // Undoes the replacement made in SetUp before the base class takes its own state down.
        AfxGetApp()->m_pMainWnd = &m_principale;
        OuverturePatientTest::TearDown();
    }
    void Patient(int numero, const char* civilite, const char* prenom, const char* nom, UINT32 naissance)
    {
        TPatient& patient = m_document->Patient();
        // The whole record is reset first, so no field of the previous patient survives into the
        // next launch.
        patient = TPatient{};
        patient.Numero = numero;
        AfxCopyField(patient.Civilite, civilite);
        AfxCopyField(patient.Prenom, prenom);
        AfxCopyField(patient.Nom, nom);
        // The date is copied as its four raw bytes, in the compact form CompacteDateNaissance
        // produces; 0 is passed for the second patient.
        std::memcpy(&patient.DateNaissance, &naissance, sizeof naissance);
    }
    // Checks the entries that depend on neither the patient nor the families, so it can follow any
    // launch, including a second one over an existing file.
    void VerifierEntreesFixes()
    {
        EXPECT_EQ(DonneCheminRadios(-1, 1).str(), Entree("PICTURES", "Path"));
        EXPECT_EQ(DonneCheminPalette(1).str(), Entree("PALETTES", "Path"));
        EXPECT_EQ("1", Entree("COTATION", "Actif"));
        EXPECT_EQ("1", Entree("PORTRAIT", "Actif"));
        EXPECT_EQ("4", Entree("PRATICIEN", "Number"));
        // Title, first name and surname are joined with single spaces; the post code and town are
        // joined the same way below.
        EXPECT_EQ("Dr Jean DUPONT", Entree("PRATICIEN", "Name"));
        EXPECT_EQ("Chirurgien-dentiste", Entree("PRATICIEN", "Title1"));
        EXPECT_EQ("12 rue des Lilas", Entree("PRATICIEN", "Adresse1"));
        // The escape pins the single byte E2, the "â" of the Windows-1252 code page.
        EXPECT_EQ("B\xE2timent B", Entree("PRATICIEN", "Adresse2"));
        EXPECT_EQ("75011 PARIS", Entree("PRATICIEN", "CPVille"));
        EXPECT_EQ(FormateTelephoneStr("0143000000").str(), Entree("PRATICIEN", "Phone"));
        // Without this, the line above would also pass if the formatter returned its input
        // unchanged.
        EXPECT_NE("0143000000", Entree("PRATICIEN", "Phone")) << "the telephone is written formatted";
    }

    TempFolder m_dossier{"qxorb"};
    PairsDeTest m_pairs;
    // Both guards read the registry when the fixture is constructed, before SetUp overwrites
    // QuartAppPath, and restore it on destruction, after TearDown.
    ValeurRacineGardee m_cheminAppli{"QuartAppPath"};
    ValeurRacineGardee m_langue{"ThreadLocal"};
};

TEST_F(ORBImaging, TwoLaunchesInARowWithFamilies)
{
    CBtrieveParamGeneraux* table = GetBtrieveParamGeneraux();
    ASSERT_NE(nullptr, table);
    // Only the two FIMG rows with a code should become families. The FIMG row with an empty code,
    // the FIMH row and the CIV row are there to be left out.
    for (const TParamGeneraux& p : {Parametre("FIMG", "", "Familles d'images"), Parametre("FIMG", "RETR", "Rétro-alvéolaires"),
                                    Parametre("FIMG", "PANO", "Panoramiques"), Parametre("FIMH", "AUTRE", "Autre catégorie"),
                                    Parametre("CIV", "M", "Monsieur")})
        ASSERT_EQ(BT_OK, table->Insert(p));

    m_document->LiaisonORBImaging();

    VerifierEntreesFixes();
    // RETR was inserted before PANO, yet the list comes out in code order, and the row with the
    // empty code adds no element or stray semicolon.
    EXPECT_EQ("PANO;RETR", Entree("FAMILLE", "Famille"));
    EXPECT_EQ("Panoramiques", Entree("PANO", "Label"));
    EXPECT_EQ("R\xE9tro-alv\xE9olaires", Entree("RETR", "Label"));
    EXPECT_EQ("<absent>", Entree("AUTRE", "Label"));
    EXPECT_EQ("<absent>", Entree("M", "Label"));
    EXPECT_EQ("123", Entree("PATIENT", "Number"));
    EXPECT_EQ("M Paul MARTIN", Entree("PATIENT", "Name"));
    EXPECT_EQ("14/07/1980", Entree("PATIENT", "BirthDate"));
    const auto releve = m_pairs.Releve("ORB-Imaging.EXE");
    ASSERT_TRUE(releve);
    // Compared for equality, so any additional start-up flag would fail as well.
    EXPECT_EQ(STARTF_FORCEONFEEDBACK, releve->Nombre("drapeaux"));
    // The command line is the quoted program path alone, with no argument after it.
    EXPECT_EQ("\"" + BinPath("ORB-Imaging.EXE") + "\"", releve->Octets("ligne"));
    // The sections in the order the program expects them.
    const std::string texte = LireFichier(FichierIni());
    size_t precedente = 0;
    for (const char* section : {"[PICTURES]", "[PALETTES]", "[COTATION]", "[PORTRAIT]", "[PANO]", "[RETR]", "[FAMILLE]",
                                "[PATIENT]", "[PRATICIEN]"}) {
        // The brackets keep the search for PANO or RETR from matching the family list's own text.
        const size_t position = texte.find(section);
        // The check must stop the test here: npos is the largest size_t, so a missing section
        // would pass the order comparison below.
        ASSERT_NE(std::string::npos, position) << section;
        EXPECT_LE(precedente, position) << section;
        precedente = position;
    }
    m_pairs.Terminer();

    // The INI file is not removed between the launches, so the second one has to replace the first
    // patient's entries. The zero birth date covers a patient without one.
    Patient(7, "Mme", "Anne", "LEROY", 0);
    m_document->LiaisonORBImaging();

    VerifierEntreesFixes();
    EXPECT_EQ("PANO;RETR", Entree("FAMILLE", "Famille"));
    EXPECT_EQ("7", Entree("PATIENT", "Number"));
    EXPECT_EQ("Mme Anne LEROY", Entree("PATIENT", "Name"));
    EXPECT_EQ(FormateDateNaissanceStr(0).str(), Entree("PATIENT", "BirthDate"));
    EXPECT_TRUE(m_pairs.Releve("ORB-Imaging.EXE"));
}

TEST_F(ORBImaging, WithoutFamiliesTheListIsEmpty)
{
    // The table is not empty, but its only row belongs to another category.
    ASSERT_EQ(BT_OK, GetBtrieveParamGeneraux()->Insert(Parametre("CIV", "M", "Monsieur")));

    m_document->LiaisonORBImaging();

    VerifierEntreesFixes();
    // The entry must exist with an empty value; a missing one would read "<absent>".
    EXPECT_EQ("", Entree("FAMILLE", "Famille"));
    EXPECT_EQ("123", Entree("PATIENT", "Number"));
    EXPECT_TRUE(m_pairs.Releve("ORB-Imaging.EXE"));
}

TEST_F(ORBImaging, AFileThatCannotBeWrittenStaysSilentAndTheProgramStarts)
{
    // A folder where the INI file goes.
    ASSERT_TRUE(CreeRepertoire((FichierIni() + "\\").c_str()));
    // It has to exist before the launch to record a dialog shown during it; an empty Seen() then
    // proves that the write failure raised none.
    DialogAnswerer reponses;

    m_document->LiaisonORBImaging();

    EXPECT_TRUE(reponses.Seen().empty());
    EXPECT_EQ("<absent>", Entree("PATIENT", "Number"));
    EXPECT_TRUE(m_pairs.Releve("ORB-Imaging.EXE"));
    ::RemoveDirectoryA(FichierIni().c_str());
}

TEST_F(ORBImaging, TheLanguageStepRewritesTheLanguageLine)
{
    // The literal is split after \xE7 because a hex escape takes in every hex digit that follows,
    // and the "a" of "ais" is one. The comment, the blank line and the padded entry check that the
    // table reader copes with them.
    const std::string tableListant = "// Langues de la suite\r\n\r\n  Francais=Fran\xE7" "ais;40C;fr  \r\nEnglish=English;409;en\r\n";
    const std::string longue(60, 'A');
    struct Cas {
        const char* nom;
        std::string langue;           // "ThreadLocal"
        // No value means that Lexicon.fil does not exist for the case.
        std::optional<std::string> table;
        // No value means that the INI file does not exist before the step.
        std::optional<std::string> avant;
        std::string apres;            // "=" for the file as it was
    };
    // In the expected texts a rewritten file has its lines trimmed and loses its last line end,
    // even when the language value stays: "  [X]  \r\n A=1 \r\n" becomes "[X]\r\nA=1" before the
    // new section. An untouched file keeps its spaces and final CR LF, so the "=" cases show that
    // no rewrite took place.
    const Cas cas[] = {
        {"an empty section at the end gets the line", "40C", tableListant, "[PATIENT]\r\nNumber=1\r\n[Language]\r\n",
         "[PATIENT]\r\nNumber=1\r\n[Language]\r\nCurrentLanguage=0x40C"},
        {"0x40c is left as it stands", "40C", tableListant, "[Language]\r\nCurrentLanguage=0x40c\r\n[X]\r\nA=1\r\n",
         "[Language]\r\nCurrentLanguage=0x40c\r\n[X]\r\nA=1"},
        {"another value becomes the language under the same key", "40C", tableListant,
         "[Language]\r\n Langue = 0x409\r\n", "[Language]\r\nLangue=0x40C"},
        {"a header followed by a section gets the line inserted", "40C", tableListant, "[language]\r\n[X]\r\nA=1\r\n",
         "[language]\r\nCurrentLanguage=0x40C\r\n[X]\r\nA=1"},
        {"no section: one is appended", "40C", tableListant, "  [X]  \r\n A=1 \r\n",
         "[X]\r\nA=1\r\n[Language]\r\nCurrentLanguage=0x40C"},
        {"no file: it is created", "40C", tableListant, std::nullopt, "[Language]\r\nCurrentLanguage=0x40C"},
        {"the table's identifier compared without regard to case", "409", "English=English;409;en\r\n",
         "[Language]\r\nCurrentLanguage=0x40C\r\n", "[Language]\r\nCurrentLanguage=0x409"},
        {"a language text over 50 bytes is read whole", longue, "Long=x;" + longue + "\r\n", "[X]\r\n",
         "[X]\r\n[Language]\r\nCurrentLanguage=0x" + longue},
        {"no table: the file is untouched", "40C", std::nullopt, "[Language]\r\nCurrentLanguage=0x409\r\n", "="},
        {"an unlisted language: the file is untouched", "410", tableListant, "[Language]\r\nCurrentLanguage=0x409\r\n",
         "="},
        {"comment lines list nothing", "40C", "//Francais=x;40C\r\n", " [X]\r\n", "="},
        {"a line whose '=' comes first lists nothing", "40C", "=x;40C\r\n", " [X]\r\n", "="},
    };
    // The application folder's path is longer than 50 bytes.
    const std::string appli = m_dossier.File("Dossier de l'application avec un nom bien plus long que cinquante");
    ASSERT_TRUE(CreeRepertoire((appli + "\\").c_str()));
    m_cheminAppli.Fixer(appli);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The table and the INI file are also deleted before each case, so nothing from the
        // previous one can decide the result.
        m_langue.Fixer(c.langue);
        ::DeleteFileA((appli + "\\Lexicon.fil").c_str());
        if (c.table) {
            ASSERT_TRUE(EcrireFichier(appli + "\\Lexicon.fil", *c.table));
        }
        ::DeleteFileA(FichierIni().c_str());
        if (c.avant) {
            ASSERT_TRUE(EcrireFichier(FichierIni(), *c.avant));
        }

        // Called directly, without the launcher, so the file holds only what this step wrote.
        SynchroniserLangueORBImaging();

        // "=" stands for the starting content, or for "<absent>" if there was no file to begin
        // with.
        EXPECT_EQ(c.apres == "=" ? c.avant.value_or("<absent>") : c.apres, LireFichier(FichierIni()));
    }
}

TEST_F(ORBImaging, AnotherProgramAsksTheMainWindowForTheLaunch)
{
    // The launch arrives as a window message and must answer 1; the entries and start-up flags are
    // then checked as for a direct call.
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_LIAISON_ORB_IMAGING));

    EXPECT_EQ("123", Entree("PATIENT", "Number"));
    const auto releve = m_pairs.Releve("ORB-Imaging.EXE");
    ASSERT_TRUE(releve);
    EXPECT_EQ(STARTF_FORCEONFEEDBACK, releve->Nombre("drapeaux"));
}

TEST_F(ORBImaging, TheLauncherRunsTheLanguageStepFirst)
{
    // Replaces the missing folder set in SetUp with the one that receives Lexicon.fil, so the
    // language step has a table to work from.
    m_cheminAppli.Fixer(m_dossier.Path().substr(0, m_dossier.Path().size() - 1));
    m_langue.Fixer("40C");
    ASSERT_TRUE(m_dossier.WriteFile("Lexicon.fil", "Francais=Francais;40C;fr\r\n"));

    m_document->LiaisonORBImaging();

    // Both the language line and the patient entries must be in the final file, so neither writer
    // may discard the other's work.
    EXPECT_EQ("0x40C", Entree("Language", "CurrentLanguage"));
    EXPECT_EQ("123", Entree("PATIENT", "Number"));
}

} // namespace

namespace {

// The line reader and the whole-file writer that the language step uses.
TEST(FichiersTexte, TheReaderTakesEveryKindOfLineEnd)
{
    TempFolder dossier{"qxtexte"};
    struct Cas {
        const char* nom;
        std::string contenu;
        std::vector<std::string> lignes;
    };
    // CR LF counts as one end, while a lone CR or LF counts as one each: "a\r\n\r\n\nb\r\n" gives
    // "a", two empty lines and "b". A final line end adds no extra empty line, and an empty file
    // gives no line at all.
    const Cas cas[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"a last line without its end", "a\r\nb", {"a", "b"}},
        {"lone LF and lone CR", "a\nb\rc", {"a", "b", "c"}},
        {"empty lines stay", "a\r\n\r\n\nb\r\n", {"a", "", "", "b"}},
        {"an empty file", "", {}},
        {"bytes of the code page as they are", "\xC9t\xE9\r\n", {"\xC9t\xE9"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(dossier.WriteFile("lu.txt", c.contenu));
        CTextFileRead lecture(dossier.File("lu.txt").c_str());
        ASSERT_TRUE(lecture.IsOpen());
        std::vector<std::string> lues;
        CString ligne;
        while (lecture.ReadLine(ligne))
            lues.push_back(ligne.str());
        EXPECT_EQ(c.lignes, lues);
        EXPECT_TRUE(lecture.Eof());
    }
    CTextFileRead absent(dossier.File("absent.txt").c_str());
    EXPECT_FALSE(absent.IsOpen());
    CString ligne;
    // A reader that failed to open reports no line, so a plain read loop over it ends at once.
    EXPECT_FALSE(absent.ReadLine(ligne));
}

TEST(FichiersTexte, TheWriterReplacesTheFileOnlyWhenClosed)
{
    TempFolder dossier{"qxtexte"};
    ASSERT_TRUE(dossier.WriteFile("ecrit.txt", "ANCIEN"));
    {
        CTextFileWrite ecriture(dossier.File("ecrit.txt").c_str(), 0);
        ASSERT_TRUE(ecriture.IsOpen());
        // The text goes to a writer that is destroyed without Close, which must leave the target's
        // old content in place.
        ecriture << "nouveau";
        // Gone without Close: the old file stays whole.
    }
    EXPECT_EQ("ANCIEN", dossier.ReadFile("ecrit.txt"));
    {
        CTextFileWrite ecriture(dossier.File("ecrit.txt").c_str(), 0);
        ecriture << "un";
        // Writes CR LF. Nothing is added after the last text, so the file ends in "deux \xE9"
        // without a line end.
        ecriture.WriteEndl();
        ecriture << CString("deux \xE9");
        EXPECT_TRUE(ecriture.Close());
    }
    EXPECT_EQ("un\r\ndeux \xE9", dossier.ReadFile("ecrit.txt"));
    // Close must leave no temporary file beside the target.
    EXPECT_FALSE(dossier.Exists("ecrit.txt.qxtmp"));

    // The attribute makes the open fail. It is cleared again afterwards because Windows refuses to
    // delete a read-only file.
    ASSERT_TRUE(::SetFileAttributesA(dossier.File("ecrit.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    {
        CTextFileWrite lectureSeule(dossier.File("ecrit.txt").c_str(), 0);
        EXPECT_FALSE(lectureSeule.IsOpen());
        // Writing to a writer that never opened must have no effect; the failure is reported by
        // Close.
        lectureSeule << "autre";
        EXPECT_FALSE(lectureSeule.Close());
        // The error code is read straight after Close, since later system calls can overwrite it.
        EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), ::GetLastError());
    }
    EXPECT_EQ("un\r\ndeux \xE9", dossier.ReadFile("ecrit.txt"));
    ::SetFileAttributesA(dossier.File("ecrit.txt").c_str(), FILE_ATTRIBUTE_NORMAL);

    // A missing parent folder is an error of its own, and the writer must not create that folder.
    CTextFileWrite sansDossier(dossier.File("absent\\ecrit.txt").c_str(), 0);
    EXPECT_FALSE(sansDossier.IsOpen());
    EXPECT_FALSE(sansDossier.Close());
    EXPECT_EQ(static_cast<DWORD>(ERROR_PATH_NOT_FOUND), ::GetLastError());
    EXPECT_FALSE(dossier.Exists("absent"));
}

} // namespace
