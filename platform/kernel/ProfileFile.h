// A profile file on disk: read whole, or replaced whole. A user's options file is theirs, so a write
// never goes where a read could not look first, never through a file marked read-only, and never turns
// a link into a file of its own.
#pragma once

#include <ctime>
#include <string>

#include <sys/types.h>

namespace profile {

// What the system says about a file's contents: any change to them changes one of these.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
};
bool operator==(const Stamp& a, const Stamp& b);

enum class FileState { Missing, Read, Unreadable };

// The file a chain of symbolic links starting at `nativePath` ends at (the path itself when it is no
// link), whether or not that file exists yet.
std::string FollowLinks(const std::string& nativePath);
// The file's stamp; Missing when there is no file, Unreadable (errno set) when it can't be looked at.
FileState StampOf(const std::string& nativePath, Stamp& stamp);
// Every byte of the file and its stamp. Unreadable (errno set) when the file exists but is no plain file
// or any read fails.
FileState ReadWhole(const std::string& nativePath, std::string& bytes, Stamp& stamp);
// Whether the file holds exactly `bytes` (read a piece at a time, so no copy of a large file is made);
// `stamp` is its stamp then. False also when it can't be read.
bool HoldsExactly(const std::string& nativePath, const std::string& bytes, Stamp& stamp);
// Replaces the file with `bytes`: a temporary file in its folder, with its mode and owner, flushed to
// disk and renamed over it, so the file is either the old one or the new one, never a mix. Fails
// (errno set, file untouched) when the file is read-only, no plain file, or not writable by us. On
// success `stamp` is the new file's.
bool ReplaceWhole(const std::string& nativePath, const std::string& bytes, Stamp& stamp);

}  // namespace profile
