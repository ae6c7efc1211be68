// Command lines for other programs and their start.
#include <gtest/gtest.h>

#include "store_fixture.h"
#include "support/app_folder.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

#include <shellapi.h>

#include <sstream>
#include <string>
#include <vector>

using namespace qxtest;

namespace {

// The arguments as the system's parser reads the command line back (argv[0] dropped).
std::vector<std::string> Relire(const CString& ligne)
{
    // With a length of -1 the count includes the final zero, so the buffer has room for it and
    // c_str() below ends at the right place.
    int n = MultiByteToWideChar(CP_ACP, 0, ligne, -1, nullptr, 0);
    std::wstring large(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ligne, -1, large.data(), n);
    int nombre = 0;
    // The result is null when parsing fails; the loop then does nothing and the caller gets an
    // empty list. The loop starts at 1 because the first entry is the program.
    LPWSTR* arguments = CommandLineToArgvW(large.c_str(), &nombre);
    std::vector<std::string> lus;
    for (int i = 1; arguments && i < nombre; ++i) {
        char octets[4096] = "";
        WideCharToMultiByte(CP_ACP, 0, arguments[i], -1, octets, sizeof octets, nullptr, nullptr);
        lus.emplace_back(octets);
    }
    // The pointer array and its texts are one block, so a single LocalFree is enough, and it must
    // come after the texts have been copied into lus.
    LocalFree(arguments);
    return lus;
}

// The arguments that make command-line parsers stumble.
const std::vector<std::string> kArgumentsDifficiles = {
    "simple",
    "avec espace",
    "",
    "guillemet \" au milieu",
    "\"entre guillemets\"",
    "C:\\Program Files\\",        // trailing backslash in quotes
    "C:\\dossier\\",              // trailing backslash, no blank
    "a\\\\\"b",                   // backslashes before a quotation mark
    "\\\\serveur\\partage",
    "tab\tet\nligne",
    "DUPONT\" /delete \"",        // a name trying to add an argument
    "Hélène Lefèvre",
};

std::vector<CString> EnCString(const std::vector<std::string>& v)
{
    return std::vector<CString>(v.begin(), v.end());
}

// Starts the child through the library and reads what it received.
class EnfantArguments {
public:
    EnfantArguments() : m_sortie(m_dossier.File("args.txt"))
    {
        // The variable is set in this process and inherited by the child, so an EnfantArguments
        // must exist before RunExternalProcess is called.
        SetEnvironmentVariableA("QX_ARGS_OUT", m_sortie.c_str());
    }
    // Removes the variable so that programs started by later tests do not inherit the path of this
    // one.
    ~EnfantArguments() { SetEnvironmentVariableA("QX_ARGS_OUT", nullptr); }

    // Waits for the file; returns false on time-out.
    bool Attendre(std::vector<std::string>& arguments, std::string& dossier)
    {
        // Polls for at most 400 * 25 ms, or 10 seconds. Not every test holds a process handle to
        // wait on, so the file itself is the signal.
        for (int i = 0; i < 400 && !m_dossier.Exists("args.txt"); ++i)
            Sleep(25);
        if (!m_dossier.Exists("args.txt"))
            return false;
        // The first line is the child's current folder, and each further line is one argument with
        // two hexadecimal digits per byte: 6162 is "ab". This lets line breaks and quotation marks
        // inside an argument survive the file, and an empty line stands for an empty argument.
        std::istringstream lignes(m_dossier.ReadFile("args.txt"));
        std::getline(lignes, dossier);
        std::string ligne;
        while (std::getline(lignes, ligne)) {
            std::string octets;
            // The bound i + 1 < size keeps substr on full pairs; a single leftover character at
            // the end of the line is ignored.
            for (size_t i = 0; i + 1 < ligne.size(); i += 2)
                octets += static_cast<char>(std::stoi(ligne.substr(i, 2), nullptr, 16));
            arguments.push_back(octets);
        }
        return true;
    }

private:
    // Must stay declared before m_sortie: members are initialised in declaration order, and the
    // constructor builds m_sortie from this folder.
    TempFolder m_dossier;
    std::string m_sortie;
};

}  // namespace

TEST(CommandLines, QuotingMatchesTheWindowsRules)
{
    for (const std::string& argument : kArgumentsDifficiles) {
        SCOPED_TRACE(argument);
        // The same text as the test helper's reference quoting...
        EXPECT_EQ(ProtegeArgument(argument.c_str()).str(), QuoteArgument(argument));
        // ...and the system's parser gives back exactly one, unchanged argument.
        std::vector<std::string> lus = Relire(ConstruitLigneDeCommande("C:\\Prog\\x.exe", {argument.c_str()}));
        // An ASSERT, because lus[0] is read next and an argument that vanished would leave the
        // vector empty.
        ASSERT_EQ(lus.size(), 1u);
        EXPECT_EQ(lus[0], argument);
    }
    // Quotation marks are added only when needed. The empty text needs them, or the argument would
    // disappear from the line.
    EXPECT_EQ(ProtegeArgument("simple"), "simple");
    EXPECT_EQ(ProtegeArgument(""), "\"\"");
    // All the arguments together, after a program path with a blank. Were that path not quoted,
    // its second half would show up as an extra first argument, since Relire drops only one entry.
    EXPECT_EQ(Relire(ConstruitLigneDeCommande("C:\\Program Files\\x.exe", EnCString(kArgumentsDifficiles))),
              kArgumentsDifficiles);
}

