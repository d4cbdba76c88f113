// The practice table on the simulated desktop, as the assistant finds the online game: a browser window
// (class "Chrome_WidgetWin_1") with its frame around a page child (class "Chrome_RenderWidgetHostHWND",
// 848 x 600), the page drawn from the table's View, and each question that comes as a window in a window
// of its own (dialog class "#32770", smaller than a game window, titled exactly as the game titles it).
// Mouse input that SendInput delivers to these windows goes to the table; a timer on the desktop's
// virtual clock runs the table's clock.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Windows.h"
#include "platform/sim/SimDesktop.h"
#include "tools/practice/Table.h"
#include "tools/resgen/Canvas.h"

namespace practice {

class TableHost {
public:
    static constexpr int kFrameLeft = 8;
    static constexpr int kFrameTop = 80;
    static constexpr int kFrameRight = 8;
    static constexpr int kFrameBottom = 8;

    // Opens the browser window with its top-left corner at screen point `at`.
    TableHost(Table& table, sim::SimDesktop& desktop, POINT at = POINT{40, 30});
    ~TableHost();
    TableHost(const TableHost&) = delete;
    TableHost& operator=(const TableHost&) = delete;

    HWND Browser() const { return browser_; }
    HWND Page() const { return page_; }
    // The question's own window, or null while it is not shown as one.
    HWND QuestionWindow(PopupKind kind) const { return questions_[static_cast<int>(kind)]; }

    // Where an anchor-relative point of the page is, window-relative and on the screen.
    POINT WindowPoint(Offset p) const;
    POINT ScreenPoint(Offset p) const;
    // The screen point of the middle of an answer in a question's own window.
    POINT AnswerScreenPoint(PopupKind kind, int answer) const;
    // Ctrl+0 presses the page has received (the browser's zoom reset).
    int ZoomResets() const { return zoomResets_; }

    // Brings the windows up to the table's state now (the timer does it every 50 ms).
    void Refresh();

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD);
    void OnBrowserMouse(const sim::MouseEvent& e);
    void OnKey(const sim::KeyEvent& e);
    void OnResized();
    void Repaint();
    void SyncQuestionWindows(const View& view);
    HWND OpenQuestionWindow(PopupKind kind);
    void PaintChrome();

    Table& table_;
    sim::SimDesktop& desktop_;
    HWND browser_ = nullptr;
    HWND page_ = nullptr;
    std::array<HWND, kPopupKinds> questions_{};
    UINT_PTR timer_ = 0;
    uint64_t paintedVersion_ = 0;
    int pageWidth_ = 848;
    int pageHeight_ = 600;
    bool controlDown_ = false;
    int zoomResets_ = 0;
    Canvas pageCanvas_;
};

}  // namespace practice
