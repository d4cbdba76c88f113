// Small helpers shared by the platform tests: our own windows with a procedure, and bitmaps in a DC.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/Windows.h"
#include "platform/user/WindowModel.h"
#include "tests/support/MemoryCanvas.h"

// One of the program's own top-level windows whose procedure calls `handler` (kept alive by the caller).
using Handler = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

// The handler of each window made here; a handle made again gets its new handler.
inline std::unordered_map<HWND, Handler>& Handlers() {
    static std::unordered_map<HWND, Handler> handlers;
    return handlers;
}

inline LRESULT CALLBACK ForwardingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto it = Handlers().find(window);
    return it != Handlers().end() && it->second ? it->second(window, message, wParam, lParam) : 0;
}

inline HWND MakeOwnWindow(const RECT& rect, Handler handler = Handler(), const std::string& className = "Own",
                          DWORD style = WS_VISIBLE | WS_POPUP) {
    HWND window =
        windows::Create(WindowOwner::Ours, className, "own", style, 0, rect, RECT{0, 0, 0, 0}, nullptr);
    Window* record = windows::Find(window);
    record->proc = ForwardingProc;
    Handlers()[window] = std::move(handler);
    return window;
}

inline HBITMAP ColourBitmap(int width, int height) {
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    return bitmap;
}
