#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "ScreenFixture.h"
#include "screen/image/TemplateSearch.h"
#include "screen/image/WindowCapture.h"

namespace {

const COLORREF kGround = RGB(40, 90, 40);

// A 3 x 2 template of distinct colours.
COLORREF Motif(int x, int y) {
    return RGB(200 + 10 * x, 50 + 60 * y, 120 + x + y);
}

// An image of the ground colour with the motif drawn with its top-left corner at each given place.
HBITMAP ImageWithMotifAt(int w, int h, std::vector<POINT> places) {
    return MakeTestBitmap(w, h, [places](int x, int y) {
        for (POINT p : places) {
            int i = x - p.x;
            int j = y - p.y;
            if (i >= 0 && i < 3 && j >= 0 && j < 2) {
                return Motif(i, j);
            }
        }
        return kGround;
    });
}

class TemplateSearch : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        motif_ = MakeTestBitmap(3, 2, Motif);
    }
    void TearDown() override {
        DeleteObject(motif_);
        ScreenFixture::TearDown();
    }
    HBITMAP motif_ = nullptr;
};

}  // namespace

TEST_F(TemplateSearch, AnswersTheCentreOfTheMatch) {
    HBITMAP image = ImageWithMotifAt(20, 10, {{7, 4}});
    POINT out{-5, -5};
    ASSERT_TRUE(FindTemplateExact(image, motif_, &out));
    EXPECT_EQ(out.x, 7 + 3 / 2);
    EXPECT_EQ(out.y, 4 + 2 / 2);
    DeleteObject(image);
}

TEST_F(TemplateSearch, TheHigherThenTheLeftMatchWins) {
    struct Case {
        std::vector<POINT> places;
        POINT expected;  // top-left of the winner
    } cases[] = {
        {{{12, 6}, {2, 7}, {15, 1}}, {15, 1}},  // the higher top edge wins even far to the right
        {{{12, 3}, {4, 3}}, {4, 3}},            // on one row, the left one
        {{{0, 8}, {17, 0}}, {17, 0}},           // corners of the image are searched
    };
    for (const Case& c : cases) {
        HBITMAP image = ImageWithMotifAt(20, 10, c.places);
        POINT out{};
        ASSERT_TRUE(FindTemplateExact(image, motif_, &out));
        EXPECT_EQ(out.x, c.expected.x + 1);
        EXPECT_EQ(out.y, c.expected.y + 1);
        ASSERT_TRUE(FindTemplateFuzzy(image, motif_, &out, 0));
        EXPECT_EQ(out.x, c.expected.x + 1);
        EXPECT_EQ(out.y, c.expected.y + 1);
        DeleteObject(image);
    }
}

TEST_F(TemplateSearch, TemplateOfTheImageSizeIsTriedAtTheOriginOnly) {
    POINT out{-5, -5};
    ASSERT_TRUE(FindTemplateExact(motif_, motif_, &out));
    EXPECT_EQ(out.x, 1);
    EXPECT_EQ(out.y, 1);

    HBITMAP narrow = MakeTestBitmap(2, 2, Motif);
    HBITMAP shallow = MakeTestBitmap(3, 1, Motif);
    out = POINT{-5, -5};
    EXPECT_FALSE(FindTemplateExact(narrow, motif_, &out));
    EXPECT_FALSE(FindTemplateExact(shallow, motif_, &out));
    EXPECT_FALSE(FindTemplateFuzzy(shallow, motif_, &out, 100));
    EXPECT_EQ(out.x, -5);  // not written when nothing is found
    DeleteObject(narrow);
    DeleteObject(shallow);
}

