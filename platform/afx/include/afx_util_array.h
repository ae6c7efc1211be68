/*
 * Wraps a std::vector in an interface of signed INT_PTR indexes. Reads and writes of existing
 * elements pass through Checked, which turns a valid index into a std::size_t and hands a bad one
 * to Invalid, which throws. The methods that grow, insert or remove test their own ranges before
 * they touch the vector. Growth may move the storage, so references, GetData pointers and
 * iterators taken earlier must not be kept across it.
 */
#pragma once
// Arrays: CArray<TYPE, ARG_TYPE> and the named arrays of strings, pointers,
// objects and numbers. An index outside the array throws
// CInvalidArgException (after a failed ASSERT), except SetAtGrow and
// InsertAt, which grow the array.

#include "afx_util_collection.h"

#include <vector>

// ARG_TYPE is the form in which elements are passed in. TYPE must be constructible and assignable
// from it, and default-constructible for the methods that fill gaps.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    CArray() = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_items.empty(); }
    // -1 for an empty array, so a loop running up to and including this bound does nothing.
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    // New elements are value-initialised (zero for numbers and pointers).
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1)
    {
        ASSERT(newSize >= 0);
        m_items.resize(newSize < 0 ? 0 : static_cast<std::size_t>(newSize));
        // growBy only reserves room and never changes the size: SetSize(10, 5) gives 10 elements
        // and capacity for at least 15.
        if (growBy > 0 && m_items.capacity() < m_items.size() + static_cast<std::size_t>(growBy))
            m_items.reserve(m_items.size() + static_cast<std::size_t>(growBy));
    }
    void FreeExtra() { m_items.shrink_to_fit(); }
    void RemoveAll() { m_items.clear(); }

    const TYPE& GetAt(INT_PTR index) const { return m_items[Checked(index)]; }
    TYPE& GetAt(INT_PTR index) { return m_items[Checked(index)]; }
    void SetAt(INT_PTR index, ARG_TYPE element) { m_items[Checked(index)] = element; }
    TYPE& ElementAt(INT_PTR index) { return m_items[Checked(index)]; }
    const TYPE& ElementAt(INT_PTR index) const { return m_items[Checked(index)]; }
    const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
    TYPE& operator[](INT_PTR index) { return ElementAt(index); }
    const TYPE* GetData() const { return m_items.empty() ? nullptr : m_items.data(); }
    TYPE* GetData() { return m_items.empty() ? nullptr : m_items.data(); }

    void SetAtGrow(INT_PTR index, ARG_TYPE element)
    {
        // Copied before the resize because element may refer into this array, whose storage the
        // resize can move.
        TYPE value(element);
        if (index < 0)
            Invalid();
        if (index >= GetSize())
            m_items.resize(static_cast<std::size_t>(index) + 1);
        m_items[static_cast<std::size_t>(index)] = std::move(value);
    }
    // Returns the index of the new element.
    INT_PTR Add(ARG_TYPE element)
    {
        m_items.push_back(TYPE(element));
        return GetUpperBound();
    }
    // Returns the index of the first appended element.
    INT_PTR Append(const CArray& other)
    {
        INT_PTR first = GetSize();
        // The copy allows an array to be appended to itself, since vector::insert must not read
        // from its own range.
        std::vector<TYPE> copy(other.m_items);
        m_items.insert(m_items.end(), copy.begin(), copy.end());
        return first;
    }
    void Copy(const CArray& other)
    {
        if (&other != this)
            m_items = other.m_items;
    }
    // Inserting past the end grows the array first.
    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1)
    {
        if (index < 0 || count < 0)
            Invalid();
        TYPE value(element);
        if (index >= GetSize()) {
            // Two resizes keep the gap apart from the new elements: InsertAt(5, x, 2) on 3
            // elements default-fills 3 and 4, then puts x at 5 and 6. With a count of 0 the array
            // still grows to index.
            m_items.resize(static_cast<std::size_t>(index));
            m_items.resize(static_cast<std::size_t>(index + count), value);
            return;
        }
        m_items.insert(m_items.begin() + index, static_cast<std::size_t>(count), value);
    }
    void InsertAt(INT_PTR start, const CArray* other)
    {
        if (!other || start < 0)
            Invalid();
        std::vector<TYPE> copy(other->m_items);
        if (start > GetSize())
            m_items.resize(static_cast<std::size_t>(start));
        m_items.insert(m_items.begin() + start, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1)
    {
        // On 5 elements, RemoveAt(2, 3) passes and RemoveAt(3, 3) throws.
        if (index < 0 || count < 0 || index + count > GetSize())
            Invalid();
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }

    // For range-for loops.
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    [[noreturn]] static void Invalid()
    {
        ASSERT(!"index outside the array");
        AfxThrowInvalidArgException();
    }
    std::size_t Checked(INT_PTR index) const
    {
        if (index < 0 || index >= GetSize())
            Invalid();
        return static_cast<std::size_t>(index);
    }

    std::vector<TYPE> m_items;
};

class CStringArray : public CArray<CString, const char*> {};
class CPtrArray : public CArray<void*, void*> {};
// Holds bare pointers: removing elements or destroying the array does not delete the objects.
class CObArray : public CArray<CObject*, CObject*> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CUIntArray : public CArray<UINT, UINT> {};
class CWordArray : public CArray<WORD, WORD> {};
class CByteArray : public CArray<BYTE, BYTE> {};
