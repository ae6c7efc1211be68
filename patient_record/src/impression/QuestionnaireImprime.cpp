/*
 * Builds the questionnaire rows and decides, request by request, which of two lists is handed
 * over. DemandeSuivante counts the requests: the first one fills the questions, and once the count
 * reaches a threshold taken from their number, they are emptied and the allergies filled.
 * RemplirQuestions calls GetAnswer1 for each question, which also refills m_antecedents, and
 * RemplirAntecedents reads it later, so the questions have to come first. This state sits in one
 * static object, and NouvelleImpression sets the count back to 0.
 */
#include "impression/QuestionnaireImprime.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "FenetrePrincipale.h"
#include "common32.h"
#include "datastore.h"
#include "wmu_messages.h"

namespace {

// Limits of the questionnaire in memory: answers and allergy lines.
constexpr int kReponsesMax = 100;
constexpr int kAntecedentsMax = 200;
// Questions from this count on are handed over for that many requests
// before the allergy list: 6 per question and 17 more.
constexpr int kQuestionsAvantSeuil = 13;
// Allergy lines compared with the ones moved before them.
constexpr int kAntecedentsCompares = 9;

struct TQuestionImprimee {
    const char* libelle;
    const char* imprime;
};

// Labels compared exactly, trailing spaces included.
const TQuestionImprimee kQuestionsImprimees[] = {
    {"Date du dernier examen médical", "* A quand remonte votre dernier examen médical?"},
    {"Date du dernier examen dentaire ", "* A quand remonte votre dernier examen dentaire?"},
    {"Problèmes de santé", "* Avez-vous actuellement des problèmes de santé?"},
    {"Médecin ou service hospitalier qui vous suit",
     "* Êtez-vous actuellement suivi par un médecin ou un service hospitalier?"},
    {"Interventions chirurgicales", "* Avez-vous subi des interventions chirurgicales?"},
    {"Motif d'hospitalisation ces deux dernières années",
     "* Avez-vous été hospitalisé au cours des deux dernières années et pourquoi?"},
    {"Allergies", "* Autres allergies ou contre-indications connues?"},
    {"Tension artérielle ", "* Connaissez-vous votre tension artérielle?"},
    {"Complications à la suite d'anesthésies",
     "* Avez-vous eu des complications à la suite d'anesthésies locales ou au cours de soins dentaires et lesquelles?"},
    {"Date de l'accouchement", "* En cas de grossesse, date prévue de l'accouchement?"},
    {"Médicaments prescrits", "* Médicaments actuellement prescrits?"},
};

template <std::size_t N> CString TexteBorne(const char (&champ)[N])
{
    // A field filled to its last byte has no terminator, so the length is bounded by the array
    // size N.
    return CString(champ, static_cast<int>(strnlen(champ, N)));
}

} // namespace

CImpressionQuestionnaire& ImpressionQuestionnaire()
{
    static CImpressionQuestionnaire impression;
    return impression;
}

CString CImpressionQuestionnaire::QuestionImprimee(const char* pszLibelle)
{
    const char* libelle = pszLibelle ? pszLibelle : "";
    for (const TQuestionImprimee& q : kQuestionsImprimees)
        if (std::strcmp(q.libelle, libelle) == 0)
            return q.imprime;
    CString imprime;
    imprime.Format("* %s ?", libelle);
    return imprime;
}

CString CImpressionQuestionnaire::ReponseImprimee(const char* pszTexte)
{
    const char* texte = pszTexte ? pszTexte : "";
    CString champs[3];
    for (int i = 0; i < 3; ++i) {
        champs[i] = SousChaine(texte, i, '\t');
        champs[i].Trim(' ');
    }
    // The separators stay when a field is empty: Oui, an empty date and suivi give Oui, four
    // spaces, suivi; an empty text gives four spaces.
    return champs[0] + "  " + champs[1] + "  " + champs[2];
}

