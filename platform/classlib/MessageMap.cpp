/*
 * Searches a class's message map, then each base map in turn, entry by entry, and runs a found
 * command handler through its entry's thunk.
 */
#include "platform/classlib/MessageMap.h"

namespace {

const AFX_MSGMAP* NoBase() {
    return nullptr;
}

// The root map's only entry is the terminator, so the root class handles nothing.
const AFX_MSGMAP_ENTRY kNoEntries[] = {{0, 0, 0, 0, nullptr, nullptr}};

// A registered message that got no number (0) is none: it must not take WM_NULL.
bool Handles(const AFX_MSGMAP_ENTRY& entry, UINT message) {
    return entry.registered ? *entry.registered != 0 && *entry.registered == message
                            : entry.message == message;
}

}  // namespace

// The root of every chain: its base function answers null, which stops the climb below.
const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP map = {&NoBase, kNoEntries};
    return &map;
}

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
    for (; map; map = map->pfnGetBaseMap()) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->thunk; ++entry) {
            if (!Handles(*entry, message)) {
                continue;
            }
            // Other messages match on their number alone; WM_COMMAND also needs the same
            // notification code and an id inside the entry's range.
            if (message != WM_COMMAND || (entry->code == code && id >= entry->id && id <= entry->lastId)) {
                return entry;
            }
        }
    }
    return nullptr;
}

bool CCmdTarget::OnCmdMsg(UINT id, UINT code) {
    const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), WM_COMMAND, code, id);
    if (!entry) {
        return false;
    }
    entry->thunk(this, 0, 0);
    return true;
}
