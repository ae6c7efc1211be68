/*
 * Gives access to the schemes, the insurers and the default rates. Reads by number and full walks
 * each go through one template shared by both tables, which accepts a null table and silences the
 * statuses that are part of normal use. The list fillers store each record's number as item data,
 * and that number is what the read functions take to fetch the whole record. Default rates come
 * from the application settings, not from the tables.
 */
#include "Couvertures.h"

#include <cstring>

#include "common32.h"
#include "datastore.h"

namespace {

constexpr char kSectionTaux[] = "TAUXSECU";
constexpr std::uint32_t kTauxParDefaut = 7000;

template <class Table, class Record>
bool LireParNumero(Table* table, long numero, Record& record)
{
    if (!table)
        return false;
    // The silence is tied to this object's scope, so it covers the read and ends on either return.
    CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    if (table->GetEqual(0, numero) != BT_OK)
        return false;
    // Reached only after a successful read: on failure the caller's record is left as it was.
    table->CopyRecord(&record, static_cast<int>(sizeof record));
    return true;
}

// A name field may fill its bytes without a terminator.
template <std::size_t N>
CString Texte(const char (&champ)[N])
{
    return CString(champ, static_cast<int>(strnlen(champ, N)));
}

void Introuvable(const char* format, long numero)
{
    CString texte;
    texte.Format(format, numero);
    AfxMessageBox(texte, MB_OK | MB_ICONEXCLAMATION);
}

// Calls lecture on each record in turn, with the table positioned on it. The callback must not
// move the table, because GetNext continues from the current position. The walk stops at the first
// status other than BT_OK, be it the end or an error.
template <class Table, class Lecture>
void Parcourir(Table* table, Lecture lecture)
{
    if (!table)
        return;
    CSilenceStatuts silence(table, BT_FIN_DE_FICHIER);
    for (int statut = table->GetFirst(); statut == BT_OK; statut = table->GetNext())
        lecture(*table);
}

} // namespace

bool LireRegime(std::int32_t numero, TRegimeObligatoire& regime, bool avecMessage)
{
    if (LireParNumero(GetBtrieveRegimeObligatoire(), static_cast<long>(numero), regime))
        return true;
    // Without the message the caller learns of the failure from the return value alone. A null
    // table takes this path too.
    if (avecMessage)
        Introuvable("Le régime obligatoire n° %ld est introuvable : ses taux ne sont pas repris.", numero);
    return false;
}

bool LireMutuelle(std::uint32_t numero, TMutuelle& mutuelle, bool avecMessage)
{
    if (LireParNumero(GetBtrieveMutuelle(), static_cast<long>(numero), mutuelle))
        return true;
    if (avecMessage)
        Introuvable("La mutuelle n° %ld est introuvable : ses taux ne sont pas repris.", static_cast<long>(numero));
    return false;
}

void AjouterRegimes(CQLComboBox& combo)
{
    Parcourir(GetBtrieveRegimeObligatoire(), [&](CBtrieveRegimeObligatoire& table) {
        const TRegimeObligatoire& r = table.Regime();
        // The step through an unsigned 32-bit type prevents sign extension where DWORD_PTR has 64
        // bits: -1 is stored as 0xFFFFFFFF.
        combo.AddString(Texte(r.Nom), static_cast<DWORD_PTR>(static_cast<std::uint32_t>(r.Numero)));
    });
}

void AjouterMutuelles(CQLComboBox& combo)
{
    Parcourir(GetBtrieveMutuelle(), [&](CBtrieveMutuelle& table) {
        const TMutuelle& m = table.Mutuelle();
        combo.AddString(Texte(m.Nom), static_cast<DWORD_PTR>(m.Numero));
    });
}

std::array<std::uint32_t, 3> TauxParDefaut(std::uint32_t odfParDefaut)
{
    const auto lire = [](const char* cle, std::uint32_t defaut) {
        const int valeur = LireApplicationIni(kSectionTaux, cle, static_cast<int>(defaut));
        // A negative setting counts as 0; converted directly, -1 would become 4294967295.
        return valeur < 0 ? 0u : static_cast<std::uint32_t>(valeur);
    };
    return {lire("SOIN", kTauxParDefaut), lire("PROTHESE", kTauxParDefaut), lire("ODF", odfParDefaut)};
}
