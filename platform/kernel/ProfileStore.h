// The parsed profile file, kept between calls so that the dozen keys read at start-up or written on OK
// cost one read of the file, not one each. The file stays the truth: every call first asks the system
// whether the file changed (its stamp), and a file changed too recently for its stamp to tell is
// compared byte for byte. Writes reach the disk before the call returns, unless a batch holds them.
#pragma once

#include <functional>
#include <string>

#include "platform/kernel/ProfileEncoding.h"

namespace profile {

// Calls `read` with the file's document (an empty one when the file is missing); false (errno set) when
// the file exists but can't be read.
bool Read(const std::string& nativePath, const std::function<void(const Document&)>& read);
// Applies `edit` to the file's document and writes it back. False (errno set, file untouched) when the
// file can't be read or can't be written.
bool Edit(const std::string& nativePath, const std::function<void(Document&)>& edit);

// While a batch is open on a file, edits of it stay in memory (reads see them) and the file is written
// once, by Commit. Batches don't nest; opening one commits any other.
void OpenBatch(const std::string& nativePath);
// Writes the batch's edits (nothing when there were none) and closes it; false (errno set) when an
// edit or the write failed, and then the file is as it was.
bool CommitBatch();

}  // namespace profile
