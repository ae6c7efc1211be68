#pragma once
// Network.dll, the practice network library: the connection of this
// workstation to the practice network and the broadcast of data changes
// between the workstations that share the practice's data folder.
//
// The library's object is its entry of ordinal 1 (DonneFileReseau, no
// argument); the library owns it for the whole run. Every operation is
// virtual, so that a caller that loads the library by file name and takes the
// entry by ordinal reaches them without linking to the library.
//
// Workings of this library:
// - The network is the folder "Reseau" of the current data folder (the
//   common library's DonneCheminData). Connecting gives this process a
//   mailbox there, "<computer name>-<process id>.boite", held open for the
//   whole connection; Deconnection closes and removes it. A mailbox left by a
//   process that ended without disconnecting is removed by the next sender.
// - SendMessages appends the change (key, code, detail) to the mailbox of
//   every other connected process; LireReseau takes every change from this
//   process's own mailbox, in the order they arrived, and posts each to the
//   process's main window (the top-level window of class
//   "FENETRE_QUARTELIS32" of this process) as WMU_INFORME_MODULE_LOCAL
//   (WM_USER + 441, code, detail), so that a received change reaches the
//   modules and is never sent out again. Without such a window the changes
//   read are dropped.
// - EnvoyerMessage appends a user's text message to the mailbox of every
//   other connected process; LireReseau shows each message received in a
//   box owned by the main window, one at a time, once the changes read with
//   it are posted.
// - Failed connections on request: when the data folder holds the file
//   "network-fail.count" with a decimal number N, Connection fails (returns
//   FALSE) and writes N - 1 back, as long as N is above 0; N below 0 makes
//   every Connection fail; 0, an empty file, a text that is not a number or
//   no file let it connect. So a test writes 2 there to see two failures and
//   then a connection.
// - Every call is recorded in the services journal of the library's folder
//   ("Services.log": see service_journal.h): Connection with its result,
//   Deconnection, SendMessages with its values and the number of mailboxes
//   reached, and one line "Recu" per change read.

#include <windows.h>

#include <string>
#include <vector>

#ifdef QX_BUILDING_NETWORK
#define NETWORK_API __declspec(dllexport)
#else
#define NETWORK_API __declspec(dllimport)
#endif

class NETWORK_API CFileReseau {
public:
    CFileReseau();
    virtual ~CFileReseau();
    CFileReseau(const CFileReseau&) = delete;
    CFileReseau& operator=(const CFileReseau&) = delete;

    // Nonzero = connected (also when already connected).
    virtual BOOL Connection();
    // Leaves the network; harmless when not connected.
    virtual void Deconnection();
    // Sends one change to the other workstations; nothing is sent while not
    // connected. No result: the caller relies only on the call returning.
    virtual void SendMessages(DWORD cle, DWORD code, DWORD detail);
    // Delivers the changes received since the last read (see above).
    virtual void LireReseau();
    virtual BOOL EstConnecte() const;
    // Sends a user's text to the other workstations (cut to 1000
    // characters); answers the number of workstations reached, 0 when not
    // connected.
    virtual int EnvoyerMessage(const char* texte);
    // The workstations connected besides this one, as their mailboxes name
    // them; empty when not connected.
    virtual std::vector<std::string> AutresPostes() const;

private:
    void FermerBoite();
    void MontrerMessages(HWND fenetre);

    std::string m_dossierReseau; // "<data folder>Reseau\" while connected
    std::string m_boite;         // full path of this process's mailbox
    HANDLE m_hBoite = INVALID_HANDLE_VALUE;
};

// The library's object (ordinal 1).
extern "C" NETWORK_API CFileReseau* __stdcall DonneFileReseau();
using PFN_DONNE_FILE_RESEAU = CFileReseau*(__stdcall*)();
