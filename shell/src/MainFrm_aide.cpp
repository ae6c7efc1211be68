// The program's help: HTML pages installed in the application folder, one
// folder per subject. Every help request of the class library (the help key,
// the help menu) ends in the frame, which picks the page of the dialog that
// is open ("HelpID") or else of the current module, and opens it in the
// system's browser.
#include "MainFrm.h"

#include <shellapi.h>

#include <iterator>

#include "common32.h"
#include "datastore.h"

namespace {

// The text has to hold one %s, which WinHelp fills with the full path of the page.
constexpr UINT kTextePageIntrouvable = 30213;
constexpr LANGID kLangueItalienne = 0x410;
constexpr const char* kPageApplication = "Application\\Index.htm";

// Both bounds are included, and a single id has them equal. The first table gives whole pages, the
// second only folders ending in a backslash, to which the caller adds the file name.
struct TPageAide {
    UINT premier;
    UINT dernier;
    const char* page;
};

// Pages by help id; the prescription's page depends on the drug database.
constexpr TPageAide kPagesParAide[] = {
    {1000, 1000, "ParametrageActes\\Index.htm"},
    {1704, 1704, "ModuleExtractionDeDonnees\\Index.htm"},
    {2000, 2000, "ParametrageCabinet\\Index.htm"},
    {2533, 2533, "ModuleDevis\\Index.htm"},
    {3013, 3013, "ModuleHonoraires\\Index.htm"},
    {8017, 8017, "ModuleHonoraires\\Index.htm"},
    {3014, 3014, "ModuleDEP\\Index.htm"},
    {4200, 4200, "ParametrageCodesPostaux\\Index.htm"},
    {4300, 4300, "ParametrageGeneraux\\Index.htm"},
    {4400, 4400, "ParametrageTauxRemboursement\\Index.htm"},
    {4450, 4450, "ParametrageTauxChange\\Index.htm"},
    {4700, 4700, "ParametrageUtilisateurs\\Index.htm"},
    {7450, 7450, "ModuleFichePatient\\etatcivi.htm"},
    {9045, 9045, "ModuleFicheActes\\Index.htm"},
    {9104, 9104, "ModuleFicheActes\\Graphique.htm"},
    {10550, 10550, "ParametrageImagerie\\Index.htm"},
    {11010, 11010, "ParametrageProduits\\Index.htm"},
    {11107, 11107, "ParametrageFournisseurs\\Index.htm"},
    {11543, 11543, "ModuleFicheProtheses\\Index.htm"},
    {11561, 11561, "ModuleFicheProtheses\\Index.htm"},
    {14506, 14506, "ModuleRappels\\Index.htm"},
    {15585, 15585, "ParametrageAgenda\\Index.htm"},
    {22000, 22000, "ParametrageComptabilite\\Index.htm"},
    {25000, 25000, "ParametragePraticiens\\Index.htm"},
    {25001, 25007, "ParametrageMotDePasse\\Index.htm"},
    {25500, 25500, "ParametrageRegimesComplementaires\\Index.htm"},
    {25750, 25750, "ParametrageRegimesObligatoires\\Index.htm"},
    {26000, 26000, "ParametrageCorrespondants\\Index.htm"},
    {27000, 27000, "ParametrageMedicaments\\Index.htm"},
    {28560, 28560, "ParametrageComptabiliteXP\\Index.htm"},
    {28570, 28570, "ParametrageComptabiliteXP\\Index.htm"},
    {28590, 28590, "ParametrageComptabiliteXP\\Index.htm"},
    {30172, 30172, "ParametrageApplication\\Index.htm"},
};
// Kept out of the table because its page depends on a practice setting; PageParAide tests it
// first.
constexpr UINT kAidePrescription = 23504;
constexpr UINT kAidesSesamVitale[] = {28600, 28616, 28632, 28635, 28660, 28690, 28691, 28694,
                                      28695, 28746, 28757, 28765, 28775, 28781, 28834, 28850,
                                      28860, 28881, 28882, 28895, 28907, 28908};

// Folders by the current module's command id.
constexpr TPageAide kDossiersParModule[] = {
    {30036, 30036, "ModuleFichePatient\\"},
    {30037, 30037, "ModuleFicheActes\\"},
    {30038, 30038, "ModuleHonoraires\\"},
    {30040, 30040, "ModuleDevis\\"},
    {30041, 30041, "ModuleDEP\\"},
    {30042, 30042, "ModuleObservations\\"},
    {30043, 30043, "ModuleReglement\\"},
    {30049, 30057, "ModuleImagerie\\"},
    {30079, 30079, "ModuleImagerie\\"},
    {30101, 30101, "ModuleImagerie\\"},
    {30105, 30105, "ModuleImagerie\\"},
    {30059, 30061, "ModuleAgenda\\"},
    {30073, 30075, "ModuleComptabilite\\"},
    {30077, 30078, "ModuleComptabilite\\"},
    {30083, 30083, "ModuleComptabilite\\"},
    {30096, 30098, "ModuleComptabilite\\"},
    {30104, 30104, "ModuleComptabilite\\"},
    {30117, 30117, "ModuleComptabilite\\"},
    {30080, 30080, "ModuleStatistiques\\"},
    {30082, 30082, "ModuleRappels\\"},
    {30087, 30087, "ModuleRappels\\"},
    {30084, 30084, "ModuleTiersPayant\\"},
    {30085, 30085, "ModuleImpayes\\"},
    {30086, 30086, "ModuleMultiCriteres\\"},
    {30088, 30088, "ModuleStocks\\"},
    {30089, 30089, "ModuleOdf\\"},
    {30090, 30090, "ModuleFicheProtheses\\"},
    {30099, 30099, "ModuleTraitementDeTexte\\"},
    {30100, 30100, "ModuleUtilitaires\\"},
    {30102, 30102, "ModuleReleveHonoraires\\"},
    {30103, 30103, "ModuleStatistiquesOdf\\"},
    {30123, 30123, "ModuleParodontologie\\"},
    {30127, 30127, "ModuleComptabiliteXP\\"},
    {30130, 30130, "ModuleComptabiliteXP\\"},
    {30131, 30131, "ModuleExtractionDeDonnees\\"},
    {30132, 30132, "ModuleTiersPayantSB\\"},
};
// These two modules have no fixed folder, so DossierParModule settles them before it searches the
// table.
constexpr UINT kModulePrescription = 30039;
constexpr UINT kModuleComptabiliteEdition = 30081;

// A plain scan where the first matching range wins, so the tables need no sorting but their ranges
// should not overlap. In the module table, 30052 falls within 30049 to 30057 and gives the imaging
// folder, while 30058 fits no range and gives null.
const char* Chercher(const TPageAide* debut, const TPageAide* fin, UINT id)
{
    for (const TPageAide* p = debut; p != fin; ++p)
        if (id >= p->premier && id <= p->dernier)
            return p->page;
    return nullptr;
}

// The practice prescribes through the drug database.
bool OrdonnanceVidal()
{
    // Without an open cabinet the ordinary prescription pages are used.
    CFileCabinet* cabinet = GetFileCabinet();
    return cabinet && cabinet->Cabinet().AideOrdonnanceVidal != 0;
}

// Always yields a page: id 25003 falls within 25001 to 25007 and gives the password page, and an
// id found nowhere gives the application's index.
CString PageParAide(UINT id)
{
    if (id == kAidePrescription)
        return OrdonnanceVidal() ? "ModuleOrdonnanceVIDAL\\Index.htm" : "ModuleOrdonnance\\Index.htm";
    for (UINT sesam : kAidesSesamVitale)
        if (id == sesam)
            return "ModuleHonoraires\\SesamVitale.htm";
    const char* page = Chercher(std::begin(kPagesParAide), std::end(kPagesParAide), id);
    return page ? page : kPageApplication;
}

// Returns a folder with its final backslash, never a file. A command of zero or less, such as the
// 0 set when the patient is closed, gives the application's folder.
CString DossierParModule(int commande)
{
    if (commande == static_cast<int>(kModulePrescription))
        return OrdonnanceVidal() ? "ModuleOrdonnanceVIDAL\\" : "ModuleOrdonnance\\";
    if (commande == static_cast<int>(kModuleComptabiliteEdition)) {
        // Project types 1 and 2 share one accounting folder; every other value gets the other one.
        const int edition = GetProjectType();
        return edition == 1 || edition == 2 ? "ModuleComptabiliteXP\\" : "ModuleComptabilite\\";
    }
    const char* dossier =
        commande > 0 ? Chercher(std::begin(kDossiersParModule), std::end(kDossiersParModule), static_cast<UINT>(commande))
                     : nullptr;
    return dossier ? dossier : "Application\\";
}

} // namespace

