// Arrays, lists and maps, plain and typed.
#include "afx.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Copies the elements as int, so that arrays of unsigned types can be compared with plain int
// lists.
template <class Array>
std::vector<int> Items(const Array& a)
{
    std::vector<int> items;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        items.push_back(static_cast<int>(a[i]));
    return items;
}

// GetNext returns the element at pos and moves pos on, to null after the last one. An empty list
// starts with null and gives an empty result.
template <class List>
std::vector<std::string> Forward(const List& list)
{
    std::vector<std::string> items;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        items.push_back(static_cast<const char*>(list.GetNext(pos)));
    return items;
}

// Walks from the tail by the backward links, so it notices a broken one that Forward would miss.
template <class List>
std::vector<std::string> Backward(const List& list)
{
    std::vector<std::string> items;
    for (POSITION pos = list.GetTailPosition(); pos;)
        items.push_back(static_cast<const char*>(list.GetPrev(pos)));
    return items;
}

using Strings = std::vector<std::string>;

TEST(CArrayTest, AddInsertRemoveAndGrow)
{
    CDWordArray a;
    EXPECT_TRUE(a.IsEmpty());
    // The upper bound is the size less one, hence -1 when empty.
    EXPECT_EQ(a.GetUpperBound(), -1);
    EXPECT_EQ(a.Add(10), 0);
    EXPECT_EQ(a.Add(20), 1);
    a.InsertAt(1, 15);
    // The third argument is a count: {10, 15, 20} gets two fives in front.
    a.InsertAt(0, 5, 2);
    EXPECT_EQ(Items(a), (std::vector<int>{5, 5, 10, 15, 20}));
    a.InsertAt(7, 99);                     // past the end: grows with zeros
    EXPECT_EQ(Items(a), (std::vector<int>{5, 5, 10, 15, 20, 0, 0, 99}));
    // Takes out the two filler zeros at 5 and 6, then the first 5, so 99 moves from index 7 to 4.
    a.RemoveAt(5, 2);
    a.RemoveAt(0);
    EXPECT_EQ(Items(a), (std::vector<int>{5, 10, 15, 20, 99}));
    // The size is 5, so indexes 5 and 6 are filled with zeros and the size becomes 8.
    a.SetAtGrow(7, 7);
    EXPECT_EQ(Items(a), (std::vector<int>{5, 10, 15, 20, 99, 0, 0, 7}));
    a.SetSize(3);
    EXPECT_EQ(Items(a), (std::vector<int>{5, 10, 15}));
    // Growing again after the cut must give zeros, not the 20 and 99 that stood in those places
    // before.
    a.SetSize(5);
    EXPECT_EQ(Items(a), (std::vector<int>{5, 10, 15, 0, 0}));
    a.ElementAt(1) = 11;
    a[2] = 12;
    a.SetAt(3, 13);
    EXPECT_EQ(Items(a), (std::vector<int>{5, 11, 12, 13, 0}));
    EXPECT_EQ(a.GetData()[1], 11u);
    a.RemoveAll();
    EXPECT_EQ(a.GetCount(), 0);
}

TEST(CArrayTest, BadIndexesThrowInsteadOfCorrupting)
{
    CUIntArray a;
    a.Add(1);
    a.Add(2);
    // The const reference selects the const operator[], which has to check its index as well.
    const CUIntArray& ca = a;
    // Returns true only for CInvalidArgException; an exception of another type escapes and fails
    // the test.
    auto throwsInvalid = [](auto action) {
        try {
            action();
        } catch (CInvalidArgException&) {
            return true;
        }
        return false;
    };
    EXPECT_TRUE(throwsInvalid([&] { (void)a.GetAt(2); }));
    EXPECT_TRUE(throwsInvalid([&] { (void)ca[-1]; }));
    // SetAt does not grow the array, unlike SetAtGrow; index 5 is out of range for two elements.
    EXPECT_TRUE(throwsInvalid([&] { a.SetAt(5, 1); }));
    // The start is valid, but 1 + 2 passes the size of 2. The call must be refused as a whole, not
    // remove the one element it could.
    EXPECT_TRUE(throwsInvalid([&] { a.RemoveAt(1, 2); }));
    EXPECT_TRUE(throwsInvalid([&] { a.InsertAt(-1, 3); }));
    EXPECT_TRUE(throwsInvalid([&] { a.SetAtGrow(-1, 3); }));
    EXPECT_EQ(Items(a), (std::vector<int>{1, 2})) << "a failed call changes nothing";
}

TEST(CArrayTest, AddingOwnElementSurvivesReallocation)
{
    CStringArray a;
    a.Add("premier élément assez long pour éviter toute optimisation");
    // The argument refers into the array's own buffer. When Add has to grow, the text must still
    // be readable after the elements have moved.
    for (int i = 0; i < 100; ++i)
        a.Add(a[0]);
    // The insertion shifts the very element being copied from index 50. The total is 1 + 100 + 1 =
    // 102.
    a.InsertAt(0, a[50]);
    ASSERT_EQ(a.GetSize(), 102);
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        ASSERT_EQ(a[i], "premier élément assez long pour éviter toute optimisation") << i;
}

