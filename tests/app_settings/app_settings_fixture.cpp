/*
 * Drives the settings property sheet through window messages and prepares what it depends on: user
 * rights, registry values and the drug database's files. SetUp and TearDown wrap those of
 * LiaisonsTest, whose own set-up runs first and whose clean-up runs last. The page helpers find
 * the sheet inside the dialog through Feuille. Cliquer waits until the click has been handled,
 * whereas Presser and FinirParametres only post it and return at once. InstallerVidal changes the
 * program folder and the process environment, and RetirerVidal undoes both.
 */
#include "app_settings_fixture.h"

#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include "common32.h"
#include "datastore.h"
#include "support/app_folder.h"
#include "support/registry.h"

namespace qxtest {

namespace {

constexpr char kEnvironnement[] = "VIDAL32envir.dll";

// Returns the first direct child that answers with a current page, which is how a property sheet
// is told from the other controls. Null if there is none.
HWND Feuille(HWND dialogue)
{
    for (HWND h = ::GetWindow(dialogue, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        if (::SendMessageA(h, PSM_GETCURRENTPAGEHWND, 0, 0))
            return h;
    return nullptr;
}

} // namespace

void ParametresApplicationTest::SetUp()
{
    LiaisonsTest::SetUp();
    // The practice file, open as the program keeps it.
    ASSERT_TRUE(GetFileCabinet()->Open());
    ASSERT_EQ(0, GetFileCabinet()->Read());
}

void ParametresApplicationTest::TearDown()
{
    RetirerVidal();
    FixeLangID(0);
    FixeProjectType(0);
    RegDeleteValue(HKEY_CURRENT_USER, DonneRacineRegistreEdition().GetString(), "");
    LiaisonsTest::TearDown();
}

void ParametresApplicationTest::ConnecterAvecDroitParametres(BYTE niveaux)
{
    ConnecterUtilisateur(0);
    // Set after the login, on the document's copy of the user, so that only this one right changes
    // for the test.
    m_document->m_Utilisateur.Droits[18] = niveaux;
}

// Positions count from 0. The page handle is asked for after the selection, because a property
// sheet creates a page's window only when it is first shown.
HWND ParametresApplicationTest::Page(HWND dialogue, int position)
{
    HWND feuille = Feuille(dialogue);
    if (!feuille)
        return nullptr;
    ::SendMessageA(feuille, PSM_SETCURSEL, static_cast<WPARAM>(position), 0);
    return reinterpret_cast<HWND>(::SendMessageA(feuille, PSM_GETCURRENTPAGEHWND, 0, 0));
}

int ParametresApplicationTest::PageActive(HWND dialogue)
{
    HWND feuille = Feuille(dialogue);
    if (!feuille)
        return -1;
    HWND onglets = reinterpret_cast<HWND>(::SendMessageA(feuille, PSM_GETTABCONTROL, 0, 0));
    return onglets ? static_cast<int>(::SendMessageA(onglets, TCM_GETCURSEL, 0, 0)) : -1;
}

// If the control is missing or is not a combo box, the count is zero or negative and the list
// comes back empty.
std::vector<UINT> ParametresApplicationTest::Donnees(HWND fenetre, int id)
{
    std::vector<UINT> donnees;
    const int n = static_cast<int>(::SendDlgItemMessageA(fenetre, id, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i)
        donnees.push_back(static_cast<UINT>(::SendDlgItemMessageA(fenetre, id, CB_GETITEMDATA, i, 0)));
    return donnees;
}

int ParametresApplicationTest::DonneeChoisie(HWND fenetre, int id)
{
    const LRESULT i = ::SendDlgItemMessageA(fenetre, id, CB_GETCURSEL, 0, 0);
    // Returns the data attached to the selected entry, not its position; -1 means that nothing is
    // selected.
    return i == CB_ERR ? -1 : static_cast<int>(::SendDlgItemMessageA(fenetre, id, CB_GETITEMDATA, i, 0));
}

// BM_SETCHECK changes the button without telling its parent, so the WM_COMMAND of a real click is
// sent afterwards. A radio button always ends up checked, while a check box is inverted.
void ParametresApplicationTest::Cliquer(HWND fenetre, int id)
{
    HWND bouton = ::GetDlgItem(fenetre, id);
    const LRESULT style = ::GetWindowLongA(bouton, GWL_STYLE) & BS_TYPEMASK;
    const bool radio = style == BS_AUTORADIOBUTTON || style == BS_RADIOBUTTON;
    const bool coche = ::SendMessageA(bouton, BM_GETCHECK, 0, 0) == BST_CHECKED;
    ::SendMessageA(bouton, BM_SETCHECK, radio || !coche ? BST_CHECKED : BST_UNCHECKED, 0);
    ::SendMessageA(fenetre, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(bouton));
}

// Posted and not sent: if the button opens a modal dialog, a sent message would not return until
// that dialog closed, and the test could not answer it.
void ParametresApplicationTest::Presser(HWND page, int id)
{
    ::PostMessageA(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(page, id)));
}

HWND ParametresApplicationTest::DialogueParametres()
{
    // 32770 is the window class of standard dialogs. The title must match exactly, and only
    // top-level windows are searched.
    return ::FindWindowA(MAKEINTATOM(32770), "Paramètres de l'application");
}

void ParametresApplicationTest::FinirParametres(int bouton)
{
    if (HWND parametres = DialogueParametres())
        ::PostMessageA(parametres, WM_COMMAND, MAKEWPARAM(bouton, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(parametres, bouton)));
}

// Tells a missing value from an empty one by returning a marker text. A value that is not a
// string, or that does not fit in 256 bytes, gives the same marker.
std::string ParametresApplicationTest::ValeurRacine(const char* nom)
{
    char texte[256] = {};
    DWORD taille = sizeof texte;
    if (::RegGetValueA(HKEY_CURRENT_USER, DonneRacineRegistreEdition(), nom, RRF_RT_REG_SZ, nullptr, texte, &taille) !=
        ERROR_SUCCESS)
        return "<absent>";
    return texte;
}

void ParametresApplicationTest::EcrireValeurRacine(const char* nom, const char* texte)
{
    HKEY cle = nullptr;
    // Opens the key if it already exists and creates it otherwise. The size written below includes
    // the final zero, as REG_SZ requires.
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExA(HKEY_CURRENT_USER, DonneRacineRegistreEdition(), 0, nullptr, 0,
                                               KEY_ALL_ACCESS, nullptr, &cle, nullptr));
    ::RegSetValueExA(cle, nom, 0, REG_SZ, reinterpret_cast<const BYTE*>(texte), static_cast<DWORD>(strlen(texte) + 1));
    ::RegCloseKey(cle);
}

// The two flags are independent, so a test can set up half an installation: with true and false,
// the environment library is in the program folder but Hmk32.dll is absent. Whatever an earlier
// call left is removed first.
void ParametresApplicationTest::InstallerVidal(bool environnement, bool base, const char* version)
{
    RetirerVidal();
    m_dossierVidal = std::make_unique<TempFolder>("qxvidal");
    std::string dossier = m_dossierVidal->Path();
    while (!dossier.empty() && dossier.back() == '\\')
        dossier.pop_back();
    ::SetEnvironmentVariableA("QX_VIDAL_COMMUN", dossier.c_str());
    ::SetEnvironmentVariableA("QX_VIDAL_VERSION", version);
    if (environnement) {
        ASSERT_TRUE(::CopyFileA(BinPath("FixtureVidalEnvir.dll").c_str(), BinPath(kEnvironnement).c_str(), FALSE));
    }
    if (base) {
        ASSERT_TRUE(::CopyFileA(BinPath("FixtureHmk32.dll").c_str(), (dossier + "\\Hmk32.dll").c_str(), FALSE));
    }
}

// Can be called when nothing is installed, as TearDown does: a failed deletion is ignored, and
// passing null removes a variable whether or not it was set.
void ParametresApplicationTest::RetirerVidal()
{
    ::DeleteFileA(BinPath(kEnvironnement).c_str());
    m_dossierVidal.reset();
    ::SetEnvironmentVariableA("QX_VIDAL_COMMUN", nullptr);
    ::SetEnvironmentVariableA("QX_VIDAL_VERSION", nullptr);
}

} // namespace qxtest
