// The tariff-consistency job: the act check's findings, the report of mode 0
// byte for byte, the corrections of mode 1 (also over a change made by another
// workstation meanwhile), the stops, the progress messages and their title
// buffers, and the summary dialog.

#include "test_controle_tarifs_fixture.h"

#include "DlgResumeControleTarifs.h"
#include "common32.h"
#include "support/app_folder.h"
#include "support/child_process.h"
#include "support/registry.h"

#include <cstring>

using namespace qxtarifs;

namespace {

// The first day the care act check looks at. Act 1 of the fixture is dated one day earlier and
// stays out of the report, act 2 is dated this very day and is in it.
constexpr UINT32 JOUR_2002 = 37257;  // 1 January 2002
constexpr Montant EUR = 10000;

// The key letters' flags: the first line of a key letter decides, and a
// longer key letter that begins like it is another one.
const char kTable7[] =
    "AAX,Autre,0,0,0\r\n"
    "AA,Actes autorises,0,0,1\r\n"
    "AA,Doublon,0,0,0\r\n"
    "BB,Actes refuses,0,0,0\r\n"
    "OLD,Ancienne valeur,0,0,1\r\n";

// Key letters of the category "LC" (field 0 of string 6004); the reference
// code of amounts is "SS" (field 1 of string 6036).
class ControleTarifsDonnees : public ControleTarifsTest {
protected:
    void SetUp() override
    {
        ControleTarifsTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this test the
        // records would be written into a file that may not be open.
        if (HasFatalFailure())
            return;
        EcrireTable7(kTable7);
        CBtrieveParamGeneraux* pg = GetBtrieveParamGeneraux();
        // This record has no code: it is the category's own entry. It counts in the total of the
        // progress but is not walked as a key letter.
        TParamGeneraux categorie{};
        AfxCopyField(categorie.Categorie, "LC");
        AfxCopyField(categorie.Libelle, "Lettres clés");
        Inserer(pg, categorie);
        TParamGeneraux autre{};
        AfxCopyField(autre.Categorie, "LD");
        AfxCopyField(autre.Code, "ZZ");
        // 1.2345 has a fraction of a cent, so it would turn up in the report as a rounding if the
        // walk left its category.
        autre.LettreCle.Valeur = 12345;  // another category: never looked at
        Inserer(pg, autre);
        // The amounts are the current value, then the new one. R2 has its fraction in the new
        // value (1.2345 to 1.23) and RD in the current one (12.3456 to 12.35), so each field is
        // rounded once while the other stays. CC and HN have no line in table 7.
        for (const TParamGeneraux& p : {LettreCle("AA", 10 * EUR), LettreCle("BB", 10 * EUR),
                                        LettreCle("CC", 10 * EUR), LettreCle("HN", 10 * EUR),
                                        LettreCle("OLD", 8 * EUR, 0, 60000), LettreCle("R2", 5 * EUR, 12345),
                                        LettreCle("RD", 123456, 123400)})
            Inserer(pg, p);
        // Before its current period, OLD is worth 5.00.
        THistorique h{};
        h.Genre = 10;
        AfxCopyField(h.CodeLettreCle, "OLD");
        h.DateDebut = 30000;
        // The history ends the day before OLD's current period starts at 60000, so no day lies
        // between them. Day 60000 falls in 2064, and a price asked for today therefore comes from
        // this record.
        h.DateFin = 59999;
        h.Valeur = 5 * EUR;
        Inserer(GetBtrieveHistoriques(), h);

        CBtrieveParamActes* pa = GetBtrieveParamActes();
        // Every act has two amounts, each with its coefficient in hundredths and its code, then an
        // optional text. In NOFIND the price is 10.00 * 1.00 = 10.00 and 10.00 * 2.00 = 20.00, so
        // both amounts match. In OLDVAL today's price is the history's 5.00, which makes the
        // second amount, 8.00, exceed it by 3.00.
        for (const TParamActes& a : {
                 ParamActe(1, "NOFIND", "AA", 10 * EUR, 100, "SS", 20 * EUR, 200, "SS"),
                 ParamActe(2, "ROUND", "AA", 100001, 100, "SS", 0, 0, "SS"),
                 ParamActe(3, "EXC200", "AA", 12 * EUR, 100, "SS", 120100, 100, "SS"),
                 ParamActe(4, "FDTEXT", "AA", 120100, 100, "SS", 9 * EUR, 100, "SS", "avec fd"),
                 ParamActe(5, "HNACT", "HN", 50 * EUR, 100, "XX", 5001, 100, "SS"),
                 ParamActe(6, "ZERO", "BB", 0, 100, "SS", 10 * EUR, 100, "XX"),
                 ParamActe(7, "TABLE", "BB", 120100, 100, "SS", 11 * EUR, 100, "XX"),
                 ParamActe(8, "ABSENT", "CC", 11 * EUR, 100, "XX", 120100, 100, "SS"),
                 ParamActe(9, "OLDVAL", "OLD", 5 * EUR, 100, "SS", 8 * EUR, 100, "SS"),
             })
            Inserer(pa, a);

        CBtrieveActesSPO* spo = GetBtrieveActesSPO();
        // Acts 2, 3 and 6 give findings. Act 1 is too early, act 4 carries the mark 'X' and act 5
        // a 1 in the following field; all three have the same bad amount as act 2, so they would
        // be reported if they were not skipped. The mark '@' of act 3 counts like a blank.
        for (const TActesSPO& a : {
                 ActeSPO(1, JOUR_2002 - 1, ' ', 0, "AA", 100001, "SS", "AVANT 2002"),
                 ActeSPO(2, JOUR_2002, ' ', 0, "AA", 100001, "SS", "ABCDEFGHIJ"),
                 ActeSPO(3, JOUR_2002 + 10, '@', 0, "AA", 9 * EUR, "SS", "ABCDEFGHIJK"),
                 ActeSPO(4, JOUR_2002 + 20, 'X', 0, "AA", 100001, "SS", "MARQUE X"),
                 ActeSPO(5, JOUR_2002 + 30, ' ', 1, "AA", 100001, "SS", "ZONE A2"),
                 ActeSPO(6, JOUR_2002 + 40, ' ', 0, "BB", 0, "SS", "Détartrage complet"),
             })
            Inserer(spo, a);
    }

