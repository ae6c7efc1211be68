#pragma once
// VixWin: the current patient goes to the program through a DDE
// conversation, as a fixed-size block poked to its "PATIENTS" item. One link
// object exists at a time: the first VixWin launch creates it, closing the
// current patient deletes it, which ends the conversation.

#include <windows.h>

#include <ddeml.h>

#include "afx.h"

class CQUARTELIS32Doc;

class CLiaisonVixWin : public CObject {
public:
    CLiaisonVixWin();
    ~CLiaisonVixWin() override;
    CLiaisonVixWin(const CLiaisonVixWin&) = delete;
    CLiaisonVixWin& operator=(const CLiaisonVixWin&) = delete;

    // Starts VixWin, whether it runs already or not (it keeps one instance
    // itself), and waits until it is idle.
    void LancerVixWin();
    // Pokes the current patient to VixWin, connecting first when there is
    // no conversation. Every DDE failure ends the sending silently.
    void EnvoyerPatient();
    // TRUE while the conversation with VixWin is connected.
    BOOL ConversationOuverte() const;

private:
    void Initialiser();
    // Frees the string handles and the DDE instance.
    void Liberer();
    static HDDEDATA CALLBACK DdeCallback(UINT type, UINT format, HCONV conversation, HSZ hsz1, HSZ hsz2,
                                         HDDEDATA donnees, ULONG_PTR donnee1, ULONG_PTR donnee2);

    DWORD m_idInst = 0;
    HSZ m_hszService = nullptr;
    HSZ m_hszTopic = nullptr;
    HSZ m_hszPatients = nullptr;
    HSZ m_hszConfigure = nullptr;
    HSZ m_hszLink = nullptr;
    UINT m_nFormat = 0;
    HCONV m_hConv = nullptr;
};

// The one link object, nullptr when there is none.
extern CLiaisonVixWin* g_pLiaisonVixWin;

// The VixWin entry of the imaging links: the link object, created when none
// exists, starts VixWin and sends it the current patient.
void DemarrerVixWin(CQUARTELIS32Doc& document);
// Deletes the link object when there is one (closing the current patient).
void TerminerLiaisonVixWin();
