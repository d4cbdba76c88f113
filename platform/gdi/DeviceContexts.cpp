// Memory, screen and window device contexts, object selection and the DC's colours and modes.
#include "platform/backend/Backend.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/text/Fonts.h"
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"

namespace {

// Every DC goes into the shared handle table, which owns it until GdiRemove.
HDC AddDC(std::unique_ptr<GdiDC> dc) {
    return static_cast<HDC>(GdiAdd(std::move(dc)));
}

// Hold and Drop keep selectedInto, the number of DCs an object is selected into. Drop stops at
// zero, and both ignore handles the table doesn't hold, such as a null font.
void Hold(const void* handle) {
    if (GdiObject* object = GdiFind(handle)) {
        ++object->selectedInto;
    }
}

void Drop(const void* handle) {
    GdiObject* object = GdiFind(handle);
    if (object && object->selectedInto > 0) {
        --object->selectedInto;
    }
}

// A DC on a window: its picture is the top-level window's, so a child's DC is offset inside it.
HDC WindowDC(HWND window, bool clientArea) {
    // Null or the desktop gives a screen DC with no window. DrawTargetOf gives it no surface, so
    // drawing on it lands nowhere, while reads come from the screen.
    if (!window || window == windows::Desktop()) {
        auto dc = std::make_unique<GdiDC>();
        dc->target = GdiDC::Target::Screen;
        dc->pen = GdiStockPen();
        dc->fromGetDC = true;
        return AddDC(std::move(dc));
    }
    if (!windows::Find(window)) {
        return nullptr;
    }
    HWND top = windows::TopLevelOf(window);
    RECT topRect = windows::ScreenRect(top);
    POINT at = {0, 0};
    if (clientArea) {
        // The DC's (0, 0) is the client area's top-left for GetDC and the window's top-left for
        // GetWindowDC, both in screen coordinates here.
        at = windows::ClientOrigin(window);
    } else {
        RECT rect = windows::ScreenRect(window);
        at = {rect.left, rect.top};
    }
    auto dc = std::make_unique<GdiDC>();
    dc->target = GdiDC::Target::Window;
    dc->window = top;
    dc->drawsFor = window;
    // The origin is that point relative to the top-level window whose picture the DC draws on. For
    // example, a top-level window at (100,50) and a client origin at (130,90) give (30,40).
    dc->origin = {at.x - topRect.left, at.y - topRect.top};
    if (window != top) {
        RECT area = windows::ScreenRect(window);
        dc->clipped = true;
        // A child's clip is its own window rectangle in the DC's coordinates, so drawing stays
        // inside the child although it lands in the top-level picture. With the window at
        // {120,80,220,180} and at = (130,90), the clip is {-10,-10,90,90}.
        dc->clip = RECT{area.left - at.x, area.top - at.y, area.right - at.x, area.bottom - at.y};
    }
    dc->pen = GdiStockPen();
    // This marks the DC as one to give back through ReleaseDC; DeleteDC refuses it.
    dc->fromGetDC = true;
    return AddDC(std::move(dc));
}

// The top-level window whose picture a window DC draws on, or null. One of our windows that isn't
// visible (itself or any window above it) draws nothing, whether from WM_PAINT or through GetDC: a
// hidden child would otherwise paint over the parent and siblings that share its picture. A foreign
// window's picture is its own program's to keep, shown or not.
Window* DrawnWindow(const GdiDC& dc) {
    Window* window = dc.target == GdiDC::Target::Window ? windows::Find(dc.window) : nullptr;
    if (window && window->owner == WindowOwner::Ours && !windows::Visible(dc.drawsFor)) {
        return nullptr;
    }
    return window;
}

}  // namespace

DrawTarget DrawTargetOf(GdiDC& dc) {
    // A memory DC draws at (0,0) on its selected bitmap's pixels, and a window DC draws on the
    // top-level picture shifted by its origin. A screen DC, a hidden window or a bitmap handle
    // that no longer resolves gets a null surface.
    DrawTarget target;
    if (dc.target == GdiDC::Target::Memory) {
        if (GdiBitmap* bitmap = GdiFindBitmap(dc.bitmap)) {
            target.surface = &bitmap->pixels;
        }
    } else if (dc.target == GdiDC::Target::Window) {
        if (Window* window = DrawnWindow(dc)) {
            target.surface = &window->picture;
            target.originX = dc.origin.x;
            target.originY = dc.origin.y;
        }
    }
    return target;
}

const Surface* ReadSourceOf(GdiDC& dc, int x, int y, int w, int h, Surface& scratch, int& offsetX,
                            int& offsetY) {
    if (dc.target == GdiDC::Target::Memory) {
        GdiBitmap* bitmap = GdiFindBitmap(dc.bitmap);
        offsetX = x;
        offsetY = y;
        return bitmap ? &bitmap->pixels : nullptr;
    }
    // For a screen DC, (x, y) are already screen coordinates. A window DC adds the top-level
    // window's screen position and the DC's origin.
    POINT screen = {x, y};
    if (dc.target == GdiDC::Target::Window) {
        RECT rect = windows::ScreenRect(dc.window);
        screen.x += rect.left + dc.origin.x;
        screen.y += rect.top + dc.origin.y;
    }
    // The screen is copied into scratch, so the returned pixels are a snapshot that later drawing
    // doesn't change.
    scratch = Surface(w, h, 32);
    CurrentBackend().ReadScreen(screen.x, screen.y, scratch);
    offsetX = 0;
    offsetY = 0;
    return &scratch;
}

