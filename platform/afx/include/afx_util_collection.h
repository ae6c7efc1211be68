#pragma once
// What the collection classes share: positions for walking lists and maps,
// and the error of a bad index or position.

#include "afx_object.h"

// An opaque place in a list or a map; nullptr is "no more elements".
struct QxCollectionPosition;
using POSITION = QxCollectionPosition*;
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(-1))

// An index outside an array or a position that is not an element: a
// programming error that must not write over memory.
class AFX_API CInvalidArgException : public CSimpleException {
    DECLARE_DYNAMIC(CInvalidArgException)
public:
    CInvalidArgException() : CSimpleException("Paramètre non valide.") {}
};

[[noreturn]] AFX_API void AfxThrowInvalidArgException();
