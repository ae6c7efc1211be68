/*
 * Adapts the shared program dialog to Planmeca, whose only setting is an executable, loaded and
 * stored through a one-row table.
 */
#include "DlgParamLiaisonPlanmeca.h"

BEGIN_MESSAGE_MAP(CDlgParamLiaisonPlanmeca, CDlgParamLiaisonProgramme)
    ON_BN_CLICKED(30493, &CDlgParamLiaisonPlanmeca::OnParcourirExecutable)
END_MESSAGE_MAP()

CDlgParamLiaisonPlanmeca::CDlgParamLiaisonPlanmeca(CWnd* pParent)
    : CDlgParamLiaisonProgramme(30490, {30491}, pParent)
{
}

void CDlgParamLiaisonPlanmeca::DoDataExchange(CDataExchange* pDX)
{
    CDlgParamLiaisonProgramme::DoDataExchange(pDX);
    EchangerValeurs(pDX, "Liaison\\Planmeca",
                    {
                        ValeurDeLiaison::Texte(30492, "Executable", "DXSTART.EXE"),
                    });
}

void CDlgParamLiaisonPlanmeca::OnParcourirExecutable()
{
    // A cancelled choice leaves edit 30492 unchanged, and a chosen file is stored only on OK.
    ParcourirFichier(30492, "Programmes (*.exe)|*.exe||");
}
