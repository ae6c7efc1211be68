#pragma once
// The record module opened by the shell's real frame on patients of the data
// file, for the tests of one page or one step of the module window.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstring>

#include "DlgDeBaseDesModules.h"
#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "module_table.h"
#include "patient_open_fixture.h"
#include "qx_ids.h"
#include "support/dialog_answerer.h"
#include "wmu_messages.h"

namespace qxtest {

// The byte written into a record's reserved areas, which no save may touch.
constexpr unsigned char kMarque = 0x5A;

class FicheOuverteTest : public OuverturePatientTest {
protected:
    void SetUp() override
    {
        OuverturePatientTest::SetUp();
        // The module asks the shell's main window for its context.
        AfxGetApp()->m_pMainWnd = &m_cadre;
        Declarer(0, "PatRec.dll", ID_MODULE_DOSSIER_PATIENT, 0, 0, 0);
        m_document->Patient().Numero = 0;
        EcrireApplicationIni("Propriétés\\Vidal", "Chemin", "");
        FixeLangID(0x040C);
    }
    void TearDown() override
    {
        // A record left in editing would refuse the closing of the patient.
        if (CDlgDeBaseDesModules* module = Module(); module && module->GetDlgMode() >= 2)
            Cliquer(ID_ACTION_ANNULER);
        PostesAuCadre();
        {
            DialogAnswerer repondeur;
            m_document->FermerLeDossierPatient();
        }
        FixeLangID(0);
        AfxGetApp()->m_pMainWnd = &m_principale;
        OuverturePatientTest::TearDown();
    }

    CDlgDeBaseDesModules* Module() const
    {
        TInfoModule* table = TableDesModules();
        CWnd* fenetre = table ? table[0].m_pFenetre : nullptr;
        return dynamic_cast<CDlgDeBaseDesModules*>(fenetre);
    }
    int Mode() const { return Module() ? Module()->GetDlgMode() : -1; }

    // The patient opened as the shell opens it, with its default module.
    void Ouvrir(int numero)
    {
        ASSERT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_PATIENT, static_cast<WPARAM>(numero), 1));
        ExecuterPostes();
        ASSERT_NE(nullptr, Module());
    }
    // A new library for the next opening, as at every patient change.
    void Fermer()
    {
        m_document->FermerLeDossierPatient();
        ExecuterPostes();
    }
    LRESULT Cliquer(unsigned action) { return m_cadre.Envoyer(WMU_ACTION_BUTTON_LEFT_CLICK, action, 0); }

    HWND Feuille() const
    {
        HWND module = Module() ? Module()->m_hWnd : nullptr;
        for (HWND e = module ? GetWindow(module, GW_CHILD) : nullptr; e; e = GetWindow(e, GW_HWNDNEXT))
            if (GetDlgItem(e, 0x3020))
                return e;
        return nullptr;
    }
    HWND Onglets() const { return Feuille() ? GetDlgItem(Feuille(), 0x3020) : nullptr; }
    // The user clicks a tab.
    void ChoisirOnglet(int onglet)
    {
        HWND onglets = Onglets();
        NMHDR avis{onglets, static_cast<UINT_PTR>(GetDlgCtrlID(onglets)), static_cast<UINT>(TCN_SELCHANGING)};
        SendMessageA(Feuille(), WM_NOTIFY, avis.idFrom, reinterpret_cast<LPARAM>(&avis));
        TabCtrl_SetCurSel(onglets, onglet);
        avis.code = static_cast<UINT>(TCN_SELCHANGE);
        SendMessageA(Feuille(), WM_NOTIFY, avis.idFrom, reinterpret_cast<LPARAM>(&avis));
    }
    // A patient whose reserved areas hold the mark.
    static TPatient PatientMarque(int numero, const char* nom)
    {
        TPatient p{};
        p.Numero = numero;
        AfxCopyField(p.Nom, nom);
        std::memset(p.m_Reserve34F, kMarque, sizeof p.m_Reserve34F);
        std::memset(p.m_Reserve431, kMarque, sizeof p.m_Reserve431);
        return p;
    }
    // The patient as the data file holds it (zeros when there is none).
    static TPatient Lu(int numero)
    {
        TPatient p{};
        CBtrieveLesPatients* patients = GetBtrieveLesPatients();
        if (patients->GetEqual(0, static_cast<long>(numero)) == BT_OK)
            p = patients->Patient();
        return p;
    }
    // The page window of the sheet that holds that control, once made.
    HWND PageAvec(int controle) const
    {
        HWND feuille = Feuille();
        for (HWND e = feuille ? GetWindow(feuille, GW_CHILD) : nullptr; e; e = GetWindow(e, GW_HWNDNEXT))
            if (GetDlgItem(e, controle))
                return e;
        return nullptr;
    }
};

} // namespace qxtest
