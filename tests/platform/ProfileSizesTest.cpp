// Profile files of every size and shape: read up to the largest size the calls take and no further,
// read and written with memory bounded by a few times the file's size whatever its lines look like, with
// no memory at all left, and let go of once the calls are done.
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/kernel/ProfileFile.h"
#include "tests/platform/ProfileFixture.h"
#include "tests/support/Sanitizers.h"

namespace {

class ProfileSizesTest : public ProfileTest {};

// A file of the largest size read is read; one a byte larger, or far larger, is not read at all, whatever it
// holds, and the calls give the defaults. The files are sparse, so they cost no disk.
TEST_F(ProfileSizesTest, AFileLargerThanTheCallsReadGivesTheDefaults) {
    const struct {
        off_t size;
        bool read;
    } cases[] = {
        {off_t(profile::kMaxFileBytes), true},
        {off_t(profile::kMaxFileBytes) + 1, false},
        {off_t(8) << 30, false},
    };
    WriteFile("[GAME]\r\nnofives=1\r\n");
    for (const auto& c : cases) {
        ASSERT_EQ(truncate(path_.c_str(), c.size), 0);
        EXPECT_EQ(GetInt("GAME", "nofives"), c.read ? 1 : kAbsent) << c.size;
        EXPECT_EQ(Get("GAME", "nofives"), c.read ? "1" : "none") << c.size;
    }
}

// A write may take the file up to the largest size read and not a byte further: one that would go past it
// is refused with EFBIG before anything is written, alone or in a batch, and the file stays as it was, so
// the next start still reads it. What counts is the file's bytes, which for UTF-16 are twice its text.
TEST_F(ProfileSizesTest, AWriteThatWouldPassTheLargestSizeReadIsRefused) {
    const size_t largest = profile::kMaxFileBytes;
    const std::string bytes = "[GAME]\r\nName=ab\r\nMore=ab\r\n";
    const std::string utf16 = Utf16(u"[GAME]\r\nName=ab\r\nMore=ab\r\n", true);
    struct Write {
        const char* key;
        const char* value;  // longer than the file's "ab"
    };
    const Write name = {"Name", "abc"}, longerName = {"Name", "abcd"}, more = {"More", "abc"};
    struct Case {
        const char* what;
        std::string head;  // zeros follow it to the file's size
        size_t size;
        bool batched;
        std::vector<Write> writes;
        bool taken;
    } cases[] = {
        {"8-bit, up to the largest size", bytes, largest - 1, false, {name}, true},
        {"8-bit, a byte past it", bytes, largest - 1, false, {longerName}, false},
        {"UTF-16, up to the largest size", utf16, largest - 2, false, {name}, true},
        {"UTF-16, a character past it", utf16, largest - 2, false, {longerName}, false},
        {"a batch that ends at the largest size", bytes, largest - 2, true, {name, more}, true},
        {"a batch whose writes together go a byte past it", bytes, largest - 1, true, {name, more}, false},
    };
    for (const Case& c : cases) {
        WriteFile(c.head);
        ASSERT_EQ(truncate(path_.c_str(), off_t(c.size)), 0) << c.what;
        SetLastError(0);
        BOOL written = TRUE;
        {
            ProfileWriteBatch batch(c.batched ? path_.c_str() : "");
            for (const Write& w : c.writes) {
                written = WritePrivateProfileStringA("GAME", w.key, w.value, path_.c_str()) && written;
            }
            EXPECT_TRUE(!c.batched || written) << c.what << ": a batch's writes are made in memory";
            written = batch.Commit() && written;
        }
        EXPECT_EQ(written != FALSE, c.taken) << c.what;
        EXPECT_EQ(GetLastError(), c.taken ? 0u : DWORD(EFBIG)) << c.what;
        struct stat info;
        ASSERT_EQ(stat(path_.c_str(), &info), 0) << c.what;
        EXPECT_EQ(size_t(info.st_size), c.taken ? largest : c.size) << c.what;
        for (const Write& w : c.writes) {
            EXPECT_EQ(Get("GAME", w.key), c.taken ? w.value : "ab") << c.what;
        }
        if (!c.taken) {
            EXPECT_EQ(ReadStart(c.head.size()), c.head) << c.what;
        }
        EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"Korvane.ini"}) << c.what;
    }
}

size_t AddressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    return pages * size_t(sysconf(_SC_PAGESIZE));
}

// No bound on a child's memory: the sanitizer's own bookkeeping takes address space out of all proportion.
constexpr size_t kUnbounded = 0;

