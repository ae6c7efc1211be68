// CWorkThread: numbered jobs run in order on a thread of their own.

#include "common32_work_thread.h"

IMPLEMENT_DYNAMIC(CWorkThread, CWinThread)

BEGIN_MESSAGE_MAP(CWorkThread, CWinThread)
END_MESSAGE_MAP()

CWorkThread::CWorkThread()
{
    // The owner waits for the thread and deletes the object.
    m_bAutoDelete = FALSE;
    // Manual reset, initially unset. The event is kept set exactly while m_termines holds
    // something, and both are changed under m_verrou.
    m_evenementFin = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
}

CWorkThread::~CWorkThread()
{
    // A derived part is already destroyed here, so a class that overrides StartJob must call
    // Terminer in its own destructor, while its jobs can still run.
    Terminer();
    if (m_evenementFin)
        ::CloseHandle(m_evenementFin);
}

BOOL CWorkThread::InitInstance()
{
    // FALSE would end the thread before Run.
    return TRUE;
}

// Queues a job from any thread; FALSE once Terminer has been called, so nothing can be added
// behind the last job.
BOOL CWorkThread::LancerTravail(int job, LPARAM param)
{
    {
        std::lock_guard<std::mutex> garde(m_verrou);
        if (m_fin)
            return FALSE;
        m_travaux.push_back({job, param});
    }
    m_nouveauTravail.notify_one();
    return TRUE;
}

// Replaces the usual message loop, so this thread dispatches no messages between jobs. After m_fin
// is set, the jobs already queued are still run; the thread ends only when the queue is empty.
int CWorkThread::Run()
{
    for (;;) {
        TTravail travail{};
        {
            std::unique_lock<std::mutex> garde(m_verrou);
            m_nouveauTravail.wait(garde, [this] { return m_fin || !m_travaux.empty(); });
            if (m_travaux.empty())
                return ExitInstance();
            travail = m_travaux.front();
            m_travaux.pop_front();
        }
        // The lock is released by now, so jobs can be queued and results collected while this one
        // runs, and StartJob can take the lock itself.
        try {
            StartJob(travail.job, travail.param);
        } catch (...) {
            // A job that fails this way still ends, as stopped.
            AfxReportCurrentException();
            CWorkThread::StartJob(travail.job, -1);
        }
    }
}

// Records a job as finished, with param as its result. An override does its work, then calls this
// version; without that call AttendreFinTravail would not learn of the end.
void CWorkThread::StartJob(int job, LPARAM param)
{
    std::lock_guard<std::mutex> garde(m_verrou);
    m_termines.push_back({job, param});
    ::SetEvent(m_evenementFin);
}

// Hands over the oldest finished job, whichever it is: job and resultat are outputs and may be
// null. A delay of 0 looks once without waiting.
BOOL CWorkThread::AttendreFinTravail(DWORD delaiMs, int* job, LPARAM* resultat)
{
    const DWORD debut = ::GetTickCount();
    for (;;) {
        {
            std::lock_guard<std::mutex> garde(m_verrou);
            if (!m_termines.empty()) {
                const TTravail fini = m_termines.front();
                m_termines.pop_front();
                // Several ends may share one signal, so the event is reset only when the last of
                // them is taken.
                if (m_termines.empty())
                    ::ResetEvent(m_evenementFin);
                if (job)
                    *job = fini.job;
                if (resultat)
                    *resultat = fini.param;
                return TRUE;
            }
        }
        // Unsigned subtraction stays right when the tick counter wraps to 0. The remaining time is
        // recomputed on each turn, so messages do not prolong the wait: 300 ms into a delay of
        // 1000 leaves 700.
        const DWORD passe = ::GetTickCount() - debut;
        if (delaiMs != INFINITE && passe >= delaiMs)
            return FALSE;
        const DWORD reste = delaiMs == INFINITE ? INFINITE : delaiMs - passe;
        // Messages wake the wait as well, so the caller's windows stay alive and a job that sends
        // them a message is not blocked.
        const DWORD r = ::MsgWaitForMultipleObjects(1, &m_evenementFin, FALSE, reste, QS_ALLINPUT);
        if (r == WAIT_OBJECT_0 + 1) {
            MSG msg;
            while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (msg.message == WM_QUIT) {
                    // Kept for the loop that owns the thread's end.
                    ::PostQuitMessage(static_cast<int>(msg.wParam));
                    return FALSE;
                }
                ::TranslateMessage(&msg);
                ::DispatchMessageA(&msg);
            }
        } else if (r == WAIT_FAILED) {
            return FALSE;
        }
    }
}

void CWorkThread::Terminer()
{
    {
        std::lock_guard<std::mutex> garde(m_verrou);
        m_fin = true;
    }
    m_nouveauTravail.notify_all();
    // A thread waiting for its own end would never return, so the wait is skipped when called from
    // the job thread.
    if (m_hThread && ::GetCurrentThreadId() != m_nThreadID) {
        // Paused threads never reach the end of their queue.
        DWORD compte = 0;
        do {
            // ResumeThread returns the previous suspend count. From 2 it returns 2, then 1, which
            // means the thread now runs, and the loop stops.
            compte = ::ResumeThread(m_hThread);
        } while (compte != static_cast<DWORD>(-1) && compte > 1);
        ::WaitForSingleObject(m_hThread, INFINITE);
    }
}
