// Small helpers on points, rectangles and windows shared by the window search and the pop-up answers.
#pragma once

#include <cstdint>

#include "platform/Windows.h"

bool PointsEqual(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
float PointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// (x, y) window-relative lies within the window rectangle, right and bottom edges included (the same
// one-pixel-larger extent as a window capture).
bool IsPointInWindow(HWND window, int32_t x, int32_t y);
// The window itself or its last ancestor below the desktop; null for null.
HWND GetTopLevelAncestor(HWND window);
// Window-relative (x, y) in screen coordinates.
POINT WindowToScreen(HWND window, int32_t x, int32_t y);

RECT OffsetRectY(RECT rect, int32_t d);
RECT OffsetRectX(RECT rect, int32_t d);
// (0, 0, r - l, b - t).
RECT MoveRectToOrigin(RECT rect);
