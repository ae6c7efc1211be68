// ORB-Imaging: its INI file "HELIORA.INI" gets the folders, the import kinds,
// the picture families, the current patient and practitioner, then the
// program starts in its own window state.
#include "QUARTELIS32Doc.h"

#include <cstdint>
#include <cstring>

#include "common32.h"
#include "datastore.h"
#include "lancement_programme.h"
#include "orb_imaging.h"
#include "qx_ids.h"

namespace {

constexpr char kSection[] = "Liaison\\ORB-Imaging";
// A bare name: the file of the Windows folder.
constexpr char kFichier[] = "HELIORA.INI";

void Ecrire(const char* section, const char* cle, const CString& valeur)
{
    // A write that fails is not reported: the program starts all the same.
    EcrireFichierIni(section, cle, valeur, kFichier);
}

void Ecrire(const char* section, const char* cle, int valeur)
{
    EcrireFichierIni(section, cle, valeur, kFichier);
}

CString TroisMots(const CString& a, const CString& b, const CString& c)
{
    CString texte;
    texte.Format("%s %s %s", a.GetString(), b.GetString(), c.GetString());
    return texte;
}

// Each family of pictures gets its section with its label; the codes, in
// key order, joined by ";".
CString EcrireFamilles()
{
    const CString categorie = SousChaine(QLLoadString(IDS_CATEGORIE_ACTES), 0, '\t');
    CBtrieveParamGeneraux* table = GetBtrieveParamGeneraux();
    CString familles;
    if (!table || categorie.IsEmpty())
        return familles;
    CSilenceStatuts silence(*table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    for (int statut = table->GetGreaterOrEqual(0, categorie.GetString()); statut == BT_OK;
         statut = table->GetNext()) {
        const TParamGeneraux& parametre = table->Parametre();
        // The key compares categories without regard to case.
        if (categorie.CompareNoCase(AfxFieldText(parametre.Categorie)) != 0)
            break;
        const CString code = AfxFieldText(parametre.Code);
        if (code.IsEmpty())
            continue;
        if (!familles.IsEmpty())
            familles += ";";
        familles += code;
        Ecrire(code, "Label", AfxFieldText(parametre.Libelle));
    }
    return familles;
}

UINT32 DateEnNombre(const TDateNaissance& date)
{
    std::uint32_t brute = 0;
    static_assert(sizeof brute == sizeof date);
    std::memcpy(&brute, &date, sizeof brute);
    return brute;
}

} // namespace

void CQUARTELIS32Doc::LiaisonORBImaging()
{
    SynchroniserLangueORBImaging();
    const CString executable = LireApplicationIni(kSection, "Executable", DonneCheminApplication(0) + "ORB-Imaging.EXE");

    Ecrire("PICTURES", "Path", DonneCheminRadios(-1, 1));
    Ecrire("PALETTES", "Path", DonneCheminPalette(1));
    Ecrire("COTATION", "Actif", 1);
    Ecrire("PORTRAIT", "Actif", 1);
    Ecrire("FAMILLE", "Famille", EcrireFamilles());

    const TPatient& patient = Patient();
    Ecrire("PATIENT", "Number", patient.Numero);
    Ecrire("PATIENT", "Name",
           TroisMots(AfxFieldText(patient.Civilite), AfxFieldText(patient.Prenom), AfxFieldText(patient.Nom)));
    Ecrire("PATIENT", "BirthDate", FormateDateNaissanceStr(DateEnNombre(patient.DateNaissance)));

    const TPraticien& praticien = m_Praticien;
    Ecrire("PRATICIEN", "Number", praticien.Numero);
    Ecrire("PRATICIEN", "Name",
           TroisMots(AfxFieldText(praticien.Titre), AfxFieldText(praticien.Prenom), AfxFieldText(praticien.Nom)));
    Ecrire("PRATICIEN", "Title1", AfxFieldText(praticien.LigneTitre));
    Ecrire("PRATICIEN", "Adresse1", AfxFieldText(praticien.Adresse1));
    Ecrire("PRATICIEN", "Adresse2", AfxFieldText(praticien.Adresse2));
    Ecrire("PRATICIEN", "CPVille", AfxFieldText(praticien.CodePostal) + " " + AfxFieldText(praticien.Ville));
    Ecrire("PRATICIEN", "Phone", FormateTelephoneStr(AfxFieldText(praticien.Telephone)));

    // A program that cannot be started is only logged.
    DemarrerORBImaging(executable);
}
