// The dialogs made from the tables by the system itself: caption, menu bar, client size, and each
// control with its class, text, place and size in the template's dialog units.
#include <gtest/gtest.h>

#include <string>

#include "platform/Windows.h"
#include "res/DialogTables.h"

namespace {

INT_PTR CALLBACK QuietDialog(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

std::string ClassOf(HWND window) {
    char name[64] = "";
    GetClassNameA(window, name, sizeof(name));
    return name;
}

std::string TextOf(HWND window) {
    char text[256] = "";
    GetWindowTextA(window, text, sizeof(text));
    return text;
}

RECT DialogRect(HWND dialog, int x, int y, int cx, int cy) {
    RECT r = {x, y, x + cx, y + cy};
    MapDialogRect(dialog, &r);
    return r;
}

class DialogTemplatesTest : public ::testing::TestWithParam<int> {};

TEST_P(DialogTemplatesTest, TheSystemBuildsTheTablesDialog) {
    const DialogTemplate* table = FindDialogTemplate(GetParam());
    ASSERT_NE(table, nullptr);
    HWND dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), LoadDialogTemplate(GetParam()),
                                             nullptr, QuietDialog, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog), table->caption);
    EXPECT_EQ(GetMenu(dialog) != nullptr, table->menuId != 0);
    RECT client;
    GetClientRect(dialog, &client);
    const RECT clientSize = DialogRect(dialog, 0, 0, table->cx, table->cy);
    EXPECT_EQ(client.right, clientSize.right);
    EXPECT_EQ(client.bottom, clientSize.bottom);

    HWND control = GetWindow(dialog, GW_CHILD);
    for (int i = 0; i < table->itemCount; ++i, control = GetWindow(control, GW_HWNDNEXT)) {
        const DialogItemTemplate& item = table->items[i];
        SCOPED_TRACE(std::string(item.className) + " " + std::to_string(item.id));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(GetDlgCtrlID(control), item.id == -1 ? 0xFFFF : item.id);
        EXPECT_STRCASEEQ(ClassOf(control).c_str(), item.className);
        if (item.text[0] == '#') {
            EXPECT_NE(SendMessageA(control, STM_GETICON, 0, 0), 0);  // the icon the text names
        } else if (ClassOf(control) != "ComboBox") {
            EXPECT_EQ(TextOf(control), item.text);
        }
        RECT placed;
        GetWindowRect(control, &placed);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&placed), 2);
        // Place and width each converted on their own, as the system does.
        const RECT place = DialogRect(dialog, item.x, item.y, 0, 0);
        const RECT size = DialogRect(dialog, 0, 0, item.cx, item.cy);
        EXPECT_EQ(placed.left, place.left);
        EXPECT_EQ(placed.top, place.top);
        if (item.text[0] != '#') {
            EXPECT_EQ(placed.right - placed.left, size.right);  // an icon static takes its icon's size
        }
        const LONG style = GetWindowLongA(control, GWL_STYLE);
        EXPECT_EQ((style & WS_VISIBLE) != 0, (item.style & WS_VISIBLE) != 0);
    }
    EXPECT_EQ(control, nullptr);  // no controls beyond the table's
    DestroyWindow(dialog);
}

INSTANTIATE_TEST_SUITE_P(AboutMainAndOptions, DialogTemplatesTest, ::testing::Values(100, 102, 130));

TEST(DialogTemplateIdsTest, AnIdWithoutATableHasNoTemplate) {
    EXPECT_EQ(LoadDialogTemplate(4242), nullptr);
}

}  // namespace
