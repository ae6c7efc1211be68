#pragma once
// The interface-language choice at start: one button per language.

#include "afx.h"
#include "QLDialogBase.h"
#include "common32_combobox.h"

class CDlgChoixLangue : public CQLDialogBase {
public:
    explicit CDlgChoixLangue(CWnd* pParent);

    // The eleven languages offered, in order: button, string and icon id,
    // and the language identifier.
    struct Langue {
        UINT id;
        LANGID langue;
    };
    static const Langue s_Langues[11];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnFrancais();
    afx_msg void OnAnglais();
    afx_msg void OnAllemand();
    afx_msg void OnItalien();
    afx_msg void OnEspagnol();
    afx_msg void OnRusse();
    afx_msg void OnPortugais();
    afx_msg void OnNeerlandais();
    afx_msg void OnSuedois();
    afx_msg void OnPolonais();
    afx_msg void OnGrec();
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    DECLARE_MESSAGE_MAP()

private:
    void Choisir(UINT idBouton);

    CQLComboBox m_cbLangues;
};
