#include "QUARTELIS32Doc.h"

#include "BtrieveException.h"
#include "common32.h"
#include "datastore.h"
#include "external_libraries.h"
#include "liaison_vixwin.h"
#include "module_table.h"
#include "wmu_messages.h"

namespace {

constexpr UINT kMessageEchecOuverture = 30001;

CQUARTELIS32Doc* g_pDocumentDuPoste = nullptr;

// The database version check of SchemaCheck.dll (its first entry): nonzero
// when the data file has the expected version. A missing library or entry is
// skipped.
bool VersionBaseAttendue()
{
    HINSTANCE module = ChargerBibliothequeApplication("SchemaCheck.dll");
    if (!module)
        return true;
    using Entree = BOOL(__stdcall*)();
    auto entree = EntreeDeBibliotheque<Entree>(module, MAKEINTRESOURCEA(1));
    bool attendue = !entree || entree() != 0;
    FreeLibrary(module);
    return attendue;
}

} // namespace

IMPLEMENT_DYNCREATE(CQUARTELIS32Doc, CDocument)

BEGIN_MESSAGE_MAP(CQUARTELIS32Doc, CDocument)
    ON_COMMAND_RANGE(27000, 27999, &CQUARTELIS32Doc::OnCommandeModule)
    ON_UPDATE_COMMAND_UI_RANGE(27000, 27999, &CQUARTELIS32Doc::OnUpdateCommandeModule)
    ON_COMMAND(30570, &CQUARTELIS32Doc::OnChangerJeuDeDonnees)
END_MESSAGE_MAP()

CQUARTELIS32Doc::CQUARTELIS32Doc()
{
    m_nTypeProjet = GetProjectType();
    FermerLeDossierPatient();
    ConstruireTableDesModules(m_nTypeProjet, GetPrimaryLangID());

    if (!InitialiseDonnees())
        throw CBtrieveException(kMessageEchecOuverture);

    m_nJeuDeDonnees = 0;
    if (OuvrirLesFichiers() != 0) {
        FermerLesFichiers();
        throw CBtrieveException(kMessageEchecOuverture);
    }
    if (OuvrirLesFichiersComptables() != 0) {
        // The accounting tables first: their practitioners' sets are found
        // by walking the practitioners table, which must still be open.
        FermerLesFichiersComptables();
        FermerLesFichiers();
        throw CBtrieveException(kMessageEchecOuverture);
    }
    if (!VersionBaseAttendue()) {
        FermerLesFichiersComptables();
        FermerLesFichiers();
        throw CBtrieveException(kMessageEchecOuverture);
    }
    AppliquerVariantesDeLangue(GetPrimaryLangID());
    g_pDocumentDuPoste = this;
}

CQUARTELIS32Doc* CQUARTELIS32Doc::DocumentDuPoste()
{
    return g_pDocumentDuPoste;
}

CQUARTELIS32Doc::~CQUARTELIS32Doc()
{
    if (g_pDocumentDuPoste == this)
        g_pDocumentDuPoste = nullptr;
    FermerLesFichiersComptables();
    FermerLesFichiers();
    LibererTableDesModules();
}

BOOL CQUARTELIS32Doc::FermerLeDossierPatient()
{
    // Every module is unloaded, from the last row to the first; one that may
    // not be left keeps the patient open.
    for (int ligne = TAILLE_TABLE_DES_MODULES - 1; ligne >= 0; --ligne)
        if (!DechargerModule(ligne))
            return FALSE;
    m_nModulePrecedent = -1;
    m_nModuleCourant = -1;
    UpdateAllViews(nullptr);
    m_DossierPatient = TDossierPatient{};
    EcrireApplicationIni("Propriétés\\BarreDeTitre", "IndexPatientCourant", 0);
    // The VixWin link goes with the patient: its conversation ends.
    TerminerLiaisonVixWin();
    LancerControleDentAView();
    return TRUE;
}

BOOL CQUARTELIS32Doc::CanCloseFrame(CFrameWnd* pFrame)
{
    if (!FermerLeDossierPatient())
        return FALSE;
    return CDocument::CanCloseFrame(pFrame);
}

void CQUARTELIS32Doc::RechargerPraticiens()
{
    CWnd* principale = AfxGetMainWnd();
    int numero = principale ? static_cast<int>(principale->SendMessage(WMU_INDEX_PRATICIEN_COURANT, 0, 0)) : 0;
    CBTrieveRecordset* praticiens = GetBtrievePraticiens();
    praticiens->NePasAfficher(4, 9, 0);
    praticiens->GetEqual(0, static_cast<long>(numero));
    praticiens->NePasAfficher(0);
    praticiens->CopyRecord(&m_Praticien, sizeof m_Praticien);

    CString titre;
    titre.Format("%s - %s %s %s", AfxFieldText(GetFileCabinet()->Cabinet().Identification).GetString(),
                 AfxFieldText(m_Praticien.Titre).GetString(), AfxFieldText(m_Praticien.Prenom).GetString(),
                 AfxFieldText(m_Praticien.Nom).GetString());
    SetTitle(titre);

    if (m_Praticien.NumeroPraticienLie > 0)
        praticiens->GetEqual(0, static_cast<long>(m_Praticien.NumeroPraticienLie));
    praticiens->CopyRecord(&m_PraticienSession, sizeof m_PraticienSession);
}
