#pragma once
// CBTrieveRecordset: one table of the data file. The library owns one object
// per table for the whole run (see the accessors of datastore.h); every caller
// shares it, with its current-record buffer, its position and the status of
// its last operation.
//
// Keys: each table declares numbered keys over fields of its record (texts
// compare without regard to case; numbers, dates and amounts by value). A key
// that allows duplicates returns them in the order they were inserted.
//
// Reads return 0 when a record was read into the buffer, else the engine
// status (datastore_api.h). The lock argument of a read is BT_SANS_VERROU,
// BT_CLE_SEULE (only tells whether such a record exists: buffer and position
// stay as they were) or BT_VERROU_ATTENTE (holds the record for this
// workstation until it is updated, deleted or released; waits while another
// workstation holds it, then answers BT_ENREGISTREMENT_VERROUILLE). A table
// holds at most one record at a time.
//
// Engine errors are shown to the user by the library in a message box, unless
// the caller silenced that status on the table (NePasAfficher, NePasTraiter).
// A write (insert, update, delete) that the engine refuses raises
// CBtrieveException and changes nothing, unless the caller silenced that
// status: then the write returns it.

#include "afx.h"
#include "datastore_api.h"

#include <memory>

struct TDescripteurTable;
struct CEtatTable;

class DATASTORE_API CBTrieveRecordset {
public:
    explicit CBTrieveRecordset(const TDescripteurTable& descripteur);
    virtual ~CBTrieveRecordset();
    CBTrieveRecordset(const CBTrieveRecordset&) = delete;
    CBTrieveRecordset& operator=(const CBTrieveRecordset&) = delete;

    // Opening and closing. OpenTable answers nonzero when the table is open
    // (an empty table is created in the data file when it has none yet).
    // Close answers 0, or BT_FICHIER_NON_OUVERT when it was not open.
    int OpenTable(int mode = 1);
    int Close();
    BOOL IsOpen() const;

    // The current record, in the table's layout.
    void* GetRecord();
    const void* GetRecord() const;
    int GetRecordLength() const;
    template <class T>
    T& Record()
    {
        ASSERT(static_cast<int>(sizeof(T)) == GetRecordLength());
        return *static_cast<T*>(GetRecord());
    }
    void ClearRecord();
    // Copies into or out of the buffer; BT_TAILLE_ENREGISTREMENT when the
    // length is not the table's record length.
    int SetRecord(const void* record, int length);
    int CopyRecord(void* record, int length) const;

    int GetStatus() const;
    // The table's name in the data file.
    const char* GetTableName() const;
    // Number of records, -1 when the table cannot be read.
    long GetRecordCount();

    // Keyed reads. Without a value, the search value is the key's fields in
    // the current record; with a value, it is the key's first field, and a
    // key of several fields matches its first one only.
    int GetEqual(int key, int lock = BT_SANS_VERROU);
    int GetEqual(int key, long value, int lock = BT_SANS_VERROU);
    int GetEqual(int key, const char* value, int lock = BT_SANS_VERROU);
    // First record at or after the search value; BT_FIN_DE_FICHIER past the end.
    int GetGreaterOrEqual(int key, int lock = BT_SANS_VERROU);
    int GetGreaterOrEqual(int key, long value, int lock = BT_SANS_VERROU);
    int GetGreaterOrEqual(int key, const char* value, int lock = BT_SANS_VERROU);
    int GetFirstByKey(int key, int lock = BT_SANS_VERROU);
    int GetLastByKey(int key, int lock = BT_SANS_VERROU);

    // Table order: the order of insertion.
    int GetFirst(int lock = BT_SANS_VERROU);
    int GetLast(int lock = BT_SANS_VERROU);
    // On from the current record, in the order it was reached by (a key, or
    // the table order).
    int GetNext(int lock = BT_SANS_VERROU);
    int GetPrevious(int lock = BT_SANS_VERROU);
    int GetNextByKey(int lock = BT_SANS_VERROU) { return GetNext(lock); }
    int GetPreviousByKey(int lock = BT_SANS_VERROU) { return GetPrevious(lock); }
    int GetNextLocked(int lock = BT_VERROU_ATTENTE) { return GetNext(lock); }

    // Writes. Insert stores the buffer (or the given record, which then
    // becomes the buffer) as a new record, which becomes the current one.
    // Update writes it over the current record, Delete removes the current
    // record; both release the record when this workstation held it.
    int Insert();
    int Insert(const void* record, int length);
    int Update();
    int Update(const void* record, int length);
    int Delete();
    template <class T>
    int Insert(const T& record) { return Insert(&record, static_cast<int>(sizeof(T))); }
    template <class T>
    int Update(const T& record) { return Update(&record, static_cast<int>(sizeof(T))); }

    // Releases the record held by this table; 0 also when none was held.
    int Unlock();
    // Closing step after a series of writes: releases the record held.
    int FinEcritures() { return Unlock(); }

    // Positions kept around work that moves the shared table. SavePosition
    // answers the position's number; RestorePosition(-1) takes back the last
    // one saved (and forgets it) with its record.
    int SavePosition();
    int RestorePosition(int position = -1);

    // Silencing, for the statuses the caller expects: the list ends with 0;
    // a call replaces the previous list; 0 alone restores. NePasAfficher:
    // no message for those statuses. NePasTraiter: those statuses are not
    // errors at all. In both cases a refused write returns its status
    // instead of raising CBtrieveException.
    void NePasAfficher(int status, ...);
    void NePasTraiter(int status, ...);
    static void NePasAfficher(CBTrieveRecordset* table, int status, ...);
    BOOL EstSilencieux(int status) const;

    // A patient's records (tables with a patient key), in insertion order;
    // type -1 = every type, otherwise only the records of that type. Answers
    // the number of records, or -1 with the status when reading failed.
    // LireEnregistrementsPatient appends copies that the caller frees with
    // LibereEnregistrements (or delete of the record type).
    int LireEnregistrementsPatient(int patient, CPtrArray& tableau, int type = -1);
    // Sends each record to the window: message (index, record address),
    // before returning.
    int EnvoyerEnregistrementsPatient(int patient, HWND fenetre, UINT message, int type = -1);
    template <class W>
    int EnvoyerEnregistrementsPatient(int patient, W* fenetre, UINT message, int type = -1)
    {
        return EnvoyerEnregistrementsPatient(patient, fenetre ? fenetre->GetSafeHwnd() : nullptr, message, type);
    }
    static void LibereEnregistrements(CPtrArray& tableau);

    // For the library's own operations.
    CEtatTable& Etat() { return *m_etat; }

private:
    std::unique_ptr<CEtatTable> m_etat;
};

// The statuses a walk or lookup expects (key not found, end of file...) are
// not shown on that table while the object lives; the messages come back
// when it goes. A null table is left alone.
class CSilenceStatuts {
public:
    template <typename... Statuts>
    explicit CSilenceStatuts(CBTrieveRecordset* table, Statuts... statuts) : m_table(table)
    {
        if (m_table)
            m_table->NePasAfficher(static_cast<int>(statuts)..., 0);
    }
    template <typename... Statuts>
    explicit CSilenceStatuts(CBTrieveRecordset& table, Statuts... statuts) : CSilenceStatuts(&table, statuts...)
    {
    }
    ~CSilenceStatuts()
    {
        if (m_table)
            m_table->NePasAfficher(0);
    }
    CSilenceStatuts(const CSilenceStatuts&) = delete;
    CSilenceStatuts& operator=(const CSilenceStatuts&) = delete;

private:
    CBTrieveRecordset* m_table;
};
