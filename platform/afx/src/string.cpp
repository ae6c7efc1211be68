/*
 * Implements CString on top of a std::string, with lengths and positions given as int. Positions
 * and counts out of range are clamped or refused, null text is tolerated, and failed searches
 * return -1. Both Format overloads and AppendFormat go through FormatV, while LoadString finds its
 * module through the resource chain. GetBuffer lends out the characters for direct writing, and
 * ReleaseBuffer must follow to set the length again. Two functions at the end convert to and from
 * fixed-size character fields.
 */
#include "afx_string.h"
#include "afx_resource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Brings value into 0 to high: with high 10, -3 gives 0 and 25 gives 10. The sign is tested before
// the cast, which would turn a negative number into a huge one.
std::size_t Clamp(int value, std::size_t high)
{
    if (value < 0)
        return 0;
    return std::min(static_cast<std::size_t>(value), high);
}

bool IsSpace(char ch)
{
    // A fixed list, independent of the locale; a non-breaking space is not in it and is not
    // trimmed.
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

} // namespace

CString::CString(const char* text) : m_text(text ? text : "") {}

CString::CString(const char* text, int length)
{
    // Copying stops at the first null or after length characters, so text needs no terminator when
    // it has at least length characters.
    if (text && length > 0)
        m_text.assign(text, strnlen(text, static_cast<std::size_t>(length)));
}

CString::CString(char ch, int repeat)
{
    if (repeat > 0)
        m_text.assign(static_cast<std::size_t>(repeat), ch);
}

