/*
 * Tests the window capture and the searches that read it. CaptureWindowArea keeps a frame of a
 * window in the global WindowCapture. Template, fuzzy and colour searches on a window then read
 * that frame rather than the live window, except when the window is the desktop. Regions and
 * search boxes treat both corners as inclusive. The fixture builds a simulated 800 x 600 game
 * window at (100, 50), and Motif supplies a 4 x 3 picture for matching; resource templates by id
 * and BMP saving are covered too.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "screen/image/ColourSearch.h"
#include "screen/image/TemplateBitmaps.h"
#include "screen/image/TemplateSearch.h"
#include "screen/image/WindowCapture.h"
#include "screen/image/WindowTemplateSearch.h"

namespace {

const COLORREF kPage = RGB(20, 100, 20);
const COLORREF kCover = RGB(200, 0, 200);

// A distinct 4 x 3 picture.
COLORREF Motif(int x, int y) {
    // R falls by 9 per column and G rises by 50 per row, so each of the 12 pixels has its own
    // colour and a match can land in only one place.
    return RGB(250 - 9 * x, 30 + 50 * y, 77);
}

class WindowCaptureTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        sim::Settings settings;
        // The desktop colour, expected wherever a capture reaches past the window.
        background_ = settings.background;
        // The window spans screen (100,50) to (900,650), 800 x 600, filled with kPage.
        game_ = MakeWindow("Chrome_WidgetWin_1", "Game - Chromium", RECT{100, 50, 900, 650}, kPage);
    }

    // The motif with its top-left corner at window-relative (x0, y0).
    void PaintMotifAt(HWND window, int x0, int y0) {
        // Pixels outside the 4 x 3 motif are painted kPage, so each call repaints the whole
        // window.
        Paint(window, [x0, y0](int x, int y) {
            int i = x - x0;
            int j = y - y0;
            return i >= 0 && i < 4 && j >= 0 && j < 3 ? Motif(i, j) : kPage;
        });
    }

    HWND game_ = nullptr;
    COLORREF background_ = 0;
};

}  // namespace

TEST_F(WindowCaptureTest, CaptureIsOnePixelWiderAndTallerThanTheWindow) {
    // R = x mod 256 and G = y mod 256 encode each pixel's position.
    Paint(game_, [](int x, int y) { return RGB(x % 256, y % 256, 9); });
    CaptureWindowArea(game_, &WindowCapture);
    ASSERT_NE(WindowCapture, nullptr);
    SIZE size = BitmapSize(WindowCapture);
    // The 800 x 600 window plus one extra column and one extra row.
    EXPECT_EQ(size.cx, 801);
    EXPECT_EQ(size.cy, 601);
    EXPECT_EQ(ReadPixel(WindowCapture, 0, 0), RGB(0, 0, 9));
    // At (799,599) this is RGB(31, 87, 9).
    EXPECT_EQ(ReadPixel(WindowCapture, 799, 599), RGB(799 % 256, 599 % 256, 9));
    // The extra column and row show what lies beyond the window: here the desktop.
    EXPECT_EQ(ReadPixel(WindowCapture, 800, 10), background_);
    EXPECT_EQ(ReadPixel(WindowCapture, 10, 600), background_);

    // A second capture replaces the first without leaking it (the fixture counts bitmaps).
    HBITMAP first = WindowCapture;
    CaptureWindowArea(game_, &WindowCapture);
    EXPECT_NE(WindowCapture, nullptr);
    (void)first;
}

TEST_F(WindowCaptureTest, CaptureShowsWhatCoversTheWindow) {
    HWND cover = MakeWindow("Notepad", "notes", RECT{150, 100, 250, 200}, kCover);
    (void)cover;
    CaptureWindowArea(game_, &WindowCapture);
    // Window (60,60) is screen (160,110), inside the cover at (150,100)-(250,200). Window (40,40)
    // is screen (140,90), outside it.
    EXPECT_EQ(ReadPixel(WindowCapture, 60, 60), kCover);  // screen (160, 110)
    EXPECT_EQ(ReadPixel(WindowCapture, 40, 40), kPage);
}

TEST_F(WindowCaptureTest, RegionsAreCropsOfTheLastCaptureWithEdgesIncluded) {
    PaintMotifAt(game_, 300, 200);
    CaptureWindowArea(game_, &WindowCapture);
    // The window changes after the capture; window reads still see the captured frame.
    Paint(game_, [](int, int) { return kPage; });

    HBITMAP region = nullptr;
    // Corners (300,200) and (303,202) are both inclusive, giving 4 x 3 pixels.
    CaptureRegion(game_, 300, 200, 303, 202, &region, false);
    SIZE size = BitmapSize(region);
    EXPECT_EQ(size.cx, 4);
    EXPECT_EQ(size.cy, 3);
    EXPECT_EQ(ReadPixel(region, 3, 2), Motif(3, 2));
    DeleteObject(region);

    EXPECT_EQ(CountColourInRegion(game_, Motif(0, 0), 300, 200, 300, 200, 0), 1);
    // (0,0)-(9,4) taken inclusively covers 10 by 5, that is 50 pixels.
    EXPECT_EQ(CountColourInRegion(game_, kPage, 0, 0, 9, 4, 0), 10 * 5);

    // The desktop window is read from the screen itself, now.
    CaptureRegion(GetDesktopWindow(), 400, 250, 403, 252, &region, false);
    EXPECT_EQ(ReadPixel(region, 0, 0), kPage);
    DeleteObject(region);
}

TEST_F(WindowCaptureTest, CropKeepsTheSourceFormatAndLeavesTheSource) {
    HBITMAP source = MakeTestBitmap(6, 5, [](int x, int y) { return RGB(x * 40, y * 50, 3); });
    HBITMAP crop = nullptr;
    // Inclusive corners (2,1)-(4,3) give a 3 x 3 crop.
    EXPECT_TRUE(CropBitmap(source, 2, 1, 4, 3, &crop));
    EXPECT_EQ(BitmapSize(crop).cx, 3);
    // Crop (0,0) is source (2,1), RGB(80,50,3); crop (2,2) is source (4,3), RGB(160,150,3).
    EXPECT_EQ(ReadPixel(crop, 0, 0), RGB(80, 50, 3));
    EXPECT_EQ(ReadPixel(crop, 2, 2), RGB(160, 150, 3));
    // The source keeps its own pixels.
    EXPECT_EQ(ReadPixel(source, 0, 0), RGB(0, 0, 3));
    DeleteObject(source);
    DeleteObject(crop);
}

TEST_F(WindowCaptureTest, TemplateInWindowAnswersWindowRelativePoints) {
    PaintMotifAt(game_, 300, 200);
    CaptureWindowArea(game_, &WindowCapture);
    HBITMAP motif = MakeTestBitmap(4, 3, Motif);
    struct Case {
        RECT box;
        bool found;
    } cases[] = {
        {{250, 150, 400, 300}, true},
        {{300, 200, 303, 202}, true},   // the box is exactly the motif: edges included
        {{300, 200, 302, 202}, false},  // one column short
        {{301, 150, 400, 300}, false},
    };
    for (const Case& c : cases) {
        POINT out{};
        bool found = FindTemplateInWindow(game_, motif, &out, c.box.left, c.box.top, c.box.right,
                                          c.box.bottom, false, false);
        EXPECT_EQ(found, c.found) << c.box.left << "," << c.box.right;
        if (found) {
            // The found point is the match's centre: top-left plus half the size in integer
            // division, here (302, 201).
            EXPECT_EQ(out.x, 300 + 4 / 2);
            EXPECT_EQ(out.y, 200 + 3 / 2);
        }
        // Fuzzy search with tolerance 0 must agree with the exact search in every case.
        found = FindTemplateFuzzyInWindow(game_, motif, &out, c.box.left, c.box.top, c.box.right,
                                          c.box.bottom, false, false, 0);
        EXPECT_EQ(found, c.found);
    }
    DeleteObject(motif);
}

TEST_F(WindowCaptureTest, DebugFramesAreDrawnOnTheWindow) {
    PaintMotifAt(game_, 300, 200);
    CaptureWindowArea(game_, &WindowCapture);
    HBITMAP motif = MakeTestBitmap(4, 3, Motif);
    POINT out{};
    // Both trailing flags set makes the search draw its frames on the window picture.
    ASSERT_TRUE(FindTemplateInWindow(game_, motif, &out, 250, 150, 400, 300, true, true));
    Surface& picture = Desktop().Picture(game_);
    // Green marks the search box corners (250,150) and (400,300), both inclusive.
    EXPECT_EQ(picture.Get(250, 150), RGB(0, 255, 0));
    EXPECT_EQ(picture.Get(400, 300), RGB(0, 255, 0));
    // out - (2,1) is the motif's top-left (300,200), which is marked red.
    EXPECT_EQ(picture.Get(out.x - 2, out.y - 1), RGB(255, 0, 0));
    DeleteObject(motif);
}

TEST_F(WindowCaptureTest, ClientRectangleInWindowCoordinates) {
    sim::ForeignWindowParams params;
    params.className = "MozillaWindowClass";
    params.title = "framed";
    params.rect = RECT{200, 100, 800, 600};
    // Insets: left 8, top 31, right 8, bottom 8.
    params.clientInset = RECT{8, 31, 8, 8};
    HWND framed = Desktop().CreateForeignWindow(params);
    RECT rect{};
    GetClientRect(framed, &rect);
    // The client rectangle, which starts at 0,0, is shifted by the insets into window coordinates,
    // giving right 600 - 8 = 592 and bottom 500 - 8 = 492.
    ClientRectToWindowRect(framed, &rect);
    EXPECT_EQ(rect.left, 8);
    EXPECT_EQ(rect.top, 31);
    EXPECT_EQ(rect.right, 600 - 8);
    EXPECT_EQ(rect.bottom, 500 - 8);
}

TEST_F(WindowCaptureTest, ResourceTemplatesByIdIncludingOnePixelPastTheClientArea) {
    // The fallback anchor (7 x 7) from the program's own resources, drawn into a framed window.
    HBITMAP anchor = LoadTemplateBitmap(157);
    ASSERT_NE(anchor, nullptr);
    // Seven columns wide, so the centre lies 3 in from the top-left.
    ASSERT_EQ(GetBitmapSize(anchor).cx, 7);
    sim::ForeignWindowParams params;
    params.className = "MozillaWindowClass";
    params.title = "framed";
    params.rect = RECT{200, 100, 800, 600};
    params.clientInset = RECT{8, 31, 8, 8};
    params.fill = kPage;
    HWND framed = Desktop().CreateForeignWindow(params);
    // The client area is (8, 31)-(592, 492) with right and bottom exclusive; the search takes them as
    // inclusive, so a template whose right column lies on x = 592 is found and one on x = 593 is not.
    for (int right : {592, 593}) {
        // x0 puts the template's right column exactly on x = right.
        int x0 = right - 6;
        int y0 = 200;
        Paint(framed, [&](int x, int y) {
            int i = x - x0;
            int j = y - y0;
            return i >= 0 && i < 7 && j >= 0 && j < 7 ? ReadPixel(anchor, i, j) : kPage;
        });
        CaptureWindowArea(framed, &WindowCapture);
        POINT out{};
        EXPECT_EQ(FindTemplateInClient(framed, 157, &out, false, false), right == 592) << right;
        // The box (0,0)-(600,500) covers the whole window, so both positions are found, centred at
        // (x0 + 3, y0 + 3).
        ASSERT_TRUE(FindTemplateById(framed, 157, &out, 0, 0, 600, 500, false, false));
        EXPECT_EQ(out.x, x0 + 3);
        EXPECT_EQ(out.y, y0 + 3);
        ASSERT_TRUE(FindTemplateFuzzyById(framed, 157, &out, 0, 0, 600, 500, false, false, 15));
        EXPECT_EQ(out.x, x0 + 3);
        HBITMAP region = nullptr;
        // The region starts 2 pixels left of and above the template, so the template's centre
        // falls at image (5, 5).
        CaptureRegion(framed, x0 - 2, y0 - 2, x0 + 8, y0 + 8, &region, false);
        EXPECT_TRUE(MatchTemplateInImage(region, 157, &out));
        EXPECT_EQ(out.x, 2 + 3);  // image coordinates
        DeleteObject(region);
    }
    DeleteObject(anchor);
}

TEST_F(WindowCaptureTest, PatchIsLookedForInsideTheResourceBitmap) {
    HBITMAP anchor = LoadTemplateBitmap(157);
    HBITMAP patch = nullptr;
    // Inclusive corners (2,1)-(4,5) give a 3 x 5 patch.
    CropBitmap(anchor, 2, 1, 4, 5, &patch);
    POINT out{};
    ASSERT_TRUE(FindPatchInTemplate(157, patch, &out));
    // The answer is the patch centre inside the template: (2 + 3/2, 1 + 5/2) = (3, 3).
    EXPECT_EQ(out.x, 2 + 1);
    EXPECT_EQ(out.y, 1 + 2);
    HBITMAP foreign = MakeSolidBitmap(3, 5, RGB(1, 2, 3));
    EXPECT_FALSE(FindPatchInTemplate(157, foreign, &out));
    DeleteObject(foreign);
    DeleteObject(patch);
    DeleteObject(anchor);
}

TEST_F(WindowCaptureTest, ReadsBeforeAnyCaptureFindNothing) {
    // No capture has been taken yet in this test, so WindowCapture is null.
    ASSERT_EQ(WindowCapture, nullptr);
    HBITMAP motif = MakeTestBitmap(4, 3, Motif);
    POINT out{-3, -3};
    EXPECT_FALSE(FindTemplateInWindow(game_, motif, &out, 0, 0, 50, 50, false, false));
    EXPECT_FALSE(FindTemplateFuzzyInWindow(game_, motif, &out, 0, 0, 50, 50, false, false, 15));
    EXPECT_EQ(CountColourInRegion(game_, Motif(0, 0), 0, 0, 50, 50, 0), 0);
    // Failed searches leave out untouched.
    EXPECT_EQ(out.x, -3);
    DeleteObject(motif);
}

TEST_F(WindowCaptureTest, UnknownTemplateIdFindsNothingAndLeaksNothing) {
    CaptureWindowArea(game_, &WindowCapture);
    POINT out{-3, -3};
    // 31999 names no resource, so every lookup by that id fails.
    EXPECT_FALSE(FindTemplateById(game_, 31999, &out, 0, 0, 100, 100, false, false));
    EXPECT_FALSE(FindTemplateFuzzyById(game_, 31999, &out, 0, 0, 100, 100, false, false, 15));
    EXPECT_FALSE(FindTemplateInClient(game_, 31999, &out, false, false));
    EXPECT_EQ(out.x, -3);
    EXPECT_EQ(LoadTemplateBitmap(31999), nullptr);
    // A null bitmap reports size 0.
    SIZE none = GetBitmapSize(nullptr);
    EXPECT_EQ(none.cx, 0);
}

TEST_F(WindowCaptureTest, SavedBitmapIsAReadableBmpFile) {
    HBITMAP bitmap = MakeScreenBitmap(5, 3, [](int x, int y) { return RGB(x * 50, y * 100, 200); });
    std::string path = ::testing::TempDir() + "saved-capture.bmp";
    ASSERT_TRUE(SaveBitmapFile(bitmap, path.c_str()));
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // A 54-byte header plus three rows of 16 bytes.
    uint8_t bytes[54 + 16 * 3] = {};
    size_t read = fread(bytes, 1, sizeof(bytes), f);
    fclose(f);
    // Five pixels of 3 bytes make 15, padded up to a multiple of 4.
    EXPECT_EQ(read, 54u + 16u * 3u);  // rows of 5 pixels take 16 bytes
    EXPECT_EQ(bytes[0], 'B');
    // The first stored row is the bottom one: pixel (0, 2) is R 0, G 200, B 200.
    EXPECT_EQ(bytes[54], 200);
    EXPECT_EQ(bytes[55], 200);
    EXPECT_EQ(bytes[56], 0);
    DeleteObject(bitmap);
    remove(path.c_str());
}
