// Records as bytes: values written through the record's fields must land at
// the places the other programs of the suite read them, little-endian, with
// the field's own width, and touch no other byte.

#include "afx.h"
#include "records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Compares records with fixed byte offsets. For numeric fields, a table gives each field's name,
// offset, width and a writer; the shared checker zeroes a record, lets the writer store a pattern
// as wide as the field, copies the record to a byte vector and compares every byte. Rates, texts
// and nested records have their own tests, which fill the record with a known value first so that
// a stray write shows. Inserting, widening or reordering a field in a record moves the offsets
// after it and fails here.
template <typename T>
std::vector<std::uint8_t> Octets(const T& record)
{
    std::vector<std::uint8_t> octets(sizeof(T));
    // Copies the whole object, any padding included, so the comparisons leave no byte out.
    std::memcpy(octets.data(), &record, sizeof(T));
    return octets;
}

// A distinct byte pattern for each width: 0x11, 0x2211, 0x44332211 ...
std::uint64_t Motif(std::size_t largeur)
{
    // Byte i holds 0x11 * (i + 1), lowest first, so width 8 gives 0x8877665544332211. The bytes
    // are all different and none is zero: a shifted, swapped or cut value cannot match. The width
    // must not exceed 8, the size of the result.
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < largeur; ++i)
        v |= static_cast<std::uint64_t>(0x11 * (i + 1)) << (8 * i);
    return v;
}

// One row of a layout table. The writer takes 64 bits whatever the field's type and narrows the
// value itself, so fields of different types fit in one list.
template <typename T>
struct CasNumerique {
    const char* nom;
    std::size_t offset;
    std::size_t largeur;
    std::function<void(T&, std::uint64_t)> ecrire;
};

// Writes each field into a zeroed record and checks the record's bytes.
template <typename T>
void VerifieChampsNumeriques(const std::vector<CasNumerique<T>>& cas)
{
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        T record;
        // memset clears padding as well, so a byte outside the field that is not zero was set by
        // the writer.
        std::memset(&record, 0, sizeof record);
        c.ecrire(record, Motif(c.largeur));
        const auto octets = Octets(record);
        for (std::size_t i = 0; i < octets.size(); ++i) {
            // For offset 0x1E8 and width 2, byte 0x1E8 must be 0x11, byte 0x1E9 must be 0x22 and
            // the rest 0.
            const bool dansLeChamp = i >= c.offset && i < c.offset + c.largeur;
            const std::uint8_t attendu = dansLeChamp ? static_cast<std::uint8_t>(0x11 * (i - c.offset + 1)) : 0;
            // ASSERT stops at the first wrong byte and leaves the function, so the later rows of
            // the same table are not checked in that run.
            ASSERT_EQ(attendu, octets[i]) << "byte " << i;
        }
    }
}

// Builds a writer from a pointer to member. The value is cast to the field's declared type, so a
// field declared narrower than its row loses the upper bytes and fails. The pointer is captured by
// value and stays valid in the table.
template <typename T, typename V>
std::function<void(T&, std::uint64_t)> Affecte(V T::*champ)
{
    return [champ](T& r, std::uint64_t v) { r.*champ = static_cast<V>(v); };
}

} // namespace

