// Layout of a frame's control bars and view.
#include "afx_ui_bars.h"
#include "afx_ui_frame.h"
#include "afx_ui_ids.h"

#include <algorithm>

namespace {

// Also the order of preference: a bar that may dock on several sides takes the first of them in
// this list.
constexpr DWORD kSides[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};

DWORD SideOfDockBar(UINT nDockBarID)
{
    switch (nDockBarID) {
    case AFX_IDW_DOCKBAR_TOP: return CBRS_ALIGN_TOP;
    case AFX_IDW_DOCKBAR_BOTTOM: return CBRS_ALIGN_BOTTOM;
    case AFX_IDW_DOCKBAR_LEFT: return CBRS_ALIGN_LEFT;
    case AFX_IDW_DOCKBAR_RIGHT: return CBRS_ALIGN_RIGHT;
    // 0 stands for no particular side; DockControlBar then chooses one from the docking styles.
    default: return 0;
    }
}

bool Horizontal(DWORD side)
{
    return side == CBRS_ALIGN_TOP || side == CBRS_ALIGN_BOTTOM;
}

bool Shown(CControlBar* bar)
{
    // WS_VISIBLE is the bar's own state. IsWindowVisible would be false for all bars of a hidden
    // frame, and a layout made before the frame is shown would leave them out.
    return bar && bar->m_hWnd && (bar->GetStyle() & WS_VISIBLE);
}

} // namespace

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    if (!pBar)
        return;
    // Adding a bar twice changes nothing. The order of m_layout matters, as RecalcLayout gives
    // earlier entries the outer edge.
    for (const LayoutItem& item : m_layout) {
        if (item.bar == pBar)
            return;
    }
    LayoutItem item;
    item.bar = pBar;
    m_layout.push_back(std::move(item));
    pBar->m_pDockSite = this;
}

// Takes a bar out of the rows and out of the entries of its own. pBar must not be null: dock sides
// are the entries with a null bar and would be erased with it.
void CFrameWnd::Undock(CControlBar* pBar)
{
    for (LayoutItem& item : m_layout) {
        for (auto& row : item.rows)
            row.erase(std::remove(row.begin(), row.end(), pBar), row.end());
        // Emptied rows are dropped, so the indexes of the rows behind them move down by one.
        item.rows.erase(std::remove_if(item.rows.begin(), item.rows.end(),
                                       [](const std::vector<CControlBar*>& r) { return r.empty(); }),
                        item.rows.end());
    }
    m_layout.erase(std::remove_if(m_layout.begin(), m_layout.end(),
                                  [pBar](const LayoutItem& i) { return i.bar == pBar; }),
                   m_layout.end());
    pBar->m_bDocked = FALSE;
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    if (!pBar)
        return;
    Undock(pBar);
    // The bar may belong to another frame by now; that link is left alone.
    if (pBar->m_pDockSite == this)
        pBar->m_pDockSite = nullptr;
}

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    auto matches = [nID](CControlBar* bar) {
        return bar && bar->m_hWnd && static_cast<UINT>(::GetDlgCtrlID(bar->m_hWnd)) == nID;
    };
    for (LayoutItem& item : m_layout) {
        if (matches(item.bar))
            return item.bar;
        for (auto& row : item.rows)
            for (CControlBar* bar : row)
                if (matches(bar))
                    return bar;
    }
    return nullptr;
}

