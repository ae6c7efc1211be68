/*
 * Builds one escaped, tab-separated line from the given values and appends it to a file beside the
 * module that contains this code. The whole line is put together in memory first, then written in
 * a single call while the file is held exclusively, so lines of several processes cannot mix.
 */
#include "service_journal.h"

namespace qxservices {

namespace {

// The journal file, open for appending under exclusive access, closed on
// every way out.
class FichierOuvert {
public:
    explicit FichierOuvert(const std::string& chemin)
    {
        // Another process may be writing its line: wait for it, a second at most.
        for (int essai = 0; essai < 50; ++essai) {
            // Share mode 0 makes another open fail while this handle lives. Append access puts the
            // write at the end without a seek, and OPEN_ALWAYS creates the file at first use.
            m_fichier = CreateFileA(chemin.c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
            // Only a sharing violation is worth another try; any other error gives up at once, and
            // Ecrire then returns false.
            if (m_fichier != INVALID_HANDLE_VALUE || GetLastError() != ERROR_SHARING_VIOLATION)
                return;
            Sleep(20);
        }
    }
    ~FichierOuvert()
    {
        if (m_fichier != INVALID_HANDLE_VALUE)
            CloseHandle(m_fichier);
    }
    FichierOuvert(const FichierOuvert&) = delete;
    FichierOuvert& operator=(const FichierOuvert&) = delete;

    bool Ecrire(const std::string& ligne) const
    {
        if (m_fichier == INVALID_HANDLE_VALUE)
            return false;
        DWORD ecrits = 0;
        return WriteFile(m_fichier, ligne.data(), static_cast<DWORD>(ligne.size()), &ecrits, nullptr) &&
               ecrits == ligne.size();
    }

private:
    HANDLE m_fichier = INVALID_HANDLE_VALUE;
};

} // namespace

std::string FichierJournal()
{
    HMODULE module = nullptr;
    // The function's own address finds the module even when it is a DLL. The reference count is
    // unchanged, so nothing has to be released.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&FichierJournal), &module);
    char chemin[MAX_PATH] = {};
    DWORD longueur = GetModuleFileNameA(module, chemin, MAX_PATH);
    // A length of MAX_PATH means a truncated path; it is dropped, which leaves the bare file name.
    std::string dossier(chemin, longueur < MAX_PATH ? longueur : 0);
    auto separateur = dossier.find_last_of("\\/");
    dossier.erase(separateur == std::string::npos ? 0 : separateur + 1);
    return dossier + "Services.log";
}

std::string ProtegerChamp(std::string_view valeur)
{
    static const char chiffres[] = "0123456789ABCDEF";
    std::string resultat;
    resultat.reserve(valeur.size());
    for (char c : valeur) {
        // Where char is signed, an accented letter would be negative and pass for a control
        // character without this cast.
        auto octet = static_cast<unsigned char>(c);
        // "%" is escaped as well, so that the text can be decoded without doubt: "5%" followed by
        // a tab becomes "5%25%09".
        if (octet < 0x20 || octet == 0x7F || c == '%') {
            resultat += '%';
            resultat += chiffres[octet >> 4];
            resultat += chiffres[octet & 0x0F];
        } else {
            resultat += c;
        }
    }
    return resultat;
}

void Journaliser(const std::vector<std::string>& champs)
{
    std::string ligne;
    bool premier = true;
    for (const std::string& champ : champs) {
        if (!premier)
            ligne += '\t';
        premier = false;
        ligne += ProtegerChamp(champ);
    }
    ligne += "\r\n";
    // The last error is the caller's business: leave it as it was.
    DWORD erreur = GetLastError();
    // The temporary closes the file at the end of this statement, before the last error is
    // restored.
    FichierOuvert(FichierJournal()).Ecrire(ligne);
    SetLastError(erreur);
}

} // namespace qxservices