    // The records as the fixture made them.
    std::vector<TParamGeneraux> m_pgAvant;
    // In order of act number, so index i holds act i + 1; the mode 1 test relies on this to patch
    // its expectations.
    std::vector<TParamActes> m_paAvant;
    std::vector<TActesSPO> m_spoAvant;
    // To be called before the job is started. Whole records are kept, so a later comparison also
    // notices a change in a field the test does not name.
    void MemoriserAvant()
    {
        m_pgAvant = Lire<TParamGeneraux>(GetBtrieveParamGeneraux());
        m_paAvant = Lire<TParamActes>(GetBtrieveParamActes());
        m_spoAvant = Lire<TActesSPO>(GetBtrieveActesSPO());
    }
};

// The columns of a report line: code in 10, label in 18, amounts in 14.
std::string Col(const std::string& texte, std::size_t largeur, bool gauche)
{
    // A text that fills its column is returned as it is and never cut: the expected texts already
    // carry the "~" of a shortened label. "ABCDEFGHIJ" has exactly 10 characters and stays whole,
    // "ABCDEFGHIJK" has 11 and is expected as "ABCDEFGHI~".
    if (texte.size() >= largeur)
        return texte;
    const std::string blancs(largeur - texte.size(), ' ');
    return gauche ? texte + blancs : blancs + texte;
}

std::string Debut(const std::string& code, const std::string& libelle)
{
    // 10 + 1 + 18 + 1 = 30 characters come before the amounts or the finding.
    return Col(code, 10, true) + " " + Col(libelle, 18, true) + " ";
}

std::string Montants(const std::string& code, const std::string& libelle, const std::string& avant,
                     const std::string& apres, const std::string& fin)
{
    // Amounts are aligned on the right: "9,00" gets ten blanks in front. The reason starts after
    // 30 + 14 + 4 + 14 + 2 = 64 characters.
    return Debut(code, libelle) + Col(avant, 14, false) + " -> " + Col(apres, 14, false) + "  " + fin + "\n";
}

std::string Regle(char c)
{
    return std::string(108, c);
}

std::string Section(const std::string& titre)
{
    return "\n" + titre + ":\n" + Regle('-') + "\n";
}

// The reports in memory end their lines with a line feed alone, while the file and the edit
// control hold carriage return and line feed. The text given must not contain carriage returns
// yet, or they would be doubled.
std::string EnTexte(const std::string& s)
{
    std::string r;
    for (char c : s) {
        if (c == '\n')
            r += '\r';
        r += c;
    }
    return r;
}

// The two reports of the fixture, written out by hand.
const std::string kLc1 = "Valeur actuelle";
const std::string kLc2 = "Nouvelle valeur";
// The labels of the first and second amount are the same once cut to 18 characters, so only the
// order of the lines tells them apart.
const std::string kPa1 = "Montant du coeffi~";
const std::string kPa2 = "Montant du coeffi~";
const std::string kSpo = "Montant de l'acte";
const std::string kArrondi = "arrondi au centime";
const std::string kSous = "inférieur au prix";

// A rounding shows the same figure twice, because amounts are printed to the cent: 12.3456 and
// 12.3500 both read "12,35". The lines follow the order of the records, and an act appears only
// for the amount that is corrected.
std::string CorrectionsAttendues()
{
    return Regle('=') + "\nCORRECTIONS\n" + Regle('=') + "\n" +
           Section("Lettres clés") +
           Montants("R2", kLc2, "1,23", "1,23", kArrondi) +
           Montants("RD", kLc1, "12,35", "12,35", kArrondi) +
           Section("Paramètres d'actes") +
           Montants("ROUND", kPa1, "10,00", "10,00", kArrondi) +
           Montants("EXC200", kPa1, "12,00", "10,00", "dépasse le prix de 2,00 au plus") +
           Montants("FDTEXT", kPa2, "9,00", "10,00", kSous) +
           Montants("HNACT", kPa2, "0,50", "0,50", kArrondi) +
           Section("Actes SPO") +
           Montants("ABCDEFGHIJ", kSpo, "10,00", "10,00", kArrondi) +
           Montants("ABCDEFGHI~", kSpo, "9,00", "10,00", kSous) + "\n\n";
}

// Once a record has a finding, each of its amounts that has none leaves an empty line here, while
// a corrected amount leaves nothing. ROUND thus gives one empty line for its second amount, EXC200
// gives only the text of its second, and NOFIND, without any finding, gives no line at all. The
// two empty lines under the key letters are R2's current value and RD's new value.
std::string AnomaliesAttendues()
{
    const std::string sansFD = "dépasse le prix de plus de 2,00 sans dépassement (FD)\n";
    const std::string nonAutorise = "dépasse le prix, la lettre clé ne l'autorise pas\n";
    const std::string horsTable = "dépasse le prix, lettre clé absente de la table 7\n";
    const std::string nul = "montant nul alors que le prix est positif\n";
    return Regle('=') + "\nANOMALIES A VERIFIER\n" + Regle('=') + "\n" +
           Section("Lettres clés") + "\n" + "\n" +
           Section("Paramètres d'actes") +
           "\n" +                                   // ROUND, amount 2
           Debut("EXC200", kPa2) + sansFD +
           "\n" +                                   // FDTEXT, amount 1
           "\n" +                                   // HNACT, amount 1
           Debut("ZERO", kPa1) + nul +
           Debut("ZERO", kPa2) + "égal au prix, mais son code n'est pas le code de référence\n" +
           Debut("TABLE", kPa1) + nonAutorise + Debut("TABLE", kPa2) + nonAutorise +
           Debut("ABSENT", kPa1) + horsTable + Debut("ABSENT", kPa2) + horsTable +
           "\n" +                                   // OLDVAL, amount 1 (the history's price)
           Debut("OLDVAL", kPa2) + sansFD +
           Section("Actes SPO") +
           Debut("Détartrag~", kSpo) + nul + "\n\n";
}

// Keeps the order of arrival, which is part of what the caller checks.
std::vector<std::string> Titres(const Resultat& r)
{
    std::vector<std::string> t;
    for (const Evenement& e : r.evenements)
        if (e.titre)
            t.push_back(e.texte);
    return t;
}

// The progress values received after a title, up to the next one.
std::vector<WPARAM> ProgressionApres(const Resultat& r, const std::string& titre)
{
    std::vector<WPARAM> p;
    // Values that arrive before the first title belong to no phase and are dropped.
    bool dedans = false;
    for (const Evenement& e : r.evenements) {
        if (e.titre) {
            // Every title closes the previous phase. Were the same title sent twice, the values of
            // both phases would be joined in one list.
            dedans = e.texte == titre;
            continue;
        }
        if (dedans)
            p.push_back(e.progression);
    }
    return p;
}

}  // namespace

