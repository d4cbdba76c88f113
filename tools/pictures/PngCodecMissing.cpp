// The PNG side where the build has no libpng (the Windows cross build): BMP files only.
#include "tools/pictures/Codecs.h"

#include <cstring>

bool IsPng(const uint8_t* data, size_t size) {
    return size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1A\n", 8) == 0;
}

bool DecodePng(const uint8_t*, size_t, Picture*, std::string* why) {
    *why = "PNG support not built";
    return false;
}

bool EncodePng(const Picture&, FILE*) {
    return false;
}
