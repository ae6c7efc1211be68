/*
 * Maps system handles to their C++ wrappers. Permanent wrappers are registered by their owners and
 * visible to all threads; temporary ones are made on demand by FromHandle and kept separately for
 * each thread. Each map enters itself in a registry for the whole process, through which
 * AfxDeleteTempObjects and AfxGetTempObjectCount reach them all, though only for the calling
 * thread's wrappers.
 */
#include "afx_util_handlemap.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

// Every handle map of the process, so that AfxDeleteTempObjects reaches all
// kinds, including those of the user-interface part.
struct MapRegistry {
    std::mutex lock;
    std::vector<CHandleMap*> maps;
};

MapRegistry& Registry()
{
    // Created at first use, which lets maps in other static objects register during start-up. A
    // static map calls this in its constructor, so the registry is finished earlier and destroyed
    // later than the map.
    static MapRegistry registry;
    return registry;
}

} // namespace

struct CHandleMap::Impl {
    Factory factory;
    Release release;
    // Guards both tables below; mutable so that the const lookups can take it.
    mutable std::mutex lock;
    std::unordered_map<void*, CObject*> permanent;
    // Temporary wrappers per thread: each thread clears its own at idle time.
    std::unordered_map<DWORD, std::unordered_map<void*, CObject*>> temporary;
};

CHandleMap::CHandleMap(Factory factory, Release release) : m_impl(std::make_unique<Impl>())
{
    m_impl->factory = factory;
    m_impl->release = release;
    MapRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.lock);
    registry.maps.push_back(this);
}

CHandleMap::~CHandleMap()
{
    {
        MapRegistry& registry = Registry();
        std::lock_guard<std::mutex> guard(registry.lock);
        auto& maps = registry.maps;
        maps.erase(std::remove(maps.begin(), maps.end(), this), maps.end());
    }
    // Wrappers still temporary at the end of the process are released
    // without touching their handles.
    for (auto& [thread, wrappers] : m_impl->temporary) {
        for (auto& [handle, wrapper] : wrappers) {
            m_impl->release(wrapper);
            delete wrapper;
        }
    }
}

void CHandleMap::SetPermanent(void* handle, CObject* wrapper)
{
    if (!handle || !wrapper)
        return;
    std::lock_guard<std::mutex> guard(m_impl->lock);
    // A second wrapper for the same handle replaces the first one here. The map does not own
    // permanent wrappers and never deletes them.
    m_impl->permanent[handle] = wrapper;
}

void CHandleMap::RemovePermanent(void* handle, CObject* wrapper)
{
    if (!handle)
        return;
    std::lock_guard<std::mutex> guard(m_impl->lock);
    auto it = m_impl->permanent.find(handle);
    // Removes the entry only if it is the caller's own, so a wrapper that was replaced cannot
    // unregister its successor.
    if (it != m_impl->permanent.end() && it->second == wrapper)
        m_impl->permanent.erase(it);
}

CObject* CHandleMap::LookupPermanent(void* handle) const
{
    std::lock_guard<std::mutex> guard(m_impl->lock);
    auto it = m_impl->permanent.find(handle);
    return it == m_impl->permanent.end() ? nullptr : it->second;
}

CObject* CHandleMap::LookupTemporary(void* handle) const
{
    std::lock_guard<std::mutex> guard(m_impl->lock);
    auto thread = m_impl->temporary.find(GetCurrentThreadId());
    if (thread == m_impl->temporary.end())
        return nullptr;
    auto it = thread->second.find(handle);
    return it == thread->second.end() ? nullptr : it->second;
}

// Looks for a permanent wrapper, then for one this thread already made, and only then creates one.
// Repeated calls on one thread therefore return the same temporary object until DeleteTemp, while
// another thread gets its own.
CObject* CHandleMap::FromHandle(void* handle)
{
    if (!handle)
        return nullptr;
    std::lock_guard<std::mutex> guard(m_impl->lock);
    auto owned = m_impl->permanent.find(handle);
    if (owned != m_impl->permanent.end())
        return owned->second;
    auto& mine = m_impl->temporary[GetCurrentThreadId()];
    auto it = mine.find(handle);
    if (it != mine.end())
        return it->second;
    // Runs with the lock held, and the mutex is not recursive, so the factory must not call back
    // into this map.
    CObject* wrapper = m_impl->factory(handle);
    mine.emplace(handle, wrapper);
    return wrapper;
}

void CHandleMap::DeleteTemp()
{
    std::unordered_map<void*, CObject*> doomed;
    {
        std::lock_guard<std::mutex> guard(m_impl->lock);
        auto thread = m_impl->temporary.find(GetCurrentThreadId());
        if (thread == m_impl->temporary.end())
            return;
        doomed.swap(thread->second);
        m_impl->temporary.erase(thread);
    }
    // Outside the lock: a wrapper's destructor may come back to the map.
    for (auto& [handle, wrapper] : doomed) {
        // Must come before the delete, so that the wrapper can let go of a handle it does not own.
        m_impl->release(wrapper);
        delete wrapper;
    }
}

int CHandleMap::GetTemporaryCount() const
{
    std::lock_guard<std::mutex> guard(m_impl->lock);
    auto thread = m_impl->temporary.find(GetCurrentThreadId());
    return thread == m_impl->temporary.end() ? 0 : static_cast<int>(thread->second.size());
}

void AfxDeleteTempObjects()
{
    // The list is copied so that the registry lock is not held while wrappers are destroyed. The
    // copy holds plain pointers, so the maps must outlive this call.
    std::vector<CHandleMap*> maps;
    {
        MapRegistry& registry = Registry();
        std::lock_guard<std::mutex> guard(registry.lock);
        maps = registry.maps;
    }
    for (CHandleMap* map : maps)
        map->DeleteTemp();
}

int AfxGetTempObjectCount()
{
    std::vector<CHandleMap*> maps;
    {
        MapRegistry& registry = Registry();
        std::lock_guard<std::mutex> guard(registry.lock);
        maps = registry.maps;
    }
    // Adds up this thread's wrappers over all maps. Each map is locked in turn, so the sum is not
    // one single snapshot.
    int count = 0;
    for (CHandleMap* map : maps)
        count += map->GetTemporaryCount();
    return count;
}
