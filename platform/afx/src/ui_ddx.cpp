/*
 * Moves values between the controls of a window and the variables of its class, in either
 * direction, and checks them on the way back. UpdateData builds a CDataExchange and runs
 * DoDataExchange, whose DDX_ calls copy one value each and whose DDV_ calls check it. A bad entry
 * is reported in a message box, then Fail puts the focus on the control and throws, which skips
 * the remaining calls and makes UpdateData return FALSE. The exchange object remembers the last
 * prepared control, so a DDV_ call belongs right after the DDX_ call it checks.
 */
#include "afx.h"
#include "ui_dialog_template.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

// Notification lockout ------------------------------------------------------------

namespace qxdlg {

namespace {
// One value per thread, so an exchange in a window of one thread does not show up in another.
thread_local HWND t_lockoutWindow = nullptr;
}

// Null while no NotifyLockout is alive on the calling thread.
HWND NotifyLockoutWindow()
{
    return t_lockoutWindow;
}

// Keeps the former window so that lockouts can nest: if an exchange in window A starts one in
// window B, the value goes from A to B, back to A and at last to null. This works only if lockouts
// end in reverse order, as local objects do.
NotifyLockout::NotifyLockout(HWND hWnd) : m_previous(t_lockoutWindow)
{
    t_lockoutWindow = hWnd;
}

NotifyLockout::~NotifyLockout()
{
    t_lockoutWindow = m_previous;
}

}  // namespace qxdlg

// UpdateData -------------------------------------------------------------------------

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    // Without a window there are no controls to read or fill, so the variables stay as they are.
    if (!m_hWnd)
        return FALSE;
    CDataExchange dx(this, bSaveAndValidate);
    // Declared outside the try block, so the lockout still holds while a handler below reports an
    // exception, and it ends on every way out.
    qxdlg::NotifyLockout lockout(m_hWnd);
    try {
        // There is no rollback: variables saved before a failing entry keep their new values
        // although the result is FALSE.
        DoDataExchange(&dx);
        return TRUE;
    } catch (const CUserException&) {
        // The user was told already (Fail).
    } catch (...) {
        // Other exceptions end here too, among them the one PrepareCtrl throws for a missing
        // control, so a mistaken control ID appears as a report and a FALSE result.
        AfxReportCurrentException();
    }
    return FALSE;
}

// CDataExchange --------------------------------------------------------------------

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

// Finds the control and records it as the one that Fail and DDV_MaxChars will act on. It never
// returns null: a missing control throws, so the DDX_ functions use the result unchecked.
HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND control = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC) : nullptr;
    if (!control) {
        TRACE("Data exchange: no control %d in the window\n", nIDC);
        AfxThrowNotSupportedException();
    }
    m_hWndLastControl = control;
    // Cleared for every control, or a check box prepared after an edit field would be sent a text
    // selection by Fail.
    m_bEditLastControl = FALSE;
    m_idLastControl = nIDC;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND control = PrepareCtrl(nIDC);
    // Has to follow PrepareCtrl, which clears the flag.
    m_bEditLastControl = TRUE;
    return control;
}

// Never returns. When filling controls it only throws; the focus moves only when saving.
void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_hWndLastControl && ::IsWindow(m_hWndLastControl)) {
        HWND dialog = m_pDlgWnd ? m_pDlgWnd->m_hWnd : nullptr;
        char className[16] = {};
        // "#32770" is the window class of Windows dialogs. There WM_NEXTDLGCTL moves the focus,
        // which also keeps the default button in step; the 1 says that the first parameter is a
        // window handle. Other windows just get SetFocus.
        if (dialog && ::GetClassNameA(dialog, className, sizeof className) && lstrcmpA(className, "#32770") == 0)
            ::SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_hWndLastControl), 1);
        else
            ::SetFocus(m_hWndLastControl);
        // Selects the whole entry so that typing replaces it.
        if (m_bEditLastControl)
            ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

