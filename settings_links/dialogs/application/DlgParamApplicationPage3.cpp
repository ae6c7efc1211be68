#include "DlgParamApplicationPage3.h"

#include "common32.h"
#include "datastore.h"
#include "droit_parametres.h"

namespace {

constexpr UINT IDD_PAGE_FORMATS_IMAGES = 30175;
constexpr UINT IDC_LISTE_DISPONIBLE = 30145;
constexpr UINT IDC_LISTE_SELECTION = 30146;
// Its first tab-separated field names the category of the picture formats.
constexpr UINT kCategorieFormats = 6097;
constexpr char kSeparateur = ';';

} // namespace

// The suite's page base has no run-time class record of its own.
IMPLEMENT_DYNCREATE(CDlgParamApplicationPage3, CPropertyPage)

BEGIN_MESSAGE_MAP(CDlgParamApplicationPage3, CQLPropertyPage)
    ON_LBN_DBLCLK(IDC_LISTE_SELECTION, &CDlgParamApplicationPage3::OnDblclkListeSelection)
    ON_LBN_DBLCLK(IDC_LISTE_DISPONIBLE, &CDlgParamApplicationPage3::OnDblclkListeDisponible)
END_MESSAGE_MAP()

CDlgParamApplicationPage3::CDlgParamApplicationPage3() : CQLPropertyPage(IDD_PAGE_FORMATS_IMAGES) {}

void CDlgParamApplicationPage3::DoDataExchange(CDataExchange* pDX)
{
    CQLPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, static_cast<int>(IDC_LISTE_DISPONIBLE), m_ListeDisponible);
    DDX_Control(pDX, static_cast<int>(IDC_LISTE_SELECTION), m_ListeSelection);
}

BOOL CDlgParamApplicationPage3::OnInitDialog()
{
    CQLPropertyPage::OnInitDialog();
    m_ListeDisponible.ResetContent();
    m_nFormats = 0;
    if (CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux())
        m_nFormats = parametres->RemplirListDeDonnee(&m_ListeDisponible, kCategorieFormats);
    m_ListeSelection.ResetContent();
    Charger();
    if (!DroitParametresApplication(2)) {
        m_ListeDisponible.EnableWindow(FALSE);
        m_ListeSelection.EnableWindow(FALSE);
    }
    return TRUE;
}

void CDlgParamApplicationPage3::Charger()
{
    const CString stockee = DonneFiltreImages(m_nMode);
    if (stockee == DonneFiltreImages(TYPE_IMAGE_TOUS)) {
        CString ligne;
        while (m_ListeDisponible.GetCount() > 0) {
            m_ListeDisponible.GetText(0, ligne);
            m_ListeDisponible.DeleteString(0);
            m_ListeSelection.AjouteLigne(ligne);
        }
        return;
    }
    for (int champ = 0;; ++champ) {
        const CString code = SousChaine(stockee, champ, kSeparateur);
        if (code.IsEmpty())
            break;
        // A code the table does not know has no line and is left out.
        const int index = m_ListeDisponible.FindString(-1, code + '\t');
        if (index < 0)
            continue;
        CString ligne;
        m_ListeDisponible.GetText(index, ligne);
        m_ListeDisponible.DeleteString(static_cast<UINT>(index));
        m_ListeSelection.AjouteLigne(ligne);
    }
}

void CDlgParamApplicationPage3::OnOk()
{
    // Without a single format from the table the page showed nothing it
    // could judge: the stored list stays as it is rather than becoming the
    // complete list (both lists empty) or losing every code.
    if (!m_hWnd || m_nFormats <= 0)
        return;
    Enregistrer();
}

void CDlgParamApplicationPage3::Enregistrer()
{
    if (m_ListeDisponible.GetCount() == 0) {
        FixeFiltreImages(m_nMode, DonneFiltreImages(TYPE_IMAGE_TOUS));
        return;
    }
    CString codes;
    CString ligne;
    for (int i = 0; i < m_ListeSelection.GetCount(); ++i) {
        m_ListeSelection.GetText(i, ligne);
        if (i > 0)
            codes += kSeparateur;
        codes += CListBoxCatalogs::CodeDeLaLigne(ligne);
    }
    FixeFiltreImages(m_nMode, codes);
}

void CDlgParamApplicationPage3::Deplacer(CListBoxCatalogs& source, CListBoxCatalogs& cible)
{
    const int index = source.GetCurSel();
    if (index < 0)
        return;
    CString ligne;
    source.GetText(index, ligne);
    if (cible.FindString(-1, ligne) >= 0)
        return;
    source.DeleteString(static_cast<UINT>(index));
    cible.AjouteLigne(ligne);
}

void CDlgParamApplicationPage3::OnDblclkListeSelection()
{
    Deplacer(m_ListeSelection, m_ListeDisponible);
}

void CDlgParamApplicationPage3::OnDblclkListeDisponible()
{
    Deplacer(m_ListeDisponible, m_ListeSelection);
}
