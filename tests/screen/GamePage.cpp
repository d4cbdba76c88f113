#include "GamePage.h"

#include <vector>

#include "screen/image/TemplateBitmaps.h"

namespace {

const COLORREF kTileColour = RGB(161, 152, 113);
const COLORREF kDimTileColour = RGB(123, 121, 101);
const COLORREF kFaceWhite = RGB(234, 224, 173);
const COLORREF kDimFace = RGB(117, 113, 87);
const COLORREF kEndYellow = RGB(255, 203, 3);
const COLORREF kPip = RGB(20, 20, 20);

// Cell (left, top) of the seven pip cells of a half, relative to the half's point.
constexpr POINT kHalfCells[7] = {{-17, -8}, {-12, -8}, {-7, -8}, {-12, -3}, {-17, 2}, {-12, 2}, {-7, 2}};

}  // namespace

bool HalfCellHasPip(int pips, int cell) {
    static const char* const kCells[8] = {"",        "...X...", "X.....X", "X..X..X",
                                          "X.X.X.X", "X.XXX.X", "XXX.XXX", "XXXXXXX"};
    return pips >= 0 && pips <= 7 && kCells[pips][cell] == 'X';
}

GamePage::GamePage(const GamePageParams& params) {
    sim::ForeignWindowParams window;
    window.className = params.className;
    window.title = "Dominoes - Browser";
    window.rect = params.rect;
    window.clientInset = params.inset;
    window.fill = RGB(232, 234, 238);
    window_ = sim::Desktop().CreateForeignWindow(window);
    sim::ChildParams child;
    child.className = "Chrome_RenderWidgetHostHWND";
    LONG width = params.rect.right - params.rect.left - params.inset.left - params.inset.right;
    LONG height = params.rect.bottom - params.rect.top - params.inset.top - params.inset.bottom;
    child.rect = RECT{0, 0, width, height};
    page_ = sim::Desktop().AddChild(window_, child);
    anchor_ = POINT{params.inset.left + params.anchorInPage.x, params.inset.top + params.anchorInPage.y};
    Surface& picture = sim::Desktop().Picture(window_);
    picture.Fill(
        RECT{params.inset.left, params.inset.top, params.inset.left + width, params.inset.top + height},
        params.background);
    SetForegroundWindow(window_);
}

void GamePage::Set(int dx, int dy, COLORREF colour) {
    sim::Desktop().Picture(window_).Set(anchor_.x + dx, anchor_.y + dy, colour);
}

void GamePage::Fill(int l, int t, int r, int b, COLORREF colour) {
    sim::Desktop().Picture(window_).Fill(
        RECT{anchor_.x + l, anchor_.y + t, anchor_.x + r + 1, anchor_.y + b + 1}, colour);
}

void GamePage::DrawBitmap(int32_t id, int dx, int dy) {
    HBITMAP bitmap = LoadTemplateBitmap(id);
    SIZE size = GetBitmapSize(bitmap);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<uint8_t> bits(static_cast<size_t>(size.cx) * size.cy * 4);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, size.cy, bits.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    DeleteObject(bitmap);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const uint8_t* p = &bits[(static_cast<size_t>(y) * size.cx + x) * 4];
            Set(dx + x, dy + y, RGB(p[2], p[1], p[0]));
        }
    }
}

void GamePage::DrawBitmapCentred(int32_t id, int dx, int dy) {
    HBITMAP bitmap = LoadTemplateBitmap(id);
    SIZE size = GetBitmapSize(bitmap);
    DeleteObject(bitmap);
    DrawBitmap(id, dx - size.cx / 2, dy - size.cy / 2);
}

void GamePage::DrawAnchor(int32_t id, int dx, int dy) {
    Fill(dx + 14, dy - 34, dx + 170, dy + 34, RGB(33, 33, 33));
    Fill(dx + 20, dy + 14, dx + 30, dy + 26, RGB(255, 150, 0));
    DrawBitmapCentred(id, dx, dy);
}

void GamePage::DrawTile(int dx, int dy, int left, int right, bool dimmed) {
    Fill(dx - 19, dy - 10, dx + 20, dy + 9, dimmed ? kDimTileColour : kTileColour);
    const int halves[2] = {left, right};
    for (int h = 0; h < 2; ++h) {
        int x = dx + 20 * h;
        Fill(x - 17, dy - 8, x - 2, dy + 7, dimmed ? kDimFace : kFaceWhite);
        for (int cell = 0; cell < 7; ++cell) {
            if (HalfCellHasPip(halves[h], cell)) {
                int cx = x + kHalfCells[cell].x + 2;
                int cy = dy + kHalfCells[cell].y + 2;
                Fill(cx, cy, cx + 1, cy + 1, kPip);
            }
        }
    }
}

void GamePage::DrawEndFace(int dx, int dy, int pips, bool yellow) {
    Fill(dx - 7, dy - 8, dx + 8, dy + 7, yellow ? kEndYellow : kFaceWhite);
    static const char* const kCells[8] = {"",          "....X....", "X.......X", "X...X...X",
                                          "X.X...X.X", "X.X.X.X.X", "X.XX.XX.X", "X.XXXXX.X"};
    constexpr int kColumns[3] = {-6, -2, 3};
    constexpr int kRows[3] = {-7, -3, 2};
    for (int cell = 0; cell < 9 && pips >= 0 && pips <= 7; ++cell) {
        if (kCells[pips][cell] == 'X') {
            int cx = dx + kColumns[cell % 3] + 1;
            int cy = dy + kRows[cell / 3] + 1;
            Fill(cx, cy, cx + 2, cy + 2, kPip);
        }
    }
}