TEST(CArrayTest, AppendCopyAndInsertArray)
{
    CStringArray a, b;
    a.Add("a");
    a.Add(CString("b"));
    b.Add("x");
    b.Add("y");
    // Append returns the index of the first element added, which is the old size, 2.
    EXPECT_EQ(a.Append(b), 2);
    // Inserts the whole of b at index 1, in its own order, pushing "b" behind it.
    a.InsertAt(1, &b);
    Strings got;
    for (const CString& s : a)
        got.push_back(s.GetString());
    EXPECT_EQ(got, (Strings{"a", "x", "y", "b", "x", "y"}));
    // Appending an array to itself must use the size from before the call, 6, and so stop at 12.
    a.Append(a);
    EXPECT_EQ(a.GetSize(), 12);
    b.Copy(a);
    EXPECT_EQ(b.GetSize(), 12);
    b[0] = "changed";
    EXPECT_EQ(a[0], "a") << "a copy is independent";
}

TEST(CListTest, OrderAndWalksBothWays)
{
    CStringList list;
    list.AddTail("b");
    list.AddTail("c");
    list.AddHead("a");
    EXPECT_EQ(Forward(list), (Strings{"a", "b", "c"}));
    EXPECT_EQ(Backward(list), (Strings{"c", "b", "a"}));
    EXPECT_EQ(list.GetHead(), "a");
    EXPECT_EQ(list.GetTail(), "c");
    EXPECT_EQ(list.GetCount(), 3);
}

TEST(CListTest, InsertRemoveAndFind)
{
    CStringList list;
    POSITION b = list.AddTail("b");
    list.InsertBefore(b, "a");
    POSITION c = list.InsertAfter(b, "c");
    // A null position means the end of the list on that side: the head for InsertBefore, the tail
    // for InsertAfter.
    list.InsertBefore(nullptr, "head");
    list.InsertAfter(nullptr, "tail");
    EXPECT_EQ(Forward(list), (Strings{"head", "a", "b", "c", "tail"}));

    // Replaces the value in place, so the position c stays valid.
    list.SetAt(c, "C");
    EXPECT_EQ(list.GetAt(c), "C");
    list.AddTail("b");
    POSITION first = list.Find("b");
    EXPECT_EQ(first, b);
    // The search begins after the given position; starting at it would find the same element
    // again.
    POSITION second = list.Find("b", first);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(list.Find("b", second), nullptr);
    EXPECT_EQ(list.Find("absent"), nullptr);
    // Indexes count from the head: "head" is 0, "a" is 1, "b" is 2. An index outside the list
    // gives null and does not throw.
    EXPECT_EQ(list.FindIndex(2), b);
    EXPECT_EQ(list.FindIndex(99), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);

    // Removing while walking: keep the position of the element to remove.
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        // GetNext has already moved pos on when RemoveAt drops the element, so the walk never
        // continues from a removed one. This also holds for the second "b", the last element,
        // where pos is null by then.
        POSITION current = pos;
        if (list.GetNext(pos) == "b")
            list.RemoveAt(current);
    }
    EXPECT_EQ(Forward(list), (Strings{"head", "a", "C", "tail"}));
    EXPECT_EQ(list.RemoveHead(), "head");
    EXPECT_EQ(list.RemoveTail(), "tail");
    EXPECT_EQ(Forward(list), (Strings{"a", "C"}));
}

TEST(CListTest, EmptyListAndNullPositionsThrow)
{
    CStringList list;
    // A null start position makes the usual walk run zero times; asking an empty list for an
    // element throws instead.
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_THROW(list.RemoveHead(), CInvalidArgException);
    EXPECT_THROW((void)list.GetTail(), CInvalidArgException);
    POSITION none = nullptr;
    EXPECT_THROW((void)list.GetNext(none), CInvalidArgException);
    EXPECT_THROW(list.RemoveAt(nullptr), CInvalidArgException);
}

TEST(CListTest, CopiesAreIndependent)
{
    CStringList list;
    list.AddTail("a");
    list.AddTail("b");
    // The copy needs elements of its own: adding at its tail and removing its head must leave both
    // ends of the original alone.
    CStringList copy(list);
    copy.AddTail("c");
    copy.RemoveAt(copy.GetHeadPosition());
    EXPECT_EQ(Forward(list), (Strings{"a", "b"}));
    EXPECT_EQ(Forward(copy), (Strings{"b", "c"}));
    EXPECT_EQ(Backward(copy), (Strings{"c", "b"}));

    CStringList more;
    more.AddTail("z");
    // The added list keeps its order in front of "z": a, b, z, not b, a, z.
    more.AddHead(&list);
    // Adding a list to itself must stop at the old tail; following the growing list would never
    // end.
    more.AddTail(&more);
    EXPECT_EQ(Forward(more), (Strings{"a", "b", "z", "a", "b", "z"}));
}

