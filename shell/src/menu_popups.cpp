// The live popups of the main window's menu bar.
#include "menu_popups.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common32.h"
#include "datastore.h"
#include "qx_ids.h"

namespace {

constexpr char kSectionMRU[] = "Propriétés\\MRU";
constexpr char kSectionCycle[] = "Propriétés\\Cycle";
constexpr char kSectionBarreModule[] = "Propriétés\\BarreDeBoutonDeModule";
constexpr int kNombreMaximumDePatientsRecents = 25;
// Items of the patient popup above the act-cycle submenu.
constexpr int kPositionSousMenuCycles = 6;
constexpr int kLignesParGroupe = 10;
constexpr int kDroitParametrage = 21;
// The favourite-drugs item takes this text.
constexpr UINT kTexteMedicamentsPreferes = 8;

// A field of a language string.
CString Champ(UINT id, int champ, char separateur = '\n')
{
    return SousChaine(QLLoadString(id), champ, separateur);
}

// Deletes at the same position each time, because the later items move up: with 5 items and
// aPartirDe 2, three deletions at position 2 leave items 0 and 1.
void Vider(CMenu& popup, int aPartirDe)
{
    while (popup.GetMenuItemCount() > aPartirDe)
        popup.DeleteMenu(static_cast<UINT>(aPartirDe), MF_BYPOSITION);
}

// Returns a flag for both states, so the result can be combined with MF_STRING or MF_BYCOMMAND as
// it is.
UINT Coche(bool coche)
{
    return coche ? MF_CHECKED : MF_UNCHECKED;
}

// "title surname first name" of a practitioner.
CString NomDuPraticien(const TPraticien& praticien)
{
    CString texte;
    // The temporary strings live until the end of this statement, so the pointers passed to Format
    // stay valid during the call.
    texte.Format("%s %s %s", AfxFieldText(praticien.Titre).GetString(), AfxFieldText(praticien.Nom).GetString(),
                 AfxFieldText(praticien.Prenom).GetString());
    return texte;
}

} // namespace

void RemplirMenuPraticiens(CMenu& popup, int nPraticienCourant, bool bPseudoPraticiens, const TCabinet& cabinet,
                           int (&numeros)[30])
{
    Vider(popup, 2);
    // Entries beyond the practitioners listed must read 0, not a number left from the previous
    // opening.
    std::fill(std::begin(numeros), std::end(numeros), 0);
    if (CBtrievePraticiens* table = GetBtrievePraticiens()) {
        CSilenceStatuts silence(*table, BT_FIN_DE_FICHIER);
        int i = 0;
        // The index i ties the command to the number: the third practitioner gets command
        // ID_CHOISIR_PRATICIEN_PREMIER + 2 and its number goes to numeros[2]. The limit of 30 is
        // the size of that array.
        for (int status = table->GetFirstByKey(1); status == BT_OK && i < 30; status = table->GetNext(), ++i) {
            const TPraticien& praticien = table->Praticien();
            numeros[i] = praticien.Numero;
            CString texte;
            texte.Format("%s - %s %s %s", AfxFieldText(praticien.CodeCourt).GetString(),
                         AfxFieldText(praticien.Titre).GetString(), AfxFieldText(praticien.Nom).GetString(),
                         AfxFieldText(praticien.Prenom).GetString());
            popup.AppendMenu(MF_STRING | Coche(praticien.Numero == nPraticienCourant),
                             ID_CHOISIR_PRATICIEN_PREMIER + static_cast<UINT>(i), texte);
        }
    }
    if (!bPseudoPraticiens)
        return;
    // Pseudo-practitioners have no entry in numeros; the negative numbers -1 to -3 identify them
    // when the current one is compared. They are added even when the practitioners table is
    // unavailable.
    const struct {
        bool bExiste;
        UINT nCommande;
        UINT nTexte;
        int nNumero;
    } pseudos[] = {
        {cabinet.PseudoPraticien1 != 0, ID_CHOISIR_TOUS_LES_PRATICIENS, IDS_PSEUDO_PRATICIEN_1, -1},
        {cabinet.PseudoPraticien2 != 0, ID_CHOISIR_PSEUDO_PRATICIEN_2, IDS_PSEUDO_PRATICIEN_2, -2},
        {cabinet.PseudoPraticien3 != 0, ID_CHOISIR_PSEUDO_PRATICIEN_3, IDS_PSEUDO_PRATICIEN_3, -3},
    };
    for (const auto& pseudo : pseudos)
        if (pseudo.bExiste)
            popup.AppendMenu(MF_STRING | Coche(nPraticienCourant == pseudo.nNumero), pseudo.nCommande,
                             QLLoadString(pseudo.nTexte));
}

