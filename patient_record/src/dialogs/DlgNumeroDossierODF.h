#pragma once
// The orthodontic file-number dialog: for each of the five numbering ranges
// it proposes the next number to give, lets the user take a proposal or type
// a number, refuses a number that a patient already holds and hands back the
// number and its range. Its template is the neutral-language 10012 of the
// library (the language libraries' 10012 is the drug-database page).

#include "QLDialogBase.h"
#include "common32_editbase.h"
#include "records.h"

inline constexpr UINT IDD_NUMERO_DOSSIER_ODF = 10012;

class CDlgNumeroDossierODF : public CQLDialogBase {
public:
    explicit CDlgNumeroDossierODF(CWnd* pParent = nullptr);
    // The dialog on a number: the ranges are scanned and its range found.
    CDlgNumeroDossierODF(const char* numero, CWnd* pParent);

    // 10012 whatever the user does; -1 when the dialog cannot be made.
    INT_PTR DoModal() override;
    // The chosen number, "" after Cancel, and its range (0 = none).
    CString getSelectedNumber() const { return m_strChoisi; }
    int getNumeroTranche() const { return m_nTranche; }

    // Reads the ranges record (writing the default one when there is none)
    // and each range's highest number used and first free number. A failed
    // write of the default record raises CBtrieveException.
    void getTrancheInfo();
    // The default number of the default range; the colour member becomes
    // that range's colour.
    CString NumeroDefault();
    int GetCouleur() const { return m_nCouleur; }
    // The colour of the number's range (0 when it lies in none), also kept.
    int GetCouleur(const char* numero);
    // The first range (1 to 5) that holds n, else 0.
    int findTranche(int n) const;
    // The proposal of range 1 to 5 by the ranges record's mode.
    int Proposition(int nTranche) const;

    // The value that a number's digits stand for: its last seven characters.
    static int ValeurDuNumero(const char* numero);

    enum : int {
        IDC_TRANCHE_1 = 10110,
        IDC_TRANCHE_2 = 10101,
        IDC_TRANCHE_3 = 10102,
        IDC_TRANCHE_4 = 10104,
        IDC_TRANCHE_5 = 10103,
        IDC_SAISIE_LIBRE = 10105,
        IDC_NUMERO = 10106,
        IDC_CADRE = 10107,
    };

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnTranche(UINT nId);
    afx_msg void OnSaisieLibre();
    DECLARE_MESSAGE_MAP()

private:
    // Whether a patient holds that number: the same text, or the same value
    // in the same range.
    bool NumeroDejaAttribue(const CString& numero);

    TParamNumeroDossierODF m_tranches{};
    int m_nCouleur = 0;
    int m_premierLibre[5] = {};
    int m_plusGrand[5] = {};
    int m_nRadio = 5;
    CString m_strSaisie;
    CString m_strChoisi;
    int m_nTranche = 0;
    CQLEditBase m_editNumero{"PPPPPPPPPPP"};
};