TEST(RecordLayouts, PatientNumbersDatesAndFlagsLandAtTheirOffsets)
{
    // Several fields touch without a gap: Correspondant5 at 0x2A9 takes 4 bytes, NumeroRegime
    // follows at 0x2AD, OptionRegime at 0x2B1 and NumeroMutuelle1 at 0x2B2. Alignment padding
    // between them would break these rows.
    VerifieChampsNumeriques<TPatient>({
        {"Numero", 0x000, 4, Affecte(&TPatient::Numero)},
        {"NumeroPraticien", 0x004, 4, Affecte(&TPatient::NumeroPraticien)},
        {"NumeroLien2", 0x00C, 4, Affecte(&TPatient::NumeroLien2)},
        {"NonEnCours", 0x1E8, 2, Affecte(&TPatient::NonEnCours)},
        {"DateCreation", 0x1EE, 4, Affecte(&TPatient::DateCreation)},
        {"NumeroPhoto", 0x1F6, 4, Affecte(&TPatient::NumeroPhoto)},
        {"Sexe", 0x1FE, 1, Affecte(&TPatient::Sexe)},
        {"Correspondant5", 0x2A9, 4, Affecte(&TPatient::Correspondant5)},
        {"NumeroRegime", 0x2AD, 4, Affecte(&TPatient::NumeroRegime)},
        {"OptionRegime", 0x2B1, 1, Affecte(&TPatient::OptionRegime)},
        {"NumeroMutuelle1", 0x2B2, 4, Affecte(&TPatient::NumeroMutuelle1)},
        {"TypeTauxRegimeB", 0x2EA, 2, Affecte(&TPatient::TypeTauxRegimeB)},
        {"Option2Mutuelle2", 0x34E, 1, Affecte(&TPatient::Option2Mutuelle2)},
        {"MarqueCarte", 0x393, 2, Affecte(&TPatient::MarqueCarte)},
        {"FinDroitsMutuelle1", 0x40A, 4, Affecte(&TPatient::FinDroitsMutuelle1)},
        {"RappelTelephone", 0x412, 1, Affecte(&TPatient::RappelTelephone)},
        {"IndicateurCreation", 0x41C, 1, Affecte(&TPatient::IndicateurCreation)},
        {"TrancheODF", 0x42D, 4, Affecte(&TPatient::TrancheODF)},
    });
}

TEST(RecordLayouts, PatientSixRatesOfEachCoverageLandInTheirTwoGroups)
{
    // Rates 1 to 3 and 4 to 6 are split by the 16-bit kind of the first group.
    struct Cas {
        const char* couverture;
        // Pointers to the setter and getter let one loop serve the three coverages.
        void (TPatient::*fixe)(int, std::uint32_t);
        std::uint32_t (TPatient::*donne)(int) const;
        std::size_t offsets[6];
    };
    // Within a group the rates are 4 bytes apart. For the scheme, rate 3 at 0x2D8 ends at 0x2DC,
    // the 2-byte kind follows, and rate 4 starts at 0x2DE; both insurers show the same step.
    const Cas cas[] = {
        {"scheme", &TPatient::FixeTauxRegime, &TPatient::DonneTauxRegime, {0x2D0, 0x2D4, 0x2D8, 0x2DE, 0x2E2, 0x2E6}},
        {"insurer 1", &TPatient::FixeTauxMutuelle1, &TPatient::DonneTauxMutuelle1,
         {0x300, 0x304, 0x308, 0x30E, 0x312, 0x316}},
        {"insurer 2", &TPatient::FixeTauxMutuelle2, &TPatient::DonneTauxMutuelle2,
         {0x331, 0x335, 0x339, 0x33F, 0x343, 0x347}},
    };
    for (const auto& c : cas) {
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(std::string(c.couverture) + " rate " + std::to_string(n));
            TPatient patient{};
            (patient.*c.fixe)(n, 0x0A0B0C0D);
            const auto octets = Octets(patient);
            std::uint32_t lu = 0;
            std::memcpy(&lu, octets.data() + c.offsets[n - 1], 4);
            EXPECT_EQ(0x0A0B0C0Du, lu);
            EXPECT_EQ(0x0A0B0C0Du, (patient.*c.donne)(n));
            // None of the four bytes of 0x0A0B0C0D is zero, so a count of exactly 4 proves that
            // the setter wrote nothing elsewhere.
            int nonNuls = 0;
            for (auto o : octets) nonNuls += o != 0;
            EXPECT_EQ(4, nonNuls);
        }
    }
}

