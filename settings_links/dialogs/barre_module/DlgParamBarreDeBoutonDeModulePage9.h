#pragma once
// The ten user tools of the module bar: the user picks a slot and sets its
// name, program, argument and icon; the icon comes from the icons held in a
// file and shows in a preview with the tool's name. The slots are read once,
// kept while the sheet is open and all written on OK once one changed.

#include <array>

#include "afx.h"
#include "QLPropertySheet.h"
#include "common32_iconlistbox.h"

// The file itself when it holds icons, otherwise the common icon file.
CString DonneFichierIcones(const char* fichier);

class CDlgParamBarreDeBoutonDeModulePage9 : public CQLPropertyPage {
    DECLARE_DYNCREATE(CDlgParamBarreDeBoutonDeModulePage9)
public:
    static constexpr int kNombreOutils = 10;
    struct TOutil {
        CString nom;
        CString chemin;
        CString argument;
        CString fichierIcone;
    };

    CDlgParamBarreDeBoutonDeModulePage9();

    void OnOk() override;
    void OnSelChangeListbox() override;
    void InitWidgets() override;

    void LireOutils();
    // The four edits into the current slot.
    void MemoriserOutil();
    // The preview: the current slot's icon with its name on light grey.
    void AfficherIconeOutil();

    const TOutil& Outil(int i) const { return m_Outils[static_cast<size_t>(i)]; }
    UINT NumeroIcone(int i) const { return m_nIcones[static_cast<size_t>(i)]; }
    int OutilCourant() const { return m_nOutilCourant; }
    BOOL Modifie() const { return m_bModifie != 0; }
    CQLIconListBox& ListeIcones() { return m_ListeIcones; }
    // The rectangle of the preview, in the page's client coordinates.
    CRect RectApercu() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSelchangeListeOutils();
    afx_msg void OnParcourirProgramme();
    afx_msg void OnKillfocusNom();
    afx_msg void OnKillfocusArgument();
    afx_msg void OnParcourirFichierIcone();
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnDblclkIcones();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    static CString LibelleOutil(int i);
    void AfficherOutil(int i);
    void PrendreIcone(int nIndex);
    // Fills the icon list from a file as DonneFichierIcones gives it and,
    // when it holds icons, takes the first one.
    void ChargerIconesEtPrendrePremiere(const CString& fichier);
    CString TexteDe(UINT id) const;

    CEdit m_EditFichierIcone;
    CEdit m_EditArgument;
    CEdit m_EditNom;
    CEdit m_EditProgramme;
    CListBox m_ListeOutils;
    DWORD m_bModifie = 0;
    int m_nOutilCourant = -1;
    std::array<TOutil, kNombreOutils> m_Outils{};
    std::array<UINT, kNombreOutils> m_nIcones{};
    CQLIconListBox m_ListeIcones;
};
