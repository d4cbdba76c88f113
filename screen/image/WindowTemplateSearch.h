// Template searches in a window-relative rectangle of the last window capture. Points come back
// window-relative. The frame flags draw debug frames on the window; the program passes false.
#pragma once

#include <cstdint>

#include "platform/Windows.h"

bool FindTemplateInWindow(HWND window, HBITMAP templ, POINT* out, int32_t l, int32_t t, int32_t r, int32_t b,
                          bool frameFound, bool frameRegion);
bool FindTemplateFuzzyInWindow(HWND window, HBITMAP templ, POINT* out, int32_t l, int32_t t, int32_t r,
                               int32_t b, bool frameFound, bool frameRegion, int32_t percent);

// Load the resource template `id`, search, delete the template.
bool FindTemplateById(HWND window, int32_t id, POINT* out, int32_t l, int32_t t, int32_t r, int32_t b,
                      bool frameFound, bool frameRegion);
bool FindTemplateFuzzyById(HWND window, int32_t id, POINT* out, int32_t l, int32_t t, int32_t r, int32_t b,
                           bool frameFound, bool frameRegion, int32_t percent);

// FindTemplateById over the window's client area. The client rectangle's right and bottom serve as
// inclusive bounds, so the area searched reaches one pixel beyond the client area.
bool FindTemplateInClient(HWND window, int32_t id, POINT* out, bool frameFound, bool frameRegion);
