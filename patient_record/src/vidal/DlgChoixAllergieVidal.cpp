/*
 * Searches the drug database for allergies by substance or by class, and passes the chosen ones to
 * the module. OnInitDialog checks the database, attaches the controls and runs one search whose
 * result is thrown away. Each search goes from OnBoutonRechercher to RemplirListe; a double click
 * or the add button then turns lines into text with LigneDeSelection, writes it to the exchange
 * zone and the selection file, and notifies the module. g_nTypeRechercheAllergie carries the kind
 * of search from the first step to the last.
 */
#include "vidal/DlgChoixAllergieVidal.h"

#include <memory>
#include <vector>

#include "common32.h"
#include "informe_codes.h"
#include "vidal/AccesVidal.h"
#include "vidal/ObjAllergieVidal.h"
#include "vidal/SelectionVidal.h"

// Outlives the dialog. OnBoutonRechercher sets it before RemplirListe picks an icon by it.
int g_nTypeRechercheAllergie = 1;

namespace {

constexpr UINT kTitre = 10038;
constexpr UINT kTexteTropCourt = 80713;
constexpr UINT kTexteRienTrouve = 80712;
constexpr UINT kTexteAucunResultat = 80711;
constexpr UINT kTitreLibelle = 80714;
constexpr UINT kIconeFenetre = 15182;
constexpr UINT kIconeSubstance = 15181;
constexpr UINT kIconeClasse = 10032;
constexpr UINT kIconeAjouter = 15183;
constexpr UINT kIconeFermer = 15186;
constexpr int kTailleIcone = 16;
// Counted after trimming. The class search itself asks only for a text that is not empty.
constexpr int kLongueurMinimaleSubstance = 2;
constexpr int kTypeSubstances = 1;
constexpr int kTypeClasses = 0;
// Must have at least kLongueurMinimaleSubstance characters, or the opening search would stop at
// the message for a text that is too short.
constexpr char kAmorce[] = "saccharose";
constexpr char kFormatNombre[] = "%d items trouvés";
constexpr char kSection[] = "Propriétés\\Modules\\Etat-civil";
constexpr char kDispositionParDefaut[] = "0;1;5;0,7;1,100;2,100;3,100;4,100";

using Dlg = CDlgChoixAllergieVidal;

// The captions taken from the string of the control's own number.
constexpr int kLibelles[] = {Dlg::IDC_RECHERCHER, Dlg::IDC_AJOUTER, Dlg::IDC_FERMER, Dlg::IDC_LIBELLE_RECHERCHE,
                             Dlg::IDC_LIBELLE_LISTE, Dlg::IDC_SUBSTANCES, Dlg::IDC_CLASSES};

// Icon, label, then the columns the default layout keeps at no width.
constexpr UINT kColonnes[] = {0, kTitreLibelle, 0, 0, 0};

// BM_SETIMAGE does not hand the icon over to the button: the dialog still owns the handle and
// destroys it in its destructor.
void FixeIconeBouton(CButton& bouton, HICON icone)
{
    if (bouton.m_hWnd && icone)
        bouton.SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icone));
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgChoixAllergieVidal, CDialog)
    ON_BN_CLICKED(CDlgChoixAllergieVidal::IDC_RECHERCHER, &CDlgChoixAllergieVidal::OnBoutonRechercher)
    ON_EN_CHANGE(CDlgChoixAllergieVidal::IDC_RECHERCHE, &CDlgChoixAllergieVidal::OnChangeRecherche)
    ON_BN_CLICKED(CDlgChoixAllergieVidal::IDC_SUBSTANCES, &CDlgChoixAllergieVidal::OnRadioType)
    ON_BN_CLICKED(CDlgChoixAllergieVidal::IDC_CLASSES, &CDlgChoixAllergieVidal::OnRadioType)
    ON_LBN_DBLCLK(CDlgChoixAllergieVidal::IDC_LISTE, &CDlgChoixAllergieVidal::OnDblclkListe)
    ON_BN_CLICKED(CDlgChoixAllergieVidal::IDC_AJOUTER, &CDlgChoixAllergieVidal::OnBoutonAjouter)
    ON_BN_CLICKED(CDlgChoixAllergieVidal::IDC_FERMER, &CDlgChoixAllergieVidal::OnFermer)
