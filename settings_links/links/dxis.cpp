// DXIS: the program writes the picture it took to "dxis.bmp" in its folder
// and ends; the picture then goes to the imaging module.
#include "QUARTELIS32Doc.h"

#include "common32.h"
#include "informe_codes.h"
#include "lancement_programme.h"
#include "module_table.h"

namespace {

constexpr char kSection[] = "Liaison\\Dxis";
constexpr UINT kTexteImageNonSupprimee = 25441;
constexpr UINT kModuleImagerie = 30053;

bool FichierExiste(const CString& chemin)
{
    const DWORD attributs = ::GetFileAttributesA(chemin);
    return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// An old picture left in place would be taken for the new one. One that
// cannot go is reported; the launch goes on.
void SupprimerAncienneImage(const CString& image)
{
    if (!FichierExiste(image))
        return;
    try {
        CFile::Remove(image);
    } catch (CFileException& e) {
        CString detail;
        detail.Format("%s (%d)", image.GetString(), e.m_cause);
        const CString modele = QLLoadString(kTexteImageNonSupprimee);
        CString message;
        if (modele.IsEmpty())
            message = detail; // the language library lacks the text: the facts at least
        else
            message.Format(modele, detail.GetString());
        AfxMessageBox(message, MB_ICONEXCLAMATION);
    }
}

} // namespace

void CQUARTELIS32Doc::LiaisonDxis()
{
    const CString repertoire = LireApplicationIni(kSection, "Repertoire", "C:\\DXIS\\");
    const CString image = repertoire + "dxis.bmp";
    SupprimerAncienneImage(image);

    // The wait for the end serves what other programs send us meanwhile. A
    // program that does not start is logged, and the picture looked for at once.
    DemarrerEtAttendreFin(LireApplicationIni(kSection, "Executable", "C:\\DXIS\\DXIS.EXE"), "/a");

    if (!FichierExiste(image) || m_nModuleCourant == -1)
        return;
    const int ligne = IndexDuModule(kModuleImagerie);
    if (ligne != MODULE_INTROUVABLE)
        NotifierModule(ligne, INFORME_IMAGE_DXIS, reinterpret_cast<LPARAM>(image.GetString()));
}
