// The frame's patient requests: the patient search of the patient-record
// library, the opening of a patient by number (three ways), the recent
// patients, the title bar's patient box and the town
// completion of a zip code.
#include "MainFrm.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "BibliothequeTemporaire.h"
#include "LectureDiscrete.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "informe_codes.h"
#include "module_protocol.h"
#include "patients_recents.h"
#include "qx_ids.h"
#include "rappel_rendez_vous.h"
#include "wmu_messages.h"

namespace {

// State icon of the title bar for a patient opened from an appointment.
constexpr UINT kIconeRendezVous = 30213;
constexpr UINT kTexteDroitRefuse = 30750;
// User rights of the patients, and of the openings that other modules ask for.
constexpr int kDroitPatients = 29;
constexpr int kDroitPatientsAutre = 55;
// The module a new patient opens in, for each of the two rights.
constexpr UINT kModuleDossierPatient = 30036;
constexpr UINT kModuleAutreDroit = 30102;
constexpr UINT kChoixPraticienPremier = 30220;
constexpr int kNombreDePraticiensDuMenu = 30;
constexpr LANGID kLangueItalienne = 0x410;

} // namespace

UINT CMainFrame::ModuleOuvertParDefaut(UINT nDefaut)
{
    return static_cast<UINT>(LireApplicationIni("Propriétés\\BarreDeBoutonDeModule", "ModuleOuvertParDéfaut",
                                                static_cast<int>(nDefaut)));
}

BOOL CMainFrame::DroitUtilisateurAccorde(int nDroit, int nNiveau)
{
    // Without per-user rights, or with the pseudo-user, every right is held.
    CFileCabinet* cabinet = GetFileCabinet();
    if (!cabinet || cabinet->Cabinet().DroitsUtilisateurs == 0)
        return TRUE;
    if (static_cast<int>(SendMessage(WMU_INDEX_UTILISATEUR_COURANT, 0, 0)) == -1)
        return TRUE;
    const auto* utilisateur = reinterpret_cast<const TUtilisateur*>(SendMessage(WMU_UTILISATEUR_COURANT, 0, 0));
    return utilisateur && VerifieDroitUtilisateur(nDroit, nNiveau, utilisateur);
}

BOOL CMainFrame::VerifierDroitPatient(int nDroit, int nNiveau)
{
    if (DroitUtilisateurAccorde(nDroit, nNiveau))
        return TRUE;
    AfxMessageBox(QLLoadString(kTexteDroitRefuse));
    return FALSE;
}

UINT CMainFrame::RechercherPatient()
{
    char* zone = DonneZoneEchange();
    if (!zone)
        return 0;
    std::int32_t numero = 0;
    {
        CBibliothequeTemporaire bibliotheque(NOM_DLL_DOSSIER_PATIENT);
        auto rechercher = bibliotheque.Entree<PFN_EXEC_DLG_RECHERCHE_PATIENT>(NOM_EXEC_DLG_RECHERCHE_PATIENT);
        if (!rechercher)
            return 0;
        // A cancelled search writes nothing: the head of the buffer starts
        // at "no patient", so that a number an earlier exchange left there
        // is never taken for a choice.
        std::memset(zone, 0, sizeof numero);
        rechercher(this);
    }
    std::memcpy(&numero, zone, sizeof numero);
    if (numero == 0 || numero == -1)
        return 0;
    // The reminder reads the chosen patient from the exchange buffer.
    if (RappelRendezVousApplicable(static_cast<std::uint32_t>(numero)) && RappelRendezVousDemande())
        SendMessage(WMU_MESSAGE_RENDEZ_VOUS, 0, numero);
    return static_cast<UINT>(numero);
}