TEST_F(TemplateSearch, ToleranceHoldsForEachChannelInclusive) {
    struct Case {
        int dr, dg, db;
        bool found;
    } cases[] = {
        {5, 0, 0, true},  {0, 5, 0, true},  {0, 0, 5, true},   {-5, -5, -5, true}, {6, 0, 0, false},
        {0, 6, 0, false}, {0, 0, 6, false}, {0, 0, -6, false}, {5, -5, 6, false},
    };
    // Templates of narrow and of wide rows, with the changed pixel at the start, inside and at the end of
    // a row, so that every way a row is compared meets it.
    struct Shape {
        int tw, th, px, py;
    } shapes[] = {{3, 2, 1, 1}, {9, 3, 0, 0}, {9, 3, 8, 2}, {23, 4, 21, 1}, {23, 4, 5, 3}};
    for (const Shape& s : shapes) {
        auto motif = [](int x, int y) { return RGB(100 + 6 * x, 60 + 25 * y, 130 + x + y); };
        HBITMAP templ = MakeTestBitmap(s.tw, s.th, motif);
        for (const Case& c : cases) {
            HBITMAP image = MakeTestBitmap(s.tw + 5, s.th + 3, [&](int x, int y) {
                int i = x - 2;
                int j = y - 1;
                if (i < 0 || j < 0 || i >= s.tw || j >= s.th) {
                    return kGround;
                }
                COLORREF m = motif(i, j);
                if (i == s.px && j == s.py) {
                    return RGB(GetRValue(m) + c.dr, GetGValue(m) + c.dg, GetBValue(m) + c.db);
                }
                return m;
            });
            POINT out{};
            EXPECT_EQ(FindTemplateExact(image, templ, &out), c.found)
                << s.tw << "x" << s.th << " at " << s.px << "," << s.py << ": " << c.dr << " " << c.dg << " "
                << c.db;
            EXPECT_EQ(FindTemplateFuzzy(image, templ, &out, 0), c.found);
            DeleteObject(image);
        }
        DeleteObject(templ);
    }
}

TEST_F(TemplateSearch, RaisedToleranceIsReadAtEachSearch) {
    HBITMAP image = MakeTestBitmap(3, 2, [](int x, int y) {
        COLORREF m = Motif(x, y);
        return RGB(GetRValue(m) - 30, GetGValue(m) + 30, GetBValue(m));
    });
    POINT out{};
    EXPECT_FALSE(FindTemplateExact(image, motif_, &out));
    {
        ScopedTolerance tolerance(35);
        EXPECT_TRUE(FindTemplateExact(image, motif_, &out));
    }
    DeleteObject(image);
}

TEST_F(TemplateSearch, FuzzyCountRuleOnATwentyThreeSquare) {
    EXPECT_EQ(FuzzyAllowedMismatches(15, 23 * 23), 79);
    HBITMAP templ = MakeSolidBitmap(23, 23, RGB(255, 150, 0));
    for (int wrong : {79, 80}) {
        // The first `wrong` pixels in reading order are off; the template sits at (4, 3) of the image.
        HBITMAP image = MakeTestBitmap(30, 28, [wrong](int x, int y) {
            int i = x - 4;
            int j = y - 3;
            if (i < 0 || j < 0 || i >= 23 || j >= 23) {
                return kGround;
            }
            return j * 23 + i < wrong ? RGB(0, 0, 255) : RGB(255, 150, 0);
        });
        POINT out{};
        bool found = FindTemplateFuzzy(image, templ, &out, 15);
        EXPECT_EQ(found, wrong == 79) << wrong;
        if (found) {
            EXPECT_EQ(out.x, 4 + 11);
            EXPECT_EQ(out.y, 3 + 11);
        }
        DeleteObject(image);
    }
    DeleteObject(templ);
}

TEST_F(TemplateSearch, FuzzyCountsPixelsWithAnyWrongChannel) {
    // Wrong pixels scattered over the rows, each with a single channel off by 6: a pixel counts once
    // however many of its channels are wrong.
    HBITMAP templ = MakeSolidBitmap(23, 23, RGB(120, 120, 120));
    for (int wrong : {79, 80}) {
        HBITMAP image = MakeTestBitmap(23, 23, [wrong](int x, int y) {
            int n = (y * 23 + x) * 7 % 529;  // a permutation of the pixels
            if (n >= wrong) {
                return RGB(120, 120, 120);
            }
            int channel = n % 4;
            return channel == 0   ? RGB(126, 120, 120)
                   : channel == 1 ? RGB(120, 114, 120)
                   : channel == 2 ? RGB(120, 120, 126)
                                  : RGB(126, 126, 126);
        });
        POINT out{};
        EXPECT_EQ(FindTemplateFuzzy(image, templ, &out, 15), wrong == 79) << wrong;
        DeleteObject(image);
    }
    DeleteObject(templ);
}

