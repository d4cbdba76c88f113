#include "tools/pictures/PictureFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/PngBytes.h"

namespace {

using namespace std::string_literals;
using namespace png_bytes;

void Poke32(Bytes& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = uint8_t(v >> (8 * i));
    }
}

// Unfiltered rows of `channels` bytes per pixel, every byte `value`.
Bytes Rows(uint32_t width, uint32_t height, int channels, uint8_t value) {
    Bytes raw;
    for (uint32_t y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), size_t{width} * channels, value);
    }
    return raw;
}

// A 32-bit BMP file of 2 x 1 pixels, stored as `pixels`, with colour masks: inside an information
// header of `headerBytes`, or following the 40-byte one.
Bytes MaskedBmp(uint32_t headerBytes, const std::vector<uint32_t>& masks, const Bytes& pixels) {
    Bytes bmp = EncodeBmp(Gradient(2, 1));
    bmp.resize(54);
    bmp[28] = 32;
    Poke32(bmp, 30, 3);  // bit fields
    Poke32(bmp, 14, headerBytes);
    for (uint32_t mask : masks) {
        bmp.resize(bmp.size() + 4);
        Poke32(bmp, bmp.size() - 4, mask);
    }
    bmp.resize(std::max<size_t>(bmp.size(), 14 + headerBytes));
    Poke32(bmp, 10, uint32_t(bmp.size()));
    bmp.insert(bmp.end(), pixels.begin(), pixels.end());
    return bmp;
}

// Peak resident memory of this process so far.
int64_t PeakMemoryBytes() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return int64_t{usage.ru_maxrss} * 1024;
}

// Each test has a folder of its own: the suites of several builds may run at once.
class PictureFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = ::testing::TempDir() + "picture-file-test-" + std::to_string(getpid()) + "/";
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Write(const std::string& name, const Bytes& bytes) {
        std::ofstream(folder_ + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return folder_ + name;
    }

    std::string folder_;
};

TEST_F(PictureFileTest, PicturesWrittenAsBmpAndPngReadBackPixelForPixel) {
    const Picture want = Gradient(37, 23);
    ASSERT_TRUE(WriteBmp(want, folder_ + "gradient.bmp"));
    ASSERT_TRUE(WritePng(want, folder_ + "gradient.png"));
    for (const char* name : {"gradient.bmp", "gradient.png"}) {
        Picture got;
        std::string why;
        ASSERT_TRUE(ReadPicture(folder_ + name, &got, &why)) << name << ": " << why;
        EXPECT_EQ(got.width, want.width) << name;
        EXPECT_EQ(got.height, want.height) << name;
        EXPECT_EQ(got.rgb, want.rgb) << name;
    }
}

// The writer run in a child process allowed files of `limit` bytes at most: the exit status says
// whether the writer reported success.
int WriteWithFileSizeLimit(bool (*write)(const Picture&, const std::string&), const Picture& picture,
                           const std::string& path, rlim_t limit) {
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
        rlimit fileSize;
        getrlimit(RLIMIT_FSIZE, &fileSize);
        fileSize.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &fileSize);
        _exit(write(picture, path) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A write cut short leaves the folder as it was: no half-written picture, no temporary file, and a
// picture that was there before still whole.
TEST_F(PictureFileTest, APictureThatCannotBeWrittenWholeLeavesTheFolderAsItWas) {
    struct Case {
        const char* name;
        bool (*write)(const Picture&, const std::string&);
        bool before;  // a file of that name is there already
    };
    const Case cases[] = {{"cut.bmp", WriteBmp, false},
                          {"cut.png", WritePng, false},
                          {"old.bmp", WriteBmp, true},
                          {"old.png", WritePng, true}};
    const Bytes old = {'o', 'l', 'd'};
    for (const Case& c : cases) {
        const std::string path = folder_ + c.name;
        if (c.before) {
            Write(c.name, old);
        }
        EXPECT_EQ(WriteWithFileSizeLimit(c.write, Gradient(37, 23), path, 64), 1) << c.name;
        EXPECT_EQ(std::filesystem::exists(path), c.before) << c.name;
        if (c.before) {
            std::ifstream in(path, std::ios::binary);
            EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), old) << c.name;
        }
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"old.bmp", "old.png"}));
}

