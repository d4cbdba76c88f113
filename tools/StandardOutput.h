// The tools' answers go to standard output, so an answer that never got there is a failure like any
// other: a full disk, a closed stream or a broken pipe must end the program with an error, never with
// the status of a run that was read in full.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

// False, with "PROGRAM: standard output: reason" on the error stream, when standard output is closed.
// Checked before anything is opened: a file opened then would take its place, and the answers would
// be written into that file.
inline bool StandardOutputIsOpen(const char* program) {
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1) {
        return true;
    }
    std::cerr << program << ": standard output: " << std::strerror(errno) << "\n";
    return false;
}

// Flushes standard output; false, with the same kind of line on the error stream, when anything
// written to it since the start was lost. The reason is known only when the last flush failed: a
// program that flushed as it went learns of an earlier failure from the stream's error flag alone.
inline bool FinishStandardOutput(const char* program) {
    errno = 0;
    std::cout.flush();
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (flushed && !std::cout.fail() && !std::ferror(stdout)) {
        return true;
    }
    std::cerr << program << ": standard output: " << (error != 0 ? std::strerror(error) : "write error")
              << "\n";
    return false;
}
