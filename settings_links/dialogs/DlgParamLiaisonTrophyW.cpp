/*
 * Prepares the shared program dialog for Trophy with three text values that the base's exchange
 * loads and stores.
 */
#include "DlgParamLiaisonTrophyW.h"

BEGIN_MESSAGE_MAP(CDlgParamLiaisonTrophyW, CDlgParamLiaisonProgramme)
    ON_BN_CLICKED(30386, &CDlgParamLiaisonTrophyW::OnParcourirRepertoire)
    ON_BN_CLICKED(30389, &CDlgParamLiaisonTrophyW::OnParcourirExecutable)
END_MESSAGE_MAP()

CDlgParamLiaisonTrophyW::CDlgParamLiaisonTrophyW(CWnd* pParent)
    : CDlgParamLiaisonProgramme(30380, {30381, 30382, 30383}, pParent)
{
}

void CDlgParamLiaisonTrophyW::DoDataExchange(CDataExchange* pDX)
{
    CDlgParamLiaisonProgramme::DoDataExchange(pDX);
    // "SousRepertoire" has no browse handler, so its text is typed by hand.
    EchangerValeurs(pDX, "Liaison\\TrophyW",
                    {
                        ValeurDeLiaison::Texte(30385, "Repertoire", "C:\\TW\\RADIOS.rvg"),
                        ValeurDeLiaison::Texte(30387, "SousRepertoire", "V"),
                        ValeurDeLiaison::Texte(30388, "Executable", "C:\\TW\\TW.EXE"),
                    });
}

void CDlgParamLiaisonTrophyW::OnParcourirRepertoire()
{
    // The Mediadent dialog uses the same ids for this label and edit, so both dialogs load the
    // same caption string.
    ParcourirRepertoire(30385, 30381);
}

void CDlgParamLiaisonTrophyW::OnParcourirExecutable()
{
    ParcourirFichier(30388, "Programmes (*.exe)|*.exe||");
}
