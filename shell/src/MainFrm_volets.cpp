// The status bar's panes as the frame refreshes them at idle time: the
// current patient's three coverages with their rights periods in tooltips,
// the pane windows (the alert and its balloon, the status animation), the
// date and the time kept running by a one-second timer, and the bar's
// visibility setting.
#include "MainFrm.h"

#include <ctime>

#include "FenetreBulle.h"
#include "StatusbarAnimate.h"
#include "common32.h"
#include "records/TMutuelle.h"
#include "records/TPatient.h"
#include "records/TRegimeObligatoire.h"
#include "wmu_messages.h"

namespace {

constexpr UINT kIdBarreDeStatus = 59393;
constexpr UINT kPremierVoletFenetre = 31200;
constexpr UINT kVoletAlerte = 31200;
constexpr UINT kVoletAnimation = 31202;
constexpr UINT kVoletRegime = 31210;
constexpr UINT kVoletMutuelle1 = 31211;
constexpr UINT kAnimationTravail = 30749;
constexpr UINT_PTR kMinuterieHorloge = 0x1000;
constexpr int kLargeurVoletDroits = 75;
constexpr int kLargeurVoletFenetre = 15;

constexpr UINT kTexteSansCouverture = 7024;
constexpr UINT kTexteCouvertureInconnue = 7025;

// The coverage record of a pane as the fields the pane shows.
struct TCouverture {
    std::int32_t numero = 0;
    CString code;
    CString nom;
};

template <typename T> TCouverture Couverture(const T* record)
{
    TCouverture couverture;
    if (record) {
        couverture.numero = static_cast<std::int32_t>(record->Numero);
        couverture.code = AfxFieldText(record->Code);
        couverture.nom = AfxFieldText(record->Nom);
    }
    return couverture;
}

CString TexteDate(std::uint32_t jour)
{
    return FormateDateStr(UINT32toDATE(jour));
}

CStatusBar* BarreDuVolet(CCmdUI* pCmdUI)
{
    return pCmdUI ? dynamic_cast<CStatusBar*>(pCmdUI->m_pOther) : nullptr;
}

// Keeps the pane's id and style and gives it a width.
void FixerLargeur(CStatusBar& barre, int index, int largeur)
{
    UINT id = 0;
    UINT style = 0;
    int ancienne = 0;
    barre.GetPaneInfo(index, id, style, ancienne);
    barre.SetPaneInfo(index, id, style, largeur);
}

// Date or time pane: the locale's text, the pane as wide as it.
void RafraichirHorloge(CCmdUI* pCmdUI, const char* format)
{
    CStatusBar* barre = BarreDuVolet(pCmdUI);
    if (!barre)
        return;
    const CString texte = CTime::GetCurrentTime().Format(format);
    int largeur = 0;
    if (HDC dc = ::GetDC(barre->m_hWnd)) {
        HFONT police = reinterpret_cast<HFONT>(::SendMessageA(barre->m_hWnd, WM_GETFONT, 0, 0));
        HGDIOBJ ancienne = ::SelectObject(dc, police ? police : ::GetStockObject(DEFAULT_GUI_FONT));
        SIZE taille{};
        ::GetTextExtentPoint32A(dc, texte, texte.GetLength(), &taille);
        largeur = taille.cx;
        ::SelectObject(dc, ancienne);
        ::ReleaseDC(barre->m_hWnd, dc);
    }
    const int index = static_cast<int>(pCmdUI->m_nIndex);
    FixerLargeur(*barre, index, largeur);
    pCmdUI->SetText(texte);
    pCmdUI->Enable(TRUE);
}

} // namespace

BOOL CMainFrame::DemarrerMinuterie()
{
    // The timer's messages wake the idle refresh of every pane, so the time
    // moves at least once a second.
    if (!m_BarreDeStatus.m_hWnd)
        return FALSE;
    return ::SetTimer(m_BarreDeStatus.m_hWnd, kMinuterieHorloge, 1000, nullptr) != 0;
}

void CMainFrame::OnBarreDeStatus()
{
    CControlBar* barre = GetControlBar(kIdBarreDeStatus);
    const BOOL visible = barre && (barre->GetStyle() & WS_VISIBLE);
    // The state the bar is about to take.
    EcrireApplicationIni("Propriétés\\BarreDeStatus", "Visible", visible ? 0 : 1);
    OnBarCheck(kIdBarreDeStatus);
    if (m_hWnd)
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_NOERASE | RDW_ALLCHILDREN);
}

void CMainFrame::OnVoletSansAction(UINT)
{
    // A click on a pane window: nothing to do once the module has seen it.
}

