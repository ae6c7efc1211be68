// A module library built on the class library, loaded and freed again and
// again as every patient change does: its strings, its template and the
// language library's strings are found each time, and nothing stays behind.
#include <gtest/gtest.h>

#include "support/app_folder.h"
#include "ui_test_support.h"

using namespace qxtest;

namespace {

using VerifierModuleFn = int (*)(char*, int);
constexpr int kAllChecks = 1 | 2 | 4 | 8 | 16;

// What a load may leave behind, as far as the process can tell.
struct Footprint {
    DWORD userObjects;
    DWORD gdiObjects;
    int windowObjects;
    int threadWindows;
    int chainModules;
    int extensions;
    SIZE_T privateBytes;
};

BOOL CALLBACK CountWindow(HWND, LPARAM counter)
{
    ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

// The private memory the process has committed (heaps included).
SIZE_T CommittedPrivateBytes()
{
    SIZE_T total = 0;
    MEMORY_BASIC_INFORMATION info{};
    for (const char* address = nullptr; VirtualQuery(address, &info, sizeof info) == sizeof info;
         address = static_cast<const char*>(info.BaseAddress) + info.RegionSize) {
        if (info.State == MEM_COMMIT && info.Type == MEM_PRIVATE)
            total += info.RegionSize;
        if (info.RegionSize == 0)
            break;
    }
    return total;
}

Footprint Measure()
{
    Footprint f{};
    HANDLE process = GetCurrentProcess();
    f.userObjects = GetGuiResources(process, GR_USEROBJECTS);
    f.gdiObjects = GetGuiResources(process, GR_GDIOBJECTS);
    f.windowObjects = AfxGetWindowMapCount();
    EnumThreadWindows(GetCurrentThreadId(), &CountWindow, reinterpret_cast<LPARAM>(&f.threadWindows));
    f.chainModules = AfxGetResourceModuleCount();
    f.extensions = AfxGetExtensionLibraryCount();
    f.privateBytes = CommittedPrivateBytes();
    return f;
}

// One patient change: load, use, free.
int UseModuleOnce(const std::string& path, std::string& texts)
{
    HMODULE module = LoadLibraryA(path.c_str());
    if (!module)
        return -1;
    auto verify = reinterpret_cast<VerifierModuleFn>(reinterpret_cast<void*>(GetProcAddress(module, "VerifierModule")));
    int result = -2;
    char buffer[128] = "";
    if (verify)
        result = verify(buffer, sizeof buffer);
    texts = buffer;
    if (CRuntimeClass::FromName("CFenetreFixtureModule") == nullptr)
        result = -3;
    FreeLibrary(module);
    return result;
}

class ExtensionLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        language = LoadLibraryA(BinPath("FixtureAfxUiLangue.dll").c_str());
        ASSERT_NE(language, nullptr);
        AfxAddResourceModule(language);
    }
    void TearDown() override
    {
        AfxRemoveResourceModule(language);
        FreeLibrary(language);
    }

    HMODULE language = nullptr;
    const std::string module = BinPath("FixtureAfxUiModule.dll");
};

} // namespace

TEST_F(ExtensionLibraryTest, TheModuleJoinsTheChainBeforeTheLanguageLibraryWhileLoaded)
{
    const int before = AfxGetResourceModuleCount();
    HMODULE loaded = LoadLibraryA(module.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(AfxGetResourceModuleCount(), before + 1);
    EXPECT_EQ(AfxGetResourceModule(0), loaded);
    EXPECT_EQ(AfxGetResourceModule(1), language);
    // The module's own string wins over the language library's of the same id.
    CString text;
    ASSERT_TRUE(text.LoadString(7500));
    EXPECT_EQ(text, "Texte du module");
    EXPECT_NE(CRuntimeClass::FromName("CFenetreFixtureModule"), nullptr);
    FreeLibrary(loaded);
    EXPECT_EQ(AfxGetResourceModuleCount(), before);
    EXPECT_EQ(AfxGetResourceModule(0), language);
    EXPECT_EQ(CRuntimeClass::FromName("CFenetreFixtureModule"), nullptr);
    ASSERT_TRUE(text.LoadString(7500));
    EXPECT_EQ(text, "Texte de la langue");
}

TEST_F(ExtensionLibraryTest, LoadedAndFreedAThousandTimesLeavesNothingBehind)
{
    std::string texts;
    // A few rounds first: the system's own caches settle.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(UseModuleOnce(module, texts), kAllChecks) << i;
    AfxDeleteTempObjects();
    const Footprint start = Measure();

    for (int i = 0; i < 1000; ++i) {
        int result = UseModuleOnce(module, texts);
        ASSERT_EQ(result, kAllChecks) << "round " << i;
        ASSERT_EQ(texts, "Texte du module|Seulement dans la langue") << "round " << i;
        if (i % 100 == 0)
            AfxDeleteTempObjects();
    }
    AfxDeleteTempObjects();
    const Footprint end = Measure();

    EXPECT_EQ(end.userObjects, start.userObjects);
    EXPECT_EQ(end.gdiObjects, start.gdiObjects);
    EXPECT_EQ(end.windowObjects, start.windowObjects);
    EXPECT_EQ(end.threadWindows, start.threadWindows);
    EXPECT_EQ(end.chainModules, start.chainModules);
    EXPECT_EQ(end.extensions, start.extensions);
    // A leak of even a small object per round would show over a thousand.
    EXPECT_LT(end.privateBytes, start.privateBytes + 256 * 1024)
        << start.privateBytes << " -> " << end.privateBytes;
    EXPECT_EQ(GetModuleHandleA("FixtureAfxUiModule.dll"), nullptr);
}
