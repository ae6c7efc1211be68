/*
 * Gives programs record-by-record access to one table, in the style of Btrieve. Each object owns a
 * CEtatTable holding the table's description, record buffer, status and reading path, and the
 * methods here mostly check arguments and forward to it. Callers fill or read the buffer through
 * GetRecord, SetRecord and CopyRecord, and the forms of Insert and Update without arguments write
 * from it. Failures come back as statuses, and lists of statuses can be silenced for each table.
 */
#include "BTrieveRecordset.h"

#include "connexion.h"
#include "table_state.h"

#include <cstdarg>
#include <cstring>

namespace {

// Statuses of a silencing call: the list given, up to its 0.
std::vector<int> ListeStatuts(int premier, va_list suite)
{
    std::vector<int> statuts;
    // The list must end with 0, since nothing else stops the reading of arguments. A first status
    // of 0 gives an empty list.
    for (int s = premier; s != 0; s = va_arg(suite, int))
        statuts.push_back(s);
    return statuts;
}

}  // namespace

CBTrieveRecordset::CBTrieveRecordset(const TDescripteurTable& descripteur)
    : m_etat(std::make_unique<CEtatTable>(descripteur))
{
}

CBTrieveRecordset::~CBTrieveRecordset()
{
    // A table object may outlive the connection at program exit, and Instance() must not be used
    // then. Otherwise the state is withdrawn before it is freed, so that the connection keeps no
    // dangling pointer.
    if (!ConnexionDetruite())
        CConnexion::Instance().Desinscrire(m_etat.get());
}

int CBTrieveRecordset::OpenTable(int mode)
{
    CEtatTable& e = *m_etat;
    const int st = e.Ouvrir();
    e.Signaler(st, "ouverture");
    // Answers 1 for success and 0 for failure, the reverse of the status methods, where success is
    // BT_OK.
    return st == BT_OK ? 1 : 0;
}

int CBTrieveRecordset::Close()
{
    return m_etat->Signaler(m_etat->Fermer(), "fermeture");
}

BOOL CBTrieveRecordset::IsOpen() const { return m_etat->ouverte; }
// Points straight into the buffer, which the state owns: callers may write through it but must not
// free it.
void* CBTrieveRecordset::GetRecord() { return m_etat->enregistrement.data(); }
const void* CBTrieveRecordset::GetRecord() const { return m_etat->enregistrement.data(); }
int CBTrieveRecordset::GetRecordLength() const { return m_etat->descripteur.taille; }
int CBTrieveRecordset::GetStatus() const { return m_etat->statut; }
const char* CBTrieveRecordset::GetTableName() const { return m_etat->descripteur.nom.c_str(); }
long CBTrieveRecordset::GetRecordCount() { return m_etat->Compter(); }

void CBTrieveRecordset::ClearRecord()
{
    std::memset(m_etat->enregistrement.data(), 0, m_etat->enregistrement.size());
}

int CBTrieveRecordset::SetRecord(const void* record, int length)
{
    // The length must match exactly, because the copy below always moves the whole record.
    if (!record || length != GetRecordLength())
        return m_etat->Signaler(BT_TAILLE_ENREGISTREMENT, "copie");
    std::memcpy(m_etat->enregistrement.data(), record, m_etat->enregistrement.size());
    return BT_OK;
}

int CBTrieveRecordset::CopyRecord(void* record, int length) const
{
    if (!record || length != GetRecordLength())
        return m_etat->Signaler(BT_TAILLE_ENREGISTREMENT, "copie");
    std::memcpy(record, m_etat->enregistrement.data(), m_etat->enregistrement.size());
    return BT_OK;
}

int CBTrieveRecordset::GetEqual(int key, int lock)
{
    return m_etat->LireSelonEnregistrement(Lecture::Egal, key, lock);
}

// A call with two int arguments takes the overload above and treats the second as the lock, so a
// number to search for must be a long or be followed by its lock.
int CBTrieveRecordset::GetEqual(int key, long value, int lock)
{
    return m_etat->LireAvecValeurNombre(Lecture::Egal, key, value, lock);
}

int CBTrieveRecordset::GetEqual(int key, const char* value, int lock)
{
    return m_etat->LireAvecValeurTexte(Lecture::Egal, key, value, lock);
}

int CBTrieveRecordset::GetGreaterOrEqual(int key, int lock)
{
    return m_etat->LireSelonEnregistrement(Lecture::PlusGrandOuEgal, key, lock);
}

int CBTrieveRecordset::GetGreaterOrEqual(int key, long value, int lock)
{
    return m_etat->LireAvecValeurNombre(Lecture::PlusGrandOuEgal, key, value, lock);
}

int CBTrieveRecordset::GetGreaterOrEqual(int key, const char* value, int lock)
{
    return m_etat->LireAvecValeurTexte(Lecture::PlusGrandOuEgal, key, value, lock);
}

int CBTrieveRecordset::GetFirstByKey(int key, int lock)
{
    // A negative number names no key. Reading without a key goes through GetFirst, which uses
    // CHEMIN_TABLE.
    if (key < 0)
        return m_etat->Signaler(BT_NUMERO_CLE_INVALIDE, "lecture");
    return m_etat->LireSelonEnregistrement(Lecture::Premier, key, lock);
}

int CBTrieveRecordset::GetLastByKey(int key, int lock)
{
    if (key < 0)
        return m_etat->Signaler(BT_NUMERO_CLE_INVALIDE, "lecture");
    return m_etat->LireSelonEnregistrement(Lecture::Dernier, key, lock);
}

