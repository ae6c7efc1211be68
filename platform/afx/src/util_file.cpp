/*
 * Wraps a Win32 file handle in CFile and adds static helpers that work on files by name. Open
 * turns the flag bits into CreateFileA arguments and stores the handle together with the full
 * path; the reading, writing and positioning methods then use that handle and name the path in
 * what they throw. Open reports failure by its result and an optional CFileException, while the
 * constructor, Close and the transfer methods throw. Close and Abort both leave the object closed
 * and without a name, ready for another Open. GetStatus and SetStatus exchange times and
 * attributes through CFileStatus, by path and not by handle.
 */
#include "afx_util_file.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace {

// Makes a relative name absolute, so that a stored name still means the same file after the
// current folder changes.
CString FullPath(const char* fileName)
{
    char full[MAX_PATH * 2] = "";
    char* part = nullptr;
    DWORD n = GetFullPathNameA(fileName, sizeof full, full, &part);
    // Zero means the call failed; a value as large as the buffer means the path did not fit. In
    // both cases the name is kept as it was given.
    if (n == 0 || n >= sizeof full)
        return CString(fileName);
    return CString(full);
}

void FillFromAttributes(const WIN32_FILE_ATTRIBUTE_DATA& data, const char* fullName, CFileStatus& status)
{
    // A FILETIME of zero means the file system has no such time, so it becomes a default CTime and
    // not a date in 1601.
    auto time = [](const FILETIME& ft) {
        return (ft.dwLowDateTime || ft.dwHighDateTime) ? CTime(ft) : CTime();
    };
    status.m_ctime = time(data.ftCreationTime);
    status.m_mtime = time(data.ftLastWriteTime);
    status.m_atime = time(data.ftLastAccessTime);
    // The high half must be widened before the shift. With high 1 and low 5 the size is
    // 4294967301.
    status.m_size = (static_cast<LONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    // Only the low six bits are kept. FILE_ATTRIBUTE_NORMAL (0x80) falls outside them, so a file
    // with no special attribute gets 0, which SetStatus turns back into FILE_ATTRIBUTE_NORMAL.
    status.m_attribute = static_cast<BYTE>(data.dwFileAttributes & 0x3F);
    AfxCopyField(status.m_szFullName, fullName);
}

} // namespace

CFile::CFile(const char* fileName, UINT openFlags)
{
    CFileException error;
    // A failed Open stores no handle, so nothing has to be closed before the throw.
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    // Abort is used because Close can throw, which a destructor must not do. With m_bCloseOnDelete
    // off, the handle stays open for whoever else holds it.
    if (IsOpen() && m_bCloseOnDelete)
        Abort();
}

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    ASSERT(!IsOpen());
    if (IsOpen())
        Abort();
    // The error starts from a known state: a system code of -1 means that no Windows error is
    // attached, as with the empty name rejected below.
    if (error) {
        error->m_cause = CFileException::none;
        error->m_lOsError = -1;
        error->m_strFileName = fileName;
    }
    if (!fileName || !*fileName) {
        if (error)
            error->m_cause = CFileException::badPath;
        return FALSE;
    }

    DWORD access = 0;
    switch (openFlags & 3) {
    case modeRead: access = GENERIC_READ; break;
    case modeWrite: access = GENERIC_WRITE; break;
    default: access = GENERIC_READ | GENERIC_WRITE; break;
    }
    DWORD share = 0;
    switch (openFlags & 0x70) {
    case shareDenyWrite: share = FILE_SHARE_READ; break;
    case shareDenyRead: share = FILE_SHARE_WRITE; break;
    case shareDenyNone: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default: share = 0; break;  // exclusive
    }
    // Without modeCreate the file must already exist. With it, an existing file is emptied unless
    // modeNoTruncate is also given; modeNoTruncate alone has no effect.
    DWORD creation = OPEN_EXISTING;
    if (openFlags & modeCreate)
        creation = (openFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;

    // Never inherited: a program started by the system must not keep our
    // files open.
    SECURITY_ATTRIBUTES security = {sizeof security, nullptr, FALSE};
    HANDLE file = CreateFileA(fileName, access, share, &security, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        if (error) {
            // The code is read before any other system call can replace it.
            DWORD code = GetLastError();
            error->m_lOsError = static_cast<LONG>(code);
            error->m_cause = CFileException::OsErrorToException(static_cast<LONG>(code));
        }
        return FALSE;
    }
    m_hFile = file;
    m_bCloseOnDelete = TRUE;
    m_strFileName = FullPath(fileName);
    return TRUE;
}

// Closing a file that is not open does nothing. The object is reset before anything is thrown, so
// it counts as closed even when CloseHandle fails.
void CFile::Close()
{
    BOOL failed = FALSE;
    DWORD code = 0;
    if (IsOpen() && !CloseHandle(m_hFile)) {
        failed = TRUE;
        code = GetLastError();
    }
    m_hFile = INVALID_HANDLE_VALUE;
    // Copied before the member is emptied, because the exception still has to name the file.
    CString name = m_strFileName;
    m_strFileName.Empty();
    if (failed)
        CFileException::ThrowOsError(static_cast<LONG>(code), name);
}

// Closes like Close but ignores a failure, which suits the destructor and clean-up after an error.
void CFile::Abort()
{
    if (IsOpen())
        CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
    m_strFileName.Empty();
}