TEST(RecordLayouts, RateNumbersOutsideOneToSixReadZeroAndWriteNothing)
{
    TPatient patient;
    // Filled with 0x5A and not with zeros: a getter that read memory for a bad number would return
    // something other than 0, and a stray write of 1 would change the bytes.
    std::memset(&patient, 0x5A, sizeof patient);
    const auto avant = Octets(patient);
    // The numbers just outside both ends, and a negative one that would point before the first
    // rate.
    for (int n : {0, 7, -1}) {
        patient.FixeTauxRegime(n, 1);
        patient.FixeTauxMutuelle1(n, 1);
        patient.FixeTauxMutuelle2(n, 1);
        EXPECT_EQ(0u, patient.DonneTauxRegime(n));
        EXPECT_EQ(0u, patient.DonneTauxMutuelle2(n));
    }
    EXPECT_EQ(avant, Octets(patient));

    TMutuelle mutuelle{};
    // Rate 4 is the first of the second group, so this also crosses the split between the groups.
    mutuelle.FixeTaux(4, 5000);
    EXPECT_EQ(5000u, mutuelle.DonneTaux(4));
    EXPECT_EQ(0u, mutuelle.DonneTaux(7));
}

TEST(RecordLayouts, CoverageRatesOfInsurersAndSchemes)
{
    // Rates are written through FixeTaux, which picks the group from the number. Rate 4 at 0x23B
    // comes right after the 2-byte TypeTauxA at 0x239.
    VerifieChampsNumeriques<TMutuelle>({
        {"rate 1", 0x224, 4, [](TMutuelle& r, std::uint64_t v) { r.FixeTaux(1, static_cast<std::uint32_t>(v)); }},
        {"rate 3", 0x22C, 4, [](TMutuelle& r, std::uint64_t v) { r.FixeTaux(3, static_cast<std::uint32_t>(v)); }},
        {"OptionTaux", 0x238, 1, Affecte(&TMutuelle::OptionTaux)},
        {"TypeTauxA", 0x239, 2, Affecte(&TMutuelle::TypeTauxA)},
        {"rate 4", 0x23B, 4, [](TMutuelle& r, std::uint64_t v) { r.FixeTaux(4, static_cast<std::uint32_t>(v)); }},
        {"rate 6", 0x243, 4, [](TMutuelle& r, std::uint64_t v) { r.FixeTaux(6, static_cast<std::uint32_t>(v)); }},
        {"TypeTauxB", 0x250, 2, Affecte(&TMutuelle::TypeTauxB)},
    });
    // Here the parts follow closely: three rates from 0x233 end at 0x23F, the kind takes 2 bytes,
    // three more rates from 0x241 end at 0x24D, where the second kind starts.
    VerifieChampsNumeriques<TRegimeObligatoire>({
        {"rate 1", 0x233, 4,
         [](TRegimeObligatoire& r, std::uint64_t v) { r.FixeTaux(1, static_cast<std::uint32_t>(v)); }},
        {"TypeTauxA", 0x23F, 2, Affecte(&TRegimeObligatoire::TypeTauxA)},
        {"rate 4", 0x241, 4,
         [](TRegimeObligatoire& r, std::uint64_t v) { r.FixeTaux(4, static_cast<std::uint32_t>(v)); }},
        {"TypeTauxB", 0x24D, 2, Affecte(&TRegimeObligatoire::TypeTauxB)},
    });
}

TEST(RecordLayouts, SharedRecordsOfTheShellAndTheSessions)
{
    VerifieChampsNumeriques<TPraticien>({
        {"NumeroPraticienLie", 974, 4, Affecte(&TPraticien::NumeroPraticienLie)},
        {"Couleur", 982, 4, Affecte(&TPraticien::Couleur)},
        {"DateDerniereSession", 1147, 4, Affecte(&TPraticien::DateDerniereSession)},
    });
    // A one-byte field receives 0x11 and must give it back unchanged. Declared as bool it would
    // store 1 and fail.
    VerifieChampsNumeriques<TCabinet>({
        {"PseudoPraticien1", 0x624, 1, Affecte(&TCabinet::PseudoPraticien1)},
        {"PseudoPraticien2", 0x63E, 1, Affecte(&TCabinet::PseudoPraticien2)},
        {"ModePrescription", 0x70C, 1, Affecte(&TCabinet::ModePrescription)},
        {"DroitsUtilisateurs", 0x70F, 1, Affecte(&TCabinet::DroitsUtilisateurs)},
        {"PasDArchivage", 0x730, 1, Affecte(&TCabinet::PasDArchivage)},
        {"PseudoPraticien3", 0x73F, 1, Affecte(&TCabinet::PseudoPraticien3)},
    });
    VerifieChampsNumeriques<TUtilisateur>({
        {"Numero", 0, 4, Affecte(&TUtilisateur::Numero)},
    });
}

