// The program: its one application object, and the entry that runs it on the display.
#include <cstdio>
#include <string>

#include "app/BaseTemplateApp.h"
#include "screen/MouseInput.h"
#if !defined(_WIN32)
#include "platform/kernel/StopSignals.h"
#include "platform/x11/X11Desktop.h"
#endif

CBaseTemplateApp theApp;

int main() {
#if !defined(_WIN32)
    // Asked to end from outside, the program winds down through its own loop (see StopSignals.h).
    if (!InstallStopSignals()) {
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
    if (int signal = StopSignal()) {
        return 128 + signal;
    }
#endif
    return code;
}
