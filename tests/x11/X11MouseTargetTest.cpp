// The mouse code on a real display: nothing pressed on a window of another program that lies over the
// game (an override-redirect pop-up, which no window manager lists), and no button left down when a
// signal ends or stops a drag in another process.
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/user/Input.h"
#include "platform/user/User.h"
#include "platform/x11/XInput.h"
#include "screen/MouseInput.h"
#include "tests/x11/X11Fixture.h"

namespace {

using x11test::Eventually;
using x11test::PointerEvent;

const std::vector<unsigned long> kGreen = {0x336633};

bool HasPress(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& e : events) {
        if (e.type == PointerEvent::Type::Press) {
            return true;
        }
    }
    return false;
}

// The drag pressed once and let go where it pressed, with no step towards its drop point in between.
bool LetGoWherePressed(const std::vector<PointerEvent>& events) {
    const PointerEvent* press = nullptr;
    bool released = false;
    for (const PointerEvent& e : events) {
        if (e.type == PointerEvent::Type::Press) {
            if (press) {
                return false;
            }
            press = &e;
        } else if (press && (e.x != press->x || e.y != press->y)) {
            return false;
        } else if (press && e.type == PointerEvent::Type::Release) {
            released = true;
        }
    }
    return released;
}

// Whether the process has taken the signal: it no longer waits for it, in the lists of /proc.
bool SignalTaken(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const unsigned long long bit = 1ull << (signal - 1);
    std::string line;
    while (std::getline(status, line)) {
        const bool pending = line.rfind("SigPnd:", 0) == 0 || line.rfind("ShdPnd:", 0) == 0;
        if (pending && (std::stoull(line.substr(7), nullptr, 16) & bit) != 0) {
            return false;
        }
    }
    return true;
}

// Whether the process sleeps in a wait of more than a minute: the drag below holding its button (the
// waits on the X connection have no time limit, those between the steps of a drag a short one).
bool HoldingInItsWait(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
    long number = -1;
    std::string fds, count, timeout;
    if (!(file >> number >> fds >> count >> timeout)) {
        return false;  // running, or gone
    }
    const unsigned long long limit = std::stoull(timeout, nullptr, 16);
#ifdef SYS_poll
    if (number == SYS_poll) {
        return int(limit) > 60000;
    }
#endif
    return number == SYS_ppoll && limit != 0;  // where poll is ppoll, a limit is a pointer to one
}

// Another process starts and connects in its own time, under a sanitizer slowly.
constexpr std::chrono::seconds kProcessTime{20};

class X11MouseTargetTest : public X11Fixture {
protected:
    static bool PrimaryDown() { return Client().FirstButtonDown(); }
};

TEST_F(X11MouseTargetTest, NothingPressedOnAPopupOverTheGame) {
    x11::XId gameId = Client().MakeWindow("Table", "table", 200, 200, 400, 300, kGreen);
    HWND game = Mirrored(gameId);
    ASSERT_NE(game, nullptr);
    RECT rect = {};
    GetWindowRect(game, &rect);
    x11::XId popupId = Client().MakePopup(rect.left + 50, rect.top + 80, 100, 60);
    HWND popup = Mirrored(popupId);
    ASSERT_NE(popup, nullptr) << "an override-redirect window is a top-level window too";
    EXPECT_EQ(WindowFromPoint(POINT{rect.left + 60, rect.top + 90}), popup);

    POINT covered = {60, 90}, open = {300, 250};
    EXPECT_FALSE(MouseClick(game, covered.x, covered.y, 0, false, 0, 0));
    EXPECT_FALSE(MouseDrag(game, open, covered, 0, false, 0, 0, 0, false, 0)) << "a drop on the popup";
    EXPECT_FALSE(MouseDrag(game, covered, open, 0, false, 0, 0, 0, false, 0));
    EXPECT_FALSE(HasPress(Client().TakePointerEvents(popupId)));
    EXPECT_FALSE(PrimaryDown());

    EXPECT_TRUE(MouseClick(game, open.x, open.y, 0, false, 0, 0));
    EXPECT_TRUE(HasPress(Client().TakePointerEvents(gameId)));
}

// Another program holding the pointer (an open menu, a window being moved, a screen locker): nothing at
// all is sent, not even a move, and clicks and drags answer false; once it lets go they go again.
TEST_F(X11MouseTargetTest, NothingSentWhileAnotherProgramHoldsThePointer) {
    x11::XId gameId = Client().MakeWindow("Table", "table", 200, 200, 400, 300, kGreen);
    HWND game = Mirrored(gameId);
    ASSERT_NE(game, nullptr);
    x11::XId menuId = Client().MakePopup(20, 20, 120, 160);
    ASSERT_TRUE(Client().GrabPointer(menuId));
    Client().TakePointerEvents(menuId);  // the grab's own coming in
    POINT before{}, after{};
    GetCursorPos(&before);
    EXPECT_FALSE(MouseClick(game, 100, 100, 0, false, 0, 0));
    EXPECT_FALSE(MouseDrag(game, POINT{50, 50}, POINT{300, 200}, 0, false, 0, 0, 0, false, 0));
    GetCursorPos(&after);
    EXPECT_EQ(after.x, before.x) << "not even moved";
    EXPECT_EQ(after.y, before.y);
    EXPECT_TRUE(Client().TakePointerEvents(menuId).empty()) << "the program holding the pointer gets nothing";
    EXPECT_TRUE(Client().TakePointerEvents(gameId).empty());
    EXPECT_FALSE(PrimaryDown());

    Client().UngrabPointer();
    EXPECT_TRUE(MouseClick(game, 100, 100, 0, false, 0, 0));
    EXPECT_TRUE(HasPress(Client().TakePointerEvents(gameId)));
}

