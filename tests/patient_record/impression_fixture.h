/*
 * Extends the opened-record fixture so that what the module asks the word processor to print can
 * be checked. SetUp declares a fixture library under the word processor's number in the module
 * table, clears the environment variables through which requests come back, and inserts the
 * current practitioner. Tests then insert correspondents, a patient and assessments, put templates
 * in the texts folder, open the patient and bring a tab forward. Choisir or Lister answers the
 * document choice, and Fusions() turns the recorded text into one map per request.
 */
#pragma once
// The record module opened by the shell with a word-processor module that
// notes what it is asked to print: the records each print request would
// merge, and the questionnaire lists it is handed.

#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common32.h"
#include "datastore.h"
#include "fiche_ouverte_fixture.h"

namespace qxtest {

inline constexpr int kTraitementDeTexte = 30099;
// The same number goes into the document, the practitioner row and the patient row, so the three
// agree.
inline constexpr int kPraticienCourant = 4;
inline constexpr int kPatient = 10;
inline constexpr int kChoixDocument = 26450;   // template of the document choice
inline constexpr int kListeDocuments = 26451;
inline constexpr int kOuvrirAuLieuDImprimer = 26452;

// One print request as the word processor saw the tables.
using Fusion = std::map<char, long>;

inline std::string Variable(const char* nom)
{
    // 32767 characters is the system's limit for a variable. The call returns the length without
    // the terminator on success, 0 when the variable is absent, and the needed size when the
    // buffer is too small, so the resize below turns both failures into an empty string.
    std::string valeur(32767, '\0');
    const DWORD n = ::GetEnvironmentVariableA(nom, valeur.data(), static_cast<DWORD>(valeur.size()));
    valeur.resize(n < valeur.size() ? n : 0);
    return valeur;
}

// "P10 C1 M4 F0;" per request, read back.
inline std::vector<Fusion> Fusions()
{
    std::vector<Fusion> fusions;
    std::istringstream flux(Variable("QX_TRAITEMENT_TEXTE_FUSION"));
    std::string requete;
    // "P10 C1;P10 C2;" gives two maps, {P:10, C:1} and {P:10, C:2}; the final semicolon adds no
    // third. A lone letter is skipped, a repeated letter keeps its last value, and a request left
    // without fields is dropped.
    while (std::getline(flux, requete, ';')) {
        std::istringstream champs(requete);
        std::string champ;
        Fusion f;
        while (champs >> champ)
            if (champ.size() > 1)
                f[champ[0]] = std::strtol(champ.c_str() + 1, nullptr, 10);
        if (!f.empty())
            fusions.push_back(f);
    }
    return fusions;
}

class ImpressionModuleTest : public FicheOuverteTest {
protected:
    void SetUp() override
    {
        FicheOuverteTest::SetUp();
        // A fatal assertion inside the base SetUp returns from that function alone, so the failure
        // has to be tested here before the document is used.
        if (HasFatalFailure())
            return;
        // A row that already holds this module number is reused, which keeps the number from
        // standing in two rows; row 60 serves when the lookup finds none.
        int ligne = IndexDuModule(kTraitementDeTexte);
        if (ligne == MODULE_INTROUVABLE)
            ligne = 60;
        Declarer(ligne, "FixtureTraitementTexte.dll", kTraitementDeTexte, 1, 0);
        m_document->m_Praticien.Numero = kPraticienCourant;
        // The environment belongs to the process and outlives a test, so a value left by an
        // earlier test would be read as this one's requests. A null value deletes the variable.
        for (const char* v : {"QX_TRAITEMENT_TEXTE", "QX_TRAITEMENT_TEXTE_FUSION", "QX_TRAITEMENT_TEXTE_QUESTIONNAIRE",
                              "QX_TRAITEMENT_TEXTE_LISTES", "QX_TRAITEMENT_TEXTE_LIGNES"})
            ::SetEnvironmentVariableA(v, nullptr);
        m_dossierTextes = DonneCheminTextes(1).GetString();
        TPraticien praticien{};
        praticien.Numero = kPraticienCourant;
        ASSERT_EQ(BT_OK, GetBtrievePraticiens()->Insert(praticien));
    }
    void TearDown() override
    {
        // The templates go first, while the fixture is still whole; a file that is already gone
        // does not matter, as the result is ignored.
        for (const std::string& f : m_fichiers)
            ::DeleteFileA(f.c_str());
        FicheOuverteTest::TearDown();
    }