// The fuzzy search against a plain count of every candidate, on random pictures: templates of a few
// colours (one of them mostly), 1 to 64 and 65 pixels wide, placed with some wrong pixels on grounds of
// their commonest colour or near it, in images wider than a machine word; the first candidate within
// the count must be the one found, or none.
TEST_F(TemplateSearch, FuzzyFindsWhatCountingEveryCandidateFinds) {
    const COLORREF palette[] = {RGB(238, 234, 232), RGB(100, 92, 88), RGB(252, 252, 252), RGB(30, 32, 40)};
    uint32_t seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    const int widths[] = {1, 5, 23, 63, 64, 65};
    for (int round = 0; round < 60; ++round) {
        const int tw = widths[round % 6];
        const int th = 1 + next(12);
        const int W = tw + next(140);
        const int H = th + next(20);
        std::vector<COLORREF> templ(size_t(tw * th));
        for (COLORREF& c : templ) {
            c = palette[next(4) == 0 ? 1 + next(3) : 0];
        }
        // The ground: the template's main colour, a shade off it, or noise.
        const int groundKind = next(3);
        std::vector<COLORREF> image(size_t(W * H));
        for (COLORREF& c : image) {
            c = groundKind == 0 ? palette[0] : groundKind == 1 ? RGB(238, 234, 200) : palette[next(4)];
        }
        for (int copies = next(4); copies > 0; --copies) {
            const int x0 = next(W - tw + 1), y0 = next(H - th + 1);
            for (int j = 0; j < th; ++j) {
                for (int i = 0; i < tw; ++i) {
                    image[size_t((y0 + j) * W + x0 + i)] =
                        next(8) == 0 ? palette[next(4)] : templ[size_t(j * tw + i)];
                }
            }
        }
        const int percent = 5 + next(30);
        const int allowed = FuzzyAllowedMismatches(percent, tw * th);
        POINT expected{-1, -1};
        for (int y0 = 0; y0 + th <= H && expected.x < 0; ++y0) {
            for (int x0 = 0; x0 + tw <= W && expected.x < 0; ++x0) {
                int wrong = 0;
                for (int j = 0; j < th; ++j) {
                    for (int i = 0; i < tw; ++i) {
                        const COLORREF a = image[size_t((y0 + j) * W + x0 + i)],
                                       b = templ[size_t(j * tw + i)];
                        wrong += std::abs(GetRValue(a) - GetRValue(b)) > TemplateTolerance ||
                                         std::abs(GetGValue(a) - GetGValue(b)) > TemplateTolerance ||
                                         std::abs(GetBValue(a) - GetBValue(b)) > TemplateTolerance
                                     ? 1
                                     : 0;
                    }
                }
                if (wrong <= allowed) {
                    expected = POINT{x0 + tw / 2, y0 + th / 2};
                }
            }
        }
        HBITMAP t = MakeTestBitmap(tw, th, [&](int x, int y) { return templ[size_t(y * tw + x)]; });
        HBITMAP i = MakeTestBitmap(W, H, [&](int x, int y) { return image[size_t(y * W + x)]; });
        POINT out{-1, -1};
        const bool found = FindTemplateFuzzy(i, t, &out, percent);
        EXPECT_EQ(found, expected.x >= 0) << "round " << round;
        if (found) {
            EXPECT_EQ(out.x, expected.x) << "round " << round;
            EXPECT_EQ(out.y, expected.y) << "round " << round;
        }
        DeleteObject(t);
        DeleteObject(i);
    }
}

