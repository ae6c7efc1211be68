/*
 * Describes the layout of the suite's tables: name, record length, keys and, where they apply, the
 * patient key and the place of the record type. Construire writes out one description per table
 * identifier, and DescripteurTable builds them all on first use and then hands out references to
 * that shared array. The accounting tables named after a company and a practitioner are described
 * on demand by DescripteurComptable instead. Signature condenses a layout into text, and
 * NomDeTableValide checks which names are acceptable. Readers pick a key by its position in the
 * list, so the order of the keys is part of the contract.
 */
#include "catalog.h"

#include "records.h"

#include <array>
#include <cstddef>
#include <cstdio>

namespace {

using T = TypeSegment;

// The second member is the doublons flag: false here means that no two records may share the key.
TDescripteurCle Unique(std::vector<TSegmentCle> segments) { return {std::move(segments), false}; }
TDescripteurCle Doublons(std::vector<TSegmentCle> segments) { return {std::move(segments), true}; }
// The record number is a four-byte integer at the very start of the record.
TDescripteurCle Numero() { return Unique({{0, 4, T::Entier}}); }
// A key without segments fills a position so that the keys after it keep their numbers.
TDescripteurCle Aucune() { return {}; }

// Tables of the suite whose layout this system does not read: a record of
// this length with its number first.
constexpr int TAILLE_GENERIQUE = 1024;

TDescripteurTable Generique(const char* nom)
{
    // Such a table can be reached by its number only, as no other field is described.
    return {nom, TAILLE_GENERIQUE, {Numero()}};
}

// Offsets and widths are in bytes and have to agree with the record structures. Inserting or
// moving a key shifts the numbers that callers pass, such as key 3 for the agenda.
TDescripteurTable Construire(IdTable id)
{
    switch (id) {
    case IdTable::CodePostal: {
        // The pair of texts is unique, while the second text alone may repeat. The second starts
        // at 11, right after the 11 bytes of the first.
        TDescripteurTable d{"CodePostal", sizeof(TCodePostal),
                            {Unique({{0, 11, T::Texte}, {11, 33, T::Texte}}), Doublons({{11, 33, T::Texte}})}};
        // The record begins with a text, not with a record number.
        d.numerotee = false;
        return d;
    }
    case IdTable::Praticiens:
        // The last key joins two adjacent 33-byte texts: 13 + 33 = 46.
        return {"Praticiens", sizeof(TPraticien),
                {Numero(), Doublons({{4, 4, T::Texte}}), Doublons({{13, 33, T::Texte}, {46, 33, T::Texte}})}};
    case IdTable::Utilisateurs:
        return {"Utilisateurs", sizeof(TUtilisateur), {Numero(), Doublons({{4, 4, T::Texte}})}};
    case IdTable::Imprimantes: {
        // Document file name (60 bytes) and practitioner number.
        TDescripteurTable d{"Imprimantes", sizeof(TImprimante),
                            {Unique({{offsetof(TImprimante, NomDocument), 60, T::Texte},
                                     {offsetof(TImprimante, NumeroPraticien), 4, T::Entier}})}};
        d.numerotee = false;
        return d;
    }
    case IdTable::ParamGeneraux: {
        // Category, then code; the category's own entry has an empty code.
        TDescripteurTable d{"ParamGeneraux", sizeof(TParamGeneraux),
                            {Unique({{offsetof(TParamGeneraux, Categorie), 5, T::Texte},
                                     {offsetof(TParamGeneraux, Code), 5, T::Texte}})}};
        d.numerotee = false;
        return d;
    }
    // The kind comes first so that all the periods of one kind can be read by that prefix alone,
    // which is how the base amount calculation looks up an old value of a key letter.
    case IdTable::Historiques: {
        // Kind, code, first day of the period.
        TDescripteurTable d{"Historiques", sizeof(THistorique),
                            {Doublons({{offsetof(THistorique, Genre), 4, T::Entier},
                                       {offsetof(THistorique, CodeLettreCle), 5, T::Texte},
                                       {offsetof(THistorique, DateDebut), 4, T::Date}})}};
        d.numerotee = false;
        return d;
    }
    // The three empty keys hold positions 4 to 6, so the maiden name stays key 7 and TrancheODF
    // key 11. Removing them would renumber the last five keys.
    case IdTable::LesPatients:
        return {"Patients", sizeof(TPatient),
                {Numero(),
                 Doublons({{offsetof(TPatient, Nom), 33, T::Texte}}),
                 Doublons({{offsetof(TPatient, NumeroLien1), 4, T::Entier}}),
                 Doublons({{offsetof(TPatient, NumeroLien2), 4, T::Entier}}),
                 Aucune(), Aucune(), Aucune(),
                 Doublons({{offsetof(TPatient, NomJeuneFille), 33, T::Texte}}),
                 Doublons({{offsetof(TPatient, NumeroSecu), 20, T::Texte}}),
                 Doublons({{offsetof(TPatient, NumeroFiche), 16, T::Texte}}),
                 Doublons({{offsetof(TPatient, NumeroODF), 16, T::Texte}}),
                 Doublons({{offsetof(TPatient, TrancheODF), 4, T::Entier}})}};
    case IdTable::PostIt: {
        // Number, patient, kind (u16 at 8), date, text (2048 bytes at 32).
        TDescripteurTable d{"PostIt", sizeof(TPostIt), {Numero(), Doublons({{offsetof(TPostIt, NumeroPatient), 4, T::Entier}})}};
        // The number of the key that leads to a patient's records, as a position in the list
        // above.
        d.clePatient = 1;
        d.offsetType = offsetof(TPostIt, Genre);
        // The width has to match the field, here a 16-bit kind.
        d.largeurType = 2;
        return d;
    }
    // Key 1 finds a patient's entries, and key 2 narrows them to one type, its second segment
    // being the field at 0x10. The type offset and width below describe that same field and must
    // change along with it.
    case IdTable::FichesPatient: {
        TDescripteurTable d{"FichesPatient", sizeof(TFichePatient),
                            {Numero(), Doublons({{4, 4, T::Entier}}),
                             Doublons({{4, 4, T::Entier}, {0x10, 4, T::Entier}})}};
        d.clePatient = 1;
        d.offsetType = 0x10;
        d.largeurType = 4;
        return d;
    }
    case IdTable::ActesSPO: {
        TDescripteurTable d{"ActesSPO", sizeof(TActesSPO),
                            {Numero(), Doublons({{offsetof(TActesSPO, NumeroPatient), 4, T::Entier}}),
                             Doublons({{offsetof(TActesSPO, Date), 4, T::Date}})}};
        // No type field is declared for acts, and the cycle and balance code reads them with type
        // -1.
        d.clePatient = 1;
        return d;
    }
    case IdTable::Correspondants:
        return {"Correspondants", sizeof(TCorrespondant),
                {Numero(), Doublons({{offsetof(TCorrespondant, Nom), 33, T::Texte},
                                     {offsetof(TCorrespondant, Prenom), 33, T::Texte}})}};
    case IdTable::ParamQuestion:
        return {"ParamQuestion", sizeof(TParamQuestion), {Numero()}};
    case IdTable::Questionaire: {
        // Chunks of a questionnaire: kind (u8 at 0x22) is the type.
        TDescripteurTable d{"Questionaire", sizeof(TQuestionaire),
                            {Numero(), Doublons({{offsetof(TQuestionaire, NumeroPatient), 4, T::Entier}})}};
        d.clePatient = 1;
        d.offsetType = offsetof(TQuestionaire, Genre);
        // The kind is a single byte here, against two for PostIt and four for FichesPatient.
        d.largeurType = 1;
        return d;
    }
    case IdTable::Mutuelle:
        return {"Mutuelle", sizeof(TMutuelle),
                {Numero(), Doublons({{offsetof(TMutuelle, Nom), 51, T::Texte}})}};
    case IdTable::RegimeObligatoire:
        return {"RegimeObligatoire", sizeof(TRegimeObligatoire),
                {Numero(), Doublons({{offsetof(TRegimeObligatoire, Nom), 51, T::Texte}})}};
    case IdTable::ParamActes:
        return {"ParamActes", sizeof(TParamActes),
                {Numero(),
                 Doublons({{offsetof(TParamActes, CodeActe), 8, T::Texte}, {offsetof(TParamActes, NumeroActe), 4, T::Entier}}),
                 Doublons({{offsetof(TParamActes, CodeLettreCle), 5, T::Texte}})}};
    // Key 3 starts with the practitioner, so the agenda reader can fetch one practitioner's
    // appointments by prefix and then filter the days itself.
    case IdTable::Agenda: {
        // Appointment key, (day, time), patient, (practitioner, day, time).
        TDescripteurTable d{"Agenda", sizeof(TAgenda),
                            {Numero(),
                             Doublons({{offsetof(TAgenda, Date), 4, T::Date}, {offsetof(TAgenda, Heure), 4, T::Date}}),
                             Doublons({{offsetof(TAgenda, NumeroPatient), 4, T::Entier}}),
                             Doublons({{offsetof(TAgenda, NumeroPraticien), 4, T::Entier},
                                       {offsetof(TAgenda, Date), 4, T::Date},
                                       {offsetof(TAgenda, Heure), 4, T::Date}})}};
        // The patient key is the third in this table, not the second as in the others that have
        // one.
        d.clePatient = 2;
        return d;
    }
    case IdTable::MemoAgenda:
        // Several records may share the integer they start with, so this key allows duplicates,
        // unlike Numero.
        return {"MemoAgenda", sizeof(TMemoAgenda), {Doublons({{0, 4, T::Entier}})}};
    case IdTable::AgendaEx:
        return {"AgendaEx", sizeof(TAgendaEx), {Doublons({{0, 4, T::Entier}})}};
    case IdTable::ParamNumeroDossierODF:
        return {"ParamNumeroDossierODF", sizeof(TParamNumeroDossierODF), {Numero()}};
    case IdTable::Table5: return Generique("Table5");
    case IdTable::Table58: return Generique("Table58");
    case IdTable::Table54: return Generique("Table54");
    case IdTable::Table56: return Generique("Table56");
    case IdTable::Table71: return Generique("Table71");
    case IdTable::Table32: return Generique("Table32");
    case IdTable::Table61: return Generique("Table61");
    case IdTable::Table63: return Generique("Table63");
    case IdTable::Table23: return Generique("Table23");
    case IdTable::Table24: return Generique("Table24");
    case IdTable::Table46: return Generique("Table46");
    case IdTable::Table15: return Generique("Table15");
    case IdTable::Table11: return Generique("Table11");
    case IdTable::Table52: return Generique("Table52");
    case IdTable::Table35: return Generique("Table35");
    case IdTable::Table36: return Generique("Table36");
    case IdTable::Table37: return Generique("Table37");
    case IdTable::Table38: return Generique("Table38");
    case IdTable::Table40: return Generique("Table40");
    case IdTable::NumeroCommande: return Generique("NumeroCommande");
    case IdTable::Table41: return Generique("Table41");
    case IdTable::Table42: return Generique("Table42");
    case IdTable::Table55: return Generique("Table55");
    case IdTable::Table49: return Generique("Table49");
    case IdTable::Table51: return Generique("Table51");
    case IdTable::Table43: return Generique("Table43");
    case IdTable::Table44: return Generique("Table44");
    case IdTable::Table65: return Generique("Table65");
    case IdTable::Table66: return Generique("Table66");
    case IdTable::Table67: return Generique("Table67");
    case IdTable::Table69: return Generique("Table69");
    case IdTable::Table68: return Generique("Table68");
    case IdTable::Table70: return Generique("Table70");
    case IdTable::TableLabo197: return Generique("Labo197");
    case IdTable::TableLabo195: return Generique("Labo195");
    case IdTable::TableLabo196: return Generique("Labo196");
    case IdTable::TableLabo198: return Generique("Labo198");
    case IdTable::TableLabo199: return Generique("Labo199");
    // Has the same length and key as the tables DescripteurComptable describes, but under a fixed
    // name.
    case IdTable::Comptable8: return {"Comptable8", 512, {Numero()}};
    // Nombre is the count of identifiers and not a table; it falls through to the placeholder
    // description below, as does any value without a case.
    case IdTable::Nombre: break;
    }
    return Generique("Inconnue");
}

// These letters go into every signature, so changing one changes the signature of each table with
// a segment of that type.
const char* NomType(TypeSegment type)
{
    switch (type) {
    case T::Texte: return "t";
    case T::Entier: return "i";
    case T::Date: return "d";
    case T::Montant: return "m";
    }
    return "?";
}

}  // namespace

