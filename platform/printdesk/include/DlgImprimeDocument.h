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
    // The choice among the files of the texts folder that match the pattern
    // ("" or null: every template). The exchange buffer holds the name to
    // propose on entry; on OK it holds the chosen name, otherwise it is
    // emptied, so that a cancelled choice never passes for the proposed one.
    // Mode 1 offers to open the document instead of printing it.
    CDlgImprimeDocument(CWnd* pParent, const char* pszMasque, int nMode);

    // 1 when the user asked to open the document instead of printing it.
    int m_nOuvrirAuLieuDImprimer = 0;
    // The chosen template's file name (empty until OK).
    CString m_strModele;
    int m_nTypeDocument = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnDoubleClicModele();
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bChoixOuverture = FALSE;
    // Set by the pattern form: the files offered, the proposal read from the
    // exchange buffer, and the buffer emptied when nothing is chosen.
    bool m_bParMasque = false;
    CString m_strMasque;
    CString m_strPropose;
};

// The template files of the texts folder, sorted by name without regard to
// case: word-processor, office and web documents.
PRINTDESK_API std::vector<CString> ModelesDuDossierTextes();
// The same among the files whose names match the pattern ("*" and "?"; ""
// or null: every template), without regard to case.
PRINTDESK_API std::vector<CString> ModelesDuDossierTextes(const char* pszMasque);
