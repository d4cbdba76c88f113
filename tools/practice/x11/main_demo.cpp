// zembo-demo: the assistant playing the practice table on the X display (test equipment). It uses the
// display in DISPLAY, or a private Xvfb with a window manager when there is none; opens the table
// (zembo-practice), starts zembo, moves the table out from under zembo's dialog and clicks the dialog's
// AutoPlay button as a user would, lets it play whole games, prints what happened from the table's record,
// leaves a screenshot of the screen, and closes zembo through its close box.
//
//     zembo-demo [--games N] [--timeout SECONDS] [--screenshot FILE] [--target POINTS] [--full] [--depth
//     BITS]
//
// So that a few whole games fit in a few minutes, the table plays to 50 points with short waits of its
// own unless told otherwise; --full gives the table's usual games (to 100, with its usual waits), which
// take about three minutes each. --depth gives the private Xvfb's screen that colour depth (24 unless
// told), to watch zembo on a display of fewer or more colours.
// Exit code 0 when zembo played the games asked for and then closed when asked. When automatic play does
// not come on (a screen too small for the table beside zembo's dialog, or no window manager), the demo
// ends at once with exit code 1 and says what screen it needs.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/x11/VirtualDisplay.h"
#include "tools/practice/TableRecord.h"
#include "tools/practice/x11/DemoChild.h"
#include "tools/practice/x11/DemoScreen.h"
#include "tools/practice/x11/XTableWindows.h"

namespace {

const char kDialogTitle[] = "Domino Zembo 1.0";
// Where the main dialog puts its AutoPlay button (on the skin's button bed), client-relative: the middle
// of its 94 x 30 face at (119, 237). On X the dialog's window also shows the menu bar above the client
// area, so the button lies that much lower in the window.
constexpr int kAutoPlayX = 119 + 94 / 2;
constexpr int kAutoPlayY = 237 + 30 / 2;
// The main dialog's client height at 96 dpi: its template's 202 dialog units of 13/8 pixels.
constexpr int kDialogClientHeight = (202 * 13 + 4) / 8;
// Between the table and zembo's dialog when the table is moved beside it.
constexpr int kTableGap = 8;

struct Arguments {
    int games = 3;
    int timeoutSeconds = 900;
    std::string screenshot;
    std::string target = "50";
    bool quick = true;
    int depth = 24;
};

bool ParseArguments(int argc, char** argv, Arguments& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--games" && hasValue) {
            a.games = std::atoi(argv[++i]);
        } else if (arg == "--timeout" && hasValue) {
            a.timeoutSeconds = std::atoi(argv[++i]);
        } else if (arg == "--screenshot" && hasValue) {
            a.screenshot = argv[++i];
        } else if (arg == "--target" && hasValue) {
            a.target = argv[++i];
        } else if (arg == "--depth" && hasValue) {
            a.depth = std::atoi(argv[++i]);
        } else if (arg == "--full") {
            a.quick = false;
            a.target = "100";
        } else {
            return false;
        }
    }
    return a.games > 0 && a.timeoutSeconds > 0 && a.depth > 0;
}

std::string ProgramDirectory() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0) {
        return ".";
    }
    path[n] = '\0';
    std::string p(path);
    return p.substr(0, p.rfind('/'));
}

void PrintRecord(const char* when, const practice::TableRecord& r, double seconds) {
    std::printf(
        "%s after %.0f s: games %d, wins %d, tokens %d, points %d (hands %d, tiles played %d, "
        "questions answered %d, moved on by themselves %d)\n",
        when, seconds, r.games, r.wins, r.tokens, r.points, r.hands, r.moves, r.answers, r.timeouts);
    std::fflush(stdout);
}

