// NCeph and Nemotec dental studio: the current patient is offered as the
// export text, then the program starts with the patient number.
#include "QUARTELIS32Doc.h"

#include <vector>

#include "common32.h"
#include "datastore.h"
#include "export_patient.h"
#include "qx_ids.h"

namespace {

constexpr int kDroitNemotec = 66;
constexpr int kDroitNCeph = 67;
constexpr char kProgrammeNemotec[] = "c:\\program files\\nemotec\\nemotec dental studio\\nemotec dental studio.exe";

// With per-user rights on and a user logged in, the user must hold the
// right; a refusal is shown.
bool DroitAccorde(int droit, const TUtilisateur& utilisateur)
{
    CFileCabinet* cabinet = GetFileCabinet();
    if (!cabinet || cabinet->Cabinet().DroitsUtilisateurs == 0 || utilisateur.Numero == -1)
        return true;
    if (VerifieDroitUtilisateur(droit, 0, &utilisateur))
        return true;
    AfxMessageBox(QLLoadString(IDS_DROIT_REFUSE));
    return false;
}

// Starts the program with its arguments; a failure is logged by the
// common library and nothing is shown: the export text stays on the
// clipboard.
void Demarrer(const CString& programme, const std::vector<CString>& arguments)
{
    RunExternalProcess(programme, arguments);
}

} // namespace

void CQUARTELIS32Doc::LiaisonNCeph()
{
    if (!DroitAccorde(kDroitNCeph, m_Utilisateur))
        return;
    TExportPatient exportPatient;
    RemplirExportPatient(&Patient(), &exportPatient);
    ExporterPatientPressePapiers("", &exportPatient);
    // Not configured: the path is empty and the start fails.
    const CString programme = LireWinIni("NORVALIS", "DirNCeph", "") + LireWinIni("NORVALIS", "NCeph", "");
    Demarrer(programme, {exportPatient.Numero});
}

void CQUARTELIS32Doc::LiaisonNemotec()
{
    if (!DroitAccorde(kDroitNemotec, m_Utilisateur))
        return;
    TExportPatient exportPatient;
    RemplirExportPatient(&Patient(), &exportPatient);
    ExporterPatientPressePapiers("ADDEDIT", &exportPatient);
    Demarrer(kProgrammeNemotec, {"/s", exportPatient.Numero});
}
