/*
 * Lets the user put together a group of modules: a combo picks a group, one list shows its
 * modules, and the other holds the chosen ones with their check marks. m_Choisis keeps the chosen
 * module ids by place and is the state behind the chosen list. A drag, or a double click in the
 * module list, sets m_pSource and m_pCible, and TransfererModule then adds, swaps or removes
 * according to that pair. The places and the mask must be loaded before the chosen list is filled.
 * Nothing is written to the settings before OnOk.
 */
#include "DlgParamBarreDeBoutonDeModulePage10.h"

#include <algorithm>
#include <memory>

#include "DlgParamBarreDeBoutonDeModuleItems.h"
#include "DlgParamBarreDeBoutonDeModuleSheets.h"
#include "ObjItemModule.h"
#include "common32.h"
#include "module_groups.h"
#include "parametres_barre_module.h"
#include "qx_ids.h"
#include "wmu_messages.h"

namespace {

constexpr UINT IDD_PAGE10 = 30176;
constexpr UINT IDC_LISTE_MODULES = 30151;
constexpr UINT IDC_GROUPES = 30166;
constexpr char kDispositionChoisis[] = "0;1;2;0,70;1,100";
constexpr char kDispositionModules[] = "0;1;1;0,100";

// Groups whose modules cannot join the user's group.
bool GroupeExclu(UINT groupe)
{
    return groupe == ID_GROUPE_COMPTABILITE || groupe == ID_GROUPE_OUTILS_UTILISATEUR ||
           groupe == ID_GROUPE_UTILISATEUR;
}

// Each place has its own entry: place 3 is stored under "UserID3".
CString CleUtilisateur(int i)
{
    CString cle;
    cle.Format("UserID%d", i);
    return cle;
}

} // namespace

IMPLEMENT_DYNCREATE(CDlgParamBarreDeBoutonDeModulePage10, CPropertyPage)

BEGIN_MESSAGE_MAP(CDlgParamBarreDeBoutonDeModulePage10, CQLPropertyPage)
    ON_CBN_SELCHANGE(IDC_GROUPES, &CDlgParamBarreDeBoutonDeModulePage10::OnSelchangeGroupe)
    ON_LBN_DBLCLK(IDC_LISTE_ITEMS_MODULE, &CDlgParamBarreDeBoutonDeModulePage10::OnDblclkListeChoisis)
    ON_LBN_DBLCLK(IDC_LISTE_MODULES, &CDlgParamBarreDeBoutonDeModulePage10::OnDblclkListeModules)
    ON_MESSAGE(WMU_DRAG_DROP_DEBUT, &CDlgParamBarreDeBoutonDeModulePage10::OnDragDropDebut)
    ON_MESSAGE(WMU_DRAG_DROP_DEPOT1, &CDlgParamBarreDeBoutonDeModulePage10::OnDragDropDepot1)
    ON_MESSAGE(WMU_DRAG_DROP_DEPOT2, &CDlgParamBarreDeBoutonDeModulePage10::OnDragDropDepot2)
END_MESSAGE_MAP()

CDlgParamBarreDeBoutonDeModulePage10::CDlgParamBarreDeBoutonDeModulePage10() : CQLPropertyPage(IDD_PAGE10) {}

void CDlgParamBarreDeBoutonDeModulePage10::DoDataExchange(CDataExchange* pDX)
{
    CQLPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTE_ITEMS_MODULE, m_ListeChoisis);
    DDX_Control(pDX, IDC_GROUPES, m_Groupes);
    DDX_Control(pDX, IDC_LISTE_MODULES, m_ListeModules);
}

BOOL CDlgParamBarreDeBoutonDeModulePage10::OnInitDialog()
{
    CPageItemsBarreModule::InitColonnesListe(m_ListeChoisis);
    m_ListeModules.InitListe(1, 1);
    m_ListeModules.AlloueArray();
    return CQLPropertyPage::OnInitDialog();
}

