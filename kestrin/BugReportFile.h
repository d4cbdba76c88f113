// What Save writes: the report text and a BMP picture of the window it is about.
#pragma once

#include <string>

#include "platform/WinTypes.h"

// The report's text: the user's words, the source, and the window's title, class and rectangle.
std::string ReportText(const std::string& said, const std::string& source, HWND window);
// Writes the window's picture as a 24-bit BMP file; false, with the reason in `why` (when given), when
// there is no window, no picture of it or no file.
bool WriteWindowPicture(HWND window, const std::string& path, std::string* why = nullptr);
