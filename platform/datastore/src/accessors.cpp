// The table objects that the library owns for the run, and their accessors.

#include "datastore.h"

#include "catalog.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds the library's table objects on demand and hands out plain pointers to them, so that
// callers of one accessor share one object with its buffer and position. The main tables sit in an
// array indexed by IdTable, which Table<C> fills slot by slot on first request; the per-company
// accounting tables sit in a separate map, keyed by the table name that their descriptor gives.
// Nothing here opens a table: the accessors only construct the object from its descriptor, and the
// caller opens it. ToutesLesTablesPrincipales goes through the same accessors, so it yields the
// very objects that the callers hold.
std::array<std::unique_ptr<CBTrieveRecordset>, static_cast<std::size_t>(IdTable::Nombre)>& Tables()
{
    // A function-level static is built at the first call, so an accessor used while other globals
    // are still being initialised finds a ready array of null slots.
    static std::array<std::unique_ptr<CBTrieveRecordset>, static_cast<std::size_t>(IdTable::Nombre)> tables;
    return tables;
}

// C must be the same class on every call for a given id. The first call decides which object is
// built, and later calls cast to C without a check.
template <class C>
C* Table(IdTable id)
{
    // A reference to the slot, not a copy: the assignment below then stays in the array for the
    // next call. The index is not checked, so an id must be below IdTable::Nombre.
    std::unique_ptr<CBTrieveRecordset>& t = Tables()[static_cast<std::size_t>(id)];
    if (!t)
        t = std::make_unique<C>(DescripteurTable(id));
    return static_cast<C*>(t.get());
}

// One object per distinct table name, not per set of arguments: two calls whose number, company
// and practitioner lead to the same name get the same object.
CBTrieveRecordset* Comptable(int numero, const char* societe, int praticien)
{
    // The map may grow at any call, yet pointers already given out stay valid, because each object
    // is on the heap and only its unique_ptr is in the map.
    static std::map<std::string, std::unique_ptr<CBTrieveRecordset>> tables;
    // The descriptor is worked out at each call since its name is the search key; when the object
    // exists already, the rest of it is dropped.
    TDescripteurTable d = DescripteurComptable(numero, societe, praticien);
    // Indexing adds an empty entry for a new name. Should the construction below throw, the entry
    // stays null and the next call for that name tries again.
    std::unique_ptr<CBTrieveRecordset>& t = tables[d.nom];
    if (!t)
        t = std::make_unique<CBTrieveRecordset>(d);
    return t.get();
}

}  // namespace

// Id is written without its scope, which the macro adds. A class that differs from the declaration
// in datastore.h does not compile, but a wrong Id does compile and ties the accessor to another
// table's descriptor.
#define QX_ACCESSEUR(Classe, Nom, Id) \
    Classe* Nom() { return Table<Classe>(IdTable::Id); }

extern "C" {

// For example, this line becomes CBtrieveCodePostal* GetBtrieveCodePostal() { return
// Table<CBtrieveCodePostal>(IdTable::CodePostal); }.
QX_ACCESSEUR(CBtrieveCodePostal, GetBtrieveCodePostal, CodePostal)
QX_ACCESSEUR(CBtrieveParamGeneraux, GetBtrieveParamGeneraux, ParamGeneraux)
QX_ACCESSEUR(CBtrieveParamActes, GetBtrieveParamActes, ParamActes)
QX_ACCESSEUR(CBtrievePraticiens, GetBtrievePraticiens, Praticiens)
QX_ACCESSEUR(CBtrieveMutuelle, GetBtrieveMutuelle, Mutuelle)
QX_ACCESSEUR(CBtrieveCorrespondants, GetBtrieveCorrespondants, Correspondants)
QX_ACCESSEUR(CBtrievePostIt, GetBtrievePostIt, PostIt)
QX_ACCESSEUR(CBtrieveActesSPO, GetBtrieveActesSPO, ActesSPO)
QX_ACCESSEUR(CBtrieveFichesPatient, GetBtrieveFichesPatient, FichesPatient)
QX_ACCESSEUR(CBtrieveHistoriques, GetBtrieveHistoriques, Historiques)
QX_ACCESSEUR(CBtrieveAgenda, GetBtrieveAgenda, Agenda)
QX_ACCESSEUR(CBtrieveMemoAgenda, GetBtrieveMemoAgenda, MemoAgenda)
QX_ACCESSEUR(CBtrieveRegimeObligatoire, GetBtrieveRegimeObligatoire, RegimeObligatoire)
QX_ACCESSEUR(CBtrieveLesPatients, GetBtrieveLesPatients, LesPatients)
QX_ACCESSEUR(CBtrieveAgendaEx, GetBtrieveAgendaEx, AgendaEx)
QX_ACCESSEUR(CBtrieveParamQuestion, GetBtrieveParamQuestion, ParamQuestion)
QX_ACCESSEUR(CBtrieveQuestionaire, GetBtrieveQuestionaire, Questionaire)
QX_ACCESSEUR(CBtrieveParamNumeroDossierODF, GetBtrieveParamNumeroDossierODF, ParamNumeroDossierODF)
QX_ACCESSEUR(CBtrieveUtilisateurs, GetBtrieveUtilisateurs, Utilisateurs)
QX_ACCESSEUR(CBtrieveImprimantes, GetBtrieveImprimantes, Imprimantes)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveNumeroCommande, NumeroCommande)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable5, Table5)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable11, Table11)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable15, Table15)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable23, Table23)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable24, Table24)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable32, Table32)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable35, Table35)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable36, Table36)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable37, Table37)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable38, Table38)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable40, Table40)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable41, Table41)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable42, Table42)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable43, Table43)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable44, Table44)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable46, Table46)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable49, Table49)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable51, Table51)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable52, Table52)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable54, Table54)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable55, Table55)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable56, Table56)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable58, Table58)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable61, Table61)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable63, Table63)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable65, Table65)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable66, Table66)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable67, Table67)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable68, Table68)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable69, Table69)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable70, Table70)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTable71, Table71)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTableLabo195, TableLabo195)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTableLabo196, TableLabo196)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTableLabo197, TableLabo197)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTableLabo198, TableLabo198)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveTableLabo199, TableLabo199)
QX_ACCESSEUR(CBTrieveRecordset, GetBtrieveComptable8, Comptable8)

