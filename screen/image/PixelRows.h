// Fast access to the pixel rows of a 24-bit CxImage in visual order (top row first), and the colour
// tests that every pixel search shares. Inline so that the hot loops of the searches stay call-free.
#pragma once

#include <cstddef>
#include <cstdint>

#include "screen/image/CxImage.h"

// Walks the rows of a 24-bit image top-down although they are stored bottom-up.
class VisualRows {
public:
    explicit VisualRows(const CxImage& image)
        : top_(image.GetBits(image.GetHeight() - 1)), stride_(static_cast<ptrdiff_t>(image.GetEffWidth())) {}

    // Visual row y (0 = top); the bytes are B, G, R for each pixel.
    const uint8_t* Row(int32_t y) const { return top_ - stride_ * y; }
    uint8_t* MutableRow(int32_t y) const { return top_ - stride_ * y; }

private:
    uint8_t* top_;
    ptrdiff_t stride_;
};

// One channel value within `tolerance` of another, both sides inclusive.
inline bool ChannelWithin(int32_t a, int32_t b, int32_t tolerance) {
    int32_t d = a - b;
    return d <= tolerance && d >= -tolerance;
}

// A stored pixel (B, G, R bytes) matches a 0x00BBGGRR colour within `tolerance` on every channel.
inline bool PixelWithin(const uint8_t* bgr, COLORREF colour, int32_t tolerance) {
    return ChannelWithin(bgr[0], GetBValue(colour), tolerance) &&
           ChannelWithin(bgr[1], GetGValue(colour), tolerance) &&
           ChannelWithin(bgr[2], GetRValue(colour), tolerance);
}

inline bool QuadWithin(RGBQUAD q, COLORREF colour, int32_t tolerance) {
    return ChannelWithin(q.rgbBlue, GetBValue(colour), tolerance) &&
           ChannelWithin(q.rgbGreen, GetGValue(colour), tolerance) &&
           ChannelWithin(q.rgbRed, GetRValue(colour), tolerance);
}

// A palette image is read through the accessor, which takes stored-row order.
inline RGBQUAD VisualPixel(const CxImage& image, int32_t x, int32_t y) {
    return image.GetPixelColor(x, static_cast<int32_t>(image.GetHeight()) - 1 - y, false);
}
