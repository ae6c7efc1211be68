// The record module as the shell drives it: the shell's main frame in the
// test's process opens patients through the module protocol on the real
// patient-record library, passes it the action-bar clicks and its notices;
// records are read back from the data file; a second workstation is a real
// process.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "DlgDeBaseDesModules.h"
#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "informe_codes.h"
#include "module_table.h"
#include "fiche_ouverte_fixture.h"
#include "qx_ids.h"
#include "support/app_folder.h"
#include "support/child_process.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"
#include "wmu_messages.h"

#include <sqlite3.h>

using namespace qxtest;

namespace {

// The doubled backslash is one backslash in the section's name. The tab test writes the key
// "Chemin" here: an empty path gives the medical page of template 7201, a filled one that of
// template 10012.
constexpr char kSectionVidal[] = "Propriétés\\Vidal";
// The module's own message for a save that did not take place, whether the data file refused it or
// the record was not being edited. It is compared whole, so a change of wording in the module must
// be made here too.
const char kNonValidees[] = "Les données ne sont pas validées.";

// Helpers that read the module from outside: the bar from the messages the frame received, the
// tabs and pages from the real windows.
class FicheDuPatient : public FicheOuverteTest {
protected:
    // The buttons that the last filling of the bar put on it, in order.
    std::vector<unsigned> Barre() const
    {
        // Replays the recorded messages: a reset empties the list and an addition appends to it,
        // so only the buttons since the last reset remain. After a click on Modify, for example,
        // the six buttons of the shown record are gone and 24501, 24513 are left.
        std::vector<unsigned> boutons;
        for (const auto& r : m_cadre.m_recus) {
            if (r.message == WMU_REINITIALISER_BARRE_ACTION)
                boutons.clear();
            else if (r.message == WMU_AJOUTER_BOUTON_ACTION)
                boutons.push_back(static_cast<unsigned>(r.wParam));
        }
        return boutons;
    }

