#pragma once
// Keys as byte strings whose byte order is the key order, so that the data
// file compares them as plain bytes: texts folded to capitals and ended by a
// zero byte, integers big-endian with the sign bit flipped.

#include "catalog.h"

#include <cstdint>
#include <string>

// The whole key of a record.
void EncoderCle(const TDescripteurCle& cle, const std::uint8_t* enregistrement, std::string& resultat);
// The key's first field only, from the record (a prefix of the whole key).
void EncoderPremierSegment(const TDescripteurCle& cle, const std::uint8_t* enregistrement, std::string& resultat);

// Search values for a key's first field. Each answers 0, or the status that
// refuses the value: BT_NUMERO_CLE_INVALIDE for a value of another type,
// BT_VALEUR_CLE_TROP_LONGUE for one that does not fit the field.
int EncoderValeurTexte(const TDescripteurCle& cle, const char* valeur, std::string& resultat);
int EncoderValeurNombre(const TDescripteurCle& cle, long long valeur, std::string& resultat);

bool CommencePar(const std::string& texte, const std::string& prefixe);

// Capital of a code page 1252 character (accented letters included).
unsigned char MajusculeCp1252(unsigned char c);
