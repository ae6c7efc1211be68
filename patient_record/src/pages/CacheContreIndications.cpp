/*
 * Keeps the contra-indication classes of the drug database in a text file and fills a list box
 * from it. RemplirContreIndicationsVidal is the way in: it reads the file when CINDVIDALEstAJour
 * accepts it, otherwise it has RegenererCINDVIDAL walk the class tree and write the file first.
 * The version stamped on the first line decides whether a file still matches the database. The
 * walk gathers its text in m_strTexte and the codes already met in m_codesEcrits, both emptied
 * before it starts.
 */
#include "pages/CacheContreIndications.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common32.h"
#include "data/BilanMedical.h"
#include "druglink.h"
#include "pages/LignesPage3.h"

namespace {

constexpr char kVidalNonDetecte[] = "Vidal non détecté.\nVeuillez basculer en mode \"ordonnance classique\".";
constexpr char kVidalPerime[] =
    "ATTENTION VOTRE VERSION DU VIDAL N'EST PLUS A JOUR.VOUS DEVEZ SOIT REVENIR EN MODE CLASSIQUE SOIT METTRE A "
    "JOUR VOTRE VIDAL AFIN D'ETABLIR DES ORDONNANCES BASEES SUR LE VIDAL!";
constexpr char kFichierAbsent[] =
    "Impossible d'afficher les contre indications patient !\nLe fichier CINDVIDAL.TXT est absent.\n\nVeuillez "
    "mettre à jour votre version du Vidal ou contacter le service Hotline de Quartelis svp.";
constexpr int kDomaineClasses = 8;

bool FinDExploitation(const char* texte) { return texte && lstrcmpiA(texte, DRUGLINK_FIN_EXPLOITATION) == 0; }

bool FichierExiste(const char* chemin)
{
    const DWORD attributs = GetFileAttributesA(chemin);
    return attributs != INVALID_FILE_ATTRIBUTES && !(attributs & FILE_ATTRIBUTE_DIRECTORY);
}

// The lines of a text, without their ends (CR LF or LF).
std::vector<std::string> Lignes(const std::string& texte)
{
    std::vector<std::string> lignes;
    std::istringstream flux(texte);
    for (std::string l; std::getline(flux, l);) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        lignes.push_back(l);
    }
    return lignes;
}

bool LireFichier(const char* chemin, std::string& contenu)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f)
        return false;
    // An empty file still answers true with an empty text; CINDVIDALEstAJour then refuses it
    // because it has no first line.
    std::ostringstream tout;
    tout << f.rdbuf();
    contenu = tout.str();
    return true;
}

} // namespace

CCacheContreIndications::CCacheContreIndications(VidalUser* vidal, const char* dossier)
    : m_pVidal(vidal ? vidal : GetVidalUser())
{
    CString d = dossier && *dossier ? CString(dossier) : DonneCheminApplication(0);
    // The folder may come with or without its last backslash: "D:\X" and "D:\X\" both give
    // "D:\X\CINDVIDAL.TXT".
    if (!d.IsEmpty() && d[d.GetLength() - 1] != '\\')
        d += '\\';
    m_strChemin = d + kFichierCINDVIDAL;
}

CString CCacheContreIndications::Version() const
{
    const char* informations = m_pVidal && m_pVidal->DonneInformations ? m_pVidal->DonneInformations() : "";
    // Fields count from 0, so this is the fourth one. CINDVIDALEstAJour takes the same field for
    // its comparison: change both together, or the file would be rebuilt at each display.
    return SousChaine(informations ? informations : "", 3, '\t');
}

BOOL CCacheContreIndications::CINDVIDALEstAJour()
{
    if (!m_pVidal || !m_pVidal->Detecte) {
        AfxMessageBox(kVidalNonDetecte, MB_OK);
        return TRUE;
    }
    const CString informations = m_pVidal->DonneInformations ? m_pVidal->DonneInformations() : "";
    if (FinDExploitation(informations)) {
        AfxMessageBox(kVidalPerime, MB_OK | MB_ICONEXCLAMATION);
        return TRUE;
    }
    std::string contenu;
    if (!FichierExiste(m_strChemin) || !LireFichier(m_strChemin, contenu))
        return FALSE;
    const std::vector<std::string> lignes = Lignes(contenu);
    // Lignes has removed the CR that EcrireCINDVIDAL puts before each LF; with it the stamp would
    // not equal the version.
    return !lignes.empty() && CString(lignes[0].c_str()) == SousChaine(informations, 3, '\t');
}

