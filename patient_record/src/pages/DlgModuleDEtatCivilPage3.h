#pragma once
// Page 3 of the record sheet: the classic medical page. It shows the
// patient's weight, height and age, the contra-indications and the medical
// codes as check lists (the checked rows are the patient's) and the medical
// questionnaire, whose answer, date and comment are edited in the list. The
// patient's latest medical assessment is kept in memory and written back
// when the module window saves; right 30 guards the page (level 0 to see
// it, 2 to change it).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "QLModulesPropertySheet.h"
#include "common32_edit_pourcent.h"
#include "common32_listboxmc.h"
#include "data/Questionnaire.h"
#include "pages/LignesPage3.h"
#include "records.h"

class CBtrieveParamQuestion;
class CBtrieveQuestionaire;

inline constexpr UINT IDD_ETAT_CIVIL_PAGE3 = 7201;

class CDlgModuleDEtatCivilPage3 : public CQLModulesPropertyPage {
public:
    CDlgModuleDEtatCivilPage3();
    ~CDlgModuleDEtatCivilPage3() override;

    void CreationDesControles() override;
    void DesactiveLaSaisie() override;
    void ActiveLaSaisie() override;
    void DestructionDesControles() override;
    BOOL SauveLeContenu(CDataExchange* pDX) override;
    BOOL AfficheLeContenu(CDataExchange* pDX) override;

    virtual void ActiveLesControles(BOOL bActive);
    void RemplirListeContreIndications();
    void RemplirListeCodes();

    // The questionnaire.
    void ChargerQuestions();
    void ChargerReponses();
    void RemplirListeQuestionnaire();
    void AfficheQuestionnaire();
    // The answers of list 7204 as a questionnaire for that patient number.
    std::unique_ptr<TFicheQuestionnaire> PreparerReponses(int numero) const;
    // The question lines forgotten (the next display reads them again).
    void ViderQuestions();

    // Called by the module window's save, inside its transaction. The
    // questionnaire is written only when this page read it: a page never
    // shown leaves the stored answers as they are. Mode 3 stores it for the
    // working record, mode 2 under the given number; afterwards the page
    // forgets its lines so that the next display reads everything again.
    void SauveLeQuestionnaire(int numero);
    // Mode 3, inside the module window's transaction: the assessment that
    // the page's data exchange prepared is written (updated when the patient
    // had one, inserted otherwise). Nothing when the page prepared none.
    void EcrireLeBilan();

    // What the page holds, for the module window and the tests.
    const TFichePatient& Bilan() const { return m_fiche; }
    bool QuestionnaireCharge() const { return m_bQuestionnaireCharge; }
    const std::vector<CObjQuestion>& Questions() const { return m_questions; }

    enum : int {
        IDC_POIDS = 7014,
        IDC_TAILLE = 7015,
        IDC_AGE = 7055,
        IDC_LIBELLE_POIDS = 7071,
        IDC_LIBELLE_TAILLE = 7072,
        IDC_QUESTIONNAIRE = 7204,
        IDC_CONTRE_INDICATIONS = 7206,
        IDC_CODES = 7207,
    };

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg LRESULT OnWMUSEREnregistrementLu(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERQuestionnaireLu(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERClicListe(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSEREditionCellule(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERCelluleEditable(WPARAM wParam, LPARAM lParam);
    // A date or comment typed in the questionnaire: a text that is no date,
    // holds a tab or makes the answer too long for its record is refused in
    // the cell, with a message.
    afx_msg LRESULT OnWMUSERCelluleModifiee(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    int Mode() const;
    bool EnSaisie() const { return Mode() == 2 || Mode() == 3; }
    // Right 30 at that level (always when the test does not apply).
    static bool Droit(int niveau);
    bool PoidsEnLectureSeule() const;
    // The rows of a check list from a general-parameter category.
    void RemplirDepuisCategorie(CQLListBoxMC& liste, UINT idCategorie, bool contreIndications, int& nCoches);
    static int NombreDeCoches(const CQLListBoxMC& liste);
    // Weight or height typed: a number that the record's field holds, or a
    // message naming the field and the exchange fails.
    void SauveMesure(CDataExchange* pDX, int id, std::int32_t& valeur, const char* nom);

    CEditPourcent m_editTaille;
    CEditPourcent m_editPoids;
    CQLListBoxMC m_listeQuestionnaire;
    CQLListBoxMC m_listeCodes;
    CQLListBoxMC m_listeContreIndications;

    // The questionnaire: the question lines in text order, the joined
    // chunks, the flags.
    std::vector<CObjQuestion> m_questions;
    CJointureQuestionnaire m_jointure;
    std::unique_ptr<TFicheQuestionnaire> m_pQuestionnaire;
    bool m_bQuestionnaireCharge = false;
    bool m_bListeRemplie = false;

    // The patient's latest assessment (zero when he has none), and the one
    // the last save prepared for writing.
    TFichePatient m_fiche{};
    std::optional<TFichePatient> m_bilanAEcrire;
    // The contra-indication rows came from the drug database's cache: their
    // codes go to the record's drug-database field.
    bool m_bListeVidal = false;
    int m_nContreIndicationsCochees = 0;
    int m_nCodesCoches = 0;
    bool m_bInitialisation = false;
};
