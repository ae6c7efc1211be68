// The practice's text-message account, as the modules hand it to the common
// library's top-up.
#include "datastore.h"

#include <string>

extern "C" const char* DonneIdentifiantCompteSMS()
{
    static std::string identifiant;
    CFileCabinet* cabinet = GetFileCabinet();
    identifiant = cabinet ? AfxFieldText(cabinet->Cabinet().Identification).GetString() : "";
    return identifiant.c_str();
}
