// The program's own windows on an X display: a framed window with the manager's title, minimize and
// close boxes whose use comes back as WM_CLOSE and SC_MINIMIZE, its pixels on the screen where the
// model puts its client area, pointer input as messages, always-on-top, pop-ups outside the manager,
// and the tray (docked when there is one, an ordinary minimize when there is none).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/Windows.h"
#include "platform/gdi/Surface.h"
#include "platform/x11/XClients.h"
#include "tests/x11/TestTray.h"
#include "tests/x11/X11Fixture.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

const COLORREF kFace = RGB(0x20, 0x60, 0xC0);
const COLORREF kOwnerDrawn = RGB(0xE0, 0x40, 0x20);
const UINT kTrayMessage = WM_USER + 25;
const UINT kTaskbarCreated = RegisterWindowMessageA("TaskbarCreated");

std::vector<MSG>& Seen() {
    static std::vector<MSG> seen;
    return seen;
}

LRESULT CALLBACK TestProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kTaskbarCreated) {
        Seen().push_back(MSG{window, message, wParam, lParam, 0, {0, 0}});
        return 0;
    }
    switch (message) {
        case WM_CLOSE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case kTrayMessage:
            Seen().push_back(MSG{window, message, wParam, lParam, 0, {0, 0}});
            return 0;
        case WM_SYSCOMMAND:
            Seen().push_back(MSG{window, message, wParam, lParam, 0, {0, 0}});
            break;
        case WM_DRAWITEM: {
            // An owner-drawn child paints through its parent, into the picture the parent shares.
            auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            HBRUSH brush = CreateSolidBrush(kOwnerDrawn);
            FillRect(item->hDC, &item->rcItem, brush);
            DeleteObject(brush);
            return TRUE;
        }
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            RECT client;
            GetClientRect(window, &client);
            // The face is copied in whole from a bitmap, as a skinned window does.
            HDC face = CreateCompatibleDC(dc);
            HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
            HGDIOBJ previous = SelectObject(face, bitmap);
            HBRUSH brush = CreateSolidBrush(kFace);
            FillRect(face, &client, brush);
            DeleteObject(brush);
            BitBlt(dc, 0, 0, client.right, client.bottom, face, 0, 0, SRCCOPY);
            SelectObject(face, previous);
            DeleteObject(bitmap);
            DeleteDC(face);
            EndPaint(window, &paint);
            return 0;
        }
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool Received(UINT message, WPARAM wParam = 0, bool anyWParam = true) {
    for (const MSG& msg : Seen()) {
        if (msg.message == message && (anyWParam || msg.wParam == wParam)) {
            return true;
        }
    }
    return false;
}

class X11OwnWindowTest : public X11Fixture {
protected:
    void SetUp() override {
        X11Fixture::SetUp();
        Seen().clear();
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = TestProc;
        windowClass.lpszClassName = "ZemboX11Test";
        RegisterClassA(&windowClass);
    }

    void TearDown() override {
        if (window_) {
            DestroyWindow(window_);
        }
        X11Fixture::TearDown();
    }

    HWND Open(DWORD style, DWORD exStyle = 0) {
        window_ = CreateWindowExA(exStyle, "ZemboX11Test", "Zembo test", style, 200, 200, 300, 200, nullptr,
                                  nullptr, nullptr, nullptr);
        ShowWindow(window_, SW_SHOW);
        UpdateWindow(window_);
        return window_;
    }

    // Runs the message loop until `done` holds (two seconds at most), waiting on the connection.
    bool PumpUntil(const std::function<bool()>& done) {
        return x11test::Eventually([&] {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            return done();
        });
    }

    COLORREF ScreenAt(POINT point) {
        Surface pixel(1, 1, 32);
        CurrentBackend().ReadScreen(point.x, point.y, pixel);
        return pixel.Get(0, 0);
    }

    HWND window_ = nullptr;
};

const DWORD kDialogStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

