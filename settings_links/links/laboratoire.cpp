// The laboratory page: the dental laboratory's web page of the current
// patient, opened in the web browser of the settings.
#include "laboratoire.h"

#include <cstring>
#include <vector>

#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "lancement_programme.h"
#include "wmu_messages.h"

namespace {

constexpr char kSection[] = "Propriétés\\BarreDeBoutonDeModule\\Utilisateur";
constexpr char kNavigateurParDefaut[] = "c:\\program files\\internet explorer\\iexplore.exe";
constexpr char kAdresseParDefaut[] = "http://labo.quartelis.fr/labo/cab/typew.asp?codpat=%1%3";
constexpr int kLongueurMinimaleDuCode = 2;

} // namespace

// strnlen stops at the first NUL or at the field's length, so a field filled to its last byte is
// read no further. A null or empty field gives "00", "7" gives "07", and "123" stays as it is: the
// code is padded, never cut.
CString CodeLaboratoireSurDeux(const char* champ, size_t longueur)
{
    CString code = champ ? CString(champ, static_cast<int>(strnlen(champ, longueur))) : CString();
    while (code.GetLength() < kLongueurMinimaleDuCode)
        code = "0" + code;
    return code;
}

// With code "07" and patient 123, "codpat=%1%3" becomes "codpat=07123". A null template gives an
// empty address.
CString AdresseLaboratoire(const char* modele, const CString& code, int nNumeroPatient)
{
    CString adresse = modele ? modele : "";
    CString numero;
    numero.Format("%d", nNumeroPatient);
    ReplaceSeparator(adresse, "%1", code);
    ReplaceSeparator(adresse, "%3", numero);
    return adresse;
}

void CQUARTELIS32Doc::LiaisonLaboratoire()
{
    const CString navigateur = LireApplicationIni(kSection, "QuartTav38_exe", kNavigateurParDefaut);
    const CString modele = LireApplicationIni(kSection, "QuartTav38_arg", kAdresseParDefaut);

    // The code used when there is no practice file: "00".
    CString code = CodeLaboratoireSurDeux(nullptr, 0);
    // sizeof gives the field's full length only because CodeLaboratoire is an array; a pointer
    // there would give the pointer's size.
    if (CFileCabinet* cabinet = GetFileCabinet())
        code = CodeLaboratoireSurDeux(cabinet->Cabinet().CodeLaboratoire, sizeof cabinet->Cabinet().CodeLaboratoire);
    CWnd* principale = AfxGetMainWnd();
    // SendMessage returns only once the main window has answered, so the number is known before
    // the address is built. Without a main window it is 0.
    const int patient = principale ? static_cast<int>(principale->SendMessage(WMU_NUMERO_PATIENT_COURANT, 0, 0)) : 0;

    // The address is one argument, whatever the template holds.
    if (!RunExternalProcess(navigateur, std::vector<CString>{AdresseLaboratoire(modele, code, patient)}))
        AfficherEchecDemarrage(navigateur);
}
