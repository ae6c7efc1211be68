/*
 * Builds, searches and releases the one process-wide array of module rows.
 * ConstruireTableDesModules fills it for an edition and language through DeclarerModule, and
 * AppliquerVariantesDeLangue then renames libraries in rows that already exist, so it must run
 * after the build. A module's row can differ between editions and languages, which is why lookups
 * go by command id through IndexDuModule. Rows also carry a library handle and a window, which
 * LibererTableDesModules uses to close and unload before the array goes.
 */
#include "module_table.h"

#include <array>
#include <memory>

#include "QUARTELIS32Doc.h"

namespace {

using Table = std::array<TInfoModule, TAILLE_TABLE_DES_MODULES>;
// Null before the first build and after the release; the functions that reach the array test this
// first.
std::unique_ptr<Table> g_table;

// Command id 0 marks a free row, so a search for id 0 answers the first free row, not
// MODULE_INTROUVABLE.
constexpr TInfoModule kLigneLibre{"", nullptr, 0, 0, 0, 0, nullptr, AUCUN_DROIT};

// The free row that holds the shared-costs figures entry.
constexpr int kLigneChargesCommunes = 34;

void Declarer(int ligne, const char* nom, int commande, int decharger, int sousIndex, int type, int droit)
{
    DeclarerModule(ligne, nom, nullptr, commande, decharger, sousIndex, type, nullptr, droit);
}

// The six rows share one library and differ by sub-index: i = 2 gives row 12, command 30101,
// sub-index 2.
void DeclarerImagerie()
{
    static constexpr int kCommandes[] = {30053, 30050, 30101, 30057, 30056, 30105};
    for (int i = 0; i < 6; ++i)
        Declarer(10 + i, "Radiology.dll", kCommandes[i], 0, i, MODULE_PATIENT_COURANT, 43);
}

} // namespace

// The pointer stays good across a rebuild, which refills the same array, but not past
// LibererTableDesModules.
TInfoModule* TableDesModules()
{
    return g_table ? g_table->data() : nullptr;
}

// Stores the name pointer, not a copy of the text, so the string must outlive the table. A null
// name becomes an empty one, and a row out of range is ignored without notice.
void DeclarerModule(int nLigne, const char* pszNomDll, HMODULE hModule, int nIdCommande, int nDecharger,
                    int nSousIndex, int nTypePatient, CWnd* pFenetre, int nDroit)
{
    if (!g_table || nLigne < 0 || nLigne >= TAILLE_TABLE_DES_MODULES)
        return;
    (*g_table)[nLigne] = TInfoModule{pszNomDll ? pszNomDll : "", hModule, nIdCommande, nDecharger,
                                     nSousIndex, nTypePatient, pFenetre, nDroit};
}

