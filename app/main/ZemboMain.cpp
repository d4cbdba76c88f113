// The program: its one application object, and the entry that runs it on the display.
#include <cstdio>
#include <new>
#include <string>

#include "app/BaseTemplateApp.h"
#include "screen/MouseInput.h"
#if !defined(_WIN32)
#include "platform/kernel/StopSignals.h"
#include "platform/x11/X11Desktop.h"
#endif

CBaseTemplateApp theApp;

int main() try {
#if !defined(_WIN32)
    // Asked to end from outside, the program winds down through its own loop; stopped for a while
    // (Ctrl+Z), it lets go of the mouse first (see StopSignals.h).
    if (!InstallStopSignals(SuspendMouseInput)) {
        std::fprintf(stderr, "zembo: can't watch for the signals that end it\n");
    }
    std::string why;
    if (!x11::InstallX11Desktop(nullptr, &why)) {
        std::fprintf(stderr, "zembo: %s\n", why.c_str());
        return 1;
    }
#endif
    int code = AfxWinMain();
    // A button left down would stay down for every other program after this one is gone.
    ReleaseMouseButtons();
#if !defined(_WIN32)
    // Ended by a signal, it ends by that signal, so a shell or a script sees what happened.
    EndByStopSignal();
#endif
    return code;
} catch (const std::bad_alloc&) {
    // Too little memory to run: said plainly instead of an abort, and no button left held down.
    ReleaseMouseButtons();
    std::fputs("zembo: out of memory\n", stderr);
    return 1;
}
