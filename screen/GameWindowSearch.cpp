/*
 * Picks the top-level window that shows the game. EnumWindows passes every top-level window to the
 * candidate test, which keeps the visible, unminimized, titled and large enough windows whose
 * class matches no skip entry. ChooseGameWindow answers the cached window while it still exists,
 * is visible, is not minimized and is not the desktop. Otherwise it takes the topmost candidate
 * other than the assistant's dialog and the desktop. With a known anchor, that candidate is cached
 * only when the screen shows it at the anchor point. CachedGameWindow and MainDialogWindow are
 * globals, which ResetScreenReaderState also clears.
 */
#include "screen/GameWindowSearch.h"

#include <cstring>

#include "screen/WindowGeometry.h"

// Entries are matched as substrings of the class name, so "Button" also rules out any class whose
// name merely contains it.
const char* const GameWindowSkipList[40] = {
    "ThumbnailClass",
    "Button",
    "Shell_TrayWnd",
    "Progman",
    "SysListView32",
    "SHELLDLL_DefView",
    "SysHeader",
    "CabinetWClass",
    "Desktop User Picture",
    "DV2ControlHost",
    "SideBar",
    "tooltips_class",
    "WorkerW",
    "Internet Explorer_Hidden",
    "ComboLBox",
    "ThumbnailStackClass",
    "#32770",
    "libBRDlg",
    "TCallMonitorForm",
    "HwndWrapper",
    "WindowsForms",
    "ACMON",
    "PortalZemboMain",
    "ROCKETDOCK",
    "wndclass NumLock OSD",
    "BasicWindow",
    "TStarForm",
    "RfFloatingBar",
    "TForm1",
    "Afx:0000000000400000:0",
    "CompatWindowDesktop",
    "StartMenuSearchPane",
    "MagnifierWindow",
    "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass",
    "OSKMainClass",
    "CisMainWizard",
    "OtakuSoftware",
    "Qt5QWindow",
};

HWND CachedGameWindow = nullptr;
HWND MainDialogWindow = nullptr;

namespace {

// The buffers are one longer than these counts, and sizeof passes their full size, so the
// terminator always fits.
constexpr int kTitleChars = 250;
constexpr int kClassChars = 100;
// The smallest window that can hold the game's page: more than 450 wide and more than 400 high.
constexpr LONG kMinWidthExclusive = 450;
constexpr LONG kMinHeightExclusive = 400;

bool IsSkippedClass(const char* className) {
    for (const char* part : GameWindowSkipList) {
        if (strstr(className, part) != nullptr) {
            return true;
        }
    }
    return false;
}

bool IsCandidate(HWND window) {
    if (!IsWindowVisible(window) ||
        (static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & WS_MINIMIZE) != 0) {
        return false;
    }
    char title[kTitleChars + 1] = "";
    // A failing read and an empty title both drop the window.
    if (GetWindowTextA(window, title, sizeof(title)) == 0 || title[0] == '\0') {
        return false;
    }
    char className[kClassChars + 1] = "";
    GetClassNameA(window, className, sizeof(className));
    if (IsSkippedClass(className) || strstr(title, "Microsoft Store") != nullptr) {
        return false;
    }
    RECT rect{0, 0, 0, 0};
    GetWindowRect(window, &rect);
    // Example: 451 x 401 passes, while 450 x 900 fails on width.
    return rect.right - rect.left > kMinWidthExclusive && rect.bottom - rect.top > kMinHeightExclusive;
}

// The window that the screen shows at the anchor point of `window` belongs to `window` itself.
bool ShowsAnchor(HWND window, int32_t anchorX, int32_t anchorY) {
    RECT rect{0, 0, 0, 0};
    GetWindowRect(window, &rect);
    // The anchor is relative to the window's top-left corner. Example: a window at (100, 50) with
    // the anchor at (640, 420) is tested at screen point (740, 470).
    POINT screenPoint{rect.left + anchorX, rect.top + anchorY};
    // WindowFromPoint gives the topmost window at that point, so another window covering the
    // anchor makes the test fail.
    return GetTopLevelAncestor(WindowFromPoint(screenPoint)) == window;
}

}  // namespace

BOOL CALLBACK EnumGameWindowCandidatesProc(HWND window, LPARAM param) {
    if (IsCandidate(window)) {
        reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
    }
    return TRUE;
}

int32_t CollectGameWindowCandidates(std::vector<HWND>* candidates) {
    EnumWindows(EnumGameWindowCandidatesProc, reinterpret_cast<LPARAM>(candidates));
    return static_cast<int32_t>(candidates->size());
}

bool ChooseGameWindow(int32_t anchorX, int32_t anchorY, HWND* gameWindow) {
    *gameWindow = nullptr;
    HWND desktop = GetDesktopWindow();
    // The cached window is used without a Z-order test: covered by others it is still the game.
    if (IsWindow(CachedGameWindow) && IsWindowVisible(CachedGameWindow) && !IsIconic(CachedGameWindow) &&
        CachedGameWindow != desktop) {
        *gameWindow = CachedGameWindow;
        return true;
    }

    std::vector<HWND> candidates;
    CollectGameWindowCandidates(&candidates);
    for (HWND candidate : candidates) {
        // Until the dialog sets MainDialogWindow, that handle is null and only the desktop is
        // excluded by this test.
        if (candidate == MainDialogWindow || candidate == desktop) {
            continue;
        }
        *gameWindow = candidate;
        // One nonzero coordinate counts as known here, whereas IsPlayAreaFound needs both to be
        // nonzero.
        bool anchorKnown = anchorX != 0 || anchorY != 0;
        if (anchorKnown) {
            // Only an empty cache is filled here. A cached window that failed the checks above
            // fails the comparison below, which clears the cache, so the next call starts afresh.
            if (CachedGameWindow == nullptr && ShowsAnchor(candidate, anchorX, anchorY)) {
                CachedGameWindow = candidate;
            }
            if (CachedGameWindow != *gameWindow) {
                CachedGameWindow = nullptr;
                *gameWindow = nullptr;
                return false;
            }
        }
        // Only the first remaining candidate is ever judged; the loop stops after it whatever the
        // anchor test found.
        break;
    }
    return *gameWindow != nullptr;
}
