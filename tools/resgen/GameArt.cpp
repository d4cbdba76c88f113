// The game page's templates. Each is drawn in the page colours it sits on (GameColours), so that the
// practice table can draw the page with these same pictures and the readers find them where they are.
#include "tools/resgen/Art.h"
#include "tools/resgen/DigitGlyphs.h"
#include "tools/resgen/PixelLetters.h"

namespace {

namespace C = GameColours;

// The anchor's colours: Orange fills the grip, OrangeLight marks its column 2 as a highlight, and
// Dark is the frame around and between the bands.
const Colour Orange = C::AnchorOrange;
const Colour OrangeLight{255, 196, 96};
const Colour Dark = C::AnchorFrameDark;

// The anchor: an orange grip on the dark frame, notched so that no plain orange edge matches it.
Canvas Anchor(int32_t w, int32_t h, std::vector<int32_t> notches) {
    // Columns 0 and w-1 stay Dark on every row, giving the grip a dark border on the left and
    // right.
    Canvas c(w, h, Dark);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 1; x < w - 1; ++x) {
            // Leaving the four end corners of the grip Dark rounds it slightly; column 2 then gets
            // the lighter stripe.
            bool corner = (x == 1 || x == w - 2) && (y == 0 || y == h - 1);
            if (!corner) {
                c.Set(x, y, x == 2 ? OrangeLight : Orange);
            }
        }
    }
    // Each notch is a Dark bar from column 2 to w-3 on one row, so columns 1 and w-2 stay orange
    // and the grip splits into bands. With Anchor(7, 23, {5, 11, 17}), rows 5, 11 and 17 are cut,
    // leaving four bands.
    for (int32_t y : notches) {
        c.FillRect(2, y, w - 3, y, Dark);
    }
    return c;
}

// A 7 x 7 diamond ring: pixels at a city-block distance of 1 to 3 from the centre (3, 3) are
// orange. The centre itself (distance 0) and the corner areas, such as (0, 0) at distance 6, stay
// Dark.
Canvas FallbackAnchor() {
    Canvas c(7, 7, Dark);
    for (int32_t y = 0; y < 7; ++y) {
        for (int32_t x = 0; x < 7; ++x) {
            int32_t d = std::abs(x - 3) + std::abs(y - 3);
            if (d <= 3 && d >= 1) {
                c.Set(x, y, Orange);
            }
        }
    }
    return c;
}

// The browser's zoom indicator: a magnifier with a plus.
Canvas ResizeMarker() {
    // The lens is the ring left when a 5.6 white disc is drawn over a 7.5 ink disc; the two short
    // lines make the plus, and the thick line from (15, 15) is the handle.
    Canvas c(23, 23, C::BrowserChrome);
    const Colour ink{88, 92, 100};
    c.FillCircle(9.5, 9.5, 7.5, ink, true);
    c.FillCircle(9.5, 9.5, 5.6, Colour{252, 252, 252}, true);
    c.Line(6.5, 9.5, 12.5, 9.5, 1.6, ink);
    c.Line(9.5, 6.5, 9.5, 12.5, 1.6, ink);
    c.Line(15, 15, 20.5, 20.5, 3.2, ink);
    return c;
}

// Mint on black only: the scan masks its patch with mint and looks for it inside this picture.
Canvas TurnMarker() {
    // A mint disc with a black triangle pointing right, keeping the picture to exactly two
    // colours.
    Canvas c(13, 13, C::Black);
    c.FillCircle(6.5, 6.5, 6.5, C::MintGreen, false);
    c.FillPolygon({4.5, 3, 4.5, 10, 10, 6.5}, C::Black, false);
    return c;
}

Canvas BlockedLabel(const TextPainter& text) {
    // The frame and the word are both mint on black; the read-back check demands that every 9 x 9
    // window of this label hold both colours.
    Canvas c(50, 13, C::Black);
    c.FrameRect(0, 0, 49, 12, C::MintGreen);
    text.DrawCentred(c, "BLOCKED", FontFace::Bold, 10, 1, 1, 48, 11, C::MintGreen, false);
    return c;
}

Canvas RoundButton(int32_t w, int32_t h, Colour page, Colour top, Colour bottom, int32_t radius) {
    // The page colour left in the corners outside the rounded rectangle blends the button into the
    // panel behind it.
    Canvas c(w, h, page);
    c.FillRoundRect(0, 0, w - 1, h - 1, radius, top, bottom);
    return c;
}

Canvas Button49() {
    Canvas c = RoundButton(15, 13, C::SidePanel, Colour{92, 196, 112}, Colour{44, 140, 70}, 3);
    const Colour mark{250, 250, 246};
    // Two strokes meeting at (6, 9.2) draw a check mark.
    c.Line(3.5, 6.5, 6, 9.2, 1.7, mark);
    c.Line(6, 9.2, 11.5, 3.5, 1.7, mark);
    return c;
}

