#include "screen/image/TemplateSearch.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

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

// Counts wrong pixels, row by row in `rows` order, and gives up as soon as there are more than
// `allowed`. The count is the same in any order.
bool FuzzyMatchAt(const VisualRows& image, const VisualRows& templ, int32_t tw,
                  const std::vector<int32_t>& rows, Candidate c, int32_t tolerance, int32_t allowed) {
    int32_t wrong = 0;
    for (int32_t j : rows) {
        if (!row_compare::CountWrongPixels(image.Row(c.y0 + j) + 3 * c.x0, templ.Row(j), tw, tolerance,
                                           allowed, &wrong)) {
            return false;
        }
    }
    return wrong <= allowed;
}

// The template's rows, those with the most pixels unlike its first (mostly background) pixel first: on
// a page of that background they hold the wrong pixels, so a candidate is given up after fewer rows.
std::vector<int32_t> FuzzyRowOrder(const VisualRows& templ, int32_t tw, int32_t th, int32_t tolerance) {
    std::vector<int32_t> unlike(static_cast<size_t>(th), 0);
    for (int32_t j = 0; j < th; ++j) {
        for (int32_t i = 0; i < tw; ++i) {
            unlike[j] += row_compare::PixelWrong(templ.Row(j) + 3 * i, templ.Row(0), tolerance) ? 1 : 0;
        }
    }
    std::vector<int32_t> rows(static_cast<size_t>(th));
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(),
                     [&unlike](int32_t a, int32_t b) { return unlike[a] > unlike[b]; });
    return rows;
}

// Set bits in a 64-bit word, without relying on a population-count instruction.
inline int32_t CountBits(uint64_t v) {
    v = v - ((v >> 1) & 0x5555555555555555ull);
    v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
    v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int32_t>((v * 0x0101010101010101ull) >> 56);
}

// A pixel's B, G, R bytes as one 0x00RRGGBB value, and back.
uint32_t Packed(const uint8_t* bgr) {
    return uint32_t{bgr[0]} | uint32_t{bgr[1]} << 8 | uint32_t{bgr[2]} << 16;
}

struct Bgr {
    uint8_t bytes[3];
};

Bgr Unpacked(uint32_t colour) {
    return Bgr{{uint8_t(colour), uint8_t(colour >> 8), uint8_t(colour >> 16)}};
}

// One colour of a template (0x00RRGGBB from B, G, R bytes) and how many of its pixels have it.
struct ColourCount {
    uint32_t colour;
    int32_t pixels;
};

// The template's colours, the commonest first.
std::vector<ColourCount> TemplateColours(const VisualRows& templ, int32_t tw, int32_t th) {
    std::vector<uint32_t> all;
    all.reserve(static_cast<size_t>(tw) * static_cast<size_t>(th));
    for (int32_t j = 0; j < th; ++j) {
        for (int32_t i = 0; i < tw; ++i) {
            all.push_back(Packed(templ.Row(j) + 3 * i));
        }
    }
    std::sort(all.begin(), all.end());
    std::vector<ColourCount> colours;
    for (size_t i = 0; i < all.size();) {
        size_t end = i;
        while (end < all.size() && all[end] == all[i]) {
            ++end;
        }
        colours.push_back(ColourCount{all[i], static_cast<int32_t>(end - i)});
        i = end;
    }
    std::stable_sort(colours.begin(), colours.end(),
                     [](const ColourCount& a, const ColourCount& b) { return a.pixels > b.pixels; });
    return colours;
}

// Whether any pixel of the image is within the tolerance of the colour.
bool ImageHolds(const VisualRows& image, int32_t W, int32_t H, uint32_t colour, int32_t tolerance) {
    const Bgr bgr = Unpacked(colour);
    for (int32_t y = 0; y < H; ++y) {
        const uint8_t* p = image.Row(y);
        for (int32_t x = 0; x < W; ++x, p += 3) {
            if (!row_compare::PixelWrong(p, bgr.bytes, tolerance)) {
                return true;
            }
        }
    }
    return false;
}

// True when no candidate can be within the count: the template's pixels of colours that occur nowhere
// in the image are wrong at every candidate, and they alone are more than `allowed`. Colours are
// looked for commonest first, and the walk stops at the first pixel of each that is there, so on a
// picture without the template this costs a pass or two over it instead of the whole search.
bool NoCandidateCanMatch(const VisualRows& image, int32_t W, int32_t H,
                         const std::vector<ColourCount>& colours, int32_t tolerance, int32_t allowed) {
    int32_t missing = 0;
    for (const ColourCount& c : colours) {
        if (!ImageHolds(image, W, H, c.colour, tolerance)) {
            missing += c.pixels;
            if (missing > allowed) {
                return true;
            }
        }
    }
    return false;
}

