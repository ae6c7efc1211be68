/*
 * Creates uniquely named folders under the temporary directory and deletes them recursively. The
 * constructor tries names until one can be created and keeps it with a trailing backslash; the
 * file helpers append to that path, and the destructor hands it to RemoveFolderTree. An empty path
 * marks a failed creation, so nothing is removed for it.
 */
#include "support/temp_folder.h"

#include <windows.h>

#include <fstream>
#include <sstream>

namespace qxtest {

TempFolder::TempFolder(const std::string& prefix)
{
    char base[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, base);
    static unsigned counter = 0;
    for (;;) {
        std::ostringstream name;
        name << base << prefix << GetCurrentProcessId() << "_" << GetTickCount() << "_" << ++counter;
        if (CreateDirectoryA(name.str().c_str(), nullptr)) {
            m_path = name.str() + "\\";
            break;
        }
        // Only a name collision is worth another turn, since the counter changes the next name.
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
}

TempFolder::~TempFolder()
{
    if (!m_path.empty())
        RemoveFolderTree(m_path);
}

bool TempFolder::WriteFile(const std::string& name, const std::string& content) const
{
    std::ofstream out(File(name), std::ios::binary);
    out << content;
    return static_cast<bool>(out);
}

std::string TempFolder::ReadFile(const std::string& name) const
{
    std::ifstream in(File(name), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool TempFolder::Exists(const std::string& name) const
{
    return GetFileAttributesA(File(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void RemoveFolderTree(const std::string& path)
{
    std::string dir = path;
    // Path() ends in a backslash; without this step the search pattern would contain two.
    if (!dir.empty() && (dir.back() == '\\' || dir.back() == '/'))
        dir.pop_back();
    WIN32_FIND_DATAA fd;
    HANDLE find = FindFirstFileA((dir + "\\*").c_str(), &fd);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::string name = fd.cFileName;
            if (name == "." || name == "..")
                continue;
            std::string full = dir + "\\" + name;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveFolderTree(full);
            } else {
                // DeleteFileA refuses read-only files, which would then keep the folder from being
                // removed.
                SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(full.c_str());
            }
        } while (FindNextFileA(find, &fd));
        // An open search handle would hold the folder.
        FindClose(find);
    }
    RemoveDirectoryA(dir.c_str());
}

}  // namespace qxtest
