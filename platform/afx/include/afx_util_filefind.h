#pragma once
// CFileFind: walks the files that match a pattern.
//     CFileFind finder;
//     BOOL more = finder.FindFile("C:\\Data\\*.dex");
//     while (more) {
//         more = finder.FindNextFile();
//         Use(finder.GetFilePath());
//     }

#include "afx_util_time.h"

class AFX_API CFileFind : public CObject {
    DECLARE_DYNAMIC(CFileFind)
public:
    CFileFind() = default;
    ~CFileFind() override;
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    // true when at least one file matches; call FindNextFile to reach it.
    BOOL FindFile(const char* pattern = nullptr);
    // Moves to the next file; false when this one is the last.
    BOOL FindNextFile();
    void Close();

    CString GetFileName() const;   // "DATAS.dex"
    CString GetFilePath() const;   // the folder of the pattern and the name
    CString GetFileTitle() const;  // "DATAS"
    CString GetRoot() const;       // the folder of the pattern
    ULONGLONG GetLength() const;

    BOOL GetLastWriteTime(FILETIME* time) const;
    BOOL GetLastWriteTime(CTime& time) const;
    BOOL GetCreationTime(CTime& time) const;
    BOOL GetLastAccessTime(CTime& time) const;

    BOOL MatchesMask(DWORD mask) const;
    BOOL IsDots() const;           // "." or ".."
    BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
    BOOL IsReadOnly() const { return MatchesMask(FILE_ATTRIBUTE_READONLY); }
    BOOL IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }
    BOOL IsSystem() const { return MatchesMask(FILE_ATTRIBUTE_SYSTEM); }
    BOOL IsArchived() const { return MatchesMask(FILE_ATTRIBUTE_ARCHIVE); }
    BOOL IsNormal() const { return MatchesMask(FILE_ATTRIBUTE_NORMAL); }

private:
    HANDLE m_hFind = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAA m_found = {};  // the current file
    WIN32_FIND_DATAA m_next = {};   // the one after it
    BOOL m_haveFound = FALSE;
    BOOL m_haveNext = FALSE;
    CString m_root;
};
