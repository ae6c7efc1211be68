/*
 * Sets up the shared program dialog for Sidexis with three texts and a radio choice, all exchanged
 * through one table, and browse buttons for two of the texts.
 */
#include "DlgParamLiaisonSidexis.h"

BEGIN_MESSAGE_MAP(CDlgParamLiaisonSidexis, CDlgParamLiaisonProgramme)
    ON_BN_CLICKED(30363, &CDlgParamLiaisonSidexis::OnParcourirFichierSDX)
    ON_BN_CLICKED(30366, &CDlgParamLiaisonSidexis::OnParcourirExecutable)
END_MESSAGE_MAP()

CDlgParamLiaisonSidexis::CDlgParamLiaisonSidexis(CWnd* pParent)
    : CDlgParamLiaisonProgramme(30360, {30361, 30364, 30367, 30369, 30370, 30371}, pParent)
{
}

void CDlgParamLiaisonSidexis::DoDataExchange(CDataExchange* pDX)
{
    CDlgParamLiaisonProgramme::DoDataExchange(pDX);
    // 30370 is both a caption to load and the first button of the radio group: a stored 0 checks
    // it, a stored 1 the next button of the group.
    EchangerValeurs(pDX, "Liaison\\Sidexis",
                    {
                        ValeurDeLiaison::Texte(30362, "FichierSIEMENS_IN", "C:\\SIOMIN.SDX"),
                        ValeurDeLiaison::Texte(30365, "Executable", "SIDEXIS.EXE"),
                        ValeurDeLiaison::Texte(30368, "NomStationSIEMENS", "STATION"),
                        ValeurDeLiaison::Radio(30370, "ModeNumeroSS", 0),
                    });
}

void CDlgParamLiaisonSidexis::OnParcourirFichierSDX()
{
    ParcourirFichier(30362, "Fichiers SDX (*.sdx)|*.sdx||");
}

void CDlgParamLiaisonSidexis::OnParcourirExecutable()
{
    ParcourirFichier(30365, "Programmes (*.exe)|*.exe||");
}
