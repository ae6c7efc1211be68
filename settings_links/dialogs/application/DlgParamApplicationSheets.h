#pragma once
// The sheet of the application settings, a child window of its dialog: the
// folders page, the colours page, the three picture format pages, the modules
// page and the general options page.

#include "afx.h"
#include "DlgParamApplicationPage1.h"
#include "DlgParamApplicationPage2.h"
#include "DlgParamApplicationPage3.h"
#include "DlgParamApplicationPage6.h"
#include "DlgParamApplicationPage7.h"
#include "QLPropertySheet.h"

class CDlgParamApplicationSheets : public CQLPropertySheet {
    DECLARE_DYNAMIC(CDlgParamApplicationSheets)
public:
    CDlgParamApplicationSheets();

    // Titles the pages; FALSE when the base or one title failed.
    BOOL OnInitDialog() override;

    // Checks the fields of every page the user opened, without writing
    // anything; on the first that does not hold, after the class library's
    // message, makes that page the active one and answers FALSE.
    BOOL VerifierPages();

    CDlgParamApplicationPage1 m_Page1;
    CDlgParamApplicationPage2 m_Page2;
    // The picture format pages of kinds 1, 2 and 3.
    CDlgParamApplicationPage3 m_Page3;
    CDlgParamApplicationPage3 m_Page4;
    CDlgParamApplicationPage3 m_Page5;
    CDlgParamApplicationPage6 m_Page6;
    CDlgParamApplicationPage7 m_Page7;
};
