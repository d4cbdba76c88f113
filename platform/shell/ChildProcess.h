// Starting a helper program (a sound player, the desktop's opener) as a child process with a fixed
// argument list: no shell ever sees the arguments, so a file name or address can't become a command.
#pragma once

#include <string>
#include <vector>

// Starts `program` (searched on PATH) with `arguments`, its output discarded; false when it could not
// be started. The program does not stay a child of this process: nothing has to wait for it, and it
// leaves no defunct entry behind when it ends.
bool StartChild(const std::string& program, const std::vector<std::string>& arguments);
