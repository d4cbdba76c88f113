/*
 * Only the token section's header is filled (minimum score 75); every later entry is zero.
 */
#include "screen/GlyphRunTable.h"

const int32_t GlyphRunTable[kGlyphRunTableSize] = {kTokenGlyphSection, 75, 0};
