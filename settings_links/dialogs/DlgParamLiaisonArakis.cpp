/*
 * Edits the program path kept under "Liaison\\Arakis": the exchange ties field 30802 to its
 * setting and the browse button 30803 targets that same field, so both places must name the same
 * id.
 */
#include "DlgParamLiaisonArakis.h"

BEGIN_MESSAGE_MAP(CDlgParamLiaisonArakis, CDlgParamLiaisonProgramme)
    ON_BN_CLICKED(30803, &CDlgParamLiaisonArakis::OnParcourirExecutable)
END_MESSAGE_MAP()

CDlgParamLiaisonArakis::CDlgParamLiaisonArakis(CWnd* pParent)
    : CDlgParamLiaisonProgramme(30800, {30801}, pParent)
{
}

void CDlgParamLiaisonArakis::DoDataExchange(CDataExchange* pDX)
{
    CDlgParamLiaisonProgramme::DoDataExchange(pDX);
    EchangerValeurs(pDX, "Liaison\\Arakis",
                    {
                        ValeurDeLiaison::Texte(30802, "Executable", "c:\\power\\odrade\\odrade.exe"),
                    });
}

void CDlgParamLiaisonArakis::OnParcourirExecutable()
{
    ParcourirFichier(30802, "Programmes (*.exe)|*.exe||");
}
