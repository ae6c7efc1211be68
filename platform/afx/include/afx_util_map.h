#pragma once
// Dictionaries: CMap<KEY, ARG_KEY, VALUE, ARG_VALUE> and the named maps of
// strings and pointers. Keys are unique; a walk with GetStartPosition and
// GetNextAssoc visits the entries in the order they were first added.
// String keys are compared exactly (case matters).

#include "afx_util_collection.h"

#include <list>
#include <map>

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
    struct Node;
    using Nodes = std::list<Node>;
    struct Node {
        KEY key;
        VALUE value;
        typename Nodes::iterator self;
    };

public:
    using BASE_KEY = KEY;
    using BASE_VALUE = VALUE;

    CMap() = default;
    explicit CMap(INT_PTR /*blockSize*/) {}
    CMap(const CMap& other) : CObject() { CopyFrom(other); }
    CMap& operator=(const CMap& other)
    {
        if (&other != this) {
            RemoveAll();
            CopyFrom(other);
        }
        return *this;
    }

    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_nodes.size()); }
    INT_PTR GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return m_nodes.empty(); }

    BOOL Lookup(ARG_KEY key, VALUE& value) const
    {
        auto it = m_index.find(KEY(key));
        if (it == m_index.end())
            return FALSE;
        value = it->second->value;
        return TRUE;
    }
    // The value of the key, added (value-initialised) when missing.
    VALUE& operator[](ARG_KEY key)
    {
        KEY k(key);
        auto it = m_index.find(k);
        if (it != m_index.end())
            return it->second->value;
        auto node = m_nodes.insert(m_nodes.end(), Node{k, VALUE(), {}});
        node->self = node;
        m_index.emplace(std::move(k), node);
        return node->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
    BOOL RemoveKey(ARG_KEY key)
    {
        auto it = m_index.find(KEY(key));
        if (it == m_index.end())
            return FALSE;
        m_nodes.erase(it->second);
        m_index.erase(it);
        return TRUE;
    }
    void RemoveAll()
    {
        m_index.clear();
        m_nodes.clear();
    }

    POSITION GetStartPosition() const { return m_nodes.empty() ? nullptr : Pos(m_nodes.front()); }
    // The entry at pos; pos moves to the next one (nullptr after the last).
    void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const
    {
        if (pos == BEFORE_START_POSITION)
            pos = GetStartPosition();
        if (!pos) {
            ASSERT(!"no entry at that position");
            AfxThrowInvalidArgException();
        }
        Node* node = reinterpret_cast<Node*>(pos);
        auto next = std::next(node->self);
        pos = next == m_nodes.end() ? nullptr : Pos(*next);
        key = node->key;
        value = node->value;
    }

    // The table is not hashed: kept for callers that size it.
    void InitHashTable(UINT /*size*/, BOOL /*allocNow*/ = TRUE) {}
    UINT GetHashTableSize() const { return static_cast<UINT>(m_nodes.size()); }

private:
    static POSITION Pos(const Node& node) { return reinterpret_cast<POSITION>(const_cast<Node*>(&node)); }
    void CopyFrom(const CMap& other)
    {
        for (const Node& node : other.m_nodes)
            SetAt(node.key, node.value);
    }

    Nodes m_nodes;
    std::map<KEY, typename Nodes::iterator> m_index;
};

class CMapStringToPtr : public CMap<CString, const char*, void*, void*> {};
class CMapStringToOb : public CMap<CString, const char*, CObject*, CObject*> {};
class CMapStringToString : public CMap<CString, const char*, CString, const char*> {};
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {};
class CMapWordToOb : public CMap<WORD, WORD, CObject*, CObject*> {};
class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {};
class CMapPtrToWord : public CMap<void*, void*, WORD, WORD> {};
