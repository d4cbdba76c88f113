/*
 * Runs a throwaway X session from child processes: Xvfb first, then optionally openbox and trayer
 * on ManagedScreen. Each is followed by polling fresh X connections until it is ready. Start stops
 * anything left over, records secondScreen_ before the children need ManagedScreen, and undoes
 * everything on any failure. The server must come first, since only it sets name_. Stop ends the
 * clients before the server, and the children also die with this process through the parent-death
 * signal.
 */
#include "platform/x11/VirtualDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace x11 {
namespace {

// This is the limit of each WaitOn polling loop, in milliseconds.
const int kStartLimitMs = 10000;

// Runs `argv` with DISPLAY set to `display` (when given) and its output silenced. The child is
// killed when this process dies, whatever way it dies.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& display, int keepFd = -1) {
    // A failed fork returns 0, which every caller treats as "not started" because they test for >
    // 0.
    pid_t pid = fork();
    if (pid != 0) {
        return pid < 0 ? 0 : pid;
    }
    // The parent-death signal is set in the child before exec and carries over to the new program.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
    }
    if (keepFd >= 0) {
        // The pipe was made with O_CLOEXEC. Clearing the flag on this one descriptor lets Xvfb
        // inherit it for -displayfd, while every other descriptor closes at exec.
        fcntl(keepFd, F_SETFD, 0);
    }
    if (!display.empty()) {
        setenv("DISPLAY", display.c_str(), 1);
    }
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // If exec fails the child exits with 127. The parent still holds a pid, and its wait loops
    // notice the exit.
    _exit(127);
}

// SIGTERM is sent, then a blocking waitpid reaps the child. The pid is reset to 0 in every case,
// so a repeated Stop does nothing.
void Kill(pid_t& pid) {
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    pid = 0;
}

bool Exited(pid_t pid) {
    return waitpid(pid, nullptr, WNOHANG) == pid;
}

// Polls `ready` on a connection to the display every few milliseconds until it holds, the child
// dies or the limit passes.
bool WaitOn(const std::string& name, pid_t child, const std::function<bool(Display*)>& ready) {
    // This fails at once if the display cannot be opened, instead of retrying until the limit.
    Display* display = XOpenDisplay(name.c_str());
    if (!display) {
        return false;
    }
    bool ok = false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartLimitMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (ready(display)) {
            ok = true;
            break;
        }
        // A child of 0 (as StopTray passes) skips the exit check, so only success or the limit
        // ends the loop.
        if (child > 0 && Exited(child)) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    XCloseDisplay(display);
    return ok;
}

bool HasWindowManager(Display* display) {
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                    &format, &count, &after, &data);
    // The manager is taken as announced once the root holds a one-window _NET_SUPPORTING_WM_CHECK
    // property. The window it names is not checked further.
    bool found = status == Success && count == 1;
    if (data) {
        XFree(data);
    }
    return found;
}

// A manager announces itself before it is ready for windows: one mapped in between may never be
// managed. A probe window is mapped (again after a while) until the manager takes it.
bool ManagesWindows(Display* display) {
    Atom wmState = XInternAtom(display, "WM_STATE", False);
    ::Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    bool managed = false;
    // Each call tries up to 50 maps of 20 polls, 5 ms apart. WaitOn repeats the whole call, with a
    // fresh probe window, until its own limit.
    for (int attempt = 0; attempt < 50 && !managed; ++attempt) {
        XMapWindow(display, probe);
        for (int poll = 0; poll < 20 && !managed; ++poll) {
            Atom type = 0;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            XGetWindowProperty(display, probe, wmState, 0, 2, False, wmState, &type, &format, &count, &after,
                               &data);
            // A manager sets WM_STATE on the windows it manages, so any data there means the probe
            // was taken.
            managed = count > 0;
            if (data) {
                XFree(data);
            }
            if (!managed) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        // The probe is unmapped each round so the next XMapWindow is a new map request. XSync
        // pushes the requests to the server.
        XUnmapWindow(display, probe);
        XSync(display, False);
    }
    XDestroyWindow(display, probe);
    XSync(display, False);
    return managed;
}

bool HasTray(Display* display) {
    Atom selection = XInternAtom(display, "_NET_SYSTEM_TRAY_S0", False);
    return XGetSelectionOwner(display, selection) != None;
}

}  // namespace

bool VirtualDisplay::Start(const Options& options) {
    // Stopping first means a second Start kills the earlier children. secondScreen_ is set before
    // anything starts, because ManagedScreen reads it.
    Stop();
    secondScreen_ = options.secondScreen;
    if (!StartServer(options) || (options.windowManager && !StartWindowManager()) ||
        (options.tray && !StartTray())) {
        Stop();
        return false;
    }
    return true;
}

// Xvfb picks the first free display number itself and writes it to the pipe once it accepts
// connections, so neither a guessed number nor a sleep is needed.
bool VirtualDisplay::StartServer(const Options& options) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return false;
    }
    std::string screen = std::to_string(options.width) + "x" + std::to_string(options.height) + "x" +
                         std::to_string(options.depth);
    std::vector<std::string> argv = {"Xvfb",      "-displayfd", std::to_string(ends[1]),
                                     "-screen",   "0",          screen,
                                     "-nolisten", "tcp",        "-noreset"};
    if (options.secondScreen) {
        argv.insert(argv.end(), {"-screen", "1", screen});
    }
    argv.insert(argv.end(), options.serverArguments.begin(), options.serverArguments.end());
    server_ = Spawn(argv, "", ends[1]);
    // The parent closes its write end so that read sees end-of-file if Xvfb dies without writing,
    // instead of blocking forever.
    close(ends[1]);
    std::string number;
    char c = 0;
    // This reads up to the newline. For example, "1\n" gives the name ":1". A failed spawn or
    // end-of-file leaves the number empty, and the start fails.
    while (server_ > 0 && read(ends[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(ends[0]);
    if (number.empty()) {
        return false;
    }
    name_ = ":" + number;
    return true;
}

bool VirtualDisplay::StartWindowManager() {
    const std::string screen = ManagedScreen();
    windowManager_ = Spawn({"openbox", "--sm-disable"}, screen);
    // The first wait holds until the manager announces itself. The second holds until it actually
    // manages a probe window.
    return windowManager_ > 0 && WaitOn(screen, windowManager_, HasWindowManager) &&
           WaitOn(screen, windowManager_, ManagesWindows);
}

bool VirtualDisplay::StartTray() {
    // A tray that is already running counts as started, and no second one is spawned.
    if (tray_ > 0) {
        return true;
    }
    tray_ = Spawn({"trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24",
                   "--SetDockType", "true", "--SetPartialStrut", "false"},
                  ManagedScreen());
    return tray_ > 0 && WaitOn(ManagedScreen(), tray_, HasTray);
}

void VirtualDisplay::StopTray() {
    if (tray_ <= 0) {
        return;
    }
    Kill(tray_);
    // After killing the tray, this waits until the selection has no owner again. A child of 0
    // means only the limit can end the wait early.
    WaitOn(ManagedScreen(), 0, [](Display* display) { return !HasTray(display); });
}

void VirtualDisplay::Stop() {
    // The clients are killed before the server they are connected to.
    Kill(tray_);
    Kill(windowManager_);
    Kill(server_);
    name_.clear();
}

}  // namespace x11