UINT CFile::Read(void* buffer, UINT count)
{
    // An empty request succeeds before the open check, even on a closed file.
    if (count == 0)
        return 0;
    if (!IsOpen())
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    DWORD read = 0;
    if (!ReadFile(m_hFile, buffer, count, &read, nullptr))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    // May be less than count near the end of the file, and is 0 at the end; neither throws.
    return read;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    if (!IsOpen())
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    DWORD written = 0;
    if (!WriteFile(m_hFile, buffer, count, &written, nullptr))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    // A short write without an error is a full disk.
    if (written != count)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

LONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    if (!IsOpen())
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    // A value of from that is neither current nor end counts from the beginning.
    DWORD method = from == current ? FILE_CURRENT : (from == end ? FILE_END : FILE_BEGIN);
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER result = {};
    if (!SetFilePointerEx(m_hFile, distance, &result, method))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    // This is the new position from the start of the file, whatever the offset was measured from.
    return result.QuadPart;
}

LONGLONG CFile::GetPosition() const
{
    if (!IsOpen())
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    LARGE_INTEGER zero = {};
    LARGE_INTEGER result = {};
    // Moving by zero from the current position reports it without changing it.
    if (!SetFilePointerEx(m_hFile, zero, &result, FILE_CURRENT))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    return result.QuadPart;
}

LONGLONG CFile::GetLength() const
{
    if (!IsOpen())
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(m_hFile, &size))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    return size.QuadPart;
}

void CFile::SetLength(LONGLONG newLength)
{
    // SetEndOfFile cuts or extends the file at the file pointer, so the pointer has to move first.
    // It stays at newLength afterwards. Seek also rejects a file that is not open.
    Seek(newLength, begin);
    if (!SetEndOfFile(m_hFile))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

void CFile::Flush()
{
    if (IsOpen() && !FlushFileBuffers(m_hFile))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

void CFile::LockRange(LONGLONG position, LONGLONG count)
{
    // The API takes each 64-bit number as two halves: a position of 4294967301 is passed as low 5
    // and high 1.
    if (!LockFile(m_hFile, static_cast<DWORD>(position), static_cast<DWORD>(position >> 32),
                  static_cast<DWORD>(count), static_cast<DWORD>(count >> 32)))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

// The position and count must be those of an earlier LockRange; Windows does not unlock part of a
// locked range.
void CFile::UnlockRange(LONGLONG position, LONGLONG count)
{
    if (!UnlockFile(m_hFile, static_cast<DWORD>(position), static_cast<DWORD>(position >> 32),
                    static_cast<DWORD>(count), static_cast<DWORD>(count >> 32)))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

CString CFile::GetFileName() const
{
    // ReverseFind gives -1 when nothing is found, so a name without separators starts at 0 and is
    // returned whole. In "C:\data\a.txt" the last separator is at 7 and the name starts at 8.
    int slash = std::max(m_strFileName.ReverseFind('\\'), m_strFileName.ReverseFind('/'));
    return m_strFileName.Mid(slash + 1);
}

CString CFile::GetFileTitle() const
{
    // The dot is looked for in the bare name, so one in a folder name does not count. "a.tar.gz"
    // gives "a.tar".
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

BOOL CFile::GetStatus(CFileStatus& status) const
{
    status = CFileStatus();
    if (m_strFileName.IsEmpty())
        return FALSE;
    // The name is looked up again on disk, so the answer describes whatever stands at that path
    // now.
    return GetStatus(m_strFileName, status);
}

BOOL CFile::GetStatus(const char* fileName, CFileStatus& status)
{
    status = CFileStatus();
    if (!fileName || !*fileName)
        return FALSE;
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExA(fileName, GetFileExInfoStandard, &data))
        return FALSE;
    FillFromAttributes(data, FullPath(fileName), status);
    return TRUE;
}

void CFile::SetStatus(const char* fileName, const CFileStatus& status)
{
    // A modification time of zero means that the file's time is left alone.
    if (status.m_mtime.GetTime() != 0) {
        HANDLE file = CreateFileA(fileName, FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), fileName);
        // Seconds since 1970 to 100-nanosecond steps since 1601.
        ULONGLONG ticks = static_cast<ULONGLONG>(status.m_mtime.GetTime()) * 10000000ULL + 116444736000000000ULL;
        // One second after the start of 1970 gives 116444736010000000 steps; the first cast keeps
        // the low 32 bits and the shift supplies the high ones.
        FILETIME written = {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
        BOOL ok = SetFileTime(file, nullptr, nullptr, &written);
        // Saved before CloseHandle, which may replace the last error.
        DWORD code = GetLastError();
        CloseHandle(file);
        if (!ok)
            CFileException::ThrowOsError(static_cast<LONG>(code), fileName);
    }
    DWORD attributes = status.m_attribute ? status.m_attribute : FILE_ATTRIBUTE_NORMAL;
    // The folder and volume bits describe what the entry is and cannot be set, yet a status read
    // from a folder carries the folder bit, so they are masked out.
    if (!SetFileAttributesA(fileName, attributes & ~static_cast<DWORD>(directory | volume)))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), fileName);
}

void CFile::Rename(const char* oldName, const char* newName)
{
    // MoveFileA does not replace an existing target; that failure is thrown as accessDenied under
    // the old name.
    if (!MoveFileA(oldName, newName))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), oldName);
}

void CFile::Remove(const char* fileName)
{
    if (!DeleteFileA(fileName))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), fileName);
}
