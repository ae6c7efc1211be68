// The module timing tester ("/test" on the command line): opens the chosen
// modules cycle after cycle and logs the average opening time of each.
#include <windows.h>

#include <array>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "module_table.h"
#include "testeur_parametres.h"

namespace {

constexpr char kJournalTesteur[] = "c:/testeur.log";
constexpr char kLigneDeDiese[] = "###############################################";

// Takes a command id from the module table, not a row number.
bool EstModuleAgenda(int commande)
{
    return commande == 30059 || commande == 30060 || commande == 30061;
}

CString NomBibliotheque(int nLigne)
{
    // The table pointer and a row's name can each be null, and either case gives an empty text.
    // nLigne itself is not checked, so callers must pass a row inside the table.
    const TInfoModule* table = TableDesModules();
    return table && table[nLigne].m_pszNomDll ? CString(table[nLigne].m_pszNomDll) : CString();
}

} // namespace

BOOL CMainFrame::OuvrirJournalTesteur()
{
    // Lets a second run start from a closed file; modeCreate then empties the earlier log, so the
    // file holds one run at a time.
    FermerJournalTesteur();
    CFileException erreur;
    return m_JournalTesteur.Open(kJournalTesteur,
                                 CFile::modeCreate | CFile::modeWrite | CFile::typeText | CFile::shareExclusive,
                                 &erreur);
}

void CMainFrame::EcrireJournalTesteur(const char* szTexte)
{
    // Without a log the run goes on with its lines skipped.
    if (!m_JournalTesteur.IsOpen())
        return;
    try {
        const CString ligne = CTime::GetCurrentTime().Format("%A %d %m %Y - %H:%M:%S") + " | " + szTexte + "\n";
        m_JournalTesteur.SeekToEnd();
        m_JournalTesteur.WriteString(ligne);
        // Flushed line by line, so that what was logged before a module brings the program down is
        // still in the file.
        m_JournalTesteur.Flush();
    } catch (const CFileException&) {
        // A full disk loses the line, not the run.
    }
}

void CMainFrame::EcrireJournalTesteurModule(int nLigne)
{
    EcrireJournalTesteur(NomBibliotheque(nLigne));
}

void CMainFrame::FermerJournalTesteur()
{
    if (m_JournalTesteur.IsOpen())
        m_JournalTesteur.Close();
}

void CMainFrame::LancerTesteur()
{
    std::array<DWORD, TESTEUR_NOMBRE_DE_LIGNES> totaux{};
    BOOL modules[TESTEUR_NOMBRE_DE_LIGNES]{};
    int nbCycles = 0;
    int tempo = 0;
    // Answers left untouched mean zero cycles: the log then gets its opening and closing lines but
    // no averages.
    DemanderParametresTesteur(&nbCycles, modules, &tempo);

    OuvrirJournalTesteur();
    EcrireJournalTesteur(kLigneDeDiese);
    EcrireJournalTesteur("Demarage du testeur");

    CQUARTELIS32Doc* document = Document();
    for (int cycle = 0; cycle < nbCycles && document; ++cycle) {
        for (int ligne = 0; ligne < TESTEUR_NOMBRE_DE_LIGNES; ++ligne) {
            if (!modules[ligne])
                continue;
            // Written before the opening and outside the timing, so that if an opening does not
            // return, the last line names the module.
            EcrireJournalTesteurModule(ligne);
            const DWORD debut = ::GetTickCount();
            if (document->ActiverModule(ligne)) {
                FixerModuleCourant(-1);
            } else {
                const TInfoModule* table = TableDesModules();
                // Checked at both ends below before it indexes the table, because a current module
                // of -1 is a possible value.
                const int courant = document->m_nModuleCourant;
                if (table && courant >= 0 && courant < TESTEUR_NOMBRE_DE_LIGNES &&
                    EstModuleAgenda(table[courant].m_nIdCommande))
                    MasquerBarreModule();
            }
            // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to
            // 0x10 it gives 32 ms. The step taken after ActiverModule is counted, the pause below
            // is not.
            totaux[ligne] += ::GetTickCount() - debut;
            ::Sleep(static_cast<DWORD>(tempo > 0 ? tempo : 0));
        }
    }

    EcrireJournalTesteur("Affichage de la moyenne des temps pour chaque module");
    for (int ligne = 0; ligne < TESTEUR_NOMBRE_DE_LIGNES; ++ligne) {
        // A total is only nonzero after at least one cycle.
        if (totaux[ligne] == 0 || nbCycles <= 0)
            continue;
        CString texte;
        // Whole milliseconds, rounded down: a total of 1000 over 3 cycles logs 333.
        texte.Format("Le module %s prend un temps moyen de %luMs.", NomBibliotheque(ligne).GetString(),
                     static_cast<unsigned long>(totaux[ligne] / static_cast<DWORD>(nbCycles)));
        EcrireJournalTesteur(texte);
    }
    EcrireJournalTesteur("Fin Affichage de la moyenne des temps");
    EcrireJournalTesteur("Fin du testeur");
    EcrireJournalTesteur(kLigneDeDiese);
    FermerJournalTesteur();
}