    // A document of the texts folder.
    void Modele(const char* nom)
    {
        // The name is appended directly, so the folder path must end with its separator.
        const std::string chemin = m_dossierTextes + nom;
        // The temporary stream is destroyed at the end of the statement, so the file is written
        // and closed before the module can list it.
        std::ofstream(chemin) << "modele";
        m_fichiers.push_back(chemin);
    }
    static void Correspondant(UINT32 numero, const char* nom)
    {
        TCorrespondant c{};
        c.Numero = numero;
        AfxCopyField(c.Nom, nom);
        ASSERT_EQ(BT_OK, GetBtrieveCorrespondants()->Insert(c));
    }
    // The patient with those correspondents (0 = none).
    static void PatientAvec(std::vector<UINT32> correspondants)
    {
        // Pads or cuts the list to the five fields of the record: {7} becomes 7, 0, 0, 0, 0, and a
        // sixth number would be dropped.
        correspondants.resize(5, 0);
        TPatient p{};
        p.Numero = kPatient;
        p.NumeroPraticien = kPraticienCourant;
        AfxCopyField(p.Nom, "MARTIN");
        p.Correspondant1 = correspondants[0];
        p.Correspondant2 = correspondants[1];
        p.Correspondant3 = correspondants[2];
        p.Correspondant4 = correspondants[3];
        p.Correspondant5 = correspondants[4];
        ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(p));
    }
    // A medical assessment of the patient; its number.
    static UINT32 Bilan(UINT32 numero, int patient = kPatient)
    {
        TFichePatient f{};
        f.Numero = numero;
        f.NumeroPatient = static_cast<UINT32>(patient);
        f.Type = FICHE_BILAN_MEDICAL;
        // A fatal assertion needs a void function, so a failed insertion is only noted here and
        // the number is returned all the same.
        EXPECT_EQ(BT_OK, GetBtrieveFichesPatient()->Insert(f));
        return numero;
    }
    // The tab whose label is that text, -1 when the sheet has none.
    int Onglet(const char* libelle) const
    {
        HWND onglets = Onglets();
        const int n = onglets ? TabCtrl_GetItemCount(onglets) : 0;
        for (int i = 0; i < n; ++i) {
            // Holds 63 characters and the terminator; the comparison is on the whole label, not on
            // its beginning.
            char texte[64] = {};
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            item.pszText = texte;
            item.cchTextMax = sizeof texte;
            if (::SendMessageA(onglets, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item)) && libelle == std::string(texte))
                return i;
        }
        return -1;
    }
    void MontrerOnglet(const char* libelle)
    {
        const int onglet = Onglet(libelle);
        ASSERT_GE(onglet, 0) << libelle;
        DialogAnswerer repondeur;
        ChoisirOnglet(onglet);
    }
    // The document choice's answer: that document chosen (and, when asked,
    // opened instead of printed), or Cancel for an empty name.
    static DialogAnswerer::Handler Choisir(const std::string& document, bool ouvrir = false,
                                           std::string* propose = nullptr)
    {
        // The name is captured by value because the handler runs after this function has returned.
        // The string behind propose must still exist when the dialog appears. It is filled before
        // the selection changes, so it holds the dialog's own proposal, or stays empty when no
        // line is selected.
        return [document, ouvrir, propose](DialogView& d) {
            HWND liste = ::GetDlgItem(d.Handle(), kListeDocuments);
            if (propose) {
                char texte[MAX_PATH] = {};
                const LRESULT choisi = ::SendMessageA(liste, LB_GETCURSEL, 0, 0);
                if (choisi >= 0)
                    ::SendMessageA(liste, LB_GETTEXT, static_cast<WPARAM>(choisi), reinterpret_cast<LPARAM>(texte));
                *propose = texte;
            }
            // A name that is given is looked up from the top of the list by its beginning, without
            // regard to case, so it must be long enough to match one document.
            if (document.empty()) {
                d.Press(IDCANCEL);
                return;
            }
            ::SendMessageA(liste, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(document.c_str()));
            d.SetCheck(kOuvrirAuLieuDImprimer, ouvrir);
            d.Press(IDOK);
        };
    }
    // The documents the choice offers.
    static DialogAnswerer::Handler Lister(std::vector<std::string>& offerts)
    {
        // The vector is held by reference and must outlive the dialog; names are added after those
        // it already contains. Cancelling ends the choice once the list is read.
        return [&offerts](DialogView& d) {
            HWND liste = ::GetDlgItem(d.Handle(), kListeDocuments);
            const int n = static_cast<int>(::SendMessageA(liste, LB_GETCOUNT, 0, 0));
            for (int i = 0; i < n; ++i) {
                char texte[MAX_PATH] = {};
                ::SendMessageA(liste, LB_GETTEXT, i, reinterpret_cast<LPARAM>(texte));
                offerts.push_back(texte);
            }
            d.Press(IDCANCEL);
        };
    }

    std::string m_dossierTextes;
    // Paths written by Modele, which TearDown deletes.
    std::vector<std::string> m_fichiers;
};

} // namespace qxtest
