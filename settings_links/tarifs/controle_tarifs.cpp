/*
 * Checks the stored tariffs in three walks: key letters, act parameters, then care acts. Each walk
 * gathers its findings in a list, as copies of the record before and after correction. In mode 1
 * each walk is followed by its updates, so the later walks compute their prices from key letters
 * already corrected; otherwise Executer turns the three lists into two reports and a log file.
 * ControlerActe judges an amount against the price from CalculerPrixActe and, above that price,
 * against a table file. A stop at any depth is a CArretControle exception, which Executer turns
 * into the result 0.
 */
#include "controle_tarifs.h"

#include "common32.h"
#include "datastore.h"
#include "wmu_messages.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int LARGEUR_REGLE = 108;
constexpr Montant DEPASSEMENT_TOLERE = 20000;  // 2.00
constexpr int SPO_PAR_TOUR = 500;               // care acts per turn of the progress bar

// The statuses that a walk or a lookup expects.
constexpr int ST_CLE_ABSENTE = 4;
constexpr int ST_FIN = 9;

const char kRapportImpossible[] = "Impossible de créer le fichier de rapport.\n\n%s";

// A stop of the job (missing table file, refused update): the walks end at
// once, the silences and locks are given back on the way out.
struct CArretControle {};

// Counts the title buffers posted and not yet freed. It is atomic because the job's thread raises
// it while the receiving thread may lower it.
std::atomic<long> g_titresEnCirculation{0};

// Writes the record re-read under lock and ends the table's writes; the
// write's status, -1 when the data library refused it.
template <class Table, class Enregistrement>
int EcrireRelu(Table& table, const Enregistrement& relu)
{
    int ecrit = -1;
    // A refusal becomes a plain value here, so FinEcritures runs in both cases, before the caller
    // stops the job.
    try {
        ecrit = table.Update(relu);
    } catch (const CBtrieveException&) {
        ecrit = -1;
    }
    table.FinEcritures();
    return ecrit;
}

// Field n (from 0) of a text cut at the separator.
std::string Champ(const std::string& texte, char separateur, int n)
{
    // Champ("a,b,c", ',', 1) gives "b". The last field runs to the end of the text, and a field
    // number past the last one gives an empty text.
    std::size_t debut = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t s = texte.find(separateur, debut);
        if (s == std::string::npos)
            return {};
        debut = s + 1;
    }
    const std::size_t fin = texte.find(separateur, debut);
    return texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
}

template <std::size_t N>
std::string Texte(const char (&champ)[N])
{
    // A field that fills its array has no final zero; the size N comes from the array itself and
    // bounds the search.
    return std::string(champ, strnlen(champ, N));
}

// The system's description of an error, at most 255 characters.
CString DescriptionErreur(DWORD erreur)
{
    char tampon[256] = {};
    // Without the ignore-inserts flag, a system text with a "%1" in it would ask for arguments
    // that are not given here.
    const DWORD n = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, erreur, 0,
                                     tampon, sizeof(tampon) - 1, nullptr);
    CString texte = n ? CString(tampon) : CString();
    texte.TrimRight();
    if (texte.IsEmpty())
        texte.Format("Erreur %lu", static_cast<unsigned long>(erreur));
    return texte.Left(255);
}

// The call returns once the user has answered, so the job stands still while the message is shown.
void Afficher(const CString& message)
{
    // The job's thread has no window of its own.
    ::MessageBoxA(nullptr, message, AfxGetAppName(), MB_OK | MB_ICONSTOP);
}

// The result is at most garde + 1 characters wide, which keeps the columns aligned. With garde 9,
// a text of 10 characters stays whole and one of 11 becomes its first 9 and "~".
CString Coupe(const CString& texte, int garde)
{
    // Longer than garde + 1 characters: the first garde and "~".
    if (texte.GetLength() > garde + 1)
        return texte.Left(garde) + "~";
    return texte;
}

// Report lines: string and whether the amounts are arguments.
struct TLigneStatut {
    int statut;
    UINT chaine;
    bool avecMontants;
};
// Searched by status, so the order of the rows is free. STATUT_AUCUN has no row, which is how
// FormaterChamp comes to give an empty text for it.
constexpr TLigneStatut kLignes[] = {
    {STATUT_PRIX_DEPASSE_2, 33002, true}, {STATUT_SOUS_LE_PRIX, 33006, true},
    {STATUT_ARRONDI, 33003, true},        {STATUT_MONTANT_NUL, 33021, false},
    {STATUT_NON_AUTORISE, 33007, false},  {STATUT_HORS_TABLE, 33008, false},
    {STATUT_SANS_FD, 33005, false},       {STATUT_CODE_DIFFERENT, 33004, false},
};

