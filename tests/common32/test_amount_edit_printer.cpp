// The amount edit (shown to the cent, read back, keys an amount cannot hold
// refused, its data exchange) and the swap of the system's default printer.
#include <gtest/gtest.h>

#include "common32.h"
#include "support/registry.h"

#include <cstring>
#include <optional>
#include <string>

namespace {

// A window with one amount edit of id 100, as a dialog holds it.
class EditMontant : public ::testing::Test {
protected:
    // The language comes first because the texts expected below are in the French form. The parent
    // is wrapped too, since the data exchange starts from a CWnd and finds the edit by its id.
    void SetUp() override
    {
        FixeLangID(0x40C);
        m_parent = ::CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                     nullptr, nullptr);
        ASSERT_NE(m_parent, nullptr);
        // For a child window, the menu parameter carries the control's id.
        HWND edit = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 150, 20, m_parent,
                                      reinterpret_cast<HMENU>(100), nullptr, nullptr);
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(m_edit.SubclassWindow(edit));
        ASSERT_TRUE(m_fenetre.Attach(m_parent));
    }
    // The wrappers let go of their windows before these are destroyed. Destroying the parent
    // destroys the edit with it.
    void TearDown() override
    {
        m_edit.UnsubclassWindow();
        m_fenetre.Detach();
        ::DestroyWindow(m_parent);
        FixeLangID(0x40C);
    }
    std::string Texte() const
    {
        char texte[64] = {};
        ::GetWindowTextA(m_edit.m_hWnd, texte, sizeof texte);
        return texte;
    }
    // Sends each key straight to the edit's window procedure, with no need for focus or a message
    // loop. The cast keeps a byte above 127 from becoming a negative value.
    void Taper(const char* touches)
    {
        for (const char* c = touches; *c; ++c)
            ::SendMessageA(m_edit.m_hWnd, WM_CHAR, static_cast<unsigned char>(*c), 1);
    }

    HWND m_parent = nullptr;
    CWnd m_fenetre;
    CEditMontant m_edit;
};

}  // namespace

TEST_F(EditMontant, ShowsTheAmountToTheCentAndReadsBackWhatWasTyped)
{
    // An amount counts ten-thousandths: 12345678 is 1234.5678, shown rounded to 1 234,57.
    m_edit.SetMontant(12345678);
    EXPECT_EQ(Texte(), "1 234,57");

    // Comma and point both serve as decimal sign: "12.5" gives 125000. An empty text, three
    // decimals after a comma and letters are refused. SetWindowText does not pass through the
    // keyboard, so even "abc" reaches the edit.
    struct Cas {
        const char* texte;
        BOOL lu;
        Montant montant;
    } cas[] = {
        {"1 234,56", TRUE, 12345600}, {"12.5", TRUE, 125000}, {"-3", TRUE, -30000},
        {"", FALSE, 777},             {"1,234", FALSE, 777},   {"abc", FALSE, 777},
    };
    for (const Cas& c : cas) {
        ::SetWindowTextA(m_edit.m_hWnd, c.texte);
        // 777 is a mark: a refused text must leave the caller's variable as it was.
        Montant montant = 777;
        EXPECT_EQ(m_edit.GetMontant(montant), c.lu) << c.texte;
        EXPECT_EQ(montant, c.montant) << c.texte;
    }
}

TEST_F(EditMontant, KeysAnAmountCannotHoldAreRefused)
{
    ::SetWindowTextA(m_edit.m_hWnd, "");
    // The letters a and x and the semicolon are dropped; digits, space and comma stay. The space
    // is then ignored on reading: "12 3,45" is 123.45, so 1234500.
    Taper("1a2 3x,4;5");
    EXPECT_EQ(Texte(), "12 3,45");
    Montant montant = 0;
    EXPECT_TRUE(m_edit.GetMontant(montant));
    EXPECT_EQ(montant, 1234500);
}

TEST_F(EditMontant, DataExchangeShowsAndSavesOrFailsOnTheEdit)
{
    Montant montant = 250000;
    // FALSE carries the variable to the edit, TRUE carries the edit to the variable.
    CDataExchange montrer(&m_fenetre, FALSE);
    DDX_Montant(&montrer, 100, montant);
    EXPECT_EQ(Texte(), "25,00");

    ::SetWindowTextA(m_edit.m_hWnd, "30,5");
    CDataExchange garder(&m_fenetre, TRUE);
    DDX_Montant(&garder, 100, montant);
    EXPECT_EQ(montant, 305000);

    ::SetWindowTextA(m_edit.m_hWnd, "trente");
    CDataExchange refuser(&m_fenetre, TRUE);
    // The exception is how an MFC data exchange is broken off. The variable must keep 305000, the
    // value of the last successful save.
    EXPECT_THROW(DDX_Montant(&refuser, 100, montant), CUserException);
    EXPECT_EQ(montant, 305000);
    EXPECT_EQ(Texte(), "trente") << "the edit keeps what was typed";
}

