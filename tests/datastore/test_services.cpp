// Services of the library: next numbers, practice record, patient area,
// rights, a patient's records, general parameters, amounts.

#include "datastore_fixture.h"

#include <cstring>

namespace {

// Starts from an all-zero record, so a test names just the fields it looks at. The amount lands in
// MontantDate.Montant, which the balance test below adds up; the other callers leave it and the
// practitioner at 0.
TFichePatient Fiche(int numero, int patient, std::uint32_t type, int praticien = 0, __int64 montant = 0)
{
    TFichePatient f{};
    f.Numero = static_cast<std::uint32_t>(numero);
    f.NumeroPatient = static_cast<std::uint32_t>(patient);
    f.Type = type;
    f.NumeroPraticien = praticien;
    f.MontantDate.Montant = montant;
    return f;
}

// valeur goes into LettreCle.Valeur, the field that the currency test fills with its rates. The
// list test leaves it at 0.
TParamGeneraux Parametre(const char* categorie, const char* code, const char* libelle, __int64 valeur = 0)
{
    TParamGeneraux p{};
    AfxCopyField(p.Categorie, categorie);
    AfxCopyField(p.Code, code);
    AfxCopyField(p.Libelle, libelle);
    p.LettreCle.Valeur = valeur;
    return p;
}

// Turns the array into a plain vector, so that one comparison checks the number of lines, their
// order and their text together.
std::vector<std::string> Lignes(const CStringArray& tableau)
{
    std::vector<std::string> lignes;
    for (INT_PTR i = 0; i < tableau.GetSize(); ++i)
        lignes.push_back(tableau[i].str());
    return lignes;
}

// A window that keeps what it is sent.
std::vector<std::pair<WPARAM, std::uint32_t>> g_recus;
// Takes the record's number out while the message is being handled and keeps no pointer to the
// record. g_recus outlives a test, so whoever uses this window clears it first.
LRESULT CALLBACK Recepteur(HWND h, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_APP + 7) {
        g_recus.emplace_back(w, reinterpret_cast<const TFichePatient*>(l)->Numero);
        return 1;
    }
    return DefWindowProcA(h, message, w, l);
}

}  // namespace

using Services = DataStoreTest;

TEST_F(Services, NextNumbersAreNeverGivenTwicePerTable)
{
    // An empty table starts at 1, which leaves 0 free to mean failure, as the end of this test
    // checks.
    EXPECT_EQ(DonneNumeroSuivant(m_patients), 1);
    InsererPatients({Patient(1, "UN")});
    EXPECT_EQ(DonneNumeroSuivant(m_patients), 2);
    InsererPatients({Patient(2, "DEUX")});
    ASSERT_EQ(m_patients->GetEqual(0, 2L), BT_OK);
    ASSERT_EQ(m_patients->Delete(), BT_OK);
    // The highest number still stored is 1 here, so a count taken from the remaining rows would
    // give 2. The answer 3 shows that the deleted number is remembered.
    EXPECT_EQ(DonneNumeroSuivant(m_patients), 3) << "the highest number deleted is not given again";
    InsererPatients({Patient(100, "CENT")});
    EXPECT_EQ(DonneNumeroSuivant(m_patients), 101) << "a number stored by hand moves the count on";

    // The patients' count stands at 101 by now, yet this table starts at 1: the counts do not mix.
    CBtrievePraticiens* praticiens = GetBtrievePraticiens();
    ASSERT_TRUE(praticiens->OpenTable(1));
    EXPECT_EQ(DonneNumeroSuivant(praticiens), 1);
    praticiens->Close();
    // The closed table is expected to report an error below, so its message is silenced first. The
    // variable argument list has to end with 0, and the 0 alone further down brings the messages
    // back.
    praticiens->NePasAfficher(BT_FICHIER_NON_OUVERT, 0);
    EXPECT_EQ(DonneNumeroSuivant(praticiens), 0);
    EXPECT_EQ(praticiens->GetStatus(), BT_FICHIER_NON_OUVERT);
    praticiens->NePasAfficher(0);
    EXPECT_EQ(DonneNumeroSuivant(nullptr), 0);
}

