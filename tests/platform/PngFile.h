// Writes a picture as a PNG file, through the picture files (tools/pictures), for the pictures the tests
// leave for people to look at.
#pragma once

#include <string>

class Surface;

bool WritePng(const Surface& picture, const std::string& path);
