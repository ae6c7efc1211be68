// Private message numbers, event codes and the id helpers.

#include "informe_codes.h"
#include "module_protocol.h"
#include "qx_ids.h"
#include "wmu_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

// Checks the numbering rules of messages, event codes and ids against tables of expected values
// written out here. Messages and module ids go through a set, which reveals a number used twice,
// while the range helpers are tried on both sides of their limits. The tests share no state and
// can run in any order. A new module id has to be added by hand to the list in the last test to be
// covered.
TEST(PrivateMessages, EveryNumberIsAPrivateMessageOfItsOwn)
{
    std::set<UINT> vus;
    for (UINT message : g_MessagesPrives) {
        // Failures show the offset from WM_USER, not the raw message number.
        SCOPED_TRACE(message - WM_USER);
        // Both limits are exclusive: WM_USER itself and WM_APP itself are refused.
        EXPECT_GT(message, static_cast<UINT>(WM_USER));
        EXPECT_LT(message, static_cast<UINT>(WM_APP));
        // insert reports false when the number is already in the set, which is how a duplicate
        // shows.
        EXPECT_TRUE(vus.insert(message).second);
    }
}

TEST(PrivateMessages, ColourPresetsFollowOneAnother)
{
    const UINT attendus[] = {WMU_COULEURS_PREDEFINIES_1, WMU_COULEURS_PREDEFINIES_2, WMU_COULEURS_PREDEFINIES_3,
                             WMU_COULEURS_PREDEFINIES_4};
    // Presets count from 1 and the array from 0, so preset 4 is compared with attendus[3].
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(attendus[n - 1], WmuCouleursPredefinies(n)) << n;
}

TEST(EventCodes, WhichEventsReachTheOtherWorkstations)
{
    struct Cas {
        std::uint32_t code;
        DiffusionInforme diffusion;
    };
    // Neighbouring codes can differ: 12 goes out with the current patient's key, 13 not at all, 16
    // with key zero, 17 not at all. Code 0 also reaches nobody.
    const Cas cas[] = {
        {INFORME_PRATICIEN_CHANGE, DiffusionInforme::Aucune},
        {INFORME_PARAMETRES_MODIFIES, DiffusionInforme::CleZero},
        {INFORME_PATIENT_MODIFIE, DiffusionInforme::ClePatientCourant},
        {INFORME_ACTE_AJOUTE, DiffusionInforme::ClePatientCourant},
        {INFORME_DOCUMENTS_PATIENT, DiffusionInforme::ClePatientCourant},
        {12, DiffusionInforme::ClePatientCourant},
        {13, DiffusionInforme::Aucune},
        {INFORME_AGENDA_MODIFIE, DiffusionInforme::CleZero},
        {INFORME_RENDEZ_VOUS_MODIFIE, DiffusionInforme::CleZero},
        {16, DiffusionInforme::CleZero},
        {17, DiffusionInforme::Aucune},
        {INFORME_FAUTEUIL_CHANGE, DiffusionInforme::Aucune},
        {INFORME_IMAGE_DXIS, DiffusionInforme::Aucune},
        {25, DiffusionInforme::CleFichePatient},
        {INFORME_UTILISATEUR_CHANGE, DiffusionInforme::Aucune},
        {INFORME_REDESSINER, DiffusionInforme::Aucune},
        {0, DiffusionInforme::Aucune},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.diffusion, DiffusionDuCode(c.code)) << "code " << c.code;
}

TEST(Ids, HomeGroupOfEachEdition)
{
    // Indexed by edition. Editions 1 and 2 share group 30670, so the group alone does not tell
    // which edition it came from.
    const unsigned attendus[] = {30047, 30670, 30670, 30671, 30669};
    for (int edition = 0; edition <= 4; ++edition) {
        EXPECT_EQ(attendus[edition], GroupeAccueil(edition)) << edition;
        EXPECT_TRUE(EstGroupeAccueil(GroupeAccueil(edition)));
    }
    // The first edition past the table gives 0, not a neighbour's group.
    EXPECT_EQ(0u, GroupeAccueil(5));
    EXPECT_FALSE(EstGroupeAccueil(ID_GROUPE_IMAGERIE));
}

