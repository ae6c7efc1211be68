/*
 * Runs a CIM-10 text search through the drug database's access object, lists the hits and shows
 * the current one's place in the classification as a tree. OnInitDialog must attach the controls
 * before the other methods can use them. A search then fills the list, which is the only store of
 * the results: column 1 holds the code and column 2 the label, and both the tree and the lines
 * handed over are built from them. Double-click and Valider write the selection file first and
 * send the notice last, because the page reads the file during the notice.
 */
#include "vidal/DlgChoixPathologieVidal.h"

#include <commctrl.h>

#include "common32.h"
#include "informe_codes.h"
#include "vidal/AccesVidal.h"
#include "vidal/SelectionVidal.h"

namespace {

constexpr UINT kTitre = 14974;
constexpr UINT kTexteTropCourt = 80713;
constexpr UINT kTexteRienTrouve = 61500;
constexpr UINT kFormatNombre = 61449;
constexpr UINT kIconeFenetre = 10055;
constexpr UINT kIconeLigne = 10049;
constexpr UINT kIconeCoin = 10054;
constexpr UINT kImagesArbre = 10052;
constexpr UINT kIconeValider = 15183;
constexpr UINT kIconeFermer = 15186;
constexpr int kTailleIcone = 16;
constexpr int kLongueurMinimale = 2;
// Labels are read at the even fields of the hierarchy text, so six levels use fields 0, 2, 4, 6, 8
// and 10.
constexpr int kNiveauxHierarchie = 6;
constexpr int kNiveauxToujoursInseres = 3;

using Dlg = CDlgChoixPathologieVidal;

// The captions taken from the string of the control's own number.
constexpr int kLibelles[] = {Dlg::IDC_LIBELLE_RECHERCHE, Dlg::IDC_LIBELLE_RESULTATS, Dlg::IDC_RECHERCHER,
                             Dlg::IDC_VALIDER, Dlg::IDC_FERMER};

struct TColonne {
    UINT titre; // 0 = a blank title
    int largeur;
};
// Icon, code, label, chapter.
constexpr TColonne kColonnes[] = {{0, 25}, {61446, 50}, {61447, 200}, {29168, 250}};

void FixeIconeBouton(CButton& bouton, HICON icone)
{
    // An unattached button or an icon that did not load leaves the button as it was.
    if (bouton.m_hWnd && icone)
        bouton.SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icone));
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgChoixPathologieVidal, CDialog)
    ON_BN_CLICKED(CDlgChoixPathologieVidal::IDC_VALIDER, &CDlgChoixPathologieVidal::Valider)
    ON_BN_CLICKED(CDlgChoixPathologieVidal::IDC_RECHERCHER, &CDlgChoixPathologieVidal::OnBoutonRechercher)
    ON_BN_CLICKED(CDlgChoixPathologieVidal::IDC_FERMER, &CDlgChoixPathologieVidal::OnCancel)
    ON_EN_CHANGE(CDlgChoixPathologieVidal::IDC_RECHERCHE, &CDlgChoixPathologieVidal::OnChangeEditRecherche)
    ON_NOTIFY(NM_CLICK, CDlgChoixPathologieVidal::IDC_LISTE, &CDlgChoixPathologieVidal::OnClickListe)
    ON_NOTIFY(NM_DBLCLK, CDlgChoixPathologieVidal::IDC_LISTE, &CDlgChoixPathologieVidal::OnDblclkListe)
    ON_NOTIFY(LVN_COLUMNCLICK, CDlgChoixPathologieVidal::IDC_LISTE, &CDlgChoixPathologieVidal::OnColumnclickListe)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CDlgChoixPathologieVidal::CDlgChoixPathologieVidal(CWnd* pParent)
    : CDialog(IDD_CHOIX_PATHOLOGIE_VIDAL, pParent), m_pVidal(GetVidalUser())
{
    g_pVidalUser = m_pVidal;
}

// Buttons, window and static control only borrow these handles, so they are released here. A
// handle is still null when its icon did not load or when OnInitDialog returned early, hence the
// tests.
CDlgChoixPathologieVidal::~CDlgChoixPathologieVidal()
{
    for (HICON& icone : m_hIconesBoutons)
        if (icone)
            DestroyIcon(icone);
    if (m_hGrandeIcone)
        DestroyIcon(m_hGrandeIcone);
    if (m_hIconeFenetre)
        DestroyIcon(m_hIconeFenetre);
}

