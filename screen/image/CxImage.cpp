/*
 * Builds and owns one heap block holding the info header, a zeroed palette and padded pixel rows,
 * and gives pixel access by palette index or by colour. Create fills head_ first and copies it to
 * the front of the block; GetBits, GetPalette and the pixel accessors work from head_, effWidth_
 * and pixels_, which point into that block. Ghost lets another object share the block without
 * owning it, and Encode hands the image to the BMP writer that way.
 */
#include "screen/image/CxImage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "screen/image/CxIOFile.h"
#include "screen/image/CxImageBMP.h"

namespace {

// The largest image Create accepts, in units of 256 bits of pixel data.
constexpr uint64_t kMaxImageMemory = 256000000;

// Converts dots per inch to the header's pixels per metre, rounded: 96 dpi gives 96 * 10000 / 254
// = 3779.53, plus 0.5, truncated to 3780. A value below 1 is taken as 96.
int32_t PixelsPerMetre(int32_t dpi) {
    if (dpi < 1) {
        dpi = 96;
    }
    return static_cast<int32_t>(dpi * 10000.0 / 254.0 + 0.5);
}

// Snaps any depth up to a supported one: 0 becomes 1, 2 becomes 4, and anything above 8, such as
// 16 or 32, becomes 24.
uint32_t RoundBitCount(uint32_t bitCount) {
    if (bitCount <= 1) {
        return 1;
    }
    if (bitCount <= 4) {
        return 4;
    }
    if (bitCount <= 8) {
        return 8;
    }
    return 24;
}

}  // namespace

CxImage::CxImage(uint32_t /*imageType*/) {
    Startup();
}

CxImage::~CxImage() {
    Destroy();
}

void CxImage::Startup() {
    dib_ = nullptr;
    pixels_ = nullptr;
    ghost_ = nullptr;
    memset(&head_, 0, sizeof(head_));
    effWidth_ = 0;
    lastError_[0] = '\0';
    backgroundIndex_ = -1;
    backgroundColour_ = RGBQUAD{0, 0, 0, 0};
    xDpi_ = 96;
    yDpi_ = 96;
    enabled_ = true;
    head_.biXPelsPerMeter = PixelsPerMetre(xDpi_);
    head_.biYPelsPerMeter = PixelsPerMetre(yDpi_);
    lastColour_ = RGBQUAD{0, 0, 0, 0};
    lastIndex_ = 0;
    lastIndexValid_ = false;
}

bool CxImage::Destroy() {
    // A ghost shares another image's block, so nothing is freed and the pointers are kept.
    if (ghost_ != nullptr) {
        return false;
    }
    free(dib_);
    dib_ = nullptr;
    pixels_ = nullptr;
    return true;
}

void CxImage::SetLastError(const char* text) {
    snprintf(lastError_, sizeof(lastError_), "%s", text);
}

