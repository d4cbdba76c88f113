// How the pixels of a true-colour visual hold their colour: where each channel lies in a pixel (from the
// visual's masks) and, for one image, how many bits a pixel takes and in which byte order. Colours go in
// and out as 0x00RRGGBB words (the B, G, R, 0 bytes of the model's 32-bit surfaces), 8 bits a channel,
// scaled to the channel's width and rounded both ways: a level of a narrower channel always reads back
// as the same 8-bit value, and a wider one (10 bits) gives back exactly the 8 bits it was given.
//
// The common case, a depth-24 visual in 32-bit pixels of the machine's own byte order, is the model's
// own layout: Plain() says so, and the callers copy such rows as they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace x11 {

struct PixelChannel {
    uint32_t mask = 0;
    int shift = 0;  // of the channel's lowest bit
    int bits = 0;
};

class XPixelFormat {
public:
    XPixelFormat() = default;
    // From a true-colour visual's channel masks; Valid() is false when a mask is empty or not one run
    // of bits, or when the masks overlap.
    XPixelFormat(unsigned long redMask, unsigned long greenMask, unsigned long blueMask);

    bool Valid() const { return valid_; }

    // Whether an image with `bitsPerPixel` and `msbFirst` byte order holds 0x00RRGGBB words as this
    // machine stores them, so rows can be copied as they are.
    bool Plain(int bitsPerPixel, bool msbFirst) const;
    // Whether rows of that image can be converted at all (8, 16, 24 or 32 bits a pixel).
    static bool Convertible(int bitsPerPixel);

    uint32_t Encode(uint32_t rgb) const;
    uint32_t Decode(uint32_t pixel) const;
    // One row of `width` pixels, each way, from or to the model's B, G, R, 0 bytes. `bitsPerPixel` must
    // be Convertible.
    void EncodeRow(const uint8_t* bgr0, uint8_t* to, int width, int bitsPerPixel, bool msbFirst) const;
    void DecodeRow(const uint8_t* from, uint8_t* bgr0, int width, int bitsPerPixel, bool msbFirst) const;

private:
    PixelChannel red_, green_, blue_;
    bool valid_ = false;
    // Per channel: the pixel bits of each 8-bit value, and the 8-bit value of each level.
    std::vector<uint32_t> encode_[3];
    std::vector<uint8_t> decode_[3];
};

// Why pictures can't be shown or read on a default visual of X class `visualClass` (TrueColor is 4) and
// `depth` bits with those masks, naming the depth ("the display is 8-bit pseudo-colour; a true-colour
// display is needed"); empty when they can.
std::string UnsupportedVisual(int visualClass, int depth, const XPixelFormat& format);

}  // namespace x11
