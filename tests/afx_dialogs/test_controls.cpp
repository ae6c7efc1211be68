// The other control wrappers, on controls they create: what each message
// pair gives back.
#include <gtest/gtest.h>

#include <string>

#include "fixture_dialogs.h"

using namespace afxtest;

namespace {

// Each test gets its own top window, and the controls it creates are children of that window. The
// controls are locals of the test body, so their objects are gone before m_top is destroyed.
// m_rect serves the tests to which the size does not matter.
class Controls : public ::testing::Test {
protected:
    TopWindow m_top;
    CRect m_rect{10, 10, 200, 40};
};

}  // namespace

TEST_F(Controls, SpinGivesItsPositionAlone)
{
    CEdit buddy;
    CSpinButtonCtrl spin;
    ASSERT_TRUE(buddy.Create(WS_VISIBLE | WS_BORDER, m_rect, &m_top.Wnd(), 10));
    // UDS_SETBUDDYINT makes the spin control write its position into the buddy as text and read it
    // back from there. The test relies on both directions: 42 appears in the edit, and "abc" typed
    // there spoils the position.
    ASSERT_TRUE(spin.Create(WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT, m_rect, &m_top.Wnd(), 11));
    spin.SetBuddy(&buddy);
    EXPECT_EQ(buddy.m_hWnd, spin.GetBuddy()->m_hWnd);
    spin.SetRange32(0, 100);
    // The bounds start at -1, which is neither expected value, so a GetRange that wrote nothing
    // would be noticed.
    int lower = -1, upper = -1;
    spin.GetRange(lower, upper);
    EXPECT_EQ(0, lower);
    EXPECT_EQ(100, upper);
    // The UDM_GETPOS message returns the position in its low word and an error flag in its high
    // word. GetPos has to give 42 with no flag mixed in.
    spin.SetPos(42);
    EXPECT_EQ(42, spin.GetPos());
    EXPECT_EQ(CString("42"), buddy.GetWindowText());
    // A buddy text that is no number is reported, not read as a position.
    buddy.SetWindowText("abc");
    BOOL error = FALSE;
    spin.GetPos32(&error);
    EXPECT_TRUE(error);
}

TEST_F(Controls, ProgressAndSliderKeepTheirRanges)
{
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_VISIBLE, m_rect, &m_top.Wnd(), 12));
    progress.SetRange32(0, 1000);
    // SetPos returns the position it replaces, hence 0 here and 250 only from the GetPos that
    // follows.
    EXPECT_EQ(0, progress.SetPos(250));
    EXPECT_EQ(250, progress.GetPos());
    // From 250, one step of 100 gives 350, and the offset of -50 then gives 300.
    progress.SetStep(100);
    progress.StepIt();
    EXPECT_EQ(350, progress.GetPos());
    progress.OffsetPos(-50);
    EXPECT_EQ(300, progress.GetPos());
    int low = -1, high = -1;
    progress.GetRange(low, high);
    EXPECT_EQ(0, low);
    EXPECT_EQ(1000, high);

    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_VISIBLE | TBS_HORZ, m_rect, &m_top.Wnd(), 13));
    slider.SetRange(10, 20);
    EXPECT_EQ(10, slider.GetRangeMin());
    EXPECT_EQ(20, slider.GetRangeMax());
    // 25 lies above the range of 10 to 20, so the slider stops at 20; 15 lies inside and is kept
    // as given.
    slider.SetPos(25);
    EXPECT_EQ(20, slider.GetPos());
    slider.SetPos(15);
    EXPECT_EQ(15, slider.GetPos());
}