int CompatibleBitsOf(GdiDC& dc) {
    if (dc.target == GdiDC::Target::Memory) {
        GdiBitmap* bitmap = GdiFindBitmap(dc.bitmap);
        // A new memory DC holds the 1x1 1-bit stock bitmap, so it answers 1 until a deeper bitmap
        // is selected.
        return bitmap ? bitmap->pixels.BitsPerPixel() : 1;
    }
    return 32;
}

void NoteDrawn(GdiDC& dc) {
    Window* window = DrawnWindow(dc);
    if (window && window->owner == WindowOwner::Ours) {
        CurrentBackend().PresentOwnWindow(dc.window);
    }
}

HDC CreateCompatibleDC(HDC reference) {
    // A null reference is accepted; a non-null one must be a live DC.
    if (reference && !GdiFindDC(reference)) {
        return nullptr;
    }
    auto dc = std::make_unique<GdiDC>();
    // A memory DC starts with the stock bitmap and pen without raising their counts.
    dc->bitmap = GdiStockBitmap();
    dc->pen = GdiStockPen();
    return AddDC(std::move(dc));
}

BOOL DeleteDC(HDC handle) {
    GdiDC* dc = GdiFindDC(handle);
    if (!dc || dc->fromGetDC) {
        return FALSE;
    }
    // Dropping what the DC holds lets a bitmap it had selected go into another memory DC again.
    Drop(dc->bitmap);
    Drop(dc->pen);
    Drop(dc->font);
    return GdiRemove(handle);
}

HDC GetDC(HWND window) {
    return WindowDC(window, true);
}

HDC GetWindowDC(HWND window) {
    return WindowDC(window, false);
}

int ReleaseDC(HWND, HDC handle) {
    GdiDC* dc = GdiFindDC(handle);
    // Only DCs made by GetDC or GetWindowDC are released here, and the window argument is not
    // checked. No bitmap is dropped because SelectObject never puts one into a window or screen
    // DC.
    if (!dc || !dc->fromGetDC) {
        return 0;
    }
    Drop(dc->pen);
    Drop(dc->font);
    return GdiRemove(handle) ? 1 : 0;
}

HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
    GdiDC* dc = GdiFindDC(handle);
    GdiObject* found = GdiFind(object);
    if (!dc || !found) {
        return nullptr;
    }
    if (found->kind == GdiKind::Bitmap) {
        // A bitmap belongs to one memory DC at a time.
        if (dc->target != GdiDC::Target::Memory || (found->selectedInto > 0 && !found->stock)) {
            return nullptr;
        }
        HBITMAP previous = dc->bitmap;
        Drop(previous);
        dc->bitmap = static_cast<HBITMAP>(object);
        Hold(object);
        // The previous handle is returned so the caller can select it back before deleting the new
        // object.
        return previous;
    }
    if (found->kind == GdiKind::Pen) {
        HPEN previous = dc->pen;
        Drop(previous);
        dc->pen = static_cast<HPEN>(object);
        Hold(object);
        return previous;
    }
    if (found->kind == GdiKind::Font) {
        HFONT previous = dc->font;
        Drop(previous);
        dc->font = static_cast<HFONT>(object);
        Hold(object);
        // A DC with no font selected reports the stock font as the previous one, so the caller
        // always has something to select back.
        return previous ? previous : StockFontHandle();
    }
    // Brushes and any other kinds are not selected into a DC.
    return nullptr;
}

COLORREF SetBkColor(HDC handle, COLORREF colour) {
    GdiDC* dc = GdiFindDC(handle);
    if (!dc) {
        return CLR_INVALID;
    }
    COLORREF previous = dc->bkColour;
    // As with brushes, the top byte is dropped; CLR_INVALID marks an unknown DC.
    dc->bkColour = colour & 0xFFFFFF;
    return previous;
}

COLORREF GetBkColor(HDC handle) {
    GdiDC* dc = GdiFindDC(handle);
    return dc ? dc->bkColour : CLR_INVALID;
}

COLORREF SetTextColor(HDC handle, COLORREF colour) {
    GdiDC* dc = GdiFindDC(handle);
    if (!dc) {
        return CLR_INVALID;
    }
    COLORREF previous = dc->textColour;
    dc->textColour = colour & 0xFFFFFF;
    return previous;
}

COLORREF GetTextColor(HDC handle) {
    GdiDC* dc = GdiFindDC(handle);
    return dc ? dc->textColour : CLR_INVALID;
}

int SetBkMode(HDC handle, int mode) {
    GdiDC* dc = GdiFindDC(handle);
    // Modes other than TRANSPARENT and OPAQUE are refused with 0 and leave the DC unchanged.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) {
        return 0;
    }
    int previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}

int GetBkMode(HDC handle) {
    GdiDC* dc = GdiFindDC(handle);
    return dc ? dc->bkMode : 0;
}

int GetDeviceCaps(HDC handle, int index) {
    if (!GdiFindDC(handle)) {
        return 0;
    }
    Backend& backend = CurrentBackend();
    // Every answer describes the backend's screen, whatever kind of DC is given; unlisted indexes
    // give 0.
    switch (index) {
        case LOGPIXELSX:
            return backend.Dpi().x;
        case LOGPIXELSY:
            return backend.Dpi().y;
        case BITSPIXEL:
            return backend.ScreenBitsPerPixel();
        case HORZRES:
            return backend.ScreenSize().cx;
        case VERTRES:
            return backend.ScreenSize().cy;
        default:
            return 0;
    }
}