// The path is built by appending, so the application folder must come with its final backslash.
// With HelpID at 2533 and a language other than Italian, the result ends in
// Aide\Aide-40C\ModuleDevis\Index.htm.
CString CMainFrame::CheminPageAide(UINT nCmd)
{
    CString chemin = DonneCheminApplication(0);
    chemin += "Aide\\Aide-";
    // Only the exact Italian id 0x410 selects the Italian pages; every other language falls back
    // to the 40C folder.
    chemin += GetLangID() == kLangueItalienne ? "410" : "40C";
    chemin += "\\";
    // A request for the help contents ignores both the open dialog and the current module.
    if (nCmd == HELP_FINDER) {
        chemin += kPageApplication;
        return chemin;
    }
    // Zero, also the default when the setting is missing, means that no dialog claims the help,
    // and the current module decides. Any other value wins over the module, even one that
    // PageParAide does not know.
    const int aide = LireApplicationIni("Propriétés\\Dialogues", "HelpID", 0);
    if (aide != 0)
        chemin += PageParAide(static_cast<UINT>(aide));
    else
        chemin += DossierParModule(IdModuleCourant()) + "Index.htm";
    return chemin;
}

// The topic number passed by the class library is ignored: the page comes from the HelpID setting
// and the current module. Only the command counts, to recognise a request for the contents.
void CMainFrame::WinHelp(DWORD_PTR, UINT nCmd)
{
    const CString chemin = CheminPageAide(nCmd);
    // The page is checked first so that the user is told which file is missing. A folder is
    // refused too, since the shell would open it in a file window instead of showing help.
    const DWORD attributs = ::GetFileAttributesA(chemin);
    if (attributs == INVALID_FILE_ATTRIBUTES || (attributs & FILE_ATTRIBUTE_DIRECTORY)) {
        CString message;
        message.Format(QLLoadString(kTextePageIntrouvable), chemin.GetString());
        AfxMessageBox(message, MB_OK);
        return;
    }
    // The page opens in the system's program for it; the frame does not wait.
    const auto resultat = reinterpret_cast<INT_PTR>(
        ::ShellExecuteA(m_hWnd, "open", chemin, nullptr, "", SW_SHOWNORMAL));
    // ShellExecute reports success with a value above 32; anything up to 32 is an error code,
    // which is logged without a message to the user.
    if (resultat <= 32)
        LogLastErrorFileGestion();
}
