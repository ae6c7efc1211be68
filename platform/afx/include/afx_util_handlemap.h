#pragma once
// Wrapper objects of Win32 handles: device contexts, drawing objects, menus,
// image lists, and the windows of the user-interface part.
//
// A wrapper that created or adopted its handle (Create..., Attach) is
// permanent: FromHandle finds it until it lets the handle go (Detach,
// destruction). FromHandle of a handle that nobody wraps makes a temporary
// wrapper. The temporary wrappers of a thread live until that thread calls
// AfxDeleteTempObjects(), as the application does at idle time, so a pointer
// returned by FromHandle must not be kept across messages. A temporary wrapper
// never destroys the handle it stands for.

#include "afx_object.h"

#include <memory>

class AFX_API CHandleMap {
public:
    // Makes a new wrapper holding the handle, without registering it.
    using Factory = CObject* (*)(void* handle);
    // Makes the wrapper forget its handle, so that deleting it leaves the
    // handle alone.
    using Release = void (*)(CObject* wrapper);

    CHandleMap(Factory factory, Release release);
    ~CHandleMap();
    CHandleMap(const CHandleMap&) = delete;
    CHandleMap& operator=(const CHandleMap&) = delete;

    void SetPermanent(void* handle, CObject* wrapper);
    // Drops the permanent entry of the handle when it is that wrapper's.
    void RemovePermanent(void* handle, CObject* wrapper);
    CObject* LookupPermanent(void* handle) const;
    CObject* LookupTemporary(void* handle) const;
    // The permanent wrapper, else the calling thread's temporary one (made
    // when missing); nullptr for a null handle.
    CObject* FromHandle(void* handle);
    // Deletes the calling thread's temporary wrappers.
    void DeleteTemp();
    int GetTemporaryCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Deletes the calling thread's temporary wrappers of every kind.
AFX_API void AfxDeleteTempObjects();
// How many temporary wrappers the calling thread holds (leak checks).
AFX_API int AfxGetTempObjectCount();
