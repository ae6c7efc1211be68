#pragma once
// Page 1 of the record sheet: the current patient's identity, address,
// national number, telephone lines, dates, free text, file number and note.

#include "QLModulesPropertySheet.h"
#include <windows.h>

#include <winioctl.h>

#include <vector>

#include "PhotoWnd.h"
#include "common32_button.h"
#include "common32_button_bmp_txt.h"
#include "common32_button_call_dlg.h"
#include "common32_combobox_catalogs.h"
#include "common32_edit_date.h"
#include "common32_edit_telephone.h"
#include "common32_editbase.h"
#include "common32_zipcode.h"
#include "common32_money.h"
#include "common32_tooltip.h"

class CBtrieveLesPatients;
struct TCorrespondant;

// Puts a person's name, with the label of its category when it has one,
// into a control of a dialog.
void AfficheNomCorrespondant(CWnd* pDialogue, int nId, const TCorrespondant* pCorrespondant);

inline constexpr UINT IDD_ETAT_CIVIL_PAGE1 = 7001;

class CDlgModuleDEtatCivilPage1 : public CQLModulesPropertyPage {
public:
    CDlgModuleDEtatCivilPage1();
    ~CDlgModuleDEtatCivilPage1() override;

    void CreationDesControles() override;
    void DesactiveLaSaisie() override;
    void ActiveLaSaisie() override;
    BOOL AfficheLeContenu(CDataExchange* pDX) override;
    BOOL SauveLeContenu(CDataExchange* pDX) override;
    void AjusteLaPositionDesControles() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    virtual void ActiveLesControles(BOOL bActive);
    virtual void AfficheSelonLangue(int nMode);
    virtual void LimitationDesChamps();
    virtual void SauveTelephones(int nLigne);
    virtual void ReinitialisePage();
    virtual BOOL PreRemplitNIR(int);

    struct TLien;
    // The links to a head patient: check 7022 and label 7971 for the first,
    // 7021 and 7970 for the second (hidden in the English interface).
    void AfficheLesLiens();
    // Offers to take the head patient's address and telephones.
    void CopieAdresseLien(DWORD nTete, int nLien);
    static BOOL EstTeteDeLien2(DWORD nNumero);
    static BOOL EstTeteDeLien3(DWORD nNumero);

    void VerifieNumeroSuedois();
    // Warns of the patients who bear the typed surname; their number.
    int VerifieHomonymes();
    static int CleNumeroSuedois(const char* numero);
    BOOL DateNaissanceDepuisNumero(const char* numero);

    // The national number as typed, without the mask's separators.
    CString GetNumeroNational() const;
    void SetNumeroNational(const char* champs);
    // The text colour of the national number (French interface).
    COLORREF CouleurNumeroNational() const;
    // The kind a line (1 to 3) shows, -1 for none.
    int TypeDeLaLigne(int nLigne) const;
    // Red owed, 0x808000 in credit, blue settled.
    COLORREF CouleurDuSolde() const;

    // The photo: removable drives, the newest picture of a card, the
    // reference time of that search.
    static std::vector<char> ListeDesLecteursAmovibles();
    static BOOL LireGeometrieDisque(const char* peripherique, DISK_GEOMETRY& geometrie);
    void ChercheImageRecente(const char* dossier);
    void InitialiseDateReference();
    // The health card's names as tips of the name edits, where they differ.
    void AfficheNomsCarte();

