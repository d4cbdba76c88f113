/*
 * Icons and cursors are GDI objects holding a 32-bit colour surface and a per-pixel transparency
 * mask. Icons are decoded from embedded bitmaps, in which one key colour marks see-through pixels.
 * The system cursors are drawn from small character pictures. LoadIconA and LoadCursorA cache one
 * stock handle per id, which DestroyIcon never frees, while copies and non-shared loads can be
 * destroyed. DrawIconEx scales by nearest pixel and plots only opaque pixels.
 */
#include <map>
#include <memory>

#include "platform/gdi/BmpDecode.h"
#include "platform/gdi/Painter.h"
#include "platform/user/Cursors.h"
#include "platform/user/Resources.h"
#include "res/EmbeddedResources.h"

namespace {

struct GdiIcon : GdiObject {
    GdiIcon() : GdiObject(GdiKind::Icon) {}
    Surface colour;                    // 32 bits per pixel
    std::vector<uint8_t> transparent;  // 1 where the icon lets the background show
};

GdiIcon* FindIcon(const void* handle) {
    GdiObject* object = GdiFind(handle);
    return object && object->kind == GdiKind::Icon ? static_cast<GdiIcon*>(object) : nullptr;
}

int IdOf(LPCSTR name) {
    // Only integer resource ids are understood; a null or string name gives -1.
    return name && IS_INTRESOURCE(name) ? int(reinterpret_cast<uintptr_t>(name)) : -1;
}

HICON Add(std::unique_ptr<GdiIcon> icon, bool shared) {
    // The stock flag marks shared handles so DestroyIcon leaves them alive.
    icon->stock = shared;
    return static_cast<HICON>(GdiAdd(std::move(icon)));
}

// Answers null when there is no resource of that size or the bitmap fails to decode. Pixels
// exactly equal to the key colour are marked transparent in a row-major width x height mask.
std::unique_ptr<GdiIcon> Decode(int id, int pixels) {
    const EmbeddedResource* resource = FindEmbeddedIcon(id, pixels);
    Surface image;
    if (!resource || !DecodeBmp(resource->data, resource->size, 32, image)) {
        return nullptr;
    }
    auto icon = std::make_unique<GdiIcon>();
    icon->transparent.resize(size_t(image.Width()) * size_t(image.Height()));
    const COLORREF key = RGB(IconTransparentRed, IconTransparentGreen, IconTransparentBlue);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            icon->transparent[size_t(y) * size_t(image.Width()) + size_t(x)] = image.Get(x, y) == key ? 1 : 0;
        }
    }
    icon->colour = std::move(image);
    return icon;
}

// The system cursors are drawn here: an arrow and a pointing hand, black with a white edge.
std::unique_ptr<GdiIcon> SystemCursor(int id) {
    static const char* const arrow[] = {
        "X",         "XX",         "X.X",     "X..X",     "X...X",    "X....X",    "X.....X",   "X......X",
        "X.......X", "X....XXXXX", "X..X..X", "X.X X..X", "XX  X..X", "X    X..X", "     X..X", "      XX"};
    static const char* const hand[] = {
        "    XX",          "   X..X",         "   X..X",         "   X..X",
        "   X..XXX",       "   X..X..XXX",    "XX X..X..X..XX",  "X..X.......X..X",
        "X..X..........X", " X............X", "  X...........X", "  X..........X",
        "   X.........X",  "   X........X",   "    X.......X",   "    XXXXXXXXX"};
    // Only id 32649 draws the hand; any other id draws the arrow. 'X' is black and '.' is white.
    // Spaces, and anything past a row's end, stay transparent on the 32 x 32 surface, of which
    // only the top 16 rows are drawn.
    const char* const* rows = id == 32649 ? hand : arrow;
    auto icon = std::make_unique<GdiIcon>();
    icon->colour = Surface(32, 32, 32);
    icon->transparent.assign(32 * 32, 1);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; rows[y][x]; ++x) {
            char c = rows[y][x];
            if (c == ' ') {
                continue;
            }
            icon->colour.Set(x, y, c == 'X' ? RGB(0, 0, 0) : RGB(255, 255, 255));
            icon->transparent[size_t(y) * 32 + size_t(x)] = 0;
        }
    }
    return icon;
}

