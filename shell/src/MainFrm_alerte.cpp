// The status bar's warnings about the current patient: its contra-indications
// (pane 31200: an animation, a tooltip listing them and, when the
// practitioner wants it, a balloon) and its notes (pane 31201: an animation
// with a tooltip and, when the patient has just been opened, message boxes).
#include "MainFrm.h"

#include <algorithm>

#include "FenetreBulle.h"
#include "StatusbarAnimate.h"
#include "common32.h"
#include "datastore.h"
#include "wmu_messages.h"

namespace {

// Pane ids turn into indexes of m_VoletsFenetres by subtracting this value: 31200 gives 0 and
// 31201 gives 1. A new pane needs the next id and a place in that array.
constexpr UINT kPremierVoletFenetre = 31200;
constexpr UINT kVoletAlerte = 31200;
constexpr UINT kVoletNotes = 31201;
constexpr UINT kAnimationAlerte = 30273;
constexpr UINT kAnimationNotes = 30294;

constexpr int kDroitContreIndications = 30;
constexpr int kDroitNotes = 39;

constexpr UINT kTexteCategorieContreIndications = 6007;
constexpr UINT kTexteAllergies = 10;
constexpr UINT kTexteNote = 30318;
constexpr UINT kTexteNoteAnnoncee = 30319;
constexpr UINT kTexteNoteSuivante = 30752;
constexpr UINT kTexteModuleNotes = 30042;
constexpr UINT kModuleNotes = 30042;

constexpr int kLargeurBulleMax = 512;
constexpr int kAntecedentsMax = 200;
// Statuses the lookups expect: key not found, end of file.
constexpr int kStatutIntrouvable = 4;
constexpr int kStatutFinDeFichier = 9;

constexpr UINT32 kTypeBilanMedical = 0x140;
// Every note of the patient counts, whoever wrote it: the identity page
// files its note with kind 3 and the imaging import with kind 0 (the word
// at offset 8); what a note shows is the word after it.
constexpr int kToutesLesNotes = -1;
// A note of the first kind is shown with its own text; those of the second kind share one general
// announcement. Any other value counts as a note but opens no message box.
constexpr std::uint16_t kNoteTexte = 1;
constexpr std::uint16_t kNoteAnnoncee = 2;

// Records read for a patient, freed with the object.
class CEnregistrements {
public:
    // Callers test only Nombre(), so a missing table looks the same as a patient without records.
    // A failed reading drops what it had collected, and since the destructor frees the array
    // again, LibereEnregistrements has to leave it empty.
    CEnregistrements(CBTrieveRecordset* table, int patient, int type)
    {
        if (table && table->LireEnregistrementsPatient(patient, m_tableau, type) < 0)
            CBTrieveRecordset::LibereEnregistrements(m_tableau);
    }
    ~CEnregistrements() { CBTrieveRecordset::LibereEnregistrements(m_tableau); }
    // A copy would hold the same pointers and free the records a second time.
    CEnregistrements(const CEnregistrements&) = delete;
    CEnregistrements& operator=(const CEnregistrements&) = delete;

    int Nombre() const { return static_cast<int>(m_tableau.GetSize()); }
    // The cast is unchecked: T must be the record type of the table given to the constructor, and
    // i must lie between 0 and Nombre() - 1. The reference dies with this object.
    template <class T> const T& Element(int i) const { return *static_cast<const T*>(m_tableau.GetAt(i)); }

private:
    CPtrArray m_tableau;
};

CString Champ(UINT idTexte, int champ, char separateur)
{
    return SousChaine(QLLoadString(idTexte), champ, separateur);
}

} // namespace

// Creates the pane's animation on first use and shows it again afterwards. bOutil belongs to the
// caller and remembers, from one call to the next, whether the tooltip already knows this pane.
void CMainFrame::AfficherVoletAlerte(UINT nVolet, UINT nAnimation, const CString& texte, bool& bOutil)
{
    std::unique_ptr<CWnd>& volet = m_VoletsFenetres[nVolet - kPremierVoletFenetre];
    if (!volet) {
        auto animation = std::make_unique<CStatusbarAnimate>();
        // Without a status bar the pane keeps a window object without a
        // control; later runs only show it.
        animation->Creer(nAnimation, nVolet);
        volet = std::move(animation);
    } else if (volet->m_hWnd) {
        volet->ShowWindow(SW_SHOW);
    }
    if (!volet->m_hWnd || !m_ToolTip.m_hWnd)
        return;
    // The flag becomes true only if the tool was really added, so a failure is tried again next
    // time. Once it is added, only the text changes, which avoids registering the window twice.
    if (!bOutil)
        bOutil = m_ToolTip.AddWindowTool(volet.get(), texte) != FALSE;
    else
        m_ToolTip.SetWindowToolText(volet->m_hWnd, texte);
    // A tooltip breaks its text at line feeds only when a maximum width is set, and the list of
    // contra-indications has one per line.
    m_ToolTip.SendMessage(TTM_SETMAXTIPWIDTH, 0, kLargeurBulleMax);
}

