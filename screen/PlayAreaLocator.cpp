/*
 * Finds the game's anchor in the game window on each pass and keeps state between passes that
 * decides where to search and when to adjust the browser. LocatePlayArea finds the window and
 * drops the found state when the window handle or size changes. It sends a zoom reset once the
 * changed window has been in front past the delay, and otherwise resizes the browser when the
 * previous pass saw the resize marker. It then captures the window and searches one region, chosen
 * by a counter that cycles through halves and strips until found and then stays near the last
 * anchor. ResetLocatorState puts every field back.
 */
#include "screen/PlayAreaLocator.h"

#include <cstring>

#include "res/resource.h"
#include "screen/CaptureCells.h"
#include "screen/CaptureView.h"
#include "screen/GameScreen.h"
#include "screen/MouseInput.h"
#include "screen/WindowFinders.h"
#include "screen/image/WindowCapture.h"

bool PlayAreaFound = false;
RECT CurrentWindowRect = {0, 0, 0, 0};
RECT PreviousWindowRect = {0, 0, 0, 0};
HWND LastGameWindow = nullptr;
bool ZoomResetPending = false;
uint32_t ZoomResetStart = 0;
bool ResizePending = false;
POINT ResizeMarkerPoint = {0, 0};
POINT LastAnchorPoint = {0, 0};
// 1..6 while searching, 7 once found; moved by NextRegionCounter.
int32_t SearchRegionCounter = 0;
bool AnchorInLeftThird = false;

namespace {

// The first pass that reaches the window checks starts the zoom-reset clock.
bool FirstPassSeen = false;

constexpr int32_t kZoomResetDelayMs = 3000;
constexpr int32_t kPageWidth = 848;
constexpr int32_t kPageHeight = 600;
constexpr int32_t kMarkerToPageBottom = 520;  // from the resize marker's row to the page's last row
constexpr UINT kResizeFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER;  // 0x206
constexpr int32_t kAnchorTemplates[3] = {IDB_ANCHOR_A, IDB_ANCHOR_B, IDB_ANCHOR_C};

const COLORREF kAnchorFrameDark = RGB(33, 33, 33);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kAnchorOrange = RGB(255, 150, 0);

LONG Width(const RECT& r) {
    return r.right - r.left;
}
LONG Height(const RECT& r) {
    return r.bottom - r.top;
}

std::string ClassOf(HWND window) {
    // At most 100 characters plus the terminator; on failure the empty initial string is returned.
    char name[101] = "";
    GetClassNameA(window, name, sizeof(name));
    return name;
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

bool IsEdgeFrame(HWND window, const std::string& className) {
    return Contains(className, "ApplicationFrameWindow") && FindChildByText(window, "Microsoft Edge", false);
}

void SendKey(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof(INPUT));
}

// Ctrl+0 puts a browser back to its normal zoom, so the page has the pixel sizes the readers expect.
void SendZoomReset(HWND window) {
    std::string className = ClassOf(window);
    bool browser = Contains(className, "IEFrame") || Contains(className, "Chrome_WidgetWin_1") ||
                   Contains(className, "MozillaWindowClass") || IsEdgeFrame(window, className);
    if (!browser) {
        return;
    }
    // Control goes down, then 0 down and up, then Control up; the keys reach the foreground
    // window.
    const WORD kControl = 0x11;
    const WORD kZero = 0x30;
    SendKey(kControl, false);
    SendKey(kZero, false);
    SendKey(kZero, true);
    SendKey(kControl, true);
}

// Grows or shrinks the browser so that its page area is 848 x 600; the height first, then the width.
void ResizeToPage(HWND window) {
    std::string className = ClassOf(window);
    if (!Contains(className, "Chrome_WidgetWin_1") && !IsEdgeFrame(window, className)) {
        return;
    }
    RECT w{};
    GetWindowRect(window, &w);
    // The new size is the window size minus the page size plus the target, so borders and toolbars
    // are kept. Example: a window 1000 wide with a page 980 wide gives 868. The height is set
    // first, with 5 extra pixels of width, and the exact width follows on a later pass once the
    // height matches.
    if (HWND page = FindChildByClass(window, "Chrome_RenderWidgetHostHWND", false)) {
        RECT p{};
        GetWindowRect(page, &p);
        LONG newW = Width(w) - Width(p) + kPageWidth;
        if (Height(p) != kPageHeight) {
            SetWindowPos(window, nullptr, 0, 0, newW + 5, Height(w) - Height(p) + kPageHeight, kResizeFlags);
        } else if (Width(p) != kPageWidth) {
            SetWindowPos(window, nullptr, 0, 0, newW, Height(w), kResizeFlags);
        }
        return;
    }
    // The target height runs from the core window's top to 520 rows below the resize marker, which
    // is taken relative to the window rectangle read on this pass.
    if (HWND core = FindChildByClass(window, "Windows.UI.Core.CoreWindow", false)) {
        RECT k{};
        GetWindowRect(core, &k);
        LONG target = ResizeMarkerPoint.y + CurrentWindowRect.top - k.top + kMarkerToPageBottom;
        GetWindowRect(window, &w);
        LONG newW = Width(w) - Width(k) + kPageWidth;
        if (Height(k) != target) {
            SetWindowPos(window, nullptr, 0, 0, newW + 5, Height(w) - Height(k) + target, kResizeFlags);
        } else if (Width(k) != kPageWidth) {
            SetWindowPos(window, nullptr, 0, 0, newW, Height(w), kResizeFlags);
        }
    }
}

// Wraps from 6 back to 1 while searching; once PlayAreaFound is set it answers 7, the box around
// the last anchor. From 7, after the anchor is lost, it goes back to 1.
int32_t NextRegionCounter() {
    int32_t counter = SearchRegionCounter + 1;
    if (counter >= 7) {
        counter = 1;
    }
    return PlayAreaFound ? 7 : counter;
}

}  // namespace

