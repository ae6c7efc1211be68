#pragma once
// Page 5 of the record sheet: linked patients. For each of the two links of
// the patient record, a list shows the head patient and then every patient
// attached to that head (the current patient among them when he is
// attached); a patient attached to nobody heads his own lists. The lists
// work only while the record is not being entered; a double click on
// another patient opens him in the shell.

#include "QLModulesPropertySheet.h"
#include "common32_listboxmc.h"
#include "datastore.h"

inline constexpr UINT IDD_ETAT_CIVIL_PAGE5 = 7401;

class CDlgModuleDEtatCivilPage5 : public CQLModulesPropertyPage {
public:
    CDlgModuleDEtatCivilPage5();
    ~CDlgModuleDEtatCivilPage5() override;

    void CreationDesControles() override;
    void DestructionDesControles() override;
    void ActiveLaSaisie() override;
    void DesactiveLaSaisie() override;
    // The lists are enabled when bActive is FALSE: they serve outside entry.
    virtual void ActiveLesControles(BOOL bActive);

    void RemplirListe1();
    void RemplirListe2();

    enum : int {
        IDC_LISTE_FAMILLE1 = 7402,
        IDC_LISTE_FAMILLE2 = 7403,
        IDC_GROUPE_FAMILLE1 = 7404,
        IDC_GROUPE_FAMILLE2 = 7405,
    };

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    afx_msg void OnDblclkListe1();
    afx_msg void OnDblclkListe2();
    DECLARE_MESSAGE_MAP()

private:
    struct TLien;
    void PrepareLaListe(CQLListBoxMC& liste);
    void RemplirListe(const TLien& lien, CQLListBoxMC& liste);
    void OuvrirLaLigne(CQLListBoxMC& liste);

    CBtrieveLesPatients* m_pTablePatients = nullptr;
    CQLListBoxMC m_ListeFamille1;
    CQLListBoxMC m_ListeFamille2;
};
