// zembo-browser-check: the screen reader in a real browser (test equipment). Chromium, at its normal zoom,
// shows a page that holds a picture of the practice table in a known state; the assistant's own window
// search must take the Chromium window as the game window, find the play area in it, and its scan must
// equal what the oracle says of that state. Then the look the mouse code takes before each press, for
// another program holding the pointer, must leave no trace in the page: the page counts every mouse event
// it gets in its title, and the count must stay as it was while the pointer lies over the page and the
// look is taken again and again. Uses the display in DISPLAY, or a private Xvfb with a window manager
// when there is none.
//
//     zembo-browser-check [--chromium PATH] [--timeout SECONDS] [--screenshot FILE]
//
// Without --chromium it starts the Chromium the build found.
// Exit code 0 when the scan equals the oracle's and the page saw nothing of the looks, 1 when either
// fails, 2 when the check can't run (no Chromium, no display).
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/PlatformReset.h"
#include "platform/Windows.h"
#include "platform/x11/VirtualDisplay.h"
#include "platform/x11/X11Desktop.h"
#include "platform/x11/XInput.h"
#include "screen/GameScreen.h"
#include "screen/MouseInput.h"
#include "tools/practice/KnownStates.h"
#include "tools/practice/Oracle.h"
#include "tools/practice/PageRenderer.h"
#include "tools/practice/x11/DemoChild.h"
#include "tools/practice/x11/DemoScreen.h"

namespace {

const char kPageTitle[] = "Dominoes practice table";

struct Arguments {
    std::string chromium;
    int timeoutSeconds = 60;
    std::string screenshot;
};

bool ParseArguments(int argc, char** argv, Arguments& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--chromium" && hasValue) {
            a.chromium = argv[++i];
        } else if (arg == "--timeout" && hasValue) {
            a.timeoutSeconds = std::atoi(argv[++i]);
        } else if (arg == "--screenshot" && hasValue) {
            a.screenshot = argv[++i];
        } else {
            return false;
        }
    }
    return a.timeoutSeconds > 0;
}

const char kEventCountMark[] = " - mouse events: ";

// The page: the picture at its own size in the top left corner, as the game's page lays out its table.
// Its script counts every mouse and pointer event the page gets, in the capturing phase (so the ones
// that do not bubble count too), and shows the count in its title.
bool WritePage(const std::string& folder) {
    std::ofstream page(folder + "/index.html");
    page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" << kPageTitle << "</title>\n"
         << "<style>html, body { margin: 0; padding: 0; background: #ffffff; } img { display: block; }"
         << "</style></head>\n<body><img src=\"table.png\" width=\"848\" height=\"600\" alt=\"\">\n"
         << "<script>\nlet count = 0;\n"
         << "for (const kind of ['mousemove', 'mouseover', 'mouseout', 'mouseenter', 'mouseleave', "
            "'mousedown', 'mouseup', 'click', 'pointermove', 'pointerover', 'pointerout', 'pointerenter', "
            "'pointerleave', 'pointerdown', 'pointerup', 'pointercancel']) {\n"
         << "  window.addEventListener(kind, () => { count++; document.title = '" << kPageTitle
         << kEventCountMark << "' + count; }, true);\n}\n</script></body></html>\n";
    return static_cast<bool>(page);
}

// The page's count of mouse events, from the window's title as it is now; -1 before the first.
int PageEventCount(x11::X11Desktop& desktop, HWND window) {
    x11::XServer& server = desktop.Server();
    const std::string title = server.Text(desktop.XWindowOf(window), server.Atom(x11::AtomName::NetWmName));
    const size_t mark = title.find(kEventCountMark);
    return mark == std::string::npos ? -1 : std::atoi(title.c_str() + mark + sizeof(kEventCountMark) - 1);
}

// The count once it has stopped changing for a second (at most `limitSeconds` of waiting).
int SettledEventCount(x11::X11Desktop& desktop, HWND window, int limitSeconds) {
    int count = PageEventCount(desktop, window);
    int steady = 0;
    for (int wait = 0; wait < limitSeconds * 10 && steady < 10; ++wait) {
        Sleep(100);
        const int now = PageEventCount(desktop, window);
        steady = now == count ? steady + 1 : 0;
        count = now;
    }
    return count;
}

