// The data-set switch: from the standard set to a password-protected set and
// back, with the tables, the network link and the session reopened on the new
// set.
#include "jeux_de_donnees.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "BibliothequeTemporaire.h"
#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "external_libraries.h"
#include "wmu_messages.h"

namespace {

constexpr UINT kMessageDroitRefuse = 30750;
constexpr UINT kMessageCopierJeu1 = 32940;
constexpr UINT kMessageReseau = 103;
constexpr int kDroitJeuDeDonnees = 22;
constexpr int kTypeMotsDePasseJeux = 6;
constexpr WPARAM kActionFermerPatient = 24515;
constexpr unsigned kOctetDroitsUtilisateurs = 0x70F;
constexpr int kHauteurBandeau = 40;
constexpr char kFichierVerrou[] = "~PVSW~.LOC";

int Message(CWnd* fenetre, UINT id, UINT type)
{
    return ::MessageBoxA(fenetre ? fenetre->m_hWnd : nullptr, QLLoadString(id), AfxGetAppName(), type);
}

// The folder part of a path, its final separator kept.
CString DossierDe(const CString& chemin)
{
    const int barre = std::max(chemin.ReverseFind('\\'), chemin.ReverseFind('/'));
    return barre >= 0 ? chemin.Left(barre + 1) : CString();
}

// The practitioners library's dialog asking for either data-set password;
// on 1 the text holds the index of the password typed. A missing library or
// entry counts as a refusal.
int DemanderMotDePasseJeu(CWnd* fenetre, char* texte)
{
    CBibliothequeTemporaire praticiens("CLINICIANS.DLL");
    using Entree = int(__stdcall*)(CWnd*, char*, int);
    auto saisir = praticiens.Entree<Entree>("ExecDlgSaisieMulMotDePasse");
    if (!saisir)
        return 0;
    return saisir(fenetre, texte, kTypeMotsDePasseJeux);
}

// The index the dialog left in the text; -1 when the text is not a number,
// so that a text left untouched never selects a set.
int IndexMotDePasse(const char* texte)
{
    char* fin = nullptr;
    const long index = std::strtol(texte, &fin, 10);
    return (fin != texte && *fin == '\0' && index >= 0 && index <= 1) ? static_cast<int>(index) : -1;
}

void FermerTablesEtSession(CQUARTELIS32Doc& document)
{
    document.FermerLesFichiersComptables();
    document.FermerLesFichiers();
    DeconnecterReseau();
    if (CBTrieveDatabase* base = GetBTrieveDatabase())
        base->Reset();
}

// The copy of the standard data folder into the folder of set 1, drawn in a
// strip along the top of the screen.
void CopierDonneesStandardVersJeu1()
{
    const CString destination = DonneCheminData1(1);
    HDC ecran = ::GetDC(nullptr);
    CRect bandeau(0, 0, ::GetSystemMetrics(SM_CXSCREEN), kHauteurBandeau);
    const CRect zone = bandeau;
    {
        CDC dc;
        dc.Attach(ecran);
        dc.DrawFrameControl(&bandeau, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT);
        dc.SetBkMode(TRANSPARENT);
        CopierFichiersDonnees(destination, &dc, bandeau);
        dc.Detach();
    }
    ::ReleaseDC(nullptr, ecran);
    InvalidateStartupMessagesArea(&zone);
}

// The database version check of SchemaCheck.dll (its first entry): nonzero
// when the data of the new set have the expected version; a missing library
// or entry is skipped.
bool VersionDuJeuAttendue()
{
    CBibliothequeTemporaire verification("SchemaCheck.dll");
    using Entree = BOOL(__stdcall*)();
    auto verifier = verification.Entree<Entree>(MAKEINTRESOURCEA(1));
    return !verifier || verifier() != 0;
}

} // namespace

