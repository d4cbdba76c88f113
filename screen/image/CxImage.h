// An image held in memory as one packed DIB (info header, palette, pixel rows), the form GDI reads and
// writes with GetDIBits and CreateDIBSection. The screen reader turns a bitmap handle into a CxImage,
// reads its 24-bit rows directly through GetBits, and makes a new bitmap handle from it when it changed
// the pixels. Rows are stored bottom-up: stored row 0 is the bottom visual row.
//
// Nothing throws: a failing operation answers false or null and leaves its reason in lastError.
#pragma once

#include <cstdint>

#include "platform/Windows.h"

class CxFile;

// The image file types; BMP is the only one this program writes.
enum : uint32_t { CXIMAGE_FORMAT_UNKNOWN = 0, CXIMAGE_FORMAT_BMP = 1 };

class CxImage {
public:
    // The constructor and Create take an image type and keep none: only Save and Encode, which write a
    // file, look at one.
    explicit CxImage(uint32_t imageType = CXIMAGE_FORMAT_UNKNOWN);
    virtual ~CxImage();

    CxImage(const CxImage&) = delete;
    CxImage& operator=(const CxImage&) = delete;

    // A new image of this size; bitCount is rounded up to 1, 4, 8 or 24. The pixel rows are not cleared.
    void* Create(uint32_t width, uint32_t height, uint32_t bitCount, uint32_t imageType);
    // Frees the pixels; false for an image that only borrows another's (nothing is freed then).
    bool Destroy();

    bool CreateFromHBITMAP(HBITMAP bitmap, HPALETTE palette = nullptr);
    // A new bitmap owned by the caller: a 24-bit DIB section without a DC, a device bitmap with one.
    HBITMAP MakeBitmap(HDC dc = nullptr) const;

    uint32_t GetWidth() const { return head_.biWidth; }
    uint32_t GetHeight() const { return head_.biHeight; }
    uint32_t GetEffWidth() const { return effWidth_; }
    uint16_t GetBpp() const { return head_.biBitCount; }
    bool IsValid() const { return dib_ != nullptr; }
    bool IsIndexed() const { return head_.biClrUsed != 0; }
    const char* GetLastError() const { return lastError_; }

    // The stored row (0 = bottom), or null for an empty image or a row past the top.
    uint8_t* GetBits(uint32_t row = 0) const;
    // The packed DIB: info header, palette, rows.
    const void* GetDIB() const { return dib_; }
    // Header, palette and rows together, the size of the packed DIB.
    uint32_t GetSize() const;
    uint32_t GetPaletteSize() const { return head_.biClrUsed * sizeof(RGBQUAD); }
    RGBQUAD* GetPalette() const;

    // x, y in stored-row order. Outside the image the pixel at (0, 0) answers; an empty image
    // answers the background colour.
    RGBQUAD GetPixelColor(int32_t x, int32_t y, bool withAlpha = true) const;
    void SetPixelColor(int32_t x, int32_t y, RGBQUAD colour);
    void SetPixelColor(int32_t x, int32_t y, COLORREF colour);

    bool Save(const char* fileName, uint32_t imageType);
    virtual bool Encode(CxFile* file, uint32_t imageType);

protected:
    // This object borrows the header and pixels of another (used to hand an image to a format's
    // encoder without copying it).
    void Ghost(const CxImage* from);
    void SetLastError(const char* text);
    bool IsGhost() const { return ghost_ != nullptr; }

private:
    void Startup();
    uint8_t NearestIndex(RGBQUAD colour);
    uint8_t GetPixelIndex(int32_t x, int32_t y) const;
    void SetPixelIndex(int32_t x, int32_t y, uint8_t index);

protected:
    uint8_t* dib_;
    BITMAPINFOHEADER head_;
    uint32_t effWidth_;
    uint8_t* pixels_;
    const CxImage* ghost_;
    char lastError_[256];
    int32_t backgroundIndex_;
    RGBQUAD backgroundColour_;
    int32_t xDpi_;
    int32_t yDpi_;
    bool enabled_;

private:
    RGBQUAD lastColour_;
    uint8_t lastIndex_;
    bool lastIndexValid_;
};
