/*
 * Loads pictures into one vector of 32-bit pixels, saves that vector in the ZDF1 format and hands
 * it out as a Windows bitmap. ReadZdf looks at the first bytes of the file: its own signature
 * leads to LireFichierZdf, anything else to the imaging codecs of Windows. Both loaders work in
 * local variables and set the members only after the last check, so a failed read keeps the
 * previous picture. WriteZdf and CreerBitmap start from those members and refuse to work while no
 * pixels are loaded.
 */
#include "NewZdfObject.h"

#include <windows.h>

#include <wincodec.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Four characters without a terminating zero, so that sizeof is exactly the number of bytes
// compared on reading and written on saving.
constexpr char kSignature[4] = {'Z', 'D', 'F', '1'};
// 48 bytes: signature at 0, this size at 4, date at 8, type at 12 (eight bytes), width at 20,
// height at 24, format at 28, compression at 32, option at 36, data size at 40 and a zero at 44.
// WriteZdf must append the fields in this order, because LireFichierZdf reads them by offset.
constexpr std::uint32_t kTailleEntete = 48;
// Pictures larger than this are refused rather than allocated.
constexpr std::uint64_t kPixelsMaximum = 64ull * 1024 * 1024;

// Copies the bytes instead of casting the pointer, since a run-length record puts its pixel at an
// unaligned address. The caller guarantees four readable bytes.
std::uint32_t Lire32(const unsigned char* p)
{
    std::uint32_t v = 0;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void Ecrire32(std::vector<unsigned char>& octets, std::uint32_t v)
{
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    octets.insert(octets.end(), p, p + sizeof v);
}

// An empty file counts as read and gives an empty vector; ReadZdf refuses it afterwards.
bool LireFichier(const char* chemin, std::vector<unsigned char>& octets)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f)
        return false;
    octets.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}

// COM for the call, on threads that did not start it themselves.
class CCom {
public:
    // S_FALSE (COM already started on this thread in the same mode) is a success too and needs its
    // own CoUninitialize. If the thread uses another mode, the call fails and nothing must be
    // undone.
    CCom() : m_bInitialise(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~CCom()
    {
        if (m_bInitialise)
            ::CoUninitialize();
    }
    CCom(const CCom&) = delete;
    CCom& operator=(const CCom&) = delete;

private:
    bool m_bInitialise;
};

// Owns one COM reference and releases it at the end of the scope. operator& hands out the inner
// pointer for a creating call to fill and releases nothing first, so each object is filled once.
template <class T>
class CPtr {
public:
    CPtr() = default;
    ~CPtr()
    {
        if (m_p)
            m_p->Release();
    }
    CPtr(const CPtr&) = delete;
    CPtr& operator=(const CPtr&) = delete;
    T** operator&() { return &m_p; }
    T* operator->() const { return m_p; }
    T* get() const { return m_p; }

private:
    T* m_p = nullptr;
};

} // namespace

// Seven characters at most, so that the eight-byte field of the header keeps a final zero. Null
// gives an empty type.
void CNewZdfObject::SetType(const char* type) { m_strType = CString(type ? type : "").Left(7); }

BOOL CNewZdfObject::ReadZdf(const char* chemin)
{
    if (!chemin || !*chemin)
        return FALSE;
    std::vector<unsigned char> octets;
    if (!LireFichier(chemin, octets) || octets.empty())
        return FALSE;
    if (octets.size() >= sizeof kSignature && std::memcmp(octets.data(), kSignature, sizeof kSignature) == 0)
        return LireFichierZdf(octets);
    return LireParLesCodecs(chemin);
}

BOOL CNewZdfObject::LireFichierZdf(const std::vector<unsigned char>& octets)
{
    // The length is tested first: every fixed offset read below lies within these 48 bytes.
    if (octets.size() < kTailleEntete || Lire32(&octets[4]) != kTailleEntete)
        return FALSE;
    const std::uint32_t largeur = Lire32(&octets[20]);
    const std::uint32_t hauteur = Lire32(&octets[24]);
    const std::uint32_t compression = Lire32(&octets[32]);
    const std::uint32_t taille = Lire32(&octets[40]);
    // Multiplied in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and pass the limit.
    const std::uint64_t nombre = static_cast<std::uint64_t>(largeur) * hauteur;
    if (largeur == 0 || hauteur == 0 || nombre > kPixelsMaximum || taille != octets.size() - kTailleEntete)
        return FALSE;
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(nombre));
    const unsigned char* p = octets.data() + kTailleEntete;
    const unsigned char* fin = octets.data() + octets.size();
    if (compression == 0) {
        if (static_cast<std::uint64_t>(fin - p) != nombre * 4)
            return FALSE;
        for (; p < fin; p += 4)
            pixels.push_back(Lire32(p));
    } else {
        // Compressed data is a series of five-byte records, a count from 1 to 255 and then the
        // pixel to repeat. A count of 3 adds three equal pixels; a count of 0 or a truncated
        // record refuses the file.
        while (p < fin) {
            if (fin - p < 5 || p[0] == 0)
                return FALSE;
            const unsigned n = p[0];
            // Tested before the insertion, so a run can never take the vector past width x height.
            if (pixels.size() + n > nombre)
                return FALSE;
            pixels.insert(pixels.end(), n, Lire32(p + 1));
            p += 5;
        }
        if (pixels.size() != nombre)
            return FALSE;
    }
    // One byte more than the field, so the text ends even when all eight bytes are used.
    char type[9] = {};
    std::memcpy(type, &octets[12], 8);
    m_nDate = Lire32(&octets[8]);
    m_strType = CString(type).Left(7);
    m_nLargeur = static_cast<int>(largeur);
    m_nHauteur = static_cast<int>(hauteur);
    m_pixels = std::move(pixels);
    return TRUE;
}