// Runs `body` in a child process whose address space may grow by no more than `room` bytes, and answers
// its exit code: 101 when an exception got out of it, -1 when it did not exit at all.
int ExitCodeWithin(size_t room, const std::function<int()>& body) {
    pid_t child = fork();
    if (child == 0) {
        rlimit limit;
        limit.rlim_cur = limit.rlim_max = AddressSpaceInUse() + room;
        int code = 100;
        try {
            code = room == kUnbounded || setrlimit(RLIMIT_AS, &limit) == 0 ? body() : code;
        } catch (...) {
            code = 101;  // the test runner's own handler must not carry on in the child
        }
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whatever its lines look like, a file is read and written with no more memory than a few times its size
// (the bound left out under the sanitizer).
TEST_F(ProfileSizesTest, AnyShapeOfLinesIsReadAndWrittenInAFewTimesTheFilesSize) {
    constexpr size_t kFillerBytes = size_t(4) << 20;
    struct Case {
        const char* what;
        std::string line;
        const char* lineEnd;  // the file's own, which the line the write adds takes
    } cases[] = {
        {"empty lines", "\n", "\n"},      {"empty CR LF lines", "\r\n", "\r\n"},
        {"tiny sections", "[s]\n", "\n"}, {"many keys", "k=v\n", "\n"},
        {"one long line", "x", "\n"},     {"brackets after blanks", " [", "\n"},
    };
    for (const Case& c : cases) {
        std::string filler;
        filler.reserve(kFillerBytes + c.line.size());
        while (filler.size() < kFillerBytes) {
            filler += c.line;
        }
        WriteFile(filler + "\n[GAME]\nnofives=1\n");
        int code = ExitCodeWithin(kSanitized ? kUnbounded : 5 * kFillerBytes, [&] {
            ProfileReadBatch batch(path_.c_str());
            // The one key the file holds, among eleven it lacks.
            for (const char* key : {"nofives", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}) {
                const int expected = std::string(key) == "nofives" ? 1 : kAbsent;
                if (GetInt("GAME", key) != expected) {
                    return 1;
                }
            }
            ProfileWriteBatch writes(path_.c_str());
            bool written = WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str()) &&
                           WritePrivateProfileStringA("GAME", "Name", "z", path_.c_str());
            return written && writes.Commit() ? 0 : 2;
        });
        EXPECT_EQ(code, 0) << c.what;
        EXPECT_TRUE(ReadFile() == filler + "\n[GAME]\nnofives=0\nName=z" + c.lineEnd) << c.what;
    }
}

// With no memory left to read the file in, reads give the defaults and writes fail with ENOMEM, and the
// file stays as it was; nothing aborts.
TEST_F(ProfileSizesTest, RunningOutOfMemoryGivesTheDefaultsAndWritesNothing) {
    if (kSanitized) {
        GTEST_SKIP() << "the sanitizer reports a failed allocation instead of letting it fail";
    }
    const std::string head = "[GAME]\r\nnofives=1\r\n";
    const off_t size = off_t(48) << 20;
    WriteFile(head);
    ASSERT_EQ(truncate(path_.c_str(), size), 0);
    int code = ExitCodeWithin(size_t(8) << 20, [&] {
        char value[16];
        GetPrivateProfileStringA("GAME", "nofives", "none", value, sizeof value, path_.c_str());
        if (GetInt("GAME", "nofives") != kAbsent || std::string(value) != "none") {
            return 1;
        }
        if (WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str()) || GetLastError() != ENOMEM) {
            return 2;
        }
        {
            ProfileReadBatch batch(path_.c_str());
            if (GetInt("GAME", "nofives") != kAbsent || GetInt("GAME", "nofives") != kAbsent) {
                return 3;
            }
        }
        ProfileWriteBatch batch(path_.c_str());
        WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str());
        return batch.Commit() || GetLastError() != ENOMEM ? 4 : 0;
    });
    EXPECT_EQ(code, 0);
    struct stat info;
    ASSERT_EQ(stat(path_.c_str(), &info), 0);
    EXPECT_EQ(info.st_size, size);
    EXPECT_EQ(ReadStart(head.size()), head);
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"Korvane.ini"});
}

// The heap the process holds, as the allocator counts it.
size_t HeapInUse() {
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The file is read for the calls and let go of once they are done: no copy of it stays for the run.
TEST_F(ProfileSizesTest, NothingOfTheFileIsKeptOnceTheCallsAreDone) {
    if (kSanitized) {
        GTEST_SKIP() << "the sanitizer's allocator keeps its own counts";
    }
    std::string text = "[GAME]\r\nnofives=1\r\n";
    while (text.size() < (size_t(4) << 20)) {
        text += "key=a value someone else keeps here\r\n";
    }
    WriteFile(text);
    text = std::string();
    struct Case {
        const char* what;
        std::function<void()> calls;
    } cases[] = {
        {"a read", [&] { GetInt("GAME", "nofives"); }},
        {"a write", [&] { WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str()); }},
        {"a read batch",
         [&] {
             ProfileReadBatch batch(path_.c_str());
             GetInt("GAME", "nofives");
         }},
        {"a write batch",
         [&] {
             ProfileWriteBatch batch(path_.c_str());
             WritePrivateProfileStringA("GAME", "nofives", "1", path_.c_str());
         }},
    };
    for (const Case& c : cases) {
        size_t before = HeapInUse();
        c.calls();
        EXPECT_LT(HeapInUse(), before + (size_t(64) << 10)) << c.what;
    }
}

}  // namespace
