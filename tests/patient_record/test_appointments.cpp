// The appointments list of the correspondents page as the shell drives it:
// the patient's appointments with their lookups, the future-only setting,
// refills on the agenda notices, the status cycle on the status column (a
// second workstation changes the appointment afterwards, also when nothing
// was written, and a refused update is told and announces nothing), the
// agenda module opened from the other columns in view mode only, and the
// list's text requests.
#include <gtest/gtest.h>

#include <windows.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common32_listboxmc.h"
#include "informe_codes.h"
#include "page_correspondants_fixture.h"
#include "pages/ListeRendezVous.h"
#include "support/app_folder.h"
#include "support/child_process.h"

using namespace qxtest;

namespace {

// Index passed to TexteCellule and to the click helpers. A click on this column asks to move the
// appointment to its next status.
constexpr int kColonneStatut = 4;
// One of the columns whose click opens the agenda module while the record is being viewed.
constexpr int kColonneDate = 1;

// DATEtoUINT32 fills both zeroed variables by reference, and the time of day is dropped. The
// result counts days, so the tests write tomorrow as Aujourdhui() + 1.
std::uint32_t Aujourdhui()
{
    UINT32 jour = 0, heure = 0;
    DATEtoUINT32(jour, heure);
    return jour;
}

// Being a void function, it can use ASSERT_EQ, but a failed insert ends this helper alone and the
// calling test goes on. The key is printed to tell which insert failed.
void InsererRendezVous(std::uint32_t cle, std::uint32_t patient, std::uint32_t jour, std::uint32_t heure,
                       std::uint32_t praticien, const char* statut = "", std::uint32_t genre = 0)
{
    TAgenda r{};
    r.Cle = cle;
    r.NumeroPatient = patient;
    r.Date = jour;
    r.Heure = heure;
    r.NumeroPraticien = praticien;
    r.Duree = 30;
    r.Genre = genre;
    AfxCopyField(r.CodeA, "A1");
    AfxCopyField(r.CodeB, "B2");
    AfxCopyField(r.CodeStatut, statut);
    ASSERT_EQ(BT_OK, GetBtrieveAgenda()->Insert(r)) << cle;
}

// Reads the stored record through key 0, not the list's copy, so the tests see what was really
// written. A key that is not found gives a zeroed record, whose CodeStatut compares equal to "".
TAgenda LuRendezVous(std::uint32_t cle)
{
    TAgenda r{};
    CBtrieveAgenda* agenda = GetBtrieveAgenda();
    if (agenda->GetEqual(0, static_cast<long>(cle)) == BT_OK)
        r = agenda->RendezVous();
    return r;
}

// FromHandlePermanent makes no temporary wrapper, so the result is the page's own list object, or
// null when the control is absent or of another class.
CQLListBoxMC* Liste(HWND page)
{
    return dynamic_cast<CQLListBoxMC*>(CWnd::FromHandlePermanent(GetDlgItem(page, kListeRendezVous)));
}

// Texts of one column from the top row down. A missing list gives an empty vector, the same as a
// list with no rows, hence the separate null check in the first test.
std::vector<std::string> Colonne(HWND page, int colonne)
{
    std::vector<std::string> textes;
    CQLListBoxMC* liste = Liste(page);
    for (int i = 0; liste && i < liste->GetCount(); ++i)
        textes.emplace_back(liste->TexteCellule(i, colonne).GetString());
    return textes;
}

// Finds a row by its memo text in column 6, for example "memo 52" for key 52. An appointment
// inserted without a memo cannot be found this way and gives -1.
int Ligne(HWND page, std::uint32_t cle)
{
    CQLListBoxMC* liste = Liste(page);
    for (int i = 0; liste && i < liste->GetCount(); ++i)
        if (liste->TexteCellule(i, 6) == ("memo " + std::to_string(cle)).c_str())
            return i;
    return -1;
}

// A real click on a cell of list 7355: the button down and up in the middle
// of the cell's rectangle, as the mouse gives them.
void CliquerALaSouris(HWND page, int ligne, int colonne)
{
    CQLListBoxMC* liste = Liste(page);
    ASSERT_NE(nullptr, liste);
    const CRect cellule = liste->RectDeCellule(ligne, colonne);
    ASSERT_FALSE(cellule.IsRectEmpty()) << ligne << "," << colonne;
    // The mouse messages carry client coordinates, x in the low word and y in the high word.
    const LPARAM point = MAKELPARAM(cellule.CenterPoint().x, cellule.CenterPoint().y);
    // SendMessage returns when the message has been handled, so the effects of the click,
    // including an answered question box, can be checked straight afterwards.
    liste->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
    liste->SendMessage(WM_LBUTTONUP, 0, point);
}

// How many pixels of a rectangle of the list have that colour, the list
// painted into a memory bitmap as it paints itself.
int PixelsDeCouleur(HWND liste, const CRect& rect, COLORREF couleur)
{
    // The bitmap takes the size of the whole client area, so the cell's rectangle can be used on
    // it without any shift.
    RECT client{};
    GetClientRect(liste, &client);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    // A negative height makes the bitmap top-down, with its first row at the top as in the window.
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // Stays -1 when the device context or the bitmap could not be made, which differs from 0, a
    // painted list without that colour.
    int n = -1;
    if (dc && bitmap) {
        HGDIOBJ ancien = SelectObject(dc, bitmap);
        // The list draws into the given context, so the count does not depend on the window being
        // visible or uncovered on the screen.
        SendMessageA(liste, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
        n = 0;
        // The right and bottom edges are excluded, as Windows rectangles define them, so at most
        // width times height pixels are counted.
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                n += GetPixel(dc, x, y) == couleur ? 1 : 0;
        // A bitmap still selected into a device context cannot be deleted, so the former one goes
        // back first.
        SelectObject(dc, ancien);
    }
    if (bitmap)
        DeleteObject(bitmap);
    if (dc)
        DeleteDC(dc);
    return n;
}

// Fixture for the tests below: practitioner 7 and appointment code A1 exist beforehand, while
// statuses are left out so that a test can run without them.
class ListeRendezVous : public PageCorrespondantsTest {
protected:
    void SetUp() override
    {
        PageCorrespondantsTest::SetUp();
        // The page reads this setting when it is made, so it must be cleared before a test opens
        // the page.
        EcrireApplicationIni("Propriétés\\Modules\\Etat-civil", "RDVsFutur", 0);
        TPraticien praticien{};
        // Number 7 is the one RendezVousDuPatient uses. Column 0 then shows "DRX" and column 7 "Dr
        // MARTIN Paul".
        praticien.Numero = 7;
        AfxCopyField(praticien.CodeCourt, "DRX");
        AfxCopyField(praticien.Titre, "Dr");
        AfxCopyField(praticien.Nom, "MARTIN");
        AfxCopyField(praticien.Prenom, "Paul");
        ASSERT_EQ(BT_OK, GetBtrievePraticiens()->Insert(praticien));
        // The last value is a COLORREF, with red in the low byte: 0x0000FF is the RGB(255, 0, 0)
        // expected by the drawing test.
        InsererParametre("TYRV", "A1", "Consultation", 0, 0x0000FF);
    }
    void TearDown() override
    {
        // Ticking the box in a test stores 1, which would otherwise remain in the settings for
        // whatever runs next.
        EcrireApplicationIni("Propriétés\\Modules\\Etat-civil", "RDVsFutur", 0);
        PageCorrespondantsTest::TearDown();
    }
    // The statuses: the cycle walks them in code order.
    static void Statuts()
    {
        // The entry with an empty code is not a step of the cycle: after C the expected status is
        // A, not "".
        InsererParametre("EREN", "", "Statuts");
        InsererParametre("EREN", "A", "Attendu", 0);
        // The final 1 sets this status apart: an appointment moved to B gets Genre 0x40, while A
        // and C, entered with 0, give Genre 0.
        InsererParametre("EREN", "B", "Arrive", 1);
        InsererParametre("EREN", "C", "Parti", 0);
    }
    // Each appointment of patient 12 has a memo naming its key.
    static void RendezVousDuPatient(std::uint32_t cle, std::uint32_t jour, const char* statut, std::uint32_t genre = 0)
    {
        // The time is in seconds since midnight: 36000 / 3600 = 10, shown as "10:00" in column 2.
        InsererRendezVous(cle, 12, jour, 36000, 7, statut, genre);
        TMemoAgenda memo{};
        memo.Cle = cle;
        AfxCopyField(memo.Memo, ("memo " + std::to_string(cle)).c_str());
        ASSERT_EQ(BT_OK, GetBtrieveMemoAgenda()->Insert(memo));
    }
    // A click on a cell of the row, as the list tells its owner.
    LRESULT CliquerCellule(HWND page, int ligne, int colonne)
    {
        // The row is selected before the notice is sent, as a real click would leave it.
        SendDlgItemMessageA(page, kListeRendezVous, LB_SETCURSEL, static_cast<WPARAM>(ligne), 0);
        // The row travels in the low word and the column in the high word. The page's answer is
        // returned: the tests expect 1 when it took the click and 0 when it declined.
        return SendMessageA(page, WMU_EDITION_CELLULE, kListeRendezVous, MAKELPARAM(ligne, colonne));
    }
    // Keys of the changed appointments announced to the frame, in order of arrival. It reads all
    // that the frame has recorded, so the tests clear m_recus just before the click they examine.
    std::vector<LPARAM> AvisRendezVous() const
    {
        std::vector<LPARAM> cles;
        for (const auto& r : m_cadre.Recus(WMU_INFORME_MODULE))
            if (r.wParam == INFORME_RENDEZ_VOUS_MODIFIE)
                cles.push_back(r.lParam);
        return cles;
    }
    // A second workstation gives the appointment a status: its exit code.
    long AutrePoste(std::uint32_t cle, const char* statut)
    {
        // A separate process is used so that a record still held by the page would stand in its
        // way, as it would between two machines.
        ChildProcess poste;
        // -2 means the program could not be started; otherwise the child's exit code is returned,
        // and the tests expect 0.
        if (!poste.Start(BinPath("poste_agenda.exe"),
                         {m_poste->DossierData() + "DATAS.dex", std::to_string(cle), statut}))
            return -2;
        return poste.Wait(20000);
    }
};

} // namespace

TEST_F(ListeRendezVous, ThePatientsAppointmentsAreListedWithTheirLookupsAndTheFutureOnesAlone)
{
    Statuts();
    InsererPatient(12, "DUPONT", "Jean");
    const std::uint32_t j = Aujourdhui();
    // Yesterday, today and tomorrow surround the limit of the future-only setting.
    RendezVousDuPatient(1, j - 1, "B");
    RendezVousDuPatient(2, j, "");
    // Status Q is not in the list of statuses, so its cell in column 4 stays empty although the
    // record has a code.
    RendezVousDuPatient(3, j + 1, "Q");
    // Belongs to patient 13 and must not appear in the list of patient 12.
    InsererRendezVous(4, 13, j + 2, 36000, 7);
    // Practitioner 99 does not exist, giving "-?-" in column 0 and nothing in column 7. The time
    // 37800 is 10:30, and without a memo column 6 is empty.
    InsererRendezVous(5, 12, j + 3, 37800, 99);
    TAgendaEx extension{};
    // The extension record is joined by key, so its date appears in column 5 of appointment 3
    // alone.
    extension.Cle = 3;
    extension.Date = j + 10;
    ASSERT_EQ(BT_OK, GetBtrieveAgendaEx()->Insert(extension));

    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    ASSERT_NE(nullptr, Liste(page));
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(page, kFutursSeulement));
    EXPECT_EQ((std::vector<std::string>{"DRX", "DRX", "DRX", "-?-"}), Colonne(page, 0));
    EXPECT_EQ((std::vector<std::string>{"10:00", "10:00", "10:00", "10:30"}), Colonne(page, 2));
    EXPECT_EQ((std::vector<std::string>{"Arrive", "", "", ""}), Colonne(page, 4));
    EXPECT_EQ((std::vector<std::string>{"memo 1", "memo 2", "memo 3", ""}), Colonne(page, 6));
    EXPECT_EQ((std::vector<std::string>{"Dr MARTIN Paul", "Dr MARTIN Paul", "Dr MARTIN Paul", ""}), Colonne(page, 7));
    EXPECT_EQ("A1 - B2", Colonne(page, 8)[0]);
    EXPECT_EQ(FormateDateStr(UINT32toDATE(j + 1, 36000), 1).GetString(), Colonne(page, 1)[2]);
    EXPECT_EQ((std::vector<std::string>{"", "", FormateDateStr(UINT32toDATE(j + 10)).GetString(), ""}), Colonne(page, 5));
    // The colours of the codes: the entry's for code A, white for a code the
    // practice does not have.
    ASSERT_NE(nullptr, Liste(page)->ObjetLigne(0));
    // The static_cast relies on the rows of this list holding CObjRendezVous objects; the
    // assertion above it excludes a row without an object.
    const auto* rdv = static_cast<const CObjRendezVous*>(Liste(page)->ObjetLigne(0));
    EXPECT_EQ(0x0000FFu, rdv->m_nCouleurA);
    EXPECT_EQ(0xFFFFFFu, rdv->m_nCouleurB);

