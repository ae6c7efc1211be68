/*
 * Lets the user edit one font through lists and check boxes, with a sample drawn in it. m_police
 * holds the result: on opening, the lists are filled and then set from it, and each later change
 * reads all the controls back into it and renews the sample. Styles and sizes are matched to their
 * tables by list position, so the lists must keep the tables' order. Sizes are shown in points but
 * stored as pixel heights at the screen's resolution.
 */
#include "QLFontPropertyPage.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "afx.h"

namespace {

// The styles, in list order: italic and bold bits of the font.
struct Style {
    const char* libelle;
    bool gras;
    bool italique;
};
// LirePolice uses the selected position as an index into this table, so reordering it changes both
// the list and what a choice means.
constexpr Style kStyles[] = {
    {"Normal", false, false},
    {"Italique", false, true},
    {"Gras", true, false},
    {"Gras italique", true, true},
};

// Must stay ascending: AfficherPolice takes the last size that does not exceed the font's.
constexpr int kTailles[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
constexpr int kTailleParDefaut = 8;

// Windows can report a family several times, once for each character set; the set drops the
// repeats and sorts the names. Returning 1 keeps the enumeration going.
int CALLBACK AjouterFamille(const LOGFONTA* police, const TEXTMETRICA*, DWORD, LPARAM lParam)
{
    // Vertical faces ("@...") are the same fonts turned for vertical text.
    if (police->lfFaceName[0] != '@')
        reinterpret_cast<std::set<std::string>*>(lParam)->insert(police->lfFaceName);
    return 1;
}

// Falls back to 96 when the screen gives no usable value, so that callers can divide by the
// result.
int PixelsParPouce()
{
    HDC ecran = ::GetDC(nullptr);
    const int pixels = ecran ? ::GetDeviceCaps(ecran, LOGPIXELSY) : 96;
    if (ecran)
        ::ReleaseDC(nullptr, ecran);
    return pixels > 0 ? pixels : 96;
}

// Gives -1 (CB_ERR) when nothing is selected, which the callers test for.
int ComboSelection(HWND combo) { return static_cast<int>(::SendMessageA(combo, CB_GETCURSEL, 0, 0)); }

} // namespace

BEGIN_MESSAGE_MAP(CQLFontPropertyPage, CQLPropertyPage)
    ON_CBN_SELCHANGE(kListePolices, &CQLFontPropertyPage::OnChangement)
    ON_CBN_SELCHANGE(kListeStyles, &CQLFontPropertyPage::OnChangement)
    ON_CBN_SELCHANGE(kListeTailles, &CQLFontPropertyPage::OnChangement)
    ON_BN_CLICKED(kCaseBarre, &CQLFontPropertyPage::OnChangement)
    ON_BN_CLICKED(kCaseSouligne, &CQLFontPropertyPage::OnChangement)
END_MESSAGE_MAP()

CQLFontPropertyPage::CQLFontPropertyPage(UINT nIDTemplate, const LOGFONTA* policeInitiale)
    : CQLPropertyPage(nIDTemplate), m_bPoliceInitiale(policeInitiale != nullptr)
{
    if (policeInitiale)
        m_police = *policeInitiale;
}

// The sign of the height is ignored. At 96 pixels per inch a height of -16 gives 16 * 72 / 96 = 12
// points; a height of 0, which leaves the size to Windows, counts as the default size.
int CQLFontPropertyPage::TailleEnPoints() const
{
    const int hauteur = m_police.lfHeight < 0 ? -m_police.lfHeight : m_police.lfHeight;
    return hauteur ? ::MulDiv(hauteur, 72, PixelsParPouce()) : kTailleParDefaut;
}

BOOL CQLFontPropertyPage::OnInitDialog()
{
    CQLPropertyPage::OnInitDialog();
    if (!m_bPoliceInitiale) {
        // No font given: the page's own.
        HFONT police = reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
        // A dialog that uses the system font answers with no handle; the stock interface font then
        // stands in.
        if (!police || !::GetObjectA(police, sizeof m_police, &m_police))
            ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof m_police, &m_police);
        // From now on m_police counts as given, so opening the page's window again does not
        // replace the user's choice.
        m_bPoliceInitiale = true;
    }
    // The lists must be filled before AfficherPolice can select anything in them.
    RemplirListes();
    AfficherPolice();
    MajEchantillon();
    return TRUE;
}

void CQLFontPropertyPage::RemplirListes()
{
    if (HWND polices = ::GetDlgItem(m_hWnd, kListePolices)) {
        std::set<std::string> familles;
        LOGFONTA recherche{};
        // DEFAULT_CHARSET with an empty face name asks for the families of every character set.
        recherche.lfCharSet = DEFAULT_CHARSET;
        HDC ecran = ::GetDC(nullptr);
        ::EnumFontFamiliesExA(ecran, &recherche, AjouterFamille, reinterpret_cast<LPARAM>(&familles), 0);
        ::ReleaseDC(nullptr, ecran);
        // The font shown is in the list even where the screen lacks it.
        if (m_police.lfFaceName[0])
            familles.insert(std::string(m_police.lfFaceName, strnlen(m_police.lfFaceName, LF_FACESIZE)));
        for (const std::string& famille : familles)
            ::SendMessageA(polices, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(famille.c_str()));
    }
    if (HWND styles = ::GetDlgItem(m_hWnd, kListeStyles))
        for (const Style& style : kStyles)
            ::SendMessageA(styles, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(style.libelle));
    if (HWND tailles = ::GetDlgItem(m_hWnd, kListeTailles)) {
        for (int taille : kTailles) {
            char texte[8];
            std::snprintf(texte, sizeof texte, "%d", taille);
            // The size is attached to the position the list returned, and LirePolice reads it from
            // there instead of parsing the text.
            const auto index = ::SendMessageA(tailles, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texte));
            ::SendMessageA(tailles, CB_SETITEMDATA, static_cast<WPARAM>(index), taille);
        }
    }
}

