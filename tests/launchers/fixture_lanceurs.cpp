// One library of the suite for the launcher tests, copied under each
// library's file name into the test's application folder. Every entry writes
// one line into the services journal of its folder: the file name it was
// loaded as, the entry, "principale" or "autre" for its first argument, and
// its other argument; the library writes "liberee" when it is unloaded.
//
// A choice to leave in the exchange buffer comes from "Choix.ini" of the same
// folder: section = the entry, "Numero" (a number at the head of the buffer,
// with byte 14 set) or "Texte" (a name at the head of the buffer).
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "afx.h"
#include "datastore.h"
#include "service_journal.h"

namespace {

HMODULE g_module = nullptr;

std::string Chemin()
{
    char chemin[MAX_PATH] = {};
    ::GetModuleFileNameA(g_module, chemin, MAX_PATH);
    return chemin;
}

std::string NomDuFichier()
{
    const std::string chemin = Chemin();
    const size_t separateur = chemin.find_last_of('\\');
    return separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
}

void LaisserChoix(const char* entree)
{
    std::string ini = Chemin();
    ini = ini.substr(0, ini.find_last_of('\\') + 1) + "Choix.ini";
    char* zone = DonneZoneEchange();
    const int numero = static_cast<int>(::GetPrivateProfileIntA(entree, "Numero", 0, ini.c_str()));
    if (numero != 0) {
        const std::int32_t valeur = numero;
        std::memcpy(zone, &valeur, sizeof valeur);
        zone[14] = 1;
    }
    char texte[256] = {};
    if (::GetPrivateProfileStringA(entree, "Texte", "", texte, sizeof texte, ini.c_str()) > 0)
        AfxCopyField(zone, 256, texte);
}

int Noter(const char* entree, CWnd* parent, const std::string& argument)
{
    const bool principale = parent && parent == AfxGetMainWnd();
    qxservices::Journaliser({NomDuFichier(), entree, principale ? "principale" : "autre", argument});
    LaisserChoix(entree);
    return 1;
}

std::string Texte(const char* texte)
{
    return texte ? texte : "(aucun)";
}

std::string Nombre(LPARAM valeur)
{
    return std::to_string(static_cast<long>(valeur));
}

} // namespace

BOOL WINAPI DllMain(HINSTANCE module, DWORD raison, LPVOID)
{
    if (raison == DLL_PROCESS_ATTACH)
        g_module = module;
    else if (raison == DLL_PROCESS_DETACH)
        qxservices::Journaliser({NomDuFichier(), "liberee"});
    return TRUE;
}

// The entries that take only the main window.
#define QX_ENTREE_SIMPLE(nom)                                                                                          \
    extern "C" __declspec(dllexport) int __stdcall nom(CWnd* parent) { return Noter(#nom, parent, ""); }

QX_ENTREE_SIMPLE(ExecDlgParamActes)
QX_ENTREE_SIMPLE(ExecDlgParamCabinet)
QX_ENTREE_SIMPLE(ExecDlgParamComptaXp)
QX_ENTREE_SIMPLE(ExecDlgParamCompta)
QX_ENTREE_SIMPLE(ExecDlgSourceImagerie)
QX_ENTREE_SIMPLE(ExecDlgTauxSecu)
QX_ENTREE_SIMPLE(ExecDlgTauxChange)
QX_ENTREE_SIMPLE(ExecDlgParamPraticiens)
QX_ENTREE_SIMPLE(ExecDlgUtilisateurs)
QX_ENTREE_SIMPLE(ExecDlgParamCorrespondants)
QX_ENTREE_SIMPLE(ExecDlgParamMutuelles)
QX_ENTREE_SIMPLE(ExecDlgMedicament)
QX_ENTREE_SIMPLE(ExecDlgMedicamentPreferes)
QX_ENTREE_SIMPLE(ExecDlgParamFournisseurs)
QX_ENTREE_SIMPLE(ExecDlgParamProduits)
QX_ENTREE_SIMPLE(ExecDlgParamRegimesObligatoires)
QX_ENTREE_SIMPLE(ExecDlgParamAgenda)
QX_ENTREE_SIMPLE(ExecDlgMessageReseau)
QX_ENTREE_SIMPLE(ExecDlgParamReseau)
QX_ENTREE_SIMPLE(ExecDlgComptaAga)
QX_ENTREE_SIMPLE(ExecDlgRechercheFS)
QX_ENTREE_SIMPLE(ExecDlgParamNumeroDossierODF)
QX_ENTREE_SIMPLE(ExecDlgSuiteLogique)
QX_ENTREE_SIMPLE(ExecDlgRenouvellementAutomatique)
QX_ENTREE_SIMPLE(ExecDlgStatistiquesEntentes)
QX_ENTREE_SIMPLE(ExecDlgListeFicheClinique)
QX_ENTREE_SIMPLE(ExecDlgQuestion)
QX_ENTREE_SIMPLE(ExecDlgNouveauRappelDefaut)
// The patient search of the patient-record library.
QX_ENTREE_SIMPLE(ExecDlgRecherchePatient)

// The entries that take nothing at all.
#define QX_ENTREE_SANS_ARGUMENT(nom)                                                                                   \
    extern "C" __declspec(dllexport) int __stdcall nom()                                                               \
    {                                                                                                                  \
        qxservices::Journaliser({NomDuFichier(), #nom});                                                               \
        return 1;                                                                                                      \
    }

QX_ENTREE_SANS_ARGUMENT(SendMailToPatient)
QX_ENTREE_SANS_ARGUMENT(CallFunctionExportDevis)
QX_ENTREE_SANS_ARGUMENT(CallFunctionExport)
QX_ENTREE_SANS_ARGUMENT(CallFunctionImprimer)

extern "C" {
__declspec(dllexport) int __stdcall ExecDlgCodePostaux(CWnd* parent, const char* texte)
{
    return Noter("ExecDlgCodePostaux", parent, Texte(texte));
}
__declspec(dllexport) int __stdcall ExecDlgParamGeneraux(CWnd* parent, const char* page)
{
    return Noter("ExecDlgParamGeneraux", parent, Texte(page));
}
// The date and time as the caller passed them, in whole seconds of the OLE scale.
__declspec(dllexport) int __stdcall ExecDlgDisplayRdvList(CWnd* parent, COleDateTime moment)
{
    return Noter("ExecDlgDisplayRdvList", parent, std::to_string(static_cast<long long>(moment.m_dt * 86400.0)));
}
__declspec(dllexport) int __stdcall ExecDlgChoixDocument(CWnd* parent, LPARAM argument)
{
    return Noter("ExecDlgChoixDocument", parent, Nombre(argument));
}
__declspec(dllexport) int __stdcall ExecDlgToolCfg(CWnd* parent, LPARAM argument)
{
    return Noter("ExecDlgToolCfg", parent, Nombre(argument));
}
__declspec(dllexport) int __stdcall ExecDlgChoiceSensor(CWnd* parent, LPARAM argument)
{
    return Noter("ExecDlgChoiceSensor", parent, Nombre(argument));
}
}
