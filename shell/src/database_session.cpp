// The database session of the document: opening and closing every table of
// the data library, the main ones with the practice file and the accounting
// ones of every company and practitioner.
#include "QUARTELIS32Doc.h"

#include <initializer_list>
#include <vector>

#include "common32.h"
#include "datastore.h"

namespace {

// The setting is read afresh at opening and at closing, so it must keep its value between the two
// for the same laboratory tables to be closed as were opened. A missing entry counts as 0, without
// these tables.
bool AvecTablesLaboratoire()
{
    return LireApplicationIni("Propriétés\\Modules\\FicheProthese", "ActiveTavo38", 0) != 0;
}

// Opens the tables in order; 0, or the status of the first that failed (the
// tables before it stay open). No status is silenced: the library tells the
// user which table failed.
int OuvrirTables(std::initializer_list<CBTrieveRecordset*> tables)
{
    for (CBTrieveRecordset* table : tables) {
        if (!table->OpenTable(1))
            return table->GetStatus() ? table->GetStatus() : BT_FICHIER_NON_OUVERT;
    }
    return 0;
}

// Closes a table; one that is not open is passed over without a message.
void FermerTable(CBTrieveRecordset* table)
{
    table->NePasTraiter(BT_FICHIER_NON_OUVERT, 0);
    table->Close();
    // The silence covers this one closing only; left in place, it would also hide the status from
    // later operations on the table.
    table->NePasTraiter(0);
}

void FermerTables(std::initializer_list<CBTrieveRecordset*> tables)
{
    for (CBTrieveRecordset* table : tables)
        FermerTable(table);
}

// The accounting tables of one company or practitioner, in their order.
std::vector<CBTrieveRecordset*> TablesComptables(const char* societe, int praticien, bool sansTable19)
{
    // The same list serves opening and closing, so a table added here is handled by both. With
    // table 19 the order is 21, 20, 9, 19, 12, 22, 28, 29.
    std::vector<CBTrieveRecordset*> tables{GetBtrieveComptable21(societe, praticien, 0),
                                           GetBtrieveComptable20(societe, praticien, 0),
                                           GetBtrieveComptable9(societe, praticien, 0)};
    if (!sansTable19)
        tables.push_back(GetBtrieveComptable19(societe, praticien, 0));
    // The getters return different classes, and the braced list needs a single pointer type, hence
    // the casts.
    for (CBTrieveRecordset* table : {static_cast<CBTrieveRecordset*>(GetBtrieveComptable12(societe, praticien, 0)),
                                     static_cast<CBTrieveRecordset*>(GetBtrieveComptable22(societe, praticien, 0)),
                                     static_cast<CBTrieveRecordset*>(GetBtrieveComptable28(societe, praticien, 0)),
                                     static_cast<CBTrieveRecordset*>(GetBtrieveComptable29(societe, praticien, 0))})
        tables.push_back(table);
    return tables;
}

// Stops at the first table that fails and returns its status; the tables opened before it stay
// open until FermerJeuComptable is called with the same arguments.
int OuvrirJeuComptable(const char* societe, int praticien, bool sansTable19 = false)
{
    for (CBTrieveRecordset* table : TablesComptables(societe, praticien, sansTable19)) {
        if (!table->OpenTable(1))
            return table->GetStatus() ? table->GetStatus() : BT_FICHIER_NON_OUVERT;
    }
    return 0;
}

void FermerJeuComptable(const char* societe, int praticien, bool sansTable19 = false)
{
    for (CBTrieveRecordset* table : TablesComptables(societe, praticien, sansTable19))
        FermerTable(table);
}

// Walks the practitioners table as it stands, status 9 silenced for the walk.
template <class Action>
int ParcourirPraticiens(Action action)
{
    CBTrieveRecordset* praticiens = GetBtrievePraticiens();
    praticiens->NePasAfficher(BT_FIN_DE_FICHIER, 0);
    int resultat = 0;
    // The action runs between two reads of the same table, so it must not move the practitioners'
    // position. An empty table gives 0 without calling it.
    for (int lu = praticiens->GetFirst(); lu == 0; lu = praticiens->GetNext()) {
        const auto& praticien = praticiens->Record<TPraticien>();
        CString code = AfxFieldText(praticien.CodeCourt);
        // A non-zero result ends the walk and is returned: if the second of three practitioners
        // gives 12, the third is not visited and the caller receives 12.
        resultat = action(code, praticien.Numero);
        if (resultat != 0)
            break;
    }
    praticiens->NePasAfficher(0);
    return resultat;
}

} // namespace

