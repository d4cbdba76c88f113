// Module path (and a path it can't spell), string search, path spelling and bitmaps loaded from the embedded
// resources.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "res/EmbeddedResources.h"
#include "tests/platform/PlatformTestHelpers.h"
#include "tests/support/SimDesktopTest.h"

namespace {

class KernelTest : public SimDesktopTest {};

TEST_F(KernelTest, TheModulePathIsTheExecutablesRealPathWithBackslashes) {
    char folderOfThisRun[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, folderOfThisRun, sizeof(folderOfThisRun));
    OverrideModuleFileName(nullptr);
    char real[4096] = {};
    // readlink writes no terminator, so the zeroed buffer and the size minus one keep the result a
    // C string.
    ASSERT_GT(readlink("/proc/self/exe", real, sizeof(real) - 1), 0);
    // Larger than MAX_PATH so that a long real path is not cut.
    char path[MAX_PATH + 1000];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof(path));
    // Only separators differ between the two spellings, so the returned length, which excludes the
    // terminator, must equal the real path's length.
    ASSERT_EQ(length, DWORD(std::strlen(real)));
    EXPECT_EQ(ToNativePath(path), real);
    EXPECT_EQ(path[0], '\\');
    EXPECT_EQ(std::strchr(path, '/'), nullptr);

    char small[6];
    // Six bytes hold 5 characters and the terminator, and the call answers 6, the buffer size, so
    // a result equal to the size shows the path was cut.
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof(small)), 6u) << "a cut path answers the buffer size";
    EXPECT_EQ(std::strlen(small), 5u);
    OverrideModuleFileName(folderOfThisRun);
}

// A '\\' inside a name would read as a separator: "/t/a\\b/zembo" spelled "\\t\\a\\b\\zembo" names a
// program in folder "/t/a/b". Such a path has no spelling.
TEST_F(KernelTest, APathWithABackslashInANameHasNoSpelling) {
    // An empty `spelled` means the path has no platform spelling; the empty input also spells as
    // empty.
    struct Case {
        const char* real;
        const char* spelled;
    } cases[] = {
        {"/work/build/zembo", "\\work\\build\\zembo"},
        {"/t/a\\b/zembo", ""},
        {"/t/ab\\/zembo", ""},
        {"/t/dir/zembo\\", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToPlatformPath(c.real), c.spelled) << c.real;
    }
}

// The program itself, copied into a folder whose name holds a backslash, finds no path of its own.
TEST_F(KernelTest, AProgramInAFolderNamedWithABackslashHasNoPathToGive) {
    // This branch runs only inside the copy started below, whose real path holds a backslash.
    if (std::getenv("ZEMBO_KERNEL_TEST_COPY")) {
        OverrideModuleFileName(nullptr);
        // Filled beforehand so the check proves the call empties the buffer.
        char path[MAX_PATH] = "unchanged";
        // Cleared first, so a nonzero error afterwards can only come from this call.
        SetLastError(0);
        EXPECT_EQ(GetModuleFileNameA(nullptr, path, sizeof(path)), 0u);
        EXPECT_STREQ(path, "");
        EXPECT_NE(GetLastError(), 0u);
        return;
    }
    // mkdtemp replaces the Xs in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/zembo-kernel-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    const std::string root = pattern, folder = root + "/a\\b";
    std::filesystem::create_directory(folder);
    std::filesystem::copy_file("/proc/self/exe", folder + "/platform_tests");
    // owner_all lets the copy be run.
    std::filesystem::permissions(folder + "/platform_tests", std::filesystem::perms::owner_all);
    // Runs only this test in the copy, with the filter built from the current suite and test name
    // and its output thrown away; the single quotes keep the shell from reading the backslash, and
    // the status is 0 only when the copy's checks pass.
    int status =
        std::system(("ZEMBO_KERNEL_TEST_COPY=1 '" + folder + "/platform_tests' --gtest_filter=" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "." +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + " >/dev/null 2>&1")
                        .c_str());
    // Removed before the check so a failure still leaves no folder behind.
    std::filesystem::remove_all(root);
    EXPECT_EQ(status, 0) << "the copy's own checks failed";
}

