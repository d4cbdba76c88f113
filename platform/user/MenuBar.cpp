// A window's menu bar in use: entered by a click on a title, by F10 or Alt pressed and released (the
// first title highlighted), or by Alt and a title's underlined letter (its drop-down open). On the bar
// Left and Right move between titles, Down or Enter opens the highlighted title's drop-down, a letter
// opens the title it underlines, and Escape, Alt or F10 leave. A drop-down hands Escape back to the bar
// and Left and Right on to the neighbouring title's drop-down. Grayed titles are passed over.
#include <cctype>

#include "platform/user/Dialogs.h"
#include "platform/user/Focus.h"
#include "platform/user/Input.h"
#include "platform/user/Menus.h"
#include "platform/user/Messages.h"
#include "platform/user/NonClient.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"
#include "platform/user/Windowing.h"

namespace menus {
namespace {

struct Bar {
    HWND window = nullptr;
    int hot = -1;
    bool open = false;        // the hot title's drop-down is to open
    bool byKeyboard = false;  // ... with its first item highlighted
    bool done = false;
};

const std::vector<Item>* TitlesOf(HWND window) {
    return Items(GetMenu(window));
}

// The next title from `from` in direction `step` that the user can take, going round; -1 when none can.
int NextTitle(const std::vector<Item>& titles, int from, int step) {
    int count = int(titles.size());
    for (int k = 1; k <= count; ++k) {
        int i = ((from + step * k) % count + count) % count;
        if (Enabled(titles[size_t(i)])) {
            return i;
        }
    }
    return -1;
}

// `upper`: an upper-case character, which is also a letter's or digit's virtual key.
int TitleWithMnemonic(const std::vector<Item>& titles, int upper) {
    for (int i = 0; i < int(titles.size()); ++i) {
        if (Enabled(titles[size_t(i)]) && Mnemonic(titles[size_t(i)].text) == upper) {
            return i;
        }
    }
    return -1;
}

void Highlight(HWND window, int title) {
    if (OwnWindow* own = ownwindows::Find(window)) {
        own->menuHot = title;
        nonclient::Paint(window);
    }
}

// Opens the hot title's drop-down and follows where the user goes from it.
void OpenHot(Bar& bar) {
    const std::vector<Item>* titles = TitlesOf(bar.window);
    if (!titles || bar.hot < 0 || bar.hot >= int(titles->size())) {
        bar.done = true;
        return;
    }
    Item title = (*titles)[size_t(bar.hot)];
    if (!title.popup) {
        PostMessageA(bar.window, WM_COMMAND, WPARAM(title.id), 0);
        bar.done = true;
        return;
    }
    Highlight(bar.window, bar.hot);
    RECT outer = windows::ScreenRect(bar.window);
    RECT r = nonclient::MenuBarItemRect(bar.window, bar.hot);
    TrackOptions options;
    options.fromBar = true;
    options.firstItemHot = bar.byKeyboard;
    Tracked tracked =
        Track(title.popup, POINT{outer.left + r.left, outer.top + r.bottom}, bar.window, options);
    titles = TitlesOf(bar.window);
    switch (tracked.exit) {
        case Exit::Chosen:
            PostMessageA(bar.window, WM_COMMAND, WPARAM(tracked.id), 0);
            bar.done = true;
            break;
        case Exit::Back:
            bar.open = false;
            break;
        case Exit::Left:
        case Exit::Right:
            bar.hot = titles ? NextTitle(*titles, bar.hot, tracked.exit == Exit::Left ? -1 : 1) : -1;
            bar.byKeyboard = true;
            bar.done = bar.hot < 0;
            break;
        case Exit::Dismissed:
            bar.done = true;
            break;
    }
}

void BarKey(Bar& bar, WPARAM key) {
    const std::vector<Item>* titles = TitlesOf(bar.window);
    if (!titles) {
        bar.done = true;
        return;
    }
    switch (key) {
        case VK_LEFT:
        case VK_RIGHT:
            bar.hot = NextTitle(*titles, bar.hot, key == VK_LEFT ? -1 : 1);
            bar.done = bar.hot < 0;
            Highlight(bar.window, bar.hot);
            break;
        case VK_DOWN:
        case VK_RETURN:
            bar.open = bar.byKeyboard = true;
            break;
        case VK_ESCAPE:
        case VK_MENU:
        case VK_F10:
            bar.done = true;
            break;
        default: {
            int title = TitleWithMnemonic(*titles, int(key));
            if (title >= 0) {
                bar.hot = title;
                bar.open = bar.byKeyboard = true;
            }
        }
    }
}

bool IsButtonDown(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
           message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK;
}

// The bar's share of the thread's messages while it is selected with no drop-down open. It takes the
// keys meant for its window (a key for another window leaves the bar and goes on), and holds the mouse:
// a click on a title opens that title, a click anywhere else leaves the bar.
bool BarMessage(Bar& bar, const MSG& msg) {
    if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
        if (!windows::IsSelfOrDescendant(msg.hwnd, bar.window)) {
            bar.done = true;
            return false;
        }
        if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            BarKey(bar, msg.wParam);
        }
        return true;
    }
    if (msg.message < WM_MOUSEFIRST || msg.message > WM_MOUSELAST) {
        return false;
    }
    if (IsButtonDown(msg.message)) {
        const std::vector<Item>* titles = TitlesOf(bar.window);
        int title = nonclient::MenuBarItemAt(bar.window, msg.pt);
        if (titles && title >= 0 && Enabled((*titles)[size_t(title)])) {
            bar.hot = title;
            bar.open = true;
            bar.byKeyboard = false;
        } else {
            bar.done = true;
        }
    }
    return true;
}

}  // namespace

void TrackBar(HWND window, int title, bool open, bool byKeyboard) {
    const std::vector<Item>* titles = TitlesOf(window);
    if (!titles || title < 0 || title >= int(titles->size())) {
        return;
    }
    Bar bar;
    bar.window = window;
    bar.hot = title;
    bar.open = open;
    bar.byKeyboard = byKeyboard;
    Highlight(window, title);
    while (!bar.done && IsWindow(window)) {
        if (bar.open) {
            OpenHot(bar);
            continue;
        }
        SetCapture(window);
        RunModalLoop([&] { return bar.done || bar.open || GetCapture() != window; },
                     [&](MSG& msg) { return BarMessage(bar, msg); });
        if (GetCapture() == window) {
            ReleaseCapture();
        }
        // The loop also ends at WM_QUIT, which it leaves on the queue, and when another window takes
        // the mouse.
        bar.done = bar.done || !bar.open;
    }
    Highlight(window, -1);
}

void KeyMenu(HWND window, int character) {
    const std::vector<Item>* titles = TitlesOf(window);
    if (!titles || titles->empty() || !IsWindowEnabled(window)) {
        return;
    }
    int title =
        character == 0 ? NextTitle(*titles, -1, 1) : TitleWithMnemonic(*titles, std::toupper(character));
    if (title >= 0) {
        TrackBar(window, title, character != 0, true);
    }
}

}  // namespace menus
