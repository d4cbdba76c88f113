#include "kestrin/BugReportFile.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/Windows.h"

std::string ReportText(const std::string& said, const std::string& source, HWND window) {
    std::string text = "What happened:\n" + said + "\n\nSource: " + source + "\n";
    if (!window || !IsWindow(window)) {
        return text + "Game window: none\n";
    }
    char title[256] = "", className[256] = "";
    GetWindowTextA(window, title, sizeof(title));
    GetClassNameA(window, className, sizeof(className));
    RECT r;
    GetWindowRect(window, &r);
    char line[128];
    std::snprintf(line, sizeof(line), "Rectangle: %ld, %ld, %ld, %ld\n", long(r.left), long(r.top),
                  long(r.right), long(r.bottom));
    return text + "Game window title: " + title + "\nGame window class: " + className + "\n" + line;
}

bool WriteWindowPicture(HWND window, const std::string& path) {
    RECT r;
    if (!window || !GetWindowRect(window, &r) || r.right <= r.left || r.bottom <= r.top) {
        return false;
    }
    int width = r.right - r.left, height = r.bottom - r.top;
    HDC source = GetWindowDC(window);
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateCompatibleBitmap(source, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    size_t stride = (size_t(width) * 3 + 3) & ~size_t(3);
    std::vector<char> pixels(stride * size_t(height));
    GetDIBits(memory, bitmap, 0, UINT(height), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);

    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = DWORD(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER));
    file.bfSize = DWORD(file.bfOffBits + pixels.size());
    info.bmiHeader.biSizeImage = DWORD(pixels.size());
    std::ofstream out(ToNativePath(path.c_str()), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof(BITMAPINFOHEADER));
    out.write(pixels.data(), std::streamsize(pixels.size()));
    return bool(out);
}
