#pragma once
// The key of a French social-security number.

// The two-digit key of the first 13 characters of a French social-security
// number: 97 minus the number modulo 97. The Corsican departments "2A" and
// "2B" count as 19 and 18 in their place, as the key is published for them.
// -1 for a text that is not 13 such characters.
int CalculeLaClefINSEE(const char* numero);