TEST_F(Controls, DatePickerWithAndWithoutADate)
{
    CDateTimeCtrl picker;
    // DTS_SHOWNONE adds the check box that lets the picker hold no date. Without this style the
    // second part of the test could not work, as the control would refuse an empty value.
    ASSERT_TRUE(picker.Create(WS_VISIBLE | DTS_SHORTDATEFORMAT | DTS_SHOWNONE, m_rect, &m_top.Wnd(), 14));
    // The 29th of February exists only in leap years such as 2024, so a slip in converting day or
    // month would show.
    ASSERT_TRUE(picker.SetTime(COleDateTime(2024, 2, 29, 0, 0, 0)));
    COleDateTime date;
    ASSERT_TRUE(picker.GetTime(date));
    EXPECT_EQ(COleDateTime::valid, date.GetStatus());
    EXPECT_EQ(2024, date.GetYear());
    EXPECT_EQ(2, date.GetMonth());
    EXPECT_EQ(29, date.GetDay());

    COleDateTime none;
    none.SetStatus(COleDateTime::null);
    EXPECT_TRUE(picker.SetTime(none));
    SYSTEMTIME raw{};
    EXPECT_EQ(static_cast<DWORD>(GDT_NONE), picker.GetTime(&raw));
    // Starts as a valid date, so the null status found below must have been written by GetTime.
    // Having no date is a successful reading: GetTime still returns true.
    COleDateTime back(2000, 1, 1, 0, 0, 0);
    EXPECT_TRUE(picker.GetTime(back));
    EXPECT_EQ(COleDateTime::null, back.GetStatus());

    COleDateTime wrong;
    // A null status means "no date" and is accepted above; an invalid one stands for a failed
    // value and must be refused instead of clearing the picker.
    wrong.SetStatus(COleDateTime::invalid);
    EXPECT_FALSE(picker.SetTime(wrong));
}

TEST_F(Controls, TabTexts)
{
    CTabCtrl tab;
    ASSERT_TRUE(tab.Create(WS_VISIBLE, CRect(0, 0, 300, 200), &m_top.Wnd(), 15));
    EXPECT_EQ(0, tab.InsertItem(0, "Identité"));
    EXPECT_EQ(1, tab.InsertItem(1, "Médical"));
    EXPECT_EQ(2, tab.GetItemCount());
    EXPECT_EQ(CString("Médical"), tab.GetItemText(1));
    EXPECT_TRUE(tab.SetItemText(1, "Assurances"));
    EXPECT_EQ(CString("Assurances"), tab.GetItemText(1));
    // Only the indices 0 and 1 exist. An index past the end gives an empty text.
    EXPECT_EQ(CString(), tab.GetItemText(5));
    tab.SetCurSel(1);
    EXPECT_EQ(1, tab.GetCurSel());
}

TEST_F(Controls, TreeItemsAndRelations)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES, CRect(0, 0, 200, 200), &m_top.Wnd(), 16));
    HTREEITEM root = tree.InsertItem("Patients");
    // No position is given, and the checks below expect the order of insertion: Durand is the
    // first child of the root and Martin the sibling after it.
    HTREEITEM durand = tree.InsertItem("Durand", root);
    HTREEITEM martin = tree.InsertItem("Martin", root);
    ASSERT_TRUE(root && durand && martin);
    tree.SetItemData(martin, 22);
    EXPECT_EQ(3u, tree.GetCount());
    EXPECT_EQ(root, tree.GetRootItem());
    EXPECT_EQ(durand, tree.GetChildItem(root));
    EXPECT_EQ(martin, tree.GetNextSiblingItem(durand));
    EXPECT_EQ(root, tree.GetParentItem(martin));
    EXPECT_TRUE(tree.ItemHasChildren(root));
    EXPECT_FALSE(tree.ItemHasChildren(martin));
    EXPECT_EQ(CString("Martin"), tree.GetItemText(martin));
    EXPECT_EQ(22u, tree.GetItemData(martin));
    EXPECT_TRUE(tree.SelectItem(durand));
    EXPECT_EQ(durand, tree.GetSelectedItem());
    // Durand is the selected item when it is deleted. Martin then moves up as the first child of
    // the root.
    EXPECT_TRUE(tree.DeleteItem(durand));
    EXPECT_EQ(martin, tree.GetChildItem(root));
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(0u, tree.GetCount());
}

