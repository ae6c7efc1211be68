#pragma once
// Message maps, command targets and the command-state object.
//
// A class that answers messages or commands declares DECLARE_MESSAGE_MAP()
// and lists its handlers between BEGIN_MESSAGE_MAP(Class, Base) and
// END_MESSAGE_MAP() in its source file:
//
//     BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
//         ON_WM_CREATE()
//         ON_COMMAND(ID_APP_ABOUT, &CMainFrame::OnAbout)
//         ON_COMMAND_RANGE(24500, 24799, &CMainFrame::OnCommandeAction)
//         ON_UPDATE_COMMAND_UI(30601, &CMainFrame::OnUpdateCycle)
//         ON_MESSAGE(WM_USER + 500, &CMainFrame::OnLigneDeCommande)
//     END_MESSAGE_MAP()
//
// Each entry compiles to a small function that calls the handler with the
// message's arguments unpacked, so a handler of the wrong form is a compile
// error, not a crash. Entries are searched in the order written, the class's
// own map first, then its base's.

#include "afx_object.h"

class CCmdTarget;
class CCmdUI;
class CWnd;
class CMenu;
class CDC;

#ifndef afx_msg
#define afx_msg
#endif

// Codes of OnCmdMsg besides the control notification codes (the high word of
// WM_COMMAND's wParam).
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (-1)
#define CN_NOTIFY (-2)

// What OnCmdMsg gets as pExtra for CN_NOTIFY.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Filled by OnCmdMsg when it is only asked whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
};

// One call of a handler as the map's thunk sees it.
struct AFX_MSGCALL {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    UINT nID;          // command or control id
    int nCode;         // CN_ code or notification code
    void* pExtra;      // CCmdUI* or AFX_NOTIFY*
    LRESULT result;
};

// Calls the handler; FALSE when the handler declined (the _EX forms, a
// command-state handler that asked to continue routing).
using AFX_MSGTHUNK = BOOL (*)(CCmdTarget* target, AFX_MSGCALL& call);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;             // window message, WM_COMMAND or WM_NOTIFY
    UINT nCode;                // command or notification code
    UINT nID;                  // first id
    UINT nLastID;              // last id
    AFX_MSGTHUNK pfn;          // nullptr ends the map
    const UINT* pRegistered;   // registered message number, else nullptr
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Marker messages of map entries that stand for a family of messages.
#define AFX_WM_CTLCOLOR_ANY 0x0019u   // the seven WM_CTLCOLOR... messages

#define DECLARE_MESSAGE_MAP()                                           \
protected:                                                              \
    static const AFX_MSGMAP* GetThisMessageMap();                       \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                     \
    {                                                                   \
        using ThisClass [[maybe_unused]] = theClass;                    \
        using TheBaseClass = baseClass;                                 \
        static const AFX_MSGMAP_ENTRY qxEntries[] = {

#define END_MESSAGE_MAP()                                               \
            {0, 0, 0, 0, nullptr, nullptr}                              \
        };                                                              \
        static const AFX_MSGMAP qxMap = {&TheBaseClass::GetThisMessageMap, qxEntries}; \
        return &qxMap;                                                  \
    }

// The target of a thunk as the class of the map.
#define QX_SELF static_cast<ThisClass*>(qxTarget)
#define QX_THUNK [](CCmdTarget* qxTarget, AFX_MSGCALL& qxCall) -> BOOL

// Commands (menus, accelerators, buttons): void f().
#define ON_COMMAND(id, memberFxn)                                       \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id),                    \
     QX_THUNK { (void)qxCall; (QX_SELF->*(memberFxn))(); return TRUE; }, nullptr},

// BOOL f(UINT id): FALSE lets the command go on to the next target.
#define ON_COMMAND_EX(id, memberFxn)                                    \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id),                    \
     QX_THUNK { return (QX_SELF->*(memberFxn))(qxCall.nID) ? TRUE : FALSE; }, nullptr},

// void f(UINT id) for every id of the range.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                         \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast),                \
     QX_THUNK { (QX_SELF->*(memberFxn))(qxCall.nID); return TRUE; }, nullptr},

#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                      \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast),                \
     QX_THUNK { return (QX_SELF->*(memberFxn))(qxCall.nID) ? TRUE : FALSE; }, nullptr},

// void f(CCmdUI*): the state of a menu item, bar button or status pane.
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                             \
    {WM_COMMAND, (UINT)CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id),    \
     QX_THUNK { return AfxCallUpdateHandler(qxCall, [&](CCmdUI* ui) { (QX_SELF->*(memberFxn))(ui); }); }, nullptr},

#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)               \
    {WM_COMMAND, (UINT)CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(idLast), \
     QX_THUNK { return AfxCallUpdateHandler(qxCall, [&](CCmdUI* ui) { (QX_SELF->*(memberFxn))(ui); }); }, nullptr},

// Control notifications through WM_COMMAND: void f().
#define ON_CONTROL(code, id, memberFxn)                                 \
    {WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(id),                  \
     QX_THUNK { (void)qxCall; (QX_SELF->*(memberFxn))(); return TRUE; }, nullptr},

