#pragma once
// A search field whose Up and Down keys move through the result list: instead
// of handling them itself, the edit tells its parent through WM_NOTIFY.

#include "afx.h"

// Notification codes of the arrow keys (WM_NOTIFY, wParam the edit's id).
inline constexpr UINT NOTIF_RECHERCHE_HAUT = 0x1001;
inline constexpr UINT NOTIF_RECHERCHE_BAS = 0x1002;

class CEditRecherchePatient : public CEdit {
public:
    CEditRecherchePatient() = default;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};
