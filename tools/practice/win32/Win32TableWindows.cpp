/*
 * Hosts the practice table in real windows: a top-level frame, a page child below a tool bar, and
 * a pop-up for each question shown as a window. Each window finds its host through its user data.
 * A mouse event on the page or a question window first advances the table to Now() and then passes
 * the event on. Refresh then re-renders the page canvas only when the table's version has changed,
 * and opens or closes question windows to match the current View. Painting only copies a picture
 * that is already rendered.
 */
#include "tools/practice/win32/Win32TableWindows.h"

#include "tools/practice/PageRenderer.h"
#include "tools/practice/QuestionWindowPicture.h"
#include "tools/practice/Questions.h"

namespace practice {

namespace {

// The frame and page register under these class names, and question windows under their own.
const char kBrowserClass[] = "Chrome_WidgetWin_1";
const char kPageClass[] = "Chrome_RenderWidgetHostHWND";
const char kQuestionClass[] = "ZemboPracticeQuestion";

// Where a question's window opens: over the page's lower right, where nothing is read, as on the other
// desktops the table is hosted on.
constexpr Offset kQuestionFromAnchor{40, 110};

// The table's windows find their host through the window's user data.
Win32TableWindows* HostOf(HWND window) {
    return reinterpret_cast<Win32TableWindows*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

}  // namespace

// Packs each Colour as 0x00RRGGBB into a top-down 32-bit buffer. The whole picture is sent at (0,
// 0), whatever part needs painting.
void ShowCanvas(HDC dc, const Canvas& picture) {
    const int w = picture.Width();
    const int h = picture.Height();
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Colour c = picture.At(x, y);
            pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
        }
    }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, 0, 0, DWORD(w), DWORD(h), 0, 0, 0, UINT(h), pixels.data(), &info, DIB_RGB_COLORS);
}

Win32TableWindows::~Win32TableWindows() {
    // Question windows go first. The page is a child of the frame and is destroyed with it.
    for (HWND question : questions_) {
        if (question) {
            DestroyWindow(question);
        }
    }
    // BrowserProc clears browser_ when the frame is destroyed, so a frame the user already closed
    // is not destroyed again.
    if (browser_ && IsWindow(browser_)) {
        DestroyWindow(browser_);
    }
}

