// The questionnaire of the classic medical page: the question lines of the
// practice's questions table (with the default questions made when it has
// none), the patient's stored answers joined from their chunks, the list
// that edits them in place, and their storing in place of the stored ones.
#include "DlgModuleDEtatCivilPage3.h"
#include "QuestionsMedicales.h"

#include <algorithm>
#include <cstring>

#include "EtatDuModule.h"
#include "ModeDuModule.h"
#include "common32.h"
#include "datastore.h"
#include "wmu_messages.h"

using namespace questions_medicales;

void CDlgModuleDEtatCivilPage3::ViderQuestions()
{
    // List 7204 keeps its rows: a save that is tried again after a refusal
    // stores what the user typed.
    m_questions.clear();
    m_pQuestionnaire.reset();
    m_bQuestionnaireCharge = false;
}

void CDlgModuleDEtatCivilPage3::ChargerQuestions()
{
    m_questions = LireQuestionsDuCabinet(UINT32toDATE(0, 0));
}

void CDlgModuleDEtatCivilPage3::ChargerReponses()
{
    ChargerQuestions();
    m_jointure.Recommencer();
    if (CBtrieveQuestionaire* table = GetBtrieveQuestionaire(); table && g_Patient.Numero > 0)
        table->EnvoyerEnregistrementsPatient(g_Patient.Numero, this, WMU_QUESTIONNAIRE_LU);
    m_pQuestionnaire = m_jointure.Prendre();
    m_bQuestionnaireCharge = true;
    if (!m_pQuestionnaire)
        return;
    for (const TReponseQuestionnaire& r : m_pQuestionnaire->Reponses) {
        if (r.NumeroQuestion == 0)
            break;
        const auto ligne = std::find_if(m_questions.begin(), m_questions.end(),
                                        [&](const CObjQuestion& q) { return q.m_nNumero == r.NumeroQuestion; });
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

LRESULT CDlgModuleDEtatCivilPage3::OnWMUSERQuestionnaireLu(WPARAM, LPARAM lParam)
{
    if (lParam)
        m_jointure.Ajouter(*reinterpret_cast<const TQuestionaire*>(lParam));
    return 1;
}

void CDlgModuleDEtatCivilPage3::RemplirListeQuestionnaire()
{
    if (!m_listeQuestionnaire.m_hWnd)
        return;
    m_listeQuestionnaire.ViderLaListe();
    m_bListeRemplie = false;
    // The answered questions first, then the others, each group in text order.
    for (int present : {1, 0})
        for (const CObjQuestion& q : m_questions)
            if (!q.m_strTexte.IsEmpty() && (q.m_bPresent != 0) == (present != 0))
                m_listeQuestionnaire.AjouteObjet(std::make_unique<CObjQuestion>(q));
    m_bListeRemplie = true;
}

void CDlgModuleDEtatCivilPage3::AfficheQuestionnaire()
{
    if (!m_bQuestionnaireCharge) {
        m_questions.clear();
        ChargerReponses();
    }
    RemplirListeQuestionnaire();
}

LRESULT CDlgModuleDEtatCivilPage3::OnWMUSEREditionCellule(WPARAM wParam, LPARAM lParam)
{
    if (static_cast<int>(wParam) != IDC_QUESTIONNAIRE || PoidsEnLectureSeule())
        return 0;
    const int ligne = m_listeQuestionnaire.GetCurSel();
    if (ligne < 0)
        return 0;
    if (Mode() == 3 && !Droit(2))
        return 0;
    EditerLaCellule(m_listeQuestionnaire, ligne, HIWORD(lParam));
    return 1;
}

LRESULT CDlgModuleDEtatCivilPage3::OnWMUSERCelluleEditable(WPARAM wParam, LPARAM lParam)
{
    return static_cast<int>(wParam) == IDC_QUESTIONNAIRE && EstCelluleEditable(reinterpret_cast<const TCelluleMC*>(lParam))
               ? TRUE
               : FALSE;
}

LRESULT CDlgModuleDEtatCivilPage3::OnWMUSERCelluleModifiee(WPARAM wParam, LPARAM lParam)
{
    if (static_cast<int>(wParam) != IDC_QUESTIONNAIRE)
        return 0;
    return ValiderLaCellule(m_listeQuestionnaire, reinterpret_cast<const TCelluleMC*>(lParam));
}

std::unique_ptr<TFicheQuestionnaire> CDlgModuleDEtatCivilPage3::PreparerReponses(int numero) const
{
    auto fiche = std::make_unique<TFicheQuestionnaire>();
    std::memset(fiche.get(), 0, sizeof *fiche);
    fiche->NumeroPatient = static_cast<std::uint32_t>(Mode() == 3 ? g_Patient.Numero : numero);
    int n = 0;
    for (int i = 0; i < m_listeQuestionnaire.GetCount() && n < kReponsesMax; ++i) {
        const auto* q = dynamic_cast<const CObjQuestion*>(m_listeQuestionnaire.ObjetLigne(i));
        if (!q || q->m_nNumero == 0)
            continue;
        const CString texte = TexteStocke(*q);
        if (texte == "\t\t\t")
            continue;
        fiche->Reponses[n].NumeroQuestion = q->m_nNumero;
        AfxCopyField(fiche->Reponses[n].Texte, texte.Left(kLongueurTexteReponse));
        ++n;
    }
    return fiche;
}

void CDlgModuleDEtatCivilPage3::SauveLeQuestionnaire(int numero)
{
    const int mode = Mode();
    if (mode != 2 && mode != 3)
        return;
    // A questionnaire this page never read and showed is not rewritten: the
    // stored answers stay as they are; nor is it for a user who may not
    // change the medical data.
    if (m_hWnd && m_bListeRemplie && !(mode == 3 && !Droit(2))) {
        CBtrieveQuestionaire* table = GetBtrieveQuestionaire();
        if (!table)
            throw CBtrieveException(BT_FICHIER_NON_OUVERT, "Questionaire", "questionnaire");
        const int patient = mode == 3 ? g_Patient.Numero : numero;
        m_pQuestionnaire = PreparerReponses(numero);
        // The header: weight and height as typed, the rest carried over
        // from the patient's stored chunk.
        TEnteteQuestionnaire entete;
        LireEnteteStockee(*table, patient, entete);
        CString poids, taille;
        GetDlgItemText(IDC_POIDS, poids);
        GetDlgItemText(IDC_TAILLE, taille);
        AfxCopyField(entete.Poids, poids.Left(9));
        AfxCopyField(entete.Taille, taille.Left(9));
        RemplacerReponses(*table, patient, DecouperReponses(*m_pQuestionnaire, static_cast<std::uint32_t>(patient), entete));
    }
    ViderQuestions();
}
