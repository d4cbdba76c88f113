// The "Send Bug Report" window: a text box for what happened, Save and Cancel. It runs its own loop
// (the program's timers keep running) until the user saves or cancels.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "kestrin/BugReportFile.h"
#include "kestrin/Kestrin.h"
#include "kestrin/ProgramFiles.h"
#include "platform/Windows.h"

namespace {

const char kClassName[] = "libBRDlg";
const char kTextName[] = "BugReport.txt";
const char kPictureName[] = "BugReport.bmp";
const char kTitle[] = "Send Bug Report";
const int kTextId = 100;
const int kWidth = 400, kHeight = 230;

struct Report {
    std::string source;
    HWND window;
};

// Says what was not saved and why, rather than closing as if all went well.
void SayNotSaved(HWND self, const std::string& path, const std::string& why) {
    const std::string message =
        "Could not save the bug report" + (path.empty() ? std::string() : " to " + path) + ": " + why + ".";
    MessageBoxA(self, message.c_str(), kTitle, MB_OK | MB_ICONERROR);
}

// A report without a picture leaves none of an earlier report beside it, which would pass for its own.
// Only a file is removed: anything else of that name is not a picture of ours.
bool RemoveOldPicture(const std::string& pictureFile, std::string* why) {
    std::error_code error;
    const std::filesystem::file_status found = std::filesystem::symlink_status(pictureFile, error);
    if (!std::filesystem::exists(found) || std::filesystem::is_directory(found) ||
        std::filesystem::remove(pictureFile, error) || !error) {
        return true;
    }
    *why = error.message();
    return false;
}

void Save(HWND self, const Report& report) {
    char said[4096] = "";
    GetDlgItemTextA(self, kTextId, said, sizeof(said));
    std::string why;
    const std::string text = ProgramFilePath(kTextName, &why);
    if (text.empty()) {
        SayNotSaved(self, "", why);
        return;
    }
    const std::string textFile = ToNativePath(text.c_str());
    if (!MakeFolderFor(text)) {
        SayNotSaved(self, textFile, SystemErrorText(GetLastError()));
        return;
    }
    std::ofstream out(textFile);
    out << ReportText(said, report.source, report.window);
    out.close();
    if (!out) {
        SayNotSaved(self, textFile, std::strerror(errno));
        return;
    }
    // The picture lies beside the text it belongs to, wherever that went.
    const std::string picture = text.substr(0, text.size() - std::strlen(kTextName)) + kPictureName;
    const std::string pictureFile = ToNativePath(picture.c_str());
    if (report.window && IsWindow(report.window)) {
        if (!WriteWindowPicture(report.window, picture, &why)) {
            SayNotSaved(self, pictureFile, why);
        }
    } else if (!RemoveOldPicture(pictureFile, &why)) {
        const std::string message =
            "The bug report was saved, but the picture of an earlier report beside it, " + pictureFile +
            ", could not be removed: " + why + ".";
        MessageBoxA(self, message.c_str(), kTitle, MB_OK | MB_ICONERROR);
    }
}

LRESULT CALLBACK BugReportProc(HWND self, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* report = reinterpret_cast<Report*>(GetWindowLongPtrA(self, GWLP_USERDATA));
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK && report) {
                Save(self, *report);
                DestroyWindow(self);
            } else if (LOWORD(wParam) == IDCANCEL) {
                DestroyWindow(self);
            }
            return 0;
        case DM_GETDEFID:
            return MAKELONG(IDOK, DC_HASDEFID);
        default:
            return DefWindowProcA(self, message, wParam, lParam);
    }
}

HWND Child(HWND parent, LPCSTR className, LPCSTR text, DWORD style, int id, RECT r) {
    HWND child =
        CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                        r.bottom - r.top, parent, reinterpret_cast<HMENU>(intptr_t(id)), nullptr, nullptr);
    SendMessageA(child, WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)), 0);
    return child;
}

}  // namespace

void BugReport(char* source, HWND window) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = BugReportProc;
    windowClass.lpszClassName = kClassName;
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    RegisterClassA(&windowClass);  // fails harmlessly when registered before

    Report report = {source ? source : "", window};
    int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
    HWND self = CreateWindowExA(WS_EX_TOPMOST, kClassName, kTitle, WS_POPUP | WS_CAPTION | WS_SYSMENU, x, y,
                                kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
    if (!self) {
        return;
    }
    SetWindowLongPtrA(self, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&report));
    RECT client;
    GetClientRect(self, &client);
    Child(self, WC_STATIC, "What happened? Describe what you saw and what you expected.", SS_LEFT, -1,
          RECT{12, 10, client.right - 12, 26});
    HWND text =
        Child(self, WC_EDIT, "", WS_TABSTOP | ES_AUTOHSCROLL, kTextId, RECT{12, 32, client.right - 12, 54});
    Child(self, WC_STATIC,
          "Save writes the report and a picture of the game window where the program keeps its options.",
          SS_LEFT, -1, RECT{12, 66, client.right - 12, 98});
    Child(self, WC_BUTTON, "Save", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK,
          RECT{client.right - 180, client.bottom - 36, client.right - 96, client.bottom - 12});
    Child(self, WC_BUTTON, "Cancel", WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL,
          RECT{client.right - 88, client.bottom - 36, client.right - 12, client.bottom - 12});
    ShowWindow(self, SW_SHOW);
    SetFocus(text);
    UpdateWindow(self);
    // The window's own modal loop: it ends when the window is gone; a quit request is handed on to the
    // loop outside.
    MSG msg = {};
    while (IsWindow(self) && GetMessageA(&msg, nullptr, 0, 0)) {
        if (!IsDialogMessageA(self, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    if (msg.message == WM_QUIT) {
        PostQuitMessage(int(msg.wParam));
    }
}
