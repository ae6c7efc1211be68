// The combo box whose entries are chosen and read by their number: a sorted
// list reorders the entries, the number still names the same one.
#include <gtest/gtest.h>

#include "common32.h"

namespace {

class ComboParDonnee : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixeRessourcesLangue(nullptr);
        m_parent = ::CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr,
                                     nullptr, nullptr);
        ASSERT_NE(m_parent, nullptr);
        HWND combo = ::CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT, 0, 0, 150, 120,
                                       m_parent, reinterpret_cast<HMENU>(100), nullptr, nullptr);
        ASSERT_NE(combo, nullptr);
        ASSERT_TRUE(m_combo.SubclassWindow(combo));
    }
    void TearDown() override
    {
        m_combo.UnsubclassWindow();
        ::DestroyWindow(m_parent);
    }
    CString TexteChoisi() const
    {
        CString texte;
        if (m_combo.GetCurSel() >= 0)
            m_combo.GetLBText(m_combo.GetCurSel(), texte);
        return texte;
    }

    HWND m_parent = nullptr;
    CQLComboBox m_combo;
};

}  // namespace

TEST_F(ComboParDonnee, ChoosesAndReadsByNumberWhateverTheSortedOrder)
{
    m_combo.AddString("Suédois", 0x41D);
    m_combo.AddString("Allemand", 0x407);
    m_combo.AddString(59999, 30041); // the text of a string of the program
    ASSERT_EQ(m_combo.GetCount(), 3);

    // Sorted: "Allemand", "Seulement dans le programme", "Suédois".
    EXPECT_EQ(m_combo.FindItemData(0x407), 0);
    EXPECT_EQ(m_combo.FindItemData(30041), 1);
    EXPECT_EQ(m_combo.FindItemData(0x41D), 2);

    EXPECT_EQ(m_combo.SelItemData(0x41D), 2);
    EXPECT_EQ(TexteChoisi(), "Suédois");
    EXPECT_EQ(m_combo.GetSelItemData(), 0x41Du);
    EXPECT_EQ(m_combo.SelItemData(30041), 1);
    EXPECT_EQ(TexteChoisi(), "Seulement dans le programme");
}

TEST_F(ComboParDonnee, ANumberNoEntryCarriesLeavesNoSelection)
{
    EXPECT_EQ(m_combo.GetSelItemData(), static_cast<DWORD_PTR>(-1)); // empty list
    m_combo.AddString("Français", 0x40C);
    m_combo.SelItemData(0x40C);
    ASSERT_EQ(m_combo.GetSelItemData(), 0x40Cu);

    // A stored choice the list lacks must not leave the former one chosen.
    EXPECT_EQ(m_combo.FindItemData(0x410), -1);
    EXPECT_EQ(m_combo.SelItemData(0x410), -1);
    EXPECT_EQ(m_combo.GetCurSel(), -1);
    EXPECT_EQ(m_combo.GetSelItemData(), static_cast<DWORD_PTR>(-1));
}
