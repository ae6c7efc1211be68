#pragma once
// What the two medical pages share of the questionnaire: the practice's
// question lines (the default questions made once when the table holds
// none), the stored text of a line, the answer's cycle, which cells of the
// list are edited in place and why a typed value is refused.

#include <vector>

#include "LignesPage3.h"

namespace questions_medicales {

inline constexpr UINT kOui = 24004;
inline constexpr UINT kNon = 24005;
// The strings of the default questions.
inline constexpr UINT kPremiereQuestionParDefaut = 7210;
inline constexpr UINT kDerniereQuestionParDefaut = 7222;
// The byte positions the list binds the answer, the date and the comment to.
inline constexpr int kCodeReponse = 0x10;
inline constexpr int kCodeDate = 0x18;
inline constexpr int kCodeCommentaire = 0x24;

// The line as its answer's text stores it: "answer\tdate\tcomment\t".
CString TexteStocke(const CObjQuestion& q);

// The practice's questions in the list's order (their texts in byte order),
// every line unanswered with the date given; when none of them is a default
// question, the default questions are stored first.
std::vector<CObjQuestion> LireQuestionsDuCabinet(DATE dateVide);

// Empty, yes, no, empty again.
CString ReponseSuivante(const CString& reponse);

// Whether the list may open an edit over that cell of the questionnaire.
BOOL EstCelluleEditable(const TCelluleMC* cellule);

// The message that refuses a value typed in a cell of that line, empty
// when the value may be kept.
CString RefusDeLaCellule(const CObjQuestion& ligne, int nColonne, const CString& texte);

// A click on a cell of the questionnaire's line: the answer moves on, the
// date and the comment open their edits.
void EditerLaCellule(CQLListBoxMC& liste, int nLigne, int nColonne);

// The answer to the list's notice of a typed value: 0 keeps it,
// CELLULE_REFUSEE refuses it after telling the user why.
LRESULT ValiderLaCellule(const CQLListBoxMC& liste, const TCelluleMC* cellule);

} // namespace questions_medicales
