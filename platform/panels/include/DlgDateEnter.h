#pragma once
// The suite's date-range dialog: a start and an end date-time, each in a
// date picker (controls 5093 and 5094), OK and Cancel. The template is built
// in memory, so the dialog needs no resource of its own.

#include "QLDialogBase.h"
#include "panels_api.h"

class PANELS_API CDlgDateEnter : public CQLDialogBase {
public:
    // bAvecDebut, bAvecFin: whether the start and the end field are shown;
    // titre: the caption; libelle: a line of text above the fields (empty:
    // none).
    CDlgDateEnter(BOOL bAvecDebut, BOOL bAvecFin, const char* titre, const char* libelle, CWnd* pParentWnd = nullptr);
    ~CDlgDateEnter() override;

    // A date with the null status leaves the field without a date.
    void SetStartDate(const COleDateTime& date) { m_dateDebut = date; }
    void SetEndDate(const COleDateTime& date) { m_dateFin = date; }
    // The dates as the user left them when the dialog ended with OK.
    const COleDateTime& GetStartDate() const { return m_dateDebut; }
    const COleDateTime& GetEndDate() const { return m_dateFin; }

    enum : UINT { IDC_DATE_DEBUT = 5093, IDC_DATE_FIN = 5094, IDC_LIBELLE_DATES = 5095 };

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CDateTimeCtrl m_ctrlDebut;
    CDateTimeCtrl m_ctrlFin;

private:
    std::vector<BYTE> m_modele;
    COleDateTime m_dateDebut;
    COleDateTime m_dateFin;
};
