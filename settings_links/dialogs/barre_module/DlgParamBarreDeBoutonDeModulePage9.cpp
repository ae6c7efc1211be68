/*
 * Edits the tool slots in memory and writes them back to the settings on OK. InitWidgets fills
 * m_Outils and m_nIcones, then shows the first slot through OnSelChangeListbox; from then on
 * m_nOutilCourant names the slot whose texts stand in the edits. MemoriserOutil carries the edits
 * into that slot, so it must run before another slot is shown. Icon numbers do not pass through
 * the edits: PrendreIcone stores them directly. m_bModifie gathers the changes, and without it
 * OnOk writes nothing.
 */
#include "DlgParamBarreDeBoutonDeModulePage9.h"

#include <shellapi.h>

#include "common32.h"
#include "common32_icones.h"
#include "parametres_barre_module.h"

namespace {

constexpr UINT IDD_PAGE9 = 30177;
constexpr UINT IDC_LISTE_OUTILS = 30151;
constexpr UINT IDC_NOM = 30148;
constexpr UINT IDC_PROGRAMME = 30149;
constexpr UINT IDC_ARGUMENT = 30150;
constexpr UINT IDC_ICONES = 30152;
constexpr UINT IDC_FICHIER_ICONE = 30002;
constexpr UINT IDC_PARCOURIR_PROGRAMME = 30168;
constexpr UINT IDC_PARCOURIR_ICONE = 30299;
constexpr UINT kLibelles[] = {30163, 30164, 30165, 30298};
// The tool labels are consecutive strings: slot 3 takes string 30066.
constexpr UINT kPremierLibelleOutil = 30063;
constexpr UINT kTitreFichierIcone = 30003;
constexpr DWORD kOptionsFichier = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
constexpr char kFiltreProgrammes[] = "Programmes (*.exe)|*.exe|Fichier de Commandes MS-DOS (*.bat)|*.bat|"
                                     "Raccourcis Programmes MS-DOS (*.pif)|*.pif||";
constexpr char kFiltreIcones[] = "Programmes (*.exe)|*.exe||";
constexpr COLORREF kFondApercu = RGB(192, 192, 192);
constexpr int kLongueurFichierIcone = 259;

CString Cle(const char* modele, int i)
{
    // The settings keys carry the slot number: "Nom%d" with 3 gives "Nom3".
    CString cle;
    cle.Format(modele, i);
    return cle;
}

} // namespace

CString DonneFichierIcones(const char* fichier)
{
    // Index -1 makes ExtractIconA return the number of icons in the file instead of a handle, so 0
    // means that it holds none and the common file is used. A null or empty name falls back too,
    // without a look at the disk.
    if (fichier && *fichier &&
        reinterpret_cast<UINT_PTR>(::ExtractIconA(AfxGetInstanceHandle(), fichier, static_cast<UINT>(-1))) > 0)
        return fichier;
    return DonneFichierIconesCommunes();
}

IMPLEMENT_DYNCREATE(CDlgParamBarreDeBoutonDeModulePage9, CPropertyPage)

BEGIN_MESSAGE_MAP(CDlgParamBarreDeBoutonDeModulePage9, CQLPropertyPage)
    ON_LBN_SELCHANGE(IDC_LISTE_OUTILS, &CDlgParamBarreDeBoutonDeModulePage9::OnSelchangeListeOutils)
    ON_BN_CLICKED(IDC_PARCOURIR_PROGRAMME, &CDlgParamBarreDeBoutonDeModulePage9::OnParcourirProgramme)
    ON_EN_KILLFOCUS(IDC_NOM, &CDlgParamBarreDeBoutonDeModulePage9::OnKillfocusNom)
    ON_EN_KILLFOCUS(IDC_ARGUMENT, &CDlgParamBarreDeBoutonDeModulePage9::OnKillfocusArgument)
    ON_BN_CLICKED(IDC_PARCOURIR_ICONE, &CDlgParamBarreDeBoutonDeModulePage9::OnParcourirFichierIcone)
    ON_WM_SHOWWINDOW()
    ON_LBN_DBLCLK(IDC_ICONES, &CDlgParamBarreDeBoutonDeModulePage9::OnDblclkIcones)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CDlgParamBarreDeBoutonDeModulePage9::CDlgParamBarreDeBoutonDeModulePage9() : CQLPropertyPage(IDD_PAGE9) {}

void CDlgParamBarreDeBoutonDeModulePage9::DoDataExchange(CDataExchange* pDX)
{
    CQLPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FICHIER_ICONE, m_EditFichierIcone);
    DDX_Control(pDX, IDC_ARGUMENT, m_EditArgument);
    DDX_Control(pDX, IDC_NOM, m_EditNom);
    DDX_Control(pDX, IDC_PROGRAMME, m_EditProgramme);
    DDX_Control(pDX, IDC_LISTE_OUTILS, m_ListeOutils);
    DDX_Control(pDX, IDC_ICONES, m_ListeIcones);
}

