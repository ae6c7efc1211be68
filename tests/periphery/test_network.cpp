// The practice network stand-in: connection failures on request, the
// mailbox of a connected workstation, and changes carried between two
// processes of the same data folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FileReseau.h"
#include "dossier_donnees.h"
#include "services_journal.h"
#include "support/app_folder.h"
#include "support/child_process.h"
#include "support/dialog_answerer.h"

#include "wmu_messages.h"

using namespace qxtest;
using qxperiphery::DossierDonneesDeTest;
using qxperiphery::LecteurJournal;

namespace {

std::vector<std::string> BoitesDe(const std::string& dossierDonnees)
{
    std::vector<std::string> noms;
    WIN32_FIND_DATAA trouve{};
    HANDLE recherche = FindFirstFileA((dossierDonnees + "Reseau\\*.boite").c_str(), &trouve);
    if (recherche == INVALID_HANDLE_VALUE)
        return noms;
    do
        noms.push_back(trouve.cFileName);
    while (FindNextFileA(recherche, &trouve));
    FindClose(recherche);
    return noms;
}

// The main window of this process, as the network library looks for it: it
// keeps every change notification it receives, relayed or local, in order.
struct MessageRecu {
    UINT message;
    WPARAM code;
    LPARAM detail;
};
std::vector<MessageRecu> g_messages;

LRESULT CALLBACK ProcedureFenetre(HWND fenetre, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WMU_INFORME_MODULE || message == WMU_INFORME_MODULE_LOCAL)
        g_messages.push_back({message, wParam, lParam});
    return DefWindowProcA(fenetre, message, wParam, lParam);
}

class FenetrePrincipale {
public:
    FenetrePrincipale()
    {
        WNDCLASSA classe{};
        classe.lpfnWndProc = ProcedureFenetre;
        classe.hInstance = GetModuleHandleA(nullptr);
        classe.lpszClassName = "FENETRE_QUARTELIS32";
        RegisterClassA(&classe);
        m_hwnd = CreateWindowA("FENETRE_QUARTELIS32", "test", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                               nullptr, classe.hInstance, nullptr);
        g_messages.clear();
    }
    ~FenetrePrincipale()
    {
        DestroyWindow(m_hwnd);
        UnregisterClassA("FENETRE_QUARTELIS32", GetModuleHandleA(nullptr));
    }
    FenetrePrincipale(const FenetrePrincipale&) = delete;
    FenetrePrincipale& operator=(const FenetrePrincipale&) = delete;
    HWND get() const { return m_hwnd; }

private:
    HWND m_hwnd = nullptr;
};

// Leaves the network on every way out of a test, so that a failed check does
// not leave the library connected for the next one.
class ConnexionDeTest {
public:
    ConnexionDeTest() : m_reseau(DonneFileReseau()) {}
    ~ConnexionDeTest() { m_reseau->Deconnection(); }
    ConnexionDeTest(const ConnexionDeTest&) = delete;
    ConnexionDeTest& operator=(const ConnexionDeTest&) = delete;
    CFileReseau* operator->() const { return m_reseau; }
    CFileReseau* get() const { return m_reseau; }

private:
    CFileReseau* m_reseau;
};

// Reads the network and runs the window until a change with this code
// arrives; its detail, or nothing after the time-out.
std::optional<LPARAM> AttendreChangement(CFileReseau* reseau, WPARAM code, DWORD delai = 20000)
{
    const DWORD debut = GetTickCount();
    while (GetTickCount() - debut < delai) {
        reseau->LireReseau();
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        for (const MessageRecu& recu : g_messages) {
            if (recu.code == code)
                return recu.detail;
        }
        Sleep(20);
    }
    return std::nullopt;
}

// Every change of the network is a local notification: never the relayed 440.
void VerifierSeulementNotificationsLocales()
{
    for (const MessageRecu& recu : g_messages)
        EXPECT_EQ(WMU_INFORME_MODULE_LOCAL, recu.message) << "code " << recu.code;
}

std::string EnHex(const std::string& texte)
{
    std::string hex;
    char octet[3];
    for (unsigned char c : texte) {
        wsprintfA(octet, "%02X", c);
        hex += octet;
    }
    return hex;
}

