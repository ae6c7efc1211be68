// DonneesDemo <data folder>: creates the data folder with its data file
// "DATAS.dex" holding a practice record, three practitioners, two users, the
// compulsory schemes, insurers, zip codes, civilities and currency, picture
// formats, contra-indications, medical codes, appointment statuses and kinds,
// two correspondents and about fifty patients; the first patient has a medical
// assessment, the two correspondents and three appointments. An existing data
// file is never touched.
//
// The record formats keep passwords as plain text; the demo records leave
// every password empty, so that no secret is written anywhere.

#include "common32.h"
#include "datastore.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

// One row makes one patient, and the row order matters. Row 0 is the patient that main hands to
// BilanMedical and RendezVous, and the first DUPONT row is taken as the father to whom the later
// DUPONT rows are linked. Moving rows also changes the practitioner, address and phone numbers
// derived from the index.
struct Identite {
    const char* nom;
    const char* prenom;
    // Two other codings of the sex are used further down: the social-security number starts with 2
    // for a woman and 1 for a man, and the civility entries of ParametresGeneraux hold 1 for a
    // woman and 2 for a man.
    std::uint8_t sexe;  // 0 female, 1 male
    // The year has four digits. Patients compares it with 2005 to tell children from adults and
    // keeps its last two digits for the social-security number.
    int jour, mois, annee;
};

// Plausible French identities, with the accents of the code page.
const Identite PATIENTS[] = {
    {"MARTIN", "Amélie", 0, 12, 3, 1978},     {"BERNARD", "Jérôme", 1, 4, 11, 1965},
    {"DUBOIS", "Hélène", 0, 23, 7, 1982},     {"THOMAS", "François", 1, 30, 1, 1959},
    {"ROBERT", "Céline", 0, 8, 9, 1990},      {"RICHARD", "Éric", 1, 17, 5, 1971},
    {"PETIT", "Gaëlle", 0, 2, 2, 1987},       {"DURAND", "Noël", 1, 25, 12, 1948},
    {"LEROY", "Chloé", 0, 14, 6, 2009},       {"MOREAU", "Léa", 0, 21, 4, 2012},
    {"SIMON", "Raphaël", 1, 9, 10, 2005},     {"LAURENT", "Inès", 0, 3, 8, 1999},
    {"LEFÈVRE", "Benoît", 1, 28, 2, 1963},    {"MICHEL", "Thérèse", 0, 11, 11, 1941},
    {"GARCIA", "Mathéo", 1, 19, 3, 2014},     {"DAVID", "Anaïs", 0, 6, 7, 1994},
    {"BERTRAND", "Clément", 1, 15, 9, 1980},  {"ROUX", "Zoé", 0, 27, 1, 2016},
    {"VINCENT", "Stéphane", 1, 1, 5, 1969},   {"FOURNIER", "Maëlys", 0, 13, 12, 2010},
    {"MOREL", "Grégoire", 1, 22, 8, 1975},    {"GIRARD", "Agnès", 0, 5, 4, 1957},
    {"ANDRÉ", "Loïc", 1, 18, 6, 1988},        {"MERCIER", "Mélanie", 0, 29, 10, 1984},
    {"DUPONT", "Jean-François", 1, 7, 3, 1952}, {"DUPONT", "Élise", 0, 16, 9, 1954},
    {"DUPONT", "Théo", 1, 24, 1, 2011},       {"LAMBERT", "Sophie", 0, 10, 2, 1973},
    {"BONNET", "Frédéric", 1, 31, 7, 1966},   {"FRANÇOIS", "Manon", 0, 20, 11, 2001},
    {"MARTINEZ", "José", 1, 26, 4, 1979},     {"LEGRAND", "Bérénice", 0, 4, 6, 1991},
    {"GARNIER", "Hervé", 1, 12, 12, 1950},    {"FAURE", "Léonie", 0, 8, 8, 2018},
    {"ROUSSEAU", "Jérémie", 1, 3, 3, 1986},   {"BLANC", "Noémie", 0, 17, 10, 1997},
    {"GUÉRIN", "Rémi", 1, 9, 5, 1962},        {"MULLER", "Françoise", 0, 21, 1, 1946},
    {"HENRY", "Aurélien", 1, 14, 2, 1983},    {"ROUSSEL", "Capucine", 0, 28, 5, 2007},
    {"NICOLAS", "Édouard", 1, 2, 9, 1970},    {"PERRIN", "Clémence", 0, 19, 7, 1995},
    {"MORIN", "Gérard", 1, 6, 4, 1944},       {"MATHIEU", "Océane", 0, 23, 11, 2003},
    {"CLÉMENT", "Mickaël", 1, 11, 6, 1977},   {"GAUTHIER", "Valérie", 0, 30, 3, 1968},
    {"DUMONT", "Sébastien", 1, 15, 8, 1981},  {"FONTAINE", "Adèle", 0, 1, 12, 2013},
    {"CHEVALIER", "Timothée", 1, 25, 10, 2008}, {"ROBIN", "Danièle", 0, 7, 1, 1949},
};

