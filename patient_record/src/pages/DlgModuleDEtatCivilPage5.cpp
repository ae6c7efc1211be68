/*
 * Shows two lists of patients tied to the one in g_Patient, one for each link field, and opens the
 * patient of a double-clicked row. Both lists go through RemplirListe, which gets the field, the
 * table key and the group box from a TLien and puts the head of the group first, then those
 * attached to that head. The links are only displayed here, never changed. The lists can be used
 * only outside entry.
 */
#include "DlgModuleDEtatCivilPage5.h"

#include <array>
#include <cstring>

#include "DroitsDuModule.h"
#include "EtatDuModule.h"
#include "LignePatientLie.h"
#include "ModeDuModule.h"
#include "common32.h"
#include "wmu_messages.h"

namespace {

constexpr char kSection[] = "Propriétés\\Modules\\Etat-civil";
constexpr char kDispositionItalienne[] = "0;1;3;1,50;2,80;3,100";
constexpr char kDispositionParDefaut[] = "0;1;4;0,12;1,50;2,80;3,100";
constexpr LANGID kItalien = 0x410;

constexpr int kModeNouveau = 2;
constexpr int kModeModification = 3;

struct TColonne {
    UINT titre;
    EChampPatient champ;
    int format1;
    int format2;
};
// Titles and cell fields share this one order: PrepareLaListe adds the columns from it and kChamps
// is derived from it, so a column is added or moved here alone.
constexpr std::array<TColonne, 8> kColonnes{{
    {7461, EChampPatient::Numero, 2, 7},
    {3028, EChampPatient::Nom, 0, 11},
    {7052, EChampPatient::Prenom, 0, 11},
    {7464, EChampPatient::DateNaissance, 0, 15},
    {7466, EChampPatient::NomJeuneFille, 0, 11},
    {2025, EChampPatient::Telephone1, 0, 11},
    {7359, EChampPatient::Praticien, 1, 12},
    {7468, EChampPatient::DateModification, 0, 14},
}};
constexpr std::array<EChampPatient, kColonnes.size()> kChamps = [] {
    std::array<EChampPatient, kColonnes.size()> champs{};
    for (std::size_t i = 0; i < kColonnes.size(); ++i)
        champs[i] = kColonnes[i].champ;
    return champs;
}();

// The group box's text for a new record: its string up to the names.
CString TexteAvantLesNoms(UINT idTexte)
{
    const CString texte = QLLoadString(idTexte);
    const int position = texte.Find("%s");
    // "Family of %s %s" becomes "Family of "; a string without a placeholder is used whole.
    return position < 0 ? texte : texte.Left(position);
}

CString TexteAvecLesNoms(UINT idTexte, const TPatient& patient)
{
    CString texte;
    // The string must hold two %s, first name before last name.
    texte.Format(QLLoadString(idTexte), AfxFieldText(patient.Prenom).GetString(),
                 AfxFieldText(patient.Nom).GetString());
    return texte;
}

} // namespace

// What tells the two links apart.
struct CDlgModuleDEtatCivilPage5::TLien {
    // A pointer to member lets the same code read the link in g_Patient and in each record of the
    // table. The key in cle must be the one sorted on this field, or the walk in RemplirListe
    // would stop too early.
    std::uint32_t TPatient::*champ;
    int cle;
    int groupe;
};

BEGIN_MESSAGE_MAP(CDlgModuleDEtatCivilPage5, CQLModulesPropertyPage)
    ON_LBN_DBLCLK(CDlgModuleDEtatCivilPage5::IDC_LISTE_FAMILLE1, &CDlgModuleDEtatCivilPage5::OnDblclkListe1)
    ON_LBN_DBLCLK(CDlgModuleDEtatCivilPage5::IDC_LISTE_FAMILLE2, &CDlgModuleDEtatCivilPage5::OnDblclkListe2)
END_MESSAGE_MAP()

CDlgModuleDEtatCivilPage5::CDlgModuleDEtatCivilPage5()
    : CQLModulesPropertyPage(IDD_ETAT_CIVIL_PAGE5), m_pTablePatients(GetBtrieveLesPatients())
{
    m_nPageDeFiche = 1;
}

