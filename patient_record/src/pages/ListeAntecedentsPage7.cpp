/*
 * Draws the icons of the allergy and pathology lines and turns a line of a selection file into
 * such an object. Each line object names its icons by resource number; the list loads them on
 * first use, keeps them for later drawing and destroys them at its end.
 */
#include "pages/ListeAntecedentsPage7.h"

#include "common32.h"
#include "records.h"

UINT CObjAllergiePathologie::IconeDuType() const
{
    switch (m_nType) {
    case ANTECEDENT_PATHOLOGIE: return kIconePathologie;
    case ANTECEDENT_SUBSTANCE_ALLERGIE: return kIconeSubstance;
    case ANTECEDENT_CLASSE_ALLERGIE: return kIconeClasseAllergie;
    default: return 0;
    }
}

CListeAntecedents::~CListeAntecedents()
{
    for (const TIcone& i : m_icones)
        if (i.icone)
            ::DestroyIcon(i.icone);
}

// Looks the number up among the icons already loaded before loading it. A failed load is kept as
// null too, so it is not tried again at each redraw.
HICON CListeAntecedents::Icone(UINT id)
{
    for (const TIcone& i : m_icones)
        if (i.id == id)
            return i.icone;
    constexpr int kTaille = 16;
    m_icones.push_back({id, QLLoadIcon(id, kTaille)});
    return m_icones.back().icone;
}

void CListeAntecedents::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // The base class paints the row first; the icons go on top of it. An empty list box is drawn
    // with item -1, which the test below rejects.
    CQLListBoxMC::DrawItem(lpDrawItemStruct);
    const int ligne = static_cast<int>(lpDrawItemStruct->itemID);
    if (ligne < 0 || ligne >= GetCount())
        return;
    const auto* objet = dynamic_cast<const CObjAllergiePathologie*>(ObjetLigne(ligne));
    if (!objet)
        return;
    constexpr int kTaille = 16;
    const RECT& rangee = lpDrawItemStruct->rcItem;
    const struct {
        int colonne;
        UINT icone;
    } cellules[] = {{CObjAllergiePathologie::COLONNE_TYPE, objet->IconeDuType()},
                    {CObjAllergiePathologie::COLONNE_MARQUE, objet->IconeDeMarque()}};
    // An icon is centred in the height of its row: in a row 20 pixels high it starts 2 pixels
    // down.
    for (const auto& c : cellules) {
        HICON icone = c.icone ? Icone(c.icone) : nullptr;
        const CRect cellule = RectDeCellule(ligne, c.colonne);
        if (!icone || cellule.IsRectEmpty())
            continue;
        ::DrawIconEx(lpDrawItemStruct->hDC, cellule.left + 2, rangee.top + (rangee.bottom - rangee.top - kTaille) / 2,
                     icone, kTaille, kTaille, 0, nullptr, DI_NORMAL);
    }
}

std::optional<CObjAllergiePathologie> LireLigneDeSelection(const CString& ligne, int nGenreFichier)
{
    if (nGenreFichier != 1 && nGenreFichier != 2)
        return std::nullopt;
    CString texte = ligne;
    // The line end goes first, otherwise the last field would keep it and "1" would not be
    // recognised as a substance.
    texte.Remove('\r');
    texte.Remove('\n');
    // Without a tab the line has no label.
    if (texte.Find('\t') < 0)
        return std::nullopt;
    const CString code = SousChaine(texte, 0, '\t');
    const CString libelle = SousChaine(texte, 1, '\t');
    if (libelle.IsEmpty())
        return std::nullopt;
    std::uint8_t type = ANTECEDENT_PATHOLOGIE;
    // A missing third field, or one other than "1", makes the line an allergy class.
    if (nGenreFichier == 2)
        type = SousChaine(texte, 2, '\t') == "1" ? ANTECEDENT_SUBSTANCE_ALLERGIE : ANTECEDENT_CLASSE_ALLERGIE;
    return CObjAllergiePathologie(code, libelle, 0, type);
}
