#pragma once
// The reminder-mode dialog: no reminder at all, or any of text message,
// e-mail, letter and telephone. It reads and writes the five reminder bytes
// of the module's working record; they are stored with the record.

#include <cstdint>

#include "QLDialogBase.h"

inline constexpr UINT IDD_MODE_DE_COMMUNICATION = 10070;

// Set by the first OK of the dialog, kept until the library is unloaded: a
// new record shows the modes chosen from then on instead of all four.
extern std::uint8_t g_bFicheModifiee;

class CDlgModeDeCommunication : public CQLDialogBase {
public:
    explicit CDlgModeDeCommunication(CWnd* pParent = nullptr);
    ~CDlgModeDeCommunication() override;

    enum : int {
        IDC_AUCUN = 10071,
        IDC_SMS = 10072,
        IDC_EMAIL = 10073,
        IDC_COURRIER = 10074,
        IDC_TELEPHONE = 10075,
    };

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnAucun();
    afx_msg void OnMode(UINT nId);
    DECLARE_MESSAGE_MAP()

private:
    void ActiverLesModes(bool actifs);
};
