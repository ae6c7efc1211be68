#include "DlgParamApplicationSheets.h"

#include <iterator>

namespace {

// The tab title of each page, by its position in the sheet.
constexpr UINT kTitres[] = {30173, 30174, 30175, 30176, 30177, 30180, 32596};

} // namespace

// The suite's sheet base has no run-time class record of its own.
IMPLEMENT_DYNAMIC(CDlgParamApplicationSheets, CPropertySheet)

CDlgParamApplicationSheets::CDlgParamApplicationSheets()
{
    AddPage(&m_Page1);
    AddPage(&m_Page2);
    // Each picture format page knows its kind before it joins the sheet.
    m_Page3.m_nMode = 1;
    AddPage(&m_Page3);
    m_Page4.m_nMode = 2;
    AddPage(&m_Page4);
    m_Page5.m_nMode = 3;
    AddPage(&m_Page5);
    AddPage(&m_Page6);
    AddPage(&m_Page7);
}

BOOL CDlgParamApplicationSheets::OnInitDialog()
{
    BOOL resultat = CQLPropertySheet::OnInitDialog();
    for (int i = 0; i < static_cast<int>(std::size(kTitres)); ++i)
        resultat = SetPageTitle(i, nullptr, kTitres[i]) && resultat;
    return resultat;
}

BOOL CDlgParamApplicationSheets::VerifierPages()
{
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = GetPage(i);
        if (!page || !page->m_hWnd)
            continue;
        if (!page->UpdateData(TRUE)) {
            SetActivePage(i);
            return FALSE;
        }
    }
    return TRUE;
}
