#pragma once
// CBtrieveException: raised for a write that the engine refused, and by the
// callers of the library when a write or an opening of theirs failed. Thrown
// by value, caught by reference.
//
// The code is the number of the message string to show (0 = none). An
// exception raised by the library itself carries code 0, the engine status and
// the table, and its text says what was refused.

#include "afx.h"
#include "datastore_api.h"

class DATASTORE_API CBtrieveException : public CException {
    DECLARE_DYNAMIC(CBtrieveException)
public:
    explicit CBtrieveException(UINT code = 0) : m_nCode(code) {}
    CBtrieveException(int status, const char* table, const char* operation);

    UINT GetCode() const { return m_nCode; }
    int GetStatus() const { return m_nStatus; }
    const CString& GetTable() const { return m_strTable; }

    // The message string of the code when it has one, otherwise the engine's
    // text; FALSE when there is neither (a caller's code 0).
    BOOL GetErrorMessage(char* buffer, UINT bufferSize, UINT* helpContext = nullptr) const override;

    UINT m_nCode = 0;
    int m_nStatus = 0;
    CString m_strTable;
    CString m_strTexte;
};