void ConstruireTableDesModules(int nEdition, LANGID nLangue)
{
    if (!g_table)
        g_table = std::make_unique<Table>();
    // Editions and languages fill different rows (row 50, for one, is not always declared), so
    // rows of an earlier build would otherwise remain. Handles and windows are overwritten without
    // being freed: no library may be loaded at this point.
    g_table->fill(kLigneLibre);

    // The test is on a primary language id: 0x10 matches, a full LANGID such as 0x0410 does not.
    const bool italien = nLangue == LANGUE_ITALIEN;
    const bool editionComplete = nEdition == 0 || nEdition == 3 || nEdition == 4;

    Declarer(0, NOM_DLL_DOSSIER_PATIENT, 30036, 0, 0, 0, 29);
    Declarer(1, "TreatmentChart.dll", 30037, 1, 0, 0, 31);
    Declarer(2, "ClaimForms.dll", 30038, 1, 0, 0, 35);
    Declarer(3, "Prescriptions.dll", 30039, 1, 0, 0, 36);
    Declarer(4, "Estimates.dll", 30040, 1, 0, 0, 37);
    Declarer(5, "PREAUTH.dll", 30041, 1, 0, 0, 38);
    Declarer(6, "ClinicalNotes.dll", 30042, 0, 0, 0, 39);
    Declarer(7, "Payments.dll", 30043, 1, 0, 0, 40);
    if (editionComplete)
        DeclarerImagerie();
    else
        Declarer(10, NOM_DLL_PROGRAMME_EXTERNE, 30053, 0, 0, 0, 43);

    Declarer(20, "BooksDepreciation.dll", 30073, 1, 0, 1, 44);
    // Italian takes the short list even in a complete edition. Command 30081 therefore sits in row
    // 24 here and in row 21 below, where three rows share a library and are told apart by
    // sub-indices 0 to 2.
    if (editionComplete && !italien) {
        Declarer(21, "BooksReports.dll", 30074, 1, 0, 1, 44);
        Declarer(22, "BooksRentals.dll", 30077, 1, 0, 1, 44);
        Declarer(23, "BooksEntries.dll", 30075, 1, 0, 1, 44);
        Declarer(24, "Income.dll", 30081, 1, 0, 1, 44);
    } else {
        Declarer(21, "IncomeXP.dll", 30081, 1, 0, 1, 44);
        Declarer(22, "IncomeXP.dll", 30127, 1, 1, 1, 44);
        Declarer(23, "IncomeXP.dll", 30130, 1, 2, 1, 44);
    }
    Declarer(25, "BooksPayroll.dll", 30078, 1, 0, 1, 44);
    Declarer(26, "BooksStaff.dll", 30096, 1, 0, 1, 44);
    Declarer(27, "BooksRates.dll", 30097, 1, 0, 1, 44);
    Declarer(28, "BooksPayJournal.dll", 30098, 1, 0, 1, 44);
    Declarer(29, "BooksSharedCosts.dll", 30083, 1, 0, 1, 44);
    Declarer(30, "BooksFigures.dll", 30117, 1, 0, 1, 44);
    Declarer(kLigneChargesCommunes, "BooksSharedCosts.dll", 30141, 1, 0, 1, 44);
    Declarer(31, "Appointments.dll", 30059, 0, 0, 2, 42);
    Declarer(32, "Appointments.dll", 30060, 0, 1, 2, 42);
    Declarer(33, "Appointments.dll", 30061, 0, 2, 2, 42);
    Declarer(40, "Arrears.dll", 30134, 1, 0, 1, 45);
    Declarer(41, "Arrears.dll", 30085, 1, 0, 1, 45);
    Declarer(42, "DirectBilling.dll", 30084, 1, 0, 1, 46);
    Declarer(43, "BulkBilling.dll", 30132, 1, 0, 1, 77);
    Declarer(44, "Analytics.dll", 30080, 1, 0, 1, 47);
    Declarer(45, "QueryBuilder.dll", 30086, 0, 0, 1, 48);
    Declarer(46, "Supplies.dll", 30088, 1, 0, 1, 49);
    // Language is tested before edition, so an Italian edition 2 gets this pair of rows. Command
    // 30100 lands in row 48, 49 or 50 depending on the branch.
    if (italien) {
        Declarer(47, "PerioChart.dll", 30123, 1, 0, 0, 51);
        Declarer(48, "Toolbox.dll", 30100, 0, 0, 1, 52);
    } else if (nEdition == 2) {
        Declarer(47, "ExamSheets.dll", 30116, 1, 0, 0, AUCUN_DROIT);
        Declarer(48, "PerioChart.dll", 30123, 1, 0, 0, 51);
        Declarer(49, "Toolbox.dll", 30100, 0, 0, 1, 52);
    } else {
        Declarer(47, "Orthodontics.dll", 30089, 0, 0, 0, AUCUN_DROIT);
        Declarer(48, "OrthoReports.dll", 30103, 0, 0, 1, AUCUN_DROIT);
        Declarer(49, "PerioChart.dll", 30123, 1, 0, 0, 51);
        Declarer(50, "Toolbox.dll", 30100, 0, 0, 1, 52);
    }
    Declarer(51, "Reminders.dll", 30087, 0, 0, 1, 53);
    Declarer(52, "Contacts.dll", 30091, 0, 0, 1, AUCUN_DROIT);
    // Here edition is tested first: an Italian edition 2 takes the last branch and has command
    // 30131, which Italian lacks in the other editions.
    if (nEdition != 2) {
        Declarer(53, "WordProcessor.dll", 30099, 1, 0, 2, 54);
        Declarer(54, "FeeStatements.dll", 30102, 1, 0, 0, 55);
        if (italien) {
            Declarer(55, "LabWorkOrders.dll", 30090, 0, 0, 0, 50);
        } else {
            Declarer(55, "DataExport.dll", 30131, 0, 0, 2, 73);
            Declarer(56, "LabWorkOrders.dll", 30090, 0, 0, 0, 50);
        }
    } else {
        Declarer(53, "FeeStatements.dll", 30102, 1, 0, 0, 55);
        Declarer(54, "DataExport.dll", 30131, 0, 0, 2, 73);
        Declarer(55, "LabWorkOrders.dll", 30090, 0, 0, 0, 50);
    }
    Declarer(71, NOM_DLL_PROGRAMME_EXTERNE, 30106, 0, 0, 0, 68);
    Declarer(72, NOM_DLL_PROGRAMME_EXTERNE, 30129, 0, 0, 0, 69);
    Declarer(73, NOM_DLL_PROGRAMME_EXTERNE, 30119, 0, 0, 0, 66);
    Declarer(74, NOM_DLL_PROGRAMME_EXTERNE, 30120, 0, 0, 0, 67);
    Declarer(75, NOM_DLL_PROGRAMME_EXTERNE, 30121, 0, 0, 0, AUCUN_DROIT);
    Declarer(76, NOM_DLL_PROGRAMME_EXTERNE, 30128, 0, 0, 2, 71);
    Declarer(77, NOM_DLL_PROGRAMME_EXTERNE, 30429, 0, 0, 0, AUCUN_DROIT);
    Declarer(78, NOM_DLL_PROGRAMME_EXTERNE, 30142, 0, 0, 2, 71);
    Declarer(80, "CareSessions.dll", 30138, 1, 0, 0, 29);
    Declarer(81, "OrthoApprovals.dll", 30139, 1, 0, 0, AUCUN_DROIT);
    // Outside Italian, edition 2 already has 30116 in row 47; IndexDuModule stops there, so row 92
    // is then reached by index alone.
    Declarer(92, "ExamSheets.dll", 30116, 1, 0, 0, AUCUN_DROIT);
}

