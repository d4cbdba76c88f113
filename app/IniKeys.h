// The name of the options file. Its sections and keys, spelled exactly as stored, are in
// app/OptionTable.h beside the options they hold.
#pragma once

namespace ini {

constexpr const char* kFileName = "Korvane.ini";

}  // namespace ini
