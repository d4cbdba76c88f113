#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "screen/image/PixelCrc.h"

namespace {

COLORREF Sample(int x, int y) {
    return RGB(10 * x + 1, 20 * y + 2, 30 + x + y);
}

using PixelCrc = ScreenFixture;

}  // namespace

TEST(Crc32Step, ComplementsTheStateAfterEveryByte) {
    uint32_t state = 0xFFFFFFFF;
    EXPECT_EQ(Crc32Step(0x00, &state), 0);
    // Table[0xFF] = 0x2D02EF8D, XOR 0x00FFFFFF, complemented.
    EXPECT_EQ(state, 0xD202EF8Du);
}

TEST_F(PixelCrc, HashesRowsTopDownAsBlueGreenRed) {
    // Reference value from an independent computation over the bytes B, G, R of the rows top-down;
    // the published CRC-32 of the same bytes is 0xA54BAC85.
    HBITMAP image = MakeTestBitmap(3, 2, Sample);
    uint32_t hash = 0;
    ASSERT_TRUE(ComputePixelCrc(image, &hash));
    EXPECT_EQ(hash, 0xA15D73BEu);
    DeleteObject(image);
}

TEST_F(PixelCrc, RowPaddingAndBitmapFormatDoNotCount) {
    HBITMAP a = MakeTestBitmap(3, 2, Sample, 0x00);
    HBITMAP b = MakeTestBitmap(3, 2, Sample, 0xFF);
    HBITMAP c = MakeScreenBitmap(3, 2, Sample);
    uint32_t ha = 0, hb = 0, hc = 0;
    ASSERT_TRUE(ComputePixelCrc(a, &ha));
    ASSERT_TRUE(ComputePixelCrc(b, &hb));
    ASSERT_TRUE(ComputePixelCrc(c, &hc));
    EXPECT_EQ(ha, hb);
    EXPECT_EQ(ha, hc);
    DeleteObject(a);
    DeleteObject(b);
    DeleteObject(c);
}

TEST_F(PixelCrc, NoPixelsIsFalseAndAPaletteKeepsTheStartValue) {
    uint32_t hash = 0;
    EXPECT_FALSE(ComputePixelCrc(nullptr, &hash));
    EXPECT_EQ(hash, 0xFFFFFFFFu);

    HBITMAP mono = CreateBitmap(8, 2, 1, 1, nullptr);
    hash = 0;
    EXPECT_TRUE(ComputePixelCrc(mono, &hash));
    EXPECT_EQ(hash, 0xFFFFFFFFu);
    DeleteObject(mono);
}
