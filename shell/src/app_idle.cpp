// Idle-time work of the application object: between messages it lets the
// network library read the other workstations' changes, watches the agenda
// change counter and imports the imaging program's exchange file.
#include "QUARTELIS32App.h"
#include "app_idle.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common32.h"
#include "datastore.h"
#include "external_libraries.h"
#include "informe_codes.h"
#include "wmu_messages.h"

DWORD g_dwDerniereLectureReseau = 0;
DWORD g_dwDernierControle = 0;
int g_nCompteurAgenda = 0;

namespace {

// The category of the picture families among the general parameters: field 0
// of this string.
constexpr UINT IDS_CATEGORIE_FAMILLES_IMAGES = 6097;

// An import file larger than this is not the imaging program's: it is left
// alone.
constexpr LONGLONG TAILLE_MAXIMUM_IMPORT = 16 * 1024 * 1024;

class CFichierWin32 {
public:
    explicit CFichierWin32(HANDLE fichier) : m_fichier(fichier) {}
    ~CFichierWin32() { Fermer(); }
    CFichierWin32(const CFichierWin32&) = delete;
    CFichierWin32& operator=(const CFichierWin32&) = delete;

    bool Ouvert() const { return m_fichier != INVALID_HANDLE_VALUE; }
    HANDLE Handle() const { return m_fichier; }
    void Fermer()
    {
        if (Ouvert())
            CloseHandle(m_fichier);
        m_fichier = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE m_fichier;
};

bool Existe(const char* chemin)
{
    return GetFileAttributesA(chemin) != INVALID_FILE_ATTRIBUTES;
}

// A decimal number as the exchange files write them: text that is not a
// number reads as 0, leading digits are taken.
int LireEntier(const char* texte)
{
    errno = 0;
    const long valeur = std::strtol(texte, nullptr, 10);
    if (errno == ERANGE || valeur > INT_MAX || valeur < INT_MIN)
        return 0;
    return static_cast<int>(valeur);
}

CString Champ(const CString& ligne, int numero)
{
    return SousChaine(ligne, numero, ';');
}

// The whole file, read from its start; false when reading failed.
bool LireTout(HANDLE fichier, std::string& contenu)
{
    LARGE_INTEGER taille{};
    if (!GetFileSizeEx(fichier, &taille) || taille.QuadPart > TAILLE_MAXIMUM_IMPORT)
        return false;
    contenu.assign(static_cast<size_t>(taille.QuadPart), '\0');
    DWORD total = 0;
    while (total < contenu.size()) {
        DWORD lus = 0;
        if (!ReadFile(fichier, contenu.data() + total, static_cast<DWORD>(contenu.size() - total), &lus, nullptr))
            return false;
        if (lus == 0)
            break;
        total += lus;
    }
    contenu.resize(total);
    return true;
}

std::vector<CString> DecouperLignes(const std::string& contenu)
{
    std::vector<CString> lignes;
    size_t debut = 0;
    while (debut < contenu.size()) {
        size_t fin = contenu.find('\n', debut);
        if (fin == std::string::npos)
            fin = contenu.size();
        std::string ligne = contenu.substr(debut, fin - debut);
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        lignes.emplace_back(ligne.c_str());
        debut = fin + 1;
    }
    return lignes;
}

// Empties the file and writes the lines back, each followed by a line end.
bool Reecrire(HANDLE fichier, const std::vector<CString>& lignes)
{
    std::string contenu;
    for (const CString& ligne : lignes) {
        contenu += ligne.GetString();
        contenu += "\r\n";
    }
    if (SetFilePointer(fichier, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER || !SetEndOfFile(fichier))
        return false;
    DWORD ecrits = 0;
    if (!contenu.empty()
        && (!WriteFile(fichier, contenu.data(), static_cast<DWORD>(contenu.size()), &ecrits, nullptr)
            || ecrits != contenu.size()))
        return false;
    return FlushFileBuffers(fichier) != FALSE;
}

// One table's position and status display kept around the look-ups of an
// import line, given back on the way out.
class CPositionGardee {
public:
    explicit CPositionGardee(CBTrieveRecordset* table) : m_table(table)
    {
        m_table->SavePosition();
        m_table->NePasAfficher(BT_CLE_NON_TROUVEE, 0);
    }
    ~CPositionGardee()
    {
        m_table->RestorePosition(-1);
        m_table->NePasAfficher(0);
    }
    CPositionGardee(const CPositionGardee&) = delete;
    CPositionGardee& operator=(const CPositionGardee&) = delete;

    // Takes the position back now and keeps it again for the way out.
    void Reprendre()
    {
        m_table->RestorePosition(-1);
        m_table->SavePosition();
    }

private:
    CBTrieveRecordset* m_table;
};

// The database's exclusive transaction of one import line: undone unless
// kept, also when an exception leaves the line.
class CTransactionImport {
public:
    CTransactionImport() : m_base(GetBTrieveDatabase())
    {
        m_ouverte = m_base && m_base->BeginExclusiveTransaction() == BT_OK;
    }
    ~CTransactionImport()
    {
        if (m_ouverte)
            m_base->AbortTransaction();
    }
    CTransactionImport(const CTransactionImport&) = delete;
    CTransactionImport& operator=(const CTransactionImport&) = delete;

    bool Ouverte() const { return m_ouverte; }
    bool Terminer()
    {
        m_ouverte = false;
        return m_base->EndTransaction() == BT_OK;
    }

private:
    CBTrieveDatabase* m_base;
    bool m_ouverte = false;
};

// A current patient's line that could not be carried out: it has left the
// file, so the log keeps what it was (its kind, patient, code and reason;
// the note's text stays out of the log).
void JournaliserLigneNonReprise(const CString& ligne, int patient, const char* raison)
{
    CString texte;
    texte.Format("Import d'imagerie : ligne %s du patient n°%d (code %s) non reprise : %s",
                 Champ(ligne, 0).GetString(), patient, Champ(ligne, 6).GetString(), raison);
    LogFileGestion(texte);
}

void ImporterPortrait(CWnd& principale, int patient, const CString& ligne)
{
    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    patients->NePasAfficher(BT_CLE_NON_TROUVEE, 0);
    const int lu = patients->GetEqual(0, static_cast<long>(patient), BT_VERROU_ATTENTE);
    patients->NePasAfficher(0);
    if (lu == BT_OK) {
        patients->Patient().NumeroPhoto = static_cast<std::uint32_t>(LireEntier(Champ(ligne, 2)));
        bool ecrit = false;
        try {
            ecrit = patients->Update() == BT_OK;
        } catch (const CException&) {
            ecrit = false;
        }
        if (ecrit) {
            if (auto* courant = reinterpret_cast<TPatient*>(principale.SendMessage(WMU_PATIENT_COURANT, 0, 0)))
                std::memcpy(courant, &patients->Patient(), sizeof(TPatient));
        } else {
            patients->Unlock();
        }
    }
    principale.PostMessage(WMU_INFORME_MODULE, INFORME_PATIENT_MODIFIE, static_cast<LPARAM>(patient));
}

// The act definition that the picture family of that code stands for, in the
// version of the definition's code numbered N. The two tables' positions are
// theirs again on return.
bool TrouverDefinition(const CString& codeFamille, int n, TParamActes& definition)
{
    CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux();
    CBtrieveParamActes* definitions = GetBtrieveParamActes();
    CPositionGardee gardeDefinitions(definitions);
    CPositionGardee gardeParametres(parametres);

    TParamGeneraux& famille = parametres->Parametre();
    std::memset(&famille, 0, sizeof famille);
    const CString categorie = SousChaine(QLLoadString(IDS_CATEGORIE_FAMILLES_IMAGES), 0, '\t');
    // A code or a category that does not fit its field would match a
    // shorter one once cut, and an empty code is the category's own entry:
    // no family has them.
    if (categorie.IsEmpty() || categorie.GetLength() >= static_cast<int>(sizeof famille.Categorie)
        || codeFamille.IsEmpty() || codeFamille.GetLength() >= static_cast<int>(sizeof famille.Code))
        return false;
    AfxCopyField(famille.Categorie, categorie);
    AfxCopyField(famille.Code, codeFamille);
    if (parametres->GetEqual(0) != BT_OK)
        return false;
    const long numeroDefinition = static_cast<long>(parametres->Parametre().Acte.NumeroActe);

    if (definitions->GetEqual(0, numeroDefinition) != BT_OK)
        return false;
    const CString codeActe = AfxFieldText(definitions->ParamActe().CodeActe);
    gardeDefinitions.Reprendre();

    TParamActes& recherche = definitions->ParamActe();
    std::memset(&recherche, 0, sizeof recherche);
    AfxCopyField(recherche.CodeActe, codeActe);
    recherche.NumeroActe = static_cast<std::uint32_t>(n);
    if (definitions->GetEqual(1) != BT_OK)
        return false;
    definition = definitions->ParamActe();
    return true;
}

void RemplirActe(TActesSPO& acte, const TParamActes& d, const CString& ligne)
{
    acte.NumeroDefinition = d.Numero;
    acte.Etat = ' ';
    acte.Donnee86 = d.Donnee86;
    acte.Montant = d.Montant1;
    acte.Dents = DeformateToutesLesDentsStr(Champ(ligne, 5));
    AfxCopyField(acte.Devise, AfxFieldText(d.Devise));
    AfxCopyField(acte.Libelle, AfxFieldText(d.Libelle));
    AfxCopyField(acte.CodeMontant, AfxFieldText(d.CodeMontant1));
    acte.Donnee85 = d.Donnee85;
    acte.Donnee87 = d.Donnee87;
    AfxCopyField(acte.CodeLettreCle, AfxFieldText(d.CodeLettreCle));
    acte.Donnee88 = d.Donnee88;
    acte.Coefficient = d.Coefficient1;
    acte.Donnee8F = d.Donnee8F;
    acte.Donnee8B = d.Donnee8B;
    acte.Donnee94 = d.Donnee94;
    AfxCopyField(acte.TexteA1, AfxFieldText(d.TexteA1));
    AfxCopyField(acte.TexteAC, AfxFieldText(d.TexteAC));
    acte.ValeurImport = static_cast<std::uint32_t>(LireEntier(Champ(ligne, 2)));
}

// Carries out a "COTATION" line: the act, its note when the line has one,
// its reimbursement and its filing on the patient's sheet, in one exclusive
// transaction. Answers why the line was not carried out, or null when it was.
const char* ImporterCotation(CWnd& principale, int patient, const CString& ligne)
{
    const int n = LireEntier(Champ(ligne, 3));
    TParamActes definition{};
    if (!TrouverDefinition(Champ(ligne, 6), n, definition))
        return "acte introuvable";

    TActesSPO acte{};
    acte.NumeroPatient = static_cast<std::uint32_t>(patient);
    acte.Date = static_cast<std::uint32_t>(static_cast<long long>(DeformateDateStr(Champ(ligne, 4))));
    UINT32 jour = 0;
    UINT32 heure = 0;
    DATEtoUINT32(jour, heure, 0);
    acte.Heure = heure;
    acte.NumeroPraticien = static_cast<std::uint32_t>(n);

    CTransactionImport transaction;
    if (!transaction.Ouverte())
        return "transaction refusée";

    const CString note = Champ(ligne, 7);
    if (!note.IsEmpty()) {
        CBtrievePostIt* notes = GetBtrievePostIt();
        const long numeroNote = DonneNumeroSuivant(notes);
        if (numeroNote == 0)
            return "pas de numéro de note";
        TPostIt& enregistrement = notes->PostIt();
        std::memset(&enregistrement, 0, sizeof enregistrement);
        enregistrement.Numero = static_cast<std::uint32_t>(numeroNote);
        // The notes are found by their patient (the table's key and the
        // record's layout): the note is the act's patient's.
        enregistrement.NumeroPatient = static_cast<std::uint32_t>(patient);
        enregistrement.Date = acte.Date;
        AfxCopyField(enregistrement.Texte, note);
        if (notes->Insert() != BT_OK)
            return "note refusée";
        acte.NumeroPostIt = enregistrement.Numero;
    }

    RemplirActe(acte, definition, ligne);
    CBtrieveActesSPO* actes = GetBtrieveActesSPO();
    const long numeroActe = DonneNumeroSuivant(actes);
    if (numeroActe == 0)
        return "pas de numéro d'acte";
    acte.Numero = static_cast<std::uint32_t>(numeroActe);
    if (actes->CalculRmbt(&acte, nullptr, 0) != BT_OK)
        return "remboursement non calculé";
    if (actes->Insert(acte) != BT_OK)
        return "acte refusé";
    const int utilisateur = static_cast<int>(principale.SendMessage(WMU_INDEX_UTILISATEUR_COURANT, 0, 0));
    if (GetBtrieveFichesPatient()->ClasserActe(acte, utilisateur) != BT_OK)
        return "acte non classé dans la fiche";
    if (!transaction.Terminer())
        return "transaction non terminée";
    // The modules hear of the act once it is kept and filed.
    principale.PostMessage(WMU_INFORME_MODULE, INFORME_ACTE_AJOUTE, static_cast<LPARAM>(acte.Numero));
    return nullptr;
}

} // namespace

ETravailInactif ChoisirTravailInactif(DWORD maintenant, DWORD delaiLecture, DWORD intervalleControle)
{
    if (g_dwDerniereLectureReseau > maintenant || maintenant - g_dwDerniereLectureReseau > delaiLecture) {
        g_dwDerniereLectureReseau = maintenant;
        return ETravailInactif::LectureReseau;
    }
    intervalleControle = std::max(intervalleControle, INTERVALLE_CONTROLE_MINIMUM);
    if (g_dwDernierControle <= maintenant && maintenant - g_dwDernierControle <= intervalleControle)
        return ETravailInactif::Aucun;
    g_dwDernierControle = maintenant;
    return ETravailInactif::ControleFichiers;
}

void SurveillerCompteurAgenda(CWnd& principale)
{
    const CString chemin = DonneCheminData(0) + kFichierCompteurAgenda;
    if (!Existe(chemin))
        return;
    // The agenda module may be writing it: every sharing is allowed.
    CFichierWin32 fichier(CreateFileA(chemin, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!fichier.Ouvert())
        return;
    char debut[64] = {};
    DWORD lus = 0;
    if (!ReadFile(fichier.Handle(), debut, sizeof debut - 1, &lus, nullptr) || lus == 0)
        return;
    debut[lus] = '\0';
    debut[std::strcspn(debut, "\r\n")] = '\0';
    const int compteur = LireEntier(debut);
    if (compteur == g_nCompteurAgenda)
        return;
    g_nCompteurAgenda = compteur;
    principale.PostMessage(WMU_INFORME_MODULE_LOCAL, INFORME_AGENDA_MODIFIE, static_cast<LPARAM>(compteur));
}

void ImporterFichierImagerie(CWnd& principale)
{
    const CString chemin = DonneCheminRadios(-1, 0) + kFichierImportImagerie;
    if (!Existe(chemin))
        return;
    // Exclusive: the open fails while the imaging program writes the file,
    // and it cannot write while the file is rewritten.
    CFichierWin32 fichier(CreateFileA(chemin, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!fichier.Ouvert())
        return;
    std::string contenu;
    if (!LireTout(fichier.Handle(), contenu))
        return;

    const int patient = static_cast<int>(principale.SendMessage(WMU_NUMERO_PATIENT_COURANT, 0, 0));
    std::vector<CString> aTraiter;
    std::vector<CString> gardees;
    for (const CString& ligne : DecouperLignes(contenu)) {
        if (patient > 0 && LireEntier(Champ(ligne, 1)) == patient)
            aTraiter.push_back(ligne);
        else
            gardees.push_back(ligne);
    }
    if (aTraiter.empty() && !gardees.empty())
        return; // nothing for this patient: the file stays as it is

    // The current patient's lines leave the file before they are carried
    // out: a line is never carried out twice, whatever happens to it or to
    // the file afterwards. A file that cannot be rewritten is left whole and
    // nothing of it is carried out.
    if (!Reecrire(fichier.Handle(), gardees))
        return;
    fichier.Fermer();
    // An emptied file is removed; one that cannot be removed stays empty.
    if (gardees.empty())
        DeleteFileA(chemin);

    for (const CString& ligne : aTraiter) {
        const CString genre = Champ(ligne, 0);
        try {
            if (genre == "PORTRAIT") {
                ImporterPortrait(principale, patient, ligne);
            } else if (genre == "COTATION") {
                if (const char* raison = ImporterCotation(principale, patient, ligne))
                    JournaliserLigneNonReprise(ligne, patient, raison);
            }
        } catch (const CException&) {
            // The line's transaction is undone; the next lines still run.
            JournaliserLigneNonReprise(ligne, patient, "erreur de la base de données");
        }
    }
}

BOOL CQUARTELIS32App::OnIdle(LONG lCount)
{
    CWinApp::OnIdle(lCount);

    const int delaiLecture = LireApplicationIni("RESEAU", "DelaiLecture", 5000);
    const int intervalleControle = LireApplicationIni("RESEAU", "LastReseauCtrl", 250);
    switch (ChoisirTravailInactif(GetTickCount(), static_cast<DWORD>(std::max(delaiLecture, 0)),
                                  static_cast<DWORD>(std::max(intervalleControle, 0)))) {
    case ETravailInactif::LectureReseau:
        if (CFileReseau* reseau = DonneFileReseauProgramme())
            reseau->LireReseau();
        break;
    case ETravailInactif::ControleFichiers:
        if (CWnd* principale = m_pMainWnd; principale && principale->GetSafeHwnd()) {
            if (GetProjectType() == 1)
                SurveillerCompteurAgenda(*principale);
            ImporterFichierImagerie(*principale);
        }
        break;
    case ETravailInactif::Aucun:
        break;
    }
    // Called again only after the next message: the frame's status-bar timer
    // keeps them coming.
    return FALSE;
}
