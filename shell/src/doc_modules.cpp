// The module host of the document: opening a module by its row of the module
// table, leave requests, hiding and unloading, the current module's share of
// the frame's commands and the change notices.
#include "QUARTELIS32Doc.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "DlgDeBaseDesModules.h"
#include "MainFrm.h"
#include "common32.h"
#include "datastore.h"
#include "external_libraries.h"
#include "informe_codes.h"
#include "module_table.h"
#include "wmu_messages.h"

namespace {

constexpr UINT kTexteDroitRefuse = 30750;
// The practice record's switch of per-user rights.
constexpr unsigned kOctetDroitsParUtilisateur = 0x70F;

// Set while an activation runs: a second one arriving through messages
// handled meanwhile (a patient search, a module's message box) fails.
bool g_bActivationEnCours = false;

// Scope guard, so that each return path of ActiverModule clears the flag again. Copying is barred
// because a copy going out of scope would clear the flag while the activation still runs.
class DrapeauActivation {
public:
    DrapeauActivation() { g_bActivationEnCours = true; }
    ~DrapeauActivation() { g_bActivationEnCours = false; }
    DrapeauActivation(const DrapeauActivation&) = delete;
    DrapeauActivation& operator=(const DrapeauActivation&) = delete;
};

// Gives nullptr for a missing table or an index outside 0 to TAILLE_TABLE_DES_MODULES - 1. Callers
// can therefore pass -1, the value for no module, straight through to FenetreVivante and get
// nullptr back.
TInfoModule* Ligne(int nLigne)
{
    TInfoModule* table = TableDesModules();
    if (!table || nLigne < 0 || nLigne >= TAILLE_TABLE_DES_MODULES)
        return nullptr;
    return &table[nLigne];
}

// Reads the handle through the stored pointer before asking Windows about it, so a row must not
// keep a pointer into an unloaded library; DechargerModule clears it for that reason. The cast
// relies on the table holding only windows of this base class.
CDlgDeBaseDesModules* FenetreVivante(const TInfoModule* ligne)
{
    if (!ligne || !ligne->m_pFenetre || !::IsWindow(ligne->m_pFenetre->m_hWnd))
        return nullptr;
    return static_cast<CDlgDeBaseDesModules*>(ligne->m_pFenetre);
}

// Gives 0 when there is no main window, which callers cannot tell from an answer of 0;
// LancerProgrammeExterne takes it as no practitioner.
LRESULT EnvoyerAuPrincipal(UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* principale = AfxGetMainWnd();
    return principale && principale->m_hWnd ? principale->SendMessage(message, wParam, lParam) : 0;
}

// The module's own menu when it has one, else the frame's menus. A main
// window that is not the frame (a host without bars) only gets the module's
// menu put on it.
void PoserMenus(CMainFrame* cadre, CWnd* principale, const CDlgDeBaseDesModules& module)
{
    if (module.m_pMenuModule) {
        if (cadre)
            cadre->FixerMenuModule(module.m_pMenuModule, module.m_nPositionSousMenu1, module.m_nPositionSousMenu2,
                                   module.m_nPositionSousMenu3);
        else if (principale && principale->m_hWnd)
            ::SetMenu(principale->m_hWnd, module.m_pMenuModule->m_hMenu);
    } else if (cadre) {
        cadre->ConstruireMenus();
    }
}

// A library that may open: named, not an external-program entry, found in
// the application folder and offering CreerModule. The caller owns the
// returned handle; nullptr when the row cannot open.
HMODULE ChargerBibliothequeVerifiee(const TInfoModule& ligne, const CString& nom)
{
    // This is where an external entry without a program of its own ends: LancerProgrammeExterne
    // lets it go on, and its placeholder name is refused here instead of being looked for as a
    // file.
    if (!*ligne.m_pszNomDll || lstrcmpiA(ligne.m_pszNomDll, NOM_DLL_PROGRAMME_EXTERNE) == 0)
        return nullptr;
    HMODULE module = ChargerBibliothequeApplication(nom);
    if (module && !EntreeDuModule<PFN_CREER_MODULE>(module, NOM_CREER_MODULE)) {
        FreeLibrary(module);
        module = nullptr;
    }
    return module;
}

// A library loaded ahead of the leave requests, freed again unless the row
// takes it over.
class CBibliothequeReservee {
public:
    explicit CBibliothequeReservee(HMODULE module = nullptr) : m_module(module) {}
    ~CBibliothequeReservee()
    {
        if (m_module)
            FreeLibrary(m_module);
    }
    CBibliothequeReservee(const CBibliothequeReservee&) = delete;
    CBibliothequeReservee& operator=(const CBibliothequeReservee&) = delete;
    // The row takes the library over by clearing the handle.
    HMODULE& Handle() { return m_module; }

private:
    HMODULE m_module;
};

} // namespace

