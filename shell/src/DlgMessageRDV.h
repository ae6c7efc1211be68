#pragma once
// The appointment reminder: how many of a patient's appointments carry each
// notable appointment state, and the choice never to be reminded again.

#include <cstdint>

#include "afx.h"

class CMainFrame;

class CDlgMessageRDV : public CDialog {
public:
    enum : UINT {
        IDD = 32752,
        IDC_NE_PLUS_AFFICHER = 32750,
        IDC_ETATS = 32751,
        IDS_TITRE = 1202,             // "%s %s": first name, surname
        IDS_NE_PLUS_AFFICHER = 3,
    };

    // The frame gives the patient (its last WMU_MESSAGE_RENDEZ_VOUS) and is
    // the dialog's owner.
    explicit CDlgMessageRDV(CMainFrame& cadre);

    // Fills the dialog: the state lines, the caption, the sizes.
    void Remplir();

    // The state lines of a patient's appointments: for each appointment state
    // of the general parameters other than the ordinary one, with at least one
    // appointment, "count \"label\"\r\n", in the parameters' order.
    static CString TexteDesEtats(std::uint32_t nPatient);

    CString m_strTitre;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Sizes the dialog and moves its controls for that many lines of text.
    void Dimensionner(const CString& texte, int nLignes);

    CMainFrame& m_Cadre;
};
