// The module and sheet bases as a module window of the test's own meets
// them: action clicks reach the handler of their id, the view activation its
// handler, and UpdateData carries the data exchange to the record pages that
// have a window before the window's own save step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DlgDeBaseDesModules.h"
#include "QLModulesPropertySheet.h"
#include "qx_ids.h"
#include "wmu_messages.h"

namespace {

// Pages and module append here in call order, so comparing the whole vector checks the sequence as
// well as the calls. SetUp empties it once the windows exist.
std::vector<std::string> g_journal;

class CPageDeTest : public CQLModulesPropertyPage {
public:
    explicit CPageDeTest(std::string nom) : CQLModulesPropertyPage(9001), m_nom(std::move(nom)) {}
    // The text is read from the control into a local, so the journal shows what the window holds
    // at that moment. The text "refus" makes the page return FALSE.
    BOOL SauveLeContenu(CDataExchange* pDX) override
    {
        CString texte;
        DDX_Text(pDX, 9101, texte);
        g_journal.push_back(m_nom + ":sauve:" + texte.GetString());
        return texte != "refus";
    }
    BOOL AfficheLeContenu(CDataExchange*) override
    {
        g_journal.push_back(m_nom + ":affiche");
        return TRUE;
    }

private:
    std::string m_nom;
};

class CFeuilleDeTest : public CQLModulesPropertySheet {
public:
    CFeuilleDeTest() : m_premiere("p1"), m_seconde("p2")
    {
        AddPage(&m_premiere);
        AddPage(&m_seconde);
    }
    ~CFeuilleDeTest() override
    {
        // The window goes while the two page members still exist: the destructor body runs before
        // members are destroyed.
        if (m_hWnd)
            DestroyWindow();
    }
    CPageDeTest m_premiere;
    CPageDeTest m_seconde;
};

class CModuleDeTest : public CDlgDeBaseDesModules {
public:
    CModuleDeTest() : CDlgDeBaseDesModules(9000) {}
    LRESULT OnLBActionENREGISTRER() override
    {
        g_journal.push_back("enregistrer");
        // The exchange result becomes the message answer: 7 when accepted, 8 when refused, both
        // distinct from the 0 of an unhandled action.
        return UpdateData(TRUE) ? 7 : 8;
    }
    LRESULT OnLBActionRECHARGESMS() override
    {
        g_journal.push_back("sms");
        return 1;
    }
    LRESULT OnWMUSERActivateView(WPARAM wParam, LPARAM) override
    {
        g_journal.push_back("vue:" + std::to_string(wParam));
        return 3;
    }
    BOOL SauveLeContenu(CDataExchange*) override
    {
        g_journal.push_back("module:sauve");
        return TRUE;
    }
    void CreationDesControles() override
    {
        m_feuille = std::make_unique<CFeuilleDeTest>();
        m_feuille->Create(this, WS_CHILD | WS_VISIBLE, 0);
    }
    void DestructionDesControles() override { m_feuille.reset(); }
    std::unique_ptr<CFeuilleDeTest> m_feuille;
};

class BasesDesModules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An MFC process has one application object, so one is made only when none exists;
        // otherwise m_app stays null and its reset in TearDown does nothing.
        if (!AfxGetApp())
            m_app = std::make_unique<CWinApp>("test_patient_record_module");
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "zone", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr,
                                      nullptr));
        ASSERT_TRUE(m_module.Create(&m_parent));
        g_journal.clear();
    }
    void TearDown() override
    {
        // The child window is destroyed before its parent, and the application object is released
        // last because the windows need it until then.
        m_module.DestroyWindow();
        m_parent.DestroyWindow();
        m_app.reset();
    }
    LRESULT Clic(unsigned action) { return ::SendMessageA(m_module.m_hWnd, WMU_ACTION_BUTTON_LEFT_CLICK, action, 0); }
    std::unique_ptr<CWinApp> m_app;
    CWnd m_parent;
    CModuleDeTest m_module;
};

} // namespace

TEST_F(BasesDesModules, AClickReachesTheHandlerOfItsIdAndOthersAnswerZero)
{
    EXPECT_EQ(7, Clic(ID_ACTION_ENREGISTRER));
    EXPECT_EQ(1, Clic(ID_ACTION_RECHARGE_SMS));
    for (unsigned autre : {ID_ACTION_NOUVEAU, ID_ACTION_MODIFIER, ID_ACTION_CISEXAMEN, ID_ACTION_FERMER_PATIENT, 24799u})
        EXPECT_EQ(0, Clic(autre)) << autre;
    EXPECT_EQ(0, ::SendMessageA(m_module.m_hWnd, WMU_ACTION_BUTTON_RIGHT_CLICK, ID_ACTION_ENREGISTRER, 0));
    EXPECT_EQ(3, ::SendMessageA(m_module.m_hWnd, WMU_ACTIVATE_VIEW, 1, 0));
    // Only the first page is journaled because the second has not been shown and has no window.
    // "enregistrer" occurs once, so the right click did not run the save.
    EXPECT_EQ((std::vector<std::string>{"enregistrer", "p1:sauve:", "module:sauve", "sms", "vue:1"}), g_journal);
}

TEST_F(BasesDesModules, TheSaveCarriesTheExchangeToEveryShownPageFirstAndARefusalStopsIt)
{
    CFeuilleDeTest& feuille = *m_module.m_feuille;
    ::SetDlgItemTextA(feuille.m_premiere.m_hWnd, 9101, "un");
    // Activating the second page creates its window, which brings it into the exchange. The clear
    // that follows drops whatever the page change itself journaled.
    ASSERT_TRUE(feuille.SetActivePage(1));
    ::SetDlgItemTextA(feuille.m_seconde.m_hWnd, 9101, "deux");
    g_journal.clear();
    EXPECT_EQ(7, Clic(ID_ACTION_ENREGISTRER));
    EXPECT_EQ((std::vector<std::string>{"enregistrer", "p1:sauve:un", "p2:sauve:deux", "module:sauve"}), g_journal);

    ::SetDlgItemTextA(feuille.m_premiere.m_hWnd, 9101, "refus");
    g_journal.clear();
    EXPECT_EQ(8, Clic(ID_ACTION_ENREGISTRER));
    // The refusal of p1 ends the exchange: neither p2 nor the module's own save is reached, and
    // UpdateData returns FALSE, hence the answer 8.
    EXPECT_EQ((std::vector<std::string>{"enregistrer", "p1:sauve:refus"}), g_journal);

    g_journal.clear();
    m_module.UpdateData(FALSE);
    // The module does not override AfficheLeContenu, so the display direction leaves entries from
    // the two pages alone.
    EXPECT_EQ((std::vector<std::string>{"p1:affiche", "p2:affiche"}), g_journal);
}
