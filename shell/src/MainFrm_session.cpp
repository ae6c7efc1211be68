// Who works at this workstation: the log-in of a user and the opening of the
// working session (the practice record, the practitioner chosen with its
// password, the start-of-day dialogs). The choices of the practitioners
// library's dialogs come back as numbers; passwords never pass through here.
#include "MainFrm.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "BibliothequeTemporaire.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "informe_codes.h"
#include "module_table.h"
#include "qx_ids.h"
#include "wmu_messages.h"

namespace {

constexpr char kBibliothequePraticiens[] = "CLINICIANS.DLL";
constexpr int kTypeMotDePasseUtilisateur = 8;
constexpr int kChoixParametragePraticiens = -100;
constexpr int kResultatAnnule = 2;
constexpr WPARAM kDialogueParametragePraticiens = 7;
constexpr int kCleCode = 1;

using EntreeChoixEtSaisie = int(__stdcall*)(CWnd*, int*, int);
using EntreeAvecFenetre = int(__stdcall*)(CWnd*);

// A suite dialog library's entry called with the main window; a missing
// library or entry is skipped. FALSE when it was skipped.
BOOL AppelerDialogue(const char* bibliotheque, const char* entree, CWnd* fenetre)
{
    CBibliothequeTemporaire module(bibliotheque);
    auto appel = module.Entree<EntreeAvecFenetre>(entree);
    if (!appel)
        return FALSE;
    appel(fenetre);
    return TRUE;
}

// The practice record, read again until it names the practice. The practice
// settings dialog comes back while it does not; without that dialog nothing
// could change the record, so the session goes on with it as it stands.
void LireCabinet(CWnd* fenetre)
{
    CFileCabinet* cabinet = GetFileCabinet();
    // The database session's reset leaves the practice file to be opened
    // again by its first reader.
    if (!cabinet || (!cabinet->IsOpen() && !cabinet->Open()))
        return;
    while (cabinet->Read() != BT_OK || cabinet->Cabinet().Identification[0] == '\0') {
        if (!AppelerDialogue("PracticeSetup.dll", "ExecDlgParamCabinet", fenetre))
            return;
    }
}

// Reads that practitioner held for this workstation, stamps today as its last
// session and writes it back. A practitioner that cannot be read is not
// written: the table's buffer stays as the read left it.
void EstampillerPraticien(CBtrievePraticiens& praticiens, int numero)
{
    praticiens.NePasAfficher(BT_CLE_NON_TROUVEE, 0);
    const int statut = praticiens.LirePraticien(numero, BT_VERROU_ATTENTE);
    praticiens.NePasAfficher(0);
    if (statut != BT_OK)
        return;
    praticiens.Praticien().DateDerniereSession = static_cast<std::uint32_t>(DonneDateDuJour());
    try {
        praticiens.Update();
    } catch (const CException&) {
        // The library has said why; the session goes on without the stamp.
        praticiens.Unlock();
    }
}

} // namespace

void CMainFrame::VerifierArchivageCarteVitale()
{
    CBibliothequeTemporaire carte("HealthCard.dll");
    using Entree = int(__stdcall*)();
    if (auto appel = carte.Entree<Entree>("VerifieArchivageDesFichiersRS_"))
        appel();
}

int CMainFrame::IdModuleCourant()
{
    CQUARTELIS32Doc* document = Document();
    TInfoModule* table = TableDesModules();
    if (!document || !table || document->m_nModuleCourant < 0)
        return 0;
    return static_cast<int>(table[document->m_nModuleCourant].m_nIdCommande);
}

int CMainFrame::TypeMotDePassePraticien()
{
    const bool comptabilite = m_BarreDeBoutonDeModule.GroupeCourant() == static_cast<int>(ID_GROUPE_COMPTABILITE) ||
                              IdModuleCourant() == static_cast<int>(ID_MODULE_STOCK);
    return comptabilite ? 2 : 0;
}

void CMainFrame::FixerPseudoPraticien(int k)
{
    if (CQUARTELIS32Doc* document = Document()) {
        document->m_bPseudoPraticien1 = k == 1;
        document->m_bPseudoPraticien2 = k == 2;
        document->m_bPseudoPraticien3 = k == 3;
    }
}

void CMainFrame::FixerPraticienEtSession(int nNumero, bool bEstampiller)
{
    CBtrievePraticiens* praticiens = GetBtrievePraticiens();
    if (!praticiens)
        return;
    if (bEstampiller) {
        EstampillerPraticien(*praticiens, nNumero);
    } else {
        praticiens->NePasAfficher(BT_CLE_NON_TROUVEE, 0);
        praticiens->LirePraticien(nNumero);
        praticiens->NePasAfficher(0);
    }
    const TPraticien praticien = praticiens->Praticien();
    SendMessage(WMU_FIXER_PRATICIEN_COURANT, reinterpret_cast<WPARAM>(&praticien));
    if (m_BarreDeTitre.m_hWnd)
        m_BarreDeTitre.RelireCouleurs(static_cast<COLORREF>(praticien.Couleur));

    TPraticien session = praticien;
    if (praticien.NumeroPraticienLie > 0) {
        if (bEstampiller) {
            EstampillerPraticien(*praticiens, praticien.NumeroPraticienLie);
            session = praticiens->Praticien();
        } else {
            praticiens->NePasAfficher(BT_CLE_NON_TROUVEE, 0);
            if (praticiens->LirePraticien(praticien.NumeroPraticienLie) == BT_OK)
                session = praticiens->Praticien();
            praticiens->NePasAfficher(0);
        }
    }
    SendMessage(WMU_FIXER_PRATICIEN_SESSION, reinterpret_cast<WPARAM>(&session));
}