    std::vector<std::string> TitresDesOnglets() const
    {
        // Without a tab control the count is 0 and the list empty, so a window without a sheet
        // fails the comparison instead of crashing the test.
        std::vector<std::string> titres;
        HWND onglets = Onglets();
        const int n = onglets ? TabCtrl_GetItemCount(onglets) : 0;
        for (int i = 0; i < n; ++i) {
            char texte[64] = {};
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            item.pszText = texte;
            item.cchTextMax = sizeof texte;
            SendMessageA(onglets, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
            titres.emplace_back(texte);
        }
        return titres;
    }
    // The page windows made so far: each page's template has a static text
    // numbered like the template.
    std::vector<int> PagesCreees() const
    {
        // A child that has none of these numbers, such as the tab control, adds nothing. The pages
        // come in the order in which GetWindow walks the sheet's children, and the tests compare
        // that order exactly, with 7001 first.
        std::vector<int> pages;
        HWND feuille = Feuille();
        for (HWND e = feuille ? GetWindow(feuille, GW_CHILD) : nullptr; e; e = GetWindow(e, GW_HWNDNEXT))
            for (int modele : {7001, 7101, 7201, 7301, 7401, 7420, 10012})
                if (GetDlgItem(e, modele))
                    pages.push_back(modele);
        return pages;
    }
    int PostesOuvrirPatient(int numero)
    {
        // Only requests for this number with lParam 1 are counted, so other messages posted to the
        // frame do not disturb the tests that want exactly none or exactly one.
        int n = 0;
        for (const MSG& m : PostesAuCadre())
            if (m.message == WMU_OUVRIR_PATIENT && m.wParam == static_cast<WPARAM>(numero) && m.lParam == 1)
                ++n;
        return n;
    }
};

std::string Texte(UINT id)
{
    return std::string(QLLoadString(id));
}

} // namespace

TEST_F(FicheDuPatient, TabsFollowTheInterfaceAndTheDrugDatabaseAndAPageIsMadeWhenFirstShown)
{
    InsererPatient(12, "DUPONT");
    struct Cas {
        LANGID langue;
        const char* vidal;
        std::vector<UINT> titres;
        int ongletMedical;
        int modeleMedical;
    };
    // The medical tab is title 7502, and ongletMedical is its position in titres: 2 when 7501 or
    // 7505 stands before it, 1 when neither does. The drug database changes the page behind that
    // tab, not the titles.
    const Cas cas[] = {
        {0x040C, "", {7500, 7501, 7502, 7503, 7504}, 2, 7201},
        {0x040C, "C:\\Vidal\\", {7500, 7501, 7502, 7503, 7504}, 2, 10012},
        {0x0C0A, "", {7500, 7501, 7502, 7503}, 2, 7201},
        {0x041D, "", {7500, 7505, 7502, 7503, 7504}, 2, 7201},
        {0x0816, "C:\\Vidal\\", {7500, 7502, 7503, 7504}, 1, 10012},
        {0x0409, "", {7500, 7502, 7503, 7504}, 1, 7201},
    };
    for (const Cas& c : cas) {
        FixeLangID(c.langue);
        // Language and path are set before the patient is opened, because the tabs are read right
        // after the opening. The path is written in every case, even when empty, so that none is
        // left over from the case before.
        EcrireApplicationIni(kSectionVidal, "Chemin", c.vidal);
        Ouvrir(12);
        std::vector<std::string> attendus;
        for (UINT id : c.titres)
            attendus.push_back(Texte(id));
        EXPECT_EQ(attendus, TitresDesOnglets()) << std::hex << c.langue << " " << c.vidal;
        // Only the identity page exists before a tab is chosen. The same check after the click
        // must find exactly one page more.
        EXPECT_EQ((std::vector<int>{7001}), PagesCreees()) << std::hex << c.langue;
        ChoisirOnglet(c.ongletMedical);
        EXPECT_EQ((std::vector<int>{7001, c.modeleMedical}), PagesCreees()) << std::hex << c.langue << " " << c.vidal;
        // A new library for the next case, as at every patient change.
        m_document->FermerLeDossierPatient();
        ExecuterPostes();
    }
}

TEST_F(FicheDuPatient, TheBarFollowsTheModeTheInterfaceAndTheSettings)
{
    InsererPatient(12, "DUPONT");
    const std::vector<unsigned> vueFrance = {24527, 24583, 24500, 24520, 24660, 24659};
    struct Cas {
        const char* nom;
        LANGID langue;
        int liaisonActive;
        int modalite;
        std::vector<unsigned> vue;
    };
    // 24583 is on the bar for France but not for Canada. 24630 needs both settings: with the link
    // active, modality 2 adds it and modality 1 leaves the bar as it is without a link.
    const Cas cas[] = {
        {"français de France", 0x040C, 0, 0, vueFrance},
        {"français du Canada", 0x0C0C, 0, 0, {24527, 24500, 24520, 24660, 24659}},
        {"liaison externe", 0x040C, 1, 2, {24527, 24583, 24500, 24520, 24630, 24660, 24659}},
        {"liaison externe autre modalité", 0x040C, 1, 1, vueFrance},
    };
    for (const Cas& c : cas) {
        FixeLangID(c.langue);
        EcrireApplicationIni("LiaisonExterne", "Active", c.liaisonActive);
        EcrireApplicationIni("LiaisonExterne", "Modalite", c.modalite);
        Ouvrir(12);
        EXPECT_EQ(c.vue, Barre()) << c.nom;
        EXPECT_EQ(0, Cliquer(ID_ACTION_MODIFIER)) << c.nom;
        // Mode 1 is a shown record, 2 a new one and 3 a modification. The bar is checked after
        // each change, since it has to be filled again on the way in and on the way back.
        EXPECT_EQ(3, Mode()) << c.nom;
        EXPECT_EQ((std::vector<unsigned>{24501, 24513}), Barre()) << c.nom;
        EXPECT_EQ(0, Cliquer(ID_ACTION_ANNULER)) << c.nom;
        EXPECT_EQ(1, Mode()) << c.nom;
        EXPECT_EQ(c.vue, Barre()) << c.nom;
        m_document->FermerLeDossierPatient();
    }
}

TEST_F(FicheDuPatient, ANewRecordInAnEmptyTableOffersOnlyTheSave)
{
    // The empty table is what this test depends on: with a patient already stored, a new record's
    // bar also has 24513, as the cancel test below expects.
    ASSERT_EQ(0, GetBtrieveLesPatients()->GetRecordCount());
    EXPECT_EQ(0, Cliquer(ID_ACTION_NOUVEAU_PATIENT));
    ExecuterPostes();
    ASSERT_NE(nullptr, Module());
    EXPECT_EQ(2, Mode());
    EXPECT_EQ((std::vector<unsigned>{24501}), Barre());
}

TEST_F(FicheDuPatient, TheRecordIsNotLeftWhileEditedAndIsLeftFreelyWhenShown)
{
    InsererPatient(12, "DUPONT");
    Ouvrir(12);
    // The answer 1 lets the shell leave the module, 0 keeps it there.
    EXPECT_EQ(1, SendMessageA(Module()->m_hWnd, WMU_ACTIVATE_MODULE, 0, 0));
    Cliquer(ID_ACTION_MODIFIER);
    // Forgets the messages of the opening and of the click on Modify, so that what is found below
    // comes from the refusal alone.
    m_cadre.m_recus.clear();
    DialogAnswerer repondeur;
    EXPECT_EQ(0, SendMessageA(Module()->m_hWnd, WMU_ACTIVATE_MODULE, 0, 0));
    ASSERT_EQ(1u, repondeur.Seen().size());
    EXPECT_EQ(Texte(7990), repondeur.Seen()[0].message);
    const auto masquer = m_cadre.Recus(WMU_MASQUER_BARRES);
    ASSERT_EQ(1u, masquer.size());
    EXPECT_EQ(0u, masquer[0].wParam);
    EXPECT_EQ(1, masquer[0].lParam);
    // As the recorded messages were cleared before the request, this list can only come from a new
    // filling: the refusal must put the editing buttons back on the bar.
    EXPECT_EQ((std::vector<unsigned>{24501, 24513}), Barre());

    // The shell cannot close the patient either.
    EXPECT_EQ(0, m_document->FermerLeDossierPatient());
    // A refused close must not have begun its work: the shell still has the patient's number and
    // the module is still modifying.
    EXPECT_EQ(12, m_document->Patient().Numero);
    EXPECT_EQ(3, Mode());
}

TEST_F(FicheDuPatient, ANewRecordIsSavedOnceAndReopenedByTheShellWithItsPresetInAFreshLibrary)
{
    InsererPatient(3, "AUTRE");
    // These two settings are expected back as rates 1 and 3 of the new record. Rates 2 and 4 have
    // no setting written here and are expected as 7000 and 0.
    EcrireApplicationIni("TAUXSECU", "SOIN", 6500);
    EcrireApplicationIni("TAUXSECU", "ODF", 10000);
    m_document->m_Praticien.Numero = 4;
    Ouvrir(3);
    // A shown record hands the new record over to the shell.
    EXPECT_EQ(0, Cliquer(ID_ACTION_NOUVEAU));
    ExecuterPostes();
    ASSERT_NE(nullptr, Module());
    EXPECT_EQ(2, Mode());
    // -1 is the shell's number for a record not stored yet. It must have become a real number once
    // the save is done and the posted messages have run.
    EXPECT_EQ(-1, m_document->Patient().Numero);
    // Kept to prove that the module was really opened again: after the save the window must be
    // another one and this handle no longer a window.
    HWND avant = Module()->m_hWnd;
    // Whatever the note table's buffer last held is not this record's note.
    TPostIt ancienne{};
    // A note of patient 3 is left in the buffer on purpose. A save that wrote the buffer without
    // looking would add it to the note table, whose count must stay 0.
    ancienne.Numero = 55;
    ancienne.NumeroPatient = 3;
    GetBtrievePostIt()->Record<TPostIt>() = ancienne;

    UINT32 aujourdhui = 0, heure = 0;
    DATEtoUINT32(aujourdhui, heure);
    DialogAnswerer repondeur;
    EXPECT_EQ(0, Cliquer(ID_ACTION_ENREGISTRER));
    EXPECT_TRUE(repondeur.Seen().empty());
    // The save itself already ends in mode 1 with the patient stored. The reopening waits in the
    // posted messages, so these checks must come before they are run.
    EXPECT_EQ(1, Mode());
    ASSERT_EQ(2, GetBtrieveLesPatients()->GetRecordCount());
    EXPECT_EQ(0, GetBtrievePostIt()->GetRecordCount());
    ExecuterPostes();

    const TPatient& ouvert = m_document->Patient();
    ASSERT_GT(ouvert.Numero, 3);
    EXPECT_NE(avant, Module()->m_hWnd);
    EXPECT_FALSE(IsWindow(avant));
    EXPECT_EQ(1, Mode());
    const TPatient stocke = Lu(ouvert.Numero);
    // Compares every byte, so the record the shell holds after the reopening must be the stored
    // one, fields without a check of their own included.
    EXPECT_EQ(0, std::memcmp(&stocke, &ouvert, sizeof stocke));
    EXPECT_EQ(aujourdhui, stocke.DateCreation);
    EXPECT_EQ(aujourdhui, stocke.DateModification);
    EXPECT_EQ(1, stocke.Compteur1);
    EXPECT_EQ(1, stocke.Compteur2);
    EXPECT_EQ(1, stocke.IndicateurCreation);
    EXPECT_EQ(0, stocke.RappelAucun);
    EXPECT_EQ(1, stocke.RappelSMS);
    EXPECT_EQ(1, stocke.RappelEmail);
    EXPECT_EQ(1, stocke.RappelCourrier);
    EXPECT_EQ(1, stocke.RappelTelephone);
    EXPECT_STREQ("01", stocke.CodeCaisse);
    EXPECT_EQ(4, stocke.NumeroPraticien);
    EXPECT_STREQ("M", stocke.Civilite);
    EXPECT_EQ(6500u, stocke.DonneTauxRegime(1));
    EXPECT_EQ(7000u, stocke.DonneTauxRegime(2));
    EXPECT_EQ(10000u, stocke.DonneTauxRegime(3));
    EXPECT_EQ(0u, stocke.DonneTauxRegime(4));
    EXPECT_EQ(0, stocke.NumeroRegime);
    for (unsigned char octet : stocke.m_Reserve431)
        ASSERT_EQ(0, octet);

    // Saving again in the reopened library changes nothing.
    DialogAnswerer encore;
    // The reopened record is only shown, in mode 1, so there is nothing to save: the module says
    // so and the table still has two patients.
    EXPECT_EQ(0, Cliquer(ID_ACTION_ENREGISTRER));
    ASSERT_EQ(1u, encore.Seen().size());
    EXPECT_EQ(kNonValidees, encore.Seen()[0].message);
    EXPECT_EQ(2, GetBtrieveLesPatients()->GetRecordCount());
}

TEST_F(FicheDuPatient, ASaveRefusedWhileAnotherWorkstationHoldsTheRecordKeepsEverythingAndTheNextSucceedsOnce)
{
    const TPatient original = PatientMarque(12, "DUPONT");
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(original));
    Ouvrir(12);
    Cliquer(ID_ACTION_MODIFIER);
    ASSERT_EQ(3, Mode());
    PostesAuCadre();

