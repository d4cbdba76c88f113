/*
 * Checks the scanshot reader, both through ScanPicture and as a program run by the shell. Pictures
 * come from rendering a practice View and framing it as a whole-window capture, then writing it as
 * BMP or PNG in the test's temporary directory. The reader's key=value lines are gathered into a
 * map and compared with the practice oracle's reading of the same View. The program tests check
 * the lines written on the error stream and the exit status for bad pictures and for lost output.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tools/practice/Layout.h"
#include "tools/practice/Oracle.h"
#include "tools/practice/PageRenderer.h"
#include "tools/resgen/ImageFiles.h"
#include "tools/scanshot/ScanShot.h"

namespace {

using Block = std::map<std::string, std::string>;

Block Scan(const std::string& path) {
    std::ostringstream out;
    EXPECT_TRUE(ScanPicture(path, out)) << path;
    Block block;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        // Each line is split at its first '='; on a line without one, eq + 1 wraps to 0, so the
        // whole line becomes both key and value.
        size_t eq = line.find('=');
        block[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return block;
}

// A page in the middle of a hand, the player to move.
practice::View PlayerTurn() {
    practice::View v;
    const char* hand[] = {"64", "52", "31", "00", "66"};
    // The five tiles go to the even slots 0, 2, 4, 6 and 8, and a dimmed tile goes to slot 3
    // between them.
    for (int s = 0; s < 5; ++s) {
        v.hand[2 * s].tile = practice::TileFromName(hand[s]);
    }
    v.hand[3].tile = practice::TileFromName("43");
    v.hand[3].dimmed = true;
    v.opponentCount = 6;
    v.boardCount = 10;
    v.myScore = 35;
    v.boardEmpty = false;
    v.ends[0] = practice::BoardEnd{5, false, true};
    v.ends[2] = practice::BoardEnd{5, true, true};
    v.turn = true;
    return v;
}

// The page inside a browser's frame, as a capture of the whole window shows it.
Canvas Framed(const Canvas& page) {
    // The frame adds 8 columns on each side plus one and 80 rows above, 8 below plus one; the page
    // sits at (8, 80), which is why the expected anchor is 8 and 80 past the in-page offset.
    Canvas window(page.Width() + 8 + 8 + 1, page.Height() + 80 + 8 + 1, Colour{232, 234, 238});
    window.Draw(page, 8, 80);
    return window;
}

TEST(ScanShot, ReadsAFramedPictureAsTheOracleSays) {
    const practice::View view = PlayerTurn();
    const practice::Reading want = practice::ReadView(view);
    const Canvas picture = Framed(practice::RenderPage(view));
    // Both formats are written from the same picture and must read alike; the writer is chosen by
    // the name's extension.
    for (const char* name : {"scanshot-test.bmp", "scanshot-test.png"}) {
        std::string path = ::testing::TempDir() + name;
        ASSERT_TRUE(std::string(name).find(".png") != std::string::npos ? WritePng(picture, path)
                                                                        : WriteBmp(picture, path));
        Block got = Scan(path);
        EXPECT_EQ(got["file"], path);
        EXPECT_EQ(got["screen"], want.screen) << name;
        EXPECT_EQ(got["opponent_tiles"], std::to_string(want.opponentTiles)) << name;
        EXPECT_EQ(got["board_count"], std::to_string(want.boardCount)) << name;
        EXPECT_EQ(got["my_score"], std::to_string(want.myScore)) << name;
        EXPECT_EQ(got["win"], "0") << name;
        EXPECT_EQ(got["anchor_x"], std::to_string(8 + practice::layout::kAnchorInPage.dx)) << name;
        EXPECT_EQ(got["anchor_y"], std::to_string(80 + practice::layout::kAnchorInPage.dy)) << name;
        std::remove(path.c_str());
    }
}

TEST(ScanShot, FindsThePlayAreaInTheTablesPictures) {
    for (const char* name :
         {"3-player-turn.png", "8-result-panel-won.png", "9-play-again-at-the-anchor.png"}) {
        // Pictures kept in the source tree, all expected to give a 68-character screen and the
        // anchor at (600, 340).
        Block got = Scan(std::string(ZEMBO_SOURCE_DIR) + "/tools/practice/pictures/" + name);
        EXPECT_EQ(got["screen"].size(), 68u) << name;
        EXPECT_EQ(got["anchor_x"], "600") << name;
        EXPECT_EQ(got["anchor_y"], "340") << name;
    }
}

TEST(ScanShot, AnUnreadablePictureSaysSo) {
    std::ostringstream out;
    // A missing file makes ScanPicture return false and still write an error= line on the output.
    EXPECT_FALSE(ScanPicture(::testing::TempDir() + "no-such-picture.png", out));
    EXPECT_NE(out.str().find("error="), std::string::npos);
}

// What the program writes on its error stream, and its exit status; `output` says where its standard
// output goes.
std::pair<std::string, int> RunScanShot(const std::string& arguments,
                                        const std::string& output = ">/dev/null") {
    // 2>&1 comes before the output redirection, so standard error goes to the pipe and only
    // standard output is sent to `output`.
    FILE* pipe = popen((std::string(ZEMBO_SCANSHOT) + " " + arguments + " 2>&1 " + output).c_str(), "r");
    std::string errors;
    char buffer[256];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        errors.append(buffer, n);
    }
    const int status = pclose(pipe);
    // A run that did not exit normally, such as one ended by a signal, reports status -1.
    return {errors, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Each picture the program cannot read costs one line naming it and the reason, and the exit status
// is 1; the pictures beside it are read all the same.
TEST(ScanShot, TheProgramNamesEachBadPictureOnALineOfItsOwn) {
    // The process id in the names keeps runs of the test side by side from using the same files.
    const std::string prefix = ::testing::TempDir() + "scanshot-program-" + std::to_string(getpid());
    const std::string good = prefix + ".bmp";
    const std::string empty = prefix + "-empty.png";
    ASSERT_TRUE(WriteBmp(Framed(practice::RenderPage(PlayerTurn())), good));
    // The temporary stream creates a zero-length file and closes it at the end of the statement.
    std::ofstream{empty};

    EXPECT_EQ(RunScanShot(good), std::make_pair(std::string(), 0));
    // The good picture between the two bad ones adds no error line, and the error lines follow the
    // order of the arguments.
    EXPECT_EQ(
        RunScanShot("/dev/zero " + good + " " + empty),
        std::make_pair("scanshot: /dev/zero: not a regular file\nscanshot: " + empty + ": empty file\n", 1));
    std::remove(good.c_str());
    std::remove(empty.c_str());
}

// The blocks are the program's answer: when they can't be written, the run has failed, however well the
// pictures were read.
TEST(ScanShot, TheProgramFailsWhenItsAnswerIsLost) {
    const std::string good = ::testing::TempDir() + "scanshot-lost-" + std::to_string(getpid()) + ".bmp";
    ASSERT_TRUE(WriteBmp(Framed(practice::RenderPage(PlayerTurn())), good));
    const struct {
        const char* output;
        std::string errors;
    } cases[] = {
        {">/dev/full", "scanshot: standard output: No space left on device\n"},
        {">&-", "scanshot: standard output: Bad file descriptor\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        EXPECT_EQ(RunScanShot(good, c.output), std::make_pair(c.errors, 1));
    }
    std::remove(good.c_str());
}

}  // namespace
