// The drug-database medical page's list of allergies and pathologies: filled
// from the stored questionnaire and from the pickers' selection files,
// lines deleted with the delete button.
#include "DlgModuleDEtatCivilPage7.h"

#include <cstdio>
#include <vector>

#include "ControlesDePage.h"
#include "common32.h"
#include "vidal/SelectionVidal.h"

namespace {

// The lines of a text file, read whole; nothing when it cannot be opened.
bool LireLignes(const CString& chemin, std::vector<CString>& lignes)
{
    FILE* f = std::fopen(chemin, "r");
    if (!f)
        return false;
    // A line longer than the buffer arrives in several pieces; they are joined until one ends with
    // a line feed.
    char tampon[2048];
    CString ligne;
    while (std::fgets(tampon, sizeof tampon, f)) {
        ligne += tampon;
        if (!ligne.IsEmpty() && ligne[ligne.GetLength() - 1] == '\n') {
            lignes.push_back(ligne);
            ligne.Empty();
        }
    }
    // The last line may have no line feed; it is kept as well.
    if (!ligne.IsEmpty())
        lignes.push_back(ligne);
    std::fclose(f);
    return true;
}

} // namespace

// Compares codes exactly, case included, unlike the label comparison of LigneDejaPresente.
BOOL CDlgModuleDEtatCivilPage7::EstDansLaListe(const CString& code) const
{
    for (int i = 0; i < m_listeAntecedents.GetCount(); ++i)
        if (const auto* l = dynamic_cast<const CObjAllergiePathologie*>(m_listeAntecedents.ObjetLigne(i)))
            if (l->m_strCode == code)
                return TRUE;
    return FALSE;
}

BOOL CDlgModuleDEtatCivilPage7::LigneDejaPresente(const CString& ligne) const
{
    CString texte = ligne;
    texte.Remove('\n');
    texte.Remove('\r');
    texte.Trim();
    for (int i = 0; i < m_listeAntecedents.GetCount(); ++i)
        if (const auto* l = dynamic_cast<const CObjAllergiePathologie*>(m_listeAntecedents.ObjetLigne(i))) {
            CString libelle = l->m_strLibelle;
            libelle.Trim();
            if (texte.CompareNoCase(libelle) == 0)
                return TRUE;
        }
    return FALSE;
}

bool CDlgModuleDEtatCivilPage7::AjouterAntecedent(const CObjAllergiePathologie& ligne)
{
    // A line with no label or an already listed code counts as handled, not as refused. Testing
    // this before the limit means that a duplicate met in a full list does not trigger the message
    // about lines left out.
    if (ligne.m_strLibelle.IsEmpty() || EstDansLaListe(ligne.m_strCode))
        return true;
    // The stored questionnaire keeps 200 entries: a 201st line is never
    // shown as if it would be kept.
    if (m_listeAntecedents.GetCount() >= kAntecedentsMax)
        return false;
    // The list receives its own copy, so the caller's line may be temporary.
    m_listeAntecedents.AjouteObjet(std::make_unique<CObjAllergiePathologie>(ligne));
    return true;
}

void CDlgModuleDEtatCivilPage7::RemplirListeAntecedents(const char* nomFichier, int nGenre)
{
    // Without its window the list can hold nothing; returning here also leaves the selection file
    // in place for a later call.
    if (!m_listeAntecedents.m_hWnd)
        return;
    bool plein = false;
    const bool sansFichier = !nomFichier || !*nomFichier;
    if (sansFichier || nGenre == 0) {
        // Stored entries are read up to the first empty label; whatever follows it is ignored.
        if (m_pQuestionnaire)
            for (const TAntecedent& e : m_pQuestionnaire->Antecedents) {
                const CString libelle = AfxFieldText(e.Libelle, sizeof e.Libelle);
                if (libelle.IsEmpty())
                    break;
                // The |= operator does not short-circuit: AjouterAntecedent still runs for each
                // entry once the list is full, and one refusal is enough to set the flag.
                plein |= !AjouterAntecedent(
                    CObjAllergiePathologie(AfxFieldText(e.Code, sizeof e.Code), libelle, e.Marque, e.TypeElement));
            }
    }
    if (!sansFichier) {
        const CString chemin = CheminFichierSelection(nomFichier);
        std::vector<CString> lignes;
        // The file is deleted only after it could be read, so one that cannot be opened yet stays
        // for another call. LireLignes has closed it by then, which Windows normally requires
        // before a deletion.
        if (LireLignes(chemin, lignes)) {
            for (const CString& texte : lignes) {
                if (LigneDejaPresente(texte))
                    continue;
                if (const auto ligne = LireLigneDeSelection(texte, nGenre))
                    plein |= !AjouterAntecedent(*ligne);
            }
            ::DeleteFileA(chemin);
        }
    }
    // Only the caret is placed, no line is selected. An empty list has nothing to delete, so its
    // button is turned off.
    if (m_listeAntecedents.GetCount() > 0)
        m_listeAntecedents.SetCaretIndex(0);
    else
        Activer(*this, IDC_SUPPRIMER, false);
    // The message waits until the loops are over, so the user sees it once however many lines were
    // refused.
    if (plein) {
        CString message;
        message.Format("La liste des allergies et pathologies ne garde que %d lignes : les suivantes ne sont pas "
                       "ajoutées.",
                       kAntecedentsMax);
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    }
}

void CDlgModuleDEtatCivilPage7::OnBoutonSupprimer()
{
    const int total = m_listeAntecedents.GetCount();
    if (total <= 0)
        return;
    // Caret and selection count are read before anything is deleted, since deletions change both.
    const int focus = m_listeAntecedents.GetCaretIndex();
    const int choisies = m_listeAntecedents.GetSelCount();
    int supprimees = 0;
    // Going from the last line to the first keeps the indexes still to be visited valid after each
    // deletion. The loop stops as soon as the selected lines are all gone.
    for (int i = total - 1; i >= 0 && supprimees < choisies; --i)
        if (m_listeAntecedents.GetSel(i) > 0) {
            m_listeAntecedents.DeleteString(static_cast<UINT>(i));
            ++supprimees;
        }
    const int reste = m_listeAntecedents.GetCount();
    if (reste > 0) {
        const int choix = supprimees == 1 ? (focus < reste ? focus : reste - 1) : 0;
        m_listeAntecedents.SetSel(choix, TRUE);
        m_listeAntecedents.SetCaretIndex(choix);
    }
    if (reste == 0)
        Activer(*this, IDC_SUPPRIMER, false);
}

LRESULT CDlgModuleDEtatCivilPage7::OnWMUSERCaseCochee(WPARAM wParam, LPARAM)
{
    // Messages from another control, and those received outside data entry, leave the button as it
    // is.
    if (static_cast<int>(wParam) != IDC_ANTECEDENTS || !m_bSaisie)
        return 1;
    const int focus = m_listeAntecedents.GetCaretIndex();
    // The button follows the caret's line: it is enabled only when that line is selected.
    const bool actif = m_listeAntecedents.GetCount() > 0 && focus >= 0 && m_listeAntecedents.GetSel(focus) > 0;
    Activer(*this, IDC_SUPPRIMER, actif);
    return 1;
}
