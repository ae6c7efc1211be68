/*
 * Runs a frame window: it loads the menu, icon, title and accelerators, creates the view, routes
 * commands, and keeps the caption and the status text current. Commands go to the active view,
 * then to the frame, then to the application. A change of size lays the bars out again, while a
 * layout marked as pending waits for the frame's showing, an idle update or another layout call. A
 * frame owns itself, as PostNcDestroy deletes the object; after a step that may destroy the
 * window, OnClose therefore tests a saved handle before it uses a member.
 */
#include "afx_ui_app.h"
#include "afx_ui_bars.h"
#include "afx_ui_frame.h"
#include "afx_ui_ids.h"
#include "afx_ui_wndmsg.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SHOWWINDOW()
    ON_WM_ERASEBKGND()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_WM_ENTERIDLE()
    ON_WM_ACTIVATE()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, &CFrameWnd::OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, &CFrameWnd::OnUpdateKeyIndicator)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    if (m_hAccelTable)
        ::DestroyAcceleratorTable(m_hAccelTable);
    m_hAccelTable = nullptr;
    // The bars that are still registered forget their frame.
    for (LayoutItem& item : m_layout) {
        // An entry is either a single bar or, with a null bar, a dock side whose bars are in its
        // rows.
        if (item.bar)
            item.bar->m_pDockSite = nullptr;
        for (auto& row : item.rows)
            for (CControlBar* bar : row)
                bar->m_pDockSite = nullptr;
    }
}

// Creation ------------------------------------------------------------------------

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = AfxFrameWindowClassName();
    // This makes UpdateFrameTitleForDocument put the frame's own title before the document's.
    if (cs.style & FWS_ADDTOTITLE)
        cs.style |= FWS_PREFIXTITLE;
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    LPCSTR resource = MAKEINTRESOURCEA(nIDResource);
    CString strings;
    if (strings.LoadString(nIDResource)) {
        // Only the text before the first line break is the title: "Editor\nText" gives "Editor". A
        // missing or empty string falls back to the program's name.
        int end = strings.Find('\n');
        m_strTitle = end < 0 ? strings : strings.Left(end);
    }
    if (m_strTitle.IsEmpty())
        m_strTitle = AfxGetAppName();

    HMENU menu = nullptr;
    // Menu, icon and accelerators are each optional: one that no module holds stays null and the
    // frame is created without it.
    if (HINSTANCE module = AfxFindResourceHandle(resource, RT_MENU))
        menu = ::LoadMenuA(module, resource);
    HICON icon = nullptr;
    if (HINSTANCE module = AfxFindResourceHandle(resource, RT_GROUP_ICON))
        icon = ::LoadIconA(module, resource);
    if (HINSTANCE module = AfxFindResourceHandle(resource, RT_ACCELERATOR))
        m_hAccelTable = ::LoadAcceleratorsA(module, resource);
    m_hMenuDefault = menu;

    // The resource's icon comes with the window class: a copy of the frame
    // class that carries it. A frame whose PreCreateWindow names a class of
    // its own keeps that class's icon.
    LPCSTR windowClass = nullptr;
    WNDCLASSA frameClass{};
    // Without an icon windowClass stays null, and PreCreateWindow fills in the plain frame class.
    if (icon && ::GetClassInfoA(AfxGetInstanceHandle(), AfxFrameWindowClassName(), &frameClass))
        windowClass = AfxRegisterWndClass(frameClass.style, frameClass.hCursor, frameClass.hbrBackground, icon);

    // A failed creation may have deleted this object: keep what is needed.
    CString title = m_strTitle;
    BOOL created = CreateEx(0, windowClass, title, dwDefaultStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, GetSafeHwnd(pParentWnd), menu, pContext);
    if (!created) {
        // From here on only locals are used, since the object may be gone. A window that got far
        // enough to own the menu has destroyed it already, hence the IsMenu test.
        if (menu && ::IsMenu(menu))
            ::DestroyMenu(menu);
        return FALSE;
    }
    // With a context the message is left to InitialUpdateFrame, which sends it when it makes the
    // frame visible; sent here too, the views would get it twice.
    if (!pContext)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

