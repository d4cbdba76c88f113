/*
 * Keeps pixels in a vector whose allocator recycles large blocks, and reads and writes them by
 * format: 32 and 24 bits as blue, green, red bytes, and 1 bit through the two-entry palette, with
 * the nearer entry chosen on write. Row maps visual rows to storage rows, so bottom-up order is
 * handled in one place. Fill writes 32-bit rows as whole words and otherwise goes pixel by pixel
 * through Set. Resize builds a new surface and copies the shared top-left block into it.
 */
#include "platform/gdi/Surface.h"

#include <algorithm>
#include <cstring>

namespace {

// Only blocks of at least 64 KB are pooled, and at most eight are kept.
const size_t kPooledMinimum = 64 * 1024;
const size_t kPooledBlocks = 8;

struct FreeBlock {
    uint8_t* block;
    size_t bytes;
};

std::vector<FreeBlock>& FreeBlocks() {
    static std::vector<FreeBlock>* blocks = new std::vector<FreeBlock>();  // outlives every Surface
    return *blocks;
}

}  // namespace

uint8_t* PixelAllocator::allocate(size_t bytes) {
    // A pooled block is handed out only for exactly the size asked, and the first match is taken
    // out of the pool; any other request gets fresh memory.
    if (bytes >= kPooledMinimum) {
        auto& blocks = FreeBlocks();
        for (size_t i = 0; i < blocks.size(); ++i) {
            if (blocks[i].bytes == bytes) {
                uint8_t* block = blocks[i].block;
                blocks.erase(blocks.begin() + long(i));
                return block;
            }
        }
    }
    return static_cast<uint8_t*>(::operator new(bytes));
}

void PixelAllocator::deallocate(uint8_t* block, size_t bytes) {
    auto& blocks = FreeBlocks();
    if (bytes >= kPooledMinimum) {
        // When the pool is full, the oldest block (the front) is freed to make room, so the pool
        // holds the eight most recently freed large blocks.
        if (blocks.size() == kPooledBlocks) {
            ::operator delete(blocks.front().block);
            blocks.erase(blocks.begin());
        }
        blocks.push_back(FreeBlock{block, bytes});
        return;
    }
    ::operator delete(block);
}

namespace {

int StrideFor(int width, int bpp) {
    // Rows are padded to whole 32-bit words: width 10 at 24 bits is 240 bits, (240 + 31) / 32 = 8
    // words, so 32 bytes; at 1 bit, 10 bits take 4 bytes.
    return ((width * bpp + 31) / 32) * 4;
}

}  // namespace

// Negative sizes become 0, and the pixels start as zero bytes, which read as black in every format
// with the default palette.
Surface::Surface(int width, int height, int bitsPerPixel, bool bottomUp)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bpp_(bitsPerPixel),
      stride_(StrideFor(width_, bitsPerPixel)),
      bottomUp_(bottomUp),
      bits_(size_t(stride_) * size_t(height_), 0) {}

COLORREF Surface::Get(int x, int y) const {
    if (!Contains(x, y)) {
        return 0;
    }
    const uint8_t* row = Row(y);
    switch (bpp_) {
        case 32: {
            const uint8_t* p = row + x * 4;
            // Bytes are stored blue first, so they are reversed into COLORREF's
            // red-in-the-low-byte order.
            return RGB(p[2], p[1], p[0]);
        }
        case 24: {
            const uint8_t* p = row + x * 3;
            return RGB(p[2], p[1], p[0]);
        }
        default: {
            // 1-bit pixels read the palette entry their bit selects.
            const RGBQUAD& q = palette_[Bit(x, y)];
            return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
        }
    }
}

void Surface::Set(int x, int y, COLORREF colour) {
    if (!Contains(x, y)) {
        return;
    }
    uint8_t* row = Row(y);
    switch (bpp_) {
        case 32: {
            uint8_t* p = row + x * 4;
            p[0] = GetBValue(colour);
            p[1] = GetGValue(colour);
            p[2] = GetRValue(colour);
            // The fourth byte is written as 0, matching ColourToPixel32, so word fills and
            // per-pixel writes agree.
            p[3] = 0;
            break;
        }
        case 24: {
            uint8_t* p = row + x * 3;
            p[0] = GetBValue(colour);
            p[1] = GetGValue(colour);
            p[2] = GetRValue(colour);
            break;
        }
        default: {
            // The nearer of the two palette colours; a monochrome bitmap's white is index 1.
            auto distance = [colour](const RGBQUAD& q) {
                int dr = GetRValue(colour) - q.rgbRed, dg = GetGValue(colour) - q.rgbGreen,
                    db = GetBValue(colour) - q.rgbBlue;
                return dr * dr + dg * dg + db * db;
            };
            // Index 1 wins only when it is strictly nearer, so ties go to 0; mid grey 0x808080 is
            // 3*128² from black and 3*127² from white, so it becomes white.
            SetBit(x, y, distance(palette_[1]) < distance(palette_[0]) ? 1 : 0);
            break;
        }
    }
}

int Surface::Bit(int x, int y) const {
    if (!Contains(x, y) || bpp_ != 1) {
        return 0;
    }
    // Bits are packed most significant first: x = 10 is in byte 1, shifted right by 7 - 2 = 5.
    return (Row(y)[x >> 3] >> (7 - (x & 7))) & 1;
}

void Surface::SetBit(int x, int y, int bit) {
    if (!Contains(x, y) || bpp_ != 1) {
        return;
    }
    uint8_t& byte = Row(y)[x >> 3];
    uint8_t mask = uint8_t(0x80 >> (x & 7));
    byte = bit ? uint8_t(byte | mask) : uint8_t(byte & ~mask);
}

void Surface::Fill(const RECT& area, COLORREF colour) {
    // The area is clamped to the surface first, so a rectangle lying wholly outside leaves an
    // empty range and no loop runs.
    int left = std::max<int>(area.left, 0), top = std::max<int>(area.top, 0);
    int right = std::min<int>(area.right, width_), bottom = std::min<int>(area.bottom, height_);
    if (bpp_ == 32) {
        uint32_t pixel = ColourToPixel32(colour);
        for (int y = top; y < bottom; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(Row(y));
            // std::max keeps the end from falling before the start when the clamped rectangle is
            // inverted.
            std::fill(row + left, row + std::max(left, right), pixel);
        }
        return;
    }
    // Other depths go through Set, so each 1-bit pixel gets its nearest palette entry.
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            Set(x, y, colour);
        }
    }
}

void Surface::FillAll(COLORREF colour) {
    Fill(RECT{0, 0, width_, height_}, colour);
}

void Surface::Resize(int width, int height, COLORREF fill) {
    Surface resized(width, height, bpp_, bottomUp_);
    // The palette is copied before the fill, so a 1-bit fill picks its indices from the same
    // palette as the old pixels.
    std::memcpy(resized.palette_, palette_, sizeof(palette_));
    resized.FillAll(fill);
    int rows = std::min(height_, resized.height_);
    // Rows are copied by visual index through Row, so bottom-up storage keeps the picture upright;
    // a shared width of 10 at 24 bits copies (240 + 7) / 8 = 30 bytes.
    int bytes = (std::min(width_, resized.width_) * bpp_ + 7) / 8;
    for (int y = 0; y < rows; ++y) {
        std::memcpy(resized.Row(y), Row(y), size_t(bytes));
    }
    *this = std::move(resized);
}
