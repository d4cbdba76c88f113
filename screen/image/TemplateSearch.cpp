#include "screen/image/TemplateSearch.h"

#include "screen/image/CxImage.h"
#include "screen/image/PixelRows.h"
#include "screen/image/RowCompare.h"
#include "screen/image/TemplateBitmaps.h"
#include "screen/image/WindowCapture.h"

namespace {

// Where the template's top-left corner sits in the image.
struct Candidate {
    int32_t x0;
    int32_t y0;
};

bool SameColour(RGBQUAD a, RGBQUAD b) {
    return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen && a.rgbBlue == b.rgbBlue;
}

// A palette image (a display of 8 bits or fewer) is compared through the accessor, colours equal.
bool IndexedMatchAt(const CxImage& image, const CxImage& templ, Candidate c) {
    int32_t tw = static_cast<int32_t>(templ.GetWidth());
    int32_t th = static_cast<int32_t>(templ.GetHeight());
    for (int32_t j = 0; j < th; ++j) {
        for (int32_t i = 0; i < tw; ++i) {
            if (!SameColour(VisualPixel(templ, i, j), VisualPixel(image, c.x0 + i, c.y0 + j))) {
                return false;
            }
        }
    }
    return true;
}

// Every channel of every template pixel within the tolerance; gives up at the first wrong channel.
bool ExactMatchAt(const VisualRows& image, const VisualRows& templ, int32_t rowBytes, int32_t th, Candidate c,
                  int32_t tolerance) {
    for (int32_t j = 0; j < th; ++j) {
        if (!row_compare::RowWithin(image.Row(c.y0 + j) + 3 * c.x0, templ.Row(j), rowBytes, tolerance)) {
            return false;
        }
    }
    return true;
}

// Counts wrong pixels and gives up as soon as there are more than `allowed`.
bool FuzzyMatchAt(const VisualRows& image, const VisualRows& templ, int32_t tw, int32_t th, Candidate c,
                  int32_t tolerance, int32_t allowed) {
    int32_t wrong = 0;
    for (int32_t j = 0; j < th; ++j) {
        if (!row_compare::CountWrongPixels(image.Row(c.y0 + j) + 3 * c.x0, templ.Row(j), tw, tolerance,
                                           allowed, &wrong)) {
            return false;
        }
    }
    return wrong <= allowed;
}

// The walk shared by both searches; `allowed` counts only for a fuzzy one.
bool SearchTemplate(const CxImage& image, const CxImage& templ, POINT* out, bool fuzzy, int32_t allowed) {
    if (!image.IsValid() || !templ.IsValid()) {
        return false;
    }
    int32_t W = static_cast<int32_t>(image.GetWidth());
    int32_t H = static_cast<int32_t>(image.GetHeight());
    int32_t tw = static_cast<int32_t>(templ.GetWidth());
    int32_t th = static_cast<int32_t>(templ.GetHeight());
    if (tw > W || th > H) {
        return false;
    }
    bool indexed = image.IsIndexed() || templ.IsIndexed();
    VisualRows imageRows(image);
    VisualRows templRows(templ);
    int32_t tolerance = TemplateTolerance;
    for (int32_t y0 = 0; y0 <= H - th; ++y0) {
        for (int32_t x0 = 0; x0 <= W - tw; ++x0) {
            Candidate c{x0, y0};
            bool match = indexed  ? IndexedMatchAt(image, templ, c)
                         : !fuzzy ? ExactMatchAt(imageRows, templRows, 3 * tw, th, c, tolerance)
                                  : FuzzyMatchAt(imageRows, templRows, tw, th, c, tolerance, allowed);
            if (match) {
                out->x = x0 + tw / 2;
                out->y = y0 + th / 2;
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int32_t FuzzyAllowedMismatches(int32_t percent, int32_t pixels) {
    double share = percent / 100.0 * pixels;
    return static_cast<int32_t>(static_cast<float>(share));
}

bool FindTemplateExact(const CxImage& image, const CxImage& templ, POINT* out) {
    return SearchTemplate(image, templ, out, false, 0);
}

bool FindTemplateFuzzy(const CxImage& image, const CxImage& templ, POINT* out, int32_t percent) {
    int32_t pixels = static_cast<int32_t>(templ.GetWidth() * templ.GetHeight());
    return SearchTemplate(image, templ, out, true, FuzzyAllowedMismatches(percent, pixels));
}

bool FindTemplateExact(HBITMAP image, HBITMAP templ, POINT* out) {
    CxImage i;
    CxImage t;
    i.CreateFromHBITMAP(image);
    t.CreateFromHBITMAP(templ);
    return FindTemplateExact(i, t, out);
}

bool FindTemplateFuzzy(HBITMAP image, HBITMAP templ, POINT* out, int32_t percent) {
    CxImage i;
    CxImage t;
    i.CreateFromHBITMAP(image);
    t.CreateFromHBITMAP(templ);
    return FindTemplateFuzzy(i, t, out, percent);
}

bool FindPatchInTemplate(int32_t id, HBITMAP patch, POINT* out) {
    HBITMAP reference = LoadTemplateBitmap(id);
    bool found = FindTemplateExact(reference, patch, out);
    DeleteObject(reference);
    return found;
}

bool MatchTemplateInImage(HBITMAP image, int32_t id, POINT* out) {
    HBITMAP templ = LoadTemplateBitmap(id);
    bool found = FindTemplateExact(image, templ, out);
    DeleteObject(templ);
    return found;
}
