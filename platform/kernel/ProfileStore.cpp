#include "platform/kernel/ProfileStore.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <mutex>

#include "platform/kernel/ProfileFile.h"

namespace profile {
namespace {

// A file's times tell every change only once it has been still for longer than the coarsest clock a
// file system keeps them with; until then two writes in one tick look alike, and the bytes decide.
constexpr int64_t kSettleNanoseconds = 2000000000;

struct Entry {
    bool valid = false;
    bool missing = false;
    std::string path;  // links followed
    Stamp stamp;
    std::string bytes;
    Document document;
    int64_t knownAt = 0;  // when the bytes were last seen to be the file's
};

struct Batch {
    bool open = false;
    std::string path;
    bool edited = false;
    int error = 0;
    Document document;
};

std::mutex guard;
Entry cache;
Batch batch;

int64_t Nanoseconds(const timespec& time) {
    return int64_t(time.tv_sec) * 1000000000 + time.tv_nsec;
}

int64_t Now() {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

bool Settled(const Entry& entry) {
    return Nanoseconds(entry.stamp.changed) + kSettleNanoseconds <= entry.knownAt;
}

void ForgetAll(int error) {
    cache = Entry();
    errno = error;
}

void Remember(const std::string& path, const Stamp& stamp, std::string bytes, Document document,
              int64_t knownAt) {
    cache.valid = true;
    cache.missing = false;
    cache.path = path;
    cache.stamp = stamp;
    cache.bytes = std::move(bytes);
    cache.document = std::move(document);
    cache.knownAt = knownAt;
}

// Makes the cache hold the file at `path` (links followed) as it is now; false (errno set) when the
// file can't be read.
bool Load(const std::string& path) {
    Stamp stamp;
    FileState state = StampOf(path, stamp);
    bool same = cache.valid && cache.path == path;
    if (state == FileState::Read && same && !cache.missing && cache.stamp == stamp && Settled(cache)) {
        return true;
    }
    int64_t knownAt = Now();
    if (state == FileState::Read && same && !cache.missing && HoldsExactly(path, cache.bytes, stamp)) {
        cache.stamp = stamp;
        cache.knownAt = knownAt;
        return true;
    }
    std::string bytes;
    if (state == FileState::Read) {
        state = ReadWhole(path, bytes, stamp);
    }
    if (state == FileState::Unreadable) {
        ForgetAll(errno);
        return false;
    }
    if (state == FileState::Missing) {
        cache = Entry();
        cache.valid = cache.missing = true;
        cache.path = path;
        return true;
    }
    Document document = Decode(bytes);
    Remember(path, stamp, std::move(bytes), std::move(document), knownAt);
    return true;
}

bool Save(const std::string& path, Document document) {
    int64_t knownAt = Now();
    std::string bytes = Encode(document);
    Stamp stamp;
    if (!ReplaceWhole(path, bytes, stamp)) {
        ForgetAll(errno);
        return false;
    }
    if (document.encoding == Encoding::Utf16Le) {
        document = Decode(bytes);  // the text as the file now gives it back, not as it was handed in
    }
    Remember(path, stamp, std::move(bytes), std::move(document), knownAt);
    return true;
}

}  // namespace

bool Read(const std::string& nativePath, const std::function<void(const Document&)>& read) {
    std::lock_guard<std::mutex> lock(guard);
    std::string path = FollowLinks(nativePath);
    if (batch.open && batch.edited && batch.path == path) {
        read(batch.document);
        return true;
    }
    if (!Load(path)) {
        return false;
    }
    read(cache.document);
    return true;
}

bool Edit(const std::string& nativePath, const std::function<void(Document&)>& edit) {
    std::lock_guard<std::mutex> lock(guard);
    std::string path = FollowLinks(nativePath);
    if (batch.open && batch.path == path) {
        if (batch.error == 0 && !batch.edited) {
            if (Load(path)) {
                batch.document = cache.document;
                batch.edited = true;
            } else {
                batch.error = errno;
            }
        }
        if (batch.error != 0) {
            errno = batch.error;
            return false;
        }
        edit(batch.document);
        return true;
    }
    if (!Load(path)) {
        return false;
    }
    // The cached document is edited in place; Save forgets it when the file can't take it.
    edit(cache.document);
    return Save(path, std::move(cache.document));
}

void OpenBatch(const std::string& nativePath) {
    CommitBatch();
    std::lock_guard<std::mutex> lock(guard);
    batch = Batch();
    batch.open = true;
    batch.path = FollowLinks(nativePath);
}

bool CommitBatch() {
    std::lock_guard<std::mutex> lock(guard);
    Batch done = std::move(batch);
    batch = Batch();
    if (done.error != 0) {
        errno = done.error;
        return false;
    }
    return !done.edited || Save(done.path, std::move(done.document));
}

}  // namespace profile