    enum : int {
        IDC_CIVILITE = 7018,
        IDC_FEMME = 7016,
        IDC_HOMME = 7017,
        IDC_NOM = 7002,
        IDC_PRENOM = 7003,
        IDC_NOM_JEUNE_FILLE = 7004,
        IDC_DATE_NAISSANCE = 7005,
        IDC_ADRESSE1 = 7006,
        IDC_ADRESSE2 = 7007,
        IDC_ADRESSE3 = 7008,
        IDC_CODE_POSTAL = 7009,
        IDC_VILLE = 7010,
        IDC_NUMERO_SECU = 7011,
        IDC_DATE_CREATION = 7012,
        IDC_TEXTE_LIBRE = 7013,
        IDC_PARAMETRE = 7019,
        IDC_TEXTE_PARAMETRE = 7080,
        IDC_APPEL_PARAMETRE = 7965,
        IDC_PRATICIEN = 7020,
        IDC_NUMERO_FICHE = 10056,
        IDC_NUMERO_ODF = 10106,
        IDC_BOUTON_ODF = 10108,
        IDC_LIBELLE_ODF = 65211,
        IDC_NOTE = 10006,
        IDC_RAPPEL_SMS = 30302,
        IDC_NUMERO_PATIENT = 7050,
        IDC_AGE = 7055,
        IDC_MODIFICATION = 7060,
        IDC_SOLDE = 7069,
        IDC_TYPE_TEL1 = 7065,
        IDC_TYPE_TEL2 = 7066,
        IDC_TYPE_TEL3 = 7073,
        IDC_TEL1 = 7067,
        IDC_TEL2 = 7068,
        IDC_TEL3 = 7074,
        IDC_CAISSE = 7027,
        IDC_CORRESPONDANT = 7331,
        IDC_APPEL_CORRESPONDANT = 7350,
        IDC_BOUTON_PHOTO = 10060,
        IDC_PHOTO = 7962,
    };

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg LRESULT OnWMUSERChampModifie(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERRetourDisplayDialog(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSEROuvrirImagerie(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCheckLien1();
    afx_msg void OnCheckLien2();
    afx_msg void OnSelendokTypeTelephone1();
    afx_msg void OnSelendokTypeTelephone2();
    afx_msg void OnSelendokTypeTelephone3();
    afx_msg void OnSetFocusNumeroSecu();
    afx_msg void OnKillFocusNumeroSecu();
    afx_msg void OnChangeNumeroSecu();
    afx_msg void OnKillFocusPrenom();
    afx_msg void OnRappelSMS();
    afx_msg void OnBoutonODF();
    afx_msg void OnBoutonPhoto();
    afx_msg void OnSetFocusNom();
    afx_msg void OnSetFocusNumeroFiche();
    afx_msg void OnKillFocusPraticien();
    afx_msg void SexeSelonCivilite();
    DECLARE_MESSAGE_MAP()

private:
    void CocheLeLien(const TLien& lien);
    void EchangeNomsEtAdresse(CDataExchange* pDX);
    int Mode() const;
    bool EnSaisie() const { return Mode() == 2 || Mode() == 3; }
    void AfficheLigne(int nLigne);
    void AffichePraticiens();
    void AfficheLeSolde();
    BOOL SauveLaNote();
    UINT32 DateNaissanceDuControle() const;
    void DateNaissanceSaisie();
    void AfficheTexteParametre();
    // A right-button release over the photo button: TRUE when it was taken.
    BOOL RetirerLaPhoto(CPoint point);
    void AffichePhoto();
    void ActiveLaPhoto(bool bSaisie);

    CBtrieveLesPatients* m_pTablePatients = nullptr;
    CQLEditBase m_editNumeroSecu;
    CQLEditZipCode m_editCodePostal;
    CQLEditDateNaiss m_editDateNaissance;
    CQLEditDate m_editDateCreation;
    CQLButtonCallDlg m_boutonParametre;
    CQLButtonCallDlg m_boutonCorrespondant;
    CQLButtonBmpAndTxt m_BoutonPhoto;
    CPhotoWnd m_Photo;
    CString m_strImage;
    long long m_tempsReference = 0;
    CQLToolTip m_InfoBulle;
    CQLEditTelephone m_editTelephone[3];
    CComboBox m_comboTypeTelephone[3];
    CComboBoxCatalogs m_comboCivilite;
    CComboBoxCatalogs m_comboParametre;
    CComboBoxCatalogs m_comboPraticien;
    CComboBoxCatalogs m_comboCaisse;
    CString m_strNumeroODF;
    int m_nSexe = -1;
    BOOL m_bInfoBulleNom = FALSE;
    BOOL m_bInfoBullePrenom = FALSE;
    Montant m_nSolde = 0;
    UINT32 m_nNumeroPostIt = 0;
    // Set while the page writes its own controls: their change reports are
    // not typing.
    bool m_bAffichage = false;
    bool m_bInitialisation = false;
    bool m_bVerificationEnCours = false;
};
