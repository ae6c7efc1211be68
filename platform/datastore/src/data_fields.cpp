// The data fields that documents merge and their values as texts.

#include "datastore.h"

#include "common32.h"

#include <cstddef>
#include <cstring>

namespace {

// Picks the record a field is read from: the current patient or practitioner of its table, or the
// cabinet record held by CFileCabinet.
enum class ESource { Patient, Praticien, Cabinet };
// Picks the conversion that ValeurChaineDuChamps applies to the field's bytes.
enum class EForme { Texte, Entier, DateNaissance };

// One mergeable field: where its bytes lie and how they become text. Source and position belong
// together, since the offset is applied to whatever record Enregistrement returns for that source.
struct TChamp {
    int numero;
    ESource source;
    EForme forme;
    std::size_t position;
    std::size_t largeur; // texts: the field's bytes
};

// The structure given as Type must be the record of the given source, or the offset would point
// into another layout.
#define QX_TEXTE(numero, source, Type, champ) \
    {numero, ESource::source, EForme::Texte, offsetof(Type, champ), sizeof(Type::champ)}
// The member must be four bytes wide: the conversion copies a 32-bit integer and doesn't look at
// largeur.
#define QX_ENTIER(numero, source, Type, champ) \
    {numero, ESource::source, EForme::Entier, offsetof(Type, champ), sizeof(Type::champ)}

// Numbers 1 to 18 are patient fields, 101 to 112 practitioner fields, 201 and 202 cabinet fields.
// A number must stay unique, because the search stops at the first match and a second row would
// never be reached.
const TChamp kChamps[] = {
    QX_ENTIER(1, Patient, TPatient, Numero),
    QX_TEXTE(2, Patient, TPatient, Civilite),
    QX_TEXTE(3, Patient, TPatient, Nom),
    QX_TEXTE(4, Patient, TPatient, NomJeuneFille),
    QX_TEXTE(5, Patient, TPatient, Prenom),
    QX_TEXTE(6, Patient, TPatient, Adresse1),
    QX_TEXTE(7, Patient, TPatient, Adresse2),
    QX_TEXTE(8, Patient, TPatient, Adresse3),
    QX_TEXTE(9, Patient, TPatient, CodePostal),
    QX_TEXTE(10, Patient, TPatient, Ville),
    QX_TEXTE(11, Patient, TPatient, Telephone1),
    QX_TEXTE(12, Patient, TPatient, Telephone2),
    QX_TEXTE(13, Patient, TPatient, Telephone3),
    QX_TEXTE(14, Patient, TPatient, Email1),
    {15, ESource::Patient, EForme::DateNaissance, offsetof(TPatient, DateNaissance), sizeof(TDateNaissance)},
    QX_TEXTE(16, Patient, TPatient, NumeroSecu),
    QX_TEXTE(17, Patient, TPatient, NumeroFiche),
    QX_TEXTE(18, Patient, TPatient, NumeroODF),
    QX_ENTIER(101, Praticien, TPraticien, Numero),
    QX_TEXTE(102, Praticien, TPraticien, CodeCourt),
    QX_TEXTE(103, Praticien, TPraticien, Titre),
    QX_TEXTE(104, Praticien, TPraticien, Nom),
    QX_TEXTE(105, Praticien, TPraticien, Prenom),
    QX_TEXTE(106, Praticien, TPraticien, Adresse1),
    QX_TEXTE(107, Praticien, TPraticien, Adresse2),
    QX_TEXTE(108, Praticien, TPraticien, CodePostal),
    QX_TEXTE(109, Praticien, TPraticien, Ville),
    QX_TEXTE(110, Praticien, TPraticien, Telephone),
    QX_TEXTE(111, Praticien, TPraticien, LigneTitre),
    QX_TEXTE(112, Praticien, TPraticien, NumeroIdentifiant),
    QX_TEXTE(201, Cabinet, TCabinet, Identification),
    QX_TEXTE(202, Cabinet, TCabinet, Devise1),
};

#undef QX_TEXTE
#undef QX_ENTIER

const TChamp* TrouverChamp(int numero)
{
    for (const TChamp& champ : kChamps)
        if (champ.numero == numero)
            return &champ;
    return nullptr;
}

// The current record of the field's source and whether it holds one (a
// record that was never read has number 0).
const std::uint8_t* Enregistrement(ESource source)
{
    // The pointer leads into the live record, not to a copy, so a merged value follows whichever
    // record was read last.
    const void* donnees = nullptr;
    std::int32_t numero = 0;
    switch (source) {
    case ESource::Patient:
        donnees = GetBtrieveLesPatients()->GetRecord();
        numero = static_cast<const TPatient*>(donnees)->Numero;
        break;
    case ESource::Praticien:
        donnees = GetBtrievePraticiens()->GetRecord();
        numero = static_cast<const TPraticien*>(donnees)->Numero;
        break;
    case ESource::Cabinet:
        donnees = &GetFileCabinet()->Cabinet();
        // The cabinet record has no number to test, so a non-empty identification stands for one.
        numero = static_cast<const TCabinet*>(donnees)->Identification[0] != '\0' ? 1 : 0;
        break;
    }
    return numero != 0 ? static_cast<const std::uint8_t*>(donnees) : nullptr;
}

}  // namespace

CString CFileChampsDeDonnees::ValeurChaineDuChamps(int champ, int enregistrement) const
{
    const TChamp* definition = TrouverChamp(champ);
    // An unknown field, a record index other than 1 and a source with no record all give an empty
    // text, so the caller can't tell them apart.
    if (!definition || enregistrement != 1)
        return CString();
    const std::uint8_t* donnees = Enregistrement(definition->source);
    if (!donnees)
        return CString();
    const std::uint8_t* valeur = donnees + definition->position;
    switch (definition->forme) {
    case EForme::Texte:
        return AfxFieldText(reinterpret_cast<const char*>(valeur), definition->largeur);
    case EForme::Entier: {
        std::int32_t nombre = 0;
        // Copied out byte by byte, since valeur is a plain byte pointer. Field 101 with
        // practitioner number 7 gives "7".
        std::memcpy(&nombre, valeur, sizeof nombre);
        CString texte;
        texte.Format("%ld", static_cast<long>(nombre));
        return texte;
    }
    case EForme::DateNaissance: {
        TDateNaissance date{};
        std::memcpy(&date, valeur, sizeof date);
        return FormateDateNaissanceStr(DateNaissanceEnMot(date));
    }
    }
    return CString();
}

BOOL CFileChampsDeDonnees::EstChampConnu(int champ)
{
    // Looks in the table alone, so a field is known even when no record is loaded for it.
    return TrouverChamp(champ) != nullptr;
}

extern "C" CFileChampsDeDonnees* GetFileChampsDeDonnees()
{
    static CFileChampsDeDonnees champs;
    return &champs;
}