CDlgModuleDEtatCivilPage5::~CDlgModuleDEtatCivilPage5() = default;

void CDlgModuleDEtatCivilPage5::DoDataExchange(CDataExchange* pDX)
{
    CQLModulesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTE_FAMILLE2, m_ListeFamille2);
    DDX_Control(pDX, IDC_LISTE_FAMILLE1, m_ListeFamille1);
    // Runs only when data goes to the controls. In mode 2 there are no names to put in, so the
    // placeholders are cut off.
    if (!pDX->m_bSaveAndValidate && ModeDuModuleDeLaPage(*this) == kModeNouveau) {
        SetDlgItemText(IDC_GROUPE_FAMILLE2, TexteAvantLesNoms(IDC_GROUPE_FAMILLE2));
        SetDlgItemText(IDC_GROUPE_FAMILLE1, TexteAvantLesNoms(IDC_GROUPE_FAMILLE1));
    }
}

BOOL CDlgModuleDEtatCivilPage5::OnInitDialog()
{
    CQLModulesPropertyPage::OnInitDialog();
    for (CQLListBoxMC* liste : {&m_ListeFamille1, &m_ListeFamille2}) {
        liste->InitTitre(1, 1);
        liste->PositionneLeTitre();
    }
    return TRUE;
}

void CDlgModuleDEtatCivilPage5::CreationDesControles()
{
    SetDlgItemText(IDC_GROUPE_FAMILLE1, QLLoadString(IDC_GROUPE_FAMILLE1));
    SetDlgItemText(IDC_GROUPE_FAMILLE2, QLLoadString(IDC_GROUPE_FAMILLE2));
    PrepareLaListe(m_ListeFamille1);
    PrepareLaListe(m_ListeFamille2);
    const int mode = ModeDuModuleDeLaPage(*this);
    if (mode == kModeNouveau) {
        // A record being created has no links yet: empty lists, and the
        // group boxes' texts without names.
        SetDlgItemText(IDC_GROUPE_FAMILLE2, TexteAvantLesNoms(IDC_GROUPE_FAMILLE2));
        SetDlgItemText(IDC_GROUPE_FAMILLE1, TexteAvantLesNoms(IDC_GROUPE_FAMILLE1));
    } else {
        RemplirListe2();
        RemplirListe1();
    }
    // Entry may already run when the page is first shown.
    ActiveLesControles(mode >= kModeNouveau);
}

void CDlgModuleDEtatCivilPage5::PrepareLaListe(CQLListBoxMC& liste)
{
    liste.m_nOption = 1;
    // Columns are added the first time only; a second preparation would double them. The saved
    // layout, or the default for the language, is restored each time.
    if (liste.GetNombreColonnes() == 0) {
        for (const TColonne& colonne : kColonnes)
            liste.AjouterColonne(QLLoadString(colonne.titre), colonne.format1, colonne.format2);
    }
    liste.RestaureLaListe(kSection, GetLangID() == kItalien ? kDispositionItalienne : kDispositionParDefaut);
}

void CDlgModuleDEtatCivilPage5::DestructionDesControles()
{
    for (CQLListBoxMC* liste : {&m_ListeFamille1, &m_ListeFamille2}) {
        // A list without a window has no layout to save.
        if (liste->m_hWnd)
            liste->SauveLaListe(kSection);
    }
}

void CDlgModuleDEtatCivilPage5::RemplirListe1()
{
    RemplirListe({&TPatient::NumeroLien1, 2, IDC_GROUPE_FAMILLE1}, m_ListeFamille1);
}

void CDlgModuleDEtatCivilPage5::RemplirListe2()
{
    RemplirListe({&TPatient::NumeroLien2, 3, IDC_GROUPE_FAMILLE2}, m_ListeFamille2);
}

