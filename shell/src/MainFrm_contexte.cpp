// The current context of the workstation as the modules see it: pointers into
// the document's records, numbers read from them, and the setters with their
// effects on the window title, the saved indexes and the modules.
#include "MainFrm.h"

#include <algorithm>
#include <cstring>

#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "informe_codes.h"
#include "module_table.h"
#include "wmu_messages.h"

namespace {

constexpr int kGroupeComptabilite = 30048;
constexpr int kModuleComptabilite = 30088;
constexpr int kTypeCycleDActes = 0x160;

// The sender gets the address of the live record or string, not a copy: it sees later changes, and
// must not keep the pointer once the owner is gone.
LRESULT Adresse(const void* p)
{
    return reinterpret_cast<LRESULT>(p);
}

// Copies a record sent by address: exactly the record's size, nothing for a
// null address.
template <typename T> bool CopierEnregistrement(T& destination, WPARAM adresse)
{
    if (!adresse)
        return false;
    // The size comes from the destination's type alone, so the sender must point to a whole record
    // of that type. Nothing in the message lets a mismatch be noticed.
    std::memcpy(&destination, reinterpret_cast<const void*>(adresse), sizeof(T));
    return true;
}

CString IdentificationCabinet()
{
    CFileCabinet* cabinet = GetFileCabinet();
    return cabinet ? AfxFieldText(cabinet->Cabinet().Identification) : CString();
}

// An unavailable cabinet file counts as users being off, so the title then leaves out the user's
// name.
bool UtilisateursActives()
{
    CFileCabinet* cabinet = GetFileCabinet();
    return cabinet && cabinet->Cabinet().DroitsUtilisateurs != 0;
}

} // namespace

// Context messages are answered here before the framework's message map sees them. The handled
// flag and the answer are kept apart because 0 is also a valid answer, for instance when no
// patient is open.
LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT resultat = 0;
    if (RepondreContexte(message, wParam, lParam, resultat))
        return resultat;
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

