/*
 * Makes sure that the data file, the practice record and the folders can be reached before the
 * program goes on. Each path is described by a small record of functions that one loop runs: get
 * the path, test it, let the user pick a folder, store that choice and start over. The first
 * cancelled choice ends the whole sequence.
 */
#include "data_folders.h"

#include <functional>

#include "common32.h"
#include "datastore.h"
#include "shell_string_ids.h"

namespace {

bool QuelqueChoseCorrespond(const CString& motif)
{
    WIN32_FIND_DATAA trouve;
    HANDLE recherche = FindFirstFileA(motif, &trouve);
    if (recherche == INVALID_HANDLE_VALUE)
        return false;
    FindClose(recherche);
    return true;
}

// One path to check: donne gives its present value and fixe stores a folder chosen instead.
// Verifier does not look at applicable; the caller tests it first.
struct Verification {
    std::function<CString()> donne;
    std::function<void(const CString&)> fixe;
    UINT idMessage;
    UINT idTitre;
    bool applicable;
};

// Checks one entry until it exists or the user cancels; a chosen folder is
// handed to the common library and the path is built and checked again.
bool Verifier(const Verification& v)
{
    for (;;) {
        // Asked again on each pass, because after fixe the path has to be rebuilt from the new
        // folder; for the data file, what the user picks is a folder, while what is tested is a
        // file.
        CString chemin = v.donne();
        int reponse = VerifierOuChoisirRepertoire(chemin, v.idMessage, v.idTitre);
        if (reponse == 1)
            return true;
        if (reponse == 0)
            return false;
        v.fixe(chemin);
    }
}

// An unopened practice file gives false, which stops the start-up without offering a folder.
bool LireCabinet()
{
    CFileCabinet* cabinet = GetFileCabinet();
    if (!cabinet || !cabinet->Open())
        return false;
    cabinet->Read();
    cabinet->Close();
    return true;
}

} // namespace

int VerifierOuChoisirRepertoire(CString& chemin, UINT idMessage, UINT idTitre)
{
    CString prefixe = QLLoadString(IDS_PREFIXE_CHOIX_DOSSIER);
    // The last three characters of the resource text give way to one space, so a text of 20
    // characters becomes 17 plus the space before the title.
    prefixe = prefixe.Left(prefixe.GetLength() - 3) + " ";

    // A folder (ending with a backslash) is checked through its content.
    const bool estDossier = chemin.Right(1) == "\\";
    // The search cannot match a path ending in a backslash, so "C:\X\" is tested as "C:\X\*.*". An
    // empty subfolder still passes through its "." entry.
    if (QuelqueChoseCorrespond(estDossier ? chemin + "*.*" : chemin))
        return 1;

    CString message;
    message.Format(QLLoadString(idMessage).GetString(), chemin.GetString());
    AfxMessageBox(message, MB_OK | MB_ICONSTOP);

    CString titre = QLLoadString(idTitre);
    titre.MakeLower();
    CDirDialog dialogue;
    dialogue.m_strTitre = prefixe + titre;
    if (dialogue.DoBrowse() != 1)
        return 0;
    chemin = dialogue.m_strCheminCourant;
    AddBackSlash(chemin);
    return -1;
}

bool VerifierDossiersDonnees(int edition)
{
    // Editions 1 and 2 skip the palette and filter folders; any other number checks them.
    const bool paletteEtFiltres = edition != 1 && edition != 2;
    const Verification donnees = {
        [] { return DonneFichierData("DATAS.dex", 0); },
        [](const CString& c) { FixeCheminData(c); },
        IDS_BASE_INACCESSIBLE, IDS_TITRE_DOSSIER_DONNEES, true};
    if (!Verifier(donnees))
        return false;
    if (!LireCabinet())
        return false;

    // The functions run only inside Verifier, so these paths are requested after the practice
    // record has been read, and a skipped entry's path is never requested.
    const Verification dossiers[] = {
        {[] { return DonneCheminRadios(-1, 0); }, [](const CString& c) { FixeCheminRadios(c); },
         IDS_DOSSIER_RADIOS_ABSENT, IDS_TITRE_DOSSIER_RADIOS, true},
        {[] { return DonneCheminPalette(0); }, [](const CString& c) { FixeCheminPalette(c); },
         IDS_DOSSIER_PALETTE_ABSENT, IDS_TITRE_DOSSIER_PALETTE, paletteEtFiltres},
        {[] { return DonneCheminFiltre(0); }, [](const CString& c) { FixeCheminFiltre(c); },
         IDS_DOSSIER_FILTRES_ABSENT, IDS_TITRE_DOSSIER_FILTRES, paletteEtFiltres},
        {[] { return DonneCheminTextes(0); }, [](const CString& c) { FixeCheminTextes(c); },
         IDS_DOSSIER_TEXTES_ABSENT, IDS_TITRE_DOSSIER_TEXTES, true},
        {[] { return DonneCheminSonActes(0); }, [](const CString& c) { FixeCheminSonActes(c); },
         IDS_DOSSIER_SONS_ACTES_ABSENT, IDS_TITRE_DOSSIER_SONS_ACTES, true},
        {[] { return DonneCheminSonParamActes(0); }, [](const CString& c) { FixeCheminSonParamActes(c); },
         IDS_DOSSIER_SONS_PARAM_ACTES_ABSENT, IDS_TITRE_DOSSIER_SONS_PARAM_ACTES, true},
        {[] { return DonneCheminSonObservations(-1, 0); }, [](const CString& c) { FixeCheminSonObservations(c); },
         IDS_DOSSIER_SONS_OBSERVATIONS_ABSENT, IDS_TITRE_DOSSIER_SONS_OBSERVATIONS, true},
        {[] { return DonneCheminSonMemoAgenda(0); }, [](const CString& c) { FixeCheminSonMemoAgenda(c); },
         IDS_DOSSIER_SONS_AGENDA_ABSENT, IDS_TITRE_DOSSIER_SONS_AGENDA, true},
    };
    for (const Verification& v : dossiers) {
        if (v.applicable && !Verifier(v))
            return false;
    }
    return true;
}
