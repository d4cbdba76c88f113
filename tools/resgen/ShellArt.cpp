#include "tools/resgen/Art.h"

std::vector<Art> DrawShellArt(const TextPainter&) {
    return {};
}
std::vector<Art> DrawIcons(int32_t) {
    return {};
}
