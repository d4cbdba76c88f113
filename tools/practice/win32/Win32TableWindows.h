// The practice table on the real Windows desktop, as a browser shows the online game there: a top-level
// window of class "Chrome_WidgetWin_1" with a tool bar above its page child (class
// "Chrome_RenderWidgetHostHWND", 848 x 600), the page drawn from the table's View, and each question that
// comes as a window in a window of its own, titled exactly as the game titles it. Mouse presses and
// releases on the page go to the table anchor-relative; a release on an answer in a question's window
// answers it. The windows belong to the thread that opens them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Windows.h"
#include "tools/practice/Table.h"
#include "tools/resgen/Canvas.h"

namespace practice {

class Win32TableWindows {
public:
    static constexpr const char* kTitle = "Dominoes - Practice Table";
    static constexpr int kToolBarHeight = 64;

    explicit Win32TableWindows(Table& table) : table_(table) {}
    ~Win32TableWindows();
    Win32TableWindows(const Win32TableWindows&) = delete;
    Win32TableWindows& operator=(const Win32TableWindows&) = delete;

    // Opens the browser window with its top-left corner at (x, y); false when the windows can't be made.
    bool Open(int x, int y, uint64_t now);
    // Brings the windows up to the table's state (redrawing the page when it changed).
    void Refresh();
    // The table's clock in milliseconds since Open.
    uint64_t Now() const;

    HWND Browser() const { return browser_; }
    HWND Page() const { return page_; }

private:
    static LRESULT CALLBACK BrowserProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK QuestionProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void OnPageMouse(bool press, int x, int y);
    void OnQuestionMouse(int kind, int x, int y);
    void SyncQuestionWindows();
    HWND OpenQuestionWindow(PopupKind kind);
    int QuestionOf(HWND window) const;

    Table& table_;
    HWND browser_ = nullptr;
    HWND page_ = nullptr;
    std::array<HWND, kPopupKinds> questions_{};
    uint64_t openedAt_ = 0;
    uint64_t paintedVersion_ = 0;
    Canvas pageCanvas_{layout::kPageWidth, layout::kPageHeight};
};

// Shows a picture in a window's DC at (0, 0), as 32-bit pixels.
void ShowCanvas(HDC dc, const Canvas& picture);

}  // namespace practice
