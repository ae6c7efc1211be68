// A change of the users announced to the frame: with users switched off the
// workstation falls back to user 0, without the old user's rights, and says
// so to the modules; with users on the logged-in user stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "informe_codes.h"
#include "patient_open_fixture.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

constexpr int kPraticien = 4;
constexpr int kUtilisateur = 3;
constexpr int kIndexAvant = 77;

class RelaisDesUtilisateurs : public OuverturePatientTest {
protected:
    void SetUp() override
    {
        OuverturePatientTest::SetUp();
        if (HasFatalFailure())
            return;
        // The user's index is written only while the practitioner is on file.
        TPraticien praticien{};
        praticien.Numero = kPraticien;
        AfxCopyField(praticien.CodeCourt, "DR4");
        AfxCopyField(praticien.Nom, "MARTIN");
        ASSERT_EQ(0, GetBtrievePraticiens()->Insert(praticien));
        m_document->m_Praticien.Numero = kPraticien;
    }
    // User 3 logged in with every right, his index in the settings.
    void ConnecterUtilisateur()
    {
        TUtilisateur& utilisateur = m_document->m_Utilisateur;
        utilisateur = TUtilisateur{};
        utilisateur.Numero = kUtilisateur;
        AfxCopyField(utilisateur.Nom, "Secrétaire");
        std::fill(std::begin(utilisateur.Droits), std::end(utilisateur.Droits), static_cast<BYTE>(0xFF));
        m_document->m_bAucunUtilisateur = FALSE;
        EcrireApplicationIni("Utilisateur", "Index", kIndexAvant);
        // The users table's current record holds somebody else.
        TUtilisateur autre{};
        autre.Numero = 9;
        std::memcpy(static_cast<CBTrieveRecordset*>(GetBtrieveUtilisateurs())->GetRecord(), &autre, sizeof autre);
        PostesAuCadre();
        m_cadre.m_recus.clear();
    }
};

} // namespace

TEST_F(RelaisDesUtilisateurs, SwitchedOffUsersLeaveUserZeroWithoutRightsAndTellTheModules)
{
    struct Cas {
        const char* nom;
        BYTE utilisateursActifs;
        int utilisateurApres;
        BYTE droitApres;
        int indexApres;
        bool annonce; // INFORME_UTILISATEUR_CHANGE posted for the new user
    };
    const Cas cas[] = {
        {"users off", 0, 0, 0, 0, true},
        {"users on", 1, kUtilisateur, 0xFF, kIndexAvant, false},
    };
    for (const Cas& c : cas) {
        ConnecterUtilisateur();
        GetFileCabinet()->Cabinet().DroitsUtilisateurs = c.utilisateursActifs;

        EXPECT_EQ(1, m_cadre.Envoyer(WMU_INFORME_MODULE, INFORME_PARAMETRES_MODIFIES, PARAM_UTILISATEURS)) << c.nom;

        EXPECT_EQ(c.utilisateurApres, m_document->m_Utilisateur.Numero) << c.nom;
        EXPECT_EQ(c.utilisateurApres, static_cast<int>(m_cadre.Envoyer(WMU_INDEX_UTILISATEUR_COURANT))) << c.nom;
        EXPECT_EQ(c.droitApres, m_document->m_Utilisateur.Droits[29]) << c.nom;
        EXPECT_EQ(c.indexApres, LireApplicationIni("Utilisateur", "Index", -12345)) << c.nom;
        bool annonce = false;
        for (const MSG& m : PostesAuCadre())
            annonce = annonce
                      || (m.message == WMU_INFORME_MODULE && m.wParam == INFORME_UTILISATEUR_CHANGE && m.lParam == 0);
        EXPECT_EQ(c.annonce, annonce) << c.nom;
    }
}
