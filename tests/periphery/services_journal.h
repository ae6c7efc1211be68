#pragma once
// Reading the services journal ("Services.log" of the program's folder) that
// the stand-ins append to: only the lines written since the reader was made.
#include <string>
#include <vector>

namespace qxperiphery {

using LigneJournal = std::vector<std::string>; // the fields, decoded

class LecteurJournal {
public:
    // Starts at the current end of the journal.
    LecteurJournal();
    // Every line written since, in order.
    std::vector<LigneJournal> Nouvelles() const;
    // The new lines of one service and operation.
    std::vector<LigneJournal> Nouvelles(const std::string& service, const std::string& operation) const;

private:
    unsigned long long m_debut = 0;
};

// The journal's "%HH" sequences back to bytes.
std::string DecoderChamp(const std::string& champ);

} // namespace qxperiphery
