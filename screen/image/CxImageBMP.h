// Writes a CxImage as a Windows BMP file: the 14-byte file header, then the packed DIB as it is held
// in memory (info header, palette, bottom-up rows).
#pragma once

#include "screen/image/CxImage.h"

class CxImageBMP : public CxImage {
public:
    CxImageBMP() : CxImage(CXIMAGE_FORMAT_BMP) {}

    using CxImage::Encode;
    bool Encode(CxFile* file);
};
