// The tariff check's summary on the screen, for the screenshots: runs the job
// in mode 0 on a small fee table of its own (a temporary data file and table
// file), puts the workstation's folders back as they were, then shows the
// summary dialog until it is closed or the program is ended.
//   app_settings_apercu_tarifs

#include "CtrlTarifsThread.h"
#include "DlgResumeControleTarifs.h"
#include "common32.h"
#include "datastore.h"
#include "support/temp_folder.h"

#include <string>

namespace {

// The record starts zeroed, so whatever is not set here stays at 0 or empty. A new value of 0, as
// given for D below, leaves that letter without one.
TParamGeneraux LettreCle(const char* code, Montant valeur, Montant nouvelle)
{
    TParamGeneraux p{};
    AfxCopyField(p.Categorie, "LC");
    AfxCopyField(p.Code, code);
    p.LettreCle.DateDebut = 1;
    p.LettreCle.Valeur = valeur;
    p.LettreCle.NouvelleValeur = nouvelle;
    return p;
}

// The same number serves as record number and act number, so n must differ from one call to the
// next.
TParamActes Acte(std::uint32_t n, const char* code, const char* lettre, Montant m1, Montant m2, const char* code2)
{
    TParamActes a{};
    a.Numero = n;
    a.NumeroActe = n;
    AfxCopyField(a.CodeActe, code);
    AfxCopyField(a.CodeLettreCle, lettre);
    a.Coefficient1 = 100;
    a.Coefficient2 = 200;
    a.Montant1 = m1;
    a.Montant2 = m2;
    AfxCopyField(a.CodeMontant1, "SS");
    AfxCopyField(a.CodeMontant2, code2);
    return a;
}

// Adding n to the date gives each act its own day, in the order of the numbers.
TActesSPO ActeSPO(std::uint32_t n, const char* texte, Montant montant)
{
    TActesSPO a{};
    a.Numero = n;
    a.Date = 40000 + n;
    a.Etat = ' ';
    AfxCopyField(a.CodeLettreCle, "C");
    a.Coefficient = 100;
    a.Montant = montant;
    AfxCopyField(a.CodeMontant, "SS");
    AfxCopyField(a.Libelle, texte);
    return a;
}

// Creates the data file, makes it the current one, and only then opens the tables, which are
// reached through that setting. Returns false at the first step that fails, before any row is
// written. The history table is opened too, though it gets no row here.
bool Remplir(const std::string& fichier)
{
    if (CreerFichierDonnees(fichier.c_str()) != BT_OK)
        return false;
    FixeFichierDonnees(fichier.c_str());
    CBtrieveParamGeneraux* pg = GetBtrieveParamGeneraux();
    CBtrieveParamActes* pa = GetBtrieveParamActes();
    CBtrieveActesSPO* spo = GetBtrieveActesSPO();
    if (!pg->OpenTable(1) || !pa->OpenTable(1) || !spo->OpenTable(1) || !GetBtrieveHistoriques()->OpenTable(1))
        return false;
    TParamGeneraux categorie{};
    AfxCopyField(categorie.Categorie, "LC");
    pg->Insert(categorie);
    // Three situations for a key letter: C and SC have a new value that differs from the current
    // one, D has none.
    pg->Insert(LettreCle("C", 230000, 250000));
    pg->Insert(LettreCle("D", 21000, 0));
    pg->Insert(LettreCle("SC", 24150, 27253));
    // The acts are varied on purpose. CS and DETART have a second amount twice the first, like
    // their coefficients 100 and 200 (230000 and 460000). PROTH breaks that proportion (290000 and
    // 700000), SOINS has no first amount, and RADIO carries a different second code.
    pa->Insert(Acte(1, "CS", "C", 230000, 460000, "SS"));
    pa->Insert(Acte(2, "DETART", "SC", 289800, 579600, "SS"));
    pa->Insert(Acte(3, "SOINS", "D", 0, 50000, "SS"));
    pa->Insert(Acte(4, "PROTH", "SC", 290000, 700000, "SS"));
    pa->Insert(Acte(5, "RADIO", "D", 21000, 42000, "HN"));
    // Against the value 230000 of C, the three amounts are slightly above, below and zero.
    spo->Insert(ActeSPO(1, "Consultation", 230049));
    spo->Insert(ActeSPO(2, "Consultation et radiographie", 220000));
    spo->Insert(ActeSPO(3, "Consultation de contrôle", 0));
    return true;
}

}  // namespace

// Exit codes: 2 if the language library cannot be loaded, 3 if the job did not finish with result
// 0, 0 once the dialog has been closed.
int main()
{
    FixeModeSansFenetre(TRUE);
    char programme[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, programme, MAX_PATH);
    std::string binaires = programme;
    // Keeps the last backslash, so that file names can be appended directly: C:\bin\a.exe becomes
    // C:\bin\.
    binaires.erase(binaires.find_last_of('\\') + 1);
    // Loaded as data only, for its resources. It is never freed, because the summary dialog still
    // needs it at the end.
    HINSTANCE langue = ::LoadLibraryExA((binaires + "UiText40C.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!langue)
        return 2;
    FixeRessourcesLangue(langue);

    qxtest::TempFolder application{"qxapercuapp"};
    qxtest::TempFolder donnees{"qxapercudata"};
    // The subfolder must exist before the table file is written into it.
    CreeRepertoire(application.File("TABLES").c_str());
    application.WriteFile("TABLES\\TABLE7.TAB", "C,Consultation,0,0,1\r\nSC,Soins conservateurs,0,0,0\r\n");
    // Both folders are noted before they are redirected to the temporary ones. If no application
    // folder was set, the program's own folder is used on the way back.
    const CString applicationPrecedente = DonneCheminApplication(0);
    const CString dataPrecedent = DonneCheminDataStd(0);
    FixeCheminApplication(application.Path().c_str());
    FixeCheminData(donnees.Path().c_str());
    CString anomalies;
    CString corrections;
    // Stays at -1 if the tables cannot be filled, the thread does not start or the wait ends
    // without a result, and each of these then leads to exit code 3.
    LPARAM resultat = -1;
    if (Remplir(donnees.File("DATAS.dex"))) {
        CCtrlTarifsThread thread;
        thread.m_nMode = 0;
        // The thread writes into these two strings of main, so they are declared outside its block
        // and read only after Terminer.
        thread.m_pRapportAnomalies = &anomalies;
        thread.m_pRapportCorrections = &corrections;
        if (thread.CreateThread() && thread.LancerTravail(1))
            thread.AttendreFinTravail(60000, nullptr, &resultat);
        thread.Terminer();
    }
    // Done while the temporary folders still exist and before the paths change back.
    GetBTrieveDatabase()->Reset();
    // The program on the screen keeps its folders.
    FixeCheminApplication(applicationPrecedente.IsEmpty() ? binaires.c_str()
                                                          : static_cast<const char*>(applicationPrecedente));
    FixeCheminData(dataPrecedent);
    if (resultat != 0)
        return 3;
    CDlgResumeControleTarifs resume(corrections, anomalies);
    resume.DoModal();
    return 0;
}
