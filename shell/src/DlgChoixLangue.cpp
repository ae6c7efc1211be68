/*
 * Lets the user choose the interface language from a list or with a button, and stores the choice
 * as a hexadecimal identifier. A button merely selects its language in the list and then goes
 * through OnOK, so the list's selection is the single state that saving and drawing rely on. IDOK
 * is returned when the stored value changed, IDCANCEL otherwise.
 */
#include "DlgChoixLangue.h"

#include "common32.h"
#include "edition_registry.h"
#include "shell_string_ids.h"

// The same number names the button, its string and its icon, so a new language needs all three,
// plus a message map entry and a handler; the array's size is fixed here and in the class.
const CDlgChoixLangue::Langue CDlgChoixLangue::s_Langues[11] = {
    {31000, 0x40C}, {31001, 0x409}, {31002, 0x407}, {31003, 0x410}, {31004, 0xC0A}, {31005, 0x419},
    {31006, 0x816}, {31007, 0x413}, {31008, 0x41D}, {31009, 0x415}, {31010, 0x408},
};

BEGIN_MESSAGE_MAP(CDlgChoixLangue, CQLDialogBase)
    ON_BN_CLICKED(31000, &CDlgChoixLangue::OnFrancais)
    ON_BN_CLICKED(31001, &CDlgChoixLangue::OnAnglais)
    ON_BN_CLICKED(31002, &CDlgChoixLangue::OnAllemand)
    ON_BN_CLICKED(31003, &CDlgChoixLangue::OnItalien)
    ON_BN_CLICKED(31004, &CDlgChoixLangue::OnEspagnol)
    ON_BN_CLICKED(31005, &CDlgChoixLangue::OnRusse)
    ON_BN_CLICKED(31006, &CDlgChoixLangue::OnPortugais)
    ON_BN_CLICKED(31007, &CDlgChoixLangue::OnNeerlandais)
    ON_BN_CLICKED(31008, &CDlgChoixLangue::OnSuedois)
    ON_BN_CLICKED(31009, &CDlgChoixLangue::OnPolonais)
    ON_BN_CLICKED(31010, &CDlgChoixLangue::OnGrec)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CDlgChoixLangue::CDlgChoixLangue(CWnd* pParent)
    : CQLDialogBase(IDD_CHOIX_LANGUE, pParent)
{
}

void CDlgChoixLangue::DoDataExchange(CDataExchange* pDX)
{
    CQLDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTE_LANGUES, m_cbLangues);
}

BOOL CDlgChoixLangue::OnInitDialog()
{
    CQLDialogBase::OnInitDialog();
    SetWindowText(QLLoadString(IDD_CHOIX_LANGUE));
    const LANGID courante = GetLangID();
    for (const Langue& l : s_Langues)
        m_cbLangues.AddString(l.id, l.langue);
    // The list is sorted: the current language is found by its data.
    m_cbLangues.SelItemData(courante);
    return TRUE;
}

// The language is found by its text, searched from the top of the list, so the button's string
// must match the list's. Without a match the selection stays as it was and OnOK acts on that.
void CDlgChoixLangue::Choisir(UINT idBouton)
{
    m_cbLangues.SelectString(-1, QLLoadString(idBouton));
    OnOK();
}

void CDlgChoixLangue::OnFrancais() { Choisir(31000); }
void CDlgChoixLangue::OnAnglais() { Choisir(31001); }
void CDlgChoixLangue::OnAllemand() { Choisir(31002); }
void CDlgChoixLangue::OnItalien() { Choisir(31003); }
void CDlgChoixLangue::OnEspagnol() { Choisir(31004); }
void CDlgChoixLangue::OnRusse() { Choisir(31005); }
void CDlgChoixLangue::OnPortugais() { Choisir(31006); }
void CDlgChoixLangue::OnNeerlandais() { Choisir(31007); }
void CDlgChoixLangue::OnSuedois() { Choisir(31008); }
void CDlgChoixLangue::OnPolonais() { Choisir(31009); }
void CDlgChoixLangue::OnGrec() { Choisir(31010); }

void CDlgChoixLangue::OnOK()
{
    const DWORD_PTR langue = m_cbLangues.GetSelItemData();
    // -1 means that nothing is selected: the dialog closes and nothing is written.
    if (langue == static_cast<DWORD_PTR>(-1)) {
        EndDialog(IDCANCEL);
        return;
    }
    CString choisie;
    // Capital hexadecimal digits without a prefix: 0x40C is stored as "40C". Choosing the language
    // already stored counts as a cancel, so the caller sees no change.
    choisie.Format("%X", static_cast<unsigned>(langue));
    if (LireValeurRacineEdition("ThreadLocal").CompareNoCase(choisie) == 0) {
        EndDialog(IDCANCEL);
        return;
    }
    EcrireValeurRacineEdition("ThreadLocal", choisie);
    EndDialog(IDOK);
}

void CDlgChoixLangue::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (nIDCtl < static_cast<int>(IDC_LANGUE_PREMIERE) || nIDCtl > static_cast<int>(IDC_LANGUE_DERNIERE)) {
        CQLDialogBase::OnDrawItem(nIDCtl, lpDrawItemStruct);
        return;
    }
    HDC dc = lpDrawItemStruct->hDC;
    RECT rect = lpDrawItemStruct->rcItem;
    const CString texte = QLLoadString(static_cast<UINT>(nIDCtl));

    CString selectionnee;
    int selection = m_cbLangues.GetCurSel();
    if (selection >= 0)
        m_cbLangues.GetLBText(selection, selectionnee);
    // DFCS_ADJUSTRECT shrinks rect to the inside of the button's edge; the icon and the text are
    // placed from that smaller rectangle. The button whose text is the list's selection is drawn
    // pushed in.
    UINT etat = DFCS_BUTTONPUSH | DFCS_ADJUSTRECT;
    if (selection >= 0 && selectionnee == texte)
        etat |= DFCS_PUSHED;
    DrawFrameControl(dc, &rect, DFC_BUTTON, etat);

    RECT icone = rect;
    icone.right = icone.left + 32;
    DessineUneIcone(dc, icone, static_cast<UINT>(nIDCtl));

    RECT zoneTexte = rect;
    zoneTexte.left = icone.right;
    // The DC is lent for this one drawing, so its font and background mode are put back.
    HGDIOBJ ancienne = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    int ancienMode = SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, texte, -1, &zoneTexte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetBkMode(dc, ancienMode);
    SelectObject(dc, ancienne);
}