TEST_F(Services, ThePracticeRecordComesBackByteForByte)
{
    CFileCabinet* cabinet = GetFileCabinet();
    ASSERT_TRUE(cabinet->Open());
    // A failed read must also leave the buffer all zero, which the comparison with vide checks
    // over the whole structure, padding included.
    EXPECT_EQ(cabinet->Read(), BT_CLE_NON_TROUVEE) << "a new data file has no practice record";
    const TCabinet vide{};
    EXPECT_EQ(std::memcmp(&cabinet->Cabinet(), &vide, sizeof vide), 0);

    TCabinet ecrit{};
    // Gives neighbouring bytes different values: 7, 38, 69 and so on, wrapping at 256 (byte 9 is
    // 279 + 7 = 286, stored as 30). As 31 is odd, the pattern repeats only after 256 bytes, so a
    // shifted or cut record does not compare equal.
    for (std::size_t i = 0; i < sizeof ecrit; ++i)
        reinterpret_cast<std::uint8_t*>(&ecrit)[i] = static_cast<std::uint8_t>(i * 31 + 7);
    AfxCopyField(ecrit.Identification, "Cabinet dentaire des Écoles");
    AfxCopyField(ecrit.Devise1, "EUR");
    ecrit.DroitsUtilisateurs = 1;
    // Cabinet() gives access to the object's own buffer, and Write takes no argument: what is to
    // be stored has to be put there beforehand.
    cabinet->Cabinet() = ecrit;
    ASSERT_EQ(cabinet->Write(), BT_OK);
    cabinet->Close();
    GetBTrieveDatabase()->Reset();

    // The buffer still holds what was written. Without clearing it, the comparison below would
    // succeed even if Read filled in nothing.
    std::memset(&cabinet->Cabinet(), 0, sizeof(TCabinet));
    ASSERT_TRUE(cabinet->Open());
    ASSERT_EQ(cabinet->Read(), BT_OK);
    EXPECT_EQ(std::memcmp(&cabinet->Cabinet(), &ecrit, sizeof ecrit), 0);
    EXPECT_STREQ(cabinet->Cabinet().Identification, "Cabinet dentaire des Écoles");
    EXPECT_EQ(cabinet->Close(), BT_OK);
    EXPECT_EQ(cabinet->Close(), BT_OK) << "closing twice does no harm";
    // The practice record differs from the tables here: on a closed table GetFirst returns
    // BT_FICHIER_NON_OUVERT, while Write after Close throws.
    EXPECT_THROW(cabinet->Write(), CBtrieveException);
}