BOOL CMainFrame::OuvrirPatient(int nNumero, BOOL bModuleDefaut, int nDroit, UINT nModuleNouveau)
{
    if (!VerifierDroitPatient(nDroit, 0))
        return FALSE;
    CQUARTELIS32Doc* document = Document();
    if (!document)
        return FALSE;

    // Closing resets the state icon; the one the caller chose stays.
    const auto icone = m_BarreDeTitre.m_nIdIcone;
    OnCommandeAction(static_cast<int>(ID_ACTION_FERMER_PATIENT), 0);
    m_BarreDeTitre.m_nIdIcone = icone;

    // Read even when a module refused to be left: the data library decides
    // what the area holds for a number it cannot read.
    LireDossierPatient(nNumero, &document->m_DossierPatient);
    const int numero = document->Patient().Numero;
    if (m_BarreDeTitre.GetSafeHwnd())
        m_BarreDeTitre.Invalidate();

    if (numero > 0) {
        if (m_nRendezVousCourant == 0)
            SuivrePraticienDuPatient();
        AjouterPatientRecent();
        VerifierContreIndications(TRUE);
        // A patient opens on its open acts, and its cycles are counted anew.
        EcrireApplicationIni("Propriétés\\Cycle", "Courant", 0);
        PostMessage(WMU_INFORME_MODULE, INFORME_AUCUN_CYCLE, 0);
        SendMessage(WMU_NOMBRE_DE_CYCLES, 1, 0);
        if (GetLangID() == kLangueItalienne)
            ExporterPatientTexte();
    }

    if (bModuleDefaut && numero != 0) {
        const UINT module = numero == -1 ? nModuleNouveau : ModuleOuvertParDefaut(nModuleNouveau);
        SendMessage(WMU_OUVRIR_MODULE, module, 0);
        m_BarreDeBoutonDeModule.FixerModuleCourant(static_cast<int>(module));
        // The new record's module gets its "new" action once it is up.
        if (numero == -1)
            PostMessage(WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_NOUVEAU, 0);
    }
    return TRUE;
}

void CMainFrame::SuivrePraticienDuPatient()
{
    CQUARTELIS32Doc* document = Document();
    if (!document)
        return;
    const int praticien = document->Patient().NumeroPraticien;
    // A patient without a practitioner of the practice has nobody to follow
    // (the menu's free entries are 0 as well).
    if (praticien <= 0 || praticien == static_cast<int>(SendMessage(WMU_INDEX_PRATICIEN_COURANT, 0, 0)))
        return;
    for (int i = 0; i < kNombreDePraticiensDuMenu; ++i) {
        if (m_NumerosPraticiens[i] == praticien) {
            // The practitioner menu's own choice: that practitioner's
            // password is asked before it becomes current.
            SendMessage(WM_COMMAND, MAKEWPARAM(kChoixPraticienPremier + static_cast<UINT>(i), 0), 0);
            return;
        }
    }
}

LRESULT CMainFrame::OnOuvrirPatient(WPARAM wParam, LPARAM lParam)
{
    OuvrirPatient(static_cast<int>(wParam), lParam != 0, kDroitPatients, kModuleDossierPatient);
    return 1;
}

LRESULT CMainFrame::OnOuvrirPatientAutreDroit(WPARAM wParam, LPARAM lParam)
{
    OuvrirPatient(static_cast<int>(wParam), lParam != 0, kDroitPatientsAutre, kModuleAutreDroit);
    return 1;
}

LRESULT CMainFrame::OnOuvrirPatientModuleDefaut(WPARAM wParam, LPARAM lParam)
{
    if (wParam == 0)
        return 1;
    // Opened from an appointment: the practitioner is the appointment's, not
    // the patient's.
    m_nRendezVousCourant = static_cast<int>(lParam);
    m_BarreDeTitre.m_nIdIcone = kIconeRendezVous;
    // A refused right opens nothing, not even the module.
    if (OuvrirPatient(static_cast<int>(wParam), FALSE, kDroitPatients, kModuleDossierPatient))
        SendMessage(WMU_OUVRIR_MODULE, ModuleOuvertParDefaut(kModuleDossierPatient), 0);
    return 1;
}

