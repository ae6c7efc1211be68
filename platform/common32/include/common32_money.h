#pragma once
// Amounts of money, in the unit of the records: 64-bit integers in
// ten-thousandths of the currency unit (record_fields.h: 10000 = 1,00).
//
// Texts show two decimals, with the separators of the interface language:
// "1 234,56" in French and most languages of the interface, "1.234,56" in
// German, Italian, Spanish, Dutch, Portuguese and Greek, "1,234.56" in English.

#include "afx.h"
#include "record_fields.h"

// The amount rounded to the cent (halves away from zero), a leading '-' when
// negative.
CString FormateMontantStr(Montant montant, int bSeparateurMilliers = 1);
// The same text for callers that show the practice's currency beside it.
CString FormateMontantStrDC(Montant montant);
// A typed amount ("1 234,56", "-12.5", "1234") back to an amount: either ','
// or '.' is accepted as the decimal mark, blanks and the language's thousands
// separator are ignored; at most two decimals. FALSE for anything else or an
// amount too large for 64 bits.
BOOL DeformateMontantStr(const char* texte, Montant& montant);

// The amount rounded to a whole cent, halves away from zero.
Montant ArrondirMontant(Montant montant);
// The share of an amount at a rate in hundredths of a percent (7000 = 70 %),
// to the ten-thousandth, halves away from zero; ArrondirMontant makes cents of it.
Montant CalculTaux(Montant montant, int tauxCentiemes);