CBTrieveRecordset* GetBtrieveComptable9(const char* s, int p, int) { return Comptable(9, s, p); }
// The number passed on must match the one in the accessor's name, as it selects the descriptor;
// the last argument is ignored.
CBTrieveRecordset* GetBtrieveComptable12(const char* s, int p, int) { return Comptable(12, s, p); }
CBTrieveRecordset* GetBtrieveComptable19(const char* s, int p, int) { return Comptable(19, s, p); }
CBTrieveRecordset* GetBtrieveComptable20(const char* s, int p, int) { return Comptable(20, s, p); }
CBTrieveRecordset* GetBtrieveComptable21(const char* s, int p, int) { return Comptable(21, s, p); }
CBTrieveRecordset* GetBtrieveComptable22(const char* s, int p, int) { return Comptable(22, s, p); }
CBTrieveRecordset* GetBtrieveComptable28(const char* s, int p, int) { return Comptable(28, s, p); }
CBTrieveRecordset* GetBtrieveComptable29(const char* s, int p, int) { return Comptable(29, s, p); }

}  // extern "C"

// Answers the main tables in the order of the list below, constructing those not yet asked for.
// The accounting tables per company and practitioner are left out, since they need arguments;
// number 8 is shared and is included. A new main table must be added to the list by hand.
std::vector<CBTrieveRecordset*> ToutesLesTablesPrincipales()
{
    using Accesseur = CBTrieveRecordset* (*)();
    // A pointer to a function returning a derived class does not convert to Accesseur, so the
    // typed accessors are wrapped in captureless lambdas that cast the result. Those that already
    // return CBTrieveRecordset* go in directly.
    static const Accesseur accesseurs[] = {
        [] { return static_cast<CBTrieveRecordset*>(GetBtrieveCodePostal()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrieveParamGeneraux()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrieveParamActes()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrievePraticiens()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrieveMutuelle()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrieveCorrespondants()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrievePostIt()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrieveActesSPO()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrieveFichesPatient()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrieveHistoriques()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrieveAgenda()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrieveMemoAgenda()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrieveRegimeObligatoire()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrieveLesPatients()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrieveAgendaEx()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrieveParamQuestion()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrieveQuestionaire()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrieveParamNumeroDossierODF()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrieveUtilisateurs()); },
        [] { return static_cast<CBTrieveRecordset*>(GetBtrieveImprimantes()); },
        GetBtrieveNumeroCommande, GetBtrieveTable5, GetBtrieveTable11, GetBtrieveTable15, GetBtrieveTable23,
        GetBtrieveTable24, GetBtrieveTable32, GetBtrieveTable35, GetBtrieveTable36, GetBtrieveTable37,
        GetBtrieveTable38, GetBtrieveTable40, GetBtrieveTable41, GetBtrieveTable42, GetBtrieveTable43,
        GetBtrieveTable44, GetBtrieveTable46, GetBtrieveTable49, GetBtrieveTable51, GetBtrieveTable52,
        GetBtrieveTable54, GetBtrieveTable55, GetBtrieveTable56, GetBtrieveTable58, GetBtrieveTable61,
        GetBtrieveTable63, GetBtrieveTable65, GetBtrieveTable66, GetBtrieveTable67, GetBtrieveTable68,
        GetBtrieveTable69, GetBtrieveTable70, GetBtrieveTable71, GetBtrieveTableLabo195, GetBtrieveTableLabo196,
        GetBtrieveTableLabo197, GetBtrieveTableLabo198, GetBtrieveTableLabo199, GetBtrieveComptable8,
    };
    std::vector<CBTrieveRecordset*> tables;
    for (Accesseur a : accesseurs)
        tables.push_back(a());
    // The caller gets its own vector, but the objects remain the library's and must not be
    // deleted.
    return tables;
}
