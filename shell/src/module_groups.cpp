/*
 * Keeps the table that assigns modules to groups, as pairs at fixed positions. The constructor
 * fills it for an edition and a language; afterwards the agenda, imaging and accounting slots can
 * be given another module, and CopiePourLaBarre derives a flat copy in which pairs unwanted in a
 * language lose their group. A separate list of registered tables lets other code reach the one
 * registered last. The positions are shared knowledge, so a module must not be moved when another
 * is left out.
 */
#include "module_groups.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "qx_ids.h"

namespace {

// These are primary language numbers and are compared for equality: a full identifier such as
// 0x410 would match none of them.
constexpr LANGID kItalien = 0x10;
constexpr LANGID kEspagnol = 0x0A;
constexpr LANGID kPolonais = 0x15;

// The edition's own module: the way back to the home group.
UINT ModuleDeLEdition(int edition)
{
    switch (edition) {
    case 1:
    case 2: return ID_MODULE_EDITION_XP;
    case 3: return ID_MODULE_EDITION_POLYMAR;
    case 4: return ID_MODULE_EDITION_KEVRA;
    default: return ID_MODULE_EDITION_QUARTELIS;
    }
}

bool Parmi(UINT valeur, std::initializer_list<UINT> valeurs)
{
    return std::find(valeurs.begin(), valeurs.end(), valeur) != valeurs.end();
}

// Gives the test the exact function type that EcrireCreneau takes as a pointer.
bool EstGroupeAccueilUint(UINT id) { return EstGroupeAccueil(id); }
bool EstGroupeComptabilite(UINT id) { return id == ID_GROUPE_COMPTABILITE; }

// What an interface language hides in the bar.
bool CacheParLaLangue(LANGID langue, UINT groupe, UINT module)
{
    switch (langue) {
    case kItalien:
        return (groupe == ID_GROUPE_GESTION && Parmi(module, {30084, 30089, 30103, 30132})) ||
               (groupe == ID_GROUPE_DOCUMENTS && module == 30102);
    case kEspagnol:
        return (groupe == ID_GROUPE_ACCUEIL_QUARTELIS && module == 30041) ||
               (groupe == ID_GROUPE_GESTION && Parmi(module, {30084, 30089, 30103, 30132})) ||
               (groupe == ID_GROUPE_DOCUMENTS && module == 30102);
    case kPolonais:
        return (groupe == ID_GROUPE_ACCUEIL_QUARTELIS && Parmi(module, {30038, 30040, 30041})) ||
               (groupe == ID_GROUPE_GESTION && Parmi(module, {30084, 30088, 30123, 30132})) ||
               (groupe == ID_GROUPE_DOCUMENTS && module == 30102);
    default: return false;
    }
}

// Registered tables, the last one first served: a bar built for a moment
// (the settings sheets, a test) must not take the frame's bar's tables away.
std::vector<CGroupesDeModules*>& Enregistrees()
{
    // The list holds plain pointers and does not own the tables. A table must be withdrawn before
    // it is destroyed, or GroupesDeModules could hand out a dangling pointer.
    static std::vector<CGroupesDeModules*> tables;
    return tables;
}

} // namespace

