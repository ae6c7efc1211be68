/*
 * Reads the practice's questions into lines sorted by text and applies the rules for editing them
 * in a list. LireQuestionsDuCabinet reads the table, stores the default questions if it met none,
 * then reads it again. On a click, EditerLaCellule either moves the answer on or opens an edit;
 * the value typed there comes back through ValiderLaCellule, which has RefusDeLaCellule try it on
 * a copy. The functions share no state of their own: the lines belong to the caller's vector or
 * list.
 */
#include "QuestionsMedicales.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common32.h"
#include "data/Questionnaire.h"
#include "datastore.h"

namespace questions_medicales {

namespace {

// This mark in Genre is what tells LireLesQuestions that the defaults exist. If the value changed,
// the records already stored would no longer be recognised and a second set would be inserted.
constexpr std::uint8_t kGenreQuestionParDefaut = 9;
constexpr int kLongueurQuestion = 100;

// Keeps the vector sorted at each insertion. Bytes are compared, so "Z" comes before "a", and a
// text equal to one already there goes in front of it.
void Inserer(std::vector<CObjQuestion>& questions, const CObjQuestion& ligne)
{
    // Before the first line whose text is equal or greater (byte order).
    const auto place = std::find_if(questions.begin(), questions.end(), [&](const CObjQuestion& q) {
        return std::strcmp(q.m_strTexte, ligne.m_strTexte) >= 0;
    });
    questions.insert(place, ligne);
}

// The question lines of the table as it stands; whether one of them is a
// default question.
bool LireLesQuestions(CBtrieveParamQuestion& table, DATE dateVide, std::vector<CObjQuestion>& questions)
{
    bool defaut = false;
    // Both statuses are ordinary here: a table without records and the end of the reading.
    CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    for (int st = table.GetFirst(); st == BT_OK; st = table.GetNext()) {
        const TParamQuestion& q = table.Question();
        CObjQuestion ligne;
        ligne.m_nNumero = q.Numero;
        ligne.m_strTexte = AfxFieldText(q.Texte, sizeof q.Texte);
        // -1 marks a line without an answer, apart from the 0 and 1 that a stored answer sets.
        ligne.m_nOui = -1;
        ligne.m_date = dateVide;
        ligne.m_nGenre = q.Genre;
        ligne.m_bPresent = 0;
        defaut = defaut || q.Genre == kGenreQuestionParDefaut;
        Inserer(questions, ligne);
    }
    return defaut;
}

} // namespace

CString TexteStocke(const CObjQuestion& q) { return TexteDeReponse(q.m_strReponse, q.m_date, q.m_strCommentaire); }

std::vector<CObjQuestion> LireQuestionsDuCabinet(DATE dateVide)
{
    std::vector<CObjQuestion> questions;
    CBtrieveParamQuestion* table = GetBtrieveParamQuestion();
    if (!table)
        return questions;
    if (LireLesQuestions(*table, dateVide, questions))
        return questions;
    // No default question yet: the practice gets them once.
    for (UINT id = kPremiereQuestionParDefaut; id <= kDerniereQuestionParDefaut; ++id) {
        const CString texte = QLLoadString(id);
        if (texte.IsEmpty())
            continue;
        // A number is asked for only once the text is known not to be empty, so a missing string
        // uses none up. Zero or less means no number was obtained, and the remaining defaults are
        // given up.
        const long numero = DonneNumeroSuivant(table);
        if (numero <= 0)
            break;
        // Zero-initialised, so the fields not set below reach the table as zeros.
        TParamQuestion q{};
        q.Numero = static_cast<std::uint32_t>(numero);
        q.Defaut = 1;
        q.Genre = kGenreQuestionParDefaut;
        AfxCopyField(q.Texte, texte.Left(kLongueurQuestion));
        try {
            table->Insert(q);
        } catch (CBtrieveException& e) {
            // The library has told the user; the questions stored so far
            // are listed.
            e.Delete();
            break;
        }
    }
    // The vector still holds the questions of the first reading, which would otherwise be listed
    // twice. Reading everything again also puts the new defaults in their sorted places with the
    // numbers they were stored under.
    questions.clear();
    LireLesQuestions(*table, dateVide, questions);
    return questions;
}

// Only an empty answer gives yes and only yes gives no. Any other text, not just no, goes back to
// empty.
CString ReponseSuivante(const CString& reponse)
{
    const CString oui = QLLoadString(kOui);
    const CString non = QLLoadString(kNon);
    return reponse.IsEmpty() ? oui : reponse == oui ? non : CString();
}

BOOL EstCelluleEditable(const TCelluleMC* cellule)
{
    return cellule && cellule->nLigne >= 0 &&
                   (cellule->nCode == kCodeReponse || cellule->nCode == kCodeDate ||
                    cellule->nCode == kCodeCommentaire)
               ? TRUE
               : FALSE;
}

CString RefusDeLaCellule(const CObjQuestion& ligne, int nColonne, const CString& texte)
{
    // The value is tried on a copy, so refusing it leaves the list's line untouched.
    CObjQuestion essai = ligne;
    CString refus;
    // A tab is refused in the comment because tabs separate the parts of the stored text. The
    // length test comes last, once the typed value is in the copy, and it counts the three tabs;
    // the message therefore announces three characters fewer than the limit.
    if (nColonne == CObjQuestion::COLONNE_DATE && !essai.FixeTexteColonne(nColonne, texte))
        refus.Format("« %s » n'est pas une date : tapez-la jour/mois/année.", texte.GetString());
    else if (nColonne == CObjQuestion::COLONNE_COMMENTAIRE && texte.Find('\t') >= 0)
        refus = "Le commentaire ne peut pas contenir de tabulation.";
    else if (nColonne == CObjQuestion::COLONNE_COMMENTAIRE && !essai.FixeTexteColonne(nColonne, texte))
        refus = "Ce commentaire ne peut pas être gardé.";
    else if (TexteStocke(essai).GetLength() > kLongueurTexteReponse)
        refus.Format("La réponse, sa date et son commentaire comptent au plus %d caractères : raccourcissez le "
                     "commentaire.",
                     kLongueurTexteReponse - 3);
    return refus;
}

// The answer changes at the click, without an edit field. A click on a column other than these
// three only repaints the list.
void EditerLaCellule(CQLListBoxMC& liste, int nLigne, int nColonne)
{
    const auto* q = dynamic_cast<const CObjQuestion*>(liste.ObjetLigne(nLigne));
    if (nColonne == CObjQuestion::COLONNE_REPONSE && q)
        liste.FixeTexteCellule(nLigne, nColonne, ReponseSuivante(q->m_strReponse));
    else if (nColonne == CObjQuestion::COLONNE_DATE)
        liste.InitChampDEdition(nLigne, nColonne, 1, 1);
    else if (nColonne == CObjQuestion::COLONNE_COMMENTAIRE)
        liste.InitChampDEdition(nLigne, nColonne, 0, 1);
    liste.Invalidate();
}

LRESULT ValiderLaCellule(const CQLListBoxMC& liste, const TCelluleMC* cellule)
{
    // Without a new text there is nothing to refuse, so the answer is 0.
    if (!cellule || !cellule->nouveauTexte)
        return 0;
    // A line that is not a question cannot be checked, so its value is refused without a message.
    const auto* q = dynamic_cast<const CObjQuestion*>(liste.ObjetLigne(cellule->nLigne));
    if (!q)
        return CELLULE_REFUSEE;
    const CString refus = RefusDeLaCellule(*q, cellule->nColonne, cellule->nouveauTexte);
    if (refus.IsEmpty())
        return 0;
    AfxMessageBox(refus, MB_OK | MB_ICONEXCLAMATION);
    return CELLULE_REFUSEE;
}

} // namespace questions_medicales