// Returns 0 when everything opened, 1 when the practice file did not open, otherwise the status of
// the first table that failed. Nothing is closed on failure: the practice file and the earlier
// tables stay open until FermerLesFichiers.
int CQUARTELIS32Doc::OuvrirLesFichiers()
{
    const bool format1 = DonneFormatDatabase() == 1;
    CFileCabinet* cabinet = GetFileCabinet();
    if (!cabinet->Open())
        return 1;
    cabinet->Read();
    GetBTrieveDatabase()->Reset();

    int statut = OuvrirTables({
        GetBtrieveCodePostal(), GetBtrieveTable5(), GetBtrievePraticiens(), GetBtrieveTable58(),
        GetBtrieveImprimantes(), GetBtrieveParamGeneraux(), GetBtrieveHistoriques(), GetBtrieveUtilisateurs(),
        GetBtrieveTable54(), GetBtrieveTable56(), GetBtrieveTable71(), GetBtrieveLesPatients(), GetBtrievePostIt(),
        GetBtrieveFichesPatient(), GetBtrieveTable32(),
        GetBtrieveActesSPO(), GetBtrieveCorrespondants(),
        GetBtrieveParamQuestion(), GetBtrieveTable61(), GetBtrieveQuestionaire(), GetBtrieveTable63(),
        GetBtrieveTable23(), GetBtrieveMutuelle(), GetBtrieveTable24(), GetBtrieveTable46(), GetBtrieveParamActes(),
        GetBtrieveTable15(), GetBtrieveTable11(), GetBtrieveRegimeObligatoire(), GetBtrieveTable52(),
        GetBtrieveTable35(), GetBtrieveTable36(), GetBtrieveTable37(), GetBtrieveTable38(), GetBtrieveTable40(),
        GetBtrieveNumeroCommande(), GetBtrieveTable41(), GetBtrieveTable42(), GetBtrieveTable55(),
    });
    // Each later group is tried only while statut is 0, so the first failure skips the rest and
    // its status reaches the caller unchanged. Tables 49 and 51 are left out in format 1.
    if (statut == 0 && !format1)
        statut = OuvrirTables({GetBtrieveTable49(), GetBtrieveTable51()});
    if (statut == 0)
        statut = OuvrirTables({GetBtrieveAgenda(), GetBtrieveMemoAgenda(), GetBtrieveAgendaEx(), GetBtrieveTable43(),
                               GetBtrieveTable44()});
    if (statut == 0)
        statut = OuvrirTables({GetBtrieveParamNumeroDossierODF(), GetBtrieveTable65(), GetBtrieveTable66(),
                               GetBtrieveTable67(), GetBtrieveTable69(), GetBtrieveTable68(), GetBtrieveTable70()});
    if (statut == 0 && AvecTablesLaboratoire())
        statut = OuvrirTables({GetBtrieveTableLabo197(), GetBtrieveTableLabo195(), GetBtrieveTableLabo196(),
                               GetBtrieveTableLabo198(), GetBtrieveTableLabo199()});
    if (statut != 0)
        return statut;
    InvalidateStartupMessagesArea(nullptr);
    return 0;
}

// Also works after a partial opening, since FermerTable passes over tables that are not open. The
// accounting tables must be closed first: their practitioner walk needs the practitioners table
// that is closed here.
void CQUARTELIS32Doc::FermerLesFichiers()
{
    // The format is read again, so this has to run before a switch to another data set changes it;
    // with format 1 already in force, tables 49 and 51 would not be closed.
    const bool format1 = DonneFormatDatabase() == 1;
    GetFileCabinet()->Close();
    FermerTables({
        GetBtrieveCodePostal(), GetBtrieveTable5(), GetBtrieveParamGeneraux(), GetBtrievePraticiens(),
        GetBtrieveHistoriques(), GetBtrieveUtilisateurs(), GetBtrieveImprimantes(), GetBtrieveTable54(),
        GetBtrieveTable56(), GetBtrieveTable71(), GetBtrieveTable58(), GetBtrieveLesPatients(), GetBtrievePostIt(),
        GetBtrieveFichesPatient(), GetBtrieveTable32(),
        GetBtrieveActesSPO(), GetBtrieveCorrespondants(), GetBtrieveTable23(), GetBtrieveMutuelle(),
        GetBtrieveTable24(), GetBtrieveTable46(), GetBtrieveParamActes(), GetBtrieveTable15(), GetBtrieveTable11(),
        GetBtrieveRegimeObligatoire(), GetBtrieveTable52(), GetBtrieveTable35(), GetBtrieveTable36(),
        GetBtrieveTable37(), GetBtrieveTable38(), GetBtrieveTable40(), GetBtrieveNumeroCommande(),
        GetBtrieveTable41(), GetBtrieveTable42(), GetBtrieveTable55(),
    });
    // The questionnaire tables are closed with the others, so that after a
    // data-set switch they too work on the data of the new set.
    FermerTables({GetBtrieveParamQuestion(), GetBtrieveTable61(), GetBtrieveQuestionaire(), GetBtrieveTable63()});
    if (!format1)
        FermerTables({GetBtrieveTable49(), GetBtrieveTable51()});
    FermerTables({GetBtrieveAgenda(), GetBtrieveMemoAgenda(), GetBtrieveAgendaEx(), GetBtrieveTable43(), GetBtrieveTable44(),
                  GetBtrieveParamNumeroDossierODF(), GetBtrieveTable65(), GetBtrieveTable66(), GetBtrieveTable67(),
                  GetBtrieveTable69(), GetBtrieveTable68(), GetBtrieveTable70()});
    if (AvecTablesLaboratoire())
        FermerTables({GetBtrieveTableLabo199(), GetBtrieveTableLabo198(), GetBtrieveTableLabo196(),
                      GetBtrieveTableLabo195(), GetBtrieveTableLabo197()});
}

