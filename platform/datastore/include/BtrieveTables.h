#pragma once
// The tables whose records the system reads, each with its record type.

#include "BTrieveRecordset.h"
#include "records.h"

#define QX_TABLE_TYPEE(Classe, Type, Acces)                                   \
    class DATASTORE_API Classe : public CBTrieveRecordset {                   \
    public:                                                                   \
        using CBTrieveRecordset::CBTrieveRecordset;                           \
        Type& Acces() { return Record<Type>(); }                              \
    };

QX_TABLE_TYPEE(CBtrieveLesPatients, TPatient, Patient)
QX_TABLE_TYPEE(CBtrieveUtilisateurs, TUtilisateur, Utilisateur)
QX_TABLE_TYPEE(CBtrieveMutuelle, TMutuelle, Mutuelle)
QX_TABLE_TYPEE(CBtrieveRegimeObligatoire, TRegimeObligatoire, Regime)
QX_TABLE_TYPEE(CBtrieveCodePostal, TCodePostal, CodePostal)
QX_TABLE_TYPEE(CBtrieveFichesPatient, TFichePatient, Fiche)
QX_TABLE_TYPEE(CBtrieveQuestionaire, TQuestionaire, Questionnaire)
QX_TABLE_TYPEE(CBtrieveParamQuestion, TParamQuestion, Question)
QX_TABLE_TYPEE(CBtrievePostIt, TPostIt, PostIt)
QX_TABLE_TYPEE(CBtrieveCorrespondants, TCorrespondant, Correspondant)
QX_TABLE_TYPEE(CBtrieveActesSPO, TActesSPO, Acte)
QX_TABLE_TYPEE(CBtrieveParamActes, TParamActes, ParamActe)
QX_TABLE_TYPEE(CBtrieveHistoriques, THistorique, Historique)
QX_TABLE_TYPEE(CBtrieveImprimantes, TImprimante, Imprimante)
QX_TABLE_TYPEE(CBtrieveMemoAgenda, TMemoAgenda, Memo)
QX_TABLE_TYPEE(CBtrieveAgendaEx, TAgendaEx, Extension)
QX_TABLE_TYPEE(CBtrieveParamNumeroDossierODF, TParamNumeroDossierODF, Tranches)

#undef QX_TABLE_TYPEE

// Appointments: key 0 appointment key, 1 (day, time), 2 patient,
// 3 (practitioner, day, time).
class DATASTORE_API CBtrieveAgenda : public CBTrieveRecordset {
public:
    using CBTrieveRecordset::CBTrieveRecordset;
    TAgenda& RendezVous() { return Record<TAgenda>(); }
    // Sends the window the message (index, appointment address) for each
    // appointment of that practitioner and chair (empty: any chair) from the
    // first to the last day, in time order, stopping when the window answers
    // 0. Answers the number sent, or -1 when the table cannot be read. The
    // table's buffer and position are left as they were.
    int LireAgendaEntreDeuxDates(int praticien, const char* fauteuil, UINT32 premierJour, UINT32 dernierJour,
                                 HWND fenetre, UINT message);
};

class DATASTORE_API CBtrievePraticiens : public CBTrieveRecordset {
public:
    using CBTrieveRecordset::CBTrieveRecordset;
    TPraticien& Praticien() { return Record<TPraticien>(); }
    // The practitioner of that number, by key 0.
    int LirePraticien(int numero, int lock = BT_SANS_VERROU) { return GetEqual(0, static_cast<long>(numero), lock); }
};

// General parameters: entries grouped by category (key 0: category, code).
class DATASTORE_API CBtrieveParamGeneraux : public CBTrieveRecordset {
public:
    using CBTrieveRecordset::CBTrieveRecordset;
    TParamGeneraux& Parametre() { return Record<TParamGeneraux>(); }

    // The entries of a category, one line each "code<TAB>label", in code
    // order, the category's own entry left out; flag nonzero puts an empty
    // line first (no choice). The category is a text, or a string number
    // whose first tab-separated field names it. Answers the number of
    // entries added. The table's buffer and position are left as they were.
    int RemplirComboDeDonnee(HWND combo, const char* categorie, int flag = 0);
    int RemplirComboDeDonnee(HWND combo, UINT idCategorie, int flag = 0);
    int RemplirListDeDonnee(HWND liste, const char* categorie, int flag = 0);
    int RemplirListDeDonnee(HWND liste, UINT idCategorie, int flag = 0);
    int RemplirTableauDeDonnee(CStringArray& tableau, const char* categorie, int flag = 0);
    int RemplirTableauDeDonnee(CStringArray& tableau, UINT idCategorie, int flag = 0);
    template <class W>
    int RemplirComboDeDonnee(W* combo, const char* categorie, int flag = 0)
    {
        return RemplirComboDeDonnee(combo ? combo->GetSafeHwnd() : nullptr, categorie, flag);
    }
    template <class W>
    int RemplirComboDeDonnee(W* combo, UINT idCategorie, int flag = 0)
    {
        return RemplirComboDeDonnee(combo ? combo->GetSafeHwnd() : nullptr, idCategorie, flag);
    }
    template <class W>
    int RemplirListDeDonnee(W* liste, const char* categorie, int flag = 0)
    {
        return RemplirListDeDonnee(liste ? liste->GetSafeHwnd() : nullptr, categorie, flag);
    }
    template <class W>
    int RemplirListDeDonnee(W* liste, UINT idCategorie, int flag = 0)
    {
        return RemplirListDeDonnee(liste ? liste->GetSafeHwnd() : nullptr, idCategorie, flag);
    }

    // The lines of a category as above.
    int LireCategorie(const char* categorie, CStringArray& lignes);

    // An amount from one currency to another, by the rates of the currency
    // entries (category of string 6017): each keeps, in its 64-bit value
    // (TParamLettreCle::Valeur), what one unit is worth in millionths of the
    // reference unit. The same code, an empty code or a currency without a
    // rate leaves the amount as it is. The day is not used: rates are not dated.
    static __int64 ConvertiMontant(__int64 montant, const char* deviseSource, const char* deviseCible, UINT32 jour = 0);
};
