// The interface language that ORB-Imaging shows: "CurrentLanguage" of the
// [Language] section of its INI file, kept in step with the language of this
// run when the suite's language table knows it.
#include "orb_imaging.h"

#include <vector>

#include "common32.h"
#include "common32_textfile.h"

namespace {

// A text value of the edition's per-user root, read whole; empty when it
// cannot be read.
CString ValeurRacineEdition(HKEY racine, const char* nom)
{
    DWORD type = 0;
    DWORD taille = 0;
    if (::RegQueryValueExA(racine, nom, nullptr, &type, nullptr, &taille) != ERROR_SUCCESS
        || (type != REG_SZ && type != REG_EXPAND_SZ) || taille == 0)
        return CString();
    std::vector<char> texte(taille + 1, '\0');
    if (::RegQueryValueExA(racine, nom, nullptr, &type, reinterpret_cast<BYTE*>(texte.data()), &taille)
        != ERROR_SUCCESS)
        return CString();
    // A value stored without its terminator ends at its size.
    texte[taille < texte.size() ? taille : texte.size() - 1] = '\0';
    return CString(texte.data());
}

struct TValeursRacine {
    CString threadLocal;
    CString quartAppPath;
};

TValeursRacine LireRacineEdition()
{
    HKEY racine = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, DonneRacineRegistreEdition(), 0, KEY_READ, &racine) != ERROR_SUCCESS)
        return {};
    TValeursRacine valeurs{ValeurRacineEdition(racine, "ThreadLocal"), ValeurRacineEdition(racine, "QuartAppPath")};
    ::RegCloseKey(racine);
    return valeurs;
}

bool EstFichier(const CString& chemin)
{
    const DWORD attributs = ::GetFileAttributesA(chemin);
    return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Whether a "key=value" line of the table gives that language as the
// second ";" field of its value.
bool TableConnaitLaLangue(const CString& table, const CString& langue)
{
    CTextFileRead lecture(table);
    CString ligne;
    while (lecture.ReadLine(ligne)) {
        ligne.Trim();
        if (ligne.IsEmpty() || ligne.Left(2) == "//")
            continue;
        const int egal = ligne.Find('=');
        if (egal <= 0)
            continue;
        if (("0x" + SousChaine(ligne.Mid(egal + 1), 1, ";")).CompareNoCase(langue) == 0)
            return true;
    }
    return false;
}

CString DossierWindows()
{
    char dossier[MAX_PATH] = "";
    const UINT n = ::GetWindowsDirectoryA(dossier, MAX_PATH);
    return n > 0 && n < MAX_PATH ? CString(dossier, static_cast<int>(n)) : CString();
}

// Sets the language line of every [Language] section, or adds one.
void FixerLangue(std::vector<CString>& lignes, const CString& langue)
{
    const CString ligneDeLangue = "CurrentLanguage=" + langue;
    bool trouvee = false;
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (lignes[i].CompareNoCase("[Language]") != 0)
            continue;
        trouvee = true;
        if (i + 1 == lignes.size()) {
            lignes.push_back(ligneDeLangue);
            break;
        }
        CString& suivante = lignes[i + 1];
        const int egal = suivante.Find('=');
        if (egal > 0) {
            if (suivante.Mid(egal + 1).CompareNoCase(langue) != 0) {
                CString cle = suivante.Left(egal);
                cle.Trim();
                suivante = cle + "=" + langue;
            }
        } else {
            lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(i) + 1, ligneDeLangue);
        }
    }
    if (!trouvee) {
        lignes.push_back("[Language]");
        lignes.push_back(ligneDeLangue);
    }
}

} // namespace

void SynchroniserLangueORBImaging()
{
    const TValeursRacine racine = LireRacineEdition();
    const CString langue = "0x" + racine.threadLocal;
    const CString table = racine.quartAppPath + "\\Lexicon.fil";
    if (!EstFichier(table) || !TableConnaitLaLangue(table, langue))
        return;

    const CString fichierIni = DossierWindows() + "\\Heliora.ini";
    std::vector<CString> lignes;
    {
        CTextFileRead lecture(fichierIni);
        CString ligne;
        while (lecture.ReadLine(ligne)) {
            ligne.Trim();
            lignes.push_back(ligne);
        }
    }
    FixerLangue(lignes, langue);

    // Written beside the file and swapped in: the program may read it at
    // any moment. A file that cannot be written is not reported.
    CTextFileWrite ecriture(fichierIni, 0);
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (i > 0)
            ecriture.WriteEndl();
        ecriture << lignes[i];
    }
    ecriture.Close();
}
