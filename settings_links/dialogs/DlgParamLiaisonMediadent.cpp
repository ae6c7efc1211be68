/*
 * Fills in the shared program dialog for Mediadent with a template, labels and a table of two
 * texts, which the base's exchange loads on opening and stores on OK.
 */
#include "DlgParamLiaisonMediadent.h"

BEGIN_MESSAGE_MAP(CDlgParamLiaisonMediadent, CDlgParamLiaisonProgramme)
    ON_BN_CLICKED(30386, &CDlgParamLiaisonMediadent::OnParcourirRepertoire)
    ON_BN_CLICKED(30473, &CDlgParamLiaisonMediadent::OnParcourirExecutable)
END_MESSAGE_MAP()

CDlgParamLiaisonMediadent::CDlgParamLiaisonMediadent(CWnd* pParent)
    : CDlgParamLiaisonProgramme(30470, {30381, 30471}, pParent)
{
}

void CDlgParamLiaisonMediadent::DoDataExchange(CDataExchange* pDX)
{
    CDlgParamLiaisonProgramme::DoDataExchange(pDX);
    EchangerValeurs(pDX, "Liaison\\Mediadent",
                    {
                        ValeurDeLiaison::Texte(30385, "Repertoire", "C:\\Mediadent\\Patients\\"),
                        ValeurDeLiaison::Texte(30472, "Executable", "C:\\Mediadent\\XRV.EXE"),
                    });
}

void CDlgParamLiaisonMediadent::OnParcourirRepertoire()
{
    // Label 30381 gives the picker its title; the chosen folder only changes edit 30385 and is
    // stored on OK.
    ParcourirRepertoire(30385, 30381);
}

void CDlgParamLiaisonMediadent::OnParcourirExecutable()
{
    ParcourirFichier(30472, "Programmes (*.exe)|*.exe||");
}
