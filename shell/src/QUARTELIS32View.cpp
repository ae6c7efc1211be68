/*
 * Passes size changes and print steps to the document and activation to the module windows, and
 * paints a background itself while no module is current. The painting depends on the document's
 * m_nModuleCourant and on a colour kept in the application's ini settings. That colour is read
 * again at each erase, so a colour command only stores it and invalidates the view. Edit commands
 * go to whichever window has the focus.
 */
#include "QUARTELIS32View.h"

#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "module_table.h"
#include "wmu_messages.h"

#include <commdlg.h>

namespace {

// A decimal COLORREF with blue in the high byte: 0xFBDBC8 is red 200, green 219, blue 251.
constexpr int kCouleurFondParDefaut = 16505800;
constexpr UINT kMenuCouleurs = 30035;
constexpr UINT kLogo = 30675;
constexpr UINT kLogoVariante = 30453;
constexpr char kSectionDialogues[] = "Propriétés\\Dialogues";

// The current module is the word processor.
bool TraitementDeTexteCourant(const CQUARTELIS32Doc* document)
{
    TInfoModule* table = TableDesModules();
    // The index is -1 while no module is current, so the range is checked before the table is
    // read.
    return document && table && document->m_nModuleCourant >= 0 && document->m_nModuleCourant < TAILLE_TABLE_DES_MODULES
           && table[document->m_nModuleCourant].m_nIdCommande == 30099;
}

bool SelectionNonVide(HWND edit)
{
    // A bare caret gives equal ends, such as 5 and 5; three characters selected from there give 5
    // and 8.
    DWORD debut = 0, fin = 0;
    ::SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&debut), reinterpret_cast<LPARAM>(&fin));
    return debut != fin;
}

} // namespace

IMPLEMENT_DYNCREATE(CQUARTELIS32View, CView)

BEGIN_MESSAGE_MAP(CQUARTELIS32View, CView)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_COMMAND(ID_FILE_PRINT, &CQUARTELIS32View::OnImprimer)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CQUARTELIS32View::OnApercu)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(32773, &CQUARTELIS32View::OnCouleurDeFond)
    ON_COMMAND(32789, &CQUARTELIS32View::OnCouleurPredefinie1)
    ON_COMMAND(32827, &CQUARTELIS32View::OnCouleurPredefinie2)
    ON_COMMAND(32828, &CQUARTELIS32View::OnCouleurPredefinie3)
    ON_COMMAND(32831, &CQUARTELIS32View::OnCouleurPredefinie4)
    ON_COMMAND(ID_EDIT_COPY, &CQUARTELIS32View::OnEditCopy)
    ON_COMMAND(ID_EDIT_CUT, &CQUARTELIS32View::OnEditCut)
    ON_COMMAND(ID_EDIT_PASTE, &CQUARTELIS32View::OnEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, &CQUARTELIS32View::OnUpdateEditCopyCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, &CQUARTELIS32View::OnUpdateEditCopyCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, &CQUARTELIS32View::OnUpdateEditPaste)
END_MESSAGE_MAP()

CQUARTELIS32View::CQUARTELIS32View() = default;

CQUARTELIS32Doc* CQUARTELIS32View::GetDocument() const
{
    return static_cast<CQUARTELIS32Doc*>(m_pDocument);
}

BOOL CQUARTELIS32View::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style &= ~WS_BORDER;
    return CView::PreCreateWindow(cs);
}

void CQUARTELIS32View::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    if (TInfoModule* table = TableDesModules()) {
        for (int i = TAILLE_TABLE_DES_MODULES - 1; i >= 0; --i) {
            CWnd* fenetre = table[i].m_pFenetre;
            // The handle is tested in case the window is already destroyed; the CWnd object itself
            // must exist for as long as the row points to it.
            if (fenetre && ::IsWindow(fenetre->m_hWnd))
                fenetre->SendMessage(WMU_ACTIVATE_VIEW, static_cast<WPARAM>(bActivate), 0);
        }
    }
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CQUARTELIS32View::OnDraw(CDC*)
{
    // The background is painted on erasing; the module windows cover the rest.
}