void* CxImage::Create(uint32_t width, uint32_t height, uint32_t bitCount, uint32_t /*imageType*/) {
    // Create starts by dropping the old block, so on a ghost it fails instead of overwriting a
    // borrowed header.
    if (!Destroy()) {
        return nullptr;
    }
    if (width == 0 || height == 0) {
        SetLastError("CxImage::Create : width and height must be greater than zero");
        return nullptr;
    }
    bitCount = RoundBitCount(bitCount);

    // Sizes are checked in 64 bits: a 32-bit product wraps for large images and would let a small
    // block through for a huge image.
    uint64_t rowBytes = ((uint64_t{width} * bitCount + 31) / 8) & ~uint64_t{3};
    // Each row is padded to a multiple of 4 bytes: width 10 at 24 bits gives (240 + 31) / 8 = 33,
    // masked down to 32.
    uint64_t imageBytes = rowBytes * height;
    // The last test keeps header, largest palette and rows summing within the 32 bits GetSize
    // returns; the middle two keep width and height positive as LONG fields.
    if (((uint64_t{width} * height * bitCount) >> 8) > kMaxImageMemory || width > INT32_MAX ||
        height > INT32_MAX || imageBytes > UINT32_MAX - 40 - 4 * 256) {
        SetLastError("CXIMAGE_MAX_MEMORY exceeded");
        return nullptr;
    }

    uint32_t coloursUsed = bitCount == 1 ? 2 : bitCount == 4 ? 16 : bitCount == 8 ? 256 : 0;
    effWidth_ = static_cast<uint32_t>(rowBytes);
    head_.biSize = sizeof(BITMAPINFOHEADER);
    head_.biWidth = static_cast<LONG>(width);
    head_.biHeight = static_cast<LONG>(height);
    head_.biPlanes = 1;
    head_.biBitCount = static_cast<WORD>(bitCount);
    head_.biCompression = BI_RGB;
    head_.biSizeImage = static_cast<DWORD>(imageBytes);
    head_.biClrUsed = coloursUsed;
    head_.biClrImportant = 0;
    lastIndexValid_ = false;

    dib_ = static_cast<uint8_t*>(malloc(GetSize()));
    if (dib_ == nullptr) {
        SetLastError("CxImage::Create can't allocate memory");
        return nullptr;
    }
    memset(dib_ + sizeof(BITMAPINFOHEADER), 0, GetPaletteSize());
    memcpy(dib_, &head_, sizeof(BITMAPINFOHEADER));
    pixels_ = dib_ + sizeof(BITMAPINFOHEADER) + GetPaletteSize();
    return dib_;
}

uint32_t CxImage::GetSize() const {
    return head_.biSize + head_.biSizeImage + GetPaletteSize();
}

uint8_t* CxImage::GetBits(uint32_t row) const {
    if (pixels_ == nullptr || row >= GetHeight()) {
        return nullptr;
    }
    return pixels_ + size_t{row} * effWidth_;
}

RGBQUAD* CxImage::GetPalette() const {
    if (dib_ == nullptr || !IsIndexed()) {
        return nullptr;
    }
    return reinterpret_cast<RGBQUAD*>(dib_ + sizeof(BITMAPINFOHEADER));
}

// Callers pass coordinates already inside the image. At 4 bits the even pixel is the high nibble
// (x = 0 shifts by 4, x = 1 by 0); at 1 bit pixel 0 is the top bit.
uint8_t CxImage::GetPixelIndex(int32_t x, int32_t y) const {
    const uint8_t* row = GetBits(static_cast<uint32_t>(y));
    switch (head_.biBitCount) {
        case 8:
            return row[x];
        case 4:
            return (row[x >> 1] >> ((1 - (x & 1)) * 4)) & 0x0F;
        default:
            return (row[x >> 3] >> (7 - (x & 7))) & 0x01;
    }
}

void CxImage::SetPixelIndex(int32_t x, int32_t y, uint8_t index) {
    uint8_t* row = GetBits(static_cast<uint32_t>(y));
    switch (head_.biBitCount) {
        case 8:
            row[x] = index;
            break;
        case 4: {
            int shift = (1 - (x & 1)) * 4;
            // Clears the pixel's nibble or bit, then ors in the index masked to that width,
            // leaving the other pixels sharing the byte unchanged.
            row[x >> 1] = static_cast<uint8_t>((row[x >> 1] & ~(0x0F << shift)) | ((index & 0x0F) << shift));
            break;
        }
        default: {
            int shift = 7 - (x & 7);
            row[x >> 3] = static_cast<uint8_t>((row[x >> 3] & ~(1 << shift)) | ((index & 1) << shift));
            break;
        }
    }
}

RGBQUAD CxImage::GetPixelColor(int32_t x, int32_t y, bool withAlpha) const {
    (void)withAlpha;  // the images here carry no alpha channel
    if (pixels_ == nullptr) {
        return backgroundColour_;
    }
    // Coordinates outside the image are moved to (0, 0) rather than refused, so a caller always
    // gets a colour back.
    if (x < 0 || y < 0 || static_cast<uint32_t>(x) >= GetWidth() || static_cast<uint32_t>(y) >= GetHeight()) {
        x = 0;
        y = 0;
    }
    if (IsIndexed()) {
        return GetPalette()[GetPixelIndex(x, y)];
    }
    const uint8_t* p = GetBits(static_cast<uint32_t>(y)) + 3 * x;
    return RGBQUAD{p[0], p[1], p[2], 0};
}

