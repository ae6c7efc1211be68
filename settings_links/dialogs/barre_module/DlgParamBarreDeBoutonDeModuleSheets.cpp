/*
 * Builds the settings sheet from the stored group mask. The constructor walks the group table,
 * adds the page of each shown group and notes the group in m_GroupesDesPages; OnInitDialog then
 * uses that list to title the tabs.
 */
#include "DlgParamBarreDeBoutonDeModuleSheets.h"

#include "DlgParamBarreDeBoutonDeModule.h"
#include "common32.h"
#include "module_groups.h"
#include "qx_ids.h"

IMPLEMENT_DYNAMIC(CDlgParamBarreDeBoutonDeModuleSheets, CPropertySheet)

CDlgParamBarreDeBoutonDeModuleSheets::CDlgParamBarreDeBoutonDeModuleSheets()
{
    m_wMasqueGroupes = static_cast<WORD>(
        LireApplicationIni(kSectionBarreModule, "ModulesMask", kMasqueModulesParDefaut) & 0xFFFF);
    const auto& groupes = Tables().TableDesGroupes;
    for (size_t i = 0; i < groupes.size(); ++i) {
        // Bit i stands for entry i of the table: mask 5 (binary 101) shows entries 0 and 2.
        if (!(m_wMasqueGroupes & (1u << i)))
            continue;
        // By group id: a shown group without a page gets none.
        if (CPropertyPage* page = PageDuGroupe(groupes[i])) {
            AddPage(page);
            // Filled in step with AddPage, so that index k is the group of page k.
            m_GroupesDesPages.push_back(groupes[i]);
        }
    }
}

CDlgParamBarreDeBoutonDeModuleSheets::~CDlgParamBarreDeBoutonDeModuleSheets() = default;

CPropertyPage* CDlgParamBarreDeBoutonDeModuleSheets::PageDuGroupe(UINT nGroupe)
{
    // The pages are members of the sheet, so the pointers returned stay valid as long as it lives.
    if (EstGroupeAccueil(nGroupe))
        return &m_Page1;
    switch (nGroupe) {
    case ID_GROUPE_IMAGERIE: return &m_Page2;
    case ID_GROUPE_COMPTABILITE: return &m_Page5;
    case ID_GROUPE_AGENDA: return &m_Page6;
    case ID_GROUPE_GESTION: return &m_Page7;
    case ID_GROUPE_DOCUMENTS: return &m_Page8;
    case ID_GROUPE_CACHE: return &m_Page11;
    case ID_GROUPE_OUTILS_UTILISATEUR: return &m_Page9;
    case ID_GROUPE_UTILISATEUR: return &m_Page10;
    default: return nullptr;
    }
}

BOOL CDlgParamBarreDeBoutonDeModuleSheets::OnInitDialog()
{
    BOOL resultat = CQLPropertySheet::OnInitDialog();
    for (size_t k = 0; k < m_GroupesDesPages.size(); ++k)
        resultat = SetPageTitle(static_cast<int>(k), PremiereLigneDuTexte(m_GroupesDesPages[k]),
                                static_cast<UINT>(-1)) &&
                   resultat;
    return resultat;
}

CString& CDlgParamBarreDeBoutonDeModuleSheets::DonneNomItemsMask(CString& nom, int nPosition)
{
    CWnd* parent = m_hWnd ? CWnd::FromHandlePermanent(::GetParent(m_hWnd)) : nullptr;
    if (auto* hote = dynamic_cast<CDlgParamBarreDeBoutonDeModule*>(parent))
        return hote->DonneNomItemsMask(nom, nPosition);
    // Without the host dialog the name is built here: position 3 gives "ItemsMask3".
    nom.Format("ItemsMask%d", nPosition < 0 ? GetActiveIndex() : nPosition);
    return nom;
}
