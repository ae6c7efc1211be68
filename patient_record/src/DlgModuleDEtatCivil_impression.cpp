// Printing of the record module window: word-processor documents merged
// with the patient (assessment documents from the medical pages, letters to
// the correspondents), the appointment list of the correspondents page
// through the shell's print flow, the questionnaire handed to the word
// processor, and the contra-indication examination.
#include "DlgModuleDEtatCivil.h"

#include "DlgModuleDEtatCivilSheets.h"
#include "FenetrePrincipale.h"
#include "common32.h"
#include "datastore.h"
#include "dialogs/DlgCIsExamen.h"
#include "impression/DocumentsDuModule.h"
#include "impression/QuestionnaireImprime.h"
#include "ImpressionListes.h"
#include "wmu_messages.h"

namespace {

constexpr int kPageMedicaleClassique = 3;
constexpr int kPageCorrespondants = 4;
constexpr int kPageMedicaleVidal = 7;
constexpr int IDC_LISTE_RENDEZ_VOUS = 7355;

// Kinds of document of the print action.
constexpr int kGenreBilan = 3;
// A kind is not a page number, even where the values agree: the drug-database assessment is kind 5
// on page 7.
constexpr int kGenreCorrespondants = 4;
constexpr int kGenreBilanVidal = 5;

constexpr char kSectionImpressionListe[] = "Propriétés\\Modules\\Etat-civil\\Impression";
// Same layout notation as the search list's: three columns, with column 5 up to 40 percent of the
// width, column 1 up to 80 and column 2 up to 100.
constexpr char kDispositionImpression[] = "1;1;3;5,40;1,80;2,100";
constexpr char kDispositionEcran[] = "1;0;5;0,18;1,53;2,67;3,81;4,100";

bool AvecBaseMedicamenteuse()
{
    return !LireApplicationIni("Propriétés\\Vidal", "Chemin", "").IsEmpty();
}

// The correspondents of a stored record, in their order; 0 is no one.
std::vector<UINT32> CorrespondantsDe(const TPatient& patient)
{
    // Correspondents 12, 0, 7, 0, 0 give {12, 7}. A number entered twice stays twice.
    std::vector<UINT32> numeros;
    for (UINT32 n : {patient.Correspondant1, patient.Correspondant2, patient.Correspondant3, patient.Correspondant4,
                     patient.Correspondant5})
        if (n != 0)
            numeros.push_back(n);
    return numeros;
}

// Null when the library is absent or lacks that function, so callers test the result and skip
// their step.
template <typename T> T EntreeImpression(HMODULE bibliotheque, const char* nom)
{
    return bibliotheque ? reinterpret_cast<T>(reinterpret_cast<void*>(::GetProcAddress(bibliotheque, nom))) : nullptr;
}

} // namespace

bool CDlgModuleDEtatCivil::PageVisible(int nPage) const
{
    return m_pSheet && m_pSheet->m_hWnd && m_pSheet->GetActivePage() == m_pSheet->Page(nPage);
}

int CDlgModuleDEtatCivil::GenreDImpression() const
{
    // The setting and the visible page must agree: the classic medical page prints only without a
    // drug database, page 7 only with one. Any other page but the correspondents' gives 0.
    const bool vidal = AvecBaseMedicamenteuse();
    if (!vidal && PageVisible(kPageMedicaleClassique))
        return kGenreBilan;
    if (vidal && PageVisible(kPageMedicaleVidal))
        return kGenreBilanVidal;
    if (PageVisible(kPageCorrespondants))
        return kGenreCorrespondants;
    return 0;
}

CQLListBoxMC* CDlgModuleDEtatCivil::ListeDesRendezVous() const
{
    if (!m_pSheet || !m_pSheet->PageCreee(kPageCorrespondants))
        return nullptr;
    CWnd* page = m_pSheet->Page(kPageCorrespondants);
    HWND liste = page && page->m_hWnd ? ::GetDlgItem(page->m_hWnd, IDC_LISTE_RENDEZ_VOUS) : nullptr;
    // Only a control already attached to a lasting object of the list class is returned; a
    // temporary wrapper would not be a CQLListBoxMC.
    return liste ? dynamic_cast<CQLListBoxMC*>(CWnd::FromHandlePermanent(liste)) : nullptr;
}

