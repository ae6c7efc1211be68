#include "FileReseau.h"
#include "module_protocol.h"

#include <string>

#include "boite_reseau.h"
#include "common32.h"
#include "echecs_connexion.h"
#include "service_journal.h"

#include "wmu_messages.h"

namespace {


std::string Nombre(DWORD valeur) { return std::to_string(static_cast<unsigned long>(valeur)); }

struct RechercheFenetre {
    DWORD processus;
    HWND trouvee;
};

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

CFileReseau g_fileReseau;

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
    if (reseau::ConsommerEchecConnexion(dossierDonnees)) {
        qxservices::Journaliser({"Network.dll", "Connection", "0", "echec demande"});
        return FALSE;
    }
    const std::string dossierReseau = dossierDonnees + "Reseau\\";
    CreeRepertoire(dossierReseau.c_str());
    const std::string boite = dossierReseau + reseau::NomBoiteDuProcessus();
    HANDLE h = reseau::OuvrirBoitePropre(boite);
    if (h == INVALID_HANDLE_VALUE) {
        qxservices::Journaliser({"Network.dll", "Connection", "0", "dossier inaccessible", dossierReseau});
        return FALSE;
    }
    m_dossierReseau = dossierReseau;
    m_boite = boite;
    m_hBoite = h;
    qxservices::Journaliser({"Network.dll", "Connection", "1", m_boite});
    return TRUE;
}

void CFileReseau::Deconnection()
{
    qxservices::Journaliser({"Network.dll", "Deconnection", EstConnecte() ? "connecte" : "non connecte"});
    FermerBoite();
}

void CFileReseau::FermerBoite()
{
    if (m_hBoite == INVALID_HANDLE_VALUE)
        return;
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
    for (const std::string& boite : reseau::BoitesDuDossier(m_dossierReseau)) {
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
    const std::vector<reseau::Changement> changements = reseau::ReleverBoite(m_hBoite);
    if (changements.empty())
        return;
    HWND fenetre = FenetrePrincipaleDuProcessus();
    for (const reseau::Changement& c : changements) {
        qxservices::Journaliser(
            {"Network.dll", "Recu", Nombre(c.cle), Nombre(c.code), Nombre(c.detail), fenetre ? "remis" : "sans fenetre"});
        if (fenetre)
            PostMessageA(fenetre, WMU_INFORME_MODULE_LOCAL, c.code, static_cast<LPARAM>(c.detail));
    }
}

extern "C" CFileReseau* __stdcall DonneFileReseau()
{
    return &g_fileReseau;
}
