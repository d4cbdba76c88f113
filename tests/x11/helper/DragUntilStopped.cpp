// Another process for the X tests: it watches for the signals as `zembo` does, finds the window with the
// title it is given, presses in it and holds the button for ten minutes of a drag, unless a signal ends
// the drag first. Ends by the signal when one asked it to end (after letting go, as `zembo` does); exits 0
// when the drag ran its course, 1 when it was refused or given up (stopped with Ctrl+Z and continued), 2
// without a display or a window.
//
//     x11_drag_helper DISPLAY TITLE
#include <cstring>

#include "platform/Windows.h"
#include "platform/kernel/StopSignals.h"
#include "platform/x11/X11Desktop.h"
#include "screen/MouseInput.h"

namespace {

struct Search {
    const char* title;
    HWND found;
};

BOOL CALLBACK FindByTitle(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    char title[256] = "";
    GetWindowTextA(window, title, sizeof title);
    if (std::strcmp(title, search->title) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || !InstallStopSignals(SuspendMouseInput) || !x11::InstallX11Desktop(argv[1])) {
        return 2;
    }
    Search search = {argv[2], nullptr};
    EnumWindows(FindByTitle, reinterpret_cast<LPARAM>(&search));
    if (!search.found) {
        return 2;
    }
    bool dropped = MouseDrag(search.found, POINT{60, 60}, POINT{160, 160}, 0, false, 0, 0, 0, false, 600000);
    ReleaseMouseButtons();
    EndByStopSignal();
    return dropped ? 0 : 1;
}
