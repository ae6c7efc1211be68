#pragma once
// Templates, controls and texts of the practice-password dialogs of the
// practitioners library.

// Change of one password.
#define IDD_MODIFICATION_MOT_DE_PASSE 25160
#define IDC_LIBELLE_ANCIEN 25161
#define IDC_ANCIEN 25162
#define IDC_LIBELLE_NOUVEAU 25163
#define IDC_NOUVEAU 25164
#define IDC_LIBELLE_CONFIRMATION 25165
#define IDC_CONFIRMATION 25166
#define IDS_ANCIEN_INCORRECT 25167
#define IDS_CONFIRMATION_DIFFERENTE 25168

// Entry of either of several passwords.
#define IDD_SAISIE_MUL_MOT_DE_PASSE 25170
#define IDC_LIBELLE_MUL 25171
#define IDC_MUL_MOT_DE_PASSE 25172

// The longest password a record field of 25 bytes holds.
#define LONGUEUR_MAX_MOT_DE_PASSE 24
