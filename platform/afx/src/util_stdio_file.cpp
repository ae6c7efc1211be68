/*
 * Puts a C runtime stream on top of a CFile handle to get buffering and text-mode line ends. Open
 * lets CFile open the handle, then wraps it in a descriptor and a stream; from there on fclose
 * closes all three, so Close and Abort reset m_hFile themselves. While a stream is open, reading,
 * writing and seeking must go through it, because its buffer can be ahead of or behind the handle.
 * Read, Write, Seek and GetPosition fall back to CFile when there is none, whereas the string
 * methods throw.
 */
#include "afx_util_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <string>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile(const char* fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CStdioFile::~CStdioFile()
{
    // Abort rather than Close, since Close can throw and a destructor must not.
    if (m_pStream && m_bCloseOnDelete)
        Abort();
}

BOOL CStdioFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    ASSERT(!m_pStream);
    if (m_pStream)
        Abort();
    // The handle is opened as a binary file would be, then given to the C
    // library, which does the buffering and the line ends of text mode.
    if (!CFile::Open(fileName, openFlags & ~static_cast<UINT>(typeText | typeBinary), error))
        return FALSE;

    // Text is the default; typeBinary alone turns it off.
    const bool text = !(openFlags & typeBinary);
    int fdFlags = text ? _O_TEXT : _O_BINARY;
    std::string mode;
    switch (openFlags & 3) {
    case modeRead: fdFlags |= _O_RDONLY; mode = "r"; break;
    case modeWrite: fdFlags |= _O_WRONLY; mode = "w"; break;
    default: fdFlags |= _O_RDWR; mode = "r+"; break;
    }
    mode += text ? "t" : "b";

    int fd = _open_osfhandle(reinterpret_cast<intptr_t>(m_hFile), fdFlags);
    FILE* stream = fd == -1 ? nullptr : _fdopen(fd, mode.c_str());
    if (!stream) {
        // Saved before the clean-up calls can change errno.
        int code = errno;
        if (fd != -1)
            _close(fd);          // closes the handle too
        else
            CloseHandle(m_hFile);
        m_hFile = INVALID_HANDLE_VALUE;
        if (error) {
            error->m_cause = CFileException::ErrnoToException(code);
            error->m_strFileName = fileName;
        }
        m_strFileName.Empty();
        return FALSE;
    }
    m_pStream = stream;
    return TRUE;
}

void CStdioFile::Close()
{
    if (!m_pStream) {
        CFile::Close();
        return;
    }
    // fclose closes the descriptor and the handle with it.
    int result = std::fclose(m_pStream);
    // errno is read at once, before other calls can overwrite it.
    int code = errno;
    m_pStream = nullptr;
    m_hFile = INVALID_HANDLE_VALUE;
    // The name is copied for the exception because the member is cleared first; the object thus
    // counts as closed even when fclose failed.
    CString name = m_strFileName;
    m_strFileName.Empty();
    if (result != 0)
        CFileException::ThrowErrno(code, name);
}

void CStdioFile::Abort()
{
    if (m_pStream) {
        // The result is ignored, so a failed last write goes unreported here.
        std::fclose(m_pStream);
        m_pStream = nullptr;
        m_hFile = INVALID_HANDLE_VALUE;
        m_strFileName.Empty();
        return;
    }
    CFile::Abort();
}

BOOL CStdioFile::ReadString(CString& line)
{
    line.Empty();
    if (!m_pStream)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    std::string text;
    char chunk[256];
    bool any = false;
    // One turn reads up to 255 characters; longer lines are joined over several turns.
    while (std::fgets(chunk, sizeof chunk, m_pStream)) {
        any = true;
        text += chunk;
        if (!text.empty() && text.back() == '\n')
            break;
    }
    if (std::ferror(m_pStream))
        CFileException::ThrowErrno(errno, m_strFileName);
    // Tells the end of the file from an empty line, which returns TRUE with empty text. A last
    // line without a newline is returned too.
    if (!any)
        return FALSE;
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    // Binary mode keeps the carriage return of "\r\n": a line never ends with it.
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    line = CString(std::move(text));
    return TRUE;
}

// Unlike the CString overload this keeps the newline and stores at most maxCount - 1 characters,
// leaving the rest of a long line for the next call.
char* CStdioFile::ReadString(char* buffer, UINT maxCount)
{
    if (!m_pStream)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    if (!buffer || maxCount == 0)
        return nullptr;
    char* result = std::fgets(buffer, static_cast<int>(maxCount), m_pStream);
    if (!result && std::ferror(m_pStream))
        CFileException::ThrowErrno(errno, m_strFileName);
    return result;
}

void CStdioFile::WriteString(const char* text)
{
    if (!m_pStream)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    if (!text)
        return;
    // If the C library left errno at 0, a full disk is reported, so the exception does not carry a
    // code for success.
    if (std::fputs(text, m_pStream) == EOF)
        CFileException::ThrowErrno(errno == 0 ? ENOSPC : errno, m_strFileName);
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    if (!m_pStream)
        return CFile::Read(buffer, count);
    if (count == 0)
        return 0;
    std::size_t n = std::fread(buffer, 1, count, m_pStream);
    // An error after some bytes have arrived returns those bytes; the exception is for reads that
    // got nothing.
    if (n == 0 && std::ferror(m_pStream))
        CFileException::ThrowErrno(errno, m_strFileName);
    return static_cast<UINT>(n);
}

void CStdioFile::Write(const void* buffer, UINT count)
{
    if (!m_pStream) {
        CFile::Write(buffer, count);
        return;
    }
    if (count && std::fwrite(buffer, 1, count, m_pStream) != count)
        CFileException::ThrowErrno(errno == 0 ? ENOSPC : errno, m_strFileName);
}

LONGLONG CStdioFile::Seek(LONGLONG offset, UINT from)
{
    if (!m_pStream)
        return CFile::Seek(offset, from);
    // A value other than current or end counts from the beginning.
    int origin = from == current ? SEEK_CUR : (from == end ? SEEK_END : SEEK_SET);
    if (_fseeki64(m_pStream, offset, origin) != 0)
        AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
    return _ftelli64(m_pStream);
}

LONGLONG CStdioFile::GetPosition() const
{
    if (!m_pStream)
        return CFile::GetPosition();
    LONGLONG position = _ftelli64(m_pStream);
    if (position < 0)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    return position;
}

LONGLONG CStdioFile::GetLength() const
{
    // Bytes still in the buffer must reach the handle before CFile measures the length.
    if (m_pStream)
        std::fflush(m_pStream);
    return CFile::GetLength();
}

void CStdioFile::SetLength(LONGLONG newLength)
{
    // Flushed before the change, as old buffered bytes could otherwise be written after the cut
    // and lengthen the file again.
    if (m_pStream)
        std::fflush(m_pStream);
    CFile::SetLength(newLength);
    // CFile works on the handle behind the stream's back, so the stream is moved to the new end.
    if (m_pStream)
        _fseeki64(m_pStream, newLength, SEEK_SET);
}

void CStdioFile::Flush()
{
    if (m_pStream && std::fflush(m_pStream) != 0)
        CFileException::ThrowErrno(errno, m_strFileName);
}
