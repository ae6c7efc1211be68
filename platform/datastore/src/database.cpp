/*
 * Passes reset and transaction calls on to the single CConnexion and hands its transaction
 * statuses back unchanged, so these methods hold no transaction state themselves.
 */
#include "BTrieveDatabase.h"

#include "connexion.h"
#include "datastore.h"

int CBTrieveDatabase::Reset()
{
    CConnexion::Instance().Reinitialiser();
    return BT_OK;
}

int CBTrieveDatabase::BeginExclusiveTransaction()
{
    return CConnexion::Instance().DebutTransaction();
}

int CBTrieveDatabase::EndTransaction()
{
    return CConnexion::Instance().FinTransaction();
}

int CBTrieveDatabase::AbortTransaction()
{
    return CConnexion::Instance().AnnulationTransaction();
}

BOOL CBTrieveDatabase::EnTransaction() const
{
    return CConnexion::Instance().EnTransaction();
}

extern "C" CBTrieveDatabase* GetBTrieveDatabase()
{
    // Built at the first call and shared by all callers.
    static CBTrieveDatabase base;
    return &base;
}
