// The practice table on a real X display, as a browser shows the online game there: one top-level window
// (WM_CLASS "Chromium", so readers take it for a browser) whose 848 x 600 client area is the page, and each
// question that comes as a window in a small window of its own, titled exactly as the game titles it.
// Pointer presses and releases on the page go to the table anchor-relative; a release on an answer in a
// question's window answers it. Browsers on X have no page child window, and neither has this one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/x11/XPixelFormat.h"
#include "tools/practice/Table.h"
#include "tools/resgen/Canvas.h"

struct _XDisplay;
union _XEvent;

namespace practice {

class XTableWindows {
public:
    static constexpr const char* kTitle = "Dominoes - Practice Table";

    explicit XTableWindows(Table& table) : table_(table) {}
    ~XTableWindows();
    XTableWindows(const XTableWindows&) = delete;
    XTableWindows& operator=(const XTableWindows&) = delete;

    // Connects to `displayName` (null: DISPLAY) and maps the page window with its top-left at (x, y);
    // false, said on stderr, when there is no display or its colours are not true colour (naming the depth).
    bool Open(const char* displayName, int x, int y);
    // The connection's descriptor, for waiting on input.
    int Descriptor() const;
    // Handles every event that has arrived at the table's time `now`; false once the page window was
    // closed (the window manager's close box).
    bool HandleEvents(uint64_t now);
    // Brings the windows up to the table's state (redrawing the page when it changed).
    void Refresh();

    unsigned long PageWindow() const { return page_; }

private:
    // X ids: windows and atoms (Xlib's headers stay out of this one, their macros clash with the table's
    // names).
    using XId = unsigned long;

    void HandleEvent(const _XEvent& e, uint64_t now);
    void OnPagePointer(bool press, int x, int y, uint64_t now);
    void OnQuestionPointer(int kind, bool press, int x, int y, uint64_t now);
    void Repaint();
    void Show(XId window, const Canvas& picture, std::vector<uint8_t>& pixels);
    void SyncQuestionWindows();
    XId OpenQuestionWindow(PopupKind kind);
    void SetTitle(XId window, const char* title);
    int QuestionOf(XId window) const;

    Table& table_;
    _XDisplay* display_ = nullptr;
    XId page_ = 0;
    XId deleteWindow_ = 0;
    std::array<XId, kPopupKinds> questions_{};
    std::array<std::vector<uint8_t>, kPopupKinds> questionPixels_;
    uint64_t paintedVersion_ = 0;
    int pageWidth_ = layout::kPageWidth;
    int pageHeight_ = layout::kPageHeight;
    Canvas pageCanvas_{layout::kPageWidth, layout::kPageHeight};
    std::vector<uint8_t> pagePixels_;
    x11::XPixelFormat format_;
    bool closed_ = false;
};

}  // namespace practice
