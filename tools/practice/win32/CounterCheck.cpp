/*
 * Checks the assistant dialog's three counters by comparing pixels. What the screen shows is
 * compared against a picture drawn with the same skin and text-slot painting calls. A check passes
 * only when the expected texts match with no differing pixel. It must also be the case that
 * changing each counter's last digit breaks the match. Visible direct child windows are collected
 * first, and their areas are left out of every comparison.
 */
#include "tools/practice/win32/CounterCheck.h"

#include <vector>

#include "app/SkinPainter.h"
#include "res/resource.h"
#include "tools/practice/win32/DibPicture.h"

namespace practice {

namespace {

struct ChildAreas {
    HWND dialog;
    std::vector<RECT> rects;  // client coordinates of the dialog
};

// EnumChildWindows visits all descendants, so the parent test keeps only direct children; hidden
// ones are skipped. Returning TRUE keeps the enumeration going.
BOOL CALLBACK AddChild(HWND child, LPARAM context) {
    auto* areas = reinterpret_cast<ChildAreas*>(context);
    if (GetParent(child) != areas->dialog || !IsWindowVisible(child)) {
        return TRUE;
    }
    RECT r;
    GetWindowRect(child, &r);
    // The window rectangle is mapped from screen to dialog client coordinates as two POINTs.
    MapWindowPoints(nullptr, areas->dialog, reinterpret_cast<POINT*>(&r), 2);
    areas->rects.push_back(r);
    return TRUE;
}

bool UnderChild(const ChildAreas& areas, int x, int y) {
    for (const RECT& r : areas.rects) {
        // Rectangles are half-open: their right and bottom edges lie outside.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
            return true;
        }
    }
    return false;
}

// The pixels of the three counter rectangles, outside the child windows, that differ between the
// screen's picture of the dialog and the skin with `expected` drawn on it.
int CountDifferences(const DibPicture& shown, const ChildAreas& children, const CounterTexts& expected) {
    const int w = shown.Width(), h = shown.Height();
    // The drawn picture has the shown picture's size, so both are indexed alike.
    DibPicture drawn(w, h);
    const RECT client = {0, 0, w, h};
    HBITMAP skin = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_SKIN));
    // The skin is painted over the whole client area before the texts, as the dialog paints it.
    PaintSkin(drawn.Dc(), skin, client, 0);
    DeleteObject(skin);
    std::string texts[kTextSlotCount];
    texts[kGamesSlot] = expected.games;
    texts[kWinsSlot] = expected.wins;
    texts[kTokensSlot] = expected.tokens;
    RECT rects[kTextSlotCount];
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        rects[slot] = TextSlotRect(slot, w, h);
    }
    HFONT font = CreateSkinFont("Arial", 10, FALSE, FALSE);
    DrawTextSlots(drawn.Dc(), font, texts, rects);
    DeleteObject(font);

    int different = 0;
    for (int slot : {kGamesSlot, kWinsSlot, kTokensSlot}) {
        const RECT& r = rects[slot];
        // Rectangles are clamped to the picture, so At is only read inside it.
        for (int y = r.top < 0 ? 0 : r.top; y < r.bottom && y < h; ++y) {
            for (int x = r.left < 0 ? 0 : r.left; x < r.right && x < w; ++x) {
                if (!UnderChild(children, x, y) && shown.At(x, y) != drawn.At(x, y)) {
                    ++different;
                }
            }
        }
    }
    return different;
}

void OtherLastDigit(std::string& text) {
    if (!text.empty()) {
        char& last = text.back();
        // Example: "Games: 3" becomes "Games: 4", and "Wins: 9" becomes "Wins: 8".
        last = last == '9' ? '8' : char(last + 1);
    }
}

}  // namespace

CounterTexts ExpectedCounters(int games, int wins, int tokens) {
    return {"Games: " + std::to_string(games), "Wins: " + std::to_string(wins),
            "Tokens: " + std::to_string(tokens)};
}

bool DialogShowsCounters(HWND dialog, const CounterTexts& expected, int* differing) {
    RECT client;
    // A zero-size client area, as when the dialog is minimized, fails at once.
    if (!GetClientRect(dialog, &client) || client.right <= 0 || client.bottom <= 0) {
        return false;
    }
    POINT origin = {0, 0};
    // The capture starts at the client origin in screen coordinates. Whatever the screen shows
    // there is what gets compared.
    ClientToScreen(dialog, &origin);
    DibPicture shown(client.right, client.bottom);
    shown.CopyScreen(origin.x, origin.y);
    ChildAreas children{dialog, {}};
    EnumChildWindows(dialog, AddChild, reinterpret_cast<LPARAM>(&children));

    const int different = CountDifferences(shown, children, expected);
    if (differing) {
        *differing = different;
    }
    if (different != 0) {
        return false;
    }
    // Each counter's last digit must be seen: another digit there would have shown.
    CounterTexts others[3] = {expected, expected, expected};
    OtherLastDigit(others[0].games);
    OtherLastDigit(others[1].wins);
    OtherLastDigit(others[2].tokens);
    for (const CounterTexts& other : others) {
        if (CountDifferences(shown, children, other) == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace practice
