// The health-insurance base amounts at session opening: every key letter
// whose new value has become due is switched, its closed period goes to the
// history, and the acts of that key letter follow the new value, silently
// where they followed the old tariff, with the user's confirmation where
// their amounts had been changed by hand.
#include "MainFrm.h"

#include "DlgBasesSS.h"
#include "common32.h"
#include "datastore.h"
#include "qx_ids.h"

namespace {

constexpr LANGID kLangueFrancaise = 0x40C;
constexpr UINT IDS_LETTRE_CLE_CHANGEE = 30573;
constexpr std::uint32_t kGenreLettreCle = 10;

// A table's silenced statuses, restored and its held record released on
// every way out, an exception included.
class CSilenceTable {
public:
    CSilenceTable(CBTrieveRecordset& table) : m_table(table) { m_table.NePasAfficher(BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER, 0); }
    ~CSilenceTable()
    {
        m_table.Unlock();
        m_table.NePasAfficher(0);
    }
    CSilenceTable(const CSilenceTable&) = delete;
    CSilenceTable& operator=(const CSilenceTable&) = delete;

private:
    CBTrieveRecordset& m_table;
};

// The key letter's closed period, from its first day to yesterday.
void FermerPeriode(const TParamGeneraux& lettre, UINT32 aujourdhui)
{
    THistorique periode{};
    periode.DateDebut = lettre.LettreCle.DateDebut;
    periode.DateFin = aujourdhui - 1;
    periode.Genre = kGenreLettreCle;
    AfxCopyField(periode.CodeLettreCle, AfxFieldText(lettre.Code).Left(4));
    periode.Valeur = lettre.LettreCle.Valeur;
    AfxCopyField(periode.Devise, AfxFieldText(lettre.LettreCle.Devise).Left(4));
    CBtrieveHistoriques* historiques = GetBtrieveHistoriques();
    if (!historiques || historiques->Insert(periode) != BT_OK)
        throw CBtrieveException(0);
}

// The acts of that key letter follow its new value.
void MettreAJourActes(CBtrieveParamGeneraux& lettres, const CString& code, UINT32 aujourdhui)
{
    CBtrieveParamActes* actes = GetBtrieveParamActes();
    if (!actes)
        return;
    CSilenceTable silence(*actes);
    for (int statut = actes->GetFirstByKey(0, BT_VERROU_ATTENTE); statut == BT_OK;
         statut = actes->GetNext(BT_VERROU_ATTENTE)) {
        TParamActes& acte = actes->ParamActe();
        if (code.CompareNoCase(AfxFieldText(acte.CodeLettreCle)) != 0) {
            actes->Unlock();
            continue;
        }
        const void* tarif = &acte.Devise;
        const __int64 nouvelle1 = lettres.CalculBaseSS(code, acte.Coefficient1, tarif, aujourdhui);
        const __int64 nouvelle2 = lettres.CalculBaseSS(code, acte.Coefficient2, tarif, aujourdhui);
        const __int64 ancienne1 = lettres.CalculBaseSS(code, acte.Coefficient1, tarif, aujourdhui - 1);
        const __int64 ancienne2 = lettres.CalculBaseSS(code, acte.Coefficient2, tarif, aujourdhui - 1);

        const bool suitLAncienTarif = acte.Montant1 == ancienne1 && acte.Montant2 == ancienne2;
        const bool secondsNuls = acte.SecondMontant1 == 0 && acte.SecondMontant2 == 0;
        const bool secondsAuTarif = acte.SecondMontant1 == ancienne1 && acte.SecondMontant2 == ancienne2;
        if (suitLAncienTarif && (secondsNuls || secondsAuTarif)) {
            // The second amounts are the act's own: they stay as they were.
            acte.Montant1 = nouvelle1;
            acte.Montant2 = nouvelle2;
            actes->Update();
            continue;
        }
        CDlgBasesSS dialogue;
        dialogue.m_NouvelleBase1 = nouvelle1;
        dialogue.m_NouvelleBase2 = nouvelle2;
        dialogue.m_NouveauMontant1 = acte.SecondMontant1;
        dialogue.m_NouveauMontant2 = acte.SecondMontant2;
        if (dialogue.DoModal() == IDOK)
            actes->Update();
        else
            actes->Unlock();
    }
}

} // namespace

void CMainFrame::MettreAJourBasesSecuriteSociale()
{
    if (GetLangID() != kLangueFrancaise)
        return;
    const CString categorie = SousChaine(QLLoadString(IDS_CATEGORIE_LETTRES_CLES), 0, '\t').Left(4);
    CBtrieveParamGeneraux* lettres = GetBtrieveParamGeneraux();
    if (categorie.IsEmpty() || !lettres)
        return;
    UINT32 aujourdhui = 0;
    UINT32 heure = 0;
    DATEtoUINT32(aujourdhui, heure);

    CSilenceTable silence(*lettres);
    for (int statut = lettres->GetGreaterOrEqual(0, categorie.GetString(), BT_VERROU_ATTENTE); statut == BT_OK;
         statut = lettres->GetNext(BT_VERROU_ATTENTE)) {
        TParamGeneraux& lettre = lettres->Parametre();
        if (categorie.CompareNoCase(AfxFieldText(lettre.Categorie)) != 0)
            break;
        const CString code = AfxFieldText(lettre.Code);
        const TParamLettreCle& valeurs = lettre.LettreCle;
        const UINT32 jourNouvelle = valeurs.DateNouvelleValeur;
        // Once switched, the period starts on or after the new value's day:
        // a second session the same day finds nothing to do.
        if (code.IsEmpty() || !(valeurs.DateDebut < jourNouvelle && jourNouvelle <= aujourdhui) ||
            valeurs.NouvelleValeur == valeurs.Valeur) {
            lettres->Unlock();
            continue;
        }
        CString message;
        message.Format(QLLoadString(IDS_LETTRE_CLE_CHANGEE), code.GetString());
        AfxMessageBox(message, MB_OK | MB_ICONINFORMATION);

        FermerPeriode(lettre, aujourdhui);
        lettre.LettreCle.DateDebut = aujourdhui;
        lettre.LettreCle.Valeur = lettre.LettreCle.NouvelleValeur;
        lettres->Update();
        lettres->SavePosition();
        MettreAJourActes(*lettres, code, aujourdhui);
        lettres->RestorePosition(-1);
    }
}
