/*
 * Turns the picture named in the setting into the patient's next numbered photo file, then records
 * that number in the patient's row. The row stays locked from its read until the file is written
 * and the update tried, and the in-memory copies follow only a successful update. The shell is
 * notified at the end, even when nothing was recorded.
 */
#include "PhotoPatient.h"

#include "EtatDuModule.h"
#include "FenetrePrincipale.h"
#include "FichierPhoto.h"
#include "NewZdfObject.h"
#include "common32.h"
#include "datastore.h"
#include "informe_codes.h"
#include "wmu_messages.h"

namespace {

constexpr UINT kPhotoIllisible = 7981;
constexpr int kFormatZdf = 1;
constexpr int kCompressionZdf = 1;
constexpr int kOptionZdf = 1;

} // namespace

void SaveIdenticalPhoto()
{
    const CString source = LireApplicationIni(kSectionPhoto, kClePhoto, "");
    if (source.IsEmpty())
        return;
    long numero = static_cast<long>(EnvoyerPrincipale(WMU_NUMERO_PATIENT_COURANT));
    // When the shell answers -1, the module's own working copy supplies the number.
    if (numero == -1)
        numero = g_Patient.Numero;
    const CString cible = GetNextFileName(static_cast<int>(numero));
    const int n = NumeroDuFichierPhoto(cible);

    CNewZdfObject image;
    // The number is tested first, so the source is not read when the target name yields no usable
    // one.
    if (n <= 0 || !image.ReadZdf(source)) {
        AfxMessageBox(QLLoadString(kPhotoIllisible), MB_OK | MB_ICONEXCLAMATION);
        EnvoyerPrincipale(WMU_INFORME_MODULE, INFORME_PATIENT_MODIFIE, numero);
        return;
    }
    UINT32 jour = 0, heure = 0;
    DATEtoUINT32(jour, heure, 0);
    image.SetDate(jour);
    image.SetType("IMAG");

    if (CBtrieveLesPatients* patients = GetBtrieveLesPatients()) {
        int statut;
        {
            // A patient row that is not found raises no message; the picture is then not written
            // either.
            CSilenceStatuts silence(patients, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
            statut = patients->GetEqual(0, numero, BT_VERROU_ATTENTE);
        }
        if (statut == BT_OK) {
            // The picture is written first: a number is recorded only for a
            // picture that exists.
            if (!image.WriteZdf(cible, kFormatZdf, kCompressionZdf, kOptionZdf)) {
                // The read above took a lock, and no update follows on this path, so it is
                // released before the message box waits for the user.
                patients->Unlock();
                AfxMessageBox(QLLoadString(kPhotoIllisible), MB_OK | MB_ICONEXCLAMATION);
            } else {
                TPatient enregistre = patients->Patient();
                enregistre.NumeroPhoto = static_cast<std::uint32_t>(n);
                bool ecrit = false;
                try {
                    ecrit = patients->Update(enregistre) == BT_OK;
                } catch (const CBtrieveException&) {
                    // The library has told the user; the picture stays.
                    ecrit = false;
                }
                patients->Unlock();
                if (ecrit) {
                    // The answer is the address of the shell's own record, changed in place; a
                    // null answer skips it.
                    if (auto* courant = reinterpret_cast<TPatient*>(EnvoyerPrincipale(WMU_PATIENT_COURANT)))
                        courant->NumeroPhoto = static_cast<std::uint32_t>(n);
                    g_Patient.NumeroPhoto = static_cast<std::uint32_t>(n);
                }
            }
        }
    }
    PosterPrincipale(WMU_INFORME_MODULE, INFORME_PHOTO_PATIENT, numero);
    EnvoyerPrincipale(WMU_INFORME_MODULE, INFORME_PATIENT_MODIFIE, numero);
}
