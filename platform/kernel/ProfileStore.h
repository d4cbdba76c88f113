// Where the profile calls get a file's document: read afresh for each call, or once for a batch of
// calls. A write batch keeps its edits in memory and writes the file once; a read batch lets its reads
// share one reading of the file. Nothing of the file is kept once a call or a batch is done, and the
// file stays the truth: writes reach the disk before the call returns, unless a write batch holds them.
// No function here lets an exception out: running out of memory fails the call with ENOMEM.
#pragma once

#include <functional>
#include <string>

#include "platform/kernel/ProfileEncoding.h"

namespace profile {

// Calls `read` with the file's document (an empty one when the file is missing); false (errno set) when
// the file exists but can't be read.
bool Read(const std::string& nativePath, const std::function<void(const Document&)>& read);
// Applies `edit` to the file's document and writes it back. False (errno set, file untouched) when the
// file can't be read, can't be written, or its encoding is only a guess (EILSEQ).
bool Edit(const std::string& nativePath, const std::function<void(Document&)>& edit);

// While a write batch is open on a file, edits of it stay in memory (reads see them) and the file is
// written once, by Commit. Batches don't nest; opening one commits any other.
void OpenBatch(const std::string& nativePath);
// Writes the batch's edits (nothing when there were none) and closes it; false (errno set) when an
// edit or the write failed, and then the file is as it was.
bool CommitBatch();

// While a read batch is open on a file, the file is read at its first read and the reads that follow
// use that reading, until a write to the file. Opening one closes any other. Answers the batch's id for
// closing it, 0 when none could be opened.
unsigned OpenReadBatch(const std::string& nativePath);
// Closes the batch of that id, if it is still the open one, and lets go of what it read.
void CloseReadBatch(unsigned id);

}  // namespace profile