// One table's findings into the two reports.
struct TRapports {
    CString anomalies;
    CString corrections;
    // The table headings are put into both texts before any line, so an empty text cannot be the
    // test for a report without lines: Finir goes by these two flags.
    bool ligneAnomalie = false;
    bool ligneCorrection = false;

    void Ligne(int statut, const CString& ligne)
    {
        // The status alone chooses the report, by the same test that decides whether an amount is
        // written, so the two cannot disagree.
        if (CControleTarifs::EstModifie(statut)) {
            corrections += ligne + "\n";
            ligneCorrection = true;
        } else {
            anomalies += ligne + "\n";
            ligneAnomalie = true;
        }
    }
};

CString Finir(const CString& rapport, bool aRecuUneLigne, UINT titre)
{
    // The headings gathered so far are dropped with the rest, and the caller sees an empty report.
    if (!aRecuUneLigne)
        return CString();
    const CString regle(std::string(LARGEUR_REGLE, '=').c_str());
    return regle + "\n" + QLLoadString(titre) + "\n" + regle + "\n" + rapport + "\n\n";
}

}  // namespace

void LibererTitreProgression(LPARAM lParam)
{
    if (!lParam)
        return;
    // Matches the char array allocated in PosterTitre. The receiver of the title message calls
    // this once for each message; a second call would free the buffer again.
    delete[] reinterpret_cast<char*>(lParam);
    --g_titresEnCirculation;
}

long TitresProgressionEnCirculation()
{
    return g_titresEnCirculation.load();
}

CControleTarifs::CControleTarifs(HWND fenetre) : m_hFenetre(fenetre)
{
    // Both strings are lists cut at tabs. The first gives the category under which the key letters
    // are filed, the second the amount code that ControlerActe takes as its reference.
    m_strCategorieLettresCles = Champ(static_cast<const char*>(QLLoadString(6004)), '\t', 0).c_str();
    m_strCodeReference = Champ(static_cast<const char*>(QLLoadString(6036)), '\t', 1).c_str();
}

CControleTarifs::~CControleTarifs()
{
    ViderListes();
}

void CControleTarifs::ViderListes()
{
    m_lettresCles.clear();
    m_paramActes.clear();
    m_actesSPO.clear();
}

void CControleTarifs::PosterTitre(const char* titre) const
{
    if (!m_hFenetre)
        return;
    // The array starts zeroed and the copy stops one byte short of its end, so a title that is too
    // long is cut but still terminated.
    auto tampon = std::make_unique<char[]>(TAILLE_TITRE_PROGRESSION);
    std::strncpy(tampon.get(), titre, TAILLE_TITRE_PROGRESSION - 1);
    // Counted before the post: the receiver may free the buffer, and lower the count, before
    // PostMessage has even returned.
    ++g_titresEnCirculation;
    if (::PostMessageA(m_hFenetre, WMU_PROGRESSION_TITRE, 0, reinterpret_cast<LPARAM>(tampon.get()))) {
        tampon.release();  // the receiver's from now on
        return;
    }
    // Nobody will receive it: it is ours to free.
    --g_titresEnCirculation;
}

void CControleTarifs::PosterProgression(long fait, long total) const
{
    if (!m_hFenetre || total <= 0)
        return;
    // The bar has 200 steps: 50 of 100 records give 100. The product is taken in 64 bits because
    // 200 times some 11 million records no longer fits a 32-bit long.
    const long long valeur = 200LL * fait / total;
    ::PostMessageA(m_hFenetre, WMU_PROGRESSION, static_cast<WPARAM>(valeur), 0);
}

void CControleTarifs::ArreterSurMiseAJourRefusee() const
{
    // Does not return: the exception leaves the calling walk, so the callers need no exit of their
    // own after it.
    Afficher(QLLoadString(33001));
    throw CArretControle{};
}

BOOL CControleTarifs::EstModifie(int statut)
{
    // A test on a range: any status numbered between these two counts as a correction, which is
    // then written in mode 1 and listed among the corrections in mode 0. A new status has to be
    // numbered with that in mind.
    return statut >= STATUT_PRIX_DEPASSE_2 && statut <= STATUT_ARRONDI;
}

void CControleTarifs::ArrondirSiNecessaire(Montant montant, Montant& nouveau, int& statut)
{
    // The status is set only when something is rounded, so the caller has to start it at
    // STATUT_AUCUN.
    if (montant % MONTANT_CENTIME != 0) {
        nouveau = ArrondirMontant(montant);
        statut = STATUT_ARRONDI;
    } else {
        nouveau = montant;
    }
}

