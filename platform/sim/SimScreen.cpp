// What the simulated screen shows: the desktop background, then every shown top-level window's
// picture from the bottom of the Z order up. Off the screen is black.
#include <algorithm>
#include <cstring>

#include "platform/sim/SimDesktop.h"
#include "platform/user/WindowModel.h"

namespace sim {
namespace {

// Copies the part of `picture` (placed at screen point `at`) that falls inside `clip` (screen
// coordinates) into `into`, whose (0, 0) is screen point `origin`.
void Paste(const Surface& picture, POINT at, const RECT& clip, Surface& into, POINT origin) {
    int left = std::max<int>(clip.left, at.x), top = std::max<int>(clip.top, at.y);
    int right = std::min<int>(clip.right, at.x + picture.Width());
    int bottom = std::min<int>(clip.bottom, at.y + picture.Height());
    if (left >= right || top >= bottom) {
        return;
    }
    for (int y = top; y < bottom; ++y) {
        const uint8_t* from = picture.Row(y - at.y) + size_t(left - at.x) * 4;
        if (into.BitsPerPixel() == 32) {
            std::memcpy(into.Row(y - origin.y) + size_t(left - origin.x) * 4, from, size_t(right - left) * 4);
            continue;
        }
        for (int x = left; x < right; ++x) {
            into.Set(x - origin.x, y - origin.y, picture.Get(x - at.x, y - at.y));
        }
    }
}

}  // namespace

void SimDesktop::ReadScreen(int x, int y, Surface& into) {
    into.FillAll(RGB(0, 0, 0));
    RECT clip = {std::max(x, 0), std::max(y, 0), std::min(x + into.Width(), settings_.screenWidth),
                 std::min(y + into.Height(), settings_.screenHeight)};
    if (clip.left >= clip.right || clip.top >= clip.bottom) {
        return;
    }
    POINT origin = {x, y};
    into.Fill(RECT{clip.left - x, clip.top - y, clip.right - x, clip.bottom - y}, settings_.background);
    const std::vector<HWND>& z = windows::ZOrder();
    for (auto it = z.rbegin(); it != z.rend(); ++it) {
        if (!windows::ShownOnScreen(*it)) {
            continue;
        }
        const Window* window = windows::Find(*it);
        Paste(window->picture, POINT{window->rect.left, window->rect.top}, clip, into, origin);
    }
}

}  // namespace sim