BOOL CFrameWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       LPCSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    HMENU menu = nullptr;
    if (lpszMenuName) {
        if (HINSTANCE module = AfxFindResourceHandle(lpszMenuName, RT_MENU))
            menu = ::LoadMenuA(module, lpszMenuName);
    }
    m_hMenuDefault = menu;
    m_strTitle = lpszWindowName;
    // CW_USEDEFAULT in left makes all four values default. rectDefault has 0 in right and bottom,
    // so computing its width, 0 - CW_USEDEFAULT, would overflow.
    const bool useDefault = rect.left == CW_USEDEFAULT;
    int x = useDefault ? CW_USEDEFAULT : rect.left;
    int y = useDefault ? CW_USEDEFAULT : rect.top;
    int cx = useDefault ? CW_USEDEFAULT : rect.right - rect.left;
    int cy = useDefault ? CW_USEDEFAULT : rect.bottom - rect.top;
    BOOL created = CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, cx, cy,
                            GetSafeHwnd(pParentWnd), menu, pContext);
    // As in LoadFrame, a failed creation may have deleted the object: created and menu are locals,
    // and the menu is freed only if it still exists.
    if (!created && menu && ::IsMenu(menu))
        ::DestroyMenu(menu);
    return created;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    // Returning -1 from WM_CREATE makes Windows destroy the window, and the creation call in
    // LoadFrame or Create then fails.
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // The context given to LoadFrame or Create arrives here through the creation parameters; it is
    // null for a frame made without one.
    auto* context = lpcs ? static_cast<CCreateContext*>(lpcs->lpCreateParams) : nullptr;
    if (!OnCreateClient(lpcs, context))
        return -1;
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // A frame without a view class is complete without a view, so that counts as success; a class
    // whose view cannot be created fails the whole frame.
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (!pContext || !pContext->m_pNewViewClass)
        return nullptr;
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(object);
    // Either CreateObject returned null or the class is not a window. The delete covers both, as
    // deleting null does nothing.
    if (!view) {
        delete object;
        return nullptr;
    }
    // A view that fails to be created deletes itself.
    if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext))
        return nullptr;
    return view;
}

void CFrameWnd::PostNcDestroy()
{
    // Frames are made with new (by their template) and go with their window.
    delete this;
}

void CFrameWnd::OnDestroy()
{
    // The menu from the resources goes when another menu replaced it.
    HMENU current = ::GetMenu(m_hWnd);
    // Windows destroys the menu that is attached to the window, so only a detached one is freed
    // here; freeing the attached one as well would destroy it twice.
    if (m_hMenuDefault && m_hMenuDefault != current && ::IsMenu(m_hMenuDefault))
        ::DestroyMenu(m_hMenuDefault);
    m_hMenuDefault = nullptr;
    // WM_DESTROY reaches the frame before its children, so the view still exists but is about to
    // go. Cleared now, the pointer gets no more commands or focus.
    m_pViewActive = nullptr;
    CWnd::OnDestroy();
}

void CFrameWnd::OnClose()
{
    // The question about unsaved changes comes before anything is destroyed, so Cancel leaves the
    // frame as it was.
    CDocument* doc = GetActiveDocument();
    if (doc && !doc->CanCloseFrame(this))
        return;
    CWinApp* app = AfxGetApp();
    // Closing documents can destroy this window, and PostNcDestroy then deletes the object. After
    // such a call only this local may be read until IsWindow confirms that the frame is still
    // there.
    HWND self = m_hWnd;
    if (app && app->m_pMainWnd == this) {
        // A main frame with an active document has had its question from CanCloseFrame; one
        // without asks for the application's documents here.
        if (!doc && !app->SaveAllModified())
            return;
        // The main window takes every document with it.
        app->CloseAllDocuments(FALSE);
        if (!::IsWindow(self))
            return;
    } else if (doc && doc->m_bAutoDelete) {
        // The document's last frame closes the document.
        bool otherFrame = false;
        POSITION pos = doc->GetFirstViewPosition();
        while (pos) {
            CView* view = doc->GetNextView(pos);
            if (view && view->GetParentFrame() != this)
                otherFrame = true;
        }
        if (!otherFrame) {
            // OnCloseDocument destroys the frames of the document's views, normally this one among
            // them, so DestroyWindow below is reached only if the window survived.
            doc->OnCloseDocument();
            if (!::IsWindow(self))
                return;
        }
    }
    DestroyWindow();
}

// Views and documents -----------------------------------------------------------------

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* previous = m_pViewActive;
    if (pViewNew == previous)
        return;
    // Stored before the notifications, so a handler that calls GetActiveDocument already gets the
    // new view's document. The old view is told first, then the new one.
    m_pViewActive = pViewNew;
    if (bNotify && previous)
        previous->OnActivateView(FALSE, pViewNew, previous);
    if (bNotify && pViewNew)
        pViewNew->OnActivateView(TRUE, pViewNew, previous);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    CView* view = m_pViewActive;
    // No view was made active during creation: the first pane is taken if it is a view. It is set
    // without notice, because OnActivateView follows once the frame is shown.
    if (!view) {
        CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        view = dynamic_cast<CView*>(pane);
        if (view)
            SetActiveView(view, FALSE);
    }
    if (bMakeVisible) {
        // Sent before the frame is shown, so the views are initialised before they first paint.
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        int show = -1;
        CWinApp* app = AfxGetApp();
        if (app && app->m_pMainWnd == this) {
            show = app->m_nCmdShow;
            app->m_nCmdShow = -1;   // only the first main window takes it
        }
        ActivateFrame(show);
        // The same view is passed as new and previous: the activation changes, not the choice of
        // view.
        if (view)
            view->OnActivateView(TRUE, view, view);
    }
    RecalcLayout();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // -1 lets the frame choose: a minimised frame is restored, any other is shown at its present
    // size.
    if (nCmdShow == -1)
        nCmdShow = IsIconic() ? SW_RESTORE : SW_SHOW;
    ShowWindow(nCmdShow);
    // nCmdShow may be a hiding command; a frame that stayed hidden is not raised.
    if (IsWindowVisible())
        BringWindowToTop();
}