CGroupesDeModules::CGroupesDeModules(int nEdition, LANGID langue)
{
    // An edition outside 0 to 4 is treated as edition 0.
    const int edition = (nEdition >= 0 && nEdition <= 4) ? nEdition : 0;
    const bool xp = edition == 1 || edition == 2;
    const UINT accueil = GroupeAccueil(edition);
    const UINT moduleEdition = ModuleDeLEdition(edition);

    TableDesGroupes = {accueil,
                       ID_GROUPE_IMAGERIE,
                       ID_GROUPE_COMPTABILITE,
                       ID_GROUPE_AGENDA,
                       ID_GROUPE_GESTION,
                       ID_GROUPE_DOCUMENTS,
                       ID_GROUPE_CACHE,
                       ID_GROUPE_OUTILS_UTILISATEUR,
                       ID_GROUPE_UTILISATEUR,
                       ID_GROUPE_PROGRAMMES_EXTERNES};

    // Positions keep their numbers: a variant that leaves one out leaves it empty.
    auto ecrire = [&](int debut, UINT groupe, std::initializer_list<UINT> modules) {
        int position = debut;
        for (UINT module : modules) {
            // A 0 is normally skipped while the position moves on. The user group is the
            // exception: its empty slots are written too, so that they carry the group.
            if (module != 0 || groupe == ID_GROUPE_UTILISATEUR)
                TablePairesGroupeModule[static_cast<size_t>(position)] = {groupe, module};
            ++position;
        }
    };
    ecrire(0, accueil, {30036, 30037, 30038, 30039, 30040, 30041, 30042, 30043, 30060, 30106});
    ecrire(10, ID_GROUPE_IMAGERIE, {30036, 30053, 30050, 30101, 30057, 30056, 30105, 30106, 30129, moduleEdition});
    ecrire(20, ID_GROUPE_COMPTABILITE, {30081});
    // The short list fills positions 21 and 22, the long one 21 to 29; both stay clear of the
    // management group, which starts at 31.
    if (xp || (langue == kItalien))
        ecrire(21, ID_GROUPE_COMPTABILITE, {30127, 30130});
    else
        ecrire(21, ID_GROUPE_COMPTABILITE, {30075, 30073, 30077, 30078, 30096, 30097, 30098, 30117, 30074});
    ecrire(31, ID_GROUPE_GESTION, {30085, 30084, 30132, 30080, 30086, 30088});
    if (xp)
        ecrire(37, ID_GROUPE_GESTION, {30116, 30123, 30100});
    else
        ecrire(37, ID_GROUPE_GESTION, {30089, 30103, 30123, 30100});
    // In edition 2 the third entry is 0, so position 43 is not written and 30102 stays at 44.
    ecrire(41, ID_GROUPE_DOCUMENTS, {30036, 30087, edition == 2 ? 0u : 30099u, 30102, 30090});
    ecrire(55, ID_GROUPE_AGENDA, {30059, 30060, 30061, moduleEdition});
    ecrire(59, ID_GROUPE_OUTILS_UTILISATEUR, {30063, 30064, 30065, 30066, 30067, 30068, 30069, 30070, 30071, 30072});
    ecrire(69, ID_GROUPE_PROGRAMMES_EXTERNES, {30119, 30120, 30106, 30129, 30128, 30142});
    // Ten entries from 75 end at position 84, so the table needs at least 85 pairs.
    ecrire(75, ID_GROUPE_UTILISATEUR, {30036, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

// A module can stand in several groups, and the lowest position wins: 30036 is entered at 0, 10,
// 41 and 75, and the answer is 0.
int CGroupesDeModules::PositionDuModule(UINT nIdModule) const
{
    // Module 0 marks an empty slot, so it must not be found as if it were a module.
    if (nIdModule == 0)
        return -1;
    for (int p = 0; p < kNombreDePaires; ++p) {
        const TPaireGroupeModule& paire = TablePairesGroupeModule[static_cast<size_t>(p)];
        if (paire.m_nIdGroupe != 0 && paire.m_nIdModule == nIdModule)
            return p;
    }
    return -1;
}

int CGroupesDeModules::PremierePositionDuGroupe(UINT nIdGroupe) const
{
    for (int p = 0; p < kNombreDePaires; ++p)
        if (nIdGroupe != 0 && TablePairesGroupeModule[static_cast<size_t>(p)].m_nIdGroupe == nIdGroupe)
            return p;
    return -1;
}

bool CGroupesDeModules::EstModuleAgenda(UINT nModule)
{
    return Parmi(nModule, {ID_MODULE_AGENDA_1, ID_MODULE_AGENDA_2, ID_MODULE_AGENDA_3});
}

bool CGroupesDeModules::EstModuleImagerie(UINT nModule)
{
    return Parmi(nModule, {30053, 30050, 30101, 30057, 30056, 30105, 30106, 30129});
}

bool CGroupesDeModules::EstModuleCompta(UINT nModule)
{
    return Parmi(nModule, {ID_MODULE_COMPTA_CHIFFRES, ID_MODULE_COMPTA_FRAIS_PARTAGES,
                           ID_MODULE_COMPTA_FRAIS_PARTAGES_2});
}

// Overwrites the first pair whose group and present module both pass the tests, and returns its
// position or -1. The slot is recognised by what it holds now, not by a stored position.
int CGroupesDeModules::EcrireCreneau(bool (*accepte)(UINT), bool (*groupe)(UINT), UINT nModule)
{
    for (int p = 0; p < kNombreDePaires; ++p) {
        TPaireGroupeModule& paire = TablePairesGroupeModule[static_cast<size_t>(p)];
        if (groupe(paire.m_nIdGroupe) && accepte(paire.m_nIdModule)) {
            paire.m_nIdModule = nModule;
            return p;
        }
    }
    return -1;
}

int CGroupesDeModules::FixerAgenda(UINT nModule)
{
    // Refusing other modules keeps the slot recognisable, since the next call finds it by the same
    // test.
    if (!EstModuleAgenda(nModule))
        return -1;
    return EcrireCreneau(&EstModuleAgenda, &EstGroupeAccueilUint, nModule);
}

int CGroupesDeModules::FixerImagerie(UINT nModule)
{
    // Any value is taken as it is; 0 means the built-in imaging module.
    return EcrireCreneau(&EstModuleImagerie, &EstGroupeAccueilUint, nModule == 0 ? ID_MODULE_IMAGERIE : nModule);
}

int CGroupesDeModules::FixerCompta(UINT nModule)
{
    if (!EstModuleCompta(nModule))
        return -1;
    return EcrireCreneau(&EstModuleCompta, &EstGroupeComptabilite, nModule);
}

CGroupesDeModules::Mots CGroupesDeModules::CopiePourLaBarre(LANGID langue)
{
    Mots copie{};
    for (int p = 0; p < kNombreDePaires; ++p) {
        TPaireGroupeModule& paire = TablePairesGroupeModule[static_cast<size_t>(p)];
        // The Italian interface shows the laboratory where the others show
        // the prior agreement, in the shared table too.
        if (langue == kItalien && paire.m_nIdGroupe == ID_GROUPE_ACCUEIL_QUARTELIS && paire.m_nIdModule == 30041)
            paire.m_nIdModule = ID_MODULE_LABORATOIRE;
        // Evaluated after the Italian replacement above, so the test sees the module that will
        // really be shown.
        const bool cache = CacheParLaLangue(langue, paire.m_nIdGroupe, paire.m_nIdModule);
        // Only the group is cleared; the module and the numbering remain. Pair 31, for example, is
        // always at words 62 and 63.
        copie[static_cast<size_t>(2 * p)] = cache ? 0 : paire.m_nIdGroupe;
        copie[static_cast<size_t>(2 * p + 1)] = paire.m_nIdModule;
    }
    return copie;
}

CGroupesDeModules* GroupesDeModules()
{
    return Enregistrees().empty() ? nullptr : Enregistrees().back();
}

void EnregistrerGroupesDeModules(CGroupesDeModules* pTables)
{
    if (pTables)
        Enregistrees().push_back(pTables);
}

void RetirerGroupesDeModules(CGroupesDeModules* pTables)
{
    auto& tables = Enregistrees();
    // Removes every entry of this table wherever it stands, so tables may be withdrawn in any
    // order; an unknown pointer changes nothing.
    tables.erase(std::remove(tables.begin(), tables.end(), pTables), tables.end());
}
