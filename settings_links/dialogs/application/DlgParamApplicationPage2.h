#pragma once
// The colours page of the application settings: the background colours of
// the entry fields, of the three plans of the treatment chart and of the gum,
// the contra-indication colour of prescriptions, and the colours and two
// options of the multi-column lists. The page only stores them; the modules
// and the common library read them.

#include <array>

#include "afx.h"
#include "QLPropertySheet.h"
#include "common32_couleur_button.h"

class CDlgParamApplicationPage2 : public CQLPropertyPage {
    DECLARE_DYNCREATE(CDlgParamApplicationPage2)
public:
    // Reads the eleven colours as stored now.
    CDlgParamApplicationPage2();

    // Writes the whole page when its window exists.
    void OnOk() override;

    static constexpr std::size_t kNombreCouleurs = 11;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnCouleursInterfaceParDefaut();
    afx_msg void OnCouleursFicheDActesParDefaut();
    afx_msg void OnCouleurOrdonnanceParDefaut();
    DECLARE_MESSAGE_MAP()

private:
    // The colours of positions [premiere, premiere + valeurs.size()) of the
    // colour table take those values, after the question and the right,
    // then the whole page, shown as it is, is written.
    template <std::size_t N>
    void RemettreParDefaut(std::size_t premiere, const std::array<COLORREF, N>& valeurs);
    // The eleven colours, then the two options.
    void Enregistrer() const;

    CButton m_ToolTip;
    CButton m_ImpressionAvecCouleur;
    std::array<CQLCouleurButton, kNombreCouleurs> m_Boutons;
    std::array<COLORREF, kNombreCouleurs> m_Couleurs{};
    int m_bToolTip = 1;
    int m_bImpressionAvecCouleur = 1;
};
