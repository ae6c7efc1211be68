/*
 * Gives dialogs their data exchange on opening and on OK, with overridable hooks that do nothing
 * by default.
 */
#include "QLDialogBase.h"

CQLDialogBase::CQLDialogBase(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}
CQLDialogBase::~CQLDialogBase() = default;

int CQLDialogBase::GetDlgMode() const { return 0; }
void CQLDialogBase::OnFilePrint() {}
void CQLDialogBase::OnFilePrintPreview() {}
void CQLDialogBase::OnEndPrintPreview(CDC*, CPrintInfo*, POINT, CView*) {}
// Refuses printing unless a derived dialog overrides it.
BOOL CQLDialogBase::OnPreparePrinting(CPrintInfo*) { return FALSE; }
void CQLDialogBase::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CQLDialogBase::OnPrint(CDC*, CPrintInfo*) {}
void CQLDialogBase::OnEndPrinting(CDC*, CPrintInfo*) {}
void CQLDialogBase::CopieDeDonneesSurOK() {}
void CQLDialogBase::OnSave() {}

BOOL CQLDialogBase::OnInitDialog()
{
    CDialog::OnInitDialog();
    UpdateData(FALSE);
    return TRUE;
}

// A failed exchange keeps the dialog open. CopieDeDonneesSurOK runs after it, so overrides see the
// values just read.
void CQLDialogBase::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    CopieDeDonneesSurOK();
    EndDialog(IDOK);
}

void CQLDialogBase::OnCancel()
{
    EndDialog(IDCANCEL);
}
