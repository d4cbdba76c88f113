/*
 * Drives the platform's Open dialog with scripted input against a temporary folder. The fixture
 * fills that folder with two wave files differing in case, a text file and a subfolder holding
 * another wave file, and removes them all afterwards. Start is called on a user::Script just
 * before the blocking GetOpenFileNameA or DialogBoxIndirectParamA call, and its steps act on the
 * dialog while that call waits. OpenDialog finds the dialog by its "Open" title, and Rows and
 * ClickRow read and click its list. The last test opens the dialog from a modal dialog built from
 * an in-memory template; its procedure and the test share two globals.
 */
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
        // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array; folder_
        // keeps the resulting path.
        char pattern[] = "/tmp/zembo-open-XXXXXX";
        folder_ = mkdtemp(pattern);
        mkdir((folder_ + "/sounds").c_str(), 0700);
        for (const char* name : {"/a.wav", "/b.WAV", "/notes.txt", "/sounds/c.wav"}) {
            // Each temporary stream is closed at the end of its statement, so every file exists,
            // holding four bytes, before any dialog lists it.
            std::ofstream(folder_ + name) << "RIFF";
        }
    }
    void TearDown() override {
        // The files go first because rmdir removes only empty directories, and c.wav must be gone
        // before "sounds" is removed.
        for (const char* name : {"/a.wav", "/b.WAV", "/notes.txt", "/sounds/c.wav"}) {
            unlink((folder_ + name).c_str());
        }
        rmdir((folder_ + "/sounds").c_str());
        rmdir(folder_.c_str());
        OwnWindowsTest::TearDown();
    }

    static HWND OpenDialog() {
        HWND found = nullptr;
        // The callback stops at the first top-level window titled exactly "Open" by returning
        // FALSE, and writes it through the LPARAM pointer. If no such window exists, found stays
        // null.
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
        // Row 1 is clicked at y = 1 + 16 + 8 = 25, the middle of the second row.
        HWND list = GetDlgItem(OpenDialog(), 1120);
        user::ClickInside(list, 30, 1 + row * 16 + 8);
    }
    static std::vector<std::string> Rows() {
        HWND list = GetDlgItem(OpenDialog(), 1120);
        std::vector<std::string> rows;
        // The count is asked again on each pass, and each row's text is fetched with LB_GETTEXT.
        for (int i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); ++i) {
            char text[64];
            SendMessageA(list, LB_GETTEXT, WPARAM(i), LPARAM(text));
            rows.push_back(text);
        }
        return rows;
    }

    // The file buffer carries the starting text in and the chosen path out. The call returns TRUE
    // on OK; on Cancel it returns FALSE and, as the second test shows, leaves the buffer alone.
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

// A modal dialog whose Browse button opens the Open dialog over it and shows the chosen path.
const int kPathEdit = 100;
const int kBrowse = 101;
const DialogItemTemplate kSoundItems[] = {
    {WC_EDIT, "", kPathEdit, WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 7, 7, 150, 12},
    {WC_BUTTON, "Browse", kBrowse, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 7, 25, 50, 14},
    {WC_BUTTON, "OK", IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 107, 25, 50, 14},
};
const DialogTemplate kSoundDialog = {
    0, WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 164, 46, "Sound", nullptr, 8, 0, kSoundItems, 3};
// Shared with SoundProc: browseFolder must be set before Browse is clicked, and soundDialog is set
// on WM_INITDIALOG so the script steps can reach the dialog.
const char* browseFolder = nullptr;
HWND soundDialog = nullptr;

INT_PTR CALLBACK SoundProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        soundDialog = dialog;
        return TRUE;
    }
    // Messages other than WM_INITDIALOG and WM_COMMAND are left to the dialog manager.
    if (message != WM_COMMAND) {
        return FALSE;
    }
    if (LOWORD(wParam) == kBrowse) {
        char file[MAX_PATH] = "*.wav";
        OPENFILENAMEA request = {};
        request.lStructSize = sizeof(request);
        request.hwndOwner = dialog;
        request.lpstrFile = file;
        request.nMaxFile = sizeof(file);
        request.lpstrInitialDir = browseFolder;
        request.lpstrDefExt = "wav";
        // The Open dialog runs its own modal loop inside the Sound dialog's; only OK puts the
        // chosen path into the edit box.
        if (GetOpenFileNameA(&request)) {
            SetDlgItemTextA(dialog, kPathEdit, file);
        }
    } else if (LOWORD(wParam) == IDOK) {
        EndDialog(dialog, IDOK);
    }
    // Every WM_COMMAND counts as handled, including those with other ids.
    return TRUE;
}

