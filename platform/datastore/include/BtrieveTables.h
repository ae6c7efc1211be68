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
QX_TABLE_TYPEE(CBtrieveQuestionaire, TQuestionaire, Questionnaire)
QX_TABLE_TYPEE(CBtrieveParamQuestion, TParamQuestion, Question)
QX_TABLE_TYPEE(CBtrievePostIt, TPostIt, PostIt)
QX_TABLE_TYPEE(CBtrieveCorrespondants, TCorrespondant, Correspondant)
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
    // appointment of that practitioner and chair (the chair code compared
    // without regard to case; an empty or null chair: only the appointments
    // without a chair code) from the
    // first to the last day, in time order, stopping when the window answers
    // 0. Answers the number sent, or -1 when the table cannot be read. The
    // table's buffer and position are left as they were.
    int LireAgendaEntreDeuxDates(int praticien, const char* fauteuil, UINT32 premierJour, UINT32 dernierJour,
                                 HWND fenetre, UINT message);
};

// A patient's acts: key 0 number, 1 patient, 2 day. The acts of a
// practitioner stay open (NumeroCycle 0) until an act cycle closes them.
class DATASTORE_API CBtrieveActesSPO : public CBTrieveRecordset {
public:
    using CBTrieveRecordset::CBTrieveRecordset;
    TActesSPO& Acte() { return Record<TActesSPO>(); }

    // Gives the cycle number to the patient's open acts of that practitioner:
    // cycle 0, state ' ' and, when jourFin is not 0, dated on or before that
    // day. Acts in another state stay open. Nonzero when every act was
    // written (also when there was none); the table's buffer and position are
    // left as they were. A refused write stops the series: the caller undoes
    // it with the transaction.
    BOOL FermetureDuCycleCourant(int cycle, int patient, int praticien, UINT32 jourFin);
    // Opens again the patient's acts of that practitioner in that cycle.
    BOOL AnnulationDuDernierCycle(int cycle, int patient, int praticien);

    // The act's reimbursement by the patient's compulsory scheme, written
    // into the act (BaseRemboursement, TauxRemboursement, MontantRembourse):
    // the health-insurance base of its key letter and coefficient on its day
    // (CBtrieveParamGeneraux::CalculBaseSS, in the act's currency) at rate 1
    // of the patient's scheme, to the cent. The patient is the given record,
    // or, when null, the act's patient read from the patients table (its
    // buffer and position are left as they were). A key letter without a
    // value gives a base of 0 and nothing paid back. 0, or the status: the
    // act's patient is not in the table (BT_CLE_NON_TROUVEE) or a table
    // cannot be read; the act's reimbursement is then zero.
    int CalculRmbt(TActesSPO* acte, const TPatient* patient = nullptr, int reserve = 0);
};

// A patient's sheet: key 0 number, 1 patient, 2 (patient, type).
class DATASTORE_API CBtrieveFichesPatient : public CBTrieveRecordset {
public:
    using CBTrieveRecordset::CBTrieveRecordset;
    TFichePatient& Fiche() { return Record<TFichePatient>(); }

    // The next per-patient, per-type number (TFichePatient::NumeroSequence):
    // one more than the highest that the patient's entries of that type hold,
    // 1 for the first; 0 when the table cannot be read.
    UINT32 NumeroSequenceSuivant(int patient, UINT32 type);

    // Files an act on its patient's sheet: a new entry of type
    // FICHE_DATEE_60 (number from DonneNumeroSuivant, the act's patient, day,
    // time and practitioner, state ' ', the user given, -1 = nobody) whose
    // content names the act (TActeClasse). 0 = filed, else the status that
    // refused it (also when the act has no number or no patient). The
    // table's buffer and position are left as they were.
    int ClasserActe(const TActesSPO& acte, int utilisateur = -1);

    // As the acts' operations, for the sheet entries: an entry is open with
    // cycle 0, state ' ' and a type that cycles do not pass over (neither
    // FICHE_IGNOREE_CYCLES nor FICHE_BILAN_MEDICAL). Reopening leaves the
    // cycle's totals entry alone (the caller deletes it).
    BOOL FermetureDuCycleCourant(int cycle, int patient, int praticien, UINT32 jourFin);
    BOOL AnnulationDuDernierCycle(int cycle, int patient, int praticien);

    // The balance journal of the closings: each closing adds an entry of
    // type FICHE_IGNOREE_CYCLES with the frozen totals (their sum, the
    // currency, the three totals, in the form of TTotauxCycle; the sequence
    // number and the cycle number are the cycle's); each cancelling adds one
    // with the opposite amounts, so that the journal of a practitioner adds
    // up to the totals of the cycles still closed. 0 = written, else the
    // status that refused it.
    int EnregistrerSoldeCloture(int patient, int praticien, __int64 total1, __int64 total2, __int64 total3,
                                const char* devise, int cycle);
    int ExtournerSoldeCloture(int patient, int praticien, __int64 total1, __int64 total2, __int64 total3,
                              const char* devise, int cycle);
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

    // The health-insurance base amount of a coefficient (hundredths: 150 =
    // 1.5 times the key letter) of that key letter on that day, in the
    // currency of the act's tariff data (its first five bytes, TParamActes
    // from Devise on; null: the key letter's own currency), to the cent.
    // The value on that day: the new value once its day has come (a new
    // value dated after the current period's start), else the
    // current value from the first day of its period, before that the value
    // of the history period (kind 10) that holds the day, else the current
    // value. 0 for an unknown key letter. The tables' buffers, positions and
    // held records are left as they were.
    __int64 CalculBaseSS(const char* codeLettreCle, UINT32 coefficient, const void* donneesTarif, UINT32 jour);
};