CString CDlgParamBarreDeBoutonDeModulePage10::NomDuMasque() const
{
    CString nom;
    if (auto* feuille = dynamic_cast<CDlgParamBarreDeBoutonDeModuleSheets*>(GetSheet()))
        return feuille->DonneNomItemsMask(
            nom, feuille->GetPageIndex(const_cast<CDlgParamBarreDeBoutonDeModulePage10*>(this)));
    return nom;
}

void CDlgParamBarreDeBoutonDeModulePage10::InitWidgets()
{
    CPageItemsBarreModule::AfficherTitreListe(m_ListeChoisis, kDispositionChoisis);
    m_ListeModules.RestaureLaListe(kSectionBarreModule, kDispositionModules);

    m_ListeModules.Register(CQLDragDropListBox::kGlisserVersAutres, CQLDragDropListBox::kDeposerRetour);
    m_ListeChoisis.Register(CQLDragDropListBox::kGlisserAussiDedans, CQLDragDropListBox::kDeposerSurLaLigne);
    // OnDblclkListeModules reads the chosen list's limit back, so it matters beyond dragging.
    m_ListeModules.SetNbItemMax(kNombreDePlaces);
    m_ListeChoisis.SetNbItemMax(kNombreDePlaces);

    LireModulesUtilisateur();
    RemplirComboGroupes();
    // SetCurSel sends no selection-change notification, so the module list is filled explicitly
    // right after.
    m_Groupes.SetCurSel(0);
    RemplirListeModules();
    m_wMasque = static_cast<WORD>(LireApplicationIni(kSectionBarreModule, NomDuMasque(), kMasqueItemsParDefaut) & 0xFFFF);
    RemplirListeChoisis();

    if (!DroitBarreModule(2)) {
        m_Groupes.EnableWindow(FALSE);
        m_ListeModules.EnableWindow(FALSE);
        m_ListeChoisis.EnableWindow(FALSE);
    }
}

void CDlgParamBarreDeBoutonDeModulePage10::LireModulesUtilisateur()
{
    m_Choisis.clear();
    // An entry of 0 is an empty place. It is skipped, but a later module widens the vector with
    // zeros and so keeps its place: UserID0 = 5 and UserID2 = 7 give 5, 0, 7. Empty places at the
    // end take no element.
    for (int i = 0; i < kNombreDePlaces; ++i) {
        const int valeur = LireApplicationIni(kSectionGroupeUtilisateur, CleUtilisateur(i), 0);
        if (valeur == 0)
            continue;
        if (m_Choisis.size() <= static_cast<size_t>(i))
            m_Choisis.resize(static_cast<size_t>(i) + 1, 0);
        m_Choisis[static_cast<size_t>(i)] = static_cast<UINT>(valeur);
    }
}

void CDlgParamBarreDeBoutonDeModulePage10::RemplirComboGroupes()
{
    m_Groupes.ResetContent();
    CTablesBarreModule tablesPropres;
    auto* feuille = dynamic_cast<CDlgParamBarreDeBoutonDeModuleSheets*>(GetSheet());
    const CGroupesDeModules& tables = feuille ? feuille->Tables() : tablesPropres.Tables();
    const int masque = LireApplicationIni(kSectionBarreModule, "ModulesMask", kMasqueModulesParDefaut);
    for (size_t i = 0; i < tables.TableDesGroupes.size(); ++i) {
        const UINT groupe = tables.TableDesGroupes[i];
        // Bit i stands for the group at index i of the table, counted before any exclusion: with a
        // mask of 5 only entries 0 and 2 can appear. The group id goes along as item data, which
        // RemplirListeModules reads back.
        if ((masque & (1 << i)) && !GroupeExclu(groupe))
            m_Groupes.AddString(PremiereLigneDuTexte(groupe), groupe);
    }
}

