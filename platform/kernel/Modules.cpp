/*
 * Answers a fixed system directory, fails every library load, and scales integers through a 64-bit
 * product with rounding.
 */
#include "platform/kernel/Modules.h"

#include <cstring>

namespace {

// Nothing of the platform's own lives here; the folder the system keeps its shared files in stands in.
const char kWindowsDirectory[] = "\\usr\\share";

}  // namespace

UINT GetWindowsDirectoryA(LPSTR buffer, UINT size) {
    UINT length = UINT(std::strlen(kWindowsDirectory));
    // With no buffer or too small a buffer, the answer is the size needed including the
    // terminator; when the copy succeeds, it is the length without it.
    if (!buffer || size <= length) {
        return length + 1;
    }
    std::memcpy(buffer, kWindowsDirectory, length + 1);
    return length;
}

HMODULE LoadLibraryA(LPCSTR) {
    return nullptr;
}

BOOL FreeLibrary(HMODULE module) {
    return module ? TRUE : FALSE;
}

int MulDiv(int value, int numerator, int denominator) {
    if (denominator == 0) {
        return -1;
    }
    long long product = (long long)value * numerator;
    bool negative = (product < 0) != (denominator < 0);
    long long magnitude = (product < 0 ? -product : product),
              divisor = denominator < 0 ? -denominator : denominator;
    // Rounds half away from zero on the magnitudes: MulDiv(5, 1, 2) is (5 + 1) / 2 = 3, and
    // MulDiv(-5, 1, 2) is -3.
    long long result = (magnitude + divisor / 2) / divisor;
    return int(negative ? -result : result);
}
