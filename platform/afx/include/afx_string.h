#pragma once
// CString: an ANSI (code page 1252) text value.

#include "afx_core.h"

#include <cstdarg>
#include <string>
#include <string_view>

class AFX_API CString {
public:
    CString() = default;
    CString(const char* text);
    CString(const char* text, int length);
    CString(char ch, int repeat = 1);
    CString(const std::string& text) : m_text(text) {}
    CString(std::string&& text) : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }
    operator const char*() const { return m_text.c_str(); }
    const char* GetString() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    CString& operator=(const char* text);
    CString& operator=(char ch);
    CString& operator=(const std::string& text) { m_text = text; return *this; }
    CString& operator+=(const CString& text) { m_text += text.m_text; return *this; }
    CString& operator+=(const char* text);
    CString& operator+=(char ch) { m_text += ch; return *this; }

    // Comparisons. Compare is by byte, CompareNoCase and Collate by the
    // user's locale, as the Windows list controls sort.
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;
    int Collate(const char* text) const;
    int CollateNoCase(const char* text) const;

    // Parts of the text. Out-of-range counts are clamped, never an error.
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* chars) const;
    CString SpanExcluding(const char* chars) const;

    // In-place changes.
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    int Replace(char oldChar, char newChar);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);
    CString& TrimLeft();
    CString& TrimLeft(char target);
    CString& TrimLeft(const char* targets);
    CString& TrimRight();
    CString& TrimRight(char target);
    CString& TrimRight(const char* targets);
    CString& Trim() { TrimRight(); return TrimLeft(); }
    CString& Trim(char target) { TrimRight(target); return TrimLeft(target); }
    CString& Trim(const char* targets) { TrimRight(targets); return TrimLeft(targets); }

    // Searches return -1 when nothing is found.
    int Find(char ch, int start = 0) const;
    int Find(const char* text, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* chars) const;

    // printf-style formatting; %s arguments must be const char* (cast a CString).
    void Format(const char* format, ...);
    void Format(UINT formatId, ...);
    void FormatV(const char* format, va_list args);
    void AppendFormat(const char* format, ...);

    // Loads a numbered string through the resource chain; false when absent.
    BOOL LoadString(UINT id);
    BOOL LoadString(HINSTANCE module, UINT id);

    // Direct access for Win32 calls that fill a buffer. The buffer holds at
    // least minLength characters plus the terminator; ReleaseBuffer(-1) takes
    // the length up to the first zero byte.
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    friend AFX_API CString operator+(const CString& a, const CString& b);
    friend AFX_API CString operator+(const CString& a, const char* b);
    friend AFX_API CString operator+(const char* a, const CString& b);
    friend AFX_API CString operator+(const CString& a, char b);
    friend AFX_API CString operator+(char a, const CString& b);

private:
    std::string m_text;
};

inline bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
inline bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
inline bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return a.Compare(b) != 0; }
inline bool operator!=(const CString& a, const char* b) { return a.Compare(b) != 0; }
inline bool operator!=(const char* a, const CString& b) { return b.Compare(a) != 0; }
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
inline bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
inline bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }

// Copies a text into a fixed-size field of a record: never writes past the
// field, always leaves it zero-terminated, pads the rest with zeros.
AFX_API void AfxCopyField(char* field, std::size_t fieldSize, const char* text);
template <std::size_t N>
inline void AfxCopyField(char (&field)[N], const char* text) { AfxCopyField(field, N, text); }

// Reads a fixed-size field that may lack its terminator.
AFX_API CString AfxFieldText(const char* field, std::size_t fieldSize);
template <std::size_t N>
inline CString AfxFieldText(const char (&field)[N]) { return AfxFieldText(field, N); }