BOOL CDlgParamBarreDeBoutonDeModulePage9::OnInitDialog()
{
    return CQLPropertyPage::OnInitDialog();
}

CString CDlgParamBarreDeBoutonDeModulePage9::LibelleOutil(int i)
{
    // Field 1 is the text after the string's first line feed; field 0 is the text before it.
    return SousChaine(QLLoadString(kPremierLibelleOutil + static_cast<UINT>(i)), 1, "\n");
}

CString CDlgParamBarreDeBoutonDeModulePage9::TexteDe(UINT id) const
{
    CString texte;
    GetDlgItemText(static_cast<int>(id), texte);
    return texte;
}

void CDlgParamBarreDeBoutonDeModulePage9::InitWidgets()
{
    for (UINT id : kLibelles)
        SetDlgItemText(static_cast<int>(id), QLLoadString(id));
    // The slots must be read before OnSelChangeListbox below, which shows one of them.
    LireOutils();
    m_ListeOutils.ResetContent();
    for (int i = 0; i < kNombreOutils; ++i)
        m_ListeOutils.AddString(LibelleOutil(i));
    // SetCurSel sends no LBN_SELCHANGE, so the first display has to be called by hand.
    m_ListeOutils.SetCurSel(0);
    OnSelChangeListbox();

    // Without level 2 the tool list stays enabled: the slots can still be looked through, while
    // the edits, the icon list and the browse buttons are locked.
    if (!DroitBarreModule(2)) {
        for (CEdit* edit : {&m_EditNom, &m_EditProgramme, &m_EditArgument, &m_EditFichierIcone})
            edit->SetReadOnly(TRUE);
        m_ListeIcones.EnableWindow(FALSE);
        for (UINT id : {IDC_PARCOURIR_PROGRAMME, IDC_PARCOURIR_ICONE})
            if (CWnd* bouton = GetDlgItem(static_cast<int>(id)))
                bouton->EnableWindow(FALSE);
    }
}

void CDlgParamBarreDeBoutonDeModulePage9::LireOutils()
{
    for (int i = 0; i < kNombreOutils; ++i) {
        TOutil& outil = m_Outils[static_cast<size_t>(i)];
        outil.nom = LireApplicationIni(kSectionOutilsUtilisateur, Cle("Nom%d", i), LibelleOutil(i));
        outil.chemin = LireApplicationIni(kSectionOutilsUtilisateur, Cle("Chemin%d", i), "");
        outil.argument = LireApplicationIni(kSectionOutilsUtilisateur, Cle("Argument%d", i), "");
        // The program path is the default here, so chemin has to be read first: a tool without a
        // stored icon file takes its icons from its program.
        outil.fichierIcone = LireApplicationIni(kSectionOutilsUtilisateur, Cle("FichierIcone%d", i), outil.chemin);
        m_nIcones[static_cast<size_t>(i)] =
            static_cast<UINT>(LireApplicationIni(kSectionOutilsUtilisateur, Cle("Icone%d", i), 0));
    }
}

void CDlgParamBarreDeBoutonDeModulePage9::AfficherOutil(int i)
{
    const TOutil& outil = m_Outils[static_cast<size_t>(i)];
    m_EditNom.SetWindowText(outil.nom);
    m_EditProgramme.SetWindowText(outil.chemin);
    m_EditArgument.SetWindowText(outil.argument);
    m_EditFichierIcone.SetWindowText(outil.fichierIcone);
}

void CDlgParamBarreDeBoutonDeModulePage9::MemoriserOutil()
{
    // Before the first selection m_nOutilCourant is -1 and no slot can take the texts.
    if (m_nOutilCourant < 0 || m_nOutilCourant >= kNombreOutils)
        return;
    TOutil& outil = m_Outils[static_cast<size_t>(m_nOutilCourant)];
    outil.nom = TexteDe(IDC_NOM);
    outil.chemin = TexteDe(IDC_PROGRAMME);
    outil.argument = TexteDe(IDC_ARGUMENT);
    outil.fichierIcone = TexteDe(IDC_FICHIER_ICONE);
}

void CDlgParamBarreDeBoutonDeModulePage9::OnSelchangeListeOutils()
{
    OnSelChangeListbox();
}