// The fuzzy search gives up early when the template's colours missing from the whole picture already
// hold more than the count; a colour seen only in the last column and row is there, and colours missing
// with exactly the count still let the match through.
TEST_F(TemplateSearch, FuzzyMissingColoursRuleAtItsEdges) {
    const COLORREF dark = RGB(100, 92, 88), light = RGB(252, 252, 252), ground = RGB(30, 32, 40);
    struct Case {
        const char* what;
        std::vector<COLORREF> templ;  // one row
        int percent;
        bool lightInImage;  // the match's light pixels drawn, or left as ground
    };
    const std::vector<Case> cases = {
        {"light only in the bottom-right pixel", {dark, dark, light}, 0, true},
        {"light missing, as many pixels as allowed",
         {light, light, dark, dark, dark, dark, dark, dark, dark, dark},
         20,
         false},
    };
    for (const Case& c : cases) {
        const int tw = static_cast<int>(c.templ.size());
        const int left = 10 - tw;  // the match ends in the image's last column, on its last row
        HBITMAP t = MakeTestBitmap(tw, 1, [&](int x, int) { return c.templ[size_t(x)]; });
        HBITMAP image = MakeTestBitmap(10, 4, [&](int x, int y) {
            if (y != 3 || x < left) {
                return ground;
            }
            COLORREF want = c.templ[size_t(x - left)];
            return want == light && !c.lightInImage ? ground : want;
        });
        POINT out{};
        ASSERT_TRUE(FindTemplateFuzzy(image, t, &out, c.percent)) << c.what;
        EXPECT_EQ(out.x, left + tw / 2) << c.what;
        EXPECT_EQ(out.y, 3) << c.what;
        DeleteObject(t);
        DeleteObject(image);
    }
}

TEST_F(TemplateSearch, FuzzyTakesTheFirstCandidateWithinTheCount) {
    // A perfect copy lower down loses to an earlier copy with one wrong pixel.
    HBITMAP image = MakeTestBitmap(12, 8, [](int x, int y) {
        if (x >= 1 && x < 4 && y >= 0 && y < 2) {
            return x == 2 && y == 1 ? RGB(0, 0, 0) : Motif(x - 1, y);
        }
        if (x >= 6 && x < 9 && y >= 5 && y < 7) {
            return Motif(x - 6, y - 5);
        }
        return kGround;
    });
    POINT out{};
    ASSERT_TRUE(FindTemplateFuzzy(image, motif_, &out, 17));  // 17 % of 6 pixels allows 1
    EXPECT_EQ(out.x, 2);
    EXPECT_EQ(out.y, 1);
    ASSERT_TRUE(FindTemplateExact(image, motif_, &out));
    EXPECT_EQ(out.x, 7);
    EXPECT_EQ(out.y, 6);
    DeleteObject(image);
}

TEST_F(TemplateSearch, ScreenFormatImagesAreSearchedAlike) {
    HBITMAP image = MakeScreenBitmap(9, 5, [](int x, int y) {
        return x >= 5 && x < 8 && y >= 2 && y < 4 ? Motif(x - 5, y - 2) : kGround;
    });
    POINT out{};
    ASSERT_TRUE(FindTemplateExact(image, motif_, &out));
    EXPECT_EQ(out.x, 6);
    EXPECT_EQ(out.y, 3);
    DeleteObject(image);
}

TEST_F(TemplateSearch, MonochromeImagesMatchExactlyWithoutTolerance) {
    // A 1-bit template (black and white palette) against a 24-bit near-white: equal colours only.
    HBITMAP mono = CreateBitmap(2, 2, 1, 1, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, mono);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            SetPixel(dc, x, y, RGB(255, 255, 255));
        }
    }
    SelectObject(dc, previous);
    DeleteDC(dc);

    HBITMAP nearWhite = MakeSolidBitmap(4, 4, RGB(254, 254, 254));
    HBITMAP white = MakeSolidBitmap(4, 4, RGB(255, 255, 255));
    POINT out{};
    EXPECT_FALSE(FindTemplateExact(nearWhite, mono, &out));
    EXPECT_FALSE(FindTemplateFuzzy(nearWhite, mono, &out, 100));
    EXPECT_TRUE(FindTemplateExact(white, mono, &out));
    DeleteObject(mono);
    DeleteObject(nearWhite);
    DeleteObject(white);
}
