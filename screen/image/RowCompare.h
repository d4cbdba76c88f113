// Comparing a template row with an image row, byte by byte (B, G, R channels), within a tolerance.
// These are the inner loops of the template searches; with SSE2 they test 16 channels at a time and
// still leave a candidate at the first group of channels that holds a wrong one.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "screen/image/PixelRows.h"

namespace row_compare {

#if defined(__SSE2__)
// Bit k set when byte k of a and b differ by more than the tolerance.
inline uint32_t WrongChannels16(const uint8_t* a, const uint8_t* b, __m128i tolerance) {
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    __m128i difference = _mm_or_si128(_mm_subs_epu8(x, y), _mm_subs_epu8(y, x));
    __m128i over = _mm_subs_epu8(difference, tolerance);
    return ~static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(over, _mm_setzero_si128()))) & 0xFFFFu;
}
#endif

// The byte-wise fast path covers the tolerances a byte difference can meet.
inline bool FastTolerance(int32_t tolerance) {
    return tolerance >= 0 && tolerance <= 255;
}

// Every one of `bytes` channels within the tolerance.
inline bool RowWithin(const uint8_t* image, const uint8_t* templ, int32_t bytes, int32_t tolerance) {
    int32_t k = 0;
#if defined(__SSE2__)
    if (bytes >= 16 && FastTolerance(tolerance)) {
        __m128i t = _mm_set1_epi8(static_cast<char>(tolerance));
        for (; k + 16 <= bytes; k += 16) {
            if (WrongChannels16(image + k, templ + k, t) != 0) {
                return false;
            }
        }
        // The last, partly tested group again, ending at the row's end.
        return k == bytes || WrongChannels16(image + bytes - 16, templ + bytes - 16, t) == 0;
    }
#endif
    for (; k < bytes; ++k) {
        if (!ChannelWithin(image[k], templ[k], tolerance)) {
            return false;
        }
    }
    return true;
}

inline bool PixelWrong(const uint8_t* image, const uint8_t* templ, int32_t tolerance) {
    return !ChannelWithin(image[0], templ[0], tolerance) || !ChannelWithin(image[1], templ[1], tolerance) ||
           !ChannelWithin(image[2], templ[2], tolerance);
}

#if defined(__SSE2__)
// Adds the pixels (three channel bits each, pixel k at bits 3k..3k+2, k from `firstPixel` to 4) that
// hold a wrong channel; true when that takes the count past `allowed`.
inline bool AddWrongPixels(uint32_t channels, int32_t firstPixel, int32_t allowed, int32_t* wrong) {
    if (channels == 0) {
        return false;
    }
    uint32_t pixelBits = (channels | channels >> 1 | channels >> 2) & 0x1249u;  // bits 0, 3, 6, 9, 12
    pixelBits &= ~((1u << (3 * firstPixel)) - 1);
    // The five bits sum in bits 12..14 of the product (each partial sum stays below 8, so no carry
    // crosses a field): a count without a popcount instruction.
    *wrong += static_cast<int32_t>((pixelBits * 0x1249u) >> 12 & 7u);
    return *wrong > allowed;
}
#endif

// Adds the wrong pixels of a row of `pixels` pixels to *wrong, stopping once it exceeds `allowed`.
// Answers false when it did.
inline bool CountWrongPixels(const uint8_t* image, const uint8_t* templ, int32_t pixels, int32_t tolerance,
                             int32_t allowed, int32_t* wrong) {
    int32_t i = 0;
#if defined(__SSE2__)
    __m128i t = _mm_set1_epi8(static_cast<char>(tolerance));
    if (FastTolerance(tolerance) && pixels >= 6) {
        // Five pixels (15 bytes) per 16-byte load, as long as the load stays inside the row...
        for (; i + 6 <= pixels; i += 5) {
            if (AddWrongPixels(WrongChannels16(image + 3 * i, templ + 3 * i, t), 0, allowed, wrong)) {
                return false;
            }
        }
        // ...then one load that ends with the row: its first byte is the previous pixel's last channel,
        // and only the pixels from i on are still to be counted.
        uint32_t channels = WrongChannels16(image + 3 * pixels - 16, templ + 3 * pixels - 16, t) >> 1;
        return !AddWrongPixels(channels, i - (pixels - 5), allowed, wrong);
    }
#endif
    for (; i < pixels; ++i) {
        if (PixelWrong(image + 3 * i, templ + 3 * i, tolerance) && ++*wrong > allowed) {
            return false;
        }
    }
    return true;
}

}  // namespace row_compare
