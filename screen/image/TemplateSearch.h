// Template search in bitmaps held in memory: is this small picture somewhere in that image, exactly
// (every channel within TemplateTolerance) or with a share of wrong pixels. Candidates are tried in
// reading order, top row first, left to right, and the first match wins; the answer is the centre of
// the match (x0 + tw / 2, y0 + th / 2) in image coordinates.
#pragma once

#include <cstdint>

#include "platform/Windows.h"

class CxImage;

bool FindTemplateExact(HBITMAP image, HBITMAP templ, POINT* out);
// At most percent % of the template's pixels may be wrong.
bool FindTemplateFuzzy(HBITMAP image, HBITMAP templ, POINT* out, int32_t percent);

// The same searches on images already built, for callers that search one image many times.
bool FindTemplateExact(const CxImage& image, const CxImage& templ, POINT* out);
bool FindTemplateFuzzy(const CxImage& image, const CxImage& templ, POINT* out, int32_t percent);

// The number of wrong pixels a fuzzy search at `percent` tolerates for a template of `pixels` pixels.
int32_t FuzzyAllowedMismatches(int32_t percent, int32_t pixels);

// Whether the (masked) patch occurs inside the resource bitmap `id`.
bool FindPatchInTemplate(int32_t id, HBITMAP patch, POINT* out);
// FindTemplateExact of the resource bitmap `id` in the image; out in image coordinates.
bool MatchTemplateInImage(HBITMAP image, int32_t id, POINT* out);