END_MESSAGE_MAP()

CDlgChoixAllergieVidal::CDlgChoixAllergieVidal(CWnd* pParent)
    : CDialog(IDD_CHOIX_ALLERGIE_VIDAL, pParent), m_pVidal(GetVidalUser())
{
    g_pVidalUser = m_pVidal;
}

CDlgChoixAllergieVidal::~CDlgChoixAllergieVidal()
{
    // The list's lines share the kind icons: empty it before they go.
    if (m_liste.m_hWnd)
        m_liste.ViderLaListe();
    // The test skips icons that were not loaded, as when OnInitDialog returned early because the
    // database was absent.
    for (HICON icone : {m_hIconeFenetre, m_hPetiteIcone, m_hIconeSubstance, m_hIconeClasse, m_hIconesBoutons[0],
                        m_hIconesBoutons[1], m_hIconesBoutons[2]})
        if (icone)
            DestroyIcon(icone);
}

BOOL CDlgChoixAllergieVidal::OnInitDialog()
{
    CDialog::OnInitDialog();

    // The state is asked again: it may have changed since the construction.
    const EtatVidal etat = VerifieVidalDuChoix(*this, m_pVidal);
    // Only an absent database stops the setup. With one that is out of date the dialog is already
    // due to close, but the rest still runs and AmorcerRecherche leaves its search out.
    if (etat == EtatVidal::Absent)
        return TRUE;

    // The members must be attached to their controls before AmorcerRecherche, which reads and
    // writes through them.
    m_recherche.SubclassDlgItem(IDC_RECHERCHE, this);
    m_rechercher.SubclassDlgItem(IDC_RECHERCHER, this);
    m_ajouter.SubclassDlgItem(IDC_AJOUTER, this);
    m_fermer.SubclassDlgItem(IDC_FERMER, this);
    m_nombre.SubclassDlgItem(IDC_NOMBRE, this);
    m_liste.SubclassDlgItem(IDC_LISTE, this);
    m_liste.m_nOption = 1;
    for (UINT titre : kColonnes)
        m_liste.AjouterColonne(titre ? QLLoadString(titre) : CString(), 0, 0);
    m_liste.AppliqueDisposition(kDispositionParDefaut);
    // Loaded before the opening search, because RemplirListe already gives these icons to its
    // lines.
    m_hIconeSubstance = QLLoadIcon(kIconeSubstance, kTailleIcone);
    m_hIconeClasse = QLLoadIcon(kIconeClasse, kTailleIcone);

    // OnBoutonRechercher reads this choice. With neither button checked, the opening search would
    // be made among the classes.
    CheckRadioButton(IDC_SUBSTANCES, IDC_CLASSES, IDC_SUBSTANCES);
    AmorcerRecherche();

    m_recherche.SetFocus();
    // The opening search enables this button when it finds something. Its lines have been removed
    // since, so the button must be disabled again.
    m_ajouter.EnableWindow(FALSE);
    AfficheLibelles();

    // The search field is empty now; OnChangeRecherche enables the button once two characters are
    // typed.
    m_rechercher.EnableWindow(FALSE);
    CenterWindow();
    m_liste.ViderLaListe();
    m_liste.InitTitre(1, 0);
    m_liste.RestaureLaListe(kSection, kDispositionParDefaut);
    m_liste.PositionneLeTitre();
    return FALSE; // the focus was given to the search field
}

void CDlgChoixAllergieVidal::AmorcerRecherche()
{
    // The first search of a session is slow in the drug database: it is made
    // while the dialog opens, and its result is not shown. A database that is
    // out of date would only answer it with a second, misleading message.
    m_recherche.SetWindowText(kAmorce);
    if (DonneEtatVidal(m_pVidal) == EtatVidal::Utilisable)
        OnBoutonRechercher();
    m_liste.ViderLaListe();
    m_recherche.SetWindowText("");
    m_nombre.SetWindowText("");
}