// A lower bound of a fuzzy candidate's wrong pixels from the template's commonest colour alone: each
// pixel of that colour whose image pixel is off it is wrong, whatever the other pixels hold. One pass
// over the image gives a bit per pixel (within the tolerance of that colour); a candidate's bound is
// then a few word operations per template row, and on a page unlike the template it passes `allowed`
// within a few rows. Only candidates that it lets through are counted pixel by pixel.
class KeyColourBound {
public:
    KeyColourBound() = default;  // one that lets every candidate through
    KeyColourBound(const VisualRows& image, int32_t W, int32_t H, const VisualRows& templ, int32_t tw,
                   int32_t th, ColourCount commonest, int32_t tolerance, int32_t allowed)
        : allowed_(allowed), words_(W / 64 + 2) {
        if (tw > 64 || commonest.pixels <= allowed) {
            return;  // too wide for a word, or it could never reject a candidate
        }
        const Bgr key = Unpacked(commonest.colour);
        const int32_t keyPixels = commonest.pixels;
        templBits_.assign(static_cast<size_t>(th), 0);
        rows_.resize(static_cast<size_t>(th));
        std::iota(rows_.begin(), rows_.end(), 0);
        for (int32_t j = 0; j < th; ++j) {
            for (int32_t i = 0; i < tw; ++i) {
                if (Packed(templ.Row(j) + 3 * i) == commonest.colour) {
                    templBits_[j] |= uint64_t{1} << i;
                }
            }
        }
        imageBits_.assign(static_cast<size_t>(words_) * static_cast<size_t>(H), 0);
        int64_t within = 0;
        if (tolerance >= 0) {
            const uint32_t span = 2u * static_cast<uint32_t>(tolerance);
            // 0 or 1 as a number, so the three tests below combine with '&' and no branch.
            auto withinKey = [tolerance, span](uint8_t value, uint8_t keyValue) -> uint32_t {
                return static_cast<uint32_t>(value - keyValue + tolerance) <= span;
            };
            for (int32_t y = 0; y < H; ++y) {
                const uint8_t* p = image.Row(y);
                uint64_t* bits = &imageBits_[static_cast<size_t>(y) * words_];
                for (int32_t x = 0; x < W; ++x, p += 3) {
                    // Without branches: on a busy picture they would be mispredicted half the time.
                    const bool ok = withinKey(p[0], key.bytes[0]) & withinKey(p[1], key.bytes[1]) &
                                    withinKey(p[2], key.bytes[2]);
                    bits[x >> 6] |= uint64_t{ok} << (x & 63);
                    within += ok;
                }
            }
        }
        // Where most of the picture is near the key colour, the bound would let nearly every candidate
        // through and only add its own cost: it is used when the key pixels of an average candidate
        // would hold more than `allowed` wrong ones.
        const int64_t pixels = int64_t{W} * H;
        if (int64_t{keyPixels} * (pixels - within) <= int64_t{allowed} * pixels) {
            templBits_.clear();
            return;
        }
        // The rows with the most key pixels first: they pass `allowed` soonest.
        std::stable_sort(rows_.begin(), rows_.end(), [this](int32_t a, int32_t b) {
            return CountBits(templBits_[a]) > CountBits(templBits_[b]);
        });
    }

    bool Usable() const { return !templBits_.empty(); }

    // False when the candidate's key-colour pixels alone hold more than `allowed` wrong ones.
    bool MayMatch(Candidate c) const {
        const int32_t word = c.x0 >> 6;
        const int32_t shift = c.x0 & 63;
        int32_t wrong = 0;
        for (int32_t j : rows_) {
            const uint64_t* bits = &imageBits_[static_cast<size_t>(c.y0 + j) * words_ + word];
            uint64_t within = bits[0] >> shift;
            if (shift != 0) {
                within |= bits[1] << (64 - shift);
            }
            wrong += CountBits(templBits_[static_cast<size_t>(j)] & ~within);
            if (wrong > allowed_) {
                return false;
            }
        }
        return true;
    }

private:
    int32_t allowed_ = 0;
    int32_t words_ = 0;                // per image row, one spare so a window may reach past the end
    std::vector<int32_t> rows_;        // template rows, in the order tested
    std::vector<uint64_t> templBits_;  // per template row: its pixels of the key colour
    std::vector<uint64_t> imageBits_;  // per image row: its pixels within the tolerance of the key colour
};

// The template pixel least like its first one (which is mostly background), first in reading order on a
// tie. A candidate whose pixel there is off cannot match exactly; few places hold that colour, so
// testing it first spares most candidates the full compare.
struct KeyPixel {
    int32_t x = 0;
    int32_t y = 0;
    const uint8_t* bgr = nullptr;
};

