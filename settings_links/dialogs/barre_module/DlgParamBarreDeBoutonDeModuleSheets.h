#pragma once
// The sheet of the module-bar settings: one page per group that the bar
// shows, in the order of the group table, so that a page's position is the
// position of its group on the bar and names the group's mask.

#include <vector>

#include "afx.h"
#include "DlgParamBarreDeBoutonDeModuleItems.h"
#include "DlgParamBarreDeBoutonDeModulePage10.h"
#include "DlgParamBarreDeBoutonDeModulePage9.h"
#include "QLPropertySheet.h"
#include "parametres_barre_module.h"

class CDlgParamBarreDeBoutonDeModuleSheets : public CQLPropertySheet {
    DECLARE_DYNAMIC(CDlgParamBarreDeBoutonDeModuleSheets)
public:
    CDlgParamBarreDeBoutonDeModuleSheets();
    ~CDlgParamBarreDeBoutonDeModuleSheets() override;

    BOOL OnInitDialog() override;
    // The name of a page's mask, asked of the host dialog (position -1: the
    // active page's).
    CString& DonneNomItemsMask(CString& nom, int nPosition);

    const CGroupesDeModules& Tables() const { return m_Tables.Tables(); }
    WORD MasqueDesGroupes() const { return m_wMasqueGroupes; }
    // The group of each page, in page order.
    const std::vector<UINT>& GroupesDesPages() const { return m_GroupesDesPages; }

    CDlgParamBarreDeBoutonDeModulePage1 m_Page1;
    CDlgParamBarreDeBoutonDeModulePage2 m_Page2;
    CDlgParamBarreDeBoutonDeModulePage5 m_Page5;
    CDlgParamBarreDeBoutonDeModulePage6 m_Page6;
    CDlgParamBarreDeBoutonDeModulePage7 m_Page7;
    CDlgParamBarreDeBoutonDeModulePage8 m_Page8;
    CDlgParamBarreDeBoutonDeModulePage9 m_Page9;
    CDlgParamBarreDeBoutonDeModulePage10 m_Page10;
    CDlgParamBarreDeBoutonDeModulePage11 m_Page11;

private:
    // The page of a group, nullptr for a group without one.
    CPropertyPage* PageDuGroupe(UINT nGroupe);

    CTablesBarreModule m_Tables;
    WORD m_wMasqueGroupes = 0;
    std::vector<UINT> m_GroupesDesPages;
};
