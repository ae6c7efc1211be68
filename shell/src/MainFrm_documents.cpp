// The module document services as the modules ask for them: the word
// processor, the path of a module's document, files opened with their
// program, and e-mail of a module's document. The document carries them out.
#include "MainFrm.h"

#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "module_table.h"
#include "documents_string_ids.h"
#include "wmu_messages.h"

namespace {

// The word-processor module.
constexpr UINT kModuleTraitementDeTexte = 30099;

} // namespace

LRESULT CMainFrame::OnOuvrirTraitementDeTexte(WPARAM, LPARAM)
{
    CQUARTELIS32Doc* document = Document();
    const int ligne = IndexDuModule(kModuleTraitementDeTexte);
    // An edition without a word processor has no row for it.
    if (!document || ligne == MODULE_INTROUVABLE)
        return 0;
    return document->ActiverModule(ligne);
}

LRESULT CMainFrame::OnTxtheOuvertureDocument(WPARAM wParam, LPARAM lParam)
{
    // The answer must outlive the call: the asking module copies it.
    CQUARTELIS32Doc* document = Document();
    m_strCheminDocumentModule =
        document ? document->CheminDocumentDuModule(static_cast<UINT>(wParam), static_cast<WPARAM>(lParam))
                 : CString();
    return reinterpret_cast<LRESULT>(m_strCheminDocumentModule.GetString());
}

LRESULT CMainFrame::OnOuvrirDocumentTexte(WPARAM wParam, LPARAM lParam)
{
    CQUARTELIS32Doc* document = Document();
    if (!document)
        return 0;
    return document->OuvrirDocumentTexte(static_cast<UINT>(wParam), reinterpret_cast<const char*>(lParam));
}

LRESULT CMainFrame::OnTxtheDemandeImpressionListBoxMC(WPARAM wParam, LPARAM lParam)
{
    CQUARTELIS32Doc* document = Document();
    const LRESULT reponse = document ? document->TransmettreAuModuleCourant(wParam, lParam) : 0;
    if (reponse)
        return reponse;
    // A suite window that is not a module can answer in its place.
    const CString titre = QLLoadString(IDS_TITRE_FENETRE_LISTE_IMPRESSION);
    if (titre.IsEmpty())
        return 0;
    HWND autre = ::FindWindowA(nullptr, titre.GetString());
    if (!autre || autre == m_hWnd)
        return 0;
    return ::SendMessageA(autre, WMU_TXTHE_DEMANDE_IMPRESSION_LISTBOXMC, wParam, lParam);
}

LRESULT CMainFrame::OnEnvoyerDocumentParEmail(WPARAM wParam, LPARAM lParam)
{
    CQUARTELIS32Doc* document = Document();
    if (!document)
        return 0;
    return document->EnvoyerDocumentParEmail(static_cast<UINT>(wParam), reinterpret_cast<const char*>(lParam));
}

LRESULT CMainFrame::OnParametrerEmail(WPARAM wParam, LPARAM lParam)
{
    CQUARTELIS32Doc* document = Document();
    return document ? document->ParametrerEmail(wParam != 0, lParam) : 1;
}

LRESULT CMainFrame::OnOuvrirFichier(WPARAM wParam, LPARAM lParam)
{
    CQUARTELIS32Doc* document = Document();
    return document ? document->OuvrirFichier(wParam, lParam) : 0;
}
