// Digora: the requests go through the clipboard. The patient is asked for
// by number, name and our main window's title; Digora answers on the
// clipboard whether it knows the patient, and an unknown patient is created
// then opened.
#include "QUARTELIS32Doc.h"

#include <string>

#include "common32.h"
#include "lancement_programme.h"
#include "presse_papiers.h"

namespace {

constexpr char kSection[] = "Liaison\\Digora";
constexpr char kReponse[] = "$$DFWOUT$$";
constexpr int kLongueurReponse = 10;
// How long a clipboard held open by another program is waited for.
constexpr int kEssaisPressePapiers = 20;
constexpr DWORD kPauseEntreEssaisMs = 50;

// Only 7-bit characters go to Digora. A quotation mark would end the
// request's field early: it becomes an apostrophe; a byte that falls on a
// control character (the NUL of 0x80 would cut the request) becomes a blank.
CString TexteDeRequete(const CString& texte, bool septBits)
{
    std::string octets = texte.str();
    for (char& c : octets) {
        unsigned char u = static_cast<unsigned char>(c);
        if (septBits)
            u &= 0x7F;
        if (u < 0x20)
            u = ' ';
        if (u == '"')
            u = '\'';
        c = static_cast<char>(u);
    }
    return CString(octets.c_str());
}

HWND FenetrePrincipale()
{
    CWnd* principale = AfxGetMainWnd();
    return principale ? principale->GetSafeHwnd() : nullptr;
}

// Replaces the clipboard's content by the text; a clipboard that another
// program holds open is tried again for a short while, then the failure is
// logged.
void Demander(const CString& requete)
{
    for (int essai = 0; essai < kEssaisPressePapiers; ++essai) {
        if (essai > 0)
            ::Sleep(kPauseEntreEssaisMs);
        if (CopierTexteDansPressePapiers(FenetrePrincipale(), requete))
            return;
    }
    LogFileGestion("Digora : presse-papiers non disponible, demande non envoyée");
}

bool OuvrirPressePapiers()
{
    for (int essai = 0; essai < kEssaisPressePapiers; ++essai) {
        if (essai > 0)
            ::Sleep(kPauseEntreEssaisMs);
        if (::OpenClipboard(FenetrePrincipale()))
            return true;
    }
    LogFileGestion("Digora : presse-papiers non disponible, réponse non lue");
    return false;
}

// The plain text of the clipboard; empty when there is none.
CString LireReponse()
{
    CString texte;
    if (!OuvrirPressePapiers())
        return texte;
    if (HANDLE donnees = ::GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(::GlobalLock(donnees))) {
            texte = p;
            ::GlobalUnlock(donnees);
        }
    }
    ::CloseClipboard();
    return texte;
}

void ViderPressePapiers()
{
    if (!OuvrirPressePapiers())
        return;
    ::EmptyClipboard();
    ::CloseClipboard();
}

CString Requete(const char* verbe, const CString& numero, const CString& nom, const CString& titre)
{
    CString texte;
    texte.Format("$$DFWIN$$ %s -c\"%s\" -n\"%s\" -w\"%s\"", verbe, numero.GetString(), nom.GetString(),
                 titre.GetString());
    return texte;
}

} // namespace

void CQUARTELIS32Doc::LiaisonDigora()
{
    const CString executable = LireApplicationIni(kSection, "Executable", "C:\\DIGORA\\DIGORA.EXE");
    const CString fichierIni = LireApplicationIni(kSection, "CheminIni", "C:\\DIGORA\\DIGORA.INI");
    CString cle;
    cle.Format("DBName%d", LireFichierIni("Databases", "CurrentDB", 0, fichierIni));
    const CString base = LireFichierIni("Databases", cle, "Base de données par défaut", fichierIni);

    // Digora's main window is titled by its current database.
    HWND digora = ::FindWindowA(nullptr, base);
    if (digora) {
        ::SetForegroundWindow(digora);
    } else {
        if (!DemarrerEtAttendreInactif(executable))
            return;
        // A negative time means no wait.
        const int attente = LireApplicationIni(kSection, "Timer", 5000);
        if (attente > 0)
            ::Sleep(static_cast<DWORD>(attente));
    }

    const TPatient& patient = Patient();
    CString numero;
    numero.Format("%d", static_cast<int>(patient.Numero));
    const CString nom = TexteDeRequete(AfxFieldText(patient.Nom) + " " + AfxFieldText(patient.Prenom), true);
    CString titre;
    if (CWnd* principale = AfxGetMainWnd())
        principale->GetWindowText(titre);
    titre = TexteDeRequete(titre, false);

    const CString ouvrir = Requete("open", numero, nom, titre);
    Demander(ouvrir);
    if (digora)
        ::SetForegroundWindow(digora);

    const CString reponse = LireReponse();
    if (reponse.GetLength() < kLongueurReponse || reponse.Left(kLongueurReponse).CompareNoCase(kReponse) != 0)
        return;
    if (reponse.GetLength() > kLongueurReponse && reponse[kLongueurReponse] == '0') {
        ViderPressePapiers();
    } else {
        Demander(Requete("CREATE", numero, nom, titre));
        Demander(ouvrir);
    }
    if (digora) {
        ::SetForegroundWindow(digora);
        ::SetActiveWindow(digora);
        ::BringWindowToTop(digora);
    }
}
