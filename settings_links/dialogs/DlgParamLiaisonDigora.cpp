/*
 * Edits the settings kept under "Liaison\\Digora": two file paths, each with a browse button, and
 * one number typed by hand. The base class does the exchange and the browsing; this class supplies
 * the ids, keys, defaults and file filters.
 */
#include "DlgParamLiaisonDigora.h"

BEGIN_MESSAGE_MAP(CDlgParamLiaisonDigora, CDlgParamLiaisonProgramme)
    ON_BN_CLICKED(30485, &CDlgParamLiaisonDigora::OnParcourirExecutable)
    ON_BN_CLICKED(30486, &CDlgParamLiaisonDigora::OnParcourirCheminIni)
END_MESSAGE_MAP()

CDlgParamLiaisonDigora::CDlgParamLiaisonDigora(CWnd* pParent)
    : CDlgParamLiaisonProgramme(30480, {30481, 30482, 30487}, pParent)
{
}

void CDlgParamLiaisonDigora::DoDataExchange(CDataExchange* pDX)
{
    CDlgParamLiaisonProgramme::DoDataExchange(pDX);
    // The timer goes through Nombre, with a numeric default, where the two paths go through Texte.
    EchangerValeurs(pDX, "Liaison\\Digora",
                    {
                        ValeurDeLiaison::Texte(30483, "Executable", "C:\\DIGORA\\DIGORA.EXE"),
                        ValeurDeLiaison::Texte(30484, "CheminIni", "C:\\DIGORA\\DIGORA.INI"),
                        ValeurDeLiaison::Nombre(30488, "Timer", 5000),
                    });
}

void CDlgParamLiaisonDigora::OnParcourirExecutable()
{
    ParcourirFichier(30483, "Programmes (*.exe)|*.exe||");
}

void CDlgParamLiaisonDigora::OnParcourirCheminIni()
{
    ParcourirFichier(30484, "Fichier de paramètres (*.ini)|*.ini||");
}
