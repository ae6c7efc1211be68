#pragma once
// CObject with run-time class information and creation by class name, and the
// exception family of the library.
//
// Exceptions are thrown by value and caught by reference:
//     try { ... } catch (CException& e) { e.ReportError(); }

#include "afx_string.h"

class CObject;

struct AFX_API CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    CObject* (*m_pfnCreateObject)();
    CRuntimeClass* m_pBaseClass;

    // A new object of the class, or nullptr when the class is not creatable
    // or its constructor failed with an exception of the library.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;

    // The creatable class of that name among those loaded (program and
    // libraries), or nullptr.
    static CRuntimeClass* FromName(const char* className);
};

// Keeps a class known to FromName while its module is loaded.
class AFX_API CRuntimeClassRegistration {
public:
    explicit CRuntimeClassRegistration(CRuntimeClass* rtc);
    ~CRuntimeClassRegistration();
    CRuntimeClassRegistration(const CRuntimeClassRegistration&) = delete;
    CRuntimeClassRegistration& operator=(const CRuntimeClassRegistration&) = delete;

private:
    CRuntimeClass* m_class;
};

class AFX_API CObject {
public:
    virtual ~CObject() = default;
    virtual CRuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const CRuntimeClass* rtc) const;

    static CRuntimeClass classCObject;

protected:
    CObject() = default;
};

#define RUNTIME_CLASS(name) (&name::class##name)

#define DECLARE_DYNAMIC(name)                                   \
public:                                                         \
    static CRuntimeClass class##name;                           \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(name)                                 \
    DECLARE_DYNAMIC(name)                                       \
    static CObject* CreateObject();

#define QX_IMPLEMENT_RUNTIMECLASS(name, base, create)           \
    CRuntimeClass name::class##name = {                         \
        #name, static_cast<int>(sizeof(name)), create, RUNTIME_CLASS(base)}; \
    CRuntimeClass* name::GetRuntimeClass() const { return &name::class##name; } \
    static CRuntimeClassRegistration qx_registration_##name(&name::class##name);

#define IMPLEMENT_DYNAMIC(name, base) QX_IMPLEMENT_RUNTIMECLASS(name, base, nullptr)

#define IMPLEMENT_DYNCREATE(name, base)                         \
    CObject* name::CreateObject() { return new name; }          \
    QX_IMPLEMENT_RUNTIMECLASS(name, base, &name::CreateObject)

#define STATIC_DOWNCAST(type, p) static_cast<type*>(p)
#define DYNAMIC_DOWNCAST(type, p) dynamic_cast<type*>(p)

class AFX_API CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    CException() = default;
    // Text of the error for the user; false when there is none.
    virtual BOOL GetErrorMessage(char* buffer, UINT bufferSize, UINT* helpContext = nullptr) const;
    // The error text, or the empty string.
    CString GetErrorText() const;
    // Shows the error in a message box; uses the string messageId when the
    // exception has no text of its own.
    virtual int ReportError(UINT type = MB_OK, UINT messageId = 0) const;
    // Kept for code that releases caught exceptions explicitly; nothing to do
    // for exceptions caught by reference.
    void Delete() {}
};

// A message of its own, for the library and for callers that only need a text.
class AFX_API CSimpleException : public CException {
    DECLARE_DYNAMIC(CSimpleException)
public:
    CSimpleException() = default;
    explicit CSimpleException(const char* message) : m_message(message) {}
    BOOL GetErrorMessage(char* buffer, UINT bufferSize, UINT* helpContext = nullptr) const override;

protected:
    CString m_message;
};

class AFX_API CMemoryException : public CSimpleException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException() : CSimpleException("Mémoire insuffisante.") {}
};

class AFX_API CNotSupportedException : public CSimpleException {
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    CNotSupportedException() : CSimpleException("Opération non prise en charge.") {}
};

class AFX_API CResourceException : public CSimpleException {
    DECLARE_DYNAMIC(CResourceException)
public:
    CResourceException() : CSimpleException("Ressource introuvable.") {}
    explicit CResourceException(const char* message) : CSimpleException(message) {}
};

// Thrown after the user was already told (a failed data exchange, for
// example): it carries no message and is never reported again.
class AFX_API CUserException : public CSimpleException {
    DECLARE_DYNAMIC(CUserException)
public:
    CUserException() = default;
    int ReportError(UINT type = MB_OK, UINT messageId = 0) const override { return 0; }
};

[[noreturn]] AFX_API void AfxThrowMemoryException();
[[noreturn]] AFX_API void AfxThrowNotSupportedException();
[[noreturn]] AFX_API void AfxThrowResourceException();
[[noreturn]] AFX_API void AfxThrowUserException();
