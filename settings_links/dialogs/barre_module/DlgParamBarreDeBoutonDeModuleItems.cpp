/*
 * Shows the modules of one group as a list of check boxes and keeps the checks as bits of a 16-bit
 * mask in the application's settings. The base page does the work; the page classes at the end
 * only supply a template and a group. OnInitDialog prepares the columns, InitWidgets fills the
 * list from the group tables and the mask, and OnOk folds the checks back into the mask. Row
 * number and bit number are the same, so the rows must keep their order between the two.
 */
#include "DlgParamBarreDeBoutonDeModuleItems.h"

#include <memory>

#include "DlgParamBarreDeBoutonDeModuleSheets.h"
#include "ObjItemModule.h"
#include "common32.h"
#include "module_groups.h"
#include "parametres_barre_module.h"
#include "qx_ids.h"

namespace {

constexpr char kDispositionParDefaut[] = "0;1;2;0,80;1,100";

struct TPageItems {
    UINT idTemplate;
    UINT groupe;
};
constexpr TPageItems kPage1{30155, ID_GROUPE_ACCUEIL_QUARTELIS};
constexpr TPageItems kPage2{30156, 30044};
constexpr TPageItems kPage5{30159, 30048};
constexpr TPageItems kPage6{30160, 30058};
constexpr TPageItems kPage7{30161, 30094};
constexpr TPageItems kPage8{30162, 30082};
constexpr TPageItems kPage11{30184, 30107};

} // namespace

CPageItemsBarreModule::CPageItemsBarreModule(UINT nIDTemplate, UINT nGroupe)
    : CQLPropertyPage(nIDTemplate), m_nGroupe(nGroupe)
{
}

void CPageItemsBarreModule::DoDataExchange(CDataExchange* pDX)
{
    CQLPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTE_ITEMS_MODULE, m_Liste);
}

void CPageItemsBarreModule::InitColonnesListe(CQLListBoxMC& liste)
{
    liste.InitListe(2, 2);
    liste.AlloueArray();
    liste.FixeFormatDeCheck("A", 3, 8);
    liste.FixeTitreColonne(0, QLLoadString(IDS_COLONNE_NOM));
    liste.FixeTitreColonne(1, QLLoadString(IDS_COLONNE_COMMENTAIRE));
    liste.FixeFormatColonne(0, 12, 12);
    liste.FixeFormatColonne(1, 12, 16);
}

void CPageItemsBarreModule::AfficherTitreListe(CQLListBoxMC& liste, const char* dispositionParDefaut)
{
    liste.InitTitre(1, 1);
    liste.PositionneLeTitre();
    if (HWND titre = liste.FenetreTitre())
        ::EnableWindow(titre, FALSE);
    liste.RestaureLaListe(kSectionBarreModule, dispositionParDefaut);
}

BOOL CPageItemsBarreModule::OnInitDialog()
{
    // The columns are set before the base call, in which MFC's data exchange normally attaches the
    // list window; the title row and the saved layout wait for InitWidgets.
    InitColonnesListe(m_Liste);
    return CQLPropertyPage::OnInitDialog();
}

CString CPageItemsBarreModule::NomDuMasque() const
{
    CString nom;
    // The name depends on the page's place in the sheet, so a page moved to another place reads
    // and writes another entry. Outside such a sheet the name stays empty. The const_cast is
    // needed because GetPageIndex takes a non-const page.
    if (auto* feuille = dynamic_cast<CDlgParamBarreDeBoutonDeModuleSheets*>(GetSheet()))
        return feuille->DonneNomItemsMask(nom, feuille->GetPageIndex(const_cast<CPageItemsBarreModule*>(this)));
    return nom;
}

bool CPageItemsBarreModule::EstDuGroupe(UINT nGroupe) const
{
    // A page built for one home group accepts the pairs of every home group; other pages need an
    // exact match.
    if (EstGroupeAccueil(m_nGroupe))
        return EstGroupeAccueil(nGroupe);
    return nGroupe == m_nGroupe;
}

