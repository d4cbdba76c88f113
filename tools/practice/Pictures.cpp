#include "tools/practice/Pictures.h"

#include <cstdlib>
#include <map>

#include "res/EmbeddedResources.h"

namespace practice {

namespace {

uint32_t Read32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Read16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

Canvas DecodeBmp24(const uint8_t* data, size_t size) {
    if (data == nullptr || size < 54 || data[0] != 'B' || data[1] != 'M' || Read16(data + 28) != 24) {
        return Canvas();
    }
    const uint32_t offset = Read32(data + 10);
    const int32_t width = static_cast<int32_t>(Read32(data + 18));
    const int32_t rawHeight = static_cast<int32_t>(Read32(data + 22));
    const int32_t height = std::abs(rawHeight);
    const size_t rowBytes = (static_cast<size_t>(width) * 24 + 31) / 32 * 4;
    if (width <= 0 || height == 0 || offset + rowBytes * height > size) {
        return Canvas();
    }
    Canvas c(width, height);
    for (int32_t y = 0; y < height; ++y) {
        const int32_t stored = rawHeight > 0 ? height - 1 - y : y;
        const uint8_t* row = data + offset + rowBytes * stored;
        for (int32_t x = 0; x < width; ++x) {
            c.Set(x, y, Colour{row[3 * x + 2], row[3 * x + 1], row[3 * x]});
        }
    }
    return c;
}

const Canvas& Picture(int id) {
    static std::map<int, Canvas> cache;
    auto it = cache.find(id);
    if (it == cache.end()) {
        const EmbeddedResource* res = FindEmbeddedBitmap(id);
        it = cache.emplace(id, res ? DecodeBmp24(res->data, res->size) : Canvas()).first;
    }
    return it->second;
}

}  // namespace practice
