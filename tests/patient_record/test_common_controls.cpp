// The common library's multi-column list as the record module's lists use
// it: rows from texts, records and owned objects, layouts restored and
// saved, the owner told of a click.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "afx.h"
#include "common32.h"
#include "support/registry.h"
#include "wmu_messages.h"

namespace {

constexpr char kSection[] = "Propriétés\\Tests\\ListeMC";
// Counts destroyed row objects, to show that the list frees those it was given. Being global, it
// is set back to 0 by the test that reads it.
int g_objetsDetruits = 0;

class CObjEssai : public CObjLigneMC {
public:
    explicit CObjEssai(std::string nom) : m_nom(std::move(nom)) {}
    ~CObjEssai() override { ++g_objetsDetruits; }
    // Column 0 gives the object's own name and the others a fixed text, so the cell's text visibly
    // comes from the object.
    CString TexteColonne(int nColonne) const override { return nColonne == 0 ? CString(m_nom.c_str()) : CString("objet"); }

private:
    std::string m_nom;
};

// Parent window that keeps the list's click notices in order of arrival, then lets the base class
// handle them as usual.
class CParentEspion : public CWnd {
public:
    std::vector<std::pair<WPARAM, LPARAM>> m_clics;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WMU_CLIC_LISTE)
            m_clics.emplace_back(wParam, lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class ListeMultiColonnes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An application object is created only when none exists yet; otherwise m_app stays empty
        // and TearDown leaves the existing one alone.
        if (!AfxGetApp())
            m_app = std::make_unique<CWinApp>("test_patient_record_module");
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr,
                                      nullptr));
        m_liste = std::make_unique<CQLListBoxMC>();
        // The fourth argument is the field's byte offset in a record: the name starts at 4, the
        // number at 0 and the date at 12. The order of the columns is therefore not that of the
        // bytes.
        m_liste->AjouterColonne("Nom", 12, 8, 4, 8, CQLListBoxMC::FORMAT_TEXTE);
        m_liste->AjouterColonne("Numéro", 12, 4, 0, 4, CQLListBoxMC::FORMAT_ENTIER);
        m_liste->AjouterColonne("Date", 12, 4, 12, 4, CQLListBoxMC::FORMAT_DATE);
        ASSERT_TRUE(m_liste->Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_USETABSTOPS, CRect(10, 30, 300, 200),
                                    &m_parent, 4321));
        // The control's id, 4321, forms the name of the stored entry. Emptying it keeps a layout
        // saved by an earlier test from being restored.
        EcrireApplicationIni(kSection, "Liste4321", "");
    }
    void TearDown() override
    {
        // The list goes before its parent, because destroying the parent window would also destroy
        // the child window under a live object.
        m_liste.reset();
        m_parent.DestroyWindow();
        m_app.reset();
    }
    std::unique_ptr<CWinApp> m_app;
    CParentEspion m_parent;
    std::unique_ptr<CQLListBoxMC> m_liste;
};

} // namespace

TEST_F(ListeMultiColonnes, RowsReadFromRecordsTextsAndObjectsGiveTheirCells)
{
    unsigned char record[16] = {};
    const std::int32_t numero = 42;
    std::memcpy(record, &numero, 4);
    std::memcpy(record + 4, "DUPONTXY", 8);  // no terminator: the field's width ends it
    const std::int32_t jour = 45000;          // 15/03/2023
    std::memcpy(record + 12, &jour, 4);
    EXPECT_EQ(0, m_liste->AjouteEnregistrement(record, sizeof record));
    // A record too short for a field leaves that cell empty.
    EXPECT_EQ(1, m_liste->AjouteEnregistrement(record, 12));
    // Tabs separate the cells; the missing third one reads as empty.
    EXPECT_EQ(2, m_liste->AjouteLigne("MARTIN\t7"));
    g_objetsDetruits = 0;
    // Ownership passes to the list here, and emptying the list further down must destroy this one
    // object.
    EXPECT_EQ(3, m_liste->AjouteObjet(std::make_unique<CObjEssai>("objet 1")));

    EXPECT_EQ("DUPONTXY", std::string(m_liste->TexteCellule(0, 0)));
    EXPECT_EQ("42", std::string(m_liste->TexteCellule(0, 1)));
    EXPECT_EQ("15/03/2023", std::string(m_liste->TexteCellule(0, 2)));
    EXPECT_EQ("", std::string(m_liste->TexteCellule(1, 2)));
    EXPECT_EQ("MARTIN", std::string(m_liste->TexteCellule(2, 0)));
    EXPECT_EQ("7", std::string(m_liste->TexteCellule(2, 1)));
    EXPECT_EQ("", std::string(m_liste->TexteCellule(2, 2)));
    EXPECT_EQ("objet 1", std::string(m_liste->TexteCellule(3, 0)));
    EXPECT_NE(nullptr, m_liste->ObjetLigne(3));
    EXPECT_EQ(nullptr, m_liste->ObjetLigne(2));
    // A row that does not exist gives an empty text.
    EXPECT_EQ("", std::string(m_liste->TexteCellule(9, 0)));
    EXPECT_EQ("Numéro", std::string(m_liste->TitreColonne(1)));

    m_liste->ViderLaListe();
    EXPECT_EQ(0, m_liste->GetCount());
    EXPECT_EQ(1, g_objetsDetruits);
}

