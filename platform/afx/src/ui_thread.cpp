// Threads of their own for CWinThread objects: AfxBeginThread and
// CWinThread::CreateThread.

#include "afx_ui_app.h"

#include <process.h>

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_nThreadID(0), m_pfnThreadProc(pfnThreadProc), m_pThreadParams(pParam)
{
}

unsigned __stdcall CWinThread::ThreadEntry(void* pThis)
{
    CWinThread* thread = static_cast<CWinThread*>(pThis);
    // The queue first, so that what is posted to the thread from now on is kept.
    MSG msg;
    ::PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    ::SetEvent(thread->m_hQueueReady);
    UINT code = static_cast<UINT>(-1);
    // No exception may leave the thread: it would end the process.
    try {
        if (thread->m_pfnThreadProc)
            code = thread->m_pfnThreadProc(thread->m_pThreadParams);
        else if (thread->InitInstance())
            code = static_cast<UINT>(thread->Run());
        else
            code = static_cast<UINT>(thread->ExitInstance());
    } catch (...) {
        AfxReportCurrentException();
    }
    try {
        thread->Delete();
    } catch (...) {
        AfxReportCurrentException();
    }
    return code;
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (m_hThread)
        return FALSE;  // one thread per object
    if (!m_hQueueReady)
        m_hQueueReady = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!m_hQueueReady)
        return FALSE;
    ::ResetEvent(m_hQueueReady);
    unsigned id = 0;
    // Started suspended so that the handle and the number are in place
    // before the thread runs a line of its own.
    const uintptr_t handle =
        _beginthreadex(lpSecurityAttrs, nStackSize, &CWinThread::ThreadEntry, this, CREATE_SUSPENDED, &id);
    if (!handle)
        return FALSE;
    m_hThread = reinterpret_cast<HANDLE>(handle);
    m_nThreadID = id;
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        ResumeWhenQueueReady();
    return TRUE;
}

void CWinThread::ResumeWhenQueueReady()
{
    // The thread may end (and delete this object) as soon as it runs: the
    // wait uses handles of its own.
    HANDLE ready = nullptr;
    HANDLE thread = nullptr;
    ::DuplicateHandle(::GetCurrentProcess(), m_hQueueReady, ::GetCurrentProcess(), &ready, 0, FALSE,
                      DUPLICATE_SAME_ACCESS);
    ::DuplicateHandle(::GetCurrentProcess(), m_hThread, ::GetCurrentProcess(), &thread, 0, FALSE,
                      DUPLICATE_SAME_ACCESS);
    ::ResumeThread(m_hThread);
    if (ready && thread) {
        HANDLE waits[2] = {ready, thread};
        ::WaitForMultipleObjects(2, waits, FALSE, INFINITE);
    }
    if (ready)
        ::CloseHandle(ready);
    if (thread)
        ::CloseHandle(thread);
}

DWORD CWinThread::ResumeThread()
{
    return m_hThread ? ::ResumeThread(m_hThread) : static_cast<DWORD>(-1);
}

DWORD CWinThread::SuspendThread()
{
    return m_hThread ? ::SuspendThread(m_hThread) : static_cast<DWORD>(-1);
}

int CWinThread::GetThreadPriority()
{
    return m_hThread ? ::GetThreadPriority(m_hThread) : THREAD_PRIORITY_ERROR_RETURN;
}

BOOL CWinThread::SetThreadPriority(int nPriority)
{
    return m_hThread ? ::SetThreadPriority(m_hThread, nPriority) : FALSE;
}

BOOL CWinThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_nThreadID ? ::PostThreadMessageA(m_nThreadID, message, wParam, lParam) : FALSE;
}

void CWinThread::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

namespace {

CWinThread* Start(CWinThread* thread, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                  LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    // Suspended first, so that the priority holds from the thread's first line.
    if (!thread->CreateThread(CREATE_SUSPENDED, nStackSize, lpSecurityAttrs)) {
        delete thread;
        return nullptr;
    }
    thread->SetThreadPriority(nPriority);
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        thread->ResumeWhenQueueReady();
    return thread;
}

}  // namespace

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT nStackSize,
                           DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (!pfnThreadProc)
        return nullptr;
    return Start(new CWinThread(pfnThreadProc, pParam), nPriority, nStackSize, dwCreateFlags, lpSecurityAttrs);
}

CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (!pThreadClass || !pThreadClass->IsDerivedFrom(RUNTIME_CLASS(CWinThread)))
        return nullptr;
    CObject* object = pThreadClass->CreateObject();
    CWinThread* thread = dynamic_cast<CWinThread*>(object);
    if (!thread) {
        delete object;
        return nullptr;
    }
    return Start(thread, nPriority, nStackSize, dwCreateFlags, lpSecurityAttrs);
}