// The :: picks the module table's free function; without it the method would call itself without
// end.
int CQUARTELIS32Doc::IndexDuModule(UINT nIdModule) const
{
    return ::IndexDuModule(nIdModule);
}

// Closed means more than no patient number: a row that still holds a library or a live window also
// makes this FALSE.
BOOL CQUARTELIS32Doc::DossierPatientFerme() const
{
    if (m_DossierPatient.m_Patient.Numero != 0)
        return FALSE;
    for (int i = 0; i < TAILLE_TABLE_DES_MODULES; ++i) {
        const TInfoModule* ligne = Ligne(i);
        if (ligne && (ligne->m_hModule || FenetreVivante(ligne)))
            return FALSE;
    }
    return TRUE;
}

CDlgDeBaseDesModules* CQUARTELIS32Doc::FenetreModuleCourant() const
{
    return FenetreVivante(Ligne(m_nModuleCourant));
}

// Checks run from the cheapest to the most intrusive: rights, patient, external program, library,
// and only then are the other modules asked to leave. FALSE does not always mean that nothing
// opened, since a full-screen module also returns it.
BOOL CQUARTELIS32Doc::ActiverModule(int nLigne)
{
    TInfoModule* ligne = Ligne(nLigne);
    if (!ligne || g_bActivationEnCours)
        return FALSE;
    // Kept in an optional so that the flag can be dropped before the end of the method, which the
    // imaging branch below needs.
    std::optional<DrapeauActivation> drapeau(std::in_place);
    CWnd* principale = AfxGetMainWnd();
    auto* cadre = dynamic_cast<CMainFrame*>(principale);

    // The right is tested only when the practice uses per-user rights, the user's number is not -1
    // and the row names a right; otherwise the row is open to the user.
    if (LireCabinetOctet(kOctetDroitsParUtilisateur) != 0 && m_Utilisateur.Numero != -1 && ligne->m_nDroit != AUCUN_DROIT
        && !VerifieDroitUtilisateur(ligne->m_nDroit, 0, &m_Utilisateur)) {
        // The refusal is a text of the language library.
        AfxMessageBox(QLLoadString(kTexteDroitRefuse));
        return FALSE;
    }

    if (ligne->m_nTypePatient == MODULE_PATIENT_COURANT && Patient().Numero == 0) {
        // The patient search is the frame's; without the frame nothing opens.
        const int numero = cadre ? static_cast<int>(cadre->RechercherPatient()) : 0;
        if (numero == 0)
            return FALSE;
        // Sent, not posted, so the frame has handled the patient before the module's window is
        // created or activated.
        EnvoyerAuPrincipal(WMU_OUVRIR_PATIENT, static_cast<WPARAM>(numero), 0);
    }

    if (lstrcmpiA(ligne->m_pszNomDll, NOM_DLL_PROGRAMME_EXTERNE) == 0) {
        const int commande = ligne->m_nIdCommande;
        if (commande == 30106 || commande == 30129) {
            // The nested ActiverModule below would fail at its own entry check while the flag is
            // set; it sets the flag again for itself.
            drapeau.reset();
            if (LireApplicationIni("Liaison", "Active", 0) == 0)
                return ActiverModule(::IndexDuModule(30053));
            // The two commands stand for the first and second active links. With only Sidexis and
            // Digora active, 30106 picks Sidexis and 30129 picks Digora. No module becomes
            // current, hence FALSE.
            LancerLiaisonImagerie(commande == 30106 ? 0 : 1);
            return FALSE;
        }
        if (!LancerProgrammeExterne(nLigne))
            return FALSE;
        // LancerProgrammeExterne may have moved nLigne to another row after declaring the imaging
        // modules, so the row is fetched again.
        ligne = Ligne(nLigne);
    }

    const int commande = ligne->m_nIdCommande;
    const WPARAM barres = (commande == 30059 || commande == 30060 || commande == 30061) ? 0 : 1;

    CDlgDeBaseDesModules* fenetre = FenetreVivante(ligne);
    // A module already on screen skips the leave requests and the change of current module; it
    // only gets the activation message again, with this row's sub-index.
    if (!fenetre || !fenetre->IsWindowVisible()) {
        // A row whose window must be created is checked before any module is
        // left or the patient closed: a missing library or entry leaves the
        // shown module shown and current.
        HMODULE verifiee = nullptr;
        if (!fenetre) {
            verifiee = ChargerBibliothequeVerifiee(*ligne, BibliothequeACharger(nLigne));
            if (!verifiee)
                return FALSE;
        }
        CBibliothequeReservee bibliotheque(verifiee);
        if (ligne->m_nTypePatient == MODULE_CABINET && Patient().Numero != 0)
            FermerLeDossierPatient();

        CView* vue = nullptr;
        if (POSITION position = GetFirstViewPosition())
            vue = GetNextView(position);
        // Painting of the view is held back while one module hides and the next appears. It must
        // be switched on again before the failure return below, or the view would stay frozen.
        if (vue && vue->m_hWnd)
            vue->SendMessage(WM_SETREDRAW, FALSE, 0);
        const BOOL affiche = AfficherModule(nLigne, bibliotheque.Handle());
        if (vue && vue->m_hWnd)
            vue->SendMessage(WM_SETREDRAW, TRUE, 0);
        if (!affiche)
            return FALSE;

        // Changed only once the module is shown, so a refusal leaves both indexes as they were.
        // Going from row 4 to row 9 gives previous 4 and current 9.
        m_nModulePrecedent = m_nModuleCourant;
        m_nModuleCourant = nLigne;
        if (vue && vue->m_hWnd) {
            ::InvalidateRect(vue->m_hWnd, nullptr, FALSE);
            ::UpdateWindow(vue->m_hWnd);
        }
        // AfficherModule may have just created the window, so the pointer read earlier can be null
        // or out of date.
        fenetre = FenetreVivante(ligne);
        if (!fenetre)
            return FALSE;
    }
    // 1 activates, while 0 is the leave request of DesactiverModule. Rows of one library share a
    // window, so the sub-index tells the module which of them is meant.
    fenetre->SendMessage(WMU_ACTIVATE_MODULE, 1, static_cast<LPARAM>(ligne->m_nSousIndex));

    PoserMenus(cadre, principale, *fenetre);

    EnvoyerAuPrincipal(WMU_MASQUER_BARRES, static_cast<WPARAM>(fenetre->m_bPleinEcran), static_cast<LPARAM>(barres));
    return fenetre->m_bPleinEcran ? FALSE : TRUE;
}

