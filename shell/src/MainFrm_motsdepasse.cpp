// The password checks that the modules and the bars ask of the frame: a
// practitioner's (or a pseudo-practitioner's) and a user's. The stored
// passwords are plain text in the shared records; the frame only hands the
// stored text to the practitioners library's dialog, and every copy it makes
// for that is wiped once the check is over.
#include "MainFrm.h"

#include <cstring>

#include "BibliothequeTemporaire.h"
#include "MotDePasse.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"

namespace {

constexpr int kNombreDeMotsDePasse = 6;

CString Joindre(const CString& a, const CString& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return a + " " + b;
}

// The practitioners library's check of the typed password against the stored
// one, with the name shown from the exchange buffer: nonzero = the dialog
// answered 1. A missing library or entry refuses.
BOOL DemanderMotDePasse(CWnd* fenetre, const CString& nom, const CMotDePasse& motDePasse, int nType)
{
    CBibliothequeTemporaire praticiens("CLINICIANS.DLL");
    using Entree = int(__stdcall*)(CWnd*, const char*, int);
    auto saisir = praticiens.Entree<Entree>("ExecDlgSaisieMotDePasse");
    if (!saisir)
        return FALSE;
    if (auto* zone = reinterpret_cast<TZoneEchange*>(DonneZoneEchange()))
        AfxCopyField(zone->Texte, nom.GetString());
    return saisir(fenetre, motDePasse.Texte(), nType) == 1;
}

} // namespace

LRESULT CMainFrame::SaisirMotDePassePraticien(int nPraticien, int nType)
{
    CQUARTELIS32Doc* document = Document();
    CString nom;
    CMotDePasse motDePasse;
    if (nPraticien >= 0) {
        TPraticien praticien{};
        if (nPraticien > 0) {
            CBtrievePraticiens* praticiens = GetBtrievePraticiens();
            if (!praticiens)
                return 0;
            praticiens->NePasAfficher(BT_CLE_NON_TROUVEE, 0);
            const int statut = praticiens->LirePraticien(nPraticien);
            praticiens->NePasAfficher(0);
            if (statut != BT_OK)
                return 0;
            praticien = praticiens->Praticien();
        } else if (document) {
            praticien = document->m_Praticien;
        }
        // The copy of the record keeps no password past this point.
        if (nType >= 0 && nType < kNombreDeMotsDePasse)
            motDePasse.Ajouter(praticien.MotDePasse[nType]);
        EffacerSecret(praticien.MotDePasse, sizeof praticien.MotDePasse);
        if (praticien.Numero == 0 || nType < 0 || nType >= kNombreDeMotsDePasse)
            return 0;
        nom = Joindre(Joindre(AfxFieldText(praticien.Titre), AfxFieldText(praticien.Nom)),
                      AfxFieldText(praticien.Prenom));
    } else {
        CFileCabinet* cabinet = GetFileCabinet();
        if (!cabinet)
            return 0;
        const TCabinet& c = cabinet->Cabinet();
        if (nPraticien == -1) {
            motDePasse.Ajouter(c.MotDePassePseudoPraticien1);
            nom = QLLoadString(30562);
        } else if (nPraticien == -2) {
            motDePasse.Ajouter(c.MotDePassePseudoPraticien2);
            nom = QLLoadString(30563);
        } else {
            motDePasse.Ajouter(c.MotDePassePseudoPraticien3);
            nom = QLLoadString(30568);
        }
    }

    if (motDePasse.EstVide())
        return 1;
    if (!DemanderMotDePasse(this, nom, motDePasse, nType))
        return 0;
    // The pseudo-practitioner whose password was given becomes the current
    // one; a real practitioner's clears them all.
    const int k = nPraticien >= -3 && nPraticien <= -1 ? -nPraticien : 0;
    FixerPseudoPraticien(k);
    return 1;
}

LRESULT CMainFrame::SaisirMotDePasseUtilisateur(int nUtilisateur, int nType)
{
    CQUARTELIS32Doc* document = Document();
    CString nom;
    CMotDePasse motDePasse;
    if (nUtilisateur >= 0) {
        TUtilisateur utilisateur{};
        if (nUtilisateur > 0) {
            CBtrieveUtilisateurs* utilisateurs = GetBtrieveUtilisateurs();
            if (!utilisateurs)
                return 0;
            utilisateurs->NePasAfficher(BT_CLE_NON_TROUVEE, 0);
            const int statut = utilisateurs->GetEqual(0, static_cast<long>(nUtilisateur));
            utilisateurs->NePasAfficher(0);
            if (statut != BT_OK)
                return 0;
            utilisateur = utilisateurs->Utilisateur();
        } else if (document) {
            utilisateur = document->m_Utilisateur;
        }
        motDePasse.Ajouter(utilisateur.MotDePasse);
        EffacerSecret(utilisateur.MotDePasse, sizeof utilisateur.MotDePasse);
        if (utilisateur.Numero == 0)
            return 0;
        nom = Joindre(AfxFieldText(utilisateur.Code), AfxFieldText(utilisateur.Nom));
    } else if (nUtilisateur == -1) {
        const CString pseudo = QLLoadString(30681);
        nom = Joindre(SousChaine(pseudo, 0, '\t'), SousChaine(pseudo, 1, '\t'));
        if (CFileCabinet* cabinet = GetFileCabinet())
            motDePasse.Ajouter(cabinet->Cabinet().MotDePassePseudoUtilisateur);
    }

    if (motDePasse.EstVide())
        return 1;
    return DemanderMotDePasse(this, nom, motDePasse, nType) ? 1 : 0;
}

LRESULT CMainFrame::OnSaisirMotDePassePraticien(WPARAM wParam, LPARAM lParam)
{
    return SaisirMotDePassePraticien(static_cast<int>(wParam), static_cast<int>(lParam));
}

LRESULT CMainFrame::OnSaisirMotDePasseUtilisateur(WPARAM wParam, LPARAM lParam)
{
    return SaisirMotDePasseUtilisateur(static_cast<int>(wParam), static_cast<int>(lParam));
}
