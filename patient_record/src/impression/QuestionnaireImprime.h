#pragma once
// The patient's medical questionnaire handed to the word processor while it
// prints a document: first the questions with the patient's answers, then
// the patient's allergies and pathologies, each in one of the module
// window's two hidden lists. The word processor asks again and again; the
// state below says which list its next request gets. It lives as long as the
// library, and a document print starts it over.

#include <vector>

#include "afx.h"
#include "common32_listboxmc.h"

// A line of the hidden lists: two texts (question and answer, or label and
// a one-character mark).
class CObjLigneQuestionnaireImprime : public CObjLigneMC {
public:
    CObjLigneQuestionnaireImprime(const char* pszTexte1, const char* pszTexte2) : m_strTexte1(pszTexte1), m_strTexte2(pszTexte2) {}
    CString TexteColonne(int nColonne) const override { return nColonne == 0 ? m_strTexte1 : m_strTexte2; }

private:
    CString m_strTexte1;
    CString m_strTexte2;
};

class CImpressionQuestionnaire {
public:
    // A document print starts: the hand-over begins again with the questions.
    void NouvelleImpression() { m_nDemandes = 0; }

    // The word processor's next request: the list it gets (questions 10072
    // or allergies 10073), after filling them as the hand-over requires.
    CQLListBoxMC* DemandeSuivante(CQLListBoxMC& listeQuestions, CQLListBoxMC& listeAntecedents);

    // The current patient's stored answer to that question: its answer,
    // date and comment, each trimmed, joined by two spaces ("" when none).
    // Also collects the patient's allergy and pathology labels.
    CString GetAnswer1(UINT32 nQuestion);

    // The printed form of a question's label.
    static CString QuestionImprimee(const char* pszLibelle);
    // The printed form of a stored answer text ("answer\tdate\tcomment\t").
    static CString ReponseImprimee(const char* pszTexte);

    int Demandes() const { return m_nDemandes; }

private:
    void RemplirQuestions(CQLListBoxMC& listeQuestions);
    void RemplirAntecedents(CQLListBoxMC& listeAntecedents);

    int m_nDemandes = 0;
    int m_nChoixListe = 0;
    CQLListBoxMC* m_pDerniereListe = nullptr;
    std::vector<CString> m_antecedents;
};

// The library's one hand-over.
CImpressionQuestionnaire& ImpressionQuestionnaire();
