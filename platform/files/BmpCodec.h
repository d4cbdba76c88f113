// BMP files held in memory: the one reader and the one writer of the program and its tools. The reader
// takes 1, 4 and 8 bits per pixel with a palette (the program's own art may be drawn so), and 24 and 32
// bits, uncompressed or, at 32 bits, with colour masks of whole bytes. Every header field is checked
// against the file before a pixel is read; a file that is not one, not whole or too big is refused with
// the reason. The writer writes 24-bit files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Nothing the program or its tools draw or read comes near these; a file beyond them is damaged or
// hostile.
constexpr int64_t kMaxPictureFileBytes = int64_t{256} << 20;
constexpr int32_t kMaxPictureSide = 16384;
constexpr int64_t kMaxPicturePixels = int64_t{64} << 20;

// True when width x height is a picture size worth reading or writing.
bool IsSanePictureSize(int64_t width, int64_t height);

// The depths a reader takes: pictures of a screen come in 24 or 32 bits; the program's own art may
// also have a palette.
enum class BmpDepths { kTrueColour, kAny };

// Where a checked file's pixels lie. Valid while the file's bytes are.
struct BmpView {
    int32_t width = 0;
    int32_t height = 0;
    int bitsPerPixel = 0;
    bool topDown = false;
    const uint8_t* rows = nullptr;  // as stored
    size_t stride = 0;
    const uint8_t* palette = nullptr;  // B, G, R, unused per colour
    int colours = 0;
    int red = 2, green = 1, blue = 0;  // the byte of each colour in a pixel of 24 or 32 bits

    // Row y, counted from the top, as R, G, B bytes (3 x width); a palette index beyond the palette
    // reads as black.
    void ReadRow(int32_t y, uint8_t* rgb) const;
    // Every row so, top row first, with no padding (3 x width x height bytes).
    std::vector<uint8_t> Rgb() const;
    // The palette index of a 1-bit pixel.
    int Bit(int32_t x, int32_t y) const;

private:
    const uint8_t* Row(int32_t y) const;
};

// False, with the reason in `why`, for a file that is not a BMP file of a depth in `depths`.
bool ReadBmp(const uint8_t* data, size_t size, BmpDepths depths, BmpView* view, std::string* why);

// The 24-bit BMP file of a picture given as R, G, B rows, top row first, with no padding: bottom-up
// rows of B, G, R, padded to four bytes, 96 dpi.
std::vector<uint8_t> BmpFileBytes(int32_t width, int32_t height, const uint8_t* rgb);
// That file written to `path` whole or not at all (see WholeFile.h); false with the reason in `why`.
bool WriteBmpFile(const std::string& path, int32_t width, int32_t height, const uint8_t* rgb,
                  std::string* why = nullptr);
