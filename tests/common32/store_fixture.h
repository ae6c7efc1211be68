#pragma once
// A clean settings store for each test: French interface of edition 0, and no
// key of the editions or languages the tests use.
#include <gtest/gtest.h>

#include "common32.h"
#include "support/registry.h"

namespace qxtest {

inline void EffacerClesDuMagasin()
{
    for (const char* cle : {"Software\\QUARTELIS-40C", "Software\\QUARTELIS-409", "Software\\QUARTELIS",
                            "Software\\QUARTELIS XP", "Software\\POLYMAR-40C", "Software\\Polymar",
                            "Software\\KEVRA-40C", "Software\\KEVRA"})
        RegDeleteTree(HKEY_CURRENT_USER, cle);
}

class MagasinPropre : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixeProjectType(0);
        FixeLangID(0x40C);
        EffacerClesDuMagasin();
    }
    void TearDown() override
    {
        EffacerClesDuMagasin();
        FixeProjectType(0);
        FixeLangID(0x40C);
    }
};

// The profile key of the French interface of edition 0.
inline const std::string kCleFrancaise = "Software\\QUARTELIS-40C\\QUARTELIS";

inline DWORD TypeDeValeur(const std::string& cle, const std::string& nom)
{
    HKEY k = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, cle.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS)
        return REG_NONE;
    DWORD type = REG_NONE;
    if (RegQueryValueExA(k, nom.c_str(), nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS)
        type = REG_NONE;
    RegCloseKey(k);
    return type;
}

}  // namespace qxtest
