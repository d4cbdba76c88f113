/*
 * Runs one picture through the screen reader. It resets the platform and reader state, then puts
 * the picture on the simulated desktop as a foreground browser window. A GameScreen then locates
 * the play area and scans it, and the readings are written as name=value lines. The platform is
 * reset again at the end.
 */
#include "tools/scanshot/ScanShot.h"

#include <algorithm>

#include "platform/PlatformReset.h"
#include "platform/Windows.h"
#include "platform/sim/SimDesktop.h"
#include "screen/GameScreen.h"
#include "screen/PlayAreaLocator.h"
#include "screen/image/WindowCapture.h"
#include "tools/pictures/PictureFile.h"

namespace {

// A fresh reader needs up to six passes of its region rotation to cover the whole window.
constexpr int kLocatorPasses = 6;

HWND ShowPicture(const Picture& picture) {
    sim::SimDesktop& desktop = sim::Desktop();
    // The screen is kept at least 1920 × 1080 and always larger than the picture.
    desktop.SetScreenSize(std::max(1920, picture.width + 1), std::max(1080, picture.height + 1));
    sim::ForeignWindowParams params;
    params.className = "Chrome_WidgetWin_1";
    params.title = "scanshot";
    // Right and bottom are the picture's size minus one, so the window is one pixel smaller than
    // the picture in each direction.
    params.rect = RECT{0, 0, picture.width - 1, picture.height - 1};
    HWND window = desktop.CreateForeignWindow(params);
    Surface& surface = desktop.Picture(window);
    for (int32_t y = 0; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width; ++x) {
            const uint8_t* p = &picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3];
            surface.Set(x, y, RGB(p[0], p[1], p[2]));
        }
    }
    SetForegroundWindow(window);
    return window;
}

}  // namespace

bool ScanPicture(const std::string& path, std::ostream& out, std::string* why) {
    out << "file=" << path << "\n";
    Picture picture;
    std::string reason;
    // A picture that reads but has fewer than 2 pixels in either direction is refused as well.
    if (ReadPicture(path, &picture, &reason) && (picture.width < 2 || picture.height < 2)) {
        reason = "picture smaller than 2 x 2 pixels";
    }
    if (!reason.empty()) {
        out << "error=" << reason << "\n";
        if (why) {
            *why = reason;
        }
        return false;
    }
    ResetPlatform();
    ResetScreenReaderState();
    ShowPicture(picture);
    std::string text;
    {
        GameScreen screen;
        // Stops early once the play area is found.
        for (int pass = 0; pass < kLocatorPasses && !screen.IsPlayAreaFound(); ++pass) {
            screen.LocatePlayArea();
        }
        text = screen.Scan();
        // Counts and tokens by text are read only when the scan gives 68 characters; otherwise
        // they print as 0.
        const bool found = text.size() == 68;
        std::pair<int32_t, int32_t> counts = found ? screen.ReadCounts(text[42]) : std::make_pair(0, 0);
        out << "screen=" << text << "\n";
        out << "opponent_tiles=" << counts.first << "\n";
        out << "board_count=" << counts.second << "\n";
        out << "my_score=" << screen.ReadMyScore() << "\n";
        out << "tokens=" << screen.ReadTokensWon() << "\n";
        out << "tokens_by_text=" << (found ? screen.ReadTokensByText() : 0) << "\n";
        out << "win=" << (screen.IsWin() ? 1 : 0) << "\n";
        out << "anchor_x=" << screen.anchorX << "\n";
        out << "anchor_y=" << screen.anchorY << "\n";
    }
    // Runs after the GameScreen block has ended, so the reader is destroyed before the platform is
    // reset.
    ResetPlatform();
    return true;
}
