// Font objects in the graphics table: a logical font is only its description; the face behind it is
// found (and cached) when text is drawn or measured.
#include "platform/text/Fonts.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/gdi/GdiTable.h"

namespace {

// A font object in the GDI table holds nothing but its description.
struct GdiFont : GdiObject {
    GdiFont() : GdiObject(GdiKind::Font) {}
    LOGFONTA description = {};
};

// Null for a missing handle or one naming something other than a font.
GdiFont* FindFont(const void* handle) {
    GdiObject* object = GdiFind(handle);
    return object && object->kind == GdiKind::Font ? static_cast<GdiFont*>(object) : nullptr;
}

HFONT AddFont(const LOGFONTA& description, bool stock) {
    auto font = std::make_unique<GdiFont>();
    font->description = description;
    font->stock = stock;
    return static_cast<HFONT>(GdiAdd(std::move(font)));
}

}  // namespace

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCSTR faceName) {
    LOGFONTA font = {};
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfEscapement = escapement;
    font.lfOrientation = orientation;
    font.lfWeight = weight;
    font.lfItalic = BYTE(italic != 0);
    font.lfUnderline = BYTE(underline != 0);
    font.lfStrikeOut = BYTE(strikeOut != 0);
    font.lfCharSet = BYTE(charSet);
    font.lfOutPrecision = BYTE(outPrecision);
    font.lfClipPrecision = BYTE(clipPrecision);
    font.lfQuality = BYTE(quality);
    font.lfPitchAndFamily = BYTE(pitchAndFamily);
    // At most 31 bytes are copied; the zeroed struct supplies the terminator, so longer names are
    // cut short.
    if (faceName) {
        std::strncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
    }
    return CreateFontIndirectA(&font);
}

HFONT CreateFontIndirectA(const LOGFONTA* font) {
    // Each call adds a new handle, even for a description equal to an earlier one.
    return font ? AddFont(*font, false) : nullptr;
}

HFONT StockFontHandle() {
    // Created on the first call; later calls return the same handle.
    static HFONT stock = [] {
        LOGFONTA font = {};
        font.lfHeight = -11;
        font.lfWeight = FW_NORMAL;
        std::strcpy(font.lfFaceName, "MS Sans Serif");
        return AddFont(font, true);
    }();
    return stock;
}

HFONT StockFontLike(int height, int weight, LPCSTR faceName) {
    // One handle per height, weight and face name; a null face name is keyed as the empty string,
    // so the two share a handle. The other LOGFONTA fields stay zero.
    static std::map<std::tuple<int, int, std::string>, HFONT> made;
    auto key = std::make_tuple(height, weight, std::string(faceName ? faceName : ""));
    auto found = made.find(key);
    if (found != made.end()) {
        return found->second;
    }
    LOGFONTA font = {};
    font.lfHeight = height;
    font.lfWeight = weight;
    std::strncpy(font.lfFaceName, std::get<2>(key).c_str(), LF_FACESIZE - 1);
    HFONT handle = AddFont(font, true);
    made.emplace(key, handle);
    return handle;
}

LOGFONTA FontDescription(HFONT handle) {
    GdiFont* font = FindFont(handle);
    // Null or unknown handles fall back to the stock font's description.
    if (!font) {
        font = FindFont(StockFontHandle());
    }
    return font->description;
}
