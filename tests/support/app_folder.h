#pragma once
// The folder of the test executable, which is also the folder of the
// program, its libraries and the fixtures.
#include <string>

namespace qxtest {

// With a trailing backslash.
std::string AppFolder();
std::string BinPath(const std::string& file);

}  // namespace qxtest