Canvas SmallButton() {
    Canvas c = RoundButton(14, 7, C::SidePanel, Colour{96, 156, 236}, Colour{46, 98, 190}, 3);
    const Colour mark{250, 250, 246};
    // A one-row shaft on row 3 and a triangle reaching x 11.5 make a right-pointing arrow.
    c.FillRect(3, 3, 8, 3, mark);
    c.FillPolygon({8, 0.5, 11.5, 3.5, 8, 6.5}, mark, false);
    return c;
}

Canvas WinMarker() {
    Canvas c(23, 15, C::SidePanel);
    const Colour gold{250, 200, 44}, deep{214, 150, 20};
    // This draws the crown's outline with three points; the deep band then covers rows 11 to 13,
    // balls tip the points, and three single pixels on row 12 set jewels into the band.
    c.FillPolygon({3, 12, 3, 3.5, 7.5, 8, 11.5, 1.5, 15.5, 8, 20, 3.5, 20, 12}, gold, true);
    c.FillRect(3, 11, 19, 13, deep);
    c.FillCircle(11.5, 1.8, 1.3, gold, true);
    c.FillCircle(3.2, 3.2, 1.3, gold, true);
    c.FillCircle(19.8, 3.2, 1.3, gold, true);
    c.Set(7, 12, Colour{200, 40, 40});
    c.Set(11, 12, Colour{40, 90, 200});
    c.Set(15, 12, Colour{200, 40, 40});
    return c;
}

Canvas ResultHeader() {
    Canvas c(59, 7, Colour{34, 64, 116});
    const std::string words = "GAME OVER";
    // Centred by pixel width: "GAME OVER" is 34 glyph columns plus 8 gaps, so PixelTextWidth gives
    // 42 and x = (59 - 42) / 2 = 8. Row 1 places the five-row letters inside the seven rows.
    DrawPixelText(c, words, (59 - PixelTextWidth(words)) / 2, 1, Colour{248, 236, 190});
    return c;
}

// The new-game flag in the three shapes it takes.
Canvas Pennant() {
    Canvas c(9, 8, C::Board);
    // The pole runs full height on column 1, and the red flag is a triangle off its top.
    c.FillRect(1, 0, 1, 7, Colour{226, 226, 220});
    c.FillPolygon({2, 0, 9, 2.5, 2, 5}, Colour{224, 52, 48}, true);
    return c;
}

Canvas Ribbon() {
    Canvas c(10, 6, C::Board);
    // A red band with a V notch cut into its right end at (8, 3), and a gold dot.
    c.FillPolygon({0, 0, 10, 0, 8, 3, 10, 6, 0, 6}, Colour{224, 52, 48}, true);
    c.FillCircle(4, 3, 1.4, Colour{255, 214, 64}, true);
    return c;
}

Canvas Banner() {
    Canvas c(6, 10, C::Board);
    // A hanging red banner with a V cut up to (3, 7) at the bottom, and a gold dot.
    c.FillPolygon({0, 0, 6, 0, 6, 10, 3, 7, 0, 10}, Colour{224, 52, 48}, true);
    c.FillCircle(3, 3.5, 1.4, Colour{255, 214, 64}, true);
    return c;
}

// The empty playing surface: a felt weave faint enough (two levels apart) that a flat fill in the
// board colour still matches it.
Canvas PlainBoard() {
    Canvas c(102, 67, C::Board);
    for (int32_t y = 0; y < 67; ++y) {
        for (int32_t x = 0; x < 102; ++x) {
            // A per-pixel hash of x and y in unsigned arithmetic, so its products wrap without
            // overflow. (h >> 7) % 3 - 1 gives -1, 0 or +1, shading each pixel at most one step
            // from the board colour; at (0, 0) h is 0, which gives -1.
            uint32_t h = static_cast<uint32_t>(x * 73856093u) ^ static_cast<uint32_t>(y * 19349663u);
            c.Set(x, y, Shade(C::Board, static_cast<int32_t>((h >> 7) % 3) - 1));
        }
    }
    return c;
}

Canvas PopupTitle(const TextPainter& text, int32_t w, int32_t h, const std::string& words) {
    Canvas c(w, h, C::PopupPanel);
    int32_t size = text.FitSize(words, FontFace::Bold, h + 1, w - 2);
    text.DrawCentred(c, words, FontFace::Bold, size, 0, 0, w - 1, h - 1, C::PopupTitleText);
    return c;
}