// A street without its number: Patients puts a computed number in front of it. CodesPostaux reads
// the same rows for the zip code and town only.
struct Adresse {
    const char* rue;
    const char* codePostal;
    const char* ville;
};

// Patients walks these eight rows in a cycle, so patient index 8 gets row 0 again. Two pairs of
// code and town occur twice (69002 and 69006 LYON), which CodesPostaux has to allow for.
const Adresse ADRESSES[] = {
    {"rue de la République", "69002", "LYON"},   {"avenue Jean-Jaurès", "69007", "LYON"},
    {"cours Émile-Zola", "69100", "VILLEURBANNE"}, {"place Bellecour", "69002", "LYON"},
    {"rue Victor-Hugo", "69003", "LYON"},        {"chemin des Églantines", "69130", "ÉCULLY"},
    {"boulevard des Brotteaux", "69006", "LYON"}, {"rue de Créqui", "69006", "LYON"},
};

// Refused inserts, a cabinet file that does not open and a caught exception all add to this count.
// Any value but zero at the end makes main fail and delete the new data file.
int g_erreurs = 0;

// Works with any table class whose Insert takes the record and answers a status. A refusal is
// reported and counted but does not stop the run, so one run can list several refused records
// before main aborts the transaction. An exception from Insert is not handled here and goes up to
// the catch in main.
template <class Table, class Record>
void Inserer(Table* table, const Record& enregistrement, const char* quoi)
{
    if (table->Insert(enregistrement) != BT_OK) {
        std::fprintf(stderr, "DonneesDemo: %s refused\n", quoi);
        ++g_erreurs;
    }
}

// Gives the date as a day number, so that callers can move it by adding or subtracting days. The
// time that DATEtoUINT32 delivers with it is dropped.
std::uint32_t Aujourdhui()
{
    UINT32 jour = 0, heure = 0;
    DATEtoUINT32(jour, heure, 0);
    return jour;
}

// Birth dates are stored as separate day, month and year, unlike the other dates here, which are
// day numbers. The values are narrowed without a check, so they must come from a valid row such as
// 12, 3, 1978.
TDateNaissance Naissance(int jour, int mois, int annee)
{
    TDateNaissance d{};
    d.Jour = static_cast<std::uint8_t>(jour);
    d.Mois = static_cast<std::uint8_t>(mois);
    d.Annee = static_cast<std::int16_t>(annee);
    return d;
}

// Fills the one cabinet record, which has its own Open, Write and Close instead of the insert used
// for the tables.
void Cabinet()
{
    CFileCabinet* cabinet = GetFileCabinet();
    if (!cabinet->Open()) {
        ++g_erreurs;
        return;
    }
    // This is a reference, not a copy: the assignments below change the record held by the cabinet
    // object, and Write, which takes no argument, stores it from there. The memset first drops
    // whatever Open left in it.
    TCabinet& c = cabinet->Cabinet();
    std::memset(&c, 0, sizeof c);
    AfxCopyField(c.Identification, "Cabinet dentaire du Parc de la Tête d'Or");
    AfxCopyField(c.Devise1, "EUR");
    AfxCopyField(c.Devise2, "EUR");
    c.PseudoPraticien1 = 1;
    c.DroitsUtilisateurs = 0;
    c.PasDArchivage = 1;  // no archive manager at the end of a demo session
    AfxCopyField(c.CodeLaboratoire, "69");
    cabinet->Write();
    cabinet->Close();
}

