/*
 * Shows one line of the tips file per click and goes round to the start when the file ends. The
 * constructor opens the file, takes the place to read from out of the application's profile and
 * loads a tip before the dialog has a window. OnInitDialog and OnNextTip then pass m_strTip to the
 * controls; between clicks the stream's own offset is the only record of the place. The destructor
 * stores that offset however the dialog was closed, while the start-up choice is stored only by
 * OnOK.
 */
#include "TipDlg.h"

#include <sys/stat.h>

#include <ctime>

#include "common32.h"

namespace {

constexpr int kLongueurLigne = 1000; // 999 characters and the terminator

int LireEntierProfil(const char* cle, int defaut)
{
    CWinApp* app = AfxGetApp();
    return app ? static_cast<int>(app->GetProfileInt(CTipDlg::kSection, cle, defaut)) : defaut;
}

void EcrireEntierProfil(const char* cle, int valeur)
{
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileInt(CTipDlg::kSection, cle, valeur);
}

// Lines that are not tips: empty ones, and those starting with a blank, a
// tab or ";" (comments and continuation lines).
bool EstUneAstuce(const char* ligne)
{
    return ligne[0] != ' ' && ligne[0] != '\t' && ligne[0] != ';' && ligne[0] != '\n' && ligne[0] != '\r'
           && ligne[0] != '\0';
}

} // namespace

BEGIN_MESSAGE_MAP(CTipDlg, CDialog)
    ON_BN_CLICKED(IDC_ASTUCE_SUIVANTE, &CTipDlg::OnNextTip)
    ON_WM_CTLCOLOR()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CTipDlg::CTipDlg(CWnd* pParent)
    : CDialog(IDD, pParent)
{
    // The profile holds the opposite of the check box: a missing entry or 0 gives TRUE, 1 gives
    // FALSE.
    m_bStartup = LireEntierProfil(kCleAuDemarrage, 0) == 0;
    long position = LireEntierProfil(kClePosition, 0);

    // Read as bytes, so that the offsets kept between openings are exact
    // whatever the file's line ends; the tips' line ends are made plain.
    m_pStream.reset(std::fopen(kFichier, "rb"));
    if (!m_pStream) {
        m_strTip = QLLoadString(IDS_PAS_D_ASTUCE);
        return;
    }

    // A replaced file starts again at its first tip.
    const CString horodatage = HorodatageFichier(m_pStream.get());
    CWinApp* app = AfxGetApp();
    const CString connu = app ? app->GetProfileString(kSection, kCleHorodatage, "") : CString();
    // The kept offset belongs to the file with the kept time; in another file it could fall in the
    // middle of a line.
    if (horodatage != connu) {
        if (app)
            app->WriteProfileString(kSection, kCleHorodatage, horodatage);
        position = 0;
    }

    if (std::fseek(m_pStream.get(), position, SEEK_SET) != 0) {
        AfxMessageBox(QLLoadString(IDS_FICHIER_ILLISIBLE));
        return;
    }
    GetNextTipString(m_strTip);
}

CTipDlg::~CTipDlg()
{
    // Once a tip is read the offset is that of the next line, so the next opening goes on from
    // there. Without a file the stored place is left alone.
    if (m_pStream)
        EcrireEntierProfil(kClePosition, static_cast<int>(std::ftell(m_pStream.get())));
}

CString CTipDlg::HorodatageFichier(std::FILE* fichier)
{
    static constexpr const char* kJours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    struct _stat etat {};
    if (!fichier || _fstat(_fileno(fichier), &etat) != 0)
        return {};
    const std::time_t moment = etat.st_mtime;
    const std::tm* local = std::localtime(&moment);
    if (!local || local->tm_wday < 0 || local->tm_wday > 6 || local->tm_mon < 0 || local->tm_mon > 11)
        return {};
    CString texte;
    // The day is padded with a blank, which keeps the length fixed: 3+1+3+1+2+1+8+1+4 = 24.
    texte.Format("%s %s %2d %02d:%02d:%02d %4d", kJours[local->tm_wday], kMois[local->tm_mon], local->tm_mday,
                 local->tm_hour, local->tm_min, local->tm_sec, local->tm_year + 1900);
    return texte;
}