TEST_F(Services, ThePatientAreaHoldsThePatientItsHeadsAndItsCoverage)
{
    CBtrieveMutuelle* mutuelles = GetBtrieveMutuelle();
    CBtrieveRegimeObligatoire* regimes = GetBtrieveRegimeObligatoire();
    ASSERT_TRUE(mutuelles->OpenTable(1));
    ASSERT_TRUE(regimes->OpenTable(1));
    TMutuelle m{};
    m.Numero = 10;
    AfxCopyField(m.Nom, "MUTUELLE");
    ASSERT_EQ(mutuelles->Insert(m), BT_OK);
    TRegimeObligatoire r{};
    r.Numero = 20;
    AfxCopyField(r.Nom, "CPAM");
    ASSERT_EQ(regimes->Insert(r), BT_OK);
    // Patient 3 is linked to patients 1 and 2, in that order, and gets one insurer number and one
    // scheme number. The slots checked below follow from these four values.
    TPatient p = Patient(3, "MEMBRE", 1, 2);
    p.NumeroMutuelle1 = 10;
    p.NumeroRegime = 20;
    InsererPatients({Patient(1, "TETE1"), Patient(2, "TETE2"), p});
    // Puts the table on patient 1, so that the check after the read of patient 3 can tell whether
    // the table's buffer was touched.
    ASSERT_EQ(m_patients->GetEqual(0, 1L), BT_OK);

    TDossierPatient dossier;
    // Fills the area with a value that is neither zero nor valid data, so a slot the call forgets
    // to write cannot pass for an empty one.
    std::memset(&dossier, 0xAB, sizeof dossier);
    ASSERT_EQ(LireDossierPatient(3, &dossier), BT_OK);
    EXPECT_EQ(dossier.m_Patient.Numero, 3);
    EXPECT_STREQ(dossier.m_PatientLie2.Nom, "TETE1") << "the first link's head is in the second slot";
    EXPECT_STREQ(dossier.m_PatientLie1.Nom, "TETE2");
    // Coverage 1 comes from NumeroMutuelle1 and coverage 3 from NumeroRegime. Coverage 2 has
    // nothing behind it and must read as zero, not as the 0xAB filling.
    EXPECT_EQ(dossier.m_Couverture1.Numero, 10u);
    EXPECT_EQ(dossier.m_Couverture2.Numero, 0u);
    EXPECT_STREQ(dossier.m_Couverture3.Nom, "CPAM");
    EXPECT_EQ(m_patients->Patient().Numero, 1) << "the table's buffer stays as it was";

    // The area is reused on purpose without refilling it: patient 1 has no links and no scheme, so
    // what patient 3 left in those slots has to be cleared by the call.
    ASSERT_EQ(LireDossierPatient(1, &dossier), BT_OK);
    EXPECT_EQ(dossier.m_PatientLie1.Numero, 0);
    EXPECT_EQ(dossier.m_Couverture3.Numero, 0u);

    // Number 0 is a request for a blank patient and succeeds, with Numero set to -1. An unknown
    // number such as 99 fails instead and leaves the area all zero, so callers can tell the two
    // apart.
    ASSERT_EQ(LireDossierPatient(0, &dossier), BT_OK);
    EXPECT_EQ(dossier.m_Patient.Numero, -1) << "a new record";
    EXPECT_EQ(dossier.m_PatientLie2.Numero, 0);

    std::memset(&dossier, 0xAB, sizeof dossier);
    EXPECT_EQ(LireDossierPatient(99, &dossier), BT_CLE_NON_TROUVEE);
    const TDossierPatient vide{};
    EXPECT_EQ(std::memcmp(&dossier, &vide, sizeof vide), 0) << "an unknown number leaves no patient open";
    EXPECT_EQ(LireDossierPatient(3, nullptr), BT_TAILLE_ENREGISTREMENT);
}

TEST_F(Services, RightsAreReadFromTheUsersRecord)
{
    TUtilisateur u{};
    // Droits is indexed by the right, and each level is one bit of that entry: 0b101 has bits 0
    // and 2 set, so level 1 of right 29 is refused.
    u.Droits[29] = 0b101;  // levels 0 and 2
    u.Droits[199] = 0x80;  // level 7
    struct Cas {
        int droit, niveau;
        BOOL attendu;
    };
    // Besides set and clear bits, the cases step just outside both ranges: rights -1 and 200,
    // levels -1 and 8. These have to answer FALSE rather than read next to the array or shift too
    // far.
    for (const Cas& c : {Cas{29, 0, TRUE}, Cas{29, 1, FALSE}, Cas{29, 2, TRUE}, Cas{30, 0, FALSE},
                         Cas{199, 7, TRUE}, Cas{199, 6, FALSE}, Cas{200, 0, FALSE}, Cas{-1, 0, FALSE},
                         Cas{29, 8, FALSE}, Cas{29, -1, FALSE}}) {
        EXPECT_EQ(VerifieDroitUtilisateur(c.droit, c.niveau, &u), c.attendu) << c.droit << "/" << c.niveau;
    }
    EXPECT_FALSE(VerifieDroitUtilisateur(29, 0, nullptr));
}

