#pragma once
// The main window of the program.

#include "afx.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // Log-in of a user and opening of the working session at start-up;
    // 0 stops the start-up.
    int ChangerUtilisateur();
    int OuvrirSession();

    // The last command line the frame carried out (for the tester and the
    // second-start hand-over).
    const CString& DerniereLigneDeCommande() const { return m_strDerniereLigneDeCommande; }

    // --- module host: module opening requests and the change relay ---
    afx_msg LRESULT OnWMUSEROuvrirModule(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERInformeModule(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERInformeModuleLocal(WPARAM wParam, LPARAM lParam);
    // --- end of module host ---

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg LRESULT OnWMUSERLigneDeCommande(WPARAM wParam, LPARAM lParam);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    DECLARE_MESSAGE_MAP()

private:
    void TraiterLigneDeCommande(const CString& ligne);

    CString m_strDerniereLigneDeCommande;
};