void CTipDlg::GetNextTipString(CString& csNext)
{
    if (!m_pStream)
        return;
    char ligne[kLongueurLigne];
    bool bRetourAuDebut = false;
    // A start at offset 300 of a 500-byte file reads 300 to 500, goes back, then reads 0 to 500,
    // so the lines before the start are tried too before giving up.
    for (;;) {
        if (!std::fgets(ligne, sizeof ligne, m_pStream.get())) {
            // A second end of file without a tip: the file holds none.
            if (bRetourAuDebut) {
                m_bAstuceTrouvee = false;
                csNext = QLLoadString(IDS_PAS_D_ASTUCE);
                return;
            }
            bRetourAuDebut = true;
            std::clearerr(m_pStream.get());
            if (std::fseek(m_pStream.get(), 0, SEEK_SET) != 0)
                AfxMessageBox(QLLoadString(IDS_FICHIER_ILLISIBLE));
            continue;
        }
        if (EstUneAstuce(ligne)) {
            m_bAstuceTrouvee = true;
            csNext = ligne;
            // fgets keeps the line end: "Bonjour\r\n", 9 characters, becomes its first 7 and "\n".
            if (csNext.Right(2) == "\r\n")
                csNext = csNext.Left(csNext.GetLength() - 2) + "\n";
            return;
        }
    }
}

void CTipDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_AU_DEMARRAGE, m_bStartup);
    DDX_Text(pDX, IDC_TEXTE_ASTUCE, m_strTip);
}

BOOL CTipDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Nothing to go on to without a file, or in a file without a tip.
    if (!m_pStream || !m_bAstuceTrouvee)
        if (CWnd* suivante = GetDlgItem(IDC_ASTUCE_SUIVANTE))
            suivante->EnableWindow(FALSE);
    return TRUE;
}

void CTipDlg::OnNextTip()
{
    GetNextTipString(m_strTip);
    UpdateData(FALSE);
}

HBRUSH CTipDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pWnd && pWnd->GetDlgCtrlID() == static_cast<int>(IDC_TEXTE_ASTUCE)) {
        // The text's own background and the brush for the rest of the control must both be white
        // to match the frame filled in OnPaint.
        pDC->SetBkColor(RGB(255, 255, 255));
        return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CTipDlg::OnPaint()
{
    // Built before any early return: it validates the window, and without that WM_PAINT would keep
    // coming.
    CPaintDC dc(this);
    CWnd* cadre = GetDlgItem(IDC_CADRE);
    if (!cadre)
        return;
    CRect zone = cadre->GetWindowRect();
    ScreenToClient(zone);
    dc.FillSolidRect(zone, RGB(255, 255, 255));

    // Loaded only to learn its size; the drawing below goes by the resource number, so this handle
    // can be deleted first.
    HBITMAP ampoule = QLLoadBitmap(IDB_AMPOULE);
    if (!ampoule)
        return;
    BITMAP taille{};
    ::GetObjectA(ampoule, sizeof taille, &taille);
    ::DeleteObject(ampoule);
    // The picture's band across the frame, the title beside the picture.
    const CRect bande(zone.left, zone.top, zone.right, zone.top + taille.bmHeight);
    DessineUnBitmap(dc.GetSafeHdc(), CRect(zone.left, zone.top, zone.left + taille.bmWidth, bande.bottom),
                    IDB_AMPOULE);
    CRect titre(zone.left + taille.bmWidth, zone.top, zone.right, bande.bottom);
    // The font is the dialog's and is not deleted here; the former one goes back before dc is
    // destroyed.
    HGDIOBJ ancienne = dc.SelectObject(reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT, 0, 0)));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.DrawText(QLLoadString(IDS_LE_SAVIEZ_VOUS), titre, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (ancienne)
        dc.SelectObject(ancienne);
}

void CTipDlg::OnOK()
{
    // The base call comes first because it brings the check box into m_bStartup.
    CDialog::OnOK();
    EcrireEntierProfil(kCleAuDemarrage, m_bStartup ? 0 : 1);
}
