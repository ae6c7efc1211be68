/*
 * Finds dialog templates in the resource chain and reads, patches or builds their bytes in memory.
 * Two binary layouts exist, plain and extended, so reading and patching first test which one the
 * bytes have and then go through the matching packed header struct. The variable-length fields
 * after the header are walked word by word. Nothing here changes a loaded resource: a changed
 * template is a fresh byte vector, and its owner must keep it alive while a window is being
 * created from it.
 */
#include "ui_dialog_template.h"

#include <cstring>

namespace qxdlg {

namespace {

// The two header forms, as laid out in a resource (packed, WORD aligned).
#pragma pack(push, 2)
struct PlainHeader {
    // With 2-byte packing this struct is 18 bytes, so header + 1 lands exactly on the menu field.
    // Default alignment would pad it to 20 and shift every later read by one word.
    DWORD style;
    DWORD exStyle;
    WORD count;
    short x, y, cx, cy;
};
struct ExtendedHeader {
    WORD version;
    WORD signature;
    // The extended form puts exStyle before style, the reverse of the plain form: here they sit at
    // offsets 8 and 12, there style is at 0 and exStyle at 4.
    DWORD helpId;
    DWORD exStyle;
    DWORD style;
    WORD count;
    short x, y, cx, cy;
};
#pragma pack(pop)

bool IsExtended(LPCDLGTEMPLATEA data)
{
    // A plain template starts with its style, so these two words would mean the style 0xFFFF0001
    // there; the pair is what marks the extended form.
    auto* words = reinterpret_cast<const WORD*>(data);
    return words[0] == 1 && words[1] == 0xFFFF;
}

// Skips a name-or-ordinal field: 0 (none), 0xFFFF and a number, or a string.
const WORD* SkipNameOrOrdinal(const WORD* p)
{
    if (*p == 0)
        return p + 1;
    if (*p == 0xFFFF)
        return p + 2;
    while (*p)
        ++p;
    return p + 1;
}

void AppendWide(std::vector<std::uint8_t>& out, const wchar_t* text)
{
    // The terminator is copied too, so an empty string still adds one zero word.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text);
    out.insert(out.end(), bytes, bytes + (std::wcslen(text) + 1) * sizeof(wchar_t));
}

template <class T>
void AppendValue(std::vector<std::uint8_t>& out, const T& value)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

}  // namespace

FoundTemplate FindDialogTemplate(LPCSTR name)
{
    FoundTemplate found;
    HINSTANCE module = AfxFindResourceHandle(name, RT_DIALOG);
    if (!module)
        return found;
    HRSRC resource = ::FindResourceA(module, name, RT_DIALOG);
    HGLOBAL loaded = resource ? ::LoadResource(module, resource) : nullptr;
    if (!loaded)
        return found;
    found.module = module;
    found.data = static_cast<LPCDLGTEMPLATEA>(::LockResource(loaded));
    found.size = ::SizeofResource(module, resource);
    // Fewer than 18 bytes cannot hold even the plain header. The result is then reset as a whole,
    // so a caller needs to test only data.
    if (!found.data || found.size < sizeof(PlainHeader))
        return FoundTemplate{};
    return found;
}

TemplateInfo ReadTemplateInfo(LPCDLGTEMPLATEA data)
{
    TemplateInfo info;
    if (!data)
        return info;
    const WORD* p;
    if (IsExtended(data)) {
        auto* header = reinterpret_cast<const ExtendedHeader*>(data);
        info.extended = true;
        info.style = header->style;
        info.exStyle = header->exStyle;
        info.cx = header->cx;
        info.cy = header->cy;
        p = reinterpret_cast<const WORD*>(header + 1);
    } else {
        auto* header = reinterpret_cast<const PlainHeader*>(data);
        info.style = header->style;
        info.exStyle = header->exStyle;
        info.cx = header->cx;
        info.cy = header->cy;
        p = reinterpret_cast<const WORD*>(header + 1);
    }
    p = SkipNameOrOrdinal(p);   // menu
    p = SkipNameOrOrdinal(p);   // window class
    auto* title = reinterpret_cast<const wchar_t*>(p);
    if (*title) {
        // The length includes the terminator because the input length is -1: a title of four ANSI
        // characters gives 5, and 1 would mean no text.
        int length = ::WideCharToMultiByte(CP_ACP, 0, title, -1, nullptr, 0, nullptr, nullptr);
        if (length > 1) {
            char* buffer = info.caption.GetBuffer(length);
            ::WideCharToMultiByte(CP_ACP, 0, title, -1, buffer, length, nullptr, nullptr);
            info.caption.ReleaseBuffer();
        }
    }
    return info;
}

std::vector<std::uint8_t> CopyTemplateWithStyle(LPCDLGTEMPLATEA data, DWORD size, DWORD style, DWORD exStyle)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
    // Resource memory is read-only, so the styles are patched in a copy. They replace the old
    // values completely; bits to be kept must already be in the arguments.
    std::vector<std::uint8_t> copy(bytes, bytes + size);
    if (IsExtended(data)) {
        std::memcpy(copy.data() + offsetof(ExtendedHeader, style), &style, sizeof style);
        std::memcpy(copy.data() + offsetof(ExtendedHeader, exStyle), &exStyle, sizeof exStyle);
    } else {
        std::memcpy(copy.data() + offsetof(PlainHeader, style), &style, sizeof style);
        std::memcpy(copy.data() + offsetof(PlainHeader, exStyle), &exStyle, sizeof exStyle);
    }
    return copy;
}

std::vector<std::uint8_t> BuildEmptyTemplate(DWORD style, DWORD exStyle, const char* caption, int cx, int cy)
{
    std::vector<std::uint8_t> out;
    PlainHeader header{};
    // The font fields are appended unconditionally below, and this flag tells the dialog manager
    // to expect them after the title.
    header.style = style | DS_SETFONT;
    header.exStyle = exStyle;
    header.cx = static_cast<short>(cx);
    header.cy = static_cast<short>(cy);
    AppendValue(out, header);
    AppendValue(out, WORD{0});   // no menu
    AppendValue(out, WORD{0});   // the dialog class
    const char* text = caption ? caption : "";
    int length = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    // If the conversion fails, the single zero element still gives a valid empty title.
    std::vector<wchar_t> wide(static_cast<size_t>(length > 0 ? length : 1), L'\0');
    if (length > 0)
        ::MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
    AppendWide(out, wide.data());
    // The plain form stores only the point size before the typeface name; weight and italic belong
    // to the extended form.
    AppendValue(out, WORD{8});
    AppendWide(out, L"MS Shell Dlg");
    // Room for the DWORD alignment Windows expects after the header.
    while (out.size() % 4)
        out.push_back(0);
    return out;
}

}  // namespace qxdlg
