// Modeless dialogs: a child dialog inside a window, as the module windows
// live inside the view, with its keys through PreTranslateMessage.
#include <gtest/gtest.h>

#include "fixture_dialogs.h"

using namespace afxtest;

TEST(ModelessDialog, IsAChildOfItsParentAndReturnsAtOnce)
{
    TopWindow top;
    CDlgEnfant dlg;
    dlg.m_strTexte1 = "un";
    // Unlike DoModal, Create comes back with the window open, so the test works on it directly and
    // needs no script.
    ASSERT_TRUE(dlg.Create(IDD_ENFANT, &top.Wnd()));
    EXPECT_EQ(top.Handle(), GetParent(dlg.m_hWnd));
    EXPECT_TRUE(dlg.GetStyle() & WS_CHILD);
    EXPECT_TRUE(IsWindowVisible(dlg.m_hWnd));
    EXPECT_TRUE(IsWindowEnabled(top.Handle()));
    EXPECT_EQ(1, dlg.m_nInits);
    EXPECT_EQ("un", TextOf(dlg.m_hWnd, IDC_ENFANT_1));
    EXPECT_EQ(GetDlgItem(dlg.m_hWnd, IDC_ENFANT_1), dlg.m_edit1.m_hWnd);
    EXPECT_EQ(&dlg, CWnd::FromHandlePermanent(dlg.m_hWnd));

    SetDlgItemTextA(dlg.m_hWnd, IDC_ENFANT_2, "deux");
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(CString("deux"), dlg.m_strTexte2);

    SendDlgItemMessageA(dlg.m_hWnd, IDC_ENFANT_3, BM_CLICK, 0, 0);
    EXPECT_EQ(1, dlg.m_nClics);

    // Kept because the member is null after DestroyWindow.
    HWND hWnd = dlg.m_hWnd;
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    EXPECT_EQ(nullptr, dlg.m_edit1.m_hWnd);
}

TEST(ModelessDialog, KeysGoThroughTheDialogManager)
{
    TopWindow top;
    CDlgEnfant dlg;
    ASSERT_TRUE(dlg.Create(IDD_ENFANT, &top.Wnd()));
    HWND first = GetDlgItem(dlg.m_hWnd, IDC_ENFANT_1);
    HWND second = GetDlgItem(dlg.m_hWnd, IDC_ENFANT_2);
    dlg.GotoDlgCtrl(&dlg.m_edit1);
    ASSERT_EQ(first, GetFocus());

    // The key is posted so that PumpPending takes it from the queue and the dialog can translate
    // it before the edit control sees it.
    PostMessageA(first, WM_KEYDOWN, VK_TAB, 1);
    PumpPending();
    EXPECT_EQ(second, GetFocus());

    PostMessageA(second, WM_KEYDOWN, VK_ESCAPE, 1);
    PumpPending();
    // Escape arrives as a cancel command, which the dialog counts.
    EXPECT_EQ(1, dlg.m_nAnnulations);
    dlg.DestroyWindow();
}

TEST(ModelessDialog, FocusHelpersMoveAsTabWould)
{
    TopWindow top;
    CDlgEnfant dlg;
    ASSERT_TRUE(dlg.Create(IDD_ENFANT, &top.Wnd()));
    // Gives the focus a known start, as the steps below are relative to it.
    dlg.GotoDlgCtrl(&dlg.m_edit1);
    dlg.NextDlgCtrl();
    EXPECT_EQ(IDC_ENFANT_2, GetDlgCtrlID(GetFocus()));
    dlg.NextDlgCtrl();
    EXPECT_EQ(IDC_ENFANT_3, GetDlgCtrlID(GetFocus()));
    dlg.PrevDlgCtrl();
    EXPECT_EQ(IDC_ENFANT_2, GetDlgCtrlID(GetFocus()));

    dlg.SetDefID(IDC_ENFANT_3);
    DWORD def = dlg.GetDefID();
    // GetDefID answers with a flag in the high word and the button's id in the low word.
    EXPECT_EQ(DC_HASDEFID, HIWORD(def));
    EXPECT_EQ(IDC_ENFANT_3, LOWORD(def));

    CRect units(0, 0, 4, 8);
    // Converts the rectangle in place from dialog units to pixels.
    dlg.MapDialogRect(&units);
    // Four horizontal units are one average character, eight vertical one line.
    EXPECT_GT(units.Width(), 2);
    EXPECT_GT(units.Height(), 8);
    dlg.DestroyWindow();
}

TEST(ModelessDialog, AChildTemplateWithoutAnyParentIsRefused)
{
    ASSERT_EQ(nullptr, AfxGetMainWnd());
    CDlgEnfant dlg;
    // The template has the child style, and there is neither a parent nor a main window to stand
    // in for one. The count of zero below shows that OnInitDialog was not reached.
    EXPECT_FALSE(dlg.Create(IDD_ENFANT, nullptr));
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    EXPECT_EQ(0, dlg.m_nInits);
}
