#pragma once
// Template and controls of the network library's settings dialog.
#define IDD_PARAM_RESEAU 26470
#define IDC_DELAI_LECTURE 26471
#define IDC_INTERVALLE_CONTROLE 26472
// The message dialog: the workstations connected and the text to send them.
#define IDD_MESSAGE_RESEAU 26480
#define IDC_POSTES_CONNECTES 26481
#define IDC_TEXTE_MESSAGE 26482
