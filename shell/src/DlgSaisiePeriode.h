#pragma once
// The period of an act cycle being closed: the suite's date-range dialog
// whose start and end fields can each be made read-only.

#include "DlgDateEnter.h"

class CDlgSaisiePeriode : public CDlgDateEnter {
public:
    CDlgSaisiePeriode();

    // Whether the start date can be edited (it is shown either way).
    void ActiverDebut(BOOL bActiver) { m_bDebutActif = bActiver; }
    void ActiverFin(BOOL bActiver) { m_bFinActive = bActiver; }

protected:
    BOOL OnInitDialog() override;

private:
    BOOL m_bDebutActif = TRUE;
    BOOL m_bFinActive = TRUE;
};
