// A minimal print preview: a window over the frame that shows one page at a
// time as the view prints it, scaled to the window. Page Down and Page Up
// turn the pages, Escape or closing the window ends the preview.
#include "afx_ui_app.h"
#include "afx_ui_dc.h"
#include "afx_ui_frame.h"
#include "afx_ui_ids.h"
#include "afx_ui_wndmsg.h"

#include <algorithm>

namespace {

// Borrows the view, the print info and the printer context, which must outlive the window.
// OnFilePrintPreview holds the last two on its stack for the whole modal run.
class CPreviewWindow : public CWnd {
public:
    CPreviewWindow(CView* view, CPrintInfo* info, HDC printer) : m_view(view), m_info(info), m_printer(printer) {}

    BOOL Open(CWnd* owner)
    {
        CRect area = owner ? owner->GetWindowRect() : CRect(0, 0, 800, 600);
        // A system colour used as a class brush is passed as its index plus one.
        LPCSTR cls = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                                         reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1));
        return CreateEx(0, cls, "Aperçu avant impression", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
                        area.left, area.top, area.Width(), area.Height(), owner ? owner->m_hWnd : nullptr, nullptr);
    }

    // Returns only when the preview has ended; the owner is disabled meanwhile, so it takes no
    // mouse or keyboard input.
    void Run(CWnd* owner)
    {
        HWND ownerWnd = owner ? owner->m_hWnd : nullptr;
        if (ownerWnd)
            ::EnableWindow(ownerWnd, FALSE);
        ShowWindow(SW_SHOW);
        UpdateWindow();
        RunModalLoop(MLF_NOIDLEMSG);
        // The owner is enabled before the preview window is destroyed. The other way round,
        // Windows could not activate it and might bring another program to the front.
        if (ownerWnd)
            ::EnableWindow(ownerWnd, TRUE);
        if (m_hWnd)
            DestroyWindow();
    }

    afx_msg void OnPaint()
    {
        CPaintDC paint(this);
        CRect client = GetClientRect();
        int pageWidth = ::GetDeviceCaps(m_printer, HORZRES);
        int pageHeight = ::GetDeviceCaps(m_printer, VERTRES);
        if (pageWidth <= 0 || pageHeight <= 0) {
            pageWidth = 2480;   // A4 at 300 dpi when the printer says nothing
            pageHeight = 3508;
        }
        const int margin = 16;
        // The smaller ratio makes the whole page fit. For a client area of 832 by 632 and a page
        // of 2480 by 3508, the ratios are 800 / 2480 = 0.323 and 600 / 3508 = 0.171, so the sheet
        // is about 424 by 600.
        double scale = std::min(static_cast<double>(client.Width() - 2 * margin) / pageWidth,
                                static_cast<double>(client.Height() - 2 * margin) / pageHeight);
        // The window is smaller than its margins and has no room for a page.
        if (scale <= 0)
            return;
        int w = static_cast<int>(pageWidth * scale);
        int h = static_cast<int>(pageHeight * scale);
        CRect page(client.left + (client.Width() - w) / 2, client.top + (client.Height() - h) / 2, 0, 0);
        page.right = page.left + w;
        page.bottom = page.top + h;
        ::FillRect(paint.m_hDC, &page, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        ::FrameRect(paint.m_hDC, &page, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));

        // From here on the view draws in printer pixels: the window extent is the page and the
        // viewport extent is the white sheet. The mapping mode has to be set before the extents,
        // which other modes ignore, and the clip keeps drawing on the sheet.
        int saved = ::SaveDC(paint.m_hDC);
        ::IntersectClipRect(paint.m_hDC, page.left, page.top, page.right, page.bottom);
        ::SetMapMode(paint.m_hDC, MM_ANISOTROPIC);
        ::SetWindowExtEx(paint.m_hDC, pageWidth, pageHeight, nullptr);
        ::SetViewportExtEx(paint.m_hDC, w, h, nullptr);
        ::SetViewportOrgEx(paint.m_hDC, page.left, page.top, nullptr);
        // Output to the window, metrics from the printer.
        CDC dc;
        dc.m_hDC = paint.m_hDC;
        dc.m_hAttribDC = m_printer;
        dc.m_bPrinting = TRUE;
        // The page number and drawing area are filled in before OnPrepareDC, as the view may set
        // up its context from them.
        m_info->m_nCurPage = m_page;
        m_info->m_rectDraw.SetRect(0, 0, pageWidth, pageHeight);
        m_info->m_bContinuePrinting = TRUE;
        m_view->OnPrepareDC(&dc, m_info);
        m_view->OnPrint(&dc, m_info);
        // Both handles are only borrowed; cleared, they are not deleted along with this CDC.
        dc.m_hDC = nullptr;
        dc.m_hAttribDC = nullptr;
        ::RestoreDC(paint.m_hDC, saved);
    }

    afx_msg void OnKeyDown(UINT nChar, UINT, UINT)
    {
        // Page turns stop at the page limits of the print info, so a key pressed on the first or
        // last page does nothing.
        if (nChar == VK_ESCAPE) {
            EndModalLoop(IDCANCEL);
        } else if (nChar == VK_NEXT && m_page < m_info->GetMaxPage() && m_page < 0xFFFF) {
            ++m_page;
            Invalidate();
        } else if (nChar == VK_PRIOR && m_page > m_info->GetMinPage()) {
            --m_page;
            Invalidate();
        }
    }

    // Ends the loop instead of destroying the window, so that Run can enable the owner first.
    afx_msg void OnClose() { EndModalLoop(IDCANCEL); }

    DECLARE_MESSAGE_MAP()

private:
    CView* m_view;
    CPrintInfo* m_info;
    HDC m_printer;
    UINT m_page = 1;
};

BEGIN_MESSAGE_MAP(CPreviewWindow, CWnd)
    ON_WM_PAINT()
    ON_WM_KEYDOWN()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

} // namespace

void CView::OnFilePrintPreview()
{
    CPrintInfo info;
    info.m_bPreview = TRUE;
    if (!OnPreparePrinting(&info) || !info.m_pd.hDC)
        return;
    CDC printer;
    printer.Attach(info.m_pd.hDC);
    // The CDC owns the handle now; left here, the CPrintInfo destructor would delete it a second
    // time.
    info.m_pd.hDC = nullptr;
    printer.m_bPrinting = TRUE;
    OnBeginPrinting(&printer, &info);
    {
        // The inner block destroys the preview window object before the view is told that the
        // preview is over.
        CWnd* owner = GetTopLevelParent();
        CPreviewWindow window(this, &info, printer.m_hDC);
        if (window.Open(owner))
            window.Run(owner);
    }
    // Runs even if the window could not be opened, so that OnBeginPrinting has its counterpart.
    OnEndPrintPreview(&printer, &info, CPoint(0, 0), this);
}
