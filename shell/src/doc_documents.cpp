// The document services the modules ask for through the main window: the
// path of a module's document, files opened with their own program, the
// printing and editing of word-processor documents through a temporary
// word-processor window, and the e-mail of a module's document.
#include "QUARTELIS32Doc.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "common32.h"
#include "datastore.h"
#include "external_libraries.h"
#include "informe_codes.h"
#include "module_table.h"
#include "presse_papiers.h"
#include "wmu_messages.h"

namespace {

// The word-processor module; its documents have ".HED" in their path.
constexpr UINT kModuleTraitementDeTexte = 30099;
constexpr char kMarqueTraitementDeTexte[] = ".HED";
// Modules whose documents are always printed, never handed for editing.
constexpr UINT kModulesSansEdition[] = {30087, 30086, 30134};
constexpr DWORD kDelaiNouvelEssai = 500;
constexpr int kLongueurImprimante = 199;

bool EstDocumentTraitementDeTexte(const CString& chemin)
{
    CString majuscules = chemin;
    majuscules.MakeUpper();
    return majuscules.Find(kMarqueTraitementDeTexte) >= 0;
}

// Posts the word processor's event until the queue takes it; a main window
// that no longer exists ends the waiting.
void PosterEvenementModule(CWnd* principale, WPARAM nCode)
{
    if (!principale || !principale->m_hWnd)
        return;
    while (!::PostMessageA(principale->m_hWnd, WMU_INFORME_MODULE, nCode, 0)) {
        if (!::IsWindow(principale->m_hWnd))
            return;
        ::Sleep(kDelaiNouvelEssai);
    }
}

void OuvrirModuleTraitementDeTexte(CWnd* principale, WPARAM nCode)
{
    if (!principale || !principale->m_hWnd)
        return;
    ::PostMessageA(principale->m_hWnd, WMU_OUVRIR_MODULE, kModuleTraitementDeTexte, 0);
    PosterEvenementModule(principale, nCode);
}

// The file opened by its program, shown normally.
void OuvrirAvecLeShell(CWnd* principale, const char* chemin, const char* verbe)
{
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_FLAG_DDEWAIT;
    info.hwnd = principale ? principale->m_hWnd : nullptr;
    info.lpVerb = verbe;
    info.lpFile = chemin;
    info.nShow = SW_SHOWNORMAL;
    ::ShellExecuteExA(&info);
}

CString ReponseTexte(LRESULT reponse)
{
    const char* texte = reinterpret_cast<const char*>(reponse);
    return texte ? CString(texte) : CString();
}

} // namespace

CString CQUARTELIS32Doc::CheminDocumentDuModule(UINT nIdModule, WPARAM nDemande)
{
    const int ligne = ::IndexDuModule(nIdModule);
    TInfoModule* table = TableDesModules();
    if (ligne == MODULE_INTROUVABLE || !table || !table[ligne].m_pFenetre || !table[ligne].m_pFenetre->m_hWnd)
        return CString();
    return ReponseTexte(table[ligne].m_pFenetre->SendMessage(WMU_TXTHE_OUVERTURE_DOCUMENT, nDemande, 0));
}

CString CQUARTELIS32Doc::DocumentAEnvoyerDuModule(UINT nIdModule, WPARAM nDemande)
{
    const int ligne = ::IndexDuModule(nIdModule);
    TInfoModule* table = TableDesModules();
    if (ligne == MODULE_INTROUVABLE || !table || !table[ligne].m_pFenetre || !table[ligne].m_pFenetre->m_hWnd)
        return CString();
    return ReponseTexte(table[ligne].m_pFenetre->SendMessage(WMU_DOCUMENT_A_ENVOYER, nDemande, 0));
}

LRESULT CQUARTELIS32Doc::TransmettreAuModuleCourant(WPARAM nDemande, LPARAM nDonnees)
{
    TInfoModule* table = TableDesModules();
    if (!table || m_nModuleCourant < 0 || m_nModuleCourant >= TAILLE_TABLE_DES_MODULES)
        return 0;
    CWnd* fenetre = table[m_nModuleCourant].m_pFenetre;
    if (!fenetre || !fenetre->m_hWnd)
        return 0;
    return fenetre->SendMessage(WMU_TXTHE_DEMANDE_IMPRESSION_LISTBOXMC, nDemande, nDonnees);
}

LRESULT CQUARTELIS32Doc::OuvrirFichier(WPARAM, LPARAM pszChemin)
{
    const char* chemin = reinterpret_cast<const char*>(pszChemin);
    if (!chemin || !*chemin)
        return 0;
    CWnd* principale = AfxGetMainWnd();
    if (EstDocumentTraitementDeTexte(chemin)) {
        OuvrirModuleTraitementDeTexte(principale, INFORME_OUVRIR_DOCUMENT);
        return 0;
    }
    OuvrirAvecLeShell(principale, chemin, "open");
    return 1;
}

