// Reads a picture of a game window as the screen reader would read that window: the picture is put on a
// fresh simulated desktop as a browser window one pixel smaller in each direction (a capture is one
// larger than its window), a fresh reader finds the play area in it and reports what it sees as
// name=value lines.
#pragma once

#include <ostream>
#include <string>

// Writes the block for one picture (beginning with "file="); false when the picture cannot be read,
// with the reason both in the block ("error=") and in `why`.
bool ScanPicture(const std::string& path, std::ostream& out, std::string* why = nullptr);