// The act check ------------------------------------------------------------------

struct CasActe {
    const char* nom;
    const char* lettre;
    Montant montant;
    Montant prix;
    const char* code;
    const char* texte;  // nullptr: no text (care acts)
    // 1 when the amount is accepted, 0 when there is a finding, whether or not it can be
    // corrected.
    int retour;
    int statut;
    // -1 means that the check leaves its output alone. A proposed amount does not by itself mean a
    // correction: STATUT_SANS_FD gives the price here, yet mode 1 leaves such an amount as it is.
    Montant nouveau;
};

TEST_F(ControleTarifsTest, TheActCheckGivesTheStatusOfEachCase)
{
    EcrireTable7(kTable7);
    // With a price of 10.00 the limit is 12.00: an excess of 20000 units is brought back to the
    // price with the reference code, and 120100 - 100000 = 20100 is already beyond it. Beyond it,
    // "FD" in the text clears the act if the key letter is in table 7, even with flag 0. An amount
    // below the price is corrected whatever its code, except for HN.
    const CasActe cas[] = {
        {"zero with a positive price", "AA", 0, 10 * EUR, "SS", "", 0, STATUT_MONTANT_NUL, -1},
        {"zero of HN is never an anomaly", "HN", 0, 10 * EUR, "XX", "", 1, STATUT_AUCUN, 0},
        {"HN above the price is kept", "HN", 50 * EUR, 10 * EUR, "XX", "", 1, STATUT_AUCUN, 50 * EUR},
        {"HN below the price is kept", "HN", 5 * EUR, 10 * EUR, "SS", "", 1, STATUT_AUCUN, 5 * EUR},
        {"equal with another code", "AA", 10 * EUR, 10 * EUR, "XX", "", 0, STATUT_CODE_DIFFERENT, -1},
        {"equal with the reference code", "AA", 10 * EUR, 10 * EUR, "SS", "", 1, STATUT_AUCUN, 10 * EUR},
        {"zero price and zero amount", "AA", 0, 0, "SS", "", 1, STATUT_AUCUN, 0},
        {"below the price", "AA", 9 * EUR, 10 * EUR, "XX", "", 0, STATUT_SOUS_LE_PRIX, 10 * EUR},
        {"excess of exactly 2.00, reference code", "AA", 12 * EUR, 10 * EUR, "SS", "", 0, STATUT_PRIX_DEPASSE_2,
         10 * EUR},
        {"excess of 2.01, flag 1, reference code, no FD", "AA", 120100, 10 * EUR, "SS", "", 0, STATUT_SANS_FD,
         10 * EUR},
        {"excess of 2.01 with fd in lower case", "AA", 120100, 10 * EUR, "SS", "dépassement fd", 1, STATUT_AUCUN,
         120100},
        {"excess of 2.01, flag 1, another code", "AA", 120100, 10 * EUR, "XX", "", 1, STATUT_AUCUN, 120100},
        {"excess of 2.01, flag 0, no FD", "BB", 120100, 10 * EUR, "SS", "", 0, STATUT_NON_AUTORISE, -1},
        {"excess of 2.01, flag 0, FD", "BB", 120100, 10 * EUR, "SS", "FD", 1, STATUT_AUCUN, 120100},
        {"excess of 2.01, flag 0, no text", "BB", 120100, 10 * EUR, "SS", nullptr, 0, STATUT_NON_AUTORISE, -1},
        {"excess of 2.01, key letter absent", "ZZ", 120100, 10 * EUR, "SS", "FD", 0, STATUT_HORS_TABLE, -1},
        {"small excess, another code, flag 1", "AA", 11 * EUR, 10 * EUR, "XX", "", 1, STATUT_AUCUN, 11 * EUR},
        {"small excess, another code, flag 0", "BB", 11 * EUR, 10 * EUR, "XX", "", 0, STATUT_NON_AUTORISE, -1},
        {"small excess, another code, absent", "ZZ", 11 * EUR, 10 * EUR, "XX", "", 0, STATUT_HORS_TABLE, -1},
        {"a longer key letter is another line", "AAX", 11 * EUR, 10 * EUR, "XX", "", 0, STATUT_NON_AUTORISE, -1},
        {"codes compare with their case", "AA", 10 * EUR, 10 * EUR, "ss", "", 0, STATUT_CODE_DIFFERENT, -1},
    };
    // One object serves all the cases, so the outcome of a case must not depend on the ones before
    // it.
    CControleTarifs controle(nullptr);
    for (const CasActe& c : cas) {
        int statut = STATUT_AUCUN;
        // No case has an amount of -1, so finding it afterwards shows that the check wrote nothing
        // there.
        Montant nouveau = -1;
        const int retour = controle.ControlerActe(c.lettre, c.montant, c.prix, c.code, statut, nouveau, c.texte);
        EXPECT_EQ(c.retour, retour) << c.nom;
        EXPECT_EQ(c.statut, statut) << c.nom;
        EXPECT_EQ(c.nouveau, nouveau) << c.nom;
    }
}

