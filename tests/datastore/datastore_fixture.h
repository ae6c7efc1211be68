#pragma once
// A fresh data file per test, the library pointed at it, and every table the
// tests use back to its plain state afterwards.

#include "datastore.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class DataStoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A patient record with the fields the tests look at.
    static TPatient Patient(int numero, const char* nom, std::uint32_t lien1 = 0, std::uint32_t lien2 = 0);
    // Inserts records and fails the test on a refusal.
    void InsererPatients(const std::vector<TPatient>& patients);
    // The numbers met when walking from the read given, then "next" while
    // records come; the last status stays in the table.
    std::vector<int> Parcourir(CBTrieveRecordset* table, int (*premier)(CBTrieveRecordset*));

    qxtest::TempFolder m_dossier{"qxds"};
    std::string m_fichier;
    CBtrieveLesPatients* m_patients = nullptr;
};