// Needs the practitioners table already open, as the first step walks it. A failure in one group
// does not stop the next ones, and the statuses are added up: 0 means success, while two failures
// of 12 give 24, which is not a status to look up.
int CQUARTELIS32Doc::OuvrirLesFichiersComptables()
{
    int somme = OuvrirFichiersComptablesPraticien();
    somme += OuvrirFichiersComptablesSEL();
    somme += OuvrirFichiersComptablesSCM();
    somme += OuvrirFichiersComptablesSCP();
    InvalidateStartupMessagesArea(nullptr);
    return somme;
}

// Runs in the reverse order of the opening, and before FermerLesFichiers.
void CQUARTELIS32Doc::FermerLesFichiersComptables()
{
    FermerFichiersComptablesSCP();
    FermerFichiersComptablesSCM();
    FermerFichiersComptablesSEL();
    FermerFichiersComptablesPraticien();
}

int CQUARTELIS32Doc::OuvrirFichiersComptablesPraticien()
{
    return ParcourirPraticiens(
        [](const CString& code, int numero) { return OuvrirJeuComptable(code, numero); });
}

// The companies use fixed numbers in the practitioner's place: -2 here, -1 for SCM and 0 for SCP.
// Opening and closing must pass the same pair to reach the same tables.
int CQUARTELIS32Doc::OuvrirFichiersComptablesSEL()
{
    return OuvrirJeuComptable("SEL", -2);
}

int CQUARTELIS32Doc::OuvrirFichiersComptablesSCM()
{
    // This set has no table 19, and the closing passes the same flag. Table 8 belongs to this set
    // alone and is opened only once the others are.
    int statut = OuvrirJeuComptable("SCM", -1, true);
    if (statut != 0)
        return statut;
    CBTrieveRecordset* table8 = GetBtrieveComptable8();
    if (!table8->OpenTable(1))
        return table8->GetStatus() ? table8->GetStatus() : BT_FICHIER_NON_OUVERT;
    return 0;
}

int CQUARTELIS32Doc::OuvrirFichiersComptablesSCP()
{
    return OuvrirJeuComptable("SCP", 0);
}

void CQUARTELIS32Doc::FermerFichiersComptablesSCP()
{
    FermerJeuComptable("SCP", 0);
}

void CQUARTELIS32Doc::FermerFichiersComptablesSCM()
{
    FermerJeuComptable("SCM", -1, true);
    // Closed whether or not it was opened, as OuvrirFichiersComptablesSCM may have stopped before
    // reaching it.
    FermerTable(GetBtrieveComptable8());
}

void CQUARTELIS32Doc::FermerFichiersComptablesSEL()
{
    FermerJeuComptable("SEL", -2);
}

void CQUARTELIS32Doc::FermerFichiersComptablesPraticien()
{
    // The practitioners' sets were opened by a walk of the open
    // practitioners table; with that table closed (a reopening that failed
    // before it) there is none to close, and no walk to fail.
    if (!GetBtrievePraticiens()->IsOpen())
        return;
    // Returning 0 each time keeps the walk going to the last practitioner.
    ParcourirPraticiens([](const CString& code, int numero) {
        FermerJeuComptable(code, numero);
        return 0;
    });
}