    // Future only: today's appointment goes, tomorrow's stays; the setting
    // is kept.
    Clic(page, kFutursSeulement);
    // Appointments 3 and 5 remain; the empty text is that of appointment 5, which has no memo.
    EXPECT_EQ((std::vector<std::string>{"memo 3", ""}), Colonne(page, 6));
    EXPECT_EQ(1, LireApplicationIni("Propriétés\\Modules\\Etat-civil", "RDVsFutur", 0));

    // The agenda notices refill the list.
    RendezVousDuPatient(6, j + 5, "");
    struct Cas {
        WPARAM code;
        std::size_t lignes;
    };
    int cle = 7;
    // Each pass counts the rows and then inserts one more appointment, so the next count can grow
    // only if its notice refilled the list. Appointments 3, 5 and 6 make 3 rows, key 7 makes 4 and
    // key 8 makes 5.
    for (const Cas& c : {Cas{INFORME_AGENDA_MODIFIE, 3}, Cas{INFORME_RENDEZ_VOUS_MODIFIE, 4}, Cas{16, 5}}) {
        SendMessageA(Module()->m_hWnd, WMU_INFORME_MODULE, c.code, 0);
        EXPECT_EQ(c.lignes, Colonne(page, 6).size()) << c.code;
        RendezVousDuPatient(static_cast<std::uint32_t>(cle++), j + 6, "");
    }

