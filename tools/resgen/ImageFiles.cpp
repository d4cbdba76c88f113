/*
 * Bridges Canvas to the picture files: PictureOf copies every pixel, row by row from the top, into
 * a Picture's packed r, g, b bytes. Each encoder or writer here converts the canvas and delegates,
 * and WritePicture picks the format from the file name.
 */
#include "tools/resgen/ImageFiles.h"

#include "tools/pictures/PictureFile.h"

namespace {

Picture PictureOf(const Canvas& canvas) {
    Picture picture;
    picture.width = canvas.Width();
    picture.height = canvas.Height();
    picture.rgb.reserve(static_cast<size_t>(canvas.Width()) * canvas.Height() * 3);
    for (int32_t y = 0; y < canvas.Height(); ++y) {
        for (int32_t x = 0; x < canvas.Width(); ++x) {
            const Colour c = canvas.At(x, y);
            picture.rgb.insert(picture.rgb.end(), {c.r, c.g, c.b});
        }
    }
    return picture;
}

}  // namespace

std::vector<uint8_t> EncodeBmp(const Canvas& canvas) {
    return EncodeBmp(PictureOf(canvas));
}

bool WriteBmp(const Canvas& canvas, const std::string& path) {
    return WriteBmp(PictureOf(canvas), path);
}

bool WritePng(const Canvas& canvas, const std::string& path) {
    return WritePng(PictureOf(canvas), path);
}

bool WritePicture(const Canvas& canvas, const std::string& path) {
    // The suffix test is case-sensitive: "sheet.png" gives PNG, while "sheet.PNG" and a bare
    // ".png" give BMP.
    const bool png = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
    return png ? WritePng(canvas, path) : WriteBmp(canvas, path);
}