void RemplirMenuUtilisateurs(CMenu& popup, int nUtilisateurCourant, int (&numeros)[31])
{
    Vider(popup, 2);
    std::fill(std::begin(numeros), std::end(numeros), 0);
    // Entry 0 belongs to the pseudo-user, so the arrays are offset by one: the user with command
    // ID_CHOISIR_UTILISATEUR_PREMIER + k has its number in numeros[k + 1]. That is why the array
    // holds 31 entries for 30 users.
    numeros[0] = -1;
    const CString pseudo = Champ(IDS_PSEUDO_UTILISATEUR, 0, '\t') + " - " + Champ(IDS_PSEUDO_UTILISATEUR, 1, '\t');
    popup.AppendMenu(MF_STRING | Coche(nUtilisateurCourant == -1), ID_CHOISIR_AUCUN_UTILISATEUR, pseudo);
    CBtrieveUtilisateurs* table = GetBtrieveUtilisateurs();
    if (!table)
        return;
    CSilenceStatuts silence(*table, BT_FIN_DE_FICHIER);
    int k = 0;
    for (int status = table->GetFirstByKey(1); status == BT_OK && k < 30; status = table->GetNext(), ++k) {
        const TUtilisateur& utilisateur = table->Utilisateur();
        numeros[k + 1] = utilisateur.Numero;
        CString texte;
        texte.Format("%s - %s", AfxFieldText(utilisateur.Code).GetString(), AfxFieldText(utilisateur.Nom).GetString());
        // While the pseudo-user is current, no table entry may be checked as well, whatever number
        // its record holds.
        popup.AppendMenu(MF_STRING | Coche(nUtilisateurCourant != -1 && utilisateur.Numero == nUtilisateurCourant),
                         ID_CHOISIR_UTILISATEUR_PREMIER + static_cast<UINT>(k), texte);
    }
}