uint8_t CxImage::NearestIndex(RGBQUAD colour) {
    // A repeated lookup of the same colour skips the palette scan; the reserved byte is not
    // compared. Create resets this cache.
    if (lastIndexValid_ && lastColour_.rgbBlue == colour.rgbBlue && lastColour_.rgbGreen == colour.rgbGreen &&
        lastColour_.rgbRed == colour.rgbRed) {
        return lastIndex_;
    }
    const RGBQUAD* palette = GetPalette();
    // The start value is above the largest possible squared distance, 3 * 255 * 255 = 195075, so
    // the first entry always replaces it; a tie keeps the lower index.
    int64_t best = 200000;
    uint32_t found = 0;
    for (uint32_t i = 0; i < head_.biClrUsed; ++i) {
        int64_t db = palette[i].rgbBlue - colour.rgbBlue;
        int64_t dg = palette[i].rgbGreen - colour.rgbGreen;
        int64_t dr = palette[i].rgbRed - colour.rgbRed;
        int64_t distance = db * db + dg * dg + dr * dr;
        if (distance == 0) {
            found = i;
            break;
        }
        if (distance < best) {
            best = distance;
            found = i;
        }
    }
    lastColour_ = colour;
    lastIndex_ = static_cast<uint8_t>(found);
    lastIndexValid_ = true;
    return lastIndex_;
}

void CxImage::SetPixelColor(int32_t x, int32_t y, RGBQUAD colour) {
    if (pixels_ == nullptr || x < 0 || y < 0 || static_cast<uint32_t>(x) >= GetWidth() ||
        static_cast<uint32_t>(y) >= GetHeight()) {
        return;
    }
    if (IsIndexed()) {
        SetPixelIndex(x, y, NearestIndex(colour));
        return;
    }
    uint8_t* p = GetBits(static_cast<uint32_t>(y)) + 3 * x;
    p[0] = colour.rgbBlue;
    p[1] = colour.rgbGreen;
    p[2] = colour.rgbRed;
}

void CxImage::SetPixelColor(int32_t x, int32_t y, COLORREF colour) {
    SetPixelColor(x, y, RGBQUAD{GetBValue(colour), GetGValue(colour), GetRValue(colour), 0});
}

// Copies pointers, not pixels, so this object must not outlive from; setting ghost_ makes its
// Destroy, and so its destructor, free nothing.
void CxImage::Ghost(const CxImage* from) {
    dib_ = from->dib_;
    head_ = from->head_;
    effWidth_ = from->effWidth_;
    pixels_ = from->pixels_;
    backgroundIndex_ = from->backgroundIndex_;
    backgroundColour_ = from->backgroundColour_;
    xDpi_ = from->xDpi_;
    yDpi_ = from->yDpi_;
    ghost_ = from;
}

bool CxImage::Save(const char* fileName, uint32_t imageType) {
    FILE* stream = fopen(ToNativePath(fileName).c_str(), "wb");
    if (stream == nullptr) {
        return false;
    }
    CxIOFile file(stream, false);
    bool encoded = Encode(&file, imageType);
    fclose(stream);
    return encoded;
}

bool CxImage::Encode(CxFile* file, uint32_t imageType) {
    if (imageType != CXIMAGE_FORMAT_BMP) {
        SetLastError("Encode: Unknown format");
        return false;
    }
    CxImageBMP encoder;
    // The encoder borrows this image's block rather than copying it; its error text is copied back
    // here when it fails.
    encoder.Ghost(this);
    if (encoder.Encode(file)) {
        return true;
    }
    SetLastError(encoder.GetLastError());
    return false;
}