// A finished picture replaces the file before it and keeps its permissions; a device named as the
// target is written into, never replaced or removed.
TEST_F(PictureFileTest, APictureReplacesAFileButWritesIntoADevice) {
    const std::string path = Write("kept.png", {'o', 'l', 'd'});
    std::filesystem::permissions(path, std::filesystem::perms(0640));
    ASSERT_TRUE(WritePng(Gradient(5, 4), path));
    Picture got;
    std::string why;
    ASSERT_TRUE(ReadPicture(path, &got, &why)) << why;
    EXPECT_EQ(got.rgb, Gradient(5, 4).rgb);
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));

    EXPECT_TRUE(WriteBmp(Gradient(5, 4), "/dev/null"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// A new picture gets the permissions any new file gets under the umask in force; one that replaces a
// file keeps that file's permissions, whatever the umask. The umask itself is left as it was.
TEST_F(PictureFileTest, APicturesPermissionsAreANewFilesOrTheOldFiles) {
    const struct {
        mode_t umask;
        int before;  // the old file's permissions; -1 for no old file
        std::filesystem::perms want;
    } cases[] = {
        {022, -1, std::filesystem::perms(0644)}, {077, -1, std::filesystem::perms(0600)},
        {002, -1, std::filesystem::perms(0664)}, {077, 0604, std::filesystem::perms(0604)},
        {0, 0640, std::filesystem::perms(0640)},
    };
    const mode_t saved = umask(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.umask) + " " + std::to_string(c.before));
        const std::string path = folder_ + "mode.bmp";
        std::filesystem::remove(path);
        if (c.before >= 0) {
            Write("mode.bmp", {'o', 'l', 'd'});
            std::filesystem::permissions(path, std::filesystem::perms(c.before));
        }
        umask(c.umask);
        EXPECT_TRUE(WriteBmp(Gradient(3, 2), path));
        EXPECT_EQ(umask(0), c.umask);
        EXPECT_EQ(std::filesystem::status(path).permissions(), c.want);
    }
    umask(saved);
}

// Screenshots come as 32-bit top-down BMP files and as PNG files with alpha: the alpha is dropped.
TEST_F(PictureFileTest, ReadsTopDown32BitBmpAndRgbaPng) {
    Bytes bmp = EncodeBmp(Gradient(2, 2));
    bmp.resize(54);
    Poke32(bmp, 22, uint32_t(-2));  // top-down
    bmp[28] = 32;
    const uint8_t rows[] = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 0};  // B, G, R, A
    bmp.insert(bmp.end(), rows, rows + sizeof rows);
    Bytes raw = {0, 10, 20, 30, 255, 40, 50, 60, 0};
    const Bytes png = Png({Ihdr(2, 1, 6), Idat(raw)});

    Picture got;
    std::string why;
    ASSERT_TRUE(ReadPicture(Write("top-down.bmp", bmp), &got, &why)) << why;
    EXPECT_EQ(got.rgb, (Bytes{3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}));
    ASSERT_TRUE(ReadPicture(Write("rgba.png", png), &got, &why)) << why;
    EXPECT_EQ(got.rgb, (Bytes{10, 20, 30, 40, 50, 60}));
}

