// A reference-data dialog library of the suite for the launcher tests: the
// test copies it under each library's file name. Every entry writes into the
// data library's exchange buffer, as those dialogs leave their choice there,
// "<library file name>|<entry>|<text argument>|<1 when the parent is the
// process's main window>".
#include <windows.h>

#include <cstring>
#include <string>

#include "afx.h"
#include "datastore.h"

namespace {

std::string NomDuFichier()
{
    HMODULE module = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(&NomDuFichier), &module);
    char chemin[MAX_PATH] = {};
    ::GetModuleFileNameA(module, chemin, MAX_PATH);
    const char* nom = std::strrchr(chemin, '\\');
    return nom ? nom + 1 : chemin;
}

int Noter(const char* entree, CWnd* parent, const char* texte)
{
    const std::string ligne = NomDuFichier() + "|" + entree + "|" + (texte ? texte : "(aucun)") + "|" +
                              (parent && parent == AfxGetMainWnd() ? "1" : "0");
    AfxCopyField(DonneZoneEchange(), 256, ligne.c_str());
    return 1;
}

} // namespace

extern "C" {
__declspec(dllexport) int __stdcall ExecDlgCodePostaux(CWnd* parent, const char* texte)
{
    return Noter("ExecDlgCodePostaux", parent, texte);
}
__declspec(dllexport) int __stdcall ExecDlgParamMutuelles(CWnd* parent)
{
    return Noter("ExecDlgParamMutuelles", parent, nullptr);
}
__declspec(dllexport) int __stdcall ExecDlgParamCorrespondants(CWnd* parent)
{
    return Noter("ExecDlgParamCorrespondants", parent, nullptr);
}
__declspec(dllexport) int __stdcall ExecDlgParamGeneraux(CWnd* parent, const char* page)
{
    return Noter("ExecDlgParamGeneraux", parent, page);
}
__declspec(dllexport) int __stdcall ExecDlgParamRegimesObligatoires(CWnd* parent)
{
    return Noter("ExecDlgParamRegimesObligatoires", parent, nullptr);
}
}
