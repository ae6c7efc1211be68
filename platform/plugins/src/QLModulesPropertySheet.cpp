/*
 * Switches the pages of a record sheet between reading and editing, and moves their data. A page
 * lists the ids of its input controls, and the sheet passes a switch on to the pages whose window
 * exists. Each page builds its controls in its own OnInitDialog, because MFC pages normally get
 * their window only when first shown, and exchanges data through SauveLeContenu and
 * AfficheLeContenu.
 */
#include "QLModulesPropertySheet.h"

#include <commctrl.h>

#include "common32_resources.h"

namespace {

// Edit controls become read-only, every other input control disabled.
void ActiverControle(CWnd& page, UINT id, bool actif)
{
    HWND controle = ::GetDlgItem(page.m_hWnd, static_cast<int>(id));
    if (!controle)
        return;
    char classe[16] = {};
    ::GetClassNameA(controle, classe, sizeof classe);
    // A read-only edit still lets its text be selected, copied and scrolled, which a disabled one
    // does not.
    if (lstrcmpiA(classe, "Edit") == 0)
        ::SendMessageA(controle, EM_SETREADONLY, actif ? FALSE : TRUE, 0);
    else
        ::EnableWindow(controle, actif ? TRUE : FALSE);
}

} // namespace

CQLModulesPropertyPage::CQLModulesPropertyPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}
CQLModulesPropertyPage::~CQLModulesPropertyPage() = default;

void CQLModulesPropertyPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate) {
        // A refusal makes the page's UpdateData(TRUE) return FALSE, which is how the sheet's
        // EchangeDesPages learns of it.
        if (!SauveLeContenu(pDX))
            pDX->Fail();
    } else {
        AfficheLeContenu(pDX);
    }
}

BOOL CQLModulesPropertyPage::OnInitDialog()
{
    // The base call already shows the data, so AfficheLeContenu runs before CreationDesControles.
    CPropertyPage::OnInitDialog();
    CreationDesControles();
    return TRUE;
}

void CQLModulesPropertyPage::CreationDesControles() {}

void CQLModulesPropertyPage::DesactiveLaSaisie()
{
    // The request is not remembered: a page whose window is created later starts as its template
    // made it and needs the call again.
    if (!m_hWnd)
        return;
    for (INT_PTR i = 0; i < m_ControlesSaisie.GetSize(); ++i)
        ActiverControle(*this, m_ControlesSaisie[i], false);
}

void CQLModulesPropertyPage::ActiveLaSaisie()
{
    if (!m_hWnd)
        return;
    for (INT_PTR i = 0; i < m_ControlesSaisie.GetSize(); ++i)
        ActiverControle(*this, m_ControlesSaisie[i], true);
}

void CQLModulesPropertyPage::DestructionDesControles() {}
void CQLModulesPropertyPage::AutoAjusteLaPositionDesControles() {}
void CQLModulesPropertyPage::SauveLaPage() {}
void CQLModulesPropertyPage::AfficheLaPage() {}
BOOL CQLModulesPropertyPage::SauveLeContenu(CDataExchange*) { return TRUE; }
BOOL CQLModulesPropertyPage::AfficheLeContenu(CDataExchange*) { return TRUE; }
void CQLModulesPropertyPage::PaintLeContenu(CDC*) {}
void CQLModulesPropertyPage::AjusteLaPositionDesControles() {}

CQLModulesPropertySheet::CQLModulesPropertySheet() = default;
CQLModulesPropertySheet::~CQLModulesPropertySheet() = default;

BOOL CQLModulesPropertySheet::OnInitDialog()
{
    return CPropertySheet::OnInitDialog();
}

BOOL CQLModulesPropertySheet::SetPageTitle(int nOnglet, UINT nIdTexte)
{
    CTabCtrl* onglets = GetTabControl();
    if (!onglets || nOnglet < 0 || nOnglet >= GetPageCount())
        return FALSE;
    // The interface language's text first.
    const CString texte = QLLoadString(nIdTexte);
    // An empty text counts as not found and leaves the tab's title as it was.
    if (texte.IsEmpty())
        return FALSE;
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(texte.GetString());
    return ::SendMessageA(onglets->m_hWnd, TCM_SETITEMA, static_cast<WPARAM>(nOnglet), reinterpret_cast<LPARAM>(&item)) != 0;
}

void CQLModulesPropertySheet::AligneADroite()
{
    HWND parent = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
    if (!parent)
        return;
    RECT client{}, feuille{};
    ::GetClientRect(parent, &client);
    ::GetWindowRect(m_hWnd, &feuille);
    // The window rectangle is in screen coordinates, so only its differences are used. With a
    // parent client area 1000 wide and a sheet 600 wide, the left edge goes to 400.
    const int largeur = feuille.right - feuille.left;
    const int hauteur = feuille.bottom - feuille.top;
    ::SetWindowPos(m_hWnd, nullptr, client.right - largeur, 0, largeur, hauteur, SWP_NOZORDER | SWP_NOACTIVATE);
}

template <typename Action> void CQLModulesPropertySheet::PourChaquePageCreee(Action action)
{
    // Pages of another class are skipped, as are pages without a window.
    for (int i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CQLModulesPropertyPage*>(GetPage(i)); page && page->m_hWnd)
            action(*page);
}

void CQLModulesPropertySheet::CreationDesControles() {}

BOOL CQLModulesPropertySheet::EchangeDesPages(BOOL bSauve)
{
    BOOL reussi = TRUE;
    // Unlike PourChaquePageCreee this takes pages of other classes too. If the second of three
    // pages refuses, the first has already stored its data and the third is not asked. When
    // showing, "|| !bSauve" keeps the result TRUE, so the loop goes through to the end.
    for (int i = 0; i < GetPageCount() && reussi; ++i)
        if (CPropertyPage* page = GetPage(i); page && page->m_hWnd)
            reussi = page->UpdateData(bSauve) || !bSauve;
    return reussi;
}

void CQLModulesPropertySheet::DesactiveLaSaisie()
{
    PourChaquePageCreee([](CQLModulesPropertyPage& page) { page.DesactiveLaSaisie(); });
}

void CQLModulesPropertySheet::ActiveLaSaisie()
{
    PourChaquePageCreee([](CQLModulesPropertyPage& page) { page.ActiveLaSaisie(); });
}

void CQLModulesPropertySheet::DestructionDesControles()
{
    // Has to run while the pages still have their windows, since a page without one is skipped.
    PourChaquePageCreee([](CQLModulesPropertyPage& page) { page.DestructionDesControles(); });
}