TEST_F(Services, APatientsRecordsComeAsCopiesOrAsMessages)
{
    CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient();
    ASSERT_TRUE(fiches->OpenTable(1));
    // The record of patient 6 sits between those of patient 5, so a read that ran on by number
    // alone would pick it up.
    for (const TFichePatient& f : {Fiche(1, 5, 0x140), Fiche(2, 6, 0x140), Fiche(3, 5, 0), Fiche(4, 5, 0x140),
                                   Fiche(5, 5, 0xD1)})
        ASSERT_EQ(fiches->Insert(f), BT_OK);
    ASSERT_EQ(fiches->GetEqual(0, 2L), BT_OK);

    struct Cas {
        int patient, type;
        std::vector<std::uint32_t> numeros;
    };
    // Type -1 takes records of every type, whereas 0 is a type of its own: for patient 5 it finds
    // just record 3. A type or patient without records gives 0 and an empty array, not an error.
    for (const Cas& c : {Cas{5, -1, {1, 3, 4, 5}}, Cas{5, 0x140, {1, 4}}, Cas{5, 0, {3}}, Cas{5, 0x160, {}},
                         Cas{6, -1, {2}}, Cas{7, -1, {}}}) {
        CPtrArray copies;
        EXPECT_EQ(fiches->LireEnregistrementsPatient(c.patient, copies, c.type), static_cast<int>(c.numeros.size()));
        std::vector<std::uint32_t> lus;
        for (INT_PTR i = 0; i < copies.GetSize(); ++i)
            lus.push_back(static_cast<const TFichePatient*>(copies[i])->Numero);
        EXPECT_EQ(lus, c.numeros) << "patient " << c.patient << " type " << c.type;
        // The array holds pointers to copies that the caller has to release. This call frees them
        // and empties the array, so the numbers are taken out before it.
        CBTrieveRecordset::LibereEnregistrements(copies);
        EXPECT_EQ(copies.GetSize(), 0);
    }
    EXPECT_EQ(fiches->Fiche().Numero, 2u) << "the table's buffer stays as it was";
    // The table was left on record 2. Had the reads for patients 5 to 7 moved it, the next record
    // would not be number 3.
    ASSERT_EQ(fiches->GetNext(), BT_OK) << "and so does its position";
    EXPECT_EQ(fiches->Fiche().Numero, 3u);

    WNDCLASSA classe{};
    classe.lpfnWndProc = Recepteur;
    classe.hInstance = GetModuleHandleA(nullptr);
    classe.lpszClassName = "QxRecepteurFiches";
    RegisterClassA(&classe);
    // A message-only window is enough to receive the records and never appears on screen. Creation
    // fails if the class is unknown, so the check below covers the registration as well.
    HWND fenetre = CreateWindowA("QxRecepteurFiches", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 classe.hInstance, nullptr);
    ASSERT_NE(fenetre, nullptr);
    g_recus.clear();
    EXPECT_EQ(fiches->EnvoyerEnregistrementsPatient(5, fenetre, WM_APP + 7, 0x140), 2);
    // wParam carries the position in the sequence, counted from 0, and lParam the record: records
    // 1 and 4 arrive as 0 and 1.
    EXPECT_EQ(g_recus, (std::vector<std::pair<WPARAM, std::uint32_t>>{{0, 1}, {1, 4}}));
    DestroyWindow(fenetre);

    // The questionnaire chunks by their kind byte.
    CBtrieveQuestionaire* questionnaire = GetBtrieveQuestionaire();
    ASSERT_TRUE(questionnaire->OpenTable(1));
    for (std::uint8_t genre : {1, 2, 1}) {
        TQuestionaire q{};
        // The number is asked for afresh before each insert, because the row just stored moves the
        // count on.
        q.Numero = static_cast<std::uint32_t>(DonneNumeroSuivant(questionnaire));
        q.NumeroPatient = 5;
        q.Genre = genre;
        ASSERT_EQ(questionnaire->Insert(q), BT_OK);
    }
    CPtrArray morceaux;
    EXPECT_EQ(questionnaire->LireEnregistrementsPatient(5, morceaux, 1), 2);
    CBTrieveRecordset::LibereEnregistrements(morceaux);
    // A table without a patient key says so.
    m_patients->NePasAfficher(BT_NUMERO_CLE_INVALIDE, 0);
    // -1 keeps this error apart from 0, which means that the patient simply has no records.
    EXPECT_EQ(m_patients->LireEnregistrementsPatient(5, morceaux), -1);
    EXPECT_EQ(m_patients->GetStatus(), BT_NUMERO_CLE_INVALIDE);
}