bool Win32TableWindows::Open(int x, int y, uint64_t now) {
    // Now() subtracts this from the system tick count. Passing the tick count at opening makes
    // table time start near 0.
    openedAt_ = now;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA c = {};
    c.hInstance = instance;
    c.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    c.lpfnWndProc = PageProc;
    c.lpszClassName = kPageClass;
    RegisterClassA(&c);
    c.lpfnWndProc = QuestionProc;
    c.lpszClassName = kQuestionClass;
    RegisterClassA(&c);
    // The same class record is reused. Only the frame class gets a background brush, and it is
    // unregistered first so that it is registered again with that brush. The page and question
    // windows paint their whole area themselves.
    c.lpfnWndProc = BrowserProc;
    c.lpszClassName = kBrowserClass;
    UnregisterClassA(kBrowserClass, instance);
    c.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    RegisterClassA(&c);

    // The frame's outer size is worked out from a client area holding the tool bar and the page.
    RECT frame = {0, 0, layout::kPageWidth, layout::kPageHeight + kToolBarHeight};
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    browser_ = CreateWindowExA(0, kBrowserClass, kTitle, style, x, y, frame.right - frame.left,
                               frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (!browser_) {
        return false;
    }
    // User data is set after creation. Messages sent during creation find no host and get default
    // handling.
    SetWindowLongPtrA(browser_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    page_ = CreateWindowExA(0, kPageClass, "", WS_CHILD | WS_VISIBLE, 0, kToolBarHeight, layout::kPageWidth,
                            layout::kPageHeight, browser_, nullptr, instance, nullptr);
    if (!page_) {
        return false;
    }
    SetWindowLongPtrA(page_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(browser_, SW_SHOW);
    UpdateWindow(browser_);
    return true;
}

uint64_t Win32TableWindows::Now() const {
    return GetTickCount64() - openedAt_;
}

void Win32TableWindows::Refresh() {
    // Skipping unchanged versions avoids re-rendering. The canvas is rendered before the
    // invalidation, so the next WM_PAINT shows the new state; FALSE skips erasing.
    if (table_.Version() != paintedVersion_) {
        paintedVersion_ = table_.Version();
        RenderPageInto(table_.CurrentView(), pageCanvas_);
        InvalidateRect(page_, nullptr, FALSE);
    }
    // Question windows are synced on every call, even when the page is unchanged.
    SyncQuestionWindows();
}

LRESULT CALLBACK Win32TableWindows::BrowserProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Destroying the frame ends the message loop.
    if (message == WM_DESTROY && HostOf(window)) {
        HostOf(window)->browser_ = nullptr;
        PostQuitMessage(0);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK Win32TableWindows::PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Win32TableWindows* host = HostOf(window);
    if (!host) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            ShowCanvas(dc, host->pageCanvas_);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_LBUTTONDOWN:
            // Capture lets the release arrive even outside the page. Coordinates are signed and
            // can then be negative.
            SetCapture(window);
            host->OnPageMouse(true, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return 0;
        case WM_LBUTTONUP:
            ReleaseCapture();
            host->OnPageMouse(false, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK Win32TableWindows::QuestionProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Win32TableWindows* host = HostOf(window);
    // A window not yet stored in questions_, or already removed from it, gets default handling.
    const int kind = host ? host->QuestionOf(window) : -1;
    if (kind < 0) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            ShowCanvas(dc, QuestionWindowPicture(static_cast<PopupKind>(kind)));
            EndPaint(window, &paint);
            return 0;
        }
        // Answers are taken on button release only.
        case WM_LBUTTONUP:
            host->OnQuestionMouse(kind, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

void Win32TableWindows::OnPageMouse(bool press, int x, int y) {
    // The table's time is brought up to date before the event is handled, so the event lands in
    // the current state.
    table_.Update(Now());
    // Page coordinates become table coordinates relative to the anchor. Example: a click at anchor
    // + (10, 5) reaches the table as (10, 5).
    const Offset p{x - layout::kAnchorInPage.dx, y - layout::kAnchorInPage.dy};
    if (press) {
        table_.MouseDown(p);
    } else {
        table_.MouseUp(p);
    }
    Refresh();
}

void Win32TableWindows::OnQuestionMouse(int kind, int x, int y) {
    const PopupKind k = static_cast<PopupKind>(kind);
    // The first answer box that contains the point answers the question. A click outside every box
    // does nothing.
    for (int a = 0; a < ArtOf(k).answerCount; ++a) {
        if (WindowAnswerBox(k, a).Contains(x, y)) {
            table_.Update(Now());
            table_.AnswerQuestion(k, a);
            Refresh();
            return;
        }
    }
}

// Opens the windows of questions that came as windows and closes those that went.
void Win32TableWindows::SyncQuestionWindows() {
    const View view = table_.CurrentView();
    for (int k = 0; k < kPopupKinds; ++k) {
        const bool wanted = view.popups[k] == PopupForm::Window;
        if (wanted && !questions_[k]) {
            // If creation fails the slot stays empty, and the next Refresh tries again.
            questions_[k] = OpenQuestionWindow(static_cast<PopupKind>(k));
        } else if (!wanted && questions_[k]) {
            HWND gone = questions_[k];
            // The slot is cleared before destruction, so messages during it give kind -1 and
            // default handling.
            questions_[k] = nullptr;
            DestroyWindow(gone);
        }
    }
}

// A frameless pop-up owned by the browser: the picture draws its own caption and frame, so window and
// picture coordinates are one.
HWND Win32TableWindows::OpenQuestionWindow(PopupKind kind) {
    // Pop-up windows are placed in screen coordinates, so the point inside the page is converted.
    POINT at = {layout::kAnchorInPage.dx + kQuestionFromAnchor.dx,
                layout::kAnchorInPage.dy + kQuestionFromAnchor.dy};
    ClientToScreen(page_, &at);
    HWND window =
        CreateWindowExA(0, kQuestionClass, ArtOf(kind).title, WS_POPUP, at.x, at.y, kQuestionWindowWidth,
                        kQuestionWindowHeight, browser_, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (window) {
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        questions_[static_cast<int>(kind)] = window;
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
    }
    return window;
}

int Win32TableWindows::QuestionOf(HWND window) const {
    for (int k = 0; k < kPopupKinds; ++k) {
        // The null test keeps a null window from matching an empty slot.
        if (questions_[k] && questions_[k] == window) {
            return k;
        }
    }
    return -1;
}

}  // namespace practice
