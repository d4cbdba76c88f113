/*
 * Paints sample dialog views from shell bitmaps keyed by resource id. Each view copies the skin,
 * then stamps pieces on it with white as the transparent key, offset by 11 pixels into the chart
 * area. Samples give tiles as concatenated two-digit strings, high pip then low. Chart tiles,
 * board ends, hint list, buttons and five text slots are painted in that order. A missing skin
 * yields no views at all; any other missing piece is simply not drawn.
 */
#include "tools/resgen/DialogPreview.h"

#include <string>

namespace {

const Colour White{255, 255, 255};

struct Sample {
    std::string hand;           // tiles in the hand, high pip first
    std::string seenElsewhere;  // tiles played or shown, not drawn
    std::string marked;         // tiles the user marked
    std::string hinted;         // the hinted hand tile, or empty
    std::string ends;           // left, top, right, bottom
    bool endsFound;
    std::string hints;  // HintList records: high, low, score code
    bool arrowRight;
};

class Painter {
public:
    Painter(Canvas& dialog, const std::map<int32_t, Canvas>& bitmaps) : c_(dialog), bitmaps_(bitmaps) {}

    void Piece(int32_t id, int32_t x, int32_t y) {
        auto it = bitmaps_.find(id);
        if (it != bitmaps_.end()) {
            c_.DrawKeyed(it->second, 11 + x, 11 + y, White);
        }
    }
    void Pips(char ch, int32_t x, int32_t y) {
        static const int32_t Ids[7] = {162, 163, 164, 165, 166, 161, 160};
        // Characters '1'..'6' select Ids[1..6]; any other character, including '0' and '.',
        // selects Ids[0].
        int32_t n = ch >= '1' && ch <= '6' ? ch - '0' : 0;
        Piece(Ids[n], x, y);
    }

private:
    Canvas& c_;
    const std::map<int32_t, Canvas>& bitmaps_;
};

bool Has(const std::string& list, const std::string& tile) {
    // The list is read as two-character records from offset 0, so a match counts only at an even
    // position: "6455" holds "64" and "55" but not "45". A trailing odd character is ignored.
    for (size_t i = 0; i + 1 < list.size(); i += 2) {
        if (list.compare(i, 2, tile) == 0) {
            return true;
        }
    }
    return false;
}

void PaintChart(Canvas& dialog, const std::map<int32_t, Canvas>& bitmaps, const Sample& s) {
    Painter p(dialog, bitmaps);
    for (int high = 6; high >= 0; --high) {
        for (int low = high; low >= 0; --low) {
            const std::string tile = {char('0' + high), char('0' + low)};
            // Columns follow the high pip, from 6 at x 3 to 0 at x 177, and rows follow the low
            // pip, from 0 at y 139 to 6 at y 43, giving a triangle of 28 tiles.
            int32_t x = 3 + 29 * (6 - high), y = 139 - 16 * low;
            bool inHand = Has(s.hand, tile);
            // A tile seen elsewhere is left off the chart entirely, even if it is also in the
            // hand.
            if (Has(s.seenElsewhere, tile)) {
                continue;
            }
            p.Piece(159, x, y);
            if (inHand) {
                // The hinted hand tile gets its own pair of halves; a tile in the hand ignores the
                // marked list.
                bool red = tile == s.hinted;
                p.Piece(red ? 212 : 167, x + 1, y + 1);
                p.Piece(red ? 213 : 168, x + 13, y + 1);
            } else if (Has(s.marked, tile)) {
                p.Piece(228, x + 1, y + 1);
                p.Piece(229, x + 13, y + 1);
            }
            p.Pips(tile[0], x + 3, y + 3);
            p.Pips(tile[1], x + 16, y + 3);
        }
    }
    p.Piece(s.endsFound ? 169 : 211, 130, 3);
    // The four end positions are in left, top, right, bottom order, matching the characters of
    // s.ends; a '.' leaves that end empty.
    const int32_t ends[4][2] = {{134, 29}, {161, 7}, {186, 29}, {161, 51}};
    for (int i = 0; i < 4; ++i) {
        if (s.ends[i] != '.') {
            p.Piece(170, ends[i][0], ends[i][1]);
            p.Piece(171, ends[i][0] + 1, ends[i][1] + 1);
            p.Pips(s.ends[i], ends[i][0] + 3, ends[i][1] + 3);
        }
    }
    for (size_t k = 0; k < s.hints.size() && k < 24; k += 3) {
        // Each hint takes three characters, and at most 8 fit in a 4-column grid: k = 3 lands at x
        // 32, y 3, and k = 12 at x 2, y 23. A score code of '1'..'5' selects piece 204 + code, and
        // anything else selects 204.
        int32_t x = 2 + 30 * int32_t(k / 3 % 4), y = 3 + 20 * int32_t(k / 12);
        p.Piece(159, x, y);
        p.Pips(s.hints[k], x + 3, y + 3);
        p.Pips(s.hints[k + 1], x + 16, y + 3);
        p.Piece(204 + (s.hints[k + 2] >= '1' && s.hints[k + 2] <= '5' ? s.hints[k + 2] - '0' : 0), x + 7,
                y + 17);
    }
    if (s.hints.empty()) {
        p.Piece(218, 2, 3);
    }
    if (s.arrowRight) {
        p.Piece(158, 186, 29 - 12);
    }
}

void PaintTexts(Canvas& dialog, const TextPainter& text, const std::string texts[5]) {
    const int32_t W = dialog.Width(), H = dialog.Height();
    const int32_t slots[5][2] = {
        {24, H - 19}, {W - 74, H - 19}, {W - 218, H - 138}, {W - 115, H - 138}, {W - 218, H - 120}};
    for (int i = 0; i < 5; ++i) {
        // Slots are placed relative to the dialog's size and skipped when they land above the top.
        // In the collapsed view H is 96, so the two slots at H - 138 and H - 120 are negative and
        // dropped, while H - 19 = 77 is drawn.
        if (slots[i][1] >= 0) {
            text.Draw(dialog, texts[i], FontFace::Regular, 13, slots[i][0], slots[i][1] + 11,
                      Colour{0, 0, 0});
        }
    }
}

void PlaceButtons(Canvas& dialog, const std::map<int32_t, Canvas>& bitmaps, int32_t top,
                  const int32_t ids[4]) {
    // Positions are in full-skin coordinates; subtracting top = 232 moves the collapsed view's
    // rows from 237 and 268 to 5 and 36.
    const int32_t at[4][2] = {{15, 237}, {15, 268}, {119, 237}, {119, 268}};
    for (int i = 0; i < 4; ++i) {
        auto it = bitmaps.find(ids[i]);
        if (it != bitmaps.end()) {
            dialog.Draw(it->second, at[i][0], at[i][1] - top);
        }
    }
}

}  // namespace