TEST_F(ControleTarifsTest, TheWholeCentRuleRoundsOnlyFractionsOfACent)
{
    // Halves go away from zero: 50 units become 100 and 49 become 0, and -123456 goes to -123500
    // just as its positive twin goes to 123500.
    const struct {
        Montant montant;
        int statut;
        Montant nouveau;
    } cas[] = {
        {123456, STATUT_ARRONDI, 123500}, {123400, STATUT_AUCUN, 123400}, {-123456, STATUT_ARRONDI, -123500},
        {50, STATUT_ARRONDI, 100},        {49, STATUT_ARRONDI, 0},         {0, STATUT_AUCUN, 0},
    };
    for (const auto& c : cas) {
        int statut = STATUT_AUCUN;
        // Unlike in the act check, the output is always filled: an amount already in whole cents
        // comes back unchanged with STATUT_AUCUN, so -7 must be gone in every case.
        Montant nouveau = -7;
        CControleTarifs::ArrondirSiNecessaire(c.montant, nouveau, statut);
        EXPECT_EQ(c.statut, statut) << c.montant;
        EXPECT_EQ(c.nouveau, nouveau) << c.montant;
    }
}

TEST_F(ControleTarifsDonnees, ThePriceComesFromTheKeyLetterOrItsHistoryToTheCent)
{
    CControleTarifs controle(nullptr);
    // The case RD at 33 shows that only the result is rounded: 123456 * 33 / 100 = 40740 gives
    // 4.07, whereas rounding the key letter to 12.35 first would give 4.0755 and so 4.08.
    const struct {
        const char* lettre;
        UINT32 coefficient;
        UINT32 jour;
        Montant prix;
    } cas[] = {
        {"AA", 100, 0, 10 * EUR},       // today: the current value
        {"AA", 150, 0, 15 * EUR},       // coefficient in hundredths
        {"RD", 100, 0, 123500},         // 12.3456 to the nearest cent
        {"RD", 33, 0, 40700},           // 4.074048 -> 4.07
        {"OLD", 100, 0, 5 * EUR},       // before its current period: the history's value
        {"OLD", 100, 60000, 8 * EUR},   // from its start on: the current value
        {"OLD", 100, 20000, 8 * EUR},   // no history period holds the day: the current value
        {"ZZ", 100, 0, 0},              // not a key letter of the category
    };
    // Status 4 is Btrieve's answer for a key that is not found, which looking up "ZZ" brings
    // about. The object has to live as long as the loop.
    CSilenceStatuts silence(GetBtrieveParamGeneraux(), 4);  // the unknown key letter
    for (const auto& c : cas)
        EXPECT_EQ(c.prix, controle.CalculerPrixActe(c.lettre, c.coefficient, "", c.jour))
            << c.lettre << " " << c.coefficient << " " << c.jour;
}

