// The Sidexis exchange file built in memory: the two records byte for byte,
// the fields taken from the patient and the practitioner, the 16-bit length.
#include <gtest/gtest.h>

#include <string>

#include "fichier_sidexis.h"
#include "sidexis_attendu.h"

using namespace qxtest;

namespace {

// The date and time have one-digit parts on purpose: 7 March and 9:05:04 must come out padded, as
// 07.03.2026 and 09:05:04.
TDemandeSidexis Demande(bool parNumeroSecu, const char* station = "POSTE1")
{
    TDemandeSidexis demande;
    demande.parNumeroSecu = parNumeroSecu;
    demande.station = station;
    demande.instant.wYear = 2026;
    demande.instant.wMonth = 3;
    demande.instant.wDay = 7;
    demande.instant.wHour = 9;
    demande.instant.wMinute = 5;
    demande.instant.wSecond = 4;
    return demande;
}

// The social-security number begins with 1, which is what makes this patient M in the file.
TPatient Patient42()
{
    TPatient patient{};
    patient.Numero = 42;
    AfxCopyField(patient.Nom, "MARTIN");
    AfxCopyField(patient.Prenom, "Paul");
    patient.DateNaissance = {12, 3, 1980};
    AfxCopyField(patient.NumeroSecu, "180037512345678");
    return patient;
}

// The name is the one practitioner field these tests set; the rest of the record stays zero.
TPraticien Praticien(const char* nom)
{
    TPraticien praticien{};
    AfxCopyField(praticien.Nom, nom);
    return praticien;
}

} // namespace

// Pins the format against bytes written by hand, without the EnregistrementSidexis helper that the
// next test relies on.
TEST(FichierSidexis, TheTwoRecordsOfPatient42ByNumberAreExactlyTheseBytes)
{
    const auto fichier = ConstruitFichierSidexis(Patient42(), Praticien("DUPONT"), Demande(false));
    ASSERT_TRUE(fichier);
    // Written out once by hand: N is 41 bytes, A 59, the A record right after N.
    const std::string n("\x29\x00N\x00MARTIN\x00Paul\x00" "12.03.1980\x00" "42\x00M\x00" "DUPONT\x00\r\n", 41);
    const std::string a("\x3B\x00" "A\x00MARTIN\x00Paul\x00" "12.03.1980\x00" "42\x00POSTE1\x00" "07.03.2026\x00"
                        "09:05:04\x00\r\n",
                        59);
    EXPECT_EQ(n + a, *fichier);
}