void CMainFrame::OnUpdateVoletDroits(CCmdUI* pCmdUI)
{
    CStatusBar* barre = BarreDuVolet(pCmdUI);
    if (!barre)
        return;
    const UINT volet = pCmdUI->m_nID;
    CString texte;
    CString bulle;
    const auto* patient = reinterpret_cast<const TPatient*>(SendMessage(WMU_PATIENT_COURANT));
    if (patient && patient->Numero != 0) {
        TCouverture couverture;
        UINT libelle = 0;
        std::uint32_t debut = 0;
        std::uint32_t fin = 0;
        bool periode = false;
        if (volet == kVoletRegime) {
            couverture = Couverture(reinterpret_cast<const TRegimeObligatoire*>(SendMessage(WMU_COUVERTURE_3)));
            libelle = 7028;
            debut = patient->DebutDroitsRegime;
            fin = patient->FinDroitsRegime;
            periode = true;
        } else if (volet == kVoletMutuelle1) {
            couverture = Couverture(reinterpret_cast<const TMutuelle*>(SendMessage(WMU_COUVERTURE_1)));
            libelle = 7029;
            debut = patient->DebutDroitsMutuelle1;
            fin = patient->FinDroitsMutuelle1;
            periode = true;
        } else {
            couverture = Couverture(reinterpret_cast<const TMutuelle*>(SendMessage(WMU_COUVERTURE_2)));
            libelle = 7030;
        }
        if (couverture.numero == 0) {
            bulle = QLLoadString(kTexteSansCouverture);
        } else if (couverture.numero == -1) {
            texte = QLLoadString(kTexteCouvertureInconnue);
            bulle = texte;
        } else {
            // The spaces keep the code at the pane's left.
            texte = couverture.code + CString(' ', 22);
            bulle.Format("%s - %s", couverture.code.GetString(), couverture.nom.GetString());
        }
        if (periode && debut != 0)
            bulle += " - Droits du " + TexteDate(debut) + " au " + (fin != 0 ? TexteDate(fin) : CString("00/00/00"));
        bulle = QLLoadString(libelle) + " : " + bulle;
    }
    const int index = static_cast<int>(pCmdUI->m_nIndex);
    FixerLargeur(*barre, index, kLargeurVoletDroits);
    pCmdUI->SetText(texte);
    pCmdUI->Enable(TRUE);
    if (barre->GetPaneTipText(index) != bulle)
        barre->SetPaneTipText(index, bulle);
}

void CMainFrame::OnUpdateVoletDate(CCmdUI* pCmdUI)
{
    RafraichirHorloge(pCmdUI, "%x");
}

void CMainFrame::OnUpdateVoletHeure(CCmdUI* pCmdUI)
{
    RafraichirHorloge(pCmdUI, "%X");
}

void CMainFrame::OnUpdateVoletFenetre(CCmdUI* pCmdUI)
{
    CStatusBar* barre = BarreDuVolet(pCmdUI);
    if (!barre || pCmdUI->m_nID < kPremierVoletFenetre || pCmdUI->m_nID >= kPremierVoletFenetre + 10)
        return;
    const int index = static_cast<int>(pCmdUI->m_nIndex);
    FixerLargeur(*barre, index, kLargeurVoletFenetre);
    CWnd* fenetre = m_VoletsFenetres[pCmdUI->m_nID - kPremierVoletFenetre].get();
    if (!fenetre || !fenetre->m_hWnd) {
        pCmdUI->Enable(FALSE);
        return;
    }
    CRect rect;
    barre->GetItemRect(index, &rect);
    rect.DeflateRect(1, 1);
    const CRect actuel = fenetre->GetWindowRect();
    CRect place = rect;
    barre->ClientToScreen(&place);
    if (actuel != place)
        fenetre->MoveWindow(&rect, TRUE);
    pCmdUI->Enable(TRUE);

    // The alert's balloon follows its pane and the cursor.
    if (pCmdUI->m_nID != kVoletAlerte || !m_pBulle || !CFenetreBulle::BulleAffichee())
        return;
    CRect ecran = fenetre->GetWindowRect();
    m_pBulle->Deplacer(&ecran);
    POINT curseur{};
    ::GetCursorPos(&curseur);
    if (ecran.PtInRect(curseur)) {
        if (!m_pBulle->EstVisible()) {
            m_pBulle->Montrer(TRUE);
            m_bBulleSurvol = TRUE;
        }
    } else if (m_bBulleSurvol) {
        m_bBulleSurvol = FALSE;
        m_pBulle->Montrer(FALSE);
    }
}

LRESULT CMainFrame::OnMasquerFenetreVolet(WPARAM, LPARAM)
{
    if (CWnd* fenetre = m_VoletsFenetres[kVoletAlerte - kPremierVoletFenetre].get(); fenetre && fenetre->m_hWnd)
        fenetre->ShowWindow(SW_HIDE);
    return 0;
}

LRESULT CMainFrame::OnAfficherAnimation(WPARAM, LPARAM lParam)
{
    std::unique_ptr<CWnd>& volet = m_VoletsFenetres[kVoletAnimation - kPremierVoletFenetre];
    if (!volet) {
        auto animation = std::make_unique<CStatusbarAnimate>();
        // Without a status bar the pane keeps a window object without a
        // control, which later calls only show.
        animation->Creer(kAnimationTravail, kVoletAnimation);
        volet = std::move(animation);
    } else if (volet->m_hWnd) {
        volet->ShowWindow(SW_SHOW);
    }
    if (volet->m_hWnd) {
        const char* texte = lParam ? reinterpret_cast<const char*>(lParam) : "";
        // One tip for the animation: a later call changes its text.
        if (!m_bBulleAnimation)
            m_bBulleAnimation = m_ToolTip.AddWindowTool(volet.get(), texte) != FALSE;
        else
            m_ToolTip.SetWindowToolText(volet->m_hWnd, texte);
    }
    return 1;
}

LRESULT CMainFrame::OnMasquerAnimation(WPARAM, LPARAM)
{
    if (CWnd* fenetre = m_VoletsFenetres[kVoletAnimation - kPremierVoletFenetre].get(); fenetre && fenetre->m_hWnd)
        fenetre->ShowWindow(SW_HIDE);
    return 1;
}
