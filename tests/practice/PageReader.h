// A reader of a drawn page for the practice table's own tests, following the screen readers' rules
// (which colours at which offsets, which pictures in which boxes, how numbers are cut into digits), so
// that every test can check that the drawing of a View reads back as the oracle says.
#pragma once

#include "tools/practice/Layout.h"
#include "tools/practice/Oracle.h"
#include "tools/resgen/Canvas.h"

namespace practice {

// Reads the page (anchor at its fixed place) as the screen reader would.
Reading ReadPage(const Canvas& page);

// Exact search of a picture in an anchor-relative box, each channel within `tolerance`.
bool FindPicture(const Canvas& page, int id, const Box& box, int tolerance, Offset* found = nullptr);
int CountColour(const Canvas& page, const Box& box, Colour colour, int tolerance);

}  // namespace practice