// Regions are in window coordinates: 1..4 are the quarters, 5 is a strip 60 wide through the
// middle, 6 is a strip 60 high, and anything else is a 50x50 box around lastAnchor. Example: in a
// 1000x800 window, 5 gives columns 470..530 over the full height.
RECT PlayAreaSearchRegion(int32_t counter, int32_t w, int32_t h, POINT lastAnchor) {
    switch (counter) {
        case 1:
            return RECT{0, 0, w / 2, h / 2};
        case 2:
            return RECT{w / 2, 0, w, h / 2};
        case 3:
            return RECT{0, h / 2, w / 2, h};
        case 4:
            return RECT{w / 2, h / 2, w, h};
        case 5:
            return RECT{w / 2 - 30, 0, w / 2 + 30, h};
        case 6:
            return RECT{0, h / 2 - 30, w, h / 2 + 30};
        default:
            return RECT{lastAnchor.x - 25, lastAnchor.y - 25, lastAnchor.x + 25, lastAnchor.y + 25};
    }
}

// A match counts only with a dark frame beside it: 50 or more near-dark or black pixels in the
// strip 35..140 to its right, and 10 or more orange pixels in a small box below it or above it.
// The orange count uses the tolerance in force.
bool IsAnchorFramed(POINT f) {
    auto count = [&](COLORREF colour, LONG l, LONG t, LONG r, LONG b, int32_t tolerance) {
        return CountColourInBox(colour, RECT{f.x + l, f.y + t, f.x + r, f.y + b}, tolerance);
    };
    bool dark = count(kAnchorFrameDark, 35, -8, 140, 10, 5) >= 50 || count(kBlack, 35, -8, 140, 10, 5) >= 50;
    if (!dark) {
        return false;
    }
    return count(kAnchorOrange, 20, 12, 30, 28, TemplateTolerance) >= 10 ||
           count(kAnchorOrange, 20, -23, 30, -7, TemplateTolerance) >= 10;
}

// The three templates are tried in order, and the first found in the region wins.
bool GameScreen::FindAcceptedAnchor(RECT region, POINT* found) {
    for (int32_t id : kAnchorTemplates) {
        if (FindTemplateInBox(id, region, found)) {
            return true;
        }
    }
    return false;
}