void CDlgParamBarreDeBoutonDeModulePage10::RemplirListeModules()
{
    m_ListeModules.ViderLaListe();
    const auto groupe = static_cast<UINT>(m_Groupes.GetSelItemData());
    // With no selection the list stays empty, and the item data read above is not used.
    if (m_Groupes.GetCurSel() < 0)
        return;
    CTablesBarreModule tablesPropres;
    auto* feuille = dynamic_cast<CDlgParamBarreDeBoutonDeModuleSheets*>(GetSheet());
    const CGroupesDeModules& tables = feuille ? feuille->Tables() : tablesPropres.Tables();
    for (const TPaireGroupeModule& paire : tables.TablePairesGroupeModule) {
        if (paire.m_nIdGroupe == 0 || paire.m_nIdGroupe != groupe || paire.m_nIdModule == 0)
            continue;
        const int ligne = m_ListeModules.AjouteLigne(PremiereLigneDuTexte(paire.m_nIdModule));
        // The id travels with the row because TransfererModule gets only the selected row and
        // needs its module.
        m_ListeModules.FixeDonneeLigne(ligne, paire.m_nIdModule);
    }
}

void CDlgParamBarreDeBoutonDeModulePage10::RemplirListeChoisis()
{
    m_ListeChoisis.ViderLaListe();
    // The marks follow the places, not the modules that moved.
    for (size_t i = 0; i < m_Choisis.size(); ++i) {
        if (m_Choisis[i] == 0)
            continue;
        // Places past the mask's bits are shown unchecked; the test also keeps the shift within
        // the mask.
        const BOOL coche = i < static_cast<size_t>(kBitsDuMasque) && (m_wMasque & (1u << i)) != 0;
        m_ListeChoisis.AjouteObjet(
            std::make_unique<CObjItemModule>(m_Choisis[i], coche, PremiereLigneDuTexte(m_Choisis[i])));
    }
}

void CDlgParamBarreDeBoutonDeModulePage10::RelireOrdreChoisis()
{
    // Copies the module ids in row order into the start of m_Choisis. The vector can grow here but
    // is never shortened, so a removal has to erase from the vector itself, as RetirerChoisi does.
    const int lignes = m_ListeChoisis.GetCount();
    if (m_Choisis.size() < static_cast<size_t>(lignes))
        m_Choisis.resize(static_cast<size_t>(lignes), 0);
    for (int i = 0; i < lignes; ++i)
        if (auto* objet = dynamic_cast<CObjItemModule*>(m_ListeChoisis.ObjetLigne(i)))
            m_Choisis[static_cast<size_t>(i)] = objet->m_nModule;
}

void CDlgParamBarreDeBoutonDeModulePage10::RetirerChoisi()
{
    const int position = m_ListeChoisis.GetCurSel();
    // No selection: nothing to remove.
    if (position < 0 || static_cast<size_t>(position) >= m_Choisis.size())
        return;
    // Later modules move up one place: 4, 5, 6 without position 1 becomes 4, 6.
    m_Choisis.erase(m_Choisis.begin() + position);
    RemplirListeChoisis();
}

BOOL CDlgParamBarreDeBoutonDeModulePage10::TransfererModule(int /*nMode*/, int nPosition, LPARAM /*lParam*/)
{
    if (m_pSource == &m_ListeModules && m_pCible == &m_ListeChoisis) {
        const int ligne = m_ListeModules.GetCurSel();
        // No module chosen in the list: nothing to add.
        if (ligne >= 0) {
            const auto module = static_cast<UINT>(m_ListeModules.DonneeLigne(ligne));
            // A module can be chosen only once; adding it again changes nothing.
            if (module != 0 && std::find(m_Choisis.begin(), m_Choisis.end(), module) == m_Choisis.end()) {
                m_ListeChoisis.AjouteObjet(std::make_unique<CObjItemModule>(module, TRUE, PremiereLigneDuTexte(module)));
                // The drop position is not used when adding, so the order is read back from
                // wherever the list placed the new row.
                RelireOrdreChoisis();
            }
        }
    } else if (m_pSource == &m_ListeChoisis && m_pCible == &m_ListeChoisis) {
        const int depart = m_ListeChoisis.GetCurSel();
        if (depart >= 0 && nPosition >= 0 && nPosition < m_ListeChoisis.GetCount() &&
            static_cast<size_t>(depart) < m_Choisis.size() && static_cast<size_t>(nPosition) < m_Choisis.size()) {
            // The two places are exchanged, nothing is inserted: in 4, 5, 6 a drag from 0 to 2
            // gives 6, 5, 4.
            std::swap(m_Choisis[static_cast<size_t>(depart)], m_Choisis[static_cast<size_t>(nPosition)]);
            RemplirListeChoisis();
        }
    } else if (m_pSource == &m_ListeChoisis && m_pCible == &m_ListeModules) {
        RetirerChoisi();
    }
    // Cleared in every case, so that a drop without a new start message matches none of the pairs
    // above.
    m_pSource = nullptr;
    m_pCible = nullptr;
    return TRUE;
}

