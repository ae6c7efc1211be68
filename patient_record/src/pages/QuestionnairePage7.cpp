// The drug-database medical page's questionnaire: the question lines of the
// practice's question table (with the default questions made when it has
// none), the patient's stored answers set on them, and the list that edits
// answer, date and comment in place.
#include "DlgModuleDEtatCivilPage7.h"
#include "QuestionsMedicales.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "DroitsDuModule.h"
#include "EtatDuModule.h"
#include "common32.h"
#include "datastore.h"

using namespace questions_medicales;

namespace {



// How a default question takes its value from the latest assessment.
enum class EPreRemplissage { Date, Commentaire, OuiNon };

// One rule for one default question. regle decides which of the three pointers is read: a Date row
// sets only date, a Commentaire row only texte, an OuiNon row only ouiNon. The other two are null,
// so PreRemplirQuestion must never read a pointer its case does not name.
struct TChampDuBilan {
    EPreRemplissage regle;
    std::uint32_t TBilanMedical::*date;
    const char* (*texte)(const TBilanMedical&, std::size_t&);
    std::uint8_t TBilanMedical::*ouiNon;
};

// The array size belongs to the member's type, so fields of 101 and of 11 characters need separate
// instantiations. All of them share one function type, which lets them stand in the same table.
template <std::size_t N, char (TBilanMedical::*Champ)[N]>
const char* Texte(const TBilanMedical& b, std::size_t& taille)
{
    // The whole array size goes back with the text, 11 for Reponse7217 for example, so that
    // AfxFieldText has a bound to read within.
    taille = N;
    return b.*Champ;
}

// The default questions 7210 to 7222 in order, each with its field.
const TChampDuBilan kChampsParDefaut[] = {
    {EPreRemplissage::Date, &TBilanMedical::Reponse7210, nullptr, nullptr},
    {EPreRemplissage::Date, &TBilanMedical::Reponse7211, nullptr, nullptr},
    {EPreRemplissage::Commentaire, nullptr, &Texte<101, &TBilanMedical::Reponse7212>, nullptr},
    {EPreRemplissage::OuiNon, nullptr, nullptr, &TBilanMedical::Reponse7213},
    {EPreRemplissage::Commentaire, nullptr, &Texte<101, &TBilanMedical::Reponse7214>, nullptr},
    {EPreRemplissage::Commentaire, nullptr, &Texte<101, &TBilanMedical::Reponse7215>, nullptr},
    {EPreRemplissage::Commentaire, nullptr, &Texte<101, &TBilanMedical::Reponse7216>, nullptr},
    {EPreRemplissage::Commentaire, nullptr, &Texte<11, &TBilanMedical::Reponse7217>, nullptr},
    {EPreRemplissage::Commentaire, nullptr, &Texte<101, &TBilanMedical::Reponse7218>, nullptr},
    {EPreRemplissage::Commentaire, nullptr, &Texte<101, &TBilanMedical::Reponse7219>, nullptr},
    {EPreRemplissage::OuiNon, nullptr, nullptr, &TBilanMedical::Reponse7220},
    {EPreRemplissage::Date, &TBilanMedical::Reponse7221, nullptr, nullptr},
    {EPreRemplissage::Commentaire, nullptr, &Texte<101, &TBilanMedical::Reponse7222>, nullptr},
};
// 7222 - 7210 + 1 makes 13 rows. A row's index added to 7210 gives its string, so a missing row
// would tie the later questions to the wrong fields. Only the count is checked here: two rows
// swapped would still compile.
static_assert(std::size(kChampsParDefaut) == kDerniereQuestionParDefaut - kPremiereQuestionParDefaut + 1);

bool MemeQuestion(const CString& ligne, const CString& defaut)
{
    if (ligne == defaut)
        return true;
    // The allergy question under either of its two names.
    return (ligne == "Allergie" && defaut == "Allergies") || (ligne == "Allergies" && defaut == "Allergie");
}

// A copy of the line with its empty answers pre-filled from the assessment.
CObjQuestion PreRemplirQuestion(const CObjQuestion& source, const TBilanMedical& bilan)
{
    // The pre-filled values go only into this copy. m_questions keeps what the table and the
    // stored answers gave.
    CObjQuestion q = source;
    for (std::size_t k = 0; k < std::size(kChampsParDefaut); ++k) {
        // The match is made on the text because the line's number comes from the table's own
        // numbering and does not tell which default string it was made from.
        if (!MemeQuestion(q.m_strTexte, QLLoadString(kPremiereQuestionParDefaut + static_cast<UINT>(k))))
            continue;
        const TChampDuBilan& champ = kChampsParDefaut[k];
        switch (champ.regle) {
        case EPreRemplissage::Date: {
            // A zero word means no date. The 0.0 built from it below is only a placeholder, which
            // the test on mot keeps out of the line.
            const std::uint32_t mot = bilan.*champ.date;
            const COleDateTime date(mot ? UINT32toDATE(mot, 0) : 0.0);
            if (mot && date.GetStatus() == COleDateTime::valid && date.GetMonth() != 0 && q.m_date == 0)
                q.m_date = date;
            break;
        }
        case EPreRemplissage::Commentaire: {
            std::size_t taille = 0;
            const char* texte = champ.texte(bilan, taille);
            const CString valeur = AfxFieldText(texte, taille);
            if (!valeur.IsEmpty() && q.m_strCommentaire.IsEmpty())
                q.m_strCommentaire = valeur;
            break;
        }
        case EPreRemplissage::OuiNon:
            q.m_nOui = bilan.*champ.ouiNon;
            // Only the value 1 produces a text, and only on a line without an answer; with any
            // other value m_strReponse stays as it was.
            if (q.m_nOui == 1 && q.m_strReponse.IsEmpty())
                q.m_strReponse = QLLoadString(kOui);
            break;
        }
    }
    return q;
}

} // namespace