void CDlgParamBarreDeBoutonDeModulePage9::OnSelChangeListbox()
{
    const int choisi = m_ListeOutils.GetCurSel();
    if (choisi < 0 || choisi >= kNombreOutils)
        return;
    // The first display has no earlier slot to store and does not count as a change.
    if (m_nOutilCourant < 0) {
        m_nOutilCourant = choisi;
        AfficherOutil(choisi);
    } else if (choisi != m_nOutilCourant) {
        // The order matters. Going from slot 2 to slot 5, the edits are stored while
        // m_nOutilCourant is still 2, then refilled from slot 5, and only then does the index
        // move. With the index moved first, the texts of slot 2 would overwrite slot 5.
        MemoriserOutil();
        AfficherOutil(choisi);
        m_nOutilCourant = choisi;
        m_bModifie = 1;
    } else {
        return;
    }
    m_ListeIcones.PopulateIconsFromFile(DonneFichierIcones(TexteDe(IDC_FICHIER_ICONE)));
    AfficherIconeOutil();
}

void CDlgParamBarreDeBoutonDeModulePage9::OnKillfocusNom()
{
    if (m_ListeOutils.GetCurSel() < 0 || m_nOutilCourant < 0)
        return;
    if (TexteDe(IDC_NOM) == m_Outils[static_cast<size_t>(m_nOutilCourant)].nom)
        return;
    m_bModifie = 1;
    // The preview draws the name from m_Outils, not from the edit, so the slot is updated before
    // the redraw.
    MemoriserOutil();
    AfficherIconeOutil();
}

void CDlgParamBarreDeBoutonDeModulePage9::OnKillfocusArgument()
{
    if (m_ListeOutils.GetCurSel() < 0 || m_nOutilCourant < 0)
        return;
    if (TexteDe(IDC_ARGUMENT) == m_Outils[static_cast<size_t>(m_nOutilCourant)].argument)
        return;
    m_bModifie = 1;
    MemoriserOutil();
}

void CDlgParamBarreDeBoutonDeModulePage9::PrendreIcone(int nIndex)
{
    // A list without a selection gives -1, which would turn into a huge number once cast to UINT.
    if (m_nOutilCourant < 0 || nIndex < 0)
        return;
    m_nIcones[static_cast<size_t>(m_nOutilCourant)] = static_cast<UINT>(nIndex);
    m_bModifie = 1;
    AfficherIconeOutil();
}

void CDlgParamBarreDeBoutonDeModulePage9::OnDblclkIcones()
{
    // A double-click beside every icon chooses none.
    PrendreIcone(m_ListeIcones.GetCurSel());
}

void CDlgParamBarreDeBoutonDeModulePage9::ChargerIconesEtPrendrePremiere(const CString& fichier)
{
    // As DonneFichierIcones can fall back to the common file, the first icon may come from there
    // instead of from fichier. PrendreIcone also sets m_bModifie, which the two browse handlers do
    // not do themselves.
    if (m_ListeIcones.PopulateIconsFromFile(DonneFichierIcones(fichier)) > 0) {
        m_ListeIcones.SetCurSel(0);
        PrendreIcone(0);
    }
}

void CDlgParamBarreDeBoutonDeModulePage9::OnParcourirProgramme()
{
    const int choisi = m_ListeOutils.GetCurSel();
    if (choisi < 0 || m_nOutilCourant < 0)
        return;
    CFileDialog dialogue(TRUE, nullptr, TexteDe(IDC_PROGRAMME), kOptionsFichier, kFiltreProgrammes, this);
    // m_ofn keeps only a pointer to the text, so titre must live until DoModal returns.
    const CString titre = LibelleOutil(choisi);
    dialogue.m_ofn.lpstrTitle = titre;
    if (dialogue.DoModal() != IDOK)
        return;
    const CString chemin = dialogue.GetPathName();
    // A new program also becomes the icon file. Both edits are filled before the icons are loaded,
    // because the preview redrawn by PrendreIcone reads the icon file's name from its edit.
    m_EditProgramme.SetWindowText(chemin);
    m_EditFichierIcone.SetWindowText(chemin);
    ChargerIconesEtPrendrePremiere(chemin);
    if (chemin != m_Outils[static_cast<size_t>(m_nOutilCourant)].chemin)
        MemoriserOutil();
}

void CDlgParamBarreDeBoutonDeModulePage9::OnParcourirFichierIcone()
{
    const int choisi = m_ListeOutils.GetCurSel();
    if (choisi < 0 || m_nOutilCourant < 0)
        return;
    CFileDialog dialogue(TRUE, nullptr, TexteDe(IDC_FICHIER_ICONE), kOptionsFichier, kFiltreIcones, this);
    CString libelle = LibelleOutil(choisi);
    libelle.MakeLower();
    const CString titre = QLLoadString(kTitreFichierIcone) + libelle;
    dialogue.m_ofn.lpstrTitle = titre;
    if (dialogue.DoModal() != IDOK)
        return;
    const CString chemin = dialogue.GetPathName();
    m_EditFichierIcone.SetWindowText(chemin);
    ChargerIconesEtPrendrePremiere(chemin);
    if (chemin != m_Outils[static_cast<size_t>(m_nOutilCourant)].fichierIcone)
        MemoriserOutil();
}

