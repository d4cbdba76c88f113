// The main dialog's look without a standard frame inside: the skin bitmap over the whole client area
// and the five texts drawn straight onto it.
#pragma once

#include <string>

#include "app/TextSlots.h"
#include "platform/WinTypes.h"

// The skin copied to the client's (0, 0), client-sized, from skin row `sourceRow` (0 expanded, the
// collapse offset while collapsed, so the collapsed dialog shows only the buttons and the status bar).
void PaintSkin(HDC dc, HBITMAP skin, const RECT& client, int sourceRow);

// A font of `points` at a fixed 96 dpi, whatever the screen's: the texts must fit the skin's pixels.
HFONT CreateSkinFont(const char* face, int points, BOOL bold, BOOL italic);

// Each text on one line in its rectangle, black, no background, cut at the rectangle's edges.
void DrawTextSlots(HDC dc, HFONT font, const std::string (&texts)[kTextSlotCount],
                   const RECT (&rects)[kTextSlotCount]);
