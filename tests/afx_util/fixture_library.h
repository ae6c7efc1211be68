#pragma once
// Loads the fixture resource library and puts it on the resource chain for
// the lifetime of the object.

#include "afx.h"
#include "fixture_ids.h"
#include "support/app_folder.h"

class FixtureLibrary {
public:
    FixtureLibrary()
    {
        m_module = LoadLibraryA(qxtest::BinPath("FixtureAfxUtil.dll").c_str());
        if (m_module)
            AfxAddResourceModule(m_module);
    }
    ~FixtureLibrary()
    {
        if (m_module) {
            AfxRemoveResourceModule(m_module);
            FreeLibrary(m_module);
        }
    }
    FixtureLibrary(const FixtureLibrary&) = delete;
    FixtureLibrary& operator=(const FixtureLibrary&) = delete;

    HINSTANCE Module() const { return m_module; }

private:
    HINSTANCE m_module = nullptr;
};