TEST(RecordLayouts, PatientSheetContentFormsShareTheBytesAfterTheHeader)
{
    // Fields of the nested content forms need lambdas, because a pointer to member cannot name a
    // member of a member. Total1 at 0x071 and Total3 at 0x081 are 16 bytes apart, which leaves
    // room for one 8-byte amount between them.
    VerifieChampsNumeriques<TFichePatient>({
        {"Type", 0x010, 4, Affecte(&TFichePatient::Type)},
        {"Etat", 0x018, 1, Affecte(&TFichePatient::Etat)},
        {"NumeroSequence", 0x050, 4, Affecte(&TFichePatient::NumeroSequence)},
        {"NumeroCycle", 0x054, 1, Affecte(&TFichePatient::NumeroCycle)},
        {"NumeroUtilisateur", 0x059, 4, Affecte(&TFichePatient::NumeroUtilisateur)},
        {"Bilan.Reponse7213", 0x0D1, 1, [](TFichePatient& r, std::uint64_t v) { r.Bilan.Reponse7213 = v; }},
        {"Bilan.Reponse7221", 0x2F0, 4,
         [](TFichePatient& r, std::uint64_t v) { r.Bilan.Reponse7221 = static_cast<std::uint32_t>(v); }},
        {"Bilan.Poids", 0x4E9, 4, [](TFichePatient& r, std::uint64_t v) { r.Bilan.Poids = static_cast<std::int32_t>(v); }},
        {"Bilan.Taille", 0x4ED, 4,
         [](TFichePatient& r, std::uint64_t v) { r.Bilan.Taille = static_cast<std::int32_t>(v); }},
        {"MontantDate.Montant", 0x064, 8,
         [](TFichePatient& r, std::uint64_t v) { r.MontantDate.Montant = static_cast<std::int64_t>(v); }},
        {"TotauxCycle.Total1", 0x071, 8,
         [](TFichePatient& r, std::uint64_t v) { r.TotauxCycle.Total1 = static_cast<std::int64_t>(v); }},
        {"TotauxCycle.Total3", 0x081, 8,
         [](TFichePatient& r, std::uint64_t v) { r.TotauxCycle.Total3 = static_cast<std::int64_t>(v); }},
    });
}

TEST(RecordLayouts, GeneralParameterFormsByCategory)
{
    // The forms overlap: Civilite.Sexe at 54 and Acte.NumeroActe at 0x36 are the same byte, and
    // Statut.Drapeau at 58 lies inside the four bytes of Couleur.Couleur. Writing one form
    // therefore overwrites another, and the category must tell which one to read.
    VerifieChampsNumeriques<TParamGeneraux>({
        {"Civilite.Sexe", 54, 1, [](TParamGeneraux& r, std::uint64_t v) { r.Civilite.Sexe = v; }},
        {"Couleur.Couleur", 56, 4,
         [](TParamGeneraux& r, std::uint64_t v) { r.Couleur.Couleur = static_cast<std::uint32_t>(v); }},
        {"Statut.Drapeau", 58, 1, [](TParamGeneraux& r, std::uint64_t v) { r.Statut.Drapeau = v; }},
        {"LettreCle.Valeur", 0x3A, 8,
         [](TParamGeneraux& r, std::uint64_t v) { r.LettreCle.Valeur = static_cast<std::int64_t>(v); }},
        {"LettreCle.NouvelleValeur", 0x46, 8,
         [](TParamGeneraux& r, std::uint64_t v) { r.LettreCle.NouvelleValeur = static_cast<std::int64_t>(v); }},
        {"Acte.NumeroActe", 0x36, 4,
         [](TParamGeneraux& r, std::uint64_t v) { r.Acte.NumeroActe = static_cast<std::uint32_t>(v); }},
    });
}

