/*
 * Converts medical questionnaires between the whole sheet used in memory and the fixed-size chunks
 * kept in the table, and reads or replaces a patient's chunks. For saving, DecouperReponses cuts
 * the sheet's answers into chunks and RemplacerReponses puts them in place of the stored ones. For
 * loading, CJointureQuestionnaire receives chunks one by one and rebuilds the sheet; Recommencer
 * must come before the chunks of another patient. Answers also travel as tab-separated text,
 * written by TexteDeReponse and read back by LireTexteDeReponse.
 */
#include "data/Questionnaire.h"

#include <cstdlib>
#include <cstring>

#include "common32.h"
#include "datastore.h"

namespace {

// A copy of at most n characters into a fixed field (always ended by zero).
void CopierTexte(char* champ, std::size_t taille, const char* texte, std::size_t n)
{
    // The source may fill its field without a terminator, so the search for the end is bounded by
    // n. The copy is then cut to taille - 1, which leaves the last byte zero.
    const std::size_t longueur = strnlen(texte, n);
    std::memset(champ, 0, taille);
    std::memcpy(champ, texte, longueur < taille ? longueur : taille - 1);
}

void CopierReponse(TReponseQuestionnaire& vers, const TReponseQuestionnaire& de)
{
    vers.NumeroQuestion = de.NumeroQuestion;
    CopierTexte(vers.Texte, sizeof vers.Texte, de.Texte, kLongueurTexteReponse);
}

// Turns a failed table operation into an exception, so that a sequence of writes stops at the
// first error.
void Verifier(int statut, CBTrieveRecordset& table, const char* operation)
{
    if (statut != BT_OK)
        throw CBtrieveException(statut, table.GetTableName(), operation);
}

} // namespace

bool EstReponseOui(const char* reponse)
{
    // The comparison is exact: "oui" or "Oui " does not count as yes.
    return std::strcmp(reponse, "Yes") == 0 || std::strcmp(reponse, "Oui") == 0;
}

DATE ConvertitDate(const char* texte)
{
    if (!texte || !*texte)
        return UINT32toDATE(0, 0);
    // The order is day, month, year. atoi gives 0 for text that does not start with a number, so
    // "x/5/2020" passes 0, 5 and 2020 on to DonneDate.
    const int jour = std::atoi(SousChaine(texte, 0, '/'));
    const int mois = std::atoi(SousChaine(texte, 1, '/'));
    const int annee = std::atoi(SousChaine(texte, 2, '/'));
    return DonneDate(jour, mois, annee);
}

CString TexteDeReponse(const char* reponse, DATE date, const char* commentaire)
{
    CString texte;
    // The order of reply, date and comment must match the indexes 0, 1 and 2 in
    // LireTexteDeReponse.
    texte.Format("%s\t%s\t%s\t", reponse, static_cast<const char*>(FormateDateStr(date)), commentaire);
    return texte;
}

TReponseLue LireTexteDeReponse(const char* texte)
{
    TReponseLue lue;
    lue.reponse = SousChaine(texte, 0, '\t');
    lue.oui = EstReponseOui(lue.reponse);
    lue.date = ConvertitDate(SousChaine(texte, 1, '\t'));
    lue.commentaire = SousChaine(texte, 2, '\t');
    return lue;
}

// Gives the pattern that each chunk of one save starts from: patient, header and kind set, the
// rest zero. The record number stays 0 until RemplacerReponses assigns one.
TQuestionaire BlocVide(std::uint32_t patient, const TEnteteQuestionnaire& entete, EGenreQuestionnaire genre)
{
    TQuestionaire bloc{};
    bloc.NumeroPatient = patient;
    CopierEntete(bloc, entete);
    bloc.Genre = genre;
    return bloc;
}

std::vector<TQuestionaire> DecouperReponses(const TFicheQuestionnaire& fiche, std::uint32_t patient,
                                            const TEnteteQuestionnaire& entete)
{
    // Counts up to the first empty text, so answers have to be contiguous: with slots 0 to 6
    // filled and 7 empty, 7 are taken, even if slot 8 holds text.
    int nombre = 0;
    while (nombre < kReponsesMax && fiche.Reponses[nombre].Texte[0])
        ++nombre;
    return DecouperEnBlocs(BlocVide(patient, entete, QUESTIONNAIRE_REPONSES), nombre,
                           [&](TQuestionaire& bloc, int place, int i) {
                               CopierReponse(bloc.Reponses[place], fiche.Reponses[i]);
                           });
}

void CJointureQuestionnaire::Recommencer()
{
    m_fiche.reset();
    m_nBlocs = 0;
    m_nReponses = 0;
    m_nAntecedents = 0;
}

