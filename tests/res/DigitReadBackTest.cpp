// Every digit of the three fonts is read as itself by the readers' matcher: the cell cut after the
// blank column before the digit, masked with the font's ink and tolerance, and the ten templates tried
// in digit order with the exact search, the first one found anywhere in the cell winning.
#include <gtest/gtest.h>

#include "ArtFixture.h"
#include "res/DigitFonts.h"
#include "screen/image/ColourSearch.h"
#include "screen/image/TemplateSearch.h"
#include "screen/image/WindowCapture.h"

namespace {

const GameColour Ground = GameColours::SidePanel;

// The digit the matcher finds in cell (l, t) of the page, or -1.
int ReadCell(const Picture& page, const DigitFont& font, int32_t l, int32_t t) {
    HBITMAP cell = ToBitmap(page, l, t, l + font.cellWidth - 1, t + font.cellHeight - 1);
    HBITMAP mask = nullptr;
    int digit = -1;
    if (MakeColourMask(cell, font.ink.Ref(), GameColours::Black.Ref(), &mask, font.tolerance)) {
        for (int d = 0; d < 10 && digit < 0; ++d) {
            POINT at{};
            if (MatchTemplateInImage(mask, font.ids[d], &at)) {
                digit = d;
            }
        }
    }
    DeleteObject(mask);
    DeleteObject(cell);
    return digit;
}

int32_t FirstInkColumn(const Picture& digit, const DigitFont& font) {
    for (int32_t x = 0; x < digit.w; ++x) {
        for (int32_t y = 0; y < digit.h; ++y) {
            if (digit.At(x, y) == font.ink) {
                return x;
            }
        }
    }
    return -1;
}

// Digits drawn as a page draws them: whole bitmaps, left-aligned `advance` apart, bottoms on the
// baseline, one blank column first. Answers the number read cell by cell.
int ReadNumber(const DigitFont& font, const std::vector<int>& digits) {
    std::vector<Picture> art;
    for (int d : digits) {
        art.push_back(LoadArt(font.ids[d]));
    }
    const int32_t baseline = font.cellHeight - 2;
    Picture page(2 + font.advance * static_cast<int32_t>(digits.size()) + font.cellWidth, font.cellHeight,
                 Ground);
    for (size_t i = 0; i < digits.size(); ++i) {
        page.Draw(art[i], 1 + font.advance * static_cast<int32_t>(i), baseline - art[i].h + 1);
    }
    int value = 0;
    for (size_t i = 0; i < digits.size(); ++i) {
        int32_t cellLeft = 1 + font.advance * static_cast<int32_t>(i) + FirstInkColumn(art[i], font) - 1;
        int d = ReadCell(page, font, cellLeft, 0);
        if (d < 0) {
            return -1;
        }
        value = value * 10 + d;
    }
    return value;
}

class DigitReadBack : public ::testing::TestWithParam<const DigitFont*> {
protected:
    void SetUp() override { TemplateTolerance = kDefaultTemplateTolerance; }
};

TEST_P(DigitReadBack, EachDigitAloneReadsAsItself) {
    const DigitFont& font = *GetParam();
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(ReadNumber(font, {d}), d) << font.name << " font, digit " << d;
    }
}

// Neighbours never reach into a cell at the fonts' advance, so every two-digit number reads right.
TEST_P(DigitReadBack, EveryTwoDigitNumberReadsAsItself) {
    const DigitFont& font = *GetParam();
    for (int n = 0; n < 100; ++n) {
        EXPECT_EQ(ReadNumber(font, {n / 10, n % 10}), n) << font.name << " font";
    }
}

// The reader finds a digit wherever it sits in the cell, so any height at which it fits will do.
TEST_P(DigitReadBack, ADigitReadsAtEveryHeightThatFitsTheCell) {
    const DigitFont& font = *GetParam();
    for (int d = 0; d < 10; ++d) {
        Picture art = LoadArt(font.ids[d]);
        for (int32_t top = 0; top + art.h <= font.cellHeight; ++top) {
            Picture page(font.cellWidth + 2, font.cellHeight, Ground);
            page.Draw(art, 1, top);
            EXPECT_EQ(ReadCell(page, font, FirstInkColumn(art, font), 0), d)
                << font.name << " font, top " << top;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, DigitReadBack, ::testing::Values(&TokenFont, &PanelFont, &ScoreFont),
                         [](const ::testing::TestParamInfo<const DigitFont*>& info) {
                             return std::string(info.param->name);
                         });

TEST(DigitFonts, EachBitmapIsTheInkOnBlackOnly) {
    for (const DigitFont* font : DigitFonts) {
        for (int d = 0; d < 10; ++d) {
            Picture art = LoadArt(font->ids[d]);
            EXPECT_EQ(art.w, font->widths[d]);
            EXPECT_EQ(art.h, font->heights[d]);
            for (const GameColour& c : art.pixels) {
                EXPECT_TRUE(c == font->ink || c == GameColours::Black) << font->name << " digit " << d;
            }
        }
    }
}

}  // namespace
