#pragma once
// The common dialogs of Windows: file open/save, colour, font, print.
// DoModal returns IDOK or IDCANCEL; a dialog that could not open (no printer
// installed, for example) returns IDCANCEL too and GetExtendedError tells why
// (CommDlgExtendedError's code, 0 when the user cancelled).

#include "afx_ui_wnd.h"

#include "afx_util_collection.h"

#include <commdlg.h>

class CDC;

class AFX_API CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd);
    DWORD GetExtendedError() const { return m_dwExtendedError; }

protected:
    // The window that owns the dialog while it runs (the parent, else the
    // main window), or nullptr.
    HWND OwnerForRun() const;
    // Closes the modal state around a common dialog call.
    INT_PTR FinishRun(BOOL bOk);

    DWORD m_dwExtendedError = 0;
};

class AFX_API CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter: "Texte (*.txt)|*.txt|Tous (*.*)|*.*||".
    explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);

    INT_PTR DoModal() override;

    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }
    // Several files (OFN_ALLOWMULTISELECT): full paths one after the other.
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;

    OPENFILENAMEA m_ofn{};

private:
    BOOL m_bOpenFileDialog;
    std::string m_strFilter;   // with its '|' turned into zeros
    CString m_strDefExt;
    CString m_strTitle;
    char m_szFileName[4096] = {};
    char m_szFileTitle[MAX_PATH] = {};
};

class AFX_API CColorDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);

    INT_PTR DoModal() override;
    COLORREF GetColor() const { return m_cc.rgbResult; }
    void SetCurrentColor(COLORREF clr) { m_cc.rgbResult = clr; m_cc.Flags |= CC_RGBINIT; }

    // The sixteen custom colours, shared by every colour dialog of the process.
    static COLORREF* GetSavedCustomColors();

    CHOOSECOLORA m_cc{};
};

class AFX_API CFontDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFontDialog)
public:
    explicit CFontDialog(const LOGFONTA* lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);

    INT_PTR DoModal() override;
    void GetCurrentFont(LPLOGFONTA lplf) const;
    CString GetFaceName() const;
    CString GetStyleName() const;
    // In tenths of a point.
    int GetSize() const;
    COLORREF GetColor() const;
    int GetWeight() const;
    BOOL IsStrikeOut() const;
    BOOL IsUnderline() const;
    BOOL IsBold() const;
    BOOL IsItalic() const;

    CHOOSEFONTA m_cf{};
    LOGFONTA m_lf{};

private:
    char m_szStyleName[64] = {};
};

class AFX_API CPrintDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);
    // The printer device context (GetPrinterDC, CreatePrinterDC) and the
    // DEVMODE and DEVNAMES handles belong to the caller (an application keeps
    // them as its printer settings): FreeSettings releases the two handles.
    ~CPrintDialog() override;

    INT_PTR DoModal() override;
    // The default printer's settings without showing anything (m_pd's
    // DEVMODE and DEVNAMES handles must be null); FALSE when no printer is
    // installed.
    BOOL GetDefaults();
    void FreeSettings();

    CString GetDeviceName() const;
    CString GetDriverName() const;
    CString GetPortName() const;
    LPDEVMODEA GetDevMode() const;   // locked; call GlobalUnlock(m_pd.hDevMode) after
    int GetCopies() const;
    BOOL PrintCollate() const { return (m_pd.Flags & PD_COLLATE) != 0; }
    BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
    BOOL PrintAll() const { return !PrintRange() && !PrintSelection(); }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    int GetFromPage() const;
    int GetToPage() const;
    // The printer device context of the last run (PD_RETURNDC), or one made
    // from the settings; nullptr without a printer.
    HDC GetPrinterDC() const;
    HDC CreatePrinterDC();

    PRINTDLGA m_pd{};

private:
    CString DevNamesField(int which) const;
};
