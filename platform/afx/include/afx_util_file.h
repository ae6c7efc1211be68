#pragma once
// Files: CFile (binary, over a Win32 handle), CStdioFile (text lines), their
// CFileException, and CFileStatus.
//
// Failures throw CFileException by value (catch it by reference), except
// Open, which reports through its return value and an optional exception
// object, and Abort, which never throws.

#include "afx_util_time.h"

#include <cstdio>

struct CFileStatus {
    CTime m_ctime;              // creation
    CTime m_mtime;              // last write
    CTime m_atime;              // last access
    LONGLONG m_size = 0;
    BYTE m_attribute = 0;       // CFile::Attribute bits
    char m_szFullName[MAX_PATH] = "";
};

class AFX_API CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    int m_cause = none;
    LONG m_lOsError = -1;       // the Win32 error code, -1 when none
    CString m_strFileName;

    CFileException() = default;
    CFileException(int cause, LONG osError = -1, const char* fileName = nullptr)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

    // A French sentence naming the file and what went wrong.
    BOOL GetErrorMessage(char* buffer, UINT bufferSize, UINT* helpContext = nullptr) const override;

    static int OsErrorToException(LONG osError);
    static int ErrnoToException(int error);
    [[noreturn]] static void ThrowOsError(LONG osError, const char* fileName = nullptr);
    [[noreturn]] static void ThrowErrno(int error, const char* fileName = nullptr);
};

[[noreturn]] AFX_API void AfxThrowFileException(int cause, LONG osError = -1, const char* fileName = nullptr);

class AFX_API CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum Attribute : BYTE {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    static const HANDLE hFileNull;

    HANDLE m_hFile = INVALID_HANDLE_VALUE;

    CFile() = default;
    explicit CFile(HANDLE file) : m_hFile(file), m_bCloseOnDelete(FALSE) {}
    // Opens or throws CFileException.
    CFile(const char* fileName, UINT openFlags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // modeCreate alone empties an existing file; with modeNoTruncate it
    // opens an existing file as it is. false on failure, with the reason in
    // *error when given.
    virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
    virtual void Close();
    virtual void Abort();

    // Returns the count read, 0 at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    // Writes everything or throws (diskFull when the disk is full).
    virtual void Write(const void* buffer, UINT count);
    virtual LONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    LONGLONG SeekToEnd() { return Seek(0, end); }
    virtual LONGLONG GetPosition() const;
    virtual LONGLONG GetLength() const;
    virtual void SetLength(LONGLONG newLength);
    virtual void Flush();
    virtual void LockRange(LONGLONG position, LONGLONG count);
    virtual void UnlockRange(LONGLONG position, LONGLONG count);

    BOOL IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE && m_hFile != nullptr; }
    operator HANDLE() const { return m_hFile; }
    CString GetFileName() const;   // "report.txt"
    CString GetFileTitle() const;  // "report"
    CString GetFilePath() const { return m_strFileName; }
    void SetFilePath(const char* path) { m_strFileName = path; }

    BOOL GetStatus(CFileStatus& status) const;
    static BOOL GetStatus(const char* fileName, CFileStatus& status);
    static void SetStatus(const char* fileName, const CFileStatus& status);
    // Both throw CFileException on failure.
    static void Rename(const char* oldName, const char* newName);
    static void Remove(const char* fileName);

protected:
    CString m_strFileName;
    BOOL m_bCloseOnDelete = TRUE;
};

class AFX_API CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    FILE* m_pStream = nullptr;

    CStdioFile() = default;
    // Opens or throws CFileException. Text mode unless typeBinary is given.
    CStdioFile(const char* fileName, UINT openFlags);
    ~CStdioFile() override;

    BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr) override;
    void Close() override;
    void Abort() override;

    // One line without its line end; false at the end of the file. A last
    // line without a line end is still a line.
    virtual BOOL ReadString(CString& line);
    // At most maxCount - 1 characters, the newline kept; nullptr at the end.
    virtual char* ReadString(char* buffer, UINT maxCount);
    // In text mode each "\n" is written as "\r\n".
    virtual void WriteString(const char* text);

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    LONGLONG Seek(LONGLONG offset, UINT from) override;
    LONGLONG GetPosition() const override;
    LONGLONG GetLength() const override;
    void SetLength(LONGLONG newLength) override;
    void Flush() override;
};
