/*
 * These templates derive from an untyped collection and restate its element methods in terms of
 * the caller's types, adding no data of their own. Storage and position handling stay in the base.
 * Methods that return a value convert it with static_cast, while those that return a reference
 * reinterpret the base's own slot, so a write through it changes the collection. Neither cast
 * checks anything at run time, so an element put in through the base class must really be of the
 * declared type.
 */
#pragma once
// Type-safe views of the pointer collections:
//     CTypedPtrArray<CObArray, CObjQuestion*> questions;
//     CTypedPtrList<CPtrList, TFiche*> fiches;
//     CTypedPtrMap<CMapStringToPtr, CString, TFiche*> byName;

#include "afx_util_array.h"
#include "afx_util_list.h"
#include "afx_util_map.h"

template <class BASE, class TYPE>
class CTypedPtrArray : public BASE {
public:
    TYPE GetAt(INT_PTR index) const { return static_cast<TYPE>(BASE::GetAt(index)); }
    // The slot itself is seen as a TYPE, so TYPE must be a pointer with the same size and bits as
    // the base's element. GetAt converts a copy instead, and its result cannot be used to change
    // the array.
    TYPE& ElementAt(INT_PTR index) { return reinterpret_cast<TYPE&>(BASE::ElementAt(index)); }
    void SetAt(INT_PTR index, TYPE element) { BASE::SetAt(index, element); }
    void SetAtGrow(INT_PTR index, TYPE element) { BASE::SetAtGrow(index, element); }
    INT_PTR Add(TYPE element) { return BASE::Add(element); }
    INT_PTR Append(const CTypedPtrArray& other) { return BASE::Append(other); }
    void Copy(const CTypedPtrArray& other) { BASE::Copy(other); }
    // A name declared here hides every base overload of that name, so both forms of InsertAt have
    // to be repeated for both to stay callable.
    void InsertAt(INT_PTR index, TYPE element, INT_PTR count = 1) { BASE::InsertAt(index, element, count); }
    void InsertAt(INT_PTR start, CTypedPtrArray* other) { BASE::InsertAt(start, other); }
    TYPE operator[](INT_PTR index) const { return GetAt(index); }
    TYPE& operator[](INT_PTR index) { return ElementAt(index); }
};

template <class BASE, class TYPE>
class CTypedPtrList : public BASE {
public:
    TYPE& GetHead() { return reinterpret_cast<TYPE&>(BASE::GetHead()); }
    TYPE GetHead() const { return static_cast<TYPE>(BASE::GetHead()); }
    TYPE& GetTail() { return reinterpret_cast<TYPE&>(BASE::GetTail()); }
    TYPE GetTail() const { return static_cast<TYPE>(BASE::GetTail()); }
    TYPE RemoveHead() { return static_cast<TYPE>(BASE::RemoveHead()); }
    TYPE RemoveTail() { return static_cast<TYPE>(BASE::RemoveTail()); }
    // pos is handed on by reference, so the step made by the base is seen by the caller's loop.
    TYPE& GetNext(POSITION& pos) { return reinterpret_cast<TYPE&>(BASE::GetNext(pos)); }
    TYPE GetNext(POSITION& pos) const { return static_cast<TYPE>(BASE::GetNext(pos)); }
    TYPE& GetPrev(POSITION& pos) { return reinterpret_cast<TYPE&>(BASE::GetPrev(pos)); }
    TYPE GetPrev(POSITION& pos) const { return static_cast<TYPE>(BASE::GetPrev(pos)); }
    TYPE& GetAt(POSITION pos) { return reinterpret_cast<TYPE&>(BASE::GetAt(pos)); }
    TYPE GetAt(POSITION pos) const { return static_cast<TYPE>(BASE::GetAt(pos)); }
    void SetAt(POSITION pos, TYPE element) { BASE::SetAt(pos, element); }
    POSITION AddHead(TYPE element) { return BASE::AddHead(element); }
    POSITION AddTail(TYPE element) { return BASE::AddTail(element); }
    void AddHead(CTypedPtrList* other) { BASE::AddHead(other); }
    void AddTail(CTypedPtrList* other) { BASE::AddTail(other); }
    POSITION InsertBefore(POSITION pos, TYPE element) { return BASE::InsertBefore(pos, element); }
    POSITION InsertAfter(POSITION pos, TYPE element) { return BASE::InsertAfter(pos, element); }
    POSITION Find(TYPE element, POSITION startAfter = nullptr) const { return BASE::Find(element, startAfter); }
};

template <class BASE, class KEY, class VALUE>
class CTypedPtrMap : public BASE {
public:
    // The base writes to a variable of its own value type, because a VALUE cannot be bound to its
    // reference parameter. When the key is not found, value keeps what the caller had in it.
    BOOL Lookup(typename BASE::BASE_KEY key, VALUE& value) const
    {
        typename BASE::BASE_VALUE found{};
        if (!BASE::Lookup(key, found))
            return FALSE;
        value = static_cast<VALUE>(found);
        return TRUE;
    }
    VALUE& operator[](typename BASE::BASE_KEY key)
    {
        return reinterpret_cast<VALUE&>(BASE::operator[](key));
    }
    void SetAt(typename BASE::BASE_KEY key, VALUE value) { BASE::SetAt(key, value); }
    BOOL RemoveKey(typename BASE::BASE_KEY key) { return BASE::RemoveKey(key); }
    // Key and value are received in the base's types and then converted, so KEY may differ from
    // BASE_KEY as long as static_cast can make one from the other.
    void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const
    {
        typename BASE::BASE_KEY k{};
        typename BASE::BASE_VALUE v{};
        BASE::GetNextAssoc(pos, k, v);
        key = static_cast<KEY>(k);
        value = static_cast<VALUE>(v);
    }
};