// Lists the record length, then each key with its position, d or u for duplicates or unique, and
// its segments as offset, width and type. A 512-byte record with only the number key gives
// 512|0u:0,4i. The table's name, patient key and type field are not included, so changing them
// leaves the signature as it was.
std::string TDescripteurTable::Signature() const
{
    std::string s = std::to_string(taille);
    for (std::size_t n = 0; n < cles.size(); ++n) {
        // Empty keys are skipped but still counted, so the patients table goes from key 3 straight
        // to key 7.
        if (!cles[n].Definie())
            continue;
        s += "|" + std::to_string(n) + (cles[n].doublons ? "d" : "u");
        for (const TSegmentCle& seg : cles[n].segments)
            s += ":" + std::to_string(seg.offset) + "," + std::to_string(seg.largeur) + NomType(seg.type);
    }
    return s;
}

bool NomDeTableValide(const std::string& nom)
{
    // A name of exactly 100 characters is still accepted.
    if (nom.empty() || nom.size() > 100)
        return false;
    for (char c : nom) {
        // Spelling out the ranges keeps the test to plain ASCII whatever the locale; accented
        // letters, spaces, dots, quotes and hyphens are refused.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

// The identifier must be below Nombre, as the index is not checked. The reference stays valid for
// the rest of the program's normal run, so callers may keep it.
const TDescripteurTable& DescripteurTable(IdTable id)
{
    // A static local is initialised once, even when several threads arrive together, and is
    // constant afterwards.
    static const auto tables = [] {
        std::array<TDescripteurTable, static_cast<std::size_t>(IdTable::Nombre)> t;
        // Relies on the identifiers running from 0 up to Nombre without gaps. A new identifier
        // needs its own case in Construire, or it gets the Inconnue layout.
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = Construire(static_cast<IdTable>(i));
        return t;
    }();
    return tables[static_cast<std::size_t>(id)];
}

// Builds the name from the table number, the company text in hexadecimal and the practitioner: 3,
// "AB" and 2 give Comptable3_4142_2. A null company is treated like an empty one. The result is
// returned by value and does not join the shared array.
TDescripteurTable DescripteurComptable(int numero, const char* societe, int praticien)
{
    std::string nom = "Comptable" + std::to_string(numero) + "_";
    for (const char* p = societe ? societe : ""; *p; ++p) {
        // Two hexadecimal digits and the terminating zero.
        char hex[3];
        // Writing each byte as two digits keeps the name within the characters NomDeTableValide
        // accepts, at the price of doubling the text's length. The cast to unsigned char keeps an
        // accented character at two digits where char is signed; it would otherwise be widened as
        // a negative number.
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(*p));
        nom += hex;
    }
    // A minus sign is not allowed in a table name, so -2 becomes _m2, which also keeps it apart
    // from _2. Widening before the negation lets the smallest int be negated without overflow.
    nom += praticien < 0 ? "_m" + std::to_string(-static_cast<long long>(praticien))
                         : "_" + std::to_string(praticien);
    return {nom, 512, {Numero()}};
}
