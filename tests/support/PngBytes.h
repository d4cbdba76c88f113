#pragma once
// PNG files built byte by byte, for the picture tests and benchmarks: chunks with their lengths and
// checksums, so a test can put any chunk, good or damaged, where it likes. Needs zlib.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "tools/pictures/PictureFile.h"

namespace png_bytes {

using Bytes = std::vector<uint8_t>;

// A picture whose every pixel differs from its neighbours, with an odd width so BMP rows are padded.
inline Picture Gradient(int32_t width, int32_t height) {
    Picture p;
    p.width = width;
    p.height = height;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            p.rgb.push_back(uint8_t(x * 7));
            p.rgb.push_back(uint8_t(y * 11));
            p.rgb.push_back(uint8_t(x * y));
        }
    }
    return p;
}

inline void Put32BigEndian(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(uint8_t(v >> shift));
    }
}

inline void Poke32BigEndian(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        at[i] = uint8_t(v >> (24 - 8 * i));
    }
}

// Length, type, data and the checksum of type and data; laid out in one piece.
inline Bytes Chunk(const char* type, const Bytes& data) {
    Bytes out(12 + data.size());
    Poke32BigEndian(&out[0], uint32_t(data.size()));
    std::copy(type, type + 4, out.begin() + 4);
    std::copy(data.begin(), data.end(), out.begin() + 8);
    Poke32BigEndian(&out[8 + data.size()], uint32_t(crc32(0, &out[4], uInt(4 + data.size()))));
    return out;
}

inline Bytes Ihdr(uint32_t width, uint32_t height, uint8_t colourType = 2) {
    Bytes data;
    Put32BigEndian(data, width);
    Put32BigEndian(data, height);
    data.insert(data.end(), {8, colourType, 0, 0, 0});
    return Chunk("IHDR", data);
}

inline Bytes Deflated(const Bytes& raw) {
    uLongf size = compressBound(uLong(raw.size()));
    Bytes packed(size);
    compress2(packed.data(), &size, raw.data(), uLong(raw.size()), 9);
    packed.resize(size);
    return packed;
}

inline Bytes Idat(const Bytes& raw) {
    return Chunk("IDAT", Deflated(raw));
}

// A chunk's data: `head` (its NULs too), then `tail`.
inline Bytes Fields(const std::string& head, const Bytes& tail = {}) {
    Bytes out(head.begin(), head.end());
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// A compressed text chunk whose text expands to `expandedBytes`.
inline Bytes CompressedText(size_t expandedBytes) {
    Bytes data = Deflated(Bytes(expandedBytes, 'a'));
    const uint8_t keyword[] = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0};  // then the method: deflate
    data.insert(data.begin(), std::begin(keyword), std::end(keyword));
    return Chunk("zTXt", data);
}

// The signature, `chunks`, and the closing IEND.
inline Bytes Png(const std::vector<Bytes>& chunks) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const Bytes& c : chunks) {
        out.insert(out.end(), c.begin(), c.end());
    }
    const Bytes end = Chunk("IEND", {});
    out.insert(out.end(), end.begin(), end.end());
    return out;
}

// The picture's rows as unfiltered 8-bit RGB image data.
inline Bytes RawRows(const Picture& p) {
    Bytes raw;
    for (int32_t y = 0; y < p.height; ++y) {
        raw.push_back(0);
        const auto row = p.rgb.begin() + size_t(y) * p.width * 3;
        raw.insert(raw.end(), row, row + p.width * 3);
    }
    return raw;
}

// The picture as an 8-bit RGB PNG file with `textChunks` copies of `text` between header and pixels.
inline Bytes PngWithText(const Picture& p, const Bytes& text = {}, int textChunks = 0) {
    std::vector<Bytes> chunks = {Ihdr(uint32_t(p.width), uint32_t(p.height))};
    chunks.insert(chunks.end(), size_t(textChunks), text);
    chunks.push_back(Idat(RawRows(p)));
    return Png(chunks);
}

}  // namespace png_bytes