TEST(CommandLines, PlaceholdersCannotAddOrSplitArguments)
{
    // Holds a blank, quotation marks, something that looks like an option, and a final backslash,
    // which would escape a closing quotation mark placed right after it.
    const std::string nom = "DUPONT\" /delete \"C:\\";
    struct Cas {
        const char* modele;
        std::vector<std::string> attendus;
    };
    // The blanks and quotation marks of the template decide where arguments begin and end; those
    // of the values are plain text. Glued parts are the delicate ones: for %3"post", simply
    // writing "a b" followed by "post" puts two quotation marks side by side, which the system's
    // parser can read as a literal one. The expected argument is a bpost.
    const Cas cas[] = {
        {"/p %1 /n %2", {"/p", nom, "/n", "42"}},
        {"/p \"%1\" /n %2", {"/p", nom, "/n", "42"}},
        {"/p\"%1 et %2\"", {"/p" + nom + " et 42"}},
        {"/patient=%1", {"/patient=" + nom}},
        {"C:\\img\\%2\\%1", {"C:\\img\\42\\" + nom}},
        {"%4 %1", {"", nom}},                  // a missing value is an empty argument
        {"\"pre\"%3", {"prea b"}},              // glued to quoted parts of the text
        {"%3\"post\"", {"a bpost"}},
        {"\"%3\"", {"a b"}},
        {"%3\"x\"%1 %2", {"a bx" + nom, "42"}},
        {"\"\"%1", {nom}},
        {"100%% %2", {"100%", "42"}},
        {"%1\"x y\"", {nom + "x y"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.modele);
        // The program is put in front because Relire drops the first entry.
        CString ligne = "\"C:\\Prog\\x.exe\" " +
                        RemplaceParametresLigneDeCommande(c.modele, {CString(nom.c_str()), CString("42"), CString("a b")});
        EXPECT_EQ(Relire(ligne), c.attendus) << ligne.GetString();
    }
}

TEST(ExternalPrograms, ChildReceivesTheArgumentsIntact)
{
    EnfantArguments enfant;
    HANDLE processus = nullptr;
    std::string programme = BinPath("common32_args_child.exe");
    ASSERT_TRUE(RunExternalProcess(programme.c_str(), EnCString(kArgumentsDifficiles), &processus));
    ASSERT_NE(processus, nullptr);
    // Waiting for the end comes before reading the exit code, which would otherwise be
    // STILL_ACTIVE. The handle belongs to the caller and is closed below.
    EXPECT_EQ(WaitForSingleObject(processus, 20000), WAIT_OBJECT_0);
    // Starts at a value other than 0, so a failed GetExitCodeProcess cannot pass for success.
    DWORD code = 99;
    GetExitCodeProcess(processus, &code);
    CloseHandle(processus);
    EXPECT_EQ(code, 0u);
    std::vector<std::string> recus;
    std::string dossier;
    ASSERT_TRUE(enfant.Attendre(recus, dossier));
    EXPECT_EQ(recus, kArgumentsDifficiles);
    // Started in its own folder.
    EXPECT_EQ(dossier + "\\", AppFolder());
}

TEST(ExternalPrograms, ArgumentTextIsPassedAsWritten)
{
    EnfantArguments enfant;
    // The form the shell uses for a restart: its command line followed by NODEMO.
    ASSERT_TRUE(RunExternalProcess(BinPath("common32_args_child.exe").c_str(), "123NODEMO \"deux mots\""));
    std::vector<std::string> recus;
    std::string dossier;
    ASSERT_TRUE(enfant.Attendre(recus, dossier));
    // This overload takes one text, not a list: nothing is quoted for the caller, and the child
    // splits it by the usual rules, hence two arguments.
    EXPECT_EQ(recus, (std::vector<std::string>{"123NODEMO", "deux mots"}));
}

using ApplicationFolderPrograms = MagasinPropre;

TEST_F(ApplicationFolderPrograms, BareNamesComeFromTheApplicationFolder)
{
    // Only the folder of this path matters here: the child is then started by its bare name and
    // must be found beside it.
    FixeCheminApplication(BinPath("QUARTEX.exe").c_str());
    EnfantArguments enfant;
    ASSERT_TRUE(RunExternalProcess("common32_args_child.exe", ""));
    std::vector<std::string> recus;
    std::string dossier;
    ASSERT_TRUE(enfant.Attendre(recus, dossier));
    // An empty argument text means no argument at all, unlike a list holding one empty string.
    EXPECT_TRUE(recus.empty());
}

TEST(ExternalPrograms, MissingProgramFailsAndIsLogged)
{
    TempFolder dossier;
    FixeFichierLog(dossier.File("erreurs.log").c_str());
    std::string absent = dossier.File("absent.exe");
    // Cleared first so that the code read below can only come from this start. It is read at once,
    // before other calls can replace it.
    SetLastError(0);
    EXPECT_FALSE(RunExternalProcess(absent.c_str(), "secret-du-patient"));
    DWORD erreur = GetLastError();
    EXPECT_TRUE(erreur == ERROR_FILE_NOT_FOUND || erreur == ERROR_PATH_NOT_FOUND) << erreur;
    std::string journal = dossier.ReadFile("erreurs.log");
    EXPECT_NE(journal.find(absent), std::string::npos) << journal;
    EXPECT_NE(journal.find("erreur " + std::to_string(erreur)), std::string::npos) << journal;
    // The arguments are not written: they may hold a patient's data.
    EXPECT_EQ(journal.find("secret-du-patient"), std::string::npos) << journal;

    // The explicit vector type selects the overload that takes a list. An empty program name fails
    // in that form too.
    EXPECT_FALSE(RunExternalProcess("", std::vector<CString>{}));
    // A quotation mark cannot occur in a Windows file name, and here it would also upset the
    // quoting of the command line, so a name holding one fails with ERROR_INVALID_NAME.
    EXPECT_FALSE(RunExternalProcess("C:\\a\"b.exe", ""));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_NAME));
    // Ends the redirection of the log into this test's temporary folder.
    FixeFichierLog(nullptr);
}