// Returns a heading followed by one label per line, or an empty text when there is no record or
// its first code is blank.
CString CMainFrame::ContreIndicationsBilanMedical(int nPatient)
{
    CEnregistrements bilans(GetBtrieveFichesPatient(), nPatient, static_cast<int>(kTypeBilanMedical));
    if (bilans.Nombre() == 0)
        return {};
    // The latest record is the last the data library gives.
    const TBilanMedical& bilan = bilans.Element<TFichePatient>(bilans.Nombre() - 1).Bilan;
    if (AfxFieldText(bilan.ContreIndications[0]).IsEmpty())
        return {};

    CString texte = Champ(kTexteCategorieContreIndications, 1, '\t');
    const CString categorie = Champ(kTexteCategorieContreIndications, 0, '\t');
    CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux();
    CSilenceStatuts silence(parametres, kStatutIntrouvable, kStatutFinDeFichier);
    for (const auto& code : bilan.ContreIndications) {
        const CString valeur = AfxFieldText(code);
        if (valeur.IsEmpty())
            continue;
        bool trouve = false;
        if (parametres) {
            // The lookup's search value is the key's fields in the buffer.
            TParamGeneraux& cle = parametres->Parametre();
            // The buffer still holds the last record read, so it is cleared before the key fields
            // are set. A successful GetEqual then overwrites it with the found record, which is
            // why the label is read afterwards and the code is kept in valeur.
            cle = TParamGeneraux{};
            AfxCopyField(cle.Categorie, categorie);
            AfxCopyField(cle.Code, valeur);
            if (parametres->GetEqual(0) == 0) {
                texte += "\n" + AfxFieldText(parametres->Parametre().Libelle);
                trouve = true;
            }
        }
        // A code without a parameter record is reported to the user and left out of the list.
        if (!trouve) {
            CString message;
            message.Format("La contre-indication %s a été supprimée !\n\nVeuillez recréer la contre-indication ou "
                           "\nmettre à jour le bilan médical du patient.",
                           valeur.GetString());
            AfxMessageBox(message, MB_OK);
        }
    }
    return texte;
}

// Reads the whole table from first to last and filters by patient and kind in the loop. The limit
// is tested per chunk, not per entry: with 199 entries already listed, a full chunk is still added
// and the list ends at 204.
CString CMainFrame::ContreIndicationsQuestionnaire(int nPatient)
{
    CString texte = QLLoadString(kTexteAllergies) + "(s):";
    int nombre = 0;
    CBtrieveQuestionaire* questionnaire = GetBtrieveQuestionaire();
    if (!questionnaire)
        return {};
    CSilenceStatuts silence(questionnaire, kStatutIntrouvable, kStatutFinDeFichier);
    for (int st = questionnaire->GetFirst(); st == 0; st = questionnaire->GetNext()) {
        const TQuestionaire& bloc = questionnaire->Questionnaire();
        if (bloc.NumeroPatient != static_cast<std::uint32_t>(nPatient) || bloc.Genre != QUESTIONNAIRE_ANTECEDENTS
            || nombre >= kAntecedentsMax)
            continue;
        // The count of a damaged chunk never reaches past its five entries.
        const int utilises = std::min<int>(bloc.NombreParBloc, 5);
        for (int i = 0; i < utilises; ++i) {
            const CString libelle = AfxFieldText(bloc.Antecedents[i].Libelle);
            if (libelle.IsEmpty())
                continue;
            texte += "\n" + libelle;
            ++nombre;
        }
    }
    // The heading is written in advance, so the count decides whether there is anything to return.
    return nombre > 0 ? texte : CString();
}

// The balloon is anchored to the status bar's rectangle, moved right by the pane's offset: a bar
// starting at 100 with the pane at 300 gives 400. If the pane is not in the bar, the bar's own
// position is used.
void CMainFrame::AfficherBulleAlerte(const CString& texte)
{
    CRect ancre;
    if (m_BarreDeStatus.m_hWnd) {
        ancre = m_BarreDeStatus.GetWindowRect();
        const int index = m_BarreDeStatus.CommandToIndex(kVoletAlerte);
        if (index >= 0) {
            CRect element;
            m_BarreDeStatus.GetItemRect(index, &element);
            ancre.OffsetRect(element.left, 0);
        }
    }
    if (m_pBulle && CFenetreBulle::BulleAffichee()) {
        // The same list keeps its balloon in place.
        if (m_pBulle->m_strTexte == texte)
            return;
        FermerBulle();
    }
    m_pBulle = AfficherBulleTexte(ancre, texte);
}

