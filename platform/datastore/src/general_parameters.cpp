// General parameters: lists of a category, and currency conversion.

#include "datastore.h"

#include "common32.h"
#include "key_encoding.h"
#include "table_state.h"

#include <cmath>
#include <cstring>

namespace {

// The category field holds four characters.
CString Categorie(const char* texte)
{
    return CString(texte ? texte : "").Left(4);
}

CString CategorieDeChaine(UINT id)
{
    // The category is piece 0 of the resource string, split at tabs, so the text after the first
    // tab plays no part.
    return Categorie(SousChaine(QLLoadString(id), 0, '\t'));
}

// A view on the row's bytes, not a copy: it holds only while the string lives unchanged, and the
// row must be at least as long as TParamGeneraux.
const TParamGeneraux& Entree(const std::string& donnees)
{
    return *reinterpret_cast<const TParamGeneraux*>(donnees.data());
}

// The entry of that category and code, without moving the table.
bool ChercherEntree(CBtrieveParamGeneraux* table, const char* categorie, const char* code, TParamGeneraux& entree)
{
    // Starts from zeros so that the key is built from the category and code alone.
    TParamGeneraux recherche{};
    AfxCopyField(recherche.Categorie, Categorie(categorie));
    AfxCopyField(recherche.Code, CString(code ? code : "").Left(4));
    CEtatTable& e = table->Etat();
    std::string cle;
    // The encoding folds texts to capitals, so "eur" and "EUR" find the same entry.
    EncoderCle(e.descripteur.cles[0], reinterpret_cast<const std::uint8_t*>(&recherche), cle);
    std::vector<std::string> lignes;
    // A read error and a missing entry both answer false. When several rows match, the first one
    // is taken.
    if (e.LirePrefixe(0, cle, lignes) != BT_OK || lignes.empty())
        return false;
    std::memcpy(&entree, lignes.front().data(), sizeof entree);
    return true;
}

}  // namespace

int CBtrieveParamGeneraux::LireCategorie(const char* categorie, CStringArray& lignes)
{
    CEtatTable& e = Etat();
    std::string prefixe;
    // The encoded text ends with a zero byte, so the prefix for "AB" doesn't also match the
    // entries of "ABC".
    int st = EncoderValeurTexte(e.descripteur.cles[0], Categorie(categorie), prefixe);
    std::vector<std::string> entrees;
    if (st == BT_OK)
        st = e.LirePrefixe(0, prefixe, entrees);
    if (st != BT_OK) {
        e.Signaler(st, "lecture d'une catégorie");
        return -1;
    }
    int n = 0;
    for (const std::string& d : entrees) {
        const TParamGeneraux& p = Entree(d);
        // Entries without a code are neither added nor counted.
        const CString code = AfxFieldText(p.Code);
        if (code.IsEmpty())
            continue;
        lignes.Add(code + "\t" + AfxFieldText(p.Libelle));
        ++n;
    }
    return n;
}

// With flag set, an empty line comes first, but the result doesn't count it: three entries give
// four lines and the answer 3. A failed read answers -1 and leaves the empty line in place.
int CBtrieveParamGeneraux::RemplirTableauDeDonnee(CStringArray& tableau, const char* categorie, int flag)
{
    if (flag)
        tableau.Add("");
    return LireCategorie(categorie, tableau);
}

int CBtrieveParamGeneraux::RemplirTableauDeDonnee(CStringArray& tableau, UINT idCategorie, int flag)
{
    return RemplirTableauDeDonnee(tableau, CategorieDeChaine(idCategorie), flag);
}

int CBtrieveParamGeneraux::RemplirComboDeDonnee(HWND combo, const char* categorie, int flag)
{
    CStringArray lignes;
    const int n = RemplirTableauDeDonnee(lignes, categorie, flag);
    // Runs over the array and not up to n, which leaves out the empty line and is -1 after an
    // error. Lines are added to what the combo already holds.
    for (INT_PTR i = 0; i < lignes.GetSize(); ++i)
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lignes[i].GetString()));
    return n;
}

int CBtrieveParamGeneraux::RemplirComboDeDonnee(HWND combo, UINT idCategorie, int flag)
{
    return RemplirComboDeDonnee(combo, CategorieDeChaine(idCategorie), flag);
}

int CBtrieveParamGeneraux::RemplirListDeDonnee(HWND liste, const char* categorie, int flag)
{
    CStringArray lignes;
    const int n = RemplirTableauDeDonnee(lignes, categorie, flag);
    // As for the combo, the array's size sets the loop, so the empty line is sent too.
    for (INT_PTR i = 0; i < lignes.GetSize(); ++i)
        SendMessageA(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lignes[i].GetString()));
    return n;
}

int CBtrieveParamGeneraux::RemplirListDeDonnee(HWND liste, UINT idCategorie, int flag)
{
    return RemplirListDeDonnee(liste, CategorieDeChaine(idCategorie), flag);
}

__int64 CBtrieveParamGeneraux::ConvertiMontant(__int64 montant, const char* deviseSource, const char* deviseCible,
                                               UINT32 jour)
{
    const CString source = CString(deviseSource ? deviseSource : "").Left(4);
    const CString cible = CString(deviseCible ? deviseCible : "").Left(4);
    // A missing currency, or the same one on both sides whatever its case, leaves the amount as it
    // is.
    if (source.IsEmpty() || cible.IsEmpty() || source.CompareNoCase(cible) == 0)
        return montant;
    CBtrieveParamGeneraux* table = GetBtrieveParamGeneraux();
    const CString categorie = CategorieDeChaine(6017);
    TParamGeneraux de{}, vers{};
    // The amount also comes back unchanged when a rate can't be found, so the caller gets no sign
    // that nothing was converted.
    if (!ChercherEntree(table, categorie, source, de) || !ChercherEntree(table, categorie, cible, vers))
        return montant;
    const __int64 tauxSource = de.LettreCle.Valeur;
    const __int64 tauxCible = vers.LettreCle.Valeur;
    // Keeps the division below away from zero and negative rates.
    if (tauxSource <= 0 || tauxCible <= 0)
        return montant;
    // The product is taken in floating point, since two 64-bit integers could overflow. Amount 3
    // with rates 1 and 2 gives 1.5, which llround takes to 2; halves go away from zero, so -3
    // gives -2.
    const long double exact = static_cast<long double>(montant) * tauxSource / tauxCible;
    return static_cast<__int64>(std::llround(exact));
}
