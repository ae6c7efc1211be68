#pragma once
// The suite's dialog base: data exchange on opening and on OK, and the print
// chain that the shell routes to a dialog that asked for printing.

#include "afx.h"
#include "panels_api.h"

class PANELS_API CQLDialogBase : public CDialog {
public:
    explicit CQLDialogBase(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CQLDialogBase() override;

    virtual int GetDlgMode() const;
    virtual void OnFilePrint();
    virtual void OnFilePrintPreview();
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CView* pView);
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void CopieDeDonneesSurOK();
    virtual void OnSave();

    // State values set by the derived constructors (the patient search runs
    // only while the first is 0).
    DWORD m_nEtat1 = 0;
    DWORD m_nEtat2 = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
};
