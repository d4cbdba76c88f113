/*
 * Decodes BMP and PNG files into the packed, top-down RGB rows of Picture. LoadPicture reads the
 * whole file, picks the BMP decoder when the file starts with "BM" and otherwise the PNG one. Each
 * decoder fills the picture only after all its checks pass, so a failure leaves the picture as
 * LoadPicture reset it. PNG decoding joins the IDAT chunks, inflates them with zlib and undoes the
 * row filters before any alpha is dropped.
 */
#include "tools/scanshot/PictureFile.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool ReadFile(const std::string& path, std::vector<uint8_t>* bytes) {
    FILE* file = fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    uint8_t buffer[65536];
    size_t n = 0;
    // A read error ends the loop just like end of file. An empty file still counts as read, and
    // the decoders then reject it.
    while ((n = fread(buffer, 1, sizeof(buffer), file)) > 0) {
        bytes->insert(bytes->end(), buffer, buffer + n);
    }
    fclose(file);
    return true;
}

uint32_t BigEndian(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

int Paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = p > a ? p - a : a - p;
    int pb = p > b ? p - b : b - p;
    int pc = p > c ? p - c : c - p;
    // The PNG Paeth predictor picks whichever of left, up and upper-left is nearest to left + up −
    // upper-left; ties go to left, then to up.
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the per-row filters in place; `channels` bytes per pixel.
bool Unfilter(std::vector<uint8_t>& data, int32_t width, int32_t height, int channels) {
    const size_t stride = static_cast<size_t>(width) * channels;
    // Each row is one filter byte followed by `stride` bytes; for 3 RGB pixels that is 1 + 9 = 10
    // bytes a row.
    if (data.size() < (stride + 1) * static_cast<size_t>(height)) {
        return false;
    }
    // The row above the first is all zeros, and in a row's first pixel the left and upper-left
    // neighbours are 0.
    std::vector<uint8_t> previous(stride, 0);
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* row = &data[y * (stride + 1)];
        uint8_t filter = row[0];
        uint8_t* px = row + 1;
        for (size_t i = 0; i < stride; ++i) {
            int left = i >= static_cast<size_t>(channels) ? px[i - channels] : 0;
            int up = previous[i];
            int upLeft = i >= static_cast<size_t>(channels) ? previous[i - channels] : 0;
            int add = filter == 0   ? 0
                      : filter == 1 ? left
                      : filter == 2 ? up
                      : filter == 3 ? (left + up) / 2
                                    : Paeth(left, up, upLeft);
            if (filter > 4) {
                return false;
            }
            // The addition wraps modulo 256, as the filters require.
            px[i] = static_cast<uint8_t>(px[i] + add);
        }
        // The decoded row, without its filter byte, becomes `previous` for the next row.
        std::memcpy(previous.data(), px, stride);
    }
    return true;
}

bool DecodePng(const std::vector<uint8_t>& bytes, Picture* picture) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kPngSignature, 8) != 0) {
        return false;
    }
    int32_t width = 0;
    int32_t height = 0;
    int channels = 0;
    std::vector<uint8_t> compressed;
    for (size_t i = 8; i + 12 <= bytes.size();) {
        uint32_t length = BigEndian(&bytes[i]);
        // A chunk is a 4-byte length, a 4-byte type, the body and 4 more bytes, 12 + length in
        // all; this check keeps the whole chunk inside the file.
        if (length > bytes.size() - i - 12) {
            return false;
        }
        const uint8_t* type = &bytes[i + 4];
        const uint8_t* body = &bytes[i + 8];
        if (std::memcmp(type, "IHDR", 4) == 0 && length >= 13) {
            width = static_cast<int32_t>(BigEndian(body));
            height = static_cast<int32_t>(BigEndian(body + 4));
            // Only 8-bit depth, colour type 2 (RGB) or 6 (RGBA) and no interlacing are accepted; a
            // later IHDR would replace the earlier values.
            bool rgb = body[8] == 8 && (body[9] == 2 || body[9] == 6) && body[12] == 0;
            if (!rgb || width <= 0 || height <= 0 || width > 16384 || height > 16384) {
                return false;
            }
            channels = body[9] == 2 ? 3 : 4;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            compressed.insert(compressed.end(), body, body + length);
        }
        i += 12 + length;
    }
    if (channels == 0) {
        return false;
    }
    // Sized for the filtered rows that the header's width, height and channels imply.
    std::vector<uint8_t> raw((static_cast<size_t>(width) * channels + 1) * height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK ||
        !Unfilter(raw, width, height, channels)) {
        return false;
    }
    picture->width = width;
    picture->height = height;
    picture->rgb.resize(static_cast<size_t>(width) * height * 3);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = &raw[y * (static_cast<size_t>(width) * channels + 1) + 1];
        for (int32_t x = 0; x < width; ++x) {
            // Copies the first three bytes of each pixel, so any alpha is dropped.
            std::memcpy(&picture->rgb[(static_cast<size_t>(y) * width + x) * 3], row + x * channels, 3);
        }
    }
    return true;
}

uint32_t LittleEndian(const uint8_t* p, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = value << 8 | p[i];
    }
    return value;
}

// An uncompressed BMP file of 24 or 32 bits per pixel, bottom-up or top-down.
bool DecodeBmp(const std::vector<uint8_t>& bytes, Picture* picture) {
    if (bytes.size() < 54) {
        return false;
    }
    // These are fields of the file header and the info header after it: data offset, width,
    // height, bits per pixel and compression.
    const uint32_t offset = LittleEndian(&bytes[10], 4);
    const int32_t width = static_cast<int32_t>(LittleEndian(&bytes[18], 4));
    const int32_t signedHeight = static_cast<int32_t>(LittleEndian(&bytes[22], 4));
    const uint32_t bits = LittleEndian(&bytes[28], 2);
    const uint32_t compression = LittleEndian(&bytes[30], 4);
    const bool topDown = signedHeight < 0;
    // A negative height means rows are stored top row first; otherwise the bottom row comes first.
    const int32_t height = topDown ? -signedHeight : signedHeight;
    if ((bits != 24 && bits != 32) || (compression != 0 && compression != 3) || width <= 0 || height <= 0 ||
        width > 16384 || height > 16384) {
        return false;
    }
    const size_t pixelBytes = bits / 8;
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes and are
    // stored as 16.
    const size_t stride = (static_cast<size_t>(width) * pixelBytes + 3) & ~size_t{3};
    if (offset > bytes.size() || bytes.size() - offset < stride * height) {
        return false;
    }
    picture->width = width;
    picture->height = height;
    picture->rgb.resize(static_cast<size_t>(width) * height * 3);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = &bytes[offset + stride * static_cast<size_t>(topDown ? y : height - 1 - y)];
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t* p = row + x * pixelBytes;
            uint8_t* out = &picture->rgb[(static_cast<size_t>(y) * width + x) * 3];
            // File pixels run blue, green, red, with a fourth byte at 32 bits that is skipped;
            // they are reordered to R, G, B.
            out[0] = p[2];
            out[1] = p[1];
            out[2] = p[0];
        }
    }
    return true;
}

}  // namespace

bool LoadPicture(const std::string& path, Picture* picture) {
    *picture = Picture();
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, &bytes)) {
        return false;
    }
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
        return DecodeBmp(bytes, picture);
    }
    return DecodePng(bytes, picture);
}
