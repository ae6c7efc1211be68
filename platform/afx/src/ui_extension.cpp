/*
 * Tracks the loaded extension libraries in one registry under a mutex and keeps their resource
 * modules on the library's resource chain. A CDynLinkLibrary enters both when constructed and
 * leaves them when destroyed. AfxTermExtensionModule deletes the objects of the module that ends,
 * so they have to be made with new.
 */
#include "afx_resource.h"
#include "afx_ui_extension.h"

#include <algorithm>
#include <mutex>
#include <vector>

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CObject)

namespace {

struct Registry {
    std::mutex lock;
    std::vector<CDynLinkLibrary*> libraries;
};

Registry& Libraries()
{
    // Built on first use, so a library object constructed during static initialisation already
    // finds it.
    static Registry registry;
    return registry;
}

} // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule)
{
    if (!hModule)
        return FALSE;
    state.bInitialized = TRUE;
    state.hModule = hModule;
    state.hResource = hModule;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL)
{
    // A second call for the same state ends here, since the flag is cleared below.
    if (!state.bInitialized)
        return;
    std::vector<CDynLinkLibrary*> doomed;
    {
        // Only collected under the lock: the destructor takes the same mutex, which is not
        // recursive, and erases from the vector walked here.
        Registry& registry = Libraries();
        std::lock_guard<std::mutex> guard(registry.lock);
        for (CDynLinkLibrary* library : registry.libraries) {
            if (library->m_hModule == state.hModule)
                doomed.push_back(library);
        }
    }
    // Each destructor takes its entry out of the registry and the chain.
    for (CDynLinkLibrary* library : doomed)
        delete library;
    state.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state)
    : CDynLinkLibrary(state.hModule, state.hResource)
{
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource) : m_hModule(hModule), m_hResource(hResource)
{
    {
        Registry& registry = Libraries();
        std::lock_guard<std::mutex> guard(registry.lock);
        registry.libraries.push_back(this);
    }
    AfxAddExtensionResourceModule(m_hResource);
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    bool resourceStillUsed = false;
    {
        Registry& registry = Libraries();
        std::lock_guard<std::mutex> guard(registry.lock);
        auto& libraries = registry.libraries;
        libraries.erase(std::remove(libraries.begin(), libraries.end(), this), libraries.end());
        // Runs after the erase, so this object does not count itself. Two libraries may share one
        // resource module, which leaves the chain with the last of them.
        resourceStillUsed = std::any_of(libraries.begin(), libraries.end(),
                                        [this](CDynLinkLibrary* other) { return other->m_hResource == m_hResource; });
    }
    if (!resourceStillUsed)
        AfxRemoveResourceModule(m_hResource);
}

int AfxGetExtensionLibraryCount()
{
    Registry& registry = Libraries();
    std::lock_guard<std::mutex> guard(registry.lock);
    return static_cast<int>(registry.libraries.size());
}
