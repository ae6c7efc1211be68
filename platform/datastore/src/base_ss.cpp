// The health-insurance base amount of an act: its coefficient times the
// value its key letter had on a day.

#include "datastore.h"

#include "common32.h"
#include "key_encoding.h"
#include "table_state.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kGenreLettreCle = 10;
constexpr UINT kCategorieLettresCles = 6004;

// The key letter's entry, read without moving the table nor touching the
// record it holds.
bool LireLettreCle(CBtrieveParamGeneraux& table, const CString& code, TParamGeneraux& entree)
{
    TParamGeneraux recherche{};
    AfxCopyField(recherche.Categorie, SousChaine(QLLoadString(kCategorieLettresCles), 0, '\t').Left(4));
    AfxCopyField(recherche.Code, code);
    CEtatTable& etat = table.Etat();
    if (!etat.ouverte)
        return false;
    std::string cle;
    EncoderCle(etat.descripteur.cles[0], reinterpret_cast<const std::uint8_t*>(&recherche), cle);
    std::vector<std::string> lignes;
    if (etat.LirePrefixe(0, cle, lignes) != BT_OK || lignes.empty())
        return false;
    std::memcpy(&entree, lignes.front().data(), sizeof entree);
    return true;
}

// The closed period of that key letter that holds the day, the latest one
// when several do.
bool LirePeriodeClose(const CString& code, UINT32 jour, THistorique& periode)
{
    CBtrieveHistoriques* historiques = GetBtrieveHistoriques();
    if (!historiques || !historiques->IsOpen())
        return false;
    THistorique recherche{};
    recherche.Genre = kGenreLettreCle;
    CEtatTable& etat = historiques->Etat();
    std::string prefixe;
    EncoderPremierSegment(etat.descripteur.cles[0], reinterpret_cast<const std::uint8_t*>(&recherche), prefixe);
    std::vector<std::string> lignes;
    if (etat.LirePrefixe(0, prefixe, lignes) != BT_OK)
        return false;
    bool trouve = false;
    for (const std::string& d : lignes) {
        THistorique h;
        std::memcpy(&h, d.data(), sizeof h);
        if (code.CompareNoCase(AfxFieldText(h.CodeLettreCle)) != 0 || h.DateDebut > jour || h.DateFin < jour)
            continue;
        if (!trouve || h.DateDebut >= periode.DateDebut)
            periode = h;
        trouve = true;
    }
    return trouve;
}

}  // namespace

__int64 CBtrieveParamGeneraux::CalculBaseSS(const char* codeLettreCle, UINT32 coefficient, const void* donneesTarif,
                                            UINT32 jour)
{
    const CString code = CString(codeLettreCle ? codeLettreCle : "").Left(4);
    TParamGeneraux lettre{};
    if (code.IsEmpty() || !LireLettreCle(*this, code, lettre))
        return 0;
    const TParamLettreCle& l = lettre.LettreCle;

    __int64 valeur = l.Valeur;
    CString devise = AfxFieldText(l.Devise);
    if (l.DateNouvelleValeur != 0 && l.DateNouvelleValeur > l.DateDebut && jour >= l.DateNouvelleValeur) {
        valeur = l.NouvelleValeur;
    } else if (jour < l.DateDebut) {
        THistorique periode{};
        if (LirePeriodeClose(code, jour, periode)) {
            valeur = periode.Valeur;
            devise = AfxFieldText(periode.Devise);
        }
    }

    // Coefficient in hundredths: a rate of coefficient x 100 hundredths of a percent.
    const Montant montant = CalculTaux(valeur, static_cast<int>(coefficient) * 100);
    CString deviseActe = devise;
    if (donneesTarif) {
        char texte[6] = {};
        std::memcpy(texte, donneesTarif, 5);
        deviseActe = texte;
    }
    return ArrondirMontant(ConvertiMontant(montant, devise, deviseActe, jour));
}
