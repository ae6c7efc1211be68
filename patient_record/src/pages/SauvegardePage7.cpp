// The drug-database medical page's writes, inside the module window's save
// transaction: the patient's questionnaire chunks replaced, then his latest
// assessment's weight and height updated (or a first assessment made).
#include "DlgModuleDEtatCivilPage7.h"

#include <cstring>

#include "EtatDuModule.h"
#include "FenetrePrincipale.h"
#include "ModeDuModule.h"
#include "data/BilanMedical.h"
#include "data/QuestionnaireVidal.h"
#include "datastore.h"
#include "wmu_messages.h"

namespace {

void Verifier(int statut, CBTrieveRecordset& table, const char* operation)
{
    if (statut != BT_OK)
        throw CBtrieveException(statut, table.GetTableName(), operation);
}

// The table's record held for this workstation is let go however it ends.
class CTenu {
public:
    explicit CTenu(CBTrieveRecordset& table) : m_table(table) {}
    ~CTenu() { m_table.Unlock(); }
    CTenu(const CTenu&) = delete;
    CTenu& operator=(const CTenu&) = delete;

private:
    CBTrieveRecordset& m_table;
};

} // namespace

void CDlgModuleDEtatCivilPage7::EcrireLesDonneesMedicales(int numero)
{
    const int mode = Mode();
    if (!m_aEcrire || (mode != 2 && mode != 3))
        return;
    const int patient = mode == 3 ? g_Patient.Numero : numero;
    if (patient <= 0)
        return;
    CBtrieveQuestionaire* table = GetBtrieveQuestionaire();
    CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient();
    if (!table)
        throw CBtrieveException(BT_FICHIER_NON_OUVERT, "Questionaire", "questionnaire");
    if (!fiches)
        throw CBtrieveException(BT_FICHIER_NON_OUVERT, "FichesPatient", "bilan médical");

    const TAEcrire a = *m_aEcrire;
    auto fiche = std::make_unique<TFicheQuestionnaire>(ConstruireFiche(static_cast<std::uint32_t>(patient), a.entete));
    std::vector<TQuestionaire> blocs = DecouperReponses(*fiche, static_cast<std::uint32_t>(patient), a.entete);
    for (const TQuestionaire& b : DecouperAntecedents(*fiche, static_cast<std::uint32_t>(patient), a.entete))
        blocs.push_back(b);
    RemplacerQuestionnaire(*table, patient, blocs);

    // The assessment: the patient's latest one, or a first one.
    TFichePatient bilan = m_fiche;
    CTenu tenu(*fiches);
    bool existe = false;
    if (mode == 3 && bilan.Numero != 0) {
        CSilenceStatuts silence(fiches, BT_CLE_NON_TROUVEE);
        existe = fiches->GetEqual(0, static_cast<long>(bilan.Numero), BT_VERROU_ATTENTE) == BT_OK;
    }
    if (!existe) {
        const long suivant = DonneNumeroSuivant(fiches);
        if (suivant <= 0)
            throw CBtrieveException(fiches->GetStatus(), fiches->GetTableName(), "numérotation");
        const TBilanMedical contenu = bilan.Bilan;
        bilan = NouveauBilanMedical(static_cast<std::uint32_t>(suivant), static_cast<std::uint32_t>(patient),
                                    static_cast<std::int32_t>(EnvoyerPrincipale(WMU_INDEX_PRATICIEN_COURANT)),
                                    static_cast<std::int32_t>(EnvoyerPrincipale(WMU_INDEX_UTILISATEUR_COURANT)));
        // A new patient's page showed no assessment; one whose assessment
        // vanished meanwhile keeps what the page held of it.
        if (mode == 3)
            bilan.Bilan = contenu;
    }
    bilan.Bilan.Poids = a.poids;
    bilan.Bilan.Taille = a.taille;
    Verifier(existe ? fiches->Update(bilan) : fiches->Insert(bilan), *fiches, "bilan médical");
    fiches->FinEcritures();

    m_pQuestionnaire = std::move(fiche);
    m_fiche = bilan;
    m_aEcrire.reset();
}