// The pointer is put over the page (the page counts that), and the look for another program holding the
// pointer is taken `looks` times: the page must count nothing more.
bool LooksLeaveNoTrace(HWND window, int looks) {
    auto& desktop = static_cast<x11::X11Desktop&>(CurrentBackend());
    RECT rect{};
    GetWindowRect(window, &rect);
    MouseMoveAbsolute(rect.left + 920, rect.top + 400);
    MouseMoveAbsolute(rect.left + 900, rect.top + 420);
    const int before = SettledEventCount(desktop, window, 10);
    if (before <= 0) {
        std::fprintf(stderr,
                     "zembo-browser-check: the page counted no mouse events from the pointer "
                     "coming over it, so it can't tell whether the looks reach it\n");
        return false;
    }
    x11::XInput input(desktop.Server());
    int held = 0;
    for (int i = 0; i < looks; ++i) {
        held += input.HeldElsewhere() ? 1 : 0;
    }
    const int after = SettledEventCount(desktop, window, 10);
    std::printf("Looks for a held pointer: %d (held in %d); the page's mouse events before %d, after %d\n",
                looks, held, before, after);
    if (held != 0 || after != before) {
        std::fprintf(stderr, "zembo-browser-check: %s\n",
                     held != 0 ? "the pointer was taken for held by another program"
                               : "the page got mouse events from the looks");
        return false;
    }
    return true;
}

std::vector<std::string> ChromiumArguments(const std::string& program, const std::string& folder) {
    std::vector<std::string> args{
        program,
        // A new profile that asks nothing at start and makes no connections of its own.
        "--user-data-dir=" + folder + "/profile", "--no-first-run", "--no-default-browser-check",
        "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
        "--disable-gpu",
        // One CSS pixel to one screen pixel and no colour conversion, as on an ordinary 96 dpi screen
        // (a virtual display reports neither).
        "--force-device-scale-factor=1", "--force-color-profile=srgb", "--window-position=40,40",
        "--window-size=1000,860", "--new-window", "file://" + folder + "/index.html"};
    if (geteuid() == 0) {
        // Chromium's sandbox refuses to start as root; --test-type keeps the warning bar about it away.
        args.insert(args.begin() + 1, {"--no-sandbox", "--test-type"});
    }
    return args;
}

// The positions where two screen strings differ, as "index: expected/got".
std::string Differences(const std::string& expected, const std::string& got) {
    std::string out;
    for (size_t i = 0; i < expected.size() || i < got.size(); ++i) {
        const char e = i < expected.size() ? expected[i] : ' ';
        const char g = i < got.size() ? got[i] : ' ';
        if (e != g) {
            out += " " + std::to_string(i) + ":" + e + "/" + g;
        }
    }
    return out;
}

