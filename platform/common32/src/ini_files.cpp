// INI files and WIN.INI through the system's profile functions.
#include "common32_settings.h"

#include "afx_string.h"

#include <cstdlib>

namespace {

// Stands for "no such key": a text no INI line can hold.
constexpr char kAbsent[] = "\x01\x02\x03";

// fichier = nullptr reads WIN.INI.
CString LireTexte(const char* section, const char* cle, const char* defaut, const char* fichier)
{
    CString texte;
    // A text cut in 256 bytes returns 255, and 255 + 1 < 256 fails, so the next turn asks for 512.
    // At 1048576 bytes the text is returned as it stands, which ends the loop.
    for (DWORD taille = 256;; taille *= 2) {
        char* tampon = texte.GetBuffer(static_cast<int>(taille));
        DWORD lus = fichier ? GetPrivateProfileStringA(section, cle, defaut, tampon, taille, fichier)
                            : GetProfileStringA(section, cle, defaut, tampon, taille);
        texte.ReleaseBuffer(static_cast<int>(lus));
        // A full buffer may mean a cut text: read again with more room.
        if (lus + 1 < taille || taille >= (1u << 20))
            return texte;
    }
}

int LireNombre(const char* section, const char* cle, int defaut, const char* fichier)
{
    // Passing kAbsent as the default tells a missing key from a stored text. A missing key and a
    // blank value both give defaut.
    CString texte = LireTexte(section, cle, kAbsent, fichier);
    texte.Trim();
    if (texte == kAbsent || texte.IsEmpty())
        return defaut;
    // Leading digits count, as with the system's own number reads.
    long long valeur = std::strtoll(texte, nullptr, 10);
    // The 64-bit value lets an overflow be seen before the cast: 3000000000 gives defaut instead
    // of wrapping. "12abc" gives 12, and a text without leading digits gives 0, not defaut.
    if (valeur > 0x7FFFFFFFLL || valeur < -0x7FFFFFFFLL - 1)
        return defaut;
    return static_cast<int>(valeur);
}

CString Copier(const CString& texte, char* buffer, int taille)
{
    // The buffer is optional: null or a size of 0 skips the copy, and the whole text is returned
    // in either case.
    if (buffer && taille > 0)
        AfxCopyField(buffer, static_cast<size_t>(taille), texte);
    return texte;
}

CString EnTexte(int valeur)
{
    CString texte;
    texte.Format("%d", valeur);
    return texte;
}

} // namespace

int LireFichierIni(const char* section, const char* cle, int defaut, const char* fichier)
{
    // A null name would make LireTexte read WIN.INI, so it stops here.
    if (!fichier || !*fichier)
        return defaut;
    return LireNombre(section, cle, defaut, fichier);
}

CString LireFichierIni(const char* section, const char* cle, const char* defaut, const char* fichier, char* buffer,
                       int taille)
{
    const char* parDefaut = defaut ? defaut : "";
    // Without a file name the default still goes through Copier, so the caller's buffer is filled
    // as after a real read.
    CString texte = fichier && *fichier ? LireTexte(section, cle, parDefaut, fichier) : CString(parDefaut);
    return Copier(texte, buffer, taille);
}

BOOL EcrireFichierIni(const char* section, const char* cle, const char* texte, const char* fichier)
{
    if (!fichier || !*fichier)
        return FALSE;
    // The system function deletes the key when given a null text; an empty string keeps the key
    // with an empty value.
    return WritePrivateProfileStringA(section, cle, texte ? texte : "", fichier);
}

BOOL EcrireFichierIni(const char* section, const char* cle, int valeur, const char* fichier)
{
    return EcrireFichierIni(section, cle, EnTexte(valeur), fichier);
}

int LireWinIni(const char* section, const char* cle, int defaut)
{
    return LireNombre(section, cle, defaut, nullptr);
}

CString LireWinIni(const char* section, const char* cle, const char* defaut, char* buffer, int taille)
{
    // The nullptr file selects WIN.INI in LireTexte.
    return Copier(LireTexte(section, cle, defaut ? defaut : "", nullptr), buffer, taille);
}

BOOL EcrireWinIni(const char* section, const char* cle, const char* texte)
{
    // Null becomes an empty string here too, since a null text would delete the key.
    return WriteProfileStringA(section, cle, texte ? texte : "");
}

BOOL EcrireWinIni(const char* section, const char* cle, int valeur)
{
    return WriteProfileStringA(section, cle, EnTexte(valeur));
}