    // The setting is read when the page is made.
    PostesAuCadre();
    Fermer();
    page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(page, kFutursSeulement));
    // Key 9, inserted after the last notice, is now read too: 3, 5, 6, 7, 8 and 9 make six rows.
    // The ticked box keeps 1 and 2 out.
    EXPECT_EQ(6u, Colonne(page, 6).size());
}

TEST_F(ListeRendezVous, TheStatusColumnMovesTheAppointmentToTheNextStatusWithItsFlag)
{
    Statuts();
    InsererPatient(12, "DUPONT");
    const std::uint32_t j = Aujourdhui();
    struct Cas {
        const char* nom;
        std::uint32_t cle;
        const char* avant;
        std::uint32_t genreAvant;
        const char* apres;
        std::uint32_t genreApres;
        const char* libelle;
    };
    // The new Genre replaces the old one whole and is not merged with it: 0x1234 becomes 0x40 on
    // reaching B, and 0x41 becomes 0 on reaching C.
    const Cas cas[] = {
        {"le dernier donne le premier", 11, "C", 0x05, "A", 0, "Attendu"},
        {"un inconnu donne le premier", 12, "Q", 0x40, "A", 0, "Attendu"},
        {"vide donne le premier", 13, "", 0, "A", 0, "Attendu"},
        {"drapeau du statut", 14, "A", 0x1234, "B", 0x40, "Arrive"},
        {"drapeau ôté", 15, "B", 0x41, "C", 0, "Parti"},
    };
    for (const Cas& c : cas)
        RendezVousDuPatient(c.cle, j + 1, c.avant, c.genreAvant);
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    for (const Cas& c : cas) {
        // The row is looked up again for each case, because the change made by the previous one
        // refilled the list.
        const int ligne = Ligne(page, c.cle);
        ASSERT_GE(ligne, 0) << c.nom;
        // No: nothing changes.
        {
            // The inner block ends this answerer before the one that presses Yes is created.
            DialogAnswerer repondeur;
            repondeur.ThenPress(IDNO);
            m_cadre.m_recus.clear();
            // The page answers 1 even when the user says no: the click was taken, though nothing
            // was written.
            EXPECT_EQ(1, CliquerCellule(page, ligne, kColonneStatut)) << c.nom;
            ASSERT_EQ(1u, repondeur.Seen().size()) << c.nom;
            EXPECT_EQ(Chaine(15656), repondeur.Seen()[0].message);
            EXPECT_STREQ(c.avant, LuRendezVous(c.cle).CodeStatut) << c.nom;
            EXPECT_TRUE(AvisRendezVous().empty()) << c.nom;
        }
        DialogAnswerer repondeur;
        repondeur.ThenPress(IDYES);
        m_cadre.m_recus.clear();
        EXPECT_EQ(1, CliquerCellule(page, ligne, kColonneStatut)) << c.nom;
        const TAgenda apres = LuRendezVous(c.cle);
        EXPECT_STREQ(c.apres, apres.CodeStatut) << c.nom;
        EXPECT_EQ(c.genreApres, apres.Genre) << c.nom;
        // Exactly one notice is expected, and it carries the key of the changed appointment, for
        // example 11 in the first case.
        EXPECT_EQ(std::vector<LPARAM>{static_cast<LPARAM>(c.cle)}, AvisRendezVous()) << c.nom;
        // The shell passed the change on: the list shows it.
        const int encore = Ligne(page, c.cle);
        ASSERT_GE(encore, 0) << c.nom;
        EXPECT_EQ(c.libelle, Colonne(page, kColonneStatut)[static_cast<std::size_t>(encore)]) << c.nom;
        // The appointment is not held afterwards.
        EXPECT_EQ(0, AutrePoste(c.cle, "C")) << c.nom;
    }
}