// The result points into m_layout and is good only until an entry is added or removed.
CFrameWnd::LayoutItem* CFrameWnd::DockSide(DWORD align)
{
    for (LayoutItem& item : m_layout) {
        if (!item.bar && item.dockSide == align)
            return &item;
    }
    return nullptr;
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle |= dwDockStyle & CBRS_ALIGN_ANY;
    for (DWORD side : kSides) {
        // A side gets a single entry, and its place in m_layout is fixed when it is first enabled:
        // of two sides, the one enabled first spans the corner they share.
        if ((dwDockStyle & side) && !DockSide(side)) {
            LayoutItem item;
            item.dockSide = side;
            m_layout.push_back(std::move(item));
        }
    }
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    if (!pBar)
        return;
    DWORD side = SideOfDockBar(nDockBarID);
    if (!side) {
        // Without a side in the ID, the sides that both bar and frame allow are tried; if they
        // share none, the bar's current alignment decides.
        DWORD allowed = pBar->m_dwDockStyle & m_dwDockStyle;
        if (!allowed)
            allowed = pBar->m_dwStyle & CBRS_ALIGN_ANY;
        for (DWORD s : kSides) {
            if (allowed & s) {
                side = s;
                break;
            }
        }
    }
    if (!side)
        return;
    // Docking on a side that was not enabled enables it, so DockSide finds an entry further down.
    if (!DockSide(side))
        EnableDocking(side);

    // Where the rectangle lands: its row, after the bars on its left (above
    // it on the vertical sides).
    size_t rowIndex = static_cast<size_t>(-1);
    size_t position = 0;
    // The rows under the rectangle are those of the layout as it is now.
    if (lpRect && m_hWnd && m_bRecalcPending)
        RecalcLayout();
    if (lpRect && m_hWnd) {
        // lpRect is in screen coordinates, while the row places are stored in client coordinates.
        // Only its upper left corner decides the place.
        CPoint corner(lpRect->left, lpRect->top);
        ScreenToClient(&corner);
        for (const RowPlace& place : m_rowPlaces) {
            if (place.side != side)
                continue;
            bool inside = Horizontal(side) ? (corner.y >= place.rect.top && corner.y < place.rect.bottom)
                                           : (corner.x >= place.rect.left && corner.x < place.rect.right);
            if (inside) {
                rowIndex = place.row;
                break;
            }
        }
        if (rowIndex != static_cast<size_t>(-1)) {
            LayoutItem* dock = DockSide(side);
            if (rowIndex < dock->rows.size()) {
                for (CControlBar* other : dock->rows[rowIndex]) {
                    // The bar itself is not counted, since Undock takes it out of the row before
                    // it is inserted.
                    if (other == pBar || !other->m_hWnd)
                        continue;
                    CRect r = other->GetWindowRect();
                    ScreenToClient(&r);
                    // With bars starting at 0, 120 and 300 and the corner at 200, two lie before
                    // it and the position is 2, between the second and the third.
                    if (Horizontal(side) ? r.left < corner.x : r.top < corner.y)
                        ++position;
                }
            } else {
                rowIndex = static_cast<size_t>(-1);
            }
        }
    }
    Undock(pBar);
    // Looked up again because Undock erases from m_layout, which can move the entries.
    LayoutItem* dock = DockSide(side);
    // Undock may have dropped a row, so the index is checked once more. Without a usable row the
    // bar starts a new one, the innermost of its side.
    if (rowIndex != static_cast<size_t>(-1) && rowIndex < dock->rows.size()) {
        auto& row = dock->rows[rowIndex];
        row.insert(row.begin() + static_cast<std::ptrdiff_t>(std::min(position, row.size())), pBar);
    } else {
        dock->rows.push_back({pBar});
    }
    pBar->m_pDockSite = this;
    pBar->m_bDocked = TRUE;
    // The alignment bits are replaced by the one side, so the bar's style agrees with the dock
    // side that holds it.
    pBar->m_dwStyle = (pBar->m_dwStyle & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) | side;
    RecalcLayoutOnceShown();
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint, DWORD dwStyle)
{
    // No floating windows: the bar leaves its row and is laid out alone on
    // the side of the given style.
    if (!pBar)
        return;
    // Comes before AddControlBar, which would otherwise find an older entry of the bar and return
    // at once. The new entry goes to the end of m_layout, so the bar is placed inside the others.
    Undock(pBar);
    // A dwStyle without an alignment bit leaves the bar with none, and RecalcLayout then passes it
    // over.
    pBar->m_dwStyle = (pBar->m_dwStyle & ~CBRS_ALIGN_ANY) | (dwStyle & CBRS_ALIGN_ANY);
    AddControlBar(pBar);
    RecalcLayoutOnceShown();
}

void CFrameWnd::DelayRecalcLayout(BOOL)
{
    m_bRecalcPending = TRUE;
}

void CFrameWnd::RecalcLayoutOnceShown()
{
    // A frame still being built docks its bars one after the other: laid out
    // at each, a start would move every bar several times before anyone
    // sees it. The layout waits for the frame's next size, its showing, or
    // the next call that needs it.
    if (m_hWnd && !::IsWindowVisible(m_hWnd))
        DelayRecalcLayout();
    else
        RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (!pBar || !pBar->m_hWnd)
        return;
    // Shown without activation, so the focus stays where the user is working.
    pBar->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    if (bDelay)
        DelayRecalcLayout();
    else
        RecalcLayout();
}

