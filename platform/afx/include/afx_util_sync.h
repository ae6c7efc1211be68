#pragma once
// Thread locks: CCriticalSection, CMutex and CEvent, and CSingleLock, which
// holds one of them for its lifetime.

#include "afx_core.h"

class AFX_API CSyncObject {
public:
    virtual ~CSyncObject() = default;
    // false when the object could not be taken within the timeout.
    virtual BOOL Lock(DWORD timeout = INFINITE) = 0;
    virtual BOOL Unlock() = 0;
};

class AFX_API CCriticalSection : public CSyncObject {
public:
    CCriticalSection() { InitializeCriticalSection(&m_section); }
    ~CCriticalSection() override { DeleteCriticalSection(&m_section); }
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;

    // A critical section has no timeout: it waits.
    BOOL Lock(DWORD timeout = INFINITE) override;
    BOOL Unlock() override;
    operator CRITICAL_SECTION*() { return &m_section; }

private:
    CRITICAL_SECTION m_section;
};

// A kernel object waited for with WaitForSingleObject.
class AFX_API CWaitableObject : public CSyncObject {
public:
    ~CWaitableObject() override;
    CWaitableObject(const CWaitableObject&) = delete;
    CWaitableObject& operator=(const CWaitableObject&) = delete;

    BOOL Lock(DWORD timeout = INFINITE) override;
    operator HANDLE() const { return m_hObject; }
    HANDLE m_hObject = nullptr;

protected:
    CWaitableObject() = default;
};

class AFX_API CMutex : public CWaitableObject {
public:
    explicit CMutex(BOOL initiallyOwned = FALSE, LPCSTR name = nullptr);
    BOOL Unlock() override;
};

class AFX_API CEvent : public CWaitableObject {
public:
    explicit CEvent(BOOL initiallySet = FALSE, BOOL manualReset = FALSE, LPCSTR name = nullptr);
    BOOL SetEvent();
    BOOL ResetEvent();
    BOOL PulseEvent();
    BOOL Unlock() override { return TRUE; }
};

class AFX_API CSingleLock {
public:
    explicit CSingleLock(CSyncObject* object, BOOL initialLock = FALSE);
    ~CSingleLock();
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;

    BOOL Lock(DWORD timeout = INFINITE);
    BOOL Unlock();
    BOOL IsLocked() const { return m_locked; }

private:
    CSyncObject* m_object;
    BOOL m_locked = FALSE;
};