    // The two processes talk through files in this folder: the workstation creates "pret" when it
    // is ready, and the test writes "fin" to let it end.
    TempFolder signaux("qxh14sig");
    ChildProcess poste;
    ASSERT_TRUE(poste.Start(BinPath("datastore_poste.exe"),
                            {"verrou", m_poste->DossierData() + "DATAS.dex", "12", signaux.Path()}));
    // Waits at most about 20 seconds (2000 times 10 ms). The save must not be tried before the
    // signal, or it could succeed because the record is not held yet.
    for (int i = 0; i < 2000 && !signaux.Exists("pret"); ++i)
        Sleep(10);
    ASSERT_TRUE(signaux.Exists("pret"));
    // A short wait makes the refusal come quickly. It is set to 5000 again before the save that
    // must succeed.
    FixeDelaiAttenteVerrou(300);
    // The engine's messages as the user sees them.
    FixeModeSansFenetre(FALSE);

    DialogAnswerer repondeur;
    EXPECT_EQ(0, Cliquer(ID_ACTION_ENREGISTRER));
    // Set back before the first assertion that can end the test, so that a failure does not leave
    // the engine's message boxes on for the next tests.
    FixeModeSansFenetre(TRUE);
    // The library's message, then the module's.
    ASSERT_EQ(2u, repondeur.Seen().size());
    EXPECT_NE(std::string::npos, repondeur.Seen()[0].message.find("84"));
    EXPECT_EQ(kNonValidees, repondeur.Seen()[1].message);
    EXPECT_EQ(3, Mode());
    // A refused save must not ask the shell to reopen the patient, as that would throw away what
    // the user is still editing.
    EXPECT_EQ(0, PostesOuvrirPatient(12));
    const TPatient apresRefus = Lu(12);
    EXPECT_EQ(0, std::memcmp(&original, &apresRefus, sizeof original));

