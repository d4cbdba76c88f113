// The demo's view of the X display, as a user sitting at it: windows found by their titles, where they
// are, pointer clicks through XTest, the close request a window manager's close box sends,
// and a picture of the whole screen.
#pragma once

#include <string>

struct _XDisplay;

namespace x11 {
class VirtualDisplay;
}

namespace practice {

class DemoScreen {
public:
    using XId = unsigned long;
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };

    DemoScreen() = default;
    ~DemoScreen();
    DemoScreen(const DemoScreen&) = delete;
    DemoScreen& operator=(const DemoScreen&) = delete;

    // Connects to DISPLAY; false when there is none or it lacks XTest.
    bool Open();
    // The same; when DISPLAY is not set, first starts `fallback` (Xvfb with openbox, of this size and
    // colour depth) and points DISPLAY at it, for this program and the ones it starts.
    bool Open(x11::VirtualDisplay& fallback, int width, int height, int depth = 24);
    int Width() const;
    int Height() const;
    int Depth() const;  // the default visual's colour depth

    // The client window titled exactly `title`, waited for up to `milliseconds`; 0 when none came.
    XId WaitForWindow(const std::string& title, int milliseconds);
    // The window's own area on the screen, and that of the window manager's frame around it (the
    // window's itself when it has none); false when the window has gone.
    bool ClientArea(XId window, Area& out);
    bool FrameArea(XId window, Area& out);

    // Asks the window manager to put the window's client area at (x, y).
    void Move(XId window, int x, int y);
    void Click(int x, int y);
    // Where the pointer is now.
    void Pointer(int& x, int& y);
    // What the window manager sends when the user clicks a window's close box.
    void RequestClose(XId window);
    // A PNG of `area` of the screen (clipped to it).
    bool WriteScreenshot(const std::string& path, Area area);

private:
    XId FindByTitle(XId window, const std::string& title, int depth);
    std::string TitleOf(XId window);
    void MovePointer(int x, int y);
    void Button(bool down);

    _XDisplay* display_ = nullptr;
};

}  // namespace practice
