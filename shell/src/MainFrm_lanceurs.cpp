// The reference-data dialogs that the modules and the title bar open by
// number, and the exports between the quotes and the procedure chart.
#include "MainFrm.h"

#include "BibliothequeTemporaire.h"
#include "common32.h"

namespace {

// Dialogs whose answer says whether their library could be loaded.
constexpr WPARAM kListeRendezVous = 15;
constexpr WPARAM kChoixDocument = 16;

// The reference-data dialogs of the suite that the record module's "..."
// buttons open.
enum : WPARAM {
    kCodesPostaux = 4,
    kMutuelles = 6,
    kCorrespondants = 8,
    kParametresGeneraux = 9,
    kRegimesObligatoires = 12,
};

struct TDialogueDeReference {
    WPARAM numero;
    const char* bibliotheque;
    const char* entree;
};

const TDialogueDeReference kDialogues[] = {
    {kMutuelles, "Insurers.dll", "ExecDlgParamMutuelles"},
    {kCorrespondants, "AddressBook.dll", "ExecDlgParamCorrespondants"},
    {kRegimesObligatoires, "BaseSchemes.dll", "ExecDlgParamRegimesObligatoires"},
};

// One modal entry of a suite library, loaded for the call and freed after it;
// a missing library or entry opens nothing.
template <typename... Arguments> void AppelerDialogue(const char* bibliotheque, const char* entree, CWnd* principale,
                                                      Arguments... arguments)
{
    CBibliothequeTemporaire module(bibliotheque);
    using Entree = int(__stdcall*)(CWnd*, Arguments...);
    if (auto appel = module.Entree<Entree>(entree))
        appel(principale, arguments...);
}

} // namespace

LRESULT CMainFrame::OnOuvrirDialogueParametrage(WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case kCodesPostaux:
        // The text the caller typed so far; none is an empty text.
        AppelerDialogue("Towns.dll", "ExecDlgCodePostaux", this, lParam ? reinterpret_cast<const char*>(lParam) : "");
        return 1;
    case kParametresGeneraux: {
        // A page is named by field 0 of a numbered string; 0 opens the first page.
        const CString page = lParam ? SousChaine(QLLoadString(static_cast<UINT>(lParam)), 0, '\t') : CString();
        AppelerDialogue("Catalogs.dll", "ExecDlgParamGeneraux", this, lParam ? page.GetString() : nullptr);
        return 1;
    }
    default:
        break;
    }
    for (const TDialogueDeReference& dialogue : kDialogues)
        if (dialogue.numero == wParam) {
            AppelerDialogue(dialogue.bibliotheque, dialogue.entree, this);
            return 1;
        }
    // the suite's other reference-data dialogs come with their launchers;
    // until then no library loads, and the two dialogs that report a missing
    // one answer 0
    return (wParam == kListeRendezVous || wParam == kChoixDocument) ? 0 : 1;
}

LRESULT CMainFrame::OnAppelExportDevisActes(WPARAM, LPARAM)
{
    // the exports between the quotes and the procedure chart come with the
    // launchers
    return 0;
}