LRESULT CDlgModuleDEtatCivil::OnLBActionIMPRIMER()
{
    // Restarts the questionnaire's requests, which OnWMUSERTxtHeDemandeImpressionListBoxMC answers
    // one after another from the same object.
    ImpressionQuestionnaire().NouvelleImpression();
    const int genre = GenreDImpression();
    if (genre == 0)
        return 1;
    // The record being edited is stored first; a refused save has shown its
    // messages and the stored record is printed.
    if (EnEdition())
        OnLBActionENREGISTRER();

    const long patient = static_cast<long>(EnvoyerPrincipale(WMU_NUMERO_PATIENT_COURANT));
    if (genre == kGenreBilan || genre == kGenreBilanVidal) {
        // Reset first, so that an assessment chosen for an earlier print is not taken again. If
        // the number is still 0 after the records were sent to this window, the classic kind
        // stops, while the drug-database kind goes on without one.
        m_nBilanChoisi = 0;
        if (CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient())
            fiches->EnvoyerEnregistrementsPatient(static_cast<int>(patient), this, WMU_ENREGISTREMENT_LU,
                                                  FICHE_BILAN_MEDICAL);
        if (genre == kGenreBilan && m_nBilanChoisi == 0)
            return 1;
    }

    const char* masque = genre == kGenreBilan ? "Bilan*.*" : genre == kGenreBilanVidal ? "VidalBilan*.*" : "";
    TDocumentChoisi document;
    if (!ChoisirDocumentAImprimer(this, masque, "BilanMed.hed", document))
        return 1;
    // A document to be opened is handed to the shell by its path and nothing is merged, so no
    // table needs positioning.
    if (document.ouvrir) {
        EnvoyerPrincipale(WMU_OUVRIR_FICHIER, 0, reinterpret_cast<LPARAM>(document.chemin.GetString()));
        return 1;
    }

    const int praticien = static_cast<int>(EnvoyerPrincipale(WMU_INDEX_PRATICIEN_COURANT));
    if (genre == kGenreCorrespondants) {
        // The table must stand on the printed patient before his correspondents are read from its
        // buffer. They are gathered in a list before the loop, so moving the table for a letter
        // does not change who gets one.
        if (!PositionnerPatientAImprimer(patient))
            return 1;
        // One letter per correspondent. Every table is positioned again
        // right before each request: the print of the letter before may
        // have moved them.
        for (UINT32 correspondant : CorrespondantsDe(GetBtrieveLesPatients()->Patient())) {
            // A correspondent who cannot be found is passed over and the others still get their
            // letters.
            if (!PositionnerPatientAImprimer(patient) || !PositionnerCorrespondantAImprimer(correspondant))
                continue;
            PositionnerPraticienAImprimer(praticien);
            DemanderImpressionDocument();
        }
        return 1;
    }
    if (!PositionnerPatientAImprimer(patient))
        return 1;
    PositionnerPraticienAImprimer(praticien);
    // Only the classic assessment is tied to one stored record, the one kept in m_nBilanChoisi.
    if (genre == kGenreBilan && !PositionnerFicheAImprimer(m_nBilanChoisi))
        return 1;
    DemanderImpressionDocument();
    return 1;
}

