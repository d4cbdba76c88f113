// The colours the screen readers test for, and the few page colours the game-side art is drawn in.
// The resource art and the practice table's page renderer both take their colours from here, so what
// the table shows is exactly what the readers look for.
#pragma once

#include <cstdint>

struct GameColour {
    uint8_t r;
    uint8_t g;
    uint8_t b;

    // The 0x00BBGGRR word that colour comparisons take.
    constexpr uint32_t Ref() const {
        return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
    }
    constexpr bool operator==(const GameColour& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const GameColour& o) const { return !(*this == o); }
};

namespace GameColours {

// What the readers test.
inline constexpr GameColour TileColour{161, 152, 113};     // edge and divider of a normal tile
inline constexpr GameColour DimTileColour{123, 121, 101};  // the same on a dimmed hand tile
inline constexpr GameColour FaceWhite{234, 224, 173};      // face of a hand tile; white face of a board end
inline constexpr GameColour DimFace{117, 113, 87};         // face of a dimmed hand tile
inline constexpr GameColour EndYellow{255, 203, 3};        // yellow face of a board end that counts
inline constexpr GameColour EndMarker{139, 196, 203};      // strip beside a lengthwise end tile
inline constexpr GameColour MintGreen{145, 228, 198};     // count row, ends panel, turn marker, blocked label
inline constexpr GameColour WinColour{224, 232, 238};     // the panel of a won game
inline constexpr GameColour AnchorFrameDark{33, 33, 33};  // the dark frame to the right of the anchor
inline constexpr GameColour AnchorOrange{255, 150, 0};    // the orange beside the anchor
inline constexpr GameColour Black{0, 0, 0};               // background of the digit fonts and masks

// Ink of the three digit fonts (each digit bitmap is this ink on black).
inline constexpr GameColour TokenInk{255, 238, 181};
inline constexpr GameColour PanelInk{255, 232, 175};
inline constexpr GameColour ScoreInk{233, 228, 200};

// Page colours the templates are drawn on; the page must use them where a template sits.
inline constexpr GameColour Board{36, 104, 72};          // the playing surface (bitmap 254)
inline constexpr GameColour SidePanel{52, 58, 68};       // panels around the board: buttons, flags, labels
inline constexpr GameColour PopupPanel{246, 242, 228};   // in-game question panels (titles and answers)
inline constexpr GameColour PopupTitleText{48, 52, 64};  // title text on PopupPanel
inline constexpr GameColour WindowButtonFace{225, 225, 225};  // buttons of the separate question windows
inline constexpr GameColour WindowButtonText{20, 20, 20};
inline constexpr GameColour BrowserChrome{232, 234, 238};  // the browser's toolbar under the resize marker

}  // namespace GameColours
