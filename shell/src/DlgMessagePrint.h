#pragma once
// The print message: a short text to go with a document of the current
// patient, handed back at the start of the data library's exchange buffer.

#include "afx.h"

class CDlgMessagePrint : public CDialog {
public:
    enum : UINT {
        IDD = 32755,
        IDC_PATIENT = 32753,
        IDC_LIBELLE = 32757,
        IDC_TEXTE = 32758,
        IDS_PATIENT = 27606,          // "%s %s": first name, surname
        IDS_OK = 6,
        IDS_LIBELLE = 11,
    };
    // The longest text handed back, without its terminator.
    static constexpr int kLongueurMaximale = 1023;

    // pCadre: the main window, asked for the current patient.
    explicit CDlgMessagePrint(CWnd* pCadre);

    void Remplir();

    CString m_strTitre;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CWnd* m_pCadre;
};
