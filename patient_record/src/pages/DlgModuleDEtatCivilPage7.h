#pragma once
// Page 7 of the record sheet: the medical data when a drug database is
// configured. Weight, height, creatinine clearance and, for a female
// patient, the date of the last menstrual period with the weeks since; the
// allergies and pathologies chosen in the drug database's pickers, which
// hand them over through selection files while they are open; the medical
// questionnaire as stored. Its template is the language library's 10012
// (the same number is the file-number dialog's in the module's neutral
// resources).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "QLModulesPropertySheet.h"
#include "common32_edit_pourcent.h"
#include "common32_listboxmc.h"
#include "data/Questionnaire.h"
#include "pages/LignesPage3.h"
#include "pages/ListeAntecedentsPage7.h"
#include "records.h"

class CBtrieveQuestionaire;

inline constexpr UINT IDD_ETAT_CIVIL_PAGE7 = 10012;

// The clearance the field accepts, and the one its record byte keeps.
inline constexpr int kClairanceMaxSaisie = 1000;
inline constexpr int kClairanceMaxStockee = 255;

// The text of the whole weeks between a date and today (fractions dropped),
// empty when there is not at least one.
CString CalculeSemaines(DATE aujourdhui, DATE date);
// The number at the start of a text (blanks before it skipped); nothing
// when the text does not begin with a digit. Stops short of overflowing.
std::optional<long> NombreEnTete(const char* texte);

class CDlgModuleDEtatCivilPage7 : public CQLModulesPropertyPage {
public:
    CDlgModuleDEtatCivilPage7();
    ~CDlgModuleDEtatCivilPage7() override;

    void CreationDesControles() override;
    void DesactiveLaSaisie() override;
    void ActiveLaSaisie() override;
    void DestructionDesControles() override;
    BOOL SauveLeContenu(CDataExchange* pDX) override;
    BOOL AfficheLeContenu(CDataExchange* pDX) override;
    virtual void ActiveLesControles(BOOL bActive);

    // Shows the stored questionnaire's fields and the allergies and
    // pathologies (the questionnaire is read first when it was not yet).
    void AfficheDonneesMedicales();
    // Reads the patient's questionnaire chunks again.
    void ChargerQuestionnaire();

    // The list of allergies and pathologies: from the stored questionnaire
    // (kind 0, no file), or from a picker's selection file of the
    // application folder (kind 1 pathologies, 2 allergies), which is then
    // deleted. A line whose code or label is already listed is left out;
    // past 200 lines nothing more is added and the user is told.
    void RemplirListeAntecedents(const char* nomFichier, int nGenre);
    BOOL EstDansLaListe(const CString& code) const;
    BOOL LigneDejaPresente(const CString& ligne) const;
    void ActiverBoutonSupprimer();
    // A cancelled modification: the stored state shown again.
    void Annuler();

    // The questionnaire: every question of the practice (the default ones
    // made when it has none), in text order, with the patient's stored
    // answers; the list shows the answered ones first.
    void ChargerQuestions();
    void RemplirListeQuestionnaire();

    // Called by the module window's save, inside its transaction: mode 3
    // for the working record, mode 2 under the new patient's number. A page
    // never shown writes nothing. Every write is checked; a refused one
    // raises CBtrieveException, and the transaction keeps the stored data.
    void EcrireLesDonneesMedicales(int numero);

    // What the page holds, for the module window and the tests.
    const TFichePatient& Bilan() const { return m_fiche; }
    const TFicheQuestionnaire* Questionnaire() const { return m_pQuestionnaire.get(); }
    bool QuestionnaireLu() const { return m_bQuestionnaireLu; }

    enum : int {
        IDC_LIBELLE_POIDS = 7032,
        IDC_LIBELLE_TAILLE = 7033,
        IDC_LIBELLE_CLAIRANCE = 7034,
        IDC_LIBELLE_DATE = 7035,
        IDC_LIBELLE_SEMAINES = 7036,
        IDC_POIDS = 10078,
        IDC_TAILLE = 10079,
        IDC_CLAIRANCE = 10064,
        IDC_CLAIRANCE_SPIN = 10065,
        IDC_DATE = 10067,
        IDC_SEMAINES = 10069,
        IDC_AJOUTER_ALLERGIE = 10085,
        IDC_AJOUTER_PATHOLOGIE = 7208,
        IDC_SUPPRIMER = 7209,
        IDC_ANTECEDENTS = 7231,
        IDC_QUESTIONNAIRE = 10100,
        IDC_LEGENDE_SUBSTANCES = 10097,
        IDC_LEGENDE_CLASSES = 10098,
        IDC_LEGENDE_CIM10 = 10088,
        IDC_ICONE_SUBSTANCES = 7241,
        IDC_ICONE_CLASSES = 7242,
        IDC_ICONE_CIM10 = 7243,
    };

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnKillFocusClairance();
    afx_msg void OnBoutonAjouterAllergie();
    afx_msg void OnBoutonAjouterPathologie();
    afx_msg void OnBoutonSupprimer();
    afx_msg LRESULT OnWMUSERCaseCochee(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSEREnregistrementLu(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERQuestionnaireLu(WPARAM wParam, LPARAM lParam);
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
    bool Feminin() const;
    // The picker's value: 0 when its box is cleared.
    DATE DateDuPicker() const;
    void FixeDateDuPicker(std::optional<DATE> date);
    void RecalculeSemaines();
    // The stored answers set on the question lines.
    void AppliquerReponses();
    // The answers of list 10100 that would be stored, in list order.
    int NombreDeReponses() const;
    // Adds a line unless it is already listed; FALSE when the list is full.
    bool AjouterAntecedent(const CObjAllergiePathologie& ligne);
    // The questionnaire the page would store now: header and allergies from
    // the page, answers as stored.
    TFicheQuestionnaire ConstruireFiche(std::uint32_t patient, const TEnteteQuestionnaire& entete) const;

    CEditPourcent m_editPoids;
    CEditPourcent m_editTaille;
    CListeAntecedents m_listeAntecedents;
    CQLListBoxMC m_listeQuestionnaire;

    // The patient's latest assessment (zero when he has none).
    TFichePatient m_fiche{};
    // Today, when the page was made: the picker's default.
    DATE m_aujourdhui = 0;
    // The patient's questionnaire as stored, joined from its chunks.
    CJointureQuestionnaire m_jointure;
    std::unique_ptr<TFicheQuestionnaire> m_pQuestionnaire;
    bool m_bQuestionnaireLu = false;
    std::vector<CObjQuestion> m_questions;
    // List 10100 holds the question lines: the save takes the answers there.
    bool m_bListeRemplie = false;
    // The page showed the patient's data: only then does a save rewrite it.
    bool m_bAffichee = false;
    // Between ActiveLaSaisie and DesactiveLaSaisie.
    bool m_bSaisie = false;
    // The picker's box is cleared (no date).
    bool m_bSansDate = true;
    // Prepared by the data exchange of a save, written by the module window.
    struct TAEcrire {
        TEnteteQuestionnaire entete;
        std::int32_t poids = 0;
        std::int32_t taille = 0;
    };
    std::optional<TAEcrire> m_aEcrire;
    // The icons the page set on its buttons and legend, destroyed with it.
    std::vector<HICON> m_icones;
    // The layout: each control's rectangle as first laid out, in the page's
    // client size of that moment; the labels' and edits' font.
    struct TPlacement {
        int id;
        RECT rect;
    };
    std::vector<TPlacement> m_placements;
    SIZE m_tailleInitiale{};
    HFONT m_hPolice = nullptr;
};