bool GameScreen::LocatePlayArea() {
    // While the user holds the primary button nothing is captured or sent, and the last result
    // stands.
    if (IsMouseButtonDown(0)) {
        return PlayAreaFound;
    }
    if (!FindGameWindow()) {
        PlayAreaFound = false;
        anchorX = anchorY = 0;
        return false;
    }

    GetWindowRect(gameWindow, &CurrentWindowRect);
    // Only a change of size drops the found state; a move alone keeps it.
    if (Width(CurrentWindowRect) != Width(PreviousWindowRect) ||
        Height(CurrentWindowRect) != Height(PreviousWindowRect)) {
        PlayAreaFound = false;
    }
    PreviousWindowRect = CurrentWindowRect;
    if (!FirstPassSeen) {
        FirstPassSeen = true;
        ZoomResetStart = GetTickCount();
    }
    if (gameWindow != LastGameWindow) {
        PlayAreaFound = false;
        ZoomResetPending = true;
        ZoomResetStart = GetTickCount();
    }

    // Waits for the game window to be in front, since the keys go to the foreground, and for 3000
    // ms since the clock started; unsigned tick subtraction stays right across wraparound. No
    // resize happens on the same pass as a zoom reset.
    if (ZoomResetPending && GetForegroundWindow() == gameWindow &&
        GetTickCount() - ZoomResetStart >= static_cast<DWORD>(kZoomResetDelayMs)) {
        ZoomResetPending = false;
        SendZoomReset(gameWindow);
    } else if (ResizePending && IsWindow(gameWindow)) {
        ResizeToPage(gameWindow);
    }

    LastGameWindow = gameWindow;
    SearchRegionCounter = NextRegionCounter();
    const int32_t w = Width(CurrentWindowRect);
    const int32_t h = Height(CurrentWindowRect);
    RECT region = PlayAreaSearchRegion(SearchRegionCounter, w, h, LastAnchorPoint);

    TakeWindowCapture(gameWindow);

    ScopedTolerance tolerance(25);
    // Sets ResizePending for the next pass: the marker is sought with fuzz 15 in a strip 55
    // columns wide at the right edge, rows 70 to 375, and its point feeds ResizeToPage.
    ResizePending = FindTemplateFuzzyInBox(988, RECT{w - 55, 70, w, 375}, &ResizeMarkerPoint, 15);

    // At tolerance 35, a match that fails IsAnchorFramed is still kept as LastAnchorPoint but does
    // not count.
    tolerance.Set(35);
    AnchorInLeftThird = false;
    POINT f{0, 0};
    if (FindAcceptedAnchor(region, &f)) {
        LastAnchorPoint = f;
        if (IsAnchorFramed(f)) {
            AnchorInLeftThird = f.x < w / 3;
            anchorX = f.x;
            anchorY = f.y;
            ComputeLayout();
            PlayAreaFound = true;
            return true;
        }
    }

    // Fallback template at tolerance 5, accepted without the frame test and leaving
    // AnchorInLeftThird false.
    tolerance.Set(5);
    if (FindTemplateInBox(157, region, &f)) {
        LastAnchorPoint = f;
        anchorX = f.x;
        anchorY = f.y;
        ComputeLayout();
        PlayAreaFound = true;
        return true;
    }
    anchorX = anchorY = 0;
    PlayAreaFound = false;
    return false;
}

void ResetLocatorState() {
    PlayAreaFound = false;
    CurrentWindowRect = PreviousWindowRect = RECT{0, 0, 0, 0};
    LastGameWindow = nullptr;
    ZoomResetPending = false;
    ZoomResetStart = 0;
    ResizePending = false;
    ResizeMarkerPoint = LastAnchorPoint = POINT{0, 0};
    SearchRegionCounter = 0;
    AnchorInLeftThird = false;
    FirstPassSeen = false;
    // Clearing FirstPassSeen makes the next pass restart the zoom clock; CaptureView is told to
    // forget too.
    CaptureView::Forget();
}
