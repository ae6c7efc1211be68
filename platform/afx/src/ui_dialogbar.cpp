#include "afx_ui_bars.h"

#include <vector>

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

BEGIN_MESSAGE_MAP(CDialogBar, CControlBar)
    ON_MESSAGE(WM_INITDIALOG, &CDialogBar::OnInitDialogMessage)
END_MESSAGE_MAP()

namespace {

// The dialog manager only draws and moves the focus; every message of the
// bar went through its map before reaching it.
INT_PTR CALLBACK DialogBarProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// The template's style lives in its first double word, or after the
// version, signature and help id of an extended template.
DWORD* TemplateStyle(std::vector<BYTE>& bytes)
{
    if (bytes.size() < 16)
        return nullptr;
    WORD signature = 0;
    memcpy(&signature, bytes.data() + 2, sizeof signature);
    return reinterpret_cast<DWORD*>(bytes.data() + (signature == 0xFFFF ? 12 : 0));
}

} // namespace

CDialogBar::CDialogBar() = default;

CDialogBar::~CDialogBar() = default;

LRESULT CDialogBar::OnInitDialogMessage(WPARAM, LPARAM)
{
    // A bar never takes the focus from the frame when it appears.
    return FALSE;
}

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
{
    return Create(pParentWnd, MAKEINTRESOURCEA(nIDTemplate), nStyle, nID);
}

BOOL CDialogBar::Create(CWnd* pParentWnd, LPCSTR lpszTemplateName, UINT nStyle, UINT nID)
{
    if (m_hWnd || !pParentWnd || !pParentWnd->m_hWnd)
        return FALSE;
    HINSTANCE module = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
    if (!module)
        return FALSE;
    HRSRC found = ::FindResourceA(module, lpszTemplateName, RT_DIALOG);
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    DWORD size = found ? ::SizeofResource(module, found) : 0;
    if (!data || size == 0)
        return FALSE;

    // A bar is a child window whatever the template says.
    std::vector<BYTE> bytes(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size);
    DWORD* style = TemplateStyle(bytes);
    if (!style)
        return FALSE;
    *style &= ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE | WS_DISABLED | DS_MODALFRAME |
                WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    *style |= WS_CHILD | WS_CLIPSIBLINGS | DS_CONTROL;

    m_dwStyle = nStyle & CBRS_ALL;
    m_pDockSite = dynamic_cast<CFrameWnd*>(pParentWnd);
    if (!m_pDockSite)
        m_pDockSite = pParentWnd->GetParentFrame();
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParamA(module, reinterpret_cast<LPCDLGTEMPLATEA>(bytes.data()),
                                             pParentWnd->m_hWnd, &DialogBarProc, 0);
    if (!AfxUnhookWindowCreate()) {
        if (hWnd)
            ::DestroyWindow(hWnd);
        return FALSE;
    }
    if (!hWnd)
        return FALSE;   // the bar was destroyed already (its WM_CREATE failed)
    SetDlgCtrlID(static_cast<int>(nID));
    CRect rect = GetWindowRect();
    m_sizeDefault = rect.Size();
    if (m_pDockSite)
        m_pDockSite->AddControlBar(this);
    if (nStyle & WS_VISIBLE)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    if (bStretch)
        return bHorz ? CSize(32767, m_sizeDefault.cy) : CSize(m_sizeDefault.cx, 32767);
    return m_sizeDefault;
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}
