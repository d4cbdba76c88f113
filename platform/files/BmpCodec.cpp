#include "platform/files/BmpCodec.h"

#include <cstdio>

#include "platform/files/WholeFile.h"

namespace {

constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitfields = 3;
// The colour masks, where the compression says there are some: inside the longer headers, and
// following the 40-byte one.
constexpr size_t kMasksAt = kFileHeaderBytes + kInfoHeaderBytes;
constexpr uint32_t kHeaderWithAlphaMaskBytes = 56;

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

uint32_t LittleEndian(const uint8_t* p, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = value << 8 | p[i];
    }
    return value;
}

// The information headers that begin with the 40-byte one and extend it: any of them is read as that.
bool IsKnownHeaderSize(uint32_t bytes) {
    return bytes == kInfoHeaderBytes || bytes == 52 || bytes == 56 || bytes == 108 || bytes == 124;
}

bool IsReadDepth(uint32_t bits, BmpDepths depths) {
    return bits == 24 || bits == 32 || (depths == BmpDepths::kAny && (bits == 1 || bits == 4 || bits == 8));
}

bool Refuse(std::string* why, const std::string& reason) {
    *why = reason;
    return false;
}

// Which byte of a stored pixel holds each colour.
struct ByteOrder {
    int red = 2;
    int green = 1;
    int blue = 0;
};

// The byte a mask takes whole, or -1.
int WholeByteOf(uint32_t mask) {
    for (int byte = 0; byte < 4; ++byte) {
        if (mask == 0xFFu << (8 * byte)) {
            return byte;
        }
    }
    return -1;
}

// The masks of 32-bit pixels read as bytes: each colour one whole byte of its own (BGRA, RGBA and the
// like, as picture editors write them), the alpha none or another byte. Masks of other shapes would
// need bits scaled to bytes, which no screenshot needs: they are refused, never read in wrong colours.
bool ByteOrderOfMasks(const uint8_t* data, uint32_t headerBytes, ByteOrder* order, std::string* why) {
    const int count = headerBytes >= kHeaderWithAlphaMaskBytes ? 4 : 3;
    uint32_t masks[4] = {};  // red, green, blue, alpha
    int bytes[4] = {};
    unsigned taken = 0;
    bool apart = true;
    for (int i = 0; i < count; ++i) {
        masks[i] = LittleEndian(&data[kMasksAt + 4 * i], 4);
        bytes[i] = WholeByteOf(masks[i]);
        if (i == 3 && masks[i] == 0) {
            break;  // no alpha
        }
        apart = apart && bytes[i] >= 0 && (taken & 1u << bytes[i]) == 0;
        taken |= bytes[i] >= 0 ? 1u << bytes[i] : 0;
    }
    if (!apart) {
        char reason[128];
        std::snprintf(reason, sizeof reason,
                      "BMP colour masks %08X %08X %08X %08X (red, green, blue, alpha) are not whole "
                      "bytes apart",
                      masks[0], masks[1], masks[2], masks[3]);
        return Refuse(why, reason);
    }
    *order = ByteOrder{bytes[0], bytes[1], bytes[2]};
    return true;
}

const char* CompressionName(uint32_t compression) {
    switch (compression) {
        case 1:
            return "RLE8";
        case 2:
            return "RLE4";
        case kBitfields:
            return "bit fields";
        case 4:
            return "JPEG";
        case 5:
            return "PNG";
        case 6:
            return "bit fields with alpha";
        default:
            return "unknown";
    }
}

// Where the colours lie in each pixel: fixed for uncompressed pixels, set by the masks for bit fields.
// Every other compression is refused by name.
bool ReadByteOrder(const uint8_t* data, size_t size, uint32_t headerBytes, uint32_t bits, ByteOrder* order,
                   std::string* why) {
    const uint32_t compression = LittleEndian(&data[30], 4);
    if (compression == kUncompressed) {
        return true;
    }
    if (compression != kBitfields || bits != 32) {
        return Refuse(why, "compressed BMP (" + std::string(CompressionName(compression)) +
                               "): uncompressed ones and 32-bit ones with colour masks are read");
    }
    const size_t masksEnd = kMasksAt + 12;
    const uint32_t offset = LittleEndian(&data[10], 4);
    if (headerBytes == kInfoHeaderBytes && (size < masksEnd || offset < masksEnd)) {
        return Refuse(why, "BMP colour masks cut short");
    }
    return ByteOrderOfMasks(data, headerBytes, order, why);
}

}  // namespace