TEST_F(ListeRendezVous, WithNoStatusListNothingIsWrittenAndAnotherWorkstationCanChangeTheAppointment)
{
    InsererPatient(12, "DUPONT");
    // Statuts() is deliberately not called here, so there is no next status to move to. The
    // question is still asked and answered Yes, but A and 0x40 must stay.
    RendezVousDuPatient(21, Aujourdhui() + 1, "A", 0x40);
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    DialogAnswerer repondeur;
    repondeur.ThenPress(IDYES);
    m_cadre.m_recus.clear();
    EXPECT_EQ(1, CliquerCellule(page, 0, kColonneStatut));
    EXPECT_EQ(1u, repondeur.Seen().size());
    EXPECT_STREQ("A", LuRendezVous(21).CodeStatut);
    EXPECT_EQ(0x40u, LuRendezVous(21).Genre);
    EXPECT_TRUE(AvisRendezVous().empty());
    // The page is still open at this point, so success shows that the click which wrote nothing
    // did not keep the record either.
    EXPECT_EQ(0, AutrePoste(21, "Z"));
    EXPECT_STREQ("Z", LuRendezVous(21).CodeStatut);
}

TEST_F(ListeRendezVous, ARefusedUpdateIsToldAnnouncesNothingAndLeavesTheAppointmentFree)
{
    Statuts();
    InsererPatient(12, "DUPONT");
    RendezVousDuPatient(31, Aujourdhui() + 1, "A");
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    // The data file refuses every change of an appointment.
    sqlite3* base = nullptr;
    // A second connection to the same file installs the trigger, leaving the connection used by
    // the page as it is.
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2((m_poste->DossierData() + "DATAS.dex").c_str(), &base, SQLITE_OPEN_READWRITE,
                                         nullptr));
    // Waits up to five seconds for a lock held by another connection instead of failing at once
    // with SQLITE_BUSY.
    sqlite3_busy_timeout(base, 5000);
    const std::string table = GetBtrieveAgenda()->GetTableName();
    // RAISE(ABORT) makes the UPDATE fail and undoes it, while reads go on working. The page can
    // thus load the appointment and ask its question, and meets the refusal only when it writes.
    const std::string creer =
        "CREATE TRIGGER qx_refus BEFORE UPDATE ON \"" + table + "\" BEGIN SELECT RAISE(ABORT, 'refus'); END";
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(base, creer.c_str(), nullptr, nullptr, nullptr)) << sqlite3_errmsg(base);

    DialogAnswerer repondeur;
    repondeur.ThenPress(IDYES);
    m_cadre.m_recus.clear();
    EXPECT_EQ(1, CliquerCellule(page, 0, kColonneStatut));
    // The question comes first and the refusal is told in a further box, so the messages are
    // searched rather than taken by position.
    bool dit = false;
    for (const auto& vu : repondeur.Seen())
        dit = dit || vu.message.find("n'a pas été modifié") != std::string::npos;
    EXPECT_TRUE(dit) << repondeur.Seen().size();
    EXPECT_TRUE(AvisRendezVous().empty());
    EXPECT_STREQ("A", LuRendezVous(31).CodeStatut);

    // The trigger is stored in the data file and would refuse the other workstation's update as
    // well, so it is dropped before that check.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(base, "DROP TRIGGER qx_refus", nullptr, nullptr, nullptr));
    sqlite3_close(base);
    EXPECT_EQ(0, AutrePoste(31, "C"));
    EXPECT_STREQ("C", LuRendezVous(31).CodeStatut);
}

