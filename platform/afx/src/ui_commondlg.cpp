/*
 * Wraps the Windows common dialogs for files, colours, fonts and printing. Each constructor fills
 * the structure its API call reads, DoModal adds the owner window just before the call, and
 * FinishRun turns the outcome into IDOK or IDCANCEL. The getters then read the same structure or
 * the buffers it points to, so what they return before a run is only the initial setup. The
 * structures hold pointers into their own dialog object, which must therefore stay in place while
 * they are used.
 */
#include "afx.h"
#include "ui_dialog_template.h"

#include <cstring>

// CCommonDialog ------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)

CCommonDialog::CCommonDialog(CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
}

HWND CCommonDialog::OwnerForRun() const
{
    return qxdlg::ModalOwner(m_pParentWnd);
}

// Must directly follow the dialog call, since CommDlgExtendedError reports on the latest one.
// IDCANCEL covers both a cancel and a failure; m_dwExtendedError tells them apart.
INT_PTR CCommonDialog::FinishRun(BOOL bOk)
{
    // Cancelling leaves 0; a dialog that could not run leaves its reason.
    m_dwExtendedError = bOk ? 0 : ::CommDlgExtendedError();
    return bOk ? IDOK : IDCANCEL;
}

// CFileDialog ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog)
{
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hInstance = AfxGetResourceHandle();
    // The structure points at member buffers. The path getters go through m_ofn.lpstrFile, not the
    // member, so they follow the pointer if it is changed.
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof m_szFileName;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
    m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLESIZING;
    if (lpszFileName)
        AfxCopyField(m_szFileName, lpszFileName);
    if (lpszDefExt) {
        // The text is copied into a member first because m_ofn keeps only a pointer to it.
        m_strDefExt = lpszDefExt;
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    if (lpszFilter && *lpszFilter) {
        // "Name|pattern|Name|pattern||" becomes the zero-separated list
        // Windows reads, ended by two zeros.
        m_strFilter = lpszFilter;
        for (char& ch : m_strFilter)
            if (ch == '|')
                ch = '\0';
        // For "Text|*.txt" without closing bars, this supplies the two final zeros. A filter that
        // already ends in "||" just gets extra ones.
        m_strFilter.append(2, '\0');
        m_ofn.lpstrFilter = m_strFilter.data();
    }
}

INT_PTR CFileDialog::DoModal()
{
    m_ofn.hwndOwner = OwnerForRun();
    BOOL ok = m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
    return FinishRun(ok);
}

// With several files selected this is the first of them; the name, extension, title and folder
// getters build on it.
CString CFileDialog::GetPathName() const
{
    POSITION pos = GetStartPosition();
    return pos ? GetNextPathName(pos) : CString();
}

CString CFileDialog::GetFileName() const
{
    CString path = GetPathName();
    int slash = path.ReverseFind('\\');
    int other = path.ReverseFind('/');
    // The later separator of either kind wins: "C:\a/b.txt" gives "b.txt". With none, both are -1
    // and the whole path is the name.
    if (other > slash)
        slash = other;
    return slash >= 0 ? path.Mid(slash + 1) : path;
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    // Only the last dot counts: "a.tar.gz" has extension "gz" here and title "a.tar" in
    // GetFileTitle.
    return dot >= 0 ? name.Mid(dot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
}

CString CFileDialog::GetFolderPath() const
{
    CString path = GetPathName();
    int slash = path.ReverseFind('\\');
    return slash >= 0 ? path.Left(slash) : CString();
}

POSITION CFileDialog::GetStartPosition() const
{
    // An empty buffer means no file, so iteration starts with null.
    if (!m_ofn.lpstrFile || !*m_ofn.lpstrFile)
        return nullptr;
    // A position is simply an address inside the file buffer, valid only while that buffer is
    // unchanged.
    return reinterpret_cast<POSITION>(m_ofn.lpstrFile);
}

// Returns the file at pos and moves pos to the next, or to null after the last. For "C:\d",
// "a.txt", "b.txt" it yields "C:\d\a.txt" and then "C:\d\b.txt".
CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    const char* buffer = m_ofn.lpstrFile;
    auto* at = reinterpret_cast<const char*>(pos);
    if (!buffer || !at) {
        pos = nullptr;
        return CString();
    }
    // Several files: the folder, then each name, each ended by a zero.
    const bool multiple = (m_ofn.Flags & OFN_ALLOWMULTISELECT) && buffer[std::strlen(buffer) + 1] != '\0';
    // With one file the buffer holds its full path, even if multiple selection was allowed.
    if (!multiple) {
        pos = nullptr;
        return CString(buffer);
    }
    // The start position points at the folder, so step over it to the first name.
    if (at == buffer)
        at = buffer + std::strlen(buffer) + 1;
    CString path(buffer);
    // A root folder such as "C:\" already ends in a backslash.
    if (path.Right(1) != "\\")
        path += '\\';
    path += at;
    const char* next = at + std::strlen(at) + 1;
    // An empty string after the current name marks the end of the list.
    pos = *next ? reinterpret_cast<POSITION>(const_cast<char*>(next)) : nullptr;
    return path;
}

// CColorDialog --------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)

COLORREF* CColorDialog::GetSavedCustomColors()
{
    // One array serves all colour dialogs, so custom colours chosen in one show up in the next for
    // as long as the program runs.
    static COLORREF colors[16] = {
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    };
    return colors;
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    m_cc.lStructSize = sizeof m_cc;
    m_cc.lpCustColors = GetSavedCustomColors();
    m_cc.Flags = dwFlags;
    m_cc.rgbResult = clrInit;
    // Zero is black, which the dialog starts with anyway when CC_RGBINIT is absent.
    if (clrInit)
        m_cc.Flags |= CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal()
{
    m_cc.hwndOwner = OwnerForRun();
    return FinishRun(::ChooseColorA(&m_cc));
}

// CFontDialog ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CFontDialog, CCommonDialog)

CFontDialog::CFontDialog(const LOGFONTA* lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd)
{
    m_cf.lStructSize = sizeof m_cf;
    m_cf.lpLogFont = &m_lf;
    m_cf.lpszStyle = m_szStyleName;
    m_cf.Flags = dwFlags;
    if (lplfInitial) {
        // The font is copied, so the caller's LOGFONT need not outlive the constructor and is not
        // changed by the dialog.
        m_lf = *lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
    if (pdcPrinter) {
        m_cf.hDC = pdcPrinter->GetSafeHdc();
        m_cf.Flags |= CF_PRINTERFONTS;
    }
}

INT_PTR CFontDialog::DoModal()
{
    m_cf.hwndOwner = OwnerForRun();
    return FinishRun(::ChooseFontA(&m_cf));
}

void CFontDialog::GetCurrentFont(LPLOGFONTA lplf) const
{
    if (lplf)
        *lplf = m_lf;
}

CString CFontDialog::GetFaceName() const { return AfxFieldText(m_lf.lfFaceName); }
CString CFontDialog::GetStyleName() const { return AfxFieldText(m_szStyleName); }
// In tenths of a point: a 12 point font gives 120.
int CFontDialog::GetSize() const { return m_cf.iPointSize; }
COLORREF CFontDialog::GetColor() const { return m_cf.rgbColors; }
int CFontDialog::GetWeight() const { return static_cast<int>(m_lf.lfWeight); }
BOOL CFontDialog::IsStrikeOut() const { return m_lf.lfStrikeOut != 0; }
BOOL CFontDialog::IsUnderline() const { return m_lf.lfUnderline != 0; }
BOOL CFontDialog::IsBold() const { return m_lf.lfWeight >= FW_SEMIBOLD; }
BOOL CFontDialog::IsItalic() const { return m_lf.lfItalic != 0; }

// CPrintDialog --------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    m_pd.lStructSize = sizeof m_pd;
    // PD_RETURNIC is removed so that it cannot compete with the PD_RETURNDC chosen below. A
    // setup-only dialog is not asked for a device context here.
    m_pd.Flags = dwFlags & ~PD_RETURNIC;
    m_pd.Flags |= bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC;
    m_pd.nFromPage = 1;
    m_pd.nToPage = 1;
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog() = default;

INT_PTR CPrintDialog::DoModal()
{
    m_pd.hwndOwner = OwnerForRun();
    return FinishRun(::PrintDlgA(&m_pd));
}

// Reads the default printer without showing a dialog. PrintDlg demands that hDevMode and hDevNames
// are null for this, so call it on a fresh object or after FreeSettings.
BOOL CPrintDialog::GetDefaults()
{
    DWORD saved = m_pd.Flags;
    m_pd.Flags |= PD_RETURNDEFAULT;
    m_pd.Flags &= ~PD_RETURNDC;
    m_pd.hwndOwner = nullptr;
    BOOL ok = ::PrintDlgA(&m_pd);
    m_dwExtendedError = ok ? 0 : ::CommDlgExtendedError();
    // Restoring the flags lets a later DoModal show its dialog again.
    m_pd.Flags = saved;
    return ok;
}

// The destructor does not release these blocks. Nulling the handles makes a second call harmless
// and empties the name getters.
void CPrintDialog::FreeSettings()
{
    if (m_pd.hDevMode)
        ::GlobalFree(m_pd.hDevMode);
    if (m_pd.hDevNames)
        ::GlobalFree(m_pd.hDevNames);
    m_pd.hDevMode = nullptr;
    m_pd.hDevNames = nullptr;
}

CString CPrintDialog::DevNamesField(int which) const
{
    if (!m_pd.hDevNames)
        return CString();
    auto* names = static_cast<const DEVNAMES*>(::GlobalLock(m_pd.hDevNames));
    if (!names)
        return CString();
    // The offsets count characters from the start of DEVNAMES, which for ANSI text are bytes. The
    // string is copied before the block is unlocked.
    WORD offset = which == 0 ? names->wDriverOffset : which == 1 ? names->wDeviceOffset : names->wOutputOffset;
    CString text(reinterpret_cast<const char*>(names) + offset);
    ::GlobalUnlock(m_pd.hDevNames);
    return text;
}

CString CPrintDialog::GetDriverName() const { return DevNamesField(0); }
CString CPrintDialog::GetDeviceName() const { return DevNamesField(1); }
CString CPrintDialog::GetPortName() const { return DevNamesField(2); }

// Returns a locked pointer, or null without settings; the caller must unlock hDevMode, as
// GetCopies and CreatePrinterDC do.
LPDEVMODEA CPrintDialog::GetDevMode() const
{
    return m_pd.hDevMode ? static_cast<LPDEVMODEA>(::GlobalLock(m_pd.hDevMode)) : nullptr;
}

int CPrintDialog::GetCopies() const
{
    // With this flag the copy count is in the DEVMODE; nCopies is the fallback.
    if (m_pd.Flags & PD_USEDEVMODECOPIES) {
        LPDEVMODEA mode = GetDevMode();
        if (mode) {
            int copies = mode->dmCopies;
            ::GlobalUnlock(m_pd.hDevMode);
            return copies;
        }
    }
    return m_pd.nCopies;
}

// -1 means that no page range was chosen.
int CPrintDialog::GetFromPage() const { return PrintRange() ? m_pd.nFromPage : -1; }
int CPrintDialog::GetToPage() const { return PrintRange() ? m_pd.nToPage : -1; }

HDC CPrintDialog::GetPrinterDC() const
{
    return m_pd.hDC;
}

HDC CPrintDialog::CreatePrinterDC()
{
    CString driver = GetDriverName();
    CString device = GetDeviceName();
    // Without a device name there is nothing to open, and m_pd.hDC stays as it was.
    if (device.IsEmpty())
        return nullptr;
    LPDEVMODEA mode = GetDevMode();
    HDC dc = ::CreateDCA(driver.IsEmpty() ? nullptr : static_cast<const char*>(driver), device, nullptr, mode);
    if (mode)
        ::GlobalUnlock(m_pd.hDevMode);
    m_pd.hDC = dc;
    return dc;
}