TEST_F(KernelTest, StrStrIAFindsWithoutRegardToCase) {
    struct Case {
        const char* haystack;
        const char* needle;
        int at;  // -1: not found
    } cases[] = {
        {"Domino - Play Again? - Chrome", "play again?", 9},
        {"Chrome_RenderWidgetHostHWND", "chrome_renderwidgethosthwnd", 0},
        {"Microsoft Edge", "EDGE", 10},
        {"abc", "abcd", -1},
        {"", "a", -1},
        {"abc", "", 0},
    };
    for (const Case& c : cases) {
        const char* found = StrStrIA(c.haystack, c.needle);
        // A match becomes its offset in the haystack, e.g. "EDGE" in "Microsoft Edge" at 10; an
        // empty needle matches at 0.
        EXPECT_EQ(found ? int(found - c.haystack) : -1, c.at) << c.haystack << " / " << c.needle;
    }
    EXPECT_EQ(StrStrIA(nullptr, "a"), nullptr);
}

TEST_F(KernelTest, PathsWithEitherSeparatorOpenTheSameFile) {
    // Either separator becomes '/', and a null path becomes the empty string.
    EXPECT_EQ(ToNativePath("\\work\\build\\Korvane.ini"), "/work/build/Korvane.ini");
    EXPECT_EQ(ToNativePath("dir/sub\\x.wav"), "dir/sub/x.wav");
    EXPECT_EQ(ToNativePath(nullptr), "");
}

// The reference: the pixel as the BMP file stores it (24 bits, rows bottom-up).
COLORREF FilePixel(const EmbeddedResource& file, int x, int y) {
    int32_t width, height;
    uint32_t offset;
    // BMP header fields: the pixel data's offset at byte 10, width at 18, height at 22.
    std::memcpy(&offset, file.data + 10, 4);
    std::memcpy(&width, file.data + 18, 4);
    std::memcpy(&height, file.data + 22, 4);
    // Rows are padded to whole 4-byte words: width 7 gives (168 + 31) / 32 * 4 = 24 bytes, 21 of
    // pixels and 3 of padding.
    size_t stride = ((size_t(width) * 24 + 31) / 32) * 4;
    // Rows are stored bottom-up, so y = 0 is stored row height - 1.
    const uint8_t* p = file.data + offset + stride * size_t(height - 1 - y) + size_t(x) * 3;
    // Each pixel is stored blue, green, red.
    return RGB(p[2], p[1], p[0]);
}

// Plain loads give a 32-bit bitmap without a bits pointer; LR_CREATEDIBSECTION gives a 24-bit DIB
// section whose bmBits is set.
TEST_F(KernelTest, BitmapsLoadByIdWithTheResourcesPixels) {
    const EmbeddedResource* file = FindEmbeddedBitmap(157);
    ASSERT_NE(file, nullptr);
    struct Case {
        const char* what;
        HBITMAP bitmap;
        WORD bits;
        bool dibSection;
    } cases[] = {
        {"LoadBitmapA", LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(157)), 32, false},
        {"LoadImageA",
         static_cast<HBITMAP>(LoadImageA(nullptr, MAKEINTRESOURCEA(157), IMAGE_BITMAP, 0, 0, 0)), 32, false},
        {"LoadImageA as a DIB section",
         static_cast<HBITMAP>(
             LoadImageA(nullptr, MAKEINTRESOURCEA(157), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)),
         24, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.bitmap, nullptr);
        BITMAP bm;
        GetObjectA(c.bitmap, sizeof(bm), &bm);
        EXPECT_EQ(bm.bmWidth, 7);
        EXPECT_EQ(bm.bmHeight, 7);
        EXPECT_EQ(bm.bmBitsPixel, c.bits);
        EXPECT_EQ(bm.bmBits != nullptr, c.dibSection);
        MemoryCanvas canvas(c.bitmap);
        int wrong = 0;
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 7; ++x) {
                // Each differing pixel adds 1, so all 49 are reported as a single count.
                wrong += GetPixel(canvas.dc(), x, y) != FilePixel(*file, x, y);
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// Neither id 1 nor a name is found, and bitmap 157 asked for as IMAGE_ICON loads nothing.
TEST_F(KernelTest, UnknownResourcesLoadNothing) {
    EXPECT_EQ(LoadBitmapA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
    EXPECT_EQ(LoadBitmapA(nullptr, "named"), nullptr);
    EXPECT_EQ(LoadImageA(nullptr, MAKEINTRESOURCEA(157), IMAGE_ICON, 16, 16, 0), nullptr);
}

}  // namespace
