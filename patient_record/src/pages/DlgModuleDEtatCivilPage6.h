#pragma once
// Page 6 of the record sheet: the page of the Swedish interface. A form of
// three check boxes, edit fields, a drop-down list and two groups, captioned
// from the language library; check box 7371 shows or hides the second
// group. The page holds no record data: it fills nothing from the record and
// stores nothing, so what is typed there lasts as long as the window.

#include "QLModulesPropertySheet.h"

inline constexpr UINT IDD_ETAT_CIVIL_PAGE6 = 7420;

class CDlgModuleDEtatCivilPage6 : public CQLModulesPropertyPage {
public:
    CDlgModuleDEtatCivilPage6();
    ~CDlgModuleDEtatCivilPage6() override;

    void CreationDesControles() override;
    void DesactiveLaSaisie() override;
    void ActiveLaSaisie() override;
    // Edit 7388 becomes read-only rather than disabled; the page's other
    // inputs are enabled or disabled.
    virtual void ActiveLesControles(BOOL bActive);

    enum : int {
        IDC_CASE_GROUPE = 7371,
        IDC_EDIT_PROTEGE = 7388,
    };

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnCaseGroupe();
    DECLARE_MESSAGE_MAP()

private:
    // The second group follows check box 7371.
    void AfficheLeGroupe();
    // The mode of the module window, the parent of the sheet.
    int ModeDuModule() const;

    CButton m_caseGroupe;
    CEdit m_editProtege;
    int m_nCaseGroupe = 0;
};
