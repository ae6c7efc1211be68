#pragma once
// Template and controls of the practitioners' settings.
#define IDD_PARAM_PRATICIENS 25190
#define IDC_LISTE_PRATICIENS 25191
#define IDC_ALERTE_CONTRE_INDICATIONS 25192
