/*
 * Connects the shell to a module window. The shell's messages arrive through the message map,
 * whose handlers forward them to virtual methods that a module overrides; a button click takes one
 * more step, through a table that pairs action ids with handlers. Data moves with UpdateData, the
 * pages of the property sheets going first and the window second. Controls are built at the end of
 * the dialog's initialisation and freed just before the window is destroyed. Action bar requests
 * go the other way, as messages to the main window.
 */
#include "DlgDeBaseDesModules.h"

#include "QLModulesPropertySheet.h"
#include "qx_ids.h"
#include "wmu_messages.h"

namespace {

// The action ids that have a handler of their own, each with its handler.
struct TActionDuModule {
    unsigned id;
    LRESULT (CDlgDeBaseDesModules::*gestionnaire)();
};

// The pointers name virtual methods, so a call through them reaches the module's override. A new
// action needs a row here as well as a handler, or its click answers 0.
const TActionDuModule kActions[] = {
    {ID_ACTION_NOUVEAU, &CDlgDeBaseDesModules::OnLBActionNOUVEAU},
    {ID_ACTION_ENREGISTRER, &CDlgDeBaseDesModules::OnLBActionENREGISTRER},
    {ID_ACTION_IMPRIMER, &CDlgDeBaseDesModules::OnLBActionIMPRIMER},
    {ID_ACTION_ANNULER, &CDlgDeBaseDesModules::OnLBActionANNULER},
    {ID_ACTION_MODIFIER, &CDlgDeBaseDesModules::OnLBActionMODIFIER},
    {ID_ACTION_RECHERCHE_PATIENT, &CDlgDeBaseDesModules::OnLBActionRECHERCHE_PATIENT},
    {ID_ACTION_IMPRIMERLISTE, &CDlgDeBaseDesModules::OnLBActionIMPRIMERLISTE},
    {ID_ACTION_CISEXAMEN, &CDlgDeBaseDesModules::OnLBActionCISEXAMEN},
    {ID_ACTION_RECHARGE_SMS, &CDlgDeBaseDesModules::OnLBActionRECHARGESMS},
};

} // namespace

BEGIN_MESSAGE_MAP(CDlgDeBaseDesModules, CDialog)
    ON_MESSAGE(WMU_ACTIVATE_MODULE, &CDlgDeBaseDesModules::OnWMUSERActivateModuleMsg)
    ON_MESSAGE(WMU_INFORME_MODULE, &CDlgDeBaseDesModules::OnWMUSERInformeModuleMsg)
    ON_MESSAGE(WMU_MENU_COMMAND, &CDlgDeBaseDesModules::OnWMUSERMenuCommand)
    ON_MESSAGE(WMU_UPDATE_MENU_COMMAND, &CDlgDeBaseDesModules::OnWMUSERUpdateMenuCommand)
    ON_MESSAGE(WMU_ACTION_BUTTON_LEFT_CLICK, &CDlgDeBaseDesModules::OnWMUSERActionButtonLeftClickMsg)
    ON_MESSAGE(WMU_ACTION_BUTTON_RIGHT_CLICK, &CDlgDeBaseDesModules::OnWMUSERActionButtonRightClickMsg)
    ON_MESSAGE(WMU_ACTIVATE_VIEW, &CDlgDeBaseDesModules::OnWMUSERActivateViewMsg)
END_MESSAGE_MAP()

