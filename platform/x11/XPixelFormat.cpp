/*
 * Turns a true-colour visual's three channel masks into a position and width for each channel, and
 * from those builds lookup tables both ways per channel: 8-bit value to shifted pixel bits, and
 * channel level to 8-bit value. Encode and Decode work on single 0x00RRGGBB words. EncodeRow and
 * DecodeRow run the same tables over a row, with ReadPixel and WritePixel packing 8, 16, 24 or
 * 32-bit pixels and swapping bytes when the image's order differs from the host's. The tables are
 * complete only when the constructor found the masks valid, so every converter needs Valid()
 * first. UnsupportedVisual turns a visual's class, depth and format into a message, which is empty
 * when the visual is usable.
 */
#include "platform/x11/XPixelFormat.h"

#include <cstring>

namespace x11 {
namespace {

// Channels wider than this are not kept in a table (no visual has them); their values are cut to 8 bits.
const int kWidestTable = 16;

bool HostIsMsbFirst() {
    // Settled at compile time from the compiler's predefined byte-order macros.
    return __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;
}

PixelChannel ChannelOf(unsigned long mask) {
    PixelChannel channel;
    // An empty mask, or one with bits above bit 31, gives bits 0, which the constructor takes as
    // invalid.
    if (mask == 0 || mask > 0xFFFFFFFFul) {
        return channel;
    }
    channel.mask = uint32_t(mask);
    // Finds the lowest set bit; the mask is non-zero here, so the loop ends. For 0xF800 this gives
    // shift 11.
    while (!((mask >> channel.shift) & 1u)) {
        ++channel.shift;
    }
    // Counts the run of set bits upward, stopping at bit 32; 0xF800 gives 5 bits.
    while (channel.shift + channel.bits < 32 && ((mask >> (channel.shift + channel.bits)) & 1u)) {
        ++channel.bits;
    }
    // One run of bits: nothing of the mask lies above it.
    if (channel.shift + channel.bits < 32 && (mask >> (channel.shift + channel.bits)) != 0) {
        // A second run makes the channel invalid: 0x0F0F gives a run of 4 at shift 0, and 0xF0 is
        // still left above it.
        channel.bits = 0;
    }
    return channel;
}

uint32_t ReadPixel(const uint8_t* at, int bitsPerPixel, bool swap) {
    switch (bitsPerPixel) {
        case 32: {
            uint32_t pixel;
            std::memcpy(&pixel, at, 4);
            return swap ? __builtin_bswap32(pixel) : pixel;
        }
        case 24:
            // swap differs from host order exactly when the image is MSB-first, so in that case
            // byte 0 is the high byte.
            return (HostIsMsbFirst() != swap) ? (uint32_t(at[0]) << 16) | (uint32_t(at[1]) << 8) | at[2]
                                              : (uint32_t(at[2]) << 16) | (uint32_t(at[1]) << 8) | at[0];
        case 16: {
            uint16_t pixel;
            std::memcpy(&pixel, at, 2);
            return swap ? __builtin_bswap16(pixel) : pixel;
        }
        default:
            // At 8 bits a pixel the pixel is one byte and is never swapped.
            return at[0];
    }
}

void WritePixel(uint8_t* at, uint32_t pixel, int bitsPerPixel, bool swap) {
    switch (bitsPerPixel) {
        case 32:
            pixel = swap ? __builtin_bswap32(pixel) : pixel;
            std::memcpy(at, &pixel, 4);
            break;
        case 24:
            // Same test as in ReadPixel: it is true for an MSB-first image.
            if (HostIsMsbFirst() != swap) {
                at[0] = uint8_t(pixel >> 16), at[1] = uint8_t(pixel >> 8), at[2] = uint8_t(pixel);
            } else {
                at[0] = uint8_t(pixel), at[1] = uint8_t(pixel >> 8), at[2] = uint8_t(pixel >> 16);
            }
            break;
        case 16: {
            uint16_t value = uint16_t(pixel);
            value = swap ? __builtin_bswap16(value) : value;
            std::memcpy(at, &value, 2);
            break;
        }
        default:
            at[0] = uint8_t(pixel);
            break;
    }
}

}  // namespace

XPixelFormat::XPixelFormat(unsigned long redMask, unsigned long greenMask, unsigned long blueMask)
    : red_(ChannelOf(redMask)), green_(ChannelOf(greenMask)), blue_(ChannelOf(blueMask)) {
    const PixelChannel* channels[3] = {&red_, &green_, &blue_};
    // Overlapping masks would let one channel's bits spill into another's, so they fail before any
    // table is built.
    valid_ =
        (red_.mask & green_.mask) == 0 && (red_.mask & blue_.mask) == 0 && (green_.mask & blue_.mask) == 0;
    for (int c = 0; c < 3 && valid_; ++c) {
        const PixelChannel& channel = *channels[c];
        valid_ = channel.bits > 0 && channel.bits <= kWidestTable;
        if (!valid_) {
            break;
        }
        // The channel's highest level: 31 for 5 bits, 1023 for 10.
        const uint32_t top = (1u << channel.bits) - 1;
        encode_[c].resize(256);
        for (uint32_t v = 0; v < 256; ++v) {
            // Rounds v*top/255 to the nearest level: for 5 bits, v=128 gives (128*31+127)/255 =
            // 16, and v=255 gives 31.
            encode_[c][v] = ((v * top + 127) / 255) << channel.shift;
        }
        decode_[c].resize(size_t(top) + 1);
        for (uint32_t level = 0; level <= top; ++level) {
            // Rounds level*255/top; top is at least 1 because bits > 0. Level 16 of 5 bits gives
            // (16*255+15)/31 = 132, which encodes back to 16, so levels survive a round trip.
            decode_[c][level] = uint8_t((level * 255 + top / 2) / top);
        }
    }
}

bool XPixelFormat::Plain(int bitsPerPixel, bool msbFirst) const {
    // Only 32-bit pixels in host order with 8-bit masks at bytes 2, 1 and 0 match a 0x00RRGGBB
    // word as stored, so such rows need no conversion.
    return valid_ && bitsPerPixel == 32 && msbFirst == HostIsMsbFirst() && red_.mask == 0xFF0000u &&
           green_.mask == 0xFF00u && blue_.mask == 0xFFu;
}

bool XPixelFormat::Convertible(int bitsPerPixel) {
    // These are the widths ReadPixel and WritePixel pack; any other width would fall into their
    // one-byte case.
    return bitsPerPixel == 8 || bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
}

uint32_t XPixelFormat::Encode(uint32_t rgb) const {
    // Each table entry already carries its shift, so OR-ing the three entries gives the pixel.
    return encode_[0][(rgb >> 16) & 0xFF] | encode_[1][(rgb >> 8) & 0xFF] | encode_[2][rgb & 0xFF];
}

uint32_t XPixelFormat::Decode(uint32_t pixel) const {
    // Masks each channel and shifts it down to its level, which then indexes the decode table.
    return (uint32_t(decode_[0][(pixel & red_.mask) >> red_.shift]) << 16) |
           (uint32_t(decode_[1][(pixel & green_.mask) >> green_.shift]) << 8) |
           decode_[2][(pixel & blue_.mask) >> blue_.shift];
}

void XPixelFormat::EncodeRow(const uint8_t* bgr0, uint8_t* to, int width, int bitsPerPixel,
                             bool msbFirst) const {
    // Worked out once per row: swap when the image's byte order differs from the host's.
    const bool swap = msbFirst != HostIsMsbFirst();
    // Bytes a pixel, e.g. 3 for 24 bits; pixels sit packed with no padding inside the row.
    const size_t step = size_t(bitsPerPixel / 8);
    for (int x = 0; x < width; ++x, bgr0 += 4) {
        // Source bytes are B, G, R, 0, so byte 2 is red and is looked up in table 0.
        const uint32_t pixel = encode_[0][bgr0[2]] | encode_[1][bgr0[1]] | encode_[2][bgr0[0]];
        WritePixel(to + size_t(x) * step, pixel, bitsPerPixel, swap);
    }
}

void XPixelFormat::DecodeRow(const uint8_t* from, uint8_t* bgr0, int width, int bitsPerPixel,
                             bool msbFirst) const {
    const bool swap = msbFirst != HostIsMsbFirst();
    const size_t step = size_t(bitsPerPixel / 8);
    for (int x = 0; x < width; ++x, bgr0 += 4) {
        const uint32_t pixel = ReadPixel(from + size_t(x) * step, bitsPerPixel, swap);
        bgr0[0] = decode_[2][(pixel & blue_.mask) >> blue_.shift];
        bgr0[1] = decode_[1][(pixel & green_.mask) >> green_.shift];
        bgr0[2] = decode_[0][(pixel & red_.mask) >> red_.shift];
        // The fourth byte is always written as 0, matching the model's layout.
        bgr0[3] = 0;
    }
}

std::string UnsupportedVisual(int visualClass, int depth, const XPixelFormat& format) {
    static const char* const kClasses[] = {"static grey-scale", "grey-scale",  "static colour",
                                           "pseudo-colour",     "true-colour", "direct-colour"};
    const int kTrueColor = 4;
    const std::string named = std::to_string(depth) + "-bit " +
                              (visualClass >= 0 && visualClass < 6 ? kClasses[visualClass] : "unknown");
    // Class 3 at depth 8 gives "the display is 8-bit pseudo-colour; a true-colour display is
    // needed".
    if (visualClass != kTrueColor) {
        return "the display is " + named + "; a true-colour display is needed";
    }
    if (!format.Valid()) {
        return "the display is " + named + " with colour masks of a kind not handled";
    }
    // An empty result means usable; XServer::Open checks exactly that.
    return "";
}

}  // namespace x11
