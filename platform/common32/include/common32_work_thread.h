#pragma once
// CWorkThread: a worker thread that runs numbered jobs one after the other.
//
// The owner starts it (CreateThread, or AfxBeginThread of a derived class
// with m_bAutoDelete set back to FALSE), hands it jobs with LancerTravail and
// waits for their ends with AttendreFinTravail, which keeps the waiting
// thread's windows answering (posted progress messages, painting) meanwhile.
// A derived class overrides StartJob to run its job and then calls the base's
// StartJob with the job number and the result (0 done, -1 stopped), which
// records the end. Terminer ends the thread once the queued jobs have run;
// the owner calls it before deleting the object.

#include "afx.h"

#include <condition_variable>
#include <deque>
#include <mutex>

class CWorkThread : public CWinThread {
    DECLARE_DYNAMIC(CWorkThread)
public:
    CWorkThread();
    ~CWorkThread() override;

    // Queues a job for the thread; FALSE once Terminer was asked.
    BOOL LancerTravail(int job, LPARAM param = 0);
    // Waits for the next job end not yet collected, dispatching the
    // messages of the calling thread meanwhile. FALSE at the time-out.
    BOOL AttendreFinTravail(DWORD delaiMs, int* job = nullptr, LPARAM* resultat = nullptr);
    // Ends the thread after the jobs already queued and waits for it.
    void Terminer();

    BOOL InitInstance() override;
    int Run() override;

protected:
    // Runs a job. The base records the end of the job with param as its
    // result; a derived class runs its work, then calls the base with the result.
    virtual void StartJob(int job, LPARAM param);

    DECLARE_MESSAGE_MAP()

private:
    struct TTravail {
        int job;
        LPARAM param;
    };
    std::mutex m_verrou;
    std::condition_variable m_nouveauTravail;
    std::deque<TTravail> m_travaux;
    std::deque<TTravail> m_termines;
    bool m_fin = false;
    HANDLE m_evenementFin = nullptr;  // set while m_termines holds an end
};