// The result tells whether the patient has notes, and so whether the pane is shown; it does not
// depend on the messages or on the user's answers. A user without the right gets FALSE, as if
// there were no notes.
BOOL CMainFrame::VerifierNotes(int nPatient, BOOL bMessagesNotes)
{
    if (!DroitUtilisateurAccorde(kDroitNotes, 0))
        return FALSE;
    CEnregistrements notes(GetBtrievePostIt(), nPatient, kToutesLesNotes);
    if (notes.Nombre() == 0)
        return FALSE;
    if (!bMessagesNotes || IdModuleCourant() == static_cast<int>(kModuleNotes))
        return TRUE;
    // However many notes are of the announced kind, the announcement appears once per call.
    bool annonceFaite = false;
    for (int i = 0; i < notes.Nombre(); ++i) {
        const TPostIt& note = notes.Element<TPostIt>(i);
        CString message;
        if (note.Affichage == kNoteTexte) {
            message.Format(QLLoadString(kTexteNote), AfxFieldText(note.Texte).GetString());
        } else if (note.Affichage == kNoteAnnoncee && !annonceFaite) {
            message = QLLoadString(kTexteNoteAnnoncee);
            annonceFaite = true;
        } else {
            continue;
        }
        // The last record gets a plain OK box. Earlier ones ask whether to go on, and any answer
        // but Yes ends the series.
        const bool derniere = i == notes.Nombre() - 1;
        if (derniere) {
            AfxMessageBox(message, MB_OK | MB_ICONINFORMATION);
            break;
        }
        message += "\n\n" + QLLoadString(kTexteNoteSuivante);
        if (AfxMessageBox(message, MB_YESNO | MB_ICONINFORMATION) != IDYES)
            break;
    }
    return TRUE;
}

// The Vidal path setting chooses the source: empty reads the medical record, filled reads the
// questionnaire. The notes are checked in both cases, whatever the contra-indications gave.
void CMainFrame::VerifierContreIndications(BOOL bMessagesNotes)
{
    const int patient = static_cast<int>(SendMessage(WMU_NUMERO_PATIENT_COURANT, 0, 0));
    // Nothing to warn about without a patient of the data file.
    if (patient <= 0)
        return;

    const CString chemin = LireApplicationIni("Propriétés\\Vidal", "Chemin", "");
    if (chemin.IsEmpty()) {
        if (DroitUtilisateurAccorde(kDroitContreIndications, 0)) {
            const CString texte = ContreIndicationsBilanMedical(patient);
            if (texte.IsEmpty()) {
                if (CFenetreBulle::BulleAffichee())
                    FermerBulle();
            } else {
                AfficherVoletAlerte(kVoletAlerte, kAnimationAlerte, texte, m_bOutilAlerte);
                m_strTexteAlerte = texte;
                CString section;
                section.Format("Praticiens\\%d", static_cast<int>(SendMessage(WMU_INDEX_PRATICIEN_COURANT, 0, 0)));
                // The setting is kept per practitioner and defaults to 1, so the balloon appears
                // unless it was turned off. At 0 a balloon still on screen is closed, while the
                // pane and its tooltip stay.
                if (LireApplicationIni(section, "Alerte pour les contre indications", 1) == 0) {
                    if (CFenetreBulle::BulleAffichee())
                        FermerBulle();
                } else {
                    AfficherBulleAlerte(texte);
                }
            }
        }
    } else {
        const CString texte = ContreIndicationsQuestionnaire(patient);
        if (!texte.IsEmpty()) {
            AfficherVoletAlerte(kVoletAlerte, kAnimationAlerte, texte, m_bOutilAlerte);
            m_strTexteAlerte = texte;
        }
    }

    // The message boxes open inside this call, so the user has answered them before the notes pane
    // is shown.
    if (VerifierNotes(patient, bMessagesNotes)) {
        const CString texte = Champ(kTexteModuleNotes, 0, '\n');
        AfficherVoletAlerte(kVoletNotes, kAnimationNotes, texte, m_bOutilNotes);
        m_strTexteNotes = texte;
    } else {
        m_strTexteNotes.Empty();
        // The pane is hidden, not destroyed: its window and tooltip registration remain for
        // AfficherVoletAlerte to use again with the next patient.
        if (CWnd* volet = m_VoletsFenetres[kVoletNotes - kPremierVoletFenetre].get(); volet && volet->m_hWnd)
            volet->ShowWindow(SW_HIDE);
    }
}
