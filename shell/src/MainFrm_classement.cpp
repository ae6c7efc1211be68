// The clipboard answers of the frame to the word processor and the office
// programs (data fields, printer marker, path of a printed document), the
// filing of a printed document with the patient, and the amount a module
// leaves with the frame.
#include "MainFrm.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "documents_string_ids.h"
#include "informe_codes.h"
#include "presse_papiers.h"
#include "qx_ids.h"
#include "wmu_messages.h"

namespace {

// The modules whose documents always carry their printer.
constexpr int kModuleRappels = 30087;
constexpr int kModuleRelances = 30086;

// Codes of WMU_COPIER_CHAMP.
constexpr WPARAM kCodePoids = 760;
constexpr WPARAM kCodeTaille = 761;
constexpr WPARAM kCodeMontantSauve = 680;
constexpr WPARAM kDernierChampDeDonnees = 29999;
constexpr WPARAM kPremierCodeListe = 30000;
constexpr WPARAM kDernierCodeListe = 30005;
constexpr WPARAM kCodeDossierTemporaire = 30010;
constexpr WPARAM kCodeChoixImages = 30011;

constexpr char kSansSousDossier[] = " ";

// Puts a context record in a shared table's record for the time of one read,
// and gives back the record the table held: any walk of that table (a list,
// a search, an insertion) may have left it on another patient or practitioner.
template <class TRecord> class CEnregistrementPlace {
public:
    CEnregistrementPlace(CBTrieveRecordset* table, const TRecord& place) : m_table(table)
    {
        m_place = m_table && m_table->CopyRecord(&m_tenu, kTaille) == BT_OK
                  && m_table->SetRecord(&place, kTaille) == BT_OK;
    }
    ~CEnregistrementPlace()
    {
        if (m_place)
            m_table->SetRecord(&m_tenu, kTaille);
    }
    CEnregistrementPlace(const CEnregistrementPlace&) = delete;
    CEnregistrementPlace& operator=(const CEnregistrementPlace&) = delete;
    bool Place() const { return m_place; }

private:
    static constexpr int kTaille = static_cast<int>(sizeof(TRecord));
    CBTrieveRecordset* m_table;
    TRecord m_tenu{};
    bool m_place = false;
};

// The text of a data field of the current patient and practitioner. The
// data-fields object reads the tables' current records, so the document's
// records are put there for the read.
CString ValeurDuChamp(int code, const TPatient& patient, const TPraticien& praticien)
{
    const CFileChampsDeDonnees* champs = GetFileChampsDeDonnees();
    if (!champs)
        return CString();
    const CEnregistrementPlace<TPatient> patientPlace(GetBtrieveLesPatients(), patient);
    const CEnregistrementPlace<TPraticien> praticienPlace(GetBtrievePraticiens(), praticien);
    if (!patientPlace.Place() || !praticienPlace.Place())
        return CString();
    return champs->ValeurChaineDuChamps(code, 1);
}

// A text of the exchange buffer, never read past it.
CString TexteZoneEchange()
{
    const char* zone = DonneZoneEchange();
    if (!zone)
        return CString();
    return AfxFieldText(zone, sizeof(TZoneEchange::Texte));
}

// The current date and time in the locale's full form, without the
// characters a file name cannot hold.
CString DateDuNomDeFichier()
{
    const std::time_t maintenant = std::time(nullptr);
    char texte[128] = {};
    if (const std::tm* local = std::localtime(&maintenant))
        std::strftime(texte, sizeof texte, "%c", local);
    std::replace(std::begin(texte), std::end(texte), '/', '-');
    std::replace(std::begin(texte), std::end(texte), ':', '-');
    return CString(texte);
}

// A name that stays one file name inside the filing folder: the document
// name comes from the modules and the printer choices, so separators,
// drive marks and the other characters a file name cannot hold are
// replaced, and a name of dots only counts as none.
CString NomDeFichierSur(const CString& nom)
{
    CString sur = nom;
    for (const char interdit : {'\\', '/', ':', '*', '?', '"', '<', '>', '|'})
        sur.Replace(interdit, '-');
    CString sansPoints = sur;
    sansPoints.Replace(".", "");
    sansPoints.Trim();
    return sansPoints.IsEmpty() ? CString() : sur;
}

CString EnDecimal(long valeur)
{
    CString texte;
    texte.Format("%ld", valeur);
    return texte;
}

std::int32_t LireEntier(const BYTE* octets, std::size_t position)
{
    std::int32_t valeur = 0;
    std::memcpy(&valeur, octets + position, sizeof valeur);
    return valeur;
}

} // namespace

CString CMainFrame::NomDuDocumentImprime()
{
    if (IdModuleCourant() == kModuleRappels) {
        CQUARTELIS32Doc* document = Document();
        return document ? GetFileNameOnly(document->CheminDocumentDuModule(kModuleRappels, 1)) : CString();
    }
    return TexteZoneEchange();
}

