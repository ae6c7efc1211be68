#pragma once
// The folders of one data set: the standard set (0) or a password-protected
// set (1 or 2), whose rows lack the palette and filter folders. OK writes
// them; Cancel writes nothing.

#include <array>

#include "afx.h"
#include "QLDialogBase.h"
#include "common32_statics.h"

class CDlgParamChemins : public CQLDialogBase {
public:
    explicit CDlgParamChemins(CWnd* pParent);

    // The set edited, given between construction and DoModal; a set other
    // than 0, 1 or 2 reads and writes nothing.
    int m_nJeu = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnParcourir(UINT nID);
    afx_msg void OnKillfocusChemin(UINT nID);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    DECLARE_MESSAGE_MAP()

private:
    CWndStatic m_Image;
    std::array<CString, 11> m_chemins;
};