// Must run before the records that name a practitioner. Patients, BilanMedical and RendezVous
// write the numbers 1 to 3 directly, which fits these three rows only because the table starts
// empty and numbering starts at 1.
void Praticiens()
{
    struct P {
        const char* code;
        const char* nom;
        const char* prenom;
        std::uint32_t couleur;
    };
    const P praticiens[] = {
        {"HM", "MOREAU", "Hélène", RGB(180, 210, 255)},
        {"FL", "LEFÈVRE", "François", RGB(200, 240, 200)},
        {"CG", "GARNIER", "Céline", RGB(255, 220, 180)},
    };
    CBtrievePraticiens* table = GetBtrievePraticiens();
    table->OpenTable(1);
    int i = 0;
    for (const P& p : praticiens) {
        TPraticien r{};
        // The number is taken right before its insert, one record at a time, so that the next call
        // can see the record just added. The other numbered tables follow the same pattern.
        r.Numero = static_cast<std::int32_t>(DonneNumeroSuivant(table));
        AfxCopyField(r.CodeCourt, p.code);
        AfxCopyField(r.Titre, "Dr");
        AfxCopyField(r.Nom, p.nom);
        AfxCopyField(r.Prenom, p.prenom);
        AfxCopyField(r.Adresse1, "14 boulevard des Belges");
        AfxCopyField(r.Ville, "LYON");
        AfxCopyField(r.CodePostal, "69006");
        char telephone[20];
        // The row index keeps the numbers distinct: row 0 gives "04 78 24 10 30" and row 1 gives
        // "04 78 24 11 31".
        std::snprintf(telephone, sizeof telephone, "04 78 24 %02d %02d", 10 + i, 30 + i);
        AfxCopyField(r.Telephone, telephone);
        AfxCopyField(r.LigneTitre, "Chirurgien-dentiste - Docteur en chirurgie dentaire");
        AfxCopyField(r.Specialite, "18");
        r.Couleur = p.couleur;
        r.DateDerniereSession = Aujourdhui();
        Inserer(table, r, "practitioner");
        ++i;
    }
    table->Close();
}

// Creates two users with different rights, so that both a granted and a denied right can be tried
// in the demo.
void Utilisateurs()
{
    CBtrieveUtilisateurs* table = GetBtrieveUtilisateurs();
    table->OpenTable(1);
    struct U {
        const char* code;
        const char* nom;
        // A bit mask as VerifieDroitUtilisateur reads it, bit n standing for level n: 0x07 grants
        // levels 0, 1 and 2, while 0x01 grants level 0 alone.
        std::uint8_t niveaux;  // levels granted for every right
    };
    for (const U& u : {U{"SL", "Sophie LAMBERT (secrétariat)", 0x07}, U{"AR", "Amélie ROUSSEL (assistante)", 0x01}}) {
        TUtilisateur r{};
        r.Numero = static_cast<std::int32_t>(DonneNumeroSuivant(table));
        AfxCopyField(r.Code, u.code);
        AfxCopyField(r.Nom, u.nom);
        // Each right has one byte in Droits, so filling the array with the mask gives every right
        // the same levels.
        std::memset(r.Droits, u.niveaux, sizeof r.Droits);
        Inserer(table, r, "user");
    }
    table->Close();
}

// Creates the schemes that patients refer to by number. Patients uses 1 and 2 only, whose rates
// are both 7000; the third scheme, at 9000, is there to be chosen by hand.
void Regimes()
{
    struct R {
        const char* code;
        const char* nom;
        std::uint32_t soins, prothese, odf;
    };
    CBtrieveRegimeObligatoire* table = GetBtrieveRegimeObligatoire();
    table->OpenTable(1);
    for (const R& r : {R{"01", "Régime général", 7000, 7000, 7000}, R{"02", "Mutualité sociale agricole", 7000, 7000, 7000},
                       R{"03", "Régime local d'Alsace-Moselle", 9000, 9000, 9000}}) {
        TRegimeObligatoire e{};
        e.Numero = static_cast<std::uint32_t>(DonneNumeroSuivant(table));
        AfxCopyField(e.Code, r.code);
        AfxCopyField(e.Nom, r.nom);
        // The first argument picks the kind of care: 1 for soins, 2 for prothese, 3 for odf.
        // Patients fills its own three scheme rates with the same numbering.
        e.FixeTaux(1, r.soins);
        e.FixeTaux(2, r.prothese);
        e.FixeTaux(3, r.odf);
        Inserer(table, e, "scheme");
    }
    table->Close();
}

