/*
 * Thin wrappers that send each read to the cached CaptureView of WindowCapture. TakeWindowCapture
 * must run before the reads of a new frame: it refills WindowCapture and marks the view stale so
 * the next read converts it again.
 */
#include "screen/CaptureCells.h"

#include "screen/CaptureView.h"
#include "screen/image/TemplateSearch.h"
#include "screen/image/WindowCapture.h"

void TakeWindowCapture(HWND window) {
    CaptureWindowArea(window, &WindowCapture);
    CaptureView::Forget();
}

int32_t CountColourInBox(COLORREF colour, RECT box, int32_t tolerance) {
    return CaptureView::Of(WindowCapture).CountColour(box, colour, tolerance);
}

int32_t CountOffInk(COLORREF ink, RECT box, int32_t tolerance) {
    return CaptureView::Of(WindowCapture).CountOff(box, ink, tolerance);
}

// Unlike FindTemplateInBox, here the masked patch is sought inside the template picture, and the
// position found is thrown away.
bool MaskedPatchInTemplate(COLORREF ink, RECT box, int32_t tolerance, int32_t id) {
    CxImage patch;
    CaptureView::Of(WindowCapture).MaskedCrop(box, ink, tolerance, &patch);
    POINT found{0, 0};
    return FindTemplateExact(TemplateImage(id), patch, &found);
}

bool FindTemplateInBox(int32_t id, RECT box, POINT* found) {
    return CaptureView::Of(WindowCapture).FindTemplate(id, box, found);
}

bool FindTemplateFuzzyInBox(int32_t id, RECT box, POINT* found, int32_t percent) {
    return CaptureView::Of(WindowCapture).FindTemplateFuzzy(id, box, found, percent);
}