    // The workstation must be told to end before it is waited for. Once it has gone, its hold on
    // the record is gone too.
    signaux.WriteFile("fin", "1");
    EXPECT_EQ(0, poste.Wait(20000));
    FixeDelaiAttenteVerrou(5000);
    m_cadre.m_recus.clear();
    DialogAnswerer ensuite;
    EXPECT_EQ(0, Cliquer(ID_ACTION_ENREGISTRER));
    EXPECT_TRUE(ensuite.Seen().empty());
    EXPECT_EQ(1, Mode());
    EXPECT_EQ(1, PostesOuvrirPatient(12));
    bool annonce = false;
    // Looks for the notice among all those received, because the save may send others and their
    // order is not part of the rule.
    for (const auto& r : m_cadre.Recus(WMU_INFORME_MODULE))
        annonce = annonce || (r.wParam == INFORME_PATIENT_MODIFIE && r.lParam == 12);
    EXPECT_TRUE(annonce);
    // The working copy was the whole record: the bytes no page knows stay.
    const TPatient stocke = Lu(12);
    EXPECT_EQ(0, std::memcmp(&original, &stocke, sizeof original));
}

TEST_F(FicheDuPatient, AChangeNoticeWhileEditingReloadsTheWorkingCopyThatTheSaveThenStores)
{
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(PatientMarque(12, "DUPONT")));
    Ouvrir(12);
    Cliquer(ID_ACTION_MODIFIER);
    // Another module changed the shell's record meanwhile, in a field that
    // no page holds (a page's field is stored as the page shows it).
    AfxCopyField(m_document->Patient().NumeroDossier, "4411");
    SendMessageA(Module()->m_hWnd, WMU_INFORME_MODULE, INFORME_PATIENT_MODIFIE, 12);
    EXPECT_EQ(3, Mode());
    // Notices that do not concern the patient leave it alone.
    AfxCopyField(m_document->Patient().NumeroDossier, "4412");
    SendMessageA(Module()->m_hWnd, WMU_INFORME_MODULE, INFORME_PARAMETRES_MODIFIES, PARAM_MUTUELLES);
    SendMessageA(Module()->m_hWnd, WMU_INFORME_MODULE, INFORME_AGENDA_MODIFIE, 3);
    DialogAnswerer repondeur;
    Cliquer(ID_ACTION_ENREGISTRER);
    EXPECT_TRUE(repondeur.Seen().empty());
    // Traces which notice was obeyed: 4411 came with the notice for patient 12 and was taken over,
    // 4412 was in the shell's record only when unrelated notices arrived. Finding 4412 here would
    // mean that one of them had reloaded the copy.
    EXPECT_STREQ("4411", Lu(12).NumeroDossier);
    EXPECT_STREQ("DUPONT", Lu(12).Nom);
}

