// Module opening requests, print requests and the change relay of the main
// frame.
#include "MainFrm.h"

#include <cstring>

#include "DlgDeBaseDesModules.h"
#include "QUARTELIS32Doc.h"
#include "change_relay.h"
#include "datastore.h"
#include "external_libraries.h"
#include "informe_codes.h"
#include "module_table.h"
#include "wmu_messages.h"

namespace {

constexpr unsigned kOctetUtilisateursActifs = 0x70F;

// While one of these three commands is the module asked for, OnWMUSEROuvrirModule hides the module
// bar.
bool EstModuleAgenda(UINT commande)
{
    return commande == 30059 || commande == 30060 || commande == 30061;
}

} // namespace

CQUARTELIS32Doc* CMainFrame::DocumentDesModules()
{
    return Document();
}

LRESULT CMainFrame::OnWMUSEROuvrirModule(WPARAM wParam, LPARAM)
{
    const UINT commande = static_cast<UINT>(wParam);
    CQUARTELIS32Doc* document = DocumentDesModules();
    const int ligne = IndexDuModule(commande);
    // A command missing from the module table changes neither the bar nor the current module, yet
    // the window is still redrawn and 1 returned.
    if (document && ligne != MODULE_INTROUVABLE) {
        AfficherBarreModules(!EstModuleAgenda(commande));
        // The bar has already been switched for the requested module, but activation can fail.
        // Going from 30059 to 30036, for example, shows the bar first; if 30036 does not activate
        // and 30059 is still current, the branch below hides it again. The current command is
        // recorded only on success.
        if (document->ActiverModule(ligne)) {
            FixerModuleCourant(static_cast<int>(commande));
        } else if (TInfoModule* table = TableDesModules(); table && document->m_nModuleCourant >= 0
                   && document->m_nModuleCourant < TAILLE_TABLE_DES_MODULES
                   && EstModuleAgenda(static_cast<UINT>(table[document->m_nModuleCourant].m_nIdCommande))) {
            AfficherBarreModules(false);
        }
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    if (SendMessage(WMU_NUMERO_PATIENT_COURANT, 0, 0) == 0)
        FermerBulle();
    return 1;
}

// The order matters: other workstations are told first, then the user and menus are brought up to
// date, and this workstation's modules are notified last, so they react to the new state.
LRESULT CMainFrame::OnWMUSERInformeModule(WPARAM wParam, LPARAM lParam)
{
    const auto code = static_cast<DWORD>(wParam);
    const auto detail = static_cast<DWORD>(lParam);
    CQUARTELIS32Doc* document = DocumentDesModules();
    // The contra-indication alert runs for the changes of the current
    // patient before they leave the workstation.
    if (DiffusionDuCode(code) == DiffusionInforme::ClePatientCourant)
        VerifierContreIndications(FALSE);
    DiffuserModification(DonneFileReseauProgramme(), document, code, detail);

    if (code == INFORME_PARAMETRES_MODIFIES && detail == PARAM_UTILISATEURS) {
        if (LireCabinetOctet(kOctetUtilisateursActifs) == 0) {
            // Without users the workstation works as user 0, without the
            // rights of whoever was logged in; the setter takes the record
            // in wParam.
            if (CBtrieveUtilisateurs* utilisateurs = GetBtrieveUtilisateurs()) {
                void* enregistrement = static_cast<CBTrieveRecordset*>(utilisateurs)->GetRecord();
                // This clears the table's own record buffer, so whatever record was read there
                // before is gone. SendMessage returns only after the setter has run, so the
                // pointer is valid throughout the call.
                std::memset(enregistrement, 0, sizeof(TUtilisateur));
                SendMessage(WMU_FIXER_UTILISATEUR_COURANT, reinterpret_cast<WPARAM>(enregistrement), 0);
            }
        }
        ConstruireMenus();
        // An open module keeps the action bar as it is; the bar is refilled only when none is
        // open.
        if (!document || document->m_nModuleCourant == -1)
            RemplirBarreAction();
    }

    if (document)
        document->NotifierTousLesModules(wParam, lParam);
    return 1;
}

// Reaches this workstation's modules only: no relay, no contra-indication check, no user reset.
LRESULT CMainFrame::OnWMUSERInformeModuleLocal(WPARAM wParam, LPARAM lParam)
{
    if (CQUARTELIS32Doc* document = DocumentDesModules())
        document->NotifierTousLesModules(wParam, lParam);
    return 1;
}

void CMainFrame::FixerProprietaireImpression(CWnd* pProprietaire)
{
    if (CQUARTELIS32Doc* document = DocumentDesModules())
        document->FixerProprietaireImpression(pProprietaire);
}

LRESULT CMainFrame::OnDemandeImpressionDirecte(WPARAM wParam, LPARAM lParam)
{
    // The owner is set before the command because SendMessage runs the print handler at once. An
    // unlisted code still sets the owner but prints nothing.
    FixerProprietaireImpression(reinterpret_cast<CWnd*>(lParam));
    switch (wParam) {
    case 1: case 15: case 20: case 3800: case 3822: case 8536: case 20502: case 28590:
        SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
        break;
    case 1704: case 1715: case 15631: case 20616: case 20628: case 20630: case 27701: case 27850:
        SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
        break;
    default:
        break;
    }
    return 1;
}

LRESULT CMainFrame::OnDemandeImpression(WPARAM wParam, LPARAM lParam)
{
    FixerProprietaireImpression(reinterpret_cast<CWnd*>(lParam));
    // The same code can lead elsewhere here: 1704 opens the preview, whereas
    // OnDemandeImpressionDirecte sends it to direct printing.
    if (wParam == 1704 || wParam == 1715)
        SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
    return 1;
}

LRESULT CMainFrame::OnAnnulerDemandeImpression(WPARAM, LPARAM)
{
    // A null owner replaces the one left by either print request.
    FixerProprietaireImpression(nullptr);
    return 1;
}
