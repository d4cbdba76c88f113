/*
 * Keeps the layer's state for each of our windows in a function-static table keyed by handle. Add
 * replaces any earlier entry with fresh state, and Remove and Reset destroy what they drop.
 */
#include "platform/user/OwnWindows.h"

#include <unordered_map>

namespace ownwindows {
namespace {

std::unordered_map<HWND, std::unique_ptr<OwnWindow>>& Table() {
    static std::unordered_map<HWND, std::unique_ptr<OwnWindow>> table;
    return table;
}

}  // namespace

OwnWindow* Find(HWND window) {
    auto it = Table().find(window);
    return it == Table().end() ? nullptr : it->second.get();
}

OwnWindow& Add(HWND window) {
    auto& slot = Table()[window];
    slot = std::make_unique<OwnWindow>();
    return *slot;
}

void Remove(HWND window) {
    Table().erase(window);
}

void Reset() {
    Table().clear();
}

}  // namespace ownwindows
