// Where the program keeps its files (the options, the bug report, the developer's log, the start-up
// sound) and where it finds the instructions that come with it.
//
// A program counts as installed when it sits in the bin folder the build installs into, or in the bin
// folder of any prefix that holds its desktop entry: an install given another prefix, a staged one, or a
// copy put into such a bin folder by hand. An installed program keeps its files in the user's own
// configuration folder, $XDG_CONFIG_HOME/zembo (~/.config/zembo by default, the home folder taken from
// the user's account when HOME names none); a file that already lies beside it is still the one used. Any
// other program (one run from its build folder, a copy anywhere else) keeps them beside itself. The
// instructions are read from the install's doc folder, or from beside any other program. On Windows
// everything lies beside the program.
#pragma once

#include <string>

// The executable's full file name in the platform's spelling, however long; empty when it has none.
std::string ModuleFileName();

// Where the program keeps `file` (a name, or a relative path in the platform's spelling), in the
// platform's spelling: the one place this choice is made. Empty when there is no usable place, with the
// reason in words for the user in `why` (when given). The choice is made once for each name and kept,
// for as long as the program's own path and the environment it was made from stay the same.
std::string ProgramFilePath(const std::string& file, std::string* why = nullptr);

// Makes the next ProgramFilePath look at the folders again (for tests, which make and remove the files
// it looks for).
void ForgetProgramFilePaths();

// Where the program finds its instructions (README.md), in the platform's spelling; whether the file is
// there is the caller's to see. Empty, with the reason in `why`, when there is no usable place.
std::string InstructionsPath(std::string* why = nullptr);

// Makes the missing folders above `path` (the user's configuration folder is made on the first save,
// never at start). False with the reason in GetLastError when one can't be made.
bool MakeFolderFor(const std::string& path);

#if !defined(_WIN32)
// What the choices are made from: the program's own file, the install's layout, the user's folder.
struct FileHomeFacts {
    std::string programFile;    // native spelling; empty when the program has no usable path
    std::string installBinDir;  // the full bin and doc folders the build installs into
    std::string installDocDir;
    std::string relativeBinDir;  // the bin, data and doc folders below any install prefix
    std::string relativeDataDir;
    std::string relativeDocDir;
    std::string configHome;  // $XDG_CONFIG_HOME, else $HOME/.config or the account's; empty when none is
};

// The same choices from given facts, in native spelling (for the tests, which can't move the program).
std::string ChooseFilePath(const FileHomeFacts& facts, const std::string& file, std::string* why);
std::string ChooseInstructionsPath(const FileHomeFacts& facts, std::string* why);
// True when the program sits where an install puts it (see above).
bool IsInstalledProgram(const FileHomeFacts& facts);
#endif
