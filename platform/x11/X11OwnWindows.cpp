// The program's own windows on the X display: the model says what they are, the X windows follow;
// what the user does to them (the frame's boxes, the pointer, the keys) comes back as messages.
//
// The layer draws a frame of its own round every captioned window (border, caption, boxes, menu bar).
// On X the window manager's frame takes the place of the border and the caption, so the X window shows
// the rest of the picture: the menu bar and the client area, exactly where the model has them.
#include <algorithm>

#include "platform/user/Cursors.h"
#include "platform/user/Focus.h"
#include "platform/user/Keyboard.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Messages.h"
#include "platform/user/NonClient.h"
#include "platform/user/OwnWindows.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/WindowModel.h"
#include "platform/x11/X11Desktop.h"

namespace x11 {
namespace {

uintptr_t KeyOf(HWND window) {
    return reinterpret_cast<uintptr_t>(window);
}

// A window without a caption is a pop-up: its picture is all there is, and no frame goes round it.
bool IsPopup(const Window& record) {
    return (record.style & WS_CAPTION) != WS_CAPTION;
}

// The part of the layer's own frame that the manager's frame stands in for.
RECT ManagedFrame(const Window& record) {
    return IsPopup(record) ? RECT{0, 0, 0, 0} : nonclient::InsetFor(record.style, false);
}

OwnWindowParams ParamsOf(const Window& record, XId transientFor) {
    OwnWindowParams params;
    params.transientFor = transientFor;
    params.popup = IsPopup(record);
    params.visible = (record.style & WS_VISIBLE) != 0;
    params.minimized = (record.style & WS_MINIMIZE) != 0;
    params.topmost = (record.exStyle & WS_EX_TOPMOST) != 0;
    params.minimizeBox = (record.style & WS_MINIMIZEBOX) != 0;
    params.closeBox = (record.style & WS_SYSMENU) != 0;
    params.resizable = (record.style & WS_THICKFRAME) != 0;
    params.title = record.text;
    RECT frame = ManagedFrame(record);
    params.x = record.rect.left + frame.left;
    params.y = record.rect.top + frame.top;
    params.width = std::max<int>(record.rect.right - record.rect.left - frame.left - frame.right, 1);
    params.height = std::max<int>(record.rect.bottom - record.rect.top - frame.top - frame.bottom, 1);
    return params;
}

UINT ButtonMessage(int button, bool down) {
    switch (button) {
        case 1:
            return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        case 3:
            return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        default:
            return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    }
}

}  // namespace

// X windows whose model window has gone are destroyed with the next change.
void X11Desktop::OwnWindowChanged(HWND window) {
    std::vector<uintptr_t> gone;
    for (auto& entry : own_.All()) {
        if (!windows::Find(reinterpret_cast<HWND>(entry.first))) {
            gone.push_back(entry.first);
        }
    }
    for (uintptr_t key : gone) {
        own_.Destroy(key);
    }
    HWND top = windows::TopLevelOf(window);
    Window* record = windows::Find(top);
    if (!record || record->owner != WindowOwner::Ours) {
        return;
    }
    bool fresh = !own_.WindowOf(KeyOf(top));
    own_.Update(KeyOf(top), ParamsOf(*record, OwnerXWindow(top)));
    if (fresh) {
        PresentOwnWindow(top);
    }
    dirty_ = true;
}

XId X11Desktop::OwnerXWindow(HWND window) const {
    const OwnWindow* own = ownwindows::Find(window);
    return own && own->owner ? XWindowOf(windows::TopLevelOf(own->owner)) : 0;
}

void X11Desktop::PresentOwnWindow(HWND window) {
    HWND top = windows::TopLevelOf(window);
    Window* record = windows::Find(top);
    if (!record || record->owner != WindowOwner::Ours || !own_.WindowOf(KeyOf(top))) {
        return;
    }
    // A new title or style is painted too: the X window follows before its pixels go. A hidden window
    // has nothing to show; it is presented whole when it is mapped again (its Expose).
    own_.Update(KeyOf(top), ParamsOf(*record, OwnerXWindow(top)));
    if (!(record->style & WS_VISIBLE)) {
        return;
    }
    RECT frame = ManagedFrame(*record);
    own_.Present(KeyOf(top), record->picture, frame.left, frame.top);
}

void X11Desktop::HandleOwnNote(const XNote& note) {
    HWND window = reinterpret_cast<HWND>(own_.KeyOf(note.window));
    Window* record = windows::Find(window);
    if (!record) {
        return;
    }
    Backend& backend = *this;
    POINT cursor = CursorPos();
    switch (note.kind) {
        case XNote::Kind::CloseAsked:
            queue::Post(MSG{window, WM_CLOSE, 0, 0, DWORD(backend.Now()), cursor});
            break;
        case XNote::Kind::Iconified:
            ownIconic_[note.window] = true;
            if (!(record->style & WS_MINIMIZE)) {
                queue::Post(MSG{window, WM_SYSCOMMAND, SC_MINIMIZE, 0, DWORD(backend.Now()), cursor});
            }
            break;
        case XNote::Kind::Restored:
            // Only a window the manager had iconified and now shows again was restored by the user; a
            // window that was just taken on starts in this state too.
            if (ownIconic_[note.window] && (record->style & WS_MINIMIZE)) {
                queue::Post(MSG{window, WM_SYSCOMMAND, SC_RESTORE, 0, DWORD(backend.Now()), cursor});
            }
            ownIconic_[note.window] = false;
            break;
        case XNote::Kind::Exposed:
            PresentOwnWindow(window);
            break;
        case XNote::Kind::Configured:
            NoteConfigured(window, note);
            break;
        case XNote::Kind::Pointer:
            NotePointer(window, note);
            break;
        case XNote::Kind::Key:
            NoteKey(window, note);
            break;
        default:
            dirty_ = true;
            break;
    }
}

// Keys go to the foreground window when it is this one or inside it. The modifiers held are the
// server's word (a key let go while another program had the keyboard never came here), their sides
// what this window saw. AltGr is held as the platform holds it, as the left Control and the right Alt,
// so what it types is text and not a menu key.
void X11Desktop::NoteKey(HWND window, const XNote& note) {
    HWND target = windows::IsSelfOrDescendant(windows::Foreground(), window) ? windows::Foreground() : window;
    auto follow = [&](int& bits, bool held, int both, int first) {
        bits = !held ? bits & ~both : (bits & both) ? bits : bits | first;
    };
    follow(heldModifiers_, note.held & kHeldShift, keyboard::kShift, keyboard::kLeftShift);
    follow(heldModifiers_, note.held & kHeldControl, keyboard::kControl, keyboard::kLeftControl);
    follow(heldModifiers_, note.held & kHeldAlt, keyboard::kAlt, keyboard::kLeftAlt);
    const int kLevelThree = keyboard::kLeftControl | keyboard::kRightAlt;
    follow(levelThree_, note.held & kHeldLevelThree, kLevelThree, kLevelThree);

    keyboard::KeyStroke stroke;
    stroke.down = note.down;
    stroke.scanCode = (note.keyCode - 8) & 0xFF;  // the server's key codes start at 8
    auto post = [&](int virtualKey, bool extended, int character) {
        int modifier = keyboard::ModifierOf(virtualKey);
        int& bits = note.key.levelThree ? levelThree_ : heldModifiers_;
        bits = note.down ? bits | modifier : bits & ~modifier;
        stroke.virtualKey = virtualKey;
        stroke.extended = extended;
        stroke.facts.character = note.down ? character : 0;
        stroke.facts.modifiers = heldModifiers_ | levelThree_;
        keyboard::Post(target, stroke, DWORD(Now()), CursorPos());
    };
    if (!note.key.levelThree) {
        post(note.key.virtualKey, note.key.extended, note.key.character);
    } else if (note.down) {
        post(VK_LCONTROL, false, 0);
        post(VK_RMENU, true, 0);
    } else {
        post(VK_RMENU, true, 0);
        post(VK_LCONTROL, false, 0);
    }
}

// The manager placed the window: the model follows, keeping its own frame round what the X window
// shows, so the client area is where the screen has it.
void X11Desktop::NoteConfigured(HWND window, const XNote& note) {
    Window* record = windows::Find(window);
    if (!record) {
        return;
    }
    own_.NoteGeometry(note.window, note.rootX, note.rootY, note.width, note.height);
    RECT frame = ManagedFrame(*record);
    RECT rect = {note.rootX - frame.left, note.rootY - frame.top, note.rootX + note.width + frame.right,
                 note.rootY + note.height + frame.bottom};
    if (rect.left == record->rect.left && rect.top == record->rect.top && rect.right == record->rect.right &&
        rect.bottom == record->rect.bottom) {
        return;
    }
    bool resized = rect.right - rect.left != record->rect.right - record->rect.left ||
                   rect.bottom - rect.top != record->rect.bottom - record->rect.top;
    windows::SetRect(window, rect, RGB(255, 255, 255));
    if (resized) {
        InvalidateRect(window, nullptr, TRUE);
    }
    dirty_ = true;
}

// While a button is held the window that got the press keeps the pointer (the server grabs it for
// that X window), unless the program took the capture itself; the layer turns each event into the
// client or frame message of the window under it.
void X11Desktop::NotePointer(HWND window, const XNote& note) {
    POINT point = {note.rootX, note.rootY};
    HWND target = GetCapture();
    if (!windows::Find(target)) {
        target = windows::Find(pointerCapture_) ? pointerCapture_ : windows::WindowAt(point);
    }
    if (!windows::Find(target) || (!GetCapture() && windows::TopLevelOf(target) != window)) {
        target = window;
    }
    if (note.button) {
        int bit = note.button == 1 ? MK_LBUTTON : note.button == 3 ? MK_RBUTTON : MK_MBUTTON;
        heldButtons_ = note.down ? (heldButtons_ | bit) : (heldButtons_ & ~bit);
        pointerCapture_ = heldButtons_ ? target : nullptr;
    }
    UINT message = note.button ? ButtonMessage(note.button, note.down) : WM_MOUSEMOVE;
    nonclient::PostMouseMessage(target, message, WPARAM(heldButtons_), point, DWORD(Now()));
}

// The shape a window procedure chose with SetCursor shows over our X windows.
void X11Desktop::FollowCursor() {
    HCURSOR cursor = GetCursor();
    if (cursor == shownCursor_) {
        return;
    }
    shownCursor_ = cursor;
    const int kHandShape = 60, kTextShape = 152,
              kArrowShape = 68;  // the X cursor font's hand2, xterm, left_ptr
    int shape = cursor == LoadCursorA(nullptr, IDC_HAND)    ? kHandShape
                : cursor == LoadCursorA(nullptr, IDC_IBEAM) ? kTextShape
                : cursor                                    ? kArrowShape
                                                            : 0;
    own_.SetCursorShape(shape);
}

}  // namespace x11
