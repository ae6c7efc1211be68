// The list view of a dialog template in report view: columns, items,
// subitems, item data and selection, through CListCtrl.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_dialogs.h"

using namespace afxtest;

namespace {

// One line of the list, as SetUp inserts it and as the tests expect to read it back. The data
// values differ per row, so a row can still be recognised by its data after a deletion or a sort.
struct Row {
    std::string nom;
    std::string prenom;
    std::string telephone;
    DWORD_PTR data;
};

// SortItems passes the item data of two rows, not their indexes. A negative answer puts a first:
// with a = 33 and b = 11 the result is -22, so 33 comes before 11. The cast narrows the difference
// to int, which holds for the small values used here.
int CALLBACK LargestDataFirst(LPARAM a, LPARAM b, LPARAM)
{
    return static_cast<int>(b - a);
}

std::vector<int> SelectedItems(const CListCtrl& list)
{
    // GetNextSelectedItem returns the index at pos and moves pos on by reference. A null position
    // ends the loop, so a list without selection gives an empty vector.
    std::vector<int> items;
    for (POSITION pos = list.GetFirstSelectedItemPosition(); pos;)
        items.push_back(list.GetNextSelectedItem(pos));
    return items;
}

class ListView : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These must be fatal: the lines below send messages to the list's window. Google Test
        // skips the test body when SetUp fails fatally, but still runs TearDown.
        ASSERT_TRUE(m_dlg.Create(IDD_LISTE, nullptr));
        ASSERT_NE(nullptr, m_dlg.m_liste.m_hWnd);
        CListCtrl& list = m_dlg.m_liste;
        EXPECT_EQ(0, list.InsertColumn(0, "Nom", LVCFMT_LEFT, 120));
        EXPECT_EQ(1, list.InsertColumn(1, "Prénom", LVCFMT_LEFT, 100));
        EXPECT_EQ(2, list.InsertColumn(2, "Téléphone", LVCFMT_RIGHT, 90));
        for (const Row& row : m_rows) {
            // Inserting at the current count appends, so item i shows m_rows[i]. The tests compare
            // by that index.
            int index = list.InsertItem(list.GetItemCount(), row.nom.c_str());
            ASSERT_GE(index, 0);
            EXPECT_TRUE(list.SetItemText(index, 1, row.prenom.c_str()));
            EXPECT_TRUE(list.SetItemText(index, 2, row.telephone.c_str()));
            EXPECT_TRUE(list.SetItemData(index, row.data));
        }
    }
    void TearDown() override { m_dlg.DestroyWindow(); }

    CDlgListe m_dlg;
    const std::vector<Row> m_rows = {
        {"Durand", "Anne", "01 02 03 04 05", 11},
        {"Martin", "Paul", "", 22},
        // Longer than any first guess of a buffer.
        {std::string(700, 'x'), "Éloïse", "06 07 08 09 10", 33},
    };
};

}  // namespace

TEST_F(ListView, ColumnsComeBack)
{
    CListCtrl& list = m_dlg.m_liste;
    EXPECT_EQ(3, list.GetColumnCount());
    EXPECT_EQ(CString("Prénom"), list.GetColumnHeading(1));
    EXPECT_EQ(120, list.GetColumnWidth(0));
    EXPECT_TRUE(list.SetColumnWidth(2, 140));
    EXPECT_EQ(140, list.GetColumnWidth(2));
    LVCOLUMNA column{};
    // The mask names the members GetColumn has to fill.
    column.mask = LVCF_FMT | LVCF_SUBITEM;
    ASSERT_TRUE(list.GetColumn(2, &column));
    // fmt can carry other bits than the alignment, so only the justification part is compared.
    EXPECT_EQ(LVCFMT_RIGHT, column.fmt & LVCFMT_JUSTIFYMASK);
    EXPECT_EQ(2, column.iSubItem);
    ASSERT_NE(nullptr, list.GetHeaderCtrl());
    EXPECT_EQ(3, list.GetHeaderCtrl()->GetItemCount());
}