// Helpers ---------------------------------------------------------------------------

namespace {

CString WindowText(HWND hWnd)
{
    CString text;
    int length = ::GetWindowTextLengthA(hWnd);
    if (length > 0) {
        ::GetWindowTextA(hWnd, text.GetBuffer(length), length + 1);
        // Sets the string length from the terminator, as the announced length may be greater than
        // the text really copied.
        text.ReleaseBuffer();
    }
    return text;
}

// Setting an unchanged text would only flicker and notify.
void SetWindowTextIfChanged(HWND hWnd, const char* text)
{
    if (WindowText(hWnd) != text)
        ::SetWindowTextA(hWnd, text);
}

bool HasClass(HWND hWnd, const char* name)
{
    char className[32] = {};
    return ::GetClassNameA(hWnd, className, sizeof className) && lstrcmpiA(className, name) == 0;
}

// Shows the message before Fail moves the focus, so the focus ends on the control after the box
// has closed. Callers rely on this not returning: the assignments after their checks are reached
// only with a good value.
[[noreturn]] void FailWithMessage(CDataExchange* pDX, const CString& message)
{
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

CString Trimmed(HWND hWnd)
{
    CString text = WindowText(hWnd);
    text.Trim(" \t");
    return text;
}

// A whole integer with an optional sign; false on anything else or overflow
// of 64 bits.
bool ParseInteger(const CString& text, bool allowMinus, long long& value)
{
    const char* p = text;
    if (!*p)
        return false;
    if (*p == '-' && !allowMinus)
        return false;
    const char* digits = (*p == '-' || *p == '+') ? p + 1 : p;
    // Stops input that strtoll alone would let through, such as leading white space, and a sign
    // with no digit after it.
    if (*digits < '0' || *digits > '9')
        return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // spoil a good number.
    errno = 0;
    char* end = nullptr;
    long long parsed = std::strtoll(p, &end, 10);
    // The whole text must be used up: "+42" gives 42, while "12a" stops at the "a" and fails.
    if (errno == ERANGE || !end || *end)
        return false;
    value = parsed;
    return true;
}

// A decimal number; a comma is taken as the decimal separator as well.
bool ParseReal(CString text, double& value)
{
    if (text.IsEmpty())
        return false;
    // Replaced only if there is no point: "3,14" becomes 3.14, and "1,234" becomes 1.234 and not a
    // thousand. "1,234.5" keeps its comma, where strtod stops, and is refused.
    if (text.Find('.') < 0 && text.Find(',') >= 0)
        text.Replace(',', '.');
    errno = 0;
    char* end = nullptr;
    double parsed = std::strtod(text, &end);
    // strtod also accepts words such as "inf" and "nan"; the finite test turns them away.
    if (!end || *end || end == static_cast<const char*>(text) || errno == ERANGE || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

// Parses in 64 bits and narrows only after the range check, so 40000 for a short gets the range
// message and does not wrap to a negative number. An entry that is no integer gets plainMessage.
// On failure the variable keeps its old value.
template <class T>
void ExchangeSigned(CDataExchange* pDX, int nIDC, T& value, long long minVal, long long maxVal, const char* plainMessage)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        SetWindowTextIfChanged(control, std::to_string(static_cast<long long>(value)).c_str());
        return;
    }
    long long parsed = 0;
    if (!ParseInteger(Trimmed(control), true, parsed))
        FailWithMessage(pDX, plainMessage);
    if (parsed < minVal || parsed > maxVal) {
        CString message;
        message.Format(AfxDdxText::kRangeInt, static_cast<long>(minVal), static_cast<long>(maxVal));
        FailWithMessage(pDX, message);
    }
    value = static_cast<T>(parsed);
}

// A minus sign is refused by the parser, so "-1" gets plainMessage, while 300 for a BYTE gets the
// range message with 0 and 255.
template <class T>
void ExchangeUnsigned(CDataExchange* pDX, int nIDC, T& value, unsigned long long maxVal, const char* plainMessage)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        SetWindowTextIfChanged(control, std::to_string(static_cast<unsigned long long>(value)).c_str());
        return;
    }
    long long parsed = 0;
    if (!ParseInteger(Trimmed(control), false, parsed))
        FailWithMessage(pDX, plainMessage);
    if (parsed < 0 || static_cast<unsigned long long>(parsed) > maxVal) {
        CString message;
        message.Format(AfxDdxText::kRangeUInt, 0UL, static_cast<unsigned long>(maxVal));
        FailWithMessage(pDX, message);
    }
    value = static_cast<T>(parsed);
}