TEST_F(Services, GeneralParametersFillListsByCategory)
{
    CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux();
    ASSERT_TRUE(parametres->OpenTable(1));
    // The rows are chosen to catch wrong matches: CIVX and CI would slip in if only a prefix were
    // compared, and code 02 is stored before 01 so that the order cannot come from insertion.
    for (const TParamGeneraux& p :
         {Parametre("CIV", "", "Civilités"), Parametre("CIV", "02", "Madame"), Parametre("CIV", "01", "Monsieur"),
          Parametre("CIVX", "01", "Autre catégorie"), Parametre("CI", "01", "Catégorie plus courte"),
          Parametre("DEV", "EUR", "Euro"), Parametre("DEV", "FRF", "Franc")})
        ASSERT_EQ(parametres->Insert(p), BT_OK);
    ASSERT_EQ(parametres->GetFirst(), BT_OK);

    CStringArray tableau;
    // Lower case finds the category too. The row with the empty code is neither listed nor
    // counted, which leaves 2 of the three CIV rows.
    EXPECT_EQ(parametres->RemplirTableauDeDonnee(tableau, "civ", 0), 2);
    EXPECT_EQ(Lignes(tableau), (std::vector<std::string>{"01\tMonsieur", "02\tMadame"}));
    tableau.RemoveAll();
    // With 1 as last argument an empty line comes first, but the result still counts just the real
    // entries: 2 for three lines.
    EXPECT_EQ(parametres->RemplirTableauDeDonnee(tableau, "CIV", 1), 2);
    EXPECT_EQ(Lignes(tableau), (std::vector<std::string>{"", "01\tMonsieur", "02\tMadame"}));
    tableau.RemoveAll();
    // The category named by the first field of a string.
    EXPECT_EQ(parametres->RemplirTableauDeDonnee(tableau, 6017u, 0), 2);
    EXPECT_EQ(Lignes(tableau), (std::vector<std::string>{"EUR\tEuro", "FRF\tFranc"}));
    tableau.RemoveAll();
    EXPECT_EQ(parametres->RemplirTableauDeDonnee(tableau, "ZZZ", 0), 0);
    EXPECT_STREQ(parametres->Parametre().Categorie, "CIV") << "the table's buffer stays as it was";

    HWND combo = CreateWindowA("COMBOBOX", "", CBS_DROPDOWNLIST, 0, 0, 100, 100, HWND_MESSAGE, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    HWND liste = CreateWindowA("LISTBOX", "", 0, 0, 0, 100, 100, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr),
                               nullptr);
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(liste, nullptr);
    // The same rule holds for the combo box: it returns 2 while the control holds 3 items, the
    // blank one included.
    EXPECT_EQ(parametres->RemplirComboDeDonnee(combo, "CIV", 1), 2);
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(parametres->RemplirListDeDonnee(liste, "CIV", 0), 2);
    char texte[64] = {};
    // LB_GETTEXT takes no buffer size, so texte must hold the whole line and its terminator. Index
    // 1 is the second entry, because no blank line was asked for.
    SendMessageA(liste, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(texte));
    EXPECT_STREQ(texte, "02\tMadame");
    DestroyWindow(combo);
    DestroyWindow(liste);
}