void CControleTarifs::MajMontant(int statut, Montant montant, Montant& destination)
{
    // For a mere anomaly the destination keeps its amount. The walks use this to build the
    // corrected copy, and the updates use it again on the record just re-read.
    if (EstModifie(statut))
        destination = montant;
}

// Gives 1 when the job ran to its end and 0 when it was stopped; after a stop in mode 0 the
// caller's two texts are left as they were. In mode 1 each record is written on its own, and a
// stop does not undo the earlier ones. The lists are not emptied at the start, so a second run on
// the same object would add to the findings of the first; the worker thread makes a new object for
// each job.
int CControleTarifs::Executer(int mode, CString* pAnomalies, CString* pCorrections)
{
    try {
        if (mode != 0) {
            ControlerLettresCles(1);
            ControlerParamActes(1);
            ControlerActesSPO(1);
            return 1;
        }
        ControlerLettresCles(0);
        ControlerParamActes(0);
        ControlerActesSPO(0);
        CString anomalies;
        CString corrections;
        ConstruireRapport(anomalies, corrections);
        if (pAnomalies)
            *pAnomalies = anomalies;
        if (pCorrections)
            *pCorrections = corrections;
        // With nothing to report the log file is not touched.
        if (!anomalies.IsEmpty() || !corrections.IsEmpty())
            EcrireJournal(corrections + anomalies);  // a failure is told, the job still ran
        return 1;
    } catch (const CArretControle&) {
        return 0;
    }
}

// Key letters ----------------------------------------------------------------------

void CControleTarifs::ControlerLettresCles(int mode)
{
    PosterTitre("Parcours des lettres clefs");
    CBtrieveParamGeneraux* table = GetBtrieveParamGeneraux();
    if (!table->IsOpen())
        table->OpenTable(1);
    const long total = table->GetRecordCount();
    const std::string categorie = static_cast<const char*>(m_strCategorieLettresCles);
    {
        // Statuses 4 and 9 are how a walk ends normally, so they are kept quiet. The block ends
        // this silence before the update part sets up its own, longer list.
        CSilenceStatuts silence(table, ST_CLE_ABSENTE, ST_FIN);
        table->ClearRecord();
        AfxCopyField(table->Parametre().Categorie, categorie.c_str());
        // From the first entry of the category on: its own entry (empty code)
        // comes first when there is one.
        int st = table->GetGreaterOrEqual(0);
        long compte = 0;
        // The category is compared on each turn because the key order runs straight on into the
        // next category.
        while (st == BT_OK && Texte(table->Parametre().Categorie) == categorie) {
            // A reference into the table's own buffer, which the next read overwrites: the finding
            // below therefore keeps copies.
            const TParamGeneraux& lu = table->Parametre();
            if (lu.Code[0] != '\0') {
                // One status for the present value and one for the new value. Key letters are
                // checked for rounding alone, so each is either STATUT_AUCUN or STATUT_ARRONDI.
                std::array<int, 2> statuts{STATUT_AUCUN, STATUT_AUCUN};
                Montant m1 = 0;
                Montant m2 = 0;
                ArrondirSiNecessaire(lu.LettreCle.Valeur, m1, statuts[0]);
                ArrondirSiNecessaire(lu.LettreCle.NouvelleValeur, m2, statuts[1]);
                if (statuts[0] != STATUT_AUCUN || statuts[1] != STATUT_AUCUN) {
                    // Both copies start out equal; the next two lines change only the rounded
                    // amounts in the second, so the report can show before and after.
                    TConstat<TParamGeneraux> constat{lu, lu, statuts};
                    MajMontant(statuts[0], m1, constat.apres.LettreCle.Valeur);
                    MajMontant(statuts[1], m2, constat.apres.LettreCle.NouvelleValeur);
                    m_lettresCles.push_back(constat);
                }
                ++compte;
                PosterProgression(compte, total);
            }
            st = table->GetNext();
        }
    }
    if (mode != 1)
        return;
    PosterTitre("Mise à jour des lettres clefs");
    // The refusals are silenced as well here: the results of the read and the write are tested
    // below, and the job shows its own message once.
    CSilenceStatuts silence(table, ST_CLE_ABSENTE, ST_FIN, BT_ENREGISTREMENT_VERROUILLE, 43, 5, 46, 85, 18, 2);
    long compte = 0;
    for (const TConstat<TParamGeneraux>& c : m_lettresCles) {
        if (EstModifie(c.statuts[0]) || EstModifie(c.statuts[1])) {
            // The buffer still holds the last record read, so it is cleared before the two parts
            // of the key are filled in.
            table->ClearRecord();
            AfxCopyField(table->Parametre().Categorie, Texte(c.apres.Categorie).c_str());
            AfxCopyField(table->Parametre().Code, Texte(c.apres.Code).c_str());
            // The record is locked before it is read again, so no other workstation can change it
            // between this read and the write.
            if (table->GetEqual(0, BT_VERROU_ATTENTE) != BT_OK)
                ArreterSurMiseAJourRefusee();
            // The record as it stands now, with only the corrected amounts
            // changed: what another workstation changed meanwhile stays.
            TParamGeneraux relu = table->Parametre();
            MajMontant(c.statuts[0], c.apres.LettreCle.Valeur, relu.LettreCle.Valeur);
            MajMontant(c.statuts[1], c.apres.LettreCle.NouvelleValeur, relu.LettreCle.NouvelleValeur);
            if (EcrireRelu(*table, relu) != BT_OK)
                ArreterSurMiseAJourRefusee();
        }
        // Findings that need no write are counted too, so the bar reaches its end.
        ++compte;
        PosterProgression(compte, static_cast<long>(m_lettresCles.size()));
    }
}