template <class T>
void ExchangeReal(CDataExchange* pDX, int nIDC, T& value, int digits, double limit)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        CString text;
        // Shows only as many digits as the type holds reliably. With 6 digits 1234567 appears as
        // 1.23457e+06, and saving that text stores 1234570, so filling and saving can change a
        // value.
        text.Format("%.*g", digits, static_cast<double>(value));
        SetWindowTextIfChanged(control, text);
        return;
    }
    double parsed = 0;
    // The limit matters for float: 1e39 is a valid double but more than a float can hold. Syntax
    // and size errors share one message.
    if (!ParseReal(Trimmed(control), parsed) || std::fabs(parsed) > limit)
        FailWithMessage(pDX, AfxDdxText::kReal);
    value = static_cast<T>(parsed);
}

void LimitTextOf(HWND control, int nChars)
{
    if (!control || nChars <= 0)
        return;
    if (HasClass(control, "Edit") || HasClass(control, "RichEdit20A") || HasClass(control, "RICHEDIT")) {
        UINT current = static_cast<UINT>(::SendMessageA(control, EM_GETLIMITTEXT, 0, 0));
        // An edit limit is only ever lowered: one of 5 stays when 10 is asked for, one of 100
        // becomes 10. Combo boxes get the new limit without this comparison.
        if (current == 0 || current > static_cast<UINT>(nChars))
            ::SendMessageA(control, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
    } else if (HasClass(control, "ComboBox")) {
        ::SendMessageA(control, CB_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
    }
}

bool IsDropList(HWND combo)
{
    // The type is a number in the two lowest bits (1 simple, 2 drop-down, 3 drop list), so both
    // bits must be compared; testing for a nonzero result would match all three.
    return (::GetWindowLongA(combo, GWL_STYLE) & 0x3) == CBS_DROPDOWNLIST;
}

// CB_GETLBTEXT takes no buffer size, so the length is asked first. With no selection the index is
// CB_ERR, which is negative and gives an empty string.
CString ComboItemText(HWND combo, int index)
{
    CString text;
    if (index < 0)
        return text;
    LRESULT length = ::SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR)
        return text;
    ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(text.GetBuffer(static_cast<int>(length))));
    text.ReleaseBuffer();
    return text;
}

CString ListItemText(HWND list, int index)
{
    CString text;
    if (index < 0)
        return text;
    LRESULT length = ::SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR)
        return text;
    ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(text.GetBuffer(static_cast<int>(length))));
    text.ReleaseBuffer();
    return text;
}

// The text of a combo box: its edit, or the selected entry of a drop list.
CString ComboText(HWND combo)
{
    // A drop list has no edit part to read, so its selected entry is fetched.
    if (IsDropList(combo))
        return ComboItemText(combo, static_cast<int>(::SendMessageA(combo, CB_GETCURSEL, 0, 0)));
    return WindowText(combo);
}

