#pragma once
// Page 2 of the record sheet: the patient's compulsory scheme with its rates,
// fund, centre and counters, and two complementary insurers with their
// member numbers and rates. Choosing a scheme or an insurer copies its rates
// onto the page, where they can still be changed; what the controls hold is
// stored when the module saves the record.

#include <cstdint>
#include <vector>

#include "QLModulesPropertySheet.h"
#include "common32_combobox.h"
#include "common32_combobox_catalogs.h"
#include "common32_edit_pourcent.h"

inline constexpr UINT IDD_ETAT_CIVIL_PAGE2 = 7101;

class CDlgModuleDEtatCivilPage2 : public CQLModulesPropertyPage {
public:
    CDlgModuleDEtatCivilPage2();
    ~CDlgModuleDEtatCivilPage2() override;

    void CreationDesControles() override;
    void DesactiveLaSaisie() override;
    void ActiveLaSaisie() override;
    BOOL SauveLeContenu(CDataExchange* pDX) override;
    BOOL AfficheLeContenu(CDataExchange* pDX) override;
    void AjusteLaPositionDesControles() override;

    virtual void RemplirCentres();
    virtual void RemplirListeMutuelles();
    virtual void RemplirListeRegimes();
    virtual void ActiveLesControles(BOOL bActive);
    virtual void ReinitialisePage();
    virtual void LimitationDesChamps();

    // After a change of the insurers' (schemes') table: the lists again,
    // with the working record's choice and its table rates.
    void ReselectionneMutuelles();
    void ReselectionneRegime();

    // The lines of the fund and centre table, read when the page was made.
    const std::vector<CString>& LignesTable() const { return m_LignesTable; }

    enum : int {
        IDC_REGIME = 7120,
        IDC_APPEL_REGIME = 7121,
        IDC_OPTION_REGIME = 7116,
        IDC_TYPE_REGIME_A = 7137,
        IDC_TYPE_REGIME_B = 7136,
        IDC_CAISSE = 7128,
        IDC_CENTRE = 7129,
        IDC_CODE_ASSOCIE = 7130,
        IDC_COMPTEUR1 = 7131,
        IDC_SPIN1 = 7132,
        IDC_COMPTEUR2 = 7133,
        IDC_SPIN2 = 7134,
        IDC_PARAMETRE2 = 7135,
        IDC_MUTUELLE1 = 7171,
        IDC_APPEL_MUTUELLE1 = 7170,
        IDC_ADHERENT1 = 7172,
        IDC_TYPE_MUTUELLE1_A = 7179,
        IDC_TYPE_MUTUELLE1_B = 7180,
        IDC_OPTION_MUTUELLE1 = 7148,
        IDC_OPTION_TAUX_MUTUELLE1 = 7149,
        IDC_MUTUELLE2 = 7181,
        IDC_APPEL_MUTUELLE2 = 7182,
        IDC_ADHERENT2 = 7183,
        IDC_TYPE_MUTUELLE2_A = 7190,
        IDC_TYPE_MUTUELLE2_B = 7191,
        IDC_OPTION_MUTUELLE2 = 7168,
        IDC_OPTION_TAUX_MUTUELLE2 = 7167,
        IDC_OPTION2_MUTUELLE2 = 7169,
    };
    // The rate edits, rates 1 to 6 of each block.
    static constexpr int kTauxRegime[6] = {7122, 7123, 7124, 7125, 7126, 7127};
    static constexpr int kTauxMutuelle1[6] = {7173, 7174, 7175, 7176, 7177, 7178};
    static constexpr int kTauxMutuelle2[6] = {7184, 7186, 7188, 7185, 7187, 7189};

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelendokMutuelle1();
    afx_msg void OnSelendokMutuelle2();
    afx_msg void OnSelendokRegime();
    afx_msg void OnSelendokCaisse();
    afx_msg void OnSelchangeCentre();
    afx_msg void OnSelendokCentre();
    afx_msg void OnSetfocusTaux();
    afx_msg void OnAppelRegime();
    afx_msg void OnAppelMutuelle1();
    afx_msg void OnAppelMutuelle2();
    afx_msg LRESULT OnUSERRetourDisplayDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    int Mode() const;
    bool EnSaisie() const { return Mode() == 2 || Mode() == 3; }
    // A reference-data dialog of the shell opened for a "..." button, then
    // its answer taken as the button's.
    void AppelerReference(int idBouton, WPARAM numeroDialogue);
    void AfficheMutuelle(int bloc);
    void MontrerMutuelle(int bloc, bool visible);
    void MontrerDetailsRegime(bool visible);
    void FixeTaux(const int (&ids)[6], const std::uint32_t (&taux)[6]);
    BOOL SauveCompteur(CDataExchange* pDX, int id, std::uint8_t& compteur, const char* nom);
    BOOL SauveAdherent(CDataExchange* pDX, int id, char (&champ)[20], const char* nom);

    CComboBoxCatalogs m_comboCentre;
    CComboBoxCatalogs m_comboCaisse;
    CComboBoxCatalogs m_comboParametre2;
    CQLComboBox m_comboMutuelle1;
    CQLComboBox m_comboMutuelle2;
    CQLComboBox m_comboRegime;
    CQLComboBox m_comboTypeRegimeB;
    CQLComboBox m_comboTypeMutuelle1B;
    CQLComboBox m_comboTypeMutuelle2B;
    CQLComboBox m_comboTypeRegimeA;
    CQLComboBox m_comboTypeMutuelle1A;
    CQLComboBox m_comboTypeMutuelle2A;
    CEditPourcent m_taux[18];
    CString m_strCheminTable;
    std::vector<CString> m_LignesTable;
    CString m_strCaisse;
    // Set while the base's first exchange runs: the page shows the record
    // itself once its lists are filled.
    bool m_bInitialisation = false;
};
