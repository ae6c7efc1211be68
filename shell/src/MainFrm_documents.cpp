// The module document services as the modules ask for them: the word
// processor, the path of a module's document, files opened with their
// program, and e-mail of a module's document.
#include "MainFrm.h"

#include "QUARTELIS32Doc.h"
#include "module_table.h"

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

LRESULT CMainFrame::OnTxtheOuvertureDocument(WPARAM, LPARAM)
{
    // the question to the module comes with the document services: no
    // module document is known yet
    static const char kAucun[] = "";
    return reinterpret_cast<LRESULT>(kAucun);
}

LRESULT CMainFrame::OnOuvrirDocumentTexte(WPARAM, LPARAM)
{
    // the printing and editing of documents come with the document services:
    // answered as without word processor
    return 0;
}

LRESULT CMainFrame::OnTxtheDemandeImpressionListBoxMC(WPARAM, LPARAM)
{
    // the relay to the current module comes with the document services
    return 0;
}

LRESULT CMainFrame::OnEnvoyerDocumentParEmail(WPARAM, LPARAM)
{
    // e-mail comes with the document services: nothing is sent
    return 0;
}

LRESULT CMainFrame::OnParametrerEmail(WPARAM, LPARAM)
{
    // the e-mail settings wizard comes with the document services
    return 1;
}

LRESULT CMainFrame::OnOuvrirFichier(WPARAM, LPARAM)
{
    // opening files with their program comes with the document services:
    // nothing is opened
    return 0;
}
