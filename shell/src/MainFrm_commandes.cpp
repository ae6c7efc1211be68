// Commands of the frame: module commands with their module-bar groups, the
// action bar's buttons by position, and the command line handed over by the
// application object or a second start.
#include "MainFrm.h"

#include <algorithm>
#include <array>

#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "wmu_messages.h"

namespace {

constexpr std::array<int, 12> kGroupes = {30044, 30047, 30048, 30058, 30062, 30082,
                                          30094, 30095, 30107, 30669, 30670, 30671};
constexpr int kModuleParDefaut = 30036;

} // namespace

BOOL CMainFrame::OnCommandeModule(UINT nId)
{
    const int id = static_cast<int>(nId);
    auto basculer = [&](int groupe) {
        m_BarreDeBoutonDeModule.FixerGroupeCourant(groupe);
        if (m_BarreDeBoutonDeModule.m_hWnd)
            ::SendMessageA(m_BarreDeBoutonDeModule.m_hWnd, WM_COMMAND, static_cast<WPARAM>(groupe), 0);
    };
    if (std::find(kGroupes.begin(), kGroupes.end(), id) != kGroupes.end()) {
        basculer(id);
        return TRUE;
    }
    switch (id) {
    case 30036: basculer(30047); break;
    case 30053: basculer(30044); break;
    case 30060: basculer(30058); break;
    case 30124:
    case 30135:
    case 30136:
    case 30137:
        m_BarreDeBoutonDeModule.SelectionnerModule(id);
        ::SendMessageA(m_hWnd, WMU_OUVRIR_MODULE, nId, 0);
        return TRUE;
    default: break;
    }
    // comes with the module bar's groups: the group of each module
    ::SendMessageA(m_hWnd, WMU_OUVRIR_MODULE, nId, 0);
    m_BarreDeBoutonDeModule.FixerModuleCourant(id);
    return TRUE;
}

void CMainFrame::OnActionParPosition(UINT nId)
{
    const std::vector<int> ids = m_BarreDeBoutonDAction.IdsDesBoutons();
    const size_t k = nId - 30251;
    if (k < ids.size() && ids[k] != 0)
        OnCommandeAction(ids[k], 0);
}

void CMainFrame::OnCommandeActionMenu(UINT nId)
{
    OnCommandeAction(static_cast<int>(nId), 0);
}

LRESULT CMainFrame::OnWMUSERLigneDeCommande(WPARAM, LPARAM lParam)
{
    CString ligne;
    if (lParam) {
        ligne = reinterpret_cast<const char*>(lParam);
    } else {
        // A second start left its command line in WIN.INI.
        ligne = LireWinIni("QUARTELIS", "CmdLine", "");
        EcrireWinIni("QUARTELIS", "CmdLine", "");
    }
    TraiterLigneDeCommande(ligne);
    return 0;
}

void CMainFrame::TraiterLigneDeCommande(const CString& ligne)
{
    m_strDerniereLigneDeCommande = ligne;
    if (ligne == "/test") {
        // comes with the module timing tester
        return;
    }
    if (LireApplicationIni("SESAM", "Fenetre", 0) != 0) {
        // comes with the health-card switches
        return;
    }
    CQUARTELIS32Doc* document = Document();
    const int n = atoi(ligne);
    if (n > 0) {
        if (::IsIconic(m_hWnd)) {
            ::ShowWindow(m_hWnd, SW_MAXIMIZE);
            ::UpdateWindow(m_hWnd);
            DockControlBarLeftOf(&m_BarreDeTitre, &m_BarreDeBoutonDAction);
        }
        m_BarreDeTitre.m_nIdIcone = 30216;
        // comes with the patient opening: the open-patient request
        ::SendMessageA(m_hWnd, WMU_OUVRIR_PATIENT, static_cast<WPARAM>(n), 0);
        m_nRendezVousCourant = 0;
        if (!document || document->Patient().Numero == 0)
            m_BarreDeTitre.m_nIdIcone = 0;
    }
    if (document && document->Patient().Numero != 0 && document->Patient().Numero == n)
        ::PostMessageA(m_hWnd, WMU_OUVRIR_MODULE,
                     static_cast<WPARAM>(LireApplicationIni("Propriétés\\BarreDeBoutonDeModule",
                                                            "ModuleOuvertParDéfaut", kModuleParDefaut)),
                     0);
}
