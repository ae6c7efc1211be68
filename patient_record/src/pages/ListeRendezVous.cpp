/*
 * Fills and describes the list of a patient's appointments, and moves an appointment to its next
 * status. RemplirRendezVous walks the agenda and has ConstruireRendezVous turn each record into a
 * line, completed from the parameter, practitioner, memo and extension tables. The column layout
 * and the future-only choice are kept in the application settings under one section. The tables
 * are shared objects with a current record, so records are copied before further reads.
 */
#include "ListeRendezVous.h"

#include <cstdio>
#include <cstring>

#include "FenetrePrincipale.h"
#include "common32.h"
#include "datastore.h"
#include "informe_codes.h"
#include "wmu_messages.h"

namespace {

constexpr char kSectionModule[] = "Propriétés\\Modules\\Etat-civil";
constexpr char kCleFuturs[] = "RDVsFutur";
constexpr char kDispositionParDefaut[] = "1;0;7;0,8;1,28;2,38;3,48;4,65;5,77;6,100";
constexpr char kCategorieStatuts[] = "EREN";
constexpr UINT kCategorieCodes = 6121;
constexpr UINT kCategorieCycle = 70073;
constexpr UINT kTitreDuPatient = 7994;
constexpr unsigned kBlanc = 0xFFFFFF;

// The column titles, display kinds and second slots, in the list's order.
struct TColonneRendezVous {
    UINT titre;          // 0: a fixed text
    const char* texte;
    int type;
    int second;
};
// The position in this table is the column number used by TexteColonne and CouleurColonne. Column
// 8 has neither text nor title number here because DeclarerListeRendezVous takes its title from
// another string.
constexpr TColonneRendezVous kColonnes[11] = {
    {7359, nullptr, 11, 0}, {7360, nullptr, 48, 0}, {7361, nullptr, 57, 0}, {7362, nullptr, 41, 0},
    {7363, nullptr, 12, 0}, {14150, nullptr, 14, 0}, {7393, nullptr, 0, 12}, {7392, nullptr, 0, 12},
    {0, nullptr, 11, 0},    {0, "P1", 11, 40},       {0, "P2", 11, 40},
};

CString Texte(const char* champ, std::size_t taille)
{
    // A field filled to its last byte has no terminating zero, so the length is bounded by the
    // field's size.
    return CString(champ, static_cast<int>(strnlen(champ, taille)));
}
template <std::size_t N>
CString Texte(const char (&champ)[N])
{
    return Texte(champ, N);
}

// The general parameter of that category and code; FALSE when there is none.
bool LireParametre(const char* categorie, const char* code, TParamGeneraux& parametre)
{
    CBtrieveParamGeneraux* table = GetBtrieveParamGeneraux();
    if (!table || !code || !*code)
        return false;
    // This reference is the table's own record, used here to pass the key: it is cleared, category
    // and code are set, and GetEqual searches with them.
    TParamGeneraux& courant = table->Parametre();
    courant = TParamGeneraux{};
    AfxCopyField(courant.Categorie, categorie);
    AfxCopyField(courant.Code, code);
    CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    if (table->GetEqual(0) != BT_OK)
        return false;
    // The caller gets a copy, which the next read of the table does not change.
    parametre = table->Parametre();
    return true;
}

CString CategorieDesCodes()
{
    // The category is the first tab-separated part of the string, cut to 4 characters; the third
    // part serves as a column title.
    return SousChaine(QLLoadString(kCategorieCodes), 0, '\t').Left(4);
}

// An empty code, or one without a parameter, gives white.
std::uint32_t CouleurDuCode(const CString& categorie, const CString& code)
{
    TParamGeneraux parametre{};
    if (code.IsEmpty() || !LireParametre(categorie, code, parametre))
        return kBlanc;
    return parametre.Couleur.Couleur;
}

std::uint32_t Aujourdhui()
{
    UINT32 jour = 0, heure = 0;
    DATEtoUINT32(jour, heure);
    return jour;
}

// Static storage keeps the pointer returned by TexteDemandeRendezVous valid after the call. Each
// call overwrites the previous text.
char g_szTexteDemande[512];

} // namespace

