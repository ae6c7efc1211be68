// Property sheets of three pages: modal with its buttons, and as a child
// window of a dialog without buttons.
#include <gtest/gtest.h>

#include "fixture_dialogs.h"

using namespace afxtest;
using qxtest::DialogAnswerer;

namespace {

// The pages of one sheet, kept together. The sheet works with the addresses of these objects, as
// GetPage shows, so they must stay in place while it is used.
struct ThreePages {
    CPageTexte p1;
    CPageNombre p2;
    CPageMedical p3;
    void AddTo(CPropertySheet& sheet)
    {
        // The order of the calls fixes the indexes: p1 is 0, p2 is 1 and p3 is 2.
        sheet.AddPage(&p1);
        sheet.AddPage(&p2);
        sheet.AddPage(&p3);
    }
};

// Clicks a tab as the mouse would, so that the tab control asks the sheet.
void ClickTab(CPropertySheet& sheet, int index)
{
    CTabCtrl* tab = sheet.GetTabControl();
    CRect item;
    ASSERT_TRUE(tab->GetItemRect(index, &item));
    // GetItemRect answers in the tab control's client coordinates, which is also what the mouse
    // messages carry, so no conversion is needed.
    LPARAM at = MAKELPARAM(item.CenterPoint().x, item.CenterPoint().y);
    // Sent rather than posted, so the page change, or its refusal, is over when ClickTab returns
    // and callers can check at once.
    tab->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    tab->SendMessage(WM_LBUTTONUP, 0, at);
}

}  // namespace

TEST(PropertySheets, ModalSheetCreatesPagesWhenShownAndAppliesThemOnOK)
{
    CFeuilleEssai sheet;
    ThreePages pages;
    pages.p1.m_strTexte = "alpha";
    pages.p2.m_nNombre = 3;
    pages.AddTo(sheet);
    // The page list and the active page can be asked before the sheet has a window.
    EXPECT_EQ(3, sheet.GetPageCount());
    EXPECT_EQ(&pages.p2, sheet.GetPage(1));
    EXPECT_EQ(&pages.p1, sheet.GetActivePage());

    DialogAnswerer answerer;
    answerer.Then(RunScript());
    sheet.m_script.Add([&] {
        HWND h = sheet.m_hWnd;
        EXPECT_EQ("Fiche du patient", qxtest::DialogView(h).Title());
        CTabCtrl* tab = sheet.GetTabControl();
        ASSERT_EQ(3, tab->GetItemCount());
        // Template captions, or the caption string given to the page.
        EXPECT_EQ(CString("Identité"), tab->GetItemText(0));
        EXPECT_EQ(CString("Assurances"), tab->GetItemText(1));
        EXPECT_EQ(CString("Médical"), tab->GetItemText(2));
        EXPECT_TRUE(GetDlgItem(h, IDOK) && GetDlgItem(h, IDCANCEL) && GetDlgItem(h, ID_APPLY_NOW));
        // Apply stays grey until a page reports a change, which SetModified does further down.
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(h, ID_APPLY_NOW)));
        // Only the first page has a window yet.
        ASSERT_NE(nullptr, pages.p1.m_hWnd);
        EXPECT_EQ(h, GetParent(pages.p1.m_hWnd));
        EXPECT_TRUE(IsWindowVisible(pages.p1.m_hWnd));
        EXPECT_EQ(nullptr, pages.p2.m_hWnd);
        EXPECT_EQ(nullptr, pages.p3.m_hWnd);
        EXPECT_EQ(1, pages.p1.m_nInits);
        EXPECT_EQ(1, pages.p1.m_nActivations);
        EXPECT_EQ(1, sheet.m_nInits);
        EXPECT_EQ("alpha", TextOf(pages.p1.m_hWnd, IDC_PAGE_1_TEXTE));

        SetDlgItemTextA(pages.p1.m_hWnd, IDC_PAGE_1_TEXTE, "bêta");
        // Changing the tab is what carries "bêta" into the member. The second page gets its window
        // at this moment, filled from its own member.
        ClickTab(sheet, 1);
        // Leaving the first page stored it.
        EXPECT_EQ(1, pages.p1.m_nDesactivations);
        EXPECT_EQ(CString("bêta"), pages.p1.m_strTexte);
        EXPECT_EQ(&pages.p2, sheet.GetActivePage());
        EXPECT_EQ(1, sheet.GetActiveIndex());
        ASSERT_NE(nullptr, pages.p2.m_hWnd);
        EXPECT_TRUE(IsWindowVisible(pages.p2.m_hWnd));
        EXPECT_FALSE(IsWindowVisible(pages.p1.m_hWnd));
        EXPECT_EQ("3", TextOf(pages.p2.m_hWnd, IDC_PAGE_2_NOMBRE));
        // Inside the tab's display area.
        CRect page, area = sheet.GetPageRect();
        GetWindowRect(pages.p2.m_hWnd, &page);
        // GetWindowRect answers in screen coordinates, while the page area is relative to the
        // sheet, so the two can be compared only after this.
        sheet.ScreenToClient(&page);
        EXPECT_EQ(area.TopLeft(), page.TopLeft());

        SetDlgItemTextA(pages.p2.m_hWnd, IDC_PAGE_2_NOMBRE, "5");
        pages.p2.SetModified();
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(h, ID_APPLY_NOW)));
        Click(h, IDOK);
    });
    EXPECT_EQ(IDOK, sheet.DoModal());
    EXPECT_EQ(5, pages.p2.m_nNombre);
    EXPECT_EQ(CString("bêta"), pages.p1.m_strTexte);
    // Applied: the pages that had a window, not the one never shown.
    EXPECT_EQ(1, pages.p1.m_nApplications);
    EXPECT_EQ(1, pages.p2.m_nApplications);
    EXPECT_EQ(0, pages.p3.m_nApplications);
    EXPECT_EQ(0, pages.p3.m_nInits);
    // Applying the page also took back its modified mark.
    EXPECT_FALSE(pages.p2.IsModified());
    EXPECT_EQ(nullptr, sheet.m_hWnd);
    EXPECT_EQ(nullptr, pages.p1.m_hWnd);
}

