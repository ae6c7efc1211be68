/*
 * Chooses a document through the shared exchange buffer and brings tables onto the records to
 * merge, before the print request goes to the main window. The positioning functions read through
 * LectureSilencieuse, which answers true only for BT_OK and so turns a null table or a missing
 * record into false. The caller positions first and calls DemanderImpressionDocument last, as that
 * function checks nothing itself.
 */
#include "impression/DocumentsDuModule.h"

#include <cstring>

#include "DlgImprimeDocument.h"
#include "FenetrePrincipale.h"
#include "common32.h"
#include "datastore.h"
#include "qx_ids.h"
#include "records/TZoneEchange.h"
#include "wmu_messages.h"

namespace {

// The exchange buffer's text, bounded by the buffer's text area.
CString TexteDeLaZone(const char* zone)
{
    return zone ? CString(zone, static_cast<int>(strnlen(zone, TAILLE_TEXTE_ZONE_ECHANGE))) : CString();
}

// A table read with the expected "not found" kept quiet: a missing record is
// an answer here, not an engine fault for the user.
template <typename Lecture> bool LectureSilencieuse(CBTrieveRecordset* table, Lecture lecture)
{
    // Tested before the read runs, since the lambdas passed in use the table pointer unchecked.
    if (!table)
        return false;
    CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    return lecture() == BT_OK;
}

} // namespace

bool ChoisirDocumentAImprimer(CWnd* pParent, const char* pszMasque, const char* pszDefaut, TDocumentChoisi& choix)
{
    char* zone = DonneZoneEchange();
    if (!zone)
        return false;
    // The buffer carries the proposed name into the dialog and the chosen one out of it, so it is
    // filled before DoModal and read after.
    AfxCopyField(zone, TAILLE_TEXTE_ZONE_ECHANGE,
                 LireApplicationIni(kSectionDocumentsModule, kCleDocumentModule, pszDefaut));
    CDlgImprimeDocument dialogue(pParent, pszMasque, 1);
    dialogue.DoModal();
    const CString nom = TexteDeLaZone(zone);
    // A name that is not a plain file name of the texts folder is no choice.
    if (nom.IsEmpty() || nom.FindOneOf("\\/:") >= 0)
        return false;
    EcrireApplicationIni(kSectionDocumentsModule, kCleDocumentModule, nom);
    choix.nom = nom;
    // Folder and name are joined as they are, so the folder must bring its own trailing separator.
    choix.chemin.Format("%s%s", DonneCheminTextes(0).GetString(), nom.GetString());
    choix.ouvrir = dialogue.m_nOuvrirAuLieuDImprimer != 0;
    return true;
}

bool PositionnerPatientAImprimer(long nPatient)
{
    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    // The number is tested first, so zero or a negative one is refused without a read.
    return nPatient > 0 && LectureSilencieuse(patients, [&] { return patients->GetEqual(0, nPatient); });
}

bool PositionnerPraticienAImprimer(int nPraticien)
{
    CBtrievePraticiens* praticiens = GetBtrievePraticiens();
    if (!praticiens)
        return false;
    if (LectureSilencieuse(praticiens, [&] { return praticiens->LirePraticien(nPraticien); }))
        return true;
    praticiens->ClearRecord();
    return false;
}

bool PositionnerFicheAImprimer(UINT32 nFiche)
{
    CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient();
    return nFiche != 0 && LectureSilencieuse(fiches, [&] { return fiches->GetEqual(0, static_cast<long>(nFiche)); });
}

bool PositionnerCorrespondantAImprimer(UINT32 nCorrespondant)
{
    CBtrieveCorrespondants* correspondants = GetBtrieveCorrespondants();
    return nCorrespondant != 0 &&
           LectureSilencieuse(correspondants, [&] { return correspondants->GetEqual(0, static_cast<long>(nCorrespondant)); });
}

LRESULT DemanderImpressionDocument()
{
    return EnvoyerPrincipale(WMU_OUVRIR_DOCUMENT_TEXTE, ID_MODULE_DOSSIER_PATIENT, 0);
}
