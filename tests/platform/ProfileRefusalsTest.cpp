// Writes the profile calls refuse, and why: what can't be read is not known, so it can't be kept; a file
// marked read-only, or in a folder closed to us, is not ours to replace; a guessed encoding could be
// garbled; and a file too large to read is left as it is. Each refusal, of a write alone or of a batch,
// says why in GetLastError and leaves the file as it was, the very same file, with nothing new beside it.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/kernel/ProfileFile.h"
#include "tests/platform/ProfileFixture.h"

namespace {

class ProfileRefusalsTest : public ProfileTest {
protected:
    // What a refused write must leave as it was: whether the file is there, which file it is (a
    // replacement is a new one), its mode, size and time, and what else the folder holds.
    struct Trace {
        bool exists = false;
        struct stat info = {};
        std::vector<std::string> entries;
    };
    Trace TraceOf() const {
        Trace trace;
        trace.exists = lstat(path_.c_str(), &trace.info) == 0;
        trace.entries = DirectoryEntries();
        return trace;
    }
    void ExpectUnchanged(const Trace& before, const char* what) const {
        const Trace after = TraceOf();
        EXPECT_EQ(after.exists, before.exists) << what;
        EXPECT_EQ(after.info.st_ino, before.info.st_ino) << what;
        EXPECT_EQ(after.info.st_mode, before.info.st_mode) << what;
        EXPECT_EQ(after.info.st_size, before.info.st_size) << what;
        EXPECT_EQ(after.info.st_mtim.tv_sec, before.info.st_mtim.tv_sec) << what;
        EXPECT_EQ(after.info.st_mtim.tv_nsec, before.info.st_mtim.tv_nsec) << what;
        EXPECT_EQ(after.entries, before.entries) << what;
    }
    // The folder empty and open again, and the file at its usual path.
    void Clear() {
        chmod(dir_.c_str(), 0700);
        path_ = dir_ + "/Korvane.ini";
        std::system(("rm -rf '" + dir_ + "'/*").c_str());
    }
};

TEST_F(ProfileRefusalsTest, ARefusedWriteSaysWhyAndLeavesTheFileAsItWas) {
    const std::string held = "[GAME]\r\nnofives=1\r\n";
    const std::string utf16 = Utf16(u"[GAME]\r\nnofives=1\r\n");
    // Each set-up answers false when this user can't be refused that way: the super-user reads and writes
    // past permissions.
    auto holding = [this](const std::string& bytes) {
        return [this, bytes] {
            WriteFile(bytes);
            return true;
        };
    };
    auto sized = [this, held](off_t size) {
        return [this, held, size] {
            WriteFile(held);
            return truncate(path_.c_str(), size) == 0;  // sparse: no disk taken
        };
    };
    struct Refusal {
        const char* what;
        std::function<bool()> setUp;
        DWORD error;
        bool readable;  // meanwhile "nofives" reads as the file's 1; otherwise as the default
    } cases[] = {
        {"a file marked read-only",
         [&] {
             WriteFile(held);
             return chmod(path_.c_str(), 0444) == 0;
         },
         EACCES, true},
        {"a file the user may not read",
         [&] {
             WriteFile(held);
             chmod(path_.c_str(), 0200);
             return access(path_.c_str(), R_OK) != 0;
         },
         EACCES, false},
        {"a file in a folder the user may not write to",
         [&] {
             WriteFile(held);
             chmod(dir_.c_str(), 0500);
             return access(dir_.c_str(), W_OK) != 0;
         },
         EACCES, true},
        {"a file in a folder that is not there",
         [&] {
             path_ = dir_ + "/missing/Korvane.ini";
             return true;
         },
         ENOENT, false},
        {"a folder in the file's place", [&] { return mkdir(path_.c_str(), 0755) == 0; }, EISDIR, false},
        {"a pipe in the file's place", [&] { return mkfifo(path_.c_str(), 0644) == 0; }, EINVAL, false},
        {"UTF-16 little-endian, guessed, with a character beyond 8 bits",
         holding(Utf16(u"; \u0416\r\n[GAME]\r\nnofives=1\r\n")), EILSEQ, true},
        {"UTF-16 big-endian, guessed, with a character beyond 8 bits",
         holding(Utf16(u"; \u0416\r\n[GAME]\r\nnofives=1\r\n", false, true)), EILSEQ, true},
        {"UTF-16, guessed, cut short by a byte", holding(utf16.substr(0, utf16.size() - 1)), EILSEQ, true},
        {"UTF-16, guessed, with a zero character", holding(utf16 + Utf16(u"; ") + Bytes("\0\0")), EILSEQ,
         true},
        {"a file a byte larger than the calls read", sized(off_t(profile::kMaxFileBytes) + 1), EFBIG, false},
        {"a file of 8 GiB", sized(off_t(8) << 30), EFBIG, false},
    };
    for (const Refusal& c : cases) {
        if (c.setUp()) {
            const Trace before = TraceOf();
            EXPECT_EQ(GetInt("GAME", "nofives"), c.readable ? 1 : kAbsent) << c.what;
            SetLastError(0);
            EXPECT_FALSE(WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str())) << c.what;
            EXPECT_EQ(GetLastError(), c.error) << c.what;
            {
                ProfileWriteBatch batch(path_.c_str());
                WritePrivateProfileStringA("GAME", "nofives", "0", path_.c_str());
                SetLastError(0);
                EXPECT_FALSE(batch.Commit()) << c.what;
                EXPECT_EQ(GetLastError(), c.error) << c.what;
            }
            EXPECT_EQ(Get("GAME", "nofives"), c.readable ? "1" : "none") << c.what;
            ExpectUnchanged(before, c.what);
        }
        Clear();
    }
}

}  // namespace
