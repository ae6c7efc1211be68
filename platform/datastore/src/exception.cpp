/*
 * Carries an engine status as an MFC exception, its message built at construction so that it can
 * be read later without the engine.
 */
#include "BtrieveException.h"

#include "error_display.h"

IMPLEMENT_DYNAMIC(CBtrieveException, CException)

CBtrieveException::CBtrieveException(int status, const char* table, const char* operation)
    : m_nCode(0), m_nStatus(status), m_strTable(table ? table : "")
{
    m_strTexte = TexteErreurMoteur(status, m_strTable.str(), operation).c_str();
}

BOOL CBtrieveException::GetErrorMessage(char* buffer, UINT bufferSize, UINT* helpContext) const
{
    if (helpContext)
        *helpContext = 0;
    CString texte;
    if (m_nCode != 0)
        texte.LoadString(m_nCode);
    // The prepared text serves when no resource code is set or its string is empty.
    if (texte.IsEmpty())
        texte = m_strTexte;
    if (buffer && bufferSize > 0)
        AfxCopyField(buffer, bufferSize, texte);
    return !texte.IsEmpty();
}