// Finding out whether another program holds the pointer leaves no trace: the window under the pointer is
// told of no leaving and coming back, as a page in a browser would show to its script.
TEST_F(X11MouseTargetTest, LookingForAHeldPointerSendsNothing) {
    x11::XId pageId = Client().MakePopup(300, 300, 200, 150);
    Client().WarpPointer(400, 380);
    Client().TakePointerEvents(pageId);
    x11::XInput input(Desktop().Server());
    for (int look = 0; look < 5; ++look) {
        EXPECT_FALSE(input.HeldElsewhere());
    }
    EXPECT_TRUE(Client().TakePointerEvents(pageId).empty());
    ASSERT_TRUE(Client().GrabPointer(pageId));
    EXPECT_TRUE(input.HeldElsewhere());
    Client().UngrabPointer();
}

// A drag in another process that uses the program's own signal handling, at each signal a terminal or a
// pipe can send: whenever the process is seen ended or stopped, the button is up, let go where it was
// pressed. An ending signal ends it by that signal after the clean-up (the drag would otherwise hold for
// ten minutes); SIGPIPE ends nothing: once it is taken the drag still holds, and the SIGTERM sent after it
// is what ends it; Ctrl+Z stops it, and continued it gives the drag up.
TEST_F(X11MouseTargetTest, EverySignalDuringADragLetsTheButtonGo) {
    x11::XId targetId = Client().MakeWindow("Table", "drag target", 200, 200, 400, 300, kGreen);
    const std::string display = Display().Name();
    const struct {
        int signal;
        int endsBy;  // 0: ends by itself, exit code 1 (the drag given up)
    } cases[] = {
        {SIGTERM, SIGTERM}, {SIGINT, SIGINT},   {SIGHUP, SIGHUP},
        {SIGQUIT, SIGQUIT}, {SIGPIPE, SIGTERM}, {SIGTSTP, 0},
    };
    for (const auto& c : cases) {
        Client().TakePointerEvents(targetId);  // those of the rows before
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            rlimit noCore = {0, 0};  // SIGQUIT's default action would leave a core file
            setrlimit(RLIMIT_CORE, &noCore);
            execl(ZEMBO_DRAG_HELPER, ZEMBO_DRAG_HELPER, display.c_str(), "drag target", nullptr);
            _exit(127);
        }
        // Sent while the drag holds in its wait, which every signal cuts short.
        bool holding = Eventually([&] { return PrimaryDown() && HoldingInItsWait(child); }, kProcessTime);
        EXPECT_TRUE(holding) << "signal " << c.signal;
        kill(child, c.signal);
        int status = 0;
        if (c.signal == SIGTSTP) {
            bool stopped = Eventually(
                [&] { return waitpid(child, &status, WNOHANG | WUNTRACED) == child && WIFSTOPPED(status); },
                kProcessTime);
            EXPECT_TRUE(stopped);
            EXPECT_FALSE(PrimaryDown()) << "held while the process is stopped";
            kill(child, SIGCONT);
        } else if (c.endsBy != c.signal) {
            // Taken, and back in the same wait: the drag goes on, the process running and the button down.
            bool goesOn = Eventually([&] { return SignalTaken(child, c.signal) && HoldingInItsWait(child); },
                                     kProcessTime);
            EXPECT_TRUE(goesOn) << "signal " << c.signal;
            EXPECT_TRUE(PrimaryDown()) << "signal " << c.signal << " let the button go";
            kill(child, c.endsBy);
        }
        bool ended = Eventually([&] { return waitpid(child, &status, WNOHANG) == child; }, kProcessTime);
        if (!ended) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        EXPECT_TRUE(ended) << "signal " << c.signal;
        if (c.endsBy) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.endsBy)
                << "signal " << c.signal << ": status " << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
        }
        EXPECT_FALSE(PrimaryDown()) << "signal " << c.signal;
        EXPECT_TRUE(LetGoWherePressed(Client().TakePointerEvents(targetId))) << "signal " << c.signal;
        if (PrimaryDown()) {
            // Not left for the tests after this one.
            INPUT up = {};
            up.type = INPUT_MOUSE;
            up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
            SendInput(1, &up, sizeof(INPUT));
        }
    }
}

}  // namespace
