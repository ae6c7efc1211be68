#pragma once
// Reading and writing the Wine prefix's registry from a test.
#include <windows.h>

#include <optional>
#include <string>

namespace qxtest {

std::optional<std::string> RegReadString(HKEY root, const std::string& path, const std::string& name);
std::optional<DWORD> RegReadDword(HKEY root, const std::string& path, const std::string& name);
bool RegWriteString(HKEY root, const std::string& path, const std::string& name, const std::string& value);
bool RegWriteDword(HKEY root, const std::string& path, const std::string& name, DWORD value);
bool RegDeleteValue(HKEY root, const std::string& path, const std::string& name);
// Removes the key with everything under it; true also when it did not exist.
bool RegDeleteTree(HKEY root, const std::string& path);
bool RegKeyExists(HKEY root, const std::string& path);

}  // namespace qxtest
