/*
 * Implements the connection object on top of the mailbox functions: it opens this process's
 * mailbox, appends lines to those of the others and passes on what arrives in its own. The open
 * handle is the connection state, and the two paths are set and cleared together with it. Changes
 * go to the main window as posted messages, while users' texts pass through a global queue and are
 * shown one by one. Every entry point tests the connection first, so calls made too early or too
 * late do no harm.
 */
#include "FileReseau.h"
#include "module_protocol.h"

#include <deque>
#include <string>

#include "boite_reseau.h"
#include "common32.h"
#include "echecs_connexion.h"
#include "service_journal.h"

#include "wmu_messages.h"

namespace {


std::string Nombre(DWORD valeur) { return std::to_string(static_cast<unsigned long>(valeur)); }

// Carried through EnumWindows by its LPARAM: the process to look for goes in, the window found
// comes out.
struct RechercheFenetre {
    DWORD processus;
    HWND trouvee;
};

// TRUE continues the enumeration, FALSE ends it at the first window that matches both process and
// class. Without a match the result stays null.
BOOL CALLBACK ChercherFenetrePrincipale(HWND fenetre, LPARAM parametre)
{
    auto* recherche = reinterpret_cast<RechercheFenetre*>(parametre);
    DWORD processus = 0;
    GetWindowThreadProcessId(fenetre, &processus);
    if (processus != recherche->processus)
        return TRUE;
    char classe[64] = {};
    GetClassNameA(fenetre, classe, sizeof classe);
    if (lstrcmpA(classe, kClasseFenetrePrincipale) != 0)
        return TRUE;
    recherche->trouvee = fenetre;
    return FALSE;
}

HWND FenetrePrincipaleDuProcessus()
{
    RechercheFenetre recherche{GetCurrentProcessId(), nullptr};
    EnumWindows(ChercherFenetrePrincipale, reinterpret_cast<LPARAM>(&recherche));
    return recherche.trouvee;
}

// Created when the library is loaded and destroyed when it is unloaded.
CFileReseau g_fileReseau;
// Messages received and not shown yet.
std::deque<reseau::MessageTexte> g_messagesEnAttente;

} // namespace

CFileReseau::CFileReseau() = default;

CFileReseau::~CFileReseau()
{
    // The library is being unloaded: leave the network quietly.
    FermerBoite();
}

BOOL CFileReseau::Connection()
{
    if (EstConnecte()) {
        qxservices::Journaliser({"Network.dll", "Connection", "1", "deja connecte"});
        return TRUE;
    }
    const std::string dossierDonnees = DonneCheminData(0).GetString();
    // Consulted before anything is created, so a requested failure leaves neither folder nor
    // mailbox behind.
    if (reseau::ConsommerEchecConnexion(dossierDonnees)) {
        qxservices::Journaliser({"Network.dll", "Connection", "0", "echec demande"});
        return FALSE;
    }
    const std::string dossierReseau = dossierDonnees + "Reseau\\";
    // The result is not tested: a folder that cannot be used shows up when the mailbox is opened.
    CreeRepertoire(dossierReseau.c_str());
    const std::string boite = dossierReseau + reseau::NomBoiteDuProcessus();
    HANDLE h = reseau::OuvrirBoitePropre(boite);
    if (h == INVALID_HANDLE_VALUE) {
        qxservices::Journaliser({"Network.dll", "Connection", "0", "dossier inaccessible", dossierReseau});
        return FALSE;
    }
    // Set only once the mailbox is open, so a failed attempt leaves the object disconnected.
    m_dossierReseau = dossierReseau;
    m_boite = boite;
    m_hBoite = h;
    qxservices::Journaliser({"Network.dll", "Connection", "1", m_boite});
    return TRUE;
}

void CFileReseau::Deconnection()
{
    // Recorded before the closing, which would make every call look like one without a connection.
    qxservices::Journaliser({"Network.dll", "Deconnection", EstConnecte() ? "connecte" : "non connecte"});
    FermerBoite();
}

void CFileReseau::FermerBoite()
{
    if (m_hBoite == INVALID_HANDLE_VALUE)
        return;
    // The handle must be closed first: it was opened without delete sharing, and the removal would
    // fail while it is held.
    CloseHandle(m_hBoite);
    m_hBoite = INVALID_HANDLE_VALUE;
    DeleteFileA(m_boite.c_str());
    m_boite.clear();
    m_dossierReseau.clear();
}

BOOL CFileReseau::EstConnecte() const
{
    return m_hBoite != INVALID_HANDLE_VALUE;
}