TEST_F(Services, AmountsConvertByTheRatesOfTheCurrencies)
{
    CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux();
    ASSERT_TRUE(parametres->OpenTable(1));
    // The rates are relative to one another: euro 1000000, franc 152449. The zero rate of XXX is
    // there to check that nothing gets divided by it.
    for (const TParamGeneraux& p : {Parametre("DEV", "EUR", "Euro", 1000000), Parametre("DEV", "FRF", "Franc", 152449),
                                    Parametre("DEV", "XXX", "Sans taux", 0)})
        ASSERT_EQ(parametres->Insert(p), BT_OK);
    struct Cas {
        __int64 montant;
        const char* de;
        const char* vers;
        __int64 attendu;
    };
    // 655957 francs times 152449 / 1000000 is 99999.99, expected as 100000, so the result is
    // rounded, not cut, and likewise for negative amounts. The product exceeds 32 bits. A currency
    // that is unknown, empty, null or without a rate leaves the amount as it was.
    for (const Cas& c : {Cas{655957, "FRF", "EUR", 100000}, Cas{100000, "EUR", "FRF", 655957},
                         Cas{-655957, "FRF", "EUR", -100000}, Cas{1234, "eur", "EUR", 1234},
                         Cas{1234, "EUR", "USD", 1234}, Cas{1234, "", "EUR", 1234}, Cas{1234, "XXX", "EUR", 1234},
                         Cas{1234, nullptr, nullptr, 1234}}) {
        EXPECT_EQ(CBtrieveParamGeneraux::ConvertiMontant(c.montant, c.de, c.vers), c.attendu)
            << c.montant << " " << (c.de ? c.de : "-") << " -> " << (c.vers ? c.vers : "-");
    }
}

TEST_F(Services, ThePatientsBalanceComesInThreeTotals)
{
    CBtrieveActesSPO* actes = GetBtrieveActesSPO();
    CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient();
    ASSERT_TRUE(actes->OpenTable(1));
    ASSERT_TRUE(fiches->OpenTable(1));
    auto acte = [](int numero, int patient, int praticien, __int64 montant) {
        TActesSPO a{};
        a.Numero = static_cast<std::uint32_t>(numero);
        a.NumeroPatient = static_cast<std::uint32_t>(patient);
        a.NumeroPraticien = static_cast<std::uint32_t>(praticien);
        a.Montant = montant;
        return a;
    };
    for (const TActesSPO& a : {acte(1, 5, 1, 10000), acte(2, 5, 2, 5000), acte(3, 6, 1, 999)})
        ASSERT_EQ(actes->Insert(a), BT_OK);
    // Type 0 feeds the second total and type 0xC0 the third, both with their sign turned. The 777
    // of type 0x140 must appear in neither.
    for (const TFichePatient& f : {Fiche(1, 5, 0, 1, 3000), Fiche(2, 5, 0xC0, 2, 2000), Fiche(3, 5, 0x140, 1, 777)})
        ASSERT_EQ(fiches->Insert(f), BT_OK);

    struct Cas {
        int patient, praticien;
        __int64 t1, t2, t3;
    };
    // Practitioner 0 stands for all of them: 10000 + 5000 gives 15000 for patient 5, and
    // practitioner 1 alone gives 10000. A patient without any rows gets three zeros and BT_OK.
    for (const Cas& c : {Cas{5, 0, 15000, -3000, -2000}, Cas{5, 1, 10000, -3000, 0}, Cas{5, 2, 5000, 0, -2000},
                         Cas{6, 0, 999, 0, 0}, Cas{7, 0, 0, 0, 0}}) {
        // Starting from -1 shows up a total that the call does not write, since 0 is a valid
        // answer.
        __int64 t1 = -1, t2 = -1, t3 = -1;
        EXPECT_EQ(CalculSoldesPatient(c.patient, 0, c.praticien, &t1, &t2, &t3, 0), BT_OK);
        EXPECT_EQ(t1, c.t1) << c.patient << "/" << c.praticien;
        EXPECT_EQ(t2, c.t2) << c.patient << "/" << c.praticien;
        EXPECT_EQ(t3, c.t3) << c.patient << "/" << c.praticien;
    }
    actes->Close();
    __int64 t1 = -1, t2 = -1, t3 = -1;
    EXPECT_EQ(CalculSoldesPatient(5, 0, 0, &t1, &t2, &t3, 0), BT_FICHIER_NON_OUVERT);
    // The totals are set to zero on failure too. Left untouched, they would add up to -3.
    EXPECT_EQ(t1 + t2 + t3, 0);
}

