#pragma once
// The dialogs, pages and sheets the tests run, on the fixture templates.
#include "dialog_test_support.h"
#include "fixture_ids.h"

namespace afxtest {

// Every kind of exchanged value, modal.
class CDlgEchange : public CDialog {
public:
    explicit CDlgEchange(CWnd* pParent = nullptr) : CDialog(IDD_ECHANGE, pParent) {}

    CString m_strNom;
    int m_nAge = 0;
    double m_dTaux = 0;
    char m_szCode[8] = {};
    UINT m_nNombre = 0;
    int m_bActif = 0;
    int m_nSexe = -1;
    CString m_strCivilite;
    CString m_strVille;

    // What the tests make happen.
    ScriptQueue m_script;
    std::function<void()> m_onErreur;   // the "Erreur" button
    int m_nEndInInit = 0;               // nonzero: EndDialog with it in OnInitDialog
    bool m_bThrowInInit = false;
    bool m_bThrowInSave = false;        // DoDataExchange throws when storing
    int m_nChangementsNom = 0;          // EN_CHANGE of the name seen by the map
    int m_nInits = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    afx_msg void OnErreur();
    afx_msg void OnFin();
    afx_msg void OnChangeNom();
    afx_msg LRESULT OnScript(WPARAM, LPARAM);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()
};

// A child dialog for modeless use.
class CDlgEnfant : public CDialog {
public:
    CDlgEnfant() = default;

    CEdit m_edit1;
    CString m_strTexte1;
    CString m_strTexte2;
    int m_nInits = 0;
    int m_nClics = 0;
    int m_nAnnulations = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;

protected:
    afx_msg void OnBouton();
    DECLARE_MESSAGE_MAP()
};

// A page that counts what the sheet asks of it.
class CPageEssai : public CPropertyPage {
public:
    explicit CPageEssai(UINT nIDTemplate, UINT nIDCaption = 0) : CPropertyPage(nIDTemplate, nIDCaption) {}

    int m_nInits = 0;
    int m_nActivations = 0;
    int m_nDesactivations = 0;
    int m_nApplications = 0;
    int m_nAnnulations = 0;
    BOOL m_bRefuseCancel = FALSE;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnQueryCancel() override { return !m_bRefuseCancel; }
};

class CPageTexte : public CPageEssai {
public:
    CPageTexte() : CPageEssai(IDD_PAGE_1) {}
    CString m_strTexte;
    void DoDataExchange(CDataExchange* pDX) override;
};

// Its title comes from a string, not from its template; 1 to 10 only.
class CPageNombre : public CPageEssai {
public:
    CPageNombre() : CPageEssai(IDD_PAGE_2, IDS_TITRE_PAGE_2) {}
    int m_nNombre = 1;
    void DoDataExchange(CDataExchange* pDX) override;
};

class CPageMedical : public CPageEssai {
public:
    CPageMedical() : CPageEssai(IDD_PAGE_3) {}
    CString m_strTexte;
    void DoDataExchange(CDataExchange* pDX) override;
};

class CFeuilleEssai : public CPropertySheet {
public:
    explicit CFeuilleEssai(CWnd* pParent = nullptr) : CPropertySheet(IDS_TITRE_FEUILLE, pParent) {}

    ScriptQueue m_script;
    int m_nInits = 0;
    BOOL OnInitDialog() override;

protected:
    afx_msg LRESULT OnScript(WPARAM, LPARAM);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()
};

// A modeless dialog holding a child sheet of three pages below its edit.
class CDlgHote : public CDialog {
public:
    CDlgHote() = default;
    CPageTexte m_page1;
    CPageNombre m_page2;
    CPageMedical m_page3;
    CPropertySheet m_sheet;
    BOOL m_bSheetCreated = FALSE;

    BOOL OnInitDialog() override;
};

// A list view in report mode.
class CDlgListe : public CDialog {
public:
    CDlgListe() = default;
    CListCtrl m_liste;
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace afxtest