TEST_F(ListeRendezVous, TheOtherColumnsOpenTheAgendaOnTheAppointmentOnlyWhileTheRecordIsViewed)
{
    // Declares the fixture's agenda library under module number 30060, the number expected later
    // in the posted open message.
    Declarer(1, "FixtureAgenda.dll", 30060, 0, 0);
    InsererPatient(12, "DUPONT");
    RendezVousDuPatient(41, Aujourdhui() + 1, "");
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);

    Cliquer(ID_ACTION_MODIFIER);
    // Mode 3 is the record being modified; cancelling brings back mode 1, in which it is viewed.
    ASSERT_EQ(3, Mode());
    // Messages posted by the change of mode are taken out first, so the emptiness check below
    // concerns the click alone.
    PostesAuCadre();
    EXPECT_EQ(0, CliquerCellule(page, 0, kColonneDate));
    EXPECT_TRUE(PostesAuCadre().empty());
    Cliquer(ID_ACTION_ANNULER);
    ASSERT_EQ(1, Mode());
    PostesAuCadre();
    EvenementsModules().clear();

    for (int colonne : {kColonneDate, 0, 7}) {
        EXPECT_EQ(1, CliquerCellule(page, 0, colonne)) << colonne;
        const std::vector<MSG> postes = PostesAuCadre();
        // The order matters: the module must be opened before the notice is delivered, otherwise
        // no agenda would be there to receive it.
        ASSERT_EQ(2u, postes.size()) << colonne;
        EXPECT_EQ(WMU_OUVRIR_MODULE, postes[0].message);
        EXPECT_EQ(30060u, postes[0].wParam);
        EXPECT_EQ(WMU_INFORME_MODULE, postes[1].message);
        EXPECT_EQ(static_cast<WPARAM>(INFORME_AFFICHER_RENDEZ_VOUS), postes[1].wParam);
        EXPECT_EQ(41, postes[1].lParam);
    }
    // As the shell runs them: the agenda opens, then hears of the appointment.
    EXPECT_EQ(1, CliquerCellule(page, 0, kColonneDate));
    // The loop above took its posted messages without running them, hence the fresh click before
    // this call.
    ExecuterPostes();
    const std::vector<std::string> agenda = Evenements("agenda:");
    ASSERT_FALSE(agenda.empty());
    EXPECT_EQ("agenda:creer:0", agenda.front());
    // The event is searched for because others may lie between the creation and it; its last
    // number is the appointment's key, 41.
    EXPECT_NE(agenda.end(), std::find(agenda.begin(), agenda.end(), "agenda:informe:35:41"));
}