BOOL CMainFrame::LireChoixImprimante(const CString& strDocument, TImprimante& choix)
{
    choix = TImprimante{};
    AfxCopyField(choix.SousDossier, kSansSousDossier);
    CBtrieveImprimantes* imprimantes = GetBtrieveImprimantes();
    if (!imprimantes)
        return FALSE;
    imprimantes->NePasAfficher(BT_CLE_NON_TROUVEE, 0);
    imprimantes->ClearRecord();
    AfxCopyField(imprimantes->Imprimante().NomDocument, strDocument);
    imprimantes->Imprimante().NumeroPraticien = static_cast<int>(SendMessage(WMU_INDEX_PRATICIEN_COURANT));
    const BOOL trouve = imprimantes->GetEqual(0) == BT_OK;
    if (trouve)
        choix = imprimantes->Imprimante();
    imprimantes->NePasAfficher(0);
    return trouve;
}

LRESULT CMainFrame::OnCopierChamp(WPARAM wParam, LPARAM lParam)
{
    const WPARAM code = wParam;
    if (code == kCodePoids) {
        std::memset(m_FicheMedicale, 0, sizeof m_FicheMedicale);
        const int patient = static_cast<int>(SendMessage(WMU_NUMERO_PATIENT_COURANT));
        if (patient != -1) {
            if (CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient())
                fiches->EnvoyerEnregistrementsPatient(patient, this, WMU_COPIER_FICHE_MEDICALE, FICHE_BILAN_MEDICAL);
        }
        const std::size_t position = offsetof(TFichePatient, Bilan) + offsetof(TBilanMedical, Poids);
        CopierTexteDansPressePapiers(m_hWnd, EnDecimal(LireEntier(m_FicheMedicale, position) / 100));
        return 1;
    }
    if (code == kCodeTaille) {
        const std::size_t position = offsetof(TFichePatient, Bilan) + offsetof(TBilanMedical, Taille);
        CopierTexteDansPressePapiers(m_hWnd, EnDecimal(LireEntier(m_FicheMedicale, position) / 100));
        return 1;
    }
    if (code == kCodeMontantSauve) {
        CopierTexteDansPressePapiers(m_hWnd, FormateMontantStr(m_MontantSauve));
        return 1;
    }
    if (code >= 1 && code <= kDernierChampDeDonnees) {
        // Always a fresh text, empty for a field without value: the word
        // processor must never merge the value a previous request left.
        const CQUARTELIS32Doc* document = Document();
        CopierTexteDansPressePapiers(m_hWnd, ValeurDuChamp(static_cast<int>(code),
                                                           document ? document->m_DossierPatient.m_Patient : TPatient{},
                                                           document ? document->m_Praticien : TPraticien{}));
        return 1;
    }
    if (code >= kPremierCodeListe && code <= kDernierCodeListe) {
        // The current module (or the suite's print-list window) hands over
        // its multi-column list; without one there is nothing to give. The
        // common library's list does not offer its cells by data index and
        // format yet, so a list handed over cannot be read either: both
        // answer 0 and leave the clipboard as it was.
        SendMessage(WMU_TXTHE_DEMANDE_IMPRESSION_LISTBOXMC, 1, 0);
        (void)lParam;
        return 0;
    }
    if (code == kCodeDossierTemporaire) {
        CopierTexteDansPressePapiers(m_hWnd, DonneCheminTemp(0));
        return 1;
    }
    if (code == kCodeChoixImages) {
        // The printing library's picture choice is not installed: the
        // choice counts as cancelled.
        CopierTexteDansPressePapiers(m_hWnd, "");
        return 1;
    }
    return 1;
}