Canvas PopupButton(const TextPainter& text, int32_t w, int32_t h, const std::string& caption, Colour top,
                   Colour bottom) {
    // The corner radius is h / 3 capped at 4; every popup button here is at least 12 high, so each
    // one gets 4.
    Canvas c = RoundButton(w, h, C::PopupPanel, top, bottom, std::min(4, h / 3));
    // The caption's size bound is h - 2 but never over 13: 11 for a 13-high button and 13 for the
    // 24-high one.
    int32_t size = text.FitSize(caption, FontFace::Bold, std::min(h - 2, 13), w - 4);
    text.DrawCentred(c, caption, FontFace::Bold, size, 0, 0, w - 1, h - 1, Colour{255, 255, 250});
    return c;
}

// Green pairs go on accepting answers (Play Again, Allow, Play Robot, Extend), red on refusing
// ones (Deny, Decline) and blue on neutral ones (OK, Wait).
const Colour GoTop{84, 170, 96}, GoBottom{46, 126, 62};
const Colour StopTop{214, 96, 82}, StopBottom{170, 56, 46};
const Colour PlainTop{92, 146, 222}, PlainBottom{52, 102, 184};

Canvas WindowButton(const TextPainter& text, int32_t w, int32_t h, const std::string& caption) {
    // A flat face in the window-button colour, with no gradient or rounding, and a regular rather
    // than bold caption whose size bound is h + 1 up to 12.
    Canvas c(w, h, C::WindowButtonFace);
    int32_t size = text.FitSize(caption, FontFace::Regular, std::min(h + 1, 12), w - 2);
    text.DrawCentred(c, caption, FontFace::Regular, size, 0, 0, w - 1, h - 1, C::WindowButtonText);
    return c;
}

}  // namespace

std::vector<Art> DrawGameArt(const TextPainter& text) {
    // Each entry is an id, its picture and a name for the contact sheet. Names repeat across the
    // anchor, new-game and title entries, while the ids in this list all differ.
    std::vector<Art> art = {
        {998, Anchor(7, 23, {5, 11, 17}), "anchor"},
        {997, Anchor(6, 25, {6, 12, 18}), "anchor"},
        {996, Anchor(7, 25, {4, 8, 16, 20}), "anchor"},
        {157, FallbackAnchor(), "fallback anchor"},
        {988, ResizeMarker(), "zoom marker"},
        {182, TurnMarker(), "turn marker"},
        {227, BlockedLabel(text), "blocked label"},
        {183, Button49(), "button 49"},
        {184, SmallButton(), "buttons 50 56 61"},
        {195, WinMarker(), "win marker"},
        {202, ResultHeader(), "result panel"},
        {210, Pennant(), "new game"},
        {216, Ribbon(), "new game"},
        {217, Banner(), "new game"},
        {254, PlainBoard(), "empty board"},
        // Questions drawn inside the game.
        {252, PopupTitle(text, 54, 14, "Play Again?"), "title"},
        {253, PopupButton(text, 66, 24, "Play Again", GoTop, GoBottom), "answer"},
        {242, PopupTitle(text, 71, 11, "Waiting for Player"), "title"},
        {241, PopupButton(text, 28, 13, "OK", PlainTop, PlainBottom), "answer"},
        {249, PopupTitle(text, 70, 11, "Joining Player"), "title"},
        {250, PopupButton(text, 28, 18, "Allow", GoTop, GoBottom), "allow"},
        {251, PopupButton(text, 28, 20, "Deny", StopTop, StopBottom), "deny"},
        {246, PopupTitle(text, 76, 14, "Missing Player"), "title"},
        {248, PopupButton(text, 68, 14, "Play Robot", GoTop, GoBottom), "robot"},
        {247, PopupButton(text, 45, 13, "Wait", PlainTop, PlainBottom), "wait"},
        {243, PopupTitle(text, 49, 9, "Time is up"), "title"},
        {244, PopupButton(text, 43, 22, "Extend", GoTop, GoBottom), "extend"},
        {245, PopupButton(text, 49, 15, "Decline", StopTop, StopBottom), "decline"},
        // Answers inside the separate question windows.
        {196, WindowButton(text, 19, 9, "Yes"), "play again"},
        {197, WindowButton(text, 20, 11, "OK"), "waiting"},
        {198, WindowButton(text, 21, 11, "Allow"), "allow"},
        {199, WindowButton(text, 17, 12, "Deny"), "deny"},
        {200, WindowButton(text, 42, 11, "Play Robot"), "robot"},
        {201, WindowButton(text, 26, 11, "Wait"), "wait"},
        {203, WindowButton(text, 18, 11, "OK"), "warning"},
        {214, WindowButton(text, 26, 13, "Extend"), "extend"},
        {215, WindowButton(text, 37, 15, "No Thanks"), "decline"},
    };
    for (const DigitFont* font : DigitFonts) {
        for (int digit = 0; digit < 10; ++digit) {
            // Ten digits are added for each digit font, each id taken from the font's own table
            // and named after the font and the digit, such as "<name> 7".
            art.push_back({font->ids[digit], DrawDigit(*font, digit),
                           std::string(font->name) + " " + std::to_string(digit)});
        }
    }
    return art;
}