void RemplirMenuPatientsRecents(CMenu& popup, int nPatientCourant)
{
    // The setting defaults to 10 and is capped at 25. A value of 0 or less makes the last index
    // negative, so no patient is listed.
    const int nombre = std::min(LireApplicationIni(kSectionMRU, "NombreMaximum", 10), kNombreMaximumDePatientsRecents);
    // Removal goes by command number, since the count of patients listed last time is not kept;
    // numbers that are not in the menu have no effect.
    for (UINT id = ID_PATIENT_RECENT_PREMIER; id <= ID_PATIENT_RECENT_DERNIER; ++id)
        popup.DeleteMenu(id, MF_BYCOMMAND);

    const CString liste = LireApplicationIni(kSectionMRU, "Patient", "");
    // Index of the last field to read. For "12;7;" there are two separators, so with the default
    // of 10 it is min(9, 2) = 2, and field 2 is the empty one after the last separator.
    const int dernier = std::min(nombre - 1, NombreDOccurences(liste, ';'));
    int inseres = 0;
    if (CBtrieveLesPatients* table = GetBtrieveLesPatients()) {
        // The patients table's buffer stands for the open patient elsewhere:
        // the lookups leave it as they found it.
        std::vector<char> tampon(static_cast<size_t>(table->GetRecordLength()));
        table->CopyRecord(tampon.data(), static_cast<int>(tampon.size()));
        {
            // The block ends the silence before the saved record is put back into the table.
            CSilenceStatuts silence(*table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
            for (int i = 0; i <= dernier; ++i) {
                const long numero = std::atol(SousChaine(liste, i, ';').GetString());
                // A patient deleted since, or the empty field after the
                // last separator: skipped.
                if (table->GetEqual(0, numero) != BT_OK)
                    continue;
                const TPatient& patient = table->Patient();
                if (patient.Numero == 0)
                    break;
                CString texte;
                texte.Format("%s %s %s (%u)", AfxFieldText(patient.Civilite).GetString(),
                             AfxFieldText(patient.Nom).GetString(), AfxFieldText(patient.Prenom).GetString(),
                             static_cast<unsigned>(patient.Numero));
                // The position counts the items inserted, the command keeps the field's index in
                // the list. If the second of three patients is gone, the others sit at positions 0
                // and 1 with commands + 0 and + 2, so a command still leads back to its field.
                popup.InsertMenu(static_cast<UINT>(inseres++), MF_BYPOSITION | MF_STRING,
                                 ID_PATIENT_RECENT_PREMIER + static_cast<UINT>(i), texte);
            }
        }
        table->SetRecord(tampon.data(), static_cast<int>(tampon.size()));
    }
    // Below the fixed items, pushed down by the patients listed.
    if (CMenu* cycles = popup.GetSubMenu(inseres + kPositionSousMenuCycles))
        RemplirMenuCycles(*cycles, nPatientCourant);
}

void RemplirMenuCycles(CMenu& sousMenu, int nPatientCourant)
{
    // Every closed cycle listed before goes, whatever gaps the numbers have.
    for (UINT id = ID_CHOISIR_CYCLE_PREMIER; id <= ID_CHOISIR_CYCLE_DERNIER; ++id)
        sousMenu.DeleteMenu(id, MF_BYCOMMAND);
    // Without a patient neither fixed item is checked, and the cycle settings are neither read nor
    // written.
    if (nPatientCourant == 0) {
        sousMenu.CheckMenuItem(ID_AUCUN_CYCLE, MF_BYCOMMAND | MF_UNCHECKED);
        sousMenu.CheckMenuItem(ID_TOUS_LES_CYCLES, MF_BYCOMMAND | MF_UNCHECKED);
        return;
    }
    // 0 stands for no cycle and -1 for all cycles; another value is compared with the number of
    // each closed cycle below.
    const int courant = LireApplicationIni(kSectionCycle, "Courant", 0);
    sousMenu.CheckMenuItem(ID_AUCUN_CYCLE, MF_BYCOMMAND | Coche(courant == 0));
    sousMenu.CheckMenuItem(ID_TOUS_LES_CYCLES, MF_BYCOMMAND | Coche(courant == -1));

    CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient();
    if (!fiches)
        return;
    // The array receives records that are released by the call at the end of this function. A
    // return added in between would leak them.
    CPtrArray totaux;
    fiches->LireEnregistrementsPatient(nPatientCourant, totaux, FICHE_TOTAUX_CYCLE);
    // The total counts every record read, including cycles that are left out below because their
    // command is out of range.
    EcrireApplicationIni(kSectionCycle, "Total", static_cast<int>(totaux.GetSize()));
    CBtrievePraticiens* praticiens = GetBtrievePraticiens();
    CString praticien;
    for (INT_PTR i = 0; i < totaux.GetSize(); ++i) {
        const auto* fiche = static_cast<const TFichePatient*>(totaux[i]);
        if (praticiens) {
            CSilenceStatuts silence(*praticiens, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
            if (praticiens->LirePraticien(fiche->NumeroPraticien) == BT_OK)
                praticien = NomDuPraticien(praticiens->Praticien());
        }
        // Only the cycles whose command the frame handles.
        const UINT commande = ID_CHOISIR_CYCLE_PREMIER + fiche->NumeroCycle;
        // The command number is also the id of the cycle's label. One past the last would escape
        // the deletion loop at the top, and the item would pile up at each opening.
        if (commande > ID_CHOISIR_CYCLE_DERNIER)
            continue;
        CString texte;
        texte.Format("%s (%s - %s)", QLLoadString(commande).GetString(), praticien.GetString(),
                     FormateDateStr(UINT32toDATE(fiche->Date)).GetString());
        sousMenu.AppendMenu(MF_STRING | Coche(fiche->NumeroCycle == courant), commande, texte);
    }
    CBTrieveRecordset::LibereEnregistrements(totaux);
}

void RemplirMenuFauteuils(CMenu& popup, const CString& strFauteuil)
{
    // Item 0, "no chair", stays in place and is checked by position when no chair is set for the
    // workstation.
    Vider(popup, 1);
    popup.CheckMenuItem(0, MF_BYPOSITION | Coche(strFauteuil.IsEmpty()));
    const CString categorie = Champ(IDS_CATEGORIE_FAUTEUILS, 0, '\t');
    CBtrieveParamGeneraux* table = GetBtrieveParamGeneraux();
    if (!table || categorie.IsEmpty())
        return;
    CSilenceStatuts silence(*table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    // Chair commands start one above ID_CHOISIR_FAUTEUIL_PREMIER, and the loop stops when they run
    // out.
    UINT commande = ID_CHOISIR_FAUTEUIL_PREMIER + 1;
    // The search lands on the first record whose key is not below the category, which may already
    // belong to another category. The comparison inside the loop therefore decides both whether
    // there are any chairs and where they end.
    for (int status = table->GetGreaterOrEqual(0, categorie.GetString());
         status == BT_OK && commande <= ID_CHOISIR_FAUTEUIL_DERNIER; status = table->GetNext()) {
        const TParamGeneraux& parametre = table->Parametre();
        // The key compares categories without regard to case.
        if (_stricmp(AfxFieldText(parametre.Categorie).GetString(), categorie.GetString()) != 0)
            break;
        // A record without a code is passed over before commande is advanced, so the commands of
        // the chairs shown stay consecutive.
        const CString code = AfxFieldText(parametre.Code);
        if (code.IsEmpty())
            continue;
        CString texte;
        texte.Format("%s - %s", code.GetString(), AfxFieldText(parametre.Libelle).GetString());
        popup.AppendMenu(MF_STRING | Coche(code == strFauteuil), commande++, texte);
    }
}

void RemplirMenuActions(CMenu& popup, const std::vector<BoutonDuMenuActions>& boutons, bool bGroupeComptabilite)
{
    Vider(popup, 0);
    int n = 0;
    for (const BoutonDuMenuActions& bouton : boutons) {
        // Skipped before counting, so an empty button uses up no shortcut digit.
        if (bouton.nIdAction == 0)
            continue;
        ++n;
        CString texte;
        // The tab sets the shortcut apart in its own column. The digit is n % 10, so the tenth
        // button shows Ctrl+0. The action's id serves both as command and as id of its text.
        texte.Format("%s\tCtrl+%d", Champ(static_cast<UINT>(bouton.nIdAction), 0).GetString(), n % 10);
        popup.AppendMenu(MF_STRING | Coche(bouton.bEnfonce), static_cast<UINT_PTR>(bouton.nIdAction), texte);
    }
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, ID_MESSAGE_RESEAU, QLLoadString(30565));
    if (bGroupeComptabilite) {
        popup.AppendMenu(MF_SEPARATOR);
        popup.AppendMenu(MF_STRING, ID_COMPTABILITE_AGA, QLLoadString(30567));
    }
}

void RemplirMenuModules(CMenu& popup, const std::vector<UINT>& groupesVisibles, int nGroupeCourant,
                        const UINT* tablePaires, int nombreDePaires)
{
    Vider(popup, 0);
    // The index i in groupesVisibles does three jobs: it is compared with nGroupeCourant, names
    // the mask setting and decides the column. Groups skipped below still use up their index, so
    // filtering the list beforehand would shift all three.
    for (size_t i = 0; i < groupesVisibles.size(); ++i) {
        const UINT groupe = groupesVisibles[i];
        if (groupe == ID_GROUPE_OUTILS_UTILISATEUR || groupe == ID_GROUPE_UTILISATEUR)
            continue;
        // Two groups a column: the even ones open a column, the odd ones
        // follow under a separator.
        if (i % 2 == 1)
            popup.AppendMenu(MF_SEPARATOR);
        UINT drapeaux = MF_STRING | Coche(static_cast<int>(i) == nGroupeCourant);
        // Groups 0 and 1 share the first column, group 2 opens the second. The first group needs
        // no break, since the menu starts a column by itself.
        if (i % 2 == 0 && i != 0)
            drapeaux |= MF_MENUBARBREAK;
        popup.AppendMenu(drapeaux, groupe, Champ(groupe, 0));
        popup.AppendMenu(MF_SEPARATOR);

        CString cle;
        cle.Format("ItemsMask%d", static_cast<int>(i));
        // The default 0x3FF has bits 0 to 9 set, which shows the first ten modules of a group.
        const auto masque = static_cast<unsigned>(LireApplicationIni(kSectionBarreModule, cle, 0x3FF));
        int k = 0;
        int lignes = 0;
        // The table is flat: pair p has its group at 2 * p and its module at 2 * p + 1, so the
        // array must hold twice nombreDePaires words.
        for (int p = 0; p < nombreDePaires && tablePaires; ++p) {
            if (tablePaires[2 * p] != groupe)
                continue;
            const UINT module = tablePaires[2 * p + 1];
            // Bit k of the mask belongs to the k-th pair of the group. k also advances over empty
            // and hidden modules, so the bits stay tied to the pairs: 0x3FD hides just the second.
            // The test k < 32 must come before the shift, which is undefined from 32 on.
            if (module != 0 && k < 32 && ((masque >> k) & 1u)) {
                popup.AppendMenu(MF_STRING, module, Champ(module, 0));
                ++lignes;
            }
            ++k;
        }
        // Empty rows keep the columns level.
        for (; lignes < kLignesParGroupe; ++lignes)
            popup.AppendMenu(MF_STRING, groupe, "");
    }
}

BOOL RemplirMenuParametres(CMenu& popup, const TCabinet& cabinet, const TUtilisateur* pUtilisateurConnecte,
                           int& nMedicamentsPreferesInseres)
{
    const bool cheminVidal = !LireApplicationIni("Propriétés\\Vidal", "Chemin", "").IsEmpty();
    // The variable items are removed before they are inserted, so opening the popup again does not
    // double them.
    popup.DeleteMenu(ID_PARAMETRES_GENERAUX_PAGE_6007, MF_BYCOMMAND);
    popup.DeleteMenu(ID_PARAMETRES_GENERAUX_PAGE_6003, MF_BYCOMMAND);
    popup.DeleteMenu(ID_QUESTIONNAIRE, MF_BYCOMMAND);
    // The order of insertions matters because they go by position: the questionnaire enters at 11,
    // then the two pages inserted at 9 and 10 push it to 13.
    popup.InsertMenu(11, MF_BYPOSITION | MF_STRING, ID_QUESTIONNAIRE, QLLoadString(ID_QUESTIONNAIRE));
    popup.DeleteMenu(ID_MEDICAMENTS_PREFERES, MF_BYCOMMAND);
    if (cabinet.ModePrescription == 0) {
        popup.InsertMenu(9, MF_BYPOSITION | MF_STRING, ID_PARAMETRES_GENERAUX_PAGE_6007,
                         Champ(ID_PARAMETRES_GENERAUX_PAGE_6007, 1));
        popup.InsertMenu(10, MF_BYPOSITION | MF_STRING, ID_PARAMETRES_GENERAUX_PAGE_6003,
                         Champ(ID_PARAMETRES_GENERAUX_PAGE_6003, 1));
        if (cheminVidal) {
            // The caller keeps the counter between openings: a first insertion goes to position
            // 14, later ones to 13.
            popup.InsertMenu(nMedicamentsPreferesInseres == 0 ? 14 : 13, MF_BYPOSITION | MF_STRING,
                             ID_MEDICAMENTS_PREFERES, QLLoadString(kTexteMedicamentsPreferes));
            ++nMedicamentsPreferesInseres;
        }
    }
    popup.DeleteMenu(ID_PARAMETRAGE_UTILISATEURS, MF_BYCOMMAND);
    const bool utilisateurs = cabinet.DroitsUtilisateurs != 0;
    if (utilisateurs)
        popup.InsertMenu(3, MF_BYPOSITION | MF_STRING, ID_PARAMETRAGE_UTILISATEURS,
                         Champ(ID_PARAMETRAGE_UTILISATEURS, 1));
    // The right is looked up only when users are switched on and somebody is logged in; in the
    // other cases the answer is FALSE.
    return utilisateurs && pUtilisateurConnecte &&
           !VerifieDroitUtilisateur(kDroitParametrage, 0, pUtilisateurConnecte);
}