void CMainFrame::OnOuvrirPatientRecent(UINT nId)
{
    if (!VerifierDroitPatient(kDroitPatients, 0))
        return;
    const CString liste = LireApplicationIni(kSectionPatientsRecents, "Patient", "");
    const std::uint32_t numero = PatientRecent(liste, static_cast<int>(nId - ID_PATIENT_RECENT_PREMIER));
    // A field the list no longer holds would open a new, empty patient.
    if (numero == 0
        || static_cast<std::int32_t>(numero) == static_cast<std::int32_t>(SendMessage(WMU_NUMERO_PATIENT_COURANT, 0, 0)))
        return;
    if (RappelRendezVousApplicable(numero, true) && RappelRendezVousDemande())
        SendMessage(WMU_MESSAGE_RENDEZ_VOUS, 1, static_cast<LPARAM>(numero));
    // Opened once the menu command is over.
    PostMessage(WMU_OUVRIR_PATIENT, numero, 1);
}

void CMainFrame::AjouterPatientRecent()
{
    CQUARTELIS32Doc* document = Document();
    if (!document || document->Patient().Numero <= 0)
        return;
    const CString liste = LireApplicationIni(kSectionPatientsRecents, "Patient", "");
    EcrireApplicationIni(kSectionPatientsRecents, "Patient",
                         PlacerPatientEnTete(liste, NombrePatientsRecents(),
                                             static_cast<std::uint32_t>(document->Patient().Numero)));
}

void CMainFrame::ExporterPatientTexte()
{
    CQUARTELIS32Doc* document = Document();
    if (!document)
        return;
    const TPatient& patient = document->Patient();
    const CString chemin = DonneCheminApplication(0) + "PAZIENTE.TXT";
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> fichier(std::fopen(chemin.GetString(), "w"), &std::fclose);
    // A file that cannot be written leaves the patient's opening as it is.
    if (!fichier)
        return;
    std::fprintf(fichier.get(), "%s %s\n%d", AfxFieldText(patient.Nom).GetString(),
                 AfxFieldText(patient.Prenom).GetString(), static_cast<int>(patient.Numero));
}

LRESULT CMainFrame::OnRectPatientBarreTitre(WPARAM, LPARAM)
{
    // Kept by the frame until the next request; empty while the bar has no
    // window.
    m_RectPatientBarreTitre.SetRectEmpty();
    if (m_BarreDeTitre.GetSafeHwnd())
        m_BarreDeTitre.RectPatient(&m_RectPatientBarreTitre);
    return reinterpret_cast<LRESULT>(&m_RectPatientBarreTitre);
}

LRESULT CMainFrame::OnCompleterVille(WPARAM wParam, LPARAM lParam)
{
    auto* codePostal = reinterpret_cast<CWnd*>(wParam);
    auto* ville = reinterpret_cast<CWnd*>(lParam);
    if (!codePostal || !ville || !::IsWindow(codePostal->m_hWnd) || !::IsWindow(ville->m_hWnd))
        return 1;
    CBtrieveCodePostal* table = GetBtrieveCodePostal();
    if (!table)
        return 1;
    const CString code = codePostal->GetWindowText();
    const CString villeTapee = ville->GetWindowText();
    // Only a zip as long as the zip edit's complete shape is looked up: a
    // zip being typed, or one of another country, is no zip of the table
    // even when the table happens to hold that text. Another control has no
    // shape to go by: nothing can be decided.
    const auto* zip = dynamic_cast<const CQLEditZipCode*>(codePostal);
    if (!zip || code.GetLength() != zip->GetTexteReference().GetLength())
        return 0;
    CLectureDiscrete lecture(table);

    // The town typed already goes with the zip code.
    TCodePostal cherche{};
    AfxCopyField(cherche.CodePostal, code);
    AfxCopyField(cherche.Ville, villeTapee);
    table->SetRecord(&cherche, static_cast<int>(sizeof cherche));
    if (table->GetEqual(0) == BT_OK)
        return 1;

    if (table->GetEqual(0, code.GetString()) != BT_OK)
        return 1;
    const CString premiereVille = AfxFieldText(table->Record<TCodePostal>().Ville);
    // A zip code of several towns: the user's choice stands.
    if (table->GetNext() == BT_OK && AfxFieldText(table->Record<TCodePostal>().CodePostal).CompareNoCase(code) == 0)
        return 0;
    ville->SetWindowText(premiereVille);
    return 1;
}
