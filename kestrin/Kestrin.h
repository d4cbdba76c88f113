// The maker's support library: feature requests, referrals, the instructions, the forum and bug
// reports. The program calls these five and relies on no result; the addresses are the library's own.
#pragma once

#include "platform/WinTypes.h"

void RequestAFeature();
void ReferAZembo();
// Opens the instructions (the README beside the program, or in an installed program's doc folder); says
// so, naming the file it looked for, when they aren't there.
void HelpFile();
void Forum();
// Shows the "Send Bug Report" window (class "libBRDlg") until the user saves or cancels. Save writes
// a report where the program keeps its files (see ProgramFiles.h): what the user typed, where it came
// from (`source`), the window's title, class and rectangle, and a picture of the window (none when
// `window` is 0). A report it can't save is said so, with the reason.
void BugReport(char* source, HWND window);