TEST_F(FileDialogTest, FoldersAndMatchingFilesAreListedAndAChosenFileAnswersItsFullPath) {
    std::vector<std::string> first, inside;
    user::Script script;
    // The steps: read the rows, click row 1 twice as a double click on "[sounds]", read the rows
    // inside, click c.wav, then press OK.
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
    // Folders come first in brackets, including "[..]". Files matching *.wav are then listed
    // regardless of case, so b.WAV is listed and notes.txt is not.
    EXPECT_EQ(first, (std::vector<std::string>{"[..]", "[sounds]", "a.wav", "b.WAV"}));
    EXPECT_EQ(inside, (std::vector<std::string>{"[..]", "c.wav"}));
    EXPECT_EQ(std::string(file), folder_ + "/sounds/c.wav");
}

TEST_F(FileDialogTest, ATypedNameGetsTheDefaultExtensionAndCancelAnswersNothing) {
    user::Script typed;
    typed
        .Then(100,
              [] {
                  // The name box is emptied of "*.wav" and focused, so the three keys make up the
                  // whole name.
                  SetDlgItemTextA(OpenDialog(), 1152, "");
                  SetFocus(GetDlgItem(OpenDialog(), 1152));
                  for (WORD key : {'N', 'E', 'W'}) {
                      user::Key(key);
                  }
              })
        .Then(100, [] { user::Key(VK_RETURN); });
    char file[MAX_PATH] = "*.wav";
    EXPECT_TRUE(Run(typed, file, sizeof(file)));
    // The keys arrive unshifted, so "new" is typed, and the default extension "wav" is appended to
    // it.
    EXPECT_EQ(std::string(file), folder_ + "/new.wav");

    user::Script cancel;
    cancel.Then(100, [] { user::Key(VK_ESCAPE); });
    char untouched[MAX_PATH] = "*.wav";
    // Escape cancels: the call returns FALSE and the buffer keeps its starting text.
    EXPECT_FALSE(Run(cancel, untouched, sizeof(untouched)));
    EXPECT_STREQ(untouched, "*.wav");
}

// Typing a name and Enter in one go, in an Open dialog opened from another modal dialog: each key's
// character reaches the name box before the next key, so Enter opens the typed name and both dialogs
// end in turn.
TEST_F(FileDialogTest, OpenedFromAModalDialogANameTypedWithEnterInOneGoEndsBoth) {
    // Must be set before the dialog opens, because SoundProc reads it when Browse is clicked.
    browseFolder = folder_.c_str();
    std::string shown;
    user::Script script;
    script.Then(100, [] { user::Click(GetDlgItem(soundDialog, kBrowse)); })
        .Then(100,
              [] {
                  SetDlgItemTextA(OpenDialog(), 1152, "");
                  SetFocus(GetDlgItem(OpenDialog(), 1152));
                  for (WORD key : {WORD('N'), WORD('E'), WORD('W'), WORD(VK_RETURN)}) {
                      user::Key(key);
                  }
              })
        .Then(100, [&] {
            EXPECT_EQ(OpenDialog(), nullptr) << "Enter ended the Open dialog";
            char text[MAX_PATH] = "";
            GetDlgItemTextA(soundDialog, kPathEdit, text, sizeof(text));
            shown = text;
            // With the Open dialog gone, Enter presses the Sound dialog's default OK button, which
            // ends it with IDOK.
            user::Key(VK_RETURN);
        });
    script.Start();
    EXPECT_EQ(DialogBoxIndirectParamA(nullptr, &kSoundDialog, nullptr, SoundProc, 0), IDOK);
    // All three steps ran, so the nested dialog ended within the outer call.
    EXPECT_EQ(script.Done(), 3u);
    EXPECT_EQ(shown, folder_ + "/new.wav");
}

}  // namespace
