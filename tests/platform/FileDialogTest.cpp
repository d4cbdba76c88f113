#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/platform/OwnWindowsTestBase.h"

namespace {

class FileDialogTest : public OwnWindowsTest {
protected:
    void SetUp() override {
        OwnWindowsTest::SetUp();
        char pattern[] = "/tmp/zembo-open-XXXXXX";
        folder_ = mkdtemp(pattern);
        mkdir((folder_ + "/sounds").c_str(), 0700);
        for (const char* name : {"/a.wav", "/b.WAV", "/notes.txt", "/sounds/c.wav"}) {
            std::ofstream(folder_ + name) << "RIFF";
        }
    }
    void TearDown() override {
        for (const char* name : {"/a.wav", "/b.WAV", "/notes.txt", "/sounds/c.wav"}) {
            unlink((folder_ + name).c_str());
        }
        rmdir((folder_ + "/sounds").c_str());
        rmdir(folder_.c_str());
        OwnWindowsTest::TearDown();
    }

    static HWND OpenDialog() {
        HWND found = nullptr;
        EnumWindows(
            [](HWND window, LPARAM out) {
                char title[16];
                GetWindowTextA(window, title, sizeof(title));
                if (std::string(title) == "Open") {
                    *reinterpret_cast<HWND*>(out) = window;
                    return FALSE;
                }
                return TRUE;
            },
            LPARAM(&found));
        return found;
    }
    // Clicks the list's row (16 pixels each, inside a one-pixel frame).
    static void ClickRow(int row) {
        HWND list = GetDlgItem(OpenDialog(), 1120);
        user::ClickInside(list, 30, 1 + row * 16 + 8);
    }
    static std::vector<std::string> Rows() {
        HWND list = GetDlgItem(OpenDialog(), 1120);
        std::vector<std::string> rows;
        for (int i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); ++i) {
            char text[64];
            SendMessageA(list, LB_GETTEXT, WPARAM(i), LPARAM(text));
            rows.push_back(text);
        }
        return rows;
    }

    BOOL Run(user::Script& script, char* file, DWORD size) {
        OPENFILENAMEA request = {};
        request.lStructSize = sizeof(request);
        request.lpstrFile = file;
        request.nMaxFile = size;
        request.lpstrInitialDir = folder_.c_str();
        request.lpstrDefExt = "wav";
        request.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER;
        script.Start();
        return GetOpenFileNameA(&request);
    }

    std::string folder_;
};

TEST_F(FileDialogTest, FoldersAndMatchingFilesAreListedAndAChosenFileAnswersItsFullPath) {
    std::vector<std::string> first, inside;
    user::Script script;
    script.Then(100, [&] { first = Rows(); })
        .Then(100, [] { ClickRow(1); })
        .Then(100, [] { ClickRow(1); })  // a double click on "[sounds]"
        .Then(100,
              [&] {
                  inside = Rows();
                  ClickRow(1);
              })
        .Then(100, [] { user::Click(GetDlgItem(OpenDialog(), IDOK)); });
    char file[MAX_PATH] = "*.wav";
    EXPECT_TRUE(Run(script, file, sizeof(file)));
    EXPECT_EQ(first, (std::vector<std::string>{"[..]", "[sounds]", "a.wav", "b.WAV"}));
    EXPECT_EQ(inside, (std::vector<std::string>{"[..]", "c.wav"}));
    EXPECT_EQ(std::string(file), folder_ + "/sounds/c.wav");
}

TEST_F(FileDialogTest, ATypedNameGetsTheDefaultExtensionAndCancelAnswersNothing) {
    user::Script typed;
    typed
        .Then(100,
              [] {
                  SetDlgItemTextA(OpenDialog(), 1152, "");
                  SetFocus(GetDlgItem(OpenDialog(), 1152));
                  for (WORD key : {'N', 'E', 'W'}) {
                      user::Key(key);
                  }
              })
        .Then(100, [] { user::Key(VK_RETURN); });
    char file[MAX_PATH] = "*.wav";
    EXPECT_TRUE(Run(typed, file, sizeof(file)));
    EXPECT_EQ(std::string(file), folder_ + "/new.wav");

    user::Script cancel;
    cancel.Then(100, [] { user::Key(VK_ESCAPE); });
    char untouched[MAX_PATH] = "*.wav";
    EXPECT_FALSE(Run(cancel, untouched, sizeof(untouched)));
    EXPECT_STREQ(untouched, "*.wav");
}

}  // namespace
