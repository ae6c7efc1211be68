// The recent-patients list: its order and length as patients open, and the
// menu commands that open a patient of the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "patient_open_fixture.h"
#include "patients_recents.h"
#include "support/dialog_answerer.h"
#include "support/registry.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

std::string Liste() { return LireApplicationIni("Propriétés\\MRU", "Patient", "").GetString(); }

// "1;2;...;n"
std::string Suite(int premier, int dernier)
{
    std::string texte;
    for (int i = premier; i <= dernier; ++i)
        texte += (texte.empty() ? "" : ";") + std::to_string(i);
    return texte;
}

using PatientsRecents = OuverturePatientTest;

} // namespace

TEST(ListePatientsRecents, ThePatientGoesToTheHeadAndTheListKeepsItsLength)
{
    struct Cas {
        const char* avant;
        int maximum;
        unsigned patient;
        std::string apres;
    };
    const Cas cas[] = {
        {"", 10, 5, "5"},
        {"1;2;3;4;5", 10, 4, "4;1;2;3;5"},  // found at position 3: the three above move down
        {"12;0;7", 10, 5, "5;12;7"},       // a zero keeps its place but is not written
        {"1;2;3", 3, 9, "9;1;2"},          // full: the last one falls off
        {"1;2;3", 2, 3, "3;1"},            // beyond the length counts as absent
        {"5;6", 10, 5, "5;6"},
        {"1;2;3", 0, 9, ""},
        {"1;2;3", -4, 9, ""},
        {"4294967295;8", 10, 8, "8;4294967295"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.apres, PlacerPatientEnTete(c.avant, c.maximum, c.patient).GetString()) << c.avant << " " << c.maximum;
    // Never more than 25 entries.
    EXPECT_EQ("99;" + Suite(1, 24), PlacerPatientEnTete(Suite(1, 30).c_str(), 30, 99).GetString());
}

TEST_F(PatientsRecents, OpeningPatientsOrdersTheSettingWithinItsLength)
{
    for (int n = 11; n <= 14; ++n)
        InsererPatient(n, "PATIENT");
    EcrireApplicationIni("Propriétés\\MRU", "NombreMaximum", 3);
    for (int n : {11, 12, 13, 12, 14})
        m_cadre.Envoyer(WMU_OUVRIR_PATIENT, static_cast<WPARAM>(n), 0);
    EXPECT_EQ("14;12;13", Liste());

    EcrireApplicationIni("Propriétés\\MRU", "NombreMaximum", 30);
    EcrireApplicationIni("Propriétés\\MRU", "Patient", Suite(100, 130).c_str());
    m_cadre.Envoyer(WMU_OUVRIR_PATIENT, 11, 0);
    EXPECT_EQ("11;" + Suite(100, 123), Liste());

    // A number no patient has leaves no patient open and the list alone.
    m_cadre.Envoyer(WMU_OUVRIR_PATIENT, 77, 0);
    EXPECT_EQ(0, m_document->Patient().Numero);
    EXPECT_EQ("11;" + Suite(100, 123), Liste());
}

TEST_F(PatientsRecents, ACommandOpensItsEntryOnceTheMenuIsOverUnlessItIsOpenAlready)
{
    InsererPatient(12, "DUPONT");
    InsererPatient(13, "DURAND");
    EcrireApplicationIni("Propriétés\\MRU", "Patient", "12;13");
    m_document->Patient().Numero = 0;
    PostesAuCadre();

    m_cadre.Commande(30572);
    std::vector<MSG> postes = PostesAuCadre();
    ASSERT_EQ(1u, postes.size());
    EXPECT_EQ(WMU_OUVRIR_PATIENT, postes[0].message);
    EXPECT_EQ(13u, postes[0].wParam);
    EXPECT_EQ(1, postes[0].lParam);
    EXPECT_EQ(0, m_document->Patient().Numero);

    // The patient already open (now at the head), or a field the list does
    // not hold.
    m_cadre.Envoyer(WMU_OUVRIR_PATIENT, 13, 0);
    ASSERT_EQ("13;12", Liste());
    PostesAuCadre();
    for (UINT commande : {30571u, 30590u}) {
        m_cadre.Commande(commande);
        EXPECT_TRUE(PostesAuCadre().empty()) << commande;
    }
}

TEST_F(PatientsRecents, ACommandRemindsOfNotableAppointmentsAndChecksTheRight)
{
    TParamGeneraux etat{};
    AfxCopyField(etat.Categorie, "EREN");
    AfxCopyField(etat.Code, "03");
    ASSERT_EQ(BT_OK, GetBtrieveParamGeneraux()->Insert(etat));
    TAgenda rendezVous{};
    rendezVous.Cle = 1;
    rendezVous.NumeroPatient = 13;
    AfxCopyField(rendezVous.CodeStatut, "03");
    ASSERT_EQ(BT_OK, GetBtrieveAgenda()->Insert(rendezVous));
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, "Software\\QUARTELIS", "Afficher_RDV", "Yes"));
    EcrireApplicationIni("Propriétés\\MRU", "Patient", "12;13");

    DialogAnswerer repondeur;
    m_cadre.Commande(30571);
    EXPECT_TRUE(m_cadre.Recus(WMU_MESSAGE_RENDEZ_VOUS).empty());
    m_cadre.Commande(30572);
    const auto rappels = m_cadre.Recus(WMU_MESSAGE_RENDEZ_VOUS);
    ASSERT_EQ(1u, rappels.size());
    EXPECT_EQ(1u, rappels[0].wParam);
    EXPECT_EQ(13, rappels[0].lParam);
    EXPECT_EQ(2u, PostesAuCadre().size());

    // Without the patients right: the refusal, and nothing posted.
    ConnecterUtilisateur(0);
    repondeur.ThenPress(IDOK);
    m_cadre.Commande(30572);
    EXPECT_TRUE(PostesAuCadre().empty());
    ASSERT_FALSE(repondeur.Seen().empty());
    EXPECT_EQ(QLLoadString(30750).GetString(), repondeur.Seen().back().message);
}
