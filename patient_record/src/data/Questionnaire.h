#pragma once
// The patient's medical questionnaire as the questionnaire table keeps it:
// the text of one answer, the chunks of five answers that a questionnaire is
// split into, their joining back into one questionnaire, and the writing of
// a patient's answers in place of the stored ones.

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "afx.h"
#include "records.h"

class CBtrieveQuestionaire;

inline constexpr int kReponsesMax = 100;
inline constexpr int kAntecedentsMax = 200;
inline constexpr int kLongueurTexteReponse = 199;
inline constexpr int kEntreesParBloc = 5;

// One answer as its text holds it: "answer\tdate\tcomment\t".
struct TReponseLue {
    CString reponse;
    DATE date = 0;                       // 0 = no date
    CString commentaire;
    bool oui = false;                    // the answer is exactly "Yes" or "Oui"
};

// Whether a stored answer counts as yes.
bool EstReponseOui(const char* reponse);
// A date field: empty gives no date; otherwise day/month/year; a text that
// is no calendar day gives no date either.
DATE ConvertitDate(const char* texte);
// The text of an answer (the date as "dd/mm/yyyy", empty for no date).
CString TexteDeReponse(const char* reponse, DATE date, const char* commentaire);
TReponseLue LireTexteDeReponse(const char* texte);

// The header that every chunk of a patient repeats.
struct TEnteteQuestionnaire {
    char Poids[10] = {};
    char Taille[10] = {};
    std::uint8_t Clairance = 0;
    std::uint32_t DateDernieresRegles = 1;   // 1 = none (also a patient without chunk)
    std::uint8_t Semaines = 0;
};

// The header's fields into a record that carries them (a stored chunk or
// the page's whole questionnaire), and the chunk size it is read with.
template <class Fiche>
void CopierEntete(Fiche& fiche, const TEnteteQuestionnaire& entete)
{
    std::memcpy(fiche.Poids, entete.Poids, sizeof fiche.Poids);
    std::memcpy(fiche.Taille, entete.Taille, sizeof fiche.Taille);
    fiche.Clairance = entete.Clairance;
    fiche.DateDernieresRegles = entete.DateDernieresRegles;
    fiche.Semaines = entete.Semaines;
    fiche.NombreParBloc = kEntreesParBloc;
}

// A chunk of that kind for the patient, carrying the header, every slot empty.
TQuestionaire BlocVide(std::uint32_t patient, const TEnteteQuestionnaire& entete, EGenreQuestionnaire genre);

// `nombre` entries split into chunks of five, each a copy of `vide`, the
// last one completed with empty slots; one empty chunk when there is none,
// so that the header is kept. `remplir(bloc, place, i)` puts entry i in
// place `place` of its chunk.
template <class Remplir>
std::vector<TQuestionaire> DecouperEnBlocs(const TQuestionaire& vide, int nombre, Remplir remplir)
{
    std::vector<TQuestionaire> blocs;
    for (int debut = 0; debut < nombre || blocs.empty(); debut += kEntreesParBloc) {
        TQuestionaire bloc = vide;
        for (int place = 0; place < kEntreesParBloc && debut + place < nombre; ++place)
            remplir(bloc, place, debut + place);
        blocs.push_back(bloc);
    }
    return blocs;
}

// The kind-1 chunks of a questionnaire's answers, in order: the answers up
// to the first empty one (at most 100), five to a chunk, the last one
// completed with empty slots; one chunk of empty slots when there is no
// answer, so that the header is kept. Numbers are left 0: each gets its own
// when it is stored.
std::vector<TQuestionaire> DecouperReponses(const TFicheQuestionnaire& fiche, std::uint32_t patient,
                                            const TEnteteQuestionnaire& entete);

// Joins the chunks of one patient as the table delivers them.
class CJointureQuestionnaire {
public:
    // Before asking for a patient's chunks: the counters back to zero and no
    // questionnaire.
    void Recommencer();
    // One chunk: the first makes the questionnaire with its header; then its
    // filled slots (as many as the first chunk's entries per chunk) are
    // appended to the answers (kind 1) or to the allergies and pathologies
    // (kind 2).
    void Ajouter(const TQuestionaire& bloc);
    // nullptr while no chunk was delivered.
    const TFicheQuestionnaire* Fiche() const { return m_fiche.get(); }
    std::unique_ptr<TFicheQuestionnaire> Prendre() { return std::move(m_fiche); }
    int NombreDeBlocs() const { return m_nBlocs; }
    int NombreDeReponses() const { return m_nReponses; }
    int NombreDAntecedents() const { return m_nAntecedents; }

private:
    std::unique_ptr<TFicheQuestionnaire> m_fiche;
    int m_nBlocs = 0;
    int m_nReponses = 0;
    int m_nAntecedents = 0;
};

// The stored header of a patient's first chunk; FALSE (and the default
// header) when the patient has none.
BOOL LireEnteteStockee(CBtrieveQuestionaire& table, int patient, TEnteteQuestionnaire& entete);

// Whether the patient has a chunk at all.
BOOL PatientAUnQuestionnaire(CBtrieveQuestionaire& table, int patient);

// The patient's kind-1 chunks replaced by these, in the caller's
// transaction: the old ones are deleted, then each new chunk is inserted
// with the table's next number. Kind-2 chunks stay. A refused write raises
// CBtrieveException; the caller's transaction then keeps the old answers.
void RemplacerReponses(CBtrieveQuestionaire& table, int patient, const std::vector<TQuestionaire>& blocs);
