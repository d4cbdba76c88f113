// A profile file on disk: read whole, or replaced whole. A user's options file is theirs, so a write
// never goes where a read could not look first, never through a file marked read-only, and never turns
// a link into a file of its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace profile {

// Larger files are not read: whatever they hold, no options file grows that large, and reading one
// would cost memory out of all proportion to the dozen keys wanted from it.
constexpr size_t kMaxFileBytes = size_t(64) << 20;

enum class FileState { Missing, Read, Unreadable };

// The file a chain of symbolic links starting at `nativePath` ends at (the path itself when it is no
// link), whether or not that file exists yet.
std::string FollowLinks(const std::string& nativePath);
// Every byte of the file. Unreadable (errno set) when the file exists but is no plain file, is larger
// than kMaxFileBytes (EFBIG), can't be held in memory (ENOMEM) or any read fails.
FileState ReadWhole(const std::string& nativePath, std::string& bytes);
// Replaces the file with `head` followed by `tail`: a temporary file in its folder, with its mode and
// owner, flushed to disk and renamed over it, so the file is either the old one or the new one, never a
// mix. Fails (errno set, file untouched) when the file is read-only, no plain file, or not writable by us,
// and when the new file would be larger than kMaxFileBytes (EFBIG), which no read would take.
bool ReplaceWhole(const std::string& nativePath, std::string_view head, std::string_view tail);

}  // namespace profile
