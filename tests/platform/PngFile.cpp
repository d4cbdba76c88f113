/*
 * Converts a surface into a picture and writes it as a PNG file through the picture-file writer.
 */
#include "tests/platform/PngFile.h"

#include "platform/gdi/Surface.h"
#include "tools/pictures/PictureFile.h"

bool WritePng(const Surface& surface, const std::string& path) {
    Picture picture;
    picture.width = surface.Width();
    picture.height = surface.Height();
    // Row by row from the top, each pixel becomes three bytes: red, green, blue.
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const COLORREF c = surface.Get(x, y);
            picture.rgb.push_back(GetRValue(c));
            picture.rgb.push_back(GetGValue(c));
            picture.rgb.push_back(GetBValue(c));
        }
    }
    return WritePng(picture, path);
}
