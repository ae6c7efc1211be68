// The link settings opened from the settings menu. While the external-patient
// link reads the other program's window, the main window carries that link's
// hot key: it is taken off while the settings change, so that pressing it in
// the dialog starts nothing, and put back after them when the link still
// reads the window.
#include "MainFrm.h"

#include "DlgParamLiaisons.h"
#include "QUARTELIS32Doc.h"
#include "application/DlgParamApplication.h"
#include "common32.h"
#include "module_table.h"
#include "wmu_messages.h"

#include <memory>

namespace {

constexpr int kModaliteFenetre = 2;

bool LiaisonParLaFenetre()
{
    return LireApplicationIni("LiaisonExterne", "Active", 0) == 1 &&
           LireApplicationIni("LiaisonExterne", "Modalite", 0) == kModaliteFenetre;
}

} // namespace

void CMainFrame::OnParametrageLiaisonExterne()
{
    if (LiaisonParLaFenetre())
        SendMessage(WM_SETHOTKEY, 0, 0);
    {
        CDlgParamLiaisons dialogue(this);
        dialogue.DoModal();
    }
    if (LiaisonParLaFenetre())
        SendMessage(WM_SETHOTKEY, static_cast<WPARAM>(LireApplicationIni("LiaisonExterne\\M2", "HotKey", 0)), 0);
}

void CMainFrame::OnCouleursBarreAction()
{
    m_BarreDeBoutonDAction.ChoisirCouleurs();
}

void CMainFrame::OnConfigurerBarreModule()
{
    m_BarreDeBoutonDeModule.Parametrer();
}

void CMainFrame::OnParametrageApplication()
{
    auto dialogue = std::make_unique<CDlgParamApplication>();
    if (dialogue->DoModal() == IDOK) {
        m_BarreDeBoutonDeModule.ModuleCompta(TRUE);
        m_BarreDeBoutonDeModule.ModuleAgenda(TRUE);
        m_BarreDeBoutonDeModule.ModuleImagerie(TRUE);
        CQUARTELIS32Doc* document = Document();
        if (document && document->Patient().Numero != 0) {
            // The patient's modules are opened again on the new settings.
            TInfoModule* table = TableDesModules();
            const int module = (table && document->m_nModuleCourant >= 0)
                                   ? table[document->m_nModuleCourant].m_nIdCommande
                                   : 0;
            OnOuvrirPatient(static_cast<WPARAM>(document->Patient().Numero), 0);
            SendMessage(WMU_OUVRIR_MODULE, static_cast<WPARAM>(module), 0);
        }
    }
    dialogue.reset();
    Invalidate(TRUE);
}