// TRUE tells ActiverModule to go on with the row now in nLigne; FALSE means the entry was dealt
// with here and no module is to open.
BOOL CQUARTELIS32Doc::LancerProgrammeExterne(int& nLigne)
{
    switch (Ligne(nLigne)->m_nIdCommande) {
    case 30053: {
        // The built-in imaging module serves the configured practitioner
        // only; the others get the ORB-Imaging program.
        const auto* praticien = reinterpret_cast<const TPraticien*>(EnvoyerAuPrincipal(WMU_PRATICIEN_COURANT, 0, 0));
        if (!praticien)
            praticien = &m_Praticien;
        // The identity is read as text at a fixed byte offset of the record, so this depends on
        // the layout of TPraticien.
        CString identite(reinterpret_cast<const char*>(praticien) + 1349);
        CString configure = LireApplicationIni("Liaison\\ORB-Imaging", "IdentitePraticien", "");
        // Only the last nine characters count: "123456789012" becomes "456789012". The setting is
        // not shortened, so one longer than nine characters never matches.
        if (identite.GetLength() > 9)
            identite = identite.Right(9);
        if (configure.IsEmpty() || identite != configure) {
            LiaisonORBImaging();
            return FALSE;
        }
        DeclarerModulesImagerie();
        // Looked up after the declaration, so that the index fits the table as the declaration
        // leaves it.
        nLigne = ::IndexDuModule(30053);
        return Ligne(nLigne) != nullptr;
    }
    case 30119: LiaisonNemotec(); return FALSE;
    case 30120: LiaisonNCeph(); return FALSE;
    case 30128: LiaisonPictureVault(); return FALSE;
    case 30142: LiaisonSkullTracer(); return FALSE;
    case 30429: LiaisonLaboratoire(); return FALSE;
    default:
        // An entry without a program goes on like a module and opens nothing.
        return TRUE;
    }
}