// Mode 0 ---------------------------------------------------------------------------

TEST_F(ControleTarifsDonnees, ModeZeroWritesTheReportByteForByteAndChangesNoRecord)
{
    MemoriserAvant();
    const Resultat r = Lancer(0);
    ASSERT_TRUE(r.termine);
    EXPECT_EQ(0, r.code);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(CorrectionsAttendues(), std::string(r.corrections));
    // Both texts are compared in memory with bare line feeds; the file holds the two one after the
    // other with the line ends converted.
    EXPECT_EQ(AnomaliesAttendues(), std::string(r.anomalies));
    EXPECT_EQ(EnTexte(CorrectionsAttendues() + AnomaliesAttendues()), Rapport());

    const auto pg = Lire<TParamGeneraux>(GetBtrieveParamGeneraux());
    const auto pa = Lire<TParamActes>(GetBtrieveParamActes());
    const auto spo = Lire<TActesSPO>(GetBtrieveActesSPO());
    // Asserted, not just expected, because the loops below index the earlier copies by the new
    // sizes.
    ASSERT_EQ(m_pgAvant.size(), pg.size());
    ASSERT_EQ(m_paAvant.size(), pa.size());
    ASSERT_EQ(m_spoAvant.size(), spo.size());
    for (std::size_t i = 0; i < pg.size(); ++i)
        EXPECT_EQ(0, std::memcmp(&m_pgAvant[i], &pg[i], sizeof(TParamGeneraux))) << i;
    for (std::size_t i = 0; i < pa.size(); ++i)
        EXPECT_EQ(0, std::memcmp(&m_paAvant[i], &pa[i], sizeof(TParamActes))) << i;
    for (std::size_t i = 0; i < spo.size(); ++i)
        EXPECT_EQ(0, std::memcmp(&m_spoAvant[i], &spo[i], sizeof(TActesSPO))) << i;
}

TEST_F(ControleTarifsTest, ModeZeroWithoutFindingsWritesNoFileAndGivesEmptyReports)
{
    EcrireTable7(kTable7);
    TParamGeneraux categorie{};
    AfxCopyField(categorie.Categorie, "LC");
    Inserer(GetBtrieveParamGeneraux(), categorie);
    // Everything here agrees: the current and the new value are whole cents, and the act's amounts
    // are 10.00 at coefficient 100 and 20.00 at 200. With no finding the job leaves out even the
    // headings and creates no file.
    Inserer(GetBtrieveParamGeneraux(), LettreCle("AA", 10 * EUR, 11 * EUR));
    Inserer(GetBtrieveParamActes(), ParamActe(1, "BON", "AA", 10 * EUR, 100, "SS", 20 * EUR, 200, "SS"));
    Inserer(GetBtrieveActesSPO(), ActeSPO(1, JOUR_2002, ' ', 0, "AA", 10 * EUR, "SS", "BON"));
    const Resultat r = Lancer(0);
    ASSERT_TRUE(r.termine);
    EXPECT_EQ(0, r.code);
    EXPECT_TRUE(r.anomalies.IsEmpty());
    EXPECT_TRUE(r.corrections.IsEmpty());
    EXPECT_FALSE(RapportExiste());
}

TEST_F(ControleTarifsDonnees, TitlesAndProgressArriveInOrderAndEveryTitleBufferIsFreed)
{
    // Taken before the job, so that the final comparison counts only the title buffers this job
    // handed out.
    const long avant = TitresProgressionEnCirculation();
    // Mode 1 is needed for this list, as the three update phases are among the expected titles.
    const Resultat r = Lancer(1);
    ASSERT_TRUE(r.termine);
    EXPECT_EQ(0, r.code);
    const std::vector<std::string> titres = {
        "Parcours des lettres clefs",      "Mise à jour des lettres clefs", "Parcours des paramètres d'actes",
        "Mise à jour des paramètres d'actes", "Parcours des actes SPO",      "Mise à jour des actes SPO"};
    EXPECT_EQ(titres, Titres(r));
    // 9 general parameters, 7 key letters counted (not the category's own entry).
    EXPECT_EQ((std::vector<WPARAM>{22, 44, 66, 88, 111, 133, 155}), ProgressionApres(r, titres[0]));
    // Each phase runs to 200, in whole numbers: with 9 records the steps are 200 / 9 = 22, 400 / 9
    // = 44 and so on. The key letter walk ends at 7 * 200 / 9 = 155, as two of the nine records
    // are not counted. Here the two findings, R2 and RD, give steps of 100.
    EXPECT_EQ((std::vector<WPARAM>{100, 200}), ProgressionApres(r, titres[1]));
    EXPECT_EQ((std::vector<WPARAM>{22, 44, 66, 88, 111, 133, 155, 177, 200}), ProgressionApres(r, titres[2]));
    // 8 findings, 4 of them corrected: progress after every finding.
    EXPECT_EQ((std::vector<WPARAM>{25, 50, 75, 100, 125, 150, 175, 200}), ProgressionApres(r, titres[3]));
    // Care acts from 2002 on, skipped ones counted too, 500 to a turn.
    EXPECT_EQ((std::vector<WPARAM>{0, 0, 1, 1, 2}), ProgressionApres(r, titres[4]));
    // Three findings: the two corrected acts and the zero amount of act 6, which is counted
    // although nothing is written for it.
    EXPECT_EQ((std::vector<WPARAM>{66, 133, 200}), ProgressionApres(r, titres[5]));
    EXPECT_EQ(avant, TitresProgressionEnCirculation());
}