std::vector<Canvas> DialogPreviews(const std::map<int32_t, Canvas>& bitmaps, const TextPainter& text) {
    auto skin = bitmaps.find(156);
    if (skin == bitmaps.end()) {
        return {};
    }
    std::vector<Canvas> views;

    // Each view copies the skin, so painting one view leaves the others and the source bitmap
    // untouched.
    Canvas hinted = skin->second;
    PaintChart(hinted, bitmaps,
               Sample{"6455312062104322", "66615022", "5233", "31", "536.", true, "551310432", true});
    const int32_t watching[4] = {147, 145, 150, 138};  // Show Hint, Play Hint (hover), AutoPlay, Collapse
    PlaceButtons(hinted, bitmaps, 0, watching);
    const std::string texts[5] = {"Monitoring game...", "", "Games: 12", "Wins: 7", "Tokens: 350"};
    PaintTexts(hinted, text, texts);
    views.push_back(hinted);

    Canvas waiting = skin->second;
    PaintChart(waiting, bitmaps, Sample{"6655443322", "", "", "", "....", false, "", false});
    const int32_t playing[4] = {223, 146, 153, 138};  // Show Hint off, Play Hint pressed, Stop, Collapse
    PlaceButtons(waiting, bitmaps, 0, playing);
    const std::string texts2[5] = {"Searching for game area", "00:42:17", "Games: 0", "Wins: 0", "Tokens: 0"};
    PaintTexts(waiting, text, texts2);
    views.push_back(waiting);

    // Rows 232..327 and columns 0..226 inclusive give a 227 by 96 canvas.
    Canvas collapsed = skin->second.Crop(0, 232, 226, 327);
    const int32_t folded[4] = {223, 222, 154, 142};  // disabled, disabled, Stop (hover), Expand (hover)
    PlaceButtons(collapsed, bitmaps, 232, folded);
    const std::string texts3[5] = {"Monitoring game...", "01:05:09", "", "", ""};
    PaintTexts(collapsed, text, texts3);
    views.push_back(collapsed);
    return views;
}
