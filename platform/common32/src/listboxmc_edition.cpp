// In-place editing of a CQLListBoxMC cell: the edit over the cell, how it
// ends, and the owner's say before it opens and before its text is kept.

#include "common32_listboxmc.h"

#include "wmu_messages.h"

namespace {

// The edit's own id among the list's children.
constexpr UINT kIdChampDEdition = 1;

} // namespace

// The edit over the cell. It wants every key, so that a dialog does not take
// Enter and Escape for its default and cancel buttons.
class CQLListBoxMC::CChampDEditionMC : public CEdit {
public:
    explicit CChampDEditionMC(CQLListBoxMC& liste) : m_liste(liste) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_GETDLGCODE:
            return CEdit::WindowProc(message, wParam, lParam) | DLGC_WANTALLKEYS;
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_TAB) {
                m_liste.TermineEdition(TRUE);
                return 0;
            }
            if (wParam == VK_ESCAPE) {
                m_liste.TermineEdition(FALSE);
                return 0;
            }
            break;
        case WM_CHAR:
            // Their keys ended the editing already: no beep, no tab in the text.
            if (wParam == '\r' || wParam == '\t' || wParam == 0x1B || wParam == '\n')
                return 0;
            break;
        case WM_KILLFOCUS: {
            // The focus goes elsewhere: the text is kept, the focus left there.
            const LRESULT resultat = CEdit::WindowProc(message, wParam, lParam);
            m_liste.FinirEdition(TRUE, FALSE);
            return resultat;
        }
        default:
            break;
        }
        return CEdit::WindowProc(message, wParam, lParam);
    }

private:
    CQLListBoxMC& m_liste;
};

CQLListBoxMC::CQLListBoxMC() = default;

CQLListBoxMC::~CQLListBoxMC()
{
    AnnulerEdition();
    if (m_hTitre && ::IsWindow(m_hTitre))
        ::DestroyWindow(m_hTitre);
}

BOOL CQLListBoxMC::EditionEnCours() const
{
    return m_pChamp && m_pChamp->m_hWnd && m_nLigneEditee >= 0;
}

CEdit* CQLListBoxMC::ChampDEdition()
{
    return EditionEnCours() ? m_pChamp.get() : nullptr;
}

BOOL CQLListBoxMC::InitChampDEdition(int nLigne, int nColonne, int nJustification, int bToutSelectionner)
{
    if (!m_hWnd || m_bFinEnCours)
        return FALSE;
    if (EditionEnCours())
        TermineEdition(TRUE);
    // The owner's answer to the ending may have changed the rows.
    if (m_bFinEnCours || EditionEnCours())
        return FALSE;
    const CRect rect = RectDeCellule(nLigne, nColonne);
    if (rect.IsRectEmpty())
        return FALSE;
    CString texte;
    const TCelluleMC cellule = DecrireCellule(nLigne, nColonne, texte);
    if (!cellule.bEditable)
        return FALSE;
    HWND parent = ::GetParent(m_hWnd);
    const WPARAM id = static_cast<WPARAM>(::GetDlgCtrlID(m_hWnd));
    if (!parent || !::SendMessageA(parent, WMU_CELLULE_EDITABLE, id, reinterpret_cast<LPARAM>(&cellule)))
        return FALSE;
    // The owner may have emptied the list while answering.
    if (RectDeCellule(nLigne, nColonne) != rect)
        return FALSE;

    const DWORD justification = nJustification == 1 ? ES_CENTER : (nJustification == 2 ? ES_RIGHT : ES_LEFT);
    if (!m_pChamp)
        m_pChamp = std::make_unique<CChampDEditionMC>(*this);
    // The edit is the list's child: the list must not paint over it.
    ::SetWindowLongA(m_hWnd, GWL_STYLE, ::GetWindowLongA(m_hWnd, GWL_STYLE) | WS_CLIPCHILDREN);
    if (!m_pChamp->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | justification, rect, this,
                          kIdChampDEdition))
        return FALSE;
    m_pChamp->SendMessage(WM_SETFONT, ::SendMessageA(m_hWnd, WM_GETFONT, 0, 0), FALSE);
    const TColonne& colonne = m_colonnes[static_cast<size_t>(nColonne)];
    const TLigne* ligne = Ligne(nLigne);
    if (ligne && ligne->estEnregistrement && colonne.format == FORMAT_TEXTE)
        m_pChamp->LimitText(colonne.longueur - 1 > 0 ? colonne.longueur - 1 : 1);
    m_pChamp->SetWindowText(texte);
    m_nLigneEditee = nLigne;
    m_nColonneEditee = nColonne;
    m_pChamp->SetFocus();
    if (bToutSelectionner)
        m_pChamp->SetSel(0, -1);
    else
        m_pChamp->SetSel(texte.GetLength(), texte.GetLength());
    return TRUE;
}

