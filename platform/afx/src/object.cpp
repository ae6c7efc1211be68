/*
 * Implements run-time type information and the exception classes built on it. Each class record
 * points to its base's record, so a type test is a walk up that chain, and a registry of records
 * lets a class be found by name and created through its factory pointer. Registration objects add
 * a record when constructed and take it out when destroyed. Exceptions give their text through
 * GetErrorMessage, on which GetErrorText and then ReportError are built.
 */
#include "afx_object.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A static inside a function is built on first use, so registrations made by static constructors
// in other source files work whatever their order.
std::vector<CRuntimeClass*>& KnownClasses()
{
    static std::vector<CRuntimeClass*> classes;
    return classes;
}

} // namespace

CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), nullptr, nullptr};

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &CObject::classCObject;
}

bool CObject::IsKindOf(const CRuntimeClass* rtc) const
{
    return GetRuntimeClass()->IsDerivedFrom(rtc);
}

CObject* CRuntimeClass::CreateObject() const
{
    // A class without a factory function can be identified but not created by name.
    if (!m_pfnCreateObject)
        return nullptr;
    // A constructor that fails with an exception of the library's family
    // (a document whose tables cannot be opened) makes the creation fail;
    // the caller reports it.
    try {
        return m_pfnCreateObject();
    } catch (const CException&) {
        return nullptr;
    }
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // The walk starts with the class itself, so a class counts as derived from itself. The root's
    // null base pointer ends it.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
        if (c == base)
            return true;
    }
    return false;
}

CRuntimeClass* CRuntimeClass::FromName(const char* className)
{
    if (!className)
        return nullptr;
    // The latest registration wins: a library loaded again registers anew.
    auto& classes = KnownClasses();
    for (auto it = classes.rbegin(); it != classes.rend(); ++it) {
        if (std::strcmp((*it)->m_lpszClassName, className) == 0)
            return *it;
    }
    return nullptr;
}

CRuntimeClassRegistration::CRuntimeClassRegistration(CRuntimeClass* rtc) : m_class(rtc)
{
    // This call builds the vector before the registration is fully constructed, so a static
    // registration is destroyed before the vector it must clean up.
    KnownClasses().push_back(rtc);
}

CRuntimeClassRegistration::~CRuntimeClassRegistration()
{
    // A module library being freed must not leave its classes behind.
    auto& classes = KnownClasses();
    // Entries are matched by address and not by name, so a class of the same name registered by
    // another module stays.
    classes.erase(std::remove(classes.begin(), classes.end(), m_class), classes.end());
}

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)

BOOL CException::GetErrorMessage(char* buffer, UINT bufferSize, UINT* helpContext) const
{
    if (helpContext)
        *helpContext = 0;
    // The buffer is emptied even though there is no message, so a caller that ignores the result
    // still reads a valid string.
    if (buffer && bufferSize)
        buffer[0] = '\0';
    return FALSE;
}

CString CException::GetErrorText() const
{
    char text[1024];
    if (!GetErrorMessage(text, sizeof text))
        return CString();
    return CString(text);
}

int CException::ReportError(UINT type, UINT messageId) const
{
    CString text = GetErrorText();
    // The exception's own text comes first, then the caller's message, then a fixed sentence, so
    // the box is not left blank.
    if (text.IsEmpty() && messageId)
        text.LoadString(messageId);
    if (text.IsEmpty())
        text = "Une erreur inattendue s'est produite.";
    HWND owner = GetActiveWindow();
    char title[MAX_PATH] = "";
    if (owner)
        GetWindowTextA(owner, title, sizeof title);
    return MessageBoxA(owner, text, title, type);
}

BOOL CSimpleException::GetErrorMessage(char* buffer, UINT bufferSize, UINT* helpContext) const
{
    if (helpContext)
        *helpContext = 0;
    if (!buffer || !bufferSize)
        return FALSE;
    AfxCopyField(buffer, bufferSize, m_message);
    // The result tells whether there is a message, not whether it fitted: a long one is cut and
    // still gives TRUE.
    return !m_message.IsEmpty();
}

// Exceptions are thrown by value, so handlers catch them by reference and have nothing to delete.
void AfxThrowMemoryException() { throw CMemoryException(); }
void AfxThrowNotSupportedException() { throw CNotSupportedException(); }
void AfxThrowResourceException() { throw CResourceException(); }
void AfxThrowUserException() { throw CUserException(); }