KeyPixel FindKeyPixel(const VisualRows& templ, int32_t tw, int32_t th) {
    const uint8_t* first = templ.Row(0);
    KeyPixel key{0, 0, first};
    int32_t best = -1;
    for (int32_t j = 0; j < th; ++j) {
        for (int32_t i = 0; i < tw; ++i) {
            const uint8_t* p = templ.Row(j) + 3 * i;
            int32_t distance =
                std::abs(p[0] - first[0]) + std::abs(p[1] - first[1]) + std::abs(p[2] - first[2]);
            if (distance > best) {
                best = distance;
                key = KeyPixel{i, j, p};
            }
        }
    }
    return key;
}

// Bit k set when candidate x0 + k (k from 0 to 4) may match: its key pixel is within the tolerance.
// With SSE2 the five key pixels are tested in one 16-byte compare whenever it stays inside the row.
uint32_t KeyPixelPasses(const uint8_t* keyRow, int32_t rowBytes, int32_t x0, const KeyPixel& key,
                        const uint8_t (&pattern)[16], int32_t tolerance) {
    const uint8_t* at = keyRow + 3 * (x0 + key.x);
#if defined(__SSE2__)
    if (3 * (x0 + key.x) + 16 <= rowBytes) {
        uint32_t wrong =
            row_compare::WrongChannels16(at, pattern, _mm_set1_epi8(static_cast<char>(tolerance)));
        uint32_t passes = 0;
        for (int32_t k = 0; k < 5; ++k) {
            passes |= ((wrong >> (3 * k)) & 7u) == 0 ? 1u << k : 0u;
        }
        return passes;
    }
#endif
    uint32_t passes = 0;
    for (int32_t k = 0; k < 5 && 3 * (x0 + key.x + k) + 3 <= rowBytes; ++k) {
        passes |= row_compare::PixelWrong(at + 3 * k, key.bgr, tolerance) ? 0u : 1u << k;
    }
    return passes;
}

// The exact walk: five candidates at a time through the key-pixel test, the survivors in order through
// the full compare.
bool SearchExact(const VisualRows& imageRows, const VisualRows& templRows, int32_t W, int32_t H, int32_t tw,
                 int32_t th, int32_t tolerance, Candidate* found) {
    KeyPixel key = FindKeyPixel(templRows, tw, th);
    uint8_t pattern[16];
    for (int32_t b = 0; b < 16; ++b) {
        pattern[b] = key.bgr[b % 3];
    }
    for (int32_t y0 = 0; y0 <= H - th; ++y0) {
        const uint8_t* keyRow = imageRows.Row(y0 + key.y);
        for (int32_t x0 = 0; x0 <= W - tw; x0 += 5) {
            uint32_t passes = KeyPixelPasses(keyRow, 3 * W, x0, key, pattern, tolerance);
            for (int32_t k = 0; passes != 0 && k < 5 && x0 + k <= W - tw; ++k, passes >>= 1) {
                Candidate c{x0 + k, y0};
                if ((passes & 1u) != 0 && ExactMatchAt(imageRows, templRows, 3 * tw, th, c, tolerance)) {
                    *found = c;
                    return true;
                }
            }
        }
    }
    return false;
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
    if (!indexed && !fuzzy && row_compare::FastTolerance(tolerance)) {
        Candidate c{0, 0};
        if (!SearchExact(imageRows, templRows, W, H, tw, th, tolerance, &c)) {
            return false;
        }
        out->x = c.x0 + tw / 2;
        out->y = c.y0 + th / 2;
        return true;
    }
    const bool counted = fuzzy && !indexed;
    std::vector<int32_t> rows =
        counted ? FuzzyRowOrder(templRows, tw, th, tolerance) : std::vector<int32_t>();
    KeyColourBound bound;
    if (counted) {
        const std::vector<ColourCount> colours = TemplateColours(templRows, tw, th);
        if (NoCandidateCanMatch(imageRows, W, H, colours, tolerance, allowed)) {
            return false;
        }
        bound = KeyColourBound(imageRows, W, H, templRows, tw, th, colours.front(), tolerance, allowed);
    }
    for (int32_t y0 = 0; y0 <= H - th; ++y0) {
        for (int32_t x0 = 0; x0 <= W - tw; ++x0) {
            Candidate c{x0, y0};
            if (bound.Usable() && !bound.MayMatch(c)) {
                continue;
            }
            bool match = indexed  ? IndexedMatchAt(image, templ, c)
                         : !fuzzy ? ExactMatchAt(imageRows, templRows, 3 * tw, th, c, tolerance)
                                  : FuzzyMatchAt(imageRows, templRows, tw, rows, c, tolerance, allowed);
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
