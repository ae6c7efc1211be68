/*
 * Gives the shared program dialog its Visrad template, label, section and single executable value;
 * the base does the loading, browsing and saving.
 */
#include "DlgParamLiaisonVisrad.h"

BEGIN_MESSAGE_MAP(CDlgParamLiaisonVisrad, CDlgParamLiaisonProgramme)
    ON_BN_CLICKED(30433, &CDlgParamLiaisonVisrad::OnParcourirExecutable)
END_MESSAGE_MAP()

CDlgParamLiaisonVisrad::CDlgParamLiaisonVisrad(CWnd* pParent)
    : CDlgParamLiaisonProgramme(30430, {30431}, pParent)
{
}

void CDlgParamLiaisonVisrad::DoDataExchange(CDataExchange* pDX)
{
    CDlgParamLiaisonProgramme::DoDataExchange(pDX);
    // Edit 30432 must be the one the browse handler fills, or the chosen path would not be stored.
    EchangerValeurs(pDX, "Liaison\\Visrad",
                    {
                        ValeurDeLiaison::Texte(30432, "Executable", "VISRAD3.EXE"),
                    });
}

void CDlgParamLiaisonVisrad::OnParcourirExecutable()
{
    ParcourirFichier(30432, "Programmes (*.exe)|*.exe||");
}