TEST_F(FicheDuPatient, ActionsOfLaterPartsSayTheyAreNotThereAndTheSearchIsLeftToTheShell)
{
    InsererPatient(12, "DUPONT");
    Ouvrir(12);
    // The actions are sent straight to the module's window, so the answers checked below are the
    // module's own.
    HWND module = Module()->m_hWnd;
    struct Cas {
        unsigned action;
        LRESULT reponse;
        bool message;
    };
    // On the identity page no document and no list is printed, silently; the
    // examination is a dialog of its own.
    const Cas cas[] = {
        {ID_ACTION_IMPRIMER, 1, false},    {ID_ACTION_IMPRIMERLISTE, 1, false}, {ID_ACTION_RECHARGE_SMS, 1, true},
        {ID_ACTION_CISEXAMEN, 0, true},    {ID_ACTION_RECHERCHE_PATIENT, 0, false},
        {ID_ACTION_CARTE_VITALE, 0, false}, {24799, 0, false},
    };
    for (const Cas& c : cas) {
        // A new answerer for each action starts its count at zero, so each is checked for exactly
        // one message or none.
        DialogAnswerer repondeur;
        EXPECT_EQ(c.reponse, SendMessageA(module, WMU_ACTION_BUTTON_LEFT_CLICK, c.action, 0)) << c.action;
        EXPECT_EQ(c.message ? 1u : 0u, repondeur.Seen().size()) << c.action;
        EXPECT_EQ(1, Mode()) << c.action;
    }
}