// Both records share name, first name, birth date and identifier. N then adds sex and
// practitioner, while A adds station, date and time.
TEST(FichierSidexis, FieldsFollowThePatientAndThePractitioner)
{
    struct Cas {
        const char* nom;
        // Chooses the identifier: the social-security number when true, even if it is empty, and
        // otherwise the patient number 42.
        bool parNumeroSecu;
        const char* secu;
        TDateNaissance naissance;
        const char* nomPatient;
        const char* nomPraticien;
        std::string champNom, champNaissance, champIdentifiant, champSexe, champPraticien;
    };
    // The sex follows the first digit of the social-security number, whichever identifier is sent:
    // 2 gives F, while 1 or no number gives M. A birth date whose bytes are all 0 or all 0xFF
    // becomes an empty field. The practitioner is converted to the OEM code page and then cut to
    // 11 bytes.
    const Cas cas[] = {
        {"by social-security number", true, "280037512345678", {12, 3, 1980}, "MARTIN", "DUPONT", "MARTIN",
         "12.03.1980", "280037512345678", "F", "DUPONT"},
        {"number starting 1 is a man", true, "180037512345678", {12, 3, 1980}, "MARTIN", "DUPONT", "MARTIN",
         "12.03.1980", "180037512345678", "M", "DUPONT"},
        {"no social-security number", true, "", {12, 3, 1980}, "MARTIN", "DUPONT", "MARTIN", "12.03.1980", "", "M",
         "DUPONT"},
        {"by number, a woman's social-security number", false, "2800375", {1, 2, 2003}, "MARTIN", "DUPONT",
         "MARTIN", "01.02.2003", "42", "F", "DUPONT"},
        // CP1252 accents in the OEM code page, one byte each (the same bytes in
    // code pages 437 and 850).
        {"accented surname", false, "1", {12, 3, 1980}, "LEFÉVRE Çéèà", "DUPONT", "LEF\x90VRE \x80\x82\x8A\x85",
         "12.03.1980", "42", "M", "DUPONT"},
        {"birth-date bytes all 0", false, "1", {0, 0, 0}, "MARTIN", "DUPONT", "MARTIN", "", "42", "M", "DUPONT"},
        {"birth-date bytes all 0xFF", false, "1", {0xFF, 0xFF, -1}, "MARTIN", "DUPONT", "MARTIN", "", "42", "M",
         "DUPONT"},
        {"a 12-character practitioner is cut to 11 bytes", false, "1", {12, 3, 1980}, "MARTIN", "DUPONTDURAND",
         "MARTIN", "12.03.1980", "42", "M", "DUPONTDURAN"},
        {"an 11-character practitioner stays whole", false, "1", {12, 3, 1980}, "MARTIN", "DUPONTDURAN", "MARTIN",
         "12.03.1980", "42", "M", "DUPONTDURAN"},
        {"an accented practitioner is converted first", false, "1", {12, 3, 1980}, "MARTIN", "ÉÉÉÉÉÉÉÉÉÉÉÉ", "MARTIN",
         "12.03.1980", "42", "M", std::string(11, '\x90')},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TPatient patient = Patient42();
        AfxCopyField(patient.NumeroSecu, c.secu);
        AfxCopyField(patient.Nom, c.nomPatient);
        patient.DateNaissance = c.naissance;
        // The record's own sex byte says the opposite: it is not used.
        patient.Sexe = c.champSexe == "F" ? 1 : 0;
        const auto fichier = ConstruitFichierSidexis(patient, Praticien(c.nomPraticien), Demande(c.parNumeroSecu));
        ASSERT_TRUE(fichier);
        // The expected field lists differ after the identifier, so a sex or practitioner written
        // into the A record would be caught.
        const std::string n = EnregistrementSidexis(
            'N', {c.champNom, "Paul", c.champNaissance, c.champIdentifiant, c.champSexe, c.champPraticien});
        const std::string a = EnregistrementSidexis(
            'A', {c.champNom, "Paul", c.champNaissance, c.champIdentifiant, "POSTE1", "07.03.2026", "09:05:04"});
        EXPECT_EQ(n + a, *fichier);
    }
}

// The length has 16 bits, so a record of 65536 bytes would announce 0. The test builds the largest
// record that fits, then one byte more.
TEST(FichierSidexis, ARecordOver65535BytesIsRefusedNeverWrapped)
{
    // The A record of patient 42 without its station: 53 bytes.
    const size_t sansStation = EnregistrementSidexis('A', {"MARTIN", "Paul", "12.03.1980", "42", "", "07.03.2026",
                                                           "09:05:04"})
                                   .size();
    // The station is the field stretched to reach the limit: 65535 less the 53 other bytes makes
    // 65482 letters.
    const std::string plein(kTailleMaximaleEnregistrementSidexis - sansStation, 'S');
    const auto juste = ConstruitFichierSidexis(Patient42(), Praticien("DUPONT"), Demande(false, plein.c_str()));
    ASSERT_TRUE(juste);
    // N's own length gives the place where A begins, here 41. The casts keep a byte of 0x80 or
    // more from turning negative before the two are combined.
    const size_t debutA = static_cast<unsigned char>((*juste)[0]) | static_cast<unsigned char>((*juste)[1]) << 8;
    ASSERT_EQ(juste->size(), debutA + 0xFFFF);
    // Both length bytes of A are 0xFF, the highest value they can hold.
    EXPECT_EQ('\xFF', (*juste)[debutA]);
    EXPECT_EQ('\xFF', (*juste)[debutA + 1]);

    const std::string tropLong = plein + "S";
    // One letter more and no file comes back at all, not even the N record that would have fitted.
    EXPECT_FALSE(ConstruitFichierSidexis(Patient42(), Praticien("DUPONT"), Demande(false, tropLong.c_str())));
}
