// The folder chooser over the system's folder browser.
#include "common32_dir_dialog.h"

#include <shlobj.h>

namespace {

bool EstDossier(const CString& chemin)
{
    DWORD attributs = GetFileAttributesA(chemin);
    return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY);
}

CString SansSeparateurFinal(CString chemin)
{
    // "C:\" keeps its backslash: "C:" alone names the drive's current folder.
    while (chemin.GetLength() > 3 && (chemin.Right(1) == "\\" || chemin.Right(1) == "/"))
        chemin = chemin.Left(chemin.GetLength() - 1);
    return chemin;
}

// The folder to select when the browser opens. The browser fills its tree
// while it opens, and may not find the folder yet when it is first asked: the
// request is repeated a few times while nothing is selected (never once the
// user or the browser selected something).
struct Ouverture {
    CString dossier;
    bool selectionFaite = false;
    int essais = 0;
};

constexpr char kPropriete[] = "QxOuvertureDossier";
constexpr UINT_PTR kMinuterie = 0x5143;

void CALLBACK RedemanderSelection(HWND fenetre, UINT, UINT_PTR minuterie, DWORD)
{
    auto* ouverture = static_cast<Ouverture*>(GetPropA(fenetre, kPropriete));
    if (!ouverture || ouverture->selectionFaite || ++ouverture->essais > 8) {
        KillTimer(fenetre, minuterie);
        return;
    }
    SendMessageA(fenetre, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(ouverture->dossier.GetString()));
}

int CALLBACK AuDemarrage(HWND fenetre, UINT message, LPARAM parametre, LPARAM donnees)
{
    auto* ouverture = reinterpret_cast<Ouverture*>(donnees);
    if (!ouverture)
        return 0;
    if (message == BFFM_INITIALIZED) {
        SetPropA(fenetre, kPropriete, ouverture);
        SendMessageA(fenetre, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(ouverture->dossier.GetString()));
        SetTimer(fenetre, kMinuterie, 150, RedemanderSelection);
    } else if (message == BFFM_SELCHANGED && parametre) {
        ouverture->selectionFaite = true;
    }
    return 0;
}

class ListeElements {
public:
    explicit ListeElements(LPITEMIDLIST liste) : m_liste(liste) {}
    ~ListeElements()
    {
        if (m_liste)
            CoTaskMemFree(m_liste);
    }
    ListeElements(const ListeElements&) = delete;
    ListeElements& operator=(const ListeElements&) = delete;
    LPITEMIDLIST get() const { return m_liste; }

private:
    LPITEMIDLIST m_liste;
};

} // namespace

int CDirDialog::DoBrowse()
{
    CString depart = SansSeparateurFinal(m_strCheminCourant);
    if (depart.IsEmpty() || !EstDossier(depart))
        depart = SansSeparateurFinal(m_strCheminInitial);
    if (!depart.IsEmpty() && !EstDossier(depart))
        depart.Empty();

    char nomAffiche[MAX_PATH] = "";
    BROWSEINFOA infos{};
    infos.hwndOwner = m_hParent;
    infos.pszDisplayName = nomAffiche;
    infos.lpszTitle = m_strTitre.GetString();
    infos.ulFlags = BIF_RETURNONLYFSDIRS;
    Ouverture ouverture{depart};
    infos.lpfn = AuDemarrage;
    infos.lParam = depart.IsEmpty() ? 0 : reinterpret_cast<LPARAM>(&ouverture);

    ListeElements choix(SHBrowseForFolderA(&infos));
    if (!choix.get())
        return 0;
    char chemin[MAX_PATH] = "";
    if (!SHGetPathFromIDListA(choix.get(), chemin) || !chemin[0])
        return 0;
    m_strCheminCourant = SansSeparateurFinal(chemin);
    return 1;
}
