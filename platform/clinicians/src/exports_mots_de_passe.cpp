// Entries of the practitioners library for the practice passwords, bound by
// name by the settings and the data-set switch.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "DlgModificationMotDePasse.h"
#include "DlgSaisieMulMotDePasse.h"
#include "afx.h"

namespace {

constexpr int kResultatAccepte = 1;
constexpr int kResultatAnnule = 2;
constexpr char kSeparateur = '\xFF';

// A copy of the text that is wiped when it goes.
class CCopieSecrete {
public:
    explicit CCopieSecrete(const char* texte) : m_texte(texte ? texte : "") {}
    ~CCopieSecrete() { ::SecureZeroMemory(m_texte.data(), m_texte.size()); }
    CCopieSecrete(const CCopieSecrete&) = delete;
    CCopieSecrete& operator=(const CCopieSecrete&) = delete;
    std::string& Texte() { return m_texte; }

private:
    std::string m_texte;
};

} // namespace

extern "C" {

// pszMotDePasse: in = the password in force, out = the new one (at most 24
// characters); the caller's buffer holds at least 25 bytes, as the record
// fields do. Answers 1 when the password was changed, 2 when cancelled (the
// text is then left as it was).
__stdcall int ExecDlgModificationMotDePasse(CWnd* parent, char* pszMotDePasse, int /*type*/)
{
    if (!pszMotDePasse)
        return kResultatAnnule;
    CDlgModificationMotDePasse dialogue(parent, pszMotDePasse);
    if (dialogue.DoModal() != IDOK)
        return kResultatAnnule;
    const size_t longueur = strnlen(dialogue.m_szNouveau, LONGUEUR_MAX_MOT_DE_PASSE);
    std::memcpy(pszMotDePasse, dialogue.m_szNouveau, longueur);
    pszMotDePasse[longueur] = '\0';
    return kResultatAccepte;
}

// pszTexte: in = the passwords separated by the byte 0xFF; out, on 1 = the
// index of the password typed, in decimal. Answers 1 when a password
// matched, 0 when none did, 2 when cancelled.
__stdcall int ExecDlgSaisieMulMotDePasse(CWnd* parent, char* pszTexte, int /*type*/)
{
    if (!pszTexte)
        return kResultatAnnule;
    CCopieSecrete copie(pszTexte);
    std::string& texte = copie.Texte();
    std::vector<const char*> attendus;
    size_t debut = 0;
    for (size_t i = 0; i <= texte.size(); ++i) {
        if (i == texte.size() || texte[i] == kSeparateur) {
            texte[i] = '\0';
            attendus.push_back(texte.c_str() + debut);
            debut = i + 1;
        }
    }
    CDlgSaisieMulMotDePasse dialogue(parent, attendus);
    switch (dialogue.DoModal()) {
    case IDOK: {
        // The index is shorter than the text it replaces, which holds at
        // least the separator.
        const std::string index = std::to_string(dialogue.m_nIndex);
        const size_t place = std::strlen(pszTexte);
        if (index.size() > place)
            return 0;
        ::SecureZeroMemory(pszTexte, place);
        std::memcpy(pszTexte, index.c_str(), index.size() + 1);
        return kResultatAccepte;
    }
    case 0: return 0;
    default: return kResultatAnnule;
    }
}

}
