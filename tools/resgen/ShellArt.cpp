// The dialog's art: the skin, the six sets of button faces and the pieces of the hint display.
// Every display piece but the skin is drawn by the program with pure white transparent, so pure white
// appears in a piece only where the skin is meant to show through.
#include "tools/resgen/Art.h"
#include "tools/resgen/ShellPalette.h"

namespace {

namespace P = ShellPalette;

Canvas Skin(const TextPainter&) {
    Canvas c(227, 328, P::Frame);
    // A faint vertical sheen on the frame.
    for (int32_t y = 0; y < 328; ++y) {
        c.FillRect(0, y, 226, y, Mix(Colour{58, 63, 72}, P::Frame, y / 327.0));
    }
    // The display panel: flat felt under the whole chart control (11, 11)-(216, 187).
    c.FillRoundRect(6, 6, 220, 186, 6, P::FeltEdge, P::FeltEdge);
    c.FillRoundRect(7, 7, 219, 185, 5, P::Felt, P::Felt);
    c.FillRect(11, 11, 216, 185, P::Felt);
    // The strip for the game counts: three text slots, black text.
    c.FillRoundRect(5, 188, 221, 228, 4, P::ParchmentEdge, P::ParchmentEdge);
    c.FillRoundRect(6, 189, 220, 227, 3, Colour{246, 243, 233}, P::Parchment);
    c.FillRect(111, 191, 111, 203, Colour{214, 207, 186});
    c.FillRect(9, 205, 217, 205, Colour{214, 207, 186});
    // The button panel from row 232: the collapsed dialog starts here.
    c.FillRect(0, 232, 226, 301, P::ButtonPanel);
    c.FillRect(0, 232, 226, 232, Colour{70, 76, 86});
    // The status bar, with a small lamp before the status text.
    c.FillRect(0, 302, 226, 327, P::StatusBar);
    c.FillRect(0, 302, 226, 302, P::StatusEdge);
    c.FillRect(0, 303, 226, 303, Colour{246, 247, 249});
    c.FillCircle(13.5, 316.5, 5, Colour{120, 126, 134}, true);
    c.FillCircle(13.5, 316.5, 4, Colour{72, 190, 120}, true);
    c.FillCircle(12.3, 315.3, 1.5, Colour{190, 240, 210}, true);
    return c;
}

struct FaceColours {
    Colour top;
    Colour bottom;
};

enum class ButtonState { Normal, Hover, Pressed, Disabled };

Canvas ButtonFace(const TextPainter& text, const std::string& caption, FaceColours colours,
                  ButtonState state) {
    Canvas c(94, 30, P::ButtonPanel);
    Colour top = colours.top, bottom = colours.bottom, edge = Shade(colours.bottom, -40);
    Colour ink{255, 255, 252};
    int32_t shift = 0;
    switch (state) {
        case ButtonState::Normal:
            break;
        case ButtonState::Hover:
            top = Shade(top, 26), bottom = Shade(bottom, 22);
            edge = Colour{236, 238, 242};
            break;
        case ButtonState::Pressed:
            std::swap(top, bottom);
            top = Shade(top, -22), bottom = Shade(bottom, -10);
            shift = 1;
            break;
        case ButtonState::Disabled:
            top = Colour{150, 154, 160}, bottom = Colour{118, 122, 128}, edge = Colour{94, 98, 104};
            ink = Colour{200, 203, 208};
            break;
    }
    c.FillRoundRect(1, 1, 92, 28, 6, edge, edge);
    c.FillRoundRect(2, 2, 91, 27, 5, top, bottom);
    if (state != ButtonState::Pressed) {
        c.FillRect(6, 3, 87, 3, Mix(top, Colour{255, 255, 255}, 0.35));
    }
    if (state != ButtonState::Disabled) {
        text.DrawCentred(c, caption, FontFace::Bold, 13, 2 + shift, 3 + shift, 91 + shift, 27 + shift,
                         Shade(bottom, -55));
    }
    text.DrawCentred(c, caption, FontFace::Bold, 13, 1 + shift, 2 + shift, 90 + shift, 26 + shift, ink);
    return c;
}

void AddFaceSet(std::vector<Art>& art, const TextPainter& text, const std::string& caption,
                FaceColours colours, const int32_t ids[4]) {
    const ButtonState states[4] = {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed,
                                   ButtonState::Disabled};
    const char* names[4] = {"normal", "hover", "pressed", "disabled"};
    for (int i = 0; i < 4; ++i) {
        art.push_back({ids[i], ButtonFace(text, caption, colours, states[i]), caption + " " + names[i]});
    }
}

Canvas Arrow() {
    Canvas c(23, 23, P::Transparent);
    const std::vector<double> shape = {8, 0.5, 15, 0.5, 15, 9.5, 21.5, 9.5, 11.5, 22, 1.5, 9.5, 8, 9.5};
    c.FillPolygon(shape, Colour{120, 16, 16}, false);
    const std::vector<double> inner = {9, 1.5, 14, 1.5, 14, 10.5, 19.3, 10.5, 11.5, 20.3, 3.7, 10.5, 9, 10.5};
    c.FillPolygon(inner, Colour{232, 46, 40}, false);
    c.FillRect(10, 2, 10, 10, Colour{250, 120, 110});
    return c;
}

// A domino with two empty halves; the halves and pip faces are drawn over its interior 27 x 14.
Canvas TileBlank() {
    Canvas c(29, 16, P::Transparent);
    c.FillRect(1, 0, 27, 15, P::TileEdge);
    c.FillRect(0, 1, 28, 14, P::TileEdge);
    for (int32_t y = 1; y <= 14; ++y) {
        c.FillRect(1, y, 27, y, Mix(P::TileFace, P::TileFaceLow, (y - 1) / 13.0));
    }
    c.FillRect(14, 2, 14, 13, Colour{168, 162, 146});
    return c;
}

// A coloured half: the left one covers tile columns 1..13, the right one 15..27; the divider and the
// other half's columns stay transparent.
Canvas Half(Colour top, Colour bottom, bool left) {
    Canvas c(15, 14, P::Transparent);
    int32_t from = left ? 0 : 2, to = left ? 12 : 14;
    for (int32_t y = 0; y < 14; ++y) {
        c.FillRect(from, y, to, y, Mix(top, bottom, y / 13.0));
    }
    return c;
}

// Pips at the points of a 3 x 3 grid, 2 x 2 pixels each.
Canvas PipFace(int pips) {
    static const char* const Layouts[7] = {"",          "....#....", "..#...#..", "..#.#.#..",
                                           "#.#...#.#", "#.#.#.#.#", "#.##.##.#"};
    Canvas c(10, 10, P::Transparent);
    const std::string layout = Layouts[pips];
    for (int32_t k = 0; k < static_cast<int32_t>(layout.size()); ++k) {
        if (layout[k] == '#') {
            int32_t x = 1 + 3 * (k % 3), y = 1 + 3 * (k / 3);
            c.FillRect(x, y, x + 1, y + 1, P::Pip);
        }
    }
    return c;
}

const Colour PanelFill{20, 74, 54};
const Colour PanelRim{150, 190, 170};

// A piece drawn smooth onto the felt it will stand on, then the untouched felt made transparent, so
// its soft edges blend into the skin with no light fringe.
Canvas CutFromFelt(const Canvas& onFelt) {
    Canvas c(onFelt.Width(), onFelt.Height(), P::Transparent);
    for (int32_t y = 0; y < c.Height(); ++y) {
        for (int32_t x = 0; x < c.Width(); ++x) {
            if (onFelt.At(x, y) != P::Felt) {
                c.Set(x, y, onFelt.At(x, y));
            }
        }
    }
    return c;
}

// The ends panel: a framed plate with faint sockets where the four ends go.
Canvas EndsPanel(const TextPainter& text, bool found) {
    Canvas c(76, 68, P::Felt);
    c.FillRoundRect(0, 0, 75, 67, 6, Colour{12, 44, 32}, Colour{12, 44, 32});
    c.FillRoundRect(1, 1, 74, 66, 5, PanelRim, Shade(PanelRim, -40));
    c.FillRoundRect(3, 3, 72, 64, 4, PanelFill, PanelFill);
    if (found) {
        const Colour socket{42, 104, 80};
        const int32_t sockets[4][2] = {{4, 26}, {31, 4}, {56, 26}, {31, 48}};
        for (const auto& s : sockets) {
            c.FrameRect(s[0], s[1], s[0] + 15, s[1] + 15, socket);
        }
        c.FillRect(35, 30, 42, 37, socket);
    } else {
        const Colour ink{226, 236, 228};
        text.DrawCentred(c, "Cannot find", FontFace::Regular, 11, 3, 12, 72, 25, ink);
        text.DrawCentred(c, "end tiles", FontFace::Regular, 11, 3, 27, 72, 40, ink);
        text.DrawCentred(c, "window", FontFace::Regular, 11, 3, 42, 72, 55, ink);
    }
    return CutFromFelt(c);
}

Canvas EndSquare() {
    Canvas c(16, 16, P::Transparent);
    c.FrameRect(0, 0, 15, 15, Colour{254, 254, 254});
    return c;
}

Canvas EndFill() {
    Canvas c(14, 14, P::Transparent);
    for (int32_t y = 0; y < 14; ++y) {
        c.FillRect(0, y, 13, y, Mix(Colour{255, 220, 84}, Colour{242, 184, 26}, y / 13.0));
    }
    return c;
}

// Small digits for the points under the scoring tiles, with a drop shadow to stand off the felt.
Canvas ScoreLabel(const std::string& number) {
    static const struct {
        char ch;
        const char* rows[7];
    } Digits[] = {
        {'0', {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."}},
        {'1', {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"}},
        {'2', {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"}},
        {'3', {"###.", "...#", "...#", ".##.", "...#", "...#", "###."}},
        {'5', {"####", "#...", "###.", "...#", "...#", "#..#", ".##."}},
    };
    Canvas c(13, 9, P::Transparent);
    int32_t width = -1;
    for (char ch : number) {
        for (const auto& d : Digits) {
            if (d.ch == ch) {
                width += static_cast<int32_t>(std::string(d.rows[0]).size()) + 1;
            }
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        int32_t x = (13 - width - 1) / 2 + (pass == 0 ? 1 : 0);
        int32_t y = pass == 0 ? 1 : 0;
        Colour ink = pass == 0 ? Colour{10, 40, 28} : P::Gold;
        for (char ch : number) {
            for (const auto& d : Digits) {
                if (d.ch != ch) {
                    continue;
                }
                int32_t w = static_cast<int32_t>(std::string(d.rows[0]).size());
                for (int32_t j = 0; j < 7; ++j) {
                    for (int32_t i = 0; i < w; ++i) {
                        if (d.rows[j][i] == '#') {
                            c.Set(x + i, y + j, ink);
                        }
                    }
                }
                x += w + 1;
            }
        }
    }
    return c;
}

// The title over the empty scoring list, smoothed against the felt it is drawn on.
Canvas Title(const TextPainter& text) {
    Canvas onFelt(74, 17, P::Felt);
    const std::string words = "5-Up Scores";
    int32_t size = text.FitSize(words, FontFace::Bold, 14, 72);
    text.DrawCentred(onFelt, words, FontFace::Bold, size, 0, 0, 73, 16, P::Gold);
    return CutFromFelt(onFelt);
}

}  // namespace

std::vector<Art> DrawShellArt(const TextPainter& text) {
    std::vector<Art> art;
    art.push_back({156, Skin(text), "skin"});
    const int32_t autoplay[4] = {150, 151, 152, 224}, stop[4] = {153, 154, 155, 219},
                  playHint[4] = {144, 145, 146, 222}, showHint[4] = {147, 148, 149, 223},
                  collapse[4] = {138, 139, 140, 220}, expand[4] = {141, 142, 143, 221};
    AddFaceSet(art, text, "AutoPlay", {Colour{76, 174, 98}, Colour{38, 124, 60}}, autoplay);
    AddFaceSet(art, text, "Stop", {Colour{220, 94, 80}, Colour{166, 46, 38}}, stop);
    AddFaceSet(art, text, "Play Hint", {Colour{86, 148, 228}, Colour{44, 96, 182}}, playHint);
    AddFaceSet(art, text, "Show Hint", {Colour{52, 174, 172}, Colour{24, 120, 124}}, showHint);
    AddFaceSet(art, text, "Collapse", {Colour{128, 138, 154}, Colour{82, 90, 106}}, collapse);
    AddFaceSet(art, text, "Expand", {Colour{128, 138, 154}, Colour{82, 90, 106}}, expand);

    art.push_back({158, Arrow(), "arrow"});
    art.push_back({159, TileBlank(), "tile blank"});
    Canvas blank(8, 8, P::Transparent);  // a blank half shows the tile beneath
    art.push_back({162, blank, "pips 0"});
    const int32_t pipIds[7] = {162, 163, 164, 165, 166, 161, 160};
    for (int pips = 1; pips <= 6; ++pips) {
        art.push_back({pipIds[pips], PipFace(pips), "pips " + std::to_string(pips)});
    }
    art.push_back({167, Half(Colour{156, 218, 142}, Colour{96, 176, 90}, true), "green left"});
    art.push_back({168, Half(Colour{156, 218, 142}, Colour{96, 176, 90}, false), "green right"});
    art.push_back({212, Half(Colour{248, 124, 112}, Colour{214, 64, 54}, true), "red left"});
    art.push_back({213, Half(Colour{248, 124, 112}, Colour{214, 64, 54}, false), "red right"});
    art.push_back({228, Half(Colour{144, 186, 244}, Colour{86, 134, 214}, true), "blue left"});
    art.push_back({229, Half(Colour{144, 186, 244}, Colour{86, 134, 214}, false), "blue right"});
    art.push_back({169, EndsPanel(text, true), "ends panel"});
    art.push_back({211, EndsPanel(text, false), "ends not found"});
    art.push_back({170, EndSquare(), "end square"});
    art.push_back({171, EndFill(), "end fill"});
    const char* points[6] = {"5", "10", "15", "20", "25", "30"};
    for (int i = 0; i < 6; ++i) {
        art.push_back({204 + i, ScoreLabel(points[i]), std::string(points[i]) + " points"});
    }
    art.push_back({218, Title(text), "title"});
    return art;
}
