#include "CtrlTarifsThread.h"

#include "controle_tarifs.h"

IMPLEMENT_DYNCREATE(CCtrlTarifsThread, CWorkThread)

BEGIN_MESSAGE_MAP(CCtrlTarifsThread, CWorkThread)
END_MESSAGE_MAP()

CCtrlTarifsThread::CCtrlTarifsThread() = default;

CCtrlTarifsThread::~CCtrlTarifsThread()
{
    // The job uses this object's members: it ends before they do.
    Terminer();
}

void CCtrlTarifsThread::StartJob(int job, LPARAM /*param*/)
{
    int resultat = 0;
    {
        CControleTarifs controle(m_hFenetre);
        resultat = controle.Executer(m_nMode, m_pRapportAnomalies, m_pRapportCorrections);
    }
    CWorkThread::StartJob(job, resultat == 1 ? 0 : -1);
}
