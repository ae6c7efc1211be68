/*
 * Edits two paths kept under "Liaison\\DentAView", an empty database and a program. Each has a
 * text field tied to its setting in DoDataExchange and a browse button whose handler targets the
 * same field.
 */
#include "DlgParamLiaisonDentAView.h"

BEGIN_MESSAGE_MAP(CDlgParamLiaisonDentAView, CDlgParamLiaisonProgramme)
    ON_BN_CLICKED(30436, &CDlgParamLiaisonDentAView::OnParcourirBaseVide)
    ON_BN_CLICKED(30439, &CDlgParamLiaisonDentAView::OnParcourirExecutable)
END_MESSAGE_MAP()

CDlgParamLiaisonDentAView::CDlgParamLiaisonDentAView(CWnd* pParent)
    : CDlgParamLiaisonProgramme(32598, {30434, 30437}, pParent)
{
}

void CDlgParamLiaisonDentAView::DoDataExchange(CDataExchange* pDX)
{
    CDlgParamLiaisonProgramme::DoDataExchange(pDX);
    // A changed field id must also be changed in its browse handler: 30435 goes with button 30436,
    // 30438 with button 30439.
    EchangerValeurs(pDX, "Liaison\\DentAView",
                    {
                        ValeurDeLiaison::Texte(30435, "BaseVide", "C:\\Program Files\\Digident\\Dent-A-View.0\\Blankdb.mdb"),
                        ValeurDeLiaison::Texte(30438, "Executable", "C:\\Program Files\\Digident\\Dent-A-View.0\\DVControl.exe"),
                    });
}

void CDlgParamLiaisonDentAView::OnParcourirBaseVide()
{
    ParcourirFichier(30435, "Base de données (*.mdb)|*.mdb||");
}

void CDlgParamLiaisonDentAView::OnParcourirExecutable()
{
    ParcourirFichier(30438, "Programmes (*.exe)|*.exe||");
}