double MedianScanMilliseconds(GameScreen& screen, int scans) {
    std::vector<double> times;
    for (int i = 0; i < scans; ++i) {
        const auto start = std::chrono::steady_clock::now();
        screen.Scan();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void PrintLog(const std::string& path) {
    std::ifstream log(path);
    std::string line;
    int shown = 0;
    while (std::getline(log, line) && shown++ < 40) {
        std::fprintf(stderr, "  chromium: %s\n", line.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!ParseArguments(argc, argv, arguments)) {
        std::fprintf(stderr, "usage: %s [--chromium PATH] [--timeout SECONDS] [--screenshot FILE]\n",
                     argv[0]);
        return 2;
    }
    if (arguments.chromium.empty()) {
        arguments.chromium = ZEMBO_CHROMIUM;  // the one the build found
    }
    if (arguments.chromium.empty() || access(arguments.chromium.c_str(), X_OK) != 0) {
        std::fprintf(stderr,
                     "zembo-browser-check: no Chromium (install the chromium package and configure the build "
                     "again, as ./dev.sh test does, or name one with --chromium)\n");
        return 2;
    }

    x11::VirtualDisplay virtualDisplay;
    practice::DemoScreen screenshots;
    if (!screenshots.Open(virtualDisplay, 1280, 1024) || !x11::InstallX11Desktop(nullptr)) {
        std::fprintf(stderr,
                     "zembo-browser-check: no usable display (XTest missing, or Xvfb with openbox "
                     "could not start)\n");
        return 2;
    }
    if (!virtualDisplay.Name().empty()) {
        std::printf("No display: using Xvfb %s\n", virtualDisplay.Name().c_str());
    }

    char folderTemplate[] = "/tmp/zembo-browser-check-XXXXXX";
    if (mkdtemp(folderTemplate) == nullptr) {
        std::perror("zembo-browser-check: mkdtemp");
        return 2;
    }
    const std::string folder = folderTemplate;
    const std::string log = folder + "/chromium.log";

    practice::Table table(practice::QuietTableOptions());
    practice::SetUpMidHand(table);
    const practice::Reading expected = practice::ReadView(table.CurrentView());

    int result = 2;
    practice::DemoChild chromium;
    do {
        if (!practice::WritePagePicture(table.CurrentView(), folder + "/table.png") || !WritePage(folder)) {
            std::fprintf(stderr, "zembo-browser-check: cannot write the page into %s\n", folder.c_str());
            break;
        }
        if (!chromium.Start(ChromiumArguments(arguments.chromium, folder), true, log)) {
            std::fprintf(stderr, "zembo-browser-check: cannot start %s\n", arguments.chromium.c_str());
            break;
        }
        std::printf("Chromium shows the table's picture (%s); the oracle says\n  %s\n",
                    arguments.chromium.c_str(), expected.screen.c_str());
        std::fflush(stdout);

        // Scans as the assistant makes them, every half second, until the page has come up and the reader
        // agrees with the oracle, or time is up.
        GameScreen screen;
        std::string scan;
        const auto start = std::chrono::steady_clock::now();
        const auto deadline = start + std::chrono::seconds(arguments.timeoutSeconds);
        while (std::chrono::steady_clock::now() < deadline && chromium.Running()) {
            scan = screen.Scan();
            if (screen.IsPlayAreaFound() && scan == expected.screen) {
                break;
            }
            Sleep(500);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!chromium.Running()) {
            std::fprintf(stderr, "zembo-browser-check: Chromium ended (exit code %d)\n", chromium.ExitCode());
            PrintLog(log);
            result = 1;
            break;
        }
        if (!screen.IsPlayAreaFound()) {
            std::fprintf(stderr, "zembo-browser-check: %s in %.0f s\n",
                         screen.HasGameWindow() ? "the play area was not found" : "no game window was found",
                         seconds);
            result = 1;
            break;
        }
        char className[101] = "", title[256] = "";
        GetClassNameA(screen.gameWindow, className, sizeof(className));
        GetWindowTextA(screen.gameWindow, title, sizeof(title));
        RECT window{};
        GetWindowRect(screen.gameWindow, &window);
        std::printf(
            "Game window: \"%s\" (%s) at (%ld, %ld) %ld x %ld; play area anchor (%d, %d) after %.1f s\n",
            title, className, static_cast<long>(window.left), static_cast<long>(window.top),
            static_cast<long>(window.right - window.left), static_cast<long>(window.bottom - window.top),
            screen.anchorX, screen.anchorY, seconds);
        std::printf("The scan\n  %s\n", scan.c_str());
        const std::pair<int32_t, int32_t> counts = screen.ReadCounts(scan.size() > 42 ? scan[42] : '.');
        const int32_t score = screen.ReadMyScore();
        std::printf("Numbers: opponent's tiles %d, board count %d, score %d (the oracle: %d, %d, %d)\n",
                    counts.first, counts.second, score, expected.opponentTiles, expected.boardCount,
                    expected.myScore);

        const bool browser = std::string(className) == "Chrome_WidgetWin_1" &&
                             std::string(title).find(kPageTitle) != std::string::npos;
        const bool same = scan == expected.screen && counts.first == expected.opponentTiles &&
                          counts.second == expected.boardCount && score == expected.myScore;
        if (!browser) {
            std::fprintf(stderr, "zembo-browser-check: the game window is not Chromium's page window\n");
        }
        if (scan != expected.screen) {
            std::fprintf(stderr, "zembo-browser-check: the scan differs (position: oracle/scan):%s\n",
                         Differences(expected.screen, scan).c_str());
        }
        if (!arguments.screenshot.empty() &&
            screenshots.WriteScreenshot(
                arguments.screenshot,
                practice::DemoScreen::Area{window.left, window.top, window.right - window.left,
                                           window.bottom - window.top})) {
            std::printf("Screenshot: %s\n", arguments.screenshot.c_str());
        }
        result = browser && same ? 0 : 1;
        if (result == 0) {
            std::printf("One scan of Chromium's window, capture included: %.2f ms (median of 21)\n",
                        MedianScanMilliseconds(screen, 21));
            result = LooksLeaveNoTrace(screen.gameWindow, 20) ? 0 : 1;
        }
        std::printf("Browser check: %s\n",
                    result == 0 ? "the scan equals the oracle's, and the looks left no trace" : "FAILED");
    } while (false);

    chromium.Stop(5000);
    ResetPlatform();  // closes our connection while the display is still there
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
