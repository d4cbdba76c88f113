// Writes a picture as a PNG file (stored, uncompressed deflate blocks: no library needed), for the
// pictures the tests leave for people to look at.
#pragma once

#include <string>

class Surface;

bool WritePng(const Surface& picture, const std::string& path);