TEST_F(ListeRendezVous, TheListsTextRequestsGetASpaceOrThePatientAndTodaysDate)
{
    TPatient p = PatientMarque(12, "DUPONT");
    AfxCopyField(p.Prenom, "Jean");
    AfxCopyField(p.Civilite, "M");
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(p));
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    char titre[512];
    // The expected title is built from the program's own format string, filled with title, first
    // name, last name and today's date in that order.
    std::snprintf(titre, sizeof titre, Chaine(7994).c_str(), "M", "Jean", "DUPONT",
                  FormateDateStr(DonneDateDuJour()).GetString());
    struct Cas {
        WPARAM partie;
        LPARAM texte;
        std::string attendu;
    };
    // Only part -1 with text 1 gives the patient's title. Texts 0 and 2 of that part give one
    // space, text 3 gives an empty text, and so do parts 0 and 5.
    const Cas cas[] = {
        {static_cast<WPARAM>(-1), 0, " "}, {static_cast<WPARAM>(-1), 1, titre}, {static_cast<WPARAM>(-1), 2, " "},
        {static_cast<WPARAM>(-1), 3, ""},  {0, 1, ""},                         {5, 0, ""},
    };
    for (const Cas& c : cas) {
        // The answer is a character pointer carried in the message result. It must not be null
        // even for an empty text, and the comparison with a std::string is made on the characters.
        const auto* texte = reinterpret_cast<const char*>(SendMessageA(page, WMU_DEMANDE_TEXTE, c.partie, c.texte));
        ASSERT_NE(nullptr, texte) << c.texte;
        EXPECT_EQ(c.attendu, texte) << static_cast<long>(c.partie) << " " << c.texte;
    }
    // Guards the comparison above: with an empty format string both sides could agree without
    // naming the patient.
    EXPECT_NE(std::string::npos, std::string(titre).find("DUPONT"));
}

