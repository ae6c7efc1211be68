/*
 * Prepares a main frame on which the link settings dialogs can run, and reads back what they
 * leave. SetUp makes the resources of QUARTEX.exe available to MFC and empties the frame's queue;
 * a test then runs the dialogs, looks at stored values and takes the posted change messages.
 * TearDown undoes this before the base class ends.
 */
#include "liaisons_fixture.h"

#include "MainFrm.h"
#include "common32.h"
#include "datastore.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "support/registry.h"
#include "wmu_messages.h"

namespace qxtest {

namespace {

// The settings of the sibling edition that some tests switch to.
void EffacerReglagesPolymar()
{
    qxtest::RegDeleteTree(HKEY_CURRENT_USER, "Software\\POLYMAR-40C");
}

} // namespace

void LiaisonsTest::SetUp()
{
    OuverturePatientTest::SetUp();
    EffacerReglagesPolymar();
    // Loaded as data: its dialogs and texts can be used, but none of its code runs.
    m_programme = ::LoadLibraryExA(BinPath("QUARTEX.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, m_programme);
    AfxAddResourceModule(m_programme);
    AfxGetApp()->m_pMainWnd = &m_cadre;
    // Called to empty the queue, so that messages from the setup are not taken for a test's own.
    PostesAuCadre();
}

void LiaisonsTest::TearDown()
{
    AfxGetApp()->m_pMainWnd = &m_principale;
    EffacerReglagesPolymar();
    if (m_programme) {
        // MFC must stop searching the module before it is unloaded.
        AfxRemoveResourceModule(m_programme);
        ::FreeLibrary(m_programme);
    }
    OuverturePatientTest::TearDown();
}

int LiaisonsTest::Nombre(const char* section, const char* cle)
{
    return LireApplicationIni(section, cle, kAbsent);
}

std::string LiaisonsTest::Texte(const char* section, const char* cle)
{
    return LireApplicationIni(section, cle, "<absent>").GetString();
}

void LiaisonsTest::EffacerValeur(const char* section, const char* cle)
{
    RegDeleteValue(HKEY_CURRENT_USER, std::string(DonneCleParametres().GetString()) + "\\" + section, cle);
}

std::vector<std::pair<WPARAM, LPARAM>> LiaisonsTest::ChangementsPostes()
{
    std::vector<std::pair<WPARAM, LPARAM>> changements;
    for (const MSG& msg : PostesAuCadre()) {
        if (msg.message == WMU_INFORME_MODULE)
            changements.emplace_back(msg.wParam, msg.lParam);
    }
    return changements;
}

void LiaisonsTest::ConnecterAvecDroitLiaisons(BYTE niveaux)
{
    ConnecterUtilisateur(0);
    m_document->m_Utilisateur.Droits[20] = niveaux;
}

void PresserPuisAnnulerLeParent(DialogView& vue, int id)
{
    // The owner is asked for after the press, so the dialog must still exist then. The Cancel is
    // posted, not sent, and waits its turn in the queue.
    vue.Press(id);
    HWND parent = ::GetWindow(vue.Handle(), GW_OWNER);
    ::PostMessageA(parent, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(parent, IDCANCEL)));
}

} // namespace qxtest
