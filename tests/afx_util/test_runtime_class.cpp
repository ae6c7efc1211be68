// Run-time classes: IsKindOf, creation by name, and the exception family.
#include "afx.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Middle of the chain from CTestDog to CObject. Creation by class needs a default constructor,
// which the compiler supplies here.
class CTestAnimal : public CObject {
    DECLARE_DYNCREATE(CTestAnimal)
public:
    int m_legs = 4;
};

class CTestDog : public CTestAnimal {
    DECLARE_DYNCREATE(CTestDog)
public:
    // The counter shows that CreateObject really ran this constructor.
    CTestDog() { m_legs = 4; ++s_created; }
    static int s_created;
};
int CTestDog::s_created = 0;

// Declared with DYNAMIC and not DYNCREATE: the class can be identified at run time, but
// CreateObject gives null for it.
class CTestPlant : public CObject {
    DECLARE_DYNAMIC(CTestPlant)
public:
    CTestPlant() = default;
};

// A document whose constructor fails, as one whose tables cannot be opened.
class CTestFailingDocument : public CObject {
    DECLARE_DYNCREATE(CTestFailingDocument)
public:
    CTestFailingDocument() { AfxThrowResourceException(); }
};

} // namespace

// The second argument has to be the direct base, because it becomes the link that IsKindOf climbs.
// The unnamed namespace is closed first, so these definitions stand at global scope.
IMPLEMENT_DYNCREATE(CTestAnimal, CObject)
IMPLEMENT_DYNCREATE(CTestDog, CTestAnimal)
IMPLEMENT_DYNAMIC(CTestPlant, CObject)
IMPLEMENT_DYNCREATE(CTestFailingDocument, CObject)

namespace {

TEST(RuntimeClass, IsKindOfFollowsTheBaseChain)
{
    CTestDog dog;
    CTestAnimal animal;
    CTestPlant plant;
    struct Case { const CObject* object; CRuntimeClass* cls; bool expected; };
    // The answer is true going up the chain and false going down or sideways: a dog is an animal,
    // an animal is not a dog, and a plant shares only CObject with them.
    const Case cases[] = {
        {&dog, RUNTIME_CLASS(CTestDog), true},
        {&dog, RUNTIME_CLASS(CTestAnimal), true},
        {&dog, RUNTIME_CLASS(CObject), true},
        {&dog, RUNTIME_CLASS(CTestPlant), false},
        {&animal, RUNTIME_CLASS(CTestDog), false},
        {&animal, RUNTIME_CLASS(CTestAnimal), true},
        {&plant, RUNTIME_CLASS(CTestAnimal), false},
        {&plant, RUNTIME_CLASS(CObject), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.object->IsKindOf(c.cls), c.expected)
            << c.object->GetRuntimeClass()->m_lpszClassName << " / " << c.cls->m_lpszClassName;
    EXPECT_STREQ(dog.GetRuntimeClass()->m_lpszClassName, "CTestDog");
    EXPECT_EQ(dog.GetRuntimeClass()->m_pBaseClass, RUNTIME_CLASS(CTestAnimal));
}

TEST(RuntimeClass, CreatesObjectsByName)
{
    CRuntimeClass* cls = CRuntimeClass::FromName("CTestDog");
    ASSERT_EQ(cls, RUNTIME_CLASS(CTestDog));
    // The counter is shared by every dog made in this program, so only the difference counts, not
    // its absolute value.
    int before = CTestDog::s_created;
    // The caller owns the created object; the unique_ptr deletes it even if the next assertion
    // ends the test.
    std::unique_ptr<CObject> object(cls->CreateObject());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(CTestDog::s_created, before + 1);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CTestDog)));
    EXPECT_EQ(static_cast<CTestDog*>(object.get())->m_legs, 4);

    EXPECT_EQ(CRuntimeClass::FromName("CTestChat"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("ctestdog"), nullptr) << "names are exact";
}

TEST(RuntimeClass, ClassesWithoutCreationGiveNoObject)
{
    EXPECT_EQ(RUNTIME_CLASS(CTestPlant)->CreateObject(), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CException)->CreateObject(), nullptr);
}

TEST(RuntimeClass, FailingConstructorMakesCreationFail)
{
    CRuntimeClass* cls = CRuntimeClass::FromName("CTestFailingDocument");
    ASSERT_NE(cls, nullptr);
    // The constructor throws, yet nothing reaches the test: CreateObject turns the exception into
    // a null result.
    EXPECT_EQ(cls->CreateObject(), nullptr);
}

TEST(Exceptions, ThrownByValueCaughtByReference)
{
    // Lambdas without captures convert to plain function pointers, which keeps the table simple.
    struct Case { void (*thrower)(); CRuntimeClass* cls; bool hasText; };
    const Case cases[] = {
        {[] { AfxThrowMemoryException(); }, RUNTIME_CLASS(CMemoryException), true},
        {[] { AfxThrowNotSupportedException(); }, RUNTIME_CLASS(CNotSupportedException), true},
        {[] { AfxThrowResourceException(); }, RUNTIME_CLASS(CResourceException), true},
        {[] { AfxThrowUserException(); }, RUNTIME_CLASS(CUserException), false},
        {[] { AfxThrowInvalidArgException(); }, RUNTIME_CLASS(CInvalidArgException), true},
        {[] { AfxThrowFileException(CFileException::diskFull, -1, "C:\\x.dat"); }, RUNTIME_CLASS(CFileException), true},
    };
    for (const Case& c : cases) {
        bool caught = false;
        try {
            // The reference in the catch keeps the derived type. Catching CException by value
            // would cut the object down to its base and IsKindOf would fail. The flag catches a
            // thrower that returns normally.
            c.thrower();
        } catch (CException& e) {
            caught = true;
            EXPECT_TRUE(e.IsKindOf(c.cls)) << c.cls->m_lpszClassName;
            EXPECT_EQ(!e.GetErrorText().IsEmpty(), c.hasText) << c.cls->m_lpszClassName;
        }
        EXPECT_TRUE(caught) << c.cls->m_lpszClassName;
    }
}

TEST(Exceptions, ErrorMessageFitsTheBuffer)
{
    CResourceException e("Un message assez long pour ne pas tenir");
    char small[8];
    std::memset(small, '#', sizeof small);
    // The size passed is 5 although the array has 8 bytes. Four characters and the terminator fill
    // indexes 0 to 4, so the '#' at index 5 has to survive. A cut message still counts as success.
    EXPECT_TRUE(e.GetErrorMessage(small, 5));
    EXPECT_STREQ(small, "Un m");
    EXPECT_EQ(small[5], '#');
}

} // namespace
