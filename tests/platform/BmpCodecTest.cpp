// The one BMP reader at the depths only the program's own art may have: 1, 4 and 8 bits with a
// palette. (Pictures of 24 and 32 bits, colour masks and damaged headers are read through the picture
// files, in the pictures tests.)
#include "platform/files/BmpCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void Put32(Bytes& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = uint8_t(v >> (8 * i));
    }
}

// A bottom-up file of `bits` per pixel with the palette `colours` (B, G, R, 0 each) and `rows` as
// stored (bottom row first, padded).
Bytes PaletteBmp(int32_t width, int32_t height, int bits, const Bytes& colours, const Bytes& rows) {
    Bytes bytes(54, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 10, uint32_t(54 + colours.size()));
    Put32(bytes, 14, 40);
    Put32(bytes, 18, uint32_t(width));
    Put32(bytes, 22, uint32_t(height));
    bytes[26] = 1;
    bytes[28] = uint8_t(bits);
    Put32(bytes, 46, uint32_t(colours.size() / 4));
    bytes.insert(bytes.end(), colours.begin(), colours.end());
    bytes.insert(bytes.end(), rows.begin(), rows.end());
    Put32(bytes, 2, uint32_t(bytes.size()));
    return bytes;
}

Bytes Cut(Bytes bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

Bytes TopRow(const Bytes& file, BmpDepths depths, std::string* why) {
    BmpView view;
    if (!ReadBmp(file.data(), file.size(), depths, &view, why)) {
        return {};
    }
    Bytes rgb(size_t(view.width) * 3);
    view.ReadRow(0, rgb.data());
    return rgb;
}

// Red, green and blue, stored B, G, R, 0.
const Bytes kPalette = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};

TEST(BmpCodecTest, PaletteDepthsReadThroughTheirPalette) {
    const struct {
        const char* name;
        int bits;
        Bytes row;  // the top row as stored, padded to four bytes
        Bytes want;
    } cases[] = {
        // Four pixels of indices 0, 1, 2, 1, most significant bits first.
        {"1 bit", 1, {0b0101'0000, 0, 0, 0}, {255, 0, 0, 0, 255, 0, 255, 0, 0, 0, 255, 0}},
        {"4 bits", 4, {0x01, 0x21, 0, 0}, {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 255, 0}},
        {"8 bits", 8, {2, 1, 0, 1}, {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 255, 0}},
        // An index beyond the three colours reads as black.
        {"8 bits past the palette", 8, {3, 200, 0, 2}, {0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = PaletteBmp(4, 1, c.bits, kPalette, c.row);
        std::string why;
        EXPECT_EQ(TopRow(file, BmpDepths::kAny, &why), c.want) << why;
        EXPECT_EQ(TopRow(file, BmpDepths::kTrueColour, &why), Bytes());
        EXPECT_EQ(why, "BMP of " + std::to_string(c.bits) + " bits per pixel (24 and 32 are read)");
    }
}

TEST(BmpCodecTest, APaletteOrDepthTheFileCannotHoldIsRefused) {
    const struct {
        const char* name;
        Bytes file;
        std::string why;
    } cases[] = {
        {"palette cut short", Cut(PaletteBmp(4, 1, 8, kPalette, {}), 60), "BMP palette out of range"},
        {"more than 256 colours", PaletteBmp(4, 1, 8, Bytes(4 * 257, 0), {0, 0, 0, 0}),
         "BMP palette out of range"},
        {"2 bits", PaletteBmp(4, 1, 2, kPalette, {0, 0, 0, 0}),
         "BMP of 2 bits per pixel (1, 4, 8, 24 and 32 are read)"},
        {"no BMP", Bytes{'P', 'K', 3, 4}, "not a BMP file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BmpView view;
        std::string why;
        EXPECT_FALSE(ReadBmp(c.file.data(), c.file.size(), BmpDepths::kAny, &view, &why));
        EXPECT_EQ(why, c.why);
    }
}

}  // namespace
