// The export text of the current patient for the cephalometry programs, and
// its offer on the clipboard and as a drag-and-drop source.
#include "export_patient.h"

#include <cstdint>
#include <cstring>

#include "afxole.h"
#include "common32.h"
#include "datastore.h"

namespace {

// How long a clipboard held by another program is waited for.
constexpr int kEssaisPressePapiers = 20;
constexpr DWORD kPauseEntreEssaisMs = 50;

// A blank stands in for an empty field, so that the field still has a character between its tabs
// in the export text.
CString OuBlanc(const CString& texte)
{
    return texte.IsEmpty() ? CString(" ") : texte;
}

// The text of the patient's note; empty without a note or when it cannot be
// read.
CString TexteDeLaNote(std::uint32_t numero)
{
    // The note is found by its own number, which the patient record holds in NumeroPostIt. Number
    // 0 means no note, and the file is not read for it.
    CBtrievePostIt* notes = GetBtrievePostIt();
    if (numero == 0 || !notes)
        return CString();
    // Declared before the read and kept until the return, so that it covers GetEqual. A number
    // without a record is an expected case here, answered with an empty text.
    CSilenceStatuts silence(*notes, BT_CLE_NON_TROUVEE);
    if (notes->GetEqual(0, static_cast<long>(numero)) != BT_OK)
        return CString();
    return AfxFieldText(notes->PostIt().Texte);
}

// The date's four bytes are copied unchanged into one number, the form FormateDateNaissanceStr
// takes. The static_assert stops the build if the structure's size ever differs from four bytes,
// since memcpy would then cut the date or read past it.
UINT32 DateEnNombre(const TDateNaissance& date)
{
    std::uint32_t brute = 0;
    static_assert(sizeof brute == sizeof date);
    std::memcpy(&brute, &date, sizeof brute);
    return brute;
}

CString SansTabulation(CString champ)
{
    champ.Replace('\t', ' ');
    return champ;
}

} // namespace

void RemplirExportPatient(const TPatient* patient, TExportPatient* e)
{
    // Nothing is written before this test: for a null pointer or patient number 0 the caller's
    // fields keep what they held, so a reused structure still describes the previous patient.
    if (!patient || !e || patient->Numero == 0)
        return;
    const CString note = TexteDeLaNote(patient->NumeroPostIt);

    e->Numero.Format("%d", static_cast<int>(patient->Numero));
    e->Prenom = OuBlanc(AfxFieldText(patient->Prenom));
    e->Nom = OuBlanc(AfxFieldText(patient->Nom));
    e->NomJeuneFille = OuBlanc(AfxFieldText(patient->NomJeuneFille));
    e->Adresse.Format("%s %s %s", AfxFieldText(patient->Adresse1).GetString(),
                      AfxFieldText(patient->Adresse2).GetString(), AfxFieldText(patient->Adresse3).GetString());
    // Only the blanks at the end go. With just the first line filled, "3 rue Haute  " becomes "3
    // rue Haute"; an empty middle line leaves two blanks inside, and three empty lines give an
    // empty field.
    e->Adresse.TrimRight(' ');
    e->Ville = OuBlanc(AfxFieldText(patient->Ville));
    e->Reserve = " ";
    e->CodePostal = OuBlanc(AfxFieldText(patient->CodePostal));
    e->DateCreation = FormateDateStr(UINT32toDATE(patient->DateCreation));
    e->NumeroSecu = OuBlanc(AfxFieldText(patient->NumeroSecu));
    e->Telephone1 = OuBlanc(AfxFieldText(patient->Telephone1));
    e->Telephone2 = OuBlanc(AfxFieldText(patient->Telephone2));
    e->Note = OuBlanc(note);
    e->DateNaissance = FormateDateNaissanceStr(DateEnNombre(patient->DateNaissance));
    // Only the value 1 gives "M"; any other value, 0 included, gives "F".
    e->Sexe = patient->Sexe == 1 ? "M" : "F";
}

CString TexteExportPatient(const char* prefixe, const TExportPatient& e)
{
    CString texte = "CONEXION PACIENTE:";
    if (prefixe && *prefixe)
        texte += CString("\t") + prefixe;
    // The order of this list is the format, and it differs from the structure's: Nom and
    // NomJeuneFille come before Prenom. A new field of TExportPatient is not sent until it is
    // added here, and it shifts those after it.
    for (const CString* champ : {&e.Numero, &e.Nom, &e.NomJeuneFille, &e.Prenom, &e.Adresse, &e.Ville, &e.Reserve,
                                 &e.CodePostal, &e.DateCreation, &e.NumeroSecu, &e.Telephone1, &e.Telephone2,
                                 &e.Note, &e.DateNaissance, &e.Sexe})
        texte += "\t" + SansTabulation(*champ);
    return texte;
}

BOOL ExporterPatientPressePapiers(const char* prefixe, TExportPatient* exportPatient)
{
    if (!exportPatient)
        return FALSE;
    const CString texte = TexteExportPatient(prefixe, *exportPatient);
    // One byte more than the text, for the NUL that ends CF_TEXT data.
    const size_t taille = static_cast<size_t>(texte.GetLength()) + 1;
    HGLOBAL bloc = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE | GMEM_ZEROINIT, taille);
    if (!bloc) {
        LogLastErrorFileGestion("Export du patient : mémoire");
        return FALSE;
    }
    // If the lock fails, the block is still all zeros from GMEM_ZEROINIT and so reads as an empty
    // text.
    if (void* donnees = ::GlobalLock(bloc)) {
        std::memcpy(donnees, texte.GetString(), taille);
        ::GlobalUnlock(bloc);
    }
    COleDataSource source;
    // The block is handed to the data source here, and this function does not free it afterwards.
    source.CacheGlobalData(CF_TEXT, bloc);
    HRESULT resultat = S_OK;
    bool place = false;
    for (int essai = 0; essai < kEssaisPressePapiers && !place; ++essai) {
        if (essai > 0)
            ::Sleep(kPauseEntreEssaisMs);
        place = source.SetClipboard(&resultat) != FALSE;
        // Only a clipboard that cannot be opened is worth another try; any other error ends the
        // loop at once. Twenty tries make nineteen pauses of 50 ms, so the calling thread sleeps
        // 950 ms at most.
        if (!place && resultat != CLIPBRD_E_CANT_OPEN)
            break;
    }
    if (!place) {
        // The patient's data are not written to the log.
        CString message;
        message.Format("Export du patient : presse-papiers non disponible (0x%08lX)", static_cast<unsigned long>(resultat));
        LogFileGestion(message);
    }
    // The drag-and-drop is offered even when the clipboard could not be taken. The value returned
    // speaks of the clipboard alone, not of whether the text was dropped anywhere.
    source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, nullptr, nullptr);
    return place ? TRUE : FALSE;
}
