#include "app/Tracking.h"

#include <cstdio>

#include "app/DisplayTables.h"
#include "common/ScreenLayout.h"
#include "engine/Engine.h"
#include "screen/GameScreen.h"
#include "screen/PlayAreaLocator.h"

int32_t GamesPlayed = 0;
int32_t GamesWon = 0;
int32_t TokensWon = 0;
bool InGame = true;

void ResetTrackingCounters() {
    GamesPlayed = 0;
    GamesWon = 0;
    TokensWon = 0;
    InGame = true;
}

namespace {

using namespace screen_layout;

constexpr int kDealtHandTiles = 7;

bool ShowsGameEnd(const std::string& s) {
    return ScreenAt(s, kResultPanel) == 'X' || ScreenAt(s, kPlayAgain) == 'X';
}

// The panel's token number, or the white token text when the panel gives none; never negative, since
// the counters only ever grow.
int32_t TokensOfGame(GameScreen& screen) {
    int32_t tokens = screen.ReadTokensWon();
    if (tokens == 0) {
        tokens = screen.ReadTokensByText();
    }
    return tokens < 0 ? 0 : tokens;
}

std::string Counter(const char* format, int32_t value) {
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<int>(value));
    return text;
}

}  // namespace

char ScreenAt(const std::string& s, size_t position) {
    return position < s.size() ? s[position] : '.';
}

bool CountGameEnd(const std::string& s, GameScreen& screen) {
    if (!ShowsGameEnd(s)) {
        // The end flags gone while the game is in front: the next game is under way.
        if (!InGame && screen.IsGameForeground()) {
            InGame = true;
        }
        return false;
    }
    if (!InGame) {
        return false;
    }
    InGame = false;
    // A game seen with its anchor in the window's left third adds its win and tokens, not a game.
    if (!AnchorInLeftThird) {
        ++GamesPlayed;
    }
    if (screen.IsWin()) {
        ++GamesWon;
    }
    TokensWon += TokensOfGame(screen);
    return true;
}

bool IsNewHand(const std::string& s) {
    if (ScreenAt(s, kFlag63) != 'X') {
        return false;
    }
    int tiles = 0;
    for (int32_t i = 0; i < kHandLength; i += 2) {
        if (ScreenAt(s, i) != '.') {
            ++tiles;
        }
    }
    return tiles == kDealtHandTiles;
}

void ResetTrackingTables() {
    ResetUnseenTiles();
    ResetOpponentKnowledge();
    ResetHintList();
    ResetTileMarks();
}

void MarkScreenTilesSeen(const std::string& s) {
    for (int32_t field = kSideField; field < kSideFieldsEnd; field += 2) {
        MarkTileSeen(ScreenAt(s, field), ScreenAt(s, field + 1));
    }
    for (int32_t i = 0; i < kHandLength; i += 2) {
        if (ScreenAt(s, i) != '.') {
            MarkTileSeen(ScreenAt(s, i), ScreenAt(s, i + 1));
        }
    }
}

void TrackScanTiles(const std::string& s) {
    if (IsNewHand(s)) {
        ResetTrackingTables();
        SpinnerEnd = 0;
    }
    MarkScreenTilesSeen(s);
}

std::string GamesText() {
    return Counter("Games: %d", GamesPlayed);
}

std::string WinsText() {
    return Counter("Wins: %d", GamesWon);
}

std::string TokensText() {
    return Counter("Tokens: %d", TokensWon);
}