void CJointureQuestionnaire::Ajouter(const TQuestionaire& bloc)
{
    // The first chunk creates the sheet and alone supplies its header values; later chunks add
    // only entries and their kind.
    if (m_nBlocs == 0) {
        m_fiche = std::make_unique<TFicheQuestionnaire>();
        std::memset(m_fiche.get(), 0, sizeof *m_fiche);
        m_fiche->NumeroPatient = bloc.NumeroPatient;
        m_fiche->Clairance = bloc.Clairance;
        m_fiche->DateDernieresRegles = bloc.DateDernieresRegles;
        m_fiche->Semaines = bloc.Semaines;
        m_fiche->NombreParBloc = bloc.NombreParBloc;
        std::memcpy(m_fiche->Poids, bloc.Poids, sizeof m_fiche->Poids);
        std::memcpy(m_fiche->Taille, bloc.Taille, sizeof m_fiche->Taille);
    }
    ++m_nBlocs;
    // The count is above zero but the sheet may be gone by now; a further chunk is then counted
    // and otherwise ignored.
    if (!m_fiche)
        return;
    m_fiche->GenreDernierBloc = bloc.Genre;
    // A chunk never holds more than five slots, whatever its header says.
    const int entrees = m_fiche->NombreParBloc < kEntreesParBloc ? m_fiche->NombreParBloc : kEntreesParBloc;
    if (bloc.Genre == QUESTIONNAIRE_REPONSES) {
        // Empty slots are skipped without using up a place, so entries close up: slots 0 and 2 of
        // a first chunk become answers 0 and 1. Once the sheet is full, the remaining answers are
        // left out.
        for (int i = 0; i < entrees && m_nReponses < kReponsesMax; ++i)
            if (bloc.Reponses[i].Texte[0])
                CopierReponse(m_fiche->Reponses[m_nReponses++], bloc.Reponses[i]);
    } else if (bloc.Genre == QUESTIONNAIRE_ANTECEDENTS) {
        for (int i = 0; i < entrees && m_nAntecedents < kAntecedentsMax; ++i) {
            const TAntecedent& a = bloc.Antecedents[i];
            if (!a.Libelle[0])
                continue;
            TAntecedent& vers = m_fiche->Antecedents[m_nAntecedents++];
            std::memcpy(vers.Code, a.Code, sizeof vers.Code);
            CopierTexte(vers.Libelle, sizeof vers.Libelle, a.Libelle, kLongueurTexteReponse);
            vers.Marque = a.Marque;
            vers.TypeElement = a.TypeElement;
        }
    }
}

// Fills the header from the first chunk found under the patient's key, whatever its kind. With no
// chunk it returns FALSE and the caller keeps the starting values set here, in which the date is 1
// and not 0.
BOOL LireEnteteStockee(CBtrieveQuestionaire& table, int patient, TEnteteQuestionnaire& entete)
{
    entete.Clairance = 0;
    entete.Semaines = 0;
    entete.DateDernieresRegles = 1;
    CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    if (table.GetEqual(1, static_cast<long>(patient)) != BT_OK)
        return FALSE;
    const TQuestionaire& bloc = table.Questionnaire();
    entete.Clairance = bloc.Clairance;
    entete.DateDernieresRegles = bloc.DateDernieresRegles;
    entete.Semaines = bloc.Semaines;
    return TRUE;
}

BOOL PatientAUnQuestionnaire(CBtrieveQuestionaire& table, int patient)
{
    CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    // The status alone gives the answer; the record is not looked at.
    return table.GetEqual(1, static_cast<long>(patient), BT_CLE_SEULE) == BT_OK;
}

// Replaces a patient's answer chunks in three steps: collect the old numbers, delete them, insert
// the new chunks. Chunks of another kind are kept, and an empty vector only deletes. A failed
// read, deletion, numbering or insertion after the collecting step throws CBtrieveException.
void RemplacerReponses(CBtrieveQuestionaire& table, int patient, const std::vector<TQuestionaire>& blocs)
{
    // The numbers of the old answer chunks first: the deletions then never
    // depend on where a deletion leaves the walk.
    std::vector<long> anciens;
    {
        CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
        for (int st = table.GetEqual(1, static_cast<long>(patient));
             st == BT_OK && table.Questionnaire().NumeroPatient == static_cast<std::uint32_t>(patient);
             st = table.GetNext()) {
            if (table.Questionnaire().Genre == QUESTIONNAIRE_REPONSES)
                anciens.push_back(static_cast<long>(table.Questionnaire().Numero));
        }
    }
    for (long numero : anciens) {
        // Delete acts on the current record, so each chunk is first read again by its own number.
        // One that has disappeared since the walk makes this read fail and ends the operation.
        Verifier(table.GetEqual(0, numero, BT_VERROU_ATTENTE), table, "lecture des réponses");
        Verifier(table.Delete(), table, "suppression des réponses");
    }
    // Taken by value because the number is written into it; the caller's chunks stay unnumbered.
    for (TQuestionaire bloc : blocs) {
        const long numero = DonneNumeroSuivant(&table);
        // Zero or less means that no number could be obtained, so nothing is inserted under it.
        if (numero <= 0)
            throw CBtrieveException(table.GetStatus(), table.GetTableName(), "numérotation");
        bloc.Numero = static_cast<std::uint32_t>(numero);
        Verifier(table.Insert(bloc), table, "création des réponses");
    }
    // Reached only when no step above has thrown.
    table.FinEcritures();
}