void CPageItemsBarreModule::InitWidgets()
{
    AfficherTitreListe(m_Liste, kDispositionParDefaut);
    m_wMasque = static_cast<WORD>(LireApplicationIni(kSectionBarreModule, NomDuMasque(), kMasqueItemsParDefaut) & 0xFFFF);

    auto* feuille = dynamic_cast<CDlgParamBarreDeBoutonDeModuleSheets*>(GetSheet());
    // Declared at function level so that the reference below stays valid when there is no sheet to
    // give its tables.
    CTablesBarreModule tablesPropres;
    const CGroupesDeModules& tables = feuille ? feuille->Tables() : tablesPropres.Tables();
    int j = 0;
    for (const TPaireGroupeModule& paire : tables.TablePairesGroupeModule) {
        // Skipped pairs do not advance j, so bit j belongs to the group's own row j: a mask of 5
        // checks rows 0 and 2.
        if (paire.m_nIdGroupe == 0 || !EstDuGroupe(paire.m_nIdGroupe))
            continue;
        // Lines past the mask's sixteen bits have no state to show or keep.
        const BOOL coche = j < kBitsDuMasque && (m_wMasque & (1u << j)) != 0;
        m_Liste.AjouteObjet(std::make_unique<CObjItemModule>(paire.m_nIdModule, coche,
                                                             PremiereLigneDuTexte(paire.m_nIdModule)));
        ++j;
    }
    if (!DroitBarreModule(2))
        m_Liste.EnableWindow(FALSE);
}

void CPageItemsBarreModule::OnOk()
{
    if (!m_hWnd || !m_Liste.m_hWnd)
        return;
    const int lignes = m_Liste.GetCount();
    // Only bits that have a row are changed, the others stay as read: a mask of 5 with two rows,
    // the second alone checked, becomes 6.
    for (int j = 0; j < lignes && j < kBitsDuMasque; ++j) {
        const WORD bit = static_cast<WORD>(1u << j);
        m_wMasque = m_Liste.IsCaseCochee(j) ? static_cast<WORD>(m_wMasque | bit) : static_cast<WORD>(m_wMasque & ~bit);
    }
    EcrireApplicationIni(kSectionBarreModule, NomDuMasque(), static_cast<int>(m_wMasque));
    m_Liste.SauveLaListe(kSectionBarreModule);
}

// CPageItemsBarreModule declares no MFC runtime class, so the macro names CPropertyPage as the
// base here and for the pages below.
IMPLEMENT_DYNCREATE(CDlgParamBarreDeBoutonDeModulePage1, CPropertyPage)
CDlgParamBarreDeBoutonDeModulePage1::CDlgParamBarreDeBoutonDeModulePage1()
    : CPageItemsBarreModule(kPage1.idTemplate, kPage1.groupe)
{
}

IMPLEMENT_DYNCREATE(CDlgParamBarreDeBoutonDeModulePage2, CPropertyPage)
CDlgParamBarreDeBoutonDeModulePage2::CDlgParamBarreDeBoutonDeModulePage2()
    : CPageItemsBarreModule(kPage2.idTemplate, kPage2.groupe)
{
}

IMPLEMENT_DYNCREATE(CDlgParamBarreDeBoutonDeModulePage5, CPropertyPage)
CDlgParamBarreDeBoutonDeModulePage5::CDlgParamBarreDeBoutonDeModulePage5()
    : CPageItemsBarreModule(kPage5.idTemplate, kPage5.groupe)
{
}

IMPLEMENT_DYNCREATE(CDlgParamBarreDeBoutonDeModulePage6, CPropertyPage)
CDlgParamBarreDeBoutonDeModulePage6::CDlgParamBarreDeBoutonDeModulePage6()
    : CPageItemsBarreModule(kPage6.idTemplate, kPage6.groupe)
{
}

IMPLEMENT_DYNCREATE(CDlgParamBarreDeBoutonDeModulePage7, CPropertyPage)
CDlgParamBarreDeBoutonDeModulePage7::CDlgParamBarreDeBoutonDeModulePage7()
    : CPageItemsBarreModule(kPage7.idTemplate, kPage7.groupe)
{
}

IMPLEMENT_DYNCREATE(CDlgParamBarreDeBoutonDeModulePage8, CPropertyPage)
CDlgParamBarreDeBoutonDeModulePage8::CDlgParamBarreDeBoutonDeModulePage8()
    : CPageItemsBarreModule(kPage8.idTemplate, kPage8.groupe)
{
}

IMPLEMENT_DYNCREATE(CDlgParamBarreDeBoutonDeModulePage11, CPropertyPage)
CDlgParamBarreDeBoutonDeModulePage11::CDlgParamBarreDeBoutonDeModulePage11()
    : CPageItemsBarreModule(kPage11.idTemplate, kPage11.groupe)
{
}