bool Overlap(const practice::DemoScreen::Area& a, const practice::DemoScreen::Area& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Moves the table out from under zembo's dialog (which stays where it opened, on top): to the dialog's
// left or right, or below it, wherever the screen has room; the table stays where it is when there is none.
void MoveTableClearOfDialog(practice::DemoScreen& screen, unsigned long table, unsigned long dialog) {
    practice::DemoScreen::Area tableFrame, tableClient, dialogFrame;
    if (!screen.FrameArea(table, tableFrame) || !screen.ClientArea(table, tableClient) ||
        !screen.FrameArea(dialog, dialogFrame) || !Overlap(tableFrame, dialogFrame)) {
        return;
    }
    const int insetX = tableClient.x - tableFrame.x;
    const int insetY = tableClient.y - tableFrame.y;
    int x = -1;
    int y = tableFrame.y;
    if (dialogFrame.x - kTableGap - tableFrame.width >= 0) {
        x = dialogFrame.x - kTableGap - tableFrame.width;
    } else if (dialogFrame.x + dialogFrame.width + kTableGap + tableFrame.width <= screen.Width()) {
        x = dialogFrame.x + dialogFrame.width + kTableGap;
    } else if (dialogFrame.y + dialogFrame.height + kTableGap + tableFrame.height <= screen.Height()) {
        x = tableFrame.x;
        y = dialogFrame.y + dialogFrame.height + kTableGap;
    }
    if (x < 0) {
        std::printf("The screen has no room beside zembo's dialog: it covers part of the table\n");
        std::fflush(stdout);
        return;
    }
    screen.Move(table, x + insetX, y + insetY);
}

// The part of the screen that holds the table and zembo's dialog, with a margin.
practice::DemoScreen::Area AroundBoth(practice::DemoScreen& screen, unsigned long table,
                                      unsigned long dialog) {
    practice::DemoScreen::Area a, b;
    if (!screen.FrameArea(table, a) || !screen.FrameArea(dialog, b)) {
        return practice::DemoScreen::Area{0, 0, screen.Width(), screen.Height()};
    }
    constexpr int kMargin = 10;
    const int left = std::min(a.x, b.x) - kMargin;
    const int top = std::min(a.y, b.y) - kMargin;
    const int right = std::max(a.x + a.width, b.x + b.width) + kMargin;
    const int bottom = std::max(a.y + a.height, b.y + b.height) + kMargin;
    return practice::DemoScreen::Area{left, top, right - left, bottom - top};
}

// Clicks AutoPlay as a user would once zembo has found the game: zembo takes the click only then, and
// answers it by moving the pointer up off the button, which is how the demo sees that it took it.
bool SwitchAutoPlayOn(practice::DemoScreen& screen, int x, int y, practice::DemoChild& zembo) {
    constexpr int kTries = 20;
    for (int attempt = 0; attempt < kTries && zembo.Running(); ++attempt) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        screen.Click(x, y);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        int px = 0, py = 0;
        screen.Pointer(px, py);
        if (py < y - 10) {
            std::printf("Clicked AutoPlay at (%d, %d): automatic play is on\n", x, y);
            return true;
        }
    }
    return false;
}

// Says why automatic play did not come on. zembo takes the click once it has found the game, which takes
// 24-bit colour (or more), a window manager (zembo looks only at windows one manages) and the table in full
// view beside zembo's dialog. The dialog opens in the middle of the screen, so the screen needs room for the
// table and a gap on either side of it.
void SayWhyNoAutoPlay(practice::DemoScreen& screen, unsigned long table, unsigned long dialog,
                      practice::DemoChild& zembo) {
    std::fprintf(stderr, "zembo-demo: automatic play did not come on\n");
    if (!zembo.Running()) {
        std::fprintf(stderr, "zembo-demo: zembo ended with exit code %d\n", zembo.ExitCode());
        return;
    }
    if (screen.Depth() < 24) {
        // zembo reads no game on fewer colours, whatever the screen's size.
        std::fprintf(stderr, "zembo-demo: zembo needs 24-bit colour, and this screen has %d-bit colour\n",
                     screen.Depth());
        return;
    }
    practice::DemoScreen::Area tableFrame, dialogFrame;
    if (!screen.FrameArea(table, tableFrame) || !screen.FrameArea(dialog, dialogFrame)) {
        return;
    }
    const int width = dialogFrame.width + 2 * (tableFrame.width + kTableGap);
    const int height = std::max(tableFrame.y + tableFrame.height, dialogFrame.height);
    std::fprintf(stderr,
                 "zembo-demo: the demo needs a screen of at least %d x %d (this one is %d x %d) and a window "
                 "manager, so that zembo finds the table beside its dialog\n",
                 width, height, screen.Width(), screen.Height());
}

