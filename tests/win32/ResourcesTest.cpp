// The program's resources as the system's resource calls give them back: every bitmap and icon of res/
// pixel for pixel, and the menus item for item as their tables list them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Windows.h"
#include "res/DialogTables.h"
#include "res/EmbeddedTables.h"
#include "tests/win32/EmbeddedPixels.h"
#include "tools/practice/win32/DibPicture.h"

namespace {

using practice::DibPicture;

HINSTANCE Module() {
    return GetModuleHandleA(nullptr);
}

TEST(ResourcesTest, EveryBitmapLoadsWithTheArtsSizeAndPixels) {
    ASSERT_GT(EmbeddedBitmapCount, 0u);
    for (uint32_t i = 0; i < EmbeddedBitmapCount; ++i) {
        const EmbeddedResource& art = EmbeddedBitmapTable[i];
        SCOPED_TRACE("bitmap " + std::to_string(art.id));
        HBITMAP loaded = LoadBitmapA(Module(), MAKEINTRESOURCEA(art.id));
        ASSERT_NE(loaded, nullptr);
        // The art is decoded by the program's own codec, so the size and pixels the system loads
        // are checked against it rather than against the system's own reading.
        ArtPixels bmp(art);
        BITMAP info = {};
        GetObjectA(loaded, sizeof(info), &info);
        EXPECT_EQ(info.bmWidth, bmp.width);
        EXPECT_EQ(info.bmHeight, bmp.height);

        DibPicture copy(bmp.width, bmp.height);
        HDC source = CreateCompatibleDC(nullptr);
        // The previous object goes back into the DC before it is deleted, and the bitmap is
        // deleted only after that, once no DC holds it.
        HGDIOBJ previous = SelectObject(source, loaded);
        BitBlt(copy.Dc(), 0, 0, bmp.width, bmp.height, source, 0, 0, SRCCOPY);
        SelectObject(source, previous);
        DeleteDC(source);
        DeleteObject(loaded);
        // Differing pixels are counted, so a wrong bitmap yields one failure line with the count
        // rather than one line per pixel.
        int differing = 0;
        for (int y = 0; y < bmp.height; ++y) {
            for (int x = 0; x < bmp.width; ++x) {
                differing += copy.At(x, y) != bmp.At(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

// Drawn over a background no icon uses, each icon shows the art where it is not magenta and the
// background where it is.
TEST(ResourcesTest, EveryIconImageIsTheArtWithMagentaTransparent) {
    ASSERT_GT(EmbeddedIconCount, 0u);
    // RGB(1, 2, 3), the fill below, written as 0x00RRGGBB, the form ArtPixels::At answers in.
    const uint32_t background = 0x010203;
    // Put together in the same 0x00RRGGBB form, so it can be compared directly with bmp.At.
    const uint32_t magenta =
        uint32_t(IconTransparentRed) << 16 | uint32_t(IconTransparentGreen) << 8 | IconTransparentBlue;
    for (uint32_t i = 0; i < EmbeddedIconCount; ++i) {
        const EmbeddedIconImage& art = EmbeddedIconTable[i];
        SCOPED_TRACE("icon " + std::to_string(art.image.id) + " at " + std::to_string(art.pixels));
        HICON icon = static_cast<HICON>(
            LoadImageA(Module(), MAKEINTRESOURCEA(art.image.id), IMAGE_ICON, art.pixels, art.pixels, 0));
        ASSERT_NE(icon, nullptr);
        ArtPixels bmp(art.image);
        DibPicture drawn(art.pixels, art.pixels);
        HBRUSH fill = CreateSolidBrush(RGB(1, 2, 3));
        RECT all = {0, 0, art.pixels, art.pixels};
        FillRect(drawn.Dc(), &all, fill);
        DeleteObject(fill);
        // DI_NORMAL draws through the icon's mask, so the pixels the mask marks as transparent
        // keep the background.
        DrawIconEx(drawn.Dc(), 0, 0, icon, art.pixels, art.pixels, 0, nullptr, DI_NORMAL);
        DestroyIcon(icon);
        int differing = 0;
        for (int y = 0; y < art.pixels; ++y) {
            for (int x = 0; x < art.pixels; ++x) {
                // A magenta pixel in the art must show the background; any other pixel must show
                // the art itself.
                const uint32_t expected = bmp.At(x, y) == magenta ? background : bmp.At(x, y);
                differing += drawn.At(x, y) != expected ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

// Walks a loaded menu beside its table: each item's text and id, separators, and the pop-ups' items.
void ExpectMenuAsTable(HMENU menu, const MenuTemplate& table, int& next, int level) {
    // The table is one flat list in menu order, each entry carrying its depth. `next` is shared by
    // every level of the recursion, so a pop-up's items are consumed right after the pop-up
    // itself: a pop-up at entry 0 with two items uses entries 1 and 2 at level 1, and the next top
    // item is entry 3.
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        // Stops before reading past the end of the table when the menu has more items than the
        // table lists.
        ASSERT_LT(next, table.itemCount);
        const MenuItemTemplate& item = table.items[next++];
        EXPECT_EQ(item.level, level);
        MENUITEMINFOA info = {};
        char text[128] = "";
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = text;
        info.cch = sizeof(text);
        ASSERT_TRUE(GetMenuItemInfoA(menu, UINT(position), TRUE, &info));
        // A null text in the table stands for a separator; only its type is checked, not a text or
        // an id.
        if (!item.text) {
            EXPECT_TRUE(info.fType & MFT_SEPARATOR);
            continue;
        }
        EXPECT_STREQ(text, item.text);
        // An item that opens a pop-up is checked by recursing one level deeper, and its own id is
        // not compared.
        if (info.hSubMenu) {
            ExpectMenuAsTable(info.hSubMenu, table, next, level + 1);
        } else {
            EXPECT_EQ(info.wID, item.id);
        }
    }
}

TEST(ResourcesTest, MenusHoldTheirTablesItems) {
    for (int id : {129, 137}) {
        SCOPED_TRACE("menu " + std::to_string(id));
        const MenuTemplate* table = FindMenuTemplate(id);
        ASSERT_NE(table, nullptr);
        HMENU menu = LoadMenuA(Module(), MAKEINTRESOURCEA(id));
        ASSERT_NE(menu, nullptr);
        int next = 0;
        ExpectMenuAsTable(menu, *table, next, 0);
        // After the walk, `next` reaching the count shows the table lists no items that the menu
        // lacks.
        EXPECT_EQ(next, table->itemCount);
        DestroyMenu(menu);
    }
}

}  // namespace
