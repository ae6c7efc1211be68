/*
 * Registers the invalid-argument exception class and throws it by value, not as a pointer.
 */
#include "afx_util_collection.h"

IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)

void AfxThrowInvalidArgException()
{
    throw CInvalidArgException();
}
