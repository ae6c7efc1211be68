#pragma once
// CNewZdfObject: one picture of the suite's picture library.
//
// ReadZdf reads a picture file: the library's own ".zdf" file, or any file
// that the system's image codecs decode (bmp, jpg, png, gif, tif, ...).
// WriteZdf writes the picture as a ".zdf" file:
//   offset 0  char[4]  "ZDF1"
//          4  u32      header size (48)
//          8  u32      date word (whole days of the OLE date scale, 0 none)
//         12  char[8]  kind text, zero-padded
//         20  u32      width, u32 height (pixels)
//         28  u32      format, u32 compression, u32 option (as given)
//         40  u32      size of the pixel data that follows, u32 reserved (0)
//         48  pixels, 32-bit BGRA, top row first; compression 0 stores them
//             as they are, any other value as runs (u8 count 1 to 255, then
//             the pixel), the rows following one another.
// The file is written whole: to a temporary file of the same folder, then
// moved over the target.

#include <cstdint>
#include <vector>

#include "afx.h"

class CNewZdfObject {
public:
    CNewZdfObject() = default;

    // Nonzero when the file was read; the picture is then replaced.
    BOOL ReadZdf(const char* chemin);
    // Nonzero when the whole file was written.
    BOOL WriteZdf(const char* chemin, int format, int compression, int option);

    void SetDate(UINT32 jour) { m_nDate = jour; }
    UINT32 GetDate() const { return m_nDate; }
    // At most 7 characters are kept.
    void SetType(const char* type);
    const CString& GetType() const { return m_strType; }

    int GetLargeur() const { return m_nLargeur; }
    int GetHauteur() const { return m_nHauteur; }
    bool EstVide() const { return m_pixels.empty(); }
    const std::vector<std::uint32_t>& GetPixels() const { return m_pixels; }
    // A device-independent bitmap of the picture for drawing (owned by the
    // caller); nullptr for an empty picture.
    HBITMAP CreerBitmap() const;

private:
    BOOL LireFichierZdf(const std::vector<unsigned char>& octets);
    BOOL LireParLesCodecs(const char* chemin);

    UINT32 m_nDate = 0;
    CString m_strType;
    int m_nLargeur = 0;
    int m_nHauteur = 0;
    std::vector<std::uint32_t> m_pixels;
};
