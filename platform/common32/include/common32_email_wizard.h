#pragma once
// The e-mail settings wizard: the SMTP server, the log-in, then the sender
// and the switches of the sending. Finish copies what was typed into the
// parameters (the caller saves them); Cancel leaves them as they were. The
// stored password is never shown: its field starts empty, and left empty it
// keeps the stored one.

#include "afx.h"

#include <memory>

#include "common32_parametres_email.h"

#include "common32_email_wizard_ids.h"

class CEmailConfigWizard : public CPropertySheet {
public:
    enum { PAGE_SERVEUR = 0, PAGE_CONNEXION = 1, PAGE_EXPEDITEUR = 2 };

    // An empty caption gives the wizard's own title.
    CEmailConfigWizard(CParametresEmail& parametres, LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage = 0);
    ~CEmailConfigWizard() override;

    // ID_WIZFINISH with the parameters updated, or IDCANCEL.
    INT_PTR DoModal() override;

private:
    struct Pages;
    CParametresEmail& m_parametres;
    std::unique_ptr<Pages> m_pages;
};
