// Points and rectangles with the conveniences the class library's users expect.
#pragma once

#include "platform/WinTypes.h"

class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int x0, int y0) : POINT{x0, y0} {}
    CPoint(POINT p) : POINT(p) {}
    // From a mouse message's lParam.
    explicit CPoint(LPARAM lParam) : POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)} {}
    bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
};

class CRect : public RECT {
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& r) : RECT(r) {}
    // Not normalised: left 10 and right 5 give -5.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    // Half-open: left and top edges are inside, right and bottom outside, so CRect(0,0,10,10)
    // holds (9,9) but not (10,10).
    bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void OffsetRect(int dx, int dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    CPoint TopLeft() const { return CPoint(left, top); }
    // Lets a CRect go straight to calls that take a rectangle pointer, which then write into this
    // object.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};
