// Device-independent bitmaps: reading a bitmap's rows out in a chosen format (GetDIBits), DIB sections
// whose rows the caller writes directly, and bitmaps made from DIB rows (CreateDIBitmap).
#include <cstdlib>
#include <cstring>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"

namespace {

// A validated BITMAPINFOHEADER in the form the row copies here need.
struct DibShape {
    int width;
    int height;  // rows, always positive
    int bpp;
    bool bottomUp;
    // These are bytes per stored row, padded to a multiple of 4. Ten pixels at 24 bits take (240 +
    // 31) / 32 * 4 = 32 bytes, and at 1 bit they take 4.
    int stride;
};

bool ShapeOf(const BITMAPINFOHEADER& header, DibShape& shape) {
    int bpp = header.biBitCount;
    // Only uncompressed 1, 24 and 32-bit DIBs with a positive width and a non-zero height pass; a
    // negative height means top-down rows.
    if (header.biWidth <= 0 || header.biHeight == 0 || header.biCompression != BI_RGB ||
        (bpp != 1 && bpp != 24 && bpp != 32)) {
        return false;
    }
    shape.width = header.biWidth;
    shape.height = std::abs(header.biHeight);
    shape.bpp = bpp;
    shape.bottomUp = header.biHeight > 0;
    shape.stride = ((shape.width * bpp + 31) / 32) * 4;
    return true;
}

// One visual row of `from` written in the DIB format of `bpp` (1-bit output by the nearer palette
// colour unless both are 1-bit, which copies the indexes).
void WriteRow(const Surface& from, int y, int width, uint8_t* out, int bpp, const RGBQUAD* palette) {
    const uint8_t* row = from.Row(y);
    int fromBpp = from.BitsPerPixel();
    if (bpp == fromBpp && bpp != 1) {
        // At the same depth above 1 bit, the pixel bytes are copied as they are.
        std::memcpy(out, row, size_t(width) * size_t(bpp / 8));
        return;
    }
    if (bpp == 24 && fromBpp == 32) {
        for (int x = 0; x < width; ++x) {
            // Going from 32 to 24 bits keeps the first three bytes of each pixel and drops the
            // fourth.
            out[3 * x] = row[4 * x];
            out[3 * x + 1] = row[4 * x + 1];
            out[3 * x + 2] = row[4 * x + 2];
        }
        return;
    }
    // Any other pair converts pixel by pixel through a one-row surface of the target depth, whose
    // padded row is then copied out.
    Surface one(width, 1, bpp);
    if (bpp == 1) {
        std::memcpy(one.Palette(), palette, 2 * sizeof(RGBQUAD));
    }
    for (int x = 0; x < width; ++x) {
        if (bpp == 1 && fromBpp == 1) {
            one.SetBit(x, 0, from.Bit(x, y));
        } else {
            one.Set(x, 0, from.Get(x, y));
        }
    }
    std::memcpy(out, one.Row(0), size_t(one.Stride()));
}

// Fills the header's description fields for a bitmap of this shape.
void Describe(BITMAPINFOHEADER& header, const Surface& pixels, int bpp) {
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = pixels.Width();
    // A non-zero height from the caller is kept, so its sign, the row order asked for, stays. Zero
    // becomes the bitmap's positive height.
    if (header.biHeight == 0) {
        header.biHeight = pixels.Height();
    }
    header.biPlanes = 1;
    header.biBitCount = WORD(bpp);
    header.biCompression = BI_RGB;
    // For 10 x 3 at 24 bits, rows are 32 bytes and the image is 96 bytes.
    header.biSizeImage = DWORD(((pixels.Width() * bpp + 31) / 32) * 4 * pixels.Height());
    header.biClrUsed = bpp == 1 ? 2 : 0;
}

// A surface of the DIB's shape holding its rows (top-down order fixed up).
Surface FromDib(const DibShape& shape, const void* bits, const BITMAPINFO* info) {
    Surface dib(shape.width, shape.height, shape.bpp, shape.bottomUp);
    if (shape.bpp == 1) {
        std::memcpy(dib.Palette(), info->bmiColors, 2 * sizeof(RGBQUAD));
    }
    if (bits) {
        // When bits are given, dib.SizeBytes() bytes are read from them; null bits leave the
        // surface as constructed.
        std::memcpy(dib.Bits(), bits, dib.SizeBytes());
    }
    return dib;
}

}  // namespace

