#pragma once
// The patient search: finds patients by number, surname, maiden name,
// social-security number, file number, first name and telephone, lists them
// and hands the chosen one back in g_PatientChoisi and at the start of the
// data library's exchange buffer.
//
// The result list is a report-view list control showing number, surname,
// first name, telephone and birth date; each row keeps its CObjPatientLie.

#include <cstdint>
#include <memory>
#include <vector>

#include "EditRecherchePatient.h"
#include "ObjPatientLie.h"
#include "QLDialogBase.h"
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

    afx_msg void OnSetfocusListe(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblclkListe(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnClicListe(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnKillfocusNom();
    afx_msg void OnKillfocusPrenom();
    afx_msg void OnKillfocusTelephone();
    afx_msg void OnChangeRecherche();
    afx_msg LRESULT OnUSERChampModifie(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUSERClicListe(WPARAM wParam, LPARAM lParam);
    afx_msg void OnBoutonMontrerClavier();
    afx_msg void OnBoutonCacherClavier();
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

    CBtrieveLesPatients* m_pPatients = nullptr;
    CStatic m_NombreTrouves;
    CEditRecherchePatient m_EditPrenom;
    CEditRecherchePatient m_EditNom;
    CListCtrl m_ListeResultats;
    CEdit m_EditTelephone;
    // The rows of the list, owned here; each list item holds its row's address.
    std::vector<std::unique_ptr<CObjPatientLie>> m_Lignes;
    // What each column of the list shows, by column index.
    std::vector<int> m_Colonnes;
    CString m_strNom;
    CString m_strPrenom;
    CString m_strTelephone;
    int m_nOrthodontie = 0;
};
