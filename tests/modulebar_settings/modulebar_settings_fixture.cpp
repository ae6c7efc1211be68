/*
 * Builds a workstation with a module bar for the tests, runs its settings dialog unattended and
 * reads back what was stored. SetUp clears the settings, the test writes the values it wants, and
 * Ouvrir then builds document, frame and bar from them. A run queues its answers in m_reponses
 * before the modal dialog starts; they hand the open dialog to the test's action and then press
 * the closing button. The settings live in the current user's registry, so ViderParametres runs
 * both before and after a test.
 */
#include "modulebar_settings_fixture.h"

#include <commctrl.h>

#include "common32.h"
#include "qx_ids.h"
#include "support/registry.h"

namespace qxtest {

namespace {

// The practitioners library's password dialog.
constexpr int kMotDePasse = 25106;
constexpr UINT kCommandeParametrage = 32780;

thread_local std::function<void()> t_ensuite;

// A timer repeats until killed, so it is killed before the action runs. The slot is emptied first
// as well, which lets the action call Ensuite again or run a nested message loop without being
// started twice. There is one slot per thread: a second Ensuite before the timer fires replaces
// the first action.
void CALLBACK LancerEnsuite(HWND, UINT, UINT_PTR idTimer, DWORD)
{
    ::KillTimer(nullptr, idTimer);
    auto action = std::move(t_ensuite);
    t_ensuite = nullptr;
    if (action)
        action();
}

} // namespace

void Ensuite(std::function<void()> action)
{
    t_ensuite = std::move(action);
    ::SetTimer(nullptr, 0, 1, LancerEnsuite);
}

void ParametresBarre::SetUp()
{
    m_environnement = std::make_unique<PosteEnProcessus>("test_modulebar_settings",
                                                         PosteEnProcessus::Ressources::LangueEtProgramme);
    ASSERT_TRUE(m_environnement->Pret());
    FixeProjectType(0);
    FixeLangID(0x40C);
    Cabinet() = TCabinet{};
    ViderParametres();
}

// The order counts: the answerer goes first, the application's pointer to the frame is cleared
// before the frame is destroyed, and the environment is released last, once the settings are
// cleared. googletest calls this even when an ASSERT in SetUp failed.
void ParametresBarre::TearDown()
{
    m_reponses.reset();
    if (CWinApp* app = AfxGetApp())
        app->m_pMainWnd = nullptr;
    m_cadre.reset();
    m_document.reset();
    ViderParametres();
    Cabinet() = TCabinet{};
    FixeProjectType(0);
    FixeLangID(0);
    m_environnement.reset();
}

// May be called again within a test. Each call makes a new document, so what was set through
// Doc(), such as the user of ConnecterUtilisateur, has to be set again afterwards.
void ParametresBarre::Ouvrir()
{
    if (CWinApp* app = AfxGetApp())
        app->m_pMainWnd = nullptr;
    m_cadre.reset();
    m_document.reset();
    m_document = std::make_unique<CQUARTELIS32Doc>();
    TPraticien praticien{};
    praticien.Numero = 7;
    AfxCopyField(praticien.Nom, "Martin");
    // ParametrerDepuisLeCadre compares with this same word to foresee the refusal box, so the two
    // must change together.
    AfxCopyField(praticien.MotDePasse[5], "cinq");
    m_document->m_Praticien = praticien;
    m_cadre = std::make_unique<CCadreDeTest>();
    ASSERT_TRUE(m_cadre->Creer());
    AfxGetApp()->m_pMainWnd = m_cadre.get();
    ASSERT_TRUE(Barre().Create(m_cadre.get(), IDD_BARRE_DE_BOUTON_DE_MODULE, WS_CHILD | WS_VISIBLE | 0x4138,
                               ID_BARRE_DE_BOUTON_DE_MODULE));
    ::MoveWindow(Barre().m_hWnd, 0, 0, 100, 520, FALSE);
    Pomper();
}

void ParametresBarre::ConnecterUtilisateur(std::uint8_t niveauxDroit17)
{
    Cabinet().DroitsUtilisateurs = 1;
    Doc().m_bAucunUtilisateur = FALSE;
    Doc().m_Utilisateur = TUtilisateur{};
    Doc().m_Utilisateur.Numero = 3;
    Doc().m_Utilisateur.Droits[17] = niveauxDroit17;
}

void ParametresBarre::ParametrerDepuisLeCadre(const std::string& motDePasse, const Action& action, int bouton)
{
    m_bDialogueVu = false;
    // One answerer at a time: the old one gives the hook back as it goes.
    m_reponses.reset();
    m_reponses = std::make_unique<DialogAnswerer>();
    // Captured by value, because the answerer stays in m_reponses after this method returns, where
    // a test can still read Pending().
    m_reponses->Then([motDePasse](DialogView& dlg) {
        dlg.SetText(kMotDePasse, motDePasse);
        dlg.Press(IDOK);
    });
    if (motDePasse != "cinq")
        m_reponses->ThenPress(IDOK); // the box that says the password is wrong
    m_reponses->Then([this, action, bouton](DialogView& vue) {
        CDlgParamBarreDeBoutonDeModule* dlg = DialogueDe(vue.Handle());
        // A dialog other than the settings dialog is cancelled, so the modal run can end, and
        // m_bDialogueVu stays false.
        if (!dlg) {
            vue.Press(IDCANCEL);
            return;
        }
        m_bDialogueVu = true;
        if (action)
            action(*dlg);
        vue.Press(bouton);
    });
    Cadre().Commande(kCommandeParametrage);
    Pomper();
}

void ParametresBarre::Executer(int nPageInitiale, const Action& action, int bouton)
{
    m_bDialogueVu = false;
    // One answerer at a time: the old one gives the hook back as it goes.
    m_reponses.reset();
    m_reponses = std::make_unique<DialogAnswerer>();
    m_reponses->Then([this, action, bouton](DialogView& vue) {
        CDlgParamBarreDeBoutonDeModule* dlg = DialogueDe(vue.Handle());
        if (!dlg) {
            vue.Press(IDCANCEL);
            return;
        }
        m_bDialogueVu = true;
        if (action)
            action(*dlg);
        vue.Press(bouton);
    });
    CDlgParamBarreDeBoutonDeModule dialogue(nPageInitiale, nullptr);
    dialogue.DoModal();
    Pomper();
}

CDlgParamBarreDeBoutonDeModule* ParametresBarre::DialogueDe(HWND hwnd)
{
    return dynamic_cast<CDlgParamBarreDeBoutonDeModule*>(CWnd::FromHandlePermanent(hwnd));
}

// A property page gets its window when it is first activated, so its lists are ready for use only
// after this call.
CPropertyPage* ParametresBarre::Afficher(CDlgParamBarreDeBoutonDeModule& dlg, int k)
{
    dlg.Feuille().SetActivePage(k);
    return dlg.Feuille().GetPage(k);
}

std::string ParametresBarre::TexteOnglet(CDlgParamBarreDeBoutonDeModule& dlg, int k)
{
    char texte[128] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = texte;
    item.cchTextMax = sizeof texte;
    ::SendMessageA(dlg.Feuille().GetTabControl()->m_hWnd, TCM_GETITEMA, static_cast<WPARAM>(k),
                   reinterpret_cast<LPARAM>(&item));
    return texte;
}

void ParametresBarre::CliquerCase(CQLListBoxMC& liste, int ligne)
{
    // Sent straight to the list, the click also reaches a disabled one; the rights tests rely on
    // that.
    const CPoint centre = liste.RectDeCheck(ligne).CenterPoint();
    ::SendMessageA(liste.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    ::SendMessageA(liste.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
}

std::vector<bool> ParametresBarre::Coches(CQLListBoxMC& liste)
{
    std::vector<bool> coches;
    for (int i = 0; i < liste.GetCount(); ++i)
        coches.push_back(liste.IsCaseCochee(i) != FALSE);
    return coches;
}

void ParametresBarre::Pomper()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

void ParametresBarre::ViderParametres()
{
    const std::string cle(DonneCleParametres().GetString());
    // The user and tools sections are subkeys of this one and go with it.
    RegDeleteTree(HKEY_CURRENT_USER, cle + "\\" + kSection);
}

void ParametresBarre::Ecrire(const char* section, const char* cle, int valeur)
{
    EcrireApplicationIni(section, cle, valeur);
}

void ParametresBarre::Ecrire(const char* section, const char* cle, const char* valeur)
{
    EcrireApplicationIni(section, cle, valeur);
}

// The default kAbsent tells a missing value from a stored zero.
int ParametresBarre::Lire(const char* section, const char* cle)
{
    return LireApplicationIni(section, cle, kAbsent);
}

std::string ParametresBarre::LireTexte(const char* section, const char* cle)
{
    return std::string(LireApplicationIni(section, cle, "<absent>").GetString());
}

} // namespace qxtest
