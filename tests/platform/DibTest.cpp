// Device-independent bitmaps: rows read out bottom-up in the asked format, DIB sections written
// directly, and bitmaps made from DIB rows.
#include <cstring>
#include <vector>

#include "tests/platform/PlatformTestHelpers.h"
#include "tests/support/SimDesktopTest.h"

namespace {

class DibTest : public SimDesktopTest {};

// Builds an uncompressed header whose rows are padded to 32-bit boundaries. Width 3 at 24 bits
// gives (72 + 31) / 32 = 3 words, which is 12 bytes. The image size uses the absolute height, so a
// negative (top-down) height gets the same size as a positive one.
BITMAPINFOHEADER Header(LONG width, LONG height, WORD bits) {
    DWORD stride = DWORD(((width * bits + 31) / 32) * 4);
    return BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER),
                            width,
                            height,
                            1,
                            bits,
                            BI_RGB,
                            stride * DWORD(height < 0 ? -height : height),
                            3780,
                            3780,
                            0,
                            0};
}

// Gives each pixel its own colour, so a swapped channel or a misplaced pixel fails the comparison.
// For x up to 8 and y up to 1, every channel stays within a byte: 240, 40 and 95 at most.
COLORREF Pattern(int x, int y) {
    return RGB(x * 30, y * 40, 7 + x * 11);
}

TEST_F(DibTest, ScreenBitmapRowsArriveBottomUpAs24BitWithPaddedRows) {
    // Widths of three and nine pixels: rows converted pixel by pixel and four pixels at a time.
    for (int width : {3, 9}) {
        MemoryCanvas canvas(ColourBitmap(width, 2));
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < width; ++x) {
                SetPixel(canvas.dc(), x, y, Pattern(x, y));
            }
        }
        // A 24-bit row padded to four bytes: width 3 gives 9 bytes rounded to 12, and width 9
        // gives 27 rounded to 28.
        const int stride = (width * 3 + 3) / 4 * 4;
        BITMAPINFO info = {};
        info.bmiHeader = Header(width, 2, 24);
        // The 0xEE fill stops an unwritten pixel from matching by chance. Pixel (0, 0) of the
        // pattern is mostly zero.
        std::vector<uint8_t> rows(size_t(2 * stride), 0xEE);
        HDC screen = GetDC(nullptr);
        EXPECT_EQ(GetDIBits(screen, canvas.bitmap(), 0, 2, rows.data(), &info, DIB_RGB_COLORS), 2);
        ReleaseDC(nullptr, screen);

        // Rows are stored bottom-up, so stored row 0 is visual row 1. Each pixel's bytes are blue,
        // green and red, hence p[2], p[1], p[0].
        for (int stored = 0; stored < 2; ++stored) {
            int y = 1 - stored;
            for (int x = 0; x < width; ++x) {
                const uint8_t* p = &rows[size_t(stored * stride + x * 3)];
                EXPECT_EQ(RGB(p[2], p[1], p[0]), Pattern(x, y)) << width << ": " << x << "," << y;
            }
        }
    }
}

TEST_F(DibTest, WithoutRowsOnlyTheDescriptionIsFilled) {
    HBITMAP bitmap = ColourBitmap(5, 4);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    HDC screen = GetDC(nullptr);
    EXPECT_NE(GetDIBits(screen, bitmap, 0, 4, nullptr, &info, DIB_RGB_COLORS), 0);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(info.bmiHeader.biWidth, 5);
    EXPECT_EQ(info.bmiHeader.biHeight, 4);
    EXPECT_EQ(info.bmiHeader.biBitCount, 32);
    // Five 32-bit pixels make 20-byte rows, and four rows make 80 bytes.
    EXPECT_EQ(info.bmiHeader.biSizeImage, 80u);
    DeleteObject(bitmap);
}

