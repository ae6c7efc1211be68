/*
 * Builds the keys as static child controls and turns clicks on them into characters or a press of
 * the default button. Subclassing the placeholder triggers CreerLesTouches; a click then comes
 * back to OnCommand, which reads the key's text and passes it to Taper. That text is both the
 * label and the identity of the key, so a changed label must still match the comparisons in Taper.
 */
#include "Clavier.h"

#include <array>

namespace {

// The key rows by the keyboards of the interface languages.
std::array<const char*, 4> Rangees(LANGID langue)
{
    // Only the primary language counts; its regional variants share one layout.
    switch (PRIMARYLANGID(langue)) {
    case LANG_FRENCH: return {"1234567890", "AZERTYUIOP", "QSDFGHJKLM", "WXCVBN-'"};
    case LANG_GERMAN: return {"1234567890", "QWERTZUIOP", "ASDFGHJKL", "YXCVBNM-'"};
    default: return {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM-'"};
    }
}

constexpr char kEspace[] = "Espace";
constexpr char kEffacer[] = "<-";
constexpr char kEntree[] = "Entrée";
constexpr int kPremierId = 100;

} // namespace

CClavier::CClavier(BOOL bAvecSon, LANGID langue) : m_bAvecSon(bAvecSon), m_langue(langue) {}

void CClavier::PreSubclassWindow()
{
    // The window handle is already attached here, so the client area can be measured and the keys
    // created as its children.
    CWnd::PreSubclassWindow();
    CreerLesTouches();
}

void CClavier::CreerLesTouches()
{
    CRect zone;
    GetClientRect(&zone);
    const auto rangees = Rangees(m_langue);
    const int lignes = static_cast<int>(rangees.size()) + 1;
    const int hauteur = zone.Height() / lignes;
    // Eleven columns for ten keys, because each row starts a third of a key further right. With a
    // width of 330 a key takes 30, and the third row of ten keys runs from 20 to 320.
    const int largeur = zone.Width() / 11;
    int id = kPremierId;
    // SS_NOTIFY is what makes a static control report its clicks. A key that cannot be created is
    // left out.
    auto ajouter = [&](const CString& texte, int x, int y, int cx) {
        auto touche = std::make_unique<CStatic>();
        if (touche->Create(texte, WS_CHILD | WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE | SS_NOTIFY | WS_BORDER,
                           CRect(x, y, x + cx - 1, y + hauteur - 1), this, static_cast<UINT>(id++)))
            m_touches.push_back(std::move(touche));
    };
    for (int r = 0; r < static_cast<int>(rangees.size()); ++r) {
        const CString rangee = rangees[static_cast<std::size_t>(r)];
        for (int c = 0; c < rangee.GetLength(); ++c)
            ajouter(CString(rangee[c]), c * largeur + r * largeur / 3, r * hauteur, largeur);
    }
    const int bas = static_cast<int>(rangees.size()) * hauteur;
    ajouter(kEffacer, 0, bas, 2 * largeur);
    ajouter(kEspace, 2 * largeur, bas, 6 * largeur);
    ajouter(kEntree, 8 * largeur, bas, 3 * largeur);
}

BOOL CClavier::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // STN_CLICKED is 0, as is the high word of a menu command; the window handle in lParam tells
    // them apart.
    if (HIWORD(wParam) == STN_CLICKED && lParam) {
        char texte[16] = {};
        ::GetWindowTextA(reinterpret_cast<HWND>(lParam), texte, sizeof texte);
        Taper(texte);
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CClavier::Taper(const CString& touche)
{
    if (m_bAvecSon)
        ::MessageBeep(MB_OK);
    CWnd* dialogue = GetParent();
    if (touche == kEntree) {
        // What Enter does in a dialog: its default button.
        if (dialogue) {
            const LRESULT defaut = dialogue->SendMessage(DM_GETDEFID, 0, 0);
            // Without a default button the dialog gets IDOK.
            const UINT id = HIWORD(defaut) == DC_HASDEFID ? LOWORD(defaut) : IDOK;
            dialogue->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                                  reinterpret_cast<LPARAM>(::GetDlgItem(dialogue->m_hWnd, static_cast<int>(id))));
        }
        return;
    }
    // A click on a static control does not move the focus, so this is still the field being filled
    // in. It is null when no window of this thread has the focus.
    HWND focus = ::GetFocus();
    if (!focus)
        return;
    if (touche == kEffacer)
        ::SendMessageA(focus, WM_CHAR, VK_BACK, 1);
    else if (touche == kEspace)
        ::SendMessageA(focus, WM_CHAR, ' ', 1);
    else if (touche.GetLength() == 1)
        ::SendMessageA(focus, WM_CHAR, static_cast<unsigned char>(touche[0]), 1);
}

void CClavier::PostNcDestroy()
{
    delete this;
}