void CMainFrame::ClasserDocument(int nPatient, const TImprimante& choix, const CString& strDossier,
                                 const CString& strFichier)
{
    CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient();
    if (!fiches)
        throw CBtrieveException(IDS_ERREUR_CLASSEMENT_DOCUMENT);
    const CString commentaire = TexteZoneEchange();

    TFichePatient fiche{};
    std::memset(&fiche, 0, sizeof fiche);
    fiche.Numero = static_cast<std::int32_t>(DonneNumeroSuivant(fiches));
    fiche.NumeroPatient = nPatient;
    DATEtoUINT32(fiche.Date, fiche.Heure);
    fiche.Type = FICHE_DOCUMENT_CLASSE;
    fiche.NumeroPraticien = static_cast<std::int32_t>(SendMessage(WMU_INDEX_PRATICIEN_COURANT));
    fiche.Etat = ' ';
    fiche.NumeroSequence = fiches->NumeroSequenceSuivant(nPatient, FICHE_DOCUMENT_CLASSE);
    fiche.NumeroUtilisateur = static_cast<std::int32_t>(SendMessage(WMU_INDEX_UTILISATEUR_COURANT));
    CString titre;
    titre.Format(QLLoadString(IDS_TITRE_DOCUMENT_CLASSE), static_cast<int>(fiche.NumeroSequence),
                 commentaire.GetString());
    AfxCopyField(fiche.Titre, sizeof fiche.Titre, titre.Left(50));
    AfxCopyField(fiche.Document.SousDossier, sizeof fiche.Document.SousDossier,
                 AfxFieldText(choix.SousDossier).Left(4));
    AfxCopyField(fiche.Document.NomFichier, strFichier.Left(127));
    AfxCopyField(fiche.Document.Dossier, strDossier.Left(255));

    if (fiche.Numero <= 0)
        throw CBtrieveException(IDS_ERREUR_CLASSEMENT_DOCUMENT);
    fiches->NePasAfficher(BT_CLE_EN_DOUBLE, 0);
    const int statut = fiches->Insert(fiche);
    fiches->NePasAfficher(0);
    if (statut != BT_OK)
        throw CBtrieveException(IDS_ERREUR_CLASSEMENT_DOCUMENT);
    SendMessage(WMU_INFORME_MODULE, INFORME_DOCUMENTS_PATIENT, fiche.Numero);
}

LRESULT CMainFrame::OnClasserDocumentPatient(WPARAM wParam, LPARAM)
{
    CString document = NomDuDocumentImprime();
    // The shared text is the frame's own: read where it is kept.
    if (document.IsEmpty())
        document = m_strTextePartage;
    TImprimante choix{};
    LireChoixImprimante(document, choix);

    CQUARTELIS32Doc* doc = Document();
    CString dossier = DonneCheminTextes(1);
    if (!dossier.IsEmpty() && dossier.Right(1) != "\\")
        dossier += "\\";
    if (doc)
        dossier += AfxFieldText(doc->m_Praticien.CodeCourt);
    dossier += "\\";
    CreeRepertoire(dossier);
    const CString sousDossier = NomDeFichierSur(AfxFieldText(choix.SousDossier));
    if (sousDossier != kSansSousDossier && !sousDossier.IsEmpty()) {
        dossier += sousDossier;
        dossier += "\\";
        CreeRepertoire(dossier);
    }

    int patient = static_cast<int>(SendMessage(WMU_NUMERO_PATIENT_COURANT));
    if (patient < 0)
        patient = 0;
    CString fichier;
    fichier.Format("%s_%d_%s.%s", NomDeFichierSur(document).GetString(), patient, DateDuNomDeFichier().GetString(), "doc");
    // The word processor saves the printed document under this path.
    CopierTexteDansPressePapiers(m_hWnd, dossier + fichier);
    if (wParam)
        return 1;

    int patientClasse = 0;
    if (patient > 0) {
        patientClasse = patient;
    } else if (CBtrieveLesPatients* patients = GetBtrieveLesPatients();
               patients && patients->Patient().Numero > 0) {
        patientClasse = patients->Patient().Numero;
    }

    if (patientClasse) {
        if (!choix.ClasserCopie)
            return 1;
        // The user's comment comes back in the exchange buffer.
        SendMessage(WMU_MESSAGE_IMPRESSION);
    } else {
        if (AfxMessageBox(QLLoadString(IDS_CLASSER_CHERCHER_PATIENT), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return 1;
        patientClasse = static_cast<int>(RechercherPatient());
        if (!patientClasse)
            return 1;
        // The buffer now holds the chosen patient, not a comment.
        if (char* zone = DonneZoneEchange())
            std::memset(zone, 0, sizeof(TZoneEchange::Texte));
    }
    ClasserDocument(patientClasse, choix, dossier, fichier);
    return 1;
}

LRESULT CMainFrame::OnInfoImpression(WPARAM wParam, LPARAM)
{
    TImprimante choix{};
    LireChoixImprimante(NomDuDocumentImprime(), choix);
    CString texte;
    texte.Format("%s\t%d\t%s", "QUARTELIS_Impression", static_cast<int>(choix.NumeroTraitementTexte),
                 AfxFieldText(choix.NomImprimante).GetString());
    const int module = IdModuleCourant();
    const bool donner = choix.ImpressionDirecte || wParam || module == kModuleRappels || module == kModuleRelances;
    CopierTexteDansPressePapiers(m_hWnd, donner ? texte : CString());
    return 1;
}

LRESULT CMainFrame::OnFixerMontantSauve(WPARAM wParam, LPARAM)
{
    if (!wParam)
        return 0;
    std::memcpy(&m_MontantSauve, reinterpret_cast<const void*>(wParam), sizeof m_MontantSauve);
    return 1;
}

LRESULT CMainFrame::OnMontantSauve(WPARAM, LPARAM)
{
    // Valid for the frame's life; the caller copies it.
    return reinterpret_cast<LRESULT>(&m_MontantSauve);
}
