#pragma once
// A fresh folder per test (a data folder, a radiographs folder...), removed
// with everything in it when the object goes.
#include <string>

namespace qxtest {

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "qx");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Windows path with a trailing backslash.
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + name; }

    bool WriteFile(const std::string& name, const std::string& content) const;
    std::string ReadFile(const std::string& name) const;
    bool Exists(const std::string& name) const;

private:
    std::string m_path;
};

// Removes a folder and its contents.
void RemoveFolderTree(const std::string& path);

}  // namespace qxtest
