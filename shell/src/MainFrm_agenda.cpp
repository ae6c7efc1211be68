// At the chair, the day's patients follow the appointment book: the title
// bar's previous/next buttons and the appointment of the moment at start-up.
#include "MainFrm.h"

#include <cstdint>

#include "common32.h"
#include "datastore.h"
#include "qx_ids.h"
#include "wmu_messages.h"

namespace {

constexpr int kDroitPatients = 29;
constexpr UINT kModuleDossierPatient = 30036;
constexpr UINT kIconeRendezVous = 30213;
constexpr UINT kIconeRendezVousUrgent = 30214;
constexpr UINT kIconeRendezVousPasse = 30215;
constexpr std::uint32_t kGenrePatient = 0;
constexpr std::uint32_t kGenreUrgence = 80;
// Both share m_nRendezVousCourant with the real keys: a positive value is an appointment's key, 0
// means none chosen yet, and these two mark a walk that ran off either end of the day. They have
// to stay below zero so that LireRendezVous turns them away.
constexpr int kAvantLePremier = -2;
constexpr int kApresLeDernier = -1;
// The appointments table's key in (practitioner, day, time) order.
constexpr int kClePraticienJourHeure = 3;

bool EstRendezVousPatient(const TAgenda& rdv)
{
    return rdv.Genre == kGenrePatient || rdv.Genre == kGenreUrgence;
}

// Heure is compared directly with the clock value of DATEtoUINT32, and Duree counts in steps of 60
// of that unit: a start of 34200 with a duration of 30 ends at 36000.
std::uint32_t FinDuRendezVous(const TAgenda& rdv)
{
    return rdv.Heure + 60 * rdv.Duree;
}

} // namespace

BOOL CMainFrame::RendezVousDeCeFauteuil(const TAgenda& rdv, std::uint32_t nJour, int nPraticien) const
{
    return rdv.Date == nJour && static_cast<int>(rdv.NumeroPraticien) == nPraticien
        && AfxFieldText(rdv.CodeFauteuil).CompareNoCase(m_strFauteuil) == 0;
}

// What is kept depends on m_nRendezVousCourant, which the caller sets before the reading: -2 takes
// the first patient appointment, -1 notes the last, 0 takes the first that is not over. The answer
// is 0 once the choice is made and 1 for a record that is passed over.
LRESULT CMainFrame::OnEnregistrementAgenda(WPARAM, LPARAM lParam)
{
    // The reading hands each appointment over by address.
    const auto* lu = reinterpret_cast<const TAgenda*>(lParam);
    CBtrieveAgenda* agenda = GetBtrieveAgenda();
    if (!lu && !agenda)
        return 0;
    const TAgenda& rdv = lu ? *lu : agenda->RendezVous();
    if (!EstRendezVousPatient(rdv))
        return 1;
    switch (m_nRendezVousCourant) {
    case kAvantLePremier:
        m_nRendezVousCourant = static_cast<int>(rdv.Cle);
        return 0;
    case kApresLeDernier:
        // Each patient appointment overwrites the one before, so the last one read remains.
        m_nDernierRendezVousDuJour = static_cast<int>(rdv.Cle);
        return 1;
    case 0: {
        UINT32 jour = 0;
        UINT32 maintenant = 0;
        DATEtoUINT32(jour, maintenant);
        // True as long as the appointment has not ended. With the clock at 36000, a start of 34200
        // lasting 20 ends at 35400 and is passed over; lasting 30 it ends at 36000 and is still
        // taken.
        if (rdv.Heure > maintenant || (rdv.Heure <= maintenant && maintenant <= FinDuRendezVous(rdv))) {
            m_nRendezVousCourant = static_cast<int>(rdv.Cle);
            return 0;
        }
        return 1;
    }
    default:
        return 1;
    }
}

// Callers use m_nRendezVousCourant or m_nDernierRendezVousDuJour right after this returns, so the
// records must reach the window during the call.
void CMainFrame::LireRendezVousDuJour()
{
    CBtrieveAgenda* agenda = GetBtrieveAgenda();
    if (!agenda)
        return;
    UINT32 jour = 0;
    UINT32 maintenant = 0;
    DATEtoUINT32(jour, maintenant);
    // A day without patient appointments leaves -1, which LireRendezVous refuses.
    m_nDernierRendezVousDuJour = -1;
    agenda->LireAgendaEntreDeuxDates(static_cast<int>(IndexPraticienCourant()), m_strFauteuil.GetString(), jour,
                                     jour, GetSafeHwnd(), WMU_ENREGISTREMENT_LU);
}

// Fills rdv with a copy of the record, and leaves it untouched when the key is zero, negative or
// not found.
BOOL CMainFrame::LireRendezVous(int nCle, TAgenda& rdv)
{
    CBtrieveAgenda* agenda = GetBtrieveAgenda();
    if (!agenda || nCle <= 0)
        return FALSE;
    agenda->NePasAfficher(BT_CLE_NON_TROUVEE, 0);
    const int statut = agenda->GetEqual(0, static_cast<long>(nCle));
    agenda->NePasAfficher(0);
    if (statut != BT_OK)
        return FALSE;
    rdv = agenda->RendezVous();
    return TRUE;
}