TEST_F(FicheDuPatient, AUserWithoutTheIdentityRightCannotModifyNorCreate)
{
    InsererPatient(12, "DUPONT");
    Ouvrir(12);
    // Right 29 at level 0 only (open), nothing of right 30.
    ConnecterUtilisateur(0x01);
    DialogAnswerer repondeur;
    EXPECT_EQ(0, Cliquer(ID_ACTION_MODIFIER));
    EXPECT_EQ(0, SendMessageA(Module()->m_hWnd, WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_NOUVEAU, 0));
    ASSERT_EQ(2u, repondeur.Seen().size());
    EXPECT_EQ(Texte(30750), repondeur.Seen()[0].message);
    EXPECT_EQ(Texte(30750), repondeur.Seen()[1].message);
    EXPECT_EQ(1, Mode());
    // The refusal comes before anything is handed over: the shell has no request for a new record
    // waiting.
    EXPECT_TRUE(PostesAuCadre().empty());
}

TEST_F(FicheDuPatient, TheTextMessageTopUpNamesThePracticesAccount)
{
    InsererPatient(12, "DUPONT");
    Ouvrir(12);
    AfxCopyField(GetFileCabinet()->Cabinet().Identification, "CABINET DU PORT");
    DialogAnswerer repondeur;
    EXPECT_EQ(1, Cliquer(ID_ACTION_RECHARGE_SMS));
    ASSERT_EQ(1u, repondeur.Seen().size());
    EXPECT_NE(std::string::npos, repondeur.Seen()[0].message.find("CABINET DU PORT"));
    EXPECT_STREQ("CABINET DU PORT", DonneIdentifiantCompteSMS());
    AfxCopyField(GetFileCabinet()->Cabinet().Identification, "");
    // An emptied name must give an empty text, not the earlier name and not a null pointer, which
    // EXPECT_STREQ would tell apart from "".
    EXPECT_STREQ("", DonneIdentifiantCompteSMS());
}

TEST_F(FicheDuPatient, AMedicalOnlyUserIsTakenToTheMedicalTabWhateverTheInterface)
{
    InsererPatient(12, "DUPONT");
    struct Cas {
        LANGID langue;
        int ongletMedical;
    };
    // The position of the medical tab differs between these interfaces, so a module that went to a
    // fixed tab 2 would fail on 0x0409, where it is tab 1.
    for (const Cas& c : {Cas{0x040C, 2}, Cas{0x0409, 1}, Cas{0x041D, 2}}) {
        FixeLangID(c.langue);
        Ouvrir(12);
        // Open the record (right 29, level 0) and modify the medical data
        // (right 30, levels 0 and 2), nothing more.
        ConnecterUtilisateur(0x01);
        // Each bit is a level: 0x05 is bit 0 plus bit 2, that is levels 0 and 2.
        m_document->m_Utilisateur.Droits[30] = 0x05;
        DialogAnswerer repondeur;
        EXPECT_EQ(0, Cliquer(ID_ACTION_MODIFIER));
        EXPECT_TRUE(repondeur.Seen().empty()) << std::hex << c.langue;
        EXPECT_EQ(3, Mode()) << std::hex << c.langue;
        EXPECT_EQ(c.ongletMedical, TabCtrl_GetCurSel(Onglets())) << std::hex << c.langue;
        EXPECT_EQ((std::vector<int>{7001, 7201}), PagesCreees()) << std::hex << c.langue;
        Cliquer(ID_ACTION_ANNULER);
        // Set to 0 so that the next round opens the patient as the first one did, before the
        // limited user is connected.
        GetFileCabinet()->Cabinet().DroitsUtilisateurs = 0;
        m_document->FermerLeDossierPatient();
    }
}

TEST_F(FicheDuPatient, AUserRefusedAtTheOpeningGetsAWindowWithoutRecordThatAnswersSafely)
{
    InsererPatient(12, "DUPONT");
    ConnecterUtilisateur(0x00);
    m_document->Patient().Numero = 12;
    DialogAnswerer repondeur;
    ASSERT_TRUE(m_document->ActiverModule(0));
    ASSERT_NE(nullptr, Module());
    EXPECT_EQ(nullptr, Feuille());
    // At least one message: only the first is fixed, and others may follow it.
    ASSERT_LE(1u, repondeur.Seen().size());
    EXPECT_EQ(Texte(30750), repondeur.Seen()[0].message);
    // Its requests do not reach the missing sheet.
    EXPECT_EQ(1, SendMessageA(Module()->m_hWnd, WMU_ACTIVATE_MODULE, 0, 0));
    SendMessageA(Module()->m_hWnd, WMU_INFORME_MODULE, INFORME_PATIENT_MODIFIE, 12);
    Cliquer(ID_ACTION_ENREGISTRER);
    EXPECT_EQ(1, Mode());
    EXPECT_EQ(1, GetBtrieveLesPatients()->GetRecordCount());
}

