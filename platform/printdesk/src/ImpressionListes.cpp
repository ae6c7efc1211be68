// The multi-column lists printed by the shell's print flow: the lists
// prepared for the flow, their page count, and the drawing of one page.
#include "ImpressionListes.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "common32_listboxmc.h"
#include "wmu_messages.h"

namespace {

// The header texts above a list's rows (parts 0 to 2 of its owner's answer).
constexpr int kPartiesEnTete = 3;

struct TInfoListe {
    HWND hListe;
    HWND hProprietaire;
};

// The lists of the print flow under way. Each is reached through its handle
// while that is still a window of ours.
std::vector<TInfoListe> g_listes;
int g_nLignesParPage = 0;

CQLListBoxMC* ListeDe(HWND hListe)
{
    if (!hListe || !::IsWindow(hListe))
        return nullptr;
    return dynamic_cast<CQLListBoxMC*>(CWnd::FromHandlePermanent(hListe));
}

int HauteurDeLigne(HDC dc)
{
    TEXTMETRICA mesures{};
    if (!dc || !::GetTextMetricsA(dc, &mesures))
        return 16;
    return std::max(1, static_cast<int>(mesures.tmHeight + mesures.tmExternalLeading));
}

CRect ZoneDeLaPage(HDC dc, const CPrintInfo* pInfo)
{
    CRect zone = pInfo ? pInfo->m_rectDraw : CRect();
    if (zone.IsRectEmpty() && dc)
        zone.SetRect(0, 0, ::GetDeviceCaps(dc, HORZRES), ::GetDeviceCaps(dc, VERTRES));
    return zone;
}

int LignesParPage(HDC dc, const CRect& zone)
{
    // The header texts, the column titles and a blank line take the top.
    const int lignes = zone.Height() / HauteurDeLigne(dc) - (kPartiesEnTete + 2);
    return std::max(1, lignes);
}

CString TexteDuProprietaire(HWND proprietaire, int partie)
{
    if (!proprietaire || !::IsWindow(proprietaire))
        return CString();
    const auto* texte = reinterpret_cast<const char*>(
        ::SendMessageA(proprietaire, WMU_DEMANDE_TEXTE, static_cast<WPARAM>(-1), partie));
    return texte ? CString(texte) : CString();
}

void Ecrire(HDC dc, int x, int y, int droite, const CString& texte)
{
    CRect cellule(x, y, droite, y + HauteurDeLigne(dc));
    ::DrawTextA(dc, texte.GetString(), texte.GetLength(), &cellule, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// One row (titles when nLigne is -1) across the page, column by column in
// the order of the list's layout.
void EcrireLigne(HDC dc, const CQLListBoxMC& liste, int nLigne, const CRect& zone, int y)
{
    const auto& ordre = liste.OrdreDesColonnes();
    const auto& bords = liste.BordsDesColonnes();
    int gauche = zone.left;
    for (size_t i = 0; i < ordre.size() && i < bords.size(); ++i) {
        const int droite = zone.left + MulDiv(zone.Width(), std::clamp(bords[i], 0, 100), 100);
        const CString texte = nLigne < 0 ? liste.TitreColonne(ordre[i]) : liste.TexteCellule(nLigne, ordre[i]);
        if (droite > gauche)
            Ecrire(dc, gauche, y, droite, texte);
        gauche = std::max(gauche, droite);
    }
}

void ImprimerPage(HDC dc, const TInfoListe& info, CQLListBoxMC& liste, const CPrintInfo* pInfo)
{
    const CRect zone = ZoneDeLaPage(dc, pInfo);
    const int hauteur = HauteurDeLigne(dc);
    const int parPage = g_nLignesParPage > 0 ? g_nLignesParPage : LignesParPage(dc, zone);
    const int page = pInfo ? static_cast<int>(pInfo->m_nCurPage) : 1;
    int y = zone.top;
    for (int partie = 0; partie < kPartiesEnTete; ++partie, y += hauteur)
        Ecrire(dc, zone.left, y, zone.right, TexteDuProprietaire(info.hProprietaire, partie));
    EcrireLigne(dc, liste, -1, zone, y);
    y += 2 * hauteur;
    const int premiere = (page - 1) * parPage;
    const int total = liste.GetCount();
    for (int ligne = premiere; ligne < total && ligne < premiere + parPage; ++ligne, y += hauteur)
        EcrireLigne(dc, liste, ligne, zone, y);
}

} // namespace

extern "C" {

__declspec(dllexport) void __stdcall PrepareImpression(CPrintInfo* pInfo, CWnd* pFenetre)
{
    (void)pInfo;
    if (!pFenetre || !ListeDe(pFenetre->GetSafeHwnd()))
        return;
    const HWND liste = pFenetre->m_hWnd;
    const bool dejaPrise = std::any_of(g_listes.begin(), g_listes.end(), [&](const TInfoListe& i) { return i.hListe == liste; });
    if (!dejaPrise)
        g_listes.push_back({liste, ::GetParent(liste)});
}

__declspec(dllexport) void __stdcall CalculNombrePages(CDC* pDC, CPrintInfo* pInfo)
{
    const HDC dc = pDC ? pDC->m_hDC : nullptr;
    g_nLignesParPage = LignesParPage(dc, ZoneDeLaPage(dc, pInfo));
    int lignes = 0;
    for (const TInfoListe& info : g_listes)
        if (const CQLListBoxMC* liste = ListeDe(info.hListe))
            lignes = std::max(lignes, liste->GetCount());
    const int pages = std::max(1, (lignes + g_nLignesParPage - 1) / g_nLignesParPage);
    if (pInfo)
        pInfo->SetMaxPage(static_cast<UINT>(pages));
}

__declspec(dllexport) void __stdcall ImprimeListBoxMC(CDC* pDC, CPrintInfo* pInfo, CWnd* pFenetre)
{
    if (!pDC || !pDC->m_hDC || !pFenetre)
        return;
    const HWND fenetre = pFenetre->GetSafeHwnd();
    for (const TInfoListe& info : g_listes) {
        if (info.hProprietaire != fenetre && info.hListe != fenetre)
            continue;
        if (CQLListBoxMC* liste = ListeDe(info.hListe))
            ImprimerPage(pDC->m_hDC, info, *liste, pInfo);
    }
}

__declspec(dllexport) void __stdcall FreeInfoListes()
{
    g_listes.clear();
    g_nLignesParPage = 0;
}

} // extern "C"