// An urgent appointment keeps its own icon whatever the time; the others change icon once their
// end has passed. The icon is set before the patient is opened, and the module is requested last.
void CMainFrame::OuvrirPatientDuRendezVousCourant(const TAgenda& rdv)
{
    UINT32 jour = 0;
    UINT32 maintenant = 0;
    DATEtoUINT32(jour, maintenant);
    if (rdv.Genre == kGenreUrgence)
        m_BarreDeTitre.m_nIdIcone = kIconeRendezVousUrgent;
    else
        m_BarreDeTitre.m_nIdIcone = FinDuRendezVous(rdv) >= maintenant ? kIconeRendezVous : kIconeRendezVousPasse;
    // Copied: the opening reads other tables and may move the shared one.
    const auto patient = static_cast<WPARAM>(rdv.NumeroPatient);
    OnOuvrirPatient(patient, 0);
    SendMessage(WMU_OUVRIR_MODULE, ModuleOuvertParDefaut(kModuleDossierPatient), 0);
}

void CMainFrame::OuvrirPatientDuRendezVous()
{
    // At start-up nobody is told about a right they do not have.
    if (!DroitUtilisateurAccorde(kDroitPatients, 0))
        return;
    // Zero selects the "moment" case of OnEnregistrementAgenda. If it is still zero after the
    // reading, nothing is opened and the next press of either button searches again.
    m_nRendezVousCourant = 0;
    LireRendezVousDuJour();
    TAgenda rdv{};
    if (m_nRendezVousCourant != 0 && LireRendezVous(m_nRendezVousCourant, rdv))
        OuvrirPatientDuRendezVousCourant(rdv);
}

// Expects a real key in m_nRendezVousCourant; both callers deal with 0 and the two end marks
// first.
void CMainFrame::ParcourirRendezVous(BOOL bSuivant)
{
    CBtrieveAgenda* agenda = GetBtrieveAgenda();
    if (!agenda)
        return;
    UINT32 jour = 0;
    UINT32 maintenant = 0;
    DATEtoUINT32(jour, maintenant);
    const int praticien = static_cast<int>(IndexPraticienCourant());

    agenda->NePasAfficher(BT_CLE_NON_TROUVEE, 0);
    const int trouve = agenda->GetEqual(0, static_cast<long>(m_nRendezVousCourant));
    if (trouve != BT_OK) {
        agenda->NePasAfficher(0);
        // Deleted on another workstation: the appointment of the moment.
        OuvrirPatientDuRendezVous();
        return;
    }
    agenda->NePasAfficher(BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER, 0);
    // Reposition in (practitioner, day, time) order on the same record.
    int statut = agenda->GetEqual(kClePraticienJourHeure);
    // Several records can share practitioner, day and time, so the lookup may land on a neighbour;
    // stepping on to the same Cle makes the walk start from the right one.
    while (statut == BT_OK && static_cast<int>(agenda->RendezVous().Cle) != m_nRendezVousCourant)
        statut = agenda->GetNext();
    bool bTrouve = false;
    TAgenda reponse{};
    while (statut == BT_OK) {
        statut = bSuivant ? agenda->GetNext() : agenda->GetPrevious();
        if (statut != BT_OK)
            break;
        const TAgenda& rdv = agenda->RendezVous();
        if (!RendezVousDeCeFauteuil(rdv, jour, praticien))
            break;
        if (EstRendezVousPatient(rdv)) {
            // rdv refers to the table's shared record, so the answer is copied before anything
            // else reads the table.
            reponse = rdv;
            bTrouve = true;
            break;
        }
    }
    agenda->NePasAfficher(0);

    if (bTrouve) {
        m_nRendezVousCourant = static_cast<int>(reponse.Cle);
        OuvrirPatientDuRendezVousCourant(reponse);
        return;
    }
    // No patient is left in this direction. The mark stored next makes the same button do nothing,
    // while the opposite one comes back in at the last or first appointment of the day.
    OnCommandeAction(static_cast<int>(ID_ACTION_FERMER_PATIENT), 0);
    m_nRendezVousCourant = bSuivant ? kApresLeDernier : kAvantLePremier;
}

void CMainFrame::OnPatientAgendaPrecedent()
{
    if (!VerifierDroitPatient(kDroitPatients, 0))
        return;
    CBtrieveAgenda* agenda = GetBtrieveAgenda();
    if (!agenda)
        return;
    switch (m_nRendezVousCourant) {
    case 0:
        OuvrirPatientDuRendezVous();
        return;
    case kAvantLePremier:
        return;
    case kApresLeDernier: {
        LireRendezVousDuJour();
        const int dernier = m_nDernierRendezVousDuJour;
        TAgenda rdv{};
        if (!LireRendezVous(dernier, rdv)) {
            OuvrirPatientDuRendezVous();
            return;
        }
        // The end mark is replaced only once the last appointment has been read; otherwise the
        // fallback above starts again from zero.
        m_nRendezVousCourant = dernier;
        OuvrirPatientDuRendezVousCourant(rdv);
        return;
    }
    default:
        ParcourirRendezVous(FALSE);
    }
}

void CMainFrame::OnPatientAgendaSuivant()
{
    if (!VerifierDroitPatient(kDroitPatients, 0))
        return;
    CBtrieveAgenda* agenda = GetBtrieveAgenda();
    if (!agenda)
        return;
    switch (m_nRendezVousCourant) {
    case 0:
        OuvrirPatientDuRendezVous();
        return;
    case kApresLeDernier:
        return;
    case kAvantLePremier: {
        LireRendezVousDuJour();
        TAgenda rdv{};
        // The reading replaces the mark with the first patient appointment's key. A mark that is
        // still there means an empty day, and it stays in place for the next press.
        if (m_nRendezVousCourant == kAvantLePremier || !LireRendezVous(m_nRendezVousCourant, rdv))
            return;
        OuvrirPatientDuRendezVousCourant(rdv);
        return;
    }
    default:
        ParcourirRendezVous(TRUE);
    }
}
