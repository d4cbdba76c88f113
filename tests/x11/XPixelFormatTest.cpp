// The pixel layouts of true-colour visuals: colours in and out by the channel masks and the image's
// bits per pixel and byte order, as every depth's pictures and screen reads use them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/x11/XPixelFormat.h"

namespace {

using x11::XPixelFormat;

// One visual's channel masks, the bits per pixel its rows are tried at, and the bits of its
// narrowest channel, which set how far a colour may move on the way back.
struct Layout {
    const char* name;
    unsigned long red, green, blue;
    int bitsPerPixel;
    int channelBits;
};

// The tests below pick layouts by index (0 depth 15, 1 depth 16, 4 BGR, 5 depth 30), so new ones
// go at the end. Depth 24 comes twice with the same masks, at 32 and at 24 bits per pixel, so only
// the row code differs.
const Layout kLayouts[] = {
    {"depth 15", 0x7C00, 0x03E0, 0x001F, 16, 5},
    {"depth 16", 0xF800, 0x07E0, 0x001F, 16, 5},
    {"depth 24", 0xFF0000, 0x00FF00, 0x0000FF, 32, 8},
    {"depth 24 packed", 0xFF0000, 0x00FF00, 0x0000FF, 24, 8},
    {"depth 24 BGR", 0x0000FF, 0x00FF00, 0xFF0000, 32, 8},
    {"depth 30", 0x3FF00000, 0x000FFC00, 0x000003FF, 32, 10},
};

// Each 0x00RRGGBB colour as four bytes, blue first and the fourth 0: the byte order of the rows
// EncodeRow takes and DecodeRow gives back.
std::vector<uint8_t> Bgr0(const std::vector<uint32_t>& rgb) {
    std::vector<uint8_t> bytes;
    for (uint32_t c : rgb) {
        bytes.insert(bytes.end(), {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), 0});
    }
    return bytes;
}

// Every 8-bit value of every channel through a row of the layout and back, in both byte orders: exact
// where a channel keeps 8 bits or more; within half a level, and the same again on a second pass, where
// it keeps fewer.
TEST(XPixelFormatTest, RowsGoOutAndComeBackByTheMasks) {
    std::vector<uint32_t> colours;
    // Red runs from 0 to 255 and green from 255 down to 0. Blue is v*7 mod 256, which also meets
    // every value once because 7 is odd, so each channel takes all 256 values at a different place
    // in the row.
    for (uint32_t v = 0; v < 256; ++v) {
        colours.push_back((v << 16) | ((255 - v) << 8) | ((v * 7) & 0xFF));
    }
    const std::vector<uint8_t> in = Bgr0(colours);
    const int width = int(colours.size());
    for (const Layout& layout : kLayouts) {
        for (bool msbFirst : {false, true}) {
            SCOPED_TRACE(std::string(layout.name) + (msbFirst ? ", MSB first" : ", LSB first"));
            const XPixelFormat format(layout.red, layout.green, layout.blue);
            ASSERT_TRUE(format.Valid());
            // Bytes per pixel come from bits per pixel (2, 3 or 4), so a packed depth-24 row is
            // three bytes a pixel.
            std::vector<uint8_t> pixels(size_t(width) * size_t(layout.bitsPerPixel / 8));
            std::vector<uint8_t> out(in.size()), again(in.size());
            format.EncodeRow(in.data(), pixels.data(), width, layout.bitsPerPixel, msbFirst);
            format.DecodeRow(pixels.data(), out.data(), width, layout.bitsPerPixel, msbFirst);
            // The second pass starts from decoded bytes, which the layout already holds exactly,
            // so it must bring them back unchanged.
            format.EncodeRow(out.data(), pixels.data(), width, layout.bitsPerPixel, msbFirst);
            format.DecodeRow(pixels.data(), again.data(), width, layout.bitsPerPixel, msbFirst);
            // Half a step of a channel narrower than 8 bits, rounded up: 5 bits give (255 / 31 +
            // 1) / 2 = (8 + 1) / 2 = 4. Channels of 8 or 10 bits must come back exact.
            const int slack = layout.channelBits >= 8 ? 0 : (255 / ((1 << layout.channelBits) - 1) + 1) / 2;
            for (size_t i = 0; i < in.size(); ++i) {
                // Every fourth byte is Bgr0's padding, which must decode as 0 whatever the pixel
                // held.
                if (i % 4 == 3) {
                    ASSERT_EQ(out[i], 0) << "the fourth byte is 0";
                    continue;
                }
                ASSERT_LE(std::abs(int(out[i]) - int(in[i])), slack) << "byte " << i;
                ASSERT_EQ(again[i], out[i]) << "byte " << i << " moved on a second pass";
            }
        }
    }
}

