// A private X display for machines without one (the tests, the benchmark, the demo): an Xvfb server on
// the first free display number, optionally with a window manager and a system tray on it. Everything
// it starts is stopped when it goes, and also when this process dies, so no server outlives its user.
//
//     x11::VirtualDisplay display;
//     if (display.Start(x11::VirtualDisplay::Options{1280, 1024, true, false})) { ... display.Name() ... }
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace x11 {

class VirtualDisplay {
public:
    struct Options {
        int width = 1280;
        int height = 1024;
        bool windowManager = true;  // openbox
        bool tray = false;          // trayer, a freedesktop system tray
        // A second screen of the same size: the window manager and the tray go on it (":N.1"), where
        // the program under test runs, and the first (":N.0") is left to other programs.
        bool secondScreen = false;
        int depth = 24;  // the screens' colour depth (8 gives a pseudo-colour screen)
        std::vector<std::string> serverArguments;  // more for Xvfb, e.g. {"-extension", "XTEST"}
    };

    VirtualDisplay() = default;
    ~VirtualDisplay() { Stop(); }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Starts the server and waits until it (and the window manager and tray, when asked for) is
    // ready; false when any of them could not start in time.
    bool Start(const Options& options);
    // Starts or stops the tray alone, waiting until it has taken or given up its selection.
    bool StartTray();
    void StopTray();
    void Stop();

    const std::string& Name() const { return name_; }  // ":N"; empty until started
    // The screen the window manager runs on: Name() itself, or ":N.1" with a second screen.
    std::string ManagedScreen() const { return secondScreen_ ? name_ + ".1" : name_; }

private:
    bool StartServer(const Options& options);
    bool StartWindowManager();

    std::string name_;
    bool secondScreen_ = false;
    pid_t server_ = 0;
    pid_t windowManager_ = 0;
    pid_t tray_ = 0;
};

}  // namespace x11