// Patient 12 linked to 5 gets 5 as first row, then everyone whose link is 5, 12 included. Patient
// 5, with link 0, gets the same rows, starting from his own record.
void CDlgModuleDEtatCivilPage5::RemplirListe(const TLien& lien, CQLListBoxMC& liste)
{
    if (!liste.m_hWnd)
        return;
    liste.ViderLaListe();
    std::uint32_t tete = g_Patient.*lien.champ;
    if (tete == 0) {
        // Attached to nobody: the patient heads his own list.
        SetDlgItemText(lien.groupe, TexteAvecLesNoms(static_cast<UINT>(lien.groupe), g_Patient));
        liste.AjouteObjet(std::make_unique<CLignePatientLie>(&g_Patient, kChamps));
        tete = static_cast<std::uint32_t>(g_Patient.Numero);
    }
    if (!m_pTablePatients || !m_pTablePatients->IsOpen())
        return;
    CSilenceStatuts silence(m_pTablePatients, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    // The field is tested again, not tete, which by now holds the patient's own number when the
    // link was 0.
    if (g_Patient.*lien.champ != 0) {
        if (m_pTablePatients->GetEqual(0, static_cast<long>(tete)) == BT_OK) {
            // Copied because the reads below move the table to other records. The copy ends with
            // this block, so the row must not keep its address.
            const TPatient chef = m_pTablePatients->Patient();
            SetDlgItemText(lien.groupe, TexteAvecLesNoms(static_cast<UINT>(lien.groupe), chef));
            liste.AjouteObjet(std::make_unique<CLignePatientLie>(&chef, kChamps));
        } else {
            // The head is no longer in the table: the box loses its text, but the patients still
            // linked to that number are listed.
            SetDlgItemText(lien.groupe, "");
        }
    }
    // Equal links follow one another under this key, so the walk ends at the first record with
    // another link, or at any failed read.
    for (int statut = m_pTablePatients->GetEqual(lien.cle, static_cast<long>(tete));
         statut == BT_OK && m_pTablePatients->Patient().*lien.champ == tete;
         statut = m_pTablePatients->GetNext()) {
        const TPatient attache = m_pTablePatients->Patient();
        liste.AjouteObjet(std::make_unique<CLignePatientLie>(&attache, kChamps));
    }
}

void CDlgModuleDEtatCivilPage5::ActiveLaSaisie()
{
    ActiveLesControles(TRUE);
    if (ModeDuModuleDeLaPage(*this) == kModeNouveau) {
        for (CQLListBoxMC* liste : {&m_ListeFamille1, &m_ListeFamille2})
            if (liste->m_hWnd)
                liste->ViderLaListe();
    }
}

void CDlgModuleDEtatCivilPage5::DesactiveLaSaisie()
{
    ActiveLesControles(FALSE);
}

// Works the other way round from most pages: entry disables the lists, so a double click cannot
// switch to another patient while one is being edited.
void CDlgModuleDEtatCivilPage5::ActiveLesControles(BOOL bActive)
{
    for (CQLListBoxMC* liste : {&m_ListeFamille1, &m_ListeFamille2})
        if (liste->m_hWnd)
            liste->EnableWindow(!bActive);
}

BOOL CDlgModuleDEtatCivilPage5::OnSetActive()
{
    // Returning FALSE keeps the page from becoming active when the user lacks the right to modify.
    if (ModeDuModuleDeLaPage(*this) == kModeModification && !DroitDuModule(29, 2, true))
        return FALSE;
    return CQLModulesPropertyPage::OnSetActive();
}

void CDlgModuleDEtatCivilPage5::OnDblclkListe1()
{
    OuvrirLaLigne(m_ListeFamille1);
}

void CDlgModuleDEtatCivilPage5::OnDblclkListe2()
{
    OuvrirLaLigne(m_ListeFamille2);
}

void CDlgModuleDEtatCivilPage5::OuvrirLaLigne(CQLListBoxMC& liste)
{
    const int selection = liste.GetCurSel();
    if (selection < 0)
        return;
    const auto* ligne = dynamic_cast<const CLignePatientLie*>(liste.ObjetLigne(selection));
    // A double click on the patient already shown does nothing.
    if (!ligne || ligne->Ligne().m_Patient.Numero == g_Patient.Numero)
        return;
    // Posted, not sent, so this handler is finished with the list before the main window changes
    // patient. The number travels by value and does not depend on the row.
    if (CWnd* principale = AfxGetMainWnd())
        principale->PostMessage(WMU_OUVRIR_PATIENT, static_cast<WPARAM>(ligne->Ligne().m_Patient.Numero), 1);
}