TEST_F(ListeMultiColonnes, ALayoutIsRestoredWhenItFitsTheColumnsAndSavedAsShown)
{
    struct Cas {
        const char* stocke;
        std::vector<int> ordre;
        std::vector<int> bords;
    };
    // The third number is the count of columns, followed by pairs of column and right edge:
    // "2,30;0,70;1,100" shows column 2 up to 30, then 0 up to 70, then 1 up to 100. One bad pair
    // rejects the stored layout as a whole and the default is used.
    const Cas cas[] = {
        {"", {0, 1, 2}, {20, 60, 100}},                       // nothing stored: the default
        {"0;1;3;2,30;0,70;1,100", {2, 0, 1}, {30, 70, 100}},  // a stored layout
        {"0;1;2;2,50;0,100", {2, 0}, {50, 100}},               // some columns shown
        {"0;1;4;0,20;1,40;2,60;3,100", {0, 1, 2}, {20, 60, 100}}, // more columns than the list has
        {"0;1;2;0,50;3,100", {0, 1, 2}, {20, 60, 100}},       // a column the list lacks
        {"0;1;3;0,30;0,70;1,100", {0, 1, 2}, {20, 60, 100}},  // a column twice
        {"0;1;3;0,80;1,70;2,100", {0, 1, 2}, {20, 60, 100}},  // edges going back
        {"0;1;3;0,30;1,x;2,100", {0, 1, 2}, {20, 60, 100}},   // not a number
    };
    for (const Cas& c : cas) {
        EcrireApplicationIni(kSection, "Liste4321", c.stocke);
        // The result is true even when the stored text is rejected, since the default layout given
        // as second argument is then applied.
        EXPECT_TRUE(m_liste->RestaureLaListe(kSection, "0;1;3;0,20;1,60;2,100")) << c.stocke;
        EXPECT_EQ(c.ordre, m_liste->OrdreDesColonnes()) << c.stocke;
        EXPECT_EQ(c.bords, m_liste->BordsDesColonnes()) << c.stocke;
    }
    ASSERT_TRUE(m_liste->AppliqueDisposition("0;1;3;1,10;2,50;0,100"));
    EXPECT_TRUE(m_liste->SauveLaListe(kSection));
    EXPECT_EQ("0;1;3;1,10;2,50;0,100", std::string(LireApplicationIni(kSection, "Liste4321", "")));
    // Rows show their cells in the order of the layout.
    m_liste->AjouteLigne("a\tb\tc");
    CString affiche;
    m_liste->GetText(0, affiche);
    // Layout 1, 2, 0 turns the cells a, b, c into b, c, a; the row's own data keeps its column
    // numbers.
    EXPECT_EQ("b\tc\ta", std::string(affiche));
}

TEST_F(ListeMultiColonnes, AClickOnARowTellsTheOwnerWithTheListsIdAndTheRow)
{
    m_liste->AjouteLigne("un");
    m_liste->AjouteLigne("deux");
    const int hauteur = static_cast<int>(::SendMessageA(m_liste->m_hWnd, LB_GETITEMHEIGHT, 0, 0));
    // One and a half row heights down is the middle of the second row, index 1: with a height of
    // 16, y is 24.
    const LPARAM point = MAKELPARAM(5, hauteur + hauteur / 2);
    ::SendMessageA(m_liste->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, point);
    ::SendMessageA(m_liste->m_hWnd, WM_LBUTTONUP, 0, point);
    // Button down and up together make a single notice, with the list's id in wParam and the row
    // in lParam.
    ASSERT_EQ(1u, m_parent.m_clics.size());
    EXPECT_EQ(4321u, m_parent.m_clics[0].first);
    EXPECT_EQ(1, m_parent.m_clics[0].second);
}
