/*
 * Turns 24-bit BMP images into one icon file. WriteIconFile reads each BMP through ReadBmp24 and
 * refuses any image wider or taller than 255 pixels. It encodes each image with IconImage, then
 * writes a 6-byte header, one 16-byte directory entry per image, and the encoded images in that
 * same order. Put16 and Put32 write values little-endian, low byte first.
 */
#include "tools/winres/IconFile.h"

#include <fstream>
#include <iterator>

#include "platform/files/BmpCodec.h"
#include "res/EmbeddedResources.h"

namespace {

// A BMP file's pixels, top row first, as R, G, B.
struct Rgb24 {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

bool ReadBmp24(const std::string& path, Rgb24& out) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    BmpView view;
    std::string why;
    if (!ReadBmp(bytes.data(), bytes.size(), BmpDepths::kTrueColour, &view, &why)) {
        return false;
    }
    out.width = view.width;
    out.height = view.height;
    out.rgb = view.Rgb();
    return true;
}

void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The pixel is in R, G, B order, as Rgb24 holds it; only an exact match of all three is
// transparent.
bool IsTransparent(const uint8_t* pixel) {
    return pixel[0] == IconTransparentRed && pixel[1] == IconTransparentGreen &&
           pixel[2] == IconTransparentBlue;
}

// One image of an icon: its header (twice the height: colour then mask), 32-bit bottom-up colour rows
// with alpha, then the 1-bit mask rows (set where transparent), each padded to 32 bits.
std::vector<uint8_t> IconImage(const Rgb24& image) {
    std::vector<uint8_t> out;
    Put32(out, 40);
    Put32(out, uint32_t(image.width));
    Put32(out, uint32_t(image.height * 2));
    Put16(out, 1);
    Put16(out, 32);
    for (int i = 0; i < 6; ++i) {
        Put32(out, 0);  // no compression, sizes and palette left to the reader
    }
    // Colour rows are written bottom-up, so y runs from the last row to the first. Each pixel goes
    // out as B, G, R, A, and transparent pixels are all zero.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* pixel = &image.rgb[(size_t(y) * size_t(image.width) + size_t(x)) * 3];
            bool clear = IsTransparent(pixel);
            out.push_back(clear ? 0 : pixel[2]);
            out.push_back(clear ? 0 : pixel[1]);
            out.push_back(clear ? 0 : pixel[0]);
            out.push_back(clear ? 0 : 255);
        }
    }
    // Mask rows are padded to whole 4-byte words: a 16-pixel row needs 2 bytes yet takes (16 + 31)
    // / 32 * 4 = 4.
    size_t maskStride = size_t(image.width + 31) / 32 * 4;
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<uint8_t> row(maskStride, 0);
        for (int x = 0; x < image.width; ++x) {
            if (IsTransparent(&image.rgb[(size_t(y) * size_t(image.width) + size_t(x)) * 3])) {
                // The leftmost pixel of each byte is its high bit: x = 10 sets 0x20 in byte 1.
                row[size_t(x) / 8] |= uint8_t(0x80 >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

bool WriteIconFile(const std::vector<IconImageFile>& images, const std::string& path) {
    std::vector<std::vector<uint8_t>> encoded;
    std::vector<Rgb24> pictures;
    for (const IconImageFile& file : images) {
        Rgb24 picture;
        // Each directory entry holds width and height in one byte, which is why 255 is the limit.
        if (!ReadBmp24(file.path, picture) || picture.width > 255 || picture.height > 255) {
            return false;
        }
        encoded.push_back(IconImage(picture));
        pictures.push_back(picture);
    }
    std::vector<uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);  // an icon, not a cursor
    Put16(out, uint32_t(encoded.size()));
    // Images start after the 6-byte header and one 16-byte entry each: with two images the first
    // starts at 6 + 32 = 38.
    uint32_t offset = uint32_t(6 + 16 * encoded.size());
    for (size_t i = 0; i < encoded.size(); ++i) {
        out.push_back(uint8_t(pictures[i].width));
        out.push_back(uint8_t(pictures[i].height));
        out.push_back(0);  // no palette
        out.push_back(0);
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, uint32_t(encoded[i].size()));
        Put32(out, offset);
        offset += uint32_t(encoded[i].size());
    }
    for (const std::vector<uint8_t>& image : encoded) {
        out.insert(out.end(), image.begin(), image.end());
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    // A file that can't be opened or fully written leaves the stream failed, so this answers
    // false.
    return bool(file);
}
