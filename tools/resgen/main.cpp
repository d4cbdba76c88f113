// resgen: draws every bitmap and icon of the program into res/, and a contact sheet of them all.
//   zembo-resgen <res folder>
// The output is committed with this program, so a change of art shows in review as a change of both.
#include <cstdio>
#include <map>
#include <string>

#include "res/BitmapSizes.h"
#include "tools/resgen/Art.h"
#include "tools/resgen/ContactSheet.h"
#include "tools/resgen/ImageFiles.h"
#include "tools/resgen/ReadBack.h"

namespace {

// Every required id drawn once, at its size; nothing drawn that is not required.
bool CheckBitmaps(const std::vector<Art>& art) {
    std::map<int32_t, const Art*> byId;
    bool ok = true;
    for (const Art& a : art) {
        if (!byId.emplace(a.id, &a).second) {
            std::fprintf(stderr, "bitmap %d drawn twice\n", a.id);
            ok = false;
        }
    }
    for (const BitmapSize& r : BitmapSizes) {
        auto it = byId.find(r.id);
        if (it == byId.end()) {
            std::fprintf(stderr, "bitmap %d missing\n", r.id);
            ok = false;
        } else if (it->second->image.Width() != r.width || it->second->image.Height() != r.height) {
            std::fprintf(stderr, "bitmap %d is %dx%d, needs %dx%d\n", r.id, it->second->image.Width(),
                         it->second->image.Height(), r.width, r.height);
            ok = false;
        }
    }
    const size_t required = sizeof(BitmapSizes) / sizeof(BitmapSizes[0]);
    if (byId.size() != required) {
        std::fprintf(stderr, "%zu bitmaps drawn, %zu required\n", byId.size(), required);
        ok = false;
    }
    return ok;
}

bool WriteAll(const std::vector<Art>& art, const std::string& folder, const char* suffix) {
    for (const Art& a : art) {
        std::string path = folder + "/" + std::to_string(a.id) + suffix + ".bmp";
        if (!WriteBmp(a.image, path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <res folder>\n", argv[0]);
        return 2;
    }
    const std::string res = argv[1];
    TextPainter text;
    if (!text.Open()) {
        std::fprintf(stderr, "FreeType or the Liberation fonts are missing\n");
        return 1;
    }
    std::vector<Art> game = DrawGameArt(text);
    std::vector<Art> shell = DrawShellArt(text);
    std::vector<Art> bitmaps = game;
    bitmaps.insert(bitmaps.end(), shell.begin(), shell.end());
    std::vector<Art> icons32 = DrawIcons(32), icons16 = DrawIcons(16);
    // Write what there is even when some is missing, so the rest can be reviewed; then fail.
    const bool complete = CheckBitmaps(bitmaps);
    if (!WriteAll(bitmaps, res + "/bitmaps", "") || !WriteAll(icons32, res + "/icons", "-32") ||
        !WriteAll(icons16, res + "/icons", "-16")) {
        return 1;
    }
    if (!WritePng(DrawContactSheet(game, shell, icons32, icons16, text), res + "/contact-sheet.png")) {
        std::fprintf(stderr, "cannot write the contact sheet\n");
        return 1;
    }
    std::printf("%zu bitmaps and %zu icons written to %s\n", bitmaps.size(), icons32.size() + icons16.size(),
                res.c_str());
    return complete && ReadsBack(game) ? 0 : 1;
}
