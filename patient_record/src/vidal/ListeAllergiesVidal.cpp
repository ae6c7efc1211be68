/*
 * Draws the line through the base list, then paints its kind icon on top, centred in the row's
 * height: a 20-pixel row leaves 2 pixels above.
 */
#include "vidal/ListeAllergiesVidal.h"

#include "vidal/ObjAllergieVidal.h"

void CListeAllergiesVidal::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CQLListBoxMC::DrawItem(lpDrawItemStruct);
    const int ligne = static_cast<int>(lpDrawItemStruct->itemID);
    // An empty list can ask for item -1, which only shows as negative after the cast.
    if (ligne < 0 || ligne >= GetCount())
        return;
    const auto* objet = dynamic_cast<const CObjAllergieVidal*>(ObjetLigne(ligne));
    if (!objet || !objet->Icone())
        return;
    constexpr int kTaille = 16;
    const CRect cellule = RectDeCellule(ligne, CObjAllergieVidal::COLONNE_ICONE);
    const RECT& rangee = lpDrawItemStruct->rcItem;
    ::DrawIconEx(lpDrawItemStruct->hDC, cellule.left + 2, rangee.top + (rangee.bottom - rangee.top - kTaille) / 2,
                 objet->Icone(), kTaille, kTaille, 0, nullptr, DI_NORMAL);
}
