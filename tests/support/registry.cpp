/*
 * Reads, writes and deletes registry values for the tests. The value functions open their key
 * through Key, do their one operation and let its destructor close the handle. Writing creates a
 * missing key, while reading and deleting only open an existing one. Failures are not thrown:
 * reads answer nullopt, also for a value of another type, and the others answer false.
 */
#include "support/registry.h"

#include <shlwapi.h>

namespace qxtest {

namespace {

class Key {
public:
    Key(HKEY root, const std::string& path, bool create)
    {
        // Creating also opens a key that already exists, and makes the missing parents on the way.
        LONG rc = create ? RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                           nullptr, &m_key, nullptr)
                         : RegOpenKeyExA(root, path.c_str(), 0, KEY_READ | KEY_SET_VALUE, &m_key);
        // Null is the one sign of failure, on which both the destructor and the bool test rely.
        if (rc != ERROR_SUCCESS)
            m_key = nullptr;
    }
    ~Key()
    {
        if (m_key)
            RegCloseKey(m_key);
    }
    // A copy would close the same handle a second time.
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    HKEY get() const { return m_key; }
    explicit operator bool() const { return m_key != nullptr; }

private:
    HKEY m_key = nullptr;
};

}  // namespace

std::optional<std::string> RegReadString(HKEY root, const std::string& path, const std::string& name)
{
    Key key(root, path, false);
    if (!key)
        return std::nullopt;
    DWORD type = 0, size = 0;
    // The first query passes no buffer and only learns the type and the size in bytes; the second
    // one below fetches the text.
    if (RegQueryValueExA(key.get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    std::string value(size, '\0');
    if (RegQueryValueExA(key.get(), name.c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(value.data()), &size) != ERROR_SUCCESS)
        return std::nullopt;
    // The stored size normally counts the terminating null: "Yes" comes back as 4 bytes and is cut
    // to 3 characters. Data without a null keeps its full size.
    value.resize(strnlen(value.c_str(), value.size()));
    return value;
}

std::optional<DWORD> RegReadDword(HKEY root, const std::string& path, const std::string& name)
{
    Key key(root, path, false);
    if (!key)
        return std::nullopt;
    DWORD type = 0, value = 0, size = sizeof value;
    // The size passed in is that of a DWORD, so longer data makes the query fail instead of
    // overrunning the variable.
    if (RegQueryValueExA(key.get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value),
                         &size) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return std::nullopt;
    return value;
}

bool RegWriteString(HKEY root, const std::string& path, const std::string& name, const std::string& value)
{
    Key key(root, path, true);
    // The terminating null is written as part of the data, hence size() + 1.
    return key && RegSetValueExA(key.get(), name.c_str(), 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(value.c_str()),
                                 static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}

bool RegWriteDword(HKEY root, const std::string& path, const std::string& name, DWORD value)
{
    Key key(root, path, true);
    return key && RegSetValueExA(key.get(), name.c_str(), 0, REG_DWORD,
                                 reinterpret_cast<const BYTE*>(&value), sizeof value) == ERROR_SUCCESS;
}

bool RegDeleteValue(HKEY root, const std::string& path, const std::string& name)
{
    Key key(root, path, false);
    return key && RegDeleteValueA(key.get(), name.c_str()) == ERROR_SUCCESS;
}

bool RegDeleteTree(HKEY root, const std::string& path)
{
    LONG rc = SHDeleteKeyA(root, path.c_str());
    return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
}

bool RegKeyExists(HKEY root, const std::string& path)
{
    // The temporary Key closes its handle at the end of this statement.
    return static_cast<bool>(Key(root, path, false));
}

}  // namespace qxtest
