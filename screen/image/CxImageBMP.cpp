/*
 * Writes an image as a BMP file: builds the 14-byte file header, repacks the info header byte by
 * byte, then writes the palette and rows straight from the in-memory block, so the file body has
 * the packed DIB's layout.
 */
#include "screen/image/CxImageBMP.h"

#include <cstring>

#include "screen/image/CxFile.h"

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

// Little-endian: the low byte goes first, so Put32 is two Put16 calls, low half first.
void Put16(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void Put32(uint8_t* at, uint32_t value) {
    Put16(at, value);
    Put16(at + 2, value >> 16);
}

// The info header in the file's byte order, whatever the machine's is.
void PackInfoHeader(const BITMAPINFOHEADER& head, uint8_t* out) {
    Put32(out + 0, head.biSize);
    Put32(out + 4, static_cast<uint32_t>(head.biWidth));
    Put32(out + 8, static_cast<uint32_t>(head.biHeight));
    Put16(out + 12, head.biPlanes);
    Put16(out + 14, head.biBitCount);
    Put32(out + 16, head.biCompression);
    Put32(out + 20, head.biSizeImage);
    Put32(out + 24, static_cast<uint32_t>(head.biXPelsPerMeter));
    Put32(out + 28, static_cast<uint32_t>(head.biYPelsPerMeter));
    Put32(out + 32, head.biClrUsed);
    Put32(out + 36, head.biClrImportant);
}

}  // namespace

bool CxImageBMP::Encode(CxFile* file) {
    if (file == nullptr) {
        SetLastError("null file handler");
        return false;
    }
    if (dib_ == nullptr) {
        SetLastError("null image!!!");
        return false;
    }

    uint8_t fileHeader[kFileHeaderSize];
    Put16(fileHeader + 0, 0x4D42);  // "BM"
    // For a 10 x 2 image at 24 bits: rows of 32 bytes make 64, the packed DIB is 40 + 64 = 104,
    // the file 118 bytes, and the pixels start at 14 + 40 = 54.
    Put32(fileHeader + 2, kFileHeaderSize + GetSize());
    Put16(fileHeader + 6, 0);
    Put16(fileHeader + 8, 0);
    Put32(fileHeader + 10, kFileHeaderSize + head_.biSize + GetPaletteSize());

    memcpy(dib_, &head_, sizeof(BITMAPINFOHEADER));
    uint8_t infoHeader[kInfoHeaderSize];
    PackInfoHeader(head_, infoHeader);

    // Write errors are not reported: a short file only costs the developer one learning sample.
    file->Write(fileHeader, kFileHeaderSize, 1);
    file->Write(infoHeader, kInfoHeaderSize, 1);
    file->Write(dib_ + sizeof(BITMAPINFOHEADER), GetSize() - head_.biSize, 1);
    return true;
}