void CDlgModuleDEtatCivilPage7::ChargerQuestions()
{
    // The 0 given here is the empty date that PreRemplirQuestion tests for. With another value, no
    // unanswered line would take its date from the assessment.
    m_questions = LireQuestionsDuCabinet(0);
}

// Runs after ChargerQuestions, whose lines it completes, and before RemplirListeQuestionnaire,
// which copies them into the list.
void CDlgModuleDEtatCivilPage7::AppliquerReponses()
{
    if (!m_pQuestionnaire)
        return;
    for (const TReponseQuestionnaire& r : m_pQuestionnaire->Reponses) {
        // The first entry numbered 0 ends the stored answers; nothing after it is read.
        if (r.NumeroQuestion == 0)
            break;
        const auto ligne = std::find_if(m_questions.begin(), m_questions.end(),
                                        [&](const CObjQuestion& q) { return q.m_nNumero == r.NumeroQuestion; });
        // An answer whose question is no longer in the table has no line to go to and is passed
        // over.
        if (ligne == m_questions.end())
            continue;
        const TReponseLue lue = LireTexteDeReponse(AfxFieldText(r.Texte, sizeof r.Texte));
        ligne->m_bPresent = 1;
        ligne->m_strReponse = lue.reponse;
        ligne->m_nOui = lue.oui ? 1 : 0;
        ligne->m_date = lue.date;
        ligne->m_strCommentaire = lue.commentaire;
    }
}

// Two passes over m_questions make the two groups, and the text order inside each comes from the
// vector itself. The group depends on m_bPresent alone, so a line filled only from the assessment
// still comes among the others.
void CDlgModuleDEtatCivilPage7::RemplirListeQuestionnaire()
{
    if (!m_listeQuestionnaire.m_hWnd)
        return;
    // Emptied first, so that a second call does not list each question twice.
    m_listeQuestionnaire.ViderLaListe();
    // The answered questions first, then the others, each group in text order.
    for (int present : {1, 0})
        for (const CObjQuestion& q : m_questions)
            if (!q.m_strTexte.IsEmpty() && (q.m_bPresent != 0) == (present != 0))
                m_listeQuestionnaire.AjouteObjet(std::make_unique<CObjQuestion>(PreRemplirQuestion(q, m_fiche.Bilan)));
    m_bListeRemplie = true;
}

// Counts from the list's lines rather than m_questions, because the edits made in place and the
// pre-filled values exist only there. Before the list has been filled the count is 0.
int CDlgModuleDEtatCivilPage7::NombreDeReponses() const
{
    if (!m_bListeRemplie)
        return 0;
    int n = 0;
    for (int i = 0; i < m_listeQuestionnaire.GetCount(); ++i) {
        const auto* q = dynamic_cast<const CObjQuestion*>(m_listeQuestionnaire.ObjetLigne(i));
        // Three tabs alone are the stored form of a line whose answer, date and comment are all
        // empty, so such a line is not counted.
        if (q && q->m_nNumero != 0 && TexteStocke(*q) != "\t\t\t")
            ++n;
    }
    return n;
}

LRESULT CDlgModuleDEtatCivilPage7::OnWMUSEREditionCellule(WPARAM wParam, LPARAM lParam)
{
    // The weight field stands for the whole page here: while it is read-only, or missing, the
    // questionnaire cannot be edited either.
    const CWnd* poids = GetDlgItem(IDC_POIDS);
    if (static_cast<int>(wParam) != IDC_QUESTIONNAIRE || !poids || (poids->GetStyle() & ES_READONLY))
        return 0;
    // The list names the clicked line; in this extended-selection list the
    // current line is the focused one.
    const int ligne = static_cast<int>(LOWORD(lParam));
    // LOWORD cannot be negative, so only the upper bound of the line needs a test.
    if (ligne >= m_listeQuestionnaire.GetCount() || m_listeQuestionnaire.GetCaretIndex() < 0)
        return 0;
    // Per-user rights: changing the medical data needs right 30 at level 2.
    if (Mode() == 3 && TestDesDroitsApplique() && !DroitDuModule(30, 2, false))
        return 0;
    EditerLaCellule(m_listeQuestionnaire, ligne, HIWORD(lParam));
    return 1;
}

LRESULT CDlgModuleDEtatCivilPage7::OnWMUSERCelluleEditable(WPARAM wParam, LPARAM lParam)
{
    return static_cast<int>(wParam) == IDC_QUESTIONNAIRE && EstCelluleEditable(reinterpret_cast<const TCelluleMC*>(lParam))
               ? TRUE
               : FALSE;
}

// The list's notice of a typed value: ValiderLaCellule decides, and its answer is handed back to
// the list unchanged.
LRESULT CDlgModuleDEtatCivilPage7::OnWMUSERCelluleModifiee(WPARAM wParam, LPARAM lParam)
{
    if (static_cast<int>(wParam) != IDC_QUESTIONNAIRE)
        return 0;
    return ValiderLaCellule(m_listeQuestionnaire, reinterpret_cast<const TCelluleMC*>(lParam));
}
