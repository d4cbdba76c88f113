// The last window capture held once as a 24-bit image, so the screen readers' many small reads of one
// pass cost no bitmap crops or conversions: boxes are counted, masked and searched straight in its rows.
// Pixels outside the capture read as black, as a crop reaching outside it does. A new capture into
// WindowCapture is taken with TakeWindowCapture (CaptureCells.h), which calls Forget, so the next read
// converts the new one.
#pragma once

#include <cstdint>

#include "platform/Windows.h"
#include "screen/image/CxImage.h"

class CaptureView {
public:
    // The view of `capture` (in practice WindowCapture), converted at the first read after a Forget or a
    // change of bitmap.
    static const CaptureView& Of(HBITMAP capture);
    static void Forget();

    // Pixels of the inclusive box within `tolerance` of `colour`, and those further from it.
    int32_t CountColour(RECT box, COLORREF colour, int32_t tolerance) const;
    int32_t CountOff(RECT box, COLORREF colour, int32_t tolerance) const;
    // The box as an image of its own; masked: ink where within `tolerance` of `ink`, black elsewhere.
    void Crop(RECT box, CxImage* out) const;
    void MaskedCrop(RECT box, COLORREF ink, int32_t tolerance, CxImage* out) const;
    // The first match of template `id` in the box (exact, or with `percent` % wrong pixels when fuzzy),
    // with the current TemplateTolerance; the found centre is window-relative.
    bool FindTemplate(int32_t id, RECT box, POINT* found) const;
    bool FindTemplateFuzzy(int32_t id, RECT box, POINT* found, int32_t percent) const;

private:
    CaptureView() = default;
    const uint8_t* Pixel(int32_t x, int32_t y) const;  // null outside the capture

    HBITMAP source_ = nullptr;
    CxImage image_;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

// The resource bitmap `id` decoded once for the rest of the run (no graphics object is kept).
const CxImage& TemplateImage(int32_t id);
