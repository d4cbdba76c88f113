// The program: its one application object, and the entry that runs it on the display.
#include <cstdio>

#include "app/BaseTemplateApp.h"
#if !defined(_WIN32)
#include "platform/x11/X11Desktop.h"
#endif

CBaseTemplateApp theApp;

int main() {
#if !defined(_WIN32)
    if (!x11::InstallX11Desktop(nullptr)) {
        std::fprintf(stderr, "zembo: no X display (is DISPLAY set?)\n");
        return 1;
    }
#endif
    return AfxWinMain();
}