CString CObjRendezVous::TexteColonne(int nColonne) const
{
    CString texte;
    switch (nColonne) {
    case 0: return Texte(m_szCodeCourt);
    case 1: return FormateDateStr(m_dateHeure, 1);
    // The time is in seconds since midnight: 52200 gives 52200 / 3600 = 14 hours and 870 % 60 = 30
    // minutes, shown as 14:30.
    case 2: texte.Format("%02u:%02u", m_nHeure / 3600 % 24, m_nHeure / 60 % 60); return texte;
    case 3: texte.Format("%u", m_nValeur); return texte;
    case 4: return m_strStatut;
    // An extension date of 0 means there is none, and the cell stays empty.
    case 5: return m_nDateExtension ? FormateDateStr(UINT32toDATE(m_nDateExtension)) : CString();
    case 6: return m_strMemo;
    case 7: return m_strPraticien;
    case 8: return Texte(m_szCodes);
    case 9: return m_strCodeA;
    case 10: return m_strCodeB;
    default: return texte;
    }
}

COLORREF CObjRendezVous::CouleurColonne(int nColonne) const
{
    // A stored colour is an RGB value: its top byte is not kept, so that no
    // stored value reads as "no colour" or as a palette index.
    switch (nColonne) {
    // For example a stored 0xFFFFFFFF becomes 0xFFFFFF, plain white, instead of CLR_INVALID, which
    // the other columns return.
    case 9: return static_cast<COLORREF>(m_nCouleurA & 0xFFFFFF);
    case 10: return static_cast<COLORREF>(m_nCouleurB & 0xFFFFFF);
    default: return CLR_INVALID;
    }
}

