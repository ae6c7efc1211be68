/*
 * Builds the lists of people offered at sign-in and looks up the password expected from the one
 * chosen. Practitioners and users come from their Btrieve tables, the three pseudo-practitioners
 * from fixed negative numbers whose passwords sit in the practice record. The number put in
 * CCandidat is what LireMotDePasseAttendu later takes to find the record again.
 */
#include "candidats.h"

#include "common32.h"
#include "datastore.h"

namespace {

constexpr int kCleCode = 1;

// Puts a space only between two non-empty parts, so a practitioner without a title gets no leading
// blank.
CString Joindre(const CString& a, const CString& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return a + " " + b;
}

} // namespace

std::vector<CCandidat> CandidatsPraticiens()
{
    std::vector<CCandidat> candidats;
    CBtrievePraticiens* table = GetBtrievePraticiens();
    if (!table)
        return candidats;
    CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    // Any status other than BT_OK ends the walk, so a read error part-way returns the candidates
    // gathered so far.
    for (int statut = table->GetFirstByKey(kCleCode); statut == BT_OK; statut = table->GetNext()) {
        const TPraticien& p = table->Praticien();
        CCandidat c;
        c.numero = p.Numero;
        c.libelle = Joindre(Joindre(AfxFieldText(p.Titre), AfxFieldText(p.Nom)), AfxFieldText(p.Prenom));
        candidats.push_back(c);
    }
    return candidats;
}

std::vector<CCandidat> CandidatsUtilisateurs()
{
    std::vector<CCandidat> candidats;
    CBtrieveUtilisateurs* table = GetBtrieveUtilisateurs();
    if (!table)
        return candidats;
    CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    for (int statut = table->GetFirstByKey(kCleCode); statut == BT_OK; statut = table->GetNext()) {
        const TUtilisateur& u = table->Utilisateur();
        CCandidat c;
        c.numero = u.Numero;
        c.libelle = Joindre(AfxFieldText(u.Code), AfxFieldText(u.Nom));
        candidats.push_back(c);
    }
    return candidats;
}

std::vector<CCandidat> CandidatsPseudoPraticiens()
{
    // These numbers must match the cases in LireMotDePasseAttendu, which tie each one to its own
    // password field.
    return {{-1, QLLoadString(30562)}, {-2, QLLoadString(30563)}, {-3, QLLoadString(30568)}};
}

// Returns true when a record was found, even if its password is empty; false means there is
// nothing to compare with, and motDePasse is then empty. Callers must test the result, not the
// text.
bool LireMotDePasseAttendu(int type, int numero, CString& motDePasse)
{
    motDePasse.Empty();
    if (EstTypeUtilisateur(type)) {
        CBtrieveUtilisateurs* table = GetBtrieveUtilisateurs();
        if (!table || numero <= 0)
            return false;
        CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
        if (table->GetEqual(0, static_cast<long>(numero)) != BT_OK)
            return false;
        motDePasse = AfxFieldText(table->Utilisateur().MotDePasse);
        return true;
    }
    // Tested before the range of type, so for a pseudo-practitioner the kind of password plays no
    // part once user types are excluded.
    if (numero < 0) {
        CFileCabinet* cabinet = GetFileCabinet();
        if (!cabinet)
            return false;
        const TCabinet& c = cabinet->Cabinet();
        switch (numero) {
        case -1: motDePasse = AfxFieldText(c.MotDePassePseudoPraticien1); return true;
        case -2: motDePasse = AfxFieldText(c.MotDePassePseudoPraticien2); return true;
        case -3: motDePasse = AfxFieldText(c.MotDePassePseudoPraticien3); return true;
        default: return false;
        }
    }
    // type indexes the MotDePasse array of the practitioner's record below, so it must be within 0
    // to 5 by then.
    if (type < 0 || type > 5)
        return false;
    CBtrievePraticiens* table = GetBtrievePraticiens();
    if (!table || numero == 0)
        return false;
    CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    if (table->LirePraticien(numero) != BT_OK)
        return false;
    motDePasse = AfxFieldText(table->Praticien().MotDePasse[type]);
    return true;
}
