// A second workstation: writes a new practice name into the practice record
// of the data file. Exit code 0 once written.
#include <string>

#include "datastore.h"

int main(int argc, char** argv)
{
    if (argc < 3)
        return 100;
    FixeModeSansFenetre(TRUE);
    FixeFichierDonnees(argv[1]);
    CFileCabinet* cabinet = GetFileCabinet();
    if (!cabinet->Open())
        return 101;
    if (cabinet->Read() != 0)
        return 102;
    AfxCopyField(cabinet->Cabinet().Identification, argv[2]);
    try {
        cabinet->Write();
    } catch (CBtrieveException&) {
        return 103;
    }
    return 0;
}