TEST(Ids, ActionAndModuleRanges)
{
    struct Cas {
        unsigned id;
        bool action;
        bool module;
    };
    // Limits are tried in pairs: 24500 and 24799 are actions while 24499 and 24800 are not; 30036
    // and 30142 are modules while 30035 and 30143 are not. Ids outside the main blocks count too:
    // 82000 is an action and 30429 a module, though 30428 is not.
    const Cas cas[] = {
        {24499, false, false}, {24500, true, false}, {24799, true, false}, {24800, false, false},
        {82000, true, false},  {30035, false, false}, {30036, false, true}, {30142, false, true},
        {30143, false, false}, {30429, false, true},  {30428, false, false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.action, EstIdDAction(c.id)) << c.id;
        EXPECT_EQ(c.module, EstIdDeModule(c.id)) << c.id;
    }
    EXPECT_EQ(ID_OUTIL_UTILISATEUR_9, IdOutilUtilisateur(9));
}

TEST(Ids, ModuleCommandsAreModules)
{
    // Every module named in the header is a module id, and no two share one.
    const std::vector<unsigned> modules = {
        ID_MODULE_DOSSIER_PATIENT, ID_MODULE_SCHEMA_DENTAIRE, ID_MODULE_FEUILLE_SOINS, ID_MODULE_ORDONNANCES,
        ID_MODULE_DEVIS, ID_MODULE_ENTENTE_PREALABLE, ID_MODULE_OBSERVATIONS, ID_MODULE_REGLEMENTS,
        ID_MODULE_IMAGERIE, ID_MODULE_IMAGERIE_1, ID_MODULE_IMAGERIE_2, ID_MODULE_IMAGERIE_3,
        ID_MODULE_IMAGERIE_4, ID_MODULE_IMAGERIE_5, ID_MODULE_AGENDA_1, ID_MODULE_AGENDA_2, ID_MODULE_AGENDA_3,
        ID_MODULE_COMPTA_AMORTISSEMENTS, ID_MODULE_COMPTA_EDITIONS, ID_MODULE_COMPTA_ECRITURES,
        ID_MODULE_COMPTA_LOYERS, ID_MODULE_COMPTA_PAIE, ID_MODULE_RECETTES, ID_MODULE_RECETTES_2,
        ID_MODULE_RECETTES_3, ID_MODULE_COMPTA_FRAIS_PARTAGES, ID_MODULE_COMPTA_PERSONNEL, ID_MODULE_COMPTA_TAUX,
        ID_MODULE_COMPTA_JOURNAL_PAIE, ID_MODULE_COMPTA_CHIFFRES, ID_MODULE_COMPTA_FRAIS_PARTAGES_2,
        ID_MODULE_STATISTIQUES, ID_MODULE_TIERS_PAYANT, ID_MODULE_RELANCES_IMPAYES, ID_MODULE_REQUETES,
        ID_MODULE_RAPPELS, ID_MODULE_STOCK, ID_MODULE_ORTHODONTIE, ID_MODULE_LABORATOIRE, ID_MODULE_CONTACTS,
        ID_MODULE_TRAITEMENT_TEXTE, ID_MODULE_BOITE_A_OUTILS, ID_MODULE_NOTES_HONORAIRES,
        ID_MODULE_EDITIONS_ORTHODONTIE, ID_MODULE_FICHES_EXAMEN, ID_MODULE_PARODONTOGRAMME,
        ID_MODULE_EXPORT_DONNEES, ID_MODULE_FACTURATION_GROUPEE, ID_MODULE_IMPAYES, ID_MODULE_SEANCES_SOINS,
        ID_MODULE_ACCORDS_ORTHODONTIE, ID_MODULE_EDITION_QUARTELIS, ID_MODULE_EDITION_XP,
        ID_MODULE_EDITION_POLYMAR, ID_MODULE_EDITION_KEVRA, ID_MODULE_LIAISON_IMAGERIE,
        ID_MODULE_LIAISON_IMAGERIE_2, ID_MODULE_LIAISON_NEMOTEC, ID_MODULE_LIAISON_NCEPH, ID_MODULE_SANS_LANCEUR,
        ID_MODULE_ARCHIVEUR_IMAGES, ID_MODULE_LIAISON_CEPHALOMETRIE, ID_MODULE_LIAISON_LABORATOIRE,
    };
    // Collects the ids seen so far; a second insertion of the same id fails the test and prints
    // it.
    std::set<unsigned> vus;
    for (unsigned id : modules) {
        EXPECT_TRUE(EstIdDeModule(id)) << id;
        EXPECT_TRUE(vus.insert(id).second) << id;
    }
    // The "not found" value equals the table size, one past the last index, so the two must change
    // together.
    EXPECT_EQ(TAILLE_TABLE_DES_MODULES, MODULE_INTROUVABLE);
}
