// The action dispatcher: every action of the action bar, of the menus and of
// the shell's own callers. The current module decides first; closing the
// patient (24515) is the shell's alone. What no module handles is the
// shell's own behaviour: search, new patient, health card, user change...
#include "MainFrm.h"

#include <shellapi.h>

#include "BibliothequeTemporaire.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "qx_ids.h"
#include "wmu_messages.h"

namespace {

// The system command of the window's activation hot key (the external link).
constexpr UINT kCommandeSystemeHotKey = 0xF150;
// State icon of the title bar for a patient chosen by a search.
constexpr UINT kIconeRecherche = 30216;
constexpr int kDroitPatients = 29;
constexpr UINT kModuleDossierPatient = 30036;
// Menu commands of the settings dialogs that the right clicks open.
constexpr UINT kCommandeParametragePraticiens = 32791;
constexpr UINT kCommandeProprietesTeletransmission = 32820;
constexpr UINT kCommandeParametrageUtilisateurs = 32829;

// The web help page: a setting, opened only as a web address so that a
// changed setting never starts a program.
constexpr char kSectionAideWeb[] = "Propriétés\\AideWeb";
constexpr char kAdresseAideWebParDefaut[] = "https://www.quartelis.fr/aide/";

bool UtilisateursActives()
{
    CFileCabinet* cabinet = GetFileCabinet();
    return cabinet && cabinet->Cabinet().DroitsUtilisateurs != 0;
}

// The change-of-user dialog belongs to the practitioners library: without
// it (or its entry) no dialog can set another user.
bool DialogueUtilisateurDisponible()
{
    CBibliothequeTemporaire bibliotheque("CLINICIANS.DLL");
    return bibliotheque.Entree<FARPROC>("ExecDlgChoixEtSaisieMotDePasse") != nullptr;
}

} // namespace

BOOL CMainFrame::AdresseAideWebAcceptable(const char* adresse)
{
    if (!adresse)
        return FALSE;
    for (const char* c = adresse; *c; ++c)
        if (static_cast<unsigned char>(*c) <= ' ' || *c == '"')
            return FALSE;
    const CString texte(adresse);
    return texte.Left(8).CompareNoCase("https://") == 0 || texte.Left(7).CompareNoCase("http://") == 0;
}