TEST_F(ControleTarifsDonnees, ATitleThatCannotBePostedIsFreedByTheJob)
{
    const long avant = TitresProgressionEnCirculation();
    // The last argument makes the posting of messages fail, so no receiver can free the titles.
    // The job must do so itself and still finish its report.
    const Resultat r = Lancer(0, {}, true);
    ASSERT_TRUE(r.termine);
    EXPECT_EQ(0, r.code);
    EXPECT_TRUE(r.evenements.empty());
    EXPECT_EQ(avant, TitresProgressionEnCirculation());
    EXPECT_EQ(EnTexte(CorrectionsAttendues() + AnomaliesAttendues()), Rapport());
}

// Mode 1 ---------------------------------------------------------------------------

TEST_F(ControleTarifsDonnees, ModeOneChangesExactlyTheCorrectedAmounts)
{
    MemoriserAvant();
    const Resultat r = Lancer(1);
    ASSERT_TRUE(r.termine);
    EXPECT_EQ(0, r.code);
    EXPECT_TRUE(r.messages.empty());
    // Mode 1 corrects and writes no report file, and it hands back no list of anomalies.
    EXPECT_FALSE(RapportExiste());
    EXPECT_TRUE(r.anomalies.IsEmpty());

    // The expected state is the earlier copy with only the corrected fields changed, so the byte
    // comparison below fails on a missing correction as well as on one too many.
    std::vector<TParamGeneraux> pg = m_pgAvant;
    for (TParamGeneraux& p : pg) {
        if (std::strcmp(p.Code, "RD") == 0)
            p.LettreCle.Valeur = 123500;
        if (std::strcmp(p.Code, "R2") == 0)
            p.LettreCle.NouvelleValeur = 12300;
    }
    std::vector<TParamActes> pa = m_paAvant;
    pa[1].Montant1 = 10 * EUR;  // ROUND
    pa[2].Montant1 = 10 * EUR;  // EXC200: the second amount (status 7) stays
    pa[3].Montant2 = 10 * EUR;  // FDTEXT
    pa[4].Montant2 = 5000;      // HNACT: only the fraction
    std::vector<TActesSPO> spo = m_spoAvant;
    // Acts 2 and 3: one loses its fraction of a cent, the other is raised from 9.00 to the price
    // of 10.00.
    spo[1].Montant = 10 * EUR;
    spo[2].Montant = 10 * EUR;

    const auto pgApres = Lire<TParamGeneraux>(GetBtrieveParamGeneraux());
    const auto paApres = Lire<TParamActes>(GetBtrieveParamActes());
    const auto spoApres = Lire<TActesSPO>(GetBtrieveActesSPO());
    ASSERT_EQ(pg.size(), pgApres.size());
    ASSERT_EQ(pa.size(), paApres.size());
    ASSERT_EQ(spo.size(), spoApres.size());
    for (std::size_t i = 0; i < pg.size(); ++i)
        EXPECT_EQ(0, std::memcmp(&pg[i], &pgApres[i], sizeof(TParamGeneraux))) << pg[i].Code;
    for (std::size_t i = 0; i < pa.size(); ++i)
        EXPECT_EQ(0, std::memcmp(&pa[i], &paApres[i], sizeof(TParamActes))) << pa[i].CodeActe;
    for (std::size_t i = 0; i < spo.size(); ++i)
        EXPECT_EQ(0, std::memcmp(&spo[i], &spoApres[i], sizeof(TActesSPO))) << spo[i].Libelle;
}

TEST_F(ControleTarifsDonnees, AChangeMadeByAnotherWorkstationDuringTheJobSurvivesTheCorrection)
{
    qxtest::TempFolder signaux{"qxtarifssig"};
    qxtest::ChildProcess poste;
    // The other process takes a lock on act 3 and keeps it. The job can read the act in its walk
    // but has to wait for the lock when it comes to correct it.
    ASSERT_TRUE(poste.Start(qxtest::BinPath("app_settings_poste_tarifs.exe"), {m_fichier, "3", signaux.Path()}));
    // Waits up to 2000 * 10 ms, about 20 seconds, for the sign that the act is held; starting the
    // job earlier would leave it open who gets the act first.
    for (int i = 0; i < 2000 && !signaux.Exists("pret"); ++i)
        Sleep(10);
    ASSERT_TRUE(signaux.Exists("pret"));
    // Once the walk is over, the other workstation changes the act it holds.
    const Resultat r = Lancer(1, [&](const std::string& titre) {
        // This title comes after the walk, so the job has already seen the act with its old text.
        // Only now is the other process told to change and release it.
        if (titre == "Mise à jour des actes SPO")
            signaux.WriteFile("modifier", "");
    });
    // The other process loops until this file appears, so it must be written before the wait
    // below, and before any ASSERT that could leave the test.
    signaux.WriteFile("fin", "");
    EXPECT_EQ(0, poste.Wait());
    ASSERT_TRUE(r.termine);
    EXPECT_EQ(0, r.code);
    EXPECT_TRUE(signaux.Exists("modifie"));
    CBtrieveActesSPO* spo = GetBtrieveActesSPO();
    ASSERT_EQ(BT_OK, spo->GetEqual(0, 3L));
    // The new text comes from the other workstation and the amount from the job. Both survive only
    // if the job reads the act again under its own lock and does not write back the copy from its
    // walk.
    EXPECT_STREQ("MODIFIE AILLEURS", spo->Acte().Libelle);
    EXPECT_EQ(10 * EUR, spo->Acte().Montant);
}