void CMainFrame::RemplirNumerosPraticiens()
{
    std::fill(std::begin(m_NumerosPraticiens), std::end(m_NumerosPraticiens), 0);
    CBtrievePraticiens* praticiens = GetBtrievePraticiens();
    if (!praticiens)
        return;
    praticiens->NePasAfficher(BT_FIN_DE_FICHIER, 0);
    int n = 0;
    for (int statut = praticiens->GetFirstByKey(kCleCode); statut == BT_OK && n < 30; statut = praticiens->GetNext())
        m_NumerosPraticiens[n++] = praticiens->Praticien().Numero;
    praticiens->NePasAfficher(0);
}

int CMainFrame::OuvrirSession()
{
    CQUARTELIS32Doc* document = Document();
    ConstruireMenus();
    FixerPseudoPraticien(0);

    if (m_strFauteuil.IsEmpty())
        m_strFauteuil = LireApplicationIni("Poste", "Fauteuil", "");

    LireCabinet(this);

    if (::GetKeyState(VK_CONTROL) < 0)
        SendMessage(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, kDialogueParametragePraticiens);

    int numero = 0;
    for (;;) {
        numero = LireApplicationIni("Praticien", "Index", 1);
        {
            CBibliothequeTemporaire praticiens(kBibliothequePraticiens);
            auto choisir = praticiens.Entree<EntreeChoixEtSaisie>("ExecDlgChoixEtSaisieMotDePasse");
            if (!choisir)
                return 0;
            choisir(this, &numero, TypeMotDePassePraticien());
        }
        if (numero != kChoixParametragePraticiens)
            break;
        SendMessage(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, kDialogueParametragePraticiens);
    }
    if (numero == 0)
        return 0;

    if (numero < 0) {
        // A pseudo-practitioner: nobody's records to read, no start-of-day
        // dialogs. Only the practice-wide pseudo-practitioner -1 keeps the
        // accounting module open.
        const int k = -numero;
        if (k > 3)
            return 0;
        FixerPseudoPraticien(k);
        if (k != 1 || IdModuleCourant() != static_cast<int>(ID_MODULE_STOCK))
            OnCommandeAction(static_cast<int>(ID_ACTION_FERMER_PATIENT), 0);
        PostMessage(WMU_INFORME_MODULE, INFORME_PRATICIEN_CHANGE, -k);
        static const UINT kTitres[] = {30562, 30563, 30568};
        if (document)
            document->SetTitle(QLLoadString(kTitres[k - 1]));
        ExecuterCommandeCarteVitale("Q", 0);
        return 1;
    }

    EcrireApplicationIni("Praticien", "Index", numero);
    FixerPraticienEtSession(numero, true);

    // Start-of-day dialogs; the base amounts follow the French tariffs.
    if (GetLangID() == 0x40C)
        MettreAJourBasesSecuriteSociale();
    AppelerDialogue("Supplies.dll", "ExecDlgControleStock", this);
    AppelerDialogue("Reminders.dll", "ExecDlgControleRappels", this);
    VerifierArchivageCarteVitale();

    RemplirNumerosPraticiens();
    ExecuterCommandeCarteVitale("Q", 0);
    if (LireApplicationIni("Propriétés\\Infobox", "30335", 0) == 0)
        AppelerDialogue("Appointments.dll", "ExecDlgDisplayRdvManques", this);
    return 1;
}

int CMainFrame::ChangerUtilisateur()
{
    OnCommandeAction(static_cast<int>(ID_ACTION_FERMER_PATIENT), 0);

    CBtrieveUtilisateurs* utilisateurs = GetBtrieveUtilisateurs();
    if (!utilisateurs)
        return 1;
    CFileCabinet* cabinet = GetFileCabinet();
    if (cabinet && cabinet->Cabinet().DroitsUtilisateurs != 0) {
        CBibliothequeTemporaire praticiens(kBibliothequePraticiens);
        if (auto choisir = praticiens.Entree<EntreeChoixEtSaisie>("ExecDlgChoixEtSaisieMotDePasse")) {
            if (char* zone = DonneZoneEchange())
                zone[0] = '\0';
            int numero = 0;
            if (choisir(this, &numero, kTypeMotDePasseUtilisateur) == kResultatAnnule)
                return 0;
        }
    } else {
        utilisateurs->ClearRecord();
    }
    const TUtilisateur utilisateur = utilisateurs->Utilisateur();
    SendMessage(WMU_FIXER_UTILISATEUR_COURANT, reinterpret_cast<WPARAM>(&utilisateur));
    EcrireApplicationIni("Utilisateur", "Index", utilisateur.Numero);
    return 1;
}

void CMainFrame::OnOuvrirSession()
{
    OuvrirSession();
}

void CMainFrame::OnChangerUtilisateur()
{
    ChangerUtilisateur();
}