// void f(UINT id).
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                   \
    {WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(idLast),              \
     QX_THUNK { (QX_SELF->*(memberFxn))(qxCall.nID); return TRUE; }, nullptr},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_EN_HSCROLL(id, memberFxn) ON_CONTROL(EN_HSCROLL, id, memberFxn)
#define ON_EN_VSCROLL(id, memberFxn) ON_CONTROL(EN_VSCROLL, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// WM_NOTIFY: void f(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, memberFxn)                                  \
    {WM_NOTIFY, (UINT)(code), (UINT)(id), (UINT)(id),                   \
     QX_THUNK { auto* n = static_cast<AFX_NOTIFY*>(qxCall.pExtra);      \
                (QX_SELF->*(memberFxn))(n->pNMHDR, n->pResult); return TRUE; }, nullptr},

// void f(UINT id, NMHDR*, LRESULT*).
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                    \
    {WM_NOTIFY, (UINT)(code), (UINT)(id), (UINT)(idLast),               \
     QX_THUNK { auto* n = static_cast<AFX_NOTIFY*>(qxCall.pExtra);      \
                (QX_SELF->*(memberFxn))(qxCall.nID, n->pNMHDR, n->pResult); return TRUE; }, nullptr},

// BOOL f(UINT id, NMHDR*, LRESULT*): FALSE lets the notification go on.
#define ON_NOTIFY_EX(code, id, memberFxn)                               \
    {WM_NOTIFY, (UINT)(code), (UINT)(id), (UINT)(id),                   \
     QX_THUNK { auto* n = static_cast<AFX_NOTIFY*>(qxCall.pExtra);      \
                return (QX_SELF->*(memberFxn))(qxCall.nID, n->pNMHDR, n->pResult) ? TRUE : FALSE; }, nullptr},

#define ON_NOTIFY_EX_RANGE(code, id, idLast, memberFxn)                 \
    {WM_NOTIFY, (UINT)(code), (UINT)(id), (UINT)(idLast),               \
     QX_THUNK { auto* n = static_cast<AFX_NOTIFY*>(qxCall.pExtra);      \
                return (QX_SELF->*(memberFxn))(qxCall.nID, n->pNMHDR, n->pResult) ? TRUE : FALSE; }, nullptr},

// Any message, private ones (WM_USER + n) in particular:
// LRESULT f(WPARAM, LPARAM); the handler's result is the message's.
#define ON_MESSAGE(message, memberFxn)                                  \
    {(UINT)(message), 0, 0, 0,                                          \
     QX_THUNK { qxCall.result = (LRESULT)(QX_SELF->*(memberFxn))(qxCall.wParam, qxCall.lParam); return TRUE; }, \
     nullptr},

// A message number from RegisterWindowMessage kept in a UINT variable.
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)              \
    {0, 0, 0, 0,                                                        \
     QX_THUNK { qxCall.result = (LRESULT)(QX_SELF->*(memberFxn))(qxCall.wParam, qxCall.lParam); return TRUE; }, \
     &(nMessageVariable)},

// A message posted to the thread without a window: void f(WPARAM, LPARAM).
#define ON_THREAD_MESSAGE(message, memberFxn)                           \
    {(UINT)(message), 0, 0, 0,                                          \
     QX_THUNK { (QX_SELF->*(memberFxn))(qxCall.wParam, qxCall.lParam); return TRUE; }, nullptr},

// The state of one command, for a menu item, a bar control or a status pane.
// An update handler enables, checks or renames; DoUpdate asks the target and,
// when nobody answers and the caller asks for it, disables the item of a
// command that has no handler.
class AFX_API CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;
    UINT m_nIndex = 0;           // position in the menu, or of the pane
    UINT m_nIndexMax = 0;        // number of items of the menu
    CMenu* m_pMenu = nullptr;    // the menu of the item, or nullptr
    CMenu* m_pSubMenu = nullptr; // the submenu when the item opens one
    CMenu* m_pParentMenu = nullptr;
    CWnd* m_pOther = nullptr;    // the control, or nullptr for a menu item
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate (buttons only).
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCSTR lpszText);

    // Lets the next target of the routing answer as well.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks the target for the state; TRUE when a handler answered.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};

template <class F>
BOOL AfxCallUpdateHandler(AFX_MSGCALL& call, F&& handler)
{
    auto* ui = static_cast<CCmdUI*>(call.pExtra);
    ui->m_bContinueRouting = FALSE;
    handler(ui);
    BOOL answered = !ui->m_bContinueRouting;
    ui->m_bContinueRouting = FALSE;
    return answered;
}

// The base of everything that receives commands: windows, documents, the
// application.
class AFX_API CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;

    // Runs the handler of a command (CN_COMMAND or a control notification
    // code), a command-state update (CN_UPDATE_COMMAND_UI, pExtra = CCmdUI*)
    // or a WM_NOTIFY (CN_NOTIFY, pExtra = AFX_NOTIFY*) from this target's map.
    // With pHandlerInfo it only tells whether a handler exists.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Finds the handler of a window message in the map; TRUE and the result
    // when one answered.
    BOOL DispatchMapMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // The busy cursor for long operations.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

private:
    HCURSOR m_hCursorBeforeWait = nullptr;
};