// Stops and failures -----------------------------------------------------------------

TEST_F(ControleTarifsDonnees, ALockedRecordStopsTheJobAndKeepsTheEarlierCorrections)
{
    MemoriserAvant();
    // Shortens the wait for a lock, as this time the other process is never told to release the
    // act: the job has to give up while it is still held.
    FixeDelaiAttenteVerrou(300);
    qxtest::TempFolder signaux{"qxtarifssig"};
    qxtest::ChildProcess poste;
    ASSERT_TRUE(poste.Start(qxtest::BinPath("app_settings_poste_tarifs.exe"), {m_fichier, "3", signaux.Path()}));
    for (int i = 0; i < 2000 && !signaux.Exists("pret"); ++i)
        Sleep(10);
    ASSERT_TRUE(signaux.Exists("pret"));
    const Resultat r = Lancer(1);
    // Written only after the job has ended, so the act stays locked for the whole run.
    signaux.WriteFile("fin", "");
    EXPECT_EQ(0, poste.Wait());
    ASSERT_TRUE(r.termine);
    EXPECT_EQ(-1, r.code);
    ASSERT_EQ(1u, r.messages.size());
    EXPECT_NE(std::string::npos, r.messages[0].message.find("La mise à jour des tarifs a été refusée"));
    CBtrieveActesSPO* spo = GetBtrieveActesSPO();
    ASSERT_EQ(BT_OK, spo->GetEqual(0, 2L));
    // Corrections are written one by one in the order of the acts and are not taken back: act 2
    // precedes the held act 3 and keeps its new amount.
    EXPECT_EQ(10 * EUR, spo->Acte().Montant);  // before the held one: written
    ASSERT_EQ(BT_OK, spo->GetEqual(0, 3L));
    // The refused act must be byte for byte what it was, with no half-made correction.
    EXPECT_EQ(0, std::memcmp(&m_spoAvant[2], &spo->Acte(), sizeof(TActesSPO)));
    CBtrieveParamActes* pa = GetBtrieveParamActes();
    ASSERT_EQ(BT_OK, pa->GetEqual(0, 2L));
    EXPECT_EQ(10 * EUR, pa->ParamActe().Montant1);  // an earlier table: written
}

TEST_F(ControleTarifsDonnees, AMissingTableFileStopsTheJob)
{
    // The file was written by SetUp, so the job starts with good records and fails on the table
    // alone.
    ASSERT_TRUE(DeleteFileA(m_application.File("TABLES\\TABLE7.TAB").c_str()));
    const Resultat r = Lancer(0);
    ASSERT_TRUE(r.termine);
    EXPECT_EQ(-1, r.code);
    ASSERT_EQ(1u, r.messages.size());
    const std::string attendu = "Impossible d'ouvrir le fichier " + m_application.Path() + "TABLES\\TABLE7.TAB.";
    // Position 0 means that the message begins with this text; the wording of the system's
    // description after it varies and is not compared.
    EXPECT_EQ(0u, r.messages[0].message.find(attendu)) << r.messages[0].title << "/" << r.messages[0].message << "/" << r.messages[0].handled;
    // The margin of 2 leaves room for a separator, so the test needs some real text after it.
    EXPECT_GT(r.messages[0].message.size(), attendu.size() + 2);  // the system's description follows
    EXPECT_FALSE(RapportExiste());
    EXPECT_TRUE(r.anomalies.IsEmpty());
}

TEST_F(ControleTarifsDonnees, AnUnwritableReportIsToldAndTheJobStillEnds)
{
    // A folder in the report's place: the file cannot be replaced.
    ASSERT_TRUE(CreateDirectoryA(m_donnees.File("CONTROLTARIFS.LOG").c_str(), nullptr));
    const Resultat r = Lancer(0);
    ASSERT_TRUE(r.termine);
    // A report that cannot be saved is not a failure of the job: the code stays 0 and the texts
    // are still returned for the summary dialog.
    EXPECT_EQ(0, r.code);
    ASSERT_EQ(1u, r.messages.size());
    EXPECT_EQ(0u, r.messages[0].message.find("Impossible de créer le fichier de rapport.\n\n"))
        << r.messages[0].message;
    EXPECT_GT(r.messages[0].message.size(), std::strlen("Impossible de créer le fichier de rapport.\n\n"));
    EXPECT_EQ(CorrectionsAttendues(), std::string(r.corrections));
    // The job writes the report under this name before putting it in place, and must remove it
    // when the replacement fails.
    EXPECT_FALSE(m_donnees.Exists("CONTROLTARIFS.LOG.tmp"));
}