TEST_F(Services, TheExchangeBufferIsOneBufferForTheRun)
{
    ASSERT_TRUE(InitialiseDonnees());
    char* zone = DonneZoneEchange();
    ASSERT_NE(zone, nullptr);
    // Writing the very last byte checks that the buffer is as large as TZoneEchange, and reading
    // it back through a new call that it is neither moved nor cleared.
    zone[sizeof(TZoneEchange) - 1] = 'z';
    EXPECT_EQ(DonneZoneEchange(), zone);
    EXPECT_EQ(DonneZoneEchange()[sizeof(TZoneEchange) - 1], 'z');
    EXPECT_STRNE(DonneVersionMoteur(), "");
}

namespace {

std::vector<std::uint32_t> g_rendezVous;
// 0 means no stop, which works because the appointments in the test have keys from 1 upwards.
std::uint32_t g_arreterApres = 0;
// Notes the key before answering, so the appointment that is answered with 0 is itself in the
// list. That 0 asks the library to send no more.
LRESULT CALLBACK RecepteurAgenda(HWND h, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_APP + 8) {
        const std::uint32_t cle = reinterpret_cast<const TAgenda*>(l)->Cle;
        g_rendezVous.push_back(cle);
        return cle == g_arreterApres ? 0 : 1;
    }
    return DefWindowProcA(h, message, w, l);
}

}  // namespace

TEST_F(Services, TheAppointmentsOfAChairComeInTimeOrderUntilTheWindowStops)
{
    CBtrieveAgenda* agenda = GetBtrieveAgenda();
    ASSERT_TRUE(agenda->OpenTable(1));
    auto rdv = [](std::uint32_t cle, int praticien, const char* fauteuil, std::uint32_t jour, std::uint32_t heure) {
        TAgenda a{};
        a.Cle = cle;
        a.NumeroPraticien = static_cast<std::uint32_t>(praticien);
        AfxCopyField(a.CodeFauteuil, fauteuil);
        a.Date = jour;
        a.Heure = heure;
        return a;
    };
    // Against chair F1 of practitioner 1 from day 100 to 103, rows 3, 4 and 7 fail on chair,
    // practitioner and day. Row 6 has the chair in lower case on the last day, and rows 1, 2 and 5
    // are stored out of time order.
    for (const TAgenda& a : {rdv(1, 1, "F1", 101, 36000), rdv(2, 1, "F1", 100, 50000), rdv(3, 1, "F2", 100, 40000),
                             rdv(4, 2, "F1", 100, 30000), rdv(5, 1, "F1", 100, 30000), rdv(6, 1, "f1", 103, 1),
                             rdv(7, 1, "F1", 99, 1)})
        ASSERT_EQ(agenda->Insert(a), BT_OK);

    WNDCLASSA classe{};
    classe.lpfnWndProc = RecepteurAgenda;
    classe.hInstance = GetModuleHandleA(nullptr);
    // The name has to differ from that of the other test's class: a class stays registered with
    // its window procedure, and registering the same name again fails.
    classe.lpszClassName = "QxRecepteurAgenda";
    RegisterClassA(&classe);
    HWND fenetre = CreateWindowA("QxRecepteurAgenda", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, classe.hInstance,
                                 nullptr);
    ASSERT_NE(fenetre, nullptr);
    struct Cas {
        const char* fauteuil;
        std::uint32_t arret;
        std::vector<std::uint32_t> attendus;
    };
    // Both end days count, and order is by day, then hour: 5 and 2 on day 100, 1 on day 101, 6 on
    // day 103. An empty chair matches nothing rather than every chair. Stopping at key 2 gives a
    // result of 2, as the refused appointment is counted.
    for (const Cas& c : {Cas{"F1", 0, {5, 2, 1, 6}}, Cas{"", 0, {}}, Cas{"F1", 2, {5, 2}}}) {
        g_rendezVous.clear();
        g_arreterApres = c.arret;
        EXPECT_EQ(agenda->LireAgendaEntreDeuxDates(1, c.fauteuil, 100, 103, fenetre, WM_APP + 8),
                  static_cast<int>(c.attendus.size()));
        EXPECT_EQ(g_rendezVous, c.attendus) << "chair [" << c.fauteuil << "] stop " << c.arret;
    }
    DestroyWindow(fenetre);
}
