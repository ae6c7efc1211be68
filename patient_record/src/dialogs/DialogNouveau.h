#pragma once
// The new-patient dialog: civility, names, address, one telephone number,
// social-security number, compulsory scheme, first insurer and its member
// number. On OK the patient is stored under the next free number and the
// stored record is left where the patient search and the shell pick up a
// chosen patient: g_PatientChoisi and the exchange buffer. The class is
// exported by the library under its own name.

#include "common32_combobox.h"
#include "common32_edit_telephone.h"
#include "common32_statics.h"
#include "common32_zipcode.h"
#include "QLDialogBase.h"
#include "records.h"

#if defined(patrec_EXPORTS)
#define PATREC_CLASSE __declspec(dllexport)
#else
#define PATREC_CLASSE
#endif

class CBtrieveLesPatients;

inline constexpr UINT IDD_NOUVEAU_PATIENT = 7600;

// The record the dialog fills, library-wide; each run starts from zero.
extern TPatient g_NouveauPatient;

// An owner-drawn push button that shows its caption on a raised face.
class CBoutonTexte : public CButton {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};

class PATREC_CLASSE CDialogNouveau : public CQLDialogBase {
public:
    explicit CDialogNouveau(CWnd* pParent = nullptr);
    ~CDialogNouveau() override;

    virtual void LimitationDesChamps();

    enum : int {
        IDC_IMAGE = 10001,
        IDC_CIVILITE = 7620,
        IDC_NOM = 7622,
        IDC_PRENOM = 7623,
        IDC_ADRESSE1 = 7624,
        IDC_ADRESSE2 = 7625,
        IDC_ADRESSE3 = 7626,
        IDC_CODE_POSTAL = 7627,
        IDC_VILLE = 7628,
        IDC_TELEPHONE = 7629,
        IDC_NUMERO_SECU = 7630,
        IDC_ADHERENT = 7631,
        IDC_REGIME = 7633,
        IDC_APPEL_REGIME = 7121,
        IDC_MUTUELLE = 7621,
        IDC_APPEL_MUTUELLE = 7170,
    };

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelendokComboNouveauMutuelle();
    afx_msg void OnSelendokComboNouveauRegObli();
    afx_msg void OnKillfocusEditNouveauPrenom();
    afx_msg void OnSelchangeComboNouveauCivilite();
    afx_msg void OnAppelRegime();
    afx_msg void OnAppelMutuelle();
    afx_msg LRESULT OnUSERRetourDisplayDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL InitWidgets();
    BOOL ResetWidgets();
    void RemplirListeMutuelles();
    void RemplirListeRegimeObligatoire();
    void SelectionneCiviliteParDefaut();
    BOOL CheckMandatoryWidgets();
    BOOL InsertionPatient();
    void AppelerReference(int idBouton, WPARAM numeroDialogue);

    CWndStatic m_image;
    CBtrieveLesPatients* m_pPatients = nullptr;
    CQLEditTelephone m_editTelephone;
    CQLEditZipCode m_editCodePostal;
    CQLComboBox m_comboRegime;
    CQLComboBox m_comboMutuelle;
    CQLComboBox m_comboCivilite;
    CBoutonTexte m_boutonOK;
    CBoutonTexte m_boutonAnnuler;
    bool m_bVerificationEnCours = false;
};
