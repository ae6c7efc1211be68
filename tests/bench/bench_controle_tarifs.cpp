// The tariff check in mode 0 on a data file of its own:
//   bench_controle_tarifs <folder> <act parameters> <runs>
// makes in the folder a data file with 20 key letters and that many act
// parameters, a 300-line table file, and runs the job on its worker thread;
// prints one line "mesures controle actes=N ms=<median of the runs> lignes=<report lines>".
// Half of the acts exceed their price by more than 2.00, so that each of them
// looks its key letter up in the table file, which is read anew each time.

#include "CtrlTarifsThread.h"
#include "common32.h"
#include "datastore.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int LETTRES = 20;
constexpr int LIGNES_TABLE = 300;

std::string Dossier(std::string d)
{
    if (!d.empty() && d.back() != '\\')
        d += '\\';
    return d;
}

bool Ecrire(const std::string& chemin, const std::string& texte)
{
    FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(texte.data(), 1, texte.size(), f) == texte.size();
    return std::fclose(f) == 0 && ok;
}

std::string Lettre(int i)
{
    char code[5];
    std::snprintf(code, sizeof code, "K%02d", i);
    return code;
}

bool Remplir(const std::string& fichier, int actes)
{
    ::DeleteFileA(fichier.c_str());
    if (CreerFichierDonnees(fichier.c_str()) != BT_OK)
        return false;
    FixeFichierDonnees(fichier.c_str());
    CBtrieveParamGeneraux* pg = GetBtrieveParamGeneraux();
    CBtrieveParamActes* pa = GetBtrieveParamActes();
    if (!pg->OpenTable(1) || !pa->OpenTable(1) || !GetBtrieveActesSPO()->OpenTable(1) ||
        !GetBtrieveHistoriques()->OpenTable(1))
        return false;
    CBTrieveDatabase* base = GetBTrieveDatabase();
    base->BeginExclusiveTransaction();
    TParamGeneraux categorie{};
    AfxCopyField(categorie.Categorie, "LC");
    pg->Insert(categorie);
    for (int i = 0; i < LETTRES; ++i) {
        TParamGeneraux p{};
        AfxCopyField(p.Categorie, "LC");
        AfxCopyField(p.Code, Lettre(i).c_str());
        p.LettreCle.DateDebut = 1;
        p.LettreCle.Valeur = 100000;
        pg->Insert(p);
    }
    for (int n = 1; n <= actes; ++n) {
        TParamActes a{};
        a.Numero = static_cast<std::uint32_t>(n);
        a.NumeroActe = static_cast<std::uint32_t>(n);
        char code[8];
        std::snprintf(code, sizeof code, "A%05d", n % 100000);
        AfxCopyField(a.CodeActe, code);
        AfxCopyField(a.CodeLettreCle, Lettre(n % LETTRES).c_str());
        a.Coefficient1 = 100;
        a.Coefficient2 = 100;
        a.Montant1 = 100000;
        a.Montant2 = n % 2 ? 150000 : 100000;  // 5.00 above the price: a lookup
        AfxCopyField(a.CodeMontant1, "SS");
        AfxCopyField(a.CodeMontant2, "SS");
        pa->Insert(a);
    }
    return base->EndTransaction() == BT_OK;
}

std::string TableFichier()
{
    // The key letters last, so that every lookup reads most of the file.
    std::string t;
    for (int i = 0; i < LIGNES_TABLE - LETTRES; ++i) {
        char ligne[64];
        std::snprintf(ligne, sizeof ligne, "X%03d,Autre lettre,0,0,0\r\n", i);
        t += ligne;
    }
    for (int i = 0; i < LETTRES; ++i)
        t += Lettre(i) + ",Lettre du banc,0,0," + (i % 2 ? "1" : "0") + "\r\n";
    return t;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const std::string dossier = Dossier(argv[1]);
    const int actes = std::atoi(argv[2]);
    const int passages = std::max(1, std::atoi(argv[3]));
    FixeModeSansFenetre(TRUE);

    char programme[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, programme, MAX_PATH);
    std::string binaires = programme;
    binaires.erase(binaires.find_last_of('\\') + 1);
    HINSTANCE langue = ::LoadLibraryExA((binaires + "UiText40C.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!langue)
        return 3;
    FixeRessourcesLangue(langue);

    const std::string application = dossier + "application\\";
    const std::string donnees = dossier + "donnees\\";
    CreeRepertoire((application + "TABLES").c_str());
    CreeRepertoire(donnees.c_str());
    if (!Ecrire(application + "TABLES\\TABLE7.TAB", TableFichier()))
        return 4;
    const CString dataPrecedent = DonneCheminDataStd(0);
    FixeCheminData(donnees.c_str());
    FixeCheminApplication(application.c_str());
    int code = 0;
    if (!Remplir(donnees + "DATAS.dex", actes)) {
        code = 5;
    } else {
        std::vector<double> mesures;
        std::size_t constats = 0;
        for (int i = 0; i < passages && code == 0; ++i) {
            CString anomalies;
            CString corrections;
            CCtrlTarifsThread thread;
            thread.m_nMode = 0;
            thread.m_pRapportAnomalies = &anomalies;
            thread.m_pRapportCorrections = &corrections;
            LARGE_INTEGER f, t0, t1;
            ::QueryPerformanceFrequency(&f);
            ::QueryPerformanceCounter(&t0);
            LPARAM resultat = -1;
            if (!thread.CreateThread() || !thread.LancerTravail(1) ||
                !thread.AttendreFinTravail(INFINITE, nullptr, &resultat) || resultat != 0)
                code = 6;
            ::QueryPerformanceCounter(&t1);
            thread.Terminer();
            mesures.push_back(1000.0 * static_cast<double>(t1.QuadPart - t0.QuadPart) /
                              static_cast<double>(f.QuadPart));
            // One anomaly line per act that exceeds its price without the flag.
            constats = 0;
            for (const char* p = anomalies; *p; ++p)
                constats += *p == '\n';
        }
        std::sort(mesures.begin(), mesures.end());
        if (code == 0)
            std::printf("mesures controle actes=%d ms=%.1f lignes=%zu\n", actes, mesures[mesures.size() / 2],
                        constats);
    }
    GetBTrieveDatabase()->Reset();
    FixeCheminApplication(binaires.c_str());
    FixeCheminData(dataPrecedent);
    return code;
}