CRect CDlgParamBarreDeBoutonDeModulePage9::RectApercu() const
{
    // Before DoDataExchange has attached the controls there is no layout to measure; the empty
    // rectangle makes AfficherIconeOutil stop.
    if (!m_EditFichierIcone.m_hWnd || !m_ListeOutils.m_hWnd)
        return CRect();
    CRect edit;
    CRect liste;
    m_EditFichierIcone.GetWindowRect(&edit);
    m_ListeOutils.GetWindowRect(&liste);
    ScreenToClient(&edit);
    ScreenToClient(&liste);
    // The preview takes the space under the icon file edit, down to the bottom of the tool list:
    // an edit from (200,150) to (400,170) and a list ending at 260 give (200,170) to (400,260).
    return CRect(edit.left, edit.bottom, edit.right, liste.bottom);
}

void CDlgParamBarreDeBoutonDeModulePage9::AfficherIconeOutil()
{
    if (!m_hWnd)
        return;
    const CRect zone = RectApercu();
    if (zone.IsRectEmpty())
        return;
    // Drawing on a DC obtained here, outside WM_PAINT, shows a change at once; OnPaint calls this
    // method again to restore the preview.
    HDC dc = ::GetDC(m_hWnd);
    if (!dc)
        return;
    HBRUSH fond = ::CreateSolidBrush(kFondApercu);
    RECT rect = zone;
    ::FillRect(dc, &rect, fond);
    ::DeleteObject(fond);
    if (m_nOutilCourant >= 0) {
        const UINT numero = m_nIcones[static_cast<size_t>(m_nOutilCourant)];
        // A number past the icons selects nothing and draws no icon.
        if (numero < static_cast<UINT>(m_ListeIcones.GetCount()))
            m_ListeIcones.SetCurSel(static_cast<int>(numero));
        CString fichier = TexteDe(IDC_FICHIER_ICONE).Left(kLongueurFichierIcone);
        HICON icone = nullptr;
        const CString source = DonneFichierIcones(fichier);
        // The call with -1 only counts the icons. In a file with 3 icons, numbers 0 to 2 are
        // extracted; from 3 on icone stays null.
        if (numero < ::ExtractIconExA(source, -1, nullptr, nullptr, 0))
            ::ExtractIconExA(source, static_cast<int>(numero), &icone, nullptr, 1);
        // WM_GETFONT gives null when the page uses the system font; the DC then keeps the font it
        // has.
        HFONT police = reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
        HGDIOBJ anciennePolice = police ? ::SelectObject(dc, police) : nullptr;
        DessineUneIconeATexte(dc, rect, icone, m_Outils[static_cast<size_t>(m_nOutilCourant)].nom);
        if (anciennePolice)
            ::SelectObject(dc, anciennePolice);
        // Icons from ExtractIconExA belong to the caller; as this runs at every paint, undestroyed
        // ones would pile up.
        if (icone)
            ::DestroyIcon(icone);
    }
    ::ReleaseDC(m_hWnd, dc);
}

void CDlgParamBarreDeBoutonDeModulePage9::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CQLPropertyPage::OnShowWindow(bShow, nStatus);
    if (bShow)
        AfficherIconeOutil();
}

void CDlgParamBarreDeBoutonDeModulePage9::OnPaint()
{
    // The base paints first, otherwise its painting could cover the preview.
    CQLPropertyPage::OnPaint();
    AfficherIconeOutil();
}

void CDlgParamBarreDeBoutonDeModulePage9::OnOk()
{
    // A page that was never opened has no window and its slots are still empty; writing them would
    // wipe the stored tools.
    if (!m_hWnd || m_ListeOutils.GetCurSel() < 0 || !m_bModifie)
        return;
    for (int i = 0; i < kNombreOutils; ++i) {
        const TOutil& outil = m_Outils[static_cast<size_t>(i)];
        EcrireApplicationIni(kSectionOutilsUtilisateur, Cle("Nom%d", i), outil.nom);
        EcrireApplicationIni(kSectionOutilsUtilisateur, Cle("Chemin%d", i), outil.chemin);
        EcrireApplicationIni(kSectionOutilsUtilisateur, Cle("Argument%d", i), outil.argument);
        EcrireApplicationIni(kSectionOutilsUtilisateur, Cle("FichierIcone%d", i), outil.fichierIcone);
        EcrireApplicationIni(kSectionOutilsUtilisateur, Cle("Icone%d", i), static_cast<int>(m_nIcones[static_cast<size_t>(i)]));
    }
}