// Creates four insurers. Patients computes an insurer number from 1 to 4, so removing a row here
// would leave patients pointing at an insurer that does not exist.
void Mutuelles()
{
    struct M {
        const char* code;
        const char* nom;
        std::uint32_t taux;
    };
    CBtrieveMutuelle* table = GetBtrieveMutuelle();
    table->OpenTable(1);
    for (const M& m : {M{"MGEN", "MGEN", 3000}, M{"HARM", "Harmonie Mutuelle", 3000}, M{"MGEF", "Mutuelle Générale", 2500},
                       M{"MACSF", "MACSF Prévoyance", 3000}}) {
        TMutuelle e{};
        e.Numero = static_cast<std::uint32_t>(DonneNumeroSuivant(table));
        AfxCopyField(e.Code, m.code);
        AfxCopyField(e.Nom, m.nom);
        // One rate per insurer is enough for the demo, so it is repeated for the three kinds of
        // care.
        for (int n = 1; n <= 3; ++n)
            e.FixeTaux(n, m.taux);
        Inserer(table, e, "insurer");
    }
    table->Close();
}

// Derives the zip code table from ADRESSES, so that every town used by a patient is also in the
// list.
void CodesPostaux()
{
    CBtrieveCodePostal* table = GetBtrieveCodePostal();
    table->OpenTable(1);
    // Rows 0 and 3 of ADRESSES both give 69002 LYON, and rows 6 and 7 both give 69006 LYON. The
    // duplicate-key status is therefore expected here and silenced before the loop.
    table->NePasAfficher(BT_CLE_EN_DOUBLE, 0);
    for (const Adresse& a : ADRESSES) {
        TCodePostal c{};
        AfxCopyField(c.CodePostal, a.codePostal);
        AfxCopyField(c.Ville, a.ville);
        // Calls Insert directly because Inserer would count the expected duplicate as an error,
        // and main would then throw away the whole file.
        table->Insert(c);  // a town met twice is stored once
    }
    table->NePasAfficher(0);
    table->Close();
}

