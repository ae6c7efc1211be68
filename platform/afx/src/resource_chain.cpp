/*
 * Keeps the ordered list of modules that resources are taken from and finds the first one holding
 * a given resource or string. A search tries the program's resource handle, then the extension
 * libraries, then the trailing modules. All of this is one shared chain guarded by a mutex, which
 * is held only while the lists are read or changed; searches run on a copy.
 */
#include "afx_resource.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

struct ResourceChain {
    std::mutex lock;
    HINSTANCE resourceHandle = nullptr;    // the program's own resources
    std::vector<HINSTANCE> extensions;      // extension libraries, in registration order
    std::vector<HINSTANCE> trailing;        // the language library and other added modules
};

// Built on first use, so a library may register its module from a static constructor.
ResourceChain& Chain()
{
    static ResourceChain chain;
    return chain;
}

// The modules after the program's, in search order.
std::vector<HINSTANCE> SearchOrder()
{
    ResourceChain& chain = Chain();
    std::lock_guard<std::mutex> guard(chain.lock);
    std::vector<HINSTANCE> order = chain.extensions;
    order.insert(order.end(), chain.trailing.begin(), chain.trailing.end());
    return order;
}

template <class Probe>
HINSTANCE FindInChain(Probe probe)
{
    HINSTANCE first = AfxGetResourceHandle();
    if (first && probe(first))
        return first;
    // Outside the lock: probing may load resources, and a library being
    // loaded may register while we search.
    for (HINSTANCE module : SearchOrder()) {
        // The first module has already been probed, so it is skipped if it is also registered in
        // the chain.
        if (module != first && probe(module))
            return module;
    }
    return nullptr;
}

// The caller must hold the chain's lock. It is not taken here because std::mutex cannot be locked
// twice by the same thread.
void RemoveFrom(std::vector<HINSTANCE>& modules, HINSTANCE module)
{
    modules.erase(std::remove(modules.begin(), modules.end(), module), modules.end());
}

} // namespace

HINSTANCE AfxGetInstanceHandle()
{
    return GetModuleHandleA(nullptr);
}

HINSTANCE AfxGetResourceHandle()
{
    ResourceChain& chain = Chain();
    HINSTANCE handle = nullptr;
    {
        std::lock_guard<std::mutex> guard(chain.lock);
        handle = chain.resourceHandle;
    }
    // A null handle means that none was set, and the executable's own module serves. Setting null
    // therefore restores this default.
    return handle ? handle : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE module)
{
    ResourceChain& chain = Chain();
    std::lock_guard<std::mutex> guard(chain.lock);
    chain.resourceHandle = module;
}

HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type)
{
    return FindInChain([&](HINSTANCE m) { return FindResourceA(m, name, type) != nullptr; });
}

HINSTANCE AfxFindStringResourceHandle(UINT id)
{
    // String resources are stored in blocks of 16, numbered from 1. For id 100, 100 >> 4 is 6, so
    // the string is in block 7.
    LPCSTR block = MAKEINTRESOURCEA((id >> 4) + 1);
    return FindInChain([&](HINSTANCE m) {
        char probe[2];
        // A block can exist without this string, so the string itself is loaded too. Two bytes,
        // one character and the terminator, are enough to see that it is not empty.
        return FindResourceA(m, block, RT_STRING) != nullptr && LoadStringA(m, id, probe, 2) > 0;
    });
}

void AfxAddResourceModule(HINSTANCE module)
{
    if (!module)
        return;
    ResourceChain& chain = Chain();
    std::lock_guard<std::mutex> guard(chain.lock);
    // A module already in either list is left where it is, so an extension keeps its earlier place
    // in the search.
    if (std::find(chain.trailing.begin(), chain.trailing.end(), module) == chain.trailing.end() &&
        std::find(chain.extensions.begin(), chain.extensions.end(), module) == chain.extensions.end())
        chain.trailing.push_back(module);
}

void AfxAddExtensionResourceModule(HINSTANCE module)
{
    if (!module)
        return;
    ResourceChain& chain = Chain();
    std::lock_guard<std::mutex> guard(chain.lock);
    // A module first added as a trailing one moves up to the extensions, so that it is never
    // listed in both.
    RemoveFrom(chain.trailing, module);
    if (std::find(chain.extensions.begin(), chain.extensions.end(), module) == chain.extensions.end())
        chain.extensions.push_back(module);
}

void AfxRemoveResourceModule(HINSTANCE module)
{
    ResourceChain& chain = Chain();
    std::lock_guard<std::mutex> guard(chain.lock);
    RemoveFrom(chain.extensions, module);
    RemoveFrom(chain.trailing, module);
}

int AfxGetResourceModuleCount()
{
    // Counts the registered modules only; the program's resource handle is not among them.
    return static_cast<int>(SearchOrder().size());
}

HINSTANCE AfxGetResourceModule(int index)
{
    // Each call takes a new copy, so an index may mean another module, or none, once the chain has
    // changed.
    std::vector<HINSTANCE> order = SearchOrder();
    if (index < 0 || index >= static_cast<int>(order.size()))
        return nullptr;
    return order[static_cast<std::size_t>(index)];
}
