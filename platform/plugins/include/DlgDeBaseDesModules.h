#pragma once
// The base class of every module window: a modeless dialog that lives in the
// shell's module area, keeps the module's editing mode, answers the shell's
// activation, leave and change requests and takes the shell's print steps
// and module-menu commands.

#include "afx.h"
#include "plugins_api.h"

class PLUGINS_API CDlgDeBaseDesModules : public CDialog {
public:
    explicit CDlgDeBaseDesModules(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDlgDeBaseDesModules() override;

    BOOL DestroyWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;

    // Editing mode: 0 none, 1 view, 2 new record, 3 modification.
    virtual int GetDlgMode() const;
    // Builds the modeless window from the template given to the constructor.
    virtual BOOL Create(CWnd* pParentWnd);
    virtual void OnMenuCommand(UINT nId);
    virtual void OnUpdateMenuCommand(CCmdUI* pCmdUI);
    virtual void OnFilePrint();
    virtual void OnFilePrintPreview();
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CView* pView);
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void RedrawButtonActionBar();
    // Empties the shell's action bar.
    virtual void ResetActionButtonBar();
    // Fills the shell's action bar with the buttons of the current mode.
    virtual void SetActionButtonBar();
    virtual void AutoAjusteLaPositionDesControles();
    virtual BOOL SauveLeContenu(CDataExchange* pDX);
    virtual BOOL AfficheLeContenu(CDataExchange* pDX);
    virtual void CreationDesControles();
    virtual void DesactiveLaSaisie();
    virtual void ActiveLaSaisie();
    virtual void PaintLeContenu(CDC* pDC);
    virtual void AjusteLaPositionDesControles();
    virtual void DestructionDesControles();

    // Handlers of the action bar's buttons. The answer goes back to the
    // shell: 0 lets the shell run its own action for that id. A handler that
    // a module does not override answers 0.
    virtual LRESULT OnLBActionNOUVEAU();
    virtual LRESULT OnLBActionENREGISTRER();
    virtual LRESULT OnLBActionIMPRIMER();
    virtual LRESULT OnLBActionANNULER();
    virtual LRESULT OnLBActionMODIFIER();
    virtual LRESULT OnLBActionRECHERCHE_PATIENT();
    virtual LRESULT OnLBActionIMPRIMERLISTE();
    virtual LRESULT OnLBActionCISEXAMEN();
    virtual LRESULT OnLBActionRECHARGESMS();
    // A click on an action button (action id, button state): the handler of
    // that id, 0 for an id without one. Right clicks: 0.
    virtual LRESULT OnWMUSERActionButtonLeftClick(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnWMUSERActionButtonRightClick(WPARAM wParam, LPARAM lParam);
    // The shell's view was activated (wParam nonzero) or deactivated.
    virtual LRESULT OnWMUSERActivateView(WPARAM wParam, LPARAM lParam);

    // The shell's requests. Activation (wParam 1) and leave request (0),
    // lParam the row's sub-index: 0 refuses to be left. The base agrees.
    virtual LRESULT OnWMUSERActivateModule(WPARAM wParam, LPARAM lParam);
    // A change notice (event code, detail); the base ignores it.
    virtual LRESULT OnWMUSERInformeModule(WPARAM wParam, LPARAM lParam);

    // Read by the shell once the window exists.
    CMenu* m_pMenuModule = nullptr;
    int m_nPositionSousMenu1 = 0;
    int m_nPositionSousMenu2 = 0;
    int m_nPositionSousMenu3 = 0;
    BOOL m_bPleinEcran = FALSE;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg LRESULT OnWMUSERMenuCommand(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERUpdateMenuCommand(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERActivateModuleMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERInformeModuleMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERActionButtonLeftClickMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERActionButtonRightClickMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERActivateViewMsg(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The data exchange of the record pages of every sheet of the window:
    // with TRUE each page that has a window stores its controls (FALSE when
    // one refuses); with FALSE they show the record.
    BOOL EchangeDesPages(BOOL bSauve);

    int m_nDlgMode = 1;
    UINT m_nIdModele = 0;
};