// Fills one table that holds many short lists, told apart by Categorie. Records made later store
// codes from these lists: BilanMedical uses PENI, ANTC and HTA, RendezVous uses the status and
// kind codes, and Patients uses the civilities. A code renamed here must be renamed there too.
void ParametresGeneraux()
{
    CBtrieveParamGeneraux* table = GetBtrieveParamGeneraux();
    table->OpenTable(1);
    struct G {
        const char* categorie;
        const char* code;
        const char* libelle;
        // Read for the CIV rows only: 2 for a man, 1 for a woman, 0 where the civility fits both,
        // as for a child or a doctor.
        std::uint8_t sexe;
    };
    // The first row of each category names the list itself, such as "Civilités" or "Devises"; the
    // rows after it are the choices.
    const G entrees[] = {
        {"CIV", "", "Civilités", 0},  {"CIV", "M", "Monsieur", 2},      {"CIV", "MME", "Madame", 1},
        {"CIV", "MLLE", "Mademoiselle", 1}, {"CIV", "ENF", "Enfant", 0}, {"CIV", "DR", "Docteur", 0},
        {"DEV", "", "Devises", 0},    {"DEV", "EUR", "Euro", 0},
        // The picture formats of the imaging links.
        {"FIMG", "", "Familles d'images", 0},
        {"FIMG", "PANO", "Radiographie panoramique", 0},
        {"FIMG", "RETR", "Rétro-alvéolaire", 0},
        {"FIMG", "INTR", "Caméra intra-buccale", 0},
        {"FIMG", "CEPH", "Téléradiographie de profil", 0},
        {"FIMG", "EXOB", "Photographie exo-buccale", 0},
        {"FIMG", "CONE", "Cone beam 3D", 0},
        // The contra-indications and medical codes of the classic medical page.
        {"CI", "", "Contre-indications", 0},
        {"CI", "GROS", "Grossesse", 0},
        {"CI", "ANTC", "Traitement anticoagulant", 0},
        {"CI", "PENI", "Allergie à la pénicilline", 0},
        {"CI", "LATX", "Allergie au latex", 0},
        {"CI", "ANES", "Allergie aux anesthésiques", 0},
        {"CI", "BIPH", "Bisphosphonates", 0},
        {"CI", "ENDO", "Risque d'endocardite", 0},
        {"CM", "", "Codes médicaux", 0},
        {"CM", "HTA", "Hypertension artérielle", 0},
        {"CM", "DIAB", "Diabète", 0},
        {"CM", "ASTH", "Asthme", 0},
        {"CM", "CARD", "Cardiopathie", 0},
        {"CM", "EPIL", "Épilepsie", 0},
        {"CM", "HEPA", "Hépatite", 0},
    };
    for (const G& g : entrees) {
        TParamGeneraux p{};
        AfxCopyField(p.Categorie, g.categorie);
        AfxCopyField(p.Code, g.code);
        AfxCopyField(p.Libelle, g.libelle);
        // The category decides which extra field of the record is filled. CIV rows get a sex, the
        // euro gets its symbol and value, and the other rows keep zeros.
        if (std::strcmp(g.categorie, "CIV") == 0) {
            p.Civilite.Sexe = g.sexe;
        } else if (std::strcmp(g.code, "EUR") == 0) {
            // The branch tests the code and not the category, so a new row with the code EUR in
            // another list would get these values as well.
            AfxCopyField(p.Texte2, "€");
            p.LettreCle.Valeur = 1000000;  // the reference currency
        }
        Inserer(table, p, "general parameter");
    }
    // The appointment statuses, in the order the status cycle walks them;
    // "Arrivé" flags the appointment.
    struct S {
        const char* code;
        const char* libelle;
        std::uint8_t drapeau;
    };
    // RendezVous stores ARR, ATT and FIN in its appointments. The flag of 1 on ARR goes with the
    // Genre that RendezVous sets for an arrived appointment, so the two must change together.
    for (const S& s : {S{"", "Statuts des rendez-vous", 0}, S{"ARR", "Arrivé", 1}, S{"ATT", "Attendu", 0},
                       S{"FIN", "Terminé", 0}}) {
        TParamGeneraux p{};
        AfxCopyField(p.Categorie, "EREN");
        AfxCopyField(p.Code, s.code);
        AfxCopyField(p.Libelle, s.libelle);
        p.Statut.Drapeau = s.drapeau;
        Inserer(table, p, "appointment status");
    }
    // The kinds of appointment, each with its colour in the agenda.
    struct T {
        const char* code;
        const char* libelle;
        std::uint32_t couleur;
    };
    // RendezVous uses SOIN and CONT from this list; the other kinds are there to be chosen in the
    // agenda.
    for (const T& t : {T{"", "Types de rendez-vous", 0}, T{"SOIN", "Soins", RGB(200, 230, 255)},
                       T{"CONT", "Contrôle", RGB(210, 245, 210)}, T{"URG", "Urgence", RGB(255, 200, 200)},
                       T{"PROT", "Prothèse", RGB(255, 235, 190)}}) {
        TParamGeneraux p{};
        AfxCopyField(p.Categorie, "TYRV");
        AfxCopyField(p.Code, t.code);
        AfxCopyField(p.Libelle, t.libelle);
        p.Couleur.Couleur = t.couleur;
        Inserer(table, p, "appointment kind");
    }
    table->Close();
}

// Two referring correspondents; answers their numbers.
std::vector<std::uint32_t> Correspondants()
{
    // Runs before Patients, which needs the numbers returned here. They come back in insertion
    // order, so the first becomes Correspondant1 of the first patient.
    CBtrieveCorrespondants* table = GetBtrieveCorrespondants();
    table->OpenTable(1);
    std::vector<std::uint32_t> numeros;
    const char* noms[][2] = {{"BLANCHARD", "Isabelle"}, {"CARON", "Philippe"}};
    for (const auto& nom : noms) {
        TCorrespondant c{};
        c.Numero = static_cast<std::uint32_t>(DonneNumeroSuivant(table));
        AfxCopyField(c.Nom, nom[0]);
        AfxCopyField(c.Prenom, nom[1]);
        Inserer(table, c, "correspondent");
        numeros.push_back(c.Numero);
    }
    table->Close();
    return numeros;
}

