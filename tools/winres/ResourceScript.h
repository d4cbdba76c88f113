// The resource script of the Windows program: the same art and tables the program carries everywhere,
// in the form the platform's resource calls (LoadBitmapA, LoadIconA, LoadImageA, LoadMenuA) read from the
// program's module.
#pragma once

#include <string>
#include <vector>

// `<id> BITMAP "<path>"` for each BMP.
std::string BitmapLines(const std::vector<std::string>& bitmapPaths);
// `<id> ICON "<path>"` for each icon file.
std::string IconLines(const std::vector<std::string>& iconPaths);
// The menu table `id` (res/DialogTables.h) as a MENU statement; empty when there is no such table.
std::string MenuStatement(int id);
