#pragma once
// Connection failures on request: the file "network-fail.count" of the data
// folder (see FileReseau.h).

#include <string>

namespace reseau {

constexpr const char* kFichierEchecs = "network-fail.count";

// True when this connection attempt must fail; counts the failure down.
bool ConsommerEchecConnexion(const std::string& dossierDonnees);

} // namespace reseau
