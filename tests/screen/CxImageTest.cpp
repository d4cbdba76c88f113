/*
 * Tests the image class: how Create sizes rows and picks the stored bit depth, its limits and
 * error texts, row addressing counted from the bottom, reads outside the image, nearest-palette
 * storage, the BMP bytes it encodes, saving to disk, and conversion to and from GDI bitmaps.
 * Encoded bytes go into an in-memory file so header fields can be checked at their offsets. The
 * bitmap tests use the screen fixture for GDI work.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "screen/image/CxFile.h"
#include "screen/image/CxImage.h"
#include "screen/image/CxImageBMP.h"

namespace {

// A file in memory, so the encoder's bytes can be inspected.
class MemoryFile : public CxFile {
public:
    // Each Write appends here, in call order; U32 and U16 read fields back out of it.
    std::vector<uint8_t> bytes;

    bool Close() override { return true; }
    size_t Read(void*, size_t, size_t) override { return 0; }
    // Appends size times count bytes and reports every item written, so a short write never
    // happens.
    size_t Write(const void* buffer, size_t size, size_t count) override {
        auto* p = static_cast<const uint8_t*>(buffer);
        bytes.insert(bytes.end(), p, p + size * count);
        return count;
    }
    // Seek and Read never succeed: the file only records what is written to it.
    bool Seek(int32_t, int32_t) override { return false; }
    int32_t Tell() override { return static_cast<int32_t>(bytes.size()); }
    int32_t Size() override { return static_cast<int32_t>(bytes.size()); }
    bool Flush() override { return true; }
    bool Eof() override { return true; }
    int32_t Error() override { return 0; }
    int32_t GetC() override { return -1; }

    // Little-endian, as BMP headers store their fields; the top byte is widened to uint32_t before
    // the 24-bit shift so that a byte of 0x80 or more does not shift into an int's sign bit.
    uint32_t U32(size_t at) const {
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t{bytes[at + 3]} << 24;
    }
    uint32_t U16(size_t at) const { return bytes[at] | bytes[at + 1] << 8; }
};

std::string TempPath(const char* name) {
    return ::testing::TempDir() + name;
}

// Returns -1 when the file cannot be opened, so a missing file is told apart from an empty one,
// which gives 0.
long FileSize(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr) {
        return -1;
    }
    fseek(f, 0, SEEK_END);
    long size = ftell(f);
    fclose(f);
    return size;
}

}  // namespace

TEST(CxImage, RowsArePaddedToFourBytes) {
    // effWidth is bytes per stored row after padding: width 10 at 24 bits is 30 bytes, padded to
    // 32; width 33 at 1 bit is 5 bytes, padded to 8; width 9 at 4 bits is 4.5, so 5 bytes, padded
    // to 8. storedBitCount is the depth actually kept: 32 and 16 become 24, 2 becomes 4, 6 becomes
    // 8, 0 becomes 1.
    struct Case {
        uint32_t width, bitCount, effWidth, storedBitCount;
    } cases[] = {
        {10, 24, 32, 24}, {1, 24, 4, 24}, {4, 24, 12, 24}, {3, 32, 12, 24}, {3, 16, 12, 24},
        {33, 1, 8, 1},    {9, 2, 8, 4},   {5, 6, 8, 8},    {1, 0, 4, 1},
    };
    for (const Case& c : cases) {
        CxImage image;
        ASSERT_NE(image.Create(c.width, 2, c.bitCount, 0), nullptr) << c.width << " x " << c.bitCount;
        EXPECT_EQ(image.GetEffWidth(), c.effWidth) << c.width << " x " << c.bitCount;
        EXPECT_EQ(image.GetBpp(), c.storedBitCount) << c.width << " x " << c.bitCount;
        // Every stored depth other than 24 is expected to be indexed.
        EXPECT_EQ(image.IsIndexed(), c.storedBitCount != 24);
    }
}

TEST(CxImage, CreateRefusesEmptyAndHugeImages) {
    CxImage image;
    EXPECT_EQ(image.Create(0, 5, 24, 0), nullptr);
    EXPECT_STREQ(image.GetLastError(), "CxImage::Create : width and height must be greater than zero");
    EXPECT_EQ(image.Create(5, 0, 24, 0), nullptr);

    // Too big for the limit...
    EXPECT_EQ(image.Create(100000, 100000, 24, 0), nullptr);
    EXPECT_STREQ(image.GetLastError(), "CXIMAGE_MAX_MEMORY exceeded");
    // ...and a size whose 32-bit product wraps to a small number must not slip through with a small block.
    EXPECT_EQ(image.Create(65536, 65536, 24, 0), nullptr);
    // 65536 times 65536 is 2 to the 32, which wraps to 0 in 32 bits; it must still be refused with
    // the limit text, not taken as a tiny image.
    EXPECT_STREQ(image.GetLastError(), "CXIMAGE_MAX_MEMORY exceeded");
    // A refused Create leaves the image invalid.
    EXPECT_FALSE(image.IsValid());
}

TEST(CxImage, GetBitsCountsStoredRowsFromTheBottom) {
    CxImage image;
    ASSERT_NE(image.Create(3, 4, 24, 0), nullptr);
    // With 4 rows, index 4 is one past the last stored row, so it yields null.
    EXPECT_EQ(image.GetBits(4), nullptr);
    ASSERT_NE(image.GetBits(0), nullptr);
    // Width 3 at 24 bits is 9 bytes, padded to 12, so consecutive stored rows start 12 bytes
    // apart.
    EXPECT_EQ(image.GetBits(1), image.GetBits(0) + image.GetEffWidth());

    image.SetPixelColor(1, 0, RGB(10, 20, 30));  // stored row 0: the bottom visual row
    // Skips the three bytes of pixel 0 to reach pixel 1.
    const uint8_t* p = image.GetBits(0) + 3;
    EXPECT_EQ(p[0], 30);  // B, G, R
    EXPECT_EQ(p[1], 20);
    EXPECT_EQ(p[2], 10);

    CxImage empty;
    EXPECT_EQ(empty.GetBits(0), nullptr);
}

TEST(CxImage, PixelsOutsideReadAsTheFirstPixel) {
    CxImage image;
    ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            image.SetPixelColor(x, y, RGB(x * 100 + 1, y * 100 + 1, 7));
        }
    }
    image.SetPixelColor(5, 5, RGB(0, 0, 0));  // ignored
    // (-1, 9) lies outside on both axes and reads as pixel (0, 0), whose red and green are both 1.
    RGBQUAD outside = image.GetPixelColor(-1, 9);
    RGBQUAD origin = image.GetPixelColor(0, 0);
    EXPECT_EQ(outside.rgbRed, origin.rgbRed);
    EXPECT_EQ(outside.rgbGreen, origin.rgbGreen);
    // Red of pixel (1, 1) is 1 * 100 + 1.
    EXPECT_EQ(image.GetPixelColor(1, 1).rgbRed, 101);
}

TEST(CxImage, IndexedImagesStoreTheNearestPaletteColour) {
    CxImage image;
    ASSERT_NE(image.Create(9, 2, 1, 0), nullptr);
    RGBQUAD* palette = image.GetPalette();
    ASSERT_NE(palette, nullptr);
    palette[0] = RGBQUAD{0, 0, 0, 0};
    palette[1] = RGBQUAD{255, 255, 255, 0};
    image.SetPixelColor(8, 1, RGB(250, 240, 230));  // nearer white
    image.SetPixelColor(7, 1, RGB(20, 10, 0));      // nearer black
    EXPECT_EQ(image.GetPixelColor(8, 1).rgbRed, 255);
    EXPECT_EQ(image.GetPixelColor(7, 1).rgbRed, 0);
    // The ninth pixel of a 1-bit row lives in the second byte, most significant bit first (the rows
    // are not cleared, so only the two bits written are known).
    EXPECT_EQ(image.GetBits(1)[1] & 0x80, 0x80);
    // Bit 0x01 of byte 0 is the eighth pixel, x = 7, which was stored as black, palette index 0.
    EXPECT_EQ(image.GetBits(1)[0] & 0x01, 0x00);
}

TEST(CxImageBMP, TenByFourteenImageHasTheFileLayoutViewersExpect) {
    CxImage image;
    ASSERT_NE(image.Create(10, 14, 24, 0), nullptr);
    for (uint32_t row = 0; row < 14; ++row) {
        // Each stored row is filled with its own number, so the pixel bytes in the file show the
        // order the rows were written in.
        memset(image.GetBits(row), static_cast<int>(row), image.GetEffWidth());
    }
    MemoryFile file;
    ASSERT_TRUE(image.Encode(&file, CXIMAGE_FORMAT_BMP));

    // 54 header bytes plus 14 rows of 32 bytes (10 pixels times 3 is 30, padded to 32) is 502.
    ASSERT_EQ(file.bytes.size(), 502u);
    EXPECT_EQ(file.bytes[0], 'B');
    EXPECT_EQ(file.bytes[1], 'M');
    EXPECT_EQ(file.U32(2), 502u);    // bfSize
    EXPECT_EQ(file.U32(6), 0u);      // reserved
    EXPECT_EQ(file.U32(10), 54u);    // bfOffBits
    EXPECT_EQ(file.U32(14), 40u);    // biSize
    EXPECT_EQ(file.U32(18), 10u);    // width
    EXPECT_EQ(file.U32(22), 14u);    // height, positive: bottom-up
    EXPECT_EQ(file.U16(26), 1u);     // planes
    EXPECT_EQ(file.U16(28), 24u);    // bit count
    EXPECT_EQ(file.U32(30), 0u);     // BI_RGB
    EXPECT_EQ(file.U32(34), 448u);   // effWidth x height
    // 3780 pixels per metre is 96 per inch, since 96 / 0.0254 is about 3780.
    EXPECT_EQ(file.U32(38), 3780u);  // 96 dpi
    EXPECT_EQ(file.U32(42), 3780u);
    EXPECT_EQ(file.U32(46), 0u);  // no palette
    EXPECT_EQ(file.U32(50), 0u);
    EXPECT_EQ(file.bytes[54], 0);       // stored row 0 first
    EXPECT_EQ(file.bytes[54 + 32], 1);  // then stored row 1
}

TEST(CxImageBMP, IndexedImageWritesItsPalette) {
    CxImage image;
    ASSERT_NE(image.Create(3, 2, 8, 0), nullptr);
    MemoryFile file;
    ASSERT_TRUE(image.Encode(&file, CXIMAGE_FORMAT_BMP));
    // The 8-bit palette has 256 entries of 4 bytes (1024), and each row of 3 bytes is padded to 4,
    // so two rows add 8.
    EXPECT_EQ(file.U32(10), 54u + 1024u);
    EXPECT_EQ(file.U32(46), 256u);
    EXPECT_EQ(file.bytes.size(), 54u + 1024u + 8u);
}

TEST(CxImageBMP, EncodeFailuresLeaveTheirText) {
    CxImage image;
    MemoryFile file;
    EXPECT_FALSE(image.Encode(&file, CXIMAGE_FORMAT_BMP));
    EXPECT_STREQ(image.GetLastError(), "null image!!!");

    ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
    EXPECT_FALSE(image.Encode(nullptr, CXIMAGE_FORMAT_BMP));
    EXPECT_STREQ(image.GetLastError(), "null file handler");
    // A failed encode writes nothing, which is checked after both failures.
    EXPECT_FALSE(image.Encode(&file, 2));
    EXPECT_STREQ(image.GetLastError(), "Encode: Unknown format");
    EXPECT_TRUE(file.bytes.empty());
}

TEST(CxImageBMP, SaveWithAnUnknownTypeLeavesAnEmptyFile) {
    CxImage image;
    ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
    std::string path = TempPath("cximage-unknown.bmp");
    // A failed save still leaves a file of zero length behind.
    EXPECT_FALSE(image.Save(path.c_str(), 2));
    EXPECT_EQ(FileSize(path), 0);
    EXPECT_TRUE(image.Save(path.c_str(), CXIMAGE_FORMAT_BMP));
    // Each row is 2 pixels times 3 bytes, padded to 8.
    EXPECT_EQ(FileSize(path), 54 + 8 * 2);
    // Saving into a directory that does not exist fails.
    EXPECT_FALSE(image.Save(TempPath("no-such-dir/x.bmp").c_str(), CXIMAGE_FORMAT_BMP));
    remove(path.c_str());
}

using CxImageBitmaps = ScreenFixture;

TEST_F(CxImageBitmaps, ScreenBitmapBecomesATwentyFourBitImage) {
    HBITMAP bitmap = MakeScreenBitmap(3, 2, [](int x, int y) { return RGB(x * 50, y * 60, 7); });
    CxImage image;
    ASSERT_TRUE(image.CreateFromHBITMAP(bitmap));
    EXPECT_FALSE(image.IsIndexed());
    EXPECT_EQ(image.GetBpp(), 24);
    EXPECT_EQ(image.GetWidth(), 3u);
    // (2, 1) gives red 2 * 50 and green 0 * 60, so the screen's top row y = 0 is stored as row 1.
    RGBQUAD topRight = image.GetPixelColor(2, 1);  // stored row 1 is the top visual row
    EXPECT_EQ(topRight.rgbRed, 100);
    EXPECT_EQ(topRight.rgbGreen, 0);
    EXPECT_EQ(topRight.rgbBlue, 7);
    DeleteObject(bitmap);
}

TEST_F(CxImageBitmaps, MakeBitmapRoundTripsThePixels) {
    CxImage image;
    ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
    image.SetPixelColor(0, 0, RGB(1, 2, 3));
    image.SetPixelColor(1, 0, RGB(4, 5, 6));
    image.SetPixelColor(0, 1, RGB(7, 8, 9));
    image.SetPixelColor(1, 1, RGB(250, 251, 252));
    HBITMAP bitmap = image.MakeBitmap(nullptr);
    ASSERT_NE(bitmap, nullptr);
    // The image's pixel (0, 0) comes out at screen row 1, the bottom row of a 2-row bitmap.
    EXPECT_EQ(ReadPixel(bitmap, 0, 1), RGB(1, 2, 3));  // stored row 0 is the bottom visual row
    EXPECT_EQ(ReadPixel(bitmap, 1, 0), RGB(250, 251, 252));

    CxImage back;
    // Converting the bitmap back undoes the row flip, so every pixel matches the original.
    ASSERT_TRUE(back.CreateFromHBITMAP(bitmap));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            RGBQUAD a = image.GetPixelColor(x, y);
            RGBQUAD b = back.GetPixelColor(x, y);
            EXPECT_EQ(a.rgbRed, b.rgbRed);
            EXPECT_EQ(a.rgbGreen, b.rgbGreen);
            EXPECT_EQ(a.rgbBlue, b.rgbBlue);
        }
    }
    DeleteObject(bitmap);

    CxImage empty;
    // An empty image gives no bitmap, and a null handle cannot be converted.
    EXPECT_EQ(empty.MakeBitmap(nullptr), nullptr);
    EXPECT_FALSE(empty.CreateFromHBITMAP(nullptr));
}