CString CImpressionQuestionnaire::GetAnswer1(UINT32 nQuestion)
{
    // Cleared before any return, so that an earlier patient's labels do not stay when there is no
    // table or current patient. Each call collects them afresh, so asking for several questions
    // does not pile them up.
    m_antecedents.clear();
    CString reponse;
    CBtrieveQuestionaire* questionnaire = GetBtrieveQuestionaire();
    const auto* patient = reinterpret_cast<const TPatient*>(EnvoyerPrincipale(WMU_PATIENT_COURANT));
    if (!questionnaire || !patient)
        return reponse;
    const UINT32 numeroPatient = static_cast<UINT32>(patient->Numero);
    CSilenceStatuts silence(questionnaire, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    int reponses = 0;
    for (int statut = questionnaire->GetFirst(); statut == BT_OK; statut = questionnaire->GetNext()) {
        const TQuestionaire& bloc = questionnaire->Questionnaire();
        // The whole table is read and filtered, so a patient's blocks may lie anywhere in it.
        if (bloc.NumeroPatient != numeroPatient)
            continue;
        if (bloc.Genre == QUESTIONNAIRE_REPONSES) {
            for (const TReponseQuestionnaire& r : bloc.Reponses) {
                // The limit counts the non-empty answers to all questions, not just this one:
                // after 100 the rest are ignored. If the question comes twice, the later answer
                // replaces the earlier.
                if (r.Texte[0] == '\0' || reponses >= kReponsesMax)
                    continue;
                ++reponses;
                if (r.NumeroQuestion == nQuestion)
                    reponse = TexteBorne(r.Texte);
            }
        } else if (bloc.Genre == QUESTIONNAIRE_ANTECEDENTS) {
            for (const TAntecedent& a : bloc.Antecedents)
                if (a.Libelle[0] != '\0' && static_cast<int>(m_antecedents.size()) < kAntecedentsMax)
                    m_antecedents.push_back(TexteBorne(a.Libelle));
        }
    }
    return reponse;
}

void CImpressionQuestionnaire::RemplirQuestions(CQLListBoxMC& listeQuestions)
{
    CBtrieveParamQuestion* questions = GetBtrieveParamQuestion();
    if (!questions)
        return;
    CSilenceStatuts silence(questions, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    // Each answer look-up reads another table; the question is copied first.
    std::vector<TParamQuestion> lues;
    for (int statut = questions->GetFirst(); statut == BT_OK; statut = questions->GetNext())
        lues.push_back(questions->Question());
    for (const TParamQuestion& q : lues) {
        const CString question = QuestionImprimee(TexteBorne(q.Texte));
        const CString reponse = ReponseImprimee(GetAnswer1(q.Numero));
        listeQuestions.AjouteObjet(std::make_unique<CObjLigneQuestionnaireImprime>(question, reponse));
    }
}

void CImpressionQuestionnaire::RemplirAntecedents(CQLListBoxMC& listeAntecedents)
{
    std::vector<CString> deplaces;
    for (const CString& libelle : m_antecedents) {
        const CString ligne = "*  " + libelle;
        bool repete = false;
        // The first nine lines are searched, not the last nine. A label at places 2 and 5 gives a
        // blank row the second time; one at places 10 and 12 is printed twice. Repeated lines are
        // stored too and so count among the nine.
        for (size_t i = 0; i < deplaces.size() && i < static_cast<size_t>(kAntecedentsCompares); ++i)
            repete = repete || deplaces[i] == ligne;
        deplaces.push_back(ligne);
        // The allergy line's one-character mark has no value of its own.
        listeAntecedents.AjouteObjet(std::make_unique<CObjLigneQuestionnaireImprime>(repete ? "" : ligne.GetString(), ""));
    }
}

CQLListBoxMC* CImpressionQuestionnaire::DemandeSuivante(CQLListBoxMC& listeQuestions, CQLListBoxMC& listeAntecedents)
{
    ++m_nDemandes;
    if (m_nDemandes == 1 && listeQuestions.GetCount() <= 0) {
        RemplirQuestions(listeQuestions);
        m_nChoixListe = 0;
        // Emptied because rows left here would keep the test below from switching to the
        // allergies.
        listeAntecedents.ViderLaListe();
    }
    const int questions = std::max(0, listeQuestions.GetCount());
    // 13 questions give 6 * 13 + 17 = 95: requests 1 to 94 get the questions and request 95 the
    // allergies. After the switch the questions are gone and this falls to 0, so the rows in the
    // allergy list are what prevents another fill.
    const int seuil = questions >= kQuestionsAvantSeuil ? 6 * questions + 17 : 0;
    if (m_nDemandes >= seuil && listeAntecedents.GetCount() <= 0) {
        if (!m_antecedents.empty()) {
            RemplirAntecedents(listeAntecedents);
            // Set to 1 and not 0: the next request then counts 2, and the emptied question list is
            // not filled again until a new print resets the count.
            m_nDemandes = 1;
        }
        m_nChoixListe = 1;
        listeQuestions.ViderLaListe();
    }
    m_pDerniereListe = m_nChoixListe == 0 ? &listeQuestions : &listeAntecedents;
    return m_pDerniereListe;
}
