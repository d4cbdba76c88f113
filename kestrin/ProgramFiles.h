// Where the program keeps its files: the options, the bug report and the developer's log.
//
// A program run from its build folder, or copied anywhere by hand, keeps them beside itself, as it
// always has. One that runs from where its install put it (a bin folder it can't write to) keeps them in
// the user's own configuration folder instead, $XDG_CONFIG_HOME/zembo (~/.config/zembo by default); a
// file that already lies beside an installed program is still the one used. On Windows everything stays
// beside the program.
#pragma once

#include <string>

// The executable's full file name in the platform's spelling, however long; empty when it has none.
std::string ModuleFileName();

// The full name of `file` in the program's directory, in the platform's spelling; empty when the program's
// own path is unusable (then nothing is read or written in its place).
std::string BesideProgram(const std::string& file);

// Where the program keeps `file`, in the platform's spelling: the one place this choice is made. Empty
// when there is no usable place, with the reason in words for the user in `why` (when given).
std::string ProgramFilePath(const std::string& file, std::string* why = nullptr);

// Makes the missing folders above `path` (the user's configuration folder is made on the first save,
// never at start). False with the reason in GetLastError when one can't be made.
bool MakeFolderFor(const std::string& path);

#if !defined(_WIN32)
// What ProgramFilePath decides from: the program's own file, the install's layout, the user's folder.
struct FileHomeFacts {
    std::string programFile;     // native spelling; empty when the program has no usable path
    std::string installBinDir;   // the full bin folder the build installs into
    std::string relativeBinDir;  // the bin and data folders below any install prefix
    std::string relativeDataDir;
    std::string configHome;  // $XDG_CONFIG_HOME, else $HOME/.config; empty when neither is usable
};

// The same choice from given facts, in native spelling (for the tests, which can't move the program).
std::string ChooseFilePath(const FileHomeFacts& facts, const std::string& file, std::string* why);
// True when the program sits where an install puts it: in the build's own install bin folder, or in the
// bin folder of a prefix that holds its desktop entry (an install given another prefix, or a staged one).
bool IsInstalledProgram(const FileHomeFacts& facts);
#endif