void CopierFichiersDonnees(const char* szDestination, CDC* pDC, const CRect& rect)
{
    const CString modele = DonneFichierData("*.*", 0);
    const CString source = DossierDe(modele);
    WIN32_FIND_DATAA entree{};
    HANDLE recherche = ::FindFirstFileA(modele, &entree);
    if (recherche == INVALID_HANDLE_VALUE)
        return;
    do {
        if (entree.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        if (_stricmp(entree.cFileName, kFichierVerrou) == 0)
            continue;
        const CString chemin = source + entree.cFileName;
        if (pDC) {
            CRect zone = rect;
            pDC->FillRect(&zone, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH))));
            pDC->DrawText(chemin, &zone, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        const CString cible = CString(szDestination) + entree.cFileName;
        if (!::CopyFileA(chemin, cible, FALSE)) {
            LogLastErrorFileGestion(chemin);
            break;
        }
    } while (::FindNextFileA(recherche, &entree));
    ::FindClose(recherche);
}

void CQUARTELIS32Doc::OnChangerJeuDeDonnees()
{
    CWnd* principale = AfxGetMainWnd();
    auto* cadre = dynamic_cast<CMainFrame*>(principale);
    if (!cadre)
        return;

    if (LireCabinetOctet(kOctetDroitsUtilisateurs) != 0 && m_Utilisateur.Numero != -1 &&
        !VerifieDroitUtilisateur(kDroitJeuDeDonnees, 1, &m_Utilisateur)) {
        Message(cadre, kMessageDroitRefuse, MB_OK | MB_ICONEXCLAMATION);
        return;
    }

    // A module that refuses to be left keeps its patient: the switch stops
    // there, on the current set with its tables open, so that no module
    // shows a patient of another set.
    ::SendMessageA(cadre->m_hWnd, WMU_ACTION_BUTTON_LEFT_CLICK, kActionFermerPatient, 0);
    if (!DossierPatientFerme())
        return;

    if (m_nJeuDeDonnees == 1 || m_nJeuDeDonnees == 2) {
        // Back to the standard set needs no password.
        FermerTablesEtSession(*this);
        m_nJeuDeDonnees = 0;
    } else {
        const TCabinet& cabinet = GetFileCabinet()->Cabinet();
        int index = -1;
        {
            // Both passwords are in the text only while the dialog runs.
            CTexteMotsDePasseJeux texte;
            TexteMotsDePasseJeux(texte, cabinet.MotDePasseJeu1, cabinet.MotDePasseJeu2);
            if (DemanderMotDePasseJeu(cadre, texte.Zone()) != 1)
                return;
            index = IndexMotDePasse(texte.Texte());
        }

        FermerTablesEtSession(*this);
        if (index == 0) {
            if (Message(cadre, kMessageCopierJeu1, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
                CopierDonneesStandardVersJeu1();
            m_nJeuDeDonnees = 1;
        } else if (index == 1) {
            m_nJeuDeDonnees = 2;
        }
        if (m_nJeuDeDonnees != 0)
            DonneCheminData(1);
    }

    const bool rouvert = OuvrirLesFichiers() == 0 && OuvrirLesFichiersComptables() == 0 &&
                         VersionDuJeuAttendue() && cadre->OuvrirSession() != 0;
    if (!rouvert) {
        // The program cannot go on without its tables or a session.
        ::PostMessageA(cadre->m_hWnd, WM_CLOSE, 0, 0);
        ::InvalidateRect(cadre->m_hWnd, nullptr, TRUE);
        return;
    }

    while (!ConnecterReseau()) {
        if (Message(cadre, kMessageReseau, MB_RETRYCANCEL | MB_ICONEXCLAMATION) != IDRETRY) {
            ::PostMessageA(cadre->m_hWnd, WM_CLOSE, 0, 0);
            break;
        }
    }

    // As after a start without a command line.
    static const char kLigneVide[] = "";
    ::SendMessageA(cadre->m_hWnd, WMU_LIGNE_DE_COMMANDE, 0, reinterpret_cast<LPARAM>(kLigneVide));
    ::InvalidateRect(cadre->m_hWnd, nullptr, TRUE);
}
