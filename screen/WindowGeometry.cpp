/*
 * Small helpers on points, rectangles and windows: a distance, window-relative hit tests and
 * conversions, and rectangle shifts.
 */
#include "screen/WindowGeometry.h"

#include <cmath>

bool PointsEqual(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return x1 == x2 && y1 == y2;
}

// Example: (0, 0) to (3, 4) gives 5.0.
float PointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // 64-bit sums: points far apart must not wrap into a negative square.
    int64_t dx = int64_t{x2} - x1;
    int64_t dy = int64_t{y2} - y1;
    return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

// Example: in a window 800 pixels wide, x = 800 is inside and x = 801 is not; negative coordinates
// are always outside.
bool IsPointInWindow(HWND window, int32_t x, int32_t y) {
    RECT rect{0, 0, 0, 0};
    GetWindowRect(window, &rect);
    return x >= 0 && x <= rect.right - rect.left && y >= 0 && y <= rect.bottom - rect.top;
}

// The climb stops at the first null parent or at the desktop window, and the last handle before
// that is returned.
HWND GetTopLevelAncestor(HWND window) {
    if (window == nullptr) {
        return nullptr;
    }
    HWND desktop = GetDesktopWindow();
    for (HWND parent = GetParent(window); parent != nullptr && parent != desktop;
         parent = GetParent(window)) {
        window = parent;
    }
    return window;
}

// GetWindowRect is used, so coordinates are relative to the outer frame rather than the client
// area.
POINT WindowToScreen(HWND window, int32_t x, int32_t y) {
    RECT rect{0, 0, 0, 0};
    GetWindowRect(window, &rect);
    return POINT{x + rect.left, y + rect.top};
}

RECT OffsetRectY(RECT rect, int32_t d) {
    return RECT{rect.left, rect.top + d, rect.right, rect.bottom + d};
}

RECT OffsetRectX(RECT rect, int32_t d) {
    return RECT{rect.left + d, rect.top, rect.right + d, rect.bottom};
}

// Example: (10, 20, 110, 70) becomes (0, 0, 100, 50).
RECT MoveRectToOrigin(RECT rect) {
    return OffsetRectY(OffsetRectX(rect, -rect.left), -rect.top);
}