// Setting selections and check marks by message sends no change notification, so OnChangement does
// not run and m_police stays untouched here.
void CQLFontPropertyPage::AfficherPolice()
{
    if (HWND polices = ::GetDlgItem(m_hWnd, kListePolices)) {
        const std::string nom(m_police.lfFaceName, strnlen(m_police.lfFaceName, LF_FACESIZE));
        ::SendMessageA(polices, CB_SETCURSEL,
                       static_cast<WPARAM>(::SendMessageA(polices, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                          reinterpret_cast<LPARAM>(nom.c_str()))),
                       0);
    }
    // Any weight from FW_BOLD up is shown as bold, since the list knows only two weights.
    const bool gras = m_police.lfWeight >= FW_BOLD;
    const bool italique = m_police.lfItalic != 0;
    for (size_t i = 0; i < std::size(kStyles); ++i)
        if (kStyles[i].gras == gras && kStyles[i].italique == italique)
            SendDlgItemMessage(kListeStyles, CB_SETCURSEL, i, 0);
    // The nearest listed size at or below the font's.
    const int points = TailleEnPoints();
    // A 13-point font selects 12. A font smaller than the first size keeps index 0 and so shows 8.
    int index = 0;
    for (size_t i = 0; i < std::size(kTailles); ++i)
        if (kTailles[i] <= points)
            index = static_cast<int>(i);
    SendDlgItemMessage(kListeTailles, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    CheckDlgButton(kCaseBarre, m_police.lfStrikeOut ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kCaseSouligne, m_police.lfUnderline ? BST_CHECKED : BST_UNCHECKED);
}

void CQLFontPropertyPage::OnChangement()
{
    LirePolice();
    MajEchantillon();
}

void CQLFontPropertyPage::LirePolice()
{
    if (HWND polices = ::GetDlgItem(m_hWnd, kListePolices)) {
        const int index = ComboSelection(polices);
        const auto longueur = ::SendMessageA(polices, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
        // The length must leave room for the terminator in nom. An error answer is negative and
        // fails the test too, and the face then stays as it was.
        if (index >= 0 && longueur > 0 && longueur < LF_FACESIZE) {
            char nom[LF_FACESIZE] = {};
            ::SendMessageA(polices, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(nom));
            // Copies the whole zero-filled buffer, so nothing of a longer previous name remains.
            std::memcpy(m_police.lfFaceName, nom, sizeof nom);
        }
    }
    if (HWND styles = ::GetDlgItem(m_hWnd, kListeStyles)) {
        const int index = ComboSelection(styles);
        if (index >= 0 && index < static_cast<int>(std::size(kStyles))) {
            m_police.lfWeight = kStyles[index].gras ? FW_BOLD : FW_NORMAL;
            m_police.lfItalic = kStyles[index].italique ? 1 : 0;
        }
    }
    if (HWND tailles = ::GetDlgItem(m_hWnd, kListeTailles)) {
        const int index = ComboSelection(tailles);
        if (index >= 0) {
            const auto points = static_cast<int>(::SendMessageA(tailles, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
            // The reverse of TailleEnPoints: 12 points at 96 pixels per inch give -16. A negative
            // height means character height without the internal leading.
            m_police.lfHeight = -::MulDiv(points, PixelsParPouce(), 72);
            // A width of 0 lets Windows choose the one that suits the new height; an old width
            // would distort the letters.
            m_police.lfWidth = 0;
        }
    }
    m_police.lfStrikeOut = IsDlgButtonChecked(kCaseBarre) == BST_CHECKED ? 1 : 0;
    m_police.lfUnderline = IsDlgButtonChecked(kCaseSouligne) == BST_CHECKED ? 1 : 0;
}

void CQLFontPropertyPage::MajEchantillon()
{
    HWND echantillon = ::GetDlgItem(m_hWnd, kEchantillon);
    if (!echantillon)
        return;
    // Built in a local object first: if creation fails, the sample keeps its present font.
    CFont nouvelle;
    if (!nouvelle.CreateFontIndirect(&m_police))
        return;
    ::SendMessageA(echantillon, WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(nouvelle)), TRUE);
    // The sample holds the new font before the old one goes.
    m_fontEchantillon.DeleteObject();
    // Detach takes the handle from the local object, whose destructor would otherwise delete the
    // font the sample is using.
    m_fontEchantillon.Attach(nouvelle.Detach());
}
