#pragma once
// Template and controls of the network library's settings dialog.
#define IDD_PARAM_RESEAU 26470
#define IDC_DELAI_LECTURE 26471
#define IDC_INTERVALLE_CONTROLE 26472
