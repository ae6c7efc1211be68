#pragma once
// The patient search: finds patients by number, surname, maiden name,
// social-security number, file number, first name and telephone, lists them
// and hands the chosen one back in g_PatientChoisi and at the start of the
// data library's exchange buffer.
//
// The result list is the common library's multi-column list: twelve
// columns, five shown by default, the layout kept in the dialog's settings;
// each row keeps its patient. The family button lists a patient with the
// heads of his links and everyone attached to them.

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "EditRecherchePatient.h"
#include "LignePatientLie.h"
#include "QLDialogBase.h"
#include "common32_listboxmc.h"
#include "common32_button.h"
#include "common32_tooltip.h"
#include "datastore.h"

inline constexpr UINT IDD_RECHERCHE_PATIENT = 7450;

// Call modes: 0 the plain search; 11 and 12 choose the head patient of the
// first or second link of the current patient.
inline constexpr int MODE_APPEL_LIEN_1 = 11;
inline constexpr int MODE_APPEL_LIEN_2 = 12;

// Patient numbers already put into the list by the running search, sorted.
extern std::vector<std::int32_t> g_NumerosListes;

class CDlgRecherchePatient : public CQLDialogBase {
public:
    explicit CDlgRecherchePatient(CWnd* pParent = nullptr);
    ~CDlgRecherchePatient() override;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void CopieDeDonneesSurOK() override;

    void Rechercher();
    // Adds the record's row when it passes the typed first name, telephone,
    // the "current patients only" setting and was not listed yet.
    void AjouteSiCorrespond(const TPatient& patient);
    // FALSE for a record the call mode does not offer.
    BOOL FiltreModeAppel(const TPatient& patient) const;
    void LimiteLesChamps();
    void CreePatientExemple();

    int m_nModeAppel = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnSetfocusListe();
    afx_msg void OnDblclkListe();
    afx_msg void OnBoutonFamille();
    afx_msg void OnBoutonNouveauPatient();
    afx_msg void OnKillfocusNom();
    afx_msg void OnKillfocusPrenom();
    afx_msg void OnKillfocusTelephone();
    afx_msg void OnChangeRecherche();
    afx_msg LRESULT OnUSERChampModifie(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUSERClicListe(WPARAM wParam, LPARAM lParam);
    afx_msg void OnBoutonMontrerClavier();
    afx_msg void OnBoutonCacherClavier();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The walk of one text key of the patients table while the key's field
    // starts with the typed name; limite > 0 stops it once the list holds
    // that many rows.
    void ParcourirCle(int cle, CString (*champ)(const TPatient&), std::size_t largeur, int limite);
    void SupprimeEnregistrementZero();
    void ViderListe();
    void FinDeListe();
    // The row's patient as stored, into g_PatientChoisi and the exchange buffer.
    void ChoisirLaSelection();
    int LigneSelectionnee() const;
    void AfficherClavier(bool visible);
    void PreparerColonnes();
    // The patient's row when the filters let it through; FALSE when the
    // patient cannot be read.
    BOOL AjouteLePatient(long numero, TPatient* lu = nullptr);
    void AjouteLesAttaches(int cle, std::uint32_t TPatient::*lien, std::uint32_t tete);

    CBtrieveLesPatients* m_pPatients = nullptr;
    CStatic m_NombreTrouves;
    CEditRecherchePatient m_EditPrenom;
    CEditRecherchePatient m_EditNom;
    CQLListBoxMC m_ListeResultats;
    CEdit m_EditTelephone;
    CQLButton m_BoutonFamille;
    CQLToolTip m_ToolTip;
    // The on-screen keyboard's library, and the keyboard once made in place
    // of control 7472 (the keyboard deletes itself with its window).
    struct TLiberation {
        void operator()(HMODULE module) const { ::FreeLibrary(module); }
    };
    std::unique_ptr<std::remove_pointer_t<HMODULE>, TLiberation> m_hClavier;
    CWnd* m_pClavier = nullptr;
    // What each of the twelve columns shows (column 8 follows the
    // orthodontic setting).
    std::array<EChampPatient, 12> m_Champs{};
    CString m_strNom;
    CString m_strPrenom;
    CString m_strTelephone;
    int m_nOrthodontie = 0;
};
