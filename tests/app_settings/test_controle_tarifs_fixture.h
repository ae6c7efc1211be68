#pragma once
// The tariff check on fixture tables: a fresh data file in a temporary data
// folder, a temporary application folder with its table file, the French
// language library, and the job started on its worker thread with a progress
// window that records what it receives.

#include "CtrlTarifsThread.h"
#include "controle_tarifs.h"
#include "datastore.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qxtarifs {

// What the progress window received, in order.
struct Evenement {
    bool titre = false;
    std::string texte;  // the title
    WPARAM progression = 0;
};

// The job's thread with the message boxes of its thread answered (each is
// recorded and closed).
class ThreadTarifsDeTest : public CCtrlTarifsThread {
public:
    BOOL InitInstance() override;
    int ExitInstance() override;
    std::vector<qxtest::DialogRecord> m_messages;  // read after Terminer

private:
    std::unique_ptr<qxtest::DialogAnswerer> m_repondeur;
};

struct Resultat {
    bool termine = false;  // the job's end arrived in time
    LPARAM code = 1;       // 0 ran, -1 stopped
    std::vector<qxtest::DialogRecord> messages;
    std::vector<Evenement> evenements;
    CString anomalies;
    CString corrections;
};

class ControleTarifsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Records of the fixtures.
    static TParamGeneraux LettreCle(const char* code, Montant valeur, Montant nouvelle = 0, UINT32 debut = 1);
    static TParamActes ParamActe(std::uint32_t numero, const char* codeActe, const char* lettre, Montant m1,
                                 std::uint32_t coef1, const char* code1, Montant m2, std::uint32_t coef2,
                                 const char* code2, const char* texte = "");
    static TActesSPO ActeSPO(std::uint32_t numero, UINT32 jour, char marque, std::uint32_t zoneA2, const char* lettre,
                             Montant montant, const char* code, const char* texte, std::uint32_t coef = 100);

    void Inserer(CBTrieveRecordset* table, const void* record, int longueur);
    template <class T>
    void Inserer(CBTrieveRecordset* table, const T& record)
    {
        Inserer(table, &record, static_cast<int>(sizeof(T)));
    }
    // Every record of a table in table order.
    template <class T>
    std::vector<T> Lire(CBTrieveRecordset* table)
    {
        std::vector<T> lus;
        CSilenceStatuts silence(table, 9);
        for (int st = table->GetFirst(); st == BT_OK; st = table->GetNext())
            lus.push_back(*static_cast<const T*>(table->GetRecord()));
        return lus;
    }

    void EcrireTable7(const std::string& contenu);
    // Runs the job on its worker thread and waits for its end; surTitre sees
    // each title as the window receives it; fenetreDetruite: the window is
    // gone before the job starts (every post fails).
    Resultat Lancer(int mode, std::function<void(const std::string&)> surTitre = {}, bool fenetreDetruite = false);

    std::string Rapport() const { return m_donnees.ReadFile("CONTROLTARIFS.LOG"); }
    bool RapportExiste() const { return m_donnees.Exists("CONTROLTARIFS.LOG"); }

    qxtest::TempFolder m_donnees{"qxtarifsdata"};
    qxtest::TempFolder m_application{"qxtarifsapp"};
    std::string m_fichier;
    std::string m_dataPrecedent;
    HINSTANCE m_langue = nullptr;
    HINSTANCE m_languePrecedente = nullptr;
};

}  // namespace qxtarifs