BOOL CMainFrame::RepondreContexte(UINT message, WPARAM wParam, LPARAM, LRESULT& resultat)
{
    CQUARTELIS32Doc* document = Document();
    // The test relies on the numbering of the messages: WMU_PATIENT_COURANT must stay the lowest
    // and WMU_FIXER_UTILISATEUR_COURANT the highest. A new context message numbered outside these
    // bounds would never reach the switch.
    if (message < WMU_PATIENT_COURANT || message > WMU_FIXER_UTILISATEUR_COURANT || !document)
        return FALSE;
    TDossierPatient& dossier = document->m_DossierPatient;
    const TPatient& patient = dossier.m_Patient;
    resultat = 0;
    switch (message) {
    case WMU_PATIENT_COURANT: resultat = Adresse(&dossier.m_Patient); break;
    case WMU_PATIENT_LIE_1: resultat = Adresse(&dossier.m_PatientLie1); break;
    case WMU_PATIENT_LIE_2: resultat = Adresse(&dossier.m_PatientLie2); break;
    case WMU_PRATICIEN_COURANT: resultat = Adresse(&document->m_Praticien); break;
    case WMU_PRATICIEN_SESSION: resultat = Adresse(&document->m_PraticienSession); break;
    case WMU_COUVERTURE_1: resultat = Adresse(&dossier.m_Couverture1); break;
    case WMU_COUVERTURE_2: resultat = Adresse(&dossier.m_Couverture2); break;
    case WMU_COUVERTURE_3: resultat = Adresse(&dossier.m_Couverture3); break;
    // This points into the frame's own string, so it holds good until m_strFauteuil is next
    // changed.
    case WMU_NOM_FAUTEUIL: resultat = Adresse(m_strFauteuil.GetString()); break;
    case WMU_CYCLE_COURANT: resultat = LireApplicationIni("Propriétés\\Cycle", "Courant", 0); break;
    case WMU_NOMBRE_DE_CYCLES:
        // A nonzero wParam recounts first, which rewrites the setting read just below; with 0 the
        // sender gets the last stored count without a table read.
        if (wParam)
            CompterCycles();
        resultat = LireApplicationIni("Propriétés\\Cycle", "Total", 0);
        break;
    case WMU_NUMERO_PATIENT_COURANT: resultat = patient.Numero; break;
    case WMU_NUMERO_PATIENT_LIE_2: resultat = static_cast<LRESULT>(patient.NumeroLien2); break;
    case WMU_NUMERO_PATIENT_LIE_1: resultat = static_cast<LRESULT>(patient.NumeroLien1); break;
    case WMU_INDEX_PRATICIEN_COURANT: resultat = IndexPraticienCourant(); break;
    case WMU_NUMERO_PRATICIEN_SESSION: resultat = document->m_PraticienSession.Numero; break;
    case WMU_NUMERO_MUTUELLE_1: resultat = static_cast<LRESULT>(patient.NumeroMutuelle1); break;
    case WMU_NUMERO_MUTUELLE_2: resultat = static_cast<LRESULT>(patient.NumeroMutuelle2); break;
    case WMU_NUMERO_REGIME: resultat = patient.NumeroRegime; break;
    case WMU_RENDEZ_VOUS_COURANT: resultat = m_nRendezVousCourant; break;
    case WMU_JEU_DE_DONNEES_COURANT: resultat = document->m_nJeuDeDonnees; break;
    case WMU_UTILISATEUR_COURANT: resultat = Adresse(&document->m_Utilisateur); break;
    case WMU_INDEX_UTILISATEUR_COURANT:
        // The answer -1 means that no user is chosen, the same value by which
        // FixerUtilisateurCourant recognises the pseudo-user.
        resultat = document->m_bAucunUtilisateur ? -1 : document->m_Utilisateur.Numero;
        break;
    // These plain copies leave the result at 0 even when a null address was ignored, and they tell
    // the modules nothing. The setters for the current practitioner and user also post a notice.
    case WMU_FIXER_PATIENT_COURANT: CopierEnregistrement(dossier.m_Patient, wParam); break;
    case WMU_FIXER_PATIENT_LIE_1: CopierEnregistrement(dossier.m_PatientLie1, wParam); break;
    case WMU_FIXER_PATIENT_LIE_2: CopierEnregistrement(dossier.m_PatientLie2, wParam); break;
    case WMU_FIXER_COUVERTURE_1: CopierEnregistrement(dossier.m_Couverture1, wParam); break;
    case WMU_FIXER_COUVERTURE_2: CopierEnregistrement(dossier.m_Couverture2, wParam); break;
    case WMU_FIXER_COUVERTURE_3: CopierEnregistrement(dossier.m_Couverture3, wParam); break;
    case WMU_FIXER_PRATICIEN_SESSION: CopierEnregistrement(document->m_PraticienSession, wParam); break;
    case WMU_FIXER_PRATICIEN_COURANT:
        resultat = FixerPraticienCourant(reinterpret_cast<const TPraticien*>(wParam));
        break;
    case WMU_FIXER_UTILISATEUR_COURANT:
        resultat = FixerUtilisateurCourant(reinterpret_cast<const TUtilisateur*>(wParam));
        break;
    case WMU_FIXER_CYCLE_COURANT:
        // This stores the number without informing the modules; FixerCycleCourant does both.
        resultat = EcrireApplicationIni("Propriétés\\Cycle", "Courant", static_cast<int>(wParam));
        break;
    // A message inside the range but without a case goes on to the base class.
    default: return FALSE;
    }
    return TRUE;
}

// The result is a record number or, in accounting, a pseudo-practitioner from -1 to -3, so callers
// must accept negative values. It is 0 without a document.
LRESULT CMainFrame::IndexPraticienCourant()
{
    CQUARTELIS32Doc* document = Document();
    if (!document)
        return 0;
    // The pseudo-practitioners only count where accounting is shown.
    bool comptabilite = m_BarreDeBoutonDeModule.GroupeCourant() == kGroupeComptabilite;
    // Either the accounting group or the accounting module is enough. A negative module index
    // means there is no table entry to look at and must not be used as a subscript.
    if (TInfoModule* table = TableDesModules(); table && document->m_nModuleCourant >= 0)
        comptabilite = comptabilite || table[document->m_nModuleCourant].m_nIdCommande == kModuleComptabilite;
    if (comptabilite) {
        // The flags are tested in order, so the first one set wins. With just the second set,
        // accounting gets -2 while the other modules still get the number of the real
        // practitioner.
        if (document->m_bPseudoPraticien1)
            return -1;
        if (document->m_bPseudoPraticien2)
            return -2;
        if (document->m_bPseudoPraticien3)
            return -3;
    }
    return document->m_Praticien.Numero;
}

