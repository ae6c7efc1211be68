#pragma once
// The link settings: the external-patient link and the way it takes the
// patient, the master switch of the imaging links and one switch per imaging
// program, with a "..." button that opens each program's own settings.

#include <initializer_list>

#include "afx.h"
#include "QLDialogBase.h"
#include "common32_statics.h"

class CDlgParamLiaisons : public CQLDialogBase {
public:
    explicit CDlgParamLiaisons(CWnd* pParent);

    // One imaging program: its section, its switch and its settings button,
    // in the order in which the imaging dispatcher counts the programs.
    struct Programme {
        const char* section;
        UINT idActive;
        UINT idParametres;
    };
    static const Programme s_Programmes[12];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnParametresVixWin();
    afx_msg void OnParametresSidexis();
    afx_msg void OnParametresTrophyW();
    afx_msg void OnParametresFrameGrab();
    afx_msg void OnParametresVisrad();
    afx_msg void OnParametresDigora();
    afx_msg void OnParametresMediadent();
    afx_msg void OnParametresDxis();
    afx_msg void OnParametresDentAView();
    afx_msg void OnParametresPlanmeca();
    afx_msg void OnParametresORBImaging();
    afx_msg void OnParametresArakis();
    afx_msg void OnParametresM2();
    afx_msg void OnLiaisonExterneActive();
    afx_msg void OnLiaisonActive();
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    DECLARE_MESSAGE_MAP()

private:
    // Whether the current user holds right 20 at that level (always, without
    // per-user rights or with nobody logged in).
    BOOL DroitAccorde(int nNiveau) const;
    void ActiverControles(std::initializer_list<UINT> ids, BOOL bActive);
    // Runs one program's settings dialog over this one; its result does not
    // matter here, it saved its own values.
    template <class Dialogue>
    void OuvrirParametres()
    {
        Dialogue dialogue(this);
        dialogue.DoModal();
    }

    CWndStatic m_Image;
};
