/*
 * Builds the tabbed record sheet. The constructor picks the tabs from the primary interface
 * language and the drug-database path, and m_pagesAffichees notes their page numbers in tab order.
 * That vector turns a tab index back into a page number, for the titles and for the medical tab.
 * Creation, tab changes and notifications each put the language library first while a page window
 * may be made.
 */
#include "DlgModuleDEtatCivilSheets.h"

#include "common32.h"

namespace {

constexpr LANGID kSuedois = 0x1D;
constexpr LANGID kEspagnol = 0x0A;
constexpr LANGID kFrancais = 0x0C;

// Title string of each page, pages 1 to 7; the two medical pages share theirs.
constexpr UINT kTitres[] = {7500, 7501, 7502, 7503, 7504, 7505, 7502};

bool AvecBaseMedicamenteuse()
{
    return !LireApplicationIni("Propriétés\\Vidal", "Chemin", "").IsEmpty();
}

// While a page's window is made, the interface language's library is the
// first place its template is looked up: the drug-database page's template
// is a language resource whose number the library's own dialogs also use.
class CModelesDeLaLangue {
public:
    // The former handle is kept, so nested instances, as when a notification leads to
    // AfficherOnglet, restore in reverse order.
    CModelesDeLaLangue() : m_ancien(AfxGetResourceHandle())
    {
        if (HINSTANCE langue = DonneRessourcesLangue())
            AfxSetResourceHandle(langue);
    }
    ~CModelesDeLaLangue() { AfxSetResourceHandle(m_ancien); }
    CModelesDeLaLangue(const CModelesDeLaLangue&) = delete;
    CModelesDeLaLangue& operator=(const CModelesDeLaLangue&) = delete;

private:
    HINSTANCE m_ancien;
};

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleDEtatCivilSheets, CQLModulesPropertySheet)
    ON_MESSAGE(PSM_SETCURSEL, &CDlgModuleDEtatCivilSheets::OnChoixDePage)
END_MESSAGE_MAP()

CDlgModuleDEtatCivilSheets::CDlgModuleDEtatCivilSheets()
{
    // French without a drug database gives pages 1, 2, 3, 4, 5; Swedish with one gives 1, 6, 7, 4,
    // 5; Spanish without one gives 1, 2, 3, 4.
    const LANGID langue = GetPrimaryLangID();
    AjouterPage(1);
    if (langue == kSuedois)
        AjouterPage(6);
    if (langue == kEspagnol || langue == kFrancais)
        AjouterPage(2);
    AjouterPage(AvecBaseMedicamenteuse() ? 7 : 3);
    AjouterPage(4);
    if (langue != kEspagnol)
        AjouterPage(5);
}

CDlgModuleDEtatCivilSheets::~CDlgModuleDEtatCivilSheets()
{
    // The pages go before the sheet's window, which would otherwise outlive
    // their objects.
    if (m_hWnd)
        DestroyWindow();
}

void CDlgModuleDEtatCivilSheets::AjouterPage(int nPage)
{
    // Both additions stay paired: a page added to the sheet alone would shift the tab indexes
    // against m_pagesAffichees.
    AddPage(Page(nPage));
    m_pagesAffichees.push_back(nPage);
}

CQLModulesPropertyPage* CDlgModuleDEtatCivilSheets::Page(int nPage)
{
    switch (nPage) {
    case 1: return &m_page1;
    case 2: return &m_page2;
    case 3: return &m_page3;
    case 4: return &m_page4;
    case 5: return &m_page5;
    case 6: return &m_page6;
    case 7: return &m_page7;
    default: return nullptr;
    }
}

bool CDlgModuleDEtatCivilSheets::PageCreee(int nPage)
{
    CQLModulesPropertyPage* page = Page(nPage);
    return page && page->m_hWnd && GetPageIndex(page) >= 0;
}

int CDlgModuleDEtatCivilSheets::OngletMedical() const
{
    for (size_t onglet = 0; onglet < m_pagesAffichees.size(); ++onglet)
        if (m_pagesAffichees[onglet] == 3 || m_pagesAffichees[onglet] == 7)
            return static_cast<int>(onglet);
    return 0;
}

BOOL CDlgModuleDEtatCivilSheets::Creer(CWnd* pModule)
{
    CModelesDeLaLangue modeles;
    return Create(pModule, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0);
}

BOOL CDlgModuleDEtatCivilSheets::OnInitDialog()
{
    BOOL resultat = CQLModulesPropertySheet::OnInitDialog();
    // Page 6 as second tab takes kTitres[5]. The call stands before "&& resultat" so that a failed
    // title does not skip the following ones.
    for (size_t onglet = 0; onglet < m_pagesAffichees.size(); ++onglet)
        resultat = SetPageTitle(static_cast<int>(onglet), kTitres[m_pagesAffichees[onglet] - 1]) && resultat;
    AligneADroite();
    return resultat;
}

BOOL CDlgModuleDEtatCivilSheets::AfficherOnglet(int nOnglet)
{
    CModelesDeLaLangue modeles;
    return SetActivePage(nOnglet);
}

BOOL CDlgModuleDEtatCivilSheets::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CModelesDeLaLangue modeles;
    return CQLModulesPropertySheet::OnNotify(wParam, lParam, pResult);
}

LRESULT CDlgModuleDEtatCivilSheets::OnChoixDePage(WPARAM wParam, LPARAM)
{
    // The index goes through AfficherOnglet, so a page first shown by this message also finds its
    // template in the language library.
    return AfficherOnglet(static_cast<int>(wParam));
}
