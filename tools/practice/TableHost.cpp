/*
 * Hosts a Table on the simulated desktop as a browser window whose page child shows the table's
 * View, plus one dialog window for each question that comes as a window. The constructor creates
 * the windows, wires mouse, key and resize callbacks, starts the table at the desktop's time and
 * sets a 50 ms timer. Each tick, Refresh advances the table's clock, redraws the page only when
 * the table's Version has changed, and then opens or closes the question windows to match the
 * view. Mouse points on the browser are turned into anchor-relative offsets, the reverse of
 * WindowPoint, before they reach the table.
 */
#include "tools/practice/TableHost.h"

#include <algorithm>
#include <map>

#include "res/GameColours.h"
#include "tools/practice/PageRenderer.h"
#include "tools/practice/QuestionWindowPicture.h"
#include "tools/practice/Questions.h"

namespace practice {

namespace {

constexpr UINT kRefreshMs = 50;
constexpr UINT kVirtualKeyZero = 0x30;

// OnTimer is static and receives only the timer id, so this map from id to host is how a tick
// finds its TableHost; the function-local static is built on first use.
std::map<UINT_PTR, TableHost*>& Hosts() {
    static std::map<UINT_PTR, TableHost*> hosts;
    return hosts;
}

// Copies a canvas into a window's 32-bit picture, row by row, clipped to the picture.
void Blit(const Canvas& from, Surface& to, int x, int y) {
    // Clipping example: x = -10, a canvas 100 wide and a surface 50 wide give left = 10 and right
    // = min(100, 60) = 60, so canvas columns 10 to 59 land on surface columns 0 to 49.
    const int left = std::max(0, -x);
    const int right = std::min(from.Width(), to.Width() - x);
    for (int row = std::max(0, -y); row < from.Height() && y + row < to.Height(); ++row) {
        uint8_t* out = to.Row(y + row) + 4 * (x + left);
        for (int col = left; col < right; ++col, out += 4) {
            const Colour c = from.At(col, row);
            // Each surface pixel is four bytes in blue, green, red order, with the fourth byte
            // left at zero.
            out[0] = c.b;
            out[1] = c.g;
            out[2] = c.r;
            out[3] = 0;
        }
    }
}

RECT WindowRectOf(HWND window) {
    // Starts at zero so that callers see an all-zero rect if GetWindowRect does not fill it.
    RECT r{0, 0, 0, 0};
    GetWindowRect(window, &r);
    return r;
}

}  // namespace

TableHost::TableHost(Table& table, sim::SimDesktop& desktop, POINT at) : table_(table), desktop_(desktop) {
    sim::ForeignWindowParams params;
    params.className = "Chrome_WidgetWin_1";
    params.title = "Dominoes - Games Portal - Chromium";
    // The outer rect is the 848 x 600 page plus the frame; at (40, 30) it runs to x = 40 + 8 + 848
    // + 8 = 904 and y = 30 + 80 + 600 + 8 = 718.
    params.rect =
        RECT{at.x, at.y, at.x + kFrameLeft + 848 + kFrameRight, at.y + kFrameTop + 600 + kFrameBottom};
    params.clientInset = RECT{kFrameLeft, kFrameTop, kFrameRight, kFrameBottom};
    browser_ = desktop_.CreateForeignWindow(params);
    sim::ChildParams child;
    child.className = "Chrome_RenderWidgetHostHWND";
    child.text = "Dominoes";
    child.rect = RECT{0, 0, 848, 600};
    page_ = desktop_.AddChild(browser_, child);

    sim::ForeignWindowCallbacks callbacks;
    callbacks.onMouse = [this](const sim::MouseEvent& e) { OnBrowserMouse(e); };
    callbacks.onKey = [this](const sim::KeyEvent& e) { OnKey(e); };
    callbacks.onSetWindowPos = [](WindowPosRequest&) { return true; };
    callbacks.onResized = [this] { OnResized(); };
    desktop_.SetCallbacks(browser_, callbacks);

    // The table is started before the first paint so that the first Refresh draws the opened
    // table.
    table_.Start(desktop_.Now());
    PaintChrome();
    // With no window, SetTimer returns a fresh id, and OnTimer later receives that id; registering
    // it right away lets the first tick find this host.
    timer_ = SetTimer(nullptr, 0, kRefreshMs, &TableHost::OnTimer);
    Hosts()[timer_] = this;
    Refresh();
}

TableHost::~TableHost() {
    // The timer is killed and unregistered before any window closes, so no later tick reaches a
    // host that is being destroyed.
    KillTimer(nullptr, timer_);
    Hosts().erase(timer_);
    for (HWND& w : questions_) {
        if (w) {
            desktop_.Close(w);
            w = nullptr;
        }
    }
    desktop_.Close(browser_);
}

void CALLBACK TableHost::OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
    auto it = Hosts().find(id);
    if (it != Hosts().end()) {
        it->second->Refresh();
    }
}

POINT TableHost::WindowPoint(Offset p) const {
    // Example: Offset {0, 0} maps to (8 + anchor dx, 80 + anchor dy) in window coordinates.
    return POINT{kFrameLeft + layout::kAnchorInPage.dx + p.dx, kFrameTop + layout::kAnchorInPage.dy + p.dy};
}

POINT TableHost::ScreenPoint(Offset p) const {
    const RECT r = WindowRectOf(browser_);
    const POINT w = WindowPoint(p);
    return POINT{r.left + w.x, r.top + w.y};
}

POINT TableHost::AnswerScreenPoint(PopupKind kind, int answer) const {
    const HWND w = QuestionWindow(kind);
    if (!w) {
        // Returns (-1, -1) while the question is not shown as its own window.
        return POINT{-1, -1};
    }
    const RECT r = WindowRectOf(w);
    const Box b = WindowAnswerBox(kind, answer);
    return POINT{r.left + b.l + b.Width() / 2, r.top + b.t + b.Height() / 2};
}

