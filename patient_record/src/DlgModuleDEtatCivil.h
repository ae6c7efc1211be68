#pragma once
// The patient-record module window: shows the current patient's record on
// the record sheet, keeps the editing mode and the action bar of that mode,
// creates and stores records and answers the shell's activation, leave,
// change and document requests.

#include <memory>

#include "DlgDeBaseDesModules.h"
#include "common32_listboxmc.h"
#include "records.h"

class CDlgModuleDEtatCivilSheets;
class CBtrieveLesPatients;

inline constexpr UINT IDD_MODULE_ETAT_CIVIL = 7000;

class CDlgModuleDEtatCivil : public CDlgDeBaseDesModules {
public:
    explicit CDlgModuleDEtatCivil(CWnd* pParent = nullptr);
    ~CDlgModuleDEtatCivil() override;

    void SetActionButtonBar() override;
    BOOL SauveLeContenu(CDataExchange* pDX) override;
    BOOL AfficheLeContenu(CDataExchange* pDX) override;
    void CreationDesControles() override;
    void DesactiveLaSaisie() override;
    void ActiveLaSaisie() override;
    void DestructionDesControles() override;

    LRESULT OnLBActionNOUVEAU() override;
    LRESULT OnLBActionENREGISTRER() override;
    LRESULT OnLBActionANNULER() override;
    LRESULT OnLBActionMODIFIER() override;
    LRESULT OnLBActionIMPRIMER() override;
    LRESULT OnLBActionRECHERCHE_PATIENT() override;
    LRESULT OnLBActionIMPRIMERLISTE() override;
    LRESULT OnLBActionCISEXAMEN() override;
    LRESULT OnLBActionRECHARGESMS() override;

    LRESULT OnWMUSERActivateModule(WPARAM wParam, LPARAM lParam) override;

    // The shell's print flow: the appointment list of the correspondents
    // page, through the printing library loaded for the flow.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    LRESULT OnWMUSERInformeModule(WPARAM wParam, LPARAM lParam) override;

    // The sheet, once the controls exist (nullptr before, and for a user
    // refused at the opening).
    CDlgModuleDEtatCivilSheets* Feuille() const { return m_pSheet.get(); }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg LRESULT OnWMUSERTXTHEOuvertureDocument(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMSInitBilanMedical(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERTxtHeDemandeImpressionListBoxMC(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Copies the shell's current patient and the heads of its two links.
    void ChargePatient();
    // The whole working record of a new patient, before anything is typed.
    void PreRemplitNouveauDossier();
    BOOL EnregistrerModification();
    BOOL EnregistrerNouveauDossier();
    // The classic medical page's assessment and questionnaire, inside the
    // save's transaction (numero: the new patient's number in mode 2).
    void EcrireLaPageMedicale(long numero);
    bool EnEdition() const { return m_nDlgMode == 2 || m_nDlgMode == 3; }
    void Redessiner();
    // Printing: whether that page (1 to 7) is the sheet's visible one, the
    // kind of document the print action prints (0 none), the appointment
    // list of the correspondents page, and the end of a print flow.
    bool PageVisible(int nPage) const;
    int GenreDImpression() const;
    CQLListBoxMC* ListeDesRendezVous() const;
    void TerminerImpression(bool bListes);

    int m_bControlesCrees = 0;
    std::unique_ptr<CDlgModuleDEtatCivilSheets> m_pSheet;
    CBtrieveLesPatients* m_pPatients = nullptr;
    // Hidden: the questionnaire's text for the word processor.
    CQLListBoxMC m_listeQuestionnaire;
    CQLListBoxMC m_listeReponses;
    UINT32 m_nBilanChoisi = 0;
    CString m_strDocument;
    int m_bImpressionEnCours = 0;
    HMODULE m_hImpression = nullptr;
    // The patient the shell reopens once the save has ended: posted only
    // after the photo step, whose messages must not let the reopening run
    // while the record is still being entered.
    long m_nPatientARouvrir = 0;
};
