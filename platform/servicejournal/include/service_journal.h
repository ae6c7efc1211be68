#pragma once
// The journal of the outside services that the program calls (network,
// health card, scanning, schema check, archive manager). In a practice these
// are the suite's own components; here each is a small stand-in that appends
// one line per call it receives to "Services.log" in its own folder, so that
// the calls that reached the services, and their order, can be checked.
//
// One line: the service's file name, the operation, then its values, joined
// by a tab and ended by CR LF. In a value, a control character and "%" are
// written as "%" and two upper-case hexadecimal digits (a tab as %09, "%" as
// %25); every other byte, blanks and quotation marks included, stays as it is.
// Several processes may write at once: each line is written whole under
// exclusive access to the file.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace qxservices {

// "Services.log" in the folder of the module that holds the calling code.
std::string FichierJournal();

// Appends one line; gives up quietly when the file stays locked (a second at
// most) or cannot be written: the journal never stops a service.
void Journaliser(const std::vector<std::string>& champs);

// One value as the journal writes it.
std::string ProtegerChamp(std::string_view valeur);

} // namespace qxservices