CDlgDeBaseDesModules::CDlgDeBaseDesModules(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_nIdModele(nIDTemplate)
{
}

CDlgDeBaseDesModules::~CDlgDeBaseDesModules() = default;

// DestructionDesControles is virtual: destroy the window while the module object is still whole,
// since a base destructor no longer reaches the module's override.
BOOL CDlgDeBaseDesModules::DestroyWindow()
{
    // The controls are built on the window: they go before it.
    if (m_hWnd)
        DestructionDesControles();
    return CDialog::DestroyWindow();
}

BOOL CDlgDeBaseDesModules::OnCommand(WPARAM wParam, LPARAM lParam)
{
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CDlgDeBaseDesModules::PreTranslateMessage(MSG* pMsg)
{
    // Enter and Escape must not end a module window, which is never modal.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
        HWND focus = ::GetFocus();
        char classe[16] = {};
        if (focus)
            ::GetClassNameA(focus, classe, sizeof classe);
        // With no focused window the class name stays empty, the test fails and the key is
        // swallowed. Enter in a single-line edit is dropped too; in a multi-line one it goes on to
        // the base class.
        const bool editionMultiligne = lstrcmpiA(classe, "Edit") == 0 && (::GetWindowLongA(focus, GWL_STYLE) & ES_MULTILINE);
        if (!editionMultiligne)
            return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

// Enter let through from a multi-line edit can still arrive here as IDOK. The empty body replaces
// CDialog::OnOK, which would store the data and end the dialog.
void CDlgDeBaseDesModules::OnOK()
{
    // A module window is not closed by the default button.
}

int CDlgDeBaseDesModules::GetDlgMode() const
{
    return m_nDlgMode;
}

BOOL CDlgDeBaseDesModules::Create(CWnd* pParentWnd)
{
    return CDialog::Create(m_nIdModele, pParentWnd);
}

BOOL CDlgDeBaseDesModules::OnInitDialog()
{
    // The base call runs UpdateData(FALSE), so AfficheLeContenu is called once before
    // CreationDesControles has built anything; an override must cope with controls that do not
    // exist yet.
    CDialog::OnInitDialog();
    CreationDesControles();
    return TRUE;
}

void CDlgDeBaseDesModules::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The pages hold the record's controls: they store into the record
    // before the window writes it, and show it when the window does.
    if (pDX->m_bSaveAndValidate) {
        // When a page refuses, SauveLeContenu is not called. Fail throws, which makes the
        // UpdateData(TRUE) behind this exchange return FALSE.
        if (!EchangeDesPages(TRUE) || !SauveLeContenu(pDX))
            pDX->Fail();
    } else {
        EchangeDesPages(FALSE);
        AfficheLeContenu(pDX);
    }
}

BOOL CDlgDeBaseDesModules::EchangeDesPages(BOOL bSauve)
{
    if (!m_hWnd)
        return TRUE;
    // Only direct children are searched. FromHandlePermanent gives null for a window without a
    // lasting MFC object, and the cast then skips it. When saving, the first sheet that refuses
    // ends the search; pages that stored before it are not rolled back.
    for (HWND enfant = ::GetWindow(m_hWnd, GW_CHILD); enfant; enfant = ::GetWindow(enfant, GW_HWNDNEXT))
        if (auto* feuille = dynamic_cast<CQLModulesPropertySheet*>(CWnd::FromHandlePermanent(enfant)))
            if (!feuille->EchangeDesPages(bSauve) && bSauve)
                return FALSE;
    return TRUE;
}

void CDlgDeBaseDesModules::OnMenuCommand(UINT) {}
void CDlgDeBaseDesModules::OnUpdateMenuCommand(CCmdUI*) {}
void CDlgDeBaseDesModules::OnFilePrint() {}
void CDlgDeBaseDesModules::OnFilePrintPreview() {}
void CDlgDeBaseDesModules::OnEndPrintPreview(CDC*, CPrintInfo*, POINT, CView*) {}
// By MFC's convention FALSE cancels the print job, so a module that prints overrides this one
// along with OnPrint.
BOOL CDlgDeBaseDesModules::OnPreparePrinting(CPrintInfo*) { return FALSE; }
void CDlgDeBaseDesModules::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CDlgDeBaseDesModules::OnPrint(CDC*, CPrintInfo*) {}
void CDlgDeBaseDesModules::OnEndPrinting(CDC*, CPrintInfo*) {}

void CDlgDeBaseDesModules::RedrawButtonActionBar()
{
    if (CWnd* principale = AfxGetMainWnd())
        principale->SendMessage(WMU_REDESSINER_BARRE_ACTION, 1, 0);
}

void CDlgDeBaseDesModules::ResetActionButtonBar()
{
    if (CWnd* principale = AfxGetMainWnd())
        principale->SendMessage(WMU_REINITIALISER_BARRE_ACTION, 0, 0);
}

void CDlgDeBaseDesModules::SetActionButtonBar()
{
    // Both messages are synchronous, so the reset is handled before the redraw is asked for. The
    // base adds no button in between; an override has to.
    ResetActionButtonBar();
    RedrawButtonActionBar();
}

void CDlgDeBaseDesModules::AutoAjusteLaPositionDesControles() {}
// TRUE lets the exchange succeed for a module without content of its own; an override that answers
// FALSE makes the save fail.
BOOL CDlgDeBaseDesModules::SauveLeContenu(CDataExchange*) { return TRUE; }
BOOL CDlgDeBaseDesModules::AfficheLeContenu(CDataExchange*) { return TRUE; }
void CDlgDeBaseDesModules::CreationDesControles() {}
void CDlgDeBaseDesModules::DesactiveLaSaisie() {}
void CDlgDeBaseDesModules::ActiveLaSaisie() {}
void CDlgDeBaseDesModules::PaintLeContenu(CDC*) {}
void CDlgDeBaseDesModules::AjusteLaPositionDesControles() {}
void CDlgDeBaseDesModules::DestructionDesControles() {}

LRESULT CDlgDeBaseDesModules::OnLBActionNOUVEAU() { return 0; }
LRESULT CDlgDeBaseDesModules::OnLBActionENREGISTRER() { return 0; }
LRESULT CDlgDeBaseDesModules::OnLBActionIMPRIMER() { return 0; }
LRESULT CDlgDeBaseDesModules::OnLBActionANNULER() { return 0; }
LRESULT CDlgDeBaseDesModules::OnLBActionMODIFIER() { return 0; }
LRESULT CDlgDeBaseDesModules::OnLBActionRECHERCHE_PATIENT() { return 0; }
LRESULT CDlgDeBaseDesModules::OnLBActionIMPRIMERLISTE() { return 0; }
LRESULT CDlgDeBaseDesModules::OnLBActionCISEXAMEN() { return 0; }
LRESULT CDlgDeBaseDesModules::OnLBActionRECHARGESMS() { return 0; }

LRESULT CDlgDeBaseDesModules::OnWMUSERActionButtonLeftClick(WPARAM wParam, LPARAM)
{
    // For ID_ACTION_MODIFIER the search passes four rows and calls OnLBActionMODIFIER from the
    // fifth.
    for (const TActionDuModule& action : kActions)
        if (action.id == wParam)
            return (this->*action.gestionnaire)();
    return 0;
}

LRESULT CDlgDeBaseDesModules::OnWMUSERActionButtonRightClick(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CDlgDeBaseDesModules::OnWMUSERActivateView(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CDlgDeBaseDesModules::OnWMUSERActivateModule(WPARAM, LPARAM)
{
    // Activation and leave request both come here, so an override must test wParam before it
    // answers 0.
    return 1;
}

LRESULT CDlgDeBaseDesModules::OnWMUSERInformeModule(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CDlgDeBaseDesModules::OnWMUSERActivateModuleMsg(WPARAM wParam, LPARAM lParam)
{
    return OnWMUSERActivateModule(wParam, lParam);
}

LRESULT CDlgDeBaseDesModules::OnWMUSERInformeModuleMsg(WPARAM wParam, LPARAM lParam)
{
    return OnWMUSERInformeModule(wParam, lParam);
}

LRESULT CDlgDeBaseDesModules::OnWMUSERActionButtonLeftClickMsg(WPARAM wParam, LPARAM lParam)
{
    return OnWMUSERActionButtonLeftClick(wParam, lParam);
}

LRESULT CDlgDeBaseDesModules::OnWMUSERActionButtonRightClickMsg(WPARAM wParam, LPARAM lParam)
{
    return OnWMUSERActionButtonRightClick(wParam, lParam);
}

LRESULT CDlgDeBaseDesModules::OnWMUSERActivateViewMsg(WPARAM wParam, LPARAM lParam)
{
    return OnWMUSERActivateView(wParam, lParam);
}

LRESULT CDlgDeBaseDesModules::OnWMUSERMenuCommand(WPARAM wParam, LPARAM)
{
    OnMenuCommand(static_cast<UINT>(wParam));
    return 0;
}

LRESULT CDlgDeBaseDesModules::OnWMUSERUpdateMenuCommand(WPARAM, LPARAM lParam)
{
    // The pointer is passed on untested: the sender must put a valid CCmdUI in lParam.
    OnUpdateMenuCommand(reinterpret_cast<CCmdUI*>(lParam));
    return 0;
}
