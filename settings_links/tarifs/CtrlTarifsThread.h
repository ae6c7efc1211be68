#pragma once
// CCtrlTarifsThread: the worker thread of the tariff-consistency job.
//
// The owner sets the window of the progress messages, the mode (0 report,
// 1 corrections) and the texts that receive the two reports in mode 0, starts
// the thread (CreateThread), queues a job (LancerTravail) and waits for its end
// with AttendreFinTravail, which answers 0 when the job ran to its end and -1
// when it was stopped. While the job runs, the owner's thread keeps away from
// the data library's tables: they are the process's, one object each, and the
// job uses them from its own thread.

#include "common32_work_thread.h"

class CCtrlTarifsThread : public CWorkThread {
    DECLARE_DYNCREATE(CCtrlTarifsThread)
public:
    CCtrlTarifsThread();
    ~CCtrlTarifsThread() override;

    HWND m_hFenetre = nullptr;
    int m_nMode = 0;
    CString* m_pRapportAnomalies = nullptr;
    CString* m_pRapportCorrections = nullptr;

protected:
    void StartJob(int job, LPARAM param) override;

    DECLARE_MESSAGE_MAP()
};
