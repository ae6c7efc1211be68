/*
 * Computes the key of a number from its first 13 characters as 97 minus the remainder by 97, so
 * from 1 to 97; a short or non-numeric text gives -1.
 */
#include "common32_insee.h"

#include <cctype>
#include <cstring>

int CalculeLaClefINSEE(const char* numero)
{
    if (!numero || std::strlen(numero) < 13)
        return -1;
    long long valeur = 0;
    long long corse = 0;
    for (int i = 0; i < 13; ++i) {
        char c = numero[i];
        // The department stands at the 6th and 7th characters.
        if (i == 6 && numero[5] == '2' && (c == 'A' || c == 'a' || c == 'B' || c == 'b')) {
            // Six digits follow the letter, so one million is one unit of the department: 2A, read
            // as 20, counts as 19, and 2B as 18.
            corse = (c == 'A' || c == 'a') ? 1000000 : 2000000;
            c = '0';
        }
        if (c < '0' || c > '9')
            return -1;
        valeur = valeur * 10 + (c - '0');
    }
    return static_cast<int>(97 - (valeur - corse) % 97);
}