TEST_F(X11OwnWindowTest, FramedWindowShowsItsClientAreaWhereTheModelSays) {
    HWND window = Open(kDialogStyle);
    x11::XId id = Desktop().XWindowOf(window);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(Client().Title(id), "Zembo test");
    EXPECT_FALSE(Client().IsOverrideRedirect(id));
    ASSERT_TRUE(PumpUntil([&] { return Client().FrameExtents(id).size() == 4; })) << "the manager frames it";

    // Once framed, the model's client area is where the X window is, and shows the window's pixels.
    int x = 0, y = 0;
    ASSERT_TRUE(PumpUntil([&] {
        POINT origin = {0, 0};
        ClientToScreen(window, &origin);
        Client().ClientOrigin(id, x, y);
        return origin.x == x && origin.y == y;
    }));
    RECT client = {};
    GetClientRect(window, &client);
    ASSERT_GT(client.right, 0);
    EXPECT_TRUE(PumpUntil([&] {
        return ScreenAt(POINT{x + client.right / 2, y + client.bottom / 2}) == kFace;
    }));
    EXPECT_EQ(ScreenAt(POINT{x, y}), kFace);
    EXPECT_EQ(ScreenAt(POINT{x + client.right - 1, y + client.bottom - 1}), kFace);

    // A pointer press there arrives with client coordinates.
    SetCursorPos(x + 10, y + 20);
    INPUT press[2] = {};
    press[0].type = press[1].type = INPUT_MOUSE;
    press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, press, sizeof(INPUT));
    ASSERT_TRUE(PumpUntil([] { return Received(WM_LBUTTONUP); }));
    for (const MSG& msg : Seen()) {
        if (msg.message == WM_LBUTTONDOWN) {
            EXPECT_EQ(LOWORD(msg.lParam), 10);
            EXPECT_EQ(HIWORD(msg.lParam), 20);
        }
    }
}

// A child's painting shows on the screen with its parent's, and a repaint of another part of the
// parent does not cover it.
TEST_F(X11OwnWindowTest, OwnerDrawnChildButtonAppearsOnTheScreen) {
    HWND window = CreateWindowExA(0, "ZemboX11Test", "Zembo test", kDialogStyle, 200, 200, 300, 200, nullptr,
                                  nullptr, nullptr, nullptr);
    window_ = window;
    CreateWindowExA(0, WC_BUTTON, "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 40, 50, 100, 30, window,
                    reinterpret_cast<HMENU>(1003), nullptr, nullptr);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    x11::XId id = Desktop().XWindowOf(window);
    ASSERT_TRUE(PumpUntil([&] { return Client().FrameExtents(id).size() == 4; }));
    int x = 0, y = 0;
    ASSERT_TRUE(PumpUntil([&] {
        Client().ClientOrigin(id, x, y);
        return ScreenAt(POINT{x + 10, y + 10}) == kFace;
    }));
    EXPECT_TRUE(PumpUntil([&] { return ScreenAt(POINT{x + 90, y + 65}) == kOwnerDrawn; }));

    // The parent copies its whole face for a small update elsewhere: the button stays.
    RECT corner = {0, 0, 10, 10};
    InvalidateRect(window, &corner, TRUE);
    ASSERT_TRUE(PumpUntil([&] { return !GetUpdateRect(window, nullptr, FALSE); }));
    EXPECT_EQ(ScreenAt(POINT{x + 90, y + 65}), kOwnerDrawn);
}

// A hidden child draws nothing when the manager resizes the window and everything repaints; shown, it
// appears.
TEST_F(X11OwnWindowTest, AHiddenChildStaysOffTheScreenWhenTheManagerResizesTheWindow) {
    HWND window = CreateWindowExA(0, "ZemboX11Test", "Zembo test", kDialogStyle | WS_THICKFRAME, 200, 200,
                                  300, 200, nullptr, nullptr, nullptr, nullptr);
    window_ = window;
    HWND child = CreateWindowExA(0, WC_BUTTON, "", WS_CHILD | BS_OWNERDRAW, 40, 50, 100, 30, window,
                                 reinterpret_cast<HMENU>(1003), nullptr, nullptr);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    x11::XId id = Desktop().XWindowOf(window);
    ASSERT_TRUE(PumpUntil([&] { return Client().FrameExtents(id).size() == 4; }));
    int x = 0, y = 0;
    ASSERT_TRUE(PumpUntil([&] {
        Client().ClientOrigin(id, x, y);
        return ScreenAt(POINT{x + 90, y + 65}) == kFace;
    }));
    RECT before = {};
    GetClientRect(window, &before);
    Client().Resize(id, int(before.right) + 40, int(before.bottom) + 30);
    ASSERT_TRUE(PumpUntil([&] {
        RECT now = {};
        GetClientRect(window, &now);
        return now.right == before.right + 40 && !GetUpdateRect(window, nullptr, FALSE);
    })) << "the manager resizes it and it repaints";
    Client().ClientOrigin(id, x, y);
    EXPECT_TRUE(PumpUntil([&] { return ScreenAt(POINT{x + 250, y + 10}) == kFace; }));
    EXPECT_EQ(ScreenAt(POINT{x + 90, y + 65}), kFace);
    ShowWindow(child, SW_SHOW);
    EXPECT_TRUE(PumpUntil([&] { return ScreenAt(POINT{x + 90, y + 65}) == kOwnerDrawn; }));
}

