/*
 * Routes commands and window messages through message maps, and lets update handlers change a menu
 * item or a control through one interface. Both dispatchers walk from the object's own map towards
 * its bases and stop at the first entry that matches. CCmdUI::DoUpdate uses the command route
 * twice: first to run an update handler, then, if none answered, merely to ask whether a command
 * handler exists. The wait-cursor calls share one saved cursor handle.
 */
#include "afx_ui_wnd.h"
#include "afx_util_menu.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The entry with a null pfn ends the table, and the null base getter ends the chain; both
    // dispatch loops rely on these two stops.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

namespace {

bool InRange(const AFX_MSGMAP_ENTRY& e, UINT id)
{
    return id >= e.nID && id <= e.nLastID;
}

// Does the entry answer this OnCmdMsg call?
bool MatchesCommand(const AFX_MSGMAP_ENTRY& e, UINT nID, int nCode, void* pExtra)
{
    // For notifications the code to compare sits in the NMHDR, so pExtra must point to an
    // AFX_NOTIFY. A null pointer or header simply does not match.
    if (nCode == CN_NOTIFY) {
        auto* notify = static_cast<AFX_NOTIFY*>(pExtra);
        return e.nMessage == WM_NOTIFY && notify && notify->pNMHDR && e.nCode == notify->pNMHDR->code &&
               InRange(e, nID);
    }
    return e.nMessage == WM_COMMAND && e.nCode == static_cast<UINT>(nCode) && InRange(e, nID);
}

bool MatchesMessage(const AFX_MSGMAP_ENTRY& e, UINT message)
{
    // A registered message gets its number at run time, so the entry points to the variable
    // holding it. Zero there means not registered and must not match message 0.
    if (e.pRegistered)
        return *e.pRegistered != 0 && *e.pRegistered == message;
    // These entries also need an ID and a code compared, which only OnCmdMsg does.
    if (e.nMessage == WM_COMMAND || e.nMessage == WM_NOTIFY)
        return false;
    // One such entry answers the whole range of WM_CTLCOLOR messages.
    if (e.nMessage == AFX_WM_CTLCOLOR_ANY)
        return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
    return e.nMessage == message;
}

} // namespace

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
            if (!MatchesCommand(*e, nID, nCode, pExtra))
                continue;
            // With pHandlerInfo the call is only a query: it names the target and does not run the
            // handler.
            if (pHandlerInfo) {
                pHandlerInfo->pTarget = this;
                return TRUE;
            }
            AFX_MSGCALL call{};
            call.message = e->nMessage;
            call.nID = nID;
            call.nCode = nCode;
            call.pExtra = pExtra;
            // The first match decides. If its handler returns FALSE, base class entries are not
            // tried.
            return e->pfn(this, call);
        }
    }
    return FALSE;
}

BOOL CCmdTarget::DispatchMapMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
            if (!MatchesMessage(*e, message))
                continue;
            AFX_MSGCALL call{};
            call.message = message;
            call.wParam = wParam;
            call.lParam = lParam;
            BOOL handled = e->pfn(this, call);
            if (handled && pResult)
                *pResult = call.result;
            return handled;
        }
    }
    return FALSE;
}

void CCmdTarget::BeginWaitCursor()
{
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    // Only the first call saves the cursor; a second would save the wait cursor itself. Calls are
    // not counted, so one EndWaitCursor undoes several.
    if (!m_hCursorBeforeWait)
        m_hCursorBeforeWait = previous;
}

void CCmdTarget::EndWaitCursor()
{
    SetCursor(m_hCursorBeforeWait ? m_hCursorBeforeWait : LoadCursor(nullptr, IDC_ARROW));
    m_hCursorBeforeWait = nullptr;
}

void CCmdTarget::RestoreWaitCursor()
{
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
}

// CCmdUI ---------------------------------------------------------------------

void CCmdUI::Enable(BOOL bOn)
{
    // Set before the early returns, so DoUpdate sees that the handler made its own choice.
    m_bEnableChanged = TRUE;
    if (m_pMenu) {
        if (!m_pSubMenu)
            m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
        return;
    }
    if (!m_pOther || !m_pOther->m_hWnd)
        return;
    // A control losing its enabled state must not keep the focus, or the
    // keyboard would be stuck on it.
    if (!bOn && ::GetFocus() == m_pOther->m_hWnd) {
        HWND parent = ::GetParent(m_pOther->m_hWnd);
        if (parent)
            ::SendMessageA(parent, WM_NEXTDLGCTL, 0, FALSE);
    }
    ::EnableWindow(m_pOther->m_hWnd, bOn);
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu) {
        if (!m_pSubMenu)
            m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
        return;
    }
    if (!m_pOther || !m_pOther->m_hWnd)
        return;
    // Only a control that reports itself as a button gets the check message.
    if (::SendMessageA(m_pOther->m_hWnd, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)
        ::SendMessageA(m_pOther->m_hWnd, BM_SETCHECK, static_cast<WPARAM>(nCheck), 0);
}

void CCmdUI::SetRadio(BOOL bOn)
{
    if (m_pMenu && !m_pSubMenu) {
        // A range of one item gives it the radio mark without clearing its neighbours.
        if (bOn)
            m_pMenu->CheckMenuRadioItem(m_nIndex, m_nIndex, m_nIndex, MF_BYPOSITION);
        else
            m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | MF_UNCHECKED);
        return;
    }
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCSTR lpszText)
{
    if (!lpszText)
        lpszText = "";
    if (m_pMenu) {
        if (m_pSubMenu)
            return;
        UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        if (state == static_cast<UINT>(-1))
            return;
        // ModifyMenu replaces the item's flags, so the old grey, check and break states are
        // carried over.
        state &= (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBARBREAK | MF_MENUBREAK);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, lpszText);
        return;
    }
    if (!m_pOther || !m_pOther->m_hWnd)
        return;
    // Only when it changes, to avoid a flicker at every idle pass.
    if (m_pOther->GetWindowText() != lpszText)
        ::SetWindowTextA(m_pOther->m_hWnd, lpszText);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (!pTarget)
        return FALSE;
    m_bEnableChanged = FALSE;
    BOOL answered = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (!answered && bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info{};
        // No update handler spoke, so the item is enabled exactly when a command handler for m_nID
        // is found.
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return answered;
}