LRESULT CDlgModuleDEtatCivil::OnLBActionIMPRIMERLISTE()
{
    if (!PageVisible(kPageCorrespondants))
        return 1;
    CQLListBoxMC* liste = ListeDesRendezVous();
    if (!liste)
        return 1;
    // The screen layout is saved before the print layout replaces it, so that the last restore
    // brings back the user's columns. The layout is changed on the visible list itself, since that
    // is what the printing library receives.
    liste->SauveLaListe(kSectionDocumentsModule);
    liste->RestaureLaListe(kSectionImpressionListe, kDispositionImpression);
    // The check below relies on this call returning only once the print flow has run; otherwise it
    // would unload the library in the middle of printing.
    EnvoyerPrincipale(WM_COMMAND, ID_FILE_PRINT, 0);
    // A print flow that stopped before its end (no printer, the print
    // dialog cancelled) never reached OnEndPrinting: end it here.
    if (m_bImpressionEnCours || m_hImpression)
        TerminerImpression(true);
    liste->RestaureLaListe(kSectionDocumentsModule, kDispositionEcran);
    return 1;
}

void CDlgModuleDEtatCivil::TerminerImpression(bool bListes)
{
    // May be called again at no cost: once m_hImpression is null, only the flag is reset.
    // FreeInfoListes has to run before FreeLibrary, as its code lies in that library.
    m_bImpressionEnCours = 0;
    if (bListes) {
        if (auto liberer = EntreeImpression<PFN_FREE_INFO_LISTES>(m_hImpression, "FreeInfoListes"))
            liberer();
    }
    if (m_hImpression) {
        ::FreeLibrary(m_hImpression);
        m_hImpression = nullptr;
    }
}

BOOL CDlgModuleDEtatCivil::OnPreparePrinting(CPrintInfo* pInfo)
{
    // A flow left unfinished gives its library back before another starts.
    if (m_hImpression)
        TerminerImpression(true);
    HMODULE bibliotheque = ::LoadLibraryA("PrintDesk.dll");
    // A handle of 32 or less counts as a failed load and is kept as null, so the later steps find
    // no function and draw nothing.
    m_hImpression = reinterpret_cast<UINT_PTR>(bibliotheque) > 32 ? bibliotheque : nullptr;
    if (PageVisible(kPageCorrespondants)) {
        if (auto preparer = EntreeImpression<PFN_PREPARE_IMPRESSION>(m_hImpression, "PrepareImpression")) {
            // The page is announced first, then its list, when that control exists.
            preparer(pInfo, m_pSheet->Page(kPageCorrespondants));
            if (CQLListBoxMC* liste = ListeDesRendezVous())
                preparer(pInfo, liste);
        }
    }
    // The flow goes on even without the library. The flag lets OnLBActionIMPRIMERLISTE notice a
    // flow that never reached its end.
    m_bImpressionEnCours = 1;
    return TRUE;
}

void CDlgModuleDEtatCivil::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    m_bImpressionEnCours = 1;
    if (PageVisible(kPageCorrespondants)) {
        if (auto calculer = EntreeImpression<PFN_CALCUL_NOMBRE_PAGES>(m_hImpression, "CalculNombrePages"))
            calculer(pDC, pInfo);
    }
}

void CDlgModuleDEtatCivil::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (PageVisible(kPageCorrespondants)) {
        if (auto imprimer = EntreeImpression<PFN_IMPRIME_LISTBOXMC>(m_hImpression, "ImprimeListBoxMC"))
            imprimer(pDC, pInfo, m_pSheet->Page(kPageCorrespondants));
    }
}

void CDlgModuleDEtatCivil::OnEndPrinting(CDC*, CPrintInfo*)
{
    // The page visible now decides whether the list data is freed; the library is given back
    // either way.
    TerminerImpression(PageVisible(kPageCorrespondants));
}

LRESULT CDlgModuleDEtatCivil::OnWMUSERTxtHeDemandeImpressionListBoxMC(WPARAM, LPARAM)
{
    // The result travels as an LRESULT. Both lists are members of the window, so they live on
    // after the message has returned.
    return reinterpret_cast<LRESULT>(ImpressionQuestionnaire().DemandeSuivante(m_listeQuestionnaire, m_listeReponses));
}

LRESULT CDlgModuleDEtatCivil::OnLBActionCISEXAMEN()
{
    CDlgCIsExamen examen(nullptr);
    examen.DoModal();
    return 0;
}
