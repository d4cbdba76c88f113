/*
 * Checks that tray icons added through Shell_NotifyIconA appear in Desktop()'s list and pass
 * clicks on to their owner's callback message, and that the tray's end sends each owner window the
 * registered "TaskbarCreated" message once. Desktop() records sounds and ShellExecuteA opens
 * instead of carrying them out, while the default backend's methods are called directly for their
 * failure cases. A scan of /proc shows that StartChild leaves behind no child of this process,
 * running or defunct. The remaining tests cover cursor and icon loading, who owns loaded and
 * copied icons, and MulDiv rounding; the tray test reaches its window procedure through the
 * file-level callbacks pointer.
 */
#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/shell/ChildProcess.h"
#include "tests/platform/OwnWindowsTestBase.h"
#include "tests/platform/PlatformTestHelpers.h"

namespace {

class ShellServicesTest : public OwnWindowsTest {};

// A plain window procedure cannot capture anything, so the tray test points this at its local
// vector for the length of the test. TrayOwnerProc dereferences it, so it must be set before any
// WM_USER + 25 arrives.
std::vector<std::pair<WPARAM, LPARAM>>* callbacks = nullptr;

// Records the callback message's pair as it comes; the expected values in the test show wParam
// carrying the icon's id and lParam the mouse message, as in {1, WM_RBUTTONDOWN}.
LRESULT CALLBACK TrayOwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER + 25) {
        callbacks->emplace_back(wParam, lParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(ShellServicesTest, TheTrayShowsTheIconAndPassesTheUsersActionsOn) {
    std::vector<std::pair<WPARAM, LPARAM>> seen;
    callbacks = &seen;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = TrayOwnerProc;
    windowClass.lpszClassName = "TrayOwner";
    RegisterClassA(&windowClass);
    HWND owner =
        CreateWindowExA(0, "TrayOwner", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    NOTIFYICONDATAA data = {};
    data.cbSize = 488;
    data.hWnd = owner;
    data.uID = 1;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = WM_USER + 25;
    data.hIcon = LoadIconA(nullptr, MAKEINTRESOURCEA(128));
    std::strcpy(data.szTip, "Domino Zembo");
    EXPECT_TRUE(Shell_NotifyIconA(NIM_ADD, &data));
    // A second add for the same window and id fails and leaves one icon, as the size check after
    // it shows.
    EXPECT_FALSE(Shell_NotifyIconA(NIM_ADD, &data)) << "shown already";
    ASSERT_EQ(Desktop().TrayIcons().size(), 1u);
    EXPECT_EQ(Desktop().TrayIcons()[0].tip, "Domino Zembo");
    EXPECT_NE(Desktop().TrayIcons()[0].icon, nullptr);
    EXPECT_TRUE(Desktop().ClickTrayIcon(owner, 1, WM_RBUTTONDOWN));
    EXPECT_TRUE(Desktop().ClickTrayIcon(owner, 1, WM_LBUTTONDBLCLK));
    // The clicks are checked only after RunFor lets the desktop deliver them to TrayOwnerProc, in
    // the order they were made.
    Desktop().RunFor(10);
    EXPECT_EQ(seen, (std::vector<std::pair<WPARAM, LPARAM>>{{1, WM_RBUTTONDOWN}, {1, WM_LBUTTONDBLCLK}}));
    EXPECT_TRUE(Shell_NotifyIconA(NIM_DELETE, &data));
    EXPECT_FALSE(Shell_NotifyIconA(NIM_DELETE, &data)) << "deleting what is not there is harmless";
    EXPECT_TRUE(Desktop().TrayIcons().empty());
    // Once the icon is deleted, a click on it has nothing to reach and fails.
    EXPECT_FALSE(Desktop().ClickTrayIcon(owner, 1, WM_RBUTTONDOWN));
    DestroyWindow(owner);
    // Reset so that the pointer does not outlive the local vector it points at.
    callbacks = nullptr;
}

// The notification area goes away: its icons go with it, each window that had one is told once, and
// no icon can be added until there is a notification area again.
TEST_F(ShellServicesTest, ATrayThatGoesAwayTellsTheWindowsOfItsIcons) {
    // `gone` is the id that RegisterWindowMessageA gives for this name; every window that owned an
    // icon expects to receive it.
    const UINT gone = RegisterWindowMessageA("TaskbarCreated");
    std::vector<std::pair<HWND, UINT>> seen;
    auto recorder = [&](HWND window, UINT message, WPARAM, LPARAM) {
        seen.emplace_back(window, message);
        return LRESULT(0);
    };
    HWND first = MakeOwnWindow(RECT{0, 0, 10, 10}, recorder);
    HWND second = MakeOwnWindow(RECT{0, 0, 10, 10}, recorder);
    // This window never gets an icon, so it must receive nothing when the tray ends.
    HWND none = MakeOwnWindow(RECT{0, 0, 10, 10}, recorder);
    for (auto [window, id] : {std::pair<HWND, UINT>{first, 1}, {first, 2}, {second, 1}}) {
        NOTIFYICONDATAA data = {};
        data.hWnd = window;
        data.uID = id;
        ASSERT_TRUE(Shell_NotifyIconA(NIM_ADD, &data));
    }
    // Only the messages that come after EndTray count. `first` has two icons but must appear once
    // in the record.
    seen.clear();
    Desktop().EndTray();
    Desktop().RunFor(10);
    EXPECT_EQ(seen, (std::vector<std::pair<HWND, UINT>>{{first, gone}, {second, gone}}));
    EXPECT_TRUE(Desktop().TrayIcons().empty());
    NOTIFYICONDATAA data = {};
    data.hWnd = none;
    data.uID = 1;
    EXPECT_FALSE(Shell_NotifyIconA(NIM_ADD, &data)) << "no notification area";
    for (HWND window : {first, second, none}) {
        DestroyWindow(window);
    }
}

TEST_F(ShellServicesTest, SoundsAndOpenedAddressesAreRecordedAsAsked) {
    EXPECT_TRUE(sndPlaySoundA("D:\\Games\\Zembo\\Korvane.wav", SND_ASYNC));
    // An empty sound name fails and is not recorded, which is why only one sound is expected
    // below.
    EXPECT_FALSE(sndPlaySoundA("", SND_ASYNC));
    HINSTANCE result = ShellExecuteA(nullptr, "open", "http://games.example/games/dominoes?tab=expert",
                                     nullptr, nullptr, SW_SHOW);
    // By the ShellExecuteA convention, a result above 32 means success. The "print" verb fails
    // and, like the failed sound, is not recorded.
    EXPECT_GT(reinterpret_cast<intptr_t>(result), 32);
    EXPECT_LE(reinterpret_cast<intptr_t>(ShellExecuteA(nullptr, "print", "x", nullptr, nullptr, SW_SHOW)),
              32);
    ASSERT_EQ(Desktop().PlayedSounds().size(), 1u);
    // The recorded name is the Windows-style path converted by ToNativePath, not the text as it
    // was passed.
    EXPECT_EQ(Desktop().PlayedSounds()[0], ToNativePath("D:\\Games\\Zembo\\Korvane.wav"));
    EXPECT_EQ(Desktop().OpenedDocuments(),
              (std::vector<std::string>{"http://games.example/games/dominoes?tab=expert"}));
}

TEST_F(ShellServicesTest, OnARealDesktopAMissingSoundFailsQuietly) {
    // The default (real desktop) service, asked directly: no file, no player started.
    EXPECT_FALSE(Desktop().Backend::PlaySoundFile("/nonexistent/Korvane.wav"));
    EXPECT_FALSE(Desktop().Backend::OpenDocument("--help"));
}

// The processes whose parent is this one, finished ones waiting to be reaped among them.
std::set<pid_t> OwnChildren() {
    std::set<pid_t> children;
    DIR* processes = opendir("/proc");
    // Entries that are not processes have no readable stat line and are skipped by the check
    // below.
    while (dirent* entry = processes ? readdir(processes) : nullptr) {
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string line;
        // pid (name) state ppid ...: the name may hold spaces and brackets, so read after the last ')'.
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) {
            continue;
        }
        char state = 0;
        long parent = 0;
        // After the last ')' come the state and then the parent's pid. Finished children that have
        // not been reaped still have entries, so they are counted too.
        if (std::sscanf(line.c_str() + line.rfind(')') + 1, " %c %ld", &state, &parent) == 2 &&
            parent == long(getpid())) {
            children.insert(pid_t(std::atol(entry->d_name)));
        }
    }
    if (processes) {
        closedir(processes);
    }
    return children;
}

// A sound player or the desktop's opener is started and left to run on its own: it is never a child of
// the program, so when it ends nothing of it stays behind waiting to be reaped.
TEST_F(ShellServicesTest, AStartedHelperLeavesNoChildBehind) {
    const std::filesystem::path ran = std::filesystem::temp_directory_path() / "zembo-started-helper";
    std::filesystem::remove(ran);
    const std::set<pid_t> before = OwnChildren();
    // With sh -c, the first argument after the command string becomes $0, so the helper writes
    // "done" into `ran`.
    ASSERT_TRUE(StartChild("sh", {"-c", "echo done > \"$0\"", ran.string()}));
    EXPECT_EQ(OwnChildren(), before) << "the helper is a child of the program";
    // It runs in its own time: looked for until it has written its file and ended.
    for (int i = 0; i < 500 && !std::filesystem::exists(ran); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(std::filesystem::exists(ran)) << "the helper never ran";
    EXPECT_EQ(OwnChildren(), before) << "the helper's end left a defunct child";
    // A program that cannot be found makes StartChild return false, and it too must leave no
    // child.
    EXPECT_FALSE(StartChild("zembo-no-such-helper", {}));
    EXPECT_EQ(OwnChildren(), before) << "a helper that could not start left a child";
    std::filesystem::remove(ran);
}

TEST_F(ShellServicesTest, TheHelpProgramsCursorIsNotThereSoNoneIsLoaded) {
    char directory[MAX_PATH];
    ASSERT_GT(GetWindowsDirectoryA(directory, MAX_PATH), 0u);
    std::string path = std::string(directory) + "\\winhlp32.exe";
    // Loading this program from the Windows directory must fail, so the system's IDC_HAND is the
    // hand cursor in use.
    EXPECT_EQ(LoadLibraryA(path.c_str()), nullptr);
    EXPECT_NE(LoadCursorA(nullptr, IDC_HAND), nullptr);
    // Each load gives the same handle, so the caller has nothing of its own to free.
    EXPECT_EQ(LoadCursorA(nullptr, IDC_HAND), LoadCursorA(nullptr, IDC_HAND)) << "shared";
    // 10 * 96 / 72 is 13.33 and rounds to 13, and -13 for the negative case; a zero divisor gives
    // -1.
    EXPECT_EQ(MulDiv(10, 96, 72), 13);
    EXPECT_EQ(MulDiv(-10, 96, 72), -13);
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

TEST_F(ShellServicesTest, IconsComeInBothSizesAndCopiesAreOwned) {
    HICON big = LoadIconA(nullptr, MAKEINTRESOURCEA(128));
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(IconSize(big).cx, 32);
    HICON small = static_cast<HICON>(LoadImageA(nullptr, MAKEINTRESOURCEA(134), IMAGE_ICON, 16, 16, 0));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(IconSize(small).cx, 16);
    HICON copy = CopyIcon(big);
    // Only the small icon from LoadImageA and the copy count against the caller; the icon from
    // LoadIconA is not counted.
    EXPECT_EQ(LeakedGdiObjects(), 2) << "the loaded small icon and the copy are the caller's";
    DestroyIcon(copy);
    DestroyIcon(small);
    // An unknown resource id yields no icon.
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(4242)), nullptr);
}

}  // namespace
