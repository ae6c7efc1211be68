/*
 * Writes the database engine's workstation settings into two registry keys below a root that the
 * caller passes. EcrireParametresMoteur opens one key after the other through CleRegistre and
 * hands each row of a local table to Ecrire, which lets the row itself choose between text and
 * number. The cache size is the one value computed at run time, from the physical memory. Nothing
 * is reported back: a key that cannot be opened turns its writes into no-ops.
 */
#include "engine_settings.h"

#include <cstring>

namespace {

const char kCleInterface[] =
    "Software\\Btrieve Technologies\\Microkernel Workstation Engine\\Version  6.15\\"
    "Microkernel Interface\\Settings";
const char kCleParametres[] =
    "Software\\Btrieve Technologies\\Microkernel Workstation Engine\\Version  6.15\\Settings";

constexpr DWORDLONG kMega = 1024 * 1024;

// The texte pointer alone selects the registry type; when it is set, nombre is ignored, which is
// why the text rows carry a 0 there.
struct Valeur {
    const char* nom;
    const char* texte; // nullptr: a number
    DWORD nombre;
};

// Registry key that is closed on every way out.
class CleRegistre {
public:
    CleRegistre(HKEY racine, const char* chemin)
    {
        // A writable array, because the API takes the class name as a non-const pointer.
        char classe[] = "String";
        if (RegCreateKeyExA(racine, chemin, 0, classe, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                            &m_cle, nullptr) != ERROR_SUCCESS)
            m_cle = nullptr;
    }
    ~CleRegistre()
    {
        if (m_cle)
            RegCloseKey(m_cle);
    }
    // A copy would hold the same handle and close it a second time.
    CleRegistre(const CleRegistre&) = delete;
    CleRegistre& operator=(const CleRegistre&) = delete;

    void Ecrire(const Valeur& v)
    {
        if (!m_cle)
            return;
        if (v.texte) {
            // The size of a REG_SZ value includes the terminating null, so "1" is written as 2
            // bytes.
            RegSetValueExA(m_cle, v.nom, 0, REG_SZ, reinterpret_cast<const BYTE*>(v.texte),
                           static_cast<DWORD>(std::strlen(v.texte) + 1));
        } else {
            RegSetValueExA(m_cle, v.nom, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v.nombre),
                           sizeof v.nombre);
        }
        // The engine of another workstation process may read them at once.
        RegFlushKey(m_cle);
    }

private:
    HKEY m_cle = nullptr;
};

} // namespace

// With 64 MB the result is 16 MB; from 128 MB up it stays at 33554432 bytes. Both branches
// therefore fit a DWORD, however large the 64-bit input is.
DWORD CalculerTailleCacheMoteur(DWORDLONG memoirePhysique)
{
    if (memoirePhysique < 128 * kMega)
        return static_cast<DWORD>(memoirePhysique / 4);
    return static_cast<DWORD>(32 * kMega);
}

void EcrireParametresMoteur(HKEY racine, DWORDLONG memoirePhysique)
{
    {
        // The inner block closes this key before the second one is opened.
        CleRegistre cle(racine, kCleInterface);
        const Valeur valeurs[] = {
            {"Local", nullptr, 1},
            {"Requester", nullptr, 1},
            {"Load Retries", nullptr, 16},
        };
        for (const Valeur& v : valeurs)
            cle.Ecrire(v);
    }
    CleRegistre cle(racine, kCleParametres);
    const Valeur valeurs[] = {
        {"Max Files", nullptr, 512},
        {"Max Handles", nullptr, 512},
        {"Max Locks", nullptr, 32},
        {"Balanced Trees", "1", 0},
        {"Create 5x Files", "0", 0},
        {"Logging On", "0", 0},
        {"Logging Fmt", "6", 0},
        {"Cache Size", nullptr, CalculerTailleCacheMoteur(memoirePhysique)},
        {"Max Communication Buffer Size", nullptr, 32768},
        {"Compression Buffer Size", nullptr, 8192},
        {"Extended Buffer Size", nullptr, 32768},
        {"Merge Sort Buffer Size", nullptr, 0},
        {"Max Transactions", nullptr, 15},
        {"Transaction Durability", "0", 0},
        {"Systrans Bundle Limit", nullptr, 100},
        {"Systrans Time Limit", nullptr, 1000},
        {"Disk Wait Limit", nullptr, 200},
        {"Page Group Size", nullptr, 30},
        {"Max Clients", nullptr, 30},
        {"Worker Threads", nullptr, 15},
        {"Background Threads", nullptr, 15},
        {"Preallocate", "0", 0},
        {"Minimal States", "1", 0},
        {"Home Directory", "C:\\WINDOWS", 0},
        {"Work Space", "", 0},
        {"Syserr Notify", "0", 0},
        {"File Sharing On Local Drives", "1", 0},
        {"File Sharing On Remote Drives", "1", 0},
        {"File Sharing Enable Bias", "1", 0},
        {"File Sharing Max SysTrans Count", nullptr, 1},
        {"Startup Logo", "1", 0},
        {"Hide Icon", "1", 0},
        {"Delete Tmp Files", "0", 0},
        {"Trace File", "C:\\WINDOWS\\MKDEWE.TRA", 0},
        {"Trace", "0", 0},
        {"Trace Databuf Len", nullptr, 32},
        {"Trace Keybuf Len", nullptr, 32},
    };
    for (const Valeur& v : valeurs)
        cle.Ecrire(v);
}
