/*
 * Shows the two report texts it was given and prints from the report file on disk. These are
 * separate sources: the dialog writes no file, so the caller has to have the file written before
 * the dialog opens if it is to be printed. On opening, the texts are joined, corrections first,
 * and their line ends are adapted to the edit control. The font belongs to the dialog and has to
 * live as long as the edit uses it, so it is released when the window is destroyed.
 */
#include "DlgResumeControleTarifs.h"

#include "common32.h"

#include <shellapi.h>

namespace {

constexpr int ID_IMPRIMER = 24114;
constexpr int ID_RAPPORT = 5083;
constexpr int ID_TITRE = 32639;
constexpr int ID_FICHIER = 32640;

// The edit control wants carriage returns before its line feeds.
CString PourEdition(const CString& texte)
{
    CString resultat;
    for (const char* p = texte; *p; ++p) {
        // "a\nb" becomes "a\r\nb", while an existing "\r\n" is left alone. The pointer test comes
        // first so that a line feed at the very start does not read the character before the text.
        if (*p == '\n' && (p == static_cast<const char*>(texte) || p[-1] != '\r'))
            resultat += '\r';
        resultat += *p;
    }
    return resultat;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgResumeControleTarifs, CQLDialogBase)
    ON_WM_DESTROY()
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(ID_IMPRIMER, &CDlgResumeControleTarifs::OnImprimer)
END_MESSAGE_MAP()

CDlgResumeControleTarifs::CDlgResumeControleTarifs(const CString& corrections, const CString& anomalies,
                                                   CWnd* pParent)
    : CQLDialogBase(30329, pParent), m_strCorrections(corrections), m_strAnomalies(anomalies)
{
}

CDlgResumeControleTarifs::~CDlgResumeControleTarifs() = default;

CString CDlgResumeControleTarifs::FichierRapport()
{
    return DonneFichierData("CONTROLTARIFS.LOG", 0);
}

BOOL CDlgResumeControleTarifs::OnInitDialog()
{
    CQLDialogBase::OnInitDialog();
    m_pFont = std::make_unique<CFont>();
    LOGFONTA police{};
    HDC ecran = ::GetDC(nullptr);
    // Nine points at the screen's resolution: at 96 dots per inch, 9 * 96 / 72 = 12. The minus
    // sign asks for a character height instead of a cell height.
    police.lfHeight = -MulDiv(9, ::GetDeviceCaps(ecran, LOGPIXELSY), 72);
    ::ReleaseDC(nullptr, ecran);
    police.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    police.lfCharSet = ANSI_CHARSET;
    lstrcpynA(police.lfFaceName, "Courier New", LF_FACESIZE);
    if (m_pFont->CreateFontIndirect(&police))
        SendDlgItemMessage(ID_RAPPORT, WM_SETFONT, reinterpret_cast<WPARAM>(m_pFont->GetSafeHandle()), FALSE);
    else
        m_pFont.reset();
    const CString rapport = m_strCorrections + m_strAnomalies;
    SetDlgItemText(ID_RAPPORT, rapport.IsEmpty() ? CString(QLLoadString(33027)) : PourEdition(rapport));
    SetDlgItemText(ID_TITRE, QLLoadString(33028));
    SetDlgItemText(ID_FICHIER, FichierRapport());
    // The print button prints the file: there is none when nothing was found.
    if (CWnd* imprimer = GetDlgItem(ID_IMPRIMER))
        imprimer->EnableWindow(!rapport.IsEmpty() && ::GetFileAttributesA(FichierRapport()) != INVALID_FILE_ATTRIBUTES);
    // The report is read from its start, nothing selected; OK has the focus.
    SendDlgItemMessage(ID_RAPPORT, EM_SETSEL, 0, 0);
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->SetFocus();
    // FALSE tells the system that the focus is already set; TRUE would move it to the first
    // control.
    return FALSE;
}

void CDlgResumeControleTarifs::OnDestroy()
{
    CQLDialogBase::OnDestroy();
    m_pFont.reset();
}

HBRUSH CDlgResumeControleTarifs::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Read-only edits ask with the static kind: white, as a page of the report.
    if (nCtlColor == CTLCOLOR_STATIC && pWnd && pWnd->GetSafeHwnd()) {
        // A longer class name is cut to 15 characters, which still cannot be taken for "Edit".
        char classe[16] = {};
        ::GetClassNameA(pWnd->GetSafeHwnd(), classe, sizeof(classe));
        if (lstrcmpiA(classe, "Edit") == 0) {
            // The background colour lies behind the letters and the brush fills the rest, so both
            // have to be white. A stock brush needs no release.
            pDC->SetBkColor(RGB(255, 255, 255));
            return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
        }
    }
    return CQLDialogBase::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CDlgResumeControleTarifs::OnImprimer()
{
    const CString fichier = FichierRapport();
    ::ShellExecuteA(GetSafeHwnd(), "print", fichier, nullptr, nullptr, SW_HIDE);
}