// Needs a valid row, since the pointer is used unchecked. The replacements apply to the French
// edition only; other languages load the name in the table.
CString CQUARTELIS32Doc::BibliothequeACharger(int nLigne) const
{
    const TInfoModule* ligne = Ligne(nLigne);
    CString nom = ligne->m_pszNomDll;
    if (GetPrimaryLangID() != LANGUE_FRANCAIS)
        return nom;
    const auto* praticien = reinterpret_cast<const char*>(&m_Praticien);
    const auto* patient = reinterpret_cast<const char*>(&m_DossierPatient.m_Patient);
    if (ligne->m_nIdCommande == 30038) {
        if (CString(praticien + 1169) == "18" && LireApplicationIni("Propriétés\\Modules\\FeuilleSoin", "FeuilleStomato", 0) != 0)
            nom = "OralSurgeryClaims.dll";
        // Five bytes are copied into six zeroed ones, so the text is terminated even when the
        // field is full. The whole text is compared without regard to case: "mc" matches, "MC1"
        // does not. This test comes last and so overrides the oral surgery form.
        char caisse[6] = {};
        std::memcpy(caisse, patient + 900, 5);
        if (lstrcmpiA(caisse, "MC") == 0)
            nom = "SpecialClaims.dll";
    } else if (ligne->m_nIdCommande == 30039 && LireCabinetOctet(0x70C) != 0) {
        nom = "CompendiumRx.dll";
    }
    return nom;
}

// Shows a row without the rights and patient checks of ActiverModule, and leaves the current and
// previous module indexes unchanged. The library is still checked before any module is asked to
// leave.
BOOL CQUARTELIS32Doc::ChargerEtAfficherModule(int nLigne)
{
    TInfoModule* ligne = Ligne(nLigne);
    if (!ligne)
        return FALSE;
    HMODULE verifiee = nullptr;
    if (!FenetreVivante(ligne)) {
        verifiee = ChargerBibliothequeVerifiee(*ligne, BibliothequeACharger(nLigne));
        if (!verifiee)
            return FALSE;
    }
    CBibliothequeReservee bibliotheque(verifiee);
    return AfficherModule(nLigne, bibliotheque.Handle());
}

// On return hVerifiee is null if the row took the library over; otherwise it still belongs to the
// caller, whose guard frees it.
BOOL CQUARTELIS32Doc::AfficherModule(int nLigne, HMODULE& hVerifiee)
{
    if (!QuitterTousLesModules())
        return FALSE;
    TInfoModule* ligne = Ligne(nLigne);
    CDlgDeBaseDesModules* fenetre = FenetreVivante(ligne);
    if (!fenetre) {
        // The leave requests may have unloaded the row's own library (its
        // unload flag) with the window it had.
        if (!ligne->m_hModule) {
            // hVerifiee is null here when the row had a window before the leave requests and lost
            // it with its library; the library is then loaded afresh.
            ligne->m_hModule = hVerifiee ? hVerifiee : ChargerBibliothequeVerifiee(*ligne, BibliothequeACharger(nLigne));
            // Without this the caller's guard would free the library under the window about to be
            // created. When the row already held its library, the caller's extra load is left for
            // the guard to release.
            if (ligne->m_hModule == hVerifiee)
                hVerifiee = nullptr;
        }
        if (!ligne->m_hModule)
            return FALSE;
        auto creer = EntreeDuModule<PFN_CREER_MODULE>(ligne->m_hModule, NOM_CREER_MODULE);
        CWnd* cree = creer ? creer(static_cast<DWORD>(ligne->m_nSousIndex)) : nullptr;
        if (!cree || !::IsWindow(cree->m_hWnd)) {
            // Nothing opens; the library is not kept for a window it has not got.
            if (cree) {
                if (auto detruire = EntreeDuModule<PFN_DETRUIRE_MODULE>(ligne->m_hModule, NOM_DETRUIRE_MODULE))
                    detruire();
            }
            FreeLibrary(ligne->m_hModule);
            ligne->m_hModule = nullptr;
            return FALSE;
        }
        ligne->m_pFenetre = cree;
        TInfoModule* table = TableDesModules();
        // Rows of the same library share one window and one load of it. DechargerModule counts on
        // this: it clears them all and frees the library once.
        for (int i = 0; i < TAILLE_TABLE_DES_MODULES; ++i) {
            if (i != nLigne && MemeBibliotheque(table[i], *ligne)) {
                table[i].m_hModule = ligne->m_hModule;
                table[i].m_pFenetre = cree;
            }
        }
        CRect zone;
        CView* vue = nullptr;
        if (POSITION position = GetFirstViewPosition())
            vue = GetNextView(position);
        CWnd* hote = vue && vue->m_hWnd ? static_cast<CWnd*>(vue) : AfxGetMainWnd();
        if (hote && hote->m_hWnd)
            ::GetClientRect(hote->m_hWnd, &zone);
        // Placed before it is shown, so it does not first appear at another size. A window that
        // already existed keeps its place, as PositionnerTousLesModules moves hidden windows too.
        PositionnerModule(nLigne, zone);
        fenetre = static_cast<CDlgDeBaseDesModules*>(cree);
    }
    fenetre->SetActionButtonBar();
    fenetre->ShowWindow(SW_SHOW);
    return TRUE;
}

