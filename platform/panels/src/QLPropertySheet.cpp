/*
 * Supplies property pages with do-nothing hooks for derived pages to override, and a sheet that
 * drives them. The sheet's OnOk passes the call on to its pages, while a page runs InitWidgets by
 * itself at its first activation.
 */
#include "QLPropertySheet.h"

#include <commctrl.h>

CQLPropertyPage::CQLPropertyPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}
CQLPropertyPage::~CQLPropertyPage() = default;

void CQLPropertyPage::OnOk() {}
void CQLPropertyPage::OnNew() {}
void CQLPropertyPage::OnNosave() {}
void CQLPropertyPage::OnRemove() {}
void CQLPropertyPage::OnSave() {}
void CQLPropertyPage::OnUpdate() {}
void CQLPropertyPage::OnSelChangeListbox() {}
void CQLPropertyPage::ActivateWidgets() {}
BOOL CQLPropertyPage::CheckMandatoryWidgets() { return TRUE; }
void CQLPropertyPage::ResetWidgets() {}
void CQLPropertyPage::InitWidgets() {}
void CQLPropertyPage::SetWidgetLimits() {}

BOOL CQLPropertyPage::OnSetActive()
{
    // The flag goes up before InitWidgets runs, so a nested activation cannot start it twice.
    if (!m_bInitialisee) {
        m_bInitialisee = true;
        InitWidgets();
    }
    return CPropertyPage::OnSetActive();
}

CQLPropertySheet::CQLPropertySheet() = default;
CQLPropertySheet::~CQLPropertySheet() = default;

BOOL CQLPropertySheet::OnInitDialog()
{
    return CPropertySheet::OnInitDialog();
}

BOOL CQLPropertySheet::SetPageTitle(int nPage, LPCSTR lpszTitre, UINT nIdTexte)
{
    CTabCtrl* onglets = GetTabControl();
    if (!onglets || nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    // A non-null title wins, even an empty one; nIdTexte is read only when lpszTitre is null.
    CString texte;
    if (lpszTitre)
        texte = lpszTitre;
    else if (!texte.LoadString(nIdTexte))
        return FALSE;
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(texte.GetString());
    return ::SendMessageA(onglets->m_hWnd, TCM_SETITEMA, static_cast<WPARAM>(nPage), reinterpret_cast<LPARAM>(&item)) != 0;
}

void CQLPropertySheet::OnOk()
{
    // A page that has not been shown has no window yet, so its OnOk is skipped.
    for (int i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CQLPropertyPage*>(GetPage(i)); page && page->m_hWnd)
            page->OnOk();
}