void CDlgChoixAllergieVidal::AfficheLibelles()
{
    for (int id : kLibelles)
        SetDlgItemText(id, QLLoadString(static_cast<UINT>(id)));
    SetWindowText(QLLoadString(kTitre));
    m_hIconeFenetre = QLLoadIcon(kIconeFenetre);
    m_hPetiteIcone = QLLoadIcon(kIconeFenetre, kTailleIcone);
    if (m_hIconeFenetre)
        SetIcon(m_hIconeFenetre, TRUE);
    if (m_hPetiteIcone)
        SetIcon(m_hPetiteIcone, FALSE);
    // The search button shows the same picture as the window, loaded separately so that each
    // handle is destroyed exactly once.
    m_hIconesBoutons[0] = QLLoadIcon(kIconeFermer, kTailleIcone);
    m_hIconesBoutons[1] = QLLoadIcon(kIconeFenetre, kTailleIcone);
    m_hIconesBoutons[2] = QLLoadIcon(kIconeAjouter, kTailleIcone);
    FixeIconeBouton(m_fermer, m_hIconesBoutons[0]);
    FixeIconeBouton(m_rechercher, m_hIconesBoutons[1]);
    FixeIconeBouton(m_ajouter, m_hIconesBoutons[2]);
}

// Reached by the Enter key. The base class is deliberately not called, since CDialog::OnOK would
// close the dialog instead of searching.
void CDlgChoixAllergieVidal::OnOK()
{
    OnBoutonRechercher();
}

// Ends with IDCANCEL even after allergies were added: those were passed on at the time of each
// addition, so the dialog's result does not carry them.
void CDlgChoixAllergieVidal::OnFermer()
{
    EndDialog(IDCANCEL);
}

void CDlgChoixAllergieVidal::OnBoutonRechercher()
{
    CString texte;
    m_recherche.GetWindowText(texte);
    texte.Trim();
    CWaitCursor attente;

    CString resultat;
    if (IsDlgButtonChecked(IDC_SUBSTANCES)) {
        g_nTypeRechercheAllergie = kTypeSubstances;
        if (texte.GetLength() < kLongueurMinimaleSubstance) {
            m_recherche.SetFocus();
            AfxMessageBox(QLLoadString(kTexteTropCourt));
            return;
        }
        // If the object or this operation is missing, the result stays empty and no call is made
        // through a null pointer.
        if (m_pVidal && m_pVidal->RechercheSubstances)
            resultat = CopieTexteVidal(m_pVidal->RechercheSubstances(texte));
    } else {
        g_nTypeRechercheAllergie = kTypeClasses;
        if (texte.IsEmpty()) {
            m_recherche.SetFocus();
            AfxMessageBox(QLLoadString(kTexteTropCourt));
            return;
        }
        if (m_pVidal && m_pVidal->RechercheClassesAllergie)
            resultat = CopieTexteVidal(m_pVidal->RechercheClassesAllergie(texte));
    }

    if (RemplirListe(resultat)) {
        m_recherche.SetFocus();
        m_ajouter.EnableWindow(TRUE);
    } else {
        // The focus is moved before the add button is disabled and the message opens, so the user
        // comes back to the search field on closing it.
        m_recherche.SetFocus();
        m_ajouter.EnableWindow(FALSE);
        AfxMessageBox(QLLoadString(kTexteRienTrouve));
    }
    AfficheNombre();
}

