/*
 * Checks the embedded art at the byte level. Each bitmap is found by id, has the BMP signature,
 * the width and height listed in BitmapSizes, 24 bits per pixel and a file size equal to its
 * resource size, and loads through LoadTemplateBitmap at that size. Each icon exists in every size
 * in IconPixels, and some of its pixels, but fewer than three quarters, have the transparent
 * colour. Ids and sizes that are not listed find nothing.
 */
#include <gtest/gtest.h>

#include "res/BitmapSizes.h"
#include "res/EmbeddedResources.h"
#include "screen/image/TemplateBitmaps.h"

namespace {

// Reads the four bytes as a little-endian unsigned value, as BMP header fields are stored.
uint32_t Read32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

struct BmpHeader {
    int32_t width;
    int32_t height;
    int32_t bitCount;
    uint32_t fileSize;
};

BmpHeader ReadHeader(const EmbeddedResource& r) {
    EXPECT_GE(r.size, 54u);
    EXPECT_EQ(r.data[0], 'B');
    EXPECT_EQ(r.data[1], 'M');
    // The BMP header holds the file size at byte 2, the width at 18, the height at 22 and the
    // 16-bit bit count at 28.
    return BmpHeader{static_cast<int32_t>(Read32(r.data + 18)), static_cast<int32_t>(Read32(r.data + 22)),
                     r.data[28] | r.data[29] << 8, Read32(r.data + 2)};
}

TEST(EmbeddedArt, EveryBitmapIsA24BitFileOfItsSizeAndLoadsAsABitmap) {
    for (const BitmapSize& expected : BitmapSizes) {
        SCOPED_TRACE(expected.id);
        const EmbeddedResource* r = FindEmbeddedBitmap(expected.id);
        ASSERT_NE(r, nullptr);
        BmpHeader h = ReadHeader(*r);
        EXPECT_EQ(h.width, expected.width);
        EXPECT_EQ(h.height, expected.height);
        EXPECT_EQ(h.bitCount, 24);
        EXPECT_EQ(h.fileSize, r->size);

        HBITMAP bitmap = LoadTemplateBitmap(expected.id);
        ASSERT_NE(bitmap, nullptr);
        SIZE size = GetBitmapSize(bitmap);
        EXPECT_EQ(size.cx, expected.width);
        EXPECT_EQ(size.cy, expected.height);
        DeleteObject(bitmap);
    }
}

TEST(EmbeddedArt, EveryIconHasBothSizesWithATransparentBorderAndAPicture) {
    for (int32_t id : IconIds) {
        for (int32_t pixels : IconPixels) {
            SCOPED_TRACE(id * 100 + pixels);
            const EmbeddedResource* r = FindEmbeddedIcon(id, pixels);
            ASSERT_NE(r, nullptr);
            BmpHeader h = ReadHeader(*r);
            ASSERT_EQ(h.width, pixels);
            ASSERT_EQ(h.height, pixels);
            ASSERT_EQ(h.bitCount, 24);
            // BMP rows are padded to a multiple of 4 bytes: a 10-pixel row of 30 bytes takes 32.
            const uint32_t stride = (pixels * 3 + 3) / 4 * 4;
            int transparent = 0;
            for (int32_t y = 0; y < pixels; ++y) {
                // Pixel data starts at the offset stored at byte 10, and each pixel is stored
                // blue, green, red.
                const uint8_t* row = r->data + Read32(r->data + 10) + y * stride;
                for (int32_t x = 0; x < pixels; ++x) {
                    transparent += row[3 * x] == IconTransparentBlue &&
                                   row[3 * x + 1] == IconTransparentGreen &&
                                   row[3 * x + 2] == IconTransparentRed;
                }
            }
            EXPECT_GT(transparent, 0);
            // The border must not take up the whole icon: for a 16-pixel icon, 128 + 64 = 192 is
            // the limit, out of 256 pixels.
            EXPECT_LT(transparent, pixels * pixels / 2 + pixels * pixels / 4);
        }
    }
}

TEST(EmbeddedArt, UnknownIdsAndSizesFindNothing) {
    EXPECT_EQ(FindEmbeddedBitmap(0), nullptr);
    EXPECT_EQ(FindEmbeddedBitmap(1000), nullptr);
    EXPECT_EQ(FindEmbeddedIcon(128, 24), nullptr);
    EXPECT_EQ(FindEmbeddedIcon(156, 32), nullptr);
    EXPECT_EQ(FindEmbeddedBitmap(128), nullptr);  // an icon is not a bitmap
}

}  // namespace
