// The thread objects under the tariff job: the class library's threads
// really start one, with its queue ready when they return, and the common
// library's worker runs its jobs in order and hands their ends back.

#include "CtrlTarifsThread.h"
#include "common32_work_thread.h"
#include "support/remote_dialog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

UINT __cdecl LireUnMessage(LPVOID pParam)
{
    *static_cast<DWORD*>(pParam) = GetCurrentThreadId();
    MSG msg;
    // The first message posted to the thread, at once after it started.
    if (GetMessageA(&msg, nullptr, 0, 0) <= 0)
        return 0;
    return static_cast<UINT>(msg.wParam);
}

// Doubles its parameter; remembers on which thread it ran.
class CTravailDouble : public CWorkThread {
public:
    std::vector<DWORD> m_threads;

protected:
    void StartJob(int job, LPARAM param) override
    {
        m_threads.push_back(GetCurrentThreadId());
        if (job == 3)
            throw std::runtime_error("travail en échec");
        CWorkThread::StartJob(job, param * 2);
    }
};

}  // namespace

TEST(ThreadsDeTravail, AfxBeginThreadRunsTheProcedureOnAThreadWhoseQueueIsReady)
{
    for (int i = 0; i < 20; ++i) {
        DWORD idThread = 0;
        CWinThread* t = AfxBeginThread(LireUnMessage, &idThread, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
        ASSERT_NE(nullptr, t);
        t->m_bAutoDelete = FALSE;
        t->ResumeWhenQueueReady();
        // Posted at once: the queue exists already, nothing is lost.
        ASSERT_TRUE(t->PostThreadMessage(WM_USER + 1, 40 + i, 0)) << i;
        ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(t->m_hThread, 10000));
        DWORD code = 0;
        ASSERT_TRUE(GetExitCodeThread(t->m_hThread, &code));
        EXPECT_EQ(static_cast<DWORD>(40 + i), code);
        EXPECT_EQ(t->m_nThreadID, idThread);
        EXPECT_NE(GetCurrentThreadId(), idThread);
        delete t;
    }
}

TEST(ThreadsDeTravail, AfxBeginThreadMakesTheJobThreadFromItsRunTimeClass)
{
    CWinThread* t = AfxBeginThread(RUNTIME_CLASS(CCtrlTarifsThread));
    ASSERT_NE(nullptr, t);
    auto* travail = dynamic_cast<CCtrlTarifsThread*>(t);
    ASSERT_NE(nullptr, travail);
    EXPECT_FALSE(travail->m_bAutoDelete);  // the owner waits for it and deletes it
    EXPECT_EQ(0, travail->m_nMode);
    travail->Terminer();
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(travail->m_hThread, 0));
    EXPECT_FALSE(travail->LancerTravail(1));
    delete travail;
}

TEST(ThreadsDeTravail, TheWorkerRunsItsJobsInOrderAndHandsBackTheirResults)
{
    CTravailDouble travail;
    ASSERT_TRUE(travail.CreateThread());
    ASSERT_TRUE(travail.LancerTravail(1, 5));
    ASSERT_TRUE(travail.LancerTravail(2, 7));
    ASSERT_TRUE(travail.LancerTravail(3, 9));  // fails: ends as stopped
    const struct {
        int job;
        LPARAM resultat;
    } attendus[] = {{1, 10}, {2, 14}, {3, -1}};
    for (const auto& a : attendus) {
        if (a.job == 3) {
            // The failure is told on the worker's thread.
            const qxtest::RemoteDialog boite = qxtest::WaitForRemoteDialog(GetCurrentProcessId(), GetCurrentProcess(), 10000);
            ASSERT_TRUE(boite);
            EXPECT_NE(std::string::npos, boite.message.find("travail en échec"));
            qxtest::PressRemote(boite, IDOK);
        }
        int job = 0;
        LPARAM resultat = 0;
        ASSERT_TRUE(travail.AttendreFinTravail(10000, &job, &resultat));
        EXPECT_EQ(a.job, job);
        EXPECT_EQ(a.resultat, resultat);
    }
    EXPECT_FALSE(travail.AttendreFinTravail(50));  // nothing more
    travail.Terminer();
    ASSERT_EQ(3u, travail.m_threads.size());
    for (DWORD id : travail.m_threads)
        EXPECT_EQ(travail.m_nThreadID, id);
    EXPECT_NE(GetCurrentThreadId(), travail.m_nThreadID);
}
