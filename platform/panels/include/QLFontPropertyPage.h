#pragma once
// The ready-made page that edits one font: face, style and size lists,
// strike-out and underline, and a sample drawn in the font. The caller's
// template holds the controls under the ids below; the page keeps the font
// shown, which the caller reads with GetPolice, also after the page's window
// has gone.

#include "QLPropertySheet.h"

class PANELS_API CQLFontPropertyPage : public CQLPropertyPage {
public:
    static constexpr UINT kListePolices = 5013;
    static constexpr UINT kListeStyles = 5014;
    static constexpr UINT kListeTailles = 5015;
    static constexpr UINT kCaseBarre = 5016;
    static constexpr UINT kCaseSouligne = 5017;
    static constexpr UINT kEchantillon = 5018;

    // Without an initial font the page opens on its own dialog font.
    explicit CQLFontPropertyPage(UINT nIDTemplate, const LOGFONTA* policeInitiale = nullptr);

    const LOGFONTA& GetPolice() const { return m_police; }
    void SetPolice(const LOGFONTA& police) { m_police = police; }
    // The size of the font in points, on the screen.
    int TailleEnPoints() const;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnChangement();
    DECLARE_MESSAGE_MAP()

private:
    void RemplirListes();
    void AfficherPolice();
    // m_police from the controls, and the sample in it.
    void LirePolice();
    void MajEchantillon();

    LOGFONTA m_police{};
    bool m_bPoliceInitiale = false;
    CFont m_fontEchantillon;
};
