/*
 * Draws a vertical bar with a header for the current group and rows that list either that group's
 * modules or, once the header is clicked, the groups. The constructor corrects the stored settings
 * and fills m_TablePaires; the current group's pairs become m_ModulesCourants, and
 * ElementDeLaLigne maps a row through m_wItemsMask to an entry, so painting, hovering and clicking
 * agree. A mouse press goes through Survoler and Presser, the release through Cliquer. Opening a
 * module is posted to the main window, while passwords and current records are obtained from it by
 * sent messages that wait for the answer.
 */
#include "BarreDeBoutonDeModule.h"

#include <algorithm>
#include <cstdio>

#include <commctrl.h>
#include <shellapi.h>

#include "DlgParamBarreDeBoutonDeModule.h"
#include "common32.h"
#include "datastore.h"
#include "qx_ids.h"
#include "wmu_messages.h"

namespace {

// Stored settings are found again by these names, so a changed spelling makes the bar fall back to
// its defaults without any error.
constexpr char kSection[] = "Propriétés\\BarreDeBoutonDeModule";
constexpr char kSectionUtilisateur[] = "Propriétés\\BarreDeBoutonDeModule\\Utilisateur";
constexpr char kSectionOutils[] = "Propriétés\\BarreDeBoutonDeModule\\Utilitaires";

// The two command ids must match the entries of the menu resource: the message map routes them,
// and OnContextMenu removes kCommandePolice from the loaded menu by its id.
constexpr UINT kMenuDeLaBarre = 30034;
constexpr UINT kCurseurMain = 24067;
constexpr UINT kCurseurPresse = 24077;
constexpr UINT kCommandeCouleurDeFond = 32773;
constexpr UINT kCommandePolice = 32774;
constexpr int kDroitMenu = 21;
constexpr int kDroitMasqueDesModules = 17;
// Tool n is checked against right 56 + n, so tool 3 needs right 59; the rights of the tools must
// stay consecutive.
constexpr int kDroitPremierOutil = 56;
// Compared with the width of the main window, not of the bar, and strictly: at exactly 600 pixels
// the icons are still drawn without captions.
constexpr int kLargeurAvecLegendes = 600;

// Passwords of the current practitioner the bar asks for.
constexpr int kMotDePasseSortieComptabilite = 0;
constexpr int kMotDePasseEntreeComptabilite = 2;
// Asked before the settings dialog opens, when leaving the user's group and when an entry is shown
// or hidden from the menu.
constexpr int kMotDePasseParametrage = 5;

// The position of a preset in the table matters as much as its content: OnCouleurPredefinie adds
// it to the first preset message.
struct Preset {
    UINT commande;
    COLORREF couleur;
};
// COLORREF keeps red in the lowest byte, so 0xE89766 is red 0x66, green 0x97, blue 0xE8, and
// 0xFF0000 is pure blue, not red.
constexpr Preset kPresets[] = {{ID_COULEUR_PREDEFINIE_1, 0xE89766},
                               {ID_COULEUR_PREDEFINIE_2, 0x000000},
                               {ID_COULEUR_PREDEFINIE_3, 0x800000},
                               {ID_COULEUR_PREDEFINIE_4, 0xFF0000}};

// The pattern must hold exactly one %d: "ItemsMask%d" with 3 gives "ItemsMask3". A key longer than
// 31 characters would be cut by the buffer and could then collide with another one.
CString Cle(const char* modele, int n)
{
    char cle[32];
    std::snprintf(cle, sizeof cle, modele, n);
    return cle;
}

// The laboratory module only where the prosthesis settings allow it; a value
// other than 0 or 1 lists nothing at all.
bool PermisParTavo(UINT module, int tavo)
{
    if (tavo == 1)
        return true;
    return tavo == 0 && module != ID_MODULE_LIAISON_LABORATOIRE;
}

// The ten tool ids must stay consecutive, because callers subtract the first one to get the tool
// number used in the settings keys.
bool EstOutil(UINT id)
{
    return id >= ID_OUTIL_UTILISATEUR_0 && id <= ID_OUTIL_UTILISATEUR_9;
}

// These ids are never opened as modules by SelectionnerModule; it takes them as a request to go
// back to the home group and the earlier module.
bool EstModuleDeRetour(UINT id)
{
    return id == ID_MODULE_EDITION_QUARTELIS || id == ID_MODULE_EDITION_XP || id == ID_MODULE_EDITION_POLYMAR ||
           id == ID_MODULE_EDITION_KEVRA;
}

bool FichierLisible(const CString& chemin)
{
    if (chemin.IsEmpty())
        return false;
    // Really opening the file tests both its existence and the read permission. The share flags
    // let a file pass that another program already holds open for writing, and a folder fails
    // because it cannot be opened with these attributes.
    HANDLE fichier = ::CreateFileA(chemin, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (fichier == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(fichier);
    return true;
}

// The file of a tool's icon: its own when it holds icons, else the program's
// own icons.
CString FichierIcones(const CString& fichier)
{
    // With index -1 ExtractIconA returns the number of icons in the file instead of a handle, so
    // there is nothing to destroy here.
    if (!fichier.IsEmpty() &&
        reinterpret_cast<UINT_PTR>(::ExtractIconA(AfxGetInstanceHandle(), fichier, static_cast<UINT>(-1))) > 0)
        return fichier;
    char programme[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, programme, sizeof programme);
    return programme;
}

COLORREF PlusClair(COLORREF couleur)
{
    // The cap is needed because RGB keeps only the low byte of each component: 151 + 128 = 279
    // would wrap to 23 and darken the colour. With it, 102 becomes 230 and 151 becomes 255.
    auto composante = [](int c) { return std::min(255, c + 128); };
    return RGB(composante(GetRValue(couleur)), composante(GetGValue(couleur)), composante(GetBValue(couleur)));
}

// A tool's own icon, laid out as the modules' icons are.
void DessinerIconeOutil(HDC dc, const CRect& rect, HICON grande, HICON petite, const CString& legende, bool avecTexte)
{
    // The height measured is that of the font selected in dc, so the caller must select the
    // drawing font before calling.
    TEXTMETRICA tm{};
    ::GetTextMetricsA(dc, &tm);
    const int hauteurTexte = tm.tmHeight;
    const int largeur = rect.Width();
    const int hauteur = rect.Height();
    if (!avecTexte) {
        // The large icon needs 32 pixels in both directions; a row 100 wide and 30 high gets the
        // small one.
        const int taille = largeur >= 32 && hauteur >= 32 ? 32 : 16;
        HICON icone = taille == 32 ? grande : petite;
        ::DrawIconEx(dc, rect.left + (largeur - taille) / 2, rect.top + (hauteur - taille) / 2, icone, taille, taille,
                     0, nullptr, DI_NORMAL);
        return;
    }
    const int ancienFond = ::SetBkMode(dc, TRANSPARENT);
    RECT zone = rect;
    // Icon above caption needs 32 + 2 + the text height. With a text 13 high the limit is 47: a
    // row of 60 puts the icon at 6 and the caption from 40 to 53, while a row of 46 takes the
    // side-by-side layout below.
    if (hauteur >= 32 + hauteurTexte + 2) {
        const int haut = rect.top + (hauteur - 32 - 2 - hauteurTexte) / 2;
        ::DrawIconEx(dc, rect.left + (largeur - 32) / 2, haut, grande, 32, 32, 0, nullptr, DI_NORMAL);
        zone.top = haut + 32 + 2;
        zone.bottom = zone.top + hauteurTexte;
        ::DrawTextA(dc, legende, -1, &zone, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    } else {
        ::DrawIconEx(dc, rect.left + 2, rect.top + (hauteur - 16) / 2, petite, 16, 16, 0, nullptr, DI_NORMAL);
        // The caption starts 22 pixels from the left: margin 2, icon 16, gap 4.
        zone.left = rect.left + 2 + 16 + 4;
        ::DrawTextA(dc, legende, -1, &zone, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    ::SetBkMode(dc, ancienFond);
}

} // namespace

// Each preset has a range of a single id, so the preset ids need not be consecutive and the
// handler still receives the id. The two EX ranges use a handler that returns BOOL, where TRUE
// stops the command from being routed further.
BEGIN_MESSAGE_MAP(CBarreDeBoutonDeModule, CDialogBar)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(kCommandeCouleurDeFond, &CBarreDeBoutonDeModule::OnCouleurDeFond)
    ON_COMMAND(kCommandePolice, &CBarreDeBoutonDeModule::OnPolice)
    ON_COMMAND_RANGE(ID_COULEUR_PREDEFINIE_1, ID_COULEUR_PREDEFINIE_1, &CBarreDeBoutonDeModule::OnCouleurPredefinie)
    ON_COMMAND_RANGE(ID_COULEUR_PREDEFINIE_2, ID_COULEUR_PREDEFINIE_2, &CBarreDeBoutonDeModule::OnCouleurPredefinie)
    ON_COMMAND_RANGE(ID_COULEUR_PREDEFINIE_3, ID_COULEUR_PREDEFINIE_3, &CBarreDeBoutonDeModule::OnCouleurPredefinie)
    ON_COMMAND_RANGE(ID_COULEUR_PREDEFINIE_4, ID_COULEUR_PREDEFINIE_4, &CBarreDeBoutonDeModule::OnCouleurPredefinie)
    ON_COMMAND(ID_PARAMETRES_BARRE, &CBarreDeBoutonDeModule::OnParametrer)
    ON_COMMAND_EX_RANGE(ID_COMMANDE_MODULE_PREMIERE, ID_COMMANDE_MODULE_DERNIERE, &CBarreDeBoutonDeModule::OnChoixMenu)
    ON_COMMAND_EX_RANGE(ID_GROUPE_ACCUEIL_KEVRA, ID_GROUPE_ACCUEIL_POLYMAR, &CBarreDeBoutonDeModule::OnChoixMenu)
END_MESSAGE_MAP()

// --- construction ------------------------------------------------------------

CBarreDeBoutonDeModule::CBarreDeBoutonDeModule()
{
    // Read first because the group tables, the mask corrections and ModuleCompta all depend on the
    // edition.
    m_nEdition = GetProjectType();
    const LANGID langue = GetPrimaryLangID();

    // The group and pair tables, shared with the frame and the settings sheets.
    m_pGroupes = std::make_unique<CGroupesDeModules>(m_nEdition, langue);
    // Only the raw pointer is registered; the bar keeps ownership and must withdraw it before the
    // tables are destroyed.
    EnregistrerGroupesDeModules(m_pGroupes.get());
    m_TousLesGroupes.assign(m_pGroupes->TableDesGroupes.begin(), m_pGroupes->TableDesGroupes.end());

    m_clrFond = DonneCouleurDeFondBosse();
    m_clrTexte = DonneCouleurDeTexteInversee(m_clrFond);
    AfxCopyField(m_lfPolice.lfFaceName, "MS Sans Serif");

    // The shown groups: the settings' mask with the edition's corrections;
    // the hidden group is never shown.
    int masque = LireApplicationIni(kSection, "ModulesMask", (langue == 0x0C || langue == 0x10) ? 0x3FF : 0x3FB);
    // Bits 6 to 9 are forced on whatever the settings say. The edition corrections follow: edition
    // 3 forces group 3, and editions 1 and 2 drop groups 1 and 3 and force group 2.
    masque |= 0x3C0;
    if (m_nEdition == 3)
        masque |= 1 << 3;
    if (m_nEdition == 1 || m_nEdition == 2)
        masque = (masque & ~((1 << 1) | (1 << 3))) | (1 << 2);
    // Cleared after the forced bits, so that none of them can bring the hidden group back.
    masque &= ~(1 << CGroupesDeModules::kIndexCache);
    m_wModulesMask = static_cast<WORD>(masque & 0x3FF);
    // The corrected mask is written back, so the settings match what the bar shows.
    EcrireApplicationIni(kSection, "ModulesMask", m_wModulesMask);

    // Visible groups are packed together, so a position in m_GroupesVisibles is not a bit number:
    // with bit 2 clear, position 2 holds group 3. m_nGroupeCourant is such a position.
    for (int i = 0; i < CGroupesDeModules::kNombreDeGroupes; ++i)
        if (m_wModulesMask & (1 << i))
            m_GroupesVisibles.push_back(m_TousLesGroupes[static_cast<size_t>(i)]);
    m_nNbGroupes = static_cast<int>(m_GroupesVisibles.size());

    // The bar never starts in the accounting group, which asks for a password.
    m_nGroupeCourant = LireApplicationIni(kSection, "CurrentModule", 0);
    // The stored position may come from a time when more groups were visible.
    if (m_nGroupeCourant < 0 || m_nGroupeCourant >= m_nNbGroupes)
        m_nGroupeCourant = 0;
    if (GroupeCourant() == static_cast<int>(ID_GROUPE_COMPTABILITE)) {
        // Position 0 may itself be the accounting group; the second test then moves on to position
        // 1.
        m_nGroupeCourant = 0;
        if (GroupeCourant() == static_cast<int>(ID_GROUPE_COMPTABILITE))
            m_nGroupeCourant = 1;
    }

    // FALSE because the bar's own pair table does not exist yet. The three calls set their slots
    // in the shared tables, so they must come before the copy taken below.
    ModuleCompta(FALSE);
    ModuleAgenda(FALSE);
    ModuleImagerie(FALSE);
    // From here on the bar lists from its own copy. It has to be taken before the last statement
    // of the constructor zeroes the cephalometric pair in the shared table.
    m_TablePaires = m_pGroupes->CopiePourLaBarre(langue);

    // The mask and the list go together: bit i of the mask stands for entry i of the list, so both
    // are loaded for the same position.
    m_wItemsMask = LireItemsMask(m_nGroupeCourant);
    ConstruireListeCourante();
    const int debut = m_pGroupes->PremierePositionDuGroupe(ID_GROUPE_UTILISATEUR);
    // Turns a pair position into an index in the flat table, where the group id sits at 2 * p and
    // the module at 2 * p + 1: position 40 gives 80. -1 means that the tables have no user's
    // group.
    m_nDebutGroupeUtilisateur = debut < 0 ? -1 : 2 * debut;
    // The count returned is that of the modules listed for whichever group is current. Only when
    // it is zero are the user's entries loaded again with the default modules and saved.
    if (ChargerGroupeUtilisateur(FALSE, FALSE) == 0)
        ChargerGroupeUtilisateur(TRUE, TRUE);

    // The cephalometric link stays in the bar's external programs only.
    m_pGroupes->TablePairesGroupeModule[CGroupesDeModules::kPositionCephalometrie] = {0, 0};
}

CBarreDeBoutonDeModule::~CBarreDeBoutonDeModule()
{
    // Members are destroyed after this body, so the registration ends while the tables still
    // exist.
    RetirerGroupesDeModules(m_pGroupes.get());
}

int CBarreDeBoutonDeModule::OnCreate(LPCREATESTRUCT lpcs)
{
    return CDialogBar::OnCreate(lpcs);
}

// --- the main window ------------------------------------------------------------

HWND CBarreDeBoutonDeModule::FenetrePrincipale() const
{
    // The docking frame comes first, then the application's main window, then the plain parent.
    // The result can still be null, for instance before the bar has a window, and callers have to
    // allow for that.
    if (CFrameWnd* cadre = GetDockingFrame(); cadre && cadre->m_hWnd)
        return cadre->m_hWnd;
    if (CWnd* principale = AfxGetMainWnd(); principale && principale->m_hWnd)
        return principale->m_hWnd;
    return m_hWnd ? ::GetParent(m_hWnd) : nullptr;
}

LRESULT CBarreDeBoutonDeModule::EnvoyerPrincipale(UINT message, WPARAM wParam, LPARAM lParam) const
{
    HWND principale = FenetrePrincipale();
    // Waits for the main window's answer. Without a main window the result is 0, which callers
    // read as a refused password, a null record or patient number 0.
    return principale ? ::SendMessageA(principale, message, wParam, lParam) : 0;
}

void CBarreDeBoutonDeModule::PosterPrincipale(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // Posted, so the main window acts after the bar has finished its current mouse or menu
    // handling; without a main window the message is dropped.
    if (HWND principale = FenetrePrincipale())
        ::PostMessageA(principale, message, wParam, lParam);
}

BOOL CBarreDeBoutonDeModule::MotDePasse(int nType) const
{
    return EnvoyerPrincipale(WMU_SAISIR_MOT_DE_PASSE_PRATICIEN, 0, static_cast<LPARAM>(nType)) != 0;
}

const TUtilisateur* CBarreDeBoutonDeModule::UtilisateurAControler() const
{
    // A null result means that no right is to be checked, and the callers then go on. That is the
    // case when the practice has user rights turned off or when the current user index is -1. The
    // record belongs to the main window and must not be freed here.
    CFileCabinet* cabinet = GetFileCabinet();
    if (!cabinet || cabinet->Cabinet().DroitsUtilisateurs == 0)
        return nullptr;
    if (static_cast<int>(EnvoyerPrincipale(WMU_INDEX_UTILISATEUR_COURANT, 0, 0)) == -1)
        return nullptr;
    return reinterpret_cast<const TUtilisateur*>(EnvoyerPrincipale(WMU_UTILISATEUR_COURANT, 0, 0));
}

// Gives 0 without a main window, which makes OnPaint choose icons without captions.
int CBarreDeBoutonDeModule::LargeurPrincipale() const
{
    HWND principale = FenetrePrincipale();
    if (!principale)
        return 0;
    RECT rect{};
    ::GetWindowRect(principale, &rect);
    return rect.right - rect.left;
}

CSize CBarreDeBoutonDeModule::CalcDynamicLayout(int, DWORD)
{
    HWND principale = FenetrePrincipale();
    if (!principale)
        return CSize(32767, 32767);
    RECT client{};
    ::GetClientRect(principale, &client);
    // A tenth of the main window's client width, 120 pixels for 1200. The very large height asks
    // the frame for as much as it can give, so the requested length and mode are not used.
    return CSize((client.right - client.left) / 10, 32767);
}

// --- the operations the frame calls ------------------------------------------

void CBarreDeBoutonDeModule::FixerCouleurs()
{
    // The text colour is derived from the background, so the two are renewed together and in this
    // order. The repaint here is immediate, unlike the one in Reinitialiser.
    m_clrFond = DonneCouleurDeFondBosse();
    m_clrTexte = DonneCouleurDeTexteInversee(m_clrFond);
    if (m_hWnd)
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CBarreDeBoutonDeModule::Reinitialiser(BOOL bRedessiner)
{
    // Only the selection, hover, press and display mode are reset; the current group and its item
    // mask stay as they are.
    m_nIdModuleCourant = kReinitialise;
    m_wElementSurvole = kReinitialise;
    m_wElementPresse = kReinitialise;
    m_rectSurvole.SetRectEmpty();
    m_rectPresse.SetRectEmpty();
    m_bElementActif = FALSE;
    m_nMode = kModeModules;
    // Painted with the next paint rather than at once: closing the patient
    // is often followed by a dialog (the session's at start-up), which then
    // shows without waiting for the bar.
    if (bRedessiner && m_hWnd)
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

// Turns the current position into a group id. 0 stands for no group: OnPaint then draws no header
// content and ConstruireListeCourante lists nothing.
int CBarreDeBoutonDeModule::GroupeCourant() const
{
    if (m_nGroupeCourant < 0 || m_nGroupeCourant >= static_cast<int>(m_GroupesVisibles.size()))
        return 0;
    return static_cast<int>(m_GroupesVisibles[static_cast<size_t>(m_nGroupeCourant)]);
}

int CBarreDeBoutonDeModule::IndexGroupe(int nGroupe) const
{
    const auto it = std::find(m_GroupesVisibles.begin(), m_GroupesVisibles.end(), static_cast<UINT>(nGroupe));
    // A hidden or unknown group gives 0, the first visible group, and not an error. A caller that
    // has to tell the difference searches for itself, as FixerGroupeCourant does.
    return it == m_GroupesVisibles.end() ? 0 : static_cast<int>(it - m_GroupesVisibles.begin());
}

int CBarreDeBoutonDeModule::FixerModuleCourant(int nIdModule)
{
    // Returns the previous module as it was before the call. With 8 current and 5 previous,
    // passing 9 returns 5 and leaves 8 as previous and 9 as current.
    const int avant = static_cast<int>(m_nIdModulePrecedent);
    if (m_nIdModuleCourant != m_nIdModulePrecedent)
        m_nIdModulePrecedent = m_nIdModuleCourant;
    m_nIdModuleCourant = static_cast<UINT>(nIdModule);
    return avant;
}

void CBarreDeBoutonDeModule::SelectionnerModule(int nIdModule)
{
    const UINT id = static_cast<UINT>(nIdModule);
    if (EstModuleDeRetour(id)) {
        // Back to the home group and to the module used before.
        ChoisirGroupe(IndexGroupe(static_cast<int>(m_TousLesGroupes[CGroupesDeModules::kIndexAccueil])));
        m_nIdModuleCourant = m_nIdModulePrecedent;
        // An id below the first module id cannot be opened, so the patient record is requested
        // instead. The replacement goes only into the message; m_nIdModuleCourant keeps the value
        // restored above.
        const UINT module = m_nIdModuleCourant < ID_MODULE_PREMIER ? ID_MODULE_DOSSIER_PATIENT : m_nIdModuleCourant;
        PosterPrincipale(WMU_OUVRIR_MODULE, module, 0);
        return;
    }
    FixerModuleCourant(nIdModule);
    PosterPrincipale(WMU_OUVRIR_MODULE, id, 0);
}

void CBarreDeBoutonDeModule::SelectionnerIndex(int i)
{
    // The index is an entry of m_ModulesCourants, hidden entries included, and not a row on
    // screen. An index out of range is ignored.
    if (i >= 0 && i < static_cast<int>(m_ModulesCourants.size()))
        SelectionnerModule(static_cast<int>(m_ModulesCourants[static_cast<size_t>(i)]));
}

void CBarreDeBoutonDeModule::FixerGroupeCourant(int nGroupe)
{
    const auto it = std::find(m_GroupesVisibles.begin(), m_GroupesVisibles.end(), static_cast<UINT>(nGroupe));
    // A group that is not visible leaves the bar as it was.
    if (it != m_GroupesVisibles.end())
        ChoisirGroupe(static_cast<int>(it - m_GroupesVisibles.begin()));
}

void CBarreDeBoutonDeModule::Parametrer()
{
    if (!MotDePasse(kMotDePasseParametrage))
        return;
    // The dialog opens on the page of the current group; the other changes
    // (group mask, other groups' masks, tools) are read when the bar next
    // shows them.
    auto dialogue = std::make_unique<CDlgParamBarreDeBoutonDeModule>(m_nGroupeCourant, nullptr);
    if (dialogue->DoModal() != IDOK)
        return;
    // The mask and the user's pairs are read again before Recalculer, which builds the list and
    // the rows from them.
    m_wItemsMask = LireItemsMask(m_nGroupeCourant);
    ChargerGroupeUtilisateur(FALSE, FALSE);
    Recalculer(kLigne);
}

// --- slots -------------------------------------------------------------------

int CBarreDeBoutonDeModule::ModuleAgenda(BOOL bRafraichir)
{
    const UINT valeur = static_cast<UINT>(LireApplicationIni(kSection, "Agenda", static_cast<int>(ID_MODULE_AGENDA_2)));
    // Puts the module in the shared tables and gives back its pair position; a negative one means
    // that there is no slot to refresh.
    const int position = m_pGroupes->FixerAgenda(valeur);
    if (bRafraichir && position >= 0) {
        // The module is the odd cell of the pair: position 7 is written in cell 15.
        m_TablePaires[static_cast<size_t>(2 * position + 1)] = valeur;
        // The list on screen is a copy, so it is patched in place when the home group is shown.
        // The order of entries does not change and the item mask still fits.
        if (EstGroupeAccueil(static_cast<UINT>(GroupeCourant())))
            for (size_t i = 0; i < m_ModulesCourants.size() && i < kNombreDeLignes; ++i)
                if (CGroupesDeModules::EstModuleAgenda(m_ModulesCourants[i]))
                    m_ModulesCourants[i] = valeur;
        // An empty rectangle makes Invalider repaint the whole bar.
        Invalider(CRect());
    }
    return static_cast<int>(valeur);
}

int CBarreDeBoutonDeModule::ModuleImagerie(BOOL bRafraichir)
{
    UINT valeur = static_cast<UINT>(LireApplicationIni(kSection, "Imagerie", static_cast<int>(ID_MODULE_IMAGERIE)));
    // A stored 0 means the standard imaging module; Cliquer applies the same rule when it compares
    // ids.
    if (valeur == 0)
        valeur = ID_MODULE_IMAGERIE;
    const int position = m_pGroupes->FixerImagerie(valeur);
    if (bRafraichir && position >= 0) {
        m_TablePaires[static_cast<size_t>(2 * position + 1)] = valeur;
        if (EstGroupeAccueil(static_cast<UINT>(GroupeCourant())))
            for (size_t i = 0; i < m_ModulesCourants.size() && i < kNombreDeLignes; ++i)
                if (CGroupesDeModules::EstModuleImagerie(m_ModulesCourants[i]))
                    m_ModulesCourants[i] = valeur;
        Invalider(CRect());
    }
    return static_cast<int>(valeur);
}

void CBarreDeBoutonDeModule::ModuleCompta(BOOL bRafraichir)
{
    // Only where the practice has an alternative accounting module.
    if (m_nEdition == 1 || m_nEdition == 2)
        return;
    CFileCabinet* fichier = GetFileCabinet();
    if (!fichier)
        return;
    const TCabinet& cabinet = fichier->Cabinet();
    if (cabinet.PseudoPraticien1 == 0 && cabinet.PseudoPraticien3 == 0)
        return;
    const UINT valeur =
        static_cast<UINT>(LireApplicationIni(kSection, "Compta", static_cast<int>(ID_MODULE_COMPTA_CHIFFRES)));
    // The early returns above leave the accounting slot of the tables untouched. From here the
    // method works as ModuleAgenda does, with the accounting group in place of the home group.
    const int position = m_pGroupes->FixerCompta(valeur);
    if (bRafraichir && position >= 0) {
        m_TablePaires[static_cast<size_t>(2 * position + 1)] = valeur;
        if (GroupeCourant() == static_cast<int>(ID_GROUPE_COMPTABILITE))
            for (size_t i = 0; i < m_ModulesCourants.size() && i < kNombreDeLignes; ++i)
                if (CGroupesDeModules::EstModuleCompta(m_ModulesCourants[i]))
                    m_ModulesCourants[i] = valeur;
        Invalider(CRect());
    }
}

// --- lists -------------------------------------------------------------------

WORD CBarreDeBoutonDeModule::LireItemsMask(int nPosition) const
{
    // The mask is stored by position among the visible groups. Without a stored value ten entries
    // are shown.
    return static_cast<WORD>(LireApplicationIni(kSection, Cle("ItemsMask%d", nPosition), 0x3FF));
}

void CBarreDeBoutonDeModule::ConstruireListeCourante()
{
    m_ModulesCourants.clear();
    const UINT groupe = static_cast<UINT>(GroupeCourant());
    const int tavo = LireApplicationIni("Propriétés\\Modules\\FicheProthese", "ActiveTavo38", 0);
    // Without a current group nothing is listed; the test matters because pairs emptied to group 0
    // would otherwise match it. Entries keep the order of the table, on which the bits of the item
    // mask depend.
    for (int p = 0; p < kNombreDePaires && groupe != 0; ++p) {
        const UINT module = m_TablePaires[static_cast<size_t>(2 * p + 1)];
        if (m_TablePaires[static_cast<size_t>(2 * p)] == groupe && PermisParTavo(module, tavo))
            m_ModulesCourants.push_back(module);
    }
    m_nNbModules = static_cast<int>(m_ModulesCourants.size());
}

int CBarreDeBoutonDeModule::ChargerGroupeUtilisateur(BOOL bDefauts, BOOL bSauver)
{
    const int tavo = LireApplicationIni("Propriétés\\Modules\\FicheProthese", "ActiveTavo38", 0);
    // The user's pairs in m_TablePaires are refreshed whatever group is shown, but the list on
    // screen is rebuilt only when the user's group is the current one.
    const bool groupeUtilisateur = GroupeCourant() == static_cast<int>(ID_GROUPE_UTILISATEUR);
    if (groupeUtilisateur)
        m_ModulesCourants.clear();
    if (m_nDebutGroupeUtilisateur >= 0) {
        const int premierePaire = m_nDebutGroupeUtilisateur / 2;
        for (int k = 0; k < kNombreDeLignes && premierePaire + k < kNombreDePaires; ++k) {
            UINT defaut = 0;
            if (bDefauts && m_pGroupes)
                defaut = m_pGroupes->TablePairesGroupeModule[static_cast<size_t>(premierePaire + k)].m_nIdModule;
            // The default serves only for a missing key: a stored 0 stays 0, so a slot that was
            // emptied in the settings is not filled again.
            const UINT valeur = static_cast<UINT>(
                LireApplicationIni(kSectionUtilisateur, Cle("UserID%d", k), static_cast<int>(defaut)));
            if (valeur != 0 && groupeUtilisateur && PermisParTavo(valeur, tavo))
                m_ModulesCourants.push_back(valeur);
            // Stored even when the module is 0 or not permitted, so the table keeps the slot while
            // the list leaves it out.
            m_TablePaires[static_cast<size_t>(m_nDebutGroupeUtilisateur + 2 * k + 1)] = valeur;
        }
    }
    const int nombre = static_cast<int>(m_ModulesCourants.size());
    m_nNbModules = nombre;
    if (bSauver && m_nDebutGroupeUtilisateur >= 0)
        for (int k = 0; k < nombre && k < kNombreDeLignes; ++k)
            EcrireApplicationIni(kSectionUtilisateur, Cle("UserID%d", k),
                                 static_cast<int>(m_TablePaires[static_cast<size_t>(m_nDebutGroupeUtilisateur + 2 * k + 1)]));
    return nombre;
}

int CBarreDeBoutonDeModule::Recalculer(WORD nDrapeau)
{
    // 0 refreshes the header, kLigne rebuilds the list and refreshes the rows, and another value
    // does nothing and returns 0.
    if (nDrapeau == 0) {
        CRect entete = RectEntete();
        // Takes in the two separator lines that OnPaint draws at the bottom of the header and one
        // pixel below.
        entete.bottom += 2;
        Invalider(entete);
    } else if (nDrapeau == kLigne) {
        ConstruireListeCourante();
        // The user's group is read again from the settings, which replaces the list just built
        // from the table.
        if (GroupeCourant() == static_cast<int>(ID_GROUPE_UTILISATEUR))
            ChargerGroupeUtilisateur(TRUE, TRUE);
        m_nMode = kModeModules;
        CRect lignes = RectLigne(0);
        lignes.bottom = RectLigne(kNombreDeLignes - 1).bottom;
        Invalider(lignes);
    } else {
        return 0;
    }
    // The old pressed row is invalidated before its rectangle is emptied; otherwise its sunken
    // edge would stay on screen.
    if (!m_rectPresse.IsRectEmpty()) {
        Invalider(m_rectPresse);
        m_rectPresse.SetRectEmpty();
    }
    if (m_hWnd)
        ::UpdateWindow(m_hWnd);
    return 1;
}

void CBarreDeBoutonDeModule::ChoisirGroupe(int nPosition)
{
    // The position is not checked here, so callers pass one that lies in m_GroupesVisibles. The
    // mask must be loaded before Recalculer paints the rows. The choice is not saved here: Cliquer
    // and OnChoixMenu write it to the settings.
    m_nGroupeCourant = nPosition;
    m_wItemsMask = LireItemsMask(nPosition);
    Recalculer(0);
    Recalculer(kLigne);
}

BOOL CBarreDeBoutonDeModule::ModuleAutorise(int k)
{
    // More than a test: it may ask for passwords and close the patient, so it is called only when
    // the change of group is really wanted.
    if (k < 0 || k >= static_cast<int>(m_GroupesVisibles.size()))
        return FALSE;
    const UINT actuel = static_cast<UINT>(GroupeCourant());
    const UINT cible = m_GroupesVisibles[static_cast<size_t>(k)];
    bool comptabilite = false;
    if (cible == ID_GROUPE_COMPTABILITE && actuel != ID_GROUPE_COMPTABILITE) {
        if (!MotDePasse(kMotDePasseEntreeComptabilite))
            return FALSE;
        comptabilite = true;
    }
    if (actuel == ID_GROUPE_COMPTABILITE && cible != ID_GROUPE_COMPTABILITE) {
        if (!MotDePasse(kMotDePasseSortieComptabilite))
            return FALSE;
        comptabilite = true;
    }
    // Going from the user's group to accounting asks for two passwords, the accounting one and
    // then this one. The patient is closed only after both are accepted, so a refusal leaves the
    // work open.
    if (actuel == ID_GROUPE_UTILISATEUR && cible != ID_GROUPE_UTILISATEUR && !MotDePasse(kMotDePasseParametrage))
        return FALSE;
    // Accounting and the patients' modules never share a patient.
    if (comptabilite)
        PosterPrincipale(WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_FERMER_PATIENT, 0);
    return TRUE;
}

// --- geometry ------------------------------------------------------------------

CRect CBarreDeBoutonDeModule::RectEntete() const
{
    CRect client;
    if (m_hWnd)
        ::GetClientRect(m_hWnd, &client);
    // Twenty pixels are kept out of the layout and the header takes 9 percent of the rest: a
    // client height of 620 gives 600 and a header of 54.
    const int hauteur = client.Height() - 20;
    return CRect(client.left, 0, client.right, 9 * hauteur / 100);
}

CRect CBarreDeBoutonDeModule::RectLigne(int r) const
{
    CRect client;
    if (m_hWnd)
        ::GetClientRect(m_hWnd, &client);
    const int hauteur = client.Height() - 20;
    const int h = 9 * hauteur / 100;
    // Rows share 91 percent of the same height in tenths, and start two pixels below the header to
    // spare the separator lines. For a client height of 620, s is 546 / 10 = 54: row 0 runs from
    // 56 to 110 and row 9 from 542 to 596.
    const int s = (91 * hauteur / 100) / 10;
    return CRect(client.left, h + 2 + r * s, client.right, h + 2 + (r + 1) * s);
}

WORD CBarreDeBoutonDeModule::ElementSousLePoint(CPoint point) const
{
    // Only the inner part of an element reacts to the mouse. In a bar 120 wide that is x from 16
    // to 109, because PtInRect leaves out the right edge.
    auto sensible = [](CRect rect) {
        rect.left += 16;
        rect.right -= 10;
        return rect;
    };
    if (sensible(RectEntete()).PtInRect(point))
        return kEntete;
    for (int r = 0; r < kNombreDeLignes; ++r)
        if (sensible(RectLigne(r)).PtInRect(point))
            return static_cast<WORD>(kLigne + r);
    return kAucun;
}

UINT CBarreDeBoutonDeModule::ElementDeLaLigne(int r, int* pEntree) const
{
    // Stays -1 when the row is empty and when groups are listed, so a caller that needs a module
    // entry can test it.
    if (pEntree)
        *pEntree = -1;
    if (r < 0 || r >= kNombreDeLignes)
        return 0;
    if (m_nMode == kModeGroupes)
        return r < static_cast<int>(m_GroupesVisibles.size()) ? m_GroupesVisibles[static_cast<size_t>(r)] : 0;
    int rang = 0;
    // Entries whose bit is clear take no row, so the following ones move up. With bit 1 clear, row
    // 0 shows entry 0 and row 1 shows entry 2. The limit of 16 is the width of the mask.
    for (int i = 0; i < static_cast<int>(m_ModulesCourants.size()) && i < 16; ++i) {
        if (!(m_wItemsMask & (1 << i)))
            continue;
        if (rang == r) {
            if (pEntree)
                *pEntree = i;
            return m_ModulesCourants[static_cast<size_t>(i)];
        }
        ++rang;
    }
    return 0;
}

void CBarreDeBoutonDeModule::Invalider(const CRect& rect)
{
    // An empty rectangle means the whole bar, not nothing, so a caller with a rectangle that may
    // be empty has to test it first.
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, rect.IsRectEmpty() ? nullptr : static_cast<const RECT*>(&rect), TRUE);
}

// --- drawing -------------------------------------------------------------------

BOOL CBarreDeBoutonDeModule::OnEraseBkgnd(CDC* pDC)
{
    // TRUE tells Windows that the background is dealt with. For the other styles OnPaint fills it,
    // which avoids filling it twice.
    if (GetProjectTitleBarType() != 1 || !pDC)
        return TRUE;
    HDC dc = pDC->GetSafeHdc();
    CRect client;
    ::GetClientRect(m_hWnd, &client);
    const int haut = client.Height() * 90 / 100;
    HBRUSH fond = ::CreateSolidBrush(m_clrFond);
    RECT plein = {client.left, client.top, client.right, client.top + haut};
    ::FillRect(dc, &plein, fond);
    ::DeleteObject(fond);
    // A vertical gradient down to a lighter shade of the background.
    const COLORREF clair = PlusClair(m_clrFond);
    // This is the divisor of the blend below, so it must never be 0, even for a bar without
    // height.
    const int hauteur = std::max(1, static_cast<int>(client.bottom) - (static_cast<int>(client.top) + haut));
    for (int y = client.top + haut; y < client.bottom; ++y) {
        const int t = y - (client.top + haut);
        auto melange = [&](int a, int b) { return a + (b - a) * t / hauteur; };
        HBRUSH ligne = ::CreateSolidBrush(RGB(melange(GetRValue(m_clrFond), GetRValue(clair)),
                                              melange(GetGValue(m_clrFond), GetGValue(clair)),
                                              melange(GetBValue(m_clrFond), GetBValue(clair))));
        RECT bande = {client.left, y, client.right, y + 1};
        ::FillRect(dc, &bande, ligne);
        ::DeleteObject(ligne);
    }
    return TRUE;
}

void CBarreDeBoutonDeModule::OnPaint()
{
    CPaintDC paint(this);
    HDC dc = paint.GetSafeHdc();
    CRect client;
    ::GetClientRect(m_hWnd, &client);
    if (GetProjectTitleBarType() != 1) {
        // The plain style: one flat background.
        HBRUSH fond = ::CreateSolidBrush(m_clrFond);
        ::FillRect(dc, &client, fond);
        ::DeleteObject(fond);
    }
    // The font must be selected before the rows are drawn, because DessinerIconeOutil measures its
    // text with it. The old font, colour and mode are put back at the end.
    HGDIOBJ anciennepolice = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    const COLORREF ancienneCouleur = ::SetTextColor(dc, m_clrTexte);
    const int ancienFond = ::SetBkMode(dc, TRANSPARENT);
    const bool avecTexte = LargeurPrincipale() > kLargeurAvecLegendes;

    const CRect entete = RectEntete();
    const int h = entete.bottom;
    HPEN blanc = ::CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HPEN gris = ::CreatePen(PS_SOLID, 1, RGB(0xC0, 0xC0, 0xC0));
    // The old pen is kept so that it can be selected again before the two new ones are deleted; a
    // pen still selected in a device context must not be deleted.
    HGDIOBJ ancienStylo = ::SelectObject(dc, blanc);
    ::MoveToEx(dc, client.left, h, nullptr);
    ::LineTo(dc, client.right, h);
    ::SelectObject(dc, gris);
    ::MoveToEx(dc, client.left, h + 1, nullptr);
    ::LineTo(dc, client.right, h + 1);
    ::SelectObject(dc, ancienStylo);
    ::DeleteObject(blanc);
    ::DeleteObject(gris);

    if (const UINT groupe = static_cast<UINT>(GroupeCourant()); groupe != 0) {
        // Within the header's insets, so that the drop-down arrow is whole.
        CRect zone(client.left + 16, 0, client.right - 10, h);
        if (avecTexte)
            DessineUneIconeATexte(dc, zone, groupe);
        else
            DessineUneIcone(dc, zone, groupe);
        // The arrow takes the right fifth of the zone: for a zone from 16 to 116 it starts at 96.
        // It is drawn pushed while the groups are listed.
        RECT fleche = {zone.left + static_cast<int>(0.8 * zone.Width()), zone.top, zone.right, zone.bottom};
        ::DrawFrameControl(dc, &fleche, DFC_SCROLL,
                           DFCS_SCROLLDOWN | (m_nMode == kModeGroupes ? DFCS_PUSHED : 0));
    }

    for (int r = 0; r < kNombreDeLignes; ++r) {
        const UINT id = ElementDeLaLigne(r);
        if (id == 0)
            continue;
        const CRect ligne = RectLigne(r);
        // Stays false for a tool whose file cannot be opened, which is then drawn like an ordinary
        // module further down.
        bool dessine = false;
        if (m_nMode == kModeModules && GroupeCourant() == static_cast<int>(ID_GROUPE_OUTILS_UTILISATEUR) &&
            EstOutil(id)) {
            // The tool's settings are read at each paint, so a change made in the dialog shows as
            // soon as the row is repainted.
            const int outil = static_cast<int>(id - ID_OUTIL_UTILISATEUR_0);
            const CString chemin = LireApplicationIni(kSectionOutils, Cle("Chemin%d", outil), "");
            if (FichierLisible(chemin)) {
                const CString fichier =
                    FichierIcones(LireApplicationIni(kSectionOutils, Cle("FichierIcone%d", outil), chemin));
                // Null from the start, so that an icon which could not be extracted is not
                // destroyed afterwards.
                HICON grande = nullptr;
                HICON petite = nullptr;
                ::ExtractIconExA(fichier, LireApplicationIni(kSectionOutils, Cle("Icone%d", outil), 0), &grande,
                                 &petite, 1);
                const CString nom = LireApplicationIni(kSectionOutils, Cle("Nom%d", outil),
                                                       SousChaine(QLLoadString(id), 0, "\n"));
                DessinerIconeOutil(dc, ligne, grande, petite, nom, avecTexte);
                if (grande)
                    ::DestroyIcon(grande);
                if (petite)
                    ::DestroyIcon(petite);
                dessine = true;
            }
        }
        if (!dessine) {
            if (avecTexte)
                DessineUneIconeATexte(dc, ligne, id);
            else
                DessineUneIcone(dc, ligne, id);
        }
        // Same code as ElementSousLePoint gives for this row, which is what makes it comparable
        // with the stored pressed and hovered codes.
        const WORD code = static_cast<WORD>(kLigne + r);
        // Pressed wins over hovered. The rectangle is kept after the mouse button is released, so
        // a chosen module's row stays sunken until another row is pressed or the rectangle is
        // emptied.
        if (code == m_wElementPresse && !m_rectPresse.IsRectEmpty()) {
            RECT bord = m_rectPresse;
            ::DrawEdge(dc, &bord, BDR_SUNKENOUTER, BF_RECT);
        } else if (code == m_wElementSurvole && m_bElementActif) {
            RECT bord = ligne;
            ::DrawEdge(dc, &bord, BDR_RAISEDINNER, BF_RECT);
        }
    }
    ::SetBkMode(dc, ancienFond);
    ::SetTextColor(dc, ancienneCouleur);
    ::SelectObject(dc, anciennepolice);
}

void CBarreDeBoutonDeModule::OnSize(UINT, int, int)
{
    // Rows move with the size of the bar, so a rectangle kept from the old size would no longer
    // match a row.
    if (m_nMode == kModeGroupes)
        m_rectPresse.SetRectEmpty();
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// --- mouse -------------------------------------------------------------------

void CBarreDeBoutonDeModule::ChangerTexte(WORD wCode)
{
    UINT id = 0;
    if (wCode == kEntete)
        id = static_cast<UINT>(GroupeCourant());
    else if (wCode != kAucun && wCode >= kLigne)
        id = ElementDeLaLigne(wCode - kLigne);
    // The resource text holds three parts separated by line breaks: 0 is the name, 1 the tooltip,
    // 2 the status bar text. Without an element the label is empty, and so is the tooltip.
    m_strLibelle = id ? QLLoadString(id) : CString();
    CFrameWnd* cadre = GetDockingFrame();
    if (id != 0 && wCode != kEntete && m_nMode == kModeModules &&
        GroupeCourant() == static_cast<int>(ID_GROUPE_OUTILS_UTILISATEUR) && EstOutil(id)) {
        // A tool is named by its settings; the status bar stays empty.
        const int outil = static_cast<int>(id - ID_OUTIL_UTILISATEUR_0);
        m_strBulle = LireApplicationIni(kSectionOutils, Cle("Nom%d", outil), SousChaine(m_strLibelle, 0, "\n"));
        if (cadre)
            cadre->SetMessageText("");
        return;
    }
    m_strBulle = SousChaine(m_strLibelle, 1, "\n");
    if (cadre && id != 0)
        cadre->SetMessageText(SousChaine(m_strLibelle, 2, "\n"));
}

void CBarreDeBoutonDeModule::Survoler(CPoint point)
{
    const WORD code = ElementSousLePoint(point);
    // An empty row can be the hovered element without being active: it then gets no hand cursor
    // and no raised edge, and a click on it does nothing.
    m_bElementActif = code == kEntete || (code != kAucun && ElementDeLaLigne(code - kLigne) != 0);
    if (code != m_wElementSurvole) {
        // The old and new hovered rows are drawn again.
        if (!m_rectSurvole.IsRectEmpty())
            Invalider(m_rectSurvole);
        m_wElementSurvole = code;
        ChangerTexte(code);
        if (code != kAucun && code != kEntete)
            Invalider(RectLigne(code - kLigne));
    }
}

void CBarreDeBoutonDeModule::OnMouseMove(UINT nFlags, CPoint point)
{
    // While the button is held with the capture, each move counts as a new press, so the sunken
    // edge follows the pointer from row to row.
    if ((nFlags & MK_LBUTTON) && ::GetCapture() == m_hWnd) {
        Presser(point);
        return;
    }
    Survoler(point);
    if (m_bElementActif) {
        ::SetCursor(QLLoadCursor(kCurseurMain));
        // Set after Survoler, which still needs the rectangle of the previously hovered element to
        // repaint it.
        m_rectSurvole = m_wElementSurvole == kEntete ? RectEntete() : RectLigne(m_wElementSurvole - kLigne);
    } else {
        ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
        if (CFrameWnd* cadre = GetDockingFrame())
            cadre->SetMessageText(AFX_IDS_IDLEMESSAGE);
    }
}

void CBarreDeBoutonDeModule::Presser(CPoint point)
{
    // Must come first: it updates m_wElementSurvole, which is read below as the element pressed.
    Survoler(point);
    // With the capture the bar receives the button release even outside its window; OnLButtonUp
    // ignores a release that comes without it.
    if (::GetCapture() != m_hWnd)
        ::SetCapture(m_hWnd);
    const WORD code = m_wElementSurvole;
    // The header and empty rows hold the capture but are never drawn as pressed. The header still
    // acts on release, through Cliquer.
    if (code == kAucun || code == kEntete || ElementDeLaLigne(code - kLigne) == 0)
        return;
    ::SetCursor(QLLoadCursor(kCurseurPresse));
    if (!m_rectPresse.IsRectEmpty())
        Invalider(m_rectPresse);
    m_wElementPresse = code;
    m_rectPresse = RectLigne(code - kLigne);
    Invalider(m_rectPresse);
    Default();
}

void CBarreDeBoutonDeModule::OnLButtonDown(UINT, CPoint point)
{
    Presser(point);
}

void CBarreDeBoutonDeModule::OnLButtonUp(UINT, CPoint point)
{
    if (::GetCapture() != m_hWnd)
        return;
    ::ReleaseCapture();
    // What counts is the element under the pointer at release, not the one first pressed, so
    // dragging to an empty place cancels the click.
    Survoler(point);
    if (!m_bElementActif)
        return;
    Cliquer(point);
}

void CBarreDeBoutonDeModule::Cliquer(CPoint point)
{
    const WORD code = ElementSousLePoint(point);
    if (m_nMode == kModeGroupes) {
        if (code != kEntete && code != kAucun) {
            const int k = code - kLigne;
            // A refused password or a click on the header changes no group, but the list of groups
            // closes all the same in the lines below.
            if (k < static_cast<int>(m_GroupesVisibles.size()) && ModuleAutorise(k)) {
                m_nGroupeCourant = k;
                m_wItemsMask = LireItemsMask(k);
            }
        }
        EcrireApplicationIni(kSection, "CurrentModule", m_nGroupeCourant);
        m_nMode = kModeModules;
        Recalculer(0);
        Recalculer(kLigne);
        return;
    }
    if (code == kEntete) {
        // The header opens the list of groups.
        m_ModulesCourants = m_GroupesVisibles;
        // Emptied so that the list of groups opens without a sunken row left over from the
        // modules.
        m_rectPresse.SetRectEmpty();
        m_nMode = kModeGroupes;
        Invalider(CRect());
        return;
    }
    int i = -1;
    // i is the entry behind the row. It differs from the row number as soon as an entry above is
    // hidden, and SelectionnerIndex expects the entry.
    const UINT id = ElementDeLaLigne(code - kLigne, &i);
    if (id == 0 || i < 0)
        return;
    const UINT groupe = static_cast<UINT>(GroupeCourant());
    if (groupe == ID_GROUPE_OUTILS_UTILISATEUR) {
        if (EstOutil(id))
            LancerOutil(static_cast<int>(id - ID_OUTIL_UTILISATEUR_0));
        // A tool is an outside program, so it never becomes the current module.
        return;
    }
    if (!EstGroupeAccueil(groupe)) {
        SelectionnerIndex(i);
        return;
    }
    // From the home group the imaging and agenda modules bring their own group.
    auto basculer = [&](UINT groupeCible) {
        // Kept as the module to return to: SelectionnerModule reopens m_nIdModulePrecedent when it
        // receives a return id. The clicked id was read before ChoisirGroupe replaces the list, so
        // the message still carries the right module.
        m_nIdModulePrecedent = m_nIdModuleCourant;
        ChoisirGroupe(IndexGroupe(static_cast<int>(groupeCible)));
        PosterPrincipale(WMU_OUVRIR_MODULE, id, 0);
    };
    const UINT imagerie = static_cast<UINT>(LireApplicationIni(kSection, "Imagerie", static_cast<int>(ID_MODULE_IMAGERIE)));
    const UINT agenda = static_cast<UINT>(LireApplicationIni(kSection, "Agenda", static_cast<int>(ID_MODULE_AGENDA_2)));
    // The bar switches to the imaging group only when the external link is off and automatic
    // switching has not been disabled; otherwise the module opens from the home group like another
    // one.
    if (id == (imagerie == 0 ? ID_MODULE_IMAGERIE : imagerie) && LireApplicationIni("LiaisonExterne", "Active", 0) == 0 &&
        LireApplicationIni(kSection, "BasculeAutoRadio", 1) != 0) {
        basculer(ID_GROUPE_IMAGERIE);
    } else if (id == agenda && LireApplicationIni(kSection, "BasculeAutoAgenda", 1) != 0) {
        basculer(ID_GROUPE_AGENDA);
    } else {
        m_nIdModulePrecedent = m_nIdModuleCourant;
        m_nIdModuleCourant = id;
        PosterPrincipale(WMU_OUVRIR_MODULE, id, 0);
        // The imaging links start a program: the module shown stays current.
        if (id == ID_MODULE_LIAISON_IMAGERIE || id == ID_MODULE_LIAISON_IMAGERIE_2)
            m_nIdModuleCourant = m_nIdModulePrecedent;
    }
}

void CBarreDeBoutonDeModule::LancerOutil(int nOutil)
{
    const CString chemin = LireApplicationIni(kSectionOutils, Cle("Chemin%d", nOutil), "");
    const CString arguments = LireApplicationIni(kSectionOutils, Cle("Argument%d", nOutil), "");
    CFileCabinet* fichier = GetFileCabinet();
    if (fichier && fichier->Cabinet().DroitsUtilisateurs != 0) {
        CBtrieveUtilisateurs* utilisateurs = GetBtrieveUtilisateurs();
        // A user number of -1 means that nobody is identified, and no right is then checked. For
        // an identified user, tool 2 needs right 58.
        if (utilisateurs && utilisateurs->Utilisateur().Numero != -1 &&
            !VerifieDroitUtilisateur(kDroitPremierOutil + nOutil, 0, &utilisateurs->Utilisateur())) {
            AfxMessageBox(QLLoadString(IDS_DROIT_REFUSE));
            return;
        }
    }
    // %1 the laboratory code, %2 the practitioner's short code, %3 the
    // patient number: each value goes in as one protected argument, so that
    // no stored text can add or split the tool's arguments.
    CString laboratoire = fichier ? AfxFieldText(fichier->Cabinet().CodeLaboratoire) : CString();
    CString praticien;
    // Without a current practitioner the text stays empty, and the tool receives an empty value
    // for %2.
    if (const auto* enregistrement = reinterpret_cast<const TPraticien*>(EnvoyerPrincipale(WMU_PRATICIEN_COURANT, 0, 0)))
        praticien = AfxFieldText(enregistrement->CodeCourt);
    // Sixteen bytes hold the longest 32-bit number, -2147483648, with its final zero.
    char patient[16];
    std::snprintf(patient, sizeof patient, "%d", static_cast<int>(EnvoyerPrincipale(WMU_NUMERO_PATIENT_COURANT, 0, 0)));
    // The order of the list decides the numbers: first value for %1, second for %2, third for %3.
    const CString ligne = RemplaceParametresLigneDeCommande(arguments, {laboratoire, praticien, CString(patient)});
    RunExternalProcess(chemin, ligne);
}

// --- menu and commands -----------------------------------------------------------

void CBarreDeBoutonDeModule::OnContextMenu(CWnd*, CPoint pos)
{
    if (const TUtilisateur* utilisateur = UtilisateurAControler();
        utilisateur && !VerifieDroitUtilisateur(kDroitMenu, 0, utilisateur))
        return;
    if (HWND principale = FenetrePrincipale())
        ::SetActiveWindow(principale);
    // A menu opened from the keyboard arrives with -1, -1, so the pointer's position is used
    // instead.
    if (pos.x == -1 && pos.y == -1)
        ::GetCursorPos(&pos);
    HMENU menu = QLLoadMenu(kMenuDeLaBarre);
    // A submenu belongs to the loaded menu and goes with it, while the replacement popup stands
    // alone. That is why the end of the method destroys the loaded menu if there is one, else the
    // popup.
    HMENU sousMenu = menu ? ::GetSubMenu(menu, 0) : ::CreatePopupMenu();
    if (!sousMenu) {
        if (menu)
            ::DestroyMenu(menu);
        return;
    }
    ::DeleteMenu(sousMenu, kCommandePolice, MF_BYCOMMAND);

    CPoint client = pos;
    ::ScreenToClient(m_hWnd, &client);
    const WORD code = ElementSousLePoint(client);
    // The separator is added only when the resource left entries above it.
    if (::GetMenuItemCount(sousMenu) > 0)
        ::AppendMenuA(sousMenu, MF_SEPARATOR, 0, nullptr);
    auto ajouter = [&](UINT id, const CString& texte, bool coche) {
        ::AppendMenuA(sousMenu, MF_STRING | (coche ? MF_CHECKED : 0), id, texte);
    };
    if (code == kEntete || code == kAucun || m_nMode == kModeGroupes) {
        const bool surLigne = code != kEntete && code != kAucun;
        for (size_t k = 0; k < m_GroupesVisibles.size(); ++k) {
            const bool coche = surLigne ? (m_wModulesMask & (1 << k)) != 0 : static_cast<int>(k) == m_nGroupeCourant;
            ajouter(m_GroupesVisibles[k], SousChaine(QLLoadString(m_GroupesVisibles[k]), 0, "\n"), coche);
        }
    } else {
        const bool outils = GroupeCourant() == static_cast<int>(ID_GROUPE_OUTILS_UTILISATEUR);
        // Hidden entries are listed too, without a check mark, so that they can be shown again
        // from here.
        for (size_t i = 0; i < m_ModulesCourants.size(); ++i) {
            const UINT id = m_ModulesCourants[i];
            if (id == 0)
                continue;
            CString texte = SousChaine(QLLoadString(id), 0, "\n");
            if (outils && EstOutil(id))
                texte = LireApplicationIni(kSectionOutils, Cle("Nom%d", static_cast<int>(id - ID_OUTIL_UTILISATEUR_0)),
                                           texte);
            // The bit number is the entry's index in m_ModulesCourants, the same one that
            // OnChoixMenu computes to flip it.
            ajouter(id, texte, (m_wItemsMask & (1 << i)) != 0);
        }
    }
    ::TrackPopupMenu(sousMenu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, pos.x, pos.y, 0, m_hWnd, nullptr);
    ::DestroyMenu(menu ? menu : sousMenu);
}

BOOL CBarreDeBoutonDeModule::OnChoixMenu(UINT nId)
{
    // Every id of the range stays with the bar: the frame sends it its
    // groups, and a module id must not come back to the frame from here.
    const auto groupe = std::find(m_GroupesVisibles.begin(), m_GroupesVisibles.end(), nId);
    const auto entree = std::find(m_ModulesCourants.begin(), m_ModulesCourants.end(), nId);
    // Groups are looked up first, so an id present in both lists is taken as a group. That is the
    // case while the list of groups is open, when both lists are the same.
    if (groupe != m_GroupesVisibles.end()) {
        const int k = static_cast<int>(groupe - m_GroupesVisibles.begin());
        if (ModuleAutorise(k))
            ChoisirGroupe(k);
    } else if (entree != m_ModulesCourants.end() && nId != 0) {
        // Opening the menu needs another right at level 0; hiding or showing an entry is checked
        // at level 2. A refusal returns before anything is saved.
        if (const TUtilisateur* utilisateur = UtilisateurAControler();
            utilisateur && !VerifieDroitUtilisateur(kDroitMasqueDesModules, 2, utilisateur))
            return TRUE;
        if (MotDePasse(kMotDePasseParametrage)) {
            const int i = static_cast<int>(entree - m_ModulesCourants.begin());
            // Choosing an entry again undoes the change: entry 2 turns 0x3FF into 0x3FB, and a
            // second choice gives 0x3FF back.
            m_wItemsMask = static_cast<WORD>(m_wItemsMask ^ (1 << i));
            Recalculer(kLigne);
        }
    }
    // After a change of group, the position and the mask are already those of the new group, so
    // the key and the value written below belong together.
    EcrireApplicationIni(kSection, "CurrentModule", m_nGroupeCourant);
    EcrireApplicationIni(kSection, Cle("ItemsMask%d", m_nGroupeCourant), m_wItemsMask);
    return TRUE;
}

void CBarreDeBoutonDeModule::OnCouleurDeFond()
{
    CColorDialog dialogue(m_clrFond, 0, this);
    if (dialogue.DoModal() != IDOK)
        return;
    m_clrFond = dialogue.GetColor();
    // Derived from the new background, so a text colour chosen earlier is replaced.
    m_clrTexte = DonneCouleurDeTexteInversee(m_clrFond);
    Invalider(CRect());
    PosterPrincipale(WMU_REDESSINER_BARRE_ACTION, 1, 0);
    PosterPrincipale(WMU_FIXER_COULEURS_BARRE_TITRE, 1, 0);
    EcrireApplicationIni(kSection, "BkgColor", static_cast<int>(m_clrFond));
}

void CBarreDeBoutonDeModule::OnPolice()
{
    CFontDialog dialogue(&m_lfPolice, CF_SCREENFONTS | CF_EFFECTS, nullptr, this);
    // The dialog starts from the current text colour; when it is accepted, the colour chosen is
    // taken and saved.
    dialogue.m_cf.rgbColors = m_clrTexte;
    if (dialogue.DoModal() != IDOK)
        return;
    m_clrTexte = dialogue.GetColor();
    Invalider(CRect());
    EcrireApplicationIni(kSection, "FrgColor", static_cast<int>(m_clrTexte));
}

void CBarreDeBoutonDeModule::OnCouleurPredefinie(UINT nId)
{
    for (size_t n = 0; n < std::size(kPresets); ++n) {
        if (kPresets[n].commande != nId)
            continue;
        m_clrFond = kPresets[n].couleur;
        m_clrTexte = DonneCouleurDeTexteInversee(m_clrFond);
        Invalider(CRect());
        // The message number is the first one plus the index, so the third preset sends
        // WMU_COULEURS_PREDEFINIES_1 + 2. The messages must stay consecutive and in the order of
        // kPresets.
        PosterPrincipale(WMU_COULEURS_PREDEFINIES_1 + static_cast<UINT>(n), m_clrFond, 0);
        PosterPrincipale(WMU_FIXER_COULEURS_BARRE_TITRE, 1, 0);
        PosterPrincipale(WMU_REDESSINER_BARRE_ACTION, 1, 0);
        if (HWND principale = FenetrePrincipale())
            ::RedrawWindow(principale, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

void CBarreDeBoutonDeModule::OnParametrer()
{
    Parametrer();
}

LRESULT CBarreDeBoutonDeModule::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The frame's tooltip asks the bar for the hovered element's text.
    if (message == WM_NOTIFY && lParam) {
        auto* entete = reinterpret_cast<NMHDR*>(lParam);
        // Answered before the normal dispatch. The tooltip receives a pointer and not a copy, so
        // the text has to live in a member, here the one that ChangerTexte fills for the hovered
        // element.
        if (entete->code == TTN_GETDISPINFOA) {
            auto* infos = reinterpret_cast<NMTTDISPINFOA*>(lParam);
            infos->lpszText = const_cast<char*>(m_strBulle.GetString());
            // A null instance tells the tooltip that lpszText points to a text and is not a string
            // resource id.
            infos->hinst = nullptr;
            return 0;
        }
    }
    return CDialogBar::WindowProc(message, wParam, lParam);
}
