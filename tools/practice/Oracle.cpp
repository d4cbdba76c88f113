/*
 * Builds the reading expected for a View. It appends the hand and side tiles, the two panel states
 * and the ends, then a fixed run of flag characters whose slots depend on whose turn it is. It
 * then copies the numbers, zeroing each one whose source is not on the page.
 */
#include "tools/practice/Oracle.h"

namespace practice {

namespace {

char Flag(bool set) {
    return set ? 'X' : '.';
}
bool Shown(const View& v, PopupKind k) {
    return v.Popup(k) != PopupForm::None;
}

char EndChar(const BoardEnd& e) {
    if (!e.IsOpen()) {
        return '.';
    }
    // A crosswise end is written with DoubleLetter and a lengthwise one with PipChar, so the two
    // read differently for the same pip.
    return e.crosswise ? DoubleLetter(e.pip) : PipChar(e.pip);
}

char EndColour(const BoardEnd& e) {
    if (!e.IsOpen()) {
        return '.';
    }
    return e.counts ? 'Y' : 'W';
}

std::string FirstNormalTile(const View& v) {
    for (const HandTileView& h : v.hand) {
        // Only the first valid tile that is not dimmed counts; ".." keeps the screen text the same
        // width when there is none.
        if (h.tile.IsValid() && !h.dimmed) {
            return h.tile.Name();
        }
    }
    return "..";
}

}  // namespace

bool BoardPatchVisible(const View& view) {
    // The plain board picture is readable only when the board is empty, the ends panel is open and
    // the flag63 picture does not lie over it.
    return view.boardEmpty && view.endsPanelShown && !view.flag63;
}

Reading ReadView(const View& v) {
    Reading r;
    std::string& s = r.screen;
    for (const HandTileView& h : v.hand) {
        s += h.tile.Name();
        if (h.tile.IsValid()) {
            ++r.handTileCount;
            // Dimmed tiles count toward handTileCount but not toward normalHandTileCount.
            r.normalHandTileCount += h.dimmed ? 0 : 1;
        }
    }
    for (const Tile& t : v.side) {
        s += t.Name();
    }
    // 'D' requires both that the counts are shown and that the row is down; a hidden count row
    // reads 'U'.
    s += v.countsShown && v.countRowDown ? 'D' : 'U';
    s += v.endsPanelShown ? 'D' : 'U';
    for (const BoardEnd& e : v.ends) {
        // A folded panel still takes one character per end, as '.', so later positions do not
        // move.
        s += v.endsPanelShown ? EndChar(e) : '.';
    }
    s += Flag(v.turn);
    // Off the player's turn the button and question slots are read; on it those slots are dots,
    // and the end colours and the blocked label are written instead.
    if (!v.turn) {
        s += Flag(v.button49);
        s += Flag(v.button50);
        s += Flag(v.resultPanel);
        s += Flag(Shown(v, PopupKind::PlayAgain));
        s += Flag(Shown(v, PopupKind::WaitingForPlayer));
        s += Flag(Shown(v, PopupKind::JoiningPlayer));
        s += Flag(Shown(v, PopupKind::MissingPlayer));
        s += Flag(v.button56);
        s += "....";
        s += Flag(v.button61);
        s += Flag(Shown(v, PopupKind::Warning));
        s += Flag(v.flag63);
        s += Flag(Shown(v, PopupKind::ExtendTurnTime));
        s += "...";
    } else {
        s += "....";
        s += Flag(Shown(v, PopupKind::WaitingForPlayer));
        s += Flag(Shown(v, PopupKind::JoiningPlayer));
        s += Flag(Shown(v, PopupKind::MissingPlayer));
        s += '.';
        for (const BoardEnd& e : v.ends) {
            s += v.endsPanelShown ? EndColour(e) : '.';
        }
        s += '.';
        s += Flag(Shown(v, PopupKind::Warning));
        s += Flag(v.flag63);
        s += '.';
        s += v.blockedLabel ? 'B' : '.';
        s += v.blockedLabel ? FirstNormalTile(v) : "..";
    }
    // Hidden counts read as 0 rather than the View's stored values.
    r.opponentTiles = v.countsShown ? v.opponentCount : 0;
    r.boardCount = v.countsShown ? v.boardCount : 0;
    r.myScore = v.myScore;
    // The result panel's number is valid only while that panel shows, and the white number only
    // once the game is over.
    r.tokensWon = v.resultPanel ? v.tokens : 0;
    r.tokensByText = v.gameOver ? v.tokens : 0;
    r.win = v.gameOver && v.win;
    r.boardAreaEmpty = BoardPatchVisible(v);
    return r;
}

}  // namespace practice
