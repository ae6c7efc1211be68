/*
 * Shows the contra-indications and medical codes of the current patient's latest assessment in two
 * lists, and prints a document from it. OnInitDialog copies the assessment into m_ficheMedicale,
 * and both lists are filled from that copy by RemplirListe, which takes the labels from the
 * parameter table. Printing reads the assessments again: they arrive one by one through
 * OnWMUSERFicheMedicaleLue, which notes the number of the last. The patient, practitioner and
 * assessment tables are then positioned before the print request is made.
 */
#include "dialogs/DlgCIsExamen.h"

#include <cstring>
#include <memory>

#include "FenetrePrincipale.h"
#include "common32.h"
#include "datastore.h"
#include "dialogs/ObjCIsExamen.h"
#include "impression/DocumentsDuModule.h"
#include "qx_ids.h"
#include "wmu_messages.h"

namespace {

constexpr UINT kTitreDialogue = 82001;
constexpr UINT kTitreContreIndications = 82002;
constexpr UINT kTitreCodes = 82003;
constexpr char kSectionListes[] = "Propriétés\\Dialogues\\DlgRecherchePatient";
constexpr char kDispositionListes[] = "0;1;1;0,100";

// A code may fill its whole field without a final zero, so the length is bounded by the field's
// size.
template <std::size_t L> CString CodeStocke(const char (&code)[L])
{
    return CString(code, static_cast<int>(strnlen(code, L)));
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgCIsExamen, CQLDialogBase)
    ON_BN_CLICKED(IDC_CIS_IMPRIMER, &CDlgCIsExamen::OnBoutonImprimer)
    ON_MESSAGE(WMU_ENREGISTREMENT_LU, &CDlgCIsExamen::OnWMUSERFicheMedicaleLue)
END_MESSAGE_MAP()

CDlgCIsExamen::CDlgCIsExamen(CWnd* pParent) : CQLDialogBase(IDD_CIS_EXAMEN, pParent), m_pParent(pParent)
{
    m_nEtat1 = 0;
    m_nEtat2 = 2;
    m_listeContreIndications.AjouterColonne(QLLoadString(kTitreContreIndications), 12, 8);
    m_listeCodes.AjouterColonne(QLLoadString(kTitreCodes), 12, 8);
    m_listeContreIndications.m_nOption = 1;
    m_listeCodes.m_nOption = 1;
}

CDlgCIsExamen::~CDlgCIsExamen() = default;

void CDlgCIsExamen::DoDataExchange(CDataExchange* pDX)
{
    CQLDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CIS_CONTRE_INDICATIONS, m_listeContreIndications);
    DDX_Control(pDX, IDC_CIS_CODES, m_listeCodes);
}

BOOL CDlgCIsExamen::OnInitDialog()
{
    CQLDialogBase::OnInitDialog();
    SetWindowText(QLLoadString(kTitreDialogue));

    // The latest assessment of the shell's current patient.
    m_ficheMedicale = TFichePatient{};
    // Without a current patient the blank assessment stays in place and both lists come out empty.
    const auto* patient = reinterpret_cast<const TPatient*>(EnvoyerPrincipale(WMU_PATIENT_COURANT));
    if (CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient(); fiches && patient && patient->Numero > 0) {
        CPtrArray copies;
        fiches->LireEnregistrementsPatient(patient->Numero, copies, FICHE_BILAN_MEDICAL);
        // The last record delivered is taken as the latest, so this depends on the order in which
        // the table returns them.
        if (copies.GetSize() > 0)
            std::memcpy(&m_ficheMedicale, copies[copies.GetSize() - 1], sizeof m_ficheMedicale);
        // The records belong to this method. They are released only after the one needed has been
        // copied.
        CBTrieveRecordset::LibereEnregistrements(copies);
    }

    for (CQLListBoxMC* liste : {&m_listeContreIndications, &m_listeCodes}) {
        liste->InitTitre(1, 1);
        liste->PositionneLeTitre();
        liste->RestaureLaListe(kSectionListes, kDispositionListes);
    }
    RemplirListeContreIndications();
    RemplirListeCodes();
    return TRUE;
}

