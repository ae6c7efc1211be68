/*
 * Puts Win32 critical sections, mutexes and events behind a common Lock/Unlock pair, with
 * CSingleLock as the scope guard over such an object. The handle made in a CMutex or CEvent
 * constructor is waited on by CWaitableObject::Lock and closed by its destructor.
 */
#include "afx_util_sync.h"

BOOL CCriticalSection::Lock(DWORD)
{
    EnterCriticalSection(&m_section);
    return TRUE;
}

BOOL CCriticalSection::Unlock()
{
    LeaveCriticalSection(&m_section);
    return TRUE;
}

CWaitableObject::~CWaitableObject()
{
    if (m_hObject)
        CloseHandle(m_hObject);
}

BOOL CWaitableObject::Lock(DWORD timeout)
{
    if (!m_hObject)
        return FALSE;
    DWORD result = WaitForSingleObject(m_hObject, timeout);
    // An abandoned mutex still passes to the waiting thread, so it counts as locked and must be
    // released like any other.
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

CMutex::CMutex(BOOL initiallyOwned, LPCSTR name)
{
    m_hObject = CreateMutexA(nullptr, initiallyOwned, name);
}

BOOL CMutex::Unlock()
{
    return m_hObject ? ReleaseMutex(m_hObject) : FALSE;
}

CEvent::CEvent(BOOL initiallySet, BOOL manualReset, LPCSTR name)
{
    m_hObject = CreateEventA(nullptr, manualReset, initiallySet, name);
}

BOOL CEvent::SetEvent() { return m_hObject ? ::SetEvent(m_hObject) : FALSE; }
BOOL CEvent::ResetEvent() { return m_hObject ? ::ResetEvent(m_hObject) : FALSE; }
BOOL CEvent::PulseEvent() { return m_hObject ? ::PulseEvent(m_hObject) : FALSE; }

CSingleLock::CSingleLock(CSyncObject* object, BOOL initialLock) : m_object(object)
{
    if (initialLock)
        Lock();
}

CSingleLock::~CSingleLock()
{
    Unlock();
}

BOOL CSingleLock::Lock(DWORD timeout)
{
    // A repeated Lock on a held guard returns TRUE without locking again, so one Unlock balances
    // it.
    if (!m_object || m_locked)
        return m_locked;
    m_locked = m_object->Lock(timeout);
    return m_locked;
}

BOOL CSingleLock::Unlock()
{
    if (!m_object || !m_locked)
        return FALSE;
    // Cleared first, so the destructor does not release a second time after an explicit Unlock.
    m_locked = FALSE;
    return m_object->Unlock();
}