LRESULT CQUARTELIS32Doc::OuvrirDocumentTexte(UINT nIdModule, const char* pszChemin)
{
    const CString chemin = nIdModule ? CheminDocumentDuModule(nIdModule, 1) : CString(pszChemin ? pszChemin : "");
    const CString nomFichier = GetFileNameOnly(chemin);
    CWnd* principale = AfxGetMainWnd();

    if (!EstDocumentTraitementDeTexte(chemin)) {
        // The office program reads the marker to know what it was opened for.
        CString debut = nomFichier.Left(5);
        debut.MakeUpper();
        CopierTexteDansPressePapiers(principale ? principale->m_hWnd : nullptr,
                                     debut == "VIDAL" ? "VIDALBILAN" : "QUARTELIS_Fusion");
        OuvrirAvecLeShell(principale, chemin, "open");
        return 1;
    }

    const int ligne = ::IndexDuModule(kModuleTraitementDeTexte);
    TInfoModule* table = TableDesModules();
    if (ligne == MODULE_INTROUVABLE || !table)
        return 0;

    const int praticien = principale ? static_cast<int>(principale->SendMessage(WMU_INDEX_PRATICIEN_COURANT)) : 0;
    TImprimante choix{};
    bool choixTrouve = false;
    if (CBtrieveImprimantes* imprimantes = GetBtrieveImprimantes()) {
        imprimantes->NePasAfficher(BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER, 0);
        imprimantes->ClearRecord();
        AfxCopyField(imprimantes->Imprimante().NomDocument, nomFichier);
        imprimantes->Imprimante().NumeroPraticien = praticien;
        choixTrouve = imprimantes->GetEqual(0) == 0;
        if (choixTrouve)
            choix = imprimantes->Imprimante();
        imprimantes->NePasAfficher(0);
    }

    const bool sansEdition = std::find(std::begin(kModulesSansEdition), std::end(kModulesSansEdition), nIdModule) !=
                             std::end(kModulesSansEdition);
    const bool editer = choixTrouve && choix.ImpressionDirecte == 0 && !sansEdition;

    // A word processor already loaded as a module takes the request in its
    // own window, which stays the module's with its library. Otherwise it
    // takes the document in a window of its own that lives only for this
    // request.
    CWnd* fenetreChargee = table[ligne].m_pFenetre;
    if (fenetreChargee && !::IsWindow(fenetreChargee->m_hWnd))
        fenetreChargee = nullptr;
    HMODULE temporaire = nullptr;
    if (!fenetreChargee) {
        temporaire = ChargerBibliothequeApplication(BibliothequeACharger(ligne));
        if (!temporaire)
            return 0;
    }

    CString imprimanteSauvee;
    if (!editer && choixTrouve) {
        imprimanteSauvee = DPGetDefaultPrinter().Left(kLongueurImprimante);
        DPSetDefaultPrinter(AfxFieldText(choix.NomImprimante));
    }

    const UINT demande = editer ? WMU_EDITER_DOCUMENT_TEXTE : WMU_OUVRIR_DOCUMENT_TEXTE;
    const LPARAM cheminDemande = reinterpret_cast<LPARAM>(pszChemin);
    LRESULT reponse = 0;
    if (fenetreChargee) {
        reponse = fenetreChargee->SendMessage(demande, nIdModule, cheminDemande);
    } else {
        auto creer = EntreeDuModule<PFN_CREER_MODULE>(temporaire, NOM_CREER_MODULE);
        auto detruire = EntreeDuModule<PFN_DETRUIRE_MODULE>(temporaire, NOM_DETRUIRE_MODULE);
        if (CWnd* fenetre = creer ? creer(static_cast<DWORD>(table[ligne].m_nSousIndex)) : nullptr)
            reponse = fenetre->SendMessage(demande, nIdModule, cheminDemande);
        if (detruire)
            detruire();
        ::FreeLibrary(temporaire);
    }

    if (!imprimanteSauvee.IsEmpty())
        DPSetDefaultPrinter(imprimanteSauvee);

    if (editer) {
        OuvrirModuleTraitementDeTexte(principale, INFORME_EDITER_DOCUMENT);
        return 0;
    }
    return reponse;
}

BOOL CQUARTELIS32Doc::ChargerParametresEmail(BOOL)
{
    // The common library of this installation offers no e-mail parameters
    // nor their wizard: counted as a cancelled wizard, nothing is sent.
    return FALSE;
}

LRESULT CQUARTELIS32Doc::EnvoyerDocumentParEmail(UINT, const char*)
{
    CWaitCursor attente;
    if (!ChargerParametresEmail(FALSE))
        return 0;
    return 1;
}

LRESULT CQUARTELIS32Doc::ParametrerEmail(BOOL bForcer, LPARAM)
{
    ChargerParametresEmail(bForcer);
    return 1;
}
