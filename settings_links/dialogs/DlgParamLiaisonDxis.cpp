/*
 * Edits a folder and a program path kept under "Liaison\\Dxis". DoDataExchange ties each field to
 * its setting, and the browse handlers pass the same field ids to the base class.
 */
#include "DlgParamLiaisonDxis.h"

BEGIN_MESSAGE_MAP(CDlgParamLiaisonDxis, CDlgParamLiaisonProgramme)
    ON_BN_CLICKED(30386, &CDlgParamLiaisonDxis::OnParcourirRepertoire)
    ON_BN_CLICKED(30479, &CDlgParamLiaisonDxis::OnParcourirExecutable)
END_MESSAGE_MAP()

CDlgParamLiaisonDxis::CDlgParamLiaisonDxis(CWnd* pParent)
    : CDlgParamLiaisonProgramme(30476, {30381, 30477}, pParent)
{
}

void CDlgParamLiaisonDxis::DoDataExchange(CDataExchange* pDX)
{
    CDlgParamLiaisonProgramme::DoDataExchange(pDX);
    EchangerValeurs(pDX, "Liaison\\Dxis",
                    {
                        ValeurDeLiaison::Texte(30385, "Repertoire", "C:\\DXIS\\"),
                        ValeurDeLiaison::Texte(30478, "Executable", "C:\\DXIS\\DXIS.EXE"),
                    });
}

void CDlgParamLiaisonDxis::OnParcourirRepertoire()
{
    // A folder is browsed for here, not a file, so a second control id, 30381, is passed instead
    // of a file filter.
    ParcourirRepertoire(30385, 30381);
}

void CDlgParamLiaisonDxis::OnParcourirExecutable()
{
    ParcourirFichier(30478, "Programmes (*.exe)|*.exe||");
}
