#pragma once
// Page 4 of the record sheet: the patient's referring correspondents, two
// e-mail addresses, whether the patient is still under care, the reminder
// modes, the ambiance code, a summary of the latest sheet entries and the
// list of the patient's appointments. Correspondent and ambiance choices go
// into the working record at once; e-mails and the under-care check when
// the module saves.

#include <cstdint>

#include "QLModulesPropertySheet.h"
#include "common32_button.h"
#include "common32_combobox_catalogs.h"
#include "common32_edit_email.h"
#include "common32_listboxmc.h"

inline constexpr UINT IDD_ETAT_CIVIL_PAGE4 = 7301;

class CDlgModuleDEtatCivilPage4 : public CQLModulesPropertyPage {
public:
    CDlgModuleDEtatCivilPage4();
    ~CDlgModuleDEtatCivilPage4() override;

    void CreationDesControles() override;
    void DesactiveLaSaisie() override;
    void ActiveLaSaisie() override;
    void DestructionDesControles() override;
    BOOL SauveLeContenu(CDataExchange* pDX) override;
    BOOL AfficheLeContenu(CDataExchange* pDX) override;

    virtual void ActiveLesControles(BOOL bActive);

    // The patient's appointments again (all, or those after today).
    void RemplirListeRendezVous();
    // The reminder modes of the working record on the reminder button.
    void AfficheModeDeCommunication();

    enum : int {
        IDC_PATIENT_EN_COURS = 7329,
        IDC_RDV_FUTURS = 7336,
        IDC_DERNIER_TYPE0 = 7337,
        IDC_DERNIER_TYPE60 = 7338,
        IDC_DERNIER_TYPEC0 = 7339,
        IDC_EMAIL1 = 7341,
        IDC_EMAIL2 = 7342,
        IDC_LISTE_RDV = 7355,
        IDC_MODE_COMMUNICATION = 10066,
        IDC_AMBIANCE = 10068,
        IDC_PARAM_AMBIANCE = 10069,
        IDC_GROUPE_RAPPEL = 10076,
        IDC_LIBELLE_AMBIANCE = 10077,
    };
    // Correspondent k (1 to 5): its name, its "..." button, its clear button.
    static constexpr int NomCorrespondant(int k) { return 7330 + k; }
    static constexpr int AppelCorrespondant(int k) { return 7349 + k; }
    static constexpr int EffacerCorrespondant(int k) { return 7364 + k; }

    // The longest e-mail address the record keeps.
    static constexpr int kLongueurEmail = 49;

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnCheckRDVsFutur();
    afx_msg void OnBoutonEffacerCorrespondant(UINT nId);
    afx_msg void OnBoutonAppelCorrespondant(UINT nId);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnBoutonModeDeCommunication();
    afx_msg LRESULT OnUSERRetourDisplayDialog(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSEREditionCellule(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERDemandeDonnee(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERDemandeTexte(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSelchangeAmbiance();
    afx_msg void OnBoutonParamAmbiance();
    DECLARE_MESSAGE_MAP()

private:
    int Mode() const;
    bool EnSaisie() const { return Mode() == 2 || Mode() == 3; }
    void RemplirAmbiances();
    void SelectionnerAmbiance(const char* code);
    void AfficheCorrespondants();
    void AfficheDerniersEnregistrements();
    BOOL SauveEmail(CDataExchange* pDX, int id, char (&champ)[50], const char* nom);

    CQLButton m_boutonModeDeCommunication;
    CQLEditEMail m_email2;
    CQLEditEMail m_email1;
    CQLListBoxMC m_listeRendezVous;
    CComboBoxCatalogs m_comboAmbiance;
    // Set while the base's first exchange runs: the page shows the record
    // once its lists are filled.
    bool m_bInitialisation = false;
};
