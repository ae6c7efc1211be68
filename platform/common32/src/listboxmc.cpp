/*
 * Runs a list box with several columns, whose rows hold split texts, a copied binary record or an
 * object. The rows belong to m_lignes, and the list box keeps a pointer to each as item data. Two
 * parallel vectors, m_ordre and m_bords, give the columns shown and their right edges in percent;
 * drawing, hit tests, titles and stored layouts share them. Columns are to be described before
 * rows are added, since texts are split and records decoded at that moment. WindowProc turns
 * clicks and the space bar into check changes and messages to the parent.
 */
#include "common32_listboxmc.h"

#include <commctrl.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "common32_dates.h"
#include "common32_settings.h"
#include "common32_text.h"
#include "wmu_messages.h"

namespace {

// The fields of a stored layout: two leading fields, the number of columns,
// then one "column,edge" pair per column.
constexpr int kChampsDeTete = 3;

bool LireEntier(const CString& texte, int& valeur)
{
    const std::string s(texte.GetString());
    // Digits alone, six at most, so std::stoi can neither throw nor overflow; a sign or a blank is
    // refused.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 6)
        return false;
    valeur = std::stoi(s);
    return true;
}

CString TexteDuChamp(const unsigned char* octets, int longueur, CQLListBoxMC::EFormat format)
{
    CString texte;
    switch (format) {
    case CQLListBoxMC::FORMAT_ENTIER:
    case CQLListBoxMC::FORMAT_DATE: {
        // Four bytes are copied below, so a shorter field gives an empty text instead of reading
        // its neighbours.
        if (longueur < 4)
            return texte;
        std::int32_t valeur = 0;
        // Copied rather than read through a pointer, as a field may stand at an unaligned offset.
        std::memcpy(&valeur, octets, sizeof valeur);
        // A date of 0 means no date and gives an empty text, while an integer 0 gives "0".
        if (format == CQLListBoxMC::FORMAT_ENTIER)
            texte.Format("%ld", static_cast<long>(valeur));
        else if (valeur != 0)
            texte = FormateDateStr(UINT32toDATE(static_cast<UINT32>(valeur)), 0);
        return texte;
    }
    case CQLListBoxMC::FORMAT_TEXTE:
    default: {
        // A text that fills its field may have no final zero, so the field's length bounds the
        // scan as well.
        int n = 0;
        while (n < longueur && octets[n])
            ++n;
        return CString(reinterpret_cast<const char*>(octets), n);
    }
    }
}

// A field's text written back into its bytes; FALSE (nothing written) for a
// text the format does not read.
bool EcrireChamp(unsigned char* octets, int longueur, CQLListBoxMC::EFormat format, const CString& texte)
{
    switch (format) {
    case CQLListBoxMC::FORMAT_ENTIER:
    case CQLListBoxMC::FORMAT_DATE: {
        if (longueur < 4)
            return false;
        std::int32_t valeur = 0;
        const std::string s(texte.GetString());
        if (format == CQLListBoxMC::FORMAT_ENTIER) {
            // An emptied cell is accepted and stores 0, for an integer as for a date.
            if (!s.empty()) {
                // After an optional sign come 1 to 10 digits, few enough for std::stoll not to
                // overflow. The range test then refuses values such as 3000000000, which have 10
                // digits but do not fit in 32 bits.
                const size_t debut = (s[0] == '-' || s[0] == '+') ? 1 : 0;
                if (s.size() == debut || s.size() > debut + 10 ||
                    s.find_first_not_of("0123456789", debut) != std::string::npos)
                    return false;
                const long long lu = std::stoll(s);
                if (lu < INT32_MIN || lu > INT32_MAX)
                    return false;
                valeur = static_cast<std::int32_t>(lu);
            }
        } else if (!s.empty()) {
            DATE date = 0;
            if (!DeformateDateStr(s.c_str(), date))
                return false;
            UINT32 jour = 0, heure = 0;
            DATEtoUINT32(jour, heure, date);
            // The field has room for the first of the two numbers, so heure is dropped.
            valeur = static_cast<std::int32_t>(jour);
        }
        std::memcpy(octets, &valeur, sizeof valeur);
        return true;
    }
    case CQLListBoxMC::FORMAT_TEXTE:
    default: {
        // A char[n] field keeps its terminating zero: at most n - 1 characters.
        if (longueur < 1)
            return false;
        const int n = texte.GetLength() < longueur - 1 ? texte.GetLength() : longueur - 1;
        // Clearing the whole field provides the final zero and leaves nothing of a longer former
        // text: in a field of 10 bytes, 12 characters become 9 and a zero.
        std::memset(octets, 0, static_cast<size_t>(longueur));
        std::memcpy(octets, texte.GetString(), static_cast<size_t>(n));
        return true;
    }
    }
}

// Black or white, whichever reads on that background.
COLORREF TexteLisibleSur(COLORREF fond)
{
    // The weights add up to 1000, so the result stays between 0 and 255. Yellow (255, 255, 0)
    // gives 225 and black text; blue (0, 0, 255) gives 29 and white text.
    const int luminance = (GetRValue(fond) * 299 + GetGValue(fond) * 587 + GetBValue(fond) * 114) / 1000;
    return luminance < 128 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

} // namespace

// Returns the index of the new column. Each call spreads all the columns again, so a layout has to
// be applied after the last column is added.
int CQLListBoxMC::AjouterColonne(const char* titre, int nValeur1, int nValeur2, int nOffset, int nLongueur,
                                 EFormat format)
{
    m_colonnes.push_back({titre ? titre : "", nValeur1, nValeur2, nOffset, nLongueur, format});
    // Until a layout is applied the columns share the width evenly.
    DispositionEgale(GetNombreColonnes());
    return GetNombreColonnes() - 1;
}

void CQLListBoxMC::DispositionEgale(int nColonnesAffichees)
{
    const int n = GetNombreColonnes();
    // The count is held between 1 and the number of columns; a list without columns leaves both
    // vectors empty.
    const int affichees = nColonnesAffichees < 1 ? 1 : (nColonnesAffichees > n ? n : nColonnesAffichees);
    m_ordre.clear();
    m_bords.clear();
    if (n == 0)
        return;
    for (int i = 0; i < affichees; ++i) {
        m_ordre.push_back(i);
        // Computed from the position rather than by adding rounded widths, so the last edge is
        // exactly 100: three columns give 33, 66 and 100.
        m_bords.push_back((i + 1) * 100 / affichees);
    }
}

void CQLListBoxMC::InitListe(int nColonnes, int nColonnesAffichees)
{
    m_colonnes.clear();
    // Offset -1 and length 0 mark a column without a field: ChampDansLEnregistrement refuses it
    // until FixeChampColonne describes one.
    for (int i = 0; i < nColonnes; ++i)
        m_colonnes.push_back({CString(), 0, 0, -1, 0, FORMAT_TEXTE});
    DispositionEgale(nColonnesAffichees);
}

// Drops the rows and any applied layout; the descriptions of the columns stay.
void CQLListBoxMC::AlloueArray()
{
    ViderLaListe();
    DispositionEgale(GetNombreColonnes());
}

void CQLListBoxMC::FixeTitreColonne(int nColonne, const char* titre)
{
    if (nColonne >= 0 && nColonne < GetNombreColonnes())
        m_colonnes[static_cast<size_t>(nColonne)].titre = titre ? titre : "";
}

void CQLListBoxMC::FixeFormatColonne(int nColonne, int nValeur1, int nValeur2)
{
    if (nColonne < 0 || nColonne >= GetNombreColonnes())
        return;
    // DecrireCellule hands valeur1 on as the cell's field type, and valeur2 equal to TYPE_COULEUR
    // lets CouleurCellule ask the row's object for a colour.
    m_colonnes[static_cast<size_t>(nColonne)].valeur1 = nValeur1;
    m_colonnes[static_cast<size_t>(nColonne)].valeur2 = nValeur2;
}

void CQLListBoxMC::FixeFormatDeCheck(const char* type, int nMarge, int nTaille)
{
    m_bCaseACocher = type && *type;
    if (m_bCaseACocher && type[0] == 'I' && type[1] == 0) {
        // The check of a record's byte: the box has the size of the "A" lists.
        m_nMargeCheck = 3;
        m_nTailleCheck = 8;
        // For type "I" nTaille is not a size but the offset of the check byte in the record, and
        // nMarge is ignored. A negative offset leaves the check in the row's own flag.
        m_nPositionCheck = nTaille < 0 ? -1 : nTaille;
        return;
    }
    m_nMargeCheck = nMarge < 0 ? 0 : nMarge;
    m_nTailleCheck = nTaille < 0 ? 0 : nTaille;
    // No byte of the record holds the check, so a row without an object that keeps it uses its own
    // flag.
    m_nPositionCheck = -1;
}

// To be set before records are added: rows already decoded keep their texts until
// LireEnregistrement reads them again.
void CQLListBoxMC::FixeChampColonne(int nColonne, int nOffset, int nLongueur, EFormat format)
{
    if (nColonne < 0 || nColonne >= GetNombreColonnes())
        return;
    TColonne& colonne = m_colonnes[static_cast<size_t>(nColonne)];
    colonne.offset = nOffset;
    colonne.longueur = nLongueur < 0 ? 0 : nLongueur;
    colonne.format = format;
}

// Margin 3 and size 8 give 19 pixels, a box of 13 with 3 on each side. Without check boxes the
// result is 0, so callers add it without a test.
int CQLListBoxMC::LargeurDeCheck() const
{
    // The box's frame and tick take a few pixels around its inner size.
    return m_bCaseACocher ? 2 * m_nMargeCheck + m_nTailleCheck + 5 : 0;
}

// Checks the window and the range for the other methods, which take nullptr as "no such row". The
// row stays owned by m_lignes.
const CQLListBoxMC::TLigne* CQLListBoxMC::Ligne(int nLigne) const
{
    if (!m_hWnd || nLigne < 0 || nLigne >= GetCount())
        return nullptr;
    return static_cast<const TLigne*>(GetItemDataPtr(nLigne));
}

BOOL CQLListBoxMC::IsCaseCochee(int nLigne) const
{
    const TLigne* ligne = Ligne(nLigne);
    if (!ligne)
        return FALSE;
    // The check has three possible homes, tried in this order: an object whose state is not
    // negative, the record's byte at m_nPositionCheck, then the row's flag.
    if (ligne->objet && ligne->objet->EtatCoche() >= 0)
        return ligne->objet->EtatCoche() != 0;
    if (m_nPositionCheck >= 0 && static_cast<size_t>(m_nPositionCheck) < ligne->enregistrement.size())
        return ligne->enregistrement[static_cast<size_t>(m_nPositionCheck)] != 0;
    return ligne->coche;
}

void CQLListBoxMC::CocheCase(int nLigne, BOOL bCochee)
{
    auto* ligne = const_cast<TLigne*>(Ligne(nLigne));
    if (!ligne)
        return;
    // Same tests in the same order as IsCaseCochee; if the two differed, a check would be written
    // in one place and read from another.
    if (ligne->objet && ligne->objet->EtatCoche() >= 0)
        ligne->objet->FixeEtatCoche(bCochee ? TRUE : FALSE);
    else if (m_nPositionCheck >= 0 && static_cast<size_t>(m_nPositionCheck) < ligne->enregistrement.size())
        ligne->enregistrement[static_cast<size_t>(m_nPositionCheck)] = bCochee ? 1 : 0;
    else
        ligne->coche = bCochee ? TRUE : FALSE;
    RECT rect{};
    // No erasing is asked for, since DrawItem fills the row's background itself.
    if (GetItemRect(nLigne, &rect) != LB_ERR)
        ::InvalidateRect(m_hWnd, &rect, FALSE);
}

void CQLListBoxMC::BasculeCase(int nLigne)
{
    // Also stops the -1 that GetCurSel returns when no row is selected.
    if (!Ligne(nLigne))
        return;
    CocheCase(nLigne, !IsCaseCochee(nLigne));
    // Sent after the change, so a parent that reads IsCaseCochee while handling the message gets
    // the new state.
    if (HWND parent = ::GetParent(m_hWnd))
        ::SendMessageA(parent, WMU_CLIC_LISTE, static_cast<WPARAM>(::GetDlgCtrlID(m_hWnd)), nLigne);
}

CRect CQLListBoxMC::RectDeCheck(int nLigne) const
{
    RECT ligne{};
    if (!m_bCaseACocher || !Ligne(nLigne) || GetItemRect(nLigne, &ligne) == LB_ERR)
        return CRect();
    // DrawItem places the box with the same formula; the two have to change together.
    const int cote = m_nTailleCheck + 5;
    const int haut = ligne.top + ((ligne.bottom - ligne.top) - cote) / 2;
    return CRect(ligne.left + m_nMargeCheck, haut, ligne.left + m_nMargeCheck + cote, haut + cote);
}

void CQLListBoxMC::FixeDonneeLigne(int nLigne, DWORD_PTR donnee)
{
    if (auto* ligne = const_cast<TLigne*>(Ligne(nLigne)))
        ligne->donnee = donnee;
}

DWORD_PTR CQLListBoxMC::DonneeLigne(int nLigne) const
{
    const TLigne* ligne = Ligne(nLigne);
    return ligne ? ligne->donnee : 0;
}

COLORREF CQLListBoxMC::CouleurCellule(int nLigne, int nColonne) const
{
    const TLigne* ligne = Ligne(nLigne);
    // CLR_INVALID stands for "no colour", and DrawItem then leaves the row's background. Rows of
    // texts or records have no object to ask, so they get it too.
    if (!ligne || !ligne->objet || nColonne < 0 || nColonne >= GetNombreColonnes() ||
        m_colonnes[static_cast<size_t>(nColonne)].valeur2 != TYPE_COULEUR)
        return CLR_INVALID;
    return ligne->objet->CouleurColonne(nColonne);
}

void CQLListBoxMC::DrawItem(LPDRAWITEMSTRUCT dessin)
{
    if (!dessin || !m_hWnd)
        return;
    HDC dc = dessin->hDC;
    RECT rect = dessin->rcItem;
    // An empty list with the focus sends itemID -1, negative once cast; there is just the focus to
    // draw.
    if (static_cast<int>(dessin->itemID) < 0 || static_cast<int>(dessin->itemID) >= GetCount()) {
        if (dessin->itemState & ODS_FOCUS)
            ::DrawFocusRect(dc, &rect);
        return;
    }
    const int n = static_cast<int>(dessin->itemID);
    const bool choisie = (dessin->itemState & ODS_SELECTED) != 0;
    const bool active = ::IsWindowEnabled(m_hWnd) != FALSE;
    ::FillRect(dc, &rect, ::GetSysColorBrush(choisie ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // The device context is lent by the list box, so its text colour and background mode are kept
    // and put back before the end.
    const COLORREF ancienneCouleur =
        ::SetTextColor(dc, ::GetSysColor(!active ? COLOR_GRAYTEXT : (choisie ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT)));
    const int ancienFond = ::SetBkMode(dc, TRANSPARENT);

    int gauche = rect.left;
    if (m_bCaseACocher) {
        const int cote = m_nTailleCheck + 5;
        const int haut = rect.top + ((rect.bottom - rect.top) - cote) / 2;
        const UINT etat = DFCS_BUTTONCHECK | (IsCaseCochee(n) ? DFCS_CHECKED : 0) | (active ? 0 : DFCS_INACTIVE);
        RECT boite{rect.left + m_nMargeCheck, haut, rect.left + m_nMargeCheck + cote, haut + cote};
        ::DrawFrameControl(dc, &boite, DFC_BUTTON, etat);
        gauche += LargeurDeCheck();
    }
    const int largeur = rect.right - gauche;
    int precedent = 0;
    for (size_t i = 0; i < m_ordre.size() && i < m_bords.size(); ++i) {
        // A cell starts where the former one ends, through the same rounding, so neighbours
        // neither overlap nor leave a gap: 200 pixels with edges 33, 66 and 100 give 0 to 66, 66
        // to 132 and 132 to 200.
        const RECT bords{gauche + largeur * precedent / 100, rect.top, gauche + largeur * m_bords[i] / 100,
                         rect.bottom};
        RECT cellule{bords.left + 2, bords.top, bords.right - 2, bords.bottom};
        // Moved on before the test below, so a column too narrow to draw still sets the start of
        // the next one.
        precedent = m_bords[i];
        if (cellule.right <= cellule.left)
            continue;
        const COLORREF fond = CouleurCellule(n, m_ordre[i]);
        if (fond != CLR_INVALID) {
            // The cell keeps its colour on a selected row too: that colour is
            // what the column tells.
            if (HBRUSH pinceau = ::CreateSolidBrush(fond)) {
                ::FillRect(dc, &bords, pinceau);
                ::DeleteObject(pinceau);
            }
            ::SetTextColor(dc, !active ? ::GetSysColor(COLOR_GRAYTEXT) : TexteLisibleSur(fond));
        }
        const CString texte = TexteCellule(n, m_ordre[i]);
        ::DrawTextA(dc, texte, -1, &cellule, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        // The next cell may have no colour of its own and must find the row's text colour again.
        if (fond != CLR_INVALID)
            ::SetTextColor(dc, ::GetSysColor(!active ? COLOR_GRAYTEXT
                                                     : (choisie ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT)));
    }
    ::SetBkMode(dc, ancienFond);
    ::SetTextColor(dc, ancienneCouleur);
    if (dessin->itemState & ODS_FOCUS)
        ::DrawFocusRect(dc, &rect);
}

CString CQLListBoxMC::TitreColonne(int nColonne) const
{
    return nColonne >= 0 && nColonne < GetNombreColonnes() ? m_colonnes[static_cast<size_t>(nColonne)].titre
                                                           : CString();
}

void CQLListBoxMC::InitTitre(int bAvecTitre, int bTitreCliquable)
{
    m_bAvecTitre = bAvecTitre;
    m_bTitreCliquable = bTitreCliquable;
}

// Places the tab stops that the rows' strings rely on, then, when a title is wanted, creates the
// header once and refills it. It needs calling again when the list's width, the titles or the
// columns change, as the positions are computed here in pixels.
void CQLListBoxMC::PositionneLeTitre()
{
    if (!m_hWnd)
        return;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const int largeur = client.right - client.left;

    // The columns' positions as tab stops, which a list counts in quarters
    // of the average character width of its own font.
    std::vector<int> arrets;
    int unitesX = 1;
    if (HDC dc = ::GetDC(m_hWnd)) {
        HGDIOBJ ancienne = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0)));
        static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        SIZE taille{};
        // Average width of a letter, rounded: 52 letters over 364 pixels give 14 for a pair, and
        // (14 + 1) / 2 is 7.
        if (::GetTextExtentPoint32A(dc, kAlphabet, 52, &taille) && taille.cx > 0)
            unitesX = (taille.cx / 26 + 1) / 2;
        ::SelectObject(dc, ancienne);
        ::ReleaseDC(m_hWnd, dc);
    }
    // This value divides below, so it must not be 0.
    if (unitesX < 1)
        unitesX = 1;
    // The last edge is left out because no column starts after it. An edge at 70 pixels with an
    // average width of 7 becomes 70 * 4 / 7 = 40 units.
    for (size_t i = 0; i + 1 < m_bords.size(); ++i)
        arrets.push_back((LargeurDeCheck() + (largeur - LargeurDeCheck()) * m_bords[i] / 100) * 4 / unitesX);
    if (!arrets.empty())
        ::SendMessageA(m_hWnd, LB_SETTABSTOPS, arrets.size(), reinterpret_cast<LPARAM>(arrets.data()));

    if (!m_bAvecTitre)
        return;
    HWND parent = ::GetParent(m_hWnd);
    if (!m_hTitre) {
        DWORD style = WS_CHILD | HDS_HORZ | (m_bTitreCliquable ? HDS_BUTTONS : 0);
        // The header belongs to the parent and does not inherit the list's visibility, so it takes
        // it over at creation.
        if (::GetWindowLongA(m_hWnd, GWL_STYLE) & WS_VISIBLE)
            style |= WS_VISIBLE;
        m_hTitre = ::CreateWindowExA(0, WC_HEADERA, "", style, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr);
        if (!m_hTitre)
            return;
        ::SendMessageA(m_hTitre, WM_SETFONT, ::SendMessageA(m_hWnd, WM_GETFONT, 0, 0), FALSE);
    }
    // Deleting item 0 moves the others down, so the same index serves until none is left.
    while (::SendMessageA(m_hTitre, HDM_GETITEMCOUNT, 0, 0) > 0)
        ::SendMessageA(m_hTitre, HDM_DELETEITEM, 0, 0);
    // The check cell stands in front of the columns: the first title covers it.
    const int debut = LargeurDeCheck();
    int gauche = 0;
    for (size_t i = 0; i < m_ordre.size(); ++i) {
        // With a check cell of 19 pixels in a list of 219, an edge at 50 falls at 19 + 200 * 50 /
        // 100 = 119. The first title starts at 0 and is therefore 119 wide.
        const int droite = debut + (largeur - debut) * m_bords[i] / 100;
        CString titre = TitreColonne(m_ordre[i]);
        HDITEMA item{};
        item.mask = HDI_TEXT | HDI_WIDTH;
        // The header copies the text during the call, so titre may end with this turn of the loop.
        item.pszText = const_cast<char*>(titre.GetString());
        item.cxy = droite - gauche;
        ::SendMessageA(m_hTitre, HDM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
        gauche = droite;
    }
    // Above the list, in its parent's coordinates.
    RECT fenetre{};
    ::GetWindowRect(m_hWnd, &fenetre);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&fenetre), 2);
    // The header takes the 18 pixels just above the list, which the parent's layout has to leave
    // free.
    const int hauteur = 18;
    ::SetWindowPos(m_hTitre, nullptr, fenetre.left, fenetre.top - hauteur, fenetre.right - fenetre.left, hauteur,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

CString CQLListBoxMC::CleDeLaListe() const
{
    CString cle;
    // The control's identifier names the stored layout: 1005 gives "Liste1005". Changing the
    // identifier in a dialog loses the layouts saved under the former name.
    cle.Format("Liste%d", m_hWnd ? ::GetDlgCtrlID(m_hWnd) : 0);
    return cle;
}

// Reads "0;1;2;1,40;0,100" as two columns: column 1 up to 40 percent, then column 0 up to 100. The
// first two fields are not looked at. Everything is checked in local vectors first, so a refused
// text leaves the current layout as it was.
BOOL CQLListBoxMC::AppliqueDisposition(const char* disposition)
{
    const CString texte = disposition ? disposition : "";
    int nombre = 0;
    // A layout shows some of the columns, each at most once.
    if (!LireEntier(SousChaine(texte, 2, ';'), nombre) || nombre > GetNombreColonnes() || nombre == 0)
        return FALSE;
    std::vector<int> ordre, bords;
    std::vector<bool> vue(static_cast<size_t>(GetNombreColonnes()), false);
    int precedent = 0;
    for (int i = 0; i < nombre; ++i) {
        const CString paire = SousChaine(texte, kChampsDeTete + i, ';');
        int colonne = 0, bord = 0;
        if (!LireEntier(SousChaine(paire, 0, ','), colonne) || !LireEntier(SousChaine(paire, 1, ','), bord))
            return FALSE;
        // The range test comes first because it guards the index into vue. Edges may not go down,
        // but two equal ones pass and give a column without width.
        if (colonne >= GetNombreColonnes() || vue[static_cast<size_t>(colonne)] || bord < precedent || bord > 100)
            return FALSE;
        vue[static_cast<size_t>(colonne)] = true;
        ordre.push_back(colonne);
        bords.push_back(bord);
        precedent = bord;
    }
    // A field after the last pair means that the count and the pairs disagree, and the whole text
    // is refused.
    if (!SousChaine(texte, kChampsDeTete + nombre, ';').IsEmpty())
        return FALSE;
    m_ordre = std::move(ordre);
    m_bords = std::move(bords);
    PositionneLeTitre();
    return TRUE;
}

CString CQLListBoxMC::DonneDisposition() const
{
    CString texte;
    // Writes what AppliqueDisposition reads back, with the two leading fields fixed at 0 and 1.
    texte.Format("0;1;%d", static_cast<int>(m_ordre.size()));
    for (size_t i = 0; i < m_ordre.size(); ++i) {
        CString paire;
        paire.Format(";%d,%d", m_ordre[i], m_bords[i]);
        texte += paire;
    }
    return texte;
}

BOOL CQLListBoxMC::RestaureLaListe(const char* section, const char* defaut)
{
    const CString stocke = LireApplicationIni(section, CleDeLaListe(), defaut);
    // A stored layout that no longer fits, for instance one that names a removed column, gives way
    // to defaut. FALSE means both were refused.
    return AppliqueDisposition(stocke) || AppliqueDisposition(defaut);
}

BOOL CQLListBoxMC::SauveLaListe(const char* section) const
{
    return EcrireApplicationIni(section, CleDeLaListe(), DonneDisposition());
}

CString CQLListBoxMC::TexteAffiche(const TLigne& ligne) const
{
    CString texte;
    for (size_t i = 0; i < m_ordre.size(); ++i) {
        // The tab is written even next to an empty field, so the later fields stay on their tab
        // stops.
        if (i)
            texte += '\t';
        // The position shown gives the column, so the string follows the layout in force when the
        // row is added or refreshed.
        const int colonne = m_ordre[i];
        if (ligne.objet)
            texte += ligne.objet->TexteColonne(colonne);
        else if (static_cast<size_t>(colonne) < ligne.textes.size())
            texte += ligne.textes[static_cast<size_t>(colonne)];
    }
    return texte;
}

int CQLListBoxMC::AjouterLigneInterne(std::unique_ptr<TLigne> ligne)
{
    if (!m_hWnd)
        return LB_ERR;
    const int index = AddString(TexteAffiche(*ligne));
    if (index < 0)
        return LB_ERR;
    // The pointer stays good when m_lignes grows, because the vector moves the unique_ptr and not
    // the row. A row the list box refuses never gets here and is destroyed with the parameter.
    SetItemDataPtr(index, ligne.get());
    // Kept in order of addition, while a sorted list may insert elsewhere; rows are therefore
    // reached by item data and not by their place in m_lignes.
    m_lignes.push_back(std::move(ligne));
    return index;
}

int CQLListBoxMC::AjouteLigne(const char* texte)
{
    auto ligne = std::make_unique<TLigne>();
    // Fields follow the order in which the columns were declared, hidden ones included, not the
    // order on screen.
    for (int i = 0; i < GetNombreColonnes(); ++i)
        ligne->textes.push_back(SousChaine(texte ? texte : "", i, '\t'));
    return AjouterLigneInterne(std::move(ligne));
}

int CQLListBoxMC::AjouteEnregistrement(const void* enregistrement, int nTaille)
{
    // A size of 0 is accepted and gives a row whose fields all read as empty.
    if (!enregistrement || nTaille < 0)
        return LB_ERR;
    auto ligne = std::make_unique<TLigne>();
    ligne->estEnregistrement = true;
    const auto* octets = static_cast<const unsigned char*>(enregistrement);
    // The list keeps its copy of the record: editing and the "I" check write there.
    ligne->enregistrement.assign(octets, octets + nTaille);
    // Decoded before the row is added, since its string is composed from these texts.
    LireEnregistrement(*ligne);
    return AjouterLigneInterne(std::move(ligne));
}

// Both values are known to be positive or zero before the casts, so the sum cannot wrap. In a
// record of 10 bytes, offset 8 with length 4 ends at 12 and is refused.
bool CQLListBoxMC::ChampDansLEnregistrement(const TColonne& colonne, const TLigne& ligne)
{
    // A field outside the record reads as empty, never past its end.
    return colonne.offset >= 0 && colonne.longueur > 0 &&
           static_cast<size_t>(colonne.offset) + static_cast<size_t>(colonne.longueur) <= ligne.enregistrement.size();
}

void CQLListBoxMC::LireEnregistrement(TLigne& ligne) const
{
    ligne.textes.clear();
    // A refused field still adds an empty text, so that a column's index is also its index in
    // textes.
    for (const TColonne& colonne : m_colonnes)
        ligne.textes.push_back(ChampDansLEnregistrement(colonne, ligne)
                                   ? TexteDuChamp(ligne.enregistrement.data() + colonne.offset, colonne.longueur,
                                                  colonne.format)
                                   : CString());
}

TCelluleMC CQLListBoxMC::DecrireCellule(int nLigne, int nColonne, CString& texte) const
{
    TCelluleMC cellule;
    const TLigne* ligne = Ligne(nLigne);
    if (!ligne || nColonne < 0 || nColonne >= GetNombreColonnes())
        return cellule;
    const TColonne& colonne = m_colonnes[static_cast<size_t>(nColonne)];
    cellule.nLigne = nLigne;
    cellule.nColonne = nColonne;
    cellule.nCode = colonne.offset;
    cellule.nLongueur = colonne.longueur;
    cellule.nTypeDeChamps = colonne.valeur1;
    // An object decides for itself, a record allows editing when the field lies inside it, and a
    // row of plain texts always does.
    if (ligne->objet)
        cellule.bEditable = ligne->objet->ColonneModifiable(nColonne);
    else if (ligne->estEnregistrement)
        cellule.bEditable = ChampDansLEnregistrement(colonne, *ligne) ? TRUE : FALSE;
    else
        cellule.bEditable = TRUE;
    texte = TexteCellule(nLigne, nColonne);
    cellule.ancienTexte = texte.GetString();
    return cellule;
}

TCelluleMC CQLListBoxMC::DescriptionCellule(int nLigne, int nColonne) const
{
    // The text goes into a member shared by all calls, so each call replaces the text of the one
    // before.
    return DecrireCellule(nLigne, nColonne, m_strTexteDecrit);
}

const unsigned char* CQLListBoxMC::EnregistrementLigne(int nLigne, int* pTaille) const
{
    const TLigne* ligne = Ligne(nLigne);
    const bool enregistrement = ligne && ligne->estEnregistrement;
    if (pTaille)
        *pTaille = enregistrement ? static_cast<int>(ligne->enregistrement.size()) : 0;
    // Points at the list's own bytes, which edits change in place and ViderLaListe frees. A row
    // that is not a record gives nullptr and a size of 0.
    return enregistrement ? ligne->enregistrement.data() : nullptr;
}

BOOL CQLListBoxMC::EcrireCellule(int nLigne, int nColonne, const CString& texte)
{
    auto* ligne = const_cast<TLigne*>(Ligne(nLigne));
    if (!ligne || nColonne < 0 || nColonne >= GetNombreColonnes())
        return FALSE;
    // Stays FALSE when the object or the field's format refuses the text; the cell is then
    // unchanged and nothing is redrawn.
    BOOL ecrit = FALSE;
    if (ligne->objet) {
        ecrit = ligne->objet->ColonneModifiable(nColonne) && ligne->objet->FixeTexteColonne(nColonne, texte);
    } else if (ligne->estEnregistrement) {
        const TColonne& colonne = m_colonnes[static_cast<size_t>(nColonne)];
        if (ChampDansLEnregistrement(colonne, *ligne) &&
            EcrireChamp(ligne->enregistrement.data() + colonne.offset, colonne.longueur, colonne.format, texte)) {
            // Every column reads the record again: two may share its bytes.
            LireEnregistrement(*ligne);
            ecrit = TRUE;
        }
    } else {
        // Columns may have been added after this row, so its texts are extended before the index
        // is used.
        if (ligne->textes.size() < static_cast<size_t>(GetNombreColonnes()))
            ligne->textes.resize(static_cast<size_t>(GetNombreColonnes()));
        ligne->textes[static_cast<size_t>(nColonne)] = texte;
        ecrit = TRUE;
    }
    if (ecrit)
        RafraichirLigne(nLigne);
    return ecrit;
}

BOOL CQLListBoxMC::FixeTexteCellule(int nLigne, int nColonne, const char* texte)
{
    return EcrireCellule(nLigne, nColonne, texte ? texte : "");
}

void CQLListBoxMC::RafraichirLigne(int nLigne)
{
    TLigne* ligne = const_cast<TLigne*>(Ligne(nLigne));
    if (!ligne)
        return;
    const LONG style = ::GetWindowLongA(m_hWnd, GWL_STYLE);
    const bool dessinee = (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
    // An owner-drawn list without strings has no text to update, and repainting the row is enough.
    // Otherwise the list box cannot change a string in place, so the row is deleted and inserted
    // again.
    if (!dessinee || (style & LBS_HASSTRINGS)) {
        // The list's own string of the row follows, selection and scrolling kept.
        const bool choisie = ::SendMessageA(m_hWnd, LB_GETSEL, nLigne, 0) > 0;
        // LB_SETCURSEL works on single-selection lists and LB_SETSEL on multiple ones, so the
        // style decides which one restores the selection.
        const bool multiple = (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
        const LRESULT haut = ::SendMessageA(m_hWnd, LB_GETTOPINDEX, 0, 0);
        ::SendMessageA(m_hWnd, WM_SETREDRAW, FALSE, 0);
        ::SendMessageA(m_hWnd, LB_DELETESTRING, nLigne, 0);
        // Deleting the item did not free the row, which m_lignes owns, so it can still be read
        // here and attached again. LB_INSERTSTRING keeps the row at nLigne even in a sorted list.
        const CString texte = TexteAffiche(*ligne);
        ::SendMessageA(m_hWnd, LB_INSERTSTRING, nLigne, reinterpret_cast<LPARAM>(texte.GetString()));
        ::SendMessageA(m_hWnd, LB_SETITEMDATA, nLigne, reinterpret_cast<LPARAM>(ligne));
        if (choisie) {
            if (multiple)
                ::SendMessageA(m_hWnd, LB_SETSEL, TRUE, nLigne);
            else
                ::SendMessageA(m_hWnd, LB_SETCURSEL, nLigne, 0);
        }
        ::SendMessageA(m_hWnd, LB_SETTOPINDEX, haut, 0);
        ::SendMessageA(m_hWnd, WM_SETREDRAW, TRUE, 0);
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
        return;
    }
    RECT rect{};
    if (GetItemRect(nLigne, &rect) != LB_ERR)
        ::InvalidateRect(m_hWnd, &rect, FALSE);
}

CRect CQLListBoxMC::RectDeCellule(int nLigne, int nColonne) const
{
    RECT rect{};
    if (!Ligne(nLigne) || GetItemRect(nLigne, &rect) == LB_ERR)
        return CRect();
    // The columns' edges as DrawItem places them.
    const int gauche = rect.left + LargeurDeCheck();
    const int largeur = rect.right - gauche;
    int precedent = 0;
    for (size_t i = 0; i < m_ordre.size() && i < m_bords.size(); ++i) {
        const int debut = gauche + largeur * precedent / 100;
        const int fin = gauche + largeur * m_bords[i] / 100;
        precedent = m_bords[i];
        // The whole width between the edges is returned, without the 2 pixels DrawItem leaves on
        // each side of the text. A column that is hidden or without width gives an empty
        // rectangle.
        if (m_ordre[i] == nColonne)
            return fin > debut ? CRect(debut, rect.top, fin, rect.bottom) : CRect();
    }
    return CRect();
}

int CQLListBoxMC::ColonneAuPoint(POINT point) const
{
    if (!m_hWnd)
        return -1;
    const LRESULT trouve = ::SendMessageA(m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
    // A nonzero high word means that the point lies outside the client area.
    if (HIWORD(trouve))
        return -1;
    const int ligne = static_cast<int>(LOWORD(trouve));
    // The list box answers with the nearest row, even for a point below the last one, so the
    // cell's rectangle has to contain the point. The check cell belongs to no column and gives -1.
    for (int colonne : m_ordre) {
        const CRect cellule = RectDeCellule(ligne, colonne);
        if (!cellule.IsRectEmpty() && point.x >= cellule.left && point.x < cellule.right && point.y >= cellule.top &&
            point.y < cellule.bottom)
            return colonne;
    }
    return -1;
}

int CQLListBoxMC::AjouteObjet(std::unique_ptr<CObjLigneMC> objet)
{
    if (!objet)
        return LB_ERR;
    auto ligne = std::make_unique<TLigne>();
    // The list owns the object from here on: if the row cannot be added, the object is destroyed
    // with it.
    ligne->objet = std::move(objet);
    return AjouterLigneInterne(std::move(ligne));
}

CString CQLListBoxMC::TexteCellule(int nLigne, int nColonne) const
{
    if (!m_hWnd || nLigne < 0 || nLigne >= GetCount() || nColonne < 0 || nColonne >= GetNombreColonnes())
        return CString();
    const auto* ligne = static_cast<const TLigne*>(GetItemDataPtr(nLigne));
    if (!ligne)
        return CString();
    // An object is asked again at each call, so a change made inside it shows at the next drawing
    // by DrawItem, without a stored copy to update.
    if (ligne->objet)
        return ligne->objet->TexteColonne(nColonne);
    return static_cast<size_t>(nColonne) < ligne->textes.size() ? ligne->textes[static_cast<size_t>(nColonne)]
                                                                : CString();
}

CObjLigneMC* CQLListBoxMC::ObjetLigne(int nLigne) const
{
    if (!m_hWnd || nLigne < 0 || nLigne >= GetCount())
        return nullptr;
    const auto* ligne = static_cast<const TLigne*>(GetItemDataPtr(nLigne));
    // The pointer is lent: the row keeps the object and destroys it when the row goes.
    return ligne ? ligne->objet.get() : nullptr;
}

void CQLListBoxMC::ViderLaListe()
{
    // An open edit would write into a row that is going.
    AnnulerEdition();
    // The items hold pointers to the rows, so they are removed before the rows are freed.
    if (m_hWnd)
        ResetContent();
    m_lignes.clear();
}

LRESULT CQLListBoxMC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    SuivreLEdition(message, lParam);
    if (m_bCaseACocher && m_hWnd && ::IsWindowEnabled(m_hWnd)) {
        // The second press of a quick pair arrives as a double click; handling both messages makes
        // each press toggle the check.
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
            // The casts to short keep the sign of coordinates left of or above the client area.
            const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            const LRESULT trouve = ::SendMessageA(m_hWnd, LB_ITEMFROMPOINT, 0, lParam);
            const int ligne = HIWORD(trouve) ? -1 : static_cast<int>(LOWORD(trouve));
            RECT rect{};
            if (ligne >= 0 && GetItemRect(ligne, &rect) != LB_ERR && point.x < rect.left + LargeurDeCheck()) {
                // The list box handles the press first, so its selection is up to date when
                // BasculeCase tells the parent.
                const LRESULT resultat = CListBox::WindowProc(message, wParam, lParam);
                BasculeCase(ligne);
                return resultat;
            }
        } else if (message == WM_KEYDOWN && wParam == VK_SPACE) {
            // The key stops here, so the list box does not act on it as well. Without a selected
            // row, BasculeCase does nothing.
            BasculeCase(GetCurSel());
            return 0;
        }
    }
    const LRESULT resultat = CListBox::WindowProc(message, wParam, lParam);
    if (message == WM_LBUTTONUP && m_hWnd) {
        // Read after the list box has dealt with the release; -1 means no selected row, and the
        // parent is not told.
        const int ligne = GetCurSel();
        if (HWND parent = ::GetParent(m_hWnd); parent && ligne >= 0)
            ::SendMessageA(parent, WMU_CLIC_LISTE, static_cast<WPARAM>(::GetDlgCtrlID(m_hWnd)), ligne);
        DemanderEditionDuClic(ligne);
    } else if (message == WM_NCDESTROY) {
        // Freed after the base class has handled the message, so the item pointers hold good until
        // the window is gone.
        m_lignes.clear();
    }
    return resultat;
}
