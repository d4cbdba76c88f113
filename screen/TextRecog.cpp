/*
 * Reads text from a window box. ReadText captures the box, masks it to ink and background, then
 * walks the columns: FindGlyphStart finds the blank column before the next ink, and
 * FindBlankColumn finds the blank after it. Each slice, optionally trimmed to its inked rows, is
 * cropped and matched by RecognizeGlyph; in learning mode, unknown slices go to LearnGlyph.
 * SavedGlyphHashes and SavedGlyphCount are shared by every LearnGlyph call of the run until
 * ResetGlyphLearning.
 */
#include "screen/TextRecog.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "screen/DebugLog.h"
#include "screen/GlyphRunTable.h"
#include "screen/GlyphSignature.h"
#include "screen/image/ColourSearch.h"
#include "screen/image/CxImage.h"
#include "screen/image/PixelCrc.h"
#include "screen/image/PixelRows.h"
#include "screen/image/TemplateBitmaps.h"
#include "screen/image/WindowCapture.h"

namespace {

// Glyphs saved by the learning mode in this run, so each is saved and logged once.
std::vector<uint32_t> SavedGlyphHashes;
// Numbers the saved files; a duplicate undoes its increment, so the numbers stay consecutive.
int32_t SavedGlyphCount = 0;

// Tolerance 0 suffices because every mask pixel is exactly ink or exactly background.
bool ColumnHasInk(const CxImage& image, int32_t x, int32_t rows, COLORREF ink) {
    for (int32_t y = 0; y < rows; ++y) {
        if (QuadWithin(VisualPixel(image, x, y), ink, 0)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string GlyphLearningPrefix(const std::string& modulePath) {
    size_t cut = modulePath.find_last_of('R');
    std::string folder = cut == std::string::npos ? std::string() : modulePath.substr(0, cut);
    return folder + "unknown\\" + "new_lett_";
}

void ResetGlyphLearning() {
    SavedGlyphHashes.clear();
    SavedGlyphCount = 0;
}

void TextRecog::SetSource(HWND window, int32_t x, int32_t y, int32_t section) {
    source = window;
    originX = x;
    originY = y;
    sectionId = section;
}

// Ink columns met before the first blank one are skipped, and the blank column just before the
// next ink is returned. For example, with ink at 0..2, blank at 3 and ink at 4, the answer is 3.
// Width and height are clipped to the image; the result is -1 when no such column exists.
int32_t TextRecog::FindGlyphStart(HBITMAP mask, int32_t l, int32_t t, int32_t r, int32_t b, int32_t start,
                                  COLORREF ink) {
    CxImage image;
    image.CreateFromHBITMAP(mask);
    const int32_t w = std::min(r - l + 1, static_cast<int32_t>(image.GetWidth()));
    const int32_t h = std::min(b - t + 1, static_cast<int32_t>(image.GetHeight()));
    bool gapSeen = false;
    for (int32_t x = std::max(start, 0); x < w; ++x) {
        bool hasInk = ColumnHasInk(image, x, h, ink);
        if (!gapSeen) {
            gapSeen = !hasInk;
        } else if (hasInk) {
            return x - 1;
        }
    }
    return -1;
}

// A glyph whose ink reaches the right edge has no blank column after it, so this returns -1 and
// ReadText stops there.
int32_t TextRecog::FindBlankColumn(HBITMAP mask, int32_t l, int32_t t, int32_t r, int32_t b, int32_t start,
                                   COLORREF ink) {
    CxImage image;
    image.CreateFromHBITMAP(mask);
    const int32_t w = std::min(r - l + 1, static_cast<int32_t>(image.GetWidth()));
    const int32_t h = std::min(b - t + 1, static_cast<int32_t>(image.GetHeight()));
    for (int32_t x = std::max(start, 0); x < w; ++x) {
        if (!ColumnHasInk(image, x, h, ink)) {
            return x;
        }
    }
    return -1;
}

// Ink and tolerance play no part; the glyph is compared with the references of section sectionId
// only.
char TextRecog::RecognizeGlyph(HBITMAP glyph, COLORREF, COLORREF background, int32_t, bool learn) {
    return RecognizeSignature(GlyphSignature(glyph, background), GlyphRunTable, kGlyphRunTableSize, sectionId,
                              learn);
}

// The count rises first to build the file name; a glyph whose pixel CRC was seen before this run
// is neither saved nor logged.
void TextRecog::LearnGlyph(HBITMAP glyph, COLORREF, COLORREF background, int32_t, const std::string& prefix) {
    ++SavedGlyphCount;
    char name[1024];
    snprintf(name, sizeof(name), "%s%d.bmp", prefix.c_str(), SavedGlyphCount);
    uint32_t hash = 0;
    ComputePixelCrc(glyph, &hash);
    if (std::find(SavedGlyphHashes.begin(), SavedGlyphHashes.end(), hash) != SavedGlyphHashes.end()) {
        --SavedGlyphCount;
        return;
    }
    SavedGlyphHashes.push_back(hash);
    SaveBitmapFile(glyph, name);

    std::vector<int32_t> runs = GlyphSignature(glyph, background);
    std::string text = ",";
    for (size_t i = 0; i + 1 < runs.size(); ++i) {
        bool lastRowEnd = runs[i] == 0 && runs[i + 1] == -1;
        text += std::to_string(runs[i]) + (lastRowEnd ? ",-1" : ",");
    }
    DebugLog("case 0x%x: return 'new lett %d' ; %s", hash, SavedGlyphCount, text.c_str());
}

// The learning prefix is rebuilt from the module path on every call, and the capture is freed as
// soon as the mask exists.
std::string TextRecog::ReadText(RECT box, COLORREF ink, COLORREF background, bool learn, int32_t tolerance,
                                int32_t step, bool trimRows) {
    char modulePath[1024] = "";
    GetModuleFileNameA(nullptr, modulePath, sizeof(modulePath));
    const std::string prefix = GlyphLearningPrefix(modulePath);

    HBITMAP capture = nullptr;
    CaptureRegion(source, box.left, box.top, box.right, box.bottom, &capture, false);
    HBITMAP mask = nullptr;
    MakeColourMask(capture, ink, background, &mask, tolerance);
    DeleteObject(capture);

    const int32_t l = box.left;
    const int32_t t = box.top;
    const int32_t r = box.right;
    const int32_t b = box.bottom;
    std::string result;
    int32_t x = 0;
    while (true) {
        int32_t start = FindGlyphStart(mask, l, t, r, b, x, ink);
        // The search starts after start because start is itself the blank column in front of the
        // glyph.
        int32_t end = start == -1 ? -1 : FindBlankColumn(mask, l, t, r, b, start + 1, ink);
        if (start == -1 || end == -1) {
            break;
        }
        // Without trimRows the slice keeps every row, 0 through b - t.
        int32_t top = 0;
        int32_t bottom = b - t;
        if (trimRows) {
            POINT pTop{0, 0};
            POINT pBottom{0, 0};
            // The top and bottom inked rows are searched only within the glyph's columns, and the
            // rows are narrowed only when both are found.
            if (FindExtremePixelOfColour(mask, ink, &pTop, start, 0, end, b - t, SCAN_FIRST_ROW,
                                         SIDE_LEFT_OR_TOP, false) &&
                FindExtremePixelOfColour(mask, ink, &pBottom, start, 0, end, b - t, SCAN_FIRST_ROW,
                                         SIDE_RIGHT_OR_BOTTOM, false)) {
                top = pTop.y;
                bottom = pBottom.y;
            }
        }
        HBITMAP glyph = nullptr;
        CropBitmap(mask, start, top, end, bottom, &glyph);
        char ch = RecognizeGlyph(glyph, ink, background, tolerance, learn);
        if (ch == '.' && learn) {
            LearnGlyph(glyph, ink, background, tolerance, prefix);
        }
        // An unknown glyph still adds '.', so there is one character per glyph. The next search
        // starts at end + step - 1; for example, end 12 gives 12 for step 1 and 14 for step 3.
        result += ch;
        // A step below 1 would read the same glyph again for ever.
        x = std::max(end + step - 1, end);
        DeleteObject(glyph);
    }
    DeleteObject(mask);
    return result;
}

// Only digits count and a sign only at position 0: "1,234" gives 1234, "-5" gives -5, "a-5" gives
// 5, and "" gives 0.
int32_t TextRecog::DigitsToInt(const std::string& text) {
    // Unsigned, so a long run of digits wraps instead of overflowing.
    uint32_t value = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            value = value * 10u + static_cast<uint32_t>(c - '0');
        }
    }
    // Negation modulo 2^32, so "-5" becomes 0xFFFFFFFB, which is -5 as int32_t.
    if (!text.empty() && text[0] == '-') {
        value = 0u - value;
    }
    return static_cast<int32_t>(value);
}
