#include "screen/DisplayLimit.h"

#include "platform/Windows.h"

namespace {

// The fewest bits a screen pixel may have: 24-bit and 30-bit colour keep 8 bits or more a channel.
constexpr int kFewestBitsPerPixel = 24;

}  // namespace

DisplayLimit CurrentDisplayLimit() {
    HDC screen = GetDC(nullptr);
    const int bits = GetDeviceCaps(screen, BITSPIXEL);
    ReleaseDC(nullptr, screen);
    if (bits < kFewestBitsPerPixel) {
        return DisplayLimit::TooFewColours;
    }
    if (!SyntheticInputAvailable()) {
        return DisplayLimit::NoSyntheticInput;
    }
    return DisplayLimit::None;
}
