// The PNG format behind PictureFile.h (BMP files are the platform's own codec's), decoding a whole file
// already in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tools/pictures/PictureFile.h"

bool DecodePng(const uint8_t* data, size_t size, Picture* picture, std::string* why);
bool EncodePng(const Picture& picture, FILE* file);