TEST_F(ListeRendezVous, AMouseClickOnTheStatusCellCyclesTheAppointmentOfTheRowClicked)
{
    Statuts();
    InsererPatient(12, "DUPONT");
    const std::uint32_t j = Aujourdhui();
    RendezVousDuPatient(51, j + 1, "A");
    RendezVousDuPatient(52, j + 2, "C", 0x05);
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(1, Mode());
    struct Cas {
        const char* nom;
        std::uint32_t cle;   // the row clicked
        int colonne;
        int reponse;         // 0: no question is asked
        const char* statut51;
        const char* statut52;
        std::uint32_t genre52;
    };
    // The cases run in order on the same two appointments, so the expected values accumulate: 52
    // goes from C to A and its Genre from 0x05 to 0, No leaves 51 at A, then Yes moves it to B.
    const Cas cas[] = {
        // The other row was selected before: the click's row is the one changed.
        {"l'autre ligne", 52, kColonneStatut, IDYES, "A", "A", 0},
        {"non", 51, kColonneStatut, IDNO, "A", "A", 0},
        {"oui", 51, kColonneStatut, IDYES, "B", "A", 0},
        {"une autre colonne ne demande rien", 52, 3, 0, "B", "A", 0},
    };
    for (const Cas& c : cas) {
        // The other row is selected before the click, so code that used the earlier selection
        // would change the wrong appointment.
        const int autre = Ligne(page, c.cle == 51 ? 52 : 51);
        ASSERT_GE(autre, 0) << c.nom;
        SendDlgItemMessageA(page, kListeRendezVous, LB_SETCURSEL, static_cast<WPARAM>(autre), 0);
        const int ligne = Ligne(page, c.cle);
        ASSERT_GE(ligne, 0) << c.nom;
        DialogAnswerer repondeur;
        // No answer is prepared when no question is expected, and the count below then requires
        // that no box was seen.
        if (c.reponse)
            repondeur.ThenPress(c.reponse);
        m_cadre.m_recus.clear();
        CliquerALaSouris(page, ligne, c.colonne);
        ASSERT_EQ(c.reponse ? 1u : 0u, repondeur.Seen().size()) << c.nom;
        if (c.reponse) {
            EXPECT_EQ(Chaine(15656), repondeur.Seen()[0].message) << c.nom;
        }
        EXPECT_STREQ(c.statut51, LuRendezVous(51).CodeStatut) << c.nom;
        EXPECT_STREQ(c.statut52, LuRendezVous(52).CodeStatut) << c.nom;
        EXPECT_EQ(c.genre52, LuRendezVous(52).Genre) << c.nom;
        const bool change = c.reponse == IDYES;
        EXPECT_EQ(change ? std::vector<LPARAM>{static_cast<LPARAM>(c.cle)} : std::vector<LPARAM>{}, AvisRendezVous())
            << c.nom;
        // The list was refilled under the click: it shows the new status.
        const int encore = Ligne(page, c.cle);
        ASSERT_GE(encore, 0) << c.nom;
        const TAgenda lu = LuRendezVous(c.cle);
        // The expected label comes from the status just read from the data, so the list is
        // compared with what is stored.
        const char* libelle = lu.CodeStatut[0] == 'A' ? "Attendu" : lu.CodeStatut[0] == 'B' ? "Arrive" : "Parti";
        EXPECT_EQ(libelle, Colonne(page, kColonneStatut)[static_cast<std::size_t>(encore)]) << c.nom;
        // Another column, the record being viewed: the agenda is asked for
        // on that appointment; the status cell never asks for it.
        const std::vector<MSG> postes = PostesAuCadre();
        const bool agenda = c.colonne != kColonneStatut;
        ASSERT_EQ(agenda ? 2u : 0u, postes.size()) << c.nom;
        if (agenda) {
            EXPECT_EQ(WMU_OUVRIR_MODULE, postes[0].message);
            EXPECT_EQ(static_cast<LPARAM>(c.cle), postes[1].lParam);
        }
    }
    EXPECT_EQ(0, AutrePoste(51, "C"));
}