void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    if (CView* view = m_pViewActive) {
        view->OnActivateFrame(nState, this);
        // The view follows its frame: WA_INACTIVE deactivates it, both other states activate it,
        // and m_pViewActive stays set so that it is found again next time.
        view->OnActivateView(nState != WA_INACTIVE, view, view);
    }
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    // The frame passes the focus on, so typing reaches the view. It keeps the focus itself only
    // when the view is missing or has no window.
    if (m_pViewActive && m_pViewActive->m_hWnd)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

// Caption ---------------------------------------------------------------------------------

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // Without this style the caption stays as the program set it.
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    CDocument* doc = GetActiveDocument();
    UpdateFrameTitleForDocument(bAddToTitle && doc ? doc->GetTitle().GetString() : nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCSTR lpszDocName)
{
    // With the title "Editor" and the document "a.txt" the caption is "Editor - a.txt" under
    // FWS_PREFIXTITLE and "a.txt - Editor" without it. If one of the two is empty, the other
    // stands alone without the dash.
    CString caption;
    CString doc(lpszDocName);
    if (doc.IsEmpty())
        caption = m_strTitle;
    else if (m_strTitle.IsEmpty())
        caption = doc;
    else if (GetStyle() & FWS_PREFIXTITLE)
        caption = m_strTitle + " - " + doc;
    else
        caption = doc + " - " + m_strTitle;
    // Only a change is written, so the caption does not flicker.
    if (GetWindowText() != caption)
        SetWindowText(caption);
}

// Routing ----------------------------------------------------------------------------------

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The first taker ends the route, so a view can handle a command before the frame's or the
    // application's own handler sees it.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // TranslateAccelerator sends the command itself, so TRUE keeps the key from being dispatched a
    // second time. Messages outside the keyboard range skip the table.
    if (m_hAccelTable && pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST &&
        ::TranslateAcceleratorA(m_hWnd, m_hAccelTable, pMsg))
        return TRUE;
    return FALSE;
}

void CFrameWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    CWnd::WinHelp(dwData, nCmd);
}

void CFrameWnd::OnHelp() { WinHelp(0, HELP_CONTENTS); }
void CFrameWnd::OnHelpIndex() { WinHelp(0, HELP_INDEX); }
void CFrameWnd::OnHelpFinder() { WinHelp(0, HELP_FINDER); }
void CFrameWnd::OnContextHelp() { WinHelp(0, HELP_CONTENTS); }

// Menus and status messages ------------------------------------------------------------------

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    CWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    // The system menu holds the window's own commands, which have no update handlers here.
    if (bSysMenu || !pPopupMenu)
        return;
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = static_cast<UINT>(pPopupMenu->GetMenuItemCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1))
            continue;   // separators and submenus
        state.m_pSubMenu = nullptr;
        // An item that finds no handler is greyed only if m_bAutoMenuEnable is set and its ID is
        // below 0xF000.
        state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        // A handler may have removed items: continue after the updated one.
        UINT count = static_cast<UINT>(pPopupMenu->GetMenuItemCount());
        if (count < state.m_nIndexMax) {
            // With 10 items and index 5, a handler that removes 2 leaves 8, and the index falls to
            // 3. The inner loop then passes the items that still carry the updated ID, so they are
            // not updated again.
            state.m_nIndex -= (state.m_nIndexMax - count);
            while (state.m_nIndex < count &&
                   pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex)) == state.m_nID)
                ++state.m_nIndex;
        }
        // Also takes in items that the handler added, so the loop reaches them too.
        state.m_nIndexMax = count;
    }
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    if (nFlags == 0xFFFF && !hSysMenu) {
        // The menu closed: back to the idle text.
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;
        SetMessageText(AFX_IDS_IDLEMESSAGE);
    } else if (nFlags & (MF_SEPARATOR | MF_POPUP)) {
        // Separators and submenus have no text of their own: ID 0 blanks the message bar.
        m_nIDTracking = 0;
    } else {
        // Only noted here; the text is written in OnEnterIdle, so moving quickly over a menu does
        // not load a string for each item passed.
        m_nIDTracking = nItemID;
    }
    CWnd::OnMenuSelect(nItemID, nFlags, hSysMenu);
}