// The close box in the frame's top right corner first, as a user would; the close request the box
// sends when the window manager draws its buttons elsewhere.
bool CloseZembo(practice::DemoScreen& screen, unsigned long dialog, practice::DemoChild& zembo) {
    practice::DemoScreen::Area frame, client;
    if (screen.FrameArea(dialog, frame) && screen.ClientArea(dialog, client) && client.y - frame.y >= 8) {
        screen.Click(frame.x + frame.width - 11, frame.y + (client.y - frame.y) / 2);
        if (zembo.WaitForExit(5000)) {
            std::printf("zembo closed through its close box\n");
            return true;
        }
    }
    screen.RequestClose(dialog);
    if (zembo.WaitForExit(10000)) {
        std::printf("zembo closed on the close request\n");
        return true;
    }
    return false;
}

// The table's record file in a folder of its own, removed again when the demo ends.
struct RecordFolder {
    char folder[32] = "/tmp/zembo-demo-XXXXXX";
    std::string path;

    bool Make() {
        if (mkdtemp(folder) == nullptr) {
            return false;
        }
        path = std::string(folder) + "/record";
        return true;
    }
    void Remove() const {
        unlink(path.c_str());
        unlink((path + ".new").c_str());
        rmdir(folder);
    }
};

class Stopwatch {
public:
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Starts the table and zembo, switches automatic play on and lets zembo play, then closes it: 0 when
// zembo played the games asked for and then closed when asked.
int PlayGames(practice::DemoScreen& screen, const Arguments& arguments,
              const std::vector<std::string>& tableArgs, const std::string& recordPath,
              const Stopwatch& clock, practice::DemoChild& table, practice::DemoChild& zembo,
              practice::TableRecord& record) {
    if (!table.Start(tableArgs, true)) {
        std::fprintf(stderr, "zembo-demo: cannot start %s\n", tableArgs[0].c_str());
        return 1;
    }
    const unsigned long tableWindow = screen.WaitForWindow(practice::XTableWindows::kTitle, 15000);
    if (tableWindow == 0) {
        std::fprintf(stderr, "zembo-demo: the practice table's window did not come\n");
        return 1;
    }
    if (!zembo.Start({ZEMBO_PROGRAM}, false)) {
        std::fprintf(stderr, "zembo-demo: cannot start %s\n", ZEMBO_PROGRAM);
        return 1;
    }
    const unsigned long dialog = screen.WaitForWindow(kDialogTitle, 20000);
    if (dialog == 0) {
        std::fprintf(stderr, "zembo-demo: zembo's dialog did not come\n");
        return 1;
    }
    MoveTableClearOfDialog(screen, tableWindow, dialog);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    practice::DemoScreen::Area client;
    if (!screen.ClientArea(dialog, client)) {
        return 1;
    }
    const int menuBar = client.height > kDialogClientHeight ? client.height - kDialogClientHeight : 0;
    if (!SwitchAutoPlayOn(screen, client.x + kAutoPlayX, client.y + menuBar + kAutoPlayY, zembo)) {
        SayWhyNoAutoPlay(screen, tableWindow, dialog, zembo);
        return 1;
    }
    std::printf("Playing %d games (at most %d s)\n", arguments.games, arguments.timeoutSeconds);
    std::fflush(stdout);

    int shownGames = -1;
    while (clock.Seconds() < arguments.timeoutSeconds && zembo.Running() && table.Running()) {
        practice::ReadRecordFile(recordPath, record);
        if (record.games != shownGames) {
            shownGames = record.games;
            PrintRecord("Table", record, clock.Seconds());
        }
        if (record.games >= arguments.games) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    // zembo counts a game once it has seen its result panel: a moment for its counters to show it.
    std::this_thread::sleep_for(std::chrono::seconds(4));
    if (screen.WriteScreenshot(arguments.screenshot, AroundBoth(screen, tableWindow, dialog))) {
        std::printf("Screenshot: %s\n", arguments.screenshot.c_str());
    }
    const bool played = record.games >= arguments.games;
    if (!played) {
        std::fprintf(stderr, "zembo-demo: %d of %d games played in %.0f s\n", record.games, arguments.games,
                     clock.Seconds());
    }
    const bool closed = zembo.Running() && CloseZembo(screen, dialog, zembo);
    if (!closed) {
        std::fprintf(stderr, "zembo-demo: zembo did not close when asked\n");
    } else if (zembo.ExitCode() != 0) {
        std::fprintf(stderr, "zembo-demo: zembo ended with exit code %d\n", zembo.ExitCode());
    }
    return played && closed && zembo.ExitCode() == 0 ? 0 : 1;
}

// The whole demo: the display, the table and zembo, the games and the table's record; answers the exit code.
int RunDemo(int argc, char** argv) {
    Arguments arguments;
    if (!ParseArguments(argc, argv, arguments)) {
        std::fprintf(
            stderr,
            "usage: %s [--games N] [--timeout SECONDS] [--screenshot FILE] [--target POINTS] [--full] "
            "[--depth BITS]\n",
            argv[0]);
        return 2;
    }
    const std::string here = ProgramDirectory();
    if (arguments.screenshot.empty()) {
        // The build folder, two levels up from tools/practice/.
        char build[4096];
        const std::string up = here + "/../..";
        arguments.screenshot =
            std::string(realpath(up.c_str(), build) ? build : up.c_str()) + "/demo-screenshot.png";
    }

    x11::VirtualDisplay virtualDisplay;
    practice::DemoScreen screen;
    if (!screen.Open(virtualDisplay, 2048, 1152, arguments.depth)) {
        std::fprintf(stderr,
                     "zembo-demo: no usable display (XTest missing, or Xvfb with openbox could "
                     "not start)\n");
        return 1;
    }
    if (!virtualDisplay.Name().empty()) {
        std::printf("No display: playing on Xvfb %s\n", virtualDisplay.Name().c_str());
    }

    RecordFolder recordFolder;
    if (!recordFolder.Make()) {
        std::perror("zembo-demo: mkdtemp");
        return 1;
    }
    const std::string& recordPath = recordFolder.path;
    std::vector<std::string> tableArgs{here + "/zembo-practice", "--record", recordPath, "--at", "10,30"};
    if (arguments.quick) {
        tableArgs.push_back("--quick");
    }
    if (!arguments.target.empty()) {
        tableArgs.push_back("--target");
        tableArgs.push_back(arguments.target);
    }

    practice::DemoChild table, zembo;
    const Stopwatch clock;
    practice::TableRecord record;
    int result = PlayGames(screen, arguments, tableArgs, recordPath, clock, table, zembo, record);

    zembo.Stop(3000);
    table.Stop(3000);
    if (table.ExitCode() != 0) {
        std::fprintf(stderr, "zembo-demo: the practice table ended with exit code %d\n", table.ExitCode());
        result = 1;
    }
    practice::ReadRecordFile(recordPath, record);
    PrintRecord("The table's record", record, clock.Seconds());
    recordFolder.Remove();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    return RunDemo(argc, argv);
}
