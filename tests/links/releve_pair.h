#pragma once
// What the fake imaging program recorded, and the environment that tells it
// what to do. Programs this process starts inherit the environment.

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace qxtest {

// One start of the fake program: its record "<program file name>.rec".
class ReleveDePair {
public:
    explicit ReleveDePair(std::map<std::string, std::string> valeurs) : m_valeurs(std::move(valeurs)) {}
    bool Contient(const std::string& cle) const { return m_valeurs.count(cle) != 0; }
    // A value as written (numbers, "absent", "echec").
    std::string Texte(const std::string& cle) const;
    long Nombre(const std::string& cle) const;
    // A value recorded as bytes: the command line, an argument, a folder, a
    // file's content.
    std::string Octets(const std::string& cle) const;

private:
    std::map<std::string, std::string> m_valeurs;
};

// The records' folder and the fake program's environment for one test: the
// variables are cleared and the programs that recorded a start are ended
// when it goes.
class PairsDeTest {
public:
    PairsDeTest();
    ~PairsDeTest();
    PairsDeTest(const PairsDeTest&) = delete;
    PairsDeTest& operator=(const PairsDeTest&) = delete;

    // QX_PAIR_ followed by the name.
    void Fixer(const std::string& nom, const std::string& valeur);
    void Effacer(const std::string& nom);

    // The record of that program file name as it is now, if any.
    std::optional<ReleveDePair> Releve(const std::string& programme) const;
    // Waits until the program has recorded its start.
    std::optional<ReleveDePair> AttendreReleve(const std::string& programme, DWORD delaiMs = 15000) const;
    // The programs that recorded a start, ended, and their records removed.
    void Terminer();
    // The number of records in the folder.
    size_t NombreDeReleves() const;
    // The program file names that recorded a start.
    std::vector<std::string> Programmes() const;
    const TempFolder& Dossier() const { return m_dossier; }

private:
    TempFolder m_dossier{"qxpairs"};
};

// The bytes as text of hexadecimal digits, as the fake program takes them.
std::string EnHex(const std::string& octets);

} // namespace qxtest