// Where each colour lands in a pixel, against the layouts' own definitions.
TEST(XPixelFormatTest, ColoursLandInTheirChannels) {
    // Each case holds a reference into kLayouts, so an index names a layout by its place in that
    // table.
    const struct {
        const Layout& layout;
        uint32_t rgb;
        uint32_t pixel;
    } cases[] = {
        {kLayouts[1], 0xFF0000, 0xF800},
        {kLayouts[1], 0x00FF00, 0x07E0},
        {kLayouts[1], 0x0000FF, 0x001F},
        {kLayouts[0], 0xFFFFFF, 0x7FFF},
        {kLayouts[4], 0x123456, 0x563412},
        {kLayouts[5], 0xFF0000, 0x3FF00000},
        {kLayouts[5], 0x010203, (4u << 20) | (8u << 10) | 12u},
    };
    // Each case is checked both ways, so each listed colour is one its layout keeps exactly. At 10
    // bits a channel, 0x010203 becomes 4, 8 and 12 and comes back whole. In the BGR layout the
    // bytes of 0x123456 come out reversed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout.name);
        const XPixelFormat format(c.layout.red, c.layout.green, c.layout.blue);
        EXPECT_EQ(format.Encode(c.rgb), c.pixel);
        EXPECT_EQ(format.Decode(c.pixel), c.rgb);
    }
}

// Plain takes bits per pixel and byte order. Of these cases it holds only for 32 bits, least
// significant byte first, with red at 0xFF0000, where a pixel's bytes fall in Bgr0's blue, green,
// red, padding order; every other case differs in one of these.
TEST(XPixelFormatTest, OnlyTheModelsOwnLayoutIsCopiedAsItIs) {
    const XPixelFormat depth24(0xFF0000, 0xFF00, 0xFF);
    EXPECT_TRUE(depth24.Plain(32, false));
    EXPECT_FALSE(depth24.Plain(32, true));
    EXPECT_FALSE(depth24.Plain(24, false));
    EXPECT_FALSE(XPixelFormat(0x3FF00000, 0xFFC00, 0x3FF).Plain(32, false));
    EXPECT_FALSE(XPixelFormat(0xFF, 0xFF00, 0xFF0000).Plain(32, false));
}

TEST(XPixelFormatTest, MasksThatAreNoChannelsAreRefused) {
    // A missing channel, two channels sharing bits, a channel with a gap in it, and one reaching
    // past 32 bits.
    const unsigned long masks[][3] = {
        {0, 0xFF00, 0xFF}, {0xFF0000, 0xFF00, 0xFF00}, {0xF0F000, 0xFF00, 0xFF}, {0xFFFFF0000ul, 0xF00, 0xF}};
    for (const auto& m : masks) {
        EXPECT_FALSE(XPixelFormat(m[0], m[1], m[2]).Valid())
            << std::hex << m[0] << " " << m[1] << " " << m[2];
    }
    // A format built with no masks is not valid either.
    EXPECT_FALSE(XPixelFormat().Valid());
}

TEST(XPixelFormatTest, UnsupportedVisualNamesTheDepthAndTheKind) {
    const XPixelFormat none;
    const XPixelFormat depth24(0xFF0000, 0xFF00, 0xFF);
    // The first argument is the X visual class (4 TrueColor, 3 PseudoColor, 1 GrayScale) and the
    // second the depth. A true-colour visual with usable masks gets an empty answer, and each
    // refusal names the depth and the kind of visual.
    EXPECT_EQ(x11::UnsupportedVisual(4, 24, depth24), "");
    EXPECT_NE(x11::UnsupportedVisual(3, 8, none).find("8-bit pseudo-colour"), std::string::npos);
    EXPECT_NE(x11::UnsupportedVisual(1, 8, none).find("8-bit grey-scale"), std::string::npos);
    EXPECT_NE(x11::UnsupportedVisual(4, 24, none), "") << "true colour with masks it can't use";
}

}  // namespace
