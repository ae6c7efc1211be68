/*
 * Edits two settings of the application's ini file: they are read at opening and written back only
 * when both pass their range check.
 */
#include "DlgParamReseau.h"

#include "common32.h"
#include "network_ids.h"

namespace {

const char kSection[] = "RESEAU";
const char kCleDelaiLecture[] = "DelaiLecture";
const char kCleIntervalle[] = "LastReseauCtrl";

} // namespace

CDlgParamReseau::CDlgParamReseau(CWnd* pParent) : CDialog(IDD_PARAM_RESEAU, pParent) {}

BOOL CDlgParamReseau::OnInitDialog()
{
    // Read before the base class call, which copies the members into the fields.
    m_nDelaiLecture = LireApplicationIni(kSection, kCleDelaiLecture, 5000);
    m_nIntervalleControle = LireApplicationIni(kSection, kCleIntervalle, 250);
    return CDialog::OnInitDialog();
}

void CDlgParamReseau::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DELAI_LECTURE, m_nDelaiLecture);
    // Each check directly follows its own field's exchange, so that a refused value puts the focus
    // back on that field.
    DDV_MinMaxInt(pDX, m_nDelaiLecture, kDelaiMinimal, kDelaiMaximal);
    DDX_Text(pDX, IDC_INTERVALLE_CONTROLE, m_nIntervalleControle);
    DDV_MinMaxInt(pDX, m_nIntervalleControle, kDelaiMinimal, kDelaiMaximal);
}

void CDlgParamReseau::OnOK()
{
    // A refused value has already been reported; the dialog stays open and nothing is written.
    if (!UpdateData(TRUE))
        return;
    EcrireApplicationIni(kSection, kCleDelaiLecture, m_nDelaiLecture);
    EcrireApplicationIni(kSection, kCleIntervalle, m_nIntervalleControle);
    EndDialog(IDOK);
}