// Fills only the size and the pixels; date and type stay as they were.
BOOL CNewZdfObject::LireParLesCodecs(const char* chemin)
{
    // Declared before the interface pointers and so destroyed after them: they must be released
    // while COM is still running.
    CCom com;
    CPtr<IWICImagingFactory> fabrique;
    if (FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                  reinterpret_cast<void**>(&fabrique))))
        return FALSE;
    // The first call only measures, the final zero included; a failed conversion leaves an empty
    // name.
    const int n = ::MultiByteToWideChar(CP_ACP, 0, chemin, -1, nullptr, 0);
    std::vector<wchar_t> large(static_cast<std::size_t>(n > 0 ? n : 1));
    ::MultiByteToWideChar(CP_ACP, 0, chemin, -1, large.data(), n);
    CPtr<IWICBitmapDecoder> decodeur;
    if (FAILED(fabrique->CreateDecoderFromFilename(large.data(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                   &decodeur)))
        return FALSE;
    CPtr<IWICBitmapFrameDecode> image;
    if (FAILED(decodeur->GetFrame(0, &image)))
        return FALSE;
    CPtr<IWICFormatConverter> convertisseur;
    // Whatever the source format, the pixels come out as blue, green, red, alpha bytes, the layout
    // that CreerBitmap copies unchanged.
    if (FAILED(fabrique->CreateFormatConverter(&convertisseur)) ||
        FAILED(convertisseur->Initialize(image.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr,
                                         0.0, WICBitmapPaletteTypeCustom)))
        return FALSE;
    // The limit is applied before the allocation and also keeps the byte count below within a
    // UINT: 67,108,864 pixels make 268,435,456 bytes.
    UINT largeur = 0, hauteur = 0;
    if (FAILED(convertisseur->GetSize(&largeur, &hauteur)) || largeur == 0 || hauteur == 0 ||
        static_cast<std::uint64_t>(largeur) * hauteur > kPixelsMaximum)
        return FALSE;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(largeur) * hauteur);
    if (FAILED(convertisseur->CopyPixels(nullptr, largeur * 4, static_cast<UINT>(pixels.size() * 4),
                                         reinterpret_cast<BYTE*>(pixels.data()))))
        return FALSE;
    m_nLargeur = static_cast<int>(largeur);
    m_nHauteur = static_cast<int>(hauteur);
    m_pixels = std::move(pixels);
    return TRUE;
}

// Compression 0 stores the pixels as they are, any other value stores runs. Format and option are
// only recorded in the header.
BOOL CNewZdfObject::WriteZdf(const char* chemin, int format, int compression, int option)
{
    if (!chemin || !*chemin || m_pixels.empty())
        return FALSE;
    std::vector<unsigned char> donnees;
    if (compression == 0) {
        for (std::uint32_t pixel : m_pixels)
            Ecrire32(donnees, pixel);
    } else {
        // A run stops at 255, the largest count one byte holds, and may cross the end of a row.
        // 300 equal pixels give runs of 255 and 45, ten bytes instead of 1200.
        for (std::size_t i = 0; i < m_pixels.size();) {
            std::size_t n = 1;
            while (n < 255 && i + n < m_pixels.size() && m_pixels[i + n] == m_pixels[i])
                ++n;
            donnees.push_back(static_cast<unsigned char>(n));
            Ecrire32(donnees, m_pixels[i]);
            i += n;
        }
    }
    std::vector<unsigned char> fichier(kSignature, kSignature + sizeof kSignature);
    Ecrire32(fichier, kTailleEntete);
    Ecrire32(fichier, m_nDate);
    char type[8] = {};
    std::memcpy(type, m_strType.GetString(), static_cast<std::size_t>(m_strType.GetLength()));
    fichier.insert(fichier.end(), type, type + sizeof type);
    Ecrire32(fichier, static_cast<std::uint32_t>(m_nLargeur));
    Ecrire32(fichier, static_cast<std::uint32_t>(m_nHauteur));
    Ecrire32(fichier, static_cast<std::uint32_t>(format));
    Ecrire32(fichier, static_cast<std::uint32_t>(compression));
    Ecrire32(fichier, static_cast<std::uint32_t>(option));
    Ecrire32(fichier, static_cast<std::uint32_t>(donnees.size()));
    Ecrire32(fichier, 0);
    fichier.insert(fichier.end(), donnees.begin(), donnees.end());

    // The picture is first written beside its target and then moved over it, so a failed write
    // leaves the existing file intact.
    const CString temporaire = CString(chemin) + ".tmp";
    {
        std::ofstream f(temporaire.GetString(), std::ios::binary | std::ios::trunc);
        if (!f)
            return FALSE;
        f.write(reinterpret_cast<const char*>(fichier.data()), static_cast<std::streamsize>(fichier.size()));
        // Closing flushes the buffer, so the test after it also catches late write errors. The
        // file must be closed before it can be moved.
        f.close();
        if (!f) {
            ::DeleteFileA(temporaire);
            return FALSE;
        }
    }
    if (!::MoveFileExA(temporaire, chemin, MOVEFILE_REPLACE_EXISTING)) {
        ::DeleteFileA(temporaire);
        return FALSE;
    }
    return TRUE;
}

// The caller owns the bitmap and frees it with DeleteObject; null means no picture or a failed
// creation.
HBITMAP CNewZdfObject::CreerBitmap() const
{
    if (m_pixels.empty())
        return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = m_nLargeur;
    // A negative height makes the first row of pixels the top one.
    info.bmiHeader.biHeight = -m_nHauteur;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // Rows of 32-bit pixels have no padding, so one copy covers the whole picture.
    if (bitmap && bits)
        std::memcpy(bits, m_pixels.data(), m_pixels.size() * 4);
    return bitmap;
}