int GetDIBits(HDC dc, HBITMAP handle, UINT startScan, UINT scanLines, LPVOID bits, LPBITMAPINFO info,
              UINT usage) {
    GdiBitmap* bitmap = GdiFindBitmap(handle);
    if (!bitmap || !info || usage != DIB_RGB_COLORS || !GdiFindDC(dc)) {
        return 0;
    }
    const Surface& pixels = bitmap->pixels;
    BITMAPINFOHEADER& header = info->bmiHeader;
    if (!bits) {
        // Only a description is asked for.
        Describe(header, pixels, header.biBitCount ? header.biBitCount : pixels.BitsPerPixel());
        return pixels.Height();
    }
    DibShape shape;
    if (!ShapeOf(header, shape)) {
        return 0;
    }
    if (shape.bpp == 1) {
        static const RGBQUAD kMonochrome[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
        // A 1-bit bitmap gives its own two colours, and deeper ones are reduced against black and
        // white. Writing the palette into info first lets WriteRow read it back as the target
        // palette.
        const RGBQUAD* palette = pixels.BitsPerPixel() == 1 ? pixels.Palette() : kMonochrome;
        std::memcpy(info->bmiColors, palette, 2 * sizeof(RGBQUAD));
    }
    int height = pixels.Height();
    // Each row copies only as many pixels as both the bitmap and the caller's header allow.
    int width = pixels.Width() < shape.width ? pixels.Width() : shape.width;
    uint8_t* out = static_cast<uint8_t*>(bits);
    int copied = 0;
    // Scan lines count from the bottom of a bottom-up DIB and from the top of a top-down one.
    for (UINT line = startScan; line < startScan + scanLines && int(line) < height; ++line) {
        int visualRow = shape.bottomUp ? height - 1 - int(line) : int(line);
        WriteRow(pixels, visualRow, width, out + size_t(copied) * size_t(shape.stride), shape.bpp,
                 info->bmiColors);
        ++copied;
    }
    return copied;
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD) {
    DibShape shape;
    if (bits) {
        *bits = nullptr;
    }
    // A non-null section handle is refused; the pixels always live in the bitmap itself.
    if (!info || usage != DIB_RGB_COLORS || section || !ShapeOf(info->bmiHeader, shape)) {
        return nullptr;
    }
    HBITMAP handle = NewBitmap(shape.width, shape.height, shape.bpp, shape.bottomUp);
    GdiBitmap* bitmap = GdiFindBitmap(handle);
    if (!bitmap) {
        return nullptr;
    }
    bitmap->dibSection = true;
    if (shape.bpp == 1) {
        std::memcpy(bitmap->pixels.Palette(), info->bmiColors, 2 * sizeof(RGBQUAD));
    }
    // The pointer goes straight to the bitmap's pixel storage, so the caller's writes change the
    // bitmap with no copy.
    if (bits) {
        *bits = bitmap->pixels.Bits();
    }
    return handle;
}

HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
    if (!header || header->biWidth <= 0 || header->biHeight == 0) {
        return nullptr;
    }
    // The bitmap is made through CreateCompatibleBitmap with the header's width and row count.
    // Without CBM_INIT it is returned with its pixels as created.
    HBITMAP handle = CreateCompatibleBitmap(dc, header->biWidth, std::abs(header->biHeight));
    GdiBitmap* bitmap = GdiFindBitmap(handle);
    if (!bitmap || !(init & CBM_INIT)) {
        return handle;
    }
    DibShape shape;
    if (!info || usage != DIB_RGB_COLORS || !ShapeOf(info->bmiHeader, shape)) {
        // The new bitmap is deleted so that a bad info leaves no counted object behind.
        DeleteObject(handle);
        return nullptr;
    }
    Surface dib = FromDib(shape, bits, info);
    Surface& to = bitmap->pixels;
    // Pixels are copied over the overlap of the two sizes through Get and Set, which convert
    // between depths; FromDib has already fixed the row order.
    for (int y = 0; y < to.Height() && y < dib.Height(); ++y) {
        for (int x = 0; x < to.Width() && x < dib.Width(); ++x) {
            to.Set(x, y, dib.Get(x, y));
        }
    }
    return handle;
}
