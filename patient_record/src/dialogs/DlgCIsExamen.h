#pragma once
// The contra-indication examination dialog: before an examination or a
// treatment, the contra-indications and the medical codes stored in the
// current patient's latest medical assessment, and their print on a
// word-processor document. Its template is the library's 16465, in the
// English resource language: the number given to the base is 82001, of
// which resource loading keeps the low word.

#include "QLDialogBase.h"
#include "common32_listboxmc.h"
#include "records.h"

inline constexpr UINT IDD_CIS_EXAMEN = 82001;
inline constexpr int IDC_CIS_CONTRE_INDICATIONS = 10072;
inline constexpr int IDC_CIS_CODES = 10073;
inline constexpr int IDC_CIS_IMPRIMER = 24114;

class CDlgCIsExamen : public CQLDialogBase {
public:
    explicit CDlgCIsExamen(CWnd* pParent);
    ~CDlgCIsExamen() override;

    void RemplirListeContreIndications();
    void RemplirListeCodes();

    const TFichePatient& FicheMedicale() const { return m_ficheMedicale; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnBoutonImprimer();
    afx_msg LRESULT OnWMUSERFicheMedicaleLue(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The general-parameter entries of the category (first field of that
    // string) whose codes the assessment stores, in the category's order.
    template <typename Ligne, std::size_t N, std::size_t L>
    void RemplirListe(CQLListBoxMC& liste, UINT idCategorie, const char (&codes)[N][L]);

    CQLListBoxMC m_listeContreIndications;
    CQLListBoxMC m_listeCodes;
    CWnd* m_pParent = nullptr;
    TFichePatient m_ficheMedicale{};
    UINT32 m_nDernierBilan = 0;
};