LRESULT CMainFrame::OnCommandeAction(int nIdAction, int nEtat)
{
    CQUARTELIS32Doc* document = Document();
    if (nIdAction == static_cast<int>(ID_ACTION_FERMER_PATIENT)) {
        // Back to the home state: no patient, no module, default buttons,
        // every bar shown. A module that refuses to be left keeps it all.
        if (document && document->FermerLeDossierPatient()) {
            m_BarreDeTitre.m_nIdIcone = 0;
            m_BarreDeBoutonDAction.Reinitialiser(FALSE);
            // The module bar forgets the module it showed as current and
            // the row still pressed for it.
            m_BarreDeBoutonDeModule.Reinitialiser(TRUE);
            FixerModuleCourant(0);
            document->m_nModuleCourant = -1;
            RemplirBarreAction();
            ConstruireMenus();
            RestaurerBarres(TRUE);
            for (auto& volet : m_VoletsFenetres)
                if (volet && volet->GetSafeHwnd())
                    volet->ShowWindow(SW_HIDE);
            FermerBulle();
        }
        return 1;
    }
    if (document) {
        if (const LRESULT reponse = document->TransmettreActionAuModuleCourant(static_cast<WPARAM>(nIdAction),
                                                                                static_cast<LPARAM>(nEtat)))
            return reponse;
    }

    switch (static_cast<UINT>(nIdAction)) {
    case ID_ACTION_RECHERCHE_PATIENT: {
        if (!VerifierDroitPatient(kDroitPatients, 0))
            break;
        const UINT numero = RechercherPatient();
        if (numero == 0)
            break;
        RestaurerBarres(TRUE);
        m_BarreDeTitre.m_nIdIcone = kIconeRecherche;
        m_nRendezVousCourant = 0;
        if (OuvrirPatient(static_cast<int>(numero), FALSE, kDroitPatients, kModuleDossierPatient))
            SendMessage(WMU_OUVRIR_MODULE, ModuleOuvertParDefaut(), 0);
        break;
    }
    case ID_ACTION_OUVRIR_SESSION:
        OuvrirSession();
        break;
    case ID_ACTION_A_PROPOS:
        SendMessage(WM_COMMAND, MAKEWPARAM(ID_A_PROPOS, 0), 0);
        break;
    case ID_ACTION_QUITTER:
        OnCommandeAction(static_cast<int>(ID_ACTION_FERMER_PATIENT), 0);
        PostMessage(WM_CLOSE, 0, 0);
        break;
    case ID_ACTION_NOUVEAU_PATIENT:
        if (!VerifierDroitPatient(kDroitPatients, 1))
            break;
        RestaurerBarres(TRUE);
        m_BarreDeTitre.m_nIdIcone = 0;
        m_nRendezVousCourant = 0;
        OnOuvrirPatient(0, 1);
        break;
    case ID_ACTION_PARAM_CHEQUES: {
        CBibliothequeTemporaire bibliotheque("DepositSlips.dll");
        using Entree = int(__stdcall*)(CWnd*, int, int);
        if (auto parametrer = bibliotheque.Entree<Entree>("ExecDlgParamCheques"))
            parametrer(this, 0, 4);
        break;
    }
    case ID_ACTION_CARTE_VITALE: {
        if (!VerifierDroitPatient(kDroitPatients, 0))
            break;
        OnCommandeAction(static_cast<int>(ID_ACTION_FERMER_PATIENT), 0);
        CBibliothequeTemporaire bibliotheque("HealthCard.dll");
        using Entree = int(__stdcall*)(CWnd*);
        if (auto lire = bibliotheque.Entree<Entree>("ExecLireCarteVitale"))
            lire(this);
        break;
    }
    case ID_ACTION_LIAISON_EXTERNE:
        // The patient comes from the other program's window.
        CreerPatientLiaisonExterne("");
        if (SendMessage(WMU_NUMERO_PATIENT_COURANT, 0, 0) != 0)
            PostMessage(WMU_OUVRIR_MODULE, ModuleOuvertParDefaut(), 0);
        break;
    case ID_ACTION_CHANGER_UTILISATEUR:
        ChangerUtilisateur();
        // With per-user rights somebody must be logged in: the dialog comes
        // back while nobody is, as long as there is a dialog to come back.
        while (UtilisateursActives() && SendMessage(WMU_INDEX_UTILISATEUR_COURANT, 0, 0) == 0
               && DialogueUtilisateurDisponible())
            ChangerUtilisateur();
        break;
    case ID_ACTION_RECHARGE_SMS:
        // The common library's account service tops up the practice's own
        // account, named by the practice record.
        charger_compte(DonneIdentifiantCompteSMS());
        break;
    case ID_ACTION_AIDE_WEB: {
        const CString adresse = LireApplicationIni(kSectionAideWeb, "Adresse", kAdresseAideWebParDefaut);
        if (AdresseAideWebAcceptable(adresse))
            ::ShellExecuteA(m_hWnd, nullptr, adresse.GetString(), nullptr, nullptr, SW_SHOWNORMAL);
        break;
    }
    default:
        break;
    }
    // The module's answer: it handled none of these.
    return 0;
}

int CMainFrame::OnCommandeActionDroite(int nIdAction, int nEtat)
{
    CQUARTELIS32Doc* document = Document();
    if (document && document->TransmettreActionDroiteAuModuleCourant(static_cast<WPARAM>(nIdAction),
                                                                      static_cast<LPARAM>(nEtat)))
        return 1;
    // The settings dialogs are the frame's own menu commands; the module
    // has just said it does not want this click.
    UINT commande = 0;
    switch (static_cast<UINT>(nIdAction)) {
    case ID_ACTION_OUVRIR_SESSION: commande = kCommandeParametragePraticiens; break;
    case ID_ACTION_CARTE_VITALE: commande = kCommandeProprietesTeletransmission; break;
    case ID_ACTION_CHANGER_UTILISATEUR: commande = kCommandeParametrageUtilisateurs; break;
    default: break;
    }
    if (commande)
        CFrameWnd::OnCommand(MAKEWPARAM(commande, 0), 0);
    return 1;
}

LRESULT CMainFrame::OnWMUSERActionButtonLeftClick(WPARAM wParam, LPARAM lParam)
{
    return OnCommandeAction(static_cast<int>(wParam), static_cast<int>(lParam));
}

LRESULT CMainFrame::OnWMUSERActionButtonRightClick(WPARAM wParam, LPARAM lParam)
{
    return OnCommandeActionDroite(static_cast<int>(wParam), static_cast<int>(lParam));
}

void CMainFrame::OnFileNew()
{
    OnCommandeAction(static_cast<int>(ID_ACTION_FERMER_PATIENT), 0);
    PostMessage(WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_NOUVEAU_PATIENT, 0);
}

void CMainFrame::OnFileOpen()
{
    OnCommandeAction(static_cast<int>(ID_ACTION_RECHERCHE_PATIENT), 0);
}

void CMainFrame::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The hot key of the external link runs its action once this message is
    // over; the low four bits of a system command are the system's own.
    if ((nID & 0xFFF0) == kCommandeSystemeHotKey) {
        ::PostMessageA(m_hWnd, WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_LIAISON_EXTERNE, 0);
        return;
    }
    CFrameWnd::OnSysCommand(nID, lParam);
}