// A workstation that is connected: it holds its mailbox as the library does.
class PosteConnecte {
public:
    explicit PosteConnecte(const std::string& chemin)
        : m_chemin(chemin),
          m_h(CreateFileA(chemin.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~PosteConnecte()
    {
        if (m_h != INVALID_HANDLE_VALUE)
            CloseHandle(m_h);
        DeleteFileA(m_chemin.c_str());
    }
    PosteConnecte(const PosteConnecte&) = delete;
    PosteConnecte& operator=(const PosteConnecte&) = delete;
    bool Valide() const { return m_h != INVALID_HANDLE_VALUE; }
    std::string Contenu() const
    {
        std::string texte(4096, '\0');
        DWORD lus = 0;
        SetFilePointer(m_h, 0, nullptr, FILE_BEGIN);
        ReadFile(m_h, texte.data(), static_cast<DWORD>(texte.size()), &lus, nullptr);
        texte.resize(lus);
        return texte;
    }

private:
    std::string m_chemin;
    HANDLE m_h;
};

} // namespace

TEST(NetworkMessages, ATextGoesToEveryOtherWorkstationOnOneLineAndOneReceivedIsShownWithItsSender)
{
    DossierDonneesDeTest donnees;
    ConnexionDeTest reseau;
    EXPECT_EQ(0, reseau->EnvoyerMessage("personne")) << "not connected";
    ASSERT_TRUE(reseau->Connection());
    const std::string dossierReseau = donnees.Chemin() + "Reseau\\";
    PosteConnecte accueil(dossierReseau + "ACCUEIL-00000A01.boite");
    PosteConnecte salle(dossierReseau + "SALLE2-00000B02.boite");
    ASSERT_TRUE(accueil.Valide() && salle.Valide());
    std::vector<std::string> autres = reseau->AutresPostes();
    std::sort(autres.begin(), autres.end());
    EXPECT_EQ((std::vector<std::string>{"ACCUEIL-00000A01", "SALLE2-00000B02"}), autres);

    // A line break or a text that looks like a change stays inside its line.
    const std::string texte = "Patient arrivé\r\n12 3 4242\r\nMerci";
    EXPECT_EQ(2, reseau->EnvoyerMessage(texte.c_str()));
    char pid[16];
    wsprintfA(pid, "-%08lX", GetCurrentProcessId());
    std::string poste(MAX_COMPUTERNAME_LENGTH + 1, '\0');
    DWORD taille = static_cast<DWORD>(poste.size());
    ASSERT_TRUE(GetComputerNameA(poste.data(), &taille));
    poste.resize(taille);
    const std::string attendue = "M " + EnHex(poste + pid) + " " + EnHex(texte) + "\r\n";
    EXPECT_EQ(attendue, accueil.Contenu());
    EXPECT_EQ(attendue, salle.Contenu());

    // A message in its own mailbox, between two changes: the changes are
    // posted, the message shown with the sender's name; a malformed line is
    // dropped.
    FenetrePrincipale fenetre;
    HANDLE propre = CreateFileA((dossierReseau + poste + pid + ".boite").c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, propre);
    const std::string recu = "Venez en salle 2\r\nSVP";
    const std::string lignes = "0 7 1\r\nM " + EnHex("ACCUEIL-00000A01") + " " + EnHex(recu) + "\r\nM 4G 00\r\n0 8 2\r\n";
    DWORD ecrits = 0;
    ASSERT_TRUE(WriteFile(propre, lignes.data(), static_cast<DWORD>(lignes.size()), &ecrits, nullptr));
    CloseHandle(propre);
    DialogAnswerer repondeur;
    repondeur.Then([](DialogView& boite) { boite.Press(IDOK); });
    reseau->LireReseau();
    ASSERT_EQ(1u, repondeur.Seen().size());
    EXPECT_EQ("Message réseau de ACCUEIL-00000A01", repondeur.Seen()[0].title);
    EXPECT_NE(std::string::npos, repondeur.Seen()[0].message.find("Venez en salle 2")) << repondeur.Seen()[0].message;
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&message);
    ASSERT_EQ(2u, g_messages.size());
    EXPECT_EQ(7u, g_messages[0].code);
    EXPECT_EQ(8u, g_messages[1].code);
}

TEST(NetworkConnection, FailsAsManyTimesAsTheCountFileSays)
{
    const struct {
        std::optional<std::string> compte; // content of network-fail.count, or no file
        std::vector<BOOL> resultats;       // of successive connections
        std::optional<std::string> reste;  // the file afterwards
    } cas[] = {
        {std::nullopt, {TRUE}, std::nullopt},
        {"2", {FALSE, FALSE, TRUE, TRUE}, "0\r\n"},
        {" 1\r\n", {FALSE, TRUE}, "0\r\n"},
        {"0", {TRUE}, "0"},
        {"", {TRUE}, ""},
        {"trois", {TRUE}, "trois"},
        {"-1", {FALSE, FALSE, FALSE, FALSE}, "-1"},
    };
    CFileReseau* reseau = DonneFileReseau();
    for (const auto& c : cas) {
        DossierDonneesDeTest donnees;
        if (c.compte) {
            ASSERT_TRUE(donnees.Dossier().WriteFile("network-fail.count", *c.compte));
        }
        for (size_t essai = 0; essai < c.resultats.size(); ++essai) {
            const BOOL connecte = reseau->Connection();
            EXPECT_EQ(c.resultats[essai], connecte) << "count \"" << c.compte.value_or("(none)") << "\", try " << essai;
            EXPECT_EQ(connecte, reseau->EstConnecte());
            // A failed attempt leaves no trace on the network.
            EXPECT_EQ(connecte ? 1u : 0u, BoitesDe(donnees.Chemin()).size());
            reseau->Deconnection();
        }
        if (c.reste) {
            EXPECT_EQ(*c.reste, donnees.Dossier().ReadFile("network-fail.count")) << c.compte.value_or("");
        } else {
            EXPECT_FALSE(donnees.Dossier().Exists("network-fail.count"));
        }
    }
}