// Act parameters -------------------------------------------------------------------

void CControleTarifs::ControlerParamActes(int mode)
{
    PosterTitre("Parcours des paramètres d'actes");
    CBtrieveParamActes* table = GetBtrieveParamActes();
    CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux();
    if (!table->IsOpen())
        table->OpenTable(1);
    if (!parametres->IsOpen())
        parametres->OpenTable(1);
    const long total = table->GetRecordCount();
    // Held for the whole method because each price looks up a key letter, and a letter that is not
    // found is an ordinary case there.
    CSilenceStatuts silenceParametres(parametres, ST_CLE_ABSENTE, ST_FIN);
    {
        CSilenceStatuts silence(table, ST_CLE_ABSENTE, ST_FIN);
        long compte = 0;
        int st = table->GetFirst();
        while (st == BT_OK) {
            const TParamActes lu = table->ParamActe();
            std::array<int, 2> statuts{STATUT_AUCUN, STATUT_AUCUN};
            Montant m1 = 0;
            Montant m2 = 0;
            // Rounding comes first, so the price is compared with the rounded amount.
            // ControlerActe may then replace both results.
            ArrondirSiNecessaire(lu.Montant1, m1, statuts[0]);
            ArrondirSiNecessaire(lu.Montant2, m2, statuts[1]);
            const std::string lettre = Texte(lu.CodeLettreCle);
            const std::string devise = Texte(lu.Devise);
            const std::string texte = Texte(lu.TexteAC);
            const Montant prix1 = CalculerPrixActe(lettre.c_str(), lu.Coefficient1, devise.c_str(), 0);
            const Montant prix2 = CalculerPrixActe(lettre.c_str(), lu.Coefficient2, devise.c_str(), 0);
            // m1 goes in by value and comes back through the reference, so writing the new amount
            // does not disturb the comparison. For example, 160000 against a price of 170000
            // returns 170000 with STATUT_SOUS_LE_PRIX, even if the status was STATUT_ARRONDI
            // before.
            const int ok1 = ControlerActe(lettre.c_str(), m1, prix1, Texte(lu.CodeMontant1).c_str(), statuts[0], m1,
                                          texte.c_str());
            const int ok2 = ControlerActe(lettre.c_str(), m2, prix2, Texte(lu.CodeMontant2).c_str(), statuts[1], m2,
                                          texte.c_str());
            // The two kinds of test are both needed: an amount that was only rounded can pass
            // ControlerActe with 1 and still has a correction to keep.
            if (statuts[0] != STATUT_AUCUN || statuts[1] != STATUT_AUCUN || !ok1 || !ok2) {
                TConstat<TParamActes> constat{lu, lu, statuts};
                MajMontant(statuts[0], m1, constat.apres.Montant1);
                MajMontant(statuts[1], m2, constat.apres.Montant2);
                m_paramActes.push_back(constat);
            }
            ++compte;
            PosterProgression(compte, total);
            st = table->GetNext();
        }
    }
    if (mode != 1)
        return;
    PosterTitre("Mise à jour des paramètres d'actes");
    CSilenceStatuts silence(table, ST_CLE_ABSENTE, ST_FIN, BT_ENREGISTREMENT_VERROUILLE, 43, 5, 46, 85, 18, 2);
    long compte = 0;
    for (const TConstat<TParamActes>& c : m_paramActes) {
        if (EstModifie(c.statuts[0]) || EstModifie(c.statuts[1])) {
            // The record is found again by key 1, from its act code and act number, since the walk
            // has moved the table on.
            table->ClearRecord();
            AfxCopyField(table->ParamActe().CodeActe, Texte(c.apres.CodeActe).c_str());
            table->ParamActe().NumeroActe = c.apres.NumeroActe;
            if (table->GetEqual(1, BT_VERROU_ATTENTE) != BT_OK)
                ArreterSurMiseAJourRefusee();
            // As for the key letters, only the corrected amounts go into the record just read; the
            // older copy in the list is never written back whole.
            TParamActes relu = table->ParamActe();
            MajMontant(c.statuts[0], c.apres.Montant1, relu.Montant1);
            MajMontant(c.statuts[1], c.apres.Montant2, relu.Montant2);
            if (EcrireRelu(*table, relu) != BT_OK)
                ArreterSurMiseAJourRefusee();
        }
        ++compte;
        PosterProgression(compte, static_cast<long>(m_paramActes.size()));
    }
}

