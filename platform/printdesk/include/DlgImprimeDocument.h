#pragma once
// PrintDesk.dll: the choice of a document template of the texts folder. The
// chosen file name is left at the head of the data library's exchange
// buffer, as every chooser of the suite does; a cancelled choice leaves the
// buffer as it was.

#include "afx.h"
#include "printdesk_ids.h"

#ifdef QX_BUILDING_PRINTDESK
#define PRINTDESK_API __declspec(dllexport)
#else
#define PRINTDESK_API __declspec(dllimport)
#endif

class PRINTDESK_API CDlgImprimeDocument : public CDialog {
public:
    // nTypeDocument is the caller's kind of document, kept for the suite's
    // own library; every template of the folder is offered. With
    // bChoixOuverture the user may ask for the document to be opened with
    // its program instead of printed.
    CDlgImprimeDocument(CWnd* pParent, int nTypeDocument, BOOL bChoixOuverture);

    // 1 when the user asked to open the document instead of printing it.
    int m_nOuvrirAuLieuDImprimer = 0;
    // The chosen template's file name (empty until OK).
    CString m_strModele;
    int m_nTypeDocument = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnDoubleClicModele();
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bChoixOuverture = FALSE;
};

// The template files of the texts folder, sorted by name without regard to
// case: word-processor, office and web documents.
PRINTDESK_API std::vector<CString> ModelesDuDossierTextes();