// Inserts the patients; the first one gets the correspondents. Answers the
// first patient's number.
std::int32_t Patients(const std::vector<std::uint32_t>& correspondants)
{
    // Everything that is not in PATIENTS is computed from the row index, so each run gives the
    // same people with the same details; only the creation dates move with the current day.
    CBtrieveLesPatients* table = GetBtrieveLesPatients();
    table->OpenTable(1);
    const std::uint32_t aujourdhui = Aujourdhui();
    int i = 0;
    // Holds 0 until the first DUPONT row is met, then that patient's number.
    int dupontPere = 0;
    std::int32_t premier = 0;
    for (const Identite& id : PATIENTS) {
        TPatient p{};
        p.Numero = static_cast<std::int32_t>(DonneNumeroSuivant(table));
        // Deals the patients out to practitioners 1, 2 and 3 in turn. Index 0 gives 1, which is
        // the practitioner that BilanMedical and RendezVous write for the first patient.
        p.NumeroPraticien = 1 + i % 3;
        // A fixed year rather than a computed age, so the civility and the missing social-security
        // number do not change with the day the tool is run.
        const bool enfant = id.annee >= 2005;
        AfxCopyField(p.Civilite, enfant ? "ENF" : id.sexe ? "M" : "MME");
        AfxCopyField(p.Nom, id.nom);
        AfxCopyField(p.Prenom, id.prenom);
        const Adresse& a = ADRESSES[i % (sizeof ADRESSES / sizeof ADRESSES[0])];
        char ligne[33];
        // Street numbers run from 3 to 92: index 2 gives 17, and index 13 gives 4, since 91 % 90
        // is 1. The longest street with its number fits the 33 bytes, and snprintf would cut a
        // longer one.
        std::snprintf(ligne, sizeof ligne, "%d %s", 3 + (i * 7) % 90, a.rue);
        AfxCopyField(p.Adresse1, ligne);
        AfxCopyField(p.CodePostal, a.codePostal);
        AfxCopyField(p.Ville, a.ville);
        char telephone[20];
        // The remainders keep each group to two digits: index 1 gives "04 72 11 13 29", and index
        // 10 gives "04 72 20 30 90".
        std::snprintf(telephone, sizeof telephone, "04 72 %02d %02d %02d", 10 + i, (i * 13) % 100, (i * 29) % 100);
        AfxCopyField(p.Telephone1, telephone);
        std::snprintf(telephone, sizeof telephone, "06 %02d %02d %02d %02d", 10 + i % 80, (i * 17) % 100,
                      (i * 31) % 100, (i * 43) % 100);
        AfxCopyField(p.Telephone2, telephone);
        p.DateNaissance = Naissance(id.jour, id.mois, id.annee);
        p.Sexe = id.sexe;
        // Spreads the creation dates 30 days apart going back: the first patient is created today,
        // the second 30 days ago and the fiftieth 1470 days ago.
        p.DateCreation = p.DateModification = aujourdhui - static_cast<std::uint32_t>(30 * i);
        // A social-security number: sex, year, month, department, commune, order.
        char secu[20];
        // Thirteen digits, without a check key. The first patient, a woman born in March 1978 at
        // index 0, gets 2 78 03 69 123 400, written without spaces. The index makes the last two
        // groups differ from one patient to the next.
        std::snprintf(secu, sizeof secu, "%d%02d%02d69%03d%03d", id.sexe ? 1 : 2, id.annee % 100, id.mois,
                      123 + i, 400 + i * 3);
        if (!enfant)
            AfxCopyField(p.NumeroSecu, secu);
        // Scheme 2 goes to indexes 3, 10, 17 and so on, scheme 1 to the others. Both have the rate
        // 7000 in Regimes, which is why the loop below can write it without looking the scheme up.
        p.NumeroRegime = 1 + (i % 7 == 3 ? 1 : 0);
        for (int n = 1; n <= 3; ++n)
            p.FixeTauxRegime(n, 7000);
        // Every fifth patient has no insurer, shown by the number 0, and so keeps insurer rates of
        // zero. The others take 1 + i % 4: index 3 gives insurer 4, index 4 none, index 5 insurer
        // 2.
        p.NumeroMutuelle1 = static_cast<std::uint32_t>(i % 5 == 4 ? 0 : 1 + i % 4);
        if (p.NumeroMutuelle1)
            for (int n = 1; n <= 3; ++n)
                p.FixeTauxMutuelle1(n, 3000);
        AfxCopyField(p.CodeCaisse, "01");
        p.Compteur1 = p.Compteur2 = 1;
        p.RappelSMS = p.RappelCourrier = p.RappelTelephone = 1;
        p.RappelEmail = static_cast<std::uint8_t>(i % 2);
        p.IndicateurCreation = 1;
        // The Dupont family: the children and the mother are attached to the father.
        if (std::strcmp(id.nom, "DUPONT") == 0) {
            // The first row with this name is taken as the father, so he must stand before the
            // mother and the child in PATIENTS. His own link stays 0.
            if (dupontPere == 0)
                dupontPere = p.Numero;
            else
                p.NumeroLien1 = static_cast<std::uint32_t>(dupontPere);
        }
        if (i == 0) {
            premier = p.Numero;
            // The loop stops at the shorter of the two lists. With two correspondents the third
            // field stays 0, and a fourth correspondent would be ignored instead of written past
            // the array.
            std::uint32_t* champs[] = {&p.Correspondant1, &p.Correspondant2, &p.Correspondant3};
            for (std::size_t k = 0; k < correspondants.size() && k < std::size(champs); ++k)
                *champs[k] = correspondants[k];
            AfxCopyField(p.Email1, "amelie.martin@exemple.fr");
        }
        Inserer(table, p, "patient");
        ++i;
    }
    table->Close();
    return premier;
}

