#include <cstring>
#include <string>
#include <vector>

#include "tests/platform/OwnWindowsTestBase.h"

namespace {

class ShellServicesTest : public OwnWindowsTest {};

std::vector<std::pair<WPARAM, LPARAM>>* callbacks = nullptr;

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
    EXPECT_FALSE(Shell_NotifyIconA(NIM_ADD, &data)) << "shown already";
    ASSERT_EQ(Desktop().TrayIcons().size(), 1u);
    EXPECT_EQ(Desktop().TrayIcons()[0].tip, "Domino Zembo");
    EXPECT_NE(Desktop().TrayIcons()[0].icon, nullptr);
    EXPECT_TRUE(Desktop().ClickTrayIcon(owner, 1, WM_RBUTTONDOWN));
    EXPECT_TRUE(Desktop().ClickTrayIcon(owner, 1, WM_LBUTTONDBLCLK));
    Desktop().RunFor(10);
    EXPECT_EQ(seen, (std::vector<std::pair<WPARAM, LPARAM>>{{1, WM_RBUTTONDOWN}, {1, WM_LBUTTONDBLCLK}}));
    EXPECT_TRUE(Shell_NotifyIconA(NIM_DELETE, &data));
    EXPECT_FALSE(Shell_NotifyIconA(NIM_DELETE, &data)) << "deleting what is not there is harmless";
    EXPECT_TRUE(Desktop().TrayIcons().empty());
    EXPECT_FALSE(Desktop().ClickTrayIcon(owner, 1, WM_RBUTTONDOWN));
    DestroyWindow(owner);
    callbacks = nullptr;
}

TEST_F(ShellServicesTest, SoundsAndOpenedAddressesAreRecordedAsAsked) {
    EXPECT_TRUE(sndPlaySoundA("D:\\Games\\Zembo\\Korvane.wav", SND_ASYNC));
    EXPECT_FALSE(sndPlaySoundA("", SND_ASYNC));
    HINSTANCE result = ShellExecuteA(nullptr, "open", "http://games.example/games/dominoes?tab=expert",
                                     nullptr, nullptr, SW_SHOW);
    EXPECT_GT(reinterpret_cast<intptr_t>(result), 32);
    EXPECT_LE(reinterpret_cast<intptr_t>(ShellExecuteA(nullptr, "print", "x", nullptr, nullptr, SW_SHOW)),
              32);
    ASSERT_EQ(Desktop().PlayedSounds().size(), 1u);
    EXPECT_EQ(Desktop().PlayedSounds()[0], ToNativePath("D:\\Games\\Zembo\\Korvane.wav"));
    EXPECT_EQ(Desktop().OpenedDocuments(),
              (std::vector<std::string>{"http://games.example/games/dominoes?tab=expert"}));
}

TEST_F(ShellServicesTest, OnARealDesktopAMissingSoundFailsQuietly) {
    // The default (real desktop) service, asked directly: no file, no player started.
    EXPECT_FALSE(Desktop().Backend::PlaySoundFile("/nonexistent/Korvane.wav"));
    EXPECT_FALSE(Desktop().Backend::OpenDocument("--help"));
}

TEST_F(ShellServicesTest, TheHelpProgramsCursorIsNotThereSoNoneIsLoaded) {
    char directory[MAX_PATH];
    ASSERT_GT(GetWindowsDirectoryA(directory, MAX_PATH), 0u);
    std::string path = std::string(directory) + "\\winhlp32.exe";
    EXPECT_EQ(LoadLibraryA(path.c_str()), nullptr);
    EXPECT_NE(LoadCursorA(nullptr, IDC_HAND), nullptr);
    EXPECT_EQ(LoadCursorA(nullptr, IDC_HAND), LoadCursorA(nullptr, IDC_HAND)) << "shared";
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
    EXPECT_EQ(LeakedGdiObjects(), 2) << "the loaded small icon and the copy are the caller's";
    DestroyIcon(copy);
    DestroyIcon(small);
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(4242)), nullptr);
}

}  // namespace