// Walks the category's entries in the parameter table and keeps those whose code is in the
// assessment. The lines therefore follow the table's order, and a code stored twice does not add a
// second line. Stored codes B, A, B against entries A, B, C give A, then B. A stored code that has
// no entry in the table is not shown.
template <typename Ligne, std::size_t N, std::size_t L>
void CDlgCIsExamen::RemplirListe(CQLListBoxMC& liste, UINT idCategorie, const char (&codes)[N][L])
{
    CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux();
    if (!parametres)
        return;
    CSilenceStatuts silence(parametres, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    CStringArray entrees;
    parametres->RemplirTableauDeDonnee(entrees, idCategorie);
    for (INT_PTR i = 0; i < entrees.GetSize(); ++i) {
        const CString code = SousChaine(entrees[i], 0, '\t');
        // An empty code would match each unused slot of the assessment, so such an entry is passed
        // over.
        if (code.IsEmpty())
            continue;
        bool stocke = false;
        for (const auto& c : codes)
            stocke = stocke || CodeStocke(c) == code;
        if (stocke)
            liste.AjouteObjet(std::make_unique<Ligne>(SousChaine(entrees[i], 1, '\t'), code));
    }
}

void CDlgCIsExamen::RemplirListeContreIndications()
{
    m_listeContreIndications.ViderLaListe();
    // In the drug-database prescription mode the classic contra-indications
    // are not the patient's: the list stays empty.
    CFileCabinet* cabinet = GetFileCabinet();
    // When the cabinet's record is not available, the classic mode is assumed and the list is
    // filled.
    const bool classique = !cabinet || cabinet->Cabinet().ModePrescription == 0;
    if (classique)
        RemplirListe<CObjCIsContreIndication>(m_listeContreIndications, IDS_CATEGORIE_CONTRE_INDICATIONS,
                                              m_ficheMedicale.Bilan.ContreIndications);
    if (m_listeContreIndications.m_hWnd)
        m_listeContreIndications.SetCurSel(0);
}

void CDlgCIsExamen::RemplirListeCodes()
{
    m_listeCodes.ViderLaListe();
    RemplirListe<CObjCIsCode>(m_listeCodes, IDS_CATEGORIE_CODES_MEDICAUX, m_ficheMedicale.Bilan.CodesMedicaux);
    if (m_listeCodes.m_hWnd)
        m_listeCodes.SetCurSel(0);
}

// Called once for each assessment sent. Each one overwrites the one before, so the last delivered
// remains, with its number for printing. lParam must point to a complete TFichePatient, as the
// full size is copied.
LRESULT CDlgCIsExamen::OnWMUSERFicheMedicaleLue(WPARAM, LPARAM lParam)
{
    if (lParam) {
        std::memcpy(&m_ficheMedicale, reinterpret_cast<const void*>(lParam), sizeof m_ficheMedicale);
        m_nDernierBilan = m_ficheMedicale.Numero;
    }
    return 1;
}

void CDlgCIsExamen::OnBoutonImprimer()
{
    // One line in either list is enough to print; with both empty the button does nothing.
    if (m_listeContreIndications.GetCount() <= 0 && m_listeCodes.GetCount() <= 0)
        return;
    TDocumentChoisi document;
    if (!ChoisirDocumentAImprimer(this, "CIsExamen*.*", "CIsExamenQuartelis.hed", document))
        return;
    if (document.ouvrir) {
        // The path belongs to a local variable, so the receiver has to use or copy it before this
        // call returns.
        EnvoyerPrincipale(WMU_OUVRIR_FICHIER, 0, reinterpret_cast<LPARAM>(document.chemin.GetString()));
        EndDialog(-1);
        return;
    }

    const long patient = static_cast<long>(EnvoyerPrincipale(WMU_NUMERO_PATIENT_COURANT));
    // Reset first, so that a patient without an assessment does not keep the number from an
    // earlier pass. The messages must be handled during the call below, because the number is used
    // right after it.
    m_nDernierBilan = 0;
    if (CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient())
        fiches->EnvoyerEnregistrementsPatient(static_cast<int>(patient), this, WMU_ENREGISTREMENT_LU, FICHE_BILAN_MEDICAL);
    // Without its patient or its assessment in the tables' buffers the
    // document would merge another patient's records: nothing is printed.
    if (!PositionnerPatientAImprimer(patient))
        return;
    PositionnerPraticienAImprimer(static_cast<int>(EnvoyerPrincipale(WMU_INDEX_PRATICIEN_COURANT)));
    if (!PositionnerFicheAImprimer(m_nDernierBilan))
        return;
    DemanderImpressionDocument();
    // Reached only once printing has been requested. Each refusal above returns earlier and leaves
    // the dialog open.
    EndDialog(-1);
}