TEST(PropertySheets, APageThatFailsItsExchangeKeepsItsTabAndTheSheetOpen)
{
    CFeuilleEssai sheet;
    ThreePages pages;
    pages.AddTo(sheet);
    sheet.SetActivePage(1);
    std::string tabMessage, okMessage;
    HWND dialog = nullptr;
    int tabAfterRefusal = -1;
    bool openAfterOk = false;
    DialogAnswerer answerer;
    // Three windows are expected in this order: the sheet, the box from the refused tab change,
    // and the box from the refused OK. Each answer lets the next script step run.
    answerer.Then(RunScript())
        .Then(AnswerBoxThenScript(tabMessage, dialog))
        .Then(AnswerBoxThenScript(okMessage, dialog));
    sheet.m_script.Add([&] {
        dialog = sheet.m_hWnd;
        EXPECT_EQ(nullptr, pages.p1.m_hWnd);   // the start page was the second
        // The page accepts 1 to 10, so 0 makes its exchange fail.
        SetDlgItemTextA(pages.p2.m_hWnd, IDC_PAGE_2_NOMBRE, "0");
        ClickTab(sheet, 2);
    });
    sheet.m_script.Add([&] {
        // The tab control must still show index 1: a refused page change may not leave the tab and
        // the visible page apart.
        tabAfterRefusal = sheet.GetTabControl()->GetCurSel();
        // The refusal came before the third page was created.
        EXPECT_EQ(nullptr, pages.p3.m_hWnd);
        Click(dialog, IDOK);
    });
    sheet.m_script.Add([&] {
        openAfterOk = IsWindowVisible(dialog);
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
    EXPECT_EQ("Entrez un nombre entier compris entre 1 et 10.", tabMessage);
    // The same text twice shows that leaving the page and pressing OK run the same check.
    EXPECT_EQ(tabMessage, okMessage);
    EXPECT_EQ(1, tabAfterRefusal);
    EXPECT_TRUE(openAfterOk);
    // OK stopped at the failed exchange, before the page was applied.
    EXPECT_EQ(0, pages.p2.m_nApplications);
    // Cancel reached the page that had a window.
    EXPECT_EQ(1, pages.p2.m_nAnnulations);
    EXPECT_EQ(0, pages.p1.m_nAnnulations);
}

TEST(PropertySheets, APageMayRefuseCancel)
{
    CFeuilleEssai sheet;
    ThreePages pages;
    pages.AddTo(sheet);
    pages.p1.m_bRefuseCancel = TRUE;
    bool openAfterCancel = false;
    DialogAnswerer answerer;
    answerer.Then(RunScript());
    sheet.m_script.Add([&] {
        Click(sheet.m_hWnd, IDCANCEL);
        openAfterCancel = IsWindowVisible(sheet.m_hWnd);
        // The refusal is lifted so that the second Cancel can close the sheet; otherwise DoModal
        // would not return.
        pages.p1.m_bRefuseCancel = FALSE;
        Click(sheet.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
    EXPECT_TRUE(openAfterCancel);
}

TEST(PropertySheets, ChildSheetOfADialogHasNoButtonsAndTabsWithTheDialog)
{
    CDlgHote host;
    ASSERT_TRUE(host.Create(IDD_HOTE, nullptr));
    // The host creates the sheet itself while it is being created, and this flag carries the
    // result out.
    ASSERT_TRUE(host.m_bSheetCreated);
    CPropertySheet& sheet = host.m_sheet;
    EXPECT_EQ(host.m_hWnd, GetParent(sheet.m_hWnd));
    EXPECT_TRUE(sheet.GetStyle() & WS_CHILD);
    EXPECT_TRUE(IsWindowVisible(sheet.m_hWnd));
    // The three buttons a modal sheet has are absent; the surrounding dialog decides when the
    // sheet goes.
    EXPECT_EQ(nullptr, GetDlgItem(sheet.m_hWnd, IDOK));
    EXPECT_EQ(nullptr, GetDlgItem(sheet.m_hWnd, IDCANCEL));
    EXPECT_EQ(nullptr, GetDlgItem(sheet.m_hWnd, ID_APPLY_NOW));
    EXPECT_EQ(3, sheet.GetTabControl()->GetItemCount());
    ASSERT_NE(nullptr, host.m_page1.m_hWnd);
    EXPECT_EQ(sheet.m_hWnd, GetParent(host.m_page1.m_hWnd));

    // Selecting a page by code creates its window and moves the tab, just as a click does.
    EXPECT_TRUE(sheet.SetActivePage(2));
    EXPECT_EQ(&host.m_page3, sheet.GetActivePage());
    ASSERT_NE(nullptr, host.m_page3.m_hWnd);
    EXPECT_TRUE(IsWindowVisible(host.m_page3.m_hWnd));
    EXPECT_EQ(2, sheet.GetTabControl()->GetCurSel());

    // Tab from the dialog's edit goes on into the sheet.
    HWND edit = GetDlgItem(host.m_hWnd, IDC_HOTE_PLACE);
    SetFocus(edit);
    // Checked first, since Tab moves on from whichever control has the focus.
    ASSERT_EQ(edit, GetFocus());
    PostMessageA(edit, WM_KEYDOWN, VK_TAB, 1);
    PumpPending();
    EXPECT_TRUE(IsChild(sheet.m_hWnd, GetFocus()));

    // Destroying the host takes the sheet and its pages along, and each wrapper checked below must
    // have dropped its handle.
    host.DestroyWindow();
    EXPECT_EQ(nullptr, sheet.m_hWnd);
    EXPECT_EQ(nullptr, host.m_page1.m_hWnd);
    EXPECT_EQ(nullptr, host.m_page3.m_hWnd);
}

TEST(PropertySheets, AChildSheetNeedsAParent)
{
    CPropertySheet sheet;
    CPageTexte page;
    sheet.AddPage(&page);
    // A child window cannot exist without a parent, so Create has to fail and leave no handle.
    EXPECT_FALSE(sheet.Create(nullptr, WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(nullptr, sheet.m_hWnd);
}

TEST(PropertySheets, PagesAddedAndRemovedWhileShown)
{
    CDlgHote host;
    ASSERT_TRUE(host.Create(IDD_HOTE, nullptr));
    CPropertySheet& sheet = host.m_sheet;
    // Makes the page that is about to be removed the active one, the case where the sheet must
    // choose another.
    sheet.SetActivePage(1);
    sheet.RemovePage(&host.m_page2);
    // The page before it took its place; its window is gone.
    EXPECT_EQ(2, sheet.GetPageCount());
    EXPECT_EQ(2, sheet.GetTabControl()->GetItemCount());
    EXPECT_EQ(nullptr, host.m_page2.m_hWnd);
    EXPECT_EQ(&host.m_page1, sheet.GetActivePage());
    // The third page has moved up from index 2 to 1.
    EXPECT_EQ(CString("Médical"), sheet.GetTabControl()->GetItemText(1));

    CPageNombre extra;
    sheet.AddPage(&extra);
    EXPECT_EQ(3, sheet.GetTabControl()->GetItemCount());
    // A page added while the sheet is shown gets its tab at the end.
    EXPECT_EQ(CString("Assurances"), sheet.GetTabControl()->GetItemText(2));
    EXPECT_TRUE(sheet.SetActivePage(&extra));
    EXPECT_NE(nullptr, extra.m_hWnd);
    // extra is a local declared after host, so it would be destroyed first. Closing the window
    // here ends the use of the page while the object still exists.
    host.DestroyWindow();
}

TEST(PropertySheets, AnswersTheWindowsSheetMessages)
{
    CDlgHote host;
    ASSERT_TRUE(host.Create(IDD_HOTE, nullptr));
    CPropertySheet& sheet = host.m_sheet;
    HWND h = sheet.m_hWnd;
    EXPECT_EQ(sheet.GetTabControl()->m_hWnd, reinterpret_cast<HWND>(SendMessageA(h, PSM_GETTABCONTROL, 0, 0)));
    EXPECT_EQ(host.m_page1.m_hWnd, reinterpret_cast<HWND>(SendMessageA(h, PSM_GETCURRENTPAGEHWND, 0, 0)));
    // The page index travels in wParam and counts from zero, so 1 is the second page.
    EXPECT_TRUE(SendMessageA(h, PSM_SETCURSEL, 1, 0));
    EXPECT_EQ(&host.m_page2, sheet.GetActivePage());
    EXPECT_EQ(host.m_page2.m_hWnd, reinterpret_cast<HWND>(SendMessageA(h, PSM_GETCURRENTPAGEHWND, 0, 0)));
    // The changed page is named by its window handle, so it must have been shown before.
    SendMessageA(h, PSM_CHANGED, reinterpret_cast<WPARAM>(host.m_page2.m_hWnd), 0);
    EXPECT_TRUE(host.m_page2.IsModified());
    SendMessageA(h, PSM_UNCHANGED, reinterpret_cast<WPARAM>(host.m_page2.m_hWnd), 0);
    EXPECT_FALSE(host.m_page2.IsModified());
    // lParam carries a string id in place of a pointer, and the sheet has to load the text itself.
    SendMessageA(h, PSM_SETTITLEA, 0, reinterpret_cast<LPARAM>(MAKEINTRESOURCEA(IDS_TITRE_FEUILLE)));
    EXPECT_EQ(CString("Fiche du patient"), sheet.GetTitle());
    host.DestroyWindow();
}
