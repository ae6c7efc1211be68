/*
 * Fills and runs the about box. The edition number read at construction picks one logo control,
 * which DoDataExchange binds and OnInitDialog shows while hiding the others; an edition without a
 * logo skips both steps. OnInitDialog also puts the same version text into the version line and
 * the digital display, which stays hidden until a double-click with Shift or Ctrl held.
 */
#include "AboutDlg.h"

namespace {

// Must list each control LogoDeLEdition can return: OnInitDialog hides only the logos named here.
constexpr UINT kLogos[] = {
    CAboutDlg::IDC_LOGO_QUARTELIS,
    CAboutDlg::IDC_LOGO_XP,
    CAboutDlg::IDC_LOGO_POLYMAR,
    CAboutDlg::IDC_LOGO_KEVRA,
};

constexpr char kProgrammeListeVersions[] = "inventory.exe";

} // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, CQLDialogBase)
    ON_BN_CLICKED(IDC_LISTE_VERSIONS, &CAboutDlg::OnListeVersions)
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg()
    : CQLDialogBase(IDD, nullptr)
    , m_nEdition(GetProjectType())
{
}

CString CAboutDlg::Version()
{
    return "8.0 KXN";
}

UINT CAboutDlg::LogoDeLEdition(int nEdition)
{
    switch (nEdition) {
    case 0:
        return IDC_LOGO_QUARTELIS;
    case 1:
    case 2:
        return IDC_LOGO_XP;
    case 3:
        return IDC_LOGO_POLYMAR;
    case 4:
        return IDC_LOGO_KEVRA;
    default:
        return 0;
    }
}

CString CAboutDlg::SiteInternet()
{
    return LireApplicationIni(kSectionAPropos, kCleSiteInternet, kSiteInternetParDefaut);
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CQLDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMAGE, m_Image);
    // Same test as in OnInitDialog: without a logo, m_Logo stays unattached and must not be used.
    if (const UINT logo = LogoDeLEdition(m_nEdition))
        DDX_Control(pDX, static_cast<int>(logo), m_Logo);
    DDX_Control(pDX, IDC_LIEN, m_Lien);
    DDX_Control(pDX, IDC_CHIFFRES, m_Chiffres);
}

BOOL CAboutDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the controls; SetIdBitmap, SetLien and
    // SetWindowText below need that done first.
    CQLDialogBase::OnInitDialog();
    m_Image.SetIdBitmap(IDC_IMAGE);

    CString version;
    version.Format(QLLoadString(IDC_VERSION), Version().GetString());
    SetDlgItemText(IDC_VERSION, version);
    SetDlgItemText(IDC_SOUS_TITRE, QLLoadString(IDC_SOUS_TITRE));
    SetDlgItemText(IDC_LISTE_VERSIONS, QLLoadString(IDC_LISTE_VERSIONS));
    m_Chiffres.SetWindowText(Version());

    const CString site = SiteInternet();
    m_Lien.SetLien(site, site);
    // The dialog base draws no sunken areas: the link stands on the raised
    // background of the dialog.
    m_Lien.SetCouleurDeFond(DonneCouleurDeFondBosse());

    // The edition's logo only; an unknown edition keeps the template's.
    if (const UINT logo = LogoDeLEdition(m_nEdition)) {
        m_Logo.SetIdBitmap(logo);
        for (UINT autre : kLogos)
            if (CWnd* controle = GetDlgItem(static_cast<int>(autre)))
                controle->ShowWindow(autre == logo ? SW_SHOW : SW_HIDE);
    }

    if (m_ToolTip.Create(this))
        m_ToolTip.AddWindowTool(GetDlgItem(IDC_LISTE_VERSIONS), QLLoadString(IDS_AIDE_LISTE_VERSIONS));

    SetWindowText(QLLoadString(IDD));
    CenterWindow();
    return TRUE;
}

BOOL CAboutDlg::PreTranslateMessage(MSG* pMsg)
{
    // Tooltips see the mouse only through relayed messages; the handle is null before OnInitDialog
    // or when Create failed.
    if (m_ToolTip.GetSafeHwnd())
        m_ToolTip.RelayEvent(pMsg);
    return CQLDialogBase::PreTranslateMessage(pMsg);
}

void CAboutDlg::OnListeVersions()
{
    // Taken from the application folder; a missing program is only logged.
    RunExternalProcess(kProgrammeListeVersions, "");
}

void CAboutDlg::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // Shift or Ctrl alone is enough, and the display is not hidden again.
    if ((nFlags & (MK_SHIFT | MK_CONTROL)) && m_Chiffres.GetSafeHwnd())
        m_Chiffres.ShowWindow(SW_SHOW);
    CQLDialogBase::OnLButtonDblClk(nFlags, point);
}