// The first patient's medical assessment, with the first practitioner and no
// user logged in: weight, height, two
// contra-indications and a medical code of the lists above.
void BilanMedical(std::int32_t patient)
{
    // Expects the number returned by Patients, and codes that exist in the CI and CM lists of
    // ParametresGeneraux.
    CBtrieveFichesPatient* table = GetBtrieveFichesPatient();
    table->OpenTable(1);
    TFichePatient f{};
    f.Numero = static_cast<std::uint32_t>(DonneNumeroSuivant(table));
    f.NumeroPatient = static_cast<std::uint32_t>(patient);
    DATEtoUINT32(f.Date, f.Heure, 0);
    f.Type = FICHE_BILAN_MEDICAL;
    f.NumeroPraticien = 1;
    f.Etat = ' ';
    f.NumeroUtilisateur = -1;
    // The slots are filled from index 0, and those not written stay zero from the initialisation
    // above.
    AfxCopyField(f.Bilan.ContreIndications[0], "PENI");
    AfxCopyField(f.Bilan.ContreIndications[1], "ANTC");
    AfxCopyField(f.Bilan.CodesMedicaux[0], "HTA");
    f.Bilan.Poids = 6400;    // 64 kg
    f.Bilan.Taille = 16800;  // 168 cm
    Inserer(table, f, "medical assessment");
    table->Close();
}

// Three appointments of the first patient with the first practitioner (the
// patient's own): one a month ago, done; one today, arrived; one next week,
// expected. Each has a memo.
void RendezVous(std::int32_t patient)
{
    // Both tables stay open together because each appointment is followed at once by its memo,
    // which is stored under the same key.
    CBtrieveAgenda* agenda = GetBtrieveAgenda();
    CBtrieveMemoAgenda* memos = GetBtrieveMemoAgenda();
    agenda->OpenTable(1);
    memos->OpenTable(1);
    struct R {
        int decalage;  // days from today
        // Seconds since midnight: 10 * 3600 + 30 * 60 is 37800, for half past ten.
        std::uint32_t heure;
        const char* type;
        const char* statut;
        const char* memo;
    };
    const std::uint32_t aujourdhui = Aujourdhui();
    for (const R& r : {R{-30, 9 * 3600, "CONT", "FIN", "Bilan et radiographie panoramique"},
                       R{0, 10 * 3600 + 30 * 60, "SOIN", "ARR", "Soins : carie sur la 36"},
                       R{7, 14 * 3600 + 15 * 60, "SOIN", "ATT", "Détartrage et contrôle"}}) {
        TAgenda a{};
        a.Cle = static_cast<std::uint32_t>(DonneNumeroSuivant(agenda));
        // The cast turns -30 into a large unsigned number, but unsigned addition wraps around, so
        // the sum is still the day number of 30 days ago.
        a.Date = aujourdhui + static_cast<std::uint32_t>(r.decalage);
        a.Heure = r.heure;
        a.NumeroPatient = static_cast<std::uint32_t>(patient);
        a.NumeroPraticien = 1;
        a.Duree = 30;
        AfxCopyField(a.CodeA, r.type);
        AfxCopyField(a.CodeStatut, r.statut);
        // A status whose entry is flagged flags the appointment, as the
        // status cycle of the record's list does.
        a.Genre = std::strcmp(r.statut, "ARR") == 0 ? 0x40 : 0;
        Inserer(agenda, a, "appointment");
        TMemoAgenda m{};
        // The memo takes the appointment's key instead of a number of its own; this shared key is
        // what ties the two records together.
        m.Cle = a.Cle;
        AfxCopyField(m.Memo, r.memo);
        Inserer(memos, m, "appointment memo");
    }
    memos->Close();
    agenda->Close();
}

}  // namespace