char CString::GetAt(int index) const
{
    ASSERT(index >= 0 && index < GetLength());
    // Tested as well as asserted, so that a bad index gives a null character instead of a read
    // outside the text.
    if (index < 0 || index >= GetLength())
        return '\0';
    return m_text[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    ASSERT(index >= 0 && index < GetLength());
    if (index >= 0 && index < GetLength())
        m_text[static_cast<std::size_t>(index)] = ch;
}

CString& CString::operator=(const char* text)
{
    m_text = text ? text : "";
    return *this;
}

CString& CString::operator=(char ch)
{
    m_text.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (text)
        m_text += text;
    return *this;
}

int CString::Compare(const char* text) const
{
    int r = std::strcmp(m_text.c_str(), text ? text : "");
    // Only the sign of strcmp's result is defined, so it is reduced to -1, 0 or 1.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* text) const
{
    // lstrcmpi compares as the user's locale does, accents included.
    int r = lstrcmpiA(m_text.c_str(), text ? text : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::Collate(const char* text) const
{
    // lstrcmp sorts by the user's locale and, unlike CompareNoCase, tells upper case from lower.
    int r = lstrcmpA(m_text.c_str(), text ? text : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CollateNoCase(const char* text) const
{
    return CompareNoCase(text);
}

CString CString::Mid(int first) const
{
    // substr throws when the start is beyond the end; clamping makes that case an empty string.
    std::size_t from = Clamp(first, m_text.size());
    return CString(m_text.substr(from));
}

CString CString::Mid(int first, int count) const
{
    std::size_t from = Clamp(first, m_text.size());
    // The count is limited to what is left: for six characters, Mid(4, 10) starts at 4 and takes
    // 2.
    std::size_t n = Clamp(count, m_text.size() - from);
    return CString(m_text.substr(from, n));
}

CString CString::Left(int count) const
{
    return CString(m_text.substr(0, Clamp(count, m_text.size())));
}

CString CString::Right(int count) const
{
    std::size_t n = Clamp(count, m_text.size());
    return CString(m_text.substr(m_text.size() - n));
}

CString CString::SpanIncluding(const char* chars) const
{
    // With a null or empty set the first character already fails to match, so the result is empty.
    // In SpanExcluding the same set stops nothing and the whole text is returned.
    std::size_t n = m_text.find_first_not_of(chars ? chars : "");
    return Left(n == std::string::npos ? GetLength() : static_cast<int>(n));
}

CString CString::SpanExcluding(const char* chars) const
{
    std::size_t n = m_text.find_first_of(chars ? chars : "");
    return Left(n == std::string::npos ? GetLength() : static_cast<int>(n));
}

CString& CString::MakeUpper()
{
    // CharUpperBuff knows the accented letters of code page 1252.
    if (!m_text.empty())
        CharUpperBuffA(m_text.data(), static_cast<DWORD>(m_text.size()));
    return *this;
}

CString& CString::MakeLower()
{
    if (!m_text.empty())
        CharLowerBuffA(m_text.data(), static_cast<DWORD>(m_text.size()));
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

int CString::Replace(char oldChar, char newChar)
{
    int count = 0;
    for (char& ch : m_text) {
        if (ch == oldChar) {
            ch = newChar;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    // An empty search text would match at every position without moving pos forward, and the loop
    // would not end.
    if (!oldText || !*oldText)
        return 0;
    const std::string from(oldText);
    const std::string to(newText ? newText : "");
    int count = 0;
    std::string result;
    std::size_t pos = 0;
    for (;;) {
        std::size_t hit = m_text.find(from, pos);
        if (hit == std::string::npos)
            break;
        result.append(m_text, pos, hit - pos);
        result += to;
        // The search resumes after the match in the old text, so inserted text is not searched
        // again. Replacing "aa" with "a" in "aaa" gives "aa" and a count of 1.
        pos = hit + from.size();
        ++count;
    }
    if (count) {
        result.append(m_text, pos, std::string::npos);
        m_text = std::move(result);
    }
    return count;
}

int CString::Remove(char ch)
{
    // std::remove moves the kept characters to the front, and the length of the leftover tail is
    // the number removed.
    auto end = std::remove(m_text.begin(), m_text.end(), ch);
    int count = static_cast<int>(m_text.end() - end);
    m_text.erase(end, m_text.end());
    return count;
}

int CString::Insert(int index, char ch)
{
    // A negative index inserts at the front and one beyond the end appends.
    m_text.insert(Clamp(index, m_text.size()), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    if (text)
        m_text.insert(Clamp(index, m_text.size()), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    // A negative index becomes 0 without shortening the count: Delete(-2, 3) removes the first
    // three characters.
    std::size_t from = Clamp(index, m_text.size());
    m_text.erase(from, Clamp(count, m_text.size() - from));
    return GetLength();
}

CString& CString::TrimLeft()
{
    std::size_t n = 0;
    while (n < m_text.size() && IsSpace(m_text[n]))
        ++n;
    m_text.erase(0, n);
    return *this;
}

CString& CString::TrimLeft(char target)
{
    std::size_t n = m_text.find_first_not_of(target);
    // No other character found means that the text consists of target alone, or is empty, so
    // everything goes.
    m_text.erase(0, n == std::string::npos ? m_text.size() : n);
    return *this;
}

CString& CString::TrimLeft(const char* targets)
{
    std::size_t n = m_text.find_first_not_of(targets ? targets : "");
    m_text.erase(0, n == std::string::npos ? m_text.size() : n);
    return *this;
}

CString& CString::TrimRight()
{
    while (!m_text.empty() && IsSpace(m_text.back()))
        m_text.pop_back();
    return *this;
}

CString& CString::TrimRight(char target)
{
    while (!m_text.empty() && m_text.back() == target)
        m_text.pop_back();
    return *this;
}

CString& CString::TrimRight(const char* targets)
{
    std::size_t n = m_text.find_last_not_of(targets ? targets : "");
    // Keeps everything up to the last character outside the set. An empty set matches nothing, so
    // nothing is cut.
    m_text.erase(n == std::string::npos ? 0 : n + 1);
    return *this;
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start > GetLength())
        return -1;
    std::size_t n = m_text.find(ch, static_cast<std::size_t>(start));
    return n == std::string::npos ? -1 : static_cast<int>(n);
}

int CString::Find(const char* text, int start) const
{
    // start may equal the length, which is a valid place to find an empty text: Find("", 3) in
    // "abc" returns 3.
    if (!text || start < 0 || start > GetLength())
        return -1;
    std::size_t n = m_text.find(text, static_cast<std::size_t>(start));
    return n == std::string::npos ? -1 : static_cast<int>(n);
}

int CString::ReverseFind(char ch) const
{
    std::size_t n = m_text.rfind(ch);
    return n == std::string::npos ? -1 : static_cast<int>(n);
}

int CString::FindOneOf(const char* chars) const
{
    std::size_t n = m_text.find_first_of(chars ? chars : "");
    return n == std::string::npos ? -1 : static_cast<int>(n);
}

void CString::FormatV(const char* format, va_list args)
{
    if (!format) {
        m_text.clear();
        return;
    }
    va_list probe;
    // The measuring pass uses up its argument list, so it works on a copy and args stays fresh for
    // the second pass.
    va_copy(probe, args);
    int length = std::vsnprintf(nullptr, 0, format, probe);
    va_end(probe);
    if (length < 0) {
        m_text.clear();
        return;
    }
    // One more byte is needed for the terminator that vsnprintf writes, and it is cut off again
    // below. For "%d" with 42 the length is 2 and the buffer 3.
    std::string result(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(result.data(), result.size(), format, args);
    result.resize(static_cast<std::size_t>(length));
    // The old text is replaced only after formatting, so an argument may point into this same
    // string.
    m_text = std::move(result);
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::Format(UINT formatId, ...)
{
    CString format;
    // If the string is not found, format stays empty and so does the result.
    format.LoadString(formatId);
    va_list args;
    va_start(args, formatId);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...)
{
    CString more;
    va_list args;
    va_start(args, format);
    // Formatted apart and appended afterwards, so the arguments may refer to the text being
    // extended.
    more.FormatV(format, args);
    va_end(args);
    m_text += more.m_text;
}

BOOL CString::LoadString(UINT id)
{
    HINSTANCE module = AfxFindStringResourceHandle(id);
    if (!module) {
        m_text.clear();
        return FALSE;
    }
    return LoadString(module, id);
}

BOOL CString::LoadString(HINSTANCE module, UINT id)
{
    // Strings can be long (messages of several lines): grow until it fits.
    std::vector<char> buffer(256);
    for (;;) {
        int n = ::LoadStringA(module, id, buffer.data(), static_cast<int>(buffer.size()));
        if (n <= 0) {
            m_text.clear();
            return FALSE;
        }
        // LoadString cuts long text without an error, so a result that fills the buffer may be
        // incomplete. With 256 bytes, 255 characters lead to another try with 1024; at 65536 the
        // result is taken as it is.
        if (static_cast<std::size_t>(n) < buffer.size() - 1 || buffer.size() >= 65536) {
            m_text.assign(buffer.data(), static_cast<std::size_t>(n));
            return TRUE;
        }
        buffer.resize(buffer.size() * 4);
    }
}

char* CString::GetBuffer(int minLength)
{
    // The text is never shortened here. Added room is filled with nulls that count in the length
    // until ReleaseBuffer is called.
    std::size_t want = std::max(m_text.size(), Clamp(minLength, 1u << 30));
    m_text.resize(want);
    // std::string keeps one more byte for the terminator, so want + 1 is writable.
    return m_text.data();
}

char* CString::GetBufferSetLength(int length)
{
    // Unlike GetBuffer, this also cuts the text when length is smaller than the current one.
    m_text.resize(Clamp(length, 1u << 30));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // A negative length means that the text ends at its first null. Any other is limited to the
    // current size, so it can shorten the text but not extend it.
    if (newLength < 0)
        m_text.resize(std::strlen(m_text.c_str()));
    else
        m_text.resize(std::min(static_cast<std::size_t>(newLength), m_text.size()));
}

CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
// Adding a null pointer leaves the other operand unchanged, because += ignores it.
CString operator+(const CString& a, const char* b) { CString r(a); r += b; return r; }
CString operator+(const char* a, const CString& b) { CString r(a); r += b; return r; }
CString operator+(const CString& a, char b) { CString r(a); r += b; return r; }
CString operator+(char a, const CString& b) { CString r(a); r += b; return r; }

void AfxCopyField(char* field, std::size_t fieldSize, const char* text)
{
    if (!field || fieldSize == 0)
        return;
    // One byte is kept for the terminator: a field of 8 takes at most 7 characters.
    std::size_t n = text ? strnlen(text, fieldSize - 1) : 0;
    if (n)
        std::memcpy(field, text, n);
    // The whole rest is cleared, so nothing of a longer earlier value remains: "ABC" in a field of
    // 8 is followed by five nulls.
    std::memset(field + n, 0, fieldSize - n);
}

CString AfxFieldText(const char* field, std::size_t fieldSize)
{
    if (!field)
        return CString();
    // A field filled to its last byte may have no terminator, so reading stops at fieldSize at the
    // latest.
    return CString(std::string(field, strnlen(field, fieldSize)));
}