// The summary dialog ---------------------------------------------------------------

TEST_F(ControleTarifsDonnees, TheSummaryShowsTheReportInAWhiteReadOnlyEdit)
{
    // Mode 0 provides both the texts given to the dialog and the report file on disk that the
    // print button needs.
    const Resultat r = Lancer(0);
    ASSERT_TRUE(r.termine);
    qxtest::DialogAnswerer repondeur;
    std::string texte;
    // These start as false, so the checks after the dialog fail if the answering step never ran.
    bool lectureSeule = false;
    bool blanc = false;
    bool imprimable = false;
    repondeur.Then([&](qxtest::DialogView& vue) {
        texte = vue.Text(5083);
        HWND edit = GetDlgItem(vue.Handle(), 5083);
        lectureSeule = (GetWindowLongA(edit, GWL_STYLE) & ES_READONLY) != 0;
        HDC dc = GetDC(edit);
        // A read-only edit asks its parent for colours with WM_CTLCOLORSTATIC, not
        // WM_CTLCOLOREDIT. The test sends that message itself, with a real device context in which
        // the dialog can set its colours.
        const HBRUSH pinceau = reinterpret_cast<HBRUSH>(
            SendMessageA(vue.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit)));
        // Both are needed for an even white: the brush fills the control's area, the background
        // colour lies behind the letters.
        blanc = pinceau == GetStockObject(WHITE_BRUSH) && GetBkColor(dc) == RGB(255, 255, 255);
        ReleaseDC(edit, dc);
        imprimable = vue.IsEnabled(24114);
        vue.Press(IDOK);
    });
    CDlgResumeControleTarifs dialogue(r.corrections, r.anomalies);
    EXPECT_EQ(IDOK, dialogue.DoModal());
    EXPECT_EQ(0u, repondeur.Pending());
    EXPECT_EQ(EnTexte(CorrectionsAttendues() + AnomaliesAttendues()), texte);
    EXPECT_TRUE(lectureSeule);
    EXPECT_TRUE(blanc);
    EXPECT_TRUE(imprimable);
}

TEST_F(ControleTarifsDonnees, ThePrintButtonHandsTheReportFileToTheSystemsPrintAction)
{
    // The print action of ".log" files: a stand-in that notes the file it got.
    // (Wine reads the associations of the machine's classes only.)
    const std::string classes;
    // Skips the test when the machine already has its own setting for ".log", which the test would
    // otherwise overwrite and then delete.
    if (qxtest::RegKeyExists(HKEY_CLASSES_ROOT, ".log"))
        GTEST_SKIP() << "an existing .log association is left alone";
    // Removes the two keys in its destructor. It is created before they are written because a
    // failing ASSERT returns from the test at once, and the keys must go in that case too.
    struct Nettoyage {
        std::string classes;
        ~Nettoyage()
        {
            qxtest::RegDeleteTree(HKEY_CLASSES_ROOT, classes + "QxTestJournalTarifs");
            qxtest::RegDeleteTree(HKEY_CLASSES_ROOT, classes + ".log");
        }
    } nettoyage{classes};
    qxtest::TempFolder sortie{"qxtarifsimpr"};
    const std::string note = sortie.File("imprime.txt");
    // Windows finds the print action in two steps: the extension names a class, and the class
    // holds the command under shell\print\command.
    ASSERT_TRUE(qxtest::RegWriteString(HKEY_CLASSES_ROOT, classes + ".log", "", "QxTestJournalTarifs"));
    // The system puts the path of the printed file in place of %1. The quotes keep paths with
    // blanks in one piece, so the program gets exactly "imprime", the file and the note.
    ASSERT_TRUE(qxtest::RegWriteString(HKEY_CLASSES_ROOT, classes + "QxTestJournalTarifs\\shell\\print\\command", "",
                                       "\"" + qxtest::BinPath("app_settings_poste_tarifs.exe") + "\" imprime \"%1\" \"" +
                                           note + "\""));
    const Resultat r = Lancer(0);
    ASSERT_TRUE(r.termine);
    qxtest::DialogAnswerer repondeur;
    repondeur.Then([&](qxtest::DialogView& vue) {
        // The dialog is closed right after the print button, without waiting for the started
        // program; hence the polling below, for at most 500 * 20 ms = 10 seconds.
        vue.Press(24114);
        vue.Press(IDOK);
    });
    CDlgResumeControleTarifs dialogue(r.corrections, r.anomalies);
    EXPECT_EQ(IDOK, dialogue.DoModal());
    // The stand-in writes its note whole under another name, then renames it.
    for (int i = 0; i < 500 && !sortie.Exists("imprime.txt"); ++i)
        Sleep(20);
    ASSERT_TRUE(sortie.Exists("imprime.txt"));
    // Compared without regard to case, since Windows file names ignore it and the path may come
    // back spelt differently.
    EXPECT_EQ(0, _stricmp(m_donnees.File("CONTROLTARIFS.LOG").c_str(), sortie.ReadFile("imprime.txt").c_str()))
        << sortie.ReadFile("imprime.txt");
}
