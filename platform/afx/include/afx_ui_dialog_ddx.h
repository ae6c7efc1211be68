#pragma once
// Data exchange between the controls of a window and its members.
//
// A window's DoDataExchange lists one DDX_ call per control; UpdateData(FALSE)
// runs it towards the controls, UpdateData(TRUE) towards the members. In the
// saving direction a value that does not fit (a number that does not parse, a
// text too long, a number out of range) is told to the user, the control
// gets the focus, and Fail ends the exchange with CUserException: UpdateData
// then returns FALSE and a dialog stays open.
//
//     void CDlgExemple::DoDataExchange(CDataExchange* pDX)
//     {
//         CDialog::DoDataExchange(pDX);
//         DDX_Control(pDX, 7020, m_ComboPraticien);
//         DDX_Text(pDX, 7002, m_strNom);
//         DDV_MaxChars(pDX, m_strNom, 32);
//         DDX_Text(pDX, 7622, g_Patient.Nom, sizeof g_Patient.Nom);
//         DDX_Radio(pDX, 7016, m_nSexe);
//     }

#include "afx_ui_wnd.h"

class AFX_API CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;   // TRUE: controls to members
    CWnd* m_pDlgWnd;           // the window whose controls are exchanged

    // The control of that id, which becomes the one Fail focuses. A missing
    // control is a programming error: the exchange fails with
    // CNotSupportedException (reported by UpdateData).
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Focuses the last prepared control (an edit gets its text selected) and
    // throws CUserException.
    [[noreturn]] void Fail();

    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;
    int m_idLastControl = 0;
};

// Subclasses the control into the wrapper, once.
AFX_API void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// Texts and numbers of edit controls (and any control with a window text).
// Numbers parse after leading and trailing blanks; a wrong one is told to the
// user and fails the exchange.
AFX_API void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
AFX_API void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
AFX_API void DDX_Text(CDataExchange* pDX, int nIDC, short& value);
AFX_API void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
AFX_API void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
AFX_API void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
AFX_API void DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value);
AFX_API void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
AFX_API void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
// A fixed-size text field of a record (fieldSize bytes with its terminator):
// the control takes at most fieldSize - 1 characters, and a longer text is cut
// when stored; the field is always left terminated.
AFX_API void DDX_Text(CDataExchange* pDX, int nIDC, char* field, int fieldSize);

// Check boxes: 0 unchecked, 1 checked, 2 indeterminate (BOOL members too).
AFX_API void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// A group of radio buttons, nIDC its first (the one with WS_GROUP): the index
// of the checked one in the group, -1 for none.
AFX_API void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);

// Combo boxes and list boxes: the selected index (-1 none), or the text.
// CBString/LBString select the first entry beginning with the text;
// the Exact forms the entry equal to it (case ignored).
AFX_API void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
AFX_API void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
AFX_API void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
AFX_API void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
AFX_API void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
AFX_API void DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value);

// Position of a slider, of a scroll bar.
AFX_API void DDX_Slider(CDataExchange* pDX, int nIDC, int& value);
AFX_API void DDX_Scroll(CDataExchange* pDX, int nIDC, int& value);

// Checks after a DDX_ of the same control. DDV_MaxChars also limits what can
// be typed (when showing).
AFX_API void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
AFX_API void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal);
AFX_API void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal);
AFX_API void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
AFX_API void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
AFX_API void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
AFX_API void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal);
AFX_API void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal);
AFX_API void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal);

// The texts the exchange shows for a wrong value (exposed for tests and for
// the suite's own exchanges that want the same wording).
namespace AfxDdxText {
inline constexpr const char kInteger[] = "Entrez un nombre entier.";
inline constexpr const char kUnsigned[] = "Entrez un nombre entier positif.";
inline constexpr const char kReal[] = "Entrez un nombre.";
inline constexpr const char kMaxChars[] = "Entrez au plus %d caractères.";
inline constexpr const char kRangeInt[] = "Entrez un nombre entier compris entre %ld et %ld.";
inline constexpr const char kRangeUInt[] = "Entrez un nombre entier compris entre %lu et %lu.";
inline constexpr const char kRangeReal[] = "Entrez un nombre compris entre %g et %g.";
}  // namespace AfxDdxText
