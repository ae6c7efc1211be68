// Printing without a printer installed: the set-up and the print commands
// tell the user and stop cleanly, before any print step runs.
#include <gtest/gtest.h>

#include "support/dialog_answerer.h"
#include "ui_test_support.h"

using namespace qxtest;

namespace {

// The print commands and the set-up are all compared with this exact text, accents included, so a
// change of wording in the library must be repeated here.
const char kNoPrinter[] = "Aucune imprimante n'est installée. Installez une imprimante, puis recommencez.";

// PD_RETURNDEFAULT makes PrintDlgA fill in the default printer's handles without showing a dialog.
// Both handles must be null on entry, which the zeroed structure ensures, and the caller has to
// free them; found is therefore worked out before the frees.
bool PrinterInstalled()
{
    PRINTDLGA pd{};
    pd.lStructSize = sizeof pd;
    pd.Flags = PD_RETURNDEFAULT;
    bool found = PrintDlgA(&pd) && pd.hDevNames;
    if (pd.hDevMode)
        GlobalFree(pd.hDevMode);
    if (pd.hDevNames)
        GlobalFree(pd.hDevNames);
    return found;
}

// Logs the printing steps as they are reached, so a test can tell how far a command got.
class CPrintView : public CView {
public:
    CallLog steps;
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        // Logged before DoPreparePrinting, so the attempt is recorded even when preparation fails.
        // A failure returned from here keeps the framework from going on to OnBeginPrinting.
        steps.push_back(pInfo->m_bDirect ? "prepare-direct" : "prepare");
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { steps.push_back("begin"); }
    void OnPrint(CDC*, CPrintInfo*) override { steps.push_back("page"); }
    void OnEndPrinting(CDC*, CPrintInfo*) override { steps.push_back("end"); }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPrintView, CView)
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

} // namespace

TEST(Printing, WithoutAPrinterEveryPrintCommandSaysSoAndStops)
{
    if (PrinterInstalled())
        GTEST_SKIP() << "a printer is installed on this system";
    TestApplication app;
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Impression"));
    auto* view = new CPrintView;   // the view deletes itself with its window
    ASSERT_TRUE(view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 100, 100), frame, AFX_IDW_PANE_FIRST));
    // The frame passes commands to its active view; without this call the view's message map would
    // not be asked.
    frame->SetActiveView(view, FALSE);

    struct Case {
        UINT command;
        CallLog steps;
    } cases[] = {
        {ID_FILE_PRINT, {"prepare"}},
        {ID_FILE_PRINT_DIRECT, {"prepare-direct"}},
        {ID_FILE_PRINT_PREVIEW, {"prepare"}},
    };
    for (const Case& c : cases) {
        view->steps.clear();
        // A new answerer for each command keeps the count of one dialog per command. It must be
        // ready before SendMessage, which returns only after the dialog has been closed.
        DialogAnswerer answerer;
        answerer.ThenPress(IDOK);
        frame->SendMessage(WM_COMMAND, c.command, 0);
        EXPECT_EQ(view->steps, c.steps) << c.command;
        ASSERT_EQ(answerer.Seen().size(), 1u) << c.command;
        EXPECT_EQ(answerer.Seen()[0].message, kNoPrinter);
    }

    DialogAnswerer answerer;
    answerer.ThenPress(IDOK);
    app.OnFilePrintSetup();
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].message, kNoPrinter);
    PRINTDLGA pd{};
    EXPECT_FALSE(app.GetPrinterDeviceDefaults(&pd));
    EXPECT_EQ(app.m_hDevMode, nullptr);
    frame->DestroyWindow();
}

TEST(Printing, ThePagesToPrintFollowTheDialogsChoice)
{
    CPrintInfo info;
    info.SetMinPage(1);
    info.SetMaxPage(9);
    EXPECT_EQ(info.GetFromPage(), 1u);
    EXPECT_EQ(info.GetToPage(), 9u);
    // Without PD_PAGENUMS the range is the whole document, 1 to 9; with the flag the dialog's own
    // fields count, 3 to 4.
    info.m_pd.Flags |= PD_PAGENUMS;
    info.m_pd.nFromPage = 3;
    info.m_pd.nToPage = 4;
    EXPECT_EQ(info.GetFromPage(), 3u);
    EXPECT_EQ(info.GetToPage(), 4u);
}
