/*
 * Turns a secret text into a blob bound to the Windows user, and back, through the system's data
 * protection calls. Both directions pass the same entropy bytes, so changing them makes blobs
 * already stored unreadable. The results are allocated by Windows, so they are copied out and then
 * released with LocalFree.
 */
#include "common32_secret.h"

#include <windows.h>
#include <wincrypt.h>

#include <cstring>

namespace {

// Tells the protected blobs of this library apart from any other
// application's blob of the same user.
const char kEntropie[] = "QX-COMMON32-SECRET";

DATA_BLOB Blob(const void* donnees, size_t taille)
{
    DATA_BLOB blob{};
    blob.cbData = static_cast<DWORD>(taille);
    blob.pbData = static_cast<BYTE*>(const_cast<void*>(donnees));
    return blob;
}

} // namespace

BOOL ProtegerSecret(const CString& clair, std::vector<BYTE>& protege)
{
    protege.clear();
    DATA_BLOB entree = Blob(clair.GetString(), static_cast<size_t>(clair.GetLength()));
    DATA_BLOB entropie = Blob(kEntropie, sizeof kEntropie - 1);
    DATA_BLOB sortie{};
    if (!::CryptProtectData(&entree, L"", &entropie, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &sortie))
        return FALSE;
    protege.assign(sortie.pbData, sortie.pbData + sortie.cbData);
    ::LocalFree(sortie.pbData);
    return TRUE;
}

BOOL DeprotegerSecret(const std::vector<BYTE>& protege, CString& clair)
{
    // Wiped first, so that a failed call leaves the text empty instead of holding an old secret.
    EffacerSecret(clair);
    clair.Empty();
    if (protege.empty())
        return FALSE;
    DATA_BLOB entree = Blob(protege.data(), protege.size());
    DATA_BLOB entropie = Blob(kEntropie, sizeof kEntropie - 1);
    DATA_BLOB sortie{};
    if (!::CryptUnprotectData(&entree, nullptr, &entropie, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &sortie))
        return FALSE;
    char* texte = clair.GetBufferSetLength(static_cast<int>(sortie.cbData));
    std::memcpy(texte, sortie.pbData, sortie.cbData);
    clair.ReleaseBuffer(static_cast<int>(sortie.cbData));
    ::SecureZeroMemory(sortie.pbData, sortie.cbData);
    ::LocalFree(sortie.pbData);
    return TRUE;
}

// Zeroes the characters in place before the length goes to 0, since shortening the text alone
// could leave them in memory.
void EffacerSecret(CString& secret)
{
    const int longueur = secret.GetLength();
    if (longueur > 0) {
        ::SecureZeroMemory(secret.GetBuffer(longueur), static_cast<size_t>(longueur));
        secret.ReleaseBuffer(0);
    }
}
