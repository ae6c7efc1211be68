// Storing the record: a modification updates the patient held for this
// workstation, a new record is inserted with its next number together with
// what the pages prepared for it. Each save is one transaction: a refused
// write undoes all of it and leaves the working copy and the mode as they
// were, so that the user can save again or cancel.
#include "DlgModuleDEtatCivil.h"

#include "DlgModuleDEtatCivilSheets.h"
#include "EtatDuModule.h"
#include "FenetrePrincipale.h"
#include "common32.h"
#include "datastore.h"
#include "informe_codes.h"
#include "pages/NotePatient.h"
#include "wmu_messages.h"

namespace {

// The whole save is kept or undone at once.
class CTransactionDuDossier {
public:
    CTransactionDuDossier() : m_base(GetBTrieveDatabase())
    {
        const int statut = m_base ? m_base->BeginExclusiveTransaction() : BT_FICHIER_NON_OUVERT;
        if (statut != BT_OK)
            throw CBtrieveException(statut, "Patients", "début de l'enregistrement");
    }
    ~CTransactionDuDossier()
    {
        if (!m_bTerminee)
            m_base->AbortTransaction();
    }
    CTransactionDuDossier(const CTransactionDuDossier&) = delete;
    CTransactionDuDossier& operator=(const CTransactionDuDossier&) = delete;

    // A transaction that cannot be kept is undone by the engine.
    void Garder()
    {
        m_bTerminee = true;
        const int statut = m_base->EndTransaction();
        if (statut != BT_OK)
            throw CBtrieveException(statut, "Patients", "fin de l'enregistrement");
    }

private:
    CBTrieveDatabase* m_base;
    bool m_bTerminee = false;
};

// The record this workstation holds is let go however the save ends.
class CDossierTenu {
public:
    explicit CDossierTenu(CBTrieveRecordset& table) : m_table(table) {}
    ~CDossierTenu() { m_table.Unlock(); }
    CDossierTenu(const CDossierTenu&) = delete;
    CDossierTenu& operator=(const CDossierTenu&) = delete;

private:
    CBTrieveRecordset& m_table;
};

// A write whose status was silenced is refused all the same.
void Verifier(int statut, CBTrieveRecordset& table, const char* operation)
{
    if (statut != BT_OK)
        throw CBtrieveException(statut, table.GetTableName(), operation);
}

} // namespace

void CDlgModuleDEtatCivil::EcrireLaPageMedicale(long numero)
{
    // The drug-database medical page writes its own data; one never shown
    // writes nothing.
    if (m_pSheet && m_pSheet->PageCreee(7))
        m_pSheet->m_page7.EcrireLesDonneesMedicales(static_cast<int>(numero));
    // With a drug database the other medical page stores the medical data.
    if (!m_pSheet || !m_pSheet->PageCreee(3) || !LireApplicationIni("Propriétés\\Vidal", "Chemin", "").IsEmpty())
        return;
    CDlgModuleDEtatCivilPage3& page = m_pSheet->m_page3;
    if (m_nDlgMode == 3)
        page.EcrireLeBilan();
    page.SauveLeQuestionnaire(static_cast<int>(numero));
}

BOOL CDlgModuleDEtatCivil::SauveLeContenu(CDataExchange*)
{
    if (!m_pPatients)
        return FALSE;
    switch (m_nDlgMode) {
    case 3: return EnregistrerModification();
    case 2: return EnregistrerNouveauDossier();
    default: return FALSE;
    }
}

BOOL CDlgModuleDEtatCivil::EnregistrerModification()
{
    // A record deleted meanwhile fails without a message of its own; one
    // that another workstation holds gets the library's message.
    int statut;
    {
        CSilenceStatuts silence(m_pPatients, BT_CLE_NON_TROUVEE);
        statut = m_pPatients->GetEqual(0, static_cast<long>(g_Patient.Numero), BT_VERROU_ATTENTE);
    }
    if (statut != BT_OK)
        return FALSE;
    CDossierTenu tenu(*m_pPatients);
    {
        CTransactionDuDossier transaction;
        // The whole record: bytes the pages do not know stay as they were read.
        Verifier(m_pPatients->SetRecord(&g_Patient, sizeof g_Patient), *m_pPatients, "mise à jour");
        // The classic medical page's assessment and questionnaire go with
        // the patient or not at all; a page never shown writes neither.
        EcrireLaPageMedicale(0);
        Verifier(m_pPatients->Update(), *m_pPatients, "mise à jour");
        // The identity page's note goes with the patient or not at all.
        EcrireLaNoteDuDossier();
        transaction.Garder();
    }
    g_NoteAEcrire.reset();
    const long numero = g_Patient.Numero;
    EnvoyerPrincipale(WMU_INFORME_MODULE, INFORME_PATIENT_MODIFIE, numero);
    m_nPatientARouvrir = numero;
    return TRUE;
}

BOOL CDlgModuleDEtatCivil::EnregistrerNouveauDossier()
{
    // The working copy gets its number only once everything is kept: a save
    // that failed and is tried again inserts one patient, not two.
    TPatient nouveau = g_Patient;
    {
        CTransactionDuDossier transaction;
        const long numero = DonneNumeroSuivant(m_pPatients);
        if (numero <= 0)
            throw CBtrieveException(m_pPatients->GetStatus(), m_pPatients->GetTableName(), "numérotation");
        nouveau.Numero = static_cast<std::int32_t>(numero);
        Verifier(m_pPatients->Insert(nouveau), *m_pPatients, "création");
        // The classic medical page's questionnaire under the new number.
        EcrireLaPageMedicale(numero);

        // The medical pages' records of a new patient join here once those
        // pages have them. Only what this record's pages prepared is
        // stored, never whatever a table's buffer last held.
        if (g_Preparations.note) {
            CBtrievePostIt* notes = GetBtrievePostIt();
            if (!notes)
                throw CBtrieveException(BT_FICHIER_NON_OUVERT, "PostIt", "création");
            TPostIt note = *g_Preparations.note;
            note.NumeroPatient = static_cast<std::uint32_t>(numero);
            Verifier(notes->Insert(note), *notes, "création");
        }
        if (g_Preparations.bilan) {
            CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient();
            if (!fiches)
                throw CBtrieveException(BT_FICHIER_NON_OUVERT, "FichesPatient", "création");
            TFichePatient bilan = *g_Preparations.bilan;
            bilan.NumeroPatient = static_cast<std::uint32_t>(numero);
            CSilenceStatuts silence(fiches, BT_CLE_EN_DOUBLE, BT_FIN_DE_FICHIER);
            Verifier(fiches->Insert(bilan), *fiches, "création");
        }
        transaction.Garder();
    }
    g_Patient.Numero = nouveau.Numero;
    g_Preparations = TPreparationsNouveauPatient{};
    m_nPatientARouvrir = nouveau.Numero;
    return TRUE;
}
