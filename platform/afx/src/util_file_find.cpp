/*
 * Lists the files that match a pattern, reading one entry ahead of the caller. FindFile starts the
 * search and puts the first match in m_next; FindNextFile moves it to m_found and fetches another.
 * The getters read m_found, so they give empty results or FALSE until FindNextFile has been called
 * once. Close ends the search and forgets both entries and the folder.
 */
#include "afx_util_filefind.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFileFind, CObject)

CFileFind::~CFileFind()
{
    Close();
}

void CFileFind::Close()
{
    if (m_hFind != INVALID_HANDLE_VALUE)
        FindClose(m_hFind);
    m_hFind = INVALID_HANDLE_VALUE;
    m_haveFound = m_haveNext = FALSE;
    m_root.Empty();
}

BOOL CFileFind::FindFile(const char* pattern)
{
    // Ends any earlier search, so one object can be used for several in turn.
    Close();
    CString wanted = pattern && *pattern ? CString(pattern) : CString("*.*");
    m_hFind = FindFirstFileA(wanted, &m_next);
    if (m_hFind == INVALID_HANDLE_VALUE)
        return FALSE;
    m_haveNext = TRUE;

    // The folder part of the pattern, as a full path.
    char full[MAX_PATH * 2] = "";
    char* namePart = nullptr;
    DWORD n = GetFullPathNameA(wanted, sizeof full, full, &namePart);
    // namePart points at the last component inside full, so ending the string there leaves the
    // folder: "C:\data\*.txt" becomes "C:\data\". It is null when the path ends in a separator.
    if (n > 0 && n < sizeof full && namePart) {
        *namePart = '\0';
        m_root = full;
    } else {
        int slash = std::max(wanted.ReverseFind('\\'), wanted.ReverseFind('/'));
        m_root = wanted.Left(slash + 1);
    }
    if (!m_root.IsEmpty() && m_root[m_root.GetLength() - 1] != '\\' && m_root[m_root.GetLength() - 1] != '/')
        m_root += '\\';
    return TRUE;
}

// Returns whether another entry follows, not whether this one is valid. With two matches the first
// call returns TRUE and the second FALSE, yet both set m_found, so a loop must handle the entry
// before testing the result. Further calls return FALSE and keep the last entry.
BOOL CFileFind::FindNextFile()
{
    if (m_hFind == INVALID_HANDLE_VALUE || !m_haveNext)
        return FALSE;
    m_found = m_next;
    m_haveFound = TRUE;
    m_haveNext = ::FindNextFileA(m_hFind, &m_next);
    return m_haveNext;
}

CString CFileFind::GetFileName() const
{
    return m_haveFound ? CString(m_found.cFileName) : CString();
}

CString CFileFind::GetFilePath() const
{
    return m_haveFound ? m_root + m_found.cFileName : CString();
}

CString CFileFind::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    // A dot in first place does not start an extension, so ".profile" is returned whole.
    return dot <= 0 ? name : name.Left(dot);
}

CString CFileFind::GetRoot() const
{
    CString root = m_root;
    // The folder without its trailing separator, except for a drive root.
    if (root.GetLength() > 3 && (root.Right(1) == "\\" || root.Right(1) == "/"))
        root = root.Left(root.GetLength() - 1);
    return root;
}

ULONGLONG CFileFind::GetLength() const
{
    return m_haveFound ? (static_cast<ULONGLONG>(m_found.nFileSizeHigh) << 32) | m_found.nFileSizeLow : 0;
}

BOOL CFileFind::GetLastWriteTime(FILETIME* time) const
{
    if (!m_haveFound || !time)
        return FALSE;
    *time = m_found.ftLastWriteTime;
    return TRUE;
}

BOOL CFileFind::GetLastWriteTime(CTime& time) const
{
    if (!m_haveFound)
        return FALSE;
    time = CTime(m_found.ftLastWriteTime);
    return TRUE;
}

BOOL CFileFind::GetCreationTime(CTime& time) const
{
    if (!m_haveFound)
        return FALSE;
    time = CTime(m_found.ftCreationTime);
    return TRUE;
}

BOOL CFileFind::GetLastAccessTime(CTime& time) const
{
    if (!m_haveFound)
        return FALSE;
    time = CTime(m_found.ftLastAccessTime);
    return TRUE;
}

BOOL CFileFind::MatchesMask(DWORD mask) const
{
    // One shared bit is enough; the entry need not have every attribute in the mask.
    return m_haveFound && (m_found.dwFileAttributes & mask) != 0;
}

BOOL CFileFind::IsDots() const
{
    if (!m_haveFound)
        return FALSE;
    const char* name = m_found.cFileName;
    // Matches exactly "." and "..", so a file such as ".x" is not taken for a folder link.
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}
