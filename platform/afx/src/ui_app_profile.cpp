// The application's settings profile: HKCU\Software\<key>\<profile>\<section>
// with a registry key, the program's INI file without one.
#include "afx_ui_app.h"

#include <cstdlib>
#include <vector>

namespace {

// A registry key closed when it goes.
class RegKey {
public:
    RegKey() = default;
    // Takes over the handle, null included, so the result of CreateKey can be passed in unchecked
    // and tested afterwards.
    explicit RegKey(HKEY key) : m_key(key) {}
    ~RegKey()
    {
        if (m_key)
            ::RegCloseKey(m_key);
    }
    // A copy would close the same handle a second time.
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;
    HKEY get() const { return m_key; }
    explicit operator bool() const { return m_key != nullptr; }

private:
    HKEY m_key = nullptr;
};

// Opens the key or creates it, with any missing keys along the path, so even reading a setting
// creates its section. The caller closes the result; null means failure.
HKEY CreateKey(HKEY parent, const char* path)
{
    HKEY key = nullptr;
    if (::RegCreateKeyExA(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr, &key,
                          nullptr) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

// Removes a key and everything under it.
LONG DeleteTree(HKEY parent, const char* name)
{
    HKEY key = nullptr;
    // A missing key returns ERROR_FILE_NOT_FOUND, which WriteProfileString counts as already
    // removed.
    LONG r = ::RegOpenKeyExA(parent, name, 0, KEY_READ | KEY_WRITE, &key);
    if (r != ERROR_SUCCESS)
        return r;
    // A key name has at most 255 characters, plus the terminator.
    char child[256];
    for (;;) {
        // Reset at each pass, because the call replaces it with the length of the name it found.
        DWORD length = sizeof child;
        // Always the first: the previous one was just removed.
        if (::RegEnumKeyExA(key, 0, child, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        // Without this stop, a child that cannot be removed would be found at index 0 for ever.
        if (DeleteTree(key, child) != ERROR_SUCCESS)
            break;
    }
    ::RegCloseKey(key);
    // Subkeys had to go first: RegDeleteKeyA refuses a key that still has some, and that error
    // then reaches the caller.
    return ::RegDeleteKeyA(parent, name);
}

} // namespace

void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey)
{
    // A non-empty key switches the profile functions from the INI file to the registry, so call
    // this before the first setting is read or written.
    m_strRegistryKey = lpszRegistryKey;
    m_pszRegistryKey = m_strRegistryKey;
    // The profile is named after the application from now on.
    m_strProfileName = m_pszAppName ? m_pszAppName : AfxGetAppName();
    // Replaces the INI path set by AfxWinInit: for C:\APP\TOOL.EXE with no other name given,
    // C:\APP\TOOL.INI becomes TOOL.
    m_pszProfileName = m_strProfileName;
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString key;
    key.LoadString(nIDRegistryKey);
    SetRegistryKey(key);
}

HKEY CWinApp::GetAppRegistryKey()
{
    if (!m_pszRegistryKey || !*m_pszRegistryKey || !m_pszProfileName || !*m_pszProfileName)
        return nullptr;
    // The two parent keys close themselves on return; only the innermost handle goes out, and the
    // caller must close it.
    RegKey software(CreateKey(HKEY_CURRENT_USER, "Software"));
    if (!software)
        return nullptr;
    RegKey company(CreateKey(software.get(), m_pszRegistryKey));
    if (!company)
        return nullptr;
    return CreateKey(company.get(), m_pszProfileName);
}

HKEY CWinApp::GetSectionKey(LPCSTR lpszSection)
{
    if (!lpszSection)
        return nullptr;
    RegKey app(GetAppRegistryKey());
    if (!app)
        return nullptr;
    // A section may be a path of several keys.
    return CreateKey(app.get(), lpszSection);
}

// The result is unsigned, so a default or stored value of -1 comes back as 4294967295 until the
// caller casts it to int.
UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault)
{
    if (!lpszSection || !lpszEntry)
        return static_cast<UINT>(nDefault);
    if (m_pszRegistryKey && *m_pszRegistryKey) {
        RegKey section(GetSectionKey(lpszSection));
        if (!section)
            return static_cast<UINT>(nDefault);
        DWORD type = 0;
        BYTE data[64] = {};
        // One byte is held back so that the zeroed buffer always ends the text for strtol, even if
        // it was stored without a terminator. A value over 63 bytes fails the query and gives the
        // default.
        DWORD size = sizeof data - 1;
        if (::RegQueryValueExA(section.get(), lpszEntry, nullptr, &type, data, &size) != ERROR_SUCCESS)
            return static_cast<UINT>(nDefault);
        if (type == REG_DWORD && size == sizeof(DWORD)) {
            DWORD value = 0;
            memcpy(&value, data, sizeof value);
            return value;
        }
        if (type == REG_SZ) {
            // A number written as text by another program still reads.
            char* end = nullptr;
            long value = std::strtol(reinterpret_cast<const char*>(data), &end, 10);
            // "12abc" reads as 12; "abc" leaves end at the start and gives the default.
            if (end != reinterpret_cast<const char*>(data))
                return static_cast<UINT>(value);
        }
        return static_cast<UINT>(nDefault);
    }
    return ::GetPrivateProfileIntA(lpszSection, lpszEntry, nDefault, m_pszProfileName);
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue)
{
    if (!lpszSection || !lpszEntry)
        return FALSE;
    if (m_pszRegistryKey && *m_pszRegistryKey) {
        RegKey section(GetSectionKey(lpszSection));
        if (!section)
            return FALSE;
        DWORD value = static_cast<DWORD>(nValue);
        return ::RegSetValueExA(section.get(), lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                                sizeof value) == ERROR_SUCCESS;
    }
    // The longest text, "-2147483648", takes 12 bytes with its terminator.
    char text[16];
    wsprintfA(text, "%d", nValue);
    return ::WritePrivateProfileStringA(lpszSection, lpszEntry, text, m_pszProfileName);
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault)
{
    CString fallback(lpszDefault);
    if (!lpszSection || !lpszEntry)
        return fallback;
    if (m_pszRegistryKey && *m_pszRegistryKey) {
        RegKey section(GetSectionKey(lpszSection));
        if (!section)
            return fallback;
        DWORD type = 0;
        DWORD size = 0;
        // The first query only fetches the type and size. REG_EXPAND_SZ is accepted, but its
        // %variables% are returned unexpanded.
        if (::RegQueryValueExA(section.get(), lpszEntry, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
            (type != REG_SZ && type != REG_EXPAND_SZ))
            return fallback;
        // The registry does not guarantee a terminator, hence the extra byte: "abc" stored as 3
        // bytes gets a buffer of 4 and its zero at index 3.
        std::vector<char> buffer(size + 1, '\0');
        if (::RegQueryValueExA(section.get(), lpszEntry, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                               &size) != ERROR_SUCCESS)
            return fallback;
        buffer[size < buffer.size() ? size : buffer.size() - 1] = '\0';
        return CString(buffer.data());
    }
    std::vector<char> buffer(4096);
    for (;;) {
        DWORD n = ::GetPrivateProfileStringA(lpszSection, lpszEntry, fallback, buffer.data(),
                                             static_cast<DWORD>(buffer.size()), m_pszProfileName);
        // A result of size - 1 means the text may have been cut, so it is read again with four
        // times the room: 4096, 16384, and so on up to 1048576, where whatever was read is
        // returned.
        if (n < buffer.size() - 1 || buffer.size() >= (1u << 20))
            return CString(buffer.data(), static_cast<int>(n));
        buffer.resize(buffer.size() * 4);
    }
}

BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue)
{
    if (!lpszSection)
        return FALSE;
    if (m_pszRegistryKey && *m_pszRegistryKey) {
        // As with the INI function below, a null entry removes the whole section and a null value
        // removes one entry. In the registry, removing what is not there counts as success.
        if (!lpszEntry) {
            RegKey app(GetAppRegistryKey());
            if (!app)
                return FALSE;
            LONG r = DeleteTree(app.get(), lpszSection);
            return r == ERROR_SUCCESS || r == ERROR_FILE_NOT_FOUND;
        }
        RegKey section(GetSectionKey(lpszSection));
        if (!section)
            return FALSE;
        if (!lpszValue) {
            LONG r = ::RegDeleteValueA(section.get(), lpszEntry);
            return r == ERROR_SUCCESS || r == ERROR_FILE_NOT_FOUND;
        }
        // The stored size includes the terminator.
        return ::RegSetValueExA(section.get(), lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                                static_cast<DWORD>(lstrlenA(lpszValue) + 1)) == ERROR_SUCCESS;
    }
    return ::WritePrivateProfileStringA(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
}

BOOL CWinApp::GetProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, std::vector<BYTE>& data)
{
    // Emptied first, so a failure never leaves the caller's earlier bytes in place.
    data.clear();
    // Binary values exist only in the registry; with an INI profile this returns FALSE.
    if (!lpszSection || !lpszEntry || !m_pszRegistryKey || !*m_pszRegistryKey)
        return FALSE;
    RegKey section(GetSectionKey(lpszSection));
    if (!section)
        return FALSE;
    DWORD type = 0;
    DWORD size = 0;
    if (::RegQueryValueExA(section.get(), lpszEntry, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_BINARY)
        return FALSE;
    data.resize(size);
    if (::RegQueryValueExA(section.get(), lpszEntry, nullptr, &type, data.data(), &size) != ERROR_SUCCESS) {
        data.clear();
        return FALSE;
    }
    // The value may have become shorter between the two queries; the second size is the true one.
    data.resize(size);
    return TRUE;
}

BOOL CWinApp::WriteProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, const BYTE* pData, UINT nBytes)
{
    // The same condition as in GetProfileBinary: nothing is written to an INI file.
    if (!lpszSection || !lpszEntry || !m_pszRegistryKey || !*m_pszRegistryKey)
        return FALSE;
    RegKey section(GetSectionKey(lpszSection));
    if (!section)
        return FALSE;
    return ::RegSetValueExA(section.get(), lpszEntry, 0, REG_BINARY, pData, nBytes) == ERROR_SUCCESS;
}

void CWinApp::LoadStdProfileSettings(UINT)
{
    // Recent files are not kept by this library: the programs have no
    // document files. What stays is the preview's page count.
    m_nNumPreviewPages = GetProfileInt("Settings", "PreviewPages", 0);
}

// Called from CWinApp::ExitInstance, so the count goes to whichever store, registry or INI file,
// is selected at shut-down.
void CWinApp::SaveStdProfileSettings()
{
    if (m_nNumPreviewPages != 0)
        WriteProfileInt("Settings", "PreviewPages", static_cast<int>(m_nNumPreviewPages));
}