TEST_F(X11OwnWindowTest, CloseBoxAndMinimizeComeBackAsMessages) {
    HWND window = Open(kDialogStyle);
    x11::XId id = Desktop().XWindowOf(window);
    ASSERT_TRUE(PumpUntil([&] { return Client().FrameExtents(id).size() == 4; }));

    Client().SendDeleteWindow(id);
    EXPECT_TRUE(PumpUntil([] { return Received(WM_CLOSE); }));
    EXPECT_TRUE(IsWindow(window)) << "closing is the program's decision";

    Client().Iconify(id);
    EXPECT_TRUE(PumpUntil([] { return Received(WM_SYSCOMMAND, SC_MINIMIZE, false); }));
    EXPECT_TRUE(PumpUntil([&] { return IsIconic(window) != FALSE; }));

    ShowWindow(window, SW_RESTORE);
    EXPECT_TRUE(PumpUntil([&] { return Client().IsMapped(id); }));
}

TEST_F(X11OwnWindowTest, TopmostAndPopups) {
    HWND window = Open(kDialogStyle);
    x11::XId id = Desktop().XWindowOf(window);
    ASSERT_TRUE(PumpUntil([&] { return Client().FrameExtents(id).size() == 4; }));
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_TRUE(PumpUntil([&] { return Client().HasState(id, "_NET_WM_STATE_ABOVE"); }));
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_TRUE(PumpUntil([&] { return !Client().HasState(id, "_NET_WM_STATE_ABOVE"); }));

    HWND popup = CreateWindowExA(0, "ZemboX11Test", "", WS_POPUP, 600, 500, 80, 60, nullptr, nullptr, nullptr,
                                 nullptr);
    ShowWindow(popup, SW_SHOWNA);
    x11::XId popupId = Desktop().XWindowOf(popup);
    ASSERT_NE(popupId, 0u);
    EXPECT_TRUE(Client().IsOverrideRedirect(popupId));
    EXPECT_TRUE(PumpUntil([&] {
        return ScreenAt(POINT{640, 530}) == kFace;
    })) << "a pop-up shows its whole window";
    DestroyWindow(popup);
    EXPECT_TRUE(PumpUntil([&] { return !Client().IsMapped(popupId); }));

    // Without shared memory the pixels go through plain requests, to the same effect.
    Desktop().Capture().DisableSharedMemory();
    popup = CreateWindowExA(0, "ZemboX11Test", "", WS_POPUP, 700, 400, 80, 60, nullptr, nullptr, nullptr,
                            nullptr);
    ShowWindow(popup, SW_SHOWNA);
    EXPECT_TRUE(PumpUntil([&] { return ScreenAt(POINT{779, 459}) == kFace; }));
    DestroyWindow(popup);
}

