/*
 * Keeps small text values under the edition's own key of the current user's registry. Each read or
 * write opens the key for itself, creating it if needed, and closes it on return, so no handle is
 * shared between calls. The flag functions are thin layers over the general read and write.
 */
#include "edition_registry.h"

#include "common32.h"

namespace {

class CleEdition {
public:
    CleEdition()
    {
        char classe[] = "String";
        CString chemin = DonneRacineRegistreEdition();
        if (RegCreateKeyExA(HKEY_CURRENT_USER, chemin, 0, classe, REG_OPTION_NON_VOLATILE,
                            KEY_READ | KEY_WRITE, nullptr, &m_cle, nullptr) != ERROR_SUCCESS)
            m_cle = nullptr;
    }
    ~CleEdition()
    {
        if (m_cle)
            RegCloseKey(m_cle);
    }
    CleEdition(const CleEdition&) = delete;
    CleEdition& operator=(const CleEdition&) = delete;
    HKEY get() const { return m_cle; }

private:
    HKEY m_cle = nullptr;
};

} // namespace

CString LireValeurRacineEdition(const char* nom)
{
    CleEdition cle;
    if (!cle.get())
        return CString();
    char texte[51] = "";
    // One byte less than the buffer, kept for the terminator added below. A longer value makes the
    // query fail and so reads as empty, not cut short.
    DWORD taille = sizeof texte - 1;
    DWORD type = 0;
    if (RegQueryValueExA(cle.get(), nom, nullptr, &type, reinterpret_cast<BYTE*>(texte), &taille) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return CString();
    // A value of exactly 50 bytes may come without its terminator.
    texte[taille < sizeof texte ? taille : sizeof texte - 1] = '\0';
    return CString(texte);
}

bool EcrireValeurRacineEdition(const char* nom, const char* valeur)
{
    CleEdition cle;
    if (!cle.get())
        return false;
    CString texte(valeur);
    // The length includes the terminator, so "Yes" is stored as 4 bytes.
    bool ok = RegSetValueExA(cle.get(), nom, 0, REG_SZ, reinterpret_cast<const BYTE*>(texte.GetString()),
                             static_cast<DWORD>(texte.GetLength() + 1)) == ERROR_SUCCESS;
    RegFlushKey(cle.get());
    return ok;
}

CString LireAfficherSetup()
{
    return LireValeurRacineEdition("Afficher_Setup");
}

void EcrireIndicateurAffichage(int n)
{
    EcrireValeurRacineEdition(n == 0 ? "Afficher_Setup" : "Afficher_RDV", "Yes");
}