// Builds "cabinet - user - title name first name". A null user drops the middle part with its
// dash, whereas an empty string would keep the dash.
void CMainFrame::TitrerFenetre(const char* pszUtilisateur, const TPraticien& praticien)
{
    CQUARTELIS32Doc* document = Document();
    if (!document)
        return;
    CString titre = IdentificationCabinet();
    if (pszUtilisateur) {
        titre += " - ";
        titre += pszUtilisateur;
    }
    CString nom;
    nom.Format(" - %s %s %s", AfxFieldText(praticien.Titre).GetString(), AfxFieldText(praticien.Nom).GetString(),
               AfxFieldText(praticien.Prenom).GetString());
    document->SetTitle(titre + nom);
}

LRESULT CMainFrame::FixerPraticienCourant(const TPraticien* pRecord)
{
    CQUARTELIS32Doc* document = Document();
    if (!pRecord || !document)
        return 0;
    // The copy comes first because the title, the saved index and the notice are all taken from
    // the document's record.
    std::memcpy(&document->m_Praticien, pRecord, sizeof(TPraticien));
    // The local string keeps its buffer alive while TitrerFenetre reads it through a plain
    // pointer.
    const CString utilisateur = AfxFieldText(document->m_Utilisateur.Nom);
    TitrerFenetre(UtilisateursActives() ? utilisateur.GetString() : nullptr, document->m_Praticien);
    EcrireApplicationIni("Praticien", "Index", document->m_Praticien.Numero);
    ::PostMessageA(m_hWnd, WMU_INFORME_MODULE, INFORME_PRATICIEN_CHANGE, document->m_Praticien.Numero);
    return 0;
}

LRESULT CMainFrame::FixerUtilisateurCourant(const TUtilisateur* pRecord)
{
    CQUARTELIS32Doc* document = Document();
    if (!pRecord || !document)
        return 0;
    std::memcpy(&document->m_Utilisateur, pRecord, sizeof(TUtilisateur));
    // The flag follows from the record just copied, so it must be set after the copy. Both stay in
    // place even if the function stops at the practitioner check below.
    document->m_bAucunUtilisateur = document->m_Utilisateur.Numero == -1;

    // Nothing more unless the current practitioner is on file.
    CBtrievePraticiens* praticiens = GetBtrievePraticiens();
    if (!praticiens)
        return 0;
    praticiens->NePasAfficher(4, 9, 0);
    const int statut = praticiens->LirePraticien(static_cast<int>(IndexPraticienCourant()));
    // The setting is put back before the status is tested, so the early return cannot leave it
    // changed for later reads.
    praticiens->NePasAfficher(0);
    if (statut != 0)
        return 0;

    int numero = document->m_Utilisateur.Numero;
    if (document->m_bAucunUtilisateur) {
        // The pseudo-user's name is a text of the language library.
        const CString pseudo = QLLoadString(30681);
        // The pseudo-user is named in the title even when user rights are off; a real user is
        // named there only when they are on.
        TitrerFenetre(SousChaine(pseudo, 1, '\t'), document->m_Praticien);
        numero = -1;
    } else {
        const CString nom = AfxFieldText(document->m_Utilisateur.Nom);
        TitrerFenetre(UtilisateursActives() ? nom.GetString() : nullptr, document->m_Praticien);
    }
    EcrireApplicationIni("Utilisateur", "Index", numero);
    ::PostMessageA(m_hWnd, WMU_INFORME_MODULE, INFORME_UTILISATEUR_CHANGE, numero);
    return 0;
}

void CMainFrame::CompterCycles()
{
    CQUARTELIS32Doc* document = Document();
    // Without a table, a document or a patient the total is still written as 0, so the count of
    // the previous patient does not linger.
    int total = 0;
    if (CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient(); fiches && document && document->Patient().Numero != 0) {
        CPtrArray cycles;
        // A negative return is a failed read and is stored as 0 cycles.
        total = std::max(0, fiches->LireEnregistrementsPatient(document->Patient().Numero, cycles, kTypeCycleDActes));
        // The read fills the array with records that the caller must free; just their number is
        // needed here.
        CBTrieveRecordset::LibereEnregistrements(cycles);
    }
    EcrireApplicationIni("Propriétés\\Cycle", "Total", total);
}