void CFrameWnd::OnEnterIdle(UINT nWhy, CWnd* pWho)
{
    CWnd::OnEnterIdle(nWhy, pWho);
    // Idle can be reported many times over the same item; the text is written only when the
    // tracked ID differs from the one shown.
    if (nWhy != MSGF_MENU || m_nIDTracking == m_nIDLastMessage)
        return;
    SetMessageText(m_nIDTracking);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    rMessage = AfxLoadLibraryString(nID);
    // Only the part before the line break is the message: "Save the document\nSave" shows "Save
    // the document".
    int end = rMessage.Find('\n');
    if (end >= 0)
        rMessage = rMessage.Left(end);
}

CWnd* CFrameWnd::GetMessageBar()
{
    return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
}

void CFrameWnd::SetMessageText(LPCSTR lpszText)
{
    if (CWnd* bar = GetMessageBar())
        bar->SetWindowText(lpszText);
}

void CFrameWnd::SetMessageText(UINT nID)
{
    CString text;
    if (nID)
        GetMessageString(nID, text);
    SetMessageText(text);
    // Kept for OnEnterIdle, which compares against it, and for OnSetMessageString, which returns
    // it. The overload that takes a text leaves it alone.
    m_nIDLastMessage = nID;
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    UINT previous = m_nIDLastMessage;
    // A text in lParam wins over the ID in wParam. It has no ID, so 0 is recorded, and the next
    // menu item with an ID is seen as a change. The previous ID is returned so that the sender can
    // put it back.
    if (lParam) {
        SetMessageText(reinterpret_cast<LPCSTR>(lParam));
        m_nIDLastMessage = 0;
    } else {
        SetMessageText(static_cast<UINT>(wParam));
    }
    return previous;
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    // Picks up a layout that DelayRecalcLayout left open; RecalcLayout clears the flag.
    if (m_bRecalcPending)
        RecalcLayout();
    return 0;
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    int key = VK_CAPITAL;
    if (pCmdUI->m_nID == ID_INDICATOR_NUM)
        key = VK_NUMLOCK;
    else if (pCmdUI->m_nID == ID_INDICATOR_SCRL)
        key = VK_SCROLL;
    // For a lock key the low bit of GetKeyState is its on or off state; the high bit would only
    // tell whether the key is held down.
    pCmdUI->Enable((::GetKeyState(key) & 1) != 0);
}

// Bar commands ------------------------------------------------------------------------------------

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    // The command ID doubles as the bar's control ID. FALSE for an unknown bar lets the command go
    // on to other handlers.
    CControlBar* bar = GetControlBar(nID);
    if (!bar)
        return FALSE;
    // The bar's own style is read, not IsWindowVisible, which would report a bar as hidden
    // whenever its frame is.
    ShowControlBar(bar, !(bar->GetStyle() & WS_VISIBLE), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (!bar) {
        // The frame has no such bar, so another target on the route may set the item's state.
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck((bar->GetStyle() & WS_VISIBLE) != 0);
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimised frame has no client area, and a layout would squeeze the bars and the view to
    // nothing.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CWnd::OnShowWindow(bShow, nStatus);
    // Bars docked while the frame was hidden only marked the layout as pending; it is done here.
    if (bShow && m_bRecalcPending)
        RecalcLayout();
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC)
{
    // The view covers the client area; only a frame without one paints.
    if (m_pViewActive && m_pViewActive->m_hWnd && ::IsWindowVisible(m_pViewActive->m_hWnd))
        return TRUE;
    return CWnd::OnEraseBkgnd(pDC);
}

// The frame a window belongs to. ------------------------------------------------------------------

CFrameWnd* CWnd::GetParentFrame() const
{
    // The climb begins at the parent, so a frame asked for its parent frame does not get itself.
    // Without a window the result is null.
    for (HWND parent = m_hWnd ? ::GetParent(m_hWnd) : nullptr; parent; parent = ::GetParent(parent)) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(FromHandlePermanent(parent)))
            return frame;
        // For a window that is not a child GetParent gives the owner, which does not contain it.
        // The climb ends there, so a control in a popup is not counted as part of the frame that
        // owns the popup.
        if (!(::GetWindowLongA(parent, GWL_STYLE) & WS_CHILD))
            break;
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    // A frame counts as its own starting point, unlike in GetParentFrame. From there the outermost
    // frame is sought; a window without any frame gives null.
    CFrameWnd* frame = dynamic_cast<CFrameWnd*>(FromHandlePermanent(m_hWnd));
    if (!frame)
        frame = GetParentFrame();
    while (frame) {
        CFrameWnd* outer = frame->GetParentFrame();
        if (!outer)
            break;
        frame = outer;
    }
    return frame;
}
