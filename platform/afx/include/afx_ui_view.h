#pragma once
// CView: the window of a document inside its frame, and the print loop with
// its CPrintInfo.

#include "afx_ui_docview.h"
#include "afx_util_dc.h"

#include <commdlg.h>

// The state of one print run, handed to every print step.
class AFX_API CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT nMinPage) { m_pd.nMinPage = static_cast<WORD>(nMinPage); }
    void SetMaxPage(UINT nMaxPage) { m_pd.nMaxPage = static_cast<WORD>(nMaxPage); }
    UINT GetMinPage() const { return m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pd.nMaxPage; }
    UINT GetFromPage() const;
    UINT GetToPage() const;
    UINT GetOffsetPage() const { return m_nOffsetPage; }

    // The print dialog's data: device context, device names and mode,
    // pages chosen. The loop deletes the device context it used.
    PRINTDLGA m_pd{};
    BOOL m_bDirect = FALSE;            // print without the dialog
    BOOL m_bPreview = FALSE;           // the steps draw a preview
    BOOL m_bContinuePrinting = TRUE;   // a step clears it to stop the loop
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    UINT m_nOffsetPage = 0;
    LPVOID m_lpUserData = nullptr;
    CRect m_rectDraw;                  // printable area of the current page
    CString m_strPageDesc;
};

class AFX_API CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CDocument* GetDocument() const { return m_pDocument; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Document/view.
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);

    // Drawing and printing.
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CView* pView);
    // The print dialog, or the default printer for a direct print; FALSE
    // when the user cancels or no printer is installed (then told so).
    BOOL DoPreparePrinting(CPrintInfo* pInfo);

    // Handlers for the program's map (ID_FILE_PRINT, ID_FILE_PRINT_DIRECT,
    // ID_FILE_PRINT_PREVIEW).
    afx_msg void OnFilePrint();
    afx_msg void OnFilePrintPreview();
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

    // The print loop itself, also for callers that prepared pInfo.
    void RunPrintLoop(CPrintInfo& info);

    DECLARE_MESSAGE_MAP()

protected:
    CView();
    ~CView() override;

    CDocument* m_pDocument = nullptr;
    friend class CDocument;
};

// The styles of a view made by a frame.
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)