// Asks in table order and stops at the first refusal; rows before that one have by then been
// hidden or unloaded. The row about to be shown is asked as well.
BOOL CQUARTELIS32Doc::QuitterTousLesModules()
{
    TInfoModule* table = TableDesModules();
    if (!table)
        return TRUE;
    for (int i = 0; i < TAILLE_TABLE_DES_MODULES; ++i) {
        const BOOL quitte = (table[i].m_nDecharger & DECHARGER_BIT) ? DechargerModule(i) : DesactiverModule(i);
        if (!quitte)
            return FALSE;
    }
    return TRUE;
}

// A row without a live window counts as having left. An answer of 0 to the message is a refusal,
// and the window then stays shown.
BOOL CQUARTELIS32Doc::DesactiverModule(int nLigne)
{
    TInfoModule* ligne = Ligne(nLigne);
    CDlgDeBaseDesModules* fenetre = FenetreVivante(ligne);
    if (!fenetre)
        return TRUE;
    if (fenetre->SendMessage(WMU_ACTIVATE_MODULE, 0, static_cast<LPARAM>(ligne->m_nSousIndex)) == 0)
        return FALSE;
    fenetre->ShowWindow(SW_HIDE);
    return TRUE;
}

// The order matters: leave request, print owner, the library's own destroy entry, the shared rows,
// and FreeLibrary last, because the earlier steps still run code or read data of the library.
BOOL CQUARTELIS32Doc::DechargerModule(int nLigne)
{
    TInfoModule* ligne = Ligne(nLigne);
    if (!ligne)
        return TRUE;
    if (CDlgDeBaseDesModules* fenetre = FenetreVivante(ligne)) {
        if (!DesactiverModule(nLigne))
            return FALSE;
        // A print owner of this module must not outlive it.
        OublierProprietaireImpressionDe(fenetre->m_hWnd, ligne->m_hModule);
        if (ligne->m_hModule)
            if (auto detruire = EntreeDuModule<PFN_DETRUIRE_MODULE>(ligne->m_hModule, NOM_DETRUIRE_MODULE))
                detruire();
    }
    if (HMODULE module = ligne->m_hModule) {
        // Also catches an owner whose class lies in this library when the module has no window
        // left. It must come before FreeLibrary, since the check reads the owner object.
        OublierProprietaireImpressionDe(nullptr, module);
        TInfoModule* table = TableDesModules();
        for (int i = 0; i < TAILLE_TABLE_DES_MODULES; ++i) {
            // The handle is compared as well as the library, so that no row keeps a handle that is
            // about to be freed.
            if (i != nLigne && (MemeBibliotheque(table[i], *ligne) || table[i].m_hModule == module)) {
                table[i].m_hModule = nullptr;
                table[i].m_pFenetre = nullptr;
            }
        }
        ligne->m_hModule = nullptr;
        FreeLibrary(module);
    }
    ligne->m_pFenetre = nullptr;
    return TRUE;
}