// Care acts ------------------------------------------------------------------------

void CControleTarifs::ControlerActesSPO(int mode)
{
    PosterTitre("Parcours des actes SPO");
    CBtrieveActesSPO* table = GetBtrieveActesSPO();
    CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux();
    if (!table->IsOpen())
        table->OpenTable(1);
    if (!parametres->IsOpen())
        parametres->OpenTable(1);
    UINT32 premierJour = 0;
    UINT32 heure = 0;
    DATEtoUINT32(premierJour, heure, COleDateTime(2002, 1, 1, 0, 0, 0).m_dt);
    CSilenceStatuts silenceParametres(parametres, ST_CLE_ABSENTE, ST_FIN);
    {
        CSilenceStatuts silence(table, ST_CLE_ABSENTE, ST_FIN);
        table->ClearRecord();
        // Only the date is filled in, and the search on key 2 then gives the first act from 1
        // January 2002 on. Earlier acts are not checked.
        table->Acte().Date = premierJour;
        int st = table->GetGreaterOrEqual(2);
        int compteur = 0;
        while (st == BT_OK) {
            const TActesSPO lu = table->Acte();
            const unsigned char marque = static_cast<unsigned char>(lu.Etat);
            // Other acts are passed over without a finding, but they still move the progress bar.
            if (lu.ZoneA2 == 0 && (marque == 0x40 || marque == 0x20)) {
                std::array<int, 2> statuts{STATUT_AUCUN, STATUT_AUCUN};
                Montant m = 0;
                ArrondirSiNecessaire(lu.Montant, m, statuts[0]);
                const std::string lettre = Texte(lu.CodeLettreCle);
                const Montant prix = CalculerPrixActe(lettre.c_str(), lu.Coefficient, Texte(lu.Devise).c_str(), 0);
                // No text is given, so the "FD" exception cannot apply to a care act: more than
                // 2.00 above the price, a letter that the table marks 0 always ends as
                // STATUT_NON_AUTORISE.
                const int ok =
                    ControlerActe(lettre.c_str(), m, prix, Texte(lu.CodeMontant).c_str(), statuts[0], m, nullptr);
                if (statuts[0] != STATUT_AUCUN || !ok) {
                    TConstat<TActesSPO> constat{lu, lu, statuts};
                    MajMontant(statuts[0], m, constat.apres.Montant);
                    m_actesSPO.push_back(constat);
                }
            }
            // The walk starts inside the table, so the record count would not be its length. The
            // bar goes round instead: 250 acts put it at 100 of 200, 500 at the end, and the next
            // act sends it back to 0.
            if (++compteur > SPO_PAR_TOUR)
                compteur = 0;
            PosterProgression(compteur, SPO_PAR_TOUR);
            st = table->GetNext();
        }
    }
    if (mode != 1)
        return;
    PosterTitre("Mise à jour des actes SPO");
    CSilenceStatuts silence(table, ST_CLE_ABSENTE, ST_FIN, BT_ENREGISTREMENT_VERROUILLE, 43, 5, 46, 85, 18, 2);
    long compte = 0;
    for (const TConstat<TActesSPO>& c : m_actesSPO) {
        if (EstModifie(c.statuts[0])) {
            // This overload takes the act's number as the key value, so no field of the buffer has
            // to be prepared.
            if (table->GetEqual(0, static_cast<long>(c.apres.Numero), BT_VERROU_ATTENTE) != BT_OK)
                ArreterSurMiseAJourRefusee();
            TActesSPO relu = table->Acte();
            MajMontant(c.statuts[0], c.apres.Montant, relu.Montant);
            if (EcrireRelu(*table, relu) != BT_OK)
                ArreterSurMiseAJourRefusee();
        }
        ++compte;
        PosterProgression(compte, static_cast<long>(m_actesSPO.size()));
    }
}

// The checks -----------------------------------------------------------------------