HCURSOR& CurrentCursor() {
    static HCURSOR cursor = nullptr;
    return cursor;
}

}  // namespace

HICON LoadIconA(HINSTANCE, LPCSTR name) {
    // A failed decode is not cached, so the next call tries again.
    static std::map<int, HICON> shared;
    int id = IdOf(name);
    auto found = shared.find(id);
    if (found != shared.end()) {
        return found->second;
    }
    std::unique_ptr<GdiIcon> icon = Decode(id, 32);
    if (!icon) {
        return nullptr;
    }
    HICON handle = Add(std::move(icon), true);
    shared.emplace(id, handle);
    return handle;
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
    static std::map<int, HCURSOR> cursors;
    int id = IdOf(name);
    // Only a null instance with one of the three drawn ids is served; 32512 and 32513 both get the
    // arrow.
    if (instance || (id != 32512 && id != 32513 && id != 32649)) {
        return nullptr;
    }
    auto found = cursors.find(id);
    if (found != cursors.end()) {
        return found->second;
    }
    HCURSOR handle = Add(SystemCursor(id), true);
    cursors.emplace(id, handle);
    return handle;
}

HICON LoadIconImage(LPCSTR name, int cx, int, UINT flags) {
    // A width from 1 to 16 picks the 16-pixel image, and any other width, 0 included, picks the
    // 32-pixel one; the height is ignored.
    std::unique_ptr<GdiIcon> icon = Decode(IdOf(name), cx > 0 && cx <= 16 ? 16 : 32);
    return icon ? Add(std::move(icon), (flags & LR_SHARED) != 0) : nullptr;
}

HICON CopyIcon(HICON handle) {
    GdiIcon* icon = FindIcon(handle);
    if (!icon) {
        return nullptr;
    }
    auto copy = std::make_unique<GdiIcon>();
    // A deep copy of pixels and mask that is never stock, so it can be destroyed apart from a
    // shared original.
    copy->colour = icon->colour;
    copy->transparent = icon->transparent;
    return Add(std::move(copy), false);
}

BOOL DestroyIcon(HICON handle) {
    GdiIcon* icon = FindIcon(handle);
    if (!icon) {
        return FALSE;
    }
    // Destroying a shared handle reports success without freeing it.
    return icon->stock ? TRUE : (GdiRemove(handle) ? TRUE : FALSE);
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON handle, int cx, int cy, UINT, HBRUSH, UINT) {
    GdiIcon* icon = FindIcon(handle);
    Painter painter(dc);
    if (!icon || !painter.Valid()) {
        return FALSE;
    }
    int width = icon->colour.Width(), height = icon->colour.Height();
    // Sizes of zero or less mean the icon's own size. Each target pixel samples by integer
    // scaling: a 32-pixel icon drawn at 16 reads every second source pixel (dx 5 gives sx 10).
    cx = cx > 0 ? cx : width;
    cy = cy > 0 ? cy : height;
    for (int dy = 0; dy < cy; ++dy) {
        int sy = dy * height / cy;
        for (int dx = 0; dx < cx; ++dx) {
            int sx = dx * width / cx;
            if (!icon->transparent[size_t(sy) * size_t(width) + size_t(sx)]) {
                painter.Plot(x + dx, y + dy, icon->colour.Get(sx, sy));
            }
        }
    }
    painter.Done();
    return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
}

SIZE IconSize(HICON handle) {
    GdiIcon* icon = FindIcon(handle);
    return icon ? SIZE{icon->colour.Width(), icon->colour.Height()} : SIZE{0, 0};
}

HCURSOR SetCursor(HCURSOR cursor) {
    // Only records the handle; nothing here changes what is shown on screen.
    HCURSOR previous = CurrentCursor();
    CurrentCursor() = cursor;
    return previous;
}

HCURSOR GetCursor() {
    return CurrentCursor();
}
