// A block of pixels of 1, 24 or 32 bits per pixel in the DIB layout (rows padded to 4 bytes, bottom-up
// or top-down): the store behind every bitmap and every window's picture. Colours go in and out as
// COLORREF (0x00BBGGRR); 1-bit pixels through a two-entry palette (black and white unless set).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/Gdi.h"

// Large pixel blocks are kept for reuse when freed: a screen pass makes and drops captures of the
// same size again and again, and fresh memory for each costs a page fault per 4 KB.
struct PixelAllocator {
    using value_type = uint8_t;
    template <typename U>
    struct rebind {
        using other = PixelAllocator;
    };
    PixelAllocator() = default;
    uint8_t* allocate(size_t bytes);
    void deallocate(uint8_t* block, size_t bytes);
    bool operator==(const PixelAllocator&) const { return true; }
    bool operator!=(const PixelAllocator&) const { return false; }
};

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, int bitsPerPixel, bool bottomUp = false);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int BitsPerPixel() const { return bpp_; }
    int Stride() const { return stride_; }
    bool BottomUp() const { return bottomUp_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // The stored bytes, in storage order (a DIB section hands this out).
    uint8_t* Bits() { return bits_.data(); }
    const uint8_t* Bits() const { return bits_.data(); }
    size_t SizeBytes() const { return bits_.size(); }

    // Visual row y (0 = top), whatever the storage order.
    uint8_t* Row(int y) { return bits_.data() + StoredRow(y) * stride_; }
    const uint8_t* Row(int y) const { return bits_.data() + StoredRow(y) * stride_; }

    // Black outside the surface.
    COLORREF Get(int x, int y) const;
    void Set(int x, int y, COLORREF colour);       // ignored outside
    void Fill(const RECT& area, COLORREF colour);  // clipped to the surface
    void FillAll(COLORREF colour);
    // 1-bit pixels: the palette index (0 or 1).
    int Bit(int x, int y) const;
    void SetBit(int x, int y, int bit);

    RGBQUAD* Palette() { return palette_; }
    const RGBQUAD* Palette() const { return palette_; }

    // New size; the top-left part that both sizes share keeps its pixels, the rest takes `fill`.
    void Resize(int width, int height, COLORREF fill);

private:
    size_t StoredRow(int y) const { return bottomUp_ ? size_t(height_ - 1 - y) : size_t(y); }

    int width_ = 0;
    int height_ = 0;
    int bpp_ = 32;
    int stride_ = 0;
    bool bottomUp_ = false;
    std::vector<uint8_t, PixelAllocator> bits_;
    RGBQUAD palette_[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
};

// 32-bit pixels are stored as the bytes B, G, R, 0: the 0x00RRGGBB word on this machine.
inline uint32_t ColourToPixel32(COLORREF c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline COLORREF Pixel32ToColour(uint32_t p) {
    return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}
