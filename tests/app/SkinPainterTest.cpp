/*
 * Checks the skin painting against a simulated desktop. PaintSkin draws the skin bitmap from a
 * given row down, and TextSlotRect places each text slot from the right and bottom edges of the
 * client size. DrawTextSlots clips overlong text to its slot, and CreateSkinFont builds fonts
 * sized for 96 DPI. Each test paints onto a Canvas and compares its pixels with an Art copy of the
 * resource or with fixed numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/SkinPainter.h"
#include "app/TextSlots.h"
#include "platform/text/Fonts.h"
#include "tests/app/AppFixture.h"

namespace {

class SkinPainterTest : public SimDesktopTest {};

constexpr int kSkinWidth = 227;
constexpr int kSkinHeight = 328;
// Collapsing removes this many rows from the top: 328 - 232 leaves a 96-pixel-high client area.
constexpr int kCollapseOffset = 232;

TEST_F(SkinPainterTest, CollapsedShowsTheSkinFromRow232AndTheTextsFollowTheBottomEdge) {
    Art skin(156);
    HBITMAP skinBitmap = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(156));
    const int collapsedHeight = kSkinHeight - kCollapseOffset;
    Canvas canvas(kSkinWidth, collapsedHeight);
    // The last argument is the first skin row to show, so canvas row y must match skin row 232 +
    // y, for y from 0 to 95.
    PaintSkin(canvas.dc(), skinBitmap, RECT{0, 0, kSkinWidth, collapsedHeight}, kCollapseOffset);
    for (int y = 0; y < collapsedHeight; ++y) {
        for (int x = 0; x < kSkinWidth; x += 3) {
            ASSERT_EQ(canvas.At(x, y), skin.At(x, kCollapseOffset + y)) << x << "," << y;
        }
    }
    RECT status = TextSlotRect(kStatusSlot, kSkinWidth, collapsedHeight);
    // In the 96-high collapsed area the status slot runs from 77 to 94: it starts 19 rows above
    // the bottom and ends 2 rows above it.
    EXPECT_EQ(collapsedHeight - status.top, 19);
    EXPECT_EQ(status.bottom, collapsedHeight - 2);
    DeleteObject(skinBitmap);
}

TEST_F(SkinPainterTest, SlotRectanglesHangFromTheRightAndBottomEdges) {
    const struct {
        int slot;
        RECT expanded;
    } cases[] = {{0, {24, 309, 167, 326}},
                 {1, {153, 309, 212, 324}},
                 {2, {9, 190, 111, 203}},
                 {3, {112, 190, 222, 203}},
                 {4, {9, 208, 222, 223}}};
    // Each slot's collapsed rectangle is its expanded one moved up by 232, because slots hang from
    // the bottom edge. For example, slot 0's top of 309 becomes 77.
    for (const auto& c : cases) {
        RECT r = TextSlotRect(c.slot, kSkinWidth, kSkinHeight);
        EXPECT_EQ(r.left, c.expanded.left) << c.slot;
        EXPECT_EQ(r.top, c.expanded.top) << c.slot;
        EXPECT_EQ(r.right, c.expanded.right) << c.slot;
        EXPECT_EQ(r.bottom, c.expanded.bottom) << c.slot;
        RECT collapsed = TextSlotRect(c.slot, kSkinWidth, kSkinHeight - kCollapseOffset);
        EXPECT_EQ(r.top - collapsed.top, kCollapseOffset) << c.slot;
    }
    // Slot 5 is past the last slot and yields an empty, zero-width rectangle.
    RECT outside = TextSlotRect(5, kSkinWidth, kSkinHeight);
    EXPECT_EQ(outside.right - outside.left, 0);
}

TEST_F(SkinPainterTest, ATextTooLongForItsSlotIsCutAtTheSlotsEdges) {
    const COLORREF ground = RGB(255, 255, 255);
    Canvas canvas(kSkinWidth, kSkinHeight, ground);
    // Two hundred 'W's are far wider than slot 0's 143 pixels (167 - 24). The other slots are
    // empty, so any ink must belong to slot 0.
    std::string texts[kTextSlotCount] = {std::string(200, 'W'), "", "", "", ""};
    RECT rects[kTextSlotCount];
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        rects[slot] = TextSlotRect(slot, kSkinWidth, kSkinHeight);
    }
    HFONT font = CreateSkinFont("Arial", 10, FALSE, FALSE);
    DrawTextSlots(canvas.dc(), font, texts, rects);
    DeleteObject(font);
    int inked = 0;
    for (int y = 0; y < kSkinHeight; ++y) {
        for (int x = 0; x < kSkinWidth; ++x) {
            if (canvas.At(x, y) == ground) {
                continue;
            }
            // The slot is half-open: its right and bottom edges lie outside it.
            bool inside =
                x >= rects[0].left && x < rects[0].right && y >= rects[0].top && y < rects[0].bottom;
            ASSERT_TRUE(inside) << x << "," << y;
            ++inked;
        }
    }
    // The count proves that text was drawn at all, so the containment check above is not passed by
    // an empty canvas.
    EXPECT_GT(inked, 100);
    // Ink reaches the slot's right edge: the line is cut there, not wrapped or shortened.
    bool atRightEdge = false;
    for (int y = rects[0].top; y < rects[0].bottom; ++y) {
        // Either of the slot's last two columns counts as reaching the edge.
        atRightEdge = atRightEdge || canvas.At(rects[0].right - 1, y) != ground ||
                      canvas.At(rects[0].right - 2, y) != ground;
    }
    EXPECT_TRUE(atRightEdge);
}

TEST_F(SkinPainterTest, TheFontIsTenPointArialAt96DpiWhateverTheScreen) {
    // The screen is set to 144 DPI, yet the heights stay at their 96 DPI values. At 96 DPI, 10
    // points is 10 * 96 / 72 = 13.3 pixels, giving -13, and 12 points gives -16. At 144 DPI they
    // would be -20 and -24. A negative lfHeight is a character height in GDI.
    Desktop().SetDpi(144, 144);
    HFONT font = CreateSkinFont("Arial", 10, FALSE, FALSE);
    LOGFONTA description = FontDescription(font);
    EXPECT_EQ(description.lfHeight, -13);
    EXPECT_EQ(description.lfWeight, 400);
    EXPECT_EQ(description.lfItalic, 0);
    EXPECT_STREQ(description.lfFaceName, "Arial");
    DeleteObject(font);
    // The two TRUE flags give weight 700 (bold) and a nonzero italic flag, where the FALSE pair
    // gave 400 and 0.
    HFONT bold = CreateSkinFont("Arial", 12, TRUE, TRUE);
    description = FontDescription(bold);
    EXPECT_EQ(description.lfHeight, -16);
    EXPECT_EQ(description.lfWeight, 700);
    EXPECT_NE(description.lfItalic, 0);
    DeleteObject(bold);
}

}  // namespace
