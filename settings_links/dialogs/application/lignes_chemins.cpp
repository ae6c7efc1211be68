/*
 * Describes the folder settings in one constant table, so that a page can handle a row by looking
 * it up instead of naming each folder. The two lookups turn a control id into a row, and the row
 * then gives the field that the chooser reads and fills. The helpers change only text in the
 * window; none of them calls the table's write functions.
 */
#include "lignes_chemins.h"

#include "common32.h"
#include "common32_dir_dialog.h"

// The ids stand in the order label, field, button and do not follow one another regularly: the row
// of label 30279 has field 30277 and button 30278. In the palette and filter rows the four set
// functions are nullptr together, so they need a test before a call.
const std::array<TLigneChemin, 11> g_LignesChemins = {{
    {30207, 30189, 30193, DonneCheminDataStd, FixeCheminData, DonneCheminData1, FixeCheminData1, DonneCheminData2,
     FixeCheminData2},
    {30208, 30190, 30194, DonneCheminRadiosStd, FixeCheminRadios, DonneCheminRadios1, FixeCheminRadios1,
     DonneCheminRadios2, FixeCheminRadios2},
    {30210, 30192, 30196, DonneCheminTextesStd, FixeCheminTextes, DonneCheminTextes1, FixeCheminTextes1,
     DonneCheminTextes2, FixeCheminTextes2},
    {30209, 30191, 30195, DonneCheminSonActesStd, FixeCheminSonActes, DonneCheminSonActes1, FixeCheminSonActes1,
     DonneCheminSonActes2, FixeCheminSonActes2},
    {30274, 30275, 30276, DonneCheminSonParamActesStd, FixeCheminSonParamActes, DonneCheminSonParamActes1,
     FixeCheminSonParamActes1, DonneCheminSonParamActes2, FixeCheminSonParamActes2},
    {30279, 30277, 30278, DonneCheminSonObservationsStd, FixeCheminSonObservations, DonneCheminSonObservations1,
     FixeCheminSonObservations1, DonneCheminSonObservations2, FixeCheminSonObservations2},
    {30285, 30286, 30287, DonneCheminSonMemoAgendaStd, FixeCheminSonMemoAgenda, DonneCheminSonMemoAgenda1,
     FixeCheminSonMemoAgenda1, DonneCheminSonMemoAgenda2, FixeCheminSonMemoAgenda2},
    {30288, 30289, 30290, DonneCheminPalette, FixeCheminPalette, nullptr, nullptr, nullptr, nullptr},
    {30291, 30292, 30293, DonneCheminFiltre, FixeCheminFiltre, nullptr, nullptr, nullptr, nullptr},
    {30450, 30451, 30452, DonneCheminBackupStd, FixeCheminBackup, DonneCheminBackup1, FixeCheminBackup1,
     DonneCheminBackup2, FixeCheminBackup2},
    {30453, 30454, 30455, DonneCheminBackupFullStd, FixeCheminBackupFull, DonneCheminBackupFull1,
     FixeCheminBackupFull1, DonneCheminBackupFull2, FixeCheminBackupFull2},
}};

// Field ids are unique in the table, so the first match is the only one. The result points into
// the constant table and is never freed.
const TLigneChemin* LigneDuChamp(UINT idEdit)
{
    for (const TLigneChemin& ligne : g_LignesChemins)
        if (ligne.idEdit == idEdit)
            return &ligne;
    return nullptr;
}

const TLigneChemin* LigneDuBouton(UINT idParcourir)
{
    for (const TLigneChemin& ligne : g_LignesChemins)
        if (ligne.idParcourir == idParcourir)
            return &ligne;
    return nullptr;
}

BOOL ParcourirChemin(CWnd& fenetre, const TLigneChemin& ligne, const CString& debutTitre, const CString& libelle)
{
    CString minuscules = libelle;
    minuscules.MakeLower();
    CString champ;
    fenetre.GetDlgItemText(static_cast<int>(ligne.idEdit), champ);
    // The field keeps its folder with a trailing backslash; the chooser
    // takes it without.
    if (!champ.IsEmpty() && champ.Right(1) == "\\")
        champ = champ.Left(champ.GetLength() - 1);

    CDirDialog choix(&fenetre);
    choix.m_strCheminCourant = champ;
    choix.m_strCheminInitial = champ;
    // The length test keeps Left from getting a negative count: a start of 10 characters keeps 7,
    // one of 3 or fewer keeps none.
    choix.m_strTitre = debutTitre.Left(debutTitre.GetLength() > 3 ? debutTitre.GetLength() - 3 : 0) + " " + minuscules;
    // Any result but 1 leaves the field's text untouched.
    if (choix.DoBrowse() != 1)
        return FALSE;
    CString choisi = choix.m_strCheminCourant;
    AddBackSlash(choisi);
    fenetre.SetDlgItemText(static_cast<int>(ligne.idEdit), choisi);
    return TRUE;
}

void CompleterChemin(CWnd& fenetre, UINT idEdit, bool bVideReste)
{
    CString texte;
    fenetre.GetDlgItemText(static_cast<int>(idEdit), texte);
    if (bVideReste && texte.IsEmpty())
        return;
    const CString avant = texte;
    AddBackSlash(texte);
    // Putting back the same text would move the caret for nothing.
    if (texte != avant)
        fenetre.SetDlgItemText(static_cast<int>(idEdit), texte);
}