TEST_F(ListView, ItemsSubitemsAndDataComeBack)
{
    CListCtrl& list = m_dlg.m_liste;
    // Fatal because the loop uses the list's own count to index m_rows.
    ASSERT_EQ(static_cast<int>(m_rows.size()), list.GetItemCount());
    for (int i = 0; i < list.GetItemCount(); ++i) {
        SCOPED_TRACE(i);
        const Row& row = m_rows[static_cast<size_t>(i)];
        EXPECT_EQ(row.nom, list.GetItemText(i, 0).str());
        EXPECT_EQ(row.prenom, list.GetItemText(i, 1).str());
        EXPECT_EQ(row.telephone, list.GetItemText(i, 2).str());
        EXPECT_EQ(row.data, list.GetItemData(i));
    }
    // Nothing there: empty, not garbage.
    EXPECT_EQ(CString(), list.GetItemText(99, 0));
    EXPECT_EQ(0u, list.GetItemData(99));
    char small[5];
    // Five bytes hold four characters and the terminator, so "Durand" is cut to "Dura". The result
    // counts the characters without the terminator.
    EXPECT_EQ(4, list.GetItemText(0, 0, small, sizeof small));
    EXPECT_STREQ("Dura", small);

    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(2, list.GetItemCount());
    // The items below a deleted one move up by one, and their data moves with them: "Martin" and
    // 22 are now at index 0.
    EXPECT_EQ(CString("Martin"), list.GetItemText(0, 0));
    EXPECT_EQ(22u, list.GetItemData(0));
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(0, list.GetItemCount());
}

TEST_F(ListView, SelectionIsWalkedByPosition)
{
    CListCtrl& list = m_dlg.m_liste;
    EXPECT_EQ(nullptr, list.GetFirstSelectedItemPosition());
    // The last argument is the mask of bits to change, so other state bits such as the focus are
    // left alone.
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(2u, list.GetSelectedCount());
    EXPECT_EQ((std::vector<int>{0, 2}), SelectedItems(list));
    // The search starts after the given item: from 0 it finds 2, although 0 is selected itself.
    EXPECT_EQ(2, list.GetNextItem(0, LVNI_SELECTED));

    list.SelectItemOnly(1);
    EXPECT_EQ((std::vector<int>{1}), SelectedItems(list));
    EXPECT_EQ(LVIS_FOCUSED, list.GetItemState(1, LVIS_FOCUSED));
    // No item has index -1, so this clears the selection without making a new one.
    list.SelectItemOnly(-1);
    EXPECT_EQ(0u, list.GetSelectedCount());
    EXPECT_TRUE(SelectedItems(list).empty());
}

TEST_F(ListView, FindAndSortByItemData)
{
    CListCtrl& list = m_dlg.m_liste;
    LVFINDINFOA find{};
    find.flags = LVFI_PARAM;
    find.lParam = 22;
    // With LVFI_PARAM only the item data is compared, and 22 belongs to the second row.
    EXPECT_EQ(1, list.FindItem(&find));
    EXPECT_TRUE(list.SortItems(&LargestDataFirst, 0));
    EXPECT_EQ(33u, list.GetItemData(0));
    // Sorting leaves 33, 22, 11, so the first row inserted is now last, its text still with its
    // data.
    EXPECT_EQ(CString("Durand"), list.GetItemText(2, 0));
}

TEST(ListViewHeader, TheHeaderWrapperLetsGoWithTheList)
{
    CDlgListe dlg;
    ASSERT_TRUE(dlg.Create(IDD_LISTE, nullptr));
    CHeaderCtrl* header = dlg.m_liste.GetHeaderCtrl();
    ASSERT_NE(nullptr, header);
    // Kept apart because the wrapper's own handle is expected to be null after the destruction,
    // while the window map must still be asked about the old value.
    HWND headerWindow = header->m_hWnd;
    EXPECT_EQ(header, CWnd::FromHandlePermanent(headerWindow));
    dlg.DestroyWindow();
    // No stale handle left in the wrapper or the window map.
    EXPECT_EQ(nullptr, header->m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(headerWindow));
}
