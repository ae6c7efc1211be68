// The print loop of a view: preparation (print dialog), then begin, for each
// page prepare and print, then end.
#include "afx_ui_app.h"
#include "afx_ui_frame.h"
#include "afx_ui_ids.h"

CPrintInfo::CPrintInfo()
{
    m_pd.lStructSize = sizeof m_pd;
    m_pd.Flags = PD_ALLPAGES | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOSELECTION | PD_HIDEPRINTTOFILE;
    m_pd.nMinPage = 1;
    // 0xFFFF stands for an unknown page count, which OnPrepareDC tests for.
    m_pd.nMaxPage = 0xFFFF;
    m_pd.nFromPage = 1;
    m_pd.nToPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo()
{
    // The device context is the run's; the printer settings are the
    // application's and stay.
    if (m_pd.hDC)
        ::DeleteDC(m_pd.hDC);
}

// PD_PAGENUMS is set when a page range was chosen in the dialog. Without it, the whole span from
// nMinPage to nMaxPage counts.
UINT CPrintInfo::GetFromPage() const
{
    return (m_pd.Flags & PD_PAGENUMS) ? m_pd.nFromPage : m_pd.nMinPage;
}

UINT CPrintInfo::GetToPage() const
{
    return (m_pd.Flags & PD_PAGENUMS) ? m_pd.nToPage : m_pd.nMaxPage;
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    CWinApp* app = AfxGetApp();
    if (!pInfo || !app)
        return FALSE;
    // A context left from an earlier call is deleted first, so preparing twice does not leak it.
    if (pInfo->m_pd.hDC) {
        ::DeleteDC(pInfo->m_pd.hDC);
        pInfo->m_pd.hDC = nullptr;
    }
    if (pInfo->m_bPreview || pInfo->m_bDirect) {
        // No dialog: the application's printer as it is.
        HDC dc = nullptr;
        if (!app->GetPrinterDeviceDefaults(&pInfo->m_pd) || !app->CreatePrinterDC(&dc)) {
            AfxMessageBox(AFX_IDP_NO_PRINTER, MB_OK | MB_ICONINFORMATION);
            return FALSE;
        }
        pInfo->m_pd.hDC = dc;
    } else {
        // The dialog is to return a device context, and PD_RETURNDEFAULT is cleared because it
        // would skip the dialog.
        pInfo->m_pd.Flags |= PD_RETURNDC;
        pInfo->m_pd.Flags &= ~PD_RETURNDEFAULT;
        // Brings the proposed range within the limits the view has set: with nMaxPage 10, the
        // initial nToPage of 0xFFFF becomes 10.
        if (pInfo->m_pd.nFromPage < pInfo->m_pd.nMinPage)
            pInfo->m_pd.nFromPage = pInfo->m_pd.nMinPage;
        if (pInfo->m_pd.nToPage > pInfo->m_pd.nMaxPage)
            pInfo->m_pd.nToPage = pInfo->m_pd.nMaxPage;
        CWnd* top = GetTopLevelParent();
        pInfo->m_pd.hwndOwner = top ? top->m_hWnd : nullptr;
        if (app->DoPrintDialog(&pInfo->m_pd) != IDOK)
            return FALSE;
        if (!pInfo->m_pd.hDC) {
            AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT, MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
    }
    pInfo->m_nNumPreviewPages = app->m_nNumPreviewPages ? app->m_nNumPreviewPages : 1;
    return TRUE;
}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    // With an unknown page count only the first page is printed.
    if (pInfo && pInfo->GetMaxPage() == 0xFFFF)
        pInfo->m_bContinuePrinting = (pInfo->m_nCurPage == 1);
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT, CView*)
{
    OnEndPrinting(pDC, pInfo);
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    // The command id is read from the message being handled, which is how direct printing is told
    // apart from printing with the dialog.
    const MSG* msg = GetCurrentMessage();
    if (msg && msg->message == WM_COMMAND && LOWORD(msg->wParam) == ID_FILE_PRINT_DIRECT)
        info.m_bDirect = TRUE;
    // An override may return TRUE without having obtained a context, so the handle is tested as
    // well.
    if (!OnPreparePrinting(&info) || !info.m_pd.hDC)
        return;
    RunPrintLoop(info);
}

void CView::RunPrintLoop(CPrintInfo& info)
{
    CDC dc;
    dc.Attach(info.m_pd.hDC);   // the CDC deletes it now
    info.m_pd.hDC = nullptr;
    dc.m_bPrinting = TRUE;

    CString title;
    if (m_pDocument)
        title = m_pDocument->GetTitle();
    // A view without a document, or with an untitled one, prints under the application's name.
    if (title.IsEmpty())
        title = AfxGetAppName();
    DOCINFOA docInfo{};
    docInfo.cbSize = sizeof docInfo;
    docInfo.lpszDocName = title;

    // Called before StartDoc, while the view can still set its page count. If the document fails
    // to start, OnEndPrinting is called all the same.
    OnBeginPrinting(&dc, &info);
    if (::StartDocA(dc.m_hDC, &docInfo) <= 0) {
        OnEndPrinting(&dc, &info);
        AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    bool failed = false;
    // Read after OnBeginPrinting, so a page count set there is honoured.
    const UINT last = info.GetToPage();
    for (info.m_nCurPage = info.GetFromPage(); info.m_nCurPage <= last && info.m_bContinuePrinting;
         ++info.m_nCurPage) {
        // Comes before StartPage, so a view that clears m_bContinuePrinting here ends the run
        // without feeding an empty sheet.
        OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        // The printable area in device pixels, converted by the call below to logical units. It
        // must follow OnPrepareDC, which may change the mapping mode, and is set afresh for each
        // page.
        info.m_rectDraw.SetRect(0, 0, ::GetDeviceCaps(dc.m_hDC, HORZRES), ::GetDeviceCaps(dc.m_hDC, VERTRES));
        ::DPtoLP(dc.m_hDC, reinterpret_cast<LPPOINT>(&info.m_rectDraw), 2);
        if (::StartPage(dc.m_hDC) <= 0) {
            failed = true;
            break;
        }
        OnPrint(&dc, &info);
        if (::EndPage(dc.m_hDC) <= 0) {
            failed = true;
            break;
        }
        // 0xFFFF is the highest page number the WORD fields of the dialog structure can hold.
        if (info.m_nCurPage == 0xFFFF)
            break;
    }
    // After a failed page the job is aborted, not ended as if it were complete.
    if (failed)
        ::AbortDoc(dc.m_hDC);
    else
        ::EndDoc(dc.m_hDC);
    // The context is still valid here; dc deletes it on return.
    OnEndPrinting(&dc, &info);
}
