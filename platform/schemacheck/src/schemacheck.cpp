// The database version check that the document runs once its tables are open
// (and again after a data-set switch).
//
// The data file "DATAS.dex" of the current data folder is an SQLite database.
// It passes when it is empty (a database not written yet) or when it starts
// with the SQLite header; when the settings store holds a nonzero expected
// version (section "BASE", key "VersionSchema", default 0 = any version), the
// database's user version (the header's big-endian number at offset 60) must
// also equal it. A missing or unreadable file fails. Each check is recorded
// in the services journal:
//   SchemaCheck.dll VerifieVersionBase <data file> <1 or 0> <reason>
#include <windows.h>

#include <cstring>
#include <string>

#include "common32.h"
#include "service_journal.h"

namespace {

constexpr char kEnteteSqlite[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
constexpr DWORD kTailleEntete = 100;
constexpr DWORD kPositionVersion = 60;

class Fichier {
public:
    explicit Fichier(const char* chemin)
        : m_h(CreateFileA(chemin, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~Fichier()
    {
        if (m_h != INVALID_HANDLE_VALUE)
            CloseHandle(m_h);
    }
    Fichier(const Fichier&) = delete;
    Fichier& operator=(const Fichier&) = delete;
    HANDLE get() const { return m_h; }

private:
    HANDLE m_h;
};

struct Verdict {
    bool bon;
    std::string raison;
};

Verdict Verifier(const char* chemin, DWORD versionAttendue)
{
    Fichier fichier(chemin);
    if (fichier.get() == INVALID_HANDLE_VALUE)
        return {false, "fichier illisible"};
    LARGE_INTEGER taille{};
    if (!GetFileSizeEx(fichier.get(), &taille))
        return {false, "fichier illisible"};
    if (taille.QuadPart == 0)
        return {versionAttendue == 0, versionAttendue == 0 ? "base vide" : "base vide, version 0"};
    unsigned char entete[kTailleEntete] = {};
    DWORD lus = 0;
    if (!ReadFile(fichier.get(), entete, kTailleEntete, &lus, nullptr) || lus < kTailleEntete ||
        std::memcmp(entete, kEnteteSqlite, sizeof kEnteteSqlite) != 0)
        return {false, "format inconnu"};
    const DWORD version = (DWORD{entete[kPositionVersion]} << 24) | (DWORD{entete[kPositionVersion + 1]} << 16) |
                          (DWORD{entete[kPositionVersion + 2]} << 8) | DWORD{entete[kPositionVersion + 3]};
    if (versionAttendue != 0 && version != versionAttendue)
        return {false, "version " + std::to_string(version)};
    return {true, "version " + std::to_string(version)};
}

} // namespace

extern "C" BOOL __stdcall VerifieVersionBase()
{
    const CString chemin = DonneFichierData("DATAS.dex", 0);
    const auto attendue = static_cast<DWORD>(LireApplicationIni("BASE", "VersionSchema", 0));
    const Verdict verdict = Verifier(chemin, attendue);
    qxservices::Journaliser({"SchemaCheck.dll", "VerifieVersionBase", chemin.GetString(), verdict.bon ? "1" : "0",
                             verdict.raison});
    return verdict.bon ? TRUE : FALSE;
}