int CControleTarifs::ControlerActe(const char* lettreCle, Montant montant, Montant prix, const char* codeMontant,
                                   int& statut, Montant& nouveau, const char* texte)
{
    // Gives 1 when the amount may stand and 0 when statut holds a finding, even one that can be
    // corrected. The tests depend on their order: zero amount, letter "HN", equal to the price,
    // below it, up to 2.00 above it, further above. A result of 1 leaves statut alone, so a
    // rounding noted by the caller is not lost.
    const std::string lettre = lettreCle ? lettreCle : "";
    const bool codeDeReference = std::strcmp(codeMontant ? codeMontant : "", m_strCodeReference) == 0;
    CString majuscules = texte ? texte : "";
    majuscules.MakeUpper();
    const bool avecFD = texte && majuscules.Find("FD") >= 0;

    // A zero amount is a finding only when there is a price. With a price of 0 too, it goes on to
    // the test of equal amounts.
    if (montant == 0 && prix > 0 && lettre != "HN") {
        statut = STATUT_MONTANT_NUL;
        return 0;
    }
    // The letter "HN" accepts any amount, zero included, without a look at the price or the table.
    if (lettre == "HN") {
        nouveau = montant;
        return 1;
    }
    if (montant == prix) {
        // The right amount is not enough: it also has to carry the reference code.
        if (!codeDeReference) {
            statut = STATUT_CODE_DIFFERENT;
            return 0;
        }
        nouveau = montant;
        return 1;
    }
    // Raised to the price whatever the amount code is.
    if (montant < prix) {
        nouveau = prix;
        statut = STATUT_SOUS_LE_PRIX;
        return 0;
    }
    // Above zero from here on. With a price of 230000 (23.00), an amount of 245000 is 15000 too
    // high and within the tolerance: under the reference code it goes back to 230000, under
    // another code the table decides.
    const Montant depassement = montant - prix;
    if (depassement <= DEPASSEMENT_TOLERE) {
        if (codeDeReference) {
            nouveau = prix;
            statut = STATUT_PRIX_DEPASSE_2;
            return 0;
        }
        // The table file is read only for amounts above the price, so a missing file does not stop
        // a job that finds none.
        switch (ChercherDansTable7(lettre.c_str())) {
        case 1:
            nouveau = montant;
            return 1;
        case 0:
            statut = STATUT_NON_AUTORISE;
            return 0;
        default:
            statut = STATUT_HORS_TABLE;
            return 0;
        }
    }
    switch (ChercherDansTable7(lettre.c_str())) {
    case 1:
        // Beyond the tolerance, a letter marked 1 may exceed the price under another code, or
        // under the reference code when the act's text contains "FD".
        if (codeDeReference && !avecFD) {
            nouveau = prix;
            statut = STATUT_SANS_FD;
            return 0;
        }
        nouveau = montant;
        return 1;
    case 0:
        // For a letter marked 0, "FD" in the text is the only thing that allows the excess; the
        // amount code plays no part.
        if (avecFD) {
            nouveau = montant;
            return 1;
        }
        statut = STATUT_NON_AUTORISE;
        return 0;
    default:
        statut = STATUT_HORS_TABLE;
        return 0;
    }
}

// Multiplies the key letter's value by the coefficient, converts the result to the wanted currency
// and rounds it. The general parameters have to be open already, and their current record is
// replaced, so a caller that walks that same table would lose its place. The two callers here hold
// the silence for a letter that is not found.
Montant CControleTarifs::CalculerPrixActe(const char* lettreCle, UINT32 coefficient, const char* devise, UINT32 jour)
{
    UINT32 heure = 0;
    if (jour == 0)
        DATEtoUINT32(jour, heure, 0);
    CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux();
    parametres->ClearRecord();
    AfxCopyField(parametres->Parametre().Categorie, m_strCategorieLettresCles);
    AfxCopyField(parametres->Parametre().Code, lettreCle ? lettreCle : "");
    // An unknown key letter has the price 0. An amount of 0 then equals it, and any positive
    // amount is judged as an excess over it.
    if (parametres->GetEqual(0) != BT_OK)
        return 0;
    const TParamLettreCle lettre = parametres->Parametre().LettreCle;
    Montant valeur = lettre.Valeur;
    std::string deviseValeur = Texte(lettre.Devise);
    // The current value starts after the wanted day, so the history has to be asked.
    if (jour < lettre.DateDebut) {
        // The value of the period of the history that holds the day (the
        // latest starting one), else the current value.
        CBtrieveHistoriques* historiques = GetBtrieveHistoriques();
        if (!historiques->IsOpen())
            historiques->OpenTable(1);
        CSilenceStatuts silence(historiques, ST_CLE_ABSENTE, ST_FIN);
        historiques->ClearRecord();
        historiques->Historique().Genre = 10;
        AfxCopyField(historiques->Historique().CodeLettreCle, lettreCle ? lettreCle : "");
        int st = historiques->GetGreaterOrEqual(0);
        // The key order puts the periods of one letter together, so the walk ends at the first
        // record of another kind or another letter.
        while (st == BT_OK && historiques->Historique().Genre == 10 &&
               Texte(historiques->Historique().CodeLettreCle) == (lettreCle ? lettreCle : "")) {
            const THistorique& h = historiques->Historique();
            // Both end days belong to the period. There is no exit on a match: when periods
            // overlap, the one read later replaces the earlier one, its currency included.
            if (h.DateDebut <= jour && jour <= h.DateFin) {
                valeur = h.Valeur;
                deviseValeur = Texte(h.Devise);
            }
            st = historiques->GetNext();
        }
    }
    const Montant montant = CalculTaux(valeur, static_cast<int>(coefficient * 100));
    const Montant prix = CBtrieveParamGeneraux::ConvertiMontant(montant, deviseValeur.c_str(), devise, jour);
    // Rounds to the nearest hundredth, which is 100 units since 20000 units are 2.00: 234567
    // becomes 234617, then 2346, then 234600, that is 23.46. A half goes up.
    return (prix + 50) / 100 * 100;
}

