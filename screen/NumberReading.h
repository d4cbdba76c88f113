// The small numbers of the game: counts, score and tokens. Each is read by one scheme: mask a box to the
// font's ink, walk it left to right to the blank column before each digit, cut a cell there and match the
// ten digit bitmaps of the font in order 0..9.
#pragma once

#include <cstdint>

#include "platform/Windows.h"

// Where the token number of the result panel is read; moved by each result panel found.
extern RECT TokenBox;
extern const RECT kInitialTokenBox;

// The column (relative to the box) just before the next digit at or after `start`, or -1. The box's last
// column and its bottom four rows are not looked at.
int32_t FindNextGlyphColumn(HBITMAP mask, int32_t l, int32_t t, int32_t r, int32_t b, int32_t start,
                            COLORREF colour);
// The digit 0..9 shown in the cell, or -1.
int32_t MatchTokenDigit(HBITMAP cell, COLORREF ink, COLORREF background, int32_t tolerance);
int32_t MatchPanelDigit(HBITMAP cell, COLORREF ink, COLORREF background, int32_t tolerance);
int32_t MatchScoreDigit(HBITMAP cell, COLORREF ink, COLORREF background, int32_t tolerance);

void ResetNumberReaders();
