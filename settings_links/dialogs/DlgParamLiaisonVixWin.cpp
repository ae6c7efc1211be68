/*
 * Binds the shared program dialog to the VixWin section, with one executable path that travels
 * between the settings and edit 30392.
 */
#include "DlgParamLiaisonVixWin.h"

BEGIN_MESSAGE_MAP(CDlgParamLiaisonVixWin, CDlgParamLiaisonProgramme)
    ON_BN_CLICKED(30393, &CDlgParamLiaisonVixWin::OnParcourirExecutable)
END_MESSAGE_MAP()

CDlgParamLiaisonVixWin::CDlgParamLiaisonVixWin(CWnd* pParent)
    : CDlgParamLiaisonProgramme(30390, {30391}, pParent)
{
}

void CDlgParamLiaisonVixWin::DoDataExchange(CDataExchange* pDX)
{
    CDlgParamLiaisonProgramme::DoDataExchange(pDX);
    // This section also holds "Active", which CDlgParamLiaisons writes, so both must spell its
    // name alike.
    EchangerValeurs(pDX, "Liaison\\VixWin",
                    {
                        ValeurDeLiaison::Texte(30392, "Executable", "VIXWIN.EXE"),
                    });
}

void CDlgParamLiaisonVixWin::OnParcourirExecutable()
{
    ParcourirFichier(30392, "Programmes (*.exe)|*.exe||");
}