// Gives 1 or 0 from the line of the key letter and -1 when the letter has no line. A file that
// cannot be opened is no answer at all: it stops the whole job.
int CControleTarifs::ChercherDansTable7(const char* lettreCle)
{
    const CString chemin = DonneCheminApplication(0) + "TABLES\\TABLE7.TAB";
    // Opened and read anew for each lookup, other programs may write it meanwhile.
    std::ifstream fichier(static_cast<const char*>(chemin));
    if (!fichier) {
        // The stream does not tell why it failed, so the file's attributes are asked for. If they
        // cannot be read, that error is reported; if they can, the file is there but could not be
        // opened, and access denied is shown.
        const DWORD erreur = ::GetFileAttributesA(chemin) == INVALID_FILE_ATTRIBUTES ? ::GetLastError()
                                                                                       : ERROR_ACCESS_DENIED;
        CString message;
        message.Format(QLLoadString(33009), static_cast<const char*>(chemin),
                       static_cast<const char*>(DescriptionErreur(erreur)));
        Afficher(message);
        throw CArretControle{};
    }
    // The comma belongs to the searched text, so the letter "C" does not match a line that begins
    // with "CS,".
    const std::string debut = std::string(lettreCle ? lettreCle : "") + ",";
    std::string ligne;
    while (std::getline(fichier, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        // The first line of the letter decides, by its fifth column: "C,a,b,c,1" gives 1. Any
        // other value, or a line with fewer columns, gives 0.
        if (ligne.compare(0, debut.size(), debut) == 0)
            return Champ(ligne, ',', 4) == "1" ? 1 : 0;
    }
    return -1;
}

// The reports ----------------------------------------------------------------------

CString CControleTarifs::LigneSeparation(UINT titre)
{
    return "\n" + QLLoadString(titre) + ":\n" + CString(std::string(LARGEUR_REGLE, '-').c_str()) + "\n";
}

CString CControleTarifs::FormaterChamp(const char* code, const CString& libelle, int statut, const CString& avant,
                                       const CString& apres)
{
    const CString codeCoupe = Coupe(code ? code : "", 9);
    const CString libelleCoupe = Coupe(libelle, 17);
    for (const TLigneStatut& l : kLignes) {
        if (l.statut != statut)
            continue;
        CString ligne;
        // The string resource is the format itself, so it has to match the flag of its row: four
        // text arguments with the amounts, two without.
        if (l.avecMontants)
            ligne.Format(QLLoadString(l.chaine), static_cast<const char*>(codeCoupe),
                         static_cast<const char*>(libelleCoupe), static_cast<const char*>(avant),
                         static_cast<const char*>(apres));
        else
            ligne.Format(QLLoadString(l.chaine), static_cast<const char*>(codeCoupe),
                         static_cast<const char*>(libelleCoupe));
        return ligne;
    }
    // A status without a row, such as STATUT_AUCUN, gives an empty text.
    return CString();
}

void CControleTarifs::ConstruireRapport(CString& anomalies, CString& corrections)
{
    anomalies.Empty();
    corrections.Empty();
    TRapports r;
    if (!m_lettresCles.empty()) {
        // Which report will receive lines is not known yet, so the heading goes into both; Finir
        // drops a report that received none.
        const CString regle = LigneSeparation(33010);
        r.anomalies += regle;
        r.corrections += regle;
        for (const auto& c : m_lettresCles) {
            const std::string code = Texte(c.avant.Code);
            // The old amount comes from the copy before correction and the new one from the copy
            // after it, so the report shows what mode 1 would write.
            r.Ligne(c.statuts[0], FormaterChamp(code.c_str(), QLLoadString(33013), c.statuts[0],
                                                FormateMontantStr(c.avant.LettreCle.Valeur),
                                                FormateMontantStr(c.apres.LettreCle.Valeur)));
            r.Ligne(c.statuts[1], FormaterChamp(code.c_str(), QLLoadString(33014), c.statuts[1],
                                                FormateMontantStr(c.avant.LettreCle.NouvelleValeur),
                                                FormateMontantStr(c.apres.LettreCle.NouvelleValeur)));
        }
    }
    if (!m_paramActes.empty()) {
        const CString regle = LigneSeparation(33011);
        r.anomalies += regle;
        r.corrections += regle;
        for (const auto& c : m_paramActes) {
            const std::string code = Texte(c.avant.CodeActe);
            r.Ligne(c.statuts[0], FormaterChamp(code.c_str(), QLLoadString(33015), c.statuts[0],
                                                FormateMontantStr(c.avant.Montant1),
                                                FormateMontantStr(c.apres.Montant1)));
            r.Ligne(c.statuts[1], FormaterChamp(code.c_str(), QLLoadString(33016), c.statuts[1],
                                                FormateMontantStr(c.avant.Montant2),
                                                FormateMontantStr(c.apres.Montant2)));
        }
    }
    if (!m_actesSPO.empty()) {
        const CString regle = LigneSeparation(33012);
        r.anomalies += regle;
        r.corrections += regle;
        for (const auto& c : m_actesSPO) {
            // Care acts are listed under their label, which FormaterChamp cuts to the code column
            // like any other code.
            const std::string code = Texte(c.avant.Libelle);
            r.Ligne(c.statuts[0], FormaterChamp(code.c_str(), QLLoadString(33017), c.statuts[0],
                                                FormateMontantStr(c.avant.Montant),
                                                FormateMontantStr(c.apres.Montant)));
        }
    }
    anomalies = Finir(r.anomalies, r.ligneAnomalie, 33025);
    corrections = Finir(r.corrections, r.ligneCorrection, 33026);
}

BOOL CControleTarifs::EcrireJournal(const CString& texte)
{
    const CString chemin = DonneFichierData("CONTROLTARIFS.LOG", 0);
    const CString temporaire = chemin + ".tmp";
    // Text mode: a line feed becomes a carriage return and a line feed.
    std::string contenu;
    // Twice the length is the upper limit, reached if each character were a line feed.
    contenu.reserve(static_cast<std::size_t>(texte.GetLength()) * 2);
    for (const char* p = texte; *p; ++p) {
        if (*p == '\n')
            contenu += '\r';
        contenu += *p;
    }
    // Written whole beside the old file, then moved over it: a failure at any
    // point leaves the old report as it was.
    DWORD erreur = ERROR_SUCCESS;
    // A temporary file left by an earlier run is replaced. The file is opened without sharing, so
    // nothing else can read it half written.
    HANDLE f = ::CreateFileA(temporaire, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) {
        erreur = ::GetLastError();
    } else {
        DWORD ecrits = 0;
        const BOOL ok = ::WriteFile(f, contenu.data(), static_cast<DWORD>(contenu.size()), &ecrits, nullptr);
        // A write may succeed and still store fewer bytes than asked; the system gives no error
        // for that, so it is reported as a full disk.
        if (!ok || ecrits != contenu.size())
            erreur = ok ? ERROR_HANDLE_DISK_FULL : ::GetLastError();
        // The close error counts only when nothing failed before, so the message names the first
        // cause.
        if (!::CloseHandle(f) && erreur == ERROR_SUCCESS)
            erreur = ::GetLastError();
        // Comes after the close because the file was opened without sharing and could not be moved
        // while open.
        if (erreur == ERROR_SUCCESS &&
            !::MoveFileExA(temporaire, chemin, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            erreur = ::GetLastError();
        // Reached only when this call created the temporary file; if the creation failed there is
        // nothing to remove.
        if (erreur != ERROR_SUCCESS)
            ::DeleteFileA(temporaire);
    }
    if (erreur == ERROR_SUCCESS)
        return TRUE;
    CString message;
    message.Format(kRapportImpossible, static_cast<const char*>(DescriptionErreur(erreur)));
    Afficher(message);
    return FALSE;
}