TEST_F(FicheDuPatient, ANewRecordWhoseSaveWasRefusedStaysNewAndTheNextSaveMakesOnePatient)
{
    // With patient 3 alone in the table the next number is 4, which is the one looked for in the
    // requests to the shell below.
    InsererPatient(3, "AUTRE");
    EXPECT_EQ(0, Cliquer(ID_ACTION_NOUVEAU_PATIENT));
    ExecuterPostes();
    ASSERT_EQ(2, Mode());
    PostesAuCadre();

    // Another workstation writes to the data file for longer than the
    // engine waits.
    sqlite3* autrePoste = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2((m_poste->DossierData() + "DATAS.dex").c_str(), &autrePoste,
                                         SQLITE_OPEN_READWRITE, nullptr));
    // BEGIN IMMEDIATE takes SQLite's write lock at once without changing anything, so the module's
    // insert finds the file busy and the rollback leaves no trace.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(autrePoste, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    FixeModeSansFenetre(FALSE);
    DialogAnswerer repondeur;
    EXPECT_EQ(0, Cliquer(ID_ACTION_ENREGISTRER));
    FixeModeSansFenetre(TRUE);
    // The lock is released and the connection closed before any assertion can end the test, so
    // that a failure does not keep the data file locked.
    sqlite3_exec(autrePoste, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(autrePoste);

    ASSERT_LE(2u, repondeur.Seen().size());
    EXPECT_EQ(kNonValidees, repondeur.Seen().back().message);
    // The record must still be new. In mode 1 the next save would be refused as not being edited,
    // and in mode 3 it would look for a stored patient that does not exist.
    EXPECT_EQ(2, Mode());
    EXPECT_EQ(1, GetBtrieveLesPatients()->GetRecordCount());
    EXPECT_EQ(0, PostesOuvrirPatient(4));

    DialogAnswerer ensuite;
    EXPECT_EQ(0, Cliquer(ID_ACTION_ENREGISTRER));
    EXPECT_TRUE(ensuite.Seen().empty());
    EXPECT_EQ(1, Mode());
    EXPECT_EQ(2, GetBtrieveLesPatients()->GetRecordCount());
    EXPECT_EQ(1, PostesOuvrirPatient(4));
}

TEST_F(FicheDuPatient, CancellingANewRecordClosesItAndCancellingAModificationShowsTheStoredRecord)
{
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(PatientMarque(12, "DUPONT")));
    EXPECT_EQ(0, Cliquer(ID_ACTION_NOUVEAU_PATIENT));
    ExecuterPostes();
    ASSERT_EQ(2, Mode());
    EXPECT_EQ((std::vector<unsigned>{24501, 24513}), Barre());
    EXPECT_EQ(0, Cliquer(ID_ACTION_ANNULER));
    EXPECT_EQ(1, Mode());
    ExecuterPostes();
    // The shell closed the new record: no patient, nothing stored.
    EXPECT_EQ(0, m_document->Patient().Numero);
    EXPECT_EQ(1, GetBtrieveLesPatients()->GetRecordCount());

    Ouvrir(12);
    Cliquer(ID_ACTION_MODIFIER);
    AfxCopyField(m_document->Patient().Prenom, "Paul");
    SendMessageA(Module()->m_hWnd, WMU_INFORME_MODULE, INFORME_PATIENT_MODIFIE, 12);
    // The notice has given the module "Paul", while "Luc" is now in the shell's record only. The
    // two differ so that the last save shows which one the cancel went back to.
    AfxCopyField(m_document->Patient().Prenom, "Luc");
    EXPECT_EQ(0, Cliquer(ID_ACTION_ANNULER));
    EXPECT_EQ(1, Mode());
    // Unlike the cancel of a new record, which the shell completes by closing it, this one asks
    // nothing of the shell.
    EXPECT_TRUE(PostesAuCadre().empty());
    // Modified again and saved: the cancel took the shell's record again.
    Cliquer(ID_ACTION_MODIFIER);
    Cliquer(ID_ACTION_ENREGISTRER);
    EXPECT_STREQ("Luc", Lu(12).Prenom);
}
