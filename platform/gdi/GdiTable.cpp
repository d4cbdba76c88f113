/*
 * Keeps every graphics object of the process in one table keyed by handle value, with a live count
 * per kind that leaves out stock objects. Handles come from a counter that only grows, so
 * everything made after GdiMark has a handle at or above the mark. GdiReleaseSince relies on that
 * to find and drop those objects. The stock bitmap and pen are made on first request and reused,
 * and GdiRemove refuses them.
 */
#include "platform/gdi/GdiTable.h"

#include <unordered_map>

namespace {

struct Table {
    std::unordered_map<uintptr_t, std::unique_ptr<GdiObject>> objects;
    // Handles run 0x10000, 0x10004 and so on, well above the 1 to 64 that BrushColour reads as
    // system colour indexes.
    uintptr_t nextHandle = 0x10000;
    // This counts non-stock objects per kind, indexed by the kind's value.
    int live[int(GdiKind::KindCount)] = {};
    HBITMAP stockBitmap = nullptr;
    HPEN stockPen = nullptr;
};

Table& TheTable() {
    static Table table;
    return table;
}

// Handles are never reused within a run, so a stale handle finds nothing rather than a stranger.
void* Insert(std::unique_ptr<GdiObject> object) {
    Table& table = TheTable();
    uintptr_t handle = table.nextHandle;
    table.nextHandle += 4;
    if (!object->stock) {
        ++table.live[int(object->kind)];
    }
    table.objects.emplace(handle, std::move(object));
    return reinterpret_cast<void*>(handle);
}

template <typename T>
T* FindKind(const void* handle, GdiKind kind) {
    GdiObject* object = GdiFind(handle);
    // The result is null both for an unknown handle and for a live object of another kind.
    return object && object->kind == kind ? static_cast<T*>(object) : nullptr;
}

}  // namespace

void* GdiAdd(std::unique_ptr<GdiObject> object) {
    return Insert(std::move(object));
}

GdiObject* GdiFind(const void* handle) {
    Table& table = TheTable();
    auto it = table.objects.find(reinterpret_cast<uintptr_t>(handle));
    return it == table.objects.end() ? nullptr : it->second.get();
}

GdiBitmap* GdiFindBitmap(const void* handle) {
    return FindKind<GdiBitmap>(handle, GdiKind::Bitmap);
}

GdiDC* GdiFindDC(const void* handle) {
    return FindKind<GdiDC>(handle, GdiKind::DeviceContext);
}

GdiPen* GdiFindPen(const void* handle) {
    return FindKind<GdiPen>(handle, GdiKind::Pen);
}

bool GdiRemove(const void* handle) {
    Table& table = TheTable();
    auto it = table.objects.find(reinterpret_cast<uintptr_t>(handle));
    if (it == table.objects.end() || it->second->stock) {
        return false;
    }
    --table.live[int(it->second->kind)];
    table.objects.erase(it);
    return true;
}

HBITMAP GdiStockBitmap() {
    Table& table = TheTable();
    if (!table.stockBitmap) {
        auto bitmap = std::make_unique<GdiBitmap>();
        bitmap->stock = true;
        // This 1 x 1 bitmap at 1 bit is what a fresh memory DC holds before another bitmap is
        // selected.
        bitmap->pixels = Surface(1, 1, 1);
        table.stockBitmap = static_cast<HBITMAP>(Insert(std::move(bitmap)));
    }
    return table.stockBitmap;
}

HPEN GdiStockPen() {
    Table& table = TheTable();
    if (!table.stockPen) {
        auto pen = std::make_unique<GdiPen>();
        pen->stock = true;
        table.stockPen = static_cast<HPEN>(Insert(std::move(pen)));
    }
    return table.stockPen;
}

int GdiLiveCount(GdiKind kind) {
    return TheTable().live[int(kind)];
}

uintptr_t GdiMark() {
    return TheTable().nextHandle;
}

void GdiReleaseSince(uintptr_t mark) {
    Table& table = TheTable();
    // Objects that stay must not stay marked as selected into DCs that go.
    for (auto& entry : table.objects) {
        // This runs before anything is erased, while the DCs' selections can still be read. For
        // example, after a mark of 0x10010, a bitmap made earlier but selected into DC 0x10014
        // gets its count lowered.
        if (entry.first >= mark && entry.second->kind == GdiKind::DeviceContext) {
            auto* dc = static_cast<GdiDC*>(entry.second.get());
            for (const void* held : {static_cast<const void*>(dc->bitmap), static_cast<const void*>(dc->pen),
                                     static_cast<const void*>(dc->font)}) {
                GdiObject* object = GdiFind(held);
                if (object && object->selectedInto > 0) {
                    --object->selectedInto;
                }
            }
        }
    }
    for (auto it = table.objects.begin(); it != table.objects.end();) {
        // Stock objects made after the mark survive, since the table keeps their handles for
        // reuse.
        if (it->first >= mark && !it->second->stock) {
            --table.live[int(it->second->kind)];
            it = table.objects.erase(it);
        } else {
            ++it;
        }
    }
}
