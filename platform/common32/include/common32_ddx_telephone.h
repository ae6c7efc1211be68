#pragma once
// Data exchange of a telephone number with its edit (CQLEditTelephone or a
// plain edit) and a record's fixed field of taille bytes: on showing, the
// field's text; on saving, the typed number without the blanks around it,
// cut to what the field holds and always terminated.

#include "afx.h"

void DDX_Telephone(CDataExchange* pDX, int nIDC, char* champ, int taille);
