#pragma once
// The user's own group of the module bar: up to ten modules taken from the
// other groups, in the user's order, each shown or hidden. A group is picked
// in the combo box, its modules come into the chosen list by double-click or
// drag and drop; in the chosen list a drag exchanges two places, and a
// double-click or a drag back removes a module.

#include <vector>

#include "afx.h"
#include "QLPropertySheet.h"
#include "common32_combobox.h"
#include "common32_dragdroplistbox.h"

class CDlgParamBarreDeBoutonDeModulePage10 : public CQLPropertyPage {
    DECLARE_DYNCREATE(CDlgParamBarreDeBoutonDeModulePage10)
public:
    static constexpr int kNombreDePlaces = 10;

    CDlgParamBarreDeBoutonDeModulePage10();

    void OnOk() override;
    void InitWidgets() override;

    void LireModulesUtilisateur();
    void RemplirComboGroupes();
    void RemplirListeModules();
    void RemplirListeChoisis();
    void RelireOrdreChoisis();
    // A pending transfer from the drag source to the drop target.
    BOOL TransfererModule(int nMode, int nPosition, LPARAM lParam);

    const std::vector<UINT>& Choisis() const { return m_Choisis; }
    CQLDragDropListBox& ListeModules() { return m_ListeModules; }
    CQLDragDropListBox& ListeChoisis() { return m_ListeChoisis; }
    CQLComboBox& Groupes() { return m_Groupes; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSelchangeGroupe();
    afx_msg void OnDblclkListeChoisis();
    afx_msg void OnDblclkListeModules();
    afx_msg LRESULT OnDragDropDebut(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragDropDepot1(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragDropDepot2(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CString NomDuMasque() const;
    void RetirerChoisi();

    std::vector<UINT> m_Choisis;
    CQLComboBox m_Groupes;
    CQLDragDropListBox m_ListeModules;
    CQLDragDropListBox m_ListeChoisis;
    WORD m_wMasque = 0;
    CQLDragDropListBox* m_pSource = nullptr;
    CQLDragDropListBox* m_pCible = nullptr;
};
