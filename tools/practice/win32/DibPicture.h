// A 32-bit top-down picture in a memory DC: drawn into with the system's calls, read back pixel by
// pixel (0x00RRGGBB). The table's test equipment compares and saves what the screen shows through it.
#pragma once

#include <cstdint>

#include "platform/Windows.h"

namespace practice {

class DibPicture {
public:
    DibPicture(int width, int height);
    ~DibPicture();
    DibPicture(const DibPicture&) = delete;
    DibPicture& operator=(const DibPicture&) = delete;

    HDC Dc() const { return dc_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    uint32_t At(int x, int y) const;

    // Copies the screen's rectangle at (x, y), the picture's size, into the picture.
    void CopyScreen(int x, int y);

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    uint32_t* pixels_ = nullptr;
};

}  // namespace practice
