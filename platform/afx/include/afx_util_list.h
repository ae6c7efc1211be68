#pragma once
// Doubly linked lists: CList<TYPE, ARG_TYPE> and the named lists of strings,
// pointers and objects, walked with POSITION values:
//     for (POSITION pos = list.GetHeadPosition(); pos; )
//         Use(list.GetNext(pos));
// A position stays valid until its element is removed. A null position where
// an element is needed, or an empty list for GetHead/RemoveHead, throws
// CInvalidArgException.

#include "afx_util_collection.h"

#include <list>

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
    struct Node;
    using Nodes = std::list<Node>;
    struct Node {
        TYPE data;
        typename Nodes::iterator self;
    };

public:
    CList() = default;
    explicit CList(INT_PTR /*blockSize*/) {}
    CList(const CList& other) : CObject() { AddTail(&other); }
    CList& operator=(const CList& other)
    {
        if (&other != this) {
            RemoveAll();
            AddTail(&other);
        }
        return *this;
    }

    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_nodes.size()); }
    INT_PTR GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return m_nodes.empty(); }

    TYPE& GetHead() { return NonEmpty().front().data; }
    const TYPE& GetHead() const { return NonEmpty().front().data; }
    TYPE& GetTail() { return NonEmpty().back().data; }
    const TYPE& GetTail() const { return NonEmpty().back().data; }
    TYPE RemoveHead()
    {
        TYPE value = std::move(NonEmpty().front().data);
        m_nodes.pop_front();
        return value;
    }
    TYPE RemoveTail()
    {
        TYPE value = std::move(NonEmpty().back().data);
        m_nodes.pop_back();
        return value;
    }

    POSITION AddHead(ARG_TYPE element) { return Insert(m_nodes.begin(), element); }
    POSITION AddTail(ARG_TYPE element) { return Insert(m_nodes.end(), element); }
    void AddHead(const CList* other)
    {
        if (!other)
            Invalid();
        CList copy(*other);
        for (auto it = copy.m_nodes.rbegin(); it != copy.m_nodes.rend(); ++it)
            AddHead(it->data);
    }
    void AddTail(const CList* other)
    {
        if (!other)
            Invalid();
        std::list<TYPE> copy;
        for (const Node& node : other->m_nodes)
            copy.push_back(node.data);
        for (const TYPE& value : copy)
            AddTail(value);
    }
    void RemoveAll() { m_nodes.clear(); }

    POSITION GetHeadPosition() const { return m_nodes.empty() ? nullptr : Pos(m_nodes.front()); }
    POSITION GetTailPosition() const { return m_nodes.empty() ? nullptr : Pos(m_nodes.back()); }
    // The element at pos; pos moves to the next one (nullptr after the last).
    TYPE& GetNext(POSITION& pos) { return Step(pos, true)->data; }
    const TYPE& GetNext(POSITION& pos) const { return Step(pos, true)->data; }
    TYPE& GetPrev(POSITION& pos) { return Step(pos, false)->data; }
    const TYPE& GetPrev(POSITION& pos) const { return Step(pos, false)->data; }
    TYPE& GetAt(POSITION pos) { return At(pos)->data; }
    const TYPE& GetAt(POSITION pos) const { return At(pos)->data; }
    void SetAt(POSITION pos, ARG_TYPE element) { At(pos)->data = element; }
    void RemoveAt(POSITION pos) { m_nodes.erase(At(pos)->self); }
    // A null position inserts at the head (before) or the tail (after).
    POSITION InsertBefore(POSITION pos, ARG_TYPE element)
    {
        return pos ? Insert(At(pos)->self, element) : AddHead(element);
    }
    POSITION InsertAfter(POSITION pos, ARG_TYPE element)
    {
        return pos ? Insert(std::next(At(pos)->self), element) : AddTail(element);
    }

    // The first element equal to value after startAfter (from the head when
    // null), or nullptr.
    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const
    {
        auto it = startAfter ? std::next(At(startAfter)->self) : Begin();
        for (; it != m_nodes.end(); ++it) {
            if (it->data == value)
                return Pos(*it);
        }
        return nullptr;
    }
    // The position of the element at a zero-based index, or nullptr.
    POSITION FindIndex(INT_PTR index) const
    {
        if (index < 0 || index >= GetCount())
            return nullptr;
        auto it = Begin();
        std::advance(it, index);
        return Pos(*it);
    }

private:
    [[noreturn]] static void Invalid()
    {
        ASSERT(!"no element at that position");
        AfxThrowInvalidArgException();
    }
    static POSITION Pos(const Node& node) { return reinterpret_cast<POSITION>(const_cast<Node*>(&node)); }
    static Node* At(POSITION pos)
    {
        if (!pos || pos == BEFORE_START_POSITION)
            Invalid();
        return reinterpret_cast<Node*>(pos);
    }
    typename Nodes::iterator Begin() const { return const_cast<Nodes&>(m_nodes).begin(); }
    Nodes& NonEmpty() const
    {
        if (m_nodes.empty())
            Invalid();
        return const_cast<Nodes&>(m_nodes);
    }
    POSITION Insert(typename Nodes::iterator where, ARG_TYPE element)
    {
        auto it = m_nodes.insert(where, Node{TYPE(element), {}});
        it->self = it;
        return Pos(*it);
    }
    Node* Step(POSITION& pos, bool forward) const
    {
        Node* node = At(pos);
        auto it = node->self;
        if (forward) {
            ++it;
            pos = it == m_nodes.end() ? nullptr : Pos(*it);
        } else {
            pos = it == m_nodes.begin() ? nullptr : Pos(*std::prev(it));
        }
        return node;
    }

    Nodes m_nodes;
};

class CStringList : public CList<CString, const char*> {};
class CPtrList : public CList<void*, void*> {};
class CObList : public CList<CObject*, CObject*> {};
