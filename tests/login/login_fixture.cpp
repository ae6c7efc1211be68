/*
 * Builds and takes down, around each test, everything the main frame needs: the application path,
 * the MFC application object, the language resources, the document and the frame window. The
 * record helpers insert into the tables or read from them, and changes to the practice record are
 * made in memory first and reach the data file in a separate step. The dialog handlers are only
 * prepared here; they run later, when an answerer meets a dialog while the frame is handling a
 * command.
 */
#include "login_fixture.h"

#include "common32.h"
#include "support/app_folder.h"
#include "wmu_messages.h"

namespace qxtest {

void SessionDuPoste::SetUp()
{
    ApplicationDans(AppFolder());
    FixeModeSansFenetre(TRUE);
    m_poste = std::make_unique<PosteDeTest>();
    // An MFC module has a single application object, which registers itself on construction. If
    // one already exists, m_app stays null and TearDown leaves that object alone.
    if (!AfxGetApp())
        m_app = std::make_unique<CWinApp>("test_login");
    m_langue = LoadLibraryExA(BinPath("UiText40C.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    // A failure here skips the test body, but TearDown still runs, hence its check for a null
    // m_langue.
    ASSERT_NE(nullptr, m_langue);
    FixeRessourcesLangue(m_langue);
    m_document = std::make_unique<CQUARTELIS32Doc>();
    m_cadre = std::make_unique<CCadreDeTest>();
    ASSERT_TRUE(m_cadre->Creer());
    // Discards what was posted during creation, so a test sees only its own notifications.
    Notifications();
}

void SessionDuPoste::TearDown()
{
    // The frame goes while its document still exists, and the resource handle is cleared before
    // the library behind it is freed.
    m_cadre.reset();
    GetFileCabinet()->Close();
    m_document.reset();
    FixeRessourcesLangue(nullptr);
    if (m_langue)
        FreeLibrary(m_langue);
    m_app.reset();
    m_poste.reset();
    FixeLangID(0);
    ApplicationDans(AppFolder());
}

void SessionDuPoste::ApplicationDans(const std::string& dossier)
{
    // The folder must end with its separator, as the name is appended as is: "C:\T\" gives
    // "C:\T\QUARTEX.exe".
    FixeCheminApplication((dossier + "QUARTEX.exe").c_str());
}

void SessionDuPoste::FixerDroitsUtilisateurs(bool actifs)
{
    Cabinet().DroitsUtilisateurs = actifs ? 1 : 0;
    EcrireCabinet();
}

void SessionDuPoste::EcrireCabinet()
{
    CFileCabinet* cabinet = GetFileCabinet();
    if (!cabinet->IsOpen()) {
        // A fatal assertion only leaves this function; the caller carries on.
        ASSERT_TRUE(cabinet->Open());
    }
    cabinet->Write();
}

void SessionDuPoste::AjouterPraticien(int numero, const char* code, const char* nom, const char* motDePasse0,
                                      int lie, const char* motDePasse2)
{
    TPraticien praticien{};
    praticien.Numero = numero;
    AfxCopyField(praticien.CodeCourt, code);
    AfxCopyField(praticien.Titre, "Dr");
    AfxCopyField(praticien.Nom, nom);
    AfxCopyField(praticien.Prenom, "Jean");
    AfxCopyField(praticien.MotDePasse[0], motDePasse0);
    AfxCopyField(praticien.MotDePasse[2], motDePasse2);
    praticien.NumeroPraticienLie = lie;
    // A distinct colour for each number: 7 gives 0x102037.
    praticien.Couleur = 0x102030u + static_cast<unsigned>(numero);
    ASSERT_EQ(0, GetBtrievePraticiens()->Insert(praticien));
}

void SessionDuPoste::AjouterUtilisateur(int numero, const char* code, const char* nom, const char* motDePasse)
{
    TUtilisateur utilisateur{};
    utilisateur.Numero = numero;
    AfxCopyField(utilisateur.Code, code);
    AfxCopyField(utilisateur.Nom, nom);
    AfxCopyField(utilisateur.MotDePasse, motDePasse);
    ASSERT_EQ(0, GetBtrieveUtilisateurs()->Insert(utilisateur));
}

TPraticien SessionDuPoste::LirePraticien(int numero)
{
    CBtrievePraticiens* table = GetBtrievePraticiens();
    // Fatal assertions need a void function, so a failed read is reported and the test goes on
    // with whatever record the table holds.
    EXPECT_EQ(0, table->LirePraticien(numero));
    return table->Praticien();
}

std::vector<std::pair<WPARAM, LPARAM>> SessionDuPoste::Notifications()
{
    std::vector<std::pair<WPARAM, LPARAM>> vues;
    MSG msg{};
    // Equal bounds pick out this one message, and PM_REMOVE empties the queue for the next call.
    while (PeekMessageA(&msg, m_cadre ? m_cadre->m_hWnd : nullptr, WMU_INFORME_MODULE, WMU_INFORME_MODULE, PM_REMOVE))
        vues.emplace_back(msg.wParam, msg.lParam);
    return vues;
}

DialogAnswerer::Handler SessionDuPoste::Taper(const std::string& motDePasse)
{
    // The password is captured by value because the handler outlives this call.
    return [motDePasse](DialogView& dlg) {
        dlg.SetText(kMotDePasse, motDePasse);
        dlg.Press(IDOK);
    };
}

DialogAnswerer::Handler SessionDuPoste::Choisir(int ligne, const std::string& motDePasse)
{
    return [ligne, motDePasse](DialogView& dlg) {
        SendDlgItemMessageA(dlg.Handle(), kListeChoix, LB_SETCURSEL, static_cast<WPARAM>(ligne), 0);
        dlg.SetText(kMotDePasse, motDePasse);
        dlg.Press(IDOK);
    };
}

std::string LigneListe(HWND dialogue, int ligne)
{
    // With an invalid index nothing is copied, and the result is an empty string.
    char texte[256] = {};
    SendDlgItemMessageA(dialogue, kListeChoix, LB_GETTEXT, static_cast<WPARAM>(ligne), reinterpret_cast<LPARAM>(texte));
    return texte;
}

int SelectionListe(HWND dialogue)
{
    // LB_ERR (-1) when no line is selected.
    return static_cast<int>(SendDlgItemMessageA(dialogue, kListeChoix, LB_GETCURSEL, 0, 0));
}

} // namespace qxtest
