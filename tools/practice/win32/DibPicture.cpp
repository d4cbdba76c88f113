/*
 * Wraps a 32-bit top-down DIB section selected into its own memory DC. The system's drawing calls
 * write into that memory, and At reads it directly. The destructor puts the DC's old bitmap back
 * before deleting the bitmap and the DC.
 */
#include "tools/practice/win32/DibPicture.h"

namespace practice {

DibPicture::DibPicture(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels_ = static_cast<uint32_t*>(bits);
    previous_ = SelectObject(dc_, bitmap_);
}

DibPicture::~DibPicture() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

uint32_t DibPicture::At(int x, int y) const {
    GdiFlush();  // drawing may still be queued
    // The mask drops the unused top byte, so values compare as 0x00RRGGBB.
    return pixels_[y * width_ + x] & 0xFFFFFF;
}

void DibPicture::CopyScreen(int x, int y) {
    HDC screen = GetDC(nullptr);
    // Copies whatever is visible on the screen at that place, including covering windows.
    BitBlt(dc_, 0, 0, width_, height_, screen, x, y, SRCCOPY);
    ReleaseDC(nullptr, screen);
}

}  // namespace practice