// Refuses to touch an existing data file, then creates a new one and fills it in a single
// transaction. The file is kept only when every step succeeded; otherwise it is deleted. Exit
// codes: 0 when the file is made, 2 for a missing argument or an existing file, 1 for any other
// failure.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: DonneesDemo <data folder>\n");
        return 2;
    }
    FixeModeSansFenetre(TRUE);
    CString dossier = argv[1];
    // The file name is joined straight onto the folder below, so the folder has to end with a
    // separator.
    AddBackSlash(dossier);
    // Has to be asked before CreeRepertoire makes the folder. It decides whether a failed run may
    // remove the folder again.
    const bool nouveauDossier = GetFileAttributesA(dossier) == INVALID_FILE_ATTRIBUTES;
    if (!CreeRepertoire(dossier)) {
        std::fprintf(stderr, "DonneesDemo: cannot create %s\n", dossier.GetString());
        return 1;
    }
    const CString fichier = dossier + "DATAS.dex";
    if (GetFileAttributesA(fichier) != INVALID_FILE_ATTRIBUTES) {
        std::fprintf(stderr, "DonneesDemo: %s exists already, left as it is\n", fichier.GetString());
        return 2;
    }
    int st = CreerFichierDonnees(fichier);
    if (st == BT_OK) {
        // Points the data layer at the new file. This has to come before the database and the
        // tables are used, since the functions called below are not told which file to fill.
        FixeFichierDonnees(fichier);
        try {
            CBTrieveDatabase* base = GetBTrieveDatabase();
            // One transaction spans all the tables, so the records are kept or dropped together.
            base->BeginExclusiveTransaction();
            Cabinet();
            Praticiens();
            Utilisateurs();
            Regimes();
            Mutuelles();
            CodesPostaux();
            ParametresGeneraux();
            // The order follows the references: correspondents are created before the patients
            // that name them, and the first patient's number is needed by the two calls after it.
            const std::int32_t premier = Patients(Correspondants());
            BilanMedical(premier);
            RendezVous(premier);
            // EndTransaction may itself fail, so its status goes into st and is tested below with
            // the error count.
            if (g_erreurs == 0)
                st = base->EndTransaction();
            else
                base->AbortTransaction();
        } catch (CException& e) {
            std::fprintf(stderr, "DonneesDemo: %s\n", e.GetErrorText().GetString());
            ++g_erreurs;
        }
        // Runs after success, abort and exception alike, and before the deletion below, because
        // Windows may refuse to delete a file that is still open.
        GetBTrieveDatabase()->Reset();
    }
    // Both tests are needed: after refused inserts or an exception st can still be BT_OK, and a
    // failed creation or commit leaves the error count at zero.
    if (st != BT_OK || g_erreurs != 0) {
        std::fprintf(stderr, "DonneesDemo: the data file could not be made (status %d)\n", st);
        DeleteFileA(fichier);
        DeleteFileA(fichier + ".sessions");
        // A folder that was there before the run is left in place. RemoveDirectoryA removes only
        // an empty folder, so other files in it are not lost.
        if (nouveauDossier)
            RemoveDirectoryA(dossier);
        return 1;
    }
    std::printf("DonneesDemo: %s made with %d patients\n", fichier.GetString(),
                static_cast<int>(sizeof PATIENTS / sizeof PATIENTS[0]));
    return 0;
}