TEST(RecordLayouts, ActsAndTheirDefinitions)
{
    // Montant is 8 bytes from 0x1A and ends where Dents begins, at 0x22, so neither can grow
    // without moving the other.
    VerifieChampsNumeriques<TActesSPO>({
        {"Etat", 0x18, 1, Affecte(&TActesSPO::Etat)},
        {"Montant", 0x1A, 8, Affecte(&TActesSPO::Montant)},
        {"Dents", 0x22, 8, Affecte(&TActesSPO::Dents)},
        {"Coefficient", 0x70, 4, Affecte(&TActesSPO::Coefficient)},
        {"NumeroPostIt", 0x9E, 4, Affecte(&TActesSPO::NumeroPostIt)},
        {"ValeurImport", 0xE8, 4, Affecte(&TActesSPO::ValeurImport)},
        {"NumeroCycle", 0xED, 1, Affecte(&TActesSPO::NumeroCycle)},
    });
    // Donnee88 ends at 0x89 and Donnee8B starts at 0x8B, so the byte at 0x8A belongs to neither.
    VerifieChampsNumeriques<TParamActes>({
        {"NumeroActe", 0x0F, 4, Affecte(&TParamActes::NumeroActe)},
        {"Montant2", 0x5E, 8, Affecte(&TParamActes::Montant2)},
        {"Donnee88", 0x88, 2, Affecte(&TParamActes::Donnee88)},
        {"Donnee8B", 0x8B, 4, Affecte(&TParamActes::Donnee8B)},
    });
}

