/*
 * Holds the edition and the interface language of the run in atomics and derives names and
 * registry paths from them. FixeProjectType picks one of the editions 0 to 4. GetLangID reads the
 * stored language under that edition's registry root at first use and caches it, so a change of
 * edition drops the cached value unless FixeLangID forced one. The settings path combines both, so
 * it changes whenever either does.
 */
#include "common32_edition.h"

#include "common32_settings.h"
#include "registry_key.h"

#include <atomic>
#include <cstdlib>

#ifndef QX_EDITION
#define QX_EDITION 0
#endif

namespace {

std::atomic<int> g_edition{QX_EDITION};
// The interface language of the run: 0 until read from the stored choice.
std::atomic<int> g_langue{0};
std::atomic<bool> g_langueForcee{false};

constexpr LANGID kFrancais = 0x40C;

// Falls back to French when the key, the value or its text is unusable. The text is read in base
// 16: "40C" gives 0x40C.
LANGID LireLangueStockee()
{
    common32::CleRegistre cle;
    if (!cle.Ouvrir(HKEY_CURRENT_USER, DonneRacineRegistreEdition()))
        return kFrancais;
    char texte[51] = "";
    // One byte is held back for the terminator, because registry text may be stored without one.
    DWORD taille = sizeof texte - 1;
    DWORD type = 0;
    if (RegQueryValueExA(cle.get(), "ThreadLocal", nullptr, &type, reinterpret_cast<BYTE*>(texte), &taille) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return kFrancais;
    texte[taille < sizeof texte ? taille : sizeof texte - 1] = '\0';
    char* fin = nullptr;
    unsigned long valeur = std::strtoul(texte, &fin, 16);
    // Only a whole hexadecimal language identifier counts.
    if (fin == texte || *fin != '\0' || valeur == 0 || valeur > 0xFFFF)
        return kFrancais;
    return static_cast<LANGID>(valeur);
}

} // namespace

int GetProjectType()
{
    return g_edition.load();
}

void FixeProjectType(int edition)
{
    if (edition < 0 || edition > 4)
        return;
    g_edition.store(edition);
    // The stored language choice lives in the edition's own root.
    if (!g_langueForcee.load())
        g_langue.store(0);
}

int GetProjectTitleBarType()
{
    return LireApplicationIni("Propriétés\\Interface", "TypeBarreDeTitre", 1) != 0 ? 1 : 0;
}

LANGID GetLangID()
{
    int langue = g_langue.load();
    if (langue == 0) {
        langue = LireLangueStockee();
        g_langue.store(langue);
    }
    return static_cast<LANGID>(langue);
}

LANGID GetPrimaryLangID()
{
    return PRIMARYLANGID(GetLangID());
}

void FixeLangID(LANGID langue)
{
    // Passing 0 lifts the forced choice, and the next GetLangID reads the stored one again.
    g_langueForcee.store(langue != 0);
    g_langue.store(langue);
}

CString DonneNomApplication()
{
    switch (GetProjectType()) {
    case 1: return "Quartelis XP";
    case 2: return "Quartalign XP";
    case 3: return "POLYMAR 2000";
    case 4: return "KEVRA";
    default: return "QUARTELIS";
    }
}

CString DonneRacineRegistreEdition()
{
    switch (GetProjectType()) {
    case 1: return "Software\\QUARTELIS XP";
    case 2: return "Software\\QUARTALIGN XP";
    case 3: return "Software\\Polymar";
    case 4: return "Software\\KEVRA";
    default: return "Software\\QUARTELIS";
    }
}

CString DonneCleRegistreClasse()
{
    const char* prefixe = "QUARTELIS";
    switch (GetProjectType()) {
    case 3: prefixe = "POLYMAR"; break;
    case 4: prefixe = "KEVRA"; break;
    default: break;
    }
    CString cle;
    // Edition 4 with language 0x40C gives "KEVRA-40C"; editions 0, 1 and 2 share the QUARTELIS
    // prefix.
    cle.Format("%s-%X", prefixe, static_cast<unsigned>(GetLangID()));
    return cle;
}

CString DonneCleParametres()
{
    return "Software\\" + DonneCleRegistreClasse() + "\\" + DonneNomApplication();
}