BOOL CCacheContreIndications::RegenererCINDVIDAL()
{
    HCURSOR avant = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    const CString racine =
        m_pVidal && m_pVidal->DonneEnfants ? CString(m_pVidal->DonneEnfants(kClasseRacine, kDomaineClasses)) : CString();
    // Tested before m_strTexte is touched, since the out-of-date answer comes in place of the
    // class lines and would be walked as one.
    if (FinDExploitation(racine)) {
        SetCursor(avant);
        AfxMessageBox(kFichierAbsent, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    m_strTexte.Empty();
    m_codesEcrits.clear();
    ParcourirClassesVidal(racine);
    // A tree that gave no class leaves the file as it is: an empty cache
    // would be taken for a complete one.
    const BOOL ecrit = m_strTexte.IsEmpty() ? FALSE : EcrireCINDVIDAL(m_strTexte);
    m_codesEcrits.clear();
    SetCursor(avant);
    return ecrit;
}

void CCacheContreIndications::ParcourirClassesVidal(const CString& texte)
{
    for (int k = 0;; ++k) {
        const CString ligne = SousChaine(texte, k, '\n');
        // The first empty line ends the loop, which is also how the end of the text shows.
        if (ligne.IsEmpty())
            break;
        const CString code = SousChaine(ligne, 2, '\t');
        // A class found under two parents is written at its first place only and its children are
        // not asked for again. This also ends the recursion if the tree leads back to a class
        // already met.
        if (!m_codesEcrits.insert(std::string(code.GetString())).second)
            continue;
        // The stamp is added with the first class, not before, so an empty m_strTexte tells
        // RegenererCINDVIDAL that no class came.
        if (m_strTexte.IsEmpty())
            m_strTexte = Version() + "\n";
        // A database line holds label, children flag and code. "Asthme<TAB>1<TAB>CI12" is written
        // as "CI12<TAB>Asthme", then the 1 makes the walk go down into CI12 before the next line.
        m_strTexte += code + "\t" + SousChaine(ligne, 0, '\t') + "\n";
        if (std::atoi(SousChaine(ligne, 1, '\t')) != 0 && m_pVidal && m_pVidal->DonneEnfants)
            ParcourirClassesVidal(CString(m_pVidal->DonneEnfants(code, kDomaineClasses)));
    }
}

BOOL CCacheContreIndications::EcrireCINDVIDAL(const CString& texte) const
{
    // Built whole beside the cache, then moved over it: a write cut short
    // leaves the old file, never a stamped file missing classes.
    std::string contenu;
    for (const char* c = texte; *c; ++c) {
        if (*c == '\n')
            contenu += '\r';
        contenu += *c;
    }
    const CString provisoire = m_strChemin + ".tmp";
    HANDLE f = CreateFileA(provisoire, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return FALSE;
    DWORD ecrits = 0;
    // A short write counts as a failure, and the flush comes before the move so that the new
    // file's bytes are on disk when it replaces the old one.
    const BOOL ok = WriteFile(f, contenu.data(), static_cast<DWORD>(contenu.size()), &ecrits, nullptr) &&
                    ecrits == contenu.size() && FlushFileBuffers(f);
    CloseHandle(f);
    if (!ok || !MoveFileExA(provisoire, m_strChemin, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(provisoire);
        return FALSE;
    }
    return TRUE;
}

int CCacheContreIndications::LireContreIndicationsVidal(CQLListBoxMC& liste, const TBilanMedical& bilan,
                                                        bool seulementCoches) const
{
    std::string contenu;
    if (!FichierExiste(m_strChemin) || !LireFichier(m_strChemin, contenu))
        return 0;
    const std::vector<std::string> lignes = Lignes(contenu);
    int coches = 0;
    for (std::size_t i = 1; i < lignes.size(); ++i) {
        CString code = SousChaine(lignes[i].c_str(), 0, '\t');
        code.Trim();
        if (code.IsEmpty())
            continue;
        const CString libelle = SousChaine(lignes[i].c_str(), 1, '\t');
        const bool coche = CodeStocke(bilan.ContreIndicationsVidal, code, true);
        if (seulementCoches && !coche)
            continue;
        coches += coche ? 1 : 0;
        const int n = liste.AjouteObjet(std::make_unique<CObjContreIndication>(libelle, CString(), code.Left(14), coche));
        // The check the page accepted last, against which it judges clicks.
        if (n >= 0)
            liste.FixeDonneeLigne(n, coche ? 1 : 0);
    }
    return coches;
}

int RemplirContreIndicationsVidal(CQLListBoxMC& liste, const TBilanMedical& bilan, bool seulementCoches)
{
    CCacheContreIndications cache;
    // The file's presence is tested first: CINDVIDALEstAJour also answers TRUE when the database
    // is absent, which would lead to reading a file that is not there.
    if (FichierExiste(cache.Chemin()) && cache.CINDVIDALEstAJour())
        return cache.LireContreIndicationsVidal(liste, bilan, seulementCoches);
    // A failed rebuild leaves the list unfilled and answers 0, even when an older file is still on
    // disk.
    if (cache.RegenererCINDVIDAL())
        return cache.LireContreIndicationsVidal(liste, bilan, seulementCoches);
    return 0;
}