class CTestItem : public CObject {
public:
    explicit CTestItem(int value) : m_value(value) {}
    int m_value;
};

TEST(TypedCollections, PointersComeBackTyped)
{
    CTestItem one(1), two(2), three(3);
    // The typed collections hold plain pointers to these local items, which have to outlive them.
    CTypedPtrArray<CObArray, CTestItem*> array;
    array.Add(&one);
    array.Add(&three);
    array.InsertAt(1, &two);
    int sum = 0;
    // Each value becomes a decimal digit, 1, 12, 123, so the result checks the order as well as
    // the content.
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        sum = sum * 10 + array[i]->m_value;
    EXPECT_EQ(sum, 123);
    array.ElementAt(0) = &three;
    EXPECT_EQ(array.GetAt(0)->m_value, 3);

    CTypedPtrList<CObList, CTestItem*> list;
    list.AddTail(&one);
    list.AddTail(&two);
    list.AddHead(&three);
    std::vector<int> values;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        values.push_back(list.GetNext(pos)->m_value);
    EXPECT_EQ(values, (std::vector<int>{3, 1, 2}));
    // After AddHead the order is 3, 1, 2, so the item "one" is at index 1.
    EXPECT_EQ(list.Find(&one), list.FindIndex(1));
    EXPECT_EQ(list.RemoveHead()->m_value, 3);

    CTypedPtrMap<CMapStringToPtr, CString, CTestItem*> map;
    map.SetAt("un", &one);
    map["deux"] = &two;
    CTestItem* found = nullptr;
    ASSERT_TRUE(map.Lookup("deux", found));
    EXPECT_EQ(found->m_value, 2);
    EXPECT_FALSE(map.Lookup("trois", found));
    // A map promises no order, so the values are summed: 1 + 2 = 3.
    int total = 0;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        CString key;
        CTestItem* item = nullptr;
        map.GetNextAssoc(pos, key, item);
        total += item->m_value;
    }
    EXPECT_EQ(total, 3);
}

TEST(CMapTest, SetLookupRemoveAndWalk)
{
    CMapStringToString map;
    map.SetAt("nom", "DUPONT");
    map.SetAt("prénom", "Élise");
    map["ville"] = "Lyon";
    map.SetAt("nom", "MARTIN");            // replaces
    EXPECT_EQ(map.GetCount(), 3);

    CString value;
    ASSERT_TRUE(map.Lookup("nom", value));
    EXPECT_EQ(value, "MARTIN");
    EXPECT_FALSE(map.Lookup("NOM", value)) << "keys are case-sensitive";
    EXPECT_EQ(map["prénom"], "Élise");
    EXPECT_TRUE(map["absent"].IsEmpty()) << "operator[] adds an empty value";
    EXPECT_EQ(map.GetCount(), 4);
    EXPECT_TRUE(map.RemoveKey("absent"));
    EXPECT_FALSE(map.RemoveKey("absent"));

    // The set checks which keys came, whatever their order; the step count catches a key visited
    // twice, which the set would hide.
    std::set<std::string> keys;
    POSITION pos = map.GetStartPosition();
    int steps = 0;
    while (pos) {
        CString key, v;
        map.GetNextAssoc(pos, key, v);
        keys.insert(key.GetString());
        ++steps;
    }
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(keys, (std::set<std::string>{"nom", "prénom", "ville"}));
    CString k, v;
    // The walk has left pos at null, and going on from there is an error, not a fresh start.
    EXPECT_THROW(map.GetNextAssoc(pos, k, v), CInvalidArgException);

    CMapStringToString copy(map);
    copy.RemoveAll();
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(map.GetCount(), 3);
}

TEST(CMapTest, PointerAndWordKeys)
{
    int a = 0, b = 0;
    CMapPtrToPtr byPointer;
    byPointer.SetAt(&a, &b);
    byPointer.SetAt(&b, nullptr);
    // Starts as a non-null value, so the null read below can only have been written by Lookup.
    void* found = reinterpret_cast<void*>(1);
    ASSERT_TRUE(byPointer.Lookup(&b, found));
    EXPECT_EQ(found, nullptr) << "a null value is still found";
    ASSERT_TRUE(byPointer.Lookup(&a, found));
    EXPECT_EQ(found, &b);

    CMapWordToPtr byWord;
    // Puts in keys 0 to 199; removing 100 must leave the others, such as 199, reachable.
    for (WORD w = 0; w < 200; ++w)
        byWord.SetAt(w, &a);
    EXPECT_EQ(byWord.GetCount(), 200);
    EXPECT_TRUE(byWord.RemoveKey(100));
    EXPECT_FALSE(byWord.Lookup(100, found));
    EXPECT_TRUE(byWord.Lookup(199, found));

    CMapStringToPtr byName;
    // Stored under a CString and looked up with a literal: the key is compared by its text, not by
    // its address.
    byName.SetAt(CString("clé"), &a);
    EXPECT_TRUE(byName.Lookup("clé", found));
    EXPECT_EQ(found, &a);
}

} // namespace
