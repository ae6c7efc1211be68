/*
 * Asks the main window for the current user to check the module-bar right, and finds or builds the
 * bar's tables.
 */
#include "parametres_barre_module.h"

#include "common32.h"
#include "datastore.h"
#include "module_groups.h"
#include "wmu_messages.h"

namespace {

constexpr int kDroitBarreModule = 17;

} // namespace

BOOL DroitBarreModule(int nNiveau)
{
    CFileCabinet* cabinet = GetFileCabinet();
    if (!cabinet || cabinet->Cabinet().DroitsUtilisateurs == 0)
        return TRUE;
    CWnd* principale = AfxGetMainWnd();
    if (!principale || !principale->m_hWnd)
        return TRUE;
    if (static_cast<int>(principale->SendMessage(WMU_INDEX_UTILISATEUR_COURANT, 0, 0)) == -1)
        return TRUE;
    // Once a user index exists, a null user is refused, unlike the earlier cases, which grant the
    // right.
    const auto* utilisateur =
        reinterpret_cast<const TUtilisateur*>(principale->SendMessage(WMU_UTILISATEUR_COURANT, 0, 0));
    return utilisateur && VerifieDroitUtilisateur(kDroitBarreModule, nNiveau, utilisateur);
}

CTablesBarreModule::CTablesBarreModule() : m_pTables(GroupesDeModules())
{
    // m_pPropres owns only a set built here; the living bar's tables are merely pointed to.
    if (!m_pTables) {
        m_pPropres = std::make_unique<CGroupesDeModules>(GetProjectType(), GetPrimaryLangID());
        m_pTables = m_pPropres.get();
    }
}

CTablesBarreModule::~CTablesBarreModule() = default;

CString PremiereLigneDuTexte(UINT id)
{
    return SousChaine(QLLoadString(id), 0, "\n");
}