BOOL CQUARTELIS32View::OnEraseBkgnd(CDC* pDC)
{
    CQUARTELIS32Doc* document = GetDocument();
    // TRUE reports the area as erased although nothing was painted, so Windows does not fill it
    // behind the module's window.
    if (document && document->m_nModuleCourant != -1)
        return TRUE;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const auto couleur = static_cast<COLORREF>(LireApplicationIni(kSectionDialogues, "BkgColor", kCouleurFondParDefaut));
    HBRUSH pinceau = ::CreateSolidBrush(couleur);
    ::FillRect(pDC->m_hDC, &client, pinceau);
    ::DeleteObject(pinceau);
    if (GetProjectType() == 0 && LireApplicationIni("POSTE", "MIRZAL", 0) != 0)
        DessineUnBitmap(pDC->m_hDC, client, kLogoVariante);
    DessineUnBitmapAMasque(pDC->m_hDC, client, kLogo);
    return TRUE;
}

void CQUARTELIS32View::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // Every module gets the view's client area, not just the current one: a size of 1024 by 700
    // gives (0, 0, 1024, 700).
    if (CQUARTELIS32Doc* document = GetDocument())
        document->PositionnerTousLesModules(CRect(0, 0, cx, cy));
}

void CQUARTELIS32View::OnImprimer()
{
    // Direct printing is mapped straight to CView::OnFilePrint and so skips this document step.
    if (CQUARTELIS32Doc* document = GetDocument())
        document->ImprimerModule();
    CView::OnFilePrint();
}

void CQUARTELIS32View::OnApercu()
{
    // Sent, not posted, so the main window has handled it before the preview is built;
    // OnEndPrintPreview sends 0 in place of the first 1.
    if (CWnd* principale = AfxGetMainWnd())
        principale->SendMessage(WMU_MASQUER_BARRES, 1, 1);
    if (CQUARTELIS32Doc* document = GetDocument())
        document->ApercuModule();
    CView::OnFilePrintPreview();
}

BOOL CQUARTELIS32View::OnPreparePrinting(CPrintInfo* pInfo)
{
    // The document's step gets pInfo first, so whatever it sets there is in place when
    // DoPreparePrinting uses it.
    if (CQUARTELIS32Doc* document = GetDocument())
        document->PreparerImpressionModule(pInfo);
    return DoPreparePrinting(pInfo);
}

void CQUARTELIS32View::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (CQUARTELIS32Doc* document = GetDocument())
        document->DebutImpressionModule(pDC, pInfo);
}

void CQUARTELIS32View::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (CQUARTELIS32Doc* document = GetDocument())
        document->ImprimerPageModule(pDC, pInfo);
    CView::OnPrint(pDC, pInfo);
}

void CQUARTELIS32View::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (CQUARTELIS32Doc* document = GetDocument())
        document->FinImpressionModule(pDC, pInfo);
}

void CQUARTELIS32View::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CView* pView)
{
    // pDC and pView belong to the preview that the base call closes, so the document's step must
    // come first.
    if (CQUARTELIS32Doc* document = GetDocument())
        document->FinApercuModule(pDC, pInfo, point, pView);
    CView::OnEndPrintPreview(pDC, pInfo, point, pView);
    if (CWnd* principale = AfxGetMainWnd())
        principale->SendMessage(WMU_MASQUER_BARRES, 0, 1);
}

bool EstUnEdit(HWND fenetre)
{
    if (!fenetre)
        return false;
    // Room for five characters and the terminator: "EditBox" is read as "EditB" and does not
    // match, whereas a buffer of five would cut it to "Edit".
    char classe[6] = {};
    ::GetClassNameA(fenetre, classe, sizeof classe);
    return lstrcmpiA(classe, "Edit") == 0;
}

void CQUARTELIS32View::OnContextMenu(CWnd*, CPoint point)
{
    HMENU menu = QLLoadMenu(kMenuCouleurs);
    if (!menu)
        return;
    // Position 4 counts from the untouched popup, so that item goes first; removing a command
    // above it would shift the numbering. The chosen command arrives at this view as WM_COMMAND.
    if (HMENU sousMenu = ::GetSubMenu(menu, 0)) {
        ::DeleteMenu(sousMenu, 4, MF_BYPOSITION);
        ::DeleteMenu(sousMenu, 32778, MF_BYCOMMAND);
        ::DeleteMenu(sousMenu, 32774, MF_BYCOMMAND);
        ::TrackPopupMenu(sousMenu, TPM_RIGHTBUTTON, point.x, point.y, 0, m_hWnd, nullptr);
    }
    ::DestroyMenu(menu);
}

