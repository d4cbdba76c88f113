/*
 * Decodes an embedded bitmap into a canvas the first time its id is asked for, and keeps it in a
 * static map keyed by id. Later calls return the same canvas. An id that is not embedded, or a
 * file the codec rejects, is cached as an empty canvas.
 */
#include "tools/practice/Pictures.h"

#include <map>
#include <string>
#include <vector>

#include "platform/files/BmpCodec.h"
#include "res/EmbeddedResources.h"

namespace practice {

namespace {

// The art's pixels; an empty canvas for a file the codec refuses.
Canvas DecodeArt(const uint8_t* data, size_t size) {
    BmpView view;
    std::string why;
    if (!ReadBmp(data, size, BmpDepths::kTrueColour, &view, &why)) {
        return Canvas();
    }
    Canvas canvas(view.width, view.height);
    // Three bytes per pixel; each is copied in order into the Colour's three channels.
    std::vector<uint8_t> row(static_cast<size_t>(view.width) * 3);
    for (int32_t y = 0; y < view.height; ++y) {
        view.ReadRow(y, row.data());
        for (int32_t x = 0; x < view.width; ++x) {
            canvas.Set(x, y, Colour{row[3 * x], row[3 * x + 1], row[3 * x + 2]});
        }
    }
    return canvas;
}

}  // namespace

const Canvas& Picture(int id) {
    static std::map<int, Canvas> cache;
    auto it = cache.find(id);
    if (it == cache.end()) {
        const EmbeddedResource* res = FindEmbeddedBitmap(id);
        // Failures are cached too, so a missing id is looked up only once; std::map nodes do not
        // move, so returned references stay valid after later insertions.
        it = cache.emplace(id, res ? DecodeArt(res->data, res->size) : Canvas()).first;
    }
    return it->second;
}

}  // namespace practice
