/*
 * Drives a real main frame from a test and lets the test see what the frame sends, posts and
 * stores. The frame logs a message before handling it, and the test either takes posted messages
 * off the queue to look at them or dispatches them. SetUp builds on the module host, then loads
 * the language library and creates the frame; TearDown undoes this with the queue emptied first.
 */
#include "patient_open_fixture.h"

#include "common32.h"
#include "datastore.h"
#include "support/app_folder.h"
#include "wmu_messages.h"

namespace qxtest {

namespace {

// Holds one action at a time: a second Ensuite before the timer fires replaces the first.
thread_local std::function<void()> t_action;

void CALLBACK LancerAction(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    // Moved out and cleared before it runs, since the action may call Ensuite itself; clearing
    // afterwards would drop the new action.
    auto action = std::move(t_action);
    t_action = nullptr;
    if (action)
        action();
}

} // namespace

void Ensuite(std::function<void()> action)
{
    t_action = std::move(action);
    ::SetTimer(nullptr, 0, 1, LancerAction);
}

void Taper(HWND dialogue, int id, const std::string& texte)
{
    HWND champ = ::GetDlgItem(dialogue, id);
    ::SetFocus(champ);
    // Without the cast an accented letter, negative as a char, would be sign-extended into a wrong
    // character code.
    for (char c : texte)
        ::SendMessageA(champ, WM_CHAR, static_cast<unsigned char>(c), 1);
}

LRESULT CCadreEspion::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Logged before the frame handles it, so a message sent during the handling comes after the
    // one that caused it.
    if (message >= WM_USER || message == WM_COMMAND)
        m_recus.push_back({message, wParam, lParam});
    const LRESULT resultat = CCadreDeTest::WindowProc(message, wParam, lParam);
    if (message == WMU_OUVRIR_DIALOGUE_PARAMETRAGE && m_reponseDialogue)
        m_reponseDialogue(wParam);
    return resultat;
}

std::vector<CCadreEspion::Recu> CCadreEspion::Recus(UINT message) const
{
    std::vector<Recu> choisis;
    for (const Recu& r : m_recus)
        if (r.message == message)
            choisis.push_back(r);
    return choisis;
}

std::vector<UINT> CCadreEspion::Commandes() const
{
    std::vector<UINT> ids;
    for (const Recu& r : Recus(WM_COMMAND))
        ids.push_back(LOWORD(r.wParam));
    return ids;
}

void OuverturePatientTest::SetUp()
{
    HoteDesModulesTest::SetUp();
    m_langue = ::LoadLibraryExA(BinPath("UiText40C.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, m_langue);
    FixeRessourcesLangue(m_langue);
    ASSERT_TRUE(m_cadre.Creer());
    // Nobody logged in unless a test logs somebody in.
    m_document->m_Utilisateur.Numero = -1;
    m_document->m_bAucunUtilisateur = TRUE;
}

void OuverturePatientTest::TearDown()
{
    // Goes first, while the frame's window still exists. Further down, the resources are detached
    // from the library before it is freed.
    PostesAuCadre();
    if (CFileCabinet* cabinet = GetFileCabinet())
        cabinet->Cabinet().DroitsUtilisateurs = 0;
    HoteDesModulesTest::TearDown();
    FixeRessourcesLangue(nullptr);
    if (m_langue)
        ::FreeLibrary(m_langue);
}

std::vector<MSG> OuverturePatientTest::PostesAuCadre()
{
    std::vector<MSG> postes;
    MSG msg;
    // PeekMessage does not remove WM_PAINT while an area is invalid, so without ValidateRect this
    // loop would not end.
    while (::PeekMessageA(&msg, m_cadre.m_hWnd, 0, 0, PM_REMOVE)) {
        // Painting is not a message the frame posted.
        if (msg.message == WM_PAINT)
            ::ValidateRect(m_cadre.m_hWnd, nullptr);
        else
            postes.push_back(msg);
    }
    return postes;
}

void OuverturePatientTest::ExecuterPostes()
{
    MSG msg;
    // Stops after 100 messages, so one that keeps posting itself cannot hang the test. The range
    // leaves out painting, input and WM_COMMAND.
    for (int i = 0; i < 100 && ::PeekMessageA(&msg, m_cadre.m_hWnd, WM_USER, WM_USER + 0x7FFF, PM_REMOVE); ++i)
        ::DispatchMessageA(&msg);
}

void OuverturePatientTest::InsererPatient(int numero, const char* nom, const char* prenom, int praticien)
{
    TPatient patient{};
    patient.Numero = numero;
    patient.NumeroPraticien = praticien;
    AfxCopyField(patient.Nom, nom);
    AfxCopyField(patient.Prenom, prenom);
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(patient)) << numero;
}

void OuverturePatientTest::ConnecterUtilisateur(BYTE niveaux29, BYTE niveaux55)
{
    GetFileCabinet()->Cabinet().DroitsUtilisateurs = 1;
    TUtilisateur& utilisateur = m_document->m_Utilisateur;
    // Starts from a blank user, so that every right other than 29 and 55 is at zero.
    utilisateur = TUtilisateur{};
    utilisateur.Numero = 3;
    utilisateur.Droits[29] = niveaux29;
    utilisateur.Droits[55] = niveaux55;
    m_document->m_bAucunUtilisateur = FALSE;
}

} // namespace qxtest