// Replaces the list's lines with those of the result and returns 1 if there is at least one,
// otherwise 0. The caller enables the add button by that answer.
int CDlgChoixAllergieVidal::RemplirListe(const CString& resultat)
{
    m_liste.ViderLaListe();
    CString rien = QLLoadString(kTexteAucunResultat);
    rien.Trim();
    // The library can say in words that it found nothing. That text is recognised by comparison
    // with the module's own string, ignoring case, so that it does not become a line of the list.
    if (resultat.CompareNoCase(rien) == 0)
        return 0;
    HICON icone = g_nTypeRechercheAllergie == kTypeSubstances ? m_hIconeSubstance : m_hIconeClasse;
    for (const CString& ligne : LignesDuResultat(resultat)) {
        CString libelle = SousChaine(ligne, -3, '\t');
        CString code = SousChaine(ligne, -2, '\t');
        m_liste.AjouteObjet(std::make_unique<CObjAllergieVidal>(libelle.Trim(), code.Trim(), icone));
    }
    // A result that holds no line is nothing found too: an empty list must
    // not offer the add button.
    return m_liste.GetCount() > 0 ? 1 : 0;
}

void CDlgChoixAllergieVidal::AfficheNombre()
{
    // Counts every line listed, not only the selected ones.
    CString nombre;
    nombre.Format(kFormatNombre, m_liste.GetCount());
    m_nombre.SetWindowText(nombre);
}

void CDlgChoixAllergieVidal::OnChangeRecherche()
{
    CString texte;
    m_recherche.GetWindowText(texte);
    texte.Trim();
    // Blanks at either end do not count: " a " has a length of 1 and keeps the button disabled,
    // while "ab" enables it. The limit is the same for both kinds of search.
    m_rechercher.EnableWindow(texte.GetLength() >= kLongueurMinimaleSubstance);
}

// Changing the kind starts no search; the lines listed stay until the next one.
void CDlgChoixAllergieVidal::OnRadioType()
{
    m_recherche.SetFocus();
}

// One line of the selection: code, label and kind, separated by tabs and ended by a line feed. The
// kind is written as 1 for a substance and 2 for a class, although kTypeClasses is 0 inside the
// dialog. A line without an allergy object gives an empty text, which adds nothing to a joined
// selection.
CString CDlgChoixAllergieVidal::LigneDeSelection(int nLigne) const
{
    const auto* objet = dynamic_cast<const CObjAllergieVidal*>(m_liste.ObjetLigne(nLigne));
    if (!objet)
        return CString();
    CString ligne = ChampDeSelection(objet->Code()) + "\t" + ChampDeSelection(objet->Libelle()) + "\t" +
                    (g_nTypeRechercheAllergie == kTypeSubstances ? "1" : "2");
    return ligne.Trim() + "\n";
}

void CDlgChoixAllergieVidal::OnDblclkListe()
{
    // Read before the selection is cleared, so that clearing it cannot affect which line is taken.
    const int courante = m_liste.GetCaretIndex();
    m_liste.SetSel(-1, FALSE);
    // If the caret names no existing line, nothing is written and the module is not notified.
    if (courante < 0 || courante >= m_liste.GetCount())
        return;
    m_liste.SetSel(courante, TRUE);

    const CString ligne = LigneDeSelection(courante);
    // The zone and the file are both written before InformerModule, so the new choice is in place
    // when the notice goes out.
    EcrireZoneEchange(ligne);
    EcrireFichierSelection(kFichierSelectionAllergies, ligne);
    AfficheNombre();
    InformerModule(PARAM_ALLERGIES_CHOISIES);
}

void CDlgChoixAllergieVidal::OnBoutonAjouter()
{
    const int nombre = m_liste.GetSelCount();
    if (nombre > 0) {
        std::vector<int> lignes(static_cast<size_t>(nombre));
        // GetSelItems returns the number of indices copied, or a negative value on failure, in
        // which case the loop adds nothing.
        const int lues = m_liste.GetSelItems(nombre, lignes.data());
        CString texte;
        for (int i = 0; i < lues; ++i)
            texte += LigneDeSelection(lignes[static_cast<size_t>(i)]);
        // All the selected lines go out as one text, each already ending with its own line feed.
        EcrireZoneEchange(texte);
        EcrireFichierSelection(kFichierSelectionAllergies, texte);
        AfficheNombre();
    }
    InformerModule(PARAM_ALLERGIES_CHOISIES);
}
