// Commands of the frame: module commands with their module-bar groups, the
// action bar's buttons by position, and the command line handed over by the
// application object or a second start.
#include "MainFrm.h"

#include <algorithm>
#include <array>

#include "QUARTELIS32Doc.h"
#include "module_groups.h"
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
    CBarreDeBoutonDeModule& barre = m_BarreDeBoutonDeModule;
    // A group switch is a command of the bar, as if chosen from its menu.
    auto basculer = [&](int groupe) -> BOOL {
        if (barre.m_hWnd)
            return ::SendMessageA(barre.m_hWnd, WM_COMMAND, static_cast<WPARAM>(groupe), 0) != 0;
        return barre.OnChoixMenu(static_cast<UINT>(groupe));
    };
    auto ouvrir = [&]() {
        ::SendMessageA(m_hWnd, WMU_OUVRIR_MODULE, nId, 0);
        barre.FixerModuleCourant(id);
    };
    if (std::find(kGroupes.begin(), kGroupes.end(), id) != kGroupes.end())
        return basculer(id);
    switch (id) {
    case 30036: basculer(30047); ouvrir(); return TRUE;
    case 30053: basculer(30044); ouvrir(); return TRUE;
    case 30060: basculer(30058); ouvrir(); return TRUE;
    case 30124:
    case 30135:
    case 30136:
    case 30137:
        barre.SelectionnerModule(id);
        return ::SendMessageA(m_hWnd, WMU_OUVRIR_MODULE, nId, 0) != 0;
    default: break;
    }
    // A module opens in its group: the first pair that holds it names it.
    // A switch the bar refused (a password) opens nothing, except for the
    // imaging links, which start a program whatever the group.
    if (const CGroupesDeModules* groupes = GroupesDeModules()) {
        const int position = groupes->PositionDuModule(nId);
        if (position >= 0) {
            const UINT groupe = groupes->TablePairesGroupeModule[static_cast<size_t>(position)].m_nIdGroupe;
            basculer(static_cast<int>(groupe));
            if (barre.GroupeCourant() != static_cast<int>(groupe) && id != 30106 && id != 30129)
                return TRUE;
        }
    }
    ouvrir();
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
        LancerTesteur();
        return;
    }
    if (LireApplicationIni("SESAM", "Fenetre", 0) != 0) {
        TraiterLigneDeCommandeSesam(ligne);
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
        if (!document || document->Patient().Numero == 0) {
            m_BarreDeTitre.m_nIdIcone = 0;
            // A number this program does not know: the other program's patient.
            CreerPatientLiaisonExterne(ligne);
        }
    }
    // Nobody named or found: the patient of this chair's appointment.
    if (!document || document->Patient().Numero == 0)
        OuvrirPatientDuRendezVous();
    if (document && document->Patient().Numero != 0 && document->Patient().Numero == n)
        ::PostMessageA(m_hWnd, WMU_OUVRIR_MODULE,
                     static_cast<WPARAM>(LireApplicationIni("Propriétés\\BarreDeBoutonDeModule",
                                                            "ModuleOuvertParDéfaut", kModuleParDefaut)),
                     0);
}