void TableHost::Refresh() {
    table_.Update(desktop_.Now());
    // The page is redrawn only when the Version has moved, but the question windows are synced on
    // every tick.
    if (table_.Version() != paintedVersion_) {
        Repaint();
    }
    SyncQuestionWindows(table_.CurrentView());
}

void TableHost::Repaint() {
    paintedVersion_ = table_.Version();
    // The canvas is rebuilt only when the page size has changed since the last paint.
    if (pageCanvas_.Width() != pageWidth_ || pageCanvas_.Height() != pageHeight_) {
        pageCanvas_ = Canvas(pageWidth_, pageHeight_);
    }
    RenderPageInto(table_.CurrentView(), pageCanvas_);
    Blit(pageCanvas_, desktop_.Picture(browser_), kFrameLeft, kFrameTop);
}

// The browser's own frame: tab strip and toolbar above the page, thin borders around it.
void TableHost::PaintChrome() {
    Surface& s = desktop_.Picture(browser_);
    const LONG w = s.Width();
    const LONG h = s.Height();
    s.Fill(RECT{0, 0, w, h}, GameColours::BrowserChrome.Ref());
    s.Fill(RECT{0, 0, w, 34}, Colour{204, 208, 216}.Ref());
    s.Fill(RECT{12, 6, 220, 34}, GameColours::BrowserChrome.Ref());
    s.Fill(RECT{90, 44, w - 90, 70}, Colour{255, 255, 255}.Ref());
}

void TableHost::OnResized() {
    const RECT r = WindowRectOf(browser_);
    // The page takes whatever the resized window leaves inside the fixed frame widths.
    pageWidth_ = (r.right - r.left) - kFrameLeft - kFrameRight;
    pageHeight_ = (r.bottom - r.top) - kFrameTop - kFrameBottom;
    desktop_.SetChildRect(page_, RECT{0, 0, pageWidth_, pageHeight_});
    table_.SetPageSize(pageWidth_, pageHeight_);
    PaintChrome();
    Repaint();
}

void TableHost::OnBrowserMouse(const sim::MouseEvent& e) {
    // Only primary presses and releases matter; moves are dropped, so the table judges a drag only
    // from where it starts and where it ends.
    if (e.button != sim::MouseButton::Primary || e.action == sim::MouseAction::Move) {
        return;
    }
    // Advancing the clock first lets anything that fell due before this input happen before the
    // input is applied.
    table_.Update(desktop_.Now());
    const Offset p{e.point.x - kFrameLeft - layout::kAnchorInPage.dx,
                   e.point.y - kFrameTop - layout::kAnchorInPage.dy};
    if (e.action == sim::MouseAction::Down) {
        table_.MouseDown(p);
    } else {
        table_.MouseUp(p);
    }
    if (table_.Version() != paintedVersion_) {
        Repaint();
    }
}

void TableHost::OnKey(const sim::KeyEvent& e) {
    if (e.virtualKey == VK_CONTROL) {
        controlDown_ = e.down;
    } else if (e.virtualKey == kVirtualKeyZero && e.down && controlDown_) {
        ++zoomResets_;
    }
}

// Opens the windows of questions that came as windows and closes those that went; windows are opened
// and closed here only, never inside one of their own input callbacks.
void TableHost::SyncQuestionWindows(const View& view) {
    for (int k = 0; k < kPopupKinds; ++k) {
        const bool wanted = view.popups[k] == PopupForm::Window;
        if (wanted && !questions_[k]) {
            questions_[k] = OpenQuestionWindow(static_cast<PopupKind>(k));
        } else if (!wanted && questions_[k]) {
            desktop_.Close(questions_[k]);
            questions_[k] = nullptr;
        }
    }
}

HWND TableHost::OpenQuestionWindow(PopupKind kind) {
    // Over the page's lower right, where nothing is read, so the game keeps reading true beneath it.
    const RECT b = WindowRectOf(browser_);
    // The window sits 40 and 110 pixels right of and below the page anchor.
    const POINT at{b.left + kFrameLeft + layout::kAnchorInPage.dx + 40,
                   b.top + kFrameTop + layout::kAnchorInPage.dy + 110};
    sim::ForeignWindowParams params;
    params.className = "#32770";
    params.title = ArtOf(kind).title;
    params.rect = RECT{at.x, at.y, at.x + kQuestionWindowWidth, at.y + kQuestionWindowHeight};
    params.clientInset = RECT{kQuestionFrameSide, kQuestionFrameTop, kQuestionFrameSide, kQuestionFrameSide};
    params.style = 0x94C80000;  // WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU
    const HWND w = desktop_.CreateForeignWindow(params);

    // The dialog's picture is drawn once, when the window opens; it is not redrawn on refresh.
    Blit(QuestionWindowPicture(kind), desktop_.Picture(w), 0, 0);

    sim::ForeignWindowCallbacks callbacks;
    callbacks.onMouse = [this, kind](const sim::MouseEvent& e) {
        // An answer counts only on a primary button release that falls inside one of the answer
        // boxes.
        if (e.button != sim::MouseButton::Primary || e.action != sim::MouseAction::Up) {
            return;
        }
        for (int a = 0; a < ArtOf(kind).answerCount; ++a) {
            if (WindowAnswerBox(kind, a).Contains(e.point.x, e.point.y)) {
                // The clock is brought up to date before the answer so the answer applies at the
                // desktop's current time.
                table_.Update(desktop_.Now());
                table_.AnswerQuestion(kind, a);
                Repaint();
            }
        }
    };
    desktop_.SetCallbacks(w, callbacks);
    return w;
}

}  // namespace practice
