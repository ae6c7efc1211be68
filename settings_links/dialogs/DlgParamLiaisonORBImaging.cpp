/*
 * Supplies the ORB-Imaging template, label and one-row table to the shared program dialog, whose
 * exchange loads and stores the executable's path.
 */
#include "DlgParamLiaisonORBImaging.h"

BEGIN_MESSAGE_MAP(CDlgParamLiaisonORBImaging, CDlgParamLiaisonProgramme)
    ON_BN_CLICKED(30498, &CDlgParamLiaisonORBImaging::OnParcourirExecutable)
END_MESSAGE_MAP()

CDlgParamLiaisonORBImaging::CDlgParamLiaisonORBImaging(CWnd* pParent)
    : CDlgParamLiaisonProgramme(30495, {30496}, pParent)
{
}

void CDlgParamLiaisonORBImaging::DoDataExchange(CDataExchange* pDX)
{
    // The base goes first, so the picture control is attached before the value is exchanged.
    CDlgParamLiaisonProgramme::DoDataExchange(pDX);
    EchangerValeurs(pDX, "Liaison\\ORB-Imaging",
                    {
                        ValeurDeLiaison::Texte(30497, "Executable", "ORB-Imaging.EXE"),
                    });
}

void CDlgParamLiaisonORBImaging::OnParcourirExecutable()
{
    ParcourirFichier(30497, "Programmes (*.exe)|*.exe||");
}