// Shows a text in a combo box by selecting the entry found by `findMessage`
// (prefix or exact search); a text with no entry goes to the edit part, and
// a drop list is left without selection.
void ShowComboText(HWND combo, const CString& value, UINT findMessage)
{
    LRESULT index = CB_ERR;
    // An empty value is not searched for; it clears the selection.
    if (!value.IsEmpty())
        index = ::SendMessageA(combo, findMessage, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
    if (index != CB_ERR) {
        ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        // An editable combo shows what the model holds, not the entry's case.
        if (!IsDropList(combo))
            SetWindowTextIfChanged(combo, value);
        return;
    }
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    if (!IsDropList(combo))
        SetWindowTextIfChanged(combo, value);
}

void ShowListText(HWND list, const CString& value, UINT findMessage)
{
    // LB_ERR doubles as "no selection" when nothing is searched for or found.
    LRESULT index = LB_ERR;
    if (!value.IsEmpty())
        index = ::SendMessageA(list, findMessage, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
    ::SendMessageA(list, LB_SETCURSEL, index == LB_ERR ? static_cast<WPARAM>(-1) : static_cast<WPARAM>(index), 0);
}

bool IsRadioButton(HWND hWnd)
{
    return (::SendMessageA(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

}  // namespace

// DDX_ ---------------------------------------------------------------------------------

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // The exchange runs again with each UpdateData; after the first time the object is bound and
    // nothing is left to do. The direction does not matter.
    if (rControl.m_hWnd)
        return;
    HWND control = pDX->PrepareCtrl(nIDC);
    // One window can be bound to one object only, so a control that belongs to another object
    // raises an exception here.
    CWnd* owner = CWnd::FromHandlePermanent(control);
    if (owner && owner != &rControl) {
        TRACE("DDX_Control: control %d already belongs to another object\n", nIDC);
        AfxThrowNotSupportedException();
    }
    if (!owner && !rControl.SubclassWindow(control))
        AfxThrowNotSupportedException();
}

// The text is taken as typed, surrounding blanks included; only the numeric versions trim.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = WindowText(control);
    else
        SetWindowTextIfChanged(control, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, char* field, int fieldSize)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    // Checked after the control is prepared, so a DDV_ call that follows still refers to this
    // control.
    if (!field || fieldSize <= 0)
        return;
    if (pDX->m_bSaveAndValidate) {
        AfxCopyField(field, static_cast<std::size_t>(fieldSize), WindowText(control));
    } else {
        // Leaves room for the terminator: a field of 16 bytes lets the user type 15 characters.
        LimitTextOf(control, fieldSize - 1);
        SetWindowTextIfChanged(control, AfxFieldText(field, static_cast<std::size_t>(fieldSize)));
    }
}

// A BYTE is exchanged as a number from 0 to 255, not as a character.
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value)
{
    ExchangeUnsigned(pDX, nIDC, value, 255u, AfxDdxText::kUnsigned);
}

void DDX_Text(CDataExchange* pDX, int nIDC, short& value)
{
    ExchangeSigned(pDX, nIDC, value, SHRT_MIN, SHRT_MAX, AfxDdxText::kInteger);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeSigned(pDX, nIDC, value, INT_MIN, INT_MAX, AfxDdxText::kInteger);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeUnsigned(pDX, nIDC, value, UINT_MAX, AfxDdxText::kUnsigned);
}

void DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    ExchangeSigned(pDX, nIDC, value, LONG_MIN, LONG_MAX, AfxDdxText::kInteger);
}

void DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value)
{
    ExchangeUnsigned(pDX, nIDC, value, ULONG_MAX, AfxDdxText::kUnsigned);
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    ExchangeReal(pDX, nIDC, value, FLT_DIG, FLT_MAX);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    ExchangeReal(pDX, nIDC, value, DBL_DIG, DBL_MAX);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessageA(control, BM_GETCHECK, 0, 0));
    } else {
        // Keeps the third state and turns other nonzero values into a plain check mark: 5 is shown
        // as checked and comes back as 1.
        WPARAM state = value == BST_INDETERMINATE ? BST_INDETERMINATE : (value ? BST_CHECKED : BST_UNCHECKED);
        ::SendMessageA(control, BM_SETCHECK, state, 0);
    }
}

