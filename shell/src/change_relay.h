#pragma once
// The share of a change notice that concerns the other workstations: sent to
// the practice network under the key its event code calls for.

#include "afx.h"

class CFileReseau;
class CQUARTELIS32Doc;

// Sends (key, code, detail) through the network object when the code is one
// the other workstations must hear of; TRUE when it was sent.
BOOL DiffuserModification(CFileReseau* pReseau, const CQUARTELIS32Doc* pDocument, DWORD nCode, DWORD nDetail);
