// The application's printer settings and the print dialogs.
#include "afx_ui_app.h"
#include "afx_ui_ids.h"

#include <commdlg.h>

namespace {

// PrintDlg's answer when the system has no printer at all.
bool NoPrinterInstalled()
{
    DWORD error = ::CommDlgExtendedError();
    // A plain cancel leaves error 0 and so gives false. The error must be read before another
    // common dialog replaces it.
    return error == PDERR_NODEFAULTPRN || error == PDERR_NODEVICES || error == PDERR_PRINTERNOTFOUND;
}

} // namespace

void CWinApp::FreePrinterSettings()
{
    if (m_hDevMode)
        ::GlobalFree(m_hDevMode);
    if (m_hDevNames)
        ::GlobalFree(m_hDevNames);
    // Cleared so that a second call frees nothing twice and the next GetPrinterDeviceDefaults asks
    // the system again.
    m_hDevMode = nullptr;
    m_hDevNames = nullptr;
}

void CWinApp::SelectPrinter(HGLOBAL hDevNames, HGLOBAL hDevMode, BOOL bFreeOld)
{
    if (bFreeOld) {
        // The same handle may be passed back in; freeing it would leave the member pointing to a
        // freed block.
        if (m_hDevMode && m_hDevMode != hDevMode)
            ::GlobalFree(m_hDevMode);
        if (m_hDevNames && m_hDevNames != hDevNames)
            ::GlobalFree(m_hDevNames);
    }
    m_hDevMode = hDevMode;
    m_hDevNames = hDevNames;
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLGA* pPrintDlg)
{
    if (!m_hDevNames) {
        // First use: ask the system for its default printer.
        PRINTDLGA pd{};
        pd.lStructSize = sizeof pd;
        // PD_RETURNDEFAULT shows no dialog and requires both handles to be null on entry, which
        // the zeroed structure ensures.
        pd.Flags = PD_RETURNDEFAULT;
        if (!::PrintDlgA(&pd) || !pd.hDevNames) {
            if (pd.hDevMode)
                ::GlobalFree(pd.hDevMode);
            if (pd.hDevNames)
                ::GlobalFree(pd.hDevNames);
            return FALSE;
        }
        SelectPrinter(pd.hDevNames, pd.hDevMode);
    }
    if (pPrintDlg) {
        // Lent, not given: the application still owns both blocks, and the caller must not free
        // them.
        pPrintDlg->hDevMode = m_hDevMode;
        pPrintDlg->hDevNames = m_hDevNames;
    }
    return TRUE;
}

int CWinApp::DoPrintDialog(PRINTDLGA* pPrintDlg)
{
    if (!pPrintDlg)
        return IDCANCEL;
    if (!GetPrinterDeviceDefaults(nullptr)) {
        AfxMessageBox(AFX_IDP_NO_PRINTER, MB_OK | MB_ICONINFORMATION);
        return IDABORT;
    }
    pPrintDlg->lStructSize = sizeof(PRINTDLGA);
    // Whatever handles the caller had set are overwritten, so the dialog opens on the
    // application's current printer.
    pPrintDlg->hDevMode = m_hDevMode;
    pPrintDlg->hDevNames = m_hDevNames;
    if (!pPrintDlg->hwndOwner) {
        CWnd* mainWnd = AfxGetMainWnd();
        pPrintDlg->hwndOwner = mainWnd ? mainWnd->m_hWnd : nullptr;
    }
    if (!::PrintDlgA(pPrintDlg)) {
        if (NoPrinterInstalled()) {
            AfxMessageBox(AFX_IDP_NO_PRINTER, MB_OK | MB_ICONINFORMATION);
            return IDABORT;
        }
        // The dialog may have replaced the blocks even when cancelled.
        SelectPrinter(pPrintDlg->hDevNames, pPrintDlg->hDevMode, FALSE);
        return IDCANCEL;
    }
    // FALSE because the dialog was given the old handles and may have replaced them itself;
    // freeing them here could free a block twice.
    SelectPrinter(pPrintDlg->hDevNames, pPrintDlg->hDevMode, FALSE);
    return IDOK;
}

BOOL CWinApp::CreatePrinterDC(HDC* phDC)
{
    if (!phDC || !GetPrinterDeviceDefaults(nullptr))
        return FALSE;
    // The names are stored as offsets from the start of the block: with a wDeviceOffset of 20 the
    // device name begins at base + 20. The block stays locked until CreateDCA has read them.
    auto* names = static_cast<DEVNAMES*>(::GlobalLock(m_hDevNames));
    if (!names)
        return FALSE;
    // Without a mode block the driver's default settings apply.
    auto* mode = m_hDevMode ? static_cast<DEVMODEA*>(::GlobalLock(m_hDevMode)) : nullptr;
    const char* base = reinterpret_cast<const char*>(names);
    *phDC = ::CreateDCA(base + names->wDriverOffset, base + names->wDeviceOffset, base + names->wOutputOffset, mode);
    if (mode)
        ::GlobalUnlock(m_hDevMode);
    ::GlobalUnlock(m_hDevNames);
    // On success the caller owns the device context and must release it with DeleteDC.
    return *phDC != nullptr;
}

void CWinApp::OnFilePrintSetup()
{
    if (!GetPrinterDeviceDefaults(nullptr)) {
        AfxMessageBox(AFX_IDP_NO_PRINTER, MB_OK | MB_ICONINFORMATION);
        return;
    }
    PRINTDLGA pd{};
    pd.lStructSize = sizeof pd;
    pd.Flags = PD_PRINTSETUP;
    // The answer is not needed: the chosen printer is already kept in m_hDevNames and m_hDevMode.
    DoPrintDialog(&pd);
}