TEST(NetworkConnection, HoldsAMailboxUntilDisconnected)
{
    DossierDonneesDeTest donnees;
    ConnexionDeTest reseau;
    LecteurJournal journal;
    ASSERT_TRUE(reseau->Connection());
    EXPECT_TRUE(reseau->Connection()) << "a second connection keeps the first";
    const auto boites = BoitesDe(donnees.Chemin());
    ASSERT_EQ(1u, boites.size());
    char pid[16];
    wsprintfA(pid, "-%08lX.boite", GetCurrentProcessId());
    EXPECT_NE(std::string::npos, boites[0].find(pid)) << boites[0];
    // The owner holds it: nobody can remove it meanwhile.
    EXPECT_FALSE(DeleteFileA((donnees.Chemin() + "Reseau\\" + boites[0]).c_str()));
    reseau->Deconnection();
    EXPECT_TRUE(BoitesDe(donnees.Chemin()).empty());
    EXPECT_EQ(1u, journal.Nouvelles("Network.dll", "Deconnection").size());
    EXPECT_EQ(2u, journal.Nouvelles("Network.dll", "Connection").size());
}

TEST(NetworkBroadcast, ReachesLiveMailboxesAndRemovesStaleOnes)
{
    DossierDonneesDeTest donnees;
    ConnexionDeTest reseau;
    ASSERT_TRUE(reseau->Connection());
    const std::string dossierReseau = donnees.Chemin() + "Reseau\\";
    // A workstation that is connected (it holds its mailbox as the library
    // does) and one that ended without disconnecting.
    const std::string vivante = dossierReseau + "AUTRE-0000ABCD.boite";
    const std::string perimee = dossierReseau + "AUTRE-0000DCBA.boite";
    HANDLE tenue = CreateFileA(vivante.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, tenue);
    ASSERT_TRUE(donnees.Dossier().WriteFile("Reseau\\AUTRE-0000DCBA.boite", ""));

    LecteurJournal journal;
    reseau->SendMessages(12, 3, 4242);
    reseau->SendMessages(0, 2, 15);

    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(perimee.c_str())) << "stale mailbox left";
    char contenu[256] = {};
    DWORD lus = 0;
    SetFilePointer(tenue, 0, nullptr, FILE_BEGIN);
    ReadFile(tenue, contenu, sizeof contenu - 1, &lus, nullptr);
    CloseHandle(tenue);
    EXPECT_EQ("12 3 4242\r\n0 2 15\r\n", std::string(contenu, lus));
    const auto envois = journal.Nouvelles("Network.dll", "SendMessages");
    ASSERT_EQ(2u, envois.size());
    EXPECT_EQ((qxperiphery::LigneJournal{"Network.dll", "SendMessages", "12", "3", "4242", "1"}), envois[0]);
    // Its own mailbox got nothing: a workstation never hears itself.
    FenetrePrincipale fenetre;
    reseau->LireReseau();
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&message);
    EXPECT_TRUE(g_messages.empty());
    reseau->Deconnection();
    DeleteFileA(vivante.c_str());
}

TEST(NetworkBroadcast, CarriesChangesBetweenTwoProcessesInOrder)
{
    DossierDonneesDeTest donnees;
    FenetrePrincipale fenetre;
    ASSERT_NE(nullptr, fenetre.get());
    ConnexionDeTest reseau;
    ASSERT_TRUE(reseau->Connection());

    ChildProcess poste;
    ASSERT_TRUE(poste.Start(BinPath("network_peer.exe"), {"30"}));
    // The other workstation announces itself with its process id.
    auto bonjour = AttendreChangement(reseau.get(), 900);
    ASSERT_TRUE(bonjour.has_value()) << "nothing from the other workstation";
    EXPECT_EQ(static_cast<LPARAM>(poste.Id()), *bonjour);

    // Two changes out; each comes back, in order, through the other process.
    g_messages.clear();
    reseau->SendMessages(12, 3, 4242);
    reseau->SendMessages(0, 4, 77);
    ASSERT_TRUE(AttendreChangement(reseau.get(), 1004).has_value());
    std::vector<std::pair<WPARAM, LPARAM>> retours;
    for (const MessageRecu& recu : g_messages)
        retours.emplace_back(recu.code, recu.detail);
    EXPECT_EQ((std::vector<std::pair<WPARAM, LPARAM>>{{1003, 4242}, {1004, 77}}), retours);
    VerifierSeulementNotificationsLocales();

    reseau->SendMessages(0, 999, 0);
    EXPECT_EQ(0, poste.Wait(20000));
    reseau->Deconnection();
    EXPECT_TRUE(BoitesDe(donnees.Chemin()).empty()) << "both workstations left the network";
}