// nIDC names the first button of the group, and value is the zero-based place of the checked one,
// or -1 for none. Controls between the buttons are passed over without being counted.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    // The group runs from its first button up to the next window that
    // starts a group.
    for (HWND hWnd = control; hWnd;) {
        if (IsRadioButton(hWnd)) {
            if (pDX->m_bSaveAndValidate) {
                // The first checked button wins, as value is no longer negative afterwards.
                if (value < 0 && ::SendMessageA(hWnd, BM_GETCHECK, 0, 0) != BST_UNCHECKED)
                    value = index;
            } else {
                ::SendMessageA(hWnd, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            ++index;
        }
        // Steps on before testing WS_GROUP; the first button normally has that style itself and
        // would end the loop at once.
        hWnd = ::GetWindow(hWnd, GW_HWNDNEXT);
        if (hWnd && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_GROUP))
            break;
    }
}

// An index of -1 stands for no selection in both directions.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(control, CB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// Finds entries by prefix: in a drop list the value "Ab" may select "Abc", and the next save then
// stores "Abc". DDX_CBStringExact asks for the whole text, though upper and lower case still count
// as equal.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ComboText(control);
    else
        ShowComboText(control, value, CB_FINDSTRING);
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ComboText(control);
    else
        ShowComboText(control, value, CB_FINDSTRINGEXACT);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(control, LB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(control, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ListItemText(control, static_cast<int>(::SendMessageA(control, LB_GETCURSEL, 0, 0)));
    else
        ShowListText(control, value, LB_FINDSTRING);
}

void DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ListItemText(control, static_cast<int>(::SendMessageA(control, LB_GETCURSEL, 0, 0)));
    else
        ShowListText(control, value, LB_FINDSTRINGEXACT);
}

// The control confines the position to its range, so set the range before the values are shown.
void DDX_Slider(CDataExchange* pDX, int nIDC, int& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageA(control, TBM_GETPOS, 0, 0));
    else
        ::SendMessageA(control, TBM_SETPOS, TRUE, value);
}

// SB_CTL means that the control is itself a scroll bar and not a window that has one.
void DDX_Scroll(CDataExchange* pDX, int nIDC, int& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ::GetScrollPos(control, SB_CTL);
    else
        ::SetScrollPos(control, SB_CTL, value, TRUE);
}

// DDV_ ---------------------------------------------------------------------------------

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    // When filling, there is nothing to check; the control is limited so that the user cannot type
    // too much. It acts on the last prepared control, whichever that was.
    if (!pDX->m_bSaveAndValidate) {
        LimitTextOf(pDX->m_hWndLastControl, nChars);
        return;
    }
    if (value.GetLength() > nChars) {
        CString message;
        message.Format(AfxDdxText::kMaxChars, nChars);
        FailWithMessage(pDX, message);
    }
}

namespace {

// Both bounds are allowed values. The preceding DDX_ call has stored the value already, so a
// refused one stays in the variable until the next successful save.
void CheckSignedRange(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString message;
    message.Format(AfxDdxText::kRangeInt, minVal, maxVal);
    FailWithMessage(pDX, message);
}

void CheckUnsignedRange(CDataExchange* pDX, unsigned long value, unsigned long minVal, unsigned long maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString message;
    message.Format(AfxDdxText::kRangeUInt, minVal, maxVal);
    FailWithMessage(pDX, message);
}

void CheckRealRange(CDataExchange* pDX, double value, double minVal, double maxVal)
{
    // The test is written as "inside the range", so a value that is not a number fails it and is
    // refused.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString message;
    message.Format(AfxDdxText::kRangeReal, minVal, maxVal);
    FailWithMessage(pDX, message);
}

}  // namespace

// The narrow types are widened to long or unsigned long without loss, so two integer checks serve
// all of these functions.
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal)
{
    CheckUnsignedRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal)
{
    CheckSignedRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    CheckSignedRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    CheckUnsignedRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    CheckSignedRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal)
{
    CheckUnsignedRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal)
{
    CheckRealRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal)
{
    CheckRealRange(pDX, value, minVal, maxVal);
}