// Cuts the rows of one dock side off area, which the caller goes on using, and appends the bars'
// new places to moves. No window is moved here.
void CFrameWnd::LayoutSide(LayoutItem& side, CRect& area, std::vector<std::pair<HWND, CRect>>& moves)
{
    const DWORD where = side.dockSide;
    const bool horizontal = Horizontal(where);
    // Sizes first: a side's rows are stacked from the frame's edge inwards.
    struct Placed {
        CControlBar* bar;
        CSize size;
    };
    std::vector<std::vector<Placed>> rows;
    for (auto& row : side.rows) {
        std::vector<Placed> placed;
        for (CControlBar* bar : row) {
            if (!Shown(bar))
                continue;
            CSize size = bar->CalcDynamicLayout(-1, horizontal ? (LM_HORZ | LM_HORZDOCK) : LM_VERTDOCK);
            placed.push_back({bar, size});
        }
        // A row whose bars are all hidden is still added, as an empty one. So r below equals the
        // index in side.rows, which DockControlBar reads back from m_rowPlaces.
        rows.push_back(std::move(placed));
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        auto& row = rows[r];
        if (row.empty())
            continue;
        int thickness = 0;
        // A row is as thick as its thickest bar, but no thicker than the space left, so area does
        // not turn inside out.
        for (const Placed& p : row)
            thickness = std::max<int>(thickness, horizontal ? p.size.cy : p.size.cx);
        thickness = std::min(thickness, horizontal ? area.Height() : area.Width());
        CRect band;
        // A top row of 28 in an area of 800 by 600 gets the band 0, 0, 800, 28 and leaves the area
        // starting at 28, where the next row begins.
        switch (where) {
        case CBRS_ALIGN_TOP: band.SetRect(area.left, area.top, area.right, area.top + thickness); area.top += thickness; break;
        case CBRS_ALIGN_BOTTOM: band.SetRect(area.left, area.bottom - thickness, area.right, area.bottom); area.bottom -= thickness; break;
        case CBRS_ALIGN_LEFT: band.SetRect(area.left, area.top, area.left + thickness, area.bottom); area.left += thickness; break;
        default: band.SetRect(area.right - thickness, area.top, area.right, area.bottom); area.right -= thickness; break;
        }
        m_rowPlaces.push_back({where, r, band});
        int cursor = horizontal ? band.left : band.top;
        const int end = horizontal ? band.right : band.bottom;
        for (const Placed& p : row) {
            // A bar gets what is left of its row. In a band of 800, bars of 500 and 400 get 500
            // and 300, and a third would get 0.
            int length = std::max(0, std::min(static_cast<int>(horizontal ? p.size.cx : p.size.cy), end - cursor));
            CRect rect = horizontal ? CRect(cursor, band.top, cursor + length, band.top + std::min<int>(p.size.cy, thickness))
                                    : CRect(band.left, cursor, band.left + std::min<int>(p.size.cx, thickness), cursor + length);
            moves.emplace_back(p.bar->m_hWnd, rect);
            cursor += length;
        }
    }
}

void CFrameWnd::RecalcLayout(BOOL)
{
    // Moving windows sends messages whose handlers can ask for a layout again; the flag turns such
    // nested calls away.
    if (!m_hWnd || m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    // Cleared before the work, so a delay requested while the bars are being moved stays noted for
    // the next layout.
    m_bRecalcPending = FALSE;
    m_rowPlaces.clear();
    CRect area = GetClientRect();
    std::vector<std::pair<HWND, CRect>> moves;
    for (LayoutItem& item : m_layout) {
        if (!item.bar) {
            LayoutSide(item, area, moves);
            continue;
        }
        CControlBar* bar = item.bar;
        if (!Shown(bar))
            continue;
        DWORD align = bar->m_dwStyle & CBRS_ALIGN_ANY;
        const bool horizontal = (align & CBRS_ORIENT_HORZ) != 0;
        if (!align)
            continue;
        // A dynamic bar chooses its size from the mode flags; any other gives its fixed size,
        // stretched along its side.
        CSize size = (bar->m_dwStyle & CBRS_SIZE_DYNAMIC)
                         ? bar->CalcDynamicLayout(-1, LM_STRETCH | (horizontal ? LM_HORZ : 0))
                         : bar->CalcFixedLayout(TRUE, horizontal);
        CRect rect;
        // Each bar takes its strip from the area that the earlier ones left. In 800 by 600, a top
        // bar of 30 and a bottom bar of 20 leave the view 0, 30 to 800, 580.
        if (align & CBRS_ALIGN_TOP) {
            int h = std::min<int>(size.cy, area.Height());
            rect.SetRect(area.left, area.top, area.left + std::min<int>(size.cx, area.Width()), area.top + h);
            area.top += h;
        } else if (align & CBRS_ALIGN_BOTTOM) {
            int h = std::min<int>(size.cy, area.Height());
            rect.SetRect(area.left, area.bottom - h, area.left + std::min<int>(size.cx, area.Width()), area.bottom);
            area.bottom -= h;
        } else if (align & CBRS_ALIGN_LEFT) {
            int w = std::min<int>(size.cx, area.Width());
            rect.SetRect(area.left, area.top, area.left + w, area.top + std::min<int>(size.cy, area.Height()));
            area.left += w;
        } else {
            int w = std::min<int>(size.cx, area.Width());
            rect.SetRect(area.right - w, area.top, area.right, area.top + std::min<int>(size.cy, area.Height()));
            area.right -= w;
        }
        moves.emplace_back(bar->m_hWnd, rect);
    }
    if (area.right < area.left)
        area.right = area.left;
    if (area.bottom < area.top)
        area.bottom = area.top;
    m_rectView = area;
    // The view gets what the bars left over, so it has to come after all of them.
    if (HWND view = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
        moves.emplace_back(view, area);
    // Windows are moved only now, when all places are known. The present place is converted from
    // screen to client coordinates to compare it, and a window already in place is not touched,
    // which spares it a repaint.
    for (auto& [hWnd, rect] : moves) {
        CRect now;
        ::GetWindowRect(hWnd, &now);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(&now), 2);
        if (now != rect)
            ::SetWindowPos(hWnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_bInRecalcLayout = FALSE;
}
