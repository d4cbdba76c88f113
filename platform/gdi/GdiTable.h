// The table behind every graphics handle. Each live object has one entry; the per-kind counts let tests
// (and a long run) see that nothing leaks. Stock objects (a new memory DC's 1 x 1 bitmap, the default
// pen) are not counted and can't be deleted.
#pragma once

#include <memory>

#include "platform/gdi/Surface.h"

enum class GdiKind { Bitmap, DeviceContext, Pen, Brush, Font, Icon, KindCount };

struct GdiObject {
    explicit GdiObject(GdiKind k) : kind(k) {}
    virtual ~GdiObject() = default;
    GdiKind kind;
    bool stock = false;
    int selectedInto = 0;  // how many DCs hold it selected; such an object can't be deleted
};

struct GdiBitmap : GdiObject {
    GdiBitmap() : GdiObject(GdiKind::Bitmap) {}
    Surface pixels;
    bool dibSection = false;
};

struct GdiPen : GdiObject {
    GdiPen() : GdiObject(GdiKind::Pen) {}
    int style = 0;  // PS_SOLID or PS_NULL
    int width = 1;
    COLORREF colour = 0;
};

// A device context draws on (and reads from) one of: a memory bitmap, a window's own picture, or the
// screen as composed by the backend.
struct GdiDC : GdiObject {
    enum class Target { Memory, Window, Screen };
    GdiDC() : GdiObject(GdiKind::DeviceContext) {}
    Target target = Target::Memory;
    HWND window = nullptr;     // Window and Screen targets: the window it belongs to (null: screen)
    HWND drawsFor = nullptr;   // Window target: the window (or child) the DC was got for
    POINT origin = {0, 0};     // screen (Screen) or window-picture (Window) point of the DC's (0, 0)
    HBITMAP bitmap = nullptr;  // Memory target: the selected bitmap
    HPEN pen = nullptr;
    HFONT font = nullptr;  // null: the system font
    // Our own drawing (text, fills, icons) stays inside this rectangle of DC coordinates when set: a
    // child window's DC shares its top-level window's picture and must not draw over its siblings.
    bool clipped = false;
    RECT clip = {0, 0, 0, 0};
    COLORREF bkColour = 0xFFFFFF;
    COLORREF textColour = 0;
    int bkMode = 2;          // OPAQUE
    bool fromGetDC = false;  // released by ReleaseDC rather than deleted by DeleteDC
};

// Adds an object (counted unless stock) and answers its handle.
void* GdiAdd(std::unique_ptr<GdiObject> object);
// The live object behind a handle, or null (also for a handle of another kind).
GdiObject* GdiFind(const void* handle);
GdiBitmap* GdiFindBitmap(const void* handle);
GdiDC* GdiFindDC(const void* handle);
GdiPen* GdiFindPen(const void* handle);
// Removes and destroys the object; false for unknown handles.
bool GdiRemove(const void* handle);

// The uncounted stock objects.
HBITMAP GdiStockBitmap();  // 1 x 1, 1 bit per pixel
HPEN GdiStockPen();        // solid black, width 1

int GdiLiveCount(GdiKind kind);
// Tests: a mark before a test, and the removal of every object made since the mark (so one leaking
// test does not leave its objects to the next). Objects made before the mark, such as pens that the
// program makes at start-up, stay.
uintptr_t GdiMark();
void GdiReleaseSince(uintptr_t mark);
