#pragma once
// The module timing tester's settings dialog: the modules to time, the
// number of cycles and the pause after each opening.

#include "afx.h"

class CDlgParamTesteur : public CDialog {
public:
    enum { IDD = 30334 };
    // Check boxes, module-table rows and groups of the dialog.
    struct TCaseModule {
        int nIdCase;
        int nLigne;
        int nGroupe;  // index of the group's "All" box, -1 = disabled box
    };
    static constexpr int kNombreDeGroupes = 4;
    static const int s_anIdTous[kNombreDeGroupes];
    static const TCaseModule s_aCases[];
    static const int s_nNombreDeCases;

    CDlgParamTesteur();

    // 100 characters "0", with "1" at the row of every ticked box.
    CString ConstruireListeModules() const;

    int m_nNbCycles = 0;
    int m_nTempo = 0;
    BOOL m_abCases[64]{};
    BOOL m_abTous[kNombreDeGroupes]{};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