TEST(RecordLayouts, TextFieldsHoldTheirWidthLessOneAndSpareTheNextField)
{
    // A 40-character text in each field: the field keeps width - 1 of them
    // and its terminator; the field after it stays untouched.
    const std::string long40(40, 'X');
    struct Cas {
        const char* nom;
        std::size_t offset;
        std::size_t largeur;
        std::function<void(TPatient&)> copier;
    };
    // The widest field here holds 33 bytes, so the 40-character text is cut in every row.
    const Cas cas[] = {
        {"Civilite", 0x010, 5, [&](TPatient& p) { AfxCopyField(p.Civilite, long40.c_str()); }},
        {"Nom", 0x015, 33, [&](TPatient& p) { AfxCopyField(p.Nom, long40.c_str()); }},
        {"Prenom", 0x057, 33, [&](TPatient& p) { AfxCopyField(p.Prenom, long40.c_str()); }},
        {"CodePostal", 0x0DB, 11, [&](TPatient& p) { AfxCopyField(p.CodePostal, long40.c_str()); }},
        {"Telephone3", 0x12F, 20, [&](TPatient& p) { AfxCopyField(p.Telephone3, long40.c_str()); }},
        {"NumeroSecu", 0x2BC, 20, [&](TPatient& p) { AfxCopyField(p.NumeroSecu, long40.c_str()); }},
        {"CodeCaisse", 0x384, 5, [&](TPatient& p) { AfxCopyField(p.CodeCaisse, long40.c_str()); }},
        {"NumeroFiche", 0x3A1, 16, [&](TPatient& p) { AfxCopyField(p.NumeroFiche, long40.c_str()); }},
        {"NumeroODF", 0x41D, 16, [&](TPatient& p) { AfxCopyField(p.NumeroODF, long40.c_str()); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TPatient patient;
        // 0x7E differs from both 'X' and the terminator, so an untouched neighbour can be told
        // from a written one.
        std::memset(&patient, 0x7E, sizeof patient);
        c.copier(patient);
        const auto octets = Octets(patient);
        // For Civilite, bytes 0x10 to 0x13 hold 'X' and 0x14 the terminator, while 0x0F and 0x15,
        // the first byte of Nom, keep 0x7E.
        for (std::size_t i = 0; i < c.largeur - 1; ++i)
            ASSERT_EQ('X', octets[c.offset + i]) << "byte " << c.offset + i;
        EXPECT_EQ(0, octets[c.offset + c.largeur - 1]);
        EXPECT_EQ(0x7E, octets[c.offset + c.largeur]);
        EXPECT_EQ(0x7E, octets[c.offset - 1]);
    }
}

TEST(RecordLayouts, CurrentPatientAreaHoldsItsSixRecordsInOrder)
{
    TDossierPatient dossier;
    std::memset(&dossier, 0, sizeof dossier);
    // A different number in each record shows a swap of two records as well as a shift.
    dossier.m_Patient.Numero = 11;
    dossier.m_PatientLie1.Numero = 12;
    dossier.m_PatientLie2.Numero = 13;
    dossier.m_Couverture1.Numero = 14;
    dossier.m_Couverture2.Numero = 15;
    dossier.m_Couverture3.Numero = 16;
    const auto octets = Octets(dossier);
    // Patients take 1200 bytes each and coverages 1000, hence 3600, 4600 and 5600. Numero must be
    // the first field of both record types for these reads to work.
    const std::size_t debuts[] = {0, 1200, 2400, 3600, 4600, 5600};
    for (std::size_t i = 0; i < 6; ++i) {
        std::uint32_t numero = 0;
        std::memcpy(&numero, octets.data() + debuts[i], 4);
        EXPECT_EQ(11 + i, numero) << "record " << i;
    }
}

TEST(RecordLayouts, AllergyEntriesOfAQuestionnaireChunk)
{
    // Readers find the label of entry i at 0x2E + 215 * i and the kind at the
    // entry's last byte.
    TQuestionaire bloc;
    std::memset(&bloc, 0, sizeof bloc);
    bloc.Genre = QUESTIONNAIRE_ANTECEDENTS;
    for (int i = 0; i < 5; ++i) {
        AfxCopyField(bloc.Antecedents[i].Libelle, ("entry " + std::to_string(i)).c_str());
        // Kinds run from 1 to 5, never 0, so an entry that was not written cannot pass in the
        // zeroed block.
        bloc.Antecedents[i].TypeElement = static_cast<std::uint8_t>(i + 1);
    }
    const auto octets = Octets(bloc);
    EXPECT_EQ(2, octets[0x22]);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(("entry " + std::to_string(i)).c_str(), reinterpret_cast<const char*>(octets.data() + 0x2E + 215 * i));
        // Entry i starts at 0x24 + 215 * i, with its label 10 bytes further on. Entry 1 starts at
        // 251, has its label at 261 and its kind at 465; entry 2 starts at 466.
        EXPECT_EQ(i + 1, octets[0x24 + 215 * i + 214]);
    }
}

TEST(RecordLayouts, ExchangeBufferChoicesStartAtItsHead)
{
    // The members lie over the same bytes, so each write replaces part of the one before and is
    // checked before the next.
    TZoneEchange zone;
    std::memset(&zone, 0, sizeof zone);
    AfxCopyField(zone.Correspondant.Nom, "Martin");
    EXPECT_EQ('M', zone.Octets[14]);
    zone.Patient.Numero = 4711;
    // Written through the patient form and read back through the bare number: both must start at
    // byte 0.
    EXPECT_EQ(4711, zone.Numero);
    AfxCopyField(zone.Texte, std::string(2000, 'a').c_str());
    // The 2000 characters are cut to the size of the text less one, which keeps room for the
    // terminator that strlen needs.
    EXPECT_EQ(TAILLE_TEXTE_ZONE_ECHANGE - 1, std::strlen(zone.Texte));
}
