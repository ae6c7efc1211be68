/*
 * Builds the full path of the shared icon library, and draws an icon with its caption inside a
 * rectangle. The path joins a fixed DLL name to the application folder, or to the running
 * program's own folder when the first one is empty. The drawing chooses between two layouts from
 * the rectangle's height and the height of the font selected in the device context.
 */
#include "common32_icones.h"

#include "common32_folders.h"

namespace {

constexpr char kFichierIconesCommunes[] = "IconesCommunes.dll";

CString DossierDuProgramme()
{
    char chemin[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, chemin, sizeof chemin);
    CString dossier = chemin;
    // The last backslash stays in the result, so a file name can be appended directly.
    const int barre = dossier.ReverseFind('\\');
    return barre >= 0 ? dossier.Left(barre + 1) : CString();
}

} // namespace

CString DonneFichierIconesCommunes()
{
    CString dossier = DonneCheminApplication();
    if (dossier.IsEmpty())
        dossier = DossierDuProgramme();
    return dossier + kFichierIconesCommunes;
}

void DessineUneIconeATexte(HDC dc, const RECT& rect, HICON icone, const char* texte)
{
    if (!dc)
        return;
    const CString legende = texte ? texte : "";
    TEXTMETRICA tm{};
    ::GetTextMetricsA(dc, &tm);
    const int hauteurTexte = tm.tmHeight;
    const int largeur = rect.right - rect.left;
    const int hauteur = rect.bottom - rect.top;
    const int ancienFond = ::SetBkMode(dc, TRANSPARENT);
    RECT zoneTexte = rect;
    // With a text height of 13, a rectangle of 47 pixels or more (32 + 13 + 2) puts a 32-pixel
    // icon above the caption; a lower one puts a 16-pixel icon to its left.
    if (hauteur >= 32 + hauteurTexte + 2) {
        const int haut = rect.top + (hauteur - 32 - 2 - hauteurTexte) / 2;
        if (icone)
            ::DrawIconEx(dc, rect.left + (largeur - 32) / 2, haut, icone, 32, 32, 0, nullptr, DI_NORMAL);
        zoneTexte.top = haut + 32 + 2;
        zoneTexte.bottom = zoneTexte.top + hauteurTexte;
        ::DrawTextA(dc, legende, -1, &zoneTexte, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    } else {
        if (icone)
            ::DrawIconEx(dc, rect.left + 2, rect.top + (hauteur - 16) / 2, icone, 16, 16, 0, nullptr, DI_NORMAL);
        zoneTexte.left = rect.left + 2 + 16 + 4;
        ::DrawTextA(dc, legende, -1, &zoneTexte, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    ::SetBkMode(dc, ancienFond);
}