void CQUARTELIS32View::OnCouleurDeFond()
{
    static COLORREF personnalisees[16] = {};
    CHOOSECOLORA choix{};
    choix.lStructSize = sizeof choix;
    choix.hwndOwner = m_hWnd;
    choix.rgbResult = static_cast<COLORREF>(LireApplicationIni(kSectionDialogues, "BkgColor", kCouleurFondParDefaut));
    choix.lpCustColors = personnalisees;
    choix.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!::ChooseColorA(&choix))
        return;
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    // Storing after the invalidation is in time: InvalidateRect only marks the area, and the erase
    // that reads the key comes with a later paint message.
    EcrireApplicationIni(kSectionDialogues, "BkgColor", static_cast<int>(choix.rgbResult));
}

void CQUARTELIS32View::AppliquerCouleurPredefinie(COLORREF couleur, int n)
{
    EcrireApplicationIni(kSectionDialogues, "BkgColor", static_cast<int>(couleur));
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
    CWnd* principale = AfxGetMainWnd();
    if (!principale || !principale->m_hWnd)
        return;
    // n picks the message: 1 gives WM_USER + 492, 4 gives WM_USER + 495. Posted messages are taken
    // in order, so the preset arrives before the requests for the bars.
    principale->PostMessage(WM_USER + 491 + static_cast<UINT>(n), couleur, 0);
    principale->PostMessage(WMU_FIXER_COULEURS_BARRE_MODULE, 1, 0);
    principale->PostMessage(WMU_FIXER_COULEURS_BARRE_TITRE, 1, 0);
    principale->PostMessage(WMU_REDESSINER_BARRE_ACTION, 1, 0);
    ::InvalidateRect(principale->m_hWnd, nullptr, TRUE);
}

// As COLORREF values, 15243110 is 0xE89766 (red 102, green 151, blue 232), 0 is black, 8388608 is
// blue 128 and 16711680 is blue 255.
void CQUARTELIS32View::OnCouleurPredefinie1() { AppliquerCouleurPredefinie(15243110, 1); }
void CQUARTELIS32View::OnCouleurPredefinie2() { AppliquerCouleurPredefinie(0, 2); }
void CQUARTELIS32View::OnCouleurPredefinie3() { AppliquerCouleurPredefinie(8388608, 3); }
void CQUARTELIS32View::OnCouleurPredefinie4() { AppliquerCouleurPredefinie(16711680, 4); }

void CQUARTELIS32View::OnEditCopy()
{
    if (HWND focus = ::GetFocus())
        ::SendMessageA(focus, WM_COPY, 0, 0);
}

void CQUARTELIS32View::OnEditCut()
{
    if (HWND focus = ::GetFocus())
        ::SendMessageA(focus, WM_CUT, 0, 0);
}

void CQUARTELIS32View::OnEditPaste()
{
    if (HWND focus = ::GetFocus())
        ::SendMessageA(focus, WM_PASTE, 0, 0);
}

void CQUARTELIS32View::OnUpdateEditCopyCut(CCmdUI* pCmdUI)
{
    // Returning without calling Enable leaves the item's state as it is.
    if (TraitementDeTexteCourant(GetDocument()))
        return;
    HWND focus = ::GetFocus();
    pCmdUI->Enable(EstUnEdit(focus) && SelectionNonVide(focus));
}

void CQUARTELIS32View::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    const bool texte = ::IsClipboardFormatAvailable(CF_TEXT) != FALSE;
    if (TraitementDeTexteCourant(GetDocument())) {
        pCmdUI->Enable(texte);
        return;
    }
    HWND focus = ::GetFocus();
    // The class test comes first because ES_READONLY has its meaning only on an edit control; it
    // also rejects a null focus.
    const bool modifiable = EstUnEdit(focus) && !(::GetWindowLongA(focus, GWL_STYLE) & ES_READONLY);
    pCmdUI->Enable(modifiable && texte);
}