// What the image class does: a DIB section filled byte for byte, then read back through GetDIBits.
TEST_F(DibTest, ADibSectionWrittenDirectlyReadsBackTheSame) {
    BITMAPINFO info = {};
    info.bmiHeader = Header(2, 2, 24);
    // Two rows of two 24-bit pixels: 6 bytes each, padded to 8, so bytes 6, 7, 14 and 15 are
    // padding.
    const uint8_t pixels[16] = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    HDC memory = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The memory DC serves only the creation call; the section and its bits are still used after
    // the DC is deleted.
    DeleteDC(memory);
    ASSERT_NE(bits, nullptr);
    std::memcpy(bits, pixels, sizeof(pixels));

    BITMAP bm;
    GetObjectA(section, sizeof(bm), &bm);
    EXPECT_EQ(bm.bmBitsPixel, 24);
    std::vector<uint8_t> back(16, 0);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDIBits(screen, section, 0, 2, back.data(), &info, DIB_RGB_COLORS), 2);
    ReleaseDC(nullptr, screen);
    // The padding indices are left out of the comparison.
    for (int i : {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13}) {
        EXPECT_EQ(back[size_t(i)], pixels[i]) << i;
    }
    // The stored bottom row is the visual bottom row.
    MemoryCanvas canvas(section);
    // Stored row 0 (bytes 1, 2, 3 as blue, green, red) is y = 1, giving RGB(3, 2, 1). Stored row
    // 1, pixel 1 (bytes 10, 11, 12) is (1, 0), giving RGB(12, 11, 10).
    EXPECT_EQ(GetPixel(canvas.dc(), 0, 1), RGB(3, 2, 1));
    EXPECT_EQ(GetPixel(canvas.dc(), 1, 0), RGB(12, 11, 10));
}

TEST_F(DibTest, ATopDownDibSectionStoresTheTopRowFirst) {
    BITMAPINFO info = {};
    // A negative height makes the section top-down, so the first four stored bytes are pixel (0,
    // 0).
    info.bmiHeader = Header(1, -2, 32);
    void* bits = nullptr;
    MemoryCanvas canvas(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    SetPixel(canvas.dc(), 0, 0, RGB(10, 20, 30));
    const uint8_t* stored = static_cast<const uint8_t*>(bits);
    EXPECT_EQ(RGB(stored[2], stored[1], stored[0]), RGB(10, 20, 30));
}

TEST_F(DibTest, MonochromeRowsComeWithTheirTwoColours) {
    // The second byte pads the one-row bitmap to a 16-bit boundary.
    const uint8_t pattern[2] = {0xA0, 0};  // 1 0 1
    HBITMAP mono = CreateBitmap(3, 1, 1, 1, pattern);
    // BITMAPINFO has room for one colour entry; the RGBQUAD placed right after it takes the second
    // entry of a 1-bit image's two-colour table.
    struct {
        BITMAPINFO info;
        RGBQUAD second;
    } described = {};
    described.info.bmiHeader = Header(3, 1, 1);
    uint32_t row = 0;
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDIBits(screen, mono, 0, 1, &row, &described.info, DIB_RGB_COLORS), 1);
    ReleaseDC(nullptr, screen);
    // One 1-bit row of three pixels pads to four bytes, and its first byte lands in the low byte
    // of the uint32_t on a little-endian machine.
    EXPECT_EQ(row & 0xFF, 0xA0u);
    EXPECT_EQ(described.info.bmiColors[0].rgbRed, 0);
    EXPECT_EQ(described.second.rgbRed, 255);
    DeleteObject(mono);
}

TEST_F(DibTest, CreateDIBitmapConvertsRowsIntoTheDCsFormat) {
    BITMAPINFO info = {};
    info.bmiHeader = Header(2, 1, 24);
    // Two 24-bit pixels in blue, green, red order, then two padding bytes.
    const uint8_t rows[8] = {30, 20, 10, 60, 50, 40, 0, 0};
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateDIBitmap(screen, &info.bmiHeader, CBM_INIT, rows, &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    BITMAP bm;
    GetObjectA(bitmap, sizeof(bm), &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    // The result is a device bitmap in the screen's 32-bit format, with no bits pointer, unlike a
    // DIB section.
    EXPECT_EQ(bm.bmBits, nullptr);
    MemoryCanvas canvas(bitmap);
    EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(canvas.dc(), 1, 0), RGB(40, 50, 60));
}

TEST_F(DibTest, UnsupportedFormatsAreRefused) {
    BITMAPINFO info = {};
    info.bmiHeader = Header(4, 4, 8);
    // The pointer starts non-null, so the test sees the refused call clear it.
    void* bits = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    // A zero width is refused even with a supported bit depth.
    info.bmiHeader = Header(0, 4, 24);
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
}

}  // namespace
