#pragma once
// The allergy picker: searches the drug database for allergy substances or
// allergy classes and hands the chosen lines over to the medical page. It
// stays open after each choice until the user closes it.

#include "afx.h"
#include "druglink.h"
#include "vidal/ListeAllergiesVidal.h"

inline constexpr UINT IDD_CHOIX_ALLERGIE_VIDAL = 10038;

// The kind of the last search, held by the library: 1 substances, 0 allergy
// classes. Lines are made and handed over with it, whatever radio button is
// checked meanwhile.
extern int g_nTypeRechercheAllergie;

class CDlgChoixAllergieVidal : public CDialog {
public:
    explicit CDlgChoixAllergieVidal(CWnd* pParent = nullptr);
    ~CDlgChoixAllergieVidal() override;

    enum : int {
        IDC_RECHERCHE = 10096,
        IDC_AJOUTER = 14976,
        IDC_LIBELLE_RECHERCHE = 10089,
        IDC_RECHERCHER = 61508,
        IDC_CADRE_TYPE = 10090,
        IDC_SUBSTANCES = 10091,
        IDC_CLASSES = 10092,
        IDC_LISTE = 10093,
        IDC_NOMBRE = 10094,
        IDC_FERMER = 10095,
        IDC_LIBELLE_LISTE = 10099,
    };

protected:
    BOOL OnInitDialog() override;
    // Enter starts a search.
    void OnOK() override;

    afx_msg void OnBoutonRechercher();
    afx_msg void OnChangeRecherche();
    afx_msg void OnRadioType();
    afx_msg void OnDblclkListe();
    afx_msg void OnBoutonAjouter();
    afx_msg void OnFermer();
    DECLARE_MESSAGE_MAP()

private:
    void AmorcerRecherche();
    void AfficheLibelles();
    // Fills the list from a result; 0 when the database found nothing.
    int RemplirListe(const CString& resultat);
    void AfficheNombre();
    CString LigneDeSelection(int nLigne) const;

    VidalUser* m_pVidal = nullptr;
    CButton m_fermer;
    CButton m_rechercher;
    CButton m_ajouter;
    CListeAllergiesVidal m_liste;
    CStatic m_nombre;
    CEdit m_recherche;
    HICON m_hIconeFenetre = nullptr;
    HICON m_hPetiteIcone = nullptr;
    HICON m_hIconeSubstance = nullptr;
    HICON m_hIconeClasse = nullptr;
    HICON m_hIconesBoutons[3] = {};
};
