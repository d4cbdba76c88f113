// zembo-iconpng <icon.bmp> <icon.png>: one of the program's icon images (res/icons/<id>-<pixels>.bmp,
// 24-bit, exact magenta transparent) as the PNG with transparency that a desktop's icon theme takes.
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "res/EmbeddedResources.h"
#include "tools/pictures/PictureFile.h"

namespace {

bool IsClear(const uint8_t* rgb) {
    return rgb[0] == IconTransparentRed && rgb[1] == IconTransparentGreen && rgb[2] == IconTransparentBlue;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zembo-iconpng <icon.bmp> <icon.png>\n");
        return 2;
    }
    Picture picture;
    std::string why;
    if (!ReadPicture(argv[1], &picture, &why)) {
        std::fprintf(stderr, "zembo-iconpng: %s: %s\n", argv[1], why.c_str());
        return 1;
    }
    std::vector<uint8_t> rgba(size_t(picture.width) * size_t(picture.height) * 4);
    for (size_t i = 0, pixels = rgba.size() / 4; i < pixels; ++i) {
        const uint8_t* from = &picture.rgb[i * 3];
        uint8_t* to = &rgba[i * 4];
        const bool clear = IsClear(from);
        // A clear pixel is black as well as transparent, so no magenta fringe shows when it is scaled.
        to[0] = clear ? 0 : from[0];
        to[1] = clear ? 0 : from[1];
        to[2] = clear ? 0 : from[2];
        to[3] = clear ? 0 : 255;
    }
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.width);
    image.height = png_uint_32(picture.height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, argv[2], 0, rgba.data(), 0, nullptr)) {
        std::fprintf(stderr, "zembo-iconpng: %s: %s\n", argv[2], image.message);
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
