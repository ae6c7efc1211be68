/*
 * Shows a picture in a borderless popup during start-up and takes it away after 750 ms or at the
 * first key or mouse-button press. Activer must allow the display before Afficher is called,
 * otherwise nothing appears. Afficher creates the single instance held in g_pFenetreDemarrage; the
 * timer and FiltrerMessage both end in Masquer. Destroying the window deletes the object, and its
 * destructor clears the pointer so that the window can be shown again.
 */
#include "FenetreDemarrage.h"

#include "common32.h"
#include "shell_string_ids.h"

namespace {

CFenetreDemarrage* g_pFenetreDemarrage = nullptr;
BOOL g_bDemarrageAffichable = FALSE;

UINT BitmapEdition(int edition)
{
    switch (edition) {
    case 1:
    case 2: return IDB_DEMARRAGE_XP;
    case 3: return IDB_DEMARRAGE_POLYMAR;
    case 4: return IDB_DEMARRAGE_KEVRA;
    default: return IDB_DEMARRAGE_QUARTELIS;
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CFenetreDemarrage, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_TIMER()
END_MESSAGE_MAP()

void CFenetreDemarrage::Activer(BOOL bAffichable)
{
    g_bDemarrageAffichable = bAffichable;
}

CFenetreDemarrage* CFenetreDemarrage::Instance()
{
    return g_pFenetreDemarrage;
}

void CFenetreDemarrage::Afficher(CWnd* pParent)
{
    if (!g_bDemarrageAffichable || g_pFenetreDemarrage)
        return;
    // The window deletes itself when it is destroyed (PostNcDestroy).
    g_pFenetreDemarrage = new CFenetreDemarrage;
    if (!g_pFenetreDemarrage->Creer(pParent)) {
        // A window that was created and then failed has deleted its object
        // already, and its destructor cleared the pointer.
        delete g_pFenetreDemarrage;
        g_pFenetreDemarrage = nullptr;
        return;
    }
    // Paints at once, without waiting for a message loop that start-up work may hold back.
    g_pFenetreDemarrage->UpdateWindow();
}

BOOL CFenetreDemarrage::FiltrerMessage(const MSG* pMsg)
{
    if (!g_pFenetreDemarrage || !pMsg)
        return FALSE;
    switch (pMsg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        g_pFenetreDemarrage->Masquer();
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CFenetreDemarrage::Creer(CWnd* pParent)
{
    // Loaded before the window is created because the picture's dimensions become the window's
    // size.
    if (!m_bmpImage.LoadBitmap(BitmapEdition(GetProjectType())))
        return FALSE;
    BITMAP infos{};
    m_bmpImage.GetBitmap(&infos);
    CString classe = AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW), nullptr, nullptr);
    return CreateEx(0, classe, nullptr, WS_POPUP | WS_VISIBLE, 0, 0, infos.bmWidth, infos.bmHeight,
                    pParent ? pParent->GetSafeHwnd() : nullptr, nullptr);
}

void CFenetreDemarrage::Masquer()
{
    // The object is deleted during this call, so what follows must not touch any member. The main
    // window is then repainted at once where the picture covered it.
    DestroyWindow();
    if (CWnd* principale = AfxGetMainWnd())
        principale->UpdateWindow();
}

CFenetreDemarrage::~CFenetreDemarrage()
{
    // The test keeps an instance that is not the current one from clearing the pointer.
    if (g_pFenetreDemarrage == this)
        g_pFenetreDemarrage = nullptr;
    m_bmpImage.DeleteObject();
}

void CFenetreDemarrage::PostNcDestroy()
{
    delete this;
}

int CFenetreDemarrage::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CenterWindow();
    SetTimer(1, 750, nullptr);
    return 0;
}

void CFenetreDemarrage::OnPaint()
{
    CPaintDC dc(this);
    CDC memoire;
    if (!memoire.CreateCompatibleDC(&dc))
        return;
    BITMAP infos{};
    m_bmpImage.GetBitmap(&infos);
    CBitmap* ancienne = memoire.SelectObject(&m_bmpImage);
    dc.BitBlt(0, 0, infos.bmWidth, infos.bmHeight, &memoire, 0, 0, SRCCOPY);
    // The bitmap has to leave the memory context, since it cannot be selected into another one at
    // the next paint while still held here.
    memoire.SelectObject(ancienne);
}

void CFenetreDemarrage::OnTimer(UINT_PTR)
{
    Masquer();
}