BOOL CDlgChoixPathologieVidal::OnInitDialog()
{
    CDialog::OnInitDialog();

    // The state is asked again: it may have changed since the construction.
    const EtatVidal etat = VerifieVidalDuChoix(*this, m_pVidal);
    // Nothing is attached in this case: the control members keep a null m_hWnd, so Disposer
    // returns at once, and the icon handles stay null.
    if (etat == EtatVidal::Absent)
        return TRUE;

    m_recherche.SubclassDlgItem(IDC_RECHERCHE, this);
    m_rechercher.SubclassDlgItem(IDC_RECHERCHER, this);
    m_arbre.SubclassDlgItem(IDC_ARBRE, this);
    m_nombre.SubclassDlgItem(IDC_NOMBRE, this);
    m_liste.SubclassDlgItem(IDC_LISTE, this);
    m_valider.SubclassDlgItem(IDC_VALIDER, this);
    m_fermer.SubclassDlgItem(IDC_FERMER, this);

    // Comes after the attachments, because FixeIconeBouton skips a button that has no window yet.
    ChargerIcones();
    SetWindowText(QLLoadString(kTitre));

    m_liste.SetExtendedStyle(m_liste.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    for (int c = 0; c < static_cast<int>(std::size(kColonnes)); ++c)
        m_liste.InsertColumn(c, kColonnes[c].titre ? QLLoadString(kColonnes[c].titre) : CString("   "),
                             LVCFMT_LEFT, kColonnes[c].largeur);
    m_recherche.SetFocus();

    for (int id : kLibelles)
        SetDlgItemText(id, QLLoadString(static_cast<UINT>(id)));
    // Searching waits for two typed characters, handing over for a search that finds something.
    m_rechercher.EnableWindow(FALSE);
    m_valider.EnableWindow(FALSE);
    // The first size came before the controls were attached: place them now.
    CRect client;
    GetClientRect(&client);
    Disposer(client.Width(), client.Height());
    return FALSE; // the focus was given to the search field
}

void CDlgChoixPathologieVidal::ChargerIcones()
{
    m_hGrandeIcone = QLLoadIcon(kIconeFenetre);
    if (m_hGrandeIcone)
        SetIcon(m_hGrandeIcone, TRUE);

    m_imagesListe.Create(kTailleIcone, kTailleIcone, ILC_COLOR24 | ILC_MASK, 1, 1);
    if (HICON ligne = QLLoadIcon(kIconeLigne, kTailleIcone)) {
        m_imagesListe.Add(ligne);
        // The image list keeps its own copy of the picture, so the icon can go at once. It becomes
        // image 0, the index given to the rows when they are inserted.
        DestroyIcon(ligne);
    }
    m_liste.SetImageList(&m_imagesListe, LVSIL_SMALL);

    if (m_imagesArbre.Create(kImagesArbre, kTailleIcone, 1, RGB(255, 255, 255)))
        m_arbre.SetImageList(&m_imagesArbre, TVSIL_NORMAL);

    m_hIconesBoutons[0] = QLLoadIcon(kIconeFenetre, kTailleIcone);
    m_hIconesBoutons[1] = QLLoadIcon(kIconeFermer, kTailleIcone);
    m_hIconesBoutons[2] = QLLoadIcon(kIconeValider, kTailleIcone);
    FixeIconeBouton(m_rechercher, m_hIconesBoutons[0]);
    FixeIconeBouton(m_fermer, m_hIconesBoutons[1]);
    FixeIconeBouton(m_valider, m_hIconesBoutons[2]);

    // Despite the member's name, this is the small picture in the top left corner of the client
    // area; the window's own icon is m_hGrandeIcone.
    m_hIconeFenetre = QLLoadIcon(kIconeCoin, kTailleIcone);
    m_icone.Create("", WS_CHILD | WS_VISIBLE | SS_ICON, CRect(0, 0, kTailleIcone, kTailleIcone), this);
    if (m_hIconeFenetre)
        m_icone.SetIcon(m_hIconeFenetre);
}

void CDlgChoixPathologieVidal::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDlgChoixPathologieVidal::PreTranslateMessage(MSG* pMsg)
{
    // Messages for the dialog and for its child controls both count, so Enter starts a search
    // wherever the focus is, even on another button.
    if (pMsg->message == WM_KEYDOWN && m_hWnd && (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd))) {
        if (pMsg->wParam == VK_RETURN) {
            OnBoutonRechercher();
            return TRUE;
        }
        // Swallowed here, Escape does not reach the dialog manager, which would turn it into a
        // cancel command and close the picker.
        if (pMsg->wParam == VK_ESCAPE)
            return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

CString CDlgChoixPathologieVidal::RechercherTexte(const CString& texte)
{
    if (!m_pVidal || !m_pVidal->Detecte || !m_pVidal->RechercheLibelle)
        return CString();
    return CopieTexteVidal(m_pVidal->RechercheLibelle(texte, 0, 1, DRUGLINK_DOMAINE_CIM10));
}

CString CDlgChoixPathologieVidal::DonneHierarchie(const CString& code)
{
    if (!m_pVidal || !m_pVidal->DonneHierarchieCode)
        return CString();
    return CopieTexteVidal(m_pVidal->DonneHierarchieCode(code, DRUGLINK_DOMAINE_CIM10));
}

CString CDlgChoixPathologieVidal::DonneNiveau(const CString& hierarchie, int nChamp)
{
    return SousChaine(hierarchie, nChamp, '\t');
}

void CDlgChoixPathologieVidal::OnBoutonRechercher()
{
    m_liste.DeleteAllItems();
    CString texte;
    m_recherche.GetWindowText(texte);
    texte.Trim();
    CWaitCursor attente;

    // Enter gets here even while the button is disabled, so the length is tested again. One letter
    // followed by blanks trims to length 1 and is refused; the list has already been emptied by
    // then.
    if (texte.GetLength() < kLongueurMinimale) {
        m_recherche.SetFocus();
        AfxMessageBox(QLLoadString(kTexteTropCourt));
        return;
    }

    const CString resultat = RechercherTexte(texte);
    // Must follow RechercherTexte, as it asks about the last search. Without the access object or
    // this function, the search counts as having found nothing.
    const bool vide = !m_pVidal || !m_pVidal->DerniereRechercheVide || m_pVidal->DerniereRechercheVide() != 0;
    if (vide) {
        m_recherche.SetFocus();
        AfxMessageBox(QLLoadString(kTexteRienTrouve));
        CString nombre;
        nombre.Format(QLLoadString(kFormatNombre), 0);
        m_nombre.SetWindowText(nombre);
        m_arbre.DeleteAllItems();
        m_valider.EnableWindow(FALSE);
        return;
    }

    for (const CString& ligne : LignesDuResultat(resultat)) {
        const CString code = SousChaine(ligne, 2, '\t');
        // Inserting at 0 pushes the earlier rows down: results A, B, C are shown as C, B, A.
        // Valider turns the order round again when it builds its text.
        const int rang = m_liste.InsertItem(0, "", 0);
        m_liste.SetItemText(rang, 1, code);
        m_liste.SetItemText(rang, 2, SousChaine(ligne, 3, '\t'));
        // Asks for the hierarchy once per row, so a long result costs as many calls. Field 2 is
        // also the one RemplirArbre reads for the tree's second level.
        m_liste.SetItemText(rang, 3, DonneNiveau(DonneHierarchie(code), 2));
    }

    AfficheNombre();
    m_valider.EnableWindow(TRUE);
    if (m_liste.GetItemCount() > 0) {
        // Selecting from code sends no NM_CLICK, so the tree is filled here too. The mark is set
        // because the click and double-click handlers read it to find their row.
        m_liste.SelectItemOnly(0);
        m_liste.SetSelectionMark(0);
        RemplirArbre(m_liste.GetItemText(0, 1));
    }
}

void CDlgChoixPathologieVidal::AfficheNombre()
{
    CString nombre;
    nombre.Format(QLLoadString(kFormatNombre), m_liste.GetItemCount());
    m_nombre.SetWindowText(nombre);
}

void CDlgChoixPathologieVidal::RemplirArbre(const CString& code)
{
    m_arbre.DeleteAllItems();
    const CString hierarchie = DonneHierarchie(code);
    HTREEITEM dernier = TVI_ROOT;
    // Each level becomes a child of the last one inserted. The first three are inserted even when
    // blank, the deeper ones only with a label: if level 3 is blank and level 4 is not, level 4
    // hangs directly under level 2.
    for (int niveau = 0; niveau < kNiveauxHierarchie; ++niveau) {
        const CString libelle = DonneNiveau(hierarchie, 2 * niveau);
        if (niveau >= kNiveauxToujoursInseres && libelle.IsEmpty())
            continue;
        dernier = m_arbre.InsertItem(libelle, dernier);
    }
    // Selecting the deepest item makes the tree open its parents, so the whole path is visible.
    if (dernier && dernier != TVI_ROOT)
        m_arbre.SelectItem(dernier);
}

void CDlgChoixPathologieVidal::OnChangeEditRecherche()
{
    // The button follows the text, as Enter does not need it.
    CString texte;
    m_recherche.GetWindowText(texte);
    texte.Trim();
    m_rechercher.EnableWindow(texte.GetLength() >= kLongueurMinimale);
}

// Builds "code, tab, label, line feed" from the list's own cells. Both fields go through
// ChampDeSelection, so the only tab and line feed in the line are the separators added here.
CString CDlgChoixPathologieVidal::LigneDeSelection(int nLigne) const
{
    const CString code = nLigne >= 0 ? m_liste.GetItemText(nLigne, 1) : CString();
    const CString libelle = nLigne >= 0 ? m_liste.GetItemText(nLigne, 2) : CString();
    return ChampDeSelection(code) + "\t" + ChampDeSelection(libelle) + "\n";
}

void CDlgChoixPathologieVidal::OnClickListe(NMHDR*, LRESULT* pResult)
{
    const int marque = m_liste.GetSelectionMark();
    if (marque >= 0)
        RemplirArbre(m_liste.GetItemText(marque, 1));
    *pResult = 0;
}

void CDlgChoixPathologieVidal::OnDblclkListe(NMHDR*, LRESULT* pResult)
{
    // Only the marked row is handed over, even when several are selected. Buffer and file must
    // both be filled before InformerModule, since the page reads the choice while the notice is
    // being handled.
    const CString ligne = LigneDeSelection(m_liste.GetSelectionMark());
    EcrireZoneEchange(ligne);
    m_arbre.DeleteAllItems();
    EcrireFichierSelection(kFichierSelectionPathologies, ligne);
    InformerModule(PARAM_PATHOLOGIES_CHOISIES);
    *pResult = 0;
}

void CDlgChoixPathologieVidal::OnColumnclickListe(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}

void CDlgChoixPathologieVidal::Valider()
{
    CString texte;
    // Each line is put in front of the text so far: with C, B, A selected from top to bottom, the
    // text grows from C to BC to ABC, which is the order the database gave.
    for (POSITION pos = m_liste.GetFirstSelectedItemPosition(); pos;)
        texte = LigneDeSelection(m_liste.GetNextSelectedItem(pos)) + texte;
    if (!texte.IsEmpty()) {
        AfficheNombre();
        EcrireFichierSelection(kFichierSelectionPathologies, texte);
    }
    InformerModule(PARAM_PATHOLOGIES_CHOISIES);
}

void CDlgChoixPathologieVidal::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    Disposer(cx, cy);
}

// In a client area of 800 x 600, the list spans x 3 to 346 and the tree 352 to 790, both from y 70
// to 545. The count takes y 545 to 569 and the buttons start at y 572, at x 582 and 697. Valider
// takes the width of Fermer, so that width must stay under 115 to keep the two apart.
void CDlgChoixPathologieVidal::Disposer(int cx, int cy)
{
    // WM_SIZE also arrives before the controls are attached, and with a zero size when the window
    // is minimised.
    if (!m_liste.m_hWnd || cx == 0 || cy == 0)
        return;
    m_arbre.MoveWindow(352, 70, cx - 362, cy - 125);
    m_liste.MoveWindow(3, 70, 343, cy - 125);
    m_nombre.MoveWindow(3, cy - 55, cx - 10, 24);
    CRect fermer;
    m_fermer.GetWindowRect(&fermer);
    m_fermer.MoveWindow(cx - 103, cy - 28, fermer.Width(), 25);
    m_valider.MoveWindow(cx - 218, cy - 28, fermer.Width(), 25);
}
