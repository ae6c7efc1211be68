/*
 * Numbers a patient's picture files and finds the newest picture in a folder tree. GetNextFileName
 * and NumeroDuFichierPhoto both read a number through NombreEnTete, so a name built by the first
 * gives its number back to the second. ChercheImageRecente filters files with EstUneImage and
 * keeps the best candidate in its two reference parameters; DateDeReferencePhoto supplies a
 * starting value for the time.
 */
#include "FichierPhoto.h"

#include <windows.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "common32_folders.h"

namespace {

// The decimal number that begins a text, 0 when it does not start with a
// digit; numbers too large for an int count as the largest.
int NombreEnTete(const char* texte)
{
    // The cap is tested after each digit, so the 64-bit total cannot overflow however long the
    // text. It is one below the largest int, which lets GetNextFileName add 1 to it.
    long long n = 0;
    for (const char* p = texte; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        n = n * 10 + (*p - '0');
        if (n > 0x7FFFFFFE)
            return 0x7FFFFFFE;
    }
    return static_cast<int>(n);
}

} // namespace

CString GetNextFileName(int nPatient)
{
    // Starting from 0 makes the first picture number 1. Files titled 3.zdf and 12b.zdf give 13;
    // gaps are not reused.
    int plusGrand = 0;
    WIN32_FIND_DATAA entree{};
    HANDLE recherche = ::FindFirstFileA(DonneFichierRadios(nPatient, 0, 0), &entree);
    if (recherche != INVALID_HANDLE_VALUE) {
        do {
            if (entree.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                continue;
            const int n = NombreEnTete(entree.cFileName);
            if (n > plusGrand)
                plusGrand = n;
        } while (::FindNextFileA(recherche, &entree));
        ::FindClose(recherche);
    }
    CString chemin;
    chemin.Format("%s%d.zdf", DonneCheminRadios(nPatient, 1).GetString(), plusGrand + 1);
    return chemin;
}

int NumeroDuFichierPhoto(const char* chemin)
{
    const char* nom = chemin ? std::strrchr(chemin, '\\') : nullptr;
    return nom ? NombreEnTete(nom + 1) : 0;
}

BOOL EstUneImage(const char* chemin)
{
    static const char* const kExtensions[] = {".bmp", ".jpg", ".png", ".jp2", ".tif", ".gif", ".pcx"};
    const CString texte = chemin ? chemin : "";
    if (texte.GetLength() < 4)
        return FALSE;
    // The dot is one of the four characters compared, so a name ending in .jpeg is not taken.
    const CString fin = texte.Right(4);
    for (const char* extension : kExtensions)
        if (fin.CompareNoCase(extension) == 0)
            return TRUE;
    return FALSE;
}

namespace {

// Fractions of a second are dropped, so two files created within the same second compare as equal.
long long SecondesDepuis1970(const FILETIME& temps)
{
    ULARGE_INTEGER v{};
    v.LowPart = temps.dwLowDateTime;
    v.HighPart = temps.dwHighDateTime;
    // FILETIME counts 100 ns from 1601.
    return static_cast<long long>(v.QuadPart / 10000000ull) - 11644473600ll;
}

} // namespace

void ChercheImageRecente(const char* dossier, CString& image, long long& reference)
{
    if (!dossier || !*dossier) {
        image.Empty();
        return;
    }
    CString base = dossier;
    if (base.Right(1) != "\\")
        base += "\\";
    WIN32_FIND_DATAA entree{};
    HANDLE recherche = ::FindFirstFileA(base + "*.*", &entree);
    if (recherche == INVALID_HANDLE_VALUE)
        return;
    do {
        const CString nom = entree.cFileName;
        if (entree.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // Recursing into "." or ".." would never end. The same image and reference go down the
            // tree, so a sub-folder's picture must beat the best one found so far.
            if (nom != "." && nom != "..")
                ChercheImageRecente(base + nom, image, reference);
            continue;
        }
        const CString chemin = base + nom;
        if (!EstUneImage(chemin))
            continue;
        const long long creation = SecondesDepuis1970(entree.ftCreationTime);
        if (creation > reference) {
            reference = creation;
            image = chemin;
        }
    } while (::FindNextFileA(recherche, &entree));
    ::FindClose(recherche);
}

long long DateDeReferencePhoto()
{
    std::tm debut{};
    // tm_year counts from 1900, hence 80; the -1 below lets mktime work out daylight saving
    // itself.
    debut.tm_year = 80;
    debut.tm_mon = 0;
    debut.tm_mday = 1;
    debut.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&debut));
}
