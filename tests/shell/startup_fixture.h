#pragma once
// A workstation prepared for a start of the program: a data folder with its
// data file and practice record, every data folder present, the settings
// pointing at them, a clean services journal.

#include <windows.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace qxtest {

class PosteDeTest {
public:
    // droitsUtilisateurs / pasDArchivage: the practice record's bytes 0x70F and 0x730.
    explicit PosteDeTest(bool droitsUtilisateurs = false, bool pasDArchivage = false);
    ~PosteDeTest();

    const TempFolder& Dossier() const { return m_dossier; }
    std::string DossierData() const { return m_dossier.Path() + "\\Data\\"; }

    // Lines of the services journal written by the stand-ins of the bin folder.
    static std::vector<std::string> Journal();
    static void ViderJournal();
    // Lines of the journal that start with the service and the operation.
    static std::vector<std::string> Appels(const std::string& service, const std::string& operation);
    // Waits until the journal holds at least that many such calls (the
    // program connects after its window is shown); returns the calls.
    static std::vector<std::string> AttendreAppels(const std::string& service, const std::string& operation,
                                                   size_t nombre, DWORD delaiMs = 10000);
    // Ends every instance of the program still running (a restarted one).
    static void TerminerProgrammesRestants();

private:
    TempFolder m_dossier;
};

}  // namespace qxtest