void CFileReseau::SendMessages(DWORD cle, DWORD code, DWORD detail)
{
    if (!EstConnecte()) {
        qxservices::Journaliser(
            {"Network.dll", "SendMessages", Nombre(cle), Nombre(code), Nombre(detail), "non connecte"});
        return;
    }
    const std::string ligne = reseau::FormaterChangement({cle, code, detail});
    int atteintes = 0;
    // The folder is listed again for each sending, so workstations that have just joined are
    // included. Only successful deposits are counted.
    for (const std::string& boite : reseau::BoitesDuDossier(m_dossierReseau)) {
        // Compared without regard to case, as Windows does with file names. Both paths start with
        // the same folder text, so they can be compared whole.
        if (lstrcmpiA(boite.c_str(), m_boite.c_str()) == 0)
            continue; // a workstation never receives its own changes
        if (reseau::DeposerDansBoite(boite, ligne))
            ++atteintes;
    }
    qxservices::Journaliser({"Network.dll", "SendMessages", Nombre(cle), Nombre(code), Nombre(detail),
                             std::to_string(atteintes)});
}

void CFileReseau::LireReseau()
{
    if (!EstConnecte())
        return;
    // This empties the mailbox: from here on the entries exist only in memory.
    reseau::ContenuBoite contenu = reseau::ReleverBoite(m_hBoite);
    if (contenu.changements.empty() && contenu.messages.empty())
        return;
    HWND fenetre = FenetrePrincipaleDuProcessus();
    // Texts are queued before the changes are posted but shown last, because a box would hold the
    // changes back until the user closes it.
    for (reseau::MessageTexte& m : contenu.messages) {
        qxservices::Journaliser({"Network.dll", "Message recu", m.expediteur, std::to_string(m.texte.size())});
        g_messagesEnAttente.push_back(std::move(m));
    }
    for (const reseau::Changement& c : contenu.changements) {
        qxservices::Journaliser(
            {"Network.dll", "Recu", Nombre(c.cle), Nombre(c.code), Nombre(c.detail), fenetre ? "remis" : "sans fenetre"});
        // Posted rather than sent, so no module runs in the middle of this loop. The key is only
        // recorded in the journal, not passed on.
        if (fenetre)
            PostMessageA(fenetre, WMU_INFORME_MODULE_LOCAL, c.code, static_cast<LPARAM>(c.detail));
    }
    MontrerMessages(fenetre);
}

void CFileReseau::MontrerMessages(HWND fenetre)
{
    // A box shown runs its own message loop, in which the idle time reads
    // the network again: the messages that arrive meanwhile wait their turn.
    static bool enCours = false;
    if (enCours)
        return;
    enCours = true;
    while (!g_messagesEnAttente.empty()) {
        // Copied and removed before the box opens, since a read during the box may add to the
        // queue. The loop then shows those additions too.
        const reseau::MessageTexte message = g_messagesEnAttente.front();
        g_messagesEnAttente.pop_front();
        const std::string titre = "Message réseau de " + message.expediteur;
        MessageBoxA(fenetre, message.texte.c_str(), titre.c_str(), MB_OK | MB_ICONINFORMATION);
    }
    enCours = false;
}

int CFileReseau::EnvoyerMessage(const char* texte)
{
    if (!EstConnecte() || !texte || !*texte) {
        qxservices::Journaliser({"Network.dll", "EnvoyerMessage", EstConnecte() ? "vide" : "non connecte"});
        return 0;
    }
    // The sender's name is taken from this process's mailbox, so it matches what the others see in
    // their list of workstations.
    const std::string ligne = reseau::FormaterMessage(reseau::PosteDeLaBoite(m_boite), texte);
    int atteintes = 0;
    for (const std::string& boite : reseau::BoitesDuDossier(m_dossierReseau)) {
        if (lstrcmpiA(boite.c_str(), m_boite.c_str()) == 0)
            continue;
        if (reseau::DeposerDansBoite(boite, ligne))
            ++atteintes;
    }
    qxservices::Journaliser({"Network.dll", "EnvoyerMessage", std::to_string(atteintes)});
    return atteintes;
}

std::vector<std::string> CFileReseau::AutresPostes() const
{
    std::vector<std::string> postes;
    if (!EstConnecte())
        return postes;
    for (const std::string& boite : reseau::BoitesDuDossier(m_dossierReseau))
        if (lstrcmpiA(boite.c_str(), m_boite.c_str()) != 0)
            postes.push_back(reseau::PosteDeLaBoite(boite));
    return postes;
}

extern "C" CFileReseau* __stdcall DonneFileReseau()
{
    return &g_fileReseau;
}