// A dialog owned by a topmost window: topmost itself, and marked for the manager as the owner's
// transient, so that raising the owner (a click on it while the dialog is up) leaves the dialog above.
TEST_F(X11OwnWindowTest, AnOwnedWindowStaysAboveItsOwner) {
    HWND owner = Open(kDialogStyle);
    SetWindowPos(owner, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    HWND owned = CreateWindowExA(0, "ZemboX11Test", "Owned", kDialogStyle, 260, 260, 200, 120, owner, nullptr,
                                 nullptr, nullptr);
    ShowWindow(owned, SW_SHOW);
    const x11::XId ownerId = Desktop().XWindowOf(owner), ownedId = Desktop().XWindowOf(owned);
    ASSERT_TRUE(PumpUntil([&] { return Client().FrameExtents(ownedId).size() == 4; }));
    ::Window transientFor = 0;
    EXPECT_TRUE(XGetTransientForHint(Client().Server().Raw(), ownedId, &transientFor));
    EXPECT_EQ(transientFor, ownerId);
    EXPECT_TRUE(PumpUntil([&] { return Client().HasState(ownedId, "_NET_WM_STATE_ABOVE"); }));

    // The user clicks the owner's caption: the manager raises the owner.
    int x = 0, y = 0;
    Client().ClientOrigin(ownerId, x, y);
    const std::vector<long> extents = Client().FrameExtents(ownerId);
    ASSERT_EQ(extents.size(), 4u);
    ASSERT_TRUE(SetCursorPos(x + 20, y - int(extents[2]) / 2));
    INPUT click[2] = {};
    click[0].type = click[1].type = INPUT_MOUSE;
    click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ASSERT_EQ(SendInput(2, click, sizeof(INPUT)), 2u);
    auto active = [&] {
        ::Display* display = Client().Server().Raw();
        ::Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        x11::XId id = 0;
        if (XGetWindowProperty(display, DefaultRootWindow(display),
                               XInternAtom(display, "_NET_ACTIVE_WINDOW", False), 0, 1, False, XA_WINDOW,
                               &type, &format, &count, &after, &data) == Success &&
            data != nullptr && count == 1) {
            id = *reinterpret_cast<unsigned long*>(data);
        }
        if (data != nullptr) {
            XFree(data);
        }
        return id;
    };
    ASSERT_TRUE(PumpUntil([&] { return active() == ownerId; })) << "the click reached the owner";
    auto position = [&](x11::XId id) {
        std::vector<x11::XId> stack = x11::StackedClients(Client().Server());
        return std::find(stack.begin(), stack.end(), id) - stack.begin();
    };
    // The manager restacks in its own time after the activation: the order is watched for a while.
    bool alwaysAbove = true;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    while (alwaysAbove && std::chrono::steady_clock::now() < until) {
        PumpUntil([] { return true; });
        alwaysAbove = position(ownedId) > position(ownerId);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(alwaysAbove) << "the owned window stays above its raised owner";
    DestroyWindow(owned);
}

TEST_F(X11OwnWindowTest, TheWindowSaysWhichProcessOwnsIt) {
    HWND window = Open(kDialogStyle);
    EXPECT_EQ(Client().OwningProcess(Desktop().XWindowOf(window)), long(getpid()));
}

NOTIFYICONDATAA TrayData(HWND window) {
    NOTIFYICONDATAA data = {};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = 1;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kTrayMessage;
    data.hIcon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(128));
    return data;
}

TEST_F(X11OwnWindowTest, WithoutATrayTheWindowIsMinimizedInstead) {
    ASSERT_FALSE(Desktop().HasTray());
    HWND window = Open(kDialogStyle);
    NOTIFYICONDATAA data = TrayData(window);
    EXPECT_FALSE(Shell_NotifyIconA(NIM_ADD, &data));
    EXPECT_TRUE(IsIconic(window));
    x11::XId id = Desktop().XWindowOf(window);
    EXPECT_TRUE(PumpUntil([&] { return !Client().IsMapped(id); })) << "iconified, not lost";
    EXPECT_FALSE(Shell_NotifyIconA(NIM_DELETE, &data));
}

TEST_F(X11OwnWindowTest, TrayDocksTheIconAndReportsClicks) {
    struct Tray {
        Tray() : started(Display().StartTray()) {}
        ~Tray() { Display().StopTray(); }
        bool started;
    } tray;
    ASSERT_TRUE(tray.started);
    HWND window = Open(kDialogStyle);
    NOTIFYICONDATAA data = TrayData(window);
    ASSERT_TRUE(Shell_NotifyIconA(NIM_ADD, &data));
    EXPECT_FALSE(Shell_NotifyIconA(NIM_ADD, &data)) << "already shown";
    x11::XId icon = Desktop().TrayIconWindow(window, 1);
    ASSERT_NE(icon, 0u);
    EXPECT_TRUE(PumpUntil([&] {
        return Client().IsMapped(icon) && Client().ParentOf(icon) != Client().Server().Root();
    })) << "the tray embeds and maps the icon";

    // The tray places and sizes the icon after mapping it: clicked once it has stopped moving.
    int x = -1, y = -1, steady = 0;
    ASSERT_TRUE(PumpUntil([&] {
        int nowX = 0, nowY = 0;
        Client().ClientOrigin(icon, nowX, nowY);
        steady = nowX == x && nowY == y ? steady + 1 : 0;
        x = nowX;
        y = nowY;
        return steady >= 10;
    }));
    SetCursorPos(x + 4, y + 4);
    INPUT click[4] = {};
    for (int i = 0; i < 4; ++i) {
        click[i].type = INPUT_MOUSE;
        click[i].mi.dwFlags = i % 2 ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN;
    }
    SendInput(4, click, sizeof(INPUT));
    ASSERT_TRUE(PumpUntil([] {
        int count = 0;
        for (const MSG& msg : Seen()) {
            count += msg.message == kTrayMessage;
        }
        return count == 4;
    }));
    std::vector<LPARAM> mouse;
    for (const MSG& msg : Seen()) {
        if (msg.message == kTrayMessage) {
            EXPECT_EQ(msg.wParam, 1u);
            mouse.push_back(msg.lParam);
        }
    }
    EXPECT_EQ(mouse, (std::vector<LPARAM>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));

    EXPECT_TRUE(Shell_NotifyIconA(NIM_DELETE, &data));
    EXPECT_EQ(Desktop().TrayIconWindow(window, 1), 0u);
}

// A tray that goes away takes the icon with it, however it held it: its window is told, as of a taskbar
// started again, and the icon is forgotten. A tray that comes later gets the icon when it is added again.
TEST_F(X11OwnWindowTest, ATrayThatGoesAwayTellsTheIconsWindow) {
    ASSERT_FALSE(Desktop().HasTray());
    struct Case {
        const char* how;
        bool embedded;
        bool saveSet;
    };
    const Case cases[] = {{"embedded, given back to the root window", true, true},
                          {"embedded, destroyed with the tray's window", true, false},
                          {"gone before it embedded the icon", false, false}};
    HWND window = Open(kDialogStyle);
    NOTIFYICONDATAA data = TrayData(window);
    for (const Case& c : cases) {
        Seen().clear();
        x11test::TestTray tray(Display().Name());
        ASSERT_TRUE(tray.Running()) << c.how;
        ASSERT_TRUE(Shell_NotifyIconA(NIM_ADD, &data)) << c.how;
        x11::XId icon = Desktop().TrayIconWindow(window, 1);
        ASSERT_NE(icon, 0u) << c.how;
        EXPECT_EQ(tray.AwaitDockRequest(), icon) << c.how;
        if (c.embedded) {
            tray.Embed(icon, c.saveSet);
            EXPECT_TRUE(PumpUntil([&] { return Client().ParentOf(icon) != Client().Server().Root(); }))
                << c.how;
        }
        EXPECT_FALSE(Received(kTaskbarCreated)) << c.how << ": told while the tray runs";
        EXPECT_EQ(Desktop().TrayIconWindow(window, 1), icon) << c.how;

        tray.GoAway();
        EXPECT_TRUE(PumpUntil([&] { return Received(kTaskbarCreated); })) << c.how << ": not told";
        EXPECT_EQ(Desktop().TrayIconWindow(window, 1), 0u) << c.how;
        EXPECT_FALSE(Shell_NotifyIconA(NIM_DELETE, &data)) << c.how << ": the icon is gone already";
        EXPECT_TRUE(PumpUntil([&] { return !Client().IsMapped(icon); })) << c.how << ": its window stays";
    }
    Seen().clear();
    x11test::TestTray later(Display().Name());
    ASSERT_TRUE(later.Running());
    ASSERT_TRUE(Shell_NotifyIconA(NIM_ADD, &data));
    EXPECT_EQ(later.AwaitDockRequest(), Desktop().TrayIconWindow(window, 1));
    EXPECT_TRUE(Shell_NotifyIconA(NIM_DELETE, &data));
    EXPECT_FALSE(Received(kTaskbarCreated));
}

}  // namespace