// ---------------------------------------------------------------------------
// The default printer

namespace {

// Here each value is named after a printer and holds its driver and port, as in "winspool,LPT1:".
constexpr char kPeripheriques[] = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Devices";
constexpr char kWindows[] = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows";

// Two printers the system knows for this user, and the default printer as it
// was given back afterwards.
class ImprimanteParDefaut : public ::testing::Test {
protected:
    // The present state is recorded before the two printers are added, so that TearDown can put it
    // back.
    void SetUp() override
    {
        m_avant = DPGetDefaultPrinter();
        m_deviceRegistre = qxtest::RegReadString(HKEY_CURRENT_USER, kWindows, "Device");
        char device[512] = {};
        // A length of 0 means that the entry is missing or empty; it is then kept as nullopt, and
        // TearDown removes it.
        m_deviceWinIni = ::GetProfileStringA("windows", "device", "", device, sizeof device) > 0
                             ? std::optional<std::string>(device)
                             : std::nullopt;
        for (const char* nom : {"Imprimante Accueil", "Imprimante Cabinet"})
            ASSERT_TRUE(qxtest::RegWriteString(HKEY_CURRENT_USER, kPeripheriques, nom, "winspool,LPT1:"));
    }
    // The default printer is first given back through the function under test, then the registry
    // value and the profile entry are written directly. The direct writes come last so that they
    // decide the final state. A null text in WriteProfileString deletes the entry.
    void TearDown() override
    {
        if (!m_avant.IsEmpty())
            DPSetDefaultPrinter(m_avant);
        for (const char* nom : {"Imprimante Accueil", "Imprimante Cabinet"})
            qxtest::RegDeleteValue(HKEY_CURRENT_USER, kPeripheriques, nom);
        // The prefix's default printer as it was, also when there was none.
        if (m_deviceRegistre)
            qxtest::RegWriteString(HKEY_CURRENT_USER, kWindows, "Device", *m_deviceRegistre);
        else
            qxtest::RegDeleteValue(HKEY_CURRENT_USER, kWindows, "Device");
        ::WriteProfileStringA("windows", "device", m_deviceWinIni ? m_deviceWinIni->c_str() : nullptr);
    }
    CString m_avant;
    std::optional<std::string> m_deviceRegistre;
    std::optional<std::string> m_deviceWinIni;
};

}  // namespace

TEST_F(ImprimanteParDefaut, ASwappedPrinterIsTheDefaultAndTheOldOneComesBack)
{
    ASSERT_TRUE(DPSetDefaultPrinter("Imprimante Accueil"));
    // The name is kept before the swap, as a caller would do to print elsewhere and then give the
    // old printer back.
    const CString sauvee = DPGetDefaultPrinter();
    EXPECT_EQ(sauvee, "Imprimante Accueil");

    ASSERT_TRUE(DPSetDefaultPrinter("Imprimante Cabinet"));
    EXPECT_EQ(DPGetDefaultPrinter(), "Imprimante Cabinet");
    ASSERT_TRUE(DPSetDefaultPrinter(sauvee));
    EXPECT_EQ(DPGetDefaultPrinter(), "Imprimante Accueil");

    // Names the system does not know change nothing.
    for (const char* nom : {"", "Imprimante Inconnue"})
        EXPECT_FALSE(DPSetDefaultPrinter(nom)) << nom;
    EXPECT_FALSE(DPSetDefaultPrinter(nullptr));
    EXPECT_EQ(DPGetDefaultPrinter(), "Imprimante Accueil");
}

TEST_F(ImprimanteParDefaut, ABufferTooSmallSaysHowMuchTheNameNeeds)
{
    ASSERT_TRUE(DPSetDefaultPrinter("Imprimante Cabinet"));
    // sizeof counts the terminating zero: 18 characters make 19 bytes. A buffer of exactly 19 is
    // enough, one of 18 is refused.
    const DWORD besoin = sizeof "Imprimante Cabinet";
    struct Cas {
        DWORD taille;
        BOOL lu;
        const char* texte;
    } cas[] = {{besoin, TRUE, "Imprimante Cabinet"}, {200, TRUE, "Imprimante Cabinet"}, {besoin - 1, FALSE, ""},
               {4, FALSE, ""}};
    for (const Cas& c : cas) {
        char nom[256];
        // Filled with x so that the empty string expected after a refusal can only come from the
        // function itself.
        std::memset(nom, 'x', sizeof nom);
        // Goes in as the size of the buffer and comes back as the size needed, also on success:
        // 200 becomes 19.
        DWORD taille = c.taille;
        EXPECT_EQ(DPGetDefaultPrinter(nom, &taille), c.lu) << c.taille;
        EXPECT_EQ(taille, besoin) << c.taille;
        EXPECT_STREQ(nom, c.texte) << c.taille;
    }
}
