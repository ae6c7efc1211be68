// Entries of the practitioners library, bound by name by the shell.
#include <windows.h>

#include <cstring>

#include "DlgChoixEtSaisieMotDePasse.h"
#include "DlgSaisieMotDePasse.h"
#include "afx.h"
#include "candidats.h"
#include "datastore.h"

namespace {

AFX_EXTENSION_MODULE g_extension = {};

constexpr int kResultatAccepte = 1;
constexpr int kResultatAnnule = 2;

// The only person on file, when it has no password of that kind: there is
// nobody to choose between and nothing to ask.
bool SeulSansMotDePasse(const std::vector<CCandidat>& candidats, int type)
{
    if (candidats.size() != 1)
        return false;
    CString attendu;
    return LireMotDePasseAttendu(type, candidats.front().numero, attendu) && attendu.IsEmpty();
}

} // namespace

extern "C" {

// Practitioners (kinds 0 to 5): *pNumero in = the one offered first, out = the
// one chosen, -1/-2/-3 for a pseudo-practitioner, -100 for the practitioners
// settings, 0 when cancelled. Users (kind 8): the one chosen is left as the
// current record of the users table. Answers 1, or 2 when cancelled.
__stdcall int ExecDlgChoixEtSaisieMotDePasse(CWnd* parent, int* pNumero, int type)
{
    if (!pNumero)
        return kResultatAnnule;
    const bool utilisateurs = EstTypeUtilisateur(type);
    std::vector<CCandidat> candidats = utilisateurs ? CandidatsUtilisateurs() : CandidatsPraticiens();
    if (candidats.empty()) {
        // A practice with nobody on file yet opens its session as it is.
        if (utilisateurs)
            GetBtrieveUtilisateurs()->ClearRecord();
        return kResultatAccepte;
    }
    if (SeulSansMotDePasse(candidats, type)) {
        *pNumero = candidats.front().numero;
        return kResultatAccepte;
    }
    if (!utilisateurs) {
        for (CCandidat& pseudo : CandidatsPseudoPraticiens())
            candidats.push_back(std::move(pseudo));
    }
    CDlgChoixEtSaisieMotDePasse dialogue(parent, type, *pNumero, std::move(candidats));
    if (dialogue.DoModal() != IDOK) {
        if (!utilisateurs)
            *pNumero = 0;
        return kResultatAnnule;
    }
    *pNumero = dialogue.m_nChoisi;
    if (utilisateurs) {
        // The check read the chosen user last: make sure it is the table's
        // current record whatever happened in between.
        CString attendu;
        LireMotDePasseAttendu(type, dialogue.m_nChoisi, attendu);
    }
    return kResultatAccepte;
}

// The name shown is the text of the exchange buffer. Answers 1 when the
// password typed matched the expected one, 0 when it did not, 2 when cancelled.
__stdcall int ExecDlgSaisieMotDePasse(CWnd* parent, const char* pszAttendu, int /*type*/)
{
    const char* zone = DonneZoneEchange();
    const CString nom = zone ? CString(zone, static_cast<int>(strnlen(zone, TAILLE_TEXTE_ZONE_ECHANGE))) : CString();
    CDlgSaisieMotDePasse dialogue(parent, pszAttendu, nom);
    switch (dialogue.DoModal()) {
    case IDOK: return kResultatAccepte;
    case 0: return 0;
    default: return kResultatAnnule;
    }
}

}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD raison, LPVOID)
{
    if (raison == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(g_extension, instance))
            return FALSE;
        new CDynLinkLibrary(g_extension);
    } else if (raison == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(g_extension);
    }
    return TRUE;
}