BOOL CQLListBoxMC::TermineEdition(BOOL bValider)
{
    return FinirEdition(bValider, TRUE);
}

BOOL CQLListBoxMC::FinirEdition(BOOL bValider, BOOL bRendreLeFocus)
{
    if (!EditionEnCours() || m_bFinEnCours)
        return FALSE;
    m_bFinEnCours = TRUE;
    const int nLigne = m_nLigneEditee;
    const int nColonne = m_nColonneEditee;
    const TLigne* ligneEditee = Ligne(nLigne);
    CString texte;
    m_pChamp->GetWindowText(texte);
    // Keys end the editing with the focus in the edit: it goes back to the
    // list. A focus that left for elsewhere stays there.
    if (bRendreLeFocus && ::GetFocus() == m_pChamp->m_hWnd)
        ::SetFocus(m_hWnd);
    m_pChamp->DestroyWindow();
    m_nLigneEditee = -1;
    m_nColonneEditee = -1;

    BOOL ecrit = FALSE;
    // The row must still be the one edited.
    if (bValider && ligneEditee && Ligne(nLigne) == ligneEditee) {
        CString ancien;
        TCelluleMC cellule = DecrireCellule(nLigne, nColonne, ancien);
        if (texte != ancien) {
            cellule.nouveauTexte = texte.GetString();
            HWND parent = ::GetParent(m_hWnd);
            const LRESULT reponse =
                parent ? ::SendMessageA(parent, WMU_CELLULE_MODIFIEE, static_cast<WPARAM>(::GetDlgCtrlID(m_hWnd)),
                                        reinterpret_cast<LPARAM>(&cellule))
                       : 0;
            if (reponse != CELLULE_REFUSEE && Ligne(nLigne) == ligneEditee)
                ecrit = EcrireCellule(nLigne, nColonne, texte);
        }
    }
    m_bFinEnCours = FALSE;
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
    return ecrit;
}

void CQLListBoxMC::AnnulerEdition()
{
    if (!EditionEnCours() || m_bFinEnCours)
        return;
    m_bFinEnCours = TRUE;
    if (::GetFocus() == m_pChamp->m_hWnd && m_hWnd)
        ::SetFocus(m_hWnd);
    m_pChamp->DestroyWindow();
    m_nLigneEditee = -1;
    m_nColonneEditee = -1;
    m_bFinEnCours = FALSE;
}

void CQLListBoxMC::SuivreLEdition(UINT message, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN: {
        // The cell under the button; the check cell stands before every
        // column, so a click there names none.
        m_nLigneClic = -1;
        m_nColonneClic = -1;
        const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const LRESULT trouve = ::SendMessageA(m_hWnd, LB_ITEMFROMPOINT, 0, lParam);
        const int colonne = ColonneAuPoint(point);
        if (!HIWORD(trouve) && colonne >= 0) {
            m_nLigneClic = static_cast<int>(LOWORD(trouve));
            m_nColonneClic = colonne;
        }
        break;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_MOUSEWHEEL:
        // The edit would stay where the cell was.
        TermineEdition(TRUE);
        break;
    case WM_DESTROY:
        AnnulerEdition();
        break;
    default:
        break;
    }
}

void CQLListBoxMC::DemanderEditionDuClic(int nLigneChoisie)
{
    const int ligne = m_nLigneClic;
    const int colonne = m_nColonneClic;
    m_nLigneClic = -1;
    m_nColonneClic = -1;
    if (!m_hWnd || ligne < 0 || colonne < 0 || ligne != nLigneChoisie)
        return;
    if (HWND parent = ::GetParent(m_hWnd))
        ::SendMessageA(parent, WMU_EDITION_CELLULE, static_cast<WPARAM>(::GetDlgCtrlID(m_hWnd)),
                       MAKELPARAM(ligne, colonne));
}
