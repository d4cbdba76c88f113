#include "platform/kernel/ProfileStore.h"

#include <cerrno>
#include <exception>
#include <mutex>
#include <utility>

#include "platform/kernel/ProfileFile.h"

namespace profile {
namespace {

struct WriteBatch {
    bool open = false;
    std::string path;  // links followed
    bool edited = false;
    int error = 0;
    Document document;
};

struct ReadBatch {
    unsigned id = 0;   // 0 while none is open
    std::string path;  // links followed
    bool loaded = false;
    int error = 0;
    Document document;
};

std::mutex guard;
WriteBatch writeBatch;
ReadBatch readBatch;
unsigned readBatches = 0;

// Empties the batch and gives its memory back (a moved-from string may keep its buffer).
template <typename Batch>
void Release(Batch& batch) {
    Batch done = std::move(batch);
    batch = Batch();
}

// The file's document, an empty one when there is no file; false (errno set) when it can't be read.
bool Load(const std::string& path, Document& document) {
    std::string bytes;
    if (ReadWhole(path, bytes) == FileState::Unreadable) {
        return false;
    }
    document = Decode(std::move(bytes));
    return true;
}

// As Load, for a document that is to be written back: false (EILSEQ) too when its encoding is a guess.
bool LoadForEdit(const std::string& path, Document& document) {
    if (!Load(path, document)) {
        return false;
    }
    if (!document.certain) {
        errno = EILSEQ;
        return false;
    }
    return true;
}

// A write to the file makes what the read batch read of it out of date.
void Changed(const std::string& path) {
    if (readBatch.id != 0 && readBatch.path == path) {
        unsigned id = readBatch.id;
        Release(readBatch);
        readBatch.id = id;
        readBatch.path = path;
    }
}

bool Save(const std::string& path, const Document& document) {
    Changed(path);
    Encoded bytes = Encode(document);
    return ReplaceWhole(path, bytes.head, bytes.text);
}

const Document* ReadBatchDocument(const std::string& path) {
    if (!readBatch.loaded) {
        readBatch.loaded = true;
        if (!Load(path, readBatch.document)) {
            readBatch.error = errno;
        }
    }
    errno = readBatch.error;
    return readBatch.error == 0 ? &readBatch.document : nullptr;
}

bool EditBatch(const std::function<void(Document&)>& edit) {
    if (writeBatch.error == 0 && !writeBatch.edited) {
        if (LoadForEdit(writeBatch.path, writeBatch.document)) {
            writeBatch.edited = true;
        } else {
            writeBatch.error = errno;
        }
    }
    if (writeBatch.error != 0) {
        errno = writeBatch.error;
        return false;
    }
    edit(writeBatch.document);
    return true;
}

// Out of memory: a batch taking part fails as a whole, and lets go of what it held.
void ReadsRanOutOfMemory(const std::string& path) {
    if (readBatch.id != 0 && readBatch.path == path) {
        Changed(path);
        readBatch.loaded = true;
        readBatch.error = ENOMEM;
    }
    errno = ENOMEM;
}

void WritesRanOutOfMemory(const std::string& path) {
    if (writeBatch.open && writeBatch.path == path) {
        Release(writeBatch);
        writeBatch.open = true;
        writeBatch.path = path;
        writeBatch.error = ENOMEM;
    }
    errno = ENOMEM;
}

}  // namespace

bool Read(const std::string& nativePath, const std::function<void(const Document&)>& read) {
    std::lock_guard<std::mutex> lock(guard);
    std::string path;
    try {
        path = FollowLinks(nativePath);
        if (writeBatch.open && writeBatch.edited && writeBatch.path == path) {
            read(writeBatch.document);
            return true;
        }
        if (readBatch.id != 0 && readBatch.path == path) {
            const Document* document = ReadBatchDocument(path);
            if (document) {
                read(*document);
            }
            return document != nullptr;
        }
        Document document;
        if (!Load(path, document)) {
            return false;
        }
        read(document);
        return true;
    } catch (const std::exception&) {
        ReadsRanOutOfMemory(path);
        return false;
    }
}

bool Edit(const std::string& nativePath, const std::function<void(Document&)>& edit) {
    std::lock_guard<std::mutex> lock(guard);
    std::string path;
    try {
        path = FollowLinks(nativePath);
        if (writeBatch.open && writeBatch.path == path) {
            return EditBatch(edit);
        }
        Document document;
        if (!LoadForEdit(path, document)) {
            return false;
        }
        edit(document);
        return Save(path, document);
    } catch (const std::exception&) {
        WritesRanOutOfMemory(path);
        return false;
    }
}

void OpenBatch(const std::string& nativePath) {
    CommitBatch();
    std::lock_guard<std::mutex> lock(guard);
    try {
        writeBatch.path = FollowLinks(nativePath);
        writeBatch.open = true;
    } catch (const std::exception&) {
        Release(writeBatch);  // no batch: each write goes to the file as it is made
    }
}

bool CommitBatch() {
    std::lock_guard<std::mutex> lock(guard);
    WriteBatch done = std::move(writeBatch);
    writeBatch = WriteBatch();
    if (done.error != 0) {
        errno = done.error;
        return false;
    }
    try {
        return !done.edited || Save(done.path, done.document);
    } catch (const std::exception&) {
        errno = ENOMEM;
        return false;
    }
}

unsigned OpenReadBatch(const std::string& nativePath) {
    std::lock_guard<std::mutex> lock(guard);
    Release(readBatch);
    try {
        readBatch.path = FollowLinks(nativePath);
    } catch (const std::exception&) {
        return 0;
    }
    readBatch.id = ++readBatches == 0 ? ++readBatches : readBatches;
    return readBatch.id;
}

void CloseReadBatch(unsigned id) {
    std::lock_guard<std::mutex> lock(guard);
    if (id != 0 && readBatch.id == id) {
        Release(readBatch);
    }
}

}  // namespace profile
