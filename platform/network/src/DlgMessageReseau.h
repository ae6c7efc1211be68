#pragma once
// A text message from this workstation's user to the users of the other
// workstations connected to the practice network: the dialog lists them and
// sends the text typed to all of them.

#include "afx.h"

class CFileReseau;

class CDlgMessageReseau : public CDialog {
public:
    CDlgMessageReseau(CWnd* pParent, CFileReseau& reseau);

protected:
    BOOL OnInitDialog() override;
    // Sends the text; the dialog stays open when nobody could be reached.
    void OnOK() override;

private:
    CFileReseau& m_reseau;
};
