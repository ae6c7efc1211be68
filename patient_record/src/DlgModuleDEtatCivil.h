#pragma once
// The patient-record module window: shows the current patient's record and
// answers the shell's activation, leave, change and document requests.

#include "DlgDeBaseDesModules.h"
#include "records.h"

inline constexpr UINT IDD_MODULE_ETAT_CIVIL = 7000;

class CDlgModuleDEtatCivil : public CDlgDeBaseDesModules {
public:
    explicit CDlgModuleDEtatCivil(CWnd* pParent = nullptr);
    ~CDlgModuleDEtatCivil() override;

    void SetActionButtonBar() override;
    LRESULT OnWMUSERActivateModule(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnWMUSERInformeModule(WPARAM wParam, LPARAM lParam) override;

    // The editing mode, written by the record's actions.
    void FixerMode(int nMode) { m_nDlgMode = nMode; }

protected:
    afx_msg LRESULT OnWMUSERTXTHEOuvertureDocument(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Copies the shell's current patient into the working copy.
    void ChargePatient();
    bool EnEdition() const { return m_nDlgMode == 2 || m_nDlgMode == 3; }

    CString m_strDocument;
};

// The working copy of the current patient record.
extern TPatient g_Patient;
