// The PNG side where the build has no libpng (the Windows cross build): BMP files only.
#include "tools/pictures/Codecs.h"

bool DecodePng(const uint8_t*, size_t, Picture*, std::string* why) {
    *why = "PNG support not built";
    return false;
}

bool EncodePng(const Picture&, FILE*) {
    return false;
}
