/*
 * Lets the user pick one template file of the texts folder and hands its name back through the
 * shared exchange buffer. A constructor fixes the mode; the pattern form also reads the buffer
 * there, for a name to propose. OnInitDialog then lists the matching files and selects a row, and
 * OK or a double click copies the selected name to m_strModele and the buffer. The file list comes
 * from ModelesDuDossierTextes, which reads the disk anew at each call.
 */
#include "DlgImprimeDocument.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "common32.h"
#include "datastore.h"
#include "records/TZoneEchange.h"

namespace {

// The kinds of files that are document templates.
const char* const kExtensionsModeles[] = {".doc", ".docx", ".dot", ".rtf", ".odt", ".hed", ".htm", ".html", ".txt"};

bool EstModele(const CString& nom)
{
    // The last dot decides: "lettre.v2.DOC" gives ".DOC" and is accepted whatever its case, while
    // "lettre" has no dot and is refused.
    const int point = nom.ReverseFind('.');
    if (point < 0)
        return false;
    const CString extension = nom.Mid(point);
    return std::any_of(std::begin(kExtensionsModeles), std::end(kExtensionsModeles),
                       [&](const char* e) { return extension.CompareNoCase(e) == 0; });
}

} // namespace

std::vector<CString> ModelesDuDossierTextes()
{
    return ModelesDuDossierTextes(nullptr);
}

std::vector<CString> ModelesDuDossierTextes(const char* pszMasque)
{
    std::vector<CString> modeles;
    const CString dossier = DonneCheminTextes(0);
    const CString masque = pszMasque && *pszMasque ? CString(pszMasque) : CString("*.*");
    // A pattern names files of the folder only, never another folder.
    if (masque.FindOneOf("\\/:") >= 0)
        return modeles;
    WIN32_FIND_DATAA trouve{};
    // The folder and the pattern are joined as they are, so the folder path has to end with its
    // own separator.
    HANDLE recherche = ::FindFirstFileA(dossier + masque, &trouve);
    if (recherche == INVALID_HANDLE_VALUE)
        return modeles;
    do {
        // The extension test applies to an explicit pattern too: "*.exe" yields an empty list even
        // when such files exist.
        if (!(trouve.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && EstModele(trouve.cFileName))
            modeles.emplace_back(trouve.cFileName);
    } while (::FindNextFileA(recherche, &trouve));
    ::FindClose(recherche);
    // The file system promises no useful order, hence the sort.
    std::sort(modeles.begin(), modeles.end(), [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    return modeles;
}

BEGIN_MESSAGE_MAP(CDlgImprimeDocument, CDialog)
    ON_LBN_DBLCLK(IDC_LISTE_MODELES, &CDlgImprimeDocument::OnDoubleClicModele)
END_MESSAGE_MAP()

CDlgImprimeDocument::CDlgImprimeDocument(CWnd* pParent, int nTypeDocument, BOOL bChoixOuverture)
    : CDialog(IDD_IMPRIME_DOCUMENT, pParent), m_nTypeDocument(nTypeDocument), m_bChoixOuverture(bChoixOuverture)
{
}

CDlgImprimeDocument::CDlgImprimeDocument(CWnd* pParent, const char* pszMasque, int nMode)
    : CDialog(IDD_IMPRIME_DOCUMENT, pParent), m_bChoixOuverture(nMode == 1), m_bParMasque(true),
      m_strMasque(pszMasque ? pszMasque : "")
{
    // The proposal is copied now because OnInitDialog runs only later, in DoModal. strnlen keeps
    // the read inside the text area even when no terminator is found there.
    if (const char* zone = DonneZoneEchange())
        m_strPropose = CString(zone, static_cast<int>(strnlen(zone, TAILLE_TEXTE_ZONE_ECHANGE)));
}

BOOL CDlgImprimeDocument::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_DOSSIER_MODELES, DonneCheminTextes(0));
    CWnd* liste = GetDlgItem(IDC_LISTE_MODELES);
    for (const CString& modele : ModelesDuDossierTextes(m_bParMasque ? m_strMasque.GetString() : nullptr))
        liste->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(modele.GetString()));
    LRESULT propose = LB_ERR;
    // The start index -1 searches the whole list, and this message ignores case. A proposed name
    // that is no longer listed falls back to the first row.
    if (!m_strPropose.IsEmpty())
        propose = liste->SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(m_strPropose.GetString()));
    if (propose != LB_ERR)
        liste->SendMessage(LB_SETCURSEL, static_cast<WPARAM>(propose), 0);
    else if (liste->SendMessage(LB_GETCOUNT, 0, 0) > 0)
        liste->SendMessage(LB_SETCURSEL, 0, 0);
    if (CWnd* choix = GetDlgItem(IDC_OUVRIR_AU_LIEU_D_IMPRIMER))
        choix->ShowWindow(m_bChoixOuverture ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void CDlgImprimeDocument::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Without the choice the box is hidden and never read, so m_nOuvrirAuLieuDImprimer keeps its
    // 0.
    if (m_bChoixOuverture)
        DDX_Check(pDX, IDC_OUVRIR_AU_LIEU_D_IMPRIMER, m_nOuvrirAuLieuDImprimer);
}

void CDlgImprimeDocument::OnOK()
{
    CWnd* liste = GetDlgItem(IDC_LISTE_MODELES);
    const int choisi = static_cast<int>(liste->SendMessage(LB_GETCURSEL, 0, 0));
    if (choisi < 0) {
        // Nothing to choose from, or nothing chosen: the same as Cancel.
        OnCancel();
        return;
    }
    char nom[MAX_PATH] = {};
    const LRESULT longueur = liste->SendMessage(LB_GETTEXTLEN, choisi, 0);
    // LB_GETTEXT takes no buffer size, so the length is checked first. Both limits are strict to
    // leave room for the terminator: nom holds at most MAX_PATH - 1 characters. A name that does
    // not fit leaves the dialog open and the exchange buffer unchanged.
    if (longueur <= 0 || longueur >= static_cast<LRESULT>(sizeof nom) ||
        static_cast<size_t>(longueur) >= TAILLE_TEXTE_ZONE_ECHANGE)
        return;
    liste->SendMessage(LB_GETTEXT, choisi, reinterpret_cast<LPARAM>(nom));
    // Done before the results are stored, so that a failed exchange changes neither m_strModele
    // nor the buffer.
    if (!UpdateData(TRUE))
        return;
    m_strModele = nom;
    if (char* zone = DonneZoneEchange())
        AfxCopyField(zone, TAILLE_TEXTE_ZONE_ECHANGE, nom);
    CDialog::OnOK();
}

void CDlgImprimeDocument::OnCancel()
{
    // Also reached from OnOK when no row is selected. The other form leaves the buffer alone.
    if (m_bParMasque) {
        if (char* zone = DonneZoneEchange())
            zone[0] = '\0';
    }
    CDialog::OnCancel();
}

void CDlgImprimeDocument::OnDoubleClicModele()
{
    OnOK();
}
