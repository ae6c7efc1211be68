#pragma once
// Template and controls of the printing library's document choice.
#define IDD_IMPRIME_DOCUMENT 26450
#define IDC_LISTE_MODELES 26451
#define IDC_OUVRIR_AU_LIEU_D_IMPRIMER 26452
#define IDC_DOSSIER_MODELES 26453
