// The frame's message map and the private messages of the modules and the
// bars: bars, shared values, shell presence.
#include "MainFrm.h"

#include <cstring>

#include "QUARTELIS32Doc.h"
#include "QUARTELIS32App.h"
#include "common32.h"
#include "wmu_messages.h"

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_GETMINMAXINFO()
    ON_WM_INITMENUPOPUP()
    ON_MESSAGE(WMU_LIGNE_DE_COMMANDE, &CMainFrame::OnWMUSERLigneDeCommande)
    ON_MESSAGE(WMU_OUVRIR_MODULE, &CMainFrame::OnWMUSEROuvrirModule)
    ON_MESSAGE(WMU_INFORME_MODULE, &CMainFrame::OnWMUSERInformeModule)
    ON_MESSAGE(WMU_INFORME_MODULE_LOCAL, &CMainFrame::OnWMUSERInformeModuleLocal)
    ON_MESSAGE(WMU_DEMANDE_IMPRESSION_DIRECTE, &CMainFrame::OnDemandeImpressionDirecte)
    ON_MESSAGE(WMU_DEMANDE_IMPRESSION, &CMainFrame::OnDemandeImpression)
    ON_MESSAGE(WMU_ANNULER_DEMANDE_IMPRESSION, &CMainFrame::OnAnnulerDemandeImpression)
    ON_MESSAGE(WMU_MASQUER_BARRES, &CMainFrame::OnMasquerBarres)
    ON_MESSAGE(WMU_RECONSTRUIRE_MENUS, &CMainFrame::OnReconstruireMenus)
    ON_MESSAGE(WMU_FIXER_MODULE_COURANT, &CMainFrame::OnFixerModuleCourant)
    ON_MESSAGE(WMU_AJOUTER_BOUTON_ACTION, &CMainFrame::OnAjouterBoutonAction)
    ON_MESSAGE(WMU_SUPPRIMER_BOUTON_ACTION, &CMainFrame::OnSupprimerBoutonAction)
    ON_MESSAGE(WMU_FIXER_ETAT_BOUTON_ACTION, &CMainFrame::OnFixerEtatBoutonAction)
    ON_MESSAGE(WMU_ETAT_BOUTON_ACTION, &CMainFrame::OnEtatBoutonAction)
    ON_MESSAGE(WMU_REINITIALISER_BARRE_ACTION, &CMainFrame::OnReinitialiserBarreAction)
    ON_MESSAGE(WMU_REDESSINER_BARRE_ACTION, &CMainFrame::OnRedessinerBarreAction)
    ON_MESSAGE(WMU_FIXER_COULEURS_BARRE_TITRE, &CMainFrame::OnFixerCouleursBarreTitre)
    ON_MESSAGE(WMU_FIXER_COULEURS_BARRE_MODULE, &CMainFrame::OnFixerCouleursBarreModule)
    ON_MESSAGE(WMU_FIXER_VALEUR_PARTAGEE, &CMainFrame::OnFixerValeurPartagee)
    ON_MESSAGE(WMU_INDICATEUR_VALEUR_PARTAGEE, &CMainFrame::OnIndicateurValeurPartagee)
    ON_MESSAGE(WMU_EFFACER_VALEUR_PARTAGEE, &CMainFrame::OnEffacerValeurPartagee)
    ON_MESSAGE(WMU_VALEUR_PARTAGEE, &CMainFrame::OnValeurPartagee)
    ON_MESSAGE(WMU_FIXER_TEXTE_PARTAGE, &CMainFrame::OnFixerTextePartage)
    ON_MESSAGE(WMU_TEXTE_PARTAGE, &CMainFrame::OnTextePartage)
    ON_MESSAGE(WMU_FIXER_INDICATEUR_PARTAGE, &CMainFrame::OnFixerIndicateurPartage)
    ON_MESSAGE(WMU_INDICATEUR_PARTAGE, &CMainFrame::OnIndicateurPartage)
    ON_MESSAGE(WMU_EFFACER_INDICATEUR_PARTAGE, &CMainFrame::OnEffacerIndicateurPartage)
    ON_MESSAGE(WMU_SHELL_ACTIF, &CMainFrame::OnShellActif)
    ON_MESSAGE(WMU_FIXER_INDICATEUR_CADRE, &CMainFrame::OnFixerIndicateurCadre)
    ON_MESSAGE(WMU_COPIER_FICHE_MEDICALE, &CMainFrame::OnFixerFicheMedicale)
    ON_COMMAND_EX(30006, &CFrameWnd::OnBarCheck)
    ON_COMMAND_EX(30019, &CFrameWnd::OnBarCheck)
    ON_COMMAND_EX(32792, &CFrameWnd::OnBarCheck)
    ON_COMMAND_EX(59393, &CFrameWnd::OnBarCheck)
    ON_UPDATE_COMMAND_UI(30006, &CFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(30019, &CFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(32792, &CFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(59393, &CFrameWnd::OnUpdateControlBarMenu)
    ON_COMMAND(32772, &CMainFrame::OnCoteBarreModule)
    ON_UPDATE_COMMAND_UI(32772, &CMainFrame::OnUpdateCoteBarreModule)
    ON_COMMAND_EX_RANGE(30036, 30141, &CMainFrame::OnCommandeModule)
    ON_COMMAND_RANGE(30251, 30260, &CMainFrame::OnActionParPosition)
    ON_COMMAND_RANGE(24500, 24799, &CMainFrame::OnCommandeActionMenu)
END_MESSAGE_MAP()

LRESULT CMainFrame::OnMasquerBarres(WPARAM wParam, LPARAM lParam)
{
    if (wParam)
        MasquerToutesLesBarres();
    else
        RestaurerBarres(static_cast<BOOL>(lParam));
    return 1;
}

LRESULT CMainFrame::OnReconstruireMenus(WPARAM, LPARAM)
{
    RestaurerBarres(TRUE);
    RemplirBarreAction();
    CQUARTELIS32Doc* document = Document();
    return document ? document->RevenirAuModulePrecedent() : 0;
}

LRESULT CMainFrame::OnFixerModuleCourant(WPARAM wParam, LPARAM)
{
    FixerModuleCourant(static_cast<int>(wParam));
    return 1;
}

LRESULT CMainFrame::OnAjouterBoutonAction(WPARAM wParam, LPARAM)
{
    m_BarreDeBoutonDAction.AjouterBouton(static_cast<int>(wParam));
    return 1;
}

LRESULT CMainFrame::OnSupprimerBoutonAction(WPARAM wParam, LPARAM)
{
    m_BarreDeBoutonDAction.SupprimerBouton(static_cast<int>(wParam));
    return 1;
}

LRESULT CMainFrame::OnFixerEtatBoutonAction(WPARAM wParam, LPARAM lParam)
{
    m_BarreDeBoutonDAction.FixerEtatBouton(static_cast<int>(wParam), static_cast<int>(lParam));
    return 1;
}

LRESULT CMainFrame::OnEtatBoutonAction(WPARAM wParam, LPARAM)
{
    return m_BarreDeBoutonDAction.EtatBouton(static_cast<int>(wParam));
}

LRESULT CMainFrame::OnReinitialiserBarreAction(WPARAM wParam, LPARAM)
{
    m_BarreDeBoutonDAction.Reinitialiser(static_cast<BOOL>(wParam));
    return 1;
}

LRESULT CMainFrame::OnRedessinerBarreAction(WPARAM, LPARAM)
{
    m_BarreDeBoutonDAction.FixerCouleurs();
    return 1;
}

LRESULT CMainFrame::OnFixerCouleursBarreTitre(WPARAM, LPARAM)
{
    m_BarreDeTitre.FixerCouleur();
    return 1;
}

LRESULT CMainFrame::OnFixerCouleursBarreModule(WPARAM, LPARAM)
{
    m_BarreDeBoutonDeModule.FixerCouleurs();
    return 1;
}

LRESULT CMainFrame::OnFixerValeurPartagee(WPARAM, LPARAM lParam)
{
    m_nValeurPartagee = static_cast<DWORD>(lParam);
    m_bValeurPartagee = TRUE;
    return 1;
}

LRESULT CMainFrame::OnIndicateurValeurPartagee(WPARAM, LPARAM)
{
    return m_bValeurPartagee;
}

LRESULT CMainFrame::OnEffacerValeurPartagee(WPARAM, LPARAM)
{
    // The value itself stays readable.
    m_bValeurPartagee = FALSE;
    return 1;
}

LRESULT CMainFrame::OnValeurPartagee(WPARAM, LPARAM)
{
    return static_cast<LRESULT>(m_nValeurPartagee);
}

LRESULT CMainFrame::OnFixerTextePartage(WPARAM, LPARAM lParam)
{
    m_strTextePartage = lParam ? reinterpret_cast<const char*>(lParam) : "";
    return 1;
}

LRESULT CMainFrame::OnTextePartage(WPARAM wParam, LPARAM lParam)
{
    // wParam is the size of the caller's buffer; 0 (the older senders) means
    // the buffer holds the text last set. The copy never runs past the size.
    char* tampon = reinterpret_cast<char*>(lParam);
    if (!tampon)
        return 0;
    const size_t taille = wParam ? static_cast<size_t>(wParam) : static_cast<size_t>(m_strTextePartage.GetLength()) + 1;
    AfxCopyField(tampon, taille, m_strTextePartage);
    return 1;
}

LRESULT CMainFrame::OnFixerIndicateurPartage(WPARAM, LPARAM)
{
    m_bIndicateurPartage = TRUE;
    return 1;
}

LRESULT CMainFrame::OnIndicateurPartage(WPARAM, LPARAM)
{
    return m_bIndicateurPartage;
}

LRESULT CMainFrame::OnEffacerIndicateurPartage(WPARAM, LPARAM)
{
    m_bIndicateurPartage = FALSE;
    return 1;
}

LRESULT CMainFrame::OnShellActif(WPARAM, LPARAM)
{
    return 1;
}

LRESULT CMainFrame::OnFixerIndicateurCadre(WPARAM, LPARAM lParam)
{
    m_bIndicateurCadre = lParam == 0 ? 1 : 0;
    return 1;
}

LRESULT CMainFrame::OnFixerFicheMedicale(WPARAM, LPARAM lParam)
{
    if (!lParam)
        return 0;
    std::memcpy(m_FicheMedicale, reinterpret_cast<const void*>(lParam), sizeof m_FicheMedicale);
    return 1;
}
