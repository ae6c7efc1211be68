/*
 * Cuts the running executable's full path just after its last slash, so that file names can be
 * appended to it directly.
 */
#include "support/app_folder.h"

#include <windows.h>

namespace qxtest {

std::string AppFolder()
{
    char path[MAX_PATH] = {};
    DWORD len = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, len);
    auto slash = folder.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".\\") : folder.substr(0, slash + 1);
}

std::string BinPath(const std::string& file)
{
    return AppFolder() + file;
}

}  // namespace qxtest
