// Game bookkeeping and tile tracking: what every scan tells the assistant beyond the move itself. A game
// is counted once, when its end shows (the result panel or the "Play Again?" question); a new hand (the
// new-hand flag with exactly seven tiles dealt) clears what was known of the last one; and every tile the
// scan shows in the hand or beside the board is marked seen.
//
// The counters live for the run only: never stored, and the program never resets them.
#pragma once

#include <cstdint>
#include <string>

class GameScreen;

extern int32_t GamesPlayed;  // games counted at their end
extern int32_t GamesWon;
extern int32_t TokensWon;  // over all counted games
extern bool InGame;        // a game is under way and its end has not been counted yet

// The counters as the program starts: nothing counted, a game under way (for tests, one run after another).
void ResetTrackingCounters();

// The scan's character at `position`, '.' past its end: a short string (before the first scan) shows
// nothing.
char ScreenAt(const std::string& s, size_t position);

// Counts the game whose end the scan shows, once: false when nothing was counted. The next game can only
// be counted after a scan without the end flags while the game window is in front.
bool CountGameEnd(const std::string& s, GameScreen& screen);
// The new-hand flag with exactly seven hand slots that start with a pip (the second character is not
// looked at).
bool IsNewHand(const std::string& s);
// Every table that describes one hand, back to its start: unseen tiles, opponent knowledge, scoring
// hints, the user's tile marks.
void ResetTrackingTables();
// The three side-tile fields, then the hand slots that start with a pip, in rising order.
void MarkScreenTilesSeen(const std::string& s);
// What each scan does to the tables: at a new hand they start again (and no spinner end is known), then
// the tiles the scan shows are marked seen.
void TrackScanTiles(const std::string& s);

// "Games: %d", "Wins: %d", "Tokens: %d".
std::string GamesText();
std::string WinsText();
std::string TokensText();
