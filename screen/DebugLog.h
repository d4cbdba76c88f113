// The developer's log: zembo-debug.log where the program keeps its files (kestrin/ProgramFiles.h). The first
// line of a run starts a new file.
#pragma once

// printf-style; one line per call. A log that cannot be opened is skipped silently.
void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Makes the next line start a new file again, as at the start of a run (tests run many "runs" in one).
void ResetDebugLog();
