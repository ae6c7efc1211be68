#pragma once
// The pathology picker: searches the CIM-10 pathologies of the drug database
// by text, shows where the chosen one stands in the classification and hands
// one or several of them over to the medical page. It stays open after each
// choice until the user closes it.

#include "afx.h"
#include "druglink.h"

inline constexpr UINT IDD_CHOIX_PATHOLOGIE_VIDAL = 14974;

class CDlgChoixPathologieVidal : public CDialog {
public:
    explicit CDlgChoixPathologieVidal(CWnd* pParent = nullptr);
    ~CDlgChoixPathologieVidal() override;

    // Hands the selected rows over: the selection file receives them in the
    // reverse order of the list, and the notice goes out even when none is.
    virtual void Valider();

    enum : int {
        IDC_RECHERCHE = 14966,
        IDC_LIBELLE_RECHERCHE = 14979,
        IDC_LIBELLE_RESULTATS = 14965,
        IDC_RECHERCHER = 14967,
        IDC_ARBRE = 14972,
        IDC_NOMBRE = 14975,
        IDC_LISTE = 10096,
        IDC_VALIDER = 14976,
        IDC_FERMER = 14977,
        IDC_CACHE = 14980,
    };

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg void OnBoutonRechercher();
    afx_msg void OnChangeEditRecherche();
    afx_msg void OnClickListe(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblclkListe(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnColumnclickListe(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    // The search through the access object; empty when not detected.
    CString RechercherTexte(const CString& texte);
    CString DonneHierarchie(const CString& code);
    static CString DonneNiveau(const CString& hierarchie, int nChamp);
    void RemplirArbre(const CString& code);
    void AfficheNombre();
    CString LigneDeSelection(int nLigne) const;
    void ChargerIcones();
    // Places the controls for a client area of that size.
    void Disposer(int cx, int cy);

    VidalUser* m_pVidal = nullptr;
    CImageList m_imagesListe;
    CImageList m_imagesArbre;
    CTreeCtrl m_arbre;
    CStatic m_nombre;
    CListCtrl m_liste;
    CButton m_rechercher;
    CButton m_valider;
    CButton m_fermer;
    CEdit m_recherche;
    CStatic m_icone;
    HICON m_hGrandeIcone = nullptr;
    HICON m_hIconesBoutons[3] = {};
    HICON m_hIconeFenetre = nullptr;
};