// Builds one line from an agenda record. A companion record that is not found leaves its column at
// the default, so the appointment is still listed. The lookups use other tables than the agenda,
// whose position RemplirRendezVous needs for its next read.
std::unique_ptr<CObjRendezVous> ConstruireRendezVous(const TAgenda& rdv)
{
    auto ligne = std::make_unique<CObjRendezVous>();
    ligne->m_nCle = rdv.Cle;
    ligne->m_nPraticien = rdv.NumeroPraticien;
    ligne->m_dateHeure = UINT32toDATE(rdv.Date, rdv.Heure);
    ligne->m_nHeure = rdv.Heure;
    ligne->m_nValeur = rdv.Duree;
    ligne->m_strCodeA = Texte(rdv.CodeA);
    ligne->m_strCodeB = Texte(rdv.CodeB);
    std::snprintf(ligne->m_szCodes, sizeof ligne->m_szCodes, "%s - %s", ligne->m_strCodeA.GetString(),
                  ligne->m_strCodeB.GetString());

    const CString statut = Texte(rdv.CodeStatut);
    TParamGeneraux parametre{};
    // The line shows the label of the status, not its code; an unknown code shows nothing.
    if (!statut.IsEmpty() && LireParametre(kCategorieStatuts, statut, parametre))
        ligne->m_strStatut = Texte(parametre.Libelle);
    const CString categorie = CategorieDesCodes();
    ligne->m_nCouleurA = CouleurDuCode(categorie, ligne->m_strCodeA);
    ligne->m_nCouleurB = CouleurDuCode(categorie, ligne->m_strCodeB);

    // This marker stays in the first column when the practitioner cannot be read.
    AfxCopyField(ligne->m_szCodeCourt, "-?-");
    if (CBtrievePraticiens* praticiens = GetBtrievePraticiens()) {
        CSilenceStatuts silence(praticiens, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
        if (praticiens->LirePraticien(static_cast<int>(rdv.NumeroPraticien)) == BT_OK) {
            const TPraticien& p = praticiens->Praticien();
            // At most three characters of the short code are shown.
            std::snprintf(ligne->m_szCodeCourt, sizeof ligne->m_szCodeCourt, "%.*s", 3,
                          Texte(p.CodeCourt).GetString());
            ligne->m_strPraticien.Format("%s %s %s", Texte(p.Titre).GetString(), Texte(p.Nom).GetString(),
                                         Texte(p.Prenom).GetString());
        }
    }
    if (CBtrieveMemoAgenda* memos = GetBtrieveMemoAgenda()) {
        CSilenceStatuts silence(memos, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
        // Memo and extension are both found by the appointment's own key.
        if (memos->GetEqual(0, static_cast<long>(rdv.Cle)) == BT_OK)
            ligne->m_strMemo = Texte(memos->Memo().Memo);
    }
    if (CBtrieveAgendaEx* extensions = GetBtrieveAgendaEx()) {
        CSilenceStatuts silence(extensions, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
        if (extensions->GetEqual(0, static_cast<long>(rdv.Cle)) == BT_OK)
            ligne->m_nDateExtension = extensions->Extension().Date;
    }
    return ligne;
}

void DeclarerListeRendezVous(CQLListBoxMC& liste)
{
    // Eleven columns, the first seven shown until a layout is applied.
    liste.InitListe(11, 7);
    liste.AlloueArray();
    for (int i = 0; i < 11; ++i) {
        const TColonneRendezVous& c = kColonnes[i];
        // A fixed text comes first, then a resource string; with neither, the title is empty until
        // the case of column 8 below.
        CString titre = c.texte ? CString(c.texte) : c.titre ? QLLoadString(c.titre) : CString();
        if (i == 8)
            titre = SousChaine(QLLoadString(kCategorieCodes), 2, '\t');
        liste.FixeTitreColonne(i, titre);
        liste.FixeFormatColonne(i, c.type, c.second);
    }
    liste.m_nOption = 1;
}

// Empties the list and applies the layout stored by SauverListeRendezVous under the same section,
// with the default layout passed along. The columns must have been declared by
// DeclarerListeRendezVous before.
void PreparerListeRendezVous(CQLListBoxMC& liste)
{
    liste.ViderLaListe();
    liste.InitTitre(1, 1);
    liste.PositionneLeTitre();
    liste.RestaureLaListe(kSectionModule, kDispositionParDefaut);
}

void SauverListeRendezVous(const CQLListBoxMC& liste)
{
    // A list without a window writes nothing, so the stored layout is kept.
    if (liste.m_hWnd)
        liste.SauveLaListe(kSectionModule);
}

bool RendezVousFutursSeulement()
{
    // Only the value 1 turns the filter on.
    return LireApplicationIni(kSectionModule, kCleFuturs, 0) == 1;
}

void FixeRendezVousFutursSeulement(bool futurs)
{
    EcrireApplicationIni(kSectionModule, kCleFuturs, futurs ? 1 : 0);
}

int RemplirRendezVous(CQLListBoxMC& liste, std::int32_t patient, bool futursSeulement)
{
    liste.ViderLaListe();
    CBtrieveAgenda* agenda = GetBtrieveAgenda();
    // Both 0 and -1 stand for no patient; the list has already been emptied, so the former
    // patient's lines do not remain.
    if (!agenda || patient == 0 || patient == -1)
        return 0;
    const std::uint32_t aujourdhui = Aujourdhui();
    const auto numero = static_cast<std::uint32_t>(patient);
    int ajoutes = 0;
    CSilenceStatuts silence(agenda, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    // GetEqual finds the first appointment of the patient on key 2 and GetNext follows that key.
    // It does not stop at the patient's last record by itself, hence the comparison of numbers.
    for (int st = agenda->GetEqual(2, static_cast<long>(patient)); st == BT_OK && agenda->RendezVous().NumeroPatient == numero;
         st = agenda->GetNext()) {
        // A copy, since the table's record is replaced by the next read.
        const TAgenda rdv = agenda->RendezVous();
        // Today's appointments are not in the future.
        if (futursSeulement && rdv.Date <= aujourdhui)
            continue;
        if (liste.AjouteObjet(ConstruireRendezVous(rdv)) >= 0)
            ++ajoutes;
    }
    return ajoutes;
}

// The statuses form a cycle: with three of them, index 0 leads to 1 and index 2 back to 0. A code
// that is not in the table starts at 0, and an empty table gives -1.
int IndexStatutSuivant(const CStringArray& statuts, const char* code)
{
    const int nombre = static_cast<int>(statuts.GetSize());
    if (nombre == 0)
        return -1;
    for (int i = 0; i < nombre; ++i)
        if (SousChaine(statuts[i], 0, '\t') == code)
            return (i + 1) % nombre;
    return 0;
}

// Reads the appointment with a lock, works out the next status, writes it and tells the main
// window. From the locked read on, each way out must either write the record or unlock it. The
// result separates nothing done (Aucun), a refused write (Refuse) and a stored change
// (Enregistre).
EChangementStatut ChangerStatutRendezVous(std::uint32_t cle)
{
    CBtrieveAgenda* agenda = GetBtrieveAgenda();
    CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux();
    if (!agenda || !parametres)
        return EChangementStatut::Aucun;
    {
        CSilenceStatuts silence(agenda, BT_CLE_NON_TROUVEE);
        if (agenda->GetEqual(0, static_cast<long>(cle), BT_VERROU_ATTENTE) != BT_OK)
            return EChangementStatut::Aucun;
    }
    // The change is made on a copy, which is then handed to Update.
    TAgenda rdv = agenda->RendezVous();
    CStringArray statuts;
    {
        CSilenceStatuts silence(parametres, BT_CLE_NON_TROUVEE);
        parametres->RemplirTableauDeDonnee(statuts, SousChaine(QLLoadString(kCategorieCycle), 0, '\t'), 0);
    }
    const int suivant = IndexStatutSuivant(statuts, Texte(rdv.CodeStatut));
    if (suivant < 0) {
        // Nothing to write: the appointment must not stay held, or no other
        // workstation could change it until this one writes to the agenda.
        agenda->Unlock();
        return EChangementStatut::Aucun;
    }
    const CString code = SousChaine(statuts[suivant], 0, '\t');
    AfxCopyField(rdv.CodeStatut, code);
    TParamGeneraux statut{};
    // The kind follows the flag of the new status: 0x40 when it is set, 0 otherwise. If the status
    // has no parameter, the kind keeps its former value.
    if (LireParametre(kCategorieStatuts, code, statut))
        rdv.Genre = statut.Statut.Drapeau != 0 ? 0x40 : 0;

    CString erreur;
    // A refused write can show up as a returned status or as an exception. Both end as a text in
    // erreur, so that one block below handles them.
    try {
        const int st = agenda->Update(rdv);
        if (st != BT_OK)
            erreur.Format("statut %d", st);
    } catch (CBtrieveException& e) {
        char texte[512] = {};
        // When the exception has no message of its own, its status number is shown instead.
        if (!e.GetErrorMessage(texte, sizeof texte))
            std::snprintf(texte, sizeof texte, "statut %d", e.GetStatus());
        erreur = texte;
    }
    if (!erreur.IsEmpty()) {
        // The lock is released before the message box, otherwise the appointment would stay held
        // until the user answers.
        agenda->Unlock();
        AfxMessageBox("Le statut du rendez-vous n'a pas été modifié.\n" + erreur, MB_OK | MB_ICONEXCLAMATION);
        return EChangementStatut::Refuse;
    }
    // Sent only after a successful write, with the appointment's key.
    EnvoyerPrincipale(WMU_INFORME_MODULE, INFORME_RENDEZ_VOUS_MODIFIE, static_cast<LPARAM>(cle));
    return EChangementStatut::Enregistre;
}

const char* TexteDemandeRendezVous(WPARAM wParam, LPARAM lParam)
{
    CString texte;
    // Another wParam, or an lParam outside 0 to 2, leaves the text empty; 0 and 2 give a single
    // blank.
    if (static_cast<int>(wParam) == -1) {
        if (lParam == 0 || lParam == 2) {
            texte = " ";
        } else if (lParam == 1) {
            TPatient patient{};
            // Without a current patient the zeroed record is used, so the title has empty names
            // but still today's date.
            if (const auto* courant = reinterpret_cast<const TPatient*>(EnvoyerPrincipale(WMU_PATIENT_COURANT)))
                patient = *courant;
            texte.Format(QLLoadString(kTitreDuPatient), Texte(patient.Civilite).GetString(),
                         Texte(patient.Prenom).GetString(), Texte(patient.Nom).GetString(),
                         FormateDateStr(DonneDateDuJour()).GetString());
        }
    }
    // The local string is destroyed on return, so its text is copied to the static buffer, cut to
    // fit if needed.
    AfxCopyField(g_szTexteDemande, texte);
    return g_szTexteDemande;
}
