#pragma once
// Text files read line by line and written whole.
//
// CTextFileRead takes the file as it is on disk: a line ends at CR LF, at a
// lone LF or at a lone CR, and the last line may have no line end.
//
// CTextFileWrite never leaves a half-written file where a reader could see
// it: the text is kept in memory and Close writes it beside the file, then
// moves it over the old one. A writer that goes without Close leaves the
// old file as it was. Encoding 0 writes the bytes of the texts as they are
// (the ANSI code page of the program).
#include <string>

#include "afx.h"

class CTextFileRead {
public:
    explicit CTextFileRead(const char* chemin);
    CTextFileRead(const CTextFileRead&) = delete;
    CTextFileRead& operator=(const CTextFileRead&) = delete;

    BOOL IsOpen() const { return m_ouvert; }
    // TRUE once every line was read (and for a file that is not open).
    BOOL Eof() const;
    // The next line without its line end; FALSE at the end of the file.
    BOOL ReadLine(CString& ligne);
    void Close();

private:
    std::string m_contenu;
    size_t m_position = 0;
    bool m_ouvert = false;
};

class CTextFileWrite {
public:
    CTextFileWrite(const char* chemin, int encodage = 0);
    ~CTextFileWrite();
    CTextFileWrite(const CTextFileWrite&) = delete;
    CTextFileWrite& operator=(const CTextFileWrite&) = delete;

    // TRUE while the writer takes text: its folder exists and the file is
    // neither a folder nor read-only.
    BOOL IsOpen() const { return m_ouvert; }
    CTextFileWrite& operator<<(const char* texte);
    CTextFileWrite& operator<<(const CString& texte) { return *this << texte.GetString(); }
    // One line end, CR LF.
    void WriteEndl();
    // Puts the text in place of the file. FALSE when it could not, with the
    // system's error code left as the last error; the old file is then as it
    // was.
    BOOL Close();

private:
    CString m_chemin;
    std::string m_texte;
    bool m_ouvert = false;
    DWORD m_erreur = ERROR_SUCCESS; // why it is not open
};
