// The practitioner, user and chair menus: each choice of a person goes
// through its password, each change is announced to the modules.
#include "MainFrm.h"

#include "QUARTELIS32Doc.h"
#include "external_libraries.h"
#include "common32.h"
#include "datastore.h"
#include "informe_codes.h"
#include "qx_ids.h"
#include "wmu_messages.h"

namespace {

constexpr int kTypePseudoPraticien = 2;
constexpr int kTypeMotDePasseUtilisateur = 8;
constexpr int kTypeMotDePassePseudoUtilisateur = 9;
constexpr UINT kDernierFauteuil = 30559;
constexpr UINT kDernierUtilisateur = 30711;

// The pseudo-user as a record of its own: number -1, the code and name of
// the language library's text.
TUtilisateur PseudoUtilisateur()
{
    TUtilisateur pseudo{};
    pseudo.Numero = -1;
    const CString texte = QLLoadString(ID_CHOISIR_AUCUN_UTILISATEUR);
    AfxCopyField(pseudo.Code, SousChaine(texte, 0, '\t').GetString());
    AfxCopyField(pseudo.Nom, SousChaine(texte, 1, '\t').GetString());
    return pseudo;
}

} // namespace

void CMainFrame::OnChoisirPraticien(UINT nId)
{
    if (nId < ID_CHOISIR_PRATICIEN_PREMIER || nId >= ID_CHOISIR_PRATICIEN_PREMIER + 30)
        return;
    const int numero = m_NumerosPraticiens[nId - ID_CHOISIR_PRATICIEN_PREMIER];
    // An empty entry names nobody (0 would mean the current practitioner).
    if (numero <= 0 || numero == static_cast<int>(SendMessage(WMU_INDEX_PRATICIEN_COURANT)))
        return;
    if (!SaisirMotDePassePraticien(numero, TypeMotDePassePraticien()))
        return;
    FixerPseudoPraticien(0);
    FixerPraticienEtSession(numero, false);
    ExecuterCommandeCarteVitale("Q", 0);
    VerifierArchivageCarteVitale();
}

void CMainFrame::ChoisirPseudoPraticien(int k)
{
    if (!SaisirMotDePassePraticien(-k, kTypePseudoPraticien))
        return;
    FixerPseudoPraticien(k);
    // Accounting stays open for the practice-wide pseudo-practitioners; the
    // practising company (-2) works on nobody's patient.
    if (k == 2 || IdModuleCourant() != static_cast<int>(ID_MODULE_STOCK))
        OnCommandeAction(static_cast<int>(ID_ACTION_FERMER_PATIENT), 0);
    PostMessage(WMU_INFORME_MODULE, INFORME_PRATICIEN_CHANGE, -k);
    static const UINT kTitres[] = {30562, 30563, 30568};
    if (CQUARTELIS32Doc* document = Document())
        document->SetTitle(QLLoadString(kTitres[k - 1]));
}

void CMainFrame::OnChoisirTousLesPraticiens()
{
    ChoisirPseudoPraticien(1);
}

void CMainFrame::OnChoisirPseudoPraticien2()
{
    ChoisirPseudoPraticien(2);
}

void CMainFrame::OnChoisirPseudoPraticien3()
{
    ChoisirPseudoPraticien(3);
}

void CMainFrame::OnChoisirUtilisateur(UINT nId)
{
    // The patient is closed whatever follows.
    OnCommandeAction(static_cast<int>(ID_ACTION_FERMER_PATIENT), 0);
    if (nId < ID_CHOISIR_AUCUN_UTILISATEUR || nId > kDernierUtilisateur)
        return;
    const int numero = m_NumerosUtilisateurs[nId - ID_CHOISIR_AUCUN_UTILISATEUR];
    if (numero == 0 || numero == static_cast<int>(SendMessage(WMU_INDEX_UTILISATEUR_COURANT)))
        return;
    const int type = numero == -1 ? kTypeMotDePassePseudoUtilisateur : kTypeMotDePasseUtilisateur;
    if (!SaisirMotDePasseUtilisateur(numero, type))
        return;
    if (numero == -1) {
        const TUtilisateur pseudo = PseudoUtilisateur();
        SendMessage(WMU_FIXER_UTILISATEUR_COURANT, reinterpret_cast<WPARAM>(&pseudo));
        return;
    }
    CBtrieveUtilisateurs* utilisateurs = GetBtrieveUtilisateurs();
    if (!utilisateurs)
        return;
    utilisateurs->NePasAfficher(BT_CLE_NON_TROUVEE, 0);
    const int statut = utilisateurs->GetEqual(0, static_cast<long>(numero));
    utilisateurs->NePasAfficher(0);
    if (statut != BT_OK)
        return;
    const TUtilisateur utilisateur = utilisateurs->Utilisateur();
    SendMessage(WMU_FIXER_UTILISATEUR_COURANT, reinterpret_cast<WPARAM>(&utilisateur));
}

void CMainFrame::OnChoisirFauteuil(UINT nId)
{
    if (nId < ID_CHOISIR_FAUTEUIL_PREMIER || nId > kDernierFauteuil)
        return;
    if (nId == ID_CHOISIR_FAUTEUIL_PREMIER) {
        m_strFauteuil.Empty();
    } else {
        // The item reads "code - label": the chair is its code.
        char texte[256] = {};
        ::GetMenuStringA(::GetMenu(m_hWnd), nId, texte, sizeof texte, MF_BYCOMMAND);
        CString nom(texte);
        const int separateur = nom.Find(" - ");
        m_strFauteuil = separateur >= 0 ? nom.Left(separateur) : nom;
    }
    PostMessage(WMU_INFORME_MODULE, INFORME_FAUTEUIL_CHANGE, reinterpret_cast<LPARAM>(m_strFauteuil.GetString()));
    EcrireApplicationIni("Poste", "Fauteuil", m_strFauteuil.GetString());
}
