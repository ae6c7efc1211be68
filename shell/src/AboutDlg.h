#pragma once
// The about box: the program's version, the edition's logo, a link to the
// maker's web site and the start of the suite's version-listing program.

#include "afx.h"
#include "QLDialogBase.h"
#include "common32.h"

class CAboutDlg : public CQLDialogBase {
public:
    enum : UINT {
        IDD = 30000,                 // template and caption string
        IDC_IMAGE = 30269,           // picture, bitmap of the same number
        IDC_CHIFFRES = 30202,        // digital display, hidden until asked for
        IDC_VERSION = 30204,         // version line, string of the same number
        IDC_SOUS_TITRE = 30205,
        IDC_LISTE_VERSIONS = 30206,
        IDC_LIEN = 30207,            // the maker's web site
        IDS_AIDE_LISTE_VERSIONS = 30212,
        // Edition logos: bitmap and control share the number.
        IDC_LOGO_QUARTELIS = 30211,
        IDC_LOGO_XP = 30678,
        IDC_LOGO_POLYMAR = 30679,
        IDC_LOGO_KEVRA = 30680,
    };

    // Where the maker's web-site address is kept, and its value when unset.
    static constexpr const char* kSectionAPropos = "Propriétés\\APropos";
    static constexpr const char* kCleSiteInternet = "SiteInternet";
    static constexpr const char* kSiteInternetParDefaut = "https://www.quartelis.fr";

    CAboutDlg();

    static CString Version();
    // The logo control of an edition (0 to 4); 0 for any other value.
    static UINT LogoDeLEdition(int nEdition);
    static CString SiteInternet();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg void OnListeVersions();
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CQLToolTip m_ToolTip;
    CWndStatic m_Image;
    CWndStatic m_Logo;
    int m_nEdition;
    CStaticHyperlink m_Lien;
    CDigitalStatic m_Chiffres;
};
