#pragma once
// The correspondents page of the record opened by the shell: its tab found
// on the sheet, the tables it reads filled by the tests, and the action bar
// as the frame was told to build it.

#include <algorithm>
#include <string>
#include <vector>

#include "common32.h"
#include "datastore.h"
#include "fiche_ouverte_fixture.h"

namespace qxtest {

constexpr int kNomCorrespondant1 = 7331;
constexpr int kEmail1 = 7341;
constexpr int kEmail2 = 7342;
constexpr int kPatientEnCours = 7329;
constexpr int kBoutonRappel = 10066;
constexpr int kAmbiance = 10068;
constexpr int kFutursSeulement = 7336;
constexpr int kListeRendezVous = 7355;

inline std::string TexteDe(HWND fenetre, int id)
{
    char texte[1024] = {};
    GetDlgItemTextA(fenetre, id, texte, sizeof texte);
    return texte;
}

inline std::string Chaine(UINT id)
{
    return QLLoadString(id).GetString();
}

inline void InsererCorrespondant(int numero, const char* nom, const char* prenom)
{
    TCorrespondant c{};
    c.Numero = static_cast<std::uint32_t>(numero);
    AfxCopyField(c.Nom, nom);
    AfxCopyField(c.Prenom, prenom);
    ASSERT_EQ(BT_OK, GetBtrieveCorrespondants()->Insert(c));
}

inline void InsererParametre(const char* categorie, const char* code, const char* libelle, std::uint8_t drapeau = 0,
                             std::uint32_t couleur = 0)
{
    TParamGeneraux p{};
    AfxCopyField(p.Categorie, categorie);
    AfxCopyField(p.Code, code);
    AfxCopyField(p.Libelle, libelle);
    if (couleur)
        p.Couleur.Couleur = couleur;
    else
        p.Statut.Drapeau = drapeau;
    ASSERT_EQ(BT_OK, GetBtrieveParamGeneraux()->Insert(p));
}

// A control's click as the user makes it: a check box turns over first.
inline void Clic(HWND fenetre, int id)
{
    HWND c = GetDlgItem(fenetre, id);
    const LONG style = GetWindowLongA(c, GWL_STYLE) & BS_TYPEMASK;
    if (style == BS_AUTOCHECKBOX)
        SendMessageA(c, BM_SETCHECK, SendMessageA(c, BM_GETCHECK, 0, 0) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
    SendMessageA(fenetre, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(c));
}

class PageCorrespondantsTest : public FicheOuverteTest {
protected:
    // The correspondents page of the opened patient, its tab shown.
    HWND OuvrirLaPage(int numero)
    {
        Ouvrir(numero);
        return MontrerLaPage();
    }
    HWND MontrerLaPage()
    {
        const int onglets = static_cast<int>(SendMessageA(Onglets(), TCM_GETITEMCOUNT, 0, 0));
        for (int i = onglets - 1; i >= 0; --i) {
            ChoisirOnglet(i);
            // The identity page has a hidden 7331 of its own: the reminder
            // button is this page's alone.
            if (HWND page = PageAvec(kBoutonRappel); page && (GetWindowLongA(page, GWL_STYLE) & WS_VISIBLE))
                return page;
        }
        return nullptr;
    }
    // The action bar as the frame was told to build it.
    std::vector<unsigned> Barre() const
    {
        std::vector<unsigned> boutons;
        for (const auto& r : m_cadre.m_recus) {
            if (r.message == WMU_REINITIALISER_BARRE_ACTION) {
                boutons.clear();
            } else if (r.message == WMU_AJOUTER_BOUTON_ACTION) {
                boutons.push_back(static_cast<unsigned>(r.wParam));
            } else if (r.message == WMU_SUPPRIMER_BOUTON_ACTION) {
                auto i = std::find(boutons.begin(), boutons.end(), static_cast<unsigned>(r.wParam));
                if (i != boutons.end())
                    boutons.erase(i);
            }
        }
        return boutons;
    }
    std::vector<std::string> Enregistrer()
    {
        DialogAnswerer repondeur;
        Cliquer(ID_ACTION_ENREGISTRER);
        std::vector<std::string> vus;
        for (const auto& v : repondeur.Seen())
            vus.push_back(v.message);
        return vus;
    }
};

} // namespace qxtest