// 32-bit pixels with colour masks, as picture editors write them: each colour a whole byte, in any
// order, read in its own colours.
TEST_F(PictureFileTest, ReadsThePixelsColourMasksDescribe) {
    const Bytes want = {0x10, 0x20, 0x30, 0xC0, 0x80, 0x40};
    struct Case {
        const char* name;
        uint32_t headerBytes;
        std::vector<uint32_t> masks;  // red, green, blue, alpha
        Bytes pixels;
    };
    const Case cases[] = {
        {"bgra",
         124,
         {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
         {0x30, 0x20, 0x10, 0xFF, 0x40, 0x80, 0xC0, 0xFF}},
        {"rgba",
         124,
         {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000},
         {0x10, 0x20, 0x30, 0xFF, 0xC0, 0x80, 0x40, 0xFF}},
        {"argb",
         108,
         {0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF},
         {0xFF, 0x30, 0x20, 0x10, 0xFF, 0x40, 0x80, 0xC0}},
        {"bgr-no-alpha",
         108,
         {0x00FF0000, 0x0000FF00, 0x000000FF, 0},
         {0x30, 0x20, 0x10, 0x99, 0x40, 0x80, 0xC0, 0x99}},
        {"xbgr", 56, {0xFF000000, 0x00FF0000, 0x0000FF00, 0}, {0, 0x30, 0x20, 0x10, 0, 0x40, 0x80, 0xC0}},
        {"rgb-after-header",
         40,
         {0x000000FF, 0x0000FF00, 0x00FF0000},
         {0x10, 0x20, 0x30, 0, 0xC0, 0x80, 0x40, 0}},
    };
    for (const Case& c : cases) {
        Picture got;
        std::string why;
        const std::string path =
            Write(c.name + std::string(".bmp"), MaskedBmp(c.headerBytes, c.masks, c.pixels));
        ASSERT_TRUE(ReadPicture(path, &got, &why)) << c.name << ": " << why;
        EXPECT_EQ(got.rgb, want) << c.name;
    }
}

// What a PNG file carries beside its pixels changes none of them: colour spaces, gamma and profiles
// are not applied (screenshots are compared as stored), text is passed over, however large.
TEST_F(PictureFileTest, ChunksBesideThePixelsChangeNoPixel) {
    const Picture want = Gradient(5, 4);
    const Bytes pixels = Idat(RawRows(want));
    const Bytes large(9 << 20, 'a');  // beyond what libpng would allocate for one chunk
    const Bytes largeDeflated = Deflated(large);
    Bytes chromaticities;
    for (uint32_t v : {31270u, 32900u, 64000u, 33000u, 30000u, 60000u, 15000u, 6000u}) {
        Put32BigEndian(chromaticities, v);
    }
    struct Case {
        const char* name;
        Bytes chunk;
    };
    const Case cases[] = {
        {"gamma", Chunk("gAMA", {0, 0, 0x4E, 0x20})},
        {"srgb", Chunk("sRGB", {0})},
        {"chromaticities", Chunk("cHRM", chromaticities)},
        {"profile", Chunk("iCCP", Fields("icc\0\0"s, Deflated(Bytes(1000, 7))))},
        {"significant-bits", Chunk("sBIT", {3, 3, 3})},
        {"background", Chunk("bKGD", {0, 255, 0, 0, 0, 255})},
        {"physical-size", Chunk("pHYs", {0, 0, 14, 195, 0, 0, 14, 195, 1})},
        {"time", Chunk("tIME", {0x07, 0xEA, 12, 13, 7, 0, 0})},
        {"text", Chunk("tEXt", Fields("Comment\0hello"s))},
        {"compressed-text", Chunk("zTXt", Fields("Comment\0\0"s, largeDeflated))},
        {"international-text", Chunk("iTXt", Fields("Comment\0\1\0\0\0"s, largeDeflated))},
        {"large-text", Chunk("tEXt", Fields("Comment\0"s, large))},
        {"large-private", Chunk("prVt", large)},
        {"damaged-text", Chunk("zTXt", Fields("Comment\0\0"s, Bytes(100, 0xFF)))},
    };
    for (const Case& c : cases) {
        Picture got;
        std::string why;
        const std::string path = Write(c.name + std::string(".png"), Png({Ihdr(5, 4), c.chunk, pixels}));
        ASSERT_TRUE(ReadPicture(path, &got, &why)) << c.name << ": " << why;
        EXPECT_EQ(got.rgb, want.rgb) << c.name;
    }
}

// Compressed text is never expanded: a few hundred kilobytes of it would expand to hundreds of
// megabytes (and once did, kept in memory to the end of the read).
TEST_F(PictureFileTest, CompressedTextCostsNoMemory) {
    const Picture want = Gradient(37, 23);
    const std::string path = Write("much-text.png", PngWithText(want, CompressedText(7500000), 32));

    const int64_t before = PeakMemoryBytes();
    Picture got;
    std::string why;
    ASSERT_TRUE(ReadPicture(path, &got, &why)) << why;
    EXPECT_EQ(got.rgb, want.rgb);
    EXPECT_LT(PeakMemoryBytes() - before, int64_t{64} << 20);
}

// Each damaged or hostile file is refused with its reason, before what its header claims is allocated
// (a 68-byte file claiming 16384 x 16384 pixels once took minutes and gigabytes).
TEST_F(PictureFileTest, RefusesDamagedFilesWithTheReason) {
    const Picture small = Gradient(5, 4);
    ASSERT_TRUE(WritePng(small, folder_ + "good.png"));
    std::ifstream goodFile(folder_ + "good.png", std::ios::binary);
    const Bytes goodPng((std::istreambuf_iterator<char>(goodFile)), std::istreambuf_iterator<char>());
    const Bytes goodBmp = EncodeBmp(small);
    auto bmpWith = [&](std::function<void(Bytes&)> change) {
        Bytes b = goodBmp;
        change(b);
        return b;
    };
    // The IDAT chunk ends 12 bytes before the file does, with its CRC after the zlib stream's checksum.
    Bytes badCrc = goodPng;
    badCrc[goodPng.size() - 12 - 1] ^= 1;
    Bytes badZlibCheck = goodPng;
    badZlibCheck[goodPng.size() - 12 - 5] ^= 1;

    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"huge.png", Png({Ihdr(16384, 16384), Idat(Bytes(10, 0))}),
         "PNG of 16384 x 16384 pixels is out of range"},
        {"wide.png", Png({Ihdr(16385, 1), Idat(Rows(16385, 1, 3, 0))}), "out of range"},
        {"many-pixels.png", Png({Ihdr(8192, 8193), Idat(Bytes(10, 0))}), "out of range"},
        {"lying.png", Png({Ihdr(4096, 4096), Idat(Bytes(10, 0))}), "image data too short"},
        {"second-ihdr.png", Png({Ihdr(5, 4), Ihdr(8000, 8000), Idat(Rows(5, 4, 3, 9))}), "IHDR"},
        {"short-idat.png", Png({Ihdr(5, 4), Idat(Rows(5, 2, 3, 9))}), "Not enough image data"},
        {"cut-in-idat.png", Bytes(goodPng.begin(), goodPng.begin() + 50), "file cut short"},
        {"bad-crc.png", badCrc, "CRC error"},
        {"bad-zlib-check.png", badZlibCheck, "incorrect data check"},
        {"empty.png", {}, "empty file"},
        {"text.png", Bytes{'h', 'e', 'l', 'l', 'o'}, "neither a BMP nor a PNG"},
        {"height-int-min.bmp", bmpWith([](Bytes& b) { Poke32(b, 22, uint32_t(INT_MIN)); }), "out of range"},
        {"width-int-min.bmp", bmpWith([](Bytes& b) { Poke32(b, 18, uint32_t(INT_MIN)); }), "out of range"},
        {"bits-8.bmp", bmpWith([](Bytes& b) { b[28] = 8; }), "8 bits per pixel"},
        {"bits-16.bmp", bmpWith([](Bytes& b) { b[28] = 16; }), "16 bits per pixel"},
        {"compressed.bmp", bmpWith([](Bytes& b) { Poke32(b, 30, 1); }), "compressed BMP (RLE8)"},
        {"jpeg.bmp", bmpWith([](Bytes& b) { Poke32(b, 30, 4); }), "compressed BMP (JPEG)"},
        {"compression-99.bmp", bmpWith([](Bytes& b) { Poke32(b, 30, 99); }), "compressed BMP (unknown)"},
        {"masks-on-24-bits.bmp", bmpWith([](Bytes& b) { Poke32(b, 30, 3); }), "compressed BMP (bit fields)"},
        {"masks-of-10-bits.bmp",
         MaskedBmp(124, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000}, Bytes(8, 0)),
         "BMP colour masks 3FF00000 000FFC00 000003FF C0000000 (red, green, blue, alpha) are not whole bytes "
         "apart"},
        {"masks-of-4-bits.bmp", MaskedBmp(40, {0x0F00, 0x00F0, 0x000F}, Bytes(8, 0)),
         "not whole bytes apart"},
        {"masks-alike.bmp", MaskedBmp(40, {0xFF0000, 0xFF0000, 0xFF}, Bytes(8, 0)), "not whole bytes apart"},
        {"alpha-on-red.bmp", MaskedBmp(56, {0xFF0000, 0xFF00, 0xFF, 0xFF0000}, Bytes(8, 0)),
         "not whole bytes apart"},
        {"masks-missing.bmp", MaskedBmp(40, {}, Bytes(8, 0)), "BMP colour masks cut short"},
        {"short-pixels.bmp", bmpWith([](Bytes& b) { b.resize(b.size() - 1); }), "pixel data cut short"},
        {"offset-past-end.bmp", bmpWith([](Bytes& b) { Poke32(b, 10, 0xFFFFFFF0u); }), "offset out of range"},
        {"header-size.bmp", bmpWith([](Bytes& b) { Poke32(b, 14, 0xFFFFFFFFu); }), "header of unknown size"},
        {"cut-in-header.bmp", Bytes(goodBmp.begin(), goodBmp.begin() + 30), "header cut short"},
    };
    for (const Case& c : cases) {
        Picture got = small;
        std::string why;
        EXPECT_FALSE(ReadPicture(Write(c.name, c.bytes), &got, &why)) << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
        EXPECT_TRUE(got.rgb.empty() && got.width == 0 && got.height == 0) << c.name;
    }
}

// What is not a regular file is never opened: /dev/zero would never end, a pipe never start.
TEST_F(PictureFileTest, RefusesWhatIsNotARegularFileOfASaneSize) {
    const std::string fifo = folder_ + "pipe.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = Write("large.png", Png({Ihdr(5, 4)}));
    std::filesystem::resize_file(large, (uintmax_t{256} << 20) + 1);  // sparse: no disk is spent
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {
        {"/dev/zero", "not a regular file"},
        {folder_, "not a regular file"},
        {fifo, "not a regular file"},
        {large, "larger than 256 MB"},
        {folder_ + "missing.png", "No such file"},
    };
    for (const Case& c : cases) {
        Picture got;
        std::string why;
        EXPECT_FALSE(ReadPicture(c.path, &got, &why)) << c.path;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.path << ": " << why;
    }
}

}  // namespace
