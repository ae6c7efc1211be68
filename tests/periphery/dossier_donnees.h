#pragma once
// A fresh data folder for one test: the common library's standard data
// folder points at it while the object lives, and back at the previous one
// afterwards. Processes started meanwhile see it too (same settings store).
#include <string>

#include "common32.h"
#include "support/temp_folder.h"

namespace qxperiphery {

class DossierDonneesDeTest {
public:
    DossierDonneesDeTest() : m_precedent(DonneCheminDataStd(0).GetString()) { FixeCheminData(m_dossier.Path().c_str()); }
    ~DossierDonneesDeTest() { FixeCheminData(m_precedent.c_str()); }
    DossierDonneesDeTest(const DossierDonneesDeTest&) = delete;
    DossierDonneesDeTest& operator=(const DossierDonneesDeTest&) = delete;

    const qxtest::TempFolder& Dossier() const { return m_dossier; }
    const std::string& Chemin() const { return m_dossier.Path(); }

private:
    std::string m_precedent;
    qxtest::TempFolder m_dossier{"qxdata"};
};

} // namespace qxperiphery
