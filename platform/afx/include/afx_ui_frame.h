#pragma once
// CFrameWnd: a main window with its control bars and its view.
//
// Commands reaching the frame are routed to the active view (which passes
// them on to its document and the document's template), then to the frame's
// own map, then to the application. A frame that wants to offer every
// command to someone else first overrides OnCommand.
//
// Layout: control bars are laid out in the order they were created, each
// taking a slice of the remaining client area on its side (top, bottom,
// left, right); bars docked with DockControlBar share rows of their side.
// The view fills what is left.

#include "afx_ui_view.h"
#include "afx_ui_ids.h"

#include <vector>

class CControlBar;

// Frame styles (in the window style's low word, unused by top-level windows).
#define FWS_ADDTOTITLE 0x00008000L    // the document's title goes into the caption
#define FWS_PREFIXTITLE 0x00004000L   // the frame's title comes before the document's
#define FWS_SNAPTOBARS 0x00002000L

class AFX_API CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the window with the resources of nIDResource: title (field 0
    // of its string), menu, icon, accelerators, all found through the
    // resource chain.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    static const CRect rectDefault;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;

    // View and document.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = 0xE900);
    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);

    // Caption: "title - document" with FWS_PREFIXTITLE, "document - title"
    // without; the title alone when the document has none.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void UpdateFrameTitleForDocument(LPCSTR lpszDocName);
    void SetTitle(LPCSTR lpszTitle) { m_strTitle = lpszTitle; }
    CString GetTitle() const { return m_strTitle; }

    // Bars.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void DelayRecalcLayout(BOOL bNotify = TRUE);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    CControlBar* GetControlBar(UINT nID);
    void EnableDocking(DWORD dwDockStyle);
    // Docks a bar on a side (AFX_IDW_DOCKBAR_TOP...; 0: the first side the
    // bar allows). With a rectangle, the bar joins the row of that side under
    // the rectangle's top-left corner, after the bars on its left.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = 0x2000L);
    // The area left to the view after the bars (client coordinates).
    CRect GetViewArea() const { return m_rectView; }

    // Status bar messages.
    void SetMessageText(LPCSTR lpszText);
    void SetMessageText(UINT nID);
    CWnd* GetMessageBar();
    virtual void GetMessageString(UINT nID, CString& rMessage) const;

    // The menu given by LoadFrame (nullptr when the resource had none).
    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;
    // Items of commands without handler are disabled when a popup opens.
    BOOL m_bAutoMenuEnable = TRUE;
    UINT m_nIDHelp = 0;

    // Registration of the control bars (done by the bars themselves).
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);

    // Standard handlers; public so that derived maps can name them
    // (ON_COMMAND_EX(id, &CFrameWnd::OnBarCheck)).
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg void OnEnterIdle(UINT nWhy, CWnd* pWho);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateKeyIndicator(CCmdUI* pCmdUI);
    afx_msg void OnHelp();
    afx_msg void OnHelpIndex();
    afx_msg void OnHelpFinder();
    afx_msg void OnContextHelp();

    DECLARE_MESSAGE_MAP()

protected:
    CString m_strTitle;
    CView* m_pViewActive = nullptr;
    UINT m_nIDTracking = 0;       // command highlighted in the menu being tracked
    UINT m_nIDLastMessage = 0;    // command whose prompt the status bar shows
    BOOL m_bRecalcPending = FALSE;
    CRect m_rectView;

private:
    // Lays the bars out now when the frame is visible, later when not.
    void RecalcLayoutOnceShown();
    // One item of the layout, in creation order: a bar on its own, or the
    // rows of docked bars of one side.
    struct LayoutItem {
        CControlBar* bar = nullptr;   // a bar laid out alone
        DWORD dockSide = 0;           // CBRS_ALIGN_ of a docking side
        std::vector<std::vector<CControlBar*>> rows;
    };
    LayoutItem* DockSide(DWORD align);
    void Undock(CControlBar* pBar);
    void LayoutSide(LayoutItem& side, CRect& area, std::vector<std::pair<HWND, CRect>>& moves);
    std::vector<LayoutItem> m_layout;
    // Rectangles of the docking rows at the last layout, per side.
    struct RowPlace {
        DWORD side;
        size_t row;
        CRect rect;
    };
    std::vector<RowPlace> m_rowPlaces;
    DWORD m_dwDockStyle = 0;
    BOOL m_bInRecalcLayout = FALSE;
    friend class CControlBar;
};
