// The time limit of a wait that sleeps in poll (the X connection's, a sleep that a signal cuts short).
#pragma once

#include <cstdint>

// A wait in milliseconds as poll takes it: never negative, and at most about twelve days (the caller
// waits again if it must wait longer).
int PollTimeout(uint64_t milliseconds);