int CBTrieveRecordset::GetFirst(int lock)
{
    return m_etat->LireSelonEnregistrement(Lecture::Premier, CHEMIN_TABLE, lock);
}

int CBTrieveRecordset::GetLast(int lock)
{
    return m_etat->LireSelonEnregistrement(Lecture::Dernier, CHEMIN_TABLE, lock);
}

int CBTrieveRecordset::GetNext(int lock)
{
    // Follows the path kept in the state and takes no key, so the step depends on the reads made
    // before it.
    return m_etat->LireSelonEnregistrement(Lecture::Suivant, m_etat->chemin, lock);
}

int CBTrieveRecordset::GetPrevious(int lock)
{
    return m_etat->LireSelonEnregistrement(Lecture::Precedent, m_etat->chemin, lock);
}

int CBTrieveRecordset::Insert()
{
    return m_etat->Inserer(m_etat->enregistrement.data());
}

int CBTrieveRecordset::Insert(const void* record, int length)
{
    // A wrong size ends as a failed write through FinirEcriture, and Inserer isn't reached.
    if (!record || length != GetRecordLength())
        return m_etat->FinirEcriture(BT_TAILLE_ENREGISTREMENT, "insertion");
    return m_etat->Inserer(static_cast<const std::uint8_t*>(record));
}

int CBTrieveRecordset::Update()
{
    // Writes the buffer as it stands, so the caller changes its fields first.
    return m_etat->MettreAJour(m_etat->enregistrement.data());
}

int CBTrieveRecordset::Update(const void* record, int length)
{
    if (!record || length != GetRecordLength())
        return m_etat->FinirEcriture(BT_TAILLE_ENREGISTREMENT, "mise à jour");
    return m_etat->MettreAJour(static_cast<const std::uint8_t*>(record));
}

int CBTrieveRecordset::Delete()
{
    return m_etat->Supprimer();
}

int CBTrieveRecordset::Unlock()
{
    return m_etat->Signaler(m_etat->Liberer(), "libération");
}

// The number returned is the one to hand to RestorePosition.
int CBTrieveRecordset::SavePosition()
{
    return m_etat->SauverPosition();
}

int CBTrieveRecordset::RestorePosition(int position)
{
    return m_etat->Signaler(m_etat->RestaurerPosition(position), "position");
}

void CBTrieveRecordset::NePasAfficher(int status, ...)
{
    va_list suite;
    va_start(suite, status);
    // Replaces the earlier list and doesn't add to it, so a call with 0 alone empties it. After
    // ListeStatuts has read the arguments, va_end is the only use left for suite.
    m_etat->nePasAfficher = ListeStatuts(status, suite);
    va_end(suite);
}

void CBTrieveRecordset::NePasTraiter(int status, ...)
{
    va_list suite;
    va_start(suite, status);
    // Kept apart from the display list: silencing a status in one doesn't touch the other.
    m_etat->nePasTraiter = ListeStatuts(status, suite);
    va_end(suite);
}

void CBTrieveRecordset::NePasAfficher(CBTrieveRecordset* table, int status, ...)
{
    // This form sets the list of the table given, not of the object it may be called through; a
    // null table is ignored.
    if (!table)
        return;
    va_list suite;
    va_start(suite, status);
    table->m_etat->nePasAfficher = ListeStatuts(status, suite);
    va_end(suite);
}

BOOL CBTrieveRecordset::EstSilencieux(int status) const
{
    return m_etat->EstSilencieux(status);
}

int CBTrieveRecordset::LireEnregistrementsPatient(int patient, CPtrArray& tableau, int type)
{
    std::vector<std::string> lignes;
    // Reads all rows before any is copied, so a failed read answers -1 and leaves the array
    // untouched.
    const int st = m_etat->Signaler(m_etat->LireDuPatient(patient, type, lignes), "lecture du patient");
    if (st != BT_OK)
        return -1;
    for (const std::string& l : lignes) {
        // Each row gets its own block, which the caller owns and gives back through
        // LibereEnregistrements. Rows are added behind what the array already holds, and the
        // result counts the new ones only.
        void* copie = ::operator new(l.size());
        std::memcpy(copie, l.data(), l.size());
        tableau.Add(copie);
    }
    return static_cast<int>(lignes.size());
}

int CBTrieveRecordset::EnvoyerEnregistrementsPatient(int patient, HWND fenetre, UINT message, int type)
{
    // The window receives the row's index and a pointer into this list. The list is freed on
    // return, so a window that needs a record later must copy it while handling the message.
    std::vector<std::string> lignes;
    const int st = m_etat->Signaler(m_etat->LireDuPatient(patient, type, lignes), "lecture du patient");
    if (st != BT_OK)
        return -1;
    // Read whole before the first message, so that the window may use the
    // table while it handles each record.
    for (std::size_t i = 0; i < lignes.size(); ++i)
        SendMessageA(fenetre, message, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(lignes[i].data()));
    return static_cast<int>(lignes.size());
}

void CBTrieveRecordset::LibereEnregistrements(CPtrArray& tableau)
{
    // Pairs with the ::operator new of LireEnregistrementsPatient, so the array must hold only
    // such blocks. Emptying it afterwards makes a second call harmless.
    for (INT_PTR i = 0; i < tableau.GetSize(); ++i)
        ::operator delete(tableau[i]);
    tableau.RemoveAll();
}
