#include "afx_resource.h"

#include <algorithm>
#include <vector>

namespace {

struct ResourceChain {
    HINSTANCE resourceHandle = nullptr;   // the program's own resources
    std::vector<HINSTANCE> modules;        // extension and language libraries
};

ResourceChain& Chain()
{
    static ResourceChain chain;
    return chain;
}

template <class Probe>
HINSTANCE FindInChain(Probe probe)
{
    ResourceChain& chain = Chain();
    HINSTANCE first = AfxGetResourceHandle();
    if (first && probe(first))
        return first;
    for (HINSTANCE module : chain.modules) {
        if (module != first && probe(module))
            return module;
    }
    return nullptr;
}

} // namespace

HINSTANCE AfxGetInstanceHandle()
{
    return GetModuleHandleA(nullptr);
}

HINSTANCE AfxGetResourceHandle()
{
    HINSTANCE handle = Chain().resourceHandle;
    return handle ? handle : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE module)
{
    Chain().resourceHandle = module;
}

HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type)
{
    return FindInChain([&](HINSTANCE m) { return FindResourceA(m, name, type) != nullptr; });
}

HINSTANCE AfxFindStringResourceHandle(UINT id)
{
    LPCSTR block = MAKEINTRESOURCEA((id >> 4) + 1);
    return FindInChain([&](HINSTANCE m) {
        char probe[2];
        return FindResourceA(m, block, RT_STRING) != nullptr && LoadStringA(m, id, probe, 2) > 0;
    });
}

void AfxAddResourceModule(HINSTANCE module)
{
    auto& modules = Chain().modules;
    if (module && std::find(modules.begin(), modules.end(), module) == modules.end())
        modules.push_back(module);
}

void AfxRemoveResourceModule(HINSTANCE module)
{
    auto& modules = Chain().modules;
    modules.erase(std::remove(modules.begin(), modules.end(), module), modules.end());
}