TEST_F(ListeRendezVous, TheCodeColumnsAreDrawnOnTheColoursOfTheirCodes)
{
    InsererPatient(12, "DUPONT");
    // The code category's entries: code A red, B2 blue with a stray top byte.
    InsererParametre("TYRV", "B2", "Controle", 0, 0x01FF0000);
    RendezVousDuPatient(61, Aujourdhui() + 1, "");
    // Zeroed at the start, so CodeB stays empty while CodeA gets a code with no entry. This gives
    // the two white cases, unknown code and no code.
    TAgenda sansCodes{};
    sansCodes.Cle = 62;
    sansCodes.NumeroPatient = 12;
    sansCodes.Date = Aujourdhui() + 2;
    sansCodes.NumeroPraticien = 7;
    AfxCopyField(sansCodes.CodeA, "ZZ");
    ASSERT_EQ(BT_OK, GetBtrieveAgenda()->Insert(sansCodes));
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    CQLListBoxMC* liste = Liste(page);
    ASSERT_NE(nullptr, liste);
    ASSERT_EQ(2, liste->GetCount());
    // The code columns are not in the default layout: the user shows them.
    ASSERT_TRUE(liste->AppliqueDisposition("1;0;4;4,40;9,60;10,80;8,100"));
    // With no row selected, the highlight does not cover the colours about to be counted.
    liste->SetCurSel(-1);
    const int avecCodes = Ligne(page, 61);
    ASSERT_GE(avecCodes, 0);
    // Appointment 62 has no memo, so Ligne cannot find it; with exactly two rows, its index is 1
    // minus the other.
    const int sans = 1 - avecCodes;
    const COLORREF blanc = RGB(255, 255, 255);
    struct Cas {
        int ligne, colonne;
        COLORREF couleur;
    };
    const Cas cas[] = {
        {avecCodes, 9, RGB(255, 0, 0)},  // A1: the entry's 0x0000FF
        {avecCodes, 10, RGB(0, 0, 255)}, // B2: its colour, top byte dropped
        {sans, 9, blanc},                // a code the practice does not have
        {sans, 10, blanc},               // no code
        {avecCodes, 8, CLR_INVALID},     // the codes together: the list's colours
        {avecCodes, 4, CLR_INVALID},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(c.couleur, liste->CouleurCellule(c.ligne, c.colonne)) << c.ligne << "," << c.colonne;
        const CRect cellule = liste->RectDeCellule(c.ligne, c.colonne);
        ASSERT_FALSE(cellule.IsRectEmpty());
        // CLR_INVALID means the cell has no colour of its own, so the background looked for is the
        // system window colour.
        const COLORREF fond = c.couleur == CLR_INVALID ? GetSysColor(COLOR_WINDOW) : c.couleur;
        // More than 60 percent of the cell must have the background colour, leaving room for the
        // text. In whole numbers, a cell of 50 by 16 has 800 pixels and needs more than 480. A
        // failed painting, counted as -1, fails too.
        EXPECT_GT(PixelsDeCouleur(liste->m_hWnd, cellule, fond) * 10, cellule.Width() * cellule.Height() * 6)
            << c.ligne << "," << c.colonne;
    }
}