void AppliquerVariantesDeLangue(LANGID nLangue)
{
    const char* nom = nLangue == LANGUE_ESPAGNOL ? "IberianFees.dll"
                      : nLangue == LANGUE_ITALIEN ? "ItalianFees.dll"
                                                  : nullptr;
    if (!nom || !g_table)
        return;
    // The row is searched because 30102 is in row 53 for edition 2 and row 54 otherwise. Both
    // commands end up with the same library name, and a new build puts the ordinary names back.
    for (UINT commande : {30038u, 30102u})
        if (int ligne = IndexDuModule(commande); ligne != MODULE_INTROUVABLE)
            (*g_table)[ligne].m_pszNomDll = nom;
}

int IndexDuModule(UINT nIdModule)
{
    if (!g_table)
        return MODULE_INTROUVABLE;
    for (int i = 0; i < TAILLE_TABLE_DES_MODULES; ++i)
        if ((*g_table)[i].m_nIdCommande == static_cast<int>(nIdModule))
            return i;
    return MODULE_INTROUVABLE;
}

// In editions 1 and 2 this replaces the external program declared in row 10 and fills rows 11 to
// 15, which were free.
void DeclarerModulesImagerie()
{
    if (g_table)
        DeclarerImagerie();
}

// An empty name matches nothing, so two free rows do not count as the same library.
bool MemeBibliotheque(const TInfoModule& a, const TInfoModule& b)
{
    return a.m_pszNomDll && b.m_pszNomDll && *a.m_pszNomDll && lstrcmpiA(a.m_pszNomDll, b.m_pszNomDll) == 0;
}

void LibererTableDesModules()
{
    if (!g_table)
        return;
    // A library still loaded goes with the table.
    for (TInfoModule& ligne : *g_table) {
        if (!ligne.m_hModule)
            continue;
        // Kept in a local because the inner loop clears this row's own handle as well.
        HMODULE module = ligne.m_hModule;
        bool fenetre = false;
        // Clears every row holding this handle, so the library is freed once: if rows 31 to 33
        // share a handle, row 31 handles all three and the outer loop skips the other two.
        for (TInfoModule& autre : *g_table) {
            if (autre.m_hModule != module)
                continue;
            // One live window in any of the sharing rows is enough; it is tested before the
            // pointer is cleared.
            fenetre = fenetre || (autre.m_pFenetre && ::IsWindow(autre.m_pFenetre->m_hWnd));
            autre.m_hModule = nullptr;
            autre.m_pFenetre = nullptr;
        }
        // Its window must not outlive its code.
        if (fenetre)
            if (auto detruire = EntreeDuModule<PFN_DETRUIRE_MODULE>(module, NOM_DETRUIRE_MODULE))
                detruire();
        FreeLibrary(module);
    }
    g_table.reset();
}