// A successful return swaps the two indexes: from previous 4 and current 9 it gives previous 9 and
// current 4, so a second call leads back to 9. With no previous module, -1, the patient file is
// closed instead.
BOOL CQUARTELIS32Doc::RevenirAuModulePrecedent()
{
    if (m_nModulePrecedent != -1)
        return ActiverModule(m_nModulePrecedent);
    return FermerLeDossierPatient();
}

LRESULT CQUARTELIS32Doc::TransmettreActionAuModuleCourant(WPARAM nIdAction, LPARAM nEtat)
{
    CDlgDeBaseDesModules* fenetre = FenetreModuleCourant();
    return fenetre ? fenetre->SendMessage(WMU_ACTION_BUTTON_LEFT_CLICK, nIdAction, nEtat) : 0;
}

LRESULT CQUARTELIS32Doc::TransmettreActionDroiteAuModuleCourant(WPARAM nIdAction, LPARAM nEtat)
{
    CDlgDeBaseDesModules* fenetre = FenetreModuleCourant();
    return fenetre ? fenetre->SendMessage(WMU_ACTION_BUTTON_RIGHT_CLICK, nIdAction, nEtat) : 0;
}

// Calls the handler directly instead of sending a message, so the result is the module's own
// answer on whether it handled the command; FALSE without a current module.
BOOL CQUARTELIS32Doc::CommandeAuModuleCourant(WPARAM wParam, LPARAM lParam)
{
    CDlgDeBaseDesModules* fenetre = FenetreModuleCourant();
    return fenetre ? fenetre->OnCommand(wParam, lParam) : FALSE;
}

// Passed on only when the module brought its own menu, because otherwise the frame's menus are
// showing.
void CQUARTELIS32Doc::OnCommandeModule(UINT nId)
{
    CDlgDeBaseDesModules* fenetre = FenetreModuleCourant();
    if (fenetre && fenetre->m_pMenuModule)
        fenetre->SendMessage(WMU_MENU_COMMAND, nId, 0);
}

void CQUARTELIS32Doc::OnUpdateCommandeModule(CCmdUI* pCmdUI)
{
    CDlgDeBaseDesModules* fenetre = FenetreModuleCourant();
    // The pointer may travel in the message because SendMessage returns only after the module has
    // handled it, while pCmdUI is still valid.
    if (fenetre && fenetre->m_pMenuModule)
        fenetre->SendMessage(WMU_UPDATE_MENU_COMMAND, pCmdUI->m_nID, reinterpret_cast<LPARAM>(pCmdUI));
}

void CQUARTELIS32Doc::NotifierModule(int nLigne, WPARAM nCode, LPARAM nDetail)
{
    if (CDlgDeBaseDesModules* fenetre = FenetreVivante(Ligne(nLigne)))
        fenetre->SendMessage(WMU_INFORME_MODULE, nCode, nDetail);
}

void CQUARTELIS32Doc::NotifierTousLesModules(WPARAM nCode, LPARAM nDetail)
{
    // Reloaded before the notices go out, so a module that asks the document for practitioners
    // while handling its notice finds the new ones.
    if (nCode == INFORME_PARAMETRES_MODIFIES && nDetail == PARAM_PRATICIENS)
        RechargerPraticiens();
    // Hidden modules are told too, and a window shared by several rows gets the notice once for
    // each of them.
    for (int i = 0; i < TAILLE_TABLE_DES_MODULES; ++i)
        NotifierModule(i, nCode, nDetail);
}

BOOL CQUARTELIS32Doc::PositionnerModule(int nLigne, const CRect& rect)
{
    if (CDlgDeBaseDesModules* fenetre = FenetreVivante(Ligne(nLigne))) {
        // A frame shrunk below its bars can yield a negative size; a width of -5, for example,
        // collapses the window to nothing at the origin.
        if (rect.Width() < 0 || rect.Height() < 0)
            fenetre->MoveWindow(0, 0, 0, 0, TRUE);
        else
            fenetre->MoveWindow(&rect, TRUE);
    }
    return TRUE;
}

BOOL CQUARTELIS32Doc::PositionnerTousLesModules(const CRect& rect)
{
    for (int i = 0; i < TAILLE_TABLE_DES_MODULES; ++i)
        PositionnerModule(i, rect);
    return TRUE;
}
