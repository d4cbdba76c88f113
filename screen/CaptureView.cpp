/*
 * Converts WindowCapture once per capture into a 24-bit CxImage held by a single static
 * CaptureView, then answers counts, crops, masked crops and template searches from its rows. Of
 * rebuilds the view when Forget has set the shared Stale flag or a different bitmap is passed.
 * Every pixel read goes through Pixel, which returns null outside the image, and callers treat
 * those pixels as black. Template pictures are decoded once per id and kept for the run.
 */
#include "screen/CaptureView.h"

#include <cstring>
#include <map>
#include <memory>

#include "screen/image/PixelRows.h"
#include "screen/image/TemplateBitmaps.h"
#include "screen/image/TemplateSearch.h"

namespace {

// Starts true so the first call to Of converts the capture.
bool Stale = true;

const uint8_t kBlackPixel[3] = {0, 0, 0};

}  // namespace

const CaptureView& CaptureView::Of(HBITMAP capture) {
    static CaptureView view;
    if (Stale || view.source_ != capture) {
        view.source_ = capture;
        // If the capture is null, fails to convert or is indexed, the size stays 0, so Pixel is
        // always null and every read sees black.
        view.width_ = view.height_ = 0;
        view.image_.Destroy();
        if (capture != nullptr && view.image_.CreateFromHBITMAP(capture) && !view.image_.IsIndexed()) {
            view.width_ = static_cast<int32_t>(view.image_.GetWidth());
            view.height_ = static_cast<int32_t>(view.image_.GetHeight());
        }
        Stale = false;
    }
    return view;
}

void CaptureView::Forget() {
    Stale = true;
}

const uint8_t* CaptureView::Pixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return nullptr;
    }
    return VisualRows(image_).Row(y) + 3 * x;
}

int32_t CaptureView::CountColour(RECT box, COLORREF colour, int32_t tolerance) const {
    int32_t count = 0;
    for (int32_t y = box.top; y <= box.bottom; ++y) {
        for (int32_t x = box.left; x <= box.right; ++x) {
            const uint8_t* p = Pixel(x, y);
            // Out-of-capture pixels are tested as black, so a box partly off the window can still
            // count matches when the colour is near black.
            count += PixelWithin(p != nullptr ? p : kBlackPixel, colour, tolerance) ? 1 : 0;
        }
    }
    return count;
}

int32_t CaptureView::CountOff(RECT box, COLORREF colour, int32_t tolerance) const {
    // The area uses inclusive bounds: a box with left 10, right 12, top 5 and bottom 6 holds 3 x 2
    // = 6 pixels, and the result is 6 minus the matches.
    int32_t area = (box.right - box.left + 1) * (box.bottom - box.top + 1);
    return area - CountColour(box, colour, tolerance);
}

void CaptureView::Crop(RECT box, CxImage* out) const {
    const int32_t w = box.right - box.left + 1;
    const int32_t h = box.bottom - box.top + 1;
    out->Create(static_cast<uint32_t>(w), static_cast<uint32_t>(h), 24, CXIMAGE_FORMAT_UNKNOWN);
    if (!out->IsValid()) {
        return;
    }
    VisualRows rows(*out);
    for (int32_t y = 0; y < h; ++y) {
        uint8_t* row = rows.MutableRow(y);
        int32_t sy = box.top + y;
        // x0..x1 are the crop columns that fall inside the capture. With box.left -2, box.right 4
        // and width 100, w is 7, x0 is 2 and x1 is 6; with box 98..101, x0 is 0 and x1 is 100 - 1
        // - 98 = 1, covering x 98 and 99.
        int32_t x0 = box.left < 0 ? -box.left : 0;
        int32_t x1 = box.right >= width_ ? width_ - 1 - box.left : w - 1;
        // Rows above or below the capture, and boxes wholly left or right of it (x1 < x0), are
        // cleared entirely.
        if (sy < 0 || sy >= height_ || x1 < x0) {
            std::memset(row, 0, 3 * static_cast<size_t>(w));
            continue;
        }
        // Only the parts outside the capture are cleared: the pop-up boxes are cropped several times a
        // pass, and clearing what is then copied over cost as much as the copy.
        std::memset(row, 0, 3 * static_cast<size_t>(x0));
        std::memcpy(row + 3 * x0, Pixel(box.left + x0, sy), 3 * static_cast<size_t>(x1 - x0 + 1));
        std::memset(row + 3 * (x1 + 1), 0, 3 * static_cast<size_t>(w - 1 - x1));
    }
}

void CaptureView::MaskedCrop(RECT box, COLORREF ink, int32_t tolerance, CxImage* out) const {
    Crop(box, out);
    if (!out->IsValid()) {
        return;
    }
    VisualRows rows(*out);
    const int32_t w = static_cast<int32_t>(out->GetWidth());
    const int32_t h = static_cast<int32_t>(out->GetHeight());
    for (int32_t y = 0; y < h; ++y) {
        uint8_t* p = rows.MutableRow(y);
        for (int32_t x = 0; x < w; ++x, p += 3) {
            // Each pixel becomes either exactly the ink or black, written in the image's blue,
            // green, red byte order.
            bool isInk = PixelWithin(p, ink, tolerance);
            p[0] = isInk ? GetBValue(ink) : 0;
            p[1] = isInk ? GetGValue(ink) : 0;
            p[2] = isInk ? GetRValue(ink) : 0;
        }
    }
}

bool CaptureView::FindTemplate(int32_t id, RECT box, POINT* found) const {
    CxImage crop;
    Crop(box, &crop);
    // The search reports a centre relative to the crop; adding the box's corner makes it
    // window-relative.
    if (!FindTemplateExact(crop, TemplateImage(id), found)) {
        return false;
    }
    found->x += box.left;
    found->y += box.top;
    return true;
}

bool CaptureView::FindTemplateFuzzy(int32_t id, RECT box, POINT* found, int32_t percent) const {
    CxImage crop;
    Crop(box, &crop);
    // The :: prefix calls the free search function instead of recursing into this member of the
    // same name.
    if (!::FindTemplateFuzzy(crop, TemplateImage(id), found, percent)) {
        return false;
    }
    found->x += box.left;
    found->y += box.top;
    return true;
}

const CxImage& TemplateImage(int32_t id) {
    // Entries are never removed; the bitmap handle is deleted once converted, so only the CxImage
    // stays alive.
    static std::map<int32_t, std::unique_ptr<CxImage>> decoded;
    std::unique_ptr<CxImage>& image = decoded[id];
    if (!image) {
        image = std::make_unique<CxImage>();
        HBITMAP bitmap = LoadTemplateBitmap(id);
        image->CreateFromHBITMAP(bitmap);
        DeleteObject(bitmap);
    }
    return *image;
}
