// A glyph as the text reader compares it: for each pixel row, top first, the lengths of its runs of
// background and ink from the left, then 0; -1 after the last row. Scores compare two such run streams
// without drawing either.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Windows.h"

std::vector<int32_t> GlyphSignature(HBITMAP glyph, COLORREF background);
// The character a record's closing value stands for.
char GlyphRecordChar(int32_t code);
// Overlap of the ink of a glyph signature and of a table record starting at `record` (read no further
// than `end`) in percent of the larger ink total, truncated; 0 when neither has ink. *next receives the
// index just after the record's closing value.
int32_t GlyphScore(const std::vector<int32_t>& glyph, const int32_t* table, int32_t record, int32_t end,
                   int32_t* next);
// The character of the best record of section `sectionId` in `table` (`size` entries) whose score reaches
// the section's minimum (100 when learning) and beats every earlier one; '.' when none does or the table
// lacks the section. Reads nothing outside the table.
char RecognizeSignature(const std::vector<int32_t>& glyph, const int32_t* table, int32_t size,
                        int32_t sectionId, bool learn);