bool IsSanePictureSize(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

const uint8_t* BmpView::Row(int32_t y) const {
    return rows + stride * static_cast<size_t>(topDown ? y : height - 1 - y);
}

std::vector<uint8_t> BmpView::Rgb() const {
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    std::vector<uint8_t> rgb(rowBytes * static_cast<size_t>(height));
    for (int32_t y = 0; y < height; ++y) {
        ReadRow(y, &rgb[rowBytes * static_cast<size_t>(y)]);
    }
    return rgb;
}

void BmpView::ReadRow(int32_t y, uint8_t* rgb) const {
    const uint8_t* row = Row(y);
    if (bitsPerPixel >= 24) {
        const size_t pixelBytes = static_cast<size_t>(bitsPerPixel / 8);
        for (int32_t x = 0; x < width; ++x, row += pixelBytes, rgb += 3) {
            rgb[0] = row[red];
            rgb[1] = row[green];
            rgb[2] = row[blue];
        }
        return;
    }
    const int perByte = 8 / bitsPerPixel;
    const int mask = (1 << bitsPerPixel) - 1;
    for (int32_t x = 0; x < width; ++x, rgb += 3) {
        const int shift = (perByte - 1 - x % perByte) * bitsPerPixel;
        const int index = (row[x / perByte] >> shift) & mask;
        const uint8_t* entry = index < colours ? &palette[4 * index] : nullptr;
        rgb[0] = entry ? entry[2] : 0;
        rgb[1] = entry ? entry[1] : 0;
        rgb[2] = entry ? entry[0] : 0;
    }
}

int BmpView::Bit(int32_t x, int32_t y) const {
    return (Row(y)[x / 8] >> (7 - x % 8)) & 1;
}

// Uncompressed, bottom-up or top-down, or 32-bit with colour masks.
bool ReadBmp(const uint8_t* data, size_t size, BmpDepths depths, BmpView* view, std::string* why) {
    if (data == nullptr || size < 2 || data[0] != 'B' || data[1] != 'M') {
        return Refuse(why, "not a BMP file");
    }
    if (size < kFileHeaderBytes + 4) {
        return Refuse(why, "BMP header cut short");
    }
    const uint32_t headerBytes = LittleEndian(&data[14], 4);
    if (!IsKnownHeaderSize(headerBytes)) {
        return Refuse(why, "BMP header of unknown size " + std::to_string(headerBytes));
    }
    if (size < kFileHeaderBytes + headerBytes) {
        return Refuse(why, "BMP header cut short");
    }
    const uint32_t offset = LittleEndian(&data[10], 4);
    const int32_t width = static_cast<int32_t>(LittleEndian(&data[18], 4));
    const int32_t signedHeight = static_cast<int32_t>(LittleEndian(&data[22], 4));
    const uint32_t bits = LittleEndian(&data[28], 2);
    if (!IsReadDepth(bits, depths)) {
        return Refuse(why, "BMP of " + std::to_string(bits) + " bits per pixel (" +
                               (depths == BmpDepths::kAny ? "1, 4, 8, " : "") + "24 and 32 are read)");
    }
    ByteOrder order;
    if (!ReadByteOrder(data, size, headerBytes, bits, &order, why)) {
        return false;
    }
    // A negative height means top-down rows; widened first, as the most negative one has no opposite.
    const bool topDown = signedHeight < 0;
    const int64_t height = topDown ? -int64_t{signedHeight} : int64_t{signedHeight};
    if (!IsSanePictureSize(width, height)) {
        return Refuse(why, "BMP of " + std::to_string(width) + " x " + std::to_string(signedHeight) +
                               " pixels is out of range");
    }
    // The palette follows the headers: as many colours as the header says, or all the depth allows.
    const uint32_t used = LittleEndian(&data[46], 4);
    const size_t colours = bits <= 8 ? (used != 0 ? used : size_t{1} << bits) : 0;
    const size_t paletteAt = kFileHeaderBytes + headerBytes;
    if (colours > 256 || (size - paletteAt) / 4 < colours) {
        return Refuse(why, "BMP palette out of range");
    }
    const size_t stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
    if (offset < kFileHeaderBytes + headerBytes || offset > size) {
        return Refuse(why, "BMP pixel data offset out of range");
    }
    if (size - offset < stride * static_cast<size_t>(height)) {
        return Refuse(why, "BMP pixel data cut short");
    }
    view->width = width;
    view->height = static_cast<int32_t>(height);
    view->bitsPerPixel = static_cast<int>(bits);
    view->topDown = topDown;
    view->rows = &data[offset];
    view->stride = stride;
    view->palette = &data[paletteAt];
    view->colours = static_cast<int>(colours);
    view->red = order.red;
    view->green = order.green;
    view->blue = order.blue;
    return true;
}

std::vector<uint8_t> BmpFileBytes(int32_t width, int32_t height, const uint8_t* rgb) {
    const uint32_t w = static_cast<uint32_t>(width), h = static_cast<uint32_t>(height);
    const uint32_t rowBytes = (w * 24 + 31) / 32 * 4;
    const uint32_t imageSize = rowBytes * h;
    const uint32_t pixelsAt = kFileHeaderBytes + kInfoHeaderBytes;
    std::vector<uint8_t> out;
    out.reserve(pixelsAt + imageSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, pixelsAt + imageSize);
    Put32(out, 0);
    Put32(out, pixelsAt);
    Put32(out, kInfoHeaderBytes);
    Put32(out, w);
    Put32(out, h);
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, imageSize);
    Put32(out, 3780);  // 96 dpi in pixels per metre
    Put32(out, 3780);
    Put32(out, 0);
    Put32(out, 0);
    for (int32_t y = height - 1; y >= 0; --y) {
        const uint8_t* row = &rgb[static_cast<size_t>(y) * w * 3];
        for (uint32_t x = 0; x < w; ++x) {
            out.insert(out.end(), {row[3 * x + 2], row[3 * x + 1], row[3 * x]});
        }
        out.resize(out.size() + rowBytes - 3 * w, 0);
    }
    return out;
}

bool WriteBmpFile(const std::string& path, int32_t width, int32_t height, const uint8_t* rgb,
                  std::string* why) {
    return WriteWholeFile(
        path,
        [&](FILE* file) {
            const std::vector<uint8_t> bytes = BmpFileBytes(width, height, rgb);
            return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        },
        why);
}
