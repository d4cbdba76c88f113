/*
 * Builds one review picture of all the art. A Shelf places enlarged pictures left to right with
 * captions, starts new rows under bold headings and wraps when the sheet's right margin is
 * reached. Lay fills the sheet in a fixed order: dialog previews, game templates split from digit
 * fonts, dialog pieces, then both icon sizes. DrawContactSheet draws on a sheet 6000 pixels tall,
 * finds the lowest row that differs from the paper and crops 16 rows below it.
 */
#include "tools/resgen/ContactSheet.h"

#include <algorithm>
#include <map>

#include "res/DigitFonts.h"
#include "tools/resgen/DialogPreview.h"

namespace {

const Colour Paper{250, 250, 250};
const Colour Label{60, 60, 60};
const int32_t SheetWidth = 1400;

// Nearest-neighbour enlargement, in which each source pixel becomes a k by k block.
Canvas Enlarge(const Canvas& src, int32_t k) {
    Canvas out(src.Width() * k, src.Height() * k);
    for (int32_t y = 0; y < out.Height(); ++y) {
        for (int32_t x = 0; x < out.Width(); ++x) {
            out.Set(x, y, src.At(x / k, y / k));
        }
    }
    return out;
}

// Lays pictures out left to right in rows, each with a caption under it.
class Shelf {
public:
    Shelf(Canvas& sheet, const TextPainter& text, int32_t top) : sheet_(sheet), text_(text), y_(top) {}

    void Heading(const std::string& words) {
        // Any row already placed is closed first; the heading's baseline sits 20 pixels below the
        // new row top, and 30 pixels are reserved for it.
        NewRow();
        text_.Draw(sheet_, words, FontFace::Bold, 18, 16, y_ + 20, Colour{30, 30, 30});
        y_ += 30;
    }
    void Place(const Canvas& picture, const std::string& caption) {
        // The item's width is the larger of the picture and its caption, and it wraps if it would
        // pass the 16-pixel right margin. An item wider than the sheet still goes at the start of
        // a fresh row.
        int32_t w = std::max(picture.Width(), text_.Measure(caption, FontFace::Regular, 11));
        if (x_ + w > SheetWidth - 16) {
            NewRow();
        }
        // A checked frame shows where pure white (transparent) lies.
        sheet_.FrameRect(x_ - 1, y_ - 1, x_ + picture.Width(), y_ + picture.Height(), Colour{200, 200, 200});
        sheet_.Draw(picture, x_, y_);
        text_.Draw(sheet_, caption, FontFace::Regular, 11, x_, y_ + picture.Height() + 13, Label);
        // The row height covers the picture plus 18 pixels for the caption.
        rowHeight_ = std::max(rowHeight_, picture.Height() + 18);
        x_ += w + 14;
    }
    void NewRow() {
        if (rowHeight_ > 0) {
            // When nothing has been placed (rowHeight_ 0), the row top stays where it is, so
            // consecutive headings do not add blank rows.
            y_ += rowHeight_ + 10;
        }
        x_ = 16;
        rowHeight_ = 0;
    }
    int32_t Bottom() const { return y_ + rowHeight_; }

private:
    Canvas& sheet_;
    const TextPainter& text_;
    int32_t x_ = 16;
    int32_t y_;
    int32_t rowHeight_ = 0;
};

bool IsDigit(int32_t id) {
    // A linear search through the ids of each digit font.
    for (const DigitFont* font : DigitFonts) {
        for (int32_t digitId : font->ids) {
            if (digitId == id) {
                return true;
            }
        }
    }
    return false;
}

int32_t ScaleFor(const Canvas& c) {
    int32_t big = std::max(c.Width(), c.Height());
    // Small art is enlarged more: a 16-pixel side gives 4x, 32 gives 3x, 100 gives 2x, and
    // anything above 110 stays 1x.
    return big <= 16 ? 4 : big <= 40 ? 3 : big <= 110 ? 2 : 1;
}

void PlaceAll(Shelf& shelf, const std::vector<Art>& art, int32_t scale) {
    for (const Art& a : art) {
        // A scale of 0 means each picture chooses its own with ScaleFor.
        int32_t k = scale > 0 ? scale : ScaleFor(a.image);
        shelf.Place(Enlarge(a.image, k), std::to_string(a.id) + " " + a.what);
    }
}

void Lay(Canvas& sheet, const std::vector<Art>& game, const std::vector<Art>& shell,
         const std::vector<Art>& icons32, const std::vector<Art>& icons16, const TextPainter& text) {
    Shelf shelf(sheet, text, 0);
    // Only shell pieces are indexed for the previews; with a duplicate id, the later piece wins.
    std::map<int32_t, Canvas> byId;
    for (const Art& a : shell) {
        byId[a.id] = a.image;
    }
    shelf.Heading("The dialog as painted (2x): expanded with a sample hint, collapsed");
    for (const Canvas& view : DialogPreviews(byId, text)) {
        shelf.Place(Enlarge(view, 2), "");
    }
    std::vector<Art> templates, digits;
    for (const Art& a : game) {
        (IsDigit(a.id) ? digits : templates).push_back(a);
    }
    shelf.Heading("Game page templates");
    PlaceAll(shelf, templates, 0);
    shelf.Heading("Digit fonts (6x)");
    PlaceAll(shelf, digits, 6);
    shelf.Heading("Dialog pieces");
    PlaceAll(shelf, shell, 0);
    shelf.Heading("Icons (32 and 16, 4x; magenta is transparent)");
    PlaceAll(shelf, icons32, 4);
    PlaceAll(shelf, icons16, 4);
    shelf.NewRow();
}

}  // namespace

Canvas DrawContactSheet(const std::vector<Art>& game, const std::vector<Art>& shell,
                        const std::vector<Art>& icons32, const std::vector<Art>& icons16,
                        const TextPainter& text) {
    // Lay out once on a tall sheet to learn the height, then cut it to size.
    Canvas sheet(SheetWidth, 6000, Paper);
    Lay(sheet, game, shell, icons32, icons16, text);
    int32_t bottom = 0;
    // Scans upward from the last row and stops at the first row holding any non-paper pixel; if
    // the sheet is all paper, bottom stays 0 and 17 rows are kept.
    for (int32_t y = sheet.Height() - 1; y >= 0 && bottom == 0; --y) {
        for (int32_t x = 0; x < sheet.Width(); ++x) {
            if (sheet.At(x, y) != Paper) {
                bottom = y;
                break;
            }
        }
    }
    return sheet.Crop(0, 0, SheetWidth - 1, bottom + 16);
}