TEST_F(Controls, ToolTipTextsOfWindows)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER, m_rect, &m_top.Wnd(), 17));
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&m_top.Wnd(), TTS_ALWAYSTIP));
    EXPECT_FALSE(tips.HasTool(&edit));
    ASSERT_TRUE(tips.AddTool(&edit, "Nom de naissance"));
    EXPECT_TRUE(tips.HasTool(&edit));
    EXPECT_EQ(1, tips.GetToolCount());
    CString text;
    tips.GetText(text, &edit);
    EXPECT_EQ(CString("Nom de naissance"), text);
    // A text longer than the old eighty characters is kept whole.
    std::string longText(300, 'n');
    // 300 characters are well beyond eighty, so a cut at that size could not pass the comparison
    // of the whole text.
    tips.UpdateTipText(longText.c_str(), &edit);
    tips.GetText(text, &edit);
    EXPECT_EQ(longText, text.str());
    tips.DelTool(&edit);
    EXPECT_FALSE(tips.HasTool(&edit));
    // text still holds the 300 characters of the previous call. Finding it empty proves that
    // GetText clears its result for a window that is no longer a tool.
    tips.GetText(text, &edit);
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(Controls, ListAndComboBoxTextsAndData)
{
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_NOTIFY, CRect(0, 0, 100, 100), &m_top.Wnd(), 18));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 100, 100), &m_top.Wnd(), 19));
    // The texts are added in alphabetical order, so Lyon, Paris and Pau have the indices 0, 1 and
    // 2 whether or not a list sorts. The data of each item is the length of its text: 4, 5 and 3.
    for (const char* text : {"Lyon", "Paris", "Pau"}) {
        list.SetItemData(list.AddString(text), static_cast<DWORD_PTR>(strlen(text)));
        combo.SetItemData(combo.AddString(text), static_cast<DWORD_PTR>(strlen(text)));
    }
    CString text;
    list.GetText(1, text);
    EXPECT_EQ(CString("Paris"), text);
    combo.GetLBText(2, text);
    EXPECT_EQ(CString("Pau"), text);
    // There is no item 7. text held "Pau" from the call before, so it has to be emptied, not left
    // alone.
    combo.GetLBText(7, text);
    EXPECT_TRUE(text.IsEmpty());
    // A start of -1 searches from the first item. Exact searches ignore case but want the whole
    // text; FindString takes a beginning, and "Pa" stops at Paris, before Pau.
    EXPECT_EQ(2, list.FindStringExact(-1, "pau"));
    EXPECT_EQ(1, combo.FindString(-1, "Pa"));
    EXPECT_EQ(2, combo.FindStringExact(-1, "PAU"));
    EXPECT_EQ(3u, combo.GetItemData(2));
    EXPECT_EQ(5u, list.GetItemData(1));
    EXPECT_EQ(0, combo.SelectString(-1, "Ly"));
    EXPECT_EQ(0, combo.GetCurSel());
}

TEST_F(Controls, EditSelectionAndLines)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, CRect(0, 0, 200, 100), &m_top.Wnd(), 20));
    // Without ES_AUTOHSCROLL a multiline edit wraps long lines and counts the pieces. Both lines
    // must fit the width of 200 for the count to be 2.
    edit.SetWindowText("première\r\nseconde ligne");
    EXPECT_EQ(2, edit.GetLineCount());
    EXPECT_EQ(CString("seconde ligne"), edit.GetLine(1));
    EXPECT_EQ(CString("première"), edit.GetLine(0));
    edit.SetSel(0, 8);
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(0, start);
    EXPECT_EQ(8, end);
    edit.ReplaceSel("1re");
    EXPECT_EQ(CString("1re"), edit.GetLine(0));
    // The limit applies to what a user types. The text is already longer than 12 characters at
    // this point, and setting the limit does not cut it.
    edit.LimitText(12);
    EXPECT_EQ(12u, edit.GetLimitText());
    EXPECT_TRUE(edit.SetReadOnly(TRUE));
    EXPECT_TRUE(edit.GetStyle() & ES_READONLY);
}

TEST_F(Controls, AnAnimationMissingFromTheChainLeavesTheControlEmpty)
{
    CAnimateCtrl animation;
    ASSERT_TRUE(animation.Create(WS_VISIBLE | ACS_CENTER | ACS_TRANSPARENT, m_rect, &m_top.Wnd(), 21));
    // A failed Open must not cost the control its window: Play reports failure because nothing is
    // loaded, the window still exists, and Close can be called all the same.
    EXPECT_FALSE(animation.Open(30749u));
    EXPECT_FALSE(animation.Play());
    EXPECT_TRUE(IsWindow(animation.m_hWnd));
    animation.Close();
}