void CDlgParamBarreDeBoutonDeModulePage10::OnSelchangeGroupe()
{
    RemplirListeModules();
}

void CDlgParamBarreDeBoutonDeModulePage10::OnDblclkListeModules()
{
    // This path does not go through a drag, so the limit is tested here; a maximum of 0 or less
    // does not block the addition.
    const int max = m_ListeChoisis.GetNbItemMax();
    if (max > 0 && m_ListeChoisis.GetCount() >= max)
        return;
    m_pSource = &m_ListeModules;
    m_pCible = &m_ListeChoisis;
    TransfererModule(0, m_ListeChoisis.GetCount(), 0);
}

void CDlgParamBarreDeBoutonDeModulePage10::OnDblclkListeChoisis()
{
    RetirerChoisi();
}

LRESULT CDlgParamBarreDeBoutonDeModulePage10::OnDragDropDebut(WPARAM wParam, LPARAM lParam)
{
    // wParam carries the target list and lParam the source's window handle. The pointer is only
    // compared with the page's two lists, and a foreign target or source becomes null, which makes
    // the transfer do nothing.
    auto* cible = reinterpret_cast<CQLDragDropListBox*>(wParam);
    const auto source = reinterpret_cast<HWND>(lParam);
    // Only the page's own lists take part.
    m_pCible = (cible == &m_ListeModules || cible == &m_ListeChoisis) ? cible : nullptr;
    m_pSource = source && source == m_ListeModules.m_hWnd
                    ? &m_ListeModules
                    : (source && source == m_ListeChoisis.m_hWnd ? &m_ListeChoisis : nullptr);
    return 1;
}

LRESULT CDlgParamBarreDeBoutonDeModulePage10::OnDragDropDepot1(WPARAM wParam, LPARAM lParam)
{
    return TransfererModule(1, static_cast<int>(wParam), lParam);
}

LRESULT CDlgParamBarreDeBoutonDeModulePage10::OnDragDropDepot2(WPARAM wParam, LPARAM lParam)
{
    return TransfererModule(2, static_cast<int>(wParam), lParam);
}

void CDlgParamBarreDeBoutonDeModulePage10::OnOk()
{
    // A page never opened has an empty m_Choisis; going on would overwrite the stored group with
    // zeros.
    if (!m_hWnd || !m_ListeChoisis.m_hWnd)
        return;
    const size_t n = m_Choisis.size();
    RelireOrdreChoisis();
    // Places from n on are written as 0, so that modules stored by an earlier, longer choice do
    // not come back.
    for (int i = 0; i < kNombreDePlaces; ++i) {
        const int valeur = static_cast<size_t>(i) < n ? static_cast<int>(m_Choisis[static_cast<size_t>(i)]) : 0;
        EcrireApplicationIni(kSectionGroupeUtilisateur, CleUtilisateur(i), valeur);
    }
    for (int i = 0; i < kNombreDePlaces; ++i) {
        const WORD bit = static_cast<WORD>(1u << i);
        // Places without a module lose their bit, whereas the item pages keep the bits that have
        // no row.
        const bool coche = static_cast<size_t>(i) < n && m_ListeChoisis.IsCaseCochee(i);
        m_wMasque = coche ? static_cast<WORD>(m_wMasque | bit) : static_cast<WORD>(m_wMasque & ~bit);
    }
    EcrireApplicationIni(kSectionBarreModule, NomDuMasque(), static_cast<int>(m_wMasque));
    m_ListeChoisis.SauveLaListe(kSectionBarreModule);
}
