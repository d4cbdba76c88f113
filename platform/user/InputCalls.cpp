// Synthetic input, the pointer, key state and system metrics, all answered by the backend.
#include "platform/backend/Backend.h"
#include "platform/user/Input.h"
#include "platform/user/Keyboard.h"

UINT SendInput(UINT count, LPINPUT inputs, int size) {
    // A null array, or a record size other than this layer's INPUT, answers 0.
    if (!inputs || size != int(sizeof(INPUT))) {
        return 0;
    }
    Backend& backend = CurrentBackend();
    if (!backend.TakesSyntheticInput()) {
        return 0;
    }
    for (UINT i = 0; i < count; ++i) {
        // Answers how many records went through before the refusal: a refusal at the third of five
        // answers 2.
        if (!backend.Inject(inputs[i])) {
            return i;
        }
    }
    return count;
}

BOOL SyntheticInputAvailable() {
    return CurrentBackend().TakesSyntheticInput() ? TRUE : FALSE;
}

BOOL SetCursorPos(int x, int y) {
    // Always answers TRUE; the backend gives no result to report.
    CurrentBackend().SetCursorPos(POINT{x, y});
    return TRUE;
}

BOOL GetCursorPos(LPPOINT point) {
    if (!point) {
        return FALSE;
    }
    Backend& backend = CurrentBackend();
    *point = backend.CursorPos();
    return backend.CursorOnScreen() ? TRUE : FALSE;
}

SHORT GetAsyncKeyState(int virtualKey) {
    // The physical state from the backend, unlike GetKeyState, which follows the key messages
    // retrieved so far.
    return CurrentBackend().IsKeyDown(virtualKey) ? SHORT(0x8000) : SHORT(0);
}

SHORT GetKeyState(int virtualKey) {
    return keyboard::State(virtualKey);
}

int GetSystemMetrics(int index) {
    Backend& backend = CurrentBackend();
    switch (index) {
        case SM_CXSCREEN:
            return backend.ScreenSize().cx;
        case SM_CYSCREEN:
            return backend.ScreenSize().cy;
        // Fixed icon sizes, the same 32 and 16 that Icons.cpp picks between; unknown indexes
        // answer 0.
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        case SM_CXSMICON:
        case SM_CYSMICON:
            return 16;
        case SM_SWAPBUTTON:
            return backend.ButtonsSwapped() ? 1 : 0;
        default:
            return 0;
    }
}
